// Sliced files from the real slicing program, opened as the slice sequence
// opens them (through the load flow) in the whole main window: the layer
// viewer on a sliced-layer file and the preview panels on a print container.

#include <memory>

#include <QFileInfo>

#include "GinfoDlg.h"
#include "GlayerWgt.h"
#include "ImgViewDlg.h"
#include "PreviewTestKit.h"
#include "RunnerTestKit.h"
#include "TaskSlice.h"
#include "TestMeshes.h"
#include "ZlgParser.h"

using apptest::answerModal;
using previewtest::PreviewWindowGl;
using previewtest::tasks;
using previewtest::ui;
using wintest::settle;
using wintest::waitFor;

#ifdef ZQSLICER_DLP
namespace {

class PreviewPrintE2E : public PreviewWindowGl {
protected:
    void TearDown() override
    {
        PreviewWindowGl::TearDown();
        delete sliceTask; // after the task thread has ended
    }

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
};

} // namespace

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
