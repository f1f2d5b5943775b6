/*
 * Tests TaskMgr, the singleton that runs one TaskBase at a time on its own thread and announces
 * each run to the GUI thread through its signals. ScriptTask puts a test's own behaviour into
 * run() and records aborts and returns. Log lists the announcements in the order the event loop
 * delivers them, and it pumps that loop until enough stop announcements have arrived. Before each
 * test the fixture re-inits the manager without an OpenGL context, and tests that exit the manager
 * reset the singleton to get a new one. The last test checks the timed waits of WaitEvent and
 * DblEvent.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "TaskMgr.h"
#include "TextMgr.h"

namespace {

// A task whose run() is a script of the test.
class ScriptTask : public TaskBase {
public:
    // run() calls this with the task itself, so a case can emit signals, throw, or block on
    // release.
    std::function<void(ScriptTask&)> script;
    // These flags are atomic because the task thread and the test thread read and write them at
    // the same time.
    std::atomic<bool> abortable{false};
    std::atomic<bool> stop{false};
    // Counts abort() calls, so a test can prove that abortTask or exit called it exactly once or
    // never.
    std::atomic<int> aborts{0};
    std::atomic<bool> running{false};
    std::atomic<bool> returned{false};
    // The abort test expects the thread that called abortTask here, not the task thread.
    Qt::HANDLE abortThread = nullptr;
    // Starts false; scripts block on it with waitTrue(), so the test decides when run() returns.
    WaitEvent release{false};

    QString description() override { return "scripted"; }
    bool canAbort() override { return abortable; }
    void abort() override
    {
        abortThread = QThread::currentThreadId();
        ++aborts;
        stop = true;
    }
    void run() override
    {
        // running is set before the script starts and cleared only after returned is set, so a
        // test spinning on running knows that run() has begun.
        running = true;
        if (script)
            script(*this);
        returned = true;
        running = false;
    }
};

// What the GUI thread hears from the task thread, in order.
class Log : public QObject {
public:
    QStringList events;
    explicit Log(TaskMgr* mgr)
    {
        // The receivers live on the GUI thread, so events grows only while that thread processes
        // events, as waitStopped does.
        connect(mgr, &TaskMgr::taskStarted, this, [this](TaskBase*) { events << "started"; });
        connect(mgr, &TaskMgr::taskUpdated, this, [this](TaskBase*, TaskStatus s) {
            events << QString("updated %1 %2").arg(s.progress).arg(s.text);
        });
        connect(mgr, &TaskMgr::taskErrored, this, [this](TaskBase*, TaskError e) {
            events << QString("errored %1 %2").arg(e.code).arg(e.text);
        });
        connect(mgr, &TaskMgr::taskAborted, this, [this](TaskBase*) { events << "aborted"; });
        connect(mgr, &TaskMgr::taskFinished, this, [this](TaskBase*) { events << "finished"; });
        connect(mgr, &TaskMgr::taskStoped, this, [this](TaskBase*) { events << "stoped"; });
    }
    // Runs the event loop until `count` tasks have stopped.
    bool waitStopped(int count = 1)
    {
        // Each call waits at most 20 seconds; the 10 ms cap on processEvents makes the loop check
        // the deadline again.
        const QDeadlineTimer deadline(20000);
        while (events.count("stoped") < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The count is taken again after the loop, so a timeout returns false.
        return events.count("stoped") >= count;
    }
};

class TaskMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        mgr = Singleton<TaskMgr>::instance();
        // A null context leaves the task thread without OpenGL, which none of these tests need.
        mgr->init(nullptr);
    }
    TaskMgr* mgr = nullptr;
};

// A task kind in the usual shape.
class CutLikeTask : public CommonTask {
public:
    CutLikeTask() : CommonTask(TI_362_LAST_TASK_IS_IN) {}
    void run() override
    {
        reportProgress(0);
        updateCall(40, this);
        // The expected log shows code 5 for this error, with a newline and the out-of-memory text
        // appended after "cut failed"; the two earlier calls each report the description as their
        // update text.
        fail(TEC_CUT, "cut failed", true);
    }
};

} // namespace

TEST_F(TaskMgrTest, OutcomesAreAnnouncedInOrder)
{
    // Read on the GUI thread before any task runs, as SetUp does.
    const QString outOfMemory = TextMgr::text(TI_345_OUT_OF_MEMORY_YOU);
    const struct {
        const char* what;
        std::function<void(ScriptTask&)> script;
        QStringList events;
    } cases[] = {
        {"success", [](ScriptTask& t) { emitTaskUpdated(&t, {50, "half"}); },
         {"started", "updated 50 half", "finished", "stoped"}},
        {"two errors", [](ScriptTask& t) {
             emitTaskErrored(&t, {4, "first"});
             emitTaskErrored(&t, {5, "second"});
         },
         {"started", "errored 5 second", "stoped"}},
        {"aborted, then an error", [](ScriptTask& t) {
             emit t.aborted();
             emitTaskErrored(&t, {7, "late"});
         },
         {"started", "aborted", "stoped"}},
        {"out of memory", [](ScriptTask&) { throw std::bad_alloc(); },
         {"started", "errored 3 " + outOfMemory, "stoped"}},
        {"standard exception", [](ScriptTask&) { throw std::runtime_error("Überlauf"); },
         {"started", QString::fromUtf8("errored 2 Überlauf"), "stoped"}},
        {"an error, then an exception", [](ScriptTask& t) {
             emitTaskErrored(&t, {9, "saving"});
             throw std::logic_error("worse");
         },
         {"started", "errored 2 worse", "stoped"}},
        {"something else thrown", [](ScriptTask&) { throw 42; },
         {"started", "errored 1 Unknown error!", "stoped"}},
    };
    // The table shows these rules: only the last error reaches the GUI, an abort hides any later
    // error, and neither an error nor an abort is followed by "finished". An exception also
    // replaces an earlier error: bad_alloc becomes code 3, a std::exception becomes code 2 with
    // its message, and anything else becomes code 1. Each case gets a new Log, so no events carry
    // over between cases.
    for (const auto& c : cases) {
        Log log(mgr);
        ScriptTask task;
        task.script = c.script;
        ASSERT_TRUE(mgr->doTask(&task)) << c.what;
        ASSERT_TRUE(log.waitStopped()) << c.what;
        EXPECT_EQ(log.events, c.events) << c.what;
        // Once the stop announcement has been delivered, the manager is idle again.
        EXPECT_FALSE(mgr->isBusy());
    }

    Log log(mgr);
    CutLikeTask cut;
    ASSERT_TRUE(mgr->doTask(&cut));
    ASSERT_TRUE(log.waitStopped());
    const QString description = TextMgr::text(TI_362_LAST_TASK_IS_IN);
    EXPECT_EQ(log.events, (QStringList{"started", "updated 0 " + description, "updated 40 " + description,
                                       "errored 5 cut failed\n" + outOfMemory, "stoped"}));
}

TEST_F(TaskMgrTest, OneTaskAtATime)
{
    Log log(mgr);
    ScriptTask first, second, third;
    first.script = [](ScriptTask& t) { t.release.waitTrue(); };
    ASSERT_TRUE(mgr->doTask(&first));
    EXPECT_TRUE(mgr->isBusy());
    // A second task is refused while the first one is blocked.
    EXPECT_FALSE(mgr->doTask(&second));
    first.release.set(true);

    // A receiver of taskFinished finds the thread free and starts the next task.
    bool busyInSlot = true;
    bool accepted = false;
    QObject receiver;
    // This slot runs on the GUI thread. The test expects the manager to be free there already, so
    // the next task can be queued from inside the slot.
    QObject::connect(mgr, &TaskMgr::taskFinished, &receiver, [&](TaskBase* t) {
        if (t != &first)
            return;
        busyInSlot = mgr->isBusy();
        accepted = mgr->doTask(&third);
    });
    // The two stops waited for are those of first and third.
    ASSERT_TRUE(log.waitStopped(2));
    EXPECT_FALSE(busyInSlot);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(first.returned);
    EXPECT_FALSE(second.returned);
    EXPECT_TRUE(third.returned);
    EXPECT_EQ(log.events, (QStringList{"started", "finished", "stoped", "started", "finished", "stoped"}));
}

TEST_F(TaskMgrTest, AbortReachesOnlyARunningAbortableTask)
{
    // When nothing is running, abortTask must be harmless.
    mgr->abortTask(); // idle: nothing to do

    ScriptTask fixed;
    fixed.script = [](ScriptTask& t) { t.release.waitTrue(); };
    Log log(mgr);
    ASSERT_TRUE(mgr->doTask(&fixed));
    // fixed is not abortable, so abortTask must not call abort().
    mgr->abortTask();
    EXPECT_EQ(fixed.aborts.load(), 0);
    fixed.release.set(true);
    ASSERT_TRUE(log.waitStopped());

    ScriptTask polling;
    polling.abortable = true;
    polling.script = [](ScriptTask& t) {
        while (!t.stop) QThread::yieldCurrentThread();
        // The script announces the abort itself once abort() has set stop.
        emit t.aborted();
    };
    ASSERT_TRUE(mgr->doTask(&polling));
    while (!polling.running) QThread::yieldCurrentThread();
    mgr->abortTask();
    ASSERT_TRUE(log.waitStopped(2));
    EXPECT_EQ(polling.aborts.load(), 1);
    // abort() runs on the thread that calls abortTask while run() keeps spinning on the task
    // thread.
    EXPECT_EQ(polling.abortThread, QThread::currentThreadId());
    // mid(3) skips the three events of the first task.
    EXPECT_EQ(log.events.mid(3), (QStringList{"started", "aborted", "stoped"}));
    mgr->abortTask(); // idle again
    EXPECT_EQ(polling.aborts.load(), 1);
}

TEST_F(TaskMgrTest, WaitTask)
{
    // With nothing running, waitTask returns true at once.
    EXPECT_TRUE(mgr->waitTask());
    ScriptTask task;
    task.script = [](ScriptTask& t) { t.release.waitTrue(); };
    ASSERT_TRUE(mgr->doTask(&task));
    // The 20 ms timeout runs out while the task is blocked.
    EXPECT_FALSE(mgr->waitTask(20));
    EXPECT_TRUE(mgr->isBusy());
    task.release.set(true);
    EXPECT_TRUE(mgr->waitTask());
    EXPECT_FALSE(mgr->isBusy());
    EXPECT_TRUE(task.returned);
}

TEST_F(TaskMgrTest, ExitOfAnIdleThread)
{
    EXPECT_TRUE(mgr->exit(5000));
    EXPECT_TRUE(mgr->isFinished());
    // After exit, isBusy stays true, so doTask refuses new tasks.
    EXPECT_TRUE(mgr->isBusy());
    ScriptTask task;
    EXPECT_FALSE(mgr->doTask(&task));
    EXPECT_FALSE(task.returned);
}

// The thread ends after the running task: an abortable one is asked to stop,
// another one is waited for, and its object is never destroyed under it.
TEST_F(TaskMgrTest, ExitWithARunningTask)
{
    Log log(mgr);
    ScriptTask* stubborn = new ScriptTask; // lives on, as the program's task objects do
    stubborn->script = [](ScriptTask& t) { t.release.waitTrue(); };
    ASSERT_TRUE(mgr->doTask(stubborn));
    while (!stubborn->running) QThread::yieldCurrentThread();
    // The short wait fails, and exit neither calls abort() on a task that cannot abort nor ends
    // its run().
    EXPECT_FALSE(mgr->exit(30));
    EXPECT_EQ(stubborn->aborts.load(), 0);
    EXPECT_TRUE(stubborn->running);
    // After an exit request, no new task is accepted.
    EXPECT_FALSE(mgr->doTask(stubborn));
    stubborn->release.set(true);
    // The largest timeout makes exit wait for run() to return.
    EXPECT_TRUE(mgr->exit(ULONG_MAX));
    EXPECT_TRUE(stubborn->returned);
    // The queued announcements still reach the GUI after the thread has ended.
    ASSERT_TRUE(log.waitStopped());
    EXPECT_EQ(log.events, (QStringList{"started", "finished", "stoped"}));
    // The task is deleted only after the thread has ended, so run() never outlives its object.
    delete stubborn;

    // A fresh manager: an abortable task is stopped by exit.
    Singleton<TaskMgr>::resetInstance();
    mgr = Singleton<TaskMgr>::instance();
    mgr->init(nullptr);
    ScriptTask polling;
    polling.abortable = true;
    polling.script = [](ScriptTask& t) {
        while (!t.stop) QThread::yieldCurrentThread();
        emit t.aborted();
    };
    ASSERT_TRUE(mgr->doTask(&polling));
    while (!polling.running) QThread::yieldCurrentThread();
    // exit calls abort() once on an abortable task and waits for run() to return.
    EXPECT_TRUE(mgr->exit(10000));
    EXPECT_EQ(polling.aborts.load(), 1);
    EXPECT_TRUE(polling.returned);
}

// Progress that another thread reports reaches the GUI while the task's run()
// spins a local event loop, as the print upload does.
TEST_F(TaskMgrTest, ProgressFromAnotherThread)
{
    Log log(mgr);
    ScriptTask task;
    task.script = [](ScriptTask& t) {
        QEventLoop loop;
        QThread* worker = QThread::create([&t] {
            for (int p = 25; p <= 100; p += 25) emitTaskUpdated(&t, {p, "upload"});
        });
        // The queued connection runs quit inside loop.exec() on the task thread, after the worker
        // has ended.
        QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        worker->start();
        loop.exec();
        // Waits until the worker thread has ended before deleting it.
        worker->wait();
        delete worker;
        QCoreApplication::sendPostedEvents(); // progress queued behind the finish
    };
    ASSERT_TRUE(mgr->doTask(&task));
    ASSERT_TRUE(log.waitStopped());
    // All four updates arrive in order, and all of them arrive before "finished".
    EXPECT_EQ(log.events, (QStringList{"started", "updated 25 upload", "updated 50 upload", "updated 75 upload",
                                       "updated 100 upload", "finished", "stoped"}));
}

TEST(WaitEvents, TimedWaits)
{
    QElapsedTimer clock;
    WaitEvent never(false);
    clock.start();
    // A timed wait on a flag that is never set fails only after the full 40 ms.
    EXPECT_FALSE(never.waitTrue(40));
    EXPECT_GE(clock.elapsed(), 40);

    WaitEvent already(true);
    clock.restart();
    // A flag that is already set returns at once, even with a long timeout.
    EXPECT_TRUE(already.waitTrue(100000));
    EXPECT_LT(clock.elapsed(), 1000);

    DblEvent busy(true);
    clock.restart();
    // waitFlse times out in the same way while the flag stays true.
    EXPECT_FALSE(busy.waitFlse(40));
    EXPECT_GE(clock.elapsed(), 40);
    DblEvent idle(false);
    EXPECT_TRUE(idle.waitFlse(100000));
    EXPECT_FALSE(idle.waitTrue(10));

    // Set from another thread: the waiter wakes with the flag.
    WaitEvent later(false);
    std::thread setter([&] {
        QThread::msleep(20);
        later.set(true);
    });
    // The setter sets the flag after about 20 ms; the waiter wakes with true long before its
    // timeout.
    EXPECT_TRUE(later.waitTrue(100000));
    setter.join();
}
