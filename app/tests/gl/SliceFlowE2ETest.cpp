// From the plate to a sliced file and on to its preview or the printer, in the
// real main window: the slice dialog opened from the Print menu's shortcut
// and the overlay's Print button, its panel and questions answered as a
// person would, the file dialog typed into, the real slicing program run as a
// child process, and the simulated printer on loopback taking the upload.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsProxyWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGLWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ConnectMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MachineId.h"
#include "MainWindow.h"
#include "OverlayMenu.h"
#include "MainWndPtr.h"
#include "PathMgr.h"
#include "PrintFlowKit.h"
#include "PrinterSimulator.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "SliceDlgAid.h"
#include "SliceDlgDLP.h"
#include "SlicePanelKit.h"
#include "SliceProfile.h"
#include "TaskLoadFile.h"
#include "TaskSlice.h"
#include "TaskStartPrint.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"
#include "ZlgData.h"
#include "ZlgParser.h"

using apptest::clickButton;
using apptest::ModalAction;
using apptest::ModalSeen;
using comtest::PrinterSimulator;
using wintest::waitFor;

namespace {

QString text(TextId id)
{
    return TextMgr::text(id);
}

// Queues an answer. The slice dialog comes back on top each time a dialog its
// steps opened closes, while those steps still run: no dialog answered here
// takes another answer before it was hidden.
std::shared_ptr<ModalSeen> answer(ModalAction action)
{
    return apptest::answerModal(std::move(action), apptest::ModalRepeat::WhenShownAgain);
}

// A click on a button whose text, without its mnemonic mark, is `label`
// (Qt's own message boxes write "&Yes").
ModalAction clickPlain(const QString& label)
{
    return [label](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && QString(b->text()).remove('&') == label) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << label.toStdString();
        dialog->close();
    };
}

// Types text as a keyboard with an input method does: characters outside
// ASCII come as key events carrying their text.
void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Qt's file dialog, opened in the folder of `path`: the name typed, Save
// clicked from the dialog's own event loop, so that the question it may open
// (an existing file) can be answered.
ModalAction saveAs(const QString& path)
{
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
        if (!files || !edit || !box) {
            ADD_FAILURE() << "not Qt's own file dialog: " << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        const QFileInfo target(path);
        EXPECT_EQ(files->directory().absolutePath(), target.absolutePath()) << "the dialog opens in the last folder";
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, target.fileName());
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        EXPECT_EQ(edit->text(), target.fileName());
        QPointer<QPushButton> save(box->button(QDialogButtonBox::Save));
        EXPECT_TRUE(save && save->isEnabled());
        QTimer::singleShot(0, [save] {
            if (save)
                QTest::mouseClick(save, Qt::LeftButton);
        });
    };
}

// The slice dialog answered with `steps`, run from its own event loop once
// it shows, so that what they open (the connection dialog, the file dialog,
// questions) is answered by the answers queued after this one.
ModalAction inSliceDialog(std::function<void(SliceDlgDLP*)> steps)
{
    return [steps](QWidget* dialog) {
        QPointer<SliceDlgDLP> dlg(qobject_cast<SliceDlgDLP*>(dialog));
        if (!dlg) {
            ADD_FAILURE() << "not the slice dialog: " << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        QTimer::singleShot(0, [dlg, steps] {
            if (dlg)
                steps(dlg);
        });
    };
}

QPushButton* dialogButton(SliceDlgDLP* dlg, TextId id)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        if (b->text() == text(id) && !dlg->cfgWgt()->isAncestorOf(b))
            return b;
    }
    ADD_FAILURE() << "no button " << text(id).toStdString();
    return nullptr;
}

void clickOk(SliceDlgDLP* dlg)
{
    QTest::mouseClick(dialogButton(dlg, TI_126_OK), Qt::LeftButton);
}

QCheckBox* box(SliceDlgDLP* dlg, TextId id)
{
    return slicepanel::withText<QCheckBox>(dlg->cfgWgt(), text(id));
}

// Ticks or unticks a box of the panel with a click on its mark.
void setBox(SliceDlgDLP* dlg, TextId id, bool on)
{
    QCheckBox* b = box(dlg, id);
    if (b && b->isChecked() != on)
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    EXPECT_EQ(b && b->isChecked(), on) << text(id).toStdString();
}

// A field of the panel's tabs, after "More Options >>" and its tab.
template <class T>
T* tabField(SliceDlgDLP* dlg, TextId label)
{
    SliceCfgWgtDLP* panel = dlg->cfgWgt();
    auto* tabs = panel->findChild<QTabWidget*>();
    if (!tabs->isVisible())
        QTest::mouseClick(slicepanel::withText<QPushButton>(panel, text(TI_132_MORE_OPTIONS)), Qt::LeftButton);
    T* field = slicepanel::fieldOf<T>(panel, TextMgr::get_append_colon(label));
    for (int i = 0; field && i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(field) && tabs->currentIndex() != i) {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
    }
    return field;
}

QByteArray randomBytes(int size, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(rng());
    return bytes;
}

// The width and height of the preview whose header sits at `offset`.
QSize previewAt(const QByteArray& file, uint32_t offset)
{
    zqmesh::ZlgPreviewHeader h;
    if (offset == 0 || qint64(offset) + qint64(sizeof h) > file.size())
        return QSize();
    std::memcpy(&h, file.constData() + offset, sizeof h);
    return QSize(int(h.width), int(h.height));
}

// What the task thread runs, by kind, and how each ends.
class TaskKinds : public QObject {
public:
    explicit TaskKinds(TaskMgr* mgr)
    {
        connect(mgr, &TaskMgr::taskStarted, this, [this](TaskBase* t) { events << kind(t) + " started"; });
        connect(mgr, &TaskMgr::taskFinished, this, [this](TaskBase* t) { events << kind(t) + " finished"; });
        connect(mgr, &TaskMgr::taskAborted, this, [this](TaskBase* t) { events << kind(t) + " aborted"; });
        connect(mgr, &TaskMgr::taskErrored, this, [this](TaskBase* t, TaskError) { events << kind(t) + " errored"; });
        connect(mgr, &TaskMgr::taskStoped, this, [this](TaskBase*) { ++stops; });
    }
    static QString kind(TaskBase* t)
    {
        if (dynamic_cast<TaskSlice*>(t))
            return "slice";
        if (dynamic_cast<TaskLoadFile*>(t))
            return "load";
        if (dynamic_cast<TaskStartPrint*>(t))
            return "print";
        return "other";
    }
    QStringList events;
    int stops = 0;
};

class SliceFlowE2E : public testing::Test {
protected:
    // The program folder the window runs from: the build's, with the
    // slicing program and its base configuration in engine/.
    virtual QString appDir() { return QStringLiteral(ZQ_BIN_DIR); }

    void SetUp() override
    {
        apptest::setModalTimeout(30000); // slicing under the sanitizers runs long
        PathMgr::setAppDir(appDir());
        wintest::storeCurrentSettings();
        text(TI_0_CELSIUS);
        ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
        cfg->m_autoLayout = false;                    // models stay where their files put them
        cfg->m_loadFileDir = apptest::testTemp(); // where the save dialog opens
        Singleton<UiStateMgr>::instance()->setMachineId(DM_SEMBROT, nullptr); // 130 x 76 x 155 mm, Wi-Fi
        ASSERT_TRUE(sim.start());
        com = Singleton<ComMgr>::instance();
        com->setTiming(wintest::printerTiming());
        Singleton<ComDatMgr>::instance();
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        activate();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        tasks = Singleton<TaskMgr>::instance();
        kinds = std::make_unique<TaskKinds>(tasks);
        // What the status bar shows at each progress report of the slice.
        QObject::connect(tasks, &TaskMgr::taskUpdated, &receiver, [this](TaskBase* t, TaskStatus s) {
            if (!dynamic_cast<TaskSlice*>(t))
                return;
            ++sliceReports;
            auto* label = window->statusBar()->findChild<QLabel*>();
            auto* bar = window->statusBar()->findChild<QProgressBar*>();
            if (label->text() == text(TI_166_SLICING_MODEL) && bar->isVisible() && bar->value() == s.progress)
                ++sliceReportsShown;
            maxSliceProgress = std::max(maxSliceProgress, s.progress);
        });
        wintest::settle();
    }

    void TearDown() override
    {
        apptest::clearModalAnswers();
        apptest::setModalTimeout(10000);
        if (!window)
            return;
        wintest::dropWindow(window, *project, *sceneMgr, [this] {
            tasks->exit(20000);
            mgr->uninitialize();
        }, 60000);
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }

    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    QString temp(const QString& name) const { return QDir(apptest::testTemp()).filePath(name); }

    // A box read by the load task as File > Open does; one off the platform
    // is kept where it is ("No" to moving it).
    void loadBox(const testkit::Vec3& min, const testkit::Vec3& max, bool offPlatform = false)
    {
        const QString path = temp(QString("box%1.stl").arg(++boxes));
        ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box(min, max)));
        const int before = mgr->getModelCnt();
        const int stops = kinds->stops;
        std::shared_ptr<ModalSeen> keep;
        if (offPlatform)
            keep = answer(clickButton(text(TI_269_NO)));
        ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(path));
        ASSERT_TRUE(waitFor([&] { return kinds->stops > stops && mgr->getModelCnt() == before + 1; }));
        if (keep) {
            ASSERT_TRUE(waitFor([&] { return keep->answered; }));
        }
        wintest::settle();
    }

    // Print > Print by its shortcut; the answers must be queued first.
    void pressCtrlP()
    {
        activate();
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        wintest::settle();
    }

    // Waits until the task thread has ended `count` tasks in all.
    bool waitStops(int count, int ms = 120000)
    {
        return waitFor([&] { return kinds->stops >= count; }, ms);
    }

    // Edit > Select All, then Delete: an empty plate.
    void clearPlate()
    {
        window->action(TI_50_SELECT_ALL)->trigger();
        window->action(TI_52_DELETE)->trigger();
        ASSERT_TRUE(waitFor([&] { return !tasks->isBusy() && mgr->getModelCnt() == 0; }));
        wintest::settle();
    }

    // The overlay's Print button, clicked where it shows in the 3D view.
    void clickOverlayPrint()
    {
        OverlayMenu* overlay = window->overlayMenu();
        QWidget* button = overlay->printBtn();
        const QPointF scenePos =
            overlay->graphicsProxyWidget()->mapToScene(button->mapTo(overlay, button->rect().center()));
        const QPoint pos = window->view()->mapFromScene(scenePos);
        QWidget* vp = window->view()->viewport();
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, held, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
        wintest::settle();
    }

    SliceDlgDLP* sliceDlg() { return window->sliceDlg(); }

    PrinterSimulator sim;
    ComMgr* com = nullptr;
    std::unique_ptr<MainWindow> window;
    GraphMgr* mgr = nullptr;
    TaskMgr* tasks = nullptr;
    std::unique_ptr<TaskKinds> kinds;
    QObject receiver;
    int sliceReports = 0;
    int sliceReportsShown = 0;
    int maxSliceProgress = -1;
    int boxes = 0;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};


// The slice task's result on disk and what follows it with "Preview": a
// cube sliced to a sliced-layer file from the shortcut (read back: one layer
// per layer height, both previews at their sizes; the layer viewer's load
// runs) and to a print file from the overlay's button (the preview mode).
// The status bar showed the slice's progress under "Slicing model...".
TEST_F(SliceFlowE2E, SlicesACubeAndOpensItsPreview)
{
    loadBox({-5, -5, 0}, {5, 5, 10});
    struct Case {
        const char* file;
        bool overlayButton;
    };
    for (const Case& c : {Case{"out.zlg", false}, Case{"out.svgx", true}}) {
        SCOPED_TRACE(c.file);
        const QString out = temp(c.file);
        const int stops = kinds->stops;
        kinds->events.clear();
        sliceReports = sliceReportsShown = 0;
        maxSliceProgress = -1;
        QStringList loaded;
        QObject context;
        QObject::connect(Singleton<LoadDlgMgr>::instance(), &LoadDlgMgr::fileLoaded, &context,
                         [&](const QString& f) { loaded << f; });
        engine::SliceProfile shown;
        bool saveEnabledAtOpen = true;
        auto dialog = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
            saveEnabledAtOpen = dialogButton(dlg, TI_122_SAVE_CONFIGURATION)->isEnabled();
            setBox(dlg, TI_174_PREVIEW, true);
            setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, false);
            slicepanel::choose(tabField<QComboBox>(dlg, TI_196_MODE), text(TI_228_DISABLE));
            dlg->cfgWgt()->getProfile(shown);
            if (!c.overlayButton)
                apptest::saveScreen(dlg, "dialog");
            clickOk(dlg);
        }));
        auto name = answer(saveAs(out));
        // A sliced-layer file opens in the layer viewer, closed here.
        std::shared_ptr<ModalSeen> viewer;
        if (!c.overlayButton)
            viewer = answer([](QWidget* d) { d->close(); });
        if (c.overlayButton)
            clickOverlayPrint();
        else
            pressCtrlP();
        ASSERT_TRUE(dialog->answered);
        ASSERT_TRUE(name->answered);
        EXPECT_EQ(dialog->title, "Print");
        for (TextId id : {TI_126_OK, TI_123_CANCEL, TI_122_SAVE_CONFIGURATION})
            EXPECT_TRUE(dialog->buttons.contains(text(id))) << text(id).toStdString();
        EXPECT_FALSE(saveEnabledAtOpen) << "nothing changed yet";
        EXPECT_FALSE(sliceDlg()->isVisible());
        EXPECT_EQ(sliceDlg()->result(), QDialog::Accepted);
        EXPECT_EQ(sliceDlg()->saveName(), out);
        ASSERT_FALSE(shown.config.raft.enable);

        // The slice, then the load of its file.
        ASSERT_TRUE(waitStops(stops + 2));
        EXPECT_EQ(kinds->events, (QStringList{"slice started", "slice finished", "load started", "load finished"}));
        EXPECT_EQ(loaded, QStringList{out});
        EXPECT_GT(sliceReports, 2);
        EXPECT_EQ(sliceReportsShown, sliceReports) << "each report showed in the status bar";
        EXPECT_EQ(maxSliceProgress, 100);
        EXPECT_FALSE(Singleton<SliceDlgAid>::instance()->waiting());
        wintest::settle();
        ASSERT_TRUE(QFileInfo(out).size() > 0);
        if (QString(c.file).endsWith(".zlg")) {
            zqmesh::ZlgData data;
            ASSERT_EQ(zqmesh::ZlgParser::loadZlg(QFile::encodeName(out).toStdString(), data), 0);
            EXPECT_EQ(long(data.layers.size()), std::lround(10.0 / shown.config.layerHeight));
            EXPECT_EQ(QSize(data.previewWidth, data.previewHeight), QSize(400, 300));
            const QByteArray bytes = printflow::fileBytes(out);
            EXPECT_EQ(previewAt(bytes, data.header.smallPreviewOffset), QSize(200, 125));
            EXPECT_EQ(previewAt(bytes, data.header.previewOffset), QSize(400, 300));
            EXPECT_EQ(Singleton<UiStateMgr>::instance()->getUiMode(), UM_EDIT_MODEL);
            ASSERT_TRUE(waitFor([&] { return viewer->answered; }));
            EXPECT_TRUE(viewer->title.startsWith("out.zlg")) << viewer->title.toStdString();
        } else {
            EXPECT_TRUE(waitFor([] { return Singleton<UiStateMgr>::instance()->getUiMode() == UM_PREVIEW; }));
        }
    }
}

// "Print When Slice Done" without a printer: ticking it opens the connection
// dialog, where the simulator's address is typed; after the slice the file
// goes up (the status bar shows the upload), the printer holds it byte for
// byte and prints it.
TEST_F(SliceFlowE2E, PrintWhenSliceDoneSendsTheFileToThePrinter)
{
    PrinterSimulator::Script slow;
    slow.block_delay_ms = 3;
    sim.set_script(slow);
    loadBox({-5, -5, 0}, {5, 5, 10});
    const QString out = temp("plate.zlg");
    bool connectedInDialog = false, stillTicked = false;
    auto dialog = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
        setBox(dlg, TI_174_PREVIEW, false);
        setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, true);
        connectedInDialog = com->isConnect();
        stillTicked = box(dlg, TI_175_PRINT_WHEN_SLICE_DONE)->isChecked();
        clickOk(dlg);
    }));
    auto connection = answer(printflow::typeAddressAndConnect(sim.port()));
    auto name = answer(saveAs(out));
    pressCtrlP();
    ASSERT_TRUE(dialog->answered);
    ASSERT_TRUE(connection->answered);
    ASSERT_TRUE(name->answered);
    EXPECT_EQ(connection->title, text(TI_9_CONNECT_MACHINE));
    EXPECT_TRUE(connectedInDialog);
    EXPECT_TRUE(stillTicked);

    auto* bar = window->statusBar()->findChild<QProgressBar*>();
    auto* label = window->statusBar()->findChild<QLabel*>();
    ASSERT_TRUE(waitFor([&] {
        return kinds->events.contains("print started") && bar->isVisible() && bar->value() > 10 &&
               label->text().startsWith(text(TI_165_STREAMING_PRINTING_FILE));
    }, 60000)) << kinds->events.join(", ").toStdString();
    apptest::saveScreen(window->statusBar(), "uploading");
    ASSERT_TRUE(waitFor([&] { return kinds->events.contains("print finished"); }, 60000))
        << kinds->events.join(", ").toStdString();
    EXPECT_EQ(kinds->events.mid(kinds->events.indexOf("slice started")),
              (QStringList{"slice started", "slice finished", "print started", "print finished"}));
    const auto files = sim.files();
    ASSERT_EQ(files.count("0:/user/plate.zlg"), 1u);
    EXPECT_TRUE(QByteArray::fromStdString(files.at("0:/user/plate.zlg")) == printflow::fileBytes(out))
        << "the printer holds the sliced file byte for byte";
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
}

// Preview and print both: the print starts only once the preview's load has
// finished; a load that fails (the file spoiled after the slice) drops it.
TEST_F(SliceFlowE2E, PrintAfterPreviewWaitsForTheLoadAndAFailedLoadDropsIt)
{
    ASSERT_EQ(Singleton<SliceDlgAid>::existing(), nullptr);
    // Before the slice sequence hears of the slice's end: the file spoiled.
    bool spoil = true;
    QString out;
    QObject spoiler;
    QObject::connect(tasks, &TaskMgr::taskFinished, &spoiler, [&](TaskBase* t) {
        if (spoil && dynamic_cast<TaskSlice*>(t)) {
            EXPECT_TRUE(printflow::writeBytes(out, randomBytes(5000, 4)));
        }
    });
    loadBox({-5, -5, 0}, {5, 5, 10});

    for (bool spoiled : {true, false}) {
        SCOPED_TRACE(spoiled ? "spoiled" : "sound");
        spoil = spoiled;
        kinds->events.clear();
        out = temp(spoiled ? "spoiled.zlg" : "plate.zlg");
        auto dialog = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
            setBox(dlg, TI_174_PREVIEW, true);
            setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, true);
            clickOk(dlg);
        }));
        std::shared_ptr<ModalSeen> connection;
        if (!com->isConnect())
            connection = answer(printflow::typeAddressAndConnect(sim.port()));
        auto name = answer(saveAs(out));
        std::shared_ptr<ModalSeen> loadError;
        if (spoiled)
            loadError = answer(clickButton(text(TI_126_OK)));
        else
            answer([](QWidget* d) { d->close(); }); // the layer viewer of the loaded file
        pressCtrlP();
        ASSERT_TRUE(dialog->answered);
        ASSERT_TRUE(name->answered);
        if (spoiled) {
            ASSERT_TRUE(waitFor([&] { return kinds->events.contains("load errored") && loadError->answered; }, 60000))
                << kinds->events.join(", ").toStdString();
            EXPECT_EQ(loadError->title, text(TI_148_ERROR));
            wintest::settle();
            EXPECT_FALSE(waitFor([&] { return kinds->events.contains("print started"); }, 500));
            EXPECT_EQ(kinds->events, (QStringList{"slice started", "slice finished", "load started", "load errored"}));
            EXPECT_TRUE(sim.files().empty());
        } else {
            ASSERT_TRUE(waitFor([&] { return kinds->events.contains("print finished"); }, 60000))
                << kinds->events.join(", ").toStdString();
            EXPECT_EQ(kinds->events, (QStringList{"slice started", "slice finished", "load started", "load finished",
                                                  "print started", "print finished"}));
            const auto files = sim.files();
            ASSERT_EQ(files.count("0:/user/plate.zlg"), 1u);
            EXPECT_TRUE(QByteArray::fromStdString(files.at("0:/user/plate.zlg")) == printflow::fileBytes(out));
        }
        EXPECT_FALSE(Singleton<SliceDlgAid>::instance()->waiting());
    }
}

// The plate's checks before slicing, each as a person meets it: models off
// the platform ask first, and "Yes" skips the raft and size checks; a raft
// that reaches exactly the build height passes, 0.01 mm more asks; an edge
// exactly 0.0025 mm beyond half the width after the size adjustment passes,
// 0.01 mm more asks. "No" keeps the dialog open with what was typed; a
// passed check leads to the file dialog (cancelled here: the dialog stays).
TEST_F(SliceFlowE2E, PlateChecksAskBeforeSlicing)
{
    // The stored raft and outline of the machine's choice.
    bool changed = false;
    sliceDlg()->cfgWgt()->loadConfig(changed);
    engine::SliceProfile stored;
    sliceDlg()->cfgWgt()->getProfile(stored);
    ASSERT_TRUE(stored.config.raft.enable);
    const double raft = stored.config.raft.thickness;
    const double o = stored.config.outlineOfs;
    const double adjust = 102.0;
    const double halfW = 65.0, height = 155.0; // the machine's 130 mm width and 155 mm height
    const auto edge = [&](double beyond) { return (halfW + beyond - o) * 100.0 / adjust; };

    struct Row {
        const char* what;
        testkit::Vec3 min, max;
        bool off;
        double xAdjust; // 0: as stored
        TextId question; // TI_0_CELSIUS: none, straight to the file dialog
    };
    const std::vector<Row> rows = {
        {"off the platform, too high and too wide", {60, -5, 0}, {80, 5, height}, true, adjust,
         TI_339_MODELS_ARE_OFF_THE},
        {"raft up to the build height", {-5, -5, 0}, {5, 5, height - raft}, false, 0, TI_0_CELSIUS},
        {"raft 0.01 mm above", {-5, -5, 0}, {5, 5, height - raft + 0.01}, false, 0, TI_340_OVER_HEIGHTED_AFTER_ADDING},
        {"edge 0.0025 mm beyond", {-edge(0.0025), -5, 0}, {edge(0.0025), 5, 10}, false, adjust, TI_0_CELSIUS},
        {"edge 0.0125 mm beyond", {-edge(0.0125), -5, 0}, {edge(0.0125), 5, 10}, false, adjust,
         TI_337_MODEL_IS_OUT_OF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearPlate();
        loadBox(r.min, r.max, r.off);
        ASSERT_EQ(mgr->isModelInPlatform(), !r.off);
        const bool asks = r.question != TI_0_CELSIUS;
        bool openAfterNo = false, openAfterCancel = false;
        double keptAdjust = 0;
        auto dialog = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
            setBox(dlg, TI_174_PREVIEW, false);
            setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, false);
            QDoubleSpinBox* x = tabField<QDoubleSpinBox>(dlg, TI_186_X_ADJUST);
            if (r.xAdjust > 0) {
                // Typed, then Tab: Enter would press OK at once.
                x->setFocus();
                QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(x, QLocale().toString(r.xAdjust, 'f', x->decimals()));
                QTest::keyClick(x, Qt::Key_Tab);
                EXPECT_DOUBLE_EQ(x->value(), r.xAdjust);
            }
            clickOk(dlg); // a question ("No"), or the file dialog (cancelled)
            openAfterNo = dlg->isVisible();
            keptAdjust = x->value();
            if (r.off)
                clickOk(dlg); // asked again: "Yes", then the file dialog (cancelled)
            openAfterCancel = dlg->isVisible();
            QTest::mouseClick(dialogButton(dlg, TI_123_CANCEL), Qt::LeftButton);
        }));
        std::shared_ptr<ModalSeen> first = answer(asks ? clickButton(text(TI_269_NO)) : clickPlain("Cancel"));
        std::shared_ptr<ModalSeen> yes, files;
        if (r.off) {
            yes = answer(clickButton(text(TI_268_YES)));
            files = answer(clickPlain("Cancel"));
        }
        const int stops = kinds->stops;
        pressCtrlP();
        ASSERT_TRUE(dialog->answered);
        ASSERT_TRUE(first->answered);
        if (asks) {
            EXPECT_TRUE(first->labels.contains(text(r.question))) << first->labels.join(" | ").toStdString();
        } else {
            EXPECT_EQ(first->className, "FileSaveDlg") << "no question before the file dialog";
        }
        if (r.off) {
            ASSERT_TRUE(yes->answered);
            ASSERT_TRUE(files->answered);
            EXPECT_TRUE(yes->labels.contains(text(TI_339_MODELS_ARE_OFF_THE)));
            EXPECT_EQ(files->className, "FileSaveDlg") << "no raft or size question after \"Yes\"";
        }
        EXPECT_TRUE(openAfterNo);
        EXPECT_TRUE(openAfterCancel);
        EXPECT_DOUBLE_EQ(keptAdjust, r.xAdjust > 0 ? r.xAdjust : stored.config.printParam.adjustX);
        EXPECT_EQ(sliceDlg()->result(), QDialog::Rejected);
        EXPECT_EQ(kinds->stops, stops) << "nothing sliced";
    }
}

// The output name under the printer's 36-byte limit, as a table of what the
// user types and answers: 36 bytes pass; longer names are offered cut to
// whole characters; a cut name that exists asks before it is taken; a
// cancelled dialog gives no name. A file already there is only checked to
// be replaceable: it stays as it is until a slice replaces it.
TEST_F(SliceFlowE2E, OutputNamesFitThePrinterLimit)
{
    loadBox({-5, -5, 0}, {5, 5, 10});
    const QString dir = temp("names");
    ASSERT_TRUE(QDir().mkpath(dir));
    const auto at = [&](const QString& name) { return QDir(dir).filePath(name); };
    const QString o2 = QString(QChar(0x14C)); // two bytes in UTF-8
    const QString n36 = o2.repeated(16) + ".zlg";
    const QString n37 = o2.repeated(16) + "a.zlg";
    const QString ascii40 = QString("abcdefghijklmnopqrstuvwxyz0123456789") + ".zlg";
    const QString kanji40 = QString(QChar(0x65E5)).repeated(12) + ".zlg"; // three bytes each
    const QString taken = QString("taken-") + o2.repeated(15) + "xyz.svgx";
    const QString folder = QString("folder-") + o2.repeated(15) + "xy.zlg";
    ASSERT_EQ(n36.toUtf8().size(), 36);
    ASSERT_EQ(n37.toUtf8().size(), 37);
    ASSERT_EQ(ascii40.toUtf8().size(), 40);
    const QByteArray old = randomBytes(3000, 5);

    struct Row {
        const char* what;
        std::vector<ModalAction> answers;
        bool accepted;
        QString path;
        QStringList asked; // texts of the questions and warnings, in order
    };
    const QString q327 = text(TI_327_THE_FILE_NAME_IS);
    const QString shortTaken = "taken-" + o2.repeated(12) + ".svgx";
    const QString shortFolder = "folder-" + o2.repeated(12) + ".zlg";
    const QString yes = text(TI_268_YES), no = text(TI_269_NO);
    ASSERT_TRUE(printflow::writeBytes(at(shortTaken), old));
    ASSERT_TRUE(QDir().mkpath(at(shortFolder)));
    ASSERT_TRUE(printflow::writeBytes(at("old.zlg"), old));
    const std::vector<Row> rows = {
        {"36 bytes", {saveAs(at(n36))}, true, at(n36), {}},
        {"37 bytes, shortened",
         {saveAs(at(n37)),
          [yes](QWidget* d) {
              apptest::saveScreen(d, "question-327");
              clickButton(yes)(d);
          }}, true, at(o2.repeated(16) + ".zlg"),
         {q327.arg(o2.repeated(16) + ".zlg")}},
        {"40 ASCII bytes keep 32 characters", {saveAs(at(ascii40)), clickButton(yes)}, true,
         at("abcdefghijklmnopqrstuvwxyz012345.zlg"), {q327.arg("abcdefghijklmnopqrstuvwxyz012345.zlg")}},
        {"three-byte characters cut whole", {saveAs(at(kanji40)), clickButton(yes)}, true,
         at(QString(QChar(0x65E5)).repeated(10) + ".zlg"), {q327.arg(QString(QChar(0x65E5)).repeated(10) + ".zlg")}},
        {"\"No\" asks for another name", {saveAs(at(n37)), clickButton(no), saveAs(at(n36))}, true, at(n36),
         {q327.arg(o2.repeated(16) + ".zlg")}},
        {"a shortened name that exists, overwritten", {saveAs(at(taken)), clickButton(yes), clickButton(yes)}, true,
         at(shortTaken), {q327.arg(shortTaken), text(TI_317_THE_FILE_ALREADY_EXISTS).arg(at(shortTaken))}},
        {"a shortened name that exists, not overwritten",
         {saveAs(at(taken)), clickButton(yes), clickButton(no), clickPlain("Cancel")}, false, QString(),
         {q327.arg(shortTaken), text(TI_317_THE_FILE_ALREADY_EXISTS).arg(at(shortTaken))}},
        {"cancelled", {clickPlain("Cancel")}, false, QString(), {}},
        {"an existing file", {saveAs(at("old.zlg")), clickPlain("Yes")}, true, at("old.zlg"), {}},
        {"a folder cannot be replaced",
         {saveAs(at(folder)), clickButton(yes), clickButton(yes), clickButton(text(TI_126_OK))},
         false, at(shortFolder),
         {q327.arg(shortFolder), text(TI_317_THE_FILE_ALREADY_EXISTS).arg(at(shortFolder)),
          text(TI_353_FAILED_TO_REMOVE_FILE).arg(at(shortFolder))}},
    };
    SliceDlgAid* aid = Singleton<SliceDlgAid>::instance();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Singleton<ConfigMgr>::instance()->m_loadFileDir = dir;
        std::vector<std::shared_ptr<ModalSeen>> seen;
        for (const ModalAction& a : r.answers)
            seen.push_back(answer(a));
        QString path = "unchanged";
        EXPECT_EQ(aid->getSaveName(path, window.get()), r.accepted);
        EXPECT_EQ(path, r.path);
        QStringList asked;
        for (const auto& s : seen) {
            EXPECT_TRUE(s->answered);
            // The program's message boxes; not the file dialog or Qt's own question.
            if (s->className != "FileSaveDlg" && s->className != "QMessageBox")
                asked << s->labels.value(1); // below the title
        }
        EXPECT_EQ(asked, r.asked);
        EXPECT_EQ(apptest::pendingModalAnswers(), 0);
        apptest::clearModalAnswers();
    }
    EXPECT_EQ(printflow::fileBytes(at("old.zlg")), old) << "kept until a slice replaces it";
    EXPECT_EQ(printflow::fileBytes(at(shortTaken)), old);
    EXPECT_TRUE(QFileInfo(at(shortFolder)).isDir());
}

// A stop from the status bar while the plate is sliced: the earlier file of
// that name stays byte for byte, and the preview and print that were to
// follow are dropped.
TEST_F(SliceFlowE2E, AbortedSliceKeepsTheOldFileAndDropsWhatFollows)
{
    // Tall enough that the slice runs for a while.
    loadBox({-30, -20, 0}, {30, 20, 140});
    kinds->events.clear();
    const QString out = temp("out.zlg");
    const QByteArray old = randomBytes(20000, 6);
    ASSERT_TRUE(printflow::writeBytes(out, old));
    auto dialog = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
        setBox(dlg, TI_174_PREVIEW, true);
        setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, true);
        clickOk(dlg);
    }));
    auto connection = answer(printflow::typeAddressAndConnect(sim.port()));
    auto name = answer(saveAs(out));
    auto replace = answer(clickPlain("Yes")); // Qt's question for a name typed in full
    pressCtrlP();
    ASSERT_TRUE(dialog->answered);
    ASSERT_TRUE(connection->answered);
    ASSERT_TRUE(name->answered);
    ASSERT_TRUE(replace->answered);
    EXPECT_EQ(printflow::fileBytes(out), old) << "nothing is removed before the slice";

    ASSERT_TRUE(waitFor([&] { return sliceReportsShown > 0 && kinds->events.contains("slice started"); }, 60000));
    auto* abort = window->statusBar()->findChild<QPushButton*>();
    ASSERT_TRUE(abort && abort->isVisible());
    auto stop = answer(clickButton(text(TI_268_YES)));
    QTest::mouseClick(abort, Qt::LeftButton);
    ASSERT_TRUE(stop->answered);
    ASSERT_TRUE(waitFor([&] { return kinds->events.contains("slice aborted"); }, 60000))
        << kinds->events.join(", ").toStdString();
    wintest::settle();
    EXPECT_FALSE(waitFor([&] { return kinds->events.size() > 2; }, 500)) << kinds->events.join(", ").toStdString();
    EXPECT_EQ(kinds->events, (QStringList{"slice started", "slice aborted"}));
    EXPECT_FALSE(Singleton<SliceDlgAid>::instance()->waiting());
    EXPECT_EQ(printflow::fileBytes(out), old);
    EXPECT_TRUE(sim.files().empty());
    EXPECT_TRUE(QDir(apptest::testTemp()).entryList({"out.zlg.*", ".out.zlg*"}, QDir::Files | QDir::Hidden).isEmpty())
        << "no partial file left beside it";
}

// The dialog's own buttons: "Save Configuration" follows the panel's changes
// and stores them; Cancel closes without slicing or storing and reports a
// rejected dialog; while a task runs the dialog does not open.
TEST_F(SliceFlowE2E, DialogButtonsAndABusyTaskThread)
{
    loadBox({-5, -5, 0}, {5, 5, 10});
    bool previewAtOpen = true, saveAtOpen = true, saveAfterTick = false, saveAfterSave = true;
    auto first = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
        previewAtOpen = box(dlg, TI_174_PREVIEW)->isChecked();
        saveAtOpen = dialogButton(dlg, TI_122_SAVE_CONFIGURATION)->isEnabled();
        setBox(dlg, TI_174_PREVIEW, !previewAtOpen);
        saveAfterTick = dialogButton(dlg, TI_122_SAVE_CONFIGURATION)->isEnabled();
        QTest::mouseClick(dialogButton(dlg, TI_122_SAVE_CONFIGURATION), Qt::LeftButton);
        saveAfterSave = dialogButton(dlg, TI_122_SAVE_CONFIGURATION)->isEnabled();
        // Changed again but not stored: Cancel keeps the stored choice.
        setBox(dlg, TI_174_PREVIEW, previewAtOpen);
        QTest::mouseClick(dialogButton(dlg, TI_123_CANCEL), Qt::LeftButton);
    }));
    const int stops = kinds->stops;
    pressCtrlP();
    ASSERT_TRUE(first->answered);
    EXPECT_FALSE(saveAtOpen);
    EXPECT_TRUE(saveAfterTick);
    EXPECT_FALSE(saveAfterSave);
    EXPECT_FALSE(sliceDlg()->isVisible());
    EXPECT_EQ(sliceDlg()->result(), QDialog::Rejected);
    // Shown again, the same dialog takes the next answer.
    bool previewAgain = previewAtOpen;
    auto second = answer(inSliceDialog([&](SliceDlgDLP* dlg) {
        previewAgain = box(dlg, TI_174_PREVIEW)->isChecked();
        dlg->close(); // the title bar's close
    }));
    pressCtrlP();
    ASSERT_TRUE(second->answered);
    EXPECT_EQ(previewAgain, !previewAtOpen) << "the saved choice, not the cancelled one";
    EXPECT_EQ(sliceDlg()->result(), QDialog::Rejected);
    EXPECT_EQ(kinds->stops, stops) << "nothing sliced";

    // A task on the task thread: the information, and no dialog.
    wintest::HeldTask held(TI_163_LOADING_FILE);
    const int heldStops = kinds->stops;
    ASSERT_TRUE(tasks->doTask(&held));
    auto busy = answer(clickButton(text(TI_126_OK)));
    auto none = answer(clickButton(text(TI_123_CANCEL)));
    pressCtrlP();
    ASSERT_TRUE(busy->answered);
    EXPECT_TRUE(busy->labels.contains(text(TI_362_LAST_TASK_IS_IN)));
    EXPECT_FALSE(none->answered) << "the slice dialog did not open";
    apptest::clearModalAnswers();
    held.release();
    // Its end is announced with its address: delivered before it goes.
    ASSERT_TRUE(waitFor([&] { return kinds->stops > heldStops; }));
    wintest::settle();
}

// A copy of the program's folder without the slicer's base configuration.
class SliceFlowNoConfigE2E : public SliceFlowE2E {
protected:
    QString appDir() override
    {
        const QString app = temp("app");
        QDir().mkpath(app + "/engine");
        QFile::copy(QStringLiteral(ZQ_BIN_DIR "/engine/zqslicer-dlp"), app + "/engine/zqslicer-dlp");
        return app;
    }
};

// OK closes the dialog and says that slicing went wrong; nothing is sliced.
TEST_F(SliceFlowNoConfigE2E, MissingBaseConfigurationClosesTheDialog)
{
    ASSERT_FALSE(QFile::exists(Singleton<PathMgr>::instance()->m_engineDir + "/default-dlp.cfg"));
    loadBox({-5, -5, 0}, {5, 5, 10});
    auto dialog = answer(inSliceDialog([](SliceDlgDLP* dlg) { clickOk(dlg); }));
    auto critical = answer(clickButton(text(TI_126_OK)));
    auto none = answer(clickPlain("Cancel")); // a file dialog must not come
    const int stops = kinds->stops;
    pressCtrlP();
    ASSERT_TRUE(dialog->answered);
    ASSERT_TRUE(critical->answered);
    EXPECT_TRUE(critical->labels.contains("Something went wrong during slicing!"))
        << critical->labels.join(" | ").toStdString();
    EXPECT_FALSE(none->answered);
    EXPECT_FALSE(sliceDlg()->isVisible());
    EXPECT_EQ(sliceDlg()->result(), QDialog::Rejected);
    EXPECT_EQ(kinds->stops, stops) << "nothing sliced";
    apptest::clearModalAnswers();
}

} // namespace
