#include "TaskSlice.h"

#include "GraphMgr.h"
#include "SliceMgr.h"
#include "TextMgr.h"

TaskSlice::TaskSlice() : CommonTask(TI_166_SLICING_MODEL) {}

void TaskSlice::setArgs(const engine::SliceProfile& profile, const QString& outFile, QImage& thumb0,
                        QImage& thumb1)
{
    m_profile = profile;
    m_outFile = outFile;
    m_thumb0.swap(thumb0);
    m_thumb1.swap(thumb1);
}

void TaskSlice::abort()
{
    Singleton<SliceMgr>::instance()->abortSlice();
}

void TaskSlice::run()
{
    reportProgress(0);
    graph::ModelPtrs models;
    Singleton<GraphMgr>::instance()->getModelList(models);
    const int result = Singleton<SliceMgr>::instance()->slice(models, m_profile, m_thumb0, m_thumb1, m_outFile,
                                                              &CommonTask::updateCall, this);
    if (result == 1)
        emit aborted();
    else if (result != 0)
        fail(TEC_PROCESS, TextMgr::text(TI_358_SOMETHING_WENT_WRONG_DURING));
}
