#include "SliceMgr.h"

SliceMgr::SliceMgr() : m_factory(new engine::EngineFactory), m_slicer(m_factory->createSlicer()) {}

int SliceMgr::slice(std::vector<std::shared_ptr<graph::Model>>& models, engine::SliceProfile& profile,
                    const QImage& thumb0, const QImage& thumb1, QString& outFile, void (*callback)(int, void*),
                    void* context)
{
    if (!m_slicer)
        return -1;
    return m_slicer->slice(outFile, models, profile, &thumb0, &thumb1, callback, context);
}

void SliceMgr::abortSlice()
{
    if (m_slicer)
        m_slicer->stopSlice();
}
