// The main window's start-up and close in this process, on the display: the
// machine question at the first show by the stored settings version, the
// window history, and the close that waits for a running task before the
// threads stop.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "AdMgr.h"
#include "AppStartup.h"
#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "FileListDlg.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphicsView.h"
#include "LoadDlgMgr.h"
#include "MeshModel.h"
#include "TaskSlice.h"
#include "TestMeshes.h"
#include "MainWindow.h"
#include "MainWndPtr.h"
#include "PathMgr.h"
#include "ProjectManager.h"
#include "SceneManager.h"
#include "RunnerTestKit.h"
#include "ScreenGrab.h"
#include "SliceDlgAid.h"
#include "StatusBar.h"
#include "TaskMgr.h"
#include "TaskRunGlKit.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using wintest::waitFor;

namespace {

QString configPath()
{
    return apptest::testHome() + "/.Quendralix/config";
}

QVariant setting(const QString& key)
{
    return QSettings(configPath(), QSettings::IniFormat).value(key);
}

// A settings file of the given version, before any manager reads it.
void storeSettingsVersion(const QString& version, const QRect& windowRect = QRect())
{
    QSettings file(configPath(), QSettings::IniFormat);
    file.setValue("version", version);
    if (windowRect.isValid())
        file.setValue("history/windowRect", windowRect);
    file.sync();
}

class StartupGl : public testing::Test {
protected:
    void TearDown() override
    {
        wintest::dropWindow(window, *project, *sceneMgr);
        Singleton<TaskMgr>::resetInstance();
        Singleton<AdMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
        for (TaskBase* t : tasks)
            delete t;
    }
    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
        window->move(20, 20);
    }
    void show()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The task thread, as the 3D view starts it (without a shared context
    // when no view made one).
    TaskMgr* taskThread()
    {
        TaskMgr* mgr = Singleton<TaskMgr>::instance();
        if (!mgr->isRunning())
            mgr->init(nullptr);
        return mgr;
    }
    // A question the close must not ask: queued, so that a box would be
    // answered (and noticed) instead of blocking the test.
    std::shared_ptr<apptest::ModalSeen> noQuestion()
    {
        return answerModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    }

    // A model loaded through the file flows, as File > Load File does.
    void loadModel(const testkit::IndexedMesh& mesh, const QString& name)
    {
        const QString path = apptest::testTemp() + "/" + name;
        ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), mesh));
        GraphMgr* graph = Singleton<GraphMgr>::existing();
        ASSERT_NE(graph, nullptr);
        const int before = graph->getModelCnt();
        ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(QStringList{path}));
        ASSERT_TRUE(waitFor([&] { return graph->getModelCnt() == before + 1; }, 60000));
        TaskMgr* tasksMgr = Singleton<TaskMgr>::instance();
        ASSERT_TRUE(waitFor([&] { return !tasksMgr->isBusy(); }));
        wintest::settle();
    }
    // Threads as they run while the window is open.
    bool threadsRun() const
    {
        ComMgr* com = Singleton<ComMgr>::existing();
        return Singleton<TaskMgr>::instance()->isRunning() && com && com->isRunning();
    }

    std::unique_ptr<MainWindow> window;
    QList<TaskBase*> tasks;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

TEST_F(StartupGl, AFirstRunAsksForTheMachineOnceTheWindowShows)
{
    makeWindow();
    Singleton<UiStateMgr>::instance()->setMachineId(DM_VANDREL, nullptr);
    bool windowShown = false;
    bool captionFits = false;
    auto seen = answerModal([&](QWidget* d) {
        windowShown = window->isVisible() && window->isActiveWindow() == false;
        for (QLabel* l : d->findChildren<QLabel*>()) {
            if (l->text() == "Machine Type:")
                captionFits = l->width() >= l->fontMetrics().boundingRect(l->text()).width();
        }
        auto* box = d->findChild<QComboBox*>("machineBox");
        box->setFocus();
        const int row = box->findText("Quorane Sembrot 6.0");
        while (box->currentIndex() < row)
            QTest::keyClick(box, Qt::Key_Down);
        wintest::settle();
        apptest::saveScreenImage(apptest::grabScreenWith(window.get(), d), "machine-dialog-over-the-window");
        QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
    });
    // Not before the show.
    wintest::settle();
    EXPECT_FALSE(seen->answered);
    show();
    ASSERT_TRUE(waitFor([&] { return seen->answered; }, 20000));
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(captionFits) << "the caption is cut at the window's font";
    EXPECT_EQ(seen->title, "Select type of Machine");
    EXPECT_EQ(Singleton<UiStateMgr>::instance()->getMachineId(), DM_SEMBROT);
    EXPECT_EQ(setting("history/machineId").toInt(), int(DM_SEMBROT));
    // The menu follows.
    EXPECT_EQ(window->mTypeMenu()->actionGroup()->checkedAction()->text(), "Quorane Sembrot 6.0");
    EXPECT_EQ(window->printMenu()->actions().last(), window->mTypeMenu()->menuAction());

    // A later show (after hiding) asks nothing again.
    auto again = noQuestion();
    window->hide();
    show();
    wintest::settle();
    QTest::qWait(100);
    EXPECT_FALSE(again->answered);
    apptest::clearModalAnswers();
}

// Windows shown on the display: the class of each widget whose top-level
// window was shown.
class WindowShowSpy : public QObject {
public:
    WindowShowSpy() { qApp->installEventFilter(this); }
    ~WindowShowSpy() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<QWindow*>(object); window && window->isTopLevel()) {
                QString name = window->metaObject()->className();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == window)
                        name = w->metaObject()->className();
                shown << name;
            }
        return false;
    }
};

TEST_F(StartupGl, BuildingTheWindowShowsNoWindowBeforeItsOwn)
{
    storeSettingsVersion("1.2.1");
    WindowShowSpy spy;
    makeWindow();
    wintest::settle();
    EXPECT_TRUE(spy.shown.isEmpty()) << spy.shown.join(", ").toStdString();
    show();
    ASSERT_FALSE(spy.shown.isEmpty());
    EXPECT_EQ(spy.shown.first(), "MainWindow");
}

TEST_F(StartupGl, SettingsOfAnotherVersionOpenTheDialog)
{
    storeSettingsVersion("1.0.0");
    auto seen = answerModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    makeWindow();
    show();
    ASSERT_TRUE(waitFor([&] { return seen->answered; }, 20000));
    EXPECT_EQ(seen->title, "Select type of Machine");
    // The advertisements' thread is there after the first show.
    EXPECT_NE(Singleton<AdMgr>::existing(), nullptr);
}

TEST_F(StartupGl, SettingsOfThisVersionOpenNoDialog)
{
    storeSettingsVersion("1.2.1");
    auto seen = answerModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    makeWindow();
    show();
    wintest::settle();
    QTest::qWait(200);
    wintest::settle();
    EXPECT_FALSE(seen->answered) << seen->title.toStdString();
    apptest::clearModalAnswers();
    EXPECT_NE(Singleton<AdMgr>::existing(), nullptr);
}

TEST_F(StartupGl, ACloseWithNothingToAskStopsTheThreadsAndWritesTheHistory)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    TaskMgr* tasksMgr = taskThread();
    window->resize(900, 640);
    window->action(TI_67_ORTHOGRAPHIC)->setChecked(true);
    window->action(TI_75_SHOW_MODEL_OUTLINE)->setChecked(true);
    wintest::settle();
    const QRect rect = window->geometry();
    auto asked = noQuestion();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(asked->answered) << asked->title.toStdString();
    apptest::clearModalAnswers();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tasksMgr->isFinished());
    // The printer thread starts with the window's menus, the advertisements' at the show.
    ASSERT_NE(Singleton<ComMgr>::existing(), nullptr);
    EXPECT_TRUE(Singleton<ComMgr>::existing()->isFinished());
    ASSERT_NE(Singleton<AdMgr>::existing(), nullptr);
    EXPECT_TRUE(Singleton<AdMgr>::existing()->isFinished());
    EXPECT_EQ(setting("history/windowRect").toRect(), rect);
    EXPECT_EQ(setting("history/orthographicView").toBool(), true);
    EXPECT_EQ(setting("history/showOutline").toBool(), true);
    EXPECT_EQ(setting("history/showSliceOutline").toBool(), window->action(TI_76_SHOW_MODEL_SLICE_OUTLINE)->isChecked());
    // No task starts after the close.
    auto* late = new wintest::ScriptTask(TI_163_LOADING_FILE);
    tasks << late;
    EXPECT_FALSE(tasksMgr->doTask(late));
}

TEST_F(StartupGl, TheViewSettingsOfTheLastRunComeBack)
{
    storeSettingsVersion("1.2.1");
    {
        QSettings file(configPath(), QSettings::IniFormat);
        file.setValue("history/orthographicView", true);
        file.setValue("history/showOutline", true);
        file.setValue("history/showSteepOverhang", true);
        file.setValue("history/showSupportPointsOnly", false);
    }
    makeWindow();
    EXPECT_TRUE(window->action(TI_67_ORTHOGRAPHIC)->isChecked());
    EXPECT_FALSE(window->action(TI_66_PERSPECTIVE)->isChecked());
    EXPECT_TRUE(window->action(TI_75_SHOW_MODEL_OUTLINE)->isChecked());
    EXPECT_FALSE(window->action(TI_78_SHOW_SUPPORT_POINTS_ONLY)->isChecked());
}

TEST_F(StartupGl, AMaximisedWindowAndAHiddenFileListKeepTheStoredRectangles)
{
    const QRect stored(60, 70, 800, 600);
    const QRect storedList(300, 200, 350, 420);
    storeSettingsVersion("1.2.1", stored);
    QSettings(configPath(), QSettings::IniFormat).setValue("history/fileListDlgRect", storedList);
    makeWindow();
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(waitFor([&] { return window->isMaximized(); }));
    auto asked = noQuestion();
    EXPECT_TRUE(window->close());
    apptest::clearModalAnswers();
    EXPECT_EQ(setting("history/windowRect").toRect(), stored);
    EXPECT_EQ(setting("history/fileListDlgRect").toRect(), storedList);
}

TEST_F(StartupGl, AShownFileListStoresWhereItIs)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    FileListDlg* list = window->fileListDlg();
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    list->setGeometry(QRect(window->geometry().topLeft() + QPoint(40, 60), QSize(360, 400)));
    wintest::settle();
    const QRect where = list->geometry();
    auto asked = noQuestion();
    EXPECT_TRUE(window->close());
    apptest::clearModalAnswers();
    EXPECT_EQ(setting("history/fileListDlgRect").toRect(), where);
}

// A task nobody is asked about (a load, a repair) still running at the close:
// the close waits for its end, the window painting and the status bar showing
// its progress, before the task thread is stopped.
TEST_F(StartupGl, TheCloseWaitsForARunningTaskBeforeTheThreadsStop)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    TaskMgr* tasksMgr = taskThread();
    const QString path = apptest::testTemp() + "/written.bin";
    constexpr int kChunks = 40;
    const QByteArray chunk(64 * 1024, 'q');
    std::atomic<int> written{0};
    std::atomic<bool> inside{false};
    std::atomic<bool> go{false};
    std::atomic<bool> secondDone{false};
    auto* task = new wintest::ScriptTask(TI_163_LOADING_FILE);
    tasks << task;
    task->body = [&](wintest::ScriptTask& t) {
        // The writing starts with the close, so the close always finds it running.
        inside = true;
        while (!go)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;
        for (int i = 0; i < kChunks; ++i) {
            f.write(chunk);
            f.flush();
            ++written;
            t.reportProgress((i + 1) * 100 / kChunks);
            // The rest waits until the close's loop has taken the first
            // progress in, however slowly the GUI thread runs (a loaded or
            // sanitizer run): the second request must find the task running.
            for (int k = 0; i == 0 && !secondDone && k < 10000; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    wintest::EventCounter paints(window->statusBar(), QEvent::Paint);
    ASSERT_TRUE(tasksMgr->doTask(task));
    ASSERT_TRUE(waitFor([&] { return inside.load(); }));
    // A second request while the first waits (Ctrl+C again) changes nothing:
    // sent at the task's first progress, which comes during the wait.
    bool secondSent = false;
    bool secondChangedNothing = false;
    const QMetaObject::Connection second =
        QObject::connect(tasksMgr, &TaskMgr::taskUpdated, window.get(), [&](TaskBase*, TaskStatus) {
            if (secondSent)
                return;
            secondSent = true;
            window->close();
            secondChangedNothing = window->isVisible() && written.load() < kChunks && tasksMgr->isRunning();
            secondDone = true;
        });
    const int paintsBefore = paints.count;
    auto asked = noQuestion();
    go = true;
    EXPECT_TRUE(window->close());
    QObject::disconnect(second);
    EXPECT_TRUE(secondSent);
    EXPECT_FALSE(asked->answered);
    apptest::clearModalAnswers();
    EXPECT_EQ(written.load(), kChunks) << "the close went on before the task ended";
    EXPECT_TRUE(secondChangedNothing);
    EXPECT_GT(paints.count, paintsBefore) << "the status bar was not painted during the wait";
    EXPECT_TRUE(tasksMgr->isFinished());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), qint64(kChunks) * chunk.size());
    EXPECT_EQ(f.readAll().count('q'), kChunks * chunk.size());
}

TEST_F(StartupGl, ASignalClosesTheMachineDialogAndThenTheWindow)
{
    makeWindow();
    bool dialogSeen = false;
    // Instead of an answer: the close as Ctrl+C in the terminal asks for it.
    QTimer::singleShot(0, window.get(), [&] {
        QTimer* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (window->mSelectDlg()->isVisible()) {
                dialogSeen = true;
                poll->stop();
                closeWhenModalsGone(window.get());
            }
        });
        poll->start(10);
    });
    show();
    ASSERT_TRUE(waitFor([&] { return !window->isVisible(); }, 20000));
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(window->mSelectDlg()->isVisible());
    EXPECT_EQ(window->mSelectDlg()->result(), QDialog::Rejected);
    EXPECT_TRUE(setting("history/windowRect").toRect().isValid());
}

// The answer to a question box chosen by its text: the button to click for
// the first question whose text contains one of the keys.
apptest::ModalAction answerByText(const QList<QPair<QString, QString>>& answers, QStringList* asked)
{
    return [answers, asked](QWidget* d) {
        QString text;
        for (QLabel* l : d->findChildren<QLabel*>())
            text += l->text() + " ";
        for (const auto& a : answers) {
            if (!text.contains(a.first))
                continue;
            *asked << a.first;
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                if (b->isVisible() && b->text() == a.second) {
                    wintest::clickLater(b);
                    return;
                }
            }
        }
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        QTest::keyClick(d, Qt::Key_Escape);
    };
}

TEST_F(StartupGl, CancellingTheSaveQuestionKeepsTheWindowAndItsThreads)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    loadModel(testkit::box({-5, -5, 0}, {5, 5, 10}), "cube.stl");
    ASSERT_TRUE(Singleton<GraphMgr>::existing()->isDirty());
    const QVariant before = setting("history/windowRect");
    QStringList asked;
    answerModal(answerByText({{"Save changes to this file before closing?", "Cancel"}}, &asked));
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, QStringList{"Save changes to this file before closing?"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(threadsRun());
    EXPECT_EQ(setting("history/windowRect"), before) << "nothing written";
    // The window still works: another close, this time without saving.
    answerModal(answerByText({{"Save changes to this file before closing?", "No"}}, &asked));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(Singleton<TaskMgr>::instance()->isFinished());
}

// A close that comes after the window has closed and stopped its threads
// (a late Ctrl+C) returns at once: no task end can come any more.
TEST_F(StartupGl, ACloseAfterTheWindowClosedReturnsAtOnce)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    auto asked = noQuestion();
    ASSERT_TRUE(window->close());
    TaskMgr* tasksMgr = Singleton<TaskMgr>::instance();
    ASSERT_TRUE(waitFor([&] { return tasksMgr->isFinished(); }));
    window->close();
    EXPECT_FALSE(asked->answered);
    EXPECT_TRUE(tasksMgr->isFinished());
    EXPECT_FALSE(window->isVisible());
    apptest::clearModalAnswers();
}

namespace {
// A slice of the program's own kind whose run the test holds until it is
// aborted or released.
struct HeldSlice : TaskSlice {
    std::atomic<bool> running{false};
    std::atomic<bool> release{false};
    void run() override
    {
        running = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void abort() override { release = true; }
};
} // namespace

// A slice the user keeps when asked stays running, with the window open.
TEST_F(StartupGl, KeepingARunningSliceKeepsTheWindowAndTheSlice)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    auto* slice = new HeldSlice;
    tasks << slice;
    TaskMgr* tasksMgr = Singleton<TaskMgr>::instance();
    ASSERT_TRUE(tasksMgr->doTask(slice));
    ASSERT_TRUE(waitFor([&] { return slice->running.load(); }));
    wintest::settle();
    QStringList asked;
    answerModal(answerByText({{"Slice task", "No"}}, &asked));
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(tasksMgr->isBusy());
    EXPECT_FALSE(slice->release.load()) << "the slice was aborted";
    EXPECT_TRUE(threadsRun());
    slice->release = true;
    ASSERT_TRUE(waitFor([&] { return !tasksMgr->isBusy(); }));
}

// The user closes while a large project is being saved: "Yes" to the abort
// question (a save cannot be aborted, so it goes on) and "No" to saving the
// changes again. The close waits for the save, and the project reads back
// whole.
TEST_F(StartupGl, TheCloseWaitsForTheSaveOfALargeProject)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    const testkit::IndexedMesh mesh = testkit::uvSphere({0, 0, 20}, 20, 400, 200);
    loadModel(mesh, "large.stl");
    TaskMgr* tasksMgr = Singleton<TaskMgr>::instance();
    Singleton<ConfigMgr>::instance()->m_loadFileDir = apptest::testTemp();
    const QString name = apptest::testTemp() + "/large.qdx";

    // The save holds at its first progress until the close has asked its
    // questions, so the close always finds it writing; then its next steps
    // go as onto a slow disk, together well beyond the threads' own stop
    // time (100 ms). Only those few: the save of this model reports over a
    // thousand steps, and slowing every one made this test take minutes.
    constexpr int kSlowSteps = 6;
    constexpr int kSlowStepMs = 150;
    std::atomic<bool> holding{false};
    std::atomic<bool> go{false};
    std::atomic<int> laterSteps{0};
    const QMetaObject::Connection hold = QObject::connect(
        tasksMgr, &TaskMgr::taskUpdated, tasksMgr,
        [&](TaskBase* task, TaskStatus status) {
            if (!task || !task->inherits("TaskSaveFile") || status.progress < 0)
                return;
            if (holding.exchange(true)) {
                if (++laterSteps <= kSlowSteps)
                    std::this_thread::sleep_for(std::chrono::milliseconds(kSlowStepMs));
                return;
            }
            const QDeadlineTimer bound(60000); // a failed test does not hold the thread for good
            while (!go && !bound.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        },
        Qt::DirectConnection);
    answerModal(wintest::typeFileName("large.qdx"));
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return holding.load(); }, 60000));
    // The window has heard of the save: its entries are off.
    ASSERT_TRUE(waitFor([&] { return !window->action(TI_39_SAVE_PROJECT)->isEnabled(); }));
    wintest::settle();

    QStringList asked;
    const apptest::ModalAction answer = answerByText(
        {{TextMgr::text(TI_312_SAVING_FILE_TASK_IS), "Yes"}, {TextMgr::text(TI_348_SAVE_CHANGES_TO_THIS), "No"}},
        &asked);
    answerModal(answer);
    answerModal([&](QWidget* d) {
        answer(d);
        go = true; // the questions are over: the save writes on
    });
    const bool closed = window->close();
    go = true;
    QObject::disconnect(hold);
    EXPECT_TRUE(closed);
    EXPECT_EQ(asked, (QStringList{TextMgr::text(TI_312_SAVING_FILE_TASK_IS), TextMgr::text(TI_348_SAVE_CHANGES_TO_THIS)}));
    EXPECT_TRUE(tasksMgr->isFinished()) << "the close ended before the save";
    EXPECT_GT(laterSteps.load(), kSlowSteps) << "the save ended before its slow steps were over";

    graph::ProjectPtr back;
    ASSERT_EQ(project->openProject(back, name, nullptr, nullptr), 0) << "the project file is cut or missing";
    ASSERT_EQ(back->scaffolds.size(), 1u);
    ASSERT_EQ(back->scaffolds[0].models.size(), 1u);
    auto* model = dynamic_cast<graph::MeshModel*>(back->scaffolds[0].models[0].get());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getModelMesh()->triangleCount(), mesh.triangleCount());
}

} // namespace

// Signals at a close with a running slice and a changed plate: the first
// closes as File > Quit does and asks whether to abort the slice; a second
// one while that question waits answers for the person: the slice is
// stopped, the save question is not asked (nothing saved) and the window
// closes with its threads. A dialog that opens during that close goes at once.
// Ctrl+C twice during the start-up, before the window is made: once the
// window is given (here with a changed plate), it closes without the save
// question, as a second signal during the close makes it.
TEST_F(StartupGl, TwoSignalsBeforeTheWindowCloseItUnasked)
{
    storeSettingsVersion("1.2.1");
    int ended = 0;
    SignalClose close([&] { ++ended; });
    close.onSignal();
    close.onSignal();
    makeWindow();
    show();
    loadModel(testkit::box({-5, -5, 0}, {5, 5, 10}), "cube.stl");
    ASSERT_TRUE(Singleton<GraphMgr>::existing()->isDirty());
    auto asked = noQuestion();
    close.setWindow(window.get());
    ASSERT_TRUE(waitFor([&] { return ended == 1; }));
    EXPECT_FALSE(asked->answered) << "the save question was asked";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(closingUnattended());
    EXPECT_TRUE(Singleton<TaskMgr>::instance()->isFinished());
    EXPECT_TRUE(QDir(apptest::testTemp()).entryList({"*.qdx"}).isEmpty());
    apptest::clearModalAnswers();
}

TEST_F(StartupGl, ASecondSignalStopsTheSliceAndClosesUnasked)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    loadModel(testkit::box({-5, -5, 0}, {5, 5, 10}), "cube.stl");
    ASSERT_TRUE(Singleton<GraphMgr>::existing()->isDirty());
    auto* slice = new HeldSlice;
    tasks << slice;
    TaskMgr* tasksMgr = Singleton<TaskMgr>::instance();
    ASSERT_TRUE(tasksMgr->doTask(slice));
    ASSERT_TRUE(waitFor([&] { return slice->running.load(); }));
    wintest::settle();

    int ended = 0;
    SignalClose close([&] { ++ended; });
    close.setWindow(window.get());
    QStringList asked;
    QString late;
    auto seen = answerModal([&](QWidget* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            asked << l->text();
        // The second signal, while the question waits; then a dialog of
        // the close's own, which must not hold it.
        close.onSignal();
        QTimer::singleShot(0, window.get(), [&] {
            QDialog extra(window.get());
            extra.setWindowTitle("late");
            late = extra.exec() == QDialog::Rejected ? "closed" : "accepted";
        });
    });
    close.onSignal();
    ASSERT_TRUE(waitFor([&] { return ended == 1; }));
    EXPECT_TRUE(seen->answered);
    EXPECT_TRUE(asked.join(' ').contains("Slice task")) << asked.join(' ').toStdString();
    EXPECT_FALSE(asked.join(' ').contains("Save changes")) << "the save question was asked";
    EXPECT_TRUE(slice->release.load()) << "the slice was not stopped";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tasksMgr->isFinished());
    EXPECT_TRUE(closingUnattended());
    EXPECT_TRUE(waitFor([&] { return !late.isEmpty(); }));
    EXPECT_EQ(late, "closed");
    EXPECT_TRUE(QDir(apptest::testTemp()).entryList({"*.qdx"}).isEmpty());
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
}

#ifdef ZQSLICER_DLP
namespace {

// A close asked for by a signal while the real slice task runs with its
// preview on: the slice is held at its first progress report of at least
// `holdFrom` percent, the signal comes, and the slice goes on once the close
// asks whether to abort it; nobody answers. The slice's end takes the
// question along: the save question of the changed plate follows as if the
// slice had ended first, its "No" ends the close, and no layer viewer opens
// for the slice, whose file is written.
void closeWhileTheSliceEnds(const std::unique_ptr<MainWindow>& window, int holdFrom)
{
    const QString out = apptest::testTemp() + "/plate.zlg";
    WindowShowSpy shown;
    int ended = 0;
    QElapsedTimer sinceSliceEnd;
    SignalClose close([&] {
        ++ended;
        EXPECT_TRUE(sinceSliceEnd.isValid()) << "closed before the slice ended";
        if (sinceSliceEnd.isValid()) {
            EXPECT_LT(sinceSliceEnd.elapsed(), 5000) << "the close held on after the slice";
        }
    });
    close.setWindow(window.get());
    TaskMgr* tasksMgr = Singleton<TaskMgr>::instance();
    QObject context;
    QObject::connect(tasksMgr, &TaskMgr::taskStoped, &context, [&](TaskBase* task) {
        if (task == SliceDlgAid::s_sliceTask)
            sinceSliceEnd.start();
    });

    tasktest::ProgressGate gate(SliceDlgAid::s_sliceTask, false, holdFrom);
    Singleton<SliceDlgAid>::instance()->startSlice(out, runnertest::requestIn(apptest::testTemp(), ZQSLICER_DLP),
                                                   true, false);
    ASSERT_TRUE(gate.waitInside()) << "the slice never reported " << holdFrom << " %";
    wintest::settle(); // the window has heard of the slice
    ASSERT_TRUE(tasksMgr->isBusy());
    QStringList asked;
    auto abortQuestion = answerModal([&](QWidget* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            asked << l->text();
        gate.release(); // the slice ends by itself while the question waits
    });
    auto saveQuestion = answerModal([&](QWidget* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            asked << l->text();
        apptest::clickButton(TextMgr::text(TI_269_NO))(d);
    });
    close.onSignal();
    gate.release();
    ASSERT_TRUE(waitFor([&] { return ended == 1; }, 60000)) << asked.join(" | ").toStdString();
    const QString all = asked.join(" | ");
    EXPECT_TRUE(abortQuestion->answered);
    EXPECT_TRUE(all.contains(TextMgr::text(TI_313_SLICE_TASK_IS_IN))) << all.toStdString();
    EXPECT_TRUE(saveQuestion->answered) << "no save question after the slice";
    EXPECT_TRUE(all.contains(TextMgr::text(TI_348_SAVE_CHANGES_TO_THIS))) << all.toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(shown.shown.contains("ImgViewDlg")) << shown.shown.join(", ").toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QFileInfo(out).size() > 0) << "the slice did not write its file";
    EXPECT_TRUE(tasksMgr->isFinished());
}

} // namespace

TEST_F(StartupGl, ASliceEndingWhileTheCloseAsksAtItsStartTakesTheQuestionAlong)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    loadModel(testkit::box({-5, -5, 0}, {5, 5, 10}), "cube.stl");
    closeWhileTheSliceEnds(window, 0);
}

TEST_F(StartupGl, ASliceEndingWhileTheCloseAsksJustBeforeItsEndTakesTheQuestionAlong)
{
    storeSettingsVersion("1.2.1");
    makeWindow();
    show();
    loadModel(testkit::box({-5, -5, 0}, {5, 5, 10}), "cube.stl");
    closeWhileTheSliceEnds(window, 99);
}
#endif
