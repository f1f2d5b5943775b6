// Sliced files from the real slicing program, opened as the slice sequence
// opens them (through the load flow) in the whole main window: the layer
// viewer on a sliced-layer file and the preview panels on a print container;
// the preview's Print button against the simulated printer on loopback, the
// connection dialog and the message boxes answered as a user would.

#include <memory>

#include <QFileInfo>

#include "ComMgr.h"
#include "ComDatMgr.h"
#include "ConnectMgr.h"
#include "GinfoDlg.h"
#include "GlayerWgt.h"
#include "ImgViewDlg.h"
#include "PreviewTestKit.h"
#include "PrintFlowKit.h"
#include "PrinterSimulator.h"
#include "RunnerTestKit.h"
#include "TaskSlice.h"
#include "TestMeshes.h"
#include "ZlgParser.h"

using apptest::answerModal;
using apptest::clickButton;
using comtest::PrinterSimulator;
using previewtest::PreviewWindowGl;
using previewtest::tasks;
using previewtest::ui;
using wintest::settle;
using wintest::waitFor;

namespace {

bool uploadBegun(PrinterSimulator& sim)
{
    for (const std::string& c : sim.commands())
        if (c.rfind("~M28", 0) == 0)
            return true;
    return false;
}

class PreviewPrintE2E : public PreviewWindowGl {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        PreviewWindowGl::SetUp();
        Singleton<ComMgr>::instance()->setTiming(wintest::printerTiming());
    }
    void TearDown() override
    {
        PreviewWindowGl::TearDown();
        // After the task thread has ended.
        delete sliceTask;
        held.reset();
        // The printer's threads go before the printer they may talk to.
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }

    GinfoDlg* info() { return overlay->findChild<GinfoDlg*>(); }

    // A 10 mm cube loaded as the user loads it, sliced by the real program
    // into `name` in the test's folder.
    QString sliceCube(const QString& name)
    {
        const QString stl = QDir(apptest::testTemp()).filePath("cube.stl");
        if (!testkit::writeBinaryStl(stl.toStdString(), testkit::box({0, 0, 0}, {10, 10, 10})))
            return QString();
        if (mgr->getModelCnt() == 0) {
            EXPECT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(stl));
            EXPECT_TRUE(waitFor([&] { return !tasks()->isBusy() && mgr->getModelCnt() == 1; }));
            settle();
        }
        if (!sliceTask)
            sliceTask = new TaskSlice;
        const QString out = QDir(apptest::testTemp()).filePath(name);
        QImage none0, none1;
        sliceTask->setArgs(runnertest::requestIn(apptest::testTemp(), ZQSLICER_DLP), out, none0, none1);
        wintest::TaskLog log(tasks());
        EXPECT_TRUE(tasks()->doTask(sliceTask));
        EXPECT_TRUE(log.waitStopped(1, 120000));
        EXPECT_TRUE(log.events.contains("finished")) << log.events.join(", ").toStdString();
        return QFileInfo::exists(out) ? out : QString();
    }

    TaskSlice* sliceTask = nullptr;
    std::unique_ptr<wintest::HeldTask> held;
    PrinterSimulator sim;
};

} // namespace

// Print in the preview on a Wi-Fi printer: the connection dialog, then the
// previewed file uploaded byte for byte and the print started; while another
// task runs, Print only says so.
TEST_F(PreviewPrintE2E, PrintSendsThePreviewedFile)
{
    ui()->setMachineId(DM_SEMBROT, nullptr);
    const QString path = previewtest::writeSvgx("plate.svgx", 40, 12, 8, 0.05);
    ASSERT_FALSE(path.isEmpty());
    open(path);
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    ASSERT_TRUE(info()->printBtn()->isEnabled());

    // Busy: the message and nothing else.
    {
        held = std::make_unique<wintest::HeldTask>(TI_163_LOADING_FILE);
        wintest::TaskLog heldLog(tasks());
        ASSERT_TRUE(tasks()->doTask(held.get()));
        ASSERT_TRUE(waitFor([] { return tasks()->isBusy(); }));
        auto busy = answerModal(clickButton(TextMgr::text(TI_126_OK)));
        click(info()->printBtn());
        ASSERT_TRUE(waitFor([&] { return busy->answered; }));
        EXPECT_TRUE(busy->labels.contains(TextMgr::text(TI_362_LAST_TASK_IS_IN)))
            << busy->labels.join(" | ").toStdString();
        EXPECT_FALSE(Singleton<ComMgr>::instance()->isConnect()) << "no connection asked for";
        held->release();
        ASSERT_TRUE(heldLog.waitStopped());
    }

    wintest::TaskLog log(tasks());
    auto connect = answerModal(printflow::typeAddressAndConnect(sim.port()));
    click(info()->printBtn());
    ASSERT_TRUE(waitFor([&] { return connect->answered; }));
    ASSERT_TRUE(log.waitStopped(1, 60000));
    EXPECT_TRUE(log.events.contains("finished")) << log.events.join(", ").toStdString();
    const auto files = sim.files();
    ASSERT_EQ(files.count("0:/user/plate.svgx"), 1u);
    EXPECT_TRUE(QByteArray::fromStdString(files.at("0:/user/plate.svgx")) == printflow::fileBytes(path))
        << "stored bytes differ";
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
    EXPECT_EQ(sim.printing_file(), "0:/user/plate.svgx");
}

// A file that fits the machine it was previewed on but not the machine
// switched to: warning 328 after the connection, nothing uploaded.
TEST_F(PreviewPrintE2E, FileBeyondThePrintRangeIsNotSent)
{
    ui()->setMachineId(DM_SEMBROT_89, nullptr);
    const QString path = previewtest::writeSvgx("wide.svgx", 10, 75, 50, 0.1);
    open(path);
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    ASSERT_TRUE(mgr->isGcodeInFrame()) << "150 x 100 mm fits 192 x 120";
    ui()->setMachineId(DM_SEMBROT, nullptr);
    settle();
    ASSERT_FALSE(mgr->isGcodeInFrame()) << "but not 130 x 76";
    ASSERT_TRUE(info()->printBtn()->isEnabled());

    auto connect = answerModal(printflow::typeAddressAndConnect(sim.port()));
    auto warning = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    click(info()->printBtn());
    ASSERT_TRUE(waitFor([&] { return warning->answered; }));
    EXPECT_TRUE(connect->answered);
    const QString text = TextMgr::text(TI_328_THE_PRINTING_FILE_IS);
    EXPECT_TRUE(text.endsWith(' '));
    EXPECT_TRUE(warning->labels.contains(text)) << warning->labels.join(" | ").toStdString();
    settle();
    EXPECT_FALSE(tasks()->isBusy());
    EXPECT_FALSE(uploadBegun(sim));
    EXPECT_TRUE(sim.files().empty());
}

#ifdef ZQSLICER_DLP
// The sliced-layer file of a cube: the viewer's title from the file's
// header, its last layer with the time and height of the file's own record.
TEST_F(PreviewPrintE2E, EngineLayerFileOpensInTheViewer)
{
    const QString path = sliceCube("cube.zlg");
    ASSERT_FALSE(path.isEmpty());
    zqmesh::ZlgData data;
    ASSERT_EQ(zqmesh::ZlgParser::loadZlg(path.toStdString(), data), 0);
    const int layers = int(data.layers.size());
    ASSERT_GT(layers, 1);

    QString title, lastLabel;
    int max = -1;
    auto seen = answerModal([&](QWidget* dialog) {
        auto* viewer = qobject_cast<ImgViewDlg*>(dialog);
        ASSERT_TRUE(viewer);
        settle();
        title = viewer->windowTitle();
        max = viewer->slider()->maximum();
        viewer->slider()->setFocus();
        QTest::keyClick(viewer->slider(), Qt::Key_End);
        settle();
        lastLabel = viewer->infoLabel()->text();
        previewtest::shoot(viewer, "last-layer");
        QTest::keyClick(viewer, Qt::Key_Escape);
    });
    open(path);
    ASSERT_TRUE(waitFor([&] { return seen->answered; }));
    EXPECT_EQ(title, QString("cube.zlg - %1/%2mm/%3s")
                         .arg(layers)
                         .arg(ImgViewDlg::toString(data.header.layerHeight))
                         .arg(data.header.printTime));
    EXPECT_EQ(max, layers);
    EXPECT_EQ(lastLabel, QString("%1s/%2mm")
                             .arg(ImgViewDlg::toString(data.layers.back().exposure),
                                  ImgViewDlg::toString(data.layers.back().z)));
}

// The print container of the same cube: the preview mode with both panels,
// every layer shown, the resin of a 10 mm cube.
TEST_F(PreviewPrintE2E, EnginePrintFileOpensInThePreview)
{
    const QString path = sliceCube("cube.svgx");
    ASSERT_FALSE(path.isEmpty());
    open(path);
    ASSERT_EQ(ui()->getUiMode(), UM_PREVIEW);
    auto* info = overlay->findChild<GinfoDlg*>();
    auto* layers = overlay->findChild<GlayerWgt*>();
    ASSERT_TRUE(info && layers);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(layers->isVisible());
    const int n = mgr->getGcodeLayerCnt();
    EXPECT_EQ(n, 100) << "10 mm at 0.1 mm";
    EXPECT_EQ(layers->countLbl()->text(), QString("%1 Layers").arg(n));
    EXPECT_EQ(layers->slider()->value(), n);
    // A 10 mm cube holds 1 ml; the layers' areas come from the drawn slices.
    const QString ml = info->materialLbl()->text();
    EXPECT_TRUE(ml.endsWith(" Millilitre")) << qPrintable(ml);
    EXPECT_NEAR(ml.section(' ', 0, 0).toDouble(), 1.0, 0.02) << qPrintable(ml);
    shootWindow("preview");
}
#endif
