#include "TaskStartPrint.h"

#include <QEventLoop>

#include "ComMgr.h"

TaskStartPrint::TaskStartPrint() : CommonTask(TI_165_STREAMING_PRINTING_FILE) {}

void TaskStartPrint::setFile(const QString& file)
{
    m_file = file;
}

void TaskStartPrint::abort()
{
    Singleton<ComMgr>::instance()->abortStartPrint();
}

void TaskStartPrint::updateCall(int percent, float speed, void* context)
{
    auto* task = static_cast<TaskStartPrint*>(context);
    const QString speedText = speed > 0 ? QString("(%1KB/S)").arg(double(speed), 0, 'f', 1) : QString();
    emitTaskUpdated(task, TaskStatus{percent, task->description() + " " + speedText});
}

void TaskStartPrint::onAborted()
{
    emit aborted();
}

void TaskStartPrint::onErrored(QString description)
{
    emit errored(TaskError{TEC_PROCESS, description});
}

void TaskStartPrint::run()
{
    updateCall(0, -1.0f, this);
    QEventLoop loop;
    // Made here, the command belongs to the task thread; execStoped comes
    // last, also for a command dropped unrun when the connection ends.
    auto* cmd = new ComStartPrint(m_file, &TaskStartPrint::updateCall, this);
    // The loop, not the task, receives them: it lives on the thread running
    // this task, while the task object may belong to an earlier task thread
    // object (one task lives for the whole program), where they would be lost.
    // Queued even from this thread: the command may go (and report) here
    // before exec starts, when its connection ends just after it was queued
    // or when it is refused; a direct quit then would be lost and the loop
    // would never end.
    QObject::connect(cmd, &ComStartPrint::execAborted, &loop, [this] { onAborted(); }, Qt::QueuedConnection);
    QObject::connect(cmd, &ComStartPrint::execErrored, &loop, [this](QString text) { onErrored(text); },
                     Qt::QueuedConnection);
    QObject::connect(cmd, &ComStartPrint::execStoped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    Singleton<ComMgr>::instance()->putCmd(cmd, 3, false);
    loop.exec();
}
