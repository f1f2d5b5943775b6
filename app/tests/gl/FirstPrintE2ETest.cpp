// A new user's first print, from the machine choice to a print on the
// simulated printer and back: the whole main window on the display, built as
// the program's main builds it, driven with clicks, keys and drags over the
// real back end, the real slicing program and a printer on loopback; then the
// saved project opened by the built program in a process of its own.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>
#include <memory>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "AdMgr.h"
#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComDatMgr.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ConnectMgr.h"
#include "DialogDriveKit.h"
#include "EditToolsTestKit.h"
#include "ExtractShellDlg.h"
#include "ImgViewDlg.h"
#include "MStatusBtn.h"
#include "MStatusDlg.h"
#include "MachineId.h"
#include "MeshModel.h"
#include "OglExceptDlg.h"
#include "TextMgr.h"
#include "PrintFlowKit.h"
#include "PrinterSimulator.h"
#include "PublicFunc.h"
#include "RotateDlg.h"
#include "SliceDlgDLP.h"
#include "SlicePanelKit.h"
#include "StatusBar.h"
#include "TaskSlice.h"
#include "TaskStartPrint.h"
#include "TitleBar.h"
#include "WizardMenu.h"
#include "WizardWgt.h"
#include "ZlgData.h"
#include "ZlgParser.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalSeen;
using comtest::PrinterSimulator;
using edittest::meshVolume;
using edittest::tasks;
using edittest::ui;
using graph::ModelPtr;
using graph::ModelPtrs;
using wintest::settle;
using wintest::waitFor;

namespace {

const QString kProgram = QStringLiteral(ZQ_BIN_DIR "/Quendralix");

QString text(TextId id)
{
    return TextMgr::text(id);
}

// A 30 mm block whose top is a flat face tilted by about 27 degrees: 10 mm
// high at x = -15, 25 mm at x = 15.
testkit::IndexedMesh tiltedBlock()
{
    testkit::IndexedMesh m = testkit::box({-15, -15, 0}, {15, 15, 25});
    for (testkit::Vec3& v : m.vertices) {
        if (v[2] > 0)
            v[2] = 17.5 + 0.5 * v[0];
    }
    return m;
}
// The tilted face's outward normal, in the file's frame.
const zqmesh::Vector3 kTiltNormal(float(-0.5 / std::sqrt(1.25)), 0.f, float(1 / std::sqrt(1.25)));

// Nanoseconds this thread waited, runnable, for a processor (0 where the
// kernel does not tell).
qint64 runQueueWaitNs(const char* schedstat)
{
    // No allocation: read between the ticks of the timer it judges.
    const int fd = ::open(schedstat, O_RDONLY);
    if (fd < 0)
        return 0;
    char text[128] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    long long running = 0, waiting = 0;
    return n > 0 && std::sscanf(text, "%lld %lld", &running, &waiting) == 2 ? waiting : 0;
}

// The bound on the lateness. The address sanitizer's allocator now and then
// stops a thread for a hundred milliseconds and more while it recycles
// freed memory (or waits for another thread that does); there only an
// upload that holds the window for seconds is told apart.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kLateBoundMs = 2000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kLateBoundMs = 2000;
#else
constexpr double kLateBoundMs = 200;
#endif
#else
constexpr double kLateBoundMs = 200;
#endif

// How late a 10 ms timer on the GUI thread fires. A machine that gives the
// whole process no processor for a while delays every timer without any
// fault of the program: the time the GUI thread waited, runnable, for a
// processor is taken off each delay. What remains is time the thread spent
// in the program's own work or blocked in it, which is what makes a window
// stop answering.
class GuiLateness : public QObject {
public:
    GuiLateness()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        std::snprintf(m_schedstat, sizeof m_schedstat, "/proc/self/task/%ld/schedstat", long(syscall(SYS_gettid)));
    }
    void start()
    {
        if (m_timer.isActive() || m_clock.isValid())
            return; // once
        m_clock.start();
        m_lastNs = 0;
        m_lastWaitNs = runQueueWaitNs(m_schedstat);
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

    int samples = 0;
    double worstMs = 0;        // as the clock saw it
    double worstOwnMs = 0;     // less the waits for a processor
    double starvedMs = 0;      // all the waits for a processor

private:
    static constexpr int kIntervalMs = 10;
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 wait = runQueueWaitNs(m_schedstat);
        const double lateMs = double(now - m_lastNs) / 1e6 - kIntervalMs;
        const double waitMs = double(wait - m_lastWaitNs) / 1e6;
        ++samples;
        worstMs = std::max(worstMs, lateMs);
        worstOwnMs = std::max(worstOwnMs, lateMs - waitMs);
        starvedMs += waitMs;
        m_lastNs = now;
        m_lastWaitNs = wait;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_lastWaitNs = 0;
    char m_schedstat[64] = {};
};

// What the task thread runs, by kind.
class TaskKinds : public QObject {
public:
    explicit TaskKinds(TaskMgr* mgr)
    {
        connect(mgr, &TaskMgr::taskStarted, this, [this](TaskBase* t) { add(t, "started"); });
        connect(mgr, &TaskMgr::taskFinished, this, [this](TaskBase* t) { add(t, "finished"); });
        connect(mgr, &TaskMgr::taskAborted, this, [this](TaskBase* t) { add(t, "aborted"); });
        connect(mgr, &TaskMgr::taskErrored, this, [this](TaskBase* t, TaskError e) {
            add(t, "errored");
            errors << e.text;
        });
    }
    QStringList events;
    QStringList errors;
    std::function<void(const QString&)> heard;

private:
    void add(TaskBase* t, const char* what)
    {
        QString kind = "other";
        if (dynamic_cast<TaskSlice*>(t))
            kind = "slice";
        else if (dynamic_cast<TaskStartPrint*>(t))
            kind = "print";
        const QString event = kind + " " + what;
        events << event;
        if (heard)
            heard(event);
    }
};

// The share of pixels of two pictures of one size whose colours differ by
// at most `tolerance` in each channel.
double likeness(const QImage& a, const QImage& b, int tolerance = 24)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            same += std::abs(qRed(p[col]) - qRed(q[col])) <= tolerance &&
                    std::abs(qGreen(p[col]) - qGreen(q[col])) <= tolerance &&
                    std::abs(qBlue(p[col]) - qBlue(q[col])) <= tolerance;
        }
    }
    return double(same) / (double(x.width()) * x.height());
}

class FirstPrintE2E : public edittest::EditToolsGl {
protected:
    void SetUp() override
    {
        // No settings file: the first run of a new user. The window comes in step 1.
        PathMgr::setAppDir(QStringLiteral(ZQ_BIN_DIR));
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << kProgram.toStdString();
        ASSERT_TRUE(sim.start());
        // Generous for a loaded machine: a dialog may wait long for its answer.
        apptest::setModalTimeout(60000);
        percentWatch.setInterval(20);
        QObject::connect(&percentWatch, &QTimer::timeout, [this] {
            const int shown = panelPercent();
            if (shown > 0 && (percents.isEmpty() || percents.last() != shown))
                percents << shown;
        });
    }
    void TearDown() override
    {
        apptest::clearModalAnswers();
        apptest::setModalTimeout(10000);
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(10000);
        }
        dropWindow();
        Singleton<ConnectMgr>::resetInstance();
        Singleton<ComDatMgr>::resetInstance();
        Singleton<TaskMgr>::resetInstance();
        Singleton<AdMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
    }

    // The window and the scene it made, gone; the scene library's own
    // singletons outlive it and are emptied.
    void dropWindow()
    {
        if (!window)
            return;
        TaskMgr* taskMgr = Singleton<TaskMgr>::instance();
        waitFor([&] { return !taskMgr->isRunning() || !taskMgr->isBusy(); }, 120000);
        settle();
        window->view()->glWidget()->makeCurrent();
        if (GraphMgr* graph = Singleton<GraphMgr>::existing()) {
            QCoreApplication::removePostedEvents(graph);
            if (taskMgr->isRunning())
                taskMgr->exit(20000);
            graph->uninitialize();
        }
        project->clearProject();
        Singleton<GraphMgr>::resetInstance();
        sceneMgr->destroy();
        window.reset();
        kinds.reset();
    }

    // The main window as the program's main builds it.
    void startWindow()
    {
        Singleton<TextMgr>::instance();
        OglExceptDlg::warnWhenNeeded();
        window = std::make_unique<MainWindow>();
        window->show();
        window->loadArgFile(); // the test's own arguments name no model
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        overlay = window->overlayMenu();
        menu = overlay->editMenu();
        kinds = std::make_unique<TaskKinds>(tasks());
    }

    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    // ---- Screens ----
    // The whole screen, as a person sees it, as build/screens/e2e-NN-<step>.png.
    void shootScreen(const QString& step)
    {
        if (window && window->isVisible()) {
            window->view()->viewport()->repaint();
            settle();
        }
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        QDir().mkpath(apptest::screensDir());
        const QString path = QString("%1/e2e-%2-%3.png").arg(apptest::screensDir()).arg(stepNo, 2, 10, QChar('0')).arg(step);
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }

    // ---- The user's hands ----
    // A menu of the menu bar opened with a click on its title, then the
    // entry clicked. Answers to what the entry opens must be queued first.
    void pickMenu(QMenu* m, TextId entry, QMenu* sub = nullptr, QAction* subEntry = nullptr)
    {
        QAction* action = window->action(entry);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled()) << text(entry).toStdString();
        QMenuBar* bar = window->menuBar();
        // A busy display may swallow a press; a person then clicks again.
        for (int attempt = 0; attempt < 3 && !m->isVisible(); ++attempt) {
            ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
            activate();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(m->menuAction()).center());
            waitFor([&] { return m->isVisible(); }, 5000);
        }
        ASSERT_TRUE(m->isVisible()) << "menu " << m->title().toStdString();
        settle();
        QTest::mouseMove(m, m->actionGeometry(action).center());
        if (sub) {
            // Over the entry its sub-menu opens; then its own entry is clicked.
            for (int attempt = 0; attempt < 3 && !sub->isVisible(); ++attempt) {
                QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(action).center());
                waitFor([&] { return sub->isVisible(); }, 5000);
            }
            ASSERT_TRUE(sub->isVisible()) << "sub-menu of " << text(entry).toStdString();
            QTest::mouseMove(sub, sub->actionGeometry(subEntry).center());
            QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->actionGeometry(subEntry).center());
        } else {
            QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(action).center());
        }
        ASSERT_TRUE(waitFor([&] { return !m->isVisible(); }, 5000));
        settle();
    }
    // A whole path pasted into Qt's file dialog's name field (typed key by
    // key, its first "/" would send the dialog to the root folder), then Open.
    static apptest::ModalAction pastePath(const QString& path)
    {
        return [path](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
            if (!qobject_cast<QFileDialog*>(dialog) || !edit || !box) {
                ADD_FAILURE() << "not Qt's own file dialog";
                dialog->close();
                return;
            }
            QApplication::clipboard()->setText(path);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            QPushButton* open = box->button(QDialogButtonBox::Open);
            ASSERT_TRUE(open && open->isEnabled());
            QTest::mouseClick(open, Qt::LeftButton);
        };
    }
    void doubleClickView(QPoint pos)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    // A widget of the first-run tour clicked where it shows in the view.
    void clickTour(QWidget* w)
    {
        WizardMenu* wizard = window->wizardMenu();
        const QPointF at = wizard->graphicsProxyWidget()->mapToScene(w->mapTo(wizard, w->rect().center()));
        clickView(window->view()->mapFromScene(at));
    }
    bool tourShows(int page)
    {
        WizardMenu* wizard = window->wizardMenu();
        return waitFor([&] { return wizard->currentIndex() == page && wizard->isVisible() == (page != 0); }, 20000);
    }

    // An answer for the next dialog of class T. A dialog that shows again
    // once one it opened has closed (the slice dialog does, while its own
    // answer still runs) is left alone, and the answer waits on.
    template <class T>
    std::shared_ptr<ModalSeen> answerDialog(std::function<void(T*)> act)
    {
        auto seen = std::make_shared<ModalSeen>();
        auto holder = std::make_shared<apptest::ModalAction>();
        std::weak_ptr<apptest::ModalAction> self = holder;
        *holder = [act, seen, self](QWidget* d) {
            T* dialog = dynamic_cast<T*>(d);
            if (!dialog) {
                if (auto again = self.lock())
                    answerModal(*again);
                return;
            }
            seen->answered = true;
            seen->className = d->metaObject()->className();
            seen->title = d->windowTitle();
            act(dialog);
        };
        answerHolders.push_back(holder);
        answerModal(*holder);
        return seen;
    }

    // The slice dialog answered with `steps`, run from its own event loop so
    // that what they open is answered by the answers queued after this one.
    std::shared_ptr<ModalSeen> inSliceDialog(std::function<void(SliceDlgDLP*)> steps)
    {
        return answerModal([steps](QWidget* dialog) {
            QPointer<SliceDlgDLP> dlg(qobject_cast<SliceDlgDLP*>(dialog));
            if (!dlg) {
                ADD_FAILURE() << "not the slice dialog: " << dialog->metaObject()->className();
                dialog->close();
                return;
            }
            QTimer::singleShot(0, dlg, [dlg, steps] { steps(dlg); });
        });
    }
    static QPushButton* sliceButton(SliceDlgDLP* dlg, TextId id)
    {
        for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
            if (b->isVisible() && b->text() == text(id) && !dlg->cfgWgt()->isAncestorOf(b))
                return b;
        }
        ADD_FAILURE() << "no button " << text(id).toStdString();
        return nullptr;
    }
    // The coarsest layer height the machine offers, picked from its list.
    static float chooseCoarsestLayers(SliceDlgDLP* dlg)
    {
        auto* heights = slicepanel::fieldOf<QComboBox>(dlg->cfgWgt(), TextMgr::get_append_colon(TI_179_LAYER_HEIGHT));
        if (!heights)
            return 0;
        int coarsest = 0;
        for (int i = 1; i < heights->count(); ++i)
            if (heights->itemData(i).toFloat() > heights->itemData(coarsest).toFloat())
                coarsest = i;
        slicepanel::choose(heights, heights->itemText(coarsest));
        return heights->currentData().toFloat();
    }
    static void setBox(SliceDlgDLP* dlg, TextId id, bool on)
    {
        QCheckBox* b = slicepanel::withText<QCheckBox>(dlg->cfgWgt(), text(id));
        if (b && b->isChecked() != on)
            dlgdrive::clickBox(b);
        EXPECT_EQ(b && b->isChecked(), on) << text(id).toStdString();
    }
    // The layer viewer of a sliced file: a few layers up from the first one
    // with the keyboard, then its title bar's close button.
    std::function<void(ImgViewDlg*)> stepThroughLayers(int* layers, int* stepped)
    {
        return [this, layers, stepped](ImgViewDlg* viewer) {
            settle();
            *layers = viewer->slider()->maximum();
            viewer->slider()->setFocus();
            for (int i = 1; i <= 3; ++i) {
                QTest::keyClick(viewer->slider(), Qt::Key_Up);
                settle();
                *stepped += viewer->slider()->value() == i && viewer->layerEdit()->text() == QString::number(i);
            }
            shootScreen("slice-layers");
            ImgPushBtn* close = nullptr;
            for (ImgPushBtn* b : viewer->titleBar()->findChildren<ImgPushBtn*>())
                if (b->isVisible())
                    close = b;
            if (close)
                QTest::mouseClick(close, Qt::LeftButton);
            else
                viewer->close();
        };
    }

    // ---- What the windows show ----
    QLabel* statusLabel() { return window->statusBar()->findChild<QLabel*>(); }
    QProgressBar* statusProgress() { return window->statusBar()->findChild<QProgressBar*>(); }
    MStatusDlg* panel() { return overlay->mStatusDlg(); }
    QString panelState()
    {
        const QList<QLabel*> labels = panel()->findChildren<QLabel*>();
        return labels.value(1) ? labels[1]->text() : QString();
    }
    int panelPercent()
    {
        const QList<QLabel*> labels = panel()->findChildren<QLabel*>();
        QString shown = labels.value(3) ? labels[3]->text() : QString();
        bool ok = false;
        const int value = shown.remove('%').toInt(&ok);
        return ok ? value : -1;
    }
    ImgPushBtn* panelControl(int i) { return panel()->findChildren<ImgPushBtn*>().value(i); }
    long sent(const std::string& line)
    {
        const std::vector<std::string> c = sim.commands();
        return long(std::count(c.begin(), c.end(), line));
    }
    QVariant setting(const QString& key) const
    {
        return QSettings(apptest::testHome() + "/.Quendralix/config", QSettings::IniFormat).value(key);
    }
    QString temp(const QString& name) const { return QDir(apptest::testTemp()).filePath(name); }
    QRect modelsOnScreen()
    {
        QRect r;
        for (const ModelPtr& m : modelList()) {
            const zqmesh::AABB& b = m->aabb();
            for (int i = 0; i < 8; ++i) {
                const QPoint p = viewPixel(zqmesh::Vector3((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                                           (i & 4) ? b.max.z : 0.f));
                r |= QRect(p, QSize(1, 1));
            }
        }
        return QRect(window->view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    struct Counts {
        int models = -1, supports = -1, holes = -1;
        bool operator==(const Counts& o) const { return models == o.models && supports == o.supports && holes == o.holes; }
    };
    Counts counts() { return {mgr->getModelCnt(), mgr->getModelSupportCnt(), mgr->getHoleCnt()}; }

    // ---- The steps ----
    void chooseMachineAndLeaveTheTour();
    void openTheModel();
    void layTheTiltedFaceFlat();
    void addSupports(const char* round);
    void hollowAndDrill();
    void sliceToALayerFile();
    void connectThePrinter();
    void sliceAndPrint();
    void watchThePrint();
    void pauseContinueAndAbort();
    void saveTheProject();
    void quit();
    void reopenInAFreshProcess();

    PrinterSimulator sim;
    std::unique_ptr<TaskKinds> kinds;
    QProcess child;
    int stepNo = 0;
    QString modelPath, projectPath;
    double solidVolume = 0;
    Counts saved;
    QImage savedModels; // the screen over the models when the project was saved
    QImage emptyPlate;  // the whole screen before any model was loaded
    std::vector<std::shared_ptr<apptest::ModalAction>> answerHolders;
    QList<int> percents; // what the printer panel showed, each change once
    QTimer percentWatch;
    QRect savedModelsRect;
};

void FirstPrintE2E::chooseMachineAndLeaveTheTour()
{
    QStringList offered;
    auto machine = answerModal([&](QWidget* d) {
        auto* box = d->findChild<QComboBox*>("machineBox");
        if (!box) {
            ADD_FAILURE() << "not the machine dialog";
            d->close();
            return;
        }
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        EXPECT_TRUE(dlgdrive::chooseEntry(box, "Quorane Sembrot 6.0"));
        shootScreen("start-machine");
        QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton); // OK, its one button
    });
    startWindow();
    ASSERT_TRUE(waitFor([&] { return machine->answered; }, 60000));
    EXPECT_EQ(machine->title, "Select type of Machine");
    EXPECT_TRUE(offered.contains("Quorane Sembrot 6.0"));
    activate();

    // The tour's pages, each left with its own button.
    ASSERT_TRUE(tourShows(1));
    WizardMenu* wizard = window->wizardMenu();
    clickTour(wizard->pageWgt(1)->nextBtn());
    ASSERT_TRUE(tourShows(2));
    clickTour(wizard->pageWgt(2)->nextBtn());
    ASSERT_TRUE(tourShows(3));
    clickTour(wizard->pageWgt(3)->closeBtn());
    ASSERT_TRUE(tourShows(0));

    EXPECT_EQ(ui()->getMachineId(), DM_SEMBROT);
    EXPECT_EQ(setting("history/machineId").toInt(), 2);
    shootScreen("start");
    emptyPlate = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void FirstPrintE2E::openTheModel()
{
    modelPath = temp("models/tilted.stl");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(modelPath).path()));
    ASSERT_TRUE(testkit::writeBinaryStl(modelPath.toStdString(), tiltedBlock()));
    auto files = answerModal(pastePath(modelPath));
    pickMenu(window->fileMenu(), TI_40_LOAD_FILE);
    ASSERT_TRUE(waitFor([&] { return files->answered; }));
    EXPECT_EQ(files->title, text(TI_24_SELECT_A_FILE_FOR));
    // The model lies on the plate in its file: no question about its place.
    ASSERT_TRUE(waitFor([&] { return !tasks()->isBusy() && mgr->getModelCnt() == 1; }, 120000))
        << kinds->events.join(", ").toStdString();
    settle();
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    EXPECT_TRUE(mgr->isModelInPlatform());
    const ModelPtr model = modelList().front();
    EXPECT_NEAR(model->aabb().min.z, 0, 1e-3);
    solidVolume = meshVolume(model);
    EXPECT_NEAR(solidVolume, 30.0 * 30 * 17.5, 1);
    const QStringList recent = Singleton<ConfigMgr>::instance()->m_recentFile;
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_EQ(recent.last(), modelPath) << "newest last";
    ASSERT_FALSE(window->recentMenu()->actions().isEmpty());
    EXPECT_EQ(window->recentMenu()->actions().first()->text(), modelPath);
    shootScreen("open");
}

void FirstPrintE2E::layTheTiltedFaceFlat()
{
    const ModelPtr model = modelList().front();
    pick(model);
    // The Rotate tool with its panel, then "Surface to Platform".
    ImgExpandBtn* rotate = menu->rotateBtn();
    auto* rotatePanel = dynamic_cast<RotateDlg*>(menu->panelOf(rotate));
    ASSERT_TRUE(rotatePanel);
    if (!rotate->isChecked())
        click(rotate);
    if (!rotatePanel->isVisible())
        click(rotate);
    ASSERT_TRUE(rotatePanel->isVisible());
    EXPECT_EQ(rotatePanel->snapChk()->text(), text(TI_303_SURFACE_TO_PLATFORM));
    click(static_cast<QWidget*>(rotatePanel->snapChk()));
    ASSERT_TRUE(rotatePanel->snapChk()->isChecked());

    // A double click on the middle of the tilted face.
    const zqmesh::AABB box = model->aabb();
    const zqmesh::Vector3 middle((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.min.z + 17.5f);
    doubleClickView(viewPixel(middle));
    const zqmesh::Vector3 normal = model->rotation() * kTiltNormal;
    EXPECT_NEAR(normal.z, -1, 1e-3) << "the tilted face looks down";
    EXPECT_NEAR(model->aabb().min.z, 0, 1e-3) << "and rests on the platform";
    EXPECT_NEAR(meshVolume(model), solidVolume, 1) << "turned, not changed";
    // Off again, as a user leaves the tool.
    click(static_cast<QWidget*>(rotatePanel->snapChk()));
    shootScreen("lay-flat");
}

void FirstPrintE2E::addSupports(const char* round)
{
    SCOPED_TRACE(round);
    {
        wintest::TaskLog prepare(tasks());
        click(static_cast<QWidget*>(overlay->supportBtn()));
        ASSERT_EQ(ui()->getUiMode(), UM_SUPPORT);
        ASSERT_TRUE(prepare.waitStopped(1, 300000));
    }
    settle();
    auto finished = answerModal(clickButton("OK"));
    wintest::TaskLog generate(tasks());
    click(static_cast<QWidget*>(overlay->autoSupportBtn()));
    ASSERT_TRUE(generate.waitStopped(1, 600000));
    ASSERT_TRUE(waitFor([&] { return finished->answered; }, 60000));
    EXPECT_TRUE(finished->labels.contains("Support structures generation finished."))
        << finished->labels.join(" | ").toStdString();
    EXPECT_FALSE(generate.events.join(" ").contains("errored")) << generate.events.join(" ").toStdString();
    settle();
    EXPECT_GT(mgr->getModelSupportCnt(), 0);
    shootScreen("supports");

    auto keep = answerModal(clickButton(text(TI_269_NO)));
    click(static_cast<QWidget*>(overlay->backBtn()));
    ASSERT_TRUE(waitFor([&] { return keep->answered; }));
    EXPECT_TRUE(keep->labels.contains(text(TI_349_SAVE_SUPPORTS_TO_THIS))) << keep->labels.join(" | ").toStdString();
    settle();
    EXPECT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    EXPECT_GT(mgr->getModelSupportCnt(), 0) << "kept, unsaved";
}

void FirstPrintE2E::hollowAndDrill()
{
    ASSERT_EQ(mgr->getModelCnt(), 1);
    pick(modelList().front());
    const ModelPtr solid = modelList().front();
    const double before = meshVolume(solid);

    // Edit > Extract Shell, OK; the supports will go: "Yes".
    wintest::TaskLog hollow(tasks());
    auto dialog = answerModal([](QWidget* d) {
        if (!dynamic_cast<ExtractShellDlg*>(d)) {
            QStringList shown;
            for (QLabel* l : d->findChildren<QLabel*>())
                shown << l->text();
            ADD_FAILURE() << "not the shell dialog: " << d->metaObject()->className() << ": "
                          << shown.join(" | ").toStdString();
            d->close();
            return;
        }
        // Clicked from the dialog's own loop: the question it opens comes next.
        QPointer<QPushButton> ok;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text(TI_126_OK))
                ok = b;
        EXPECT_TRUE(ok);
        QTimer::singleShot(0, d, [ok] {
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    });
    auto losing = answerModal(clickButton("&Yes"));
    auto done = answerModal(clickButton("OK"));
    pickMenu(window->editMenu(), TI_61_EXTRACT_SHELL);
    ASSERT_TRUE(waitFor([&] { return dialog->answered && losing->answered; }));
    EXPECT_TRUE(losing->labels.join(" ").contains(text(TI_316_IF_THE_MODEL_WITH))) << losing->labels.join(" | ").toStdString();
    ASSERT_TRUE(hollow.waitStopped(1, 600000));
    ASSERT_TRUE(waitFor([&] { return done->answered; }, 60000));
    EXPECT_TRUE(done->labels.contains("Shell extraction succeed!")) << done->labels.join(" | ").toStdString();
    settle();
    ASSERT_EQ(mgr->getModelCnt(), 1);
    const ModelPtr shell = modelList().front();
    const double hollowVolume = meshVolume(shell);
    EXPECT_LT(hollowVolume, 0.7 * before) << "hollow: " << hollowVolume << " of " << before;
    EXPECT_GT(hollowVolume, 0.05 * before);
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "the supports went with the hollowing";
    shootScreen("hollow");

    // Edit > Leading Hole; from below, a click on the model's underside.
    pickMenu(window->editMenu(), TI_60_LEADING_HOLE);
    ASSERT_EQ(ui()->getUiMode(), UM_MAKE_HOLE);
    pickMenu(window->viewMenu(), TI_70_BOTTOM_VIEW);
    const zqmesh::AABB box = shell->aabb();
    const QPoint under = viewPixel(zqmesh::Vector3((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.min.z));
    send(QEvent::MouseMove, under, Qt::NoButton, Qt::NoButton);
    clickView(under);
    ASSERT_EQ(mgr->getHoleCnt(), 1);
    ASSERT_TRUE(overlay->splitHoleBtn()->isEnabled());
    shootScreen("hole");

    // Split Holes drills it.
    wintest::TaskLog drill(tasks());
    click(static_cast<QWidget*>(overlay->splitHoleBtn()));
    ASSERT_TRUE(drill.waitStopped(1, 600000));
    settle();
    EXPECT_FALSE(drill.events.join(" ").contains("errored")) << kinds->errors.join(" | ").toStdString();
    double drilledVolume = 0;
    for (const ModelPtr& m : modelList())
        drilledVolume = std::max(drilledVolume, meshVolume(m));
    EXPECT_LT(drilledVolume, hollowVolume - 1) << "material drilled out";

    click(static_cast<QWidget*>(overlay->backBtn()));
    settle();
    EXPECT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    pickMenu(window->viewMenu(), TI_68_HOME_VIEW);
    shootScreen("hollow-drilled");
}

void FirstPrintE2E::sliceToALayerFile()
{
    const QString out = temp("models/first.zlg");
    int progressReports = 0, progressShown = 0, topProgress = -1;
    QObject context;
    QObject::connect(tasks(), &TaskMgr::taskUpdated, &context, [&](TaskBase* t, TaskStatus s) {
        if (!dynamic_cast<TaskSlice*>(t))
            return;
        ++progressReports;
        if (statusLabel()->text() == text(TI_166_SLICING_MODEL) && statusProgress()->isVisible() &&
            statusProgress()->value() == s.progress)
            ++progressShown;
        topProgress = std::max(topProgress, s.progress);
    });
    float layerHeight = 0;
    auto dialog = inSliceDialog([&](SliceDlgDLP* dlg) {
        layerHeight = chooseCoarsestLayers(dlg);
        setBox(dlg, TI_174_PREVIEW, true);
        setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, false);
        shootScreen("slice-dialog");
        QTest::mouseClick(sliceButton(dlg, TI_126_OK), Qt::LeftButton);
    });
    auto name = answerModal(wintest::typeFileName("first.zlg"));
    int layers = -1, stepped = 0;
    auto viewer = answerDialog<ImgViewDlg>(stepThroughLayers(&layers, &stepped));
    float top = 0;
    for (const ModelPtr& m : modelList())
        top = std::max(top, m->aabb().max.z);
    kinds->events.clear();
    clickView(inView(overlay->printBtn()));
    ASSERT_TRUE(waitFor([&] { return dialog->answered && name->answered; }, 60000));
    EXPECT_EQ(dialog->title, "Print");
    ASSERT_TRUE(waitFor([&] { return viewer->answered; }, 600000)) << kinds->events.join(", ").toStdString();
    settle();
    EXPECT_EQ(kinds->events.mid(0, 2), (QStringList{"slice started", "slice finished"}));
    EXPECT_TRUE(viewer->title.startsWith("first.zlg")) << viewer->title.toStdString();
    ASSERT_GT(layerHeight, 0.f);
    // The plate's height over the layer height, the supports' foot included.
    EXPECT_NEAR(layers, top / layerHeight, 3) << top << " mm at " << layerHeight;
    zqmesh::ZlgData data;
    ASSERT_EQ(zqmesh::ZlgParser::loadZlg(QFile::encodeName(out).toStdString(), data), 0);
    EXPECT_EQ(long(data.layers.size()), layers);
    EXPECT_EQ(stepped, 3);
    EXPECT_GT(progressReports, 2);
    EXPECT_EQ(progressShown, progressReports) << "each report showed in the status bar";
    EXPECT_EQ(topProgress, 100);
    EXPECT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    shootScreen("slice");
}

void FirstPrintE2E::connectThePrinter()
{
    auto dialog = answerModal(printflow::typeAddressAndConnect(sim.port()));
    pickMenu(window->printMenu(), TI_9_CONNECT_MACHINE);
    ASSERT_TRUE(waitFor([&] { return dialog->answered; }));
    EXPECT_EQ(dialog->title, text(TI_9_CONNECT_MACHINE));
    auto* button = window->statusBar()->findChild<MStatusBtn*>();
    ASSERT_TRUE(button);
    ASSERT_TRUE(waitFor([&] { return button->isChecked() && panel()->isVisible() && panelState() == "Ready"; }, 60000))
        << panelState().toStdString();
    EXPECT_TRUE(Singleton<ComMgr>::instance()->isConnect());
    EXPECT_TRUE(sim.has_control());
    shootScreen("connect");
}

void FirstPrintE2E::sliceAndPrint()
{
    const QString out = temp("models/print.zlg");
    GuiLateness lateness;
    QObject context;
    bool uploadShown = false;
    kinds->heard = [&](const QString& event) {
        if (event.startsWith("print ") && event != "print started") {
            lateness.stop();
            percentWatch.start();
        }
    };
    // The hook reads this step's locals: gone with them, whatever ends the step.
    const std::shared_ptr<void> forget(nullptr, [this](void*) { kinds->heard = nullptr; });
    // Measured from the first bytes on their way to the upload's end (the
    // window's own update when any task starts is no part of it).
    QObject::connect(tasks(), &TaskMgr::taskUpdated, &context, [&](TaskBase* t, TaskStatus s) {
        if (dynamic_cast<TaskStartPrint*>(t) && s.progress > 0)
            lateness.start();
    });
    // Each 4 KiB block is stored slowly, so the upload takes a while.
    PrinterSimulator::Script slow;
    slow.block_delay_ms = 2;
    sim.set_script(slow);

    bool printTicked = false;
    auto dialog = inSliceDialog([&](SliceDlgDLP* dlg) {
        chooseCoarsestLayers(dlg);
        setBox(dlg, TI_174_PREVIEW, true);
        setBox(dlg, TI_175_PRINT_WHEN_SLICE_DONE, true);
        printTicked = slicepanel::withText<QCheckBox>(dlg->cfgWgt(), text(TI_175_PRINT_WHEN_SLICE_DONE))->isChecked();
        QTest::mouseClick(sliceButton(dlg, TI_126_OK), Qt::LeftButton);
    });
    auto name = answerModal(wintest::typeFileName("print.zlg"));
    auto viewer = answerDialog<ImgViewDlg>([](ImgViewDlg* d) { d->close(); });
    kinds->events.clear();
    clickView(inView(overlay->printBtn()));
    ASSERT_TRUE(waitFor([&] { return dialog->answered && name->answered; }, 60000));
    EXPECT_TRUE(printTicked) << "connected: no question, the box stays ticked";
    // Only cheap looks while the upload runs: the window must answer.
    ASSERT_TRUE(waitFor([&] {
        if (kinds->events.contains("print started") && statusProgress()->isVisible() && statusProgress()->value() > 0 &&
            statusLabel()->text().startsWith(text(TI_165_STREAMING_PRINTING_FILE)))
            uploadShown = true;
        return kinds->events.contains("print finished") || kinds->events.contains("print errored") ||
               kinds->events.contains("print aborted");
    }, 600000)) << kinds->events.join(", ").toStdString();
    lateness.stop();
    settle();
    EXPECT_TRUE(viewer->answered);
    EXPECT_EQ(kinds->events, (QStringList{"slice started", "slice finished", "other started", "other finished",
                                          "print started", "print finished"}))
        << kinds->errors.join(" | ").toStdString();
    EXPECT_TRUE(uploadShown) << "the status bar showed the upload and its progress";
    const auto files = sim.files();
    ASSERT_EQ(files.count("0:/user/print.zlg"), 1u);
    const QByteArray bytes = printflow::fileBytes(out);
    EXPECT_GT(bytes.size(), 4096 * 4);
    EXPECT_TRUE(QByteArray::fromStdString(files.at("0:/user/print.zlg")) == bytes)
        << "the printer holds the sliced file byte for byte";
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
    EXPECT_EQ(sim.printing_file(), "0:/user/print.zlg");

    std::printf("[ upload   ] %lld bytes; GUI timer: %d ticks, latest %.1f ms, of it %.1f ms not waiting for a "
                "processor; %.1f ms waited for one in all\n",
                (long long)bytes.size(), lateness.samples, lateness.worstMs, lateness.worstOwnMs, lateness.starvedMs);
    EXPECT_GE(lateness.samples, 20) << "measured while the upload ran";
    EXPECT_LE(lateness.worstOwnMs, kLateBoundMs) << "the window stopped answering during the upload";
    sim.set_script(PrinterSimulator::Script());
    shootScreen("print");
}

void FirstPrintE2E::watchThePrint()
{
    // What the panel showed since the print began, each change once.
    ASSERT_TRUE(waitFor([&] { return percents.size() >= 2; }, 60000)) << "shown: " << percents.size();
    percentWatch.stop();
    EXPECT_EQ(panelState(), "Printing");
    EXPECT_GT(percents.first(), 0);
    for (int i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i], percents[i - 1]) << "rising";
    EXPECT_LE(percents.last(), 100);
    shootScreen("watch");
}

void FirstPrintE2E::pauseContinueAndAbort()
{
    click(static_cast<QWidget*>(panelControl(0)));
    ASSERT_TRUE(waitFor([&] { return panelState() == "Paused"; }, 60000)) << panelState().toStdString();
    EXPECT_EQ(sent("~M25"), 1);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPaused);
    EXPECT_TRUE(panelControl(1)->isVisible()) << "Continue";
    shootScreen("paused");
    click(static_cast<QWidget*>(panelControl(1)));
    ASSERT_TRUE(waitFor([&] { return panelState() == "Printing"; }, 60000)) << panelState().toStdString();
    EXPECT_EQ(sent("~M24"), 1);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);

    auto yes = answerModal(clickButton(text(TI_268_YES)));
    click(static_cast<QWidget*>(panelControl(2)));
    ASSERT_TRUE(waitFor([&] { return yes->answered; }));
    EXPECT_EQ(yes->labels.value(1), "Do you want to abort printing?");
    ASSERT_TRUE(waitFor([&] { return panelState() == "Ready"; }, 60000)) << panelState().toStdString();
    EXPECT_EQ(sent("~M26"), 1);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kAborted) << "no print runs";
    shootScreen("abort");
}

void FirstPrintE2E::saveTheProject()
{
    EXPECT_TRUE(window->windowTitle().endsWith("*")) << window->windowTitle().toStdString();
    projectPath = temp("models/first.qdx");
    auto name = answerModal(wintest::typeFileName("first.qdx"));
    pickMenu(window->fileMenu(), TI_39_SAVE_PROJECT);
    ASSERT_TRUE(waitFor([&] { return name->answered; }));
    EXPECT_EQ(name->title, text(TI_26_SELECT_A_PATH_FOR));
    ASSERT_TRUE(waitFor([&] { return !tasks()->isBusy() && !mgr->isDirty(); }, 120000))
        << kinds->errors.join(" | ").toStdString();
    settle();
    ASSERT_TRUE(QFileInfo(projectPath).isFile());
    EXPECT_GT(QFileInfo(projectPath).size(), 0);
    EXPECT_FALSE(window->windowTitle().contains("*")) << window->windowTitle().toStdString();
    EXPECT_EQ(window->windowTitle(), "Quendralix - " + projectPath) << "named after the file";
    saved = counts();
    EXPECT_GE(saved.models, 1);
    EXPECT_GT(saved.supports, 0);
    std::printf("[ project  ] %d models, %d supports, %d holes\n", saved.models, saved.supports, saved.holes);

    // What the screen shows over the models, nothing picked: the next
    // start, in the same window place and view, shows the same.
    mgr->clearPickedModel();
    window->view()->viewport()->repaint();
    settle();
    savedModelsRect = modelsOnScreen().intersected(QGuiApplication::primaryScreen()->geometry());
    savedModels = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(savedModelsRect);
    shootScreen("save");
}

void FirstPrintE2E::quit()
{
    TaskMgr* taskMgr = tasks();
    ComMgr* com = Singleton<ComMgr>::instance();
    const QRect rect = window->geometry();
    auto asked = answerModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    pickMenu(window->fileMenu(), TI_46_QUIT);
    ASSERT_TRUE(waitFor([&] { return !window->isVisible(); }, 60000));
    EXPECT_FALSE(asked->answered) << "asked: " << asked->labels.join(" | ").toStdString();
    apptest::clearModalAnswers();
    // The close waits for each thread only briefly (the printer thread says
    // goodbye to the printer first); asked to end, they all end.
    AdMgr* ad = Singleton<AdMgr>::existing();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(waitFor([&] { return taskMgr->isFinished(); }, 30000));
    EXPECT_TRUE(waitFor([&] { return com->isFinished(); }, 30000));
    EXPECT_TRUE(waitFor([&] { return ad->isFinished(); }, 30000));
    EXPECT_TRUE(waitFor([&] { return !sim.has_control(); }, 30000)) << "the printer was let go";
    EXPECT_EQ(setting("history/windowRect").toRect(), rect) << "the history was written";
    shootScreen("quit");
}

void FirstPrintE2E::reopenInAFreshProcess()
{
    // What an earlier run left in the log.
    const QString log = temp(".Quendralix/ui.log");
    QDir().mkpath(QFileInfo(log).path());
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left from before\n");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", apptest::testHome());
    env.insert("TMPDIR", apptest::testTemp());
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM"})
        env.remove(var);
    // Qt's network plugins keep a little for the life of the process, out of
    // reach of any suppression; the child's other errors still end it.
    if (env.contains("ASAN_OPTIONS"))
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(apptest::testTemp());
    child.start(kProgram, {projectPath});
    ASSERT_TRUE(child.waitForStarted(30000));
    const auto logText = [&] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The screen over the models shows what it showed at the save.
    double like = 0;
    QImage seen;
    const bool same = waitFor([&] {
        if (child.state() == QProcess::NotRunning)
            return true;
        if (!logText().contains("graphics view width: "))
            return false;
        seen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(savedModelsRect);
        like = likeness(seen, savedModels);
        return like > 0.9;
    }, 300000);
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
    shootScreen("reopen");
    savedModels.save(QString("%1/e2e-13-reopen-expected.png").arg(apptest::screensDir()));
    EXPECT_TRUE(same) << "the models' part of the screen is like the saved one to " << like;
    // The region tells a loaded project from an empty plate.
    const double empty = likeness(emptyPlate.copy(savedModelsRect), savedModels);
    EXPECT_LT(empty, 0.8) << "an empty plate would match as well";
    std::printf("[ reopen   ] the models' part of the screen matches to %.3f (an empty plate: %.3f)\n", like, empty);
    const QByteArray text = logText();
    EXPECT_TRUE(text.startsWith("Quendralix version 1.2.3\n")) << text.left(200).toStdString();
    EXPECT_FALSE(text.contains("left from before")) << "a new log";
    // Newest last: the menu's first entry.
    const QStringList recent = setting("history/recentFile").toStringList();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_EQ(recent.last(), projectPath);
    child.terminate(); // SIGTERM, as a desktop logout
    ASSERT_TRUE(child.waitForFinished(60000)) << "still running after SIGTERM";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    // In this process too: a fresh back end and window, the project opened
    // from the first entry of File > Recent Files, the same counts.
    dropWindow();
    SingletonRegistry::resetAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PathMgr::setAppDir(QStringLiteral(ZQ_BIN_DIR));
    startWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return QApplication::activeModalWidget() == nullptr; })) << "no question at the start";
    activate();
    settle();
    // The scene library lives on in this process and still marks the first
    // window's scene as changed; a process of its own starts clean.
    mgr->newProj();
    settle();
    ASSERT_FALSE(mgr->isDirty());
    QMenu* recentMenu = window->recentMenu();
    ASSERT_FALSE(recentMenu->actions().isEmpty());
    QAction* newest = recentMenu->actions().first();
    EXPECT_EQ(newest->text(), projectPath);
    pickMenu(window->fileMenu(), TI_43_RECENT_FILES, recentMenu, newest);
    ASSERT_TRUE(waitFor([&] { return !tasks()->isBusy() && mgr->getModelCnt() == saved.models; }, 120000))
        << kinds->errors.join(" | ").toStdString();
    settle();
    const Counts opened = counts();
    EXPECT_EQ(opened.models, saved.models);
    EXPECT_EQ(opened.supports, saved.supports);
    EXPECT_EQ(opened.holes, saved.holes);
}

// The walk, step by step; each screen is saved as build/screens/e2e-NN-*.png.
TEST_F(FirstPrintE2E, FromTheMachineChoiceToAPrintAndBackInAFreshProcess)
{
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"start: the machine and the tour", [&] { chooseMachineAndLeaveTheTour(); }},
        {"open the model", [&] { openTheModel(); }},
        {"lay the tilted face flat", [&] { layTheTiltedFaceFlat(); }},
        {"supports", [&] { addSupports("first supports"); }},
        {"hollow, drill, support again",
         [&] {
             hollowAndDrill();
             if (!HasFatalFailure())
                 addSupports("supports of the hollow model");
         }},
        {"slice to a layer file", [&] { sliceToALayerFile(); }},
        {"connect the printer", [&] { connectThePrinter(); }},
        {"slice, upload and print", [&] { sliceAndPrint(); }},
        {"watch the print", [&] { watchThePrint(); }},
        {"pause, continue, abort", [&] { pauseContinueAndAbort(); }},
        {"save the project", [&] { saveTheProject(); }},
        {"quit", [&] { quit(); }},
        {"reopen in a fresh process", [&] { reopenInAFreshProcess(); }},
    };
    QElapsedTimer clock;
    clock.start();
    for (size_t i = 0; i < steps.size(); ++i) {
        stepNo = int(i) + 1;
        SCOPED_TRACE(QString("step %1: %2").arg(stepNo).arg(steps[i].first).toStdString());
        steps[i].second();
        ASSERT_FALSE(HasFatalFailure()) << "step " << stepNo << ": " << steps[i].first;
        std::printf("[ step %2d  ] %s, at %.1f s\n", stepNo, steps[i].first, clock.elapsed() / 1000.0);
        std::fflush(stdout);
    }
}

} // namespace
