/*
 * Slices meshes, then contour stacks, into one SliceData and splits the progress range between
 * them. StlSlicer sizes the layers and writes the mesh records first; each SlcSlicer call then
 * appends one record per layer.
 */
#include "SupportSlicer.h"

#include <cmath>

#include "SlcSlicer.h"
#include "StlSlicer.h"

namespace support {

Slicer::Slicer(int areaTolerance, int distanceTolerance)
    : m_areaTolerance(areaTolerance), m_distanceTolerance(distanceTolerance)
{
}

void Slicer::setProgressCallback(ProgressCallback callback, void* context, int begin, int end)
{
    m_callback = callback;
    m_context = context;
    m_begin = begin;
    m_end = end;
}

void Slicer::doSlice(const std::vector<TriMesh>& meshes, const std::vector<SlcInfo>& slcs, float layerHeight,
                     SliceData& out)
{
    const float m9 = 9.0f * static_cast<float>(meshes.size());
    const float s = static_cast<float>(slcs.size());
    // With no meshes and no stacks, neither out nor the progress callback is touched.
    if (m9 + s <= 0.0f)
        return;
    // Meshes take nine times the share of a contour stack.
    const int mid = static_cast<int>(static_cast<float>(m_begin) +
                                     std::roundf(static_cast<float>(m_end - m_begin) * m9 / (s + m9)));
    // Example: 2 meshes, 3 stacks and range 0–100 give 100·18/21 = 85.7, which rounds to mid 86.
    // The stacks then report 86, 90 and 95 after stacks 0, 1 and 2.
    if (!meshes.empty()) {
        StlSlicer stl(m_areaTolerance, m_distanceTolerance);
        stl.setProgressCallback(m_callback, m_context, m_begin, mid);
        stl.doSlice(meshes, layerHeight, out);
    }
    SlcSlicer slc(m_areaTolerance, m_distanceTolerance);
    for (size_t j = 0; j < slcs.size(); ++j) {
        slc.doSlice(slcs[j], layerHeight, out);
        if (m_callback)
            m_callback(static_cast<int>(static_cast<float>(mid) +
                                        static_cast<float>(j) * static_cast<float>(m_end - mid) / s),
                       m_context);
    }
}

} // namespace support
