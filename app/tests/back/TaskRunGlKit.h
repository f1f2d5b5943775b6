#pragma once

// Tasks run on the real task thread over the real scene: what TaskMgr
// announces about a run, a gate that holds the task thread inside run(), and
// the fixture that owns the tasks of a test.

#include <QCoreApplication>
#include <QObject>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "AppTestPrinter.h"
#include "GraphMgrTestKit.h"
#include "TaskMgr.h"
#include "TextMgr.h"

namespace tasktest {

// What TaskMgr announces about one run of one task.
struct Outcome {
    bool started = false;
    bool finished = false;
    bool aborted = false;
    bool stopped = false;
    std::vector<TaskError> errors;
    std::vector<TaskStatus> progress;

    bool progressNeverFalls() const
    {
        for (size_t i = 1; i < progress.size(); ++i)
            if (progress[i].progress < progress[i - 1].progress)
                return false;
        return true;
    }
};

// Holds the task thread at the task's first progress report of at least
// `from` percent (inside run(), on the task thread) until the test lets it
// go; `thenThrow` makes that report throw instead, as an operation that
// fails with an exception.
class ProgressGate : public QObject {
public:
    ProgressGate(TaskBase* task, bool thenThrow, int from = INT_MIN) : m_thenThrow(thenThrow), m_from(from)
    {
        connect(task, &TaskBase::updated, this, [this](TaskStatus s) { arrive(s.progress); }, Qt::DirectConnection);
    }
    bool waitInside()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_inside; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    void arrive(int percent)
    {
        if (percent < m_from)
            return;
        if (m_thenThrow) {
            m_thenThrow = false;
            throw std::runtime_error("operation failed");
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_inside)
            return;
        m_inside = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }

    bool m_thenThrow;
    const int m_from;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_inside = false;
    bool m_released = false;
};

class TaskRunGl : public facadetest::FacadeGl {
protected:
    void SetUp() override
    {
        FacadeGl::SetUp();
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
    }
    void TearDown() override
    {
        // The task thread stops before the tasks go, and they before the scene.
        Singleton<TaskMgr>::resetInstance();
        owned.clear();
        FacadeGl::TearDown();
    }

    // A task of the test; the program keeps its tasks for the whole process.
    template <class Task>
    Task* make()
    {
        owned.emplace_back(new Task);
        return static_cast<Task*>(owned.back().get());
    }

    // Starts the task and follows TaskMgr's signals about it.
    Outcome* start(TaskBase* task)
    {
        auto* out = new Outcome;
        outcomes.emplace_back(out);
        auto* receiver = new QObject;
        receivers.emplace_back(receiver);
        const auto mine = [task](TaskBase* t) { return t == task; };
        QObject::connect(tasks, &TaskMgr::taskStarted, receiver, [=](TaskBase* t) { out->started |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskFinished, receiver, [=](TaskBase* t) { out->finished |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskAborted, receiver, [=](TaskBase* t) { out->aborted |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskStoped, receiver, [=](TaskBase* t) { out->stopped |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskErrored, receiver, [=](TaskBase* t, TaskError e) {
            if (mine(t))
                out->errors.push_back(e);
        });
        QObject::connect(tasks, &TaskMgr::taskUpdated, receiver, [=](TaskBase* t, TaskStatus s) {
            if (mine(t))
                out->progress.push_back(s);
        });
        if (!tasks->doTask(task))
            return nullptr;
        return out;
    }

    // Runs the task to its end; the queued results have reached the scene
    // by then, since they were sent before the task's end.
    const Outcome& run(TaskBase* task)
    {
        static Outcome refused;
        Outcome* out = start(task);
        if (!out)
            return refused;
        apptest::waitFor([out] { return out->stopped; }, runMs);
        return *out;
    }

    // Finished without error, the first progress report saying `progressText`.
    static void expectFinished(const Outcome& out, const QString& progressText)
    {
        EXPECT_TRUE(out.started);
        EXPECT_TRUE(out.stopped);
        EXPECT_TRUE(out.finished);
        EXPECT_TRUE(out.errors.empty()) << (out.errors.empty() ? "" : out.errors.front().text.toStdString());
        ASSERT_FALSE(out.progress.empty());
        EXPECT_EQ(out.progress.front().text, progressText);
    }

    // How long a run may take before the test gives up on it.
    int runMs = 20000;

    TaskMgr* tasks = nullptr;
    std::vector<std::unique_ptr<Outcome>> outcomes;
    std::vector<std::unique_ptr<QObject>> receivers;
    std::vector<std::unique_ptr<TaskBase>> owned;
};

} // namespace tasktest
