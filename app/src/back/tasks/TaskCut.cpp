/*
 * Cuts the models handed in while idle, through the facade on the task thread; the task keeps the
 * models after the run.
 */
#include "TaskCut.h"

#include "GraphMgr.h"

TaskCut::TaskCut() : SceneOpTask(TI_158_CUTTING_MODEL, TEC_CUT, TI_325_SOMETHING_WENT_WRONG_DURING) {}

void TaskCut::setArgs(const Models& models, bool keepPartsPos)
{
    m_models = models;
    m_keepPartsPos = keepPartsPos;
}

void TaskCut::run()
{
    runOperation(KeepModels, [this] {
        return Singleton<GraphMgr>::instance()->cutPickedModel(m_models, m_keepPartsPos, &CommonTask::updateCall,
                                                               this);
    });
}
