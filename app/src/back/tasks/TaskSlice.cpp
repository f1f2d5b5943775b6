/*
 * Slices the scene's models on the task thread through SliceMgr. abort sets a stop flag from
 * another thread, and progressCall hands the stop to the driver again at each report. A driver
 * result of 1 counts as an abort, and any other nonzero result counts as a failure.
 */
#include "TaskSlice.h"

#include "GraphMgr.h"
#include "SliceMgr.h"
#include "TextMgr.h"

TaskSlice::TaskSlice() : CommonTask(TI_166_SLICING_MODEL) {}

void TaskSlice::setArgs(const engine::SliceProfile& profile, const QString& outFile, QImage& thumb0,
                        QImage& thumb1)
{
    // Clears the stop left by a previous run, so an old abort does not end the new one.
    m_stop = false;
    m_profile = profile;
    m_outFile = outFile;
    m_thumb0.swap(thumb0);
    m_thumb1.swap(thumb1);
}

void TaskSlice::abort()
{
    // The flag is set before the driver is told, so a report that arrives in between still sees
    // it.
    m_stop = true;
    Singleton<SliceMgr>::instance()->abortSlice();
}

void TaskSlice::progressCall(int percent, void* context)
{
    auto* task = static_cast<TaskSlice*>(context);
    // The driver may have been between slices when the stop came: it has
    // a run of this slice now, which takes it.
    if (task->m_stop)
        Singleton<SliceMgr>::instance()->abortSlice();
    CommonTask::updateCall(percent, context);
}

void TaskSlice::run()
{
    reportProgress(0);
    graph::ModelPtrs models;
    Singleton<GraphMgr>::instance()->getModelList(models);
    // A stop that came while the model list was being gathered ends the run before the driver
    // starts.
    if (m_stop) {
        emit aborted();
        return;
    }
    const int result = Singleton<SliceMgr>::instance()->slice(models, m_profile, m_thumb0, m_thumb1, m_outFile,
                                                              &TaskSlice::progressCall, this);
    // 0 is success and emits nothing here.
    if (result == 1)
        emit aborted();
    else if (result != 0)
        fail(TEC_PROCESS, TextMgr::text(TI_358_SOMETHING_WENT_WRONG_DURING));
}
