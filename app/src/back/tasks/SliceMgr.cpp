#include "SliceMgr.h"

SliceMgr::SliceMgr() : m_factory(new engine::EngineFactory), m_slicer(m_factory->createSlicer()) {}

SliceMgr::SliceMgr(std::unique_ptr<engine::Slicer> slicer)
    : m_factory(new engine::EngineFactory), m_slicer(std::move(slicer))
{
}

SliceMgr::~SliceMgr() = default;

int SliceMgr::slice(std::vector<std::shared_ptr<graph::Model>>& models, engine::SliceProfile& profile,
                    const QImage& thumb0, const QImage& thumb1, QString& outFile, void (*callback)(int, void*),
                    void* context)
{
    // Without a driver nothing is written: a failure, never a silent success.
    if (!m_slicer)
        return -1;
    // An empty picture (the view could not draw one) goes as no preview: the
    // driver would fail the whole slice on it.
    return m_slicer->slice(outFile, models, profile, thumb0.isNull() ? nullptr : &thumb0,
                           thumb1.isNull() ? nullptr : &thumb1, callback, context);
}

void SliceMgr::abortSlice()
{
    if (m_slicer)
        m_slicer->stopSlice();
}

std::unique_ptr<engine::Slicer> SliceMgr::replaceSlicer(std::unique_ptr<engine::Slicer> slicer)
{
    m_slicer.swap(slicer);
    return slicer;
}
