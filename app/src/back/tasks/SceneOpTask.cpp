/*
 * Builds a scene-operation task with its error code and text, and reports any nonzero result as
 * one error.
 */
#include "SceneOpTask.h"

SceneOpTask::SceneOpTask(TextId description, int errorCode, TextId errorText)
    : CommonTask(description), m_errorCode(errorCode), m_errorText(errorText)
{
}

void SceneOpTask::failOn(int result)
{
    if (result != SOR_DONE)
        emitTaskErrored(this, TaskError{m_errorCode, sceneOpErrorText(m_errorText, result)});
}
