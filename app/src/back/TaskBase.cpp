/*
 * Builds task error texts and emits a task's signals from an untyped pointer, which must point at
 * a TaskBase, since the cast is unchecked.
 */
#include "TaskBase.h"

#include "TextMgr.h"

QString taskErrorText(const QString& text, bool outOfMemory)
{
    return outOfMemory ? text + "\n" + TextMgr::text(TI_345_OUT_OF_MEMORY_YOU) : text;
}

void emitTaskUpdated(void* task, const TaskStatus& status)
{
    emit static_cast<TaskBase*>(task)->updated(status);
}

void emitTaskErrored(void* task, const TaskError& error)
{
    emit static_cast<TaskBase*>(task)->errored(error);
}
