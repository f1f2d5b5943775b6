/*
 * Generates supports through the facade on the task thread. The preferences are converted only
 * when the run starts, and the models are released after every run, even on an exception.
 */
#include "TaskGenSupport.h"

#include "GraphMgr.h"

TaskGenSupport::TaskGenSupport()
    : SceneOpTask(TI_160_GENERATING_SUPPORT_STRUCTURES, TEC_SUPPORT, TI_308_SOMETHING_WENT_WRONG_DURING)
{
}

void TaskGenSupport::setArgs(const Models& models, const SupportPref& pref)
{
    m_models = models;
    m_supportPref = pref;
}

void TaskGenSupport::run()
{
    runOperation(ReleaseModels, [this] {
        return Singleton<GraphMgr>::instance()->generateSupport(m_models, supportParamOf(m_supportPref),
                                                                &CommonTask::updateCall, this);
    });
}
