// The status bar and the abort questions on the real task thread: tasks of
// the test, and the print task sending files to the simulated printer over a
// loopback connection. Questions are answered by clicks, as a user would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "ComMgr.h"
#include "MachineId.h"
#include "PrinterSimulator.h"
#include "StatusBar.h"
#include "TaskAbortMgr.h"
#include "TaskStartPrint.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WaitEvent.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using comtest::PrinterSimulator;
using wintest::waitFor;

namespace {

class StatusBarGl : public testing::Test {
protected:
    void SetUp() override
    {
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
        log = std::make_unique<wintest::TaskLog>(tasks);
        stopWait = TaskAbortMgr::stopWait();
        bar = std::make_unique<StatusBar>(nullptr);
        bar->resize(900, 40);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        label = bar->findChild<QLabel*>();
        progress = bar->findChild<QProgressBar*>();
        abortBtn = bar->findChild<QPushButton*>();
        ASSERT_TRUE(label && progress && abortBtn);
    }
    void TearDown() override
    {
        bar.reset();
        // The threads end before the tasks they may still run go.
        Singleton<TaskMgr>::resetInstance();
        Singleton<ComMgr>::resetInstance();
        delete printTask;
        delete task;
        TaskAbortMgr::setStopWait(stopWait);
    }

    QString currentMachine() const { return Singleton<UiStateMgr>::instance()->getMachine()->name; }
    bool idle() const
    {
        return label->text() == currentMachine() && label->font().bold() && !progress->isVisible() &&
               !abortBtn->isVisible();
    }

    // A task of the test (described as a file load): cannot be aborted.
    void runTask(std::function<void(wintest::ScriptTask&)> body)
    {
        if (!task)
            task = new wintest::ScriptTask(TI_163_LOADING_FILE);
        task->body = std::move(body);
        ASSERT_TRUE(tasks->doTask(task));
    }

    void connectPrinter()
    {
        ASSERT_TRUE(sim.start());
        com = Singleton<ComMgr>::instance();
        com->setTiming(wintest::printerTiming());
        bool done = false;
        QObject context;
        QObject::connect(com, &ComMgr::connectDone, &context, [&](bool ok) { done = ok; });
        ASSERT_TRUE(com->connect("127.0.0.1", sim.port()));
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    void setBlockDelay(int ms)
    {
        PrinterSimulator::Script s = sim.script();
        s.block_delay_ms = ms;
        sim.set_script(s);
    }
    // Sends a file of `bytes` random bytes and waits until the bar shows progress.
    void startPrint(const QString& name, size_t bytes)
    {
        std::mt19937 rng{static_cast<unsigned>(bytes)};
        QByteArray data(int(bytes), '\0');
        for (char& c : data)
            c = char(rng());
        const QString path = apptest::testTemp() + "/" + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(data) == data.size());
        f.close();
        if (!printTask)
            printTask = new TaskStartPrint;
        printTask->setFile(path);
        ASSERT_TRUE(tasks->doTask(printTask));
        ASSERT_TRUE(waitFor([&] { return progress->isVisible() && progress->value() > 0; }));
    }

    TaskMgr* tasks = nullptr;
    ComMgr* com = nullptr;
    PrinterSimulator sim;
    std::unique_ptr<wintest::TaskLog> log;
    std::unique_ptr<StatusBar> bar;
    QLabel* label = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* abortBtn = nullptr;
    TaskStartPrint* printTask = nullptr;
    wintest::ScriptTask* task = nullptr;
    int stopWait = 0;
};

// The print's description and progress in plain text with Abort; Abort asks,
// No lets the print finish, Yes stops the next one; idle again in bold.
TEST_F(StatusBarGl, PrintShowsItsProgressAndAbortAsksFirst)
{
    const QString streaming = TextMgr::text(TI_165_STREAMING_PRINTING_FILE);
    const QString question = TextMgr::text(TI_314_PRINT_TASK_IS_IN);
    EXPECT_TRUE(idle()) << label->text().toStdString();
    connectPrinter();

    // Every report shows at once: the text in the label, the value in the bar.
    int reports = 0, mismatches = 0;
    QObject context;
    QObject::connect(tasks, &TaskMgr::taskUpdated, &context, [&](TaskBase*, TaskStatus s) {
        ++reports;
        if (label->text() != s.text || !progress->isVisible() || progress->value() != s.progress)
            ++mismatches;
    });

    setBlockDelay(4);
    startPrint("first.zlg", 1u << 20);
    EXPECT_TRUE(label->text().startsWith(streaming)) << label->text().toStdString();
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_TRUE(abortBtn->isVisible());
    EXPECT_EQ(abortBtn->text(), "Abort");

    auto no = answerModal(clickButton("No"));
    QTest::mouseClick(abortBtn, Qt::LeftButton);
    ASSERT_TRUE(no->answered);
    EXPECT_TRUE(no->labels.contains(question)) << no->labels.join(" | ").toStdString();
    EXPECT_EQ(no->buttons, (QStringList{"Yes", "No"}));
    ASSERT_TRUE(log->waitStopped());
    EXPECT_EQ(log->events, (QStringList{"started", "finished", "stoped"}));
    EXPECT_EQ(sim.files().count("0:/user/first.zlg"), 1u);
    EXPECT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_GT(reports, 2);
    EXPECT_EQ(mismatches, 0);

    setBlockDelay(10);
    startPrint("second.zlg", 1u << 20);
    ASSERT_TRUE(waitFor([&] { return progress->value() >= 30; }));
    apptest::saveScreen(bar.get(), "printing");
    auto yes = answerModal(clickButton("Yes"));
    QTest::mouseClick(abortBtn, Qt::LeftButton);
    ASSERT_TRUE(yes->answered);
    EXPECT_TRUE(yes->labels.contains(question));
    ASSERT_TRUE(log->waitStopped(2));
    EXPECT_EQ(log->events.mid(3), (QStringList{"started", "aborted", "stoped"}));
    EXPECT_EQ(sim.files().count("0:/user/second.zlg"), 0u);
    EXPECT_TRUE(waitFor([&] { return idle(); }));
}

// A print that ends while its question is open is not aborted: the question
// goes away with it, unanswered, and the caller is told to go on.
TEST_F(StatusBarGl, TaskEndingWhileTheQuestionIsOpenIsNotAborted)
{
    connectPrinter();
    setBlockDelay(2);
    startPrint("plate.zlg", 256u << 10);
    auto seen = answerModal([&](QWidget* dialog) {
        QPointer<QWidget> question(dialog);
        EXPECT_TRUE(log->waitStopped()) << "the print goes on under the question";
        EXPECT_TRUE(waitFor([&] { return !question || !question->isVisible(); })) << "the question stays";
    });
    EXPECT_TRUE(Singleton<TaskAbortMgr>::instance()->abortAll());
    EXPECT_TRUE(seen->answered);
    EXPECT_EQ(log->events, (QStringList{"started", "finished", "stoped"}));
    EXPECT_EQ(sim.files().count("0:/user/plate.zlg"), 1u);
    EXPECT_EQ(sim.print_state(), PrinterSimulator::kPrinting);
    EXPECT_TRUE(waitFor([&] { return idle(); }));
}

// A printer that stops answering during the upload: after Yes the window
// goes on painting while it waits, and after the wait's bound the user is
// told that the print has not stopped yet; the caller is not told to go on.
// The print stops later by itself.
TEST_F(StatusBarGl, PrintThatDoesNotStopLeavesTheWindowUsable)
{
    constexpr int kStopWait = 150;
    TaskAbortMgr::setStopWait(kStopWait);
    connectPrinter();
    setBlockDelay(2);
    startPrint("stall.zlg", 1u << 20);
    setBlockDelay(3000); // each block now waits three seconds for its answer

    wintest::EventCounter paints(bar.get(), QEvent::Paint);
    QTimer repaint; // something in the window keeps changing
    QObject::connect(&repaint, &QTimer::timeout, bar.get(), [&] { bar->update(); });
    repaint.start(10);
    int paintsAtYes = 0, paintsAtWarning = 0;
    QElapsedTimer clock;
    qint64 warnedAfter = 0;
    auto yes = answerModal([&](QWidget* dialog) {
        paintsAtYes = paints.count;
        clock.start();
        clickButton("Yes")(dialog);
    });
    auto warning = answerModal([&](QWidget* dialog) {
        paintsAtWarning = paints.count;
        warnedAfter = clock.elapsed();
        EXPECT_TRUE(tasks->isBusy()) << "the print still runs when the warning comes";
        apptest::saveScreen(dialog, "not-stopped");
        clickButton("OK")(dialog);
    });
    EXPECT_FALSE(Singleton<TaskAbortMgr>::instance()->abortAll());
    ASSERT_TRUE(yes->answered);
    ASSERT_TRUE(warning->answered);
    EXPECT_TRUE(warning->labels.contains(
        TaskAbortMgr::tr("The task has not stopped yet. Please wait a moment and try again.")))
        << warning->labels.join(" | ").toStdString();
    // The bound is a coarse Qt timer, which may fire up to 5 % early.
    EXPECT_GE(warnedAfter, kStopWait - kStopWait / 20);
    EXPECT_GE(paintsAtWarning - paintsAtYes, 3) << "the window painted while it waited";
    EXPECT_FALSE(idle());

    // Still usable: the print ends by itself and the bar returns to idle.
    ASSERT_TRUE(log->waitStopped());
    EXPECT_EQ(log->events, (QStringList{"started", "aborted", "stoped"}));
    EXPECT_TRUE(waitFor([&] { return idle(); }));
}

// Tasks that cannot be aborted (here a load of the test) show no Abort, and
// neither abortAll nor abortCom asks anything, with or without a task.
TEST_F(StatusBarGl, TasksThatCannotAbortAreNeverAskedAbout)
{
    TaskAbortMgr* aborts = Singleton<TaskAbortMgr>::instance();
    auto unused = answerModal(clickButton("Yes")); // taken only if a question came
    EXPECT_TRUE(aborts->abortAll());
    EXPECT_TRUE(aborts->abortCom());

    WaitEvent release(false);
    runTask([&](wintest::ScriptTask& t) {
        t.reportProgress(30);
        release.waitTrue(20000);
    });
    ASSERT_TRUE(waitFor([&] { return progress->value() == 30; }));
    EXPECT_EQ(label->text(), TextMgr::text(TI_163_LOADING_FILE));
    EXPECT_FALSE(abortBtn->isVisible());
    EXPECT_TRUE(aborts->abortAll());
    EXPECT_TRUE(aborts->abortCom());
    EXPECT_TRUE(tasks->isBusy());
    release.set(true);
    ASSERT_TRUE(log->waitStopped());
    EXPECT_EQ(log->events, (QStringList{"started", "finished", "stoped"}));
    EXPECT_FALSE(unused->answered);
    EXPECT_EQ(apptest::pendingModalAnswers(), 1);
    EXPECT_TRUE(waitFor([&] { return idle(); }));
}

// Progress repeated with the same text and value paints nothing; a new value does.
TEST_F(StatusBarGl, RepeatedProgressCausesNoRepaint)
{
    int heard = 0;
    QObject context;
    QObject::connect(tasks, &TaskMgr::taskUpdated, &context, [&](TaskBase*, TaskStatus) { ++heard; });
    wintest::EventCounter paints(bar.get(), QEvent::Paint);
    WaitEvent second(false), third(false);
    runTask([&](wintest::ScriptTask& t) {
        t.reportProgress(50);
        second.waitTrue(20000);
        t.reportProgress(50);
        third.waitTrue(20000);
        t.reportProgress(60);
    });

    ASSERT_TRUE(waitFor([&] { return heard == 1 && paints.count > 0; }));
    wintest::settle();
    const int afterFirst = paints.count;
    second.set(true);
    ASSERT_TRUE(waitFor([&] { return heard == 2; }));
    wintest::settle();
    EXPECT_EQ(paints.count, afterFirst) << "same text and value again";
    third.set(true);
    ASSERT_TRUE(waitFor([&] { return heard == 3; }));
    EXPECT_TRUE(waitFor([&] { return paints.count > afterFirst; })) << "a new value is painted";
    EXPECT_EQ(progress->value(), 60);
    ASSERT_TRUE(log->waitStopped());
}

// A failing task shows its text in one critical box; the bar returns to idle.
TEST_F(StatusBarGl, FailedTaskShowsOneErrorBox)
{
    const QString text = "cube.stl: the file ends inside a triangle";
    auto first = answerModal(clickButton("OK"));
    auto second = answerModal(clickButton("OK"));
    runTask([&](wintest::ScriptTask& t) { t.fail(TEC_LOAD, text); });
    ASSERT_TRUE(log->waitStopped());
    ASSERT_TRUE(waitFor([&] { return first->answered && idle(); }));
    wintest::settle();
    EXPECT_TRUE(first->labels.contains(text)) << first->labels.join(" | ").toStdString();
    EXPECT_EQ(first->buttons, QStringList{"OK"});
    EXPECT_FALSE(second->answered) << "one box per error";
    EXPECT_EQ(log->events, (QStringList{"started", "errored 7 " + text, "stoped"}));
}

// The label names a newly chosen machine at once, also while a task runs, and
// the idle state after the task names it too.
TEST_F(StatusBarGl, MachineChangeDuringATaskShowsInTheLabel)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    const DMachineId other = ui->getMachineId() == DM_SEMBROT ? DM_VANDREL : DM_SEMBROT;
    WaitEvent release(false);
    runTask([&](wintest::ScriptTask&) { release.waitTrue(20000); });
    ASSERT_TRUE(waitFor([&] { return label->text() == TextMgr::text(TI_163_LOADING_FILE); }));
    ui->setMachineId(other, nullptr);
    EXPECT_EQ(label->text(), ::machineName(other));
    release.set(true);
    ASSERT_TRUE(log->waitStopped());
    EXPECT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_EQ(label->text(), ::machineName(other));
}

} // namespace
