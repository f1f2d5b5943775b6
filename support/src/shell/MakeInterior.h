#pragma once

#include <cstdint>
#include <vector>

#include "HollowData.h"
#include "SupportRecords.h"

namespace support {

// Each layer's interior at the shell thickness: every part of the outline
// offset inward (the raw interior), then cut down to what lies inside the raw
// interiors of the layers within the thickness above and below, so floors and
// ceilings keep the thickness too.
class MakeInterior {
public:
    void initVals(const HollowParam& param);
    // Reports inside [begin, end].
    void setCallback(ProgressCallback callback, void* context, float begin, float end);

    // Raw interiors, interiors, then drops the outline and raw contours.
    void makeInterior(HollowData& data);
    void genRawInterior(HollowData& data);
    void genInterior(HollowData& data);
    // Drops the contours of every outline and raw interior; their boxes stay.
    static void clearObsoletePolys(HollowData& data);

    // Cuts the working set down to the raw interiors of the layer's parts
    // whose boxes meet its box; empty when none does.
    void intersectLayer(HollowPoly& work, const HollowLayer& layer) const;
    // Separates contours that meet in a shared vertex, then splits the set
    // into parts (outer contour and its holes), appended to `parts`.
    void splitInteriorParts(HollowPoly& work, std::vector<ClipperLib::Paths>& parts) const;

    // Values in 0.0001 mm (areas in square units).
    int64_t layerHeight() const { return m_layerHeight; }
    int64_t thickness() const { return m_thickness; }
    int shellLayers() const { return m_shellLayers; }
    int layerStep() const { return m_layerStep; }
    int64_t areaTolerance() const { return m_areaTolerance; }
    int64_t distanceTolerance() const { return m_distanceTolerance; }
    int64_t minArea() const { return m_minArea; }

private:
    void report(float fraction) const;

    int64_t m_layerHeight = 0;
    int64_t m_thickness = 0;
    int m_shellLayers = 0;
    int m_layerStep = 1;
    int64_t m_areaTolerance = 0;
    int64_t m_distanceTolerance = 0;
    int64_t m_minArea = 0;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
    float m_progressBegin = 0.0f;
    float m_progressRange = 0.0f;
};

} // namespace support
