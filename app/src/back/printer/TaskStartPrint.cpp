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
    // Made here, the command belongs to the task thread: its signals from the
    // printer thread arrive queued, in order, and execStoped comes last, also
    // for a command dropped unrun when the connection ends.
    auto* cmd = new ComStartPrint(m_file, &TaskStartPrint::updateCall, this);
    QObject::connect(cmd, &ComStartPrint::execAborted, this, &TaskStartPrint::onAborted);
    QObject::connect(cmd, &ComStartPrint::execErrored, this, &TaskStartPrint::onErrored);
    QObject::connect(cmd, &ComStartPrint::execStoped, &loop, &QEventLoop::quit);
    // Refused (no printer): the command has already reported from its
    // destructor, here on this thread.
    if (Singleton<ComMgr>::instance()->putCmd(cmd, 3, false))
        loop.exec();
}
