#include "TaskAbortMgr.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include "UnattendedClose.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskMgr.h"
#include "TextMgr.h"

namespace {

std::atomic<int> s_stopWait{10000};

// Task kinds are told apart by their class; the kinds live with the flows
// that run them.
bool isKind(TaskBase* task, const char* className)
{
    return task && task->inherits(className);
}

} // namespace

TaskAbortMgr::TaskAbortMgr()
{
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    connect(tasks, SIGNAL(taskStarted(TaskBase*)), this, SLOT(onTaskStarted(TaskBase*)));
    connect(tasks, SIGNAL(taskStoped(TaskBase*)), this, SLOT(onTaskStoped()));
}

void TaskAbortMgr::setStopWait(int ms)
{
    s_stopWait = ms;
}

int TaskAbortMgr::stopWait()
{
    return s_stopWait;
}

void TaskAbortMgr::onTaskStarted(TaskBase* task)
{
    m_task = task;
    ++m_run;
}

void TaskAbortMgr::onTaskStoped()
{
    m_task = nullptr;
    if (m_waitLoop)
        m_waitLoop->quit();
}

bool TaskAbortMgr::abortAll()
{
    if (!m_task)
        return true;
    if (isKind(m_task, "TaskSaveFile"))
        return questionAbort(TextMgr::text(TI_312_SAVING_FILE_TASK_IS));
    if (isKind(m_task, "TaskSlice"))
        return questionAbort(TextMgr::text(TI_313_SLICE_TASK_IS_IN));
    return abortCom();
}

bool TaskAbortMgr::abortCom()
{
    if (!isKind(m_task, "TaskStartPrint"))
        return true;
    return questionAbort(TextMgr::text(TI_314_PRINT_TASK_IS_IN));
}

bool TaskAbortMgr::questionAbort(const QString& question)
{
    TaskBase* task = m_task;
    const quint64 run = m_run;
    auto ended = [this, task, run] { return !m_task || m_task != task || m_run != run; };
    // A close on a second signal stops the task unasked, also when such a
    // signal closed the question. A task that ends while the question waits
    // takes the question with it: the caller goes on as if it had ended
    // before it was asked.
    if (!closingUnattended()) {
        const int answer = MsgDlg::question(MainWndPtr::s_ptr, question, Singleton<TaskMgr>::instance(),
                                            SIGNAL(taskStoped(TaskBase*)));
        if (answer != 0 && !closingUnattended() && !ended())
            return false;
    }
    // Ended while the question was open: nothing to abort.
    if (ended() || !task->canAbort())
        return true;
    Singleton<TaskMgr>::instance()->abortTask();
    if (waitStopped(run) || closingUnattended())
        return true;
    MsgDlg::warning(MainWndPtr::s_ptr, tr("The task has not stopped yet. Please wait a moment and try again."));
    return false;
}

bool TaskAbortMgr::waitStopped(quint64 run)
{
    auto ended = [this, run] { return !m_task || m_run != run; };
    if (ended())
        return true;
    // A stuck slice or printer must not freeze the window: wait in an event
    // loop that repaints, delivers the task's signals and ignores input.
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Unattended, the whole close must end within a few seconds.
    bound.start(closingUnattended() ? std::min(s_stopWait.load(), 3000) : s_stopWait.load());
    m_waitLoop = &loop;
    while (!ended() && bound.isActive())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waitLoop = nullptr;
    return ended();
}
