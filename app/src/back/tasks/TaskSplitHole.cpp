/*
 * Passes the models set by setArgs to the scene's hole splitting inside runOperation, with
 * progress through CommonTask::updateCall; ReleaseModels is the mode that lets them go afterwards.
 */
#include "TaskSplitHole.h"

#include "GraphMgr.h"

TaskSplitHole::TaskSplitHole() : SceneOpTask(TI_159_SPLITING_HOLES, TEC_HOLE, TI_334_SOMTHING_WENT_WRONG_DURING) {}

void TaskSplitHole::setArgs(const Models& models)
{
    m_models = models;
}

void TaskSplitHole::run()
{
    runOperation(ReleaseModels, [this] {
        return Singleton<GraphMgr>::instance()->splitModelHole(m_models, &CommonTask::updateCall, this);
    });
}
