/*
 * Runs the scene's support preparation on the task thread, using settings the GUI thread hands in
 * through setConfig. The mutex and the running flag stop those settings from changing once a run
 * has copied them.
 */
#include "TaskPrepareSupport.h"

#include "GraphMgr.h"

TaskPrepareSupport::TaskPrepareSupport()
    : SceneOpTask(TI_161_PREPROCESSING_FOR_ADDING_SUPPORTS, TEC_PROCESS, TI_351_AN_ERROR_OCCURS_WHEN)
{
}

bool TaskPrepareSupport::setConfig(const SupportPref& pref)
{
    QMutexLocker locker(&m_lock);
    if (m_running)
        return false;
    m_supportPref = pref;
    return true;
}

void TaskPrepareSupport::run()
{
    support::SupportParam param;
    {
        QMutexLocker locker(&m_lock);
        m_running = true;
        // The settings are converted under the lock, so a setConfig that races the start either
        // lands before this copy or is refused.
        param = supportParamOf(m_supportPref);
    }
    // Clears the flag on every way out of run, including an exception from the operation, so that
    // setConfig accepts settings again.
    struct Done {
        std::atomic<bool>& running;
        ~Done() { running = false; }
    } done{m_running};
    runOperation(KeepModels, [this, &param] {
        return Singleton<GraphMgr>::instance()->prepareSupport(&CommonTask::updateCall, this, param);
    });
}
