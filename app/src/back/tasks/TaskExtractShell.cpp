/*
 * Hollows the given models through the facade on the task thread. The stored shell settings are
 * converted only when the run starts, and the models are released after every run.
 */
#include "TaskExtractShell.h"

#include "GraphMgr.h"

TaskExtractShell::TaskExtractShell()
    : SceneOpTask(TI_162_EXTRACTING_SHELLS_OF_SELECTED, TEC_EXTRACT_SHELL, TI_352_AN_ERROR_OCCURS_WHEN)
{
}

void TaskExtractShell::setArgs(const Models& models, const CfgExtractShell& cfg)
{
    m_models = models;
    m_shellCfg = cfg;
}

void TaskExtractShell::run()
{
    runOperation(ReleaseModels, [this] {
        return Singleton<GraphMgr>::instance()->extractShellModel(m_models, hollowParamOf(m_shellCfg),
                                                                  &CommonTask::updateCall, this);
    });
}
