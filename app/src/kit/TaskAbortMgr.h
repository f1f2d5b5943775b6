#pragma once

// The one place that asks the user before a running task is aborted. It
// follows the task thread from its creation on (the status bar creates it
// first): the main window's close and the status bar's Abort button call
// abortAll(), the printer connection calls abortCom() before it disconnects.
// Both return true when the caller may go on, false when the user refused or
// the task did not stop in time.

#include <QObject>
#include <QString>

#include "Singleton.h"

class QEventLoop;
class TaskBase;

class TaskAbortMgr : public QObject, public Singleton<TaskAbortMgr> {
    Q_OBJECT
public:
    TaskAbortMgr();

    // Asks `question`; on Yes aborts the running task and waits for it to
    // stop. True when the task ended, could not be aborted or ended while the
    // question was open (the question then closes by itself).
    bool questionAbort(const QString& question);

    // How long an aborted task may take to stop before the user is told it
    // has not stopped yet (tests shorten it).
    static void setStopWait(int ms);
    static int stopWait();

public slots:
    // No task, or one that is neither a save nor a slice nor a print start:
    // true without a question. A save or a slice: its question. A print
    // start: abortCom().
    bool abortAll();
    // Asks only about a print start; true without a question otherwise.
    bool abortCom();
    void onTaskStarted(TaskBase* task);
    void onTaskStoped();

private:
    // Whether the run noted as `run` has ended, after waiting at most the stop
    // wait in a local event loop that keeps painting but takes no user input.
    bool waitStopped(quint64 run);

    TaskBase* m_task = nullptr;
    quint64 m_run = 0; // counts the runs, so a task object run again is a new run
    QEventLoop* m_waitLoop = nullptr;
};
