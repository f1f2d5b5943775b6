#include "TaskMgr.h"

#include <exception>
#include <new>

#include <QCoreApplication>
#include <QGLContext>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "TextMgr.h"

TaskMgr::TaskMgr() = default;

TaskMgr::~TaskMgr()
{
    if (isRunning()) {
        exit(ULONG_MAX);
    }
    delete m_context;
    delete m_surface;
}

void TaskMgr::init(QGLContext* share)
{
    m_exit = false;
    qRegisterMetaType<TaskError>("TaskError");
    qRegisterMetaType<TaskStatus>("TaskStatus");
    moveToThread(this);
    if (share && share->isValid() && share->contextHandle()) {
        // Made on the task thread, where it is used: the GUI thread builds the
        // window meanwhile, and a task handed over early waits for it there.
        // The surface must be made here, on the GUI thread.
        m_shareWith = share->contextHandle();
        m_surface = new QOffscreenSurface;
        m_surface->setFormat(m_shareWith->format());
        m_surface->create();
        m_context = new QOpenGLContext;
        m_context->setFormat(m_shareWith->format());
        m_context->setShareContext(m_shareWith);
        m_context->moveToThread(this);
    }
    start();
}

bool TaskMgr::doTask(TaskBase* task)
{
    if (m_exit || m_busyEvent.get())
        return false;
    m_task = task;
    m_busyEvent.set(true);
    return true;
}

bool TaskMgr::isBusy() const
{
    return m_busyEvent.get();
}

bool TaskMgr::waitTask(unsigned long ms)
{
    return m_busyEvent.waitFlse(ms);
}

void TaskMgr::abortTask()
{
    // m_task is written before the busy flag is set, both on this thread.
    if (m_busyEvent.get() && m_task && !m_exit && m_task->canAbort())
        m_task->abort();
}

bool TaskMgr::exit(unsigned long ms)
{
    const bool running = m_busyEvent.get() && m_task;
    m_exit = true;
    if (running && m_task->canAbort())
        m_task->abort();
    m_busyEvent.set(true);
    if (!isRunning() && !isFinished())
        return true; // never started
    return wait(ms == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(qint64(ms)));
}

void TaskMgr::onTaskAborted()
{
    m_aborted = true;
}

void TaskMgr::onTaskErrored(TaskError error)
{
    m_errorCode = error.code;
    m_errorText = error.text;
}

void TaskMgr::onTaskUpdated(TaskStatus status)
{
    emit taskUpdated(m_task, status);
}

void TaskMgr::run()
{
    if (m_context) {
        if (!m_context->create() || !QOpenGLContext::areSharing(m_context, m_shareWith) ||
            !m_context->makeCurrent(m_surface)) {
            // Tasks run without a current context, as without a view.
            delete m_context;
            m_context = nullptr;
        }
    }
    while (!m_exit) {
        m_busyEvent.waitTrue();
        if (m_exit)
            break;
        TaskBase* task = m_task;
        emit taskStarted(task);
        m_aborted = false;
        m_errorCode = 0;
        m_errorText.clear();
        connect(task, &TaskBase::aborted, this, &TaskMgr::onTaskAborted);
        connect(task, &TaskBase::errored, this, &TaskMgr::onTaskErrored);
        connect(task, &TaskBase::updated, this, &TaskMgr::onTaskUpdated);
        try {
            task->run();
        } catch (const std::bad_alloc&) {
            m_errorCode = TEC_OUT_OF_MEMORY;
            m_errorText = TextMgr::text(TI_345_OUT_OF_MEMORY_YOU);
        } catch (const std::exception& e) {
            m_errorCode = TEC_EXCEPTION;
            m_errorText = QString::fromUtf8(e.what());
        } catch (...) {
            m_errorCode = TEC_UNKNOWN;
            m_errorText = TextMgr::text(TI_364_UNKNOWN_ERROR);
        }
        disconnect(task, nullptr, this, nullptr);
        // Not busy before the result is announced: its receivers may start the next task.
        m_busyEvent.set(false);
        if (m_aborted)
            emit taskAborted(task);
        else if (m_errorCode != 0)
            emit taskErrored(task, TaskError{m_errorCode, m_errorText});
        else
            emit taskFinished(task);
        emit taskStoped(task);
    }
    // Once exit has begun no task is handed over again.
    m_busyEvent.set(true);
    if (m_context) {
        // Handed back, so that the context can be released on the GUI thread.
        m_context->doneCurrent();
        m_context->moveToThread(QCoreApplication::instance()->thread());
    }
}

CommonTask::CommonTask(TextId text) : m_text(text)
{
    moveToThread(Singleton<TaskMgr>::instance());
}

QString CommonTask::description()
{
    return TextMgr::text(m_text);
}

void CommonTask::updateCall(int percent, void* context)
{
    auto* task = static_cast<CommonTask*>(context);
    emitTaskUpdated(task, TaskStatus{percent, task->description()});
}

void CommonTask::reportProgress(int percent)
{
    updateCall(percent, this);
}

void CommonTask::fail(int code, const QString& text, bool outOfMemory)
{
    emitTaskErrored(this, TaskError{code, taskErrorText(text, outOfMemory)});
}
