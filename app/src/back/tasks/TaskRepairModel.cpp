/*
 * Passes the models set by setModelList to the scene's mesh repair inside runOperation, with
 * progress going through CommonTask::updateCall and this task as context.
 */
#include "TaskRepairModel.h"

#include "GraphMgr.h"

TaskRepairModel::TaskRepairModel()
    : SceneOpTask(TI_167_REPAIRING_MODEL, TEC_REPAIR, TI_354_SOMETHING_WENT_WRONG_DURING)
{
}

void TaskRepairModel::setModelList(const Models& models)
{
    m_models = models;
}

void TaskRepairModel::run()
{
    runOperation(KeepModels, [this] {
        return Singleton<GraphMgr>::instance()->repairModel(m_models, &CommonTask::updateCall, this);
    });
}
