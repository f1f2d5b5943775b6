#pragma once

// The task thread: runs one TaskBase at a time, with an OpenGL context of its
// own that shares objects with the 3D view. Its signals come from the task
// thread, so GUI receivers get them queued, in this order per task:
// taskStarted, any taskUpdated, one of taskAborted / taskErrored /
// taskFinished, taskStoped. The busy flag is cleared before the result, so a
// receiver of taskFinished can start the next task at once.

#include <QString>
#include <QThread>

#include <atomic>
#include <climits>

#include "DblEvent.h"
#include "Singleton.h"
#include "TaskBase.h"
#include "WaitEvent.h"

class QGLContext;
class QOffscreenSurface;
class QOpenGLContext;

class TaskMgr : public QThread, public Singleton<TaskMgr> {
    Q_OBJECT
public:
    TaskMgr();
    // Stops the thread first (test-only: the manager lives for the process).
    ~TaskMgr() override;

    // Starts the thread with a context sharing objects with `share` (the 3D
    // view's), current on the task thread for every task; without one, or
    // when it cannot be shared, tasks run without a current context.
    void init(QGLContext* share);
    // Hands a task over; false, with nothing changed, while one runs or after exit.
    bool doTask(TaskBase* task);
    bool isBusy() const;
    // Whether no task runs, after waiting at most `ms` milliseconds.
    bool waitTask(unsigned long ms = ULONG_MAX);
    // Calls abort() of the running task, on the calling thread, when it can abort.
    void abortTask();
    // Ends the thread after the running task, which is asked to abort when it
    // can; waits at most `ms` milliseconds and returns whether the thread ended.
    // No task runs afterwards.
    bool exit(unsigned long ms);

signals:
    void taskAborted(TaskBase* task);
    void taskErrored(TaskBase* task, TaskError error);
    void taskFinished(TaskBase* task);
    void taskStarted(TaskBase* task);
    void taskStoped(TaskBase* task);
    void taskUpdated(TaskBase* task, TaskStatus status);

public slots:
    void onTaskAborted();
    void onTaskErrored(TaskError error);
    void onTaskUpdated(TaskStatus status);

protected:
    void run() override;

private:
    QOpenGLContext* m_context = nullptr; // made and made current on the task thread
    QOpenGLContext* m_shareWith = nullptr;
    QOffscreenSurface* m_surface = nullptr;
    DblEvent m_busyEvent{false};
    TaskBase* m_task = nullptr;
    bool m_aborted = false;
    int m_errorCode = 0;
    QString m_errorText;
    std::atomic<bool> m_exit{false}; // read by the task thread
};

// The usual shape of a task kind: the object moves itself to the task thread,
// reports progress through updateCall, which scene operations call with the
// task as context, and fails with one error. Keep one object per kind for
// the life of the program and never destroy it (for example
// `static auto* task = new TaskKind;`): at process end the task thread may
// still be running it.
class CommonTask : public TaskBase {
    Q_OBJECT
public:
    // `text` is the id of the task's description.
    explicit CommonTask(TextId text);

    QString description() override;
    // Progress callback for scene operations: emits updated() with the percent
    // and the description on the task given as `context`.
    static void updateCall(int percent, void* context);

protected:
    void reportProgress(int percent);
    // Emits errored() with `code` and the text (+ text 345 when out of memory).
    void fail(int code, const QString& text, bool outOfMemory = false);

private:
    TextId m_text;
};
