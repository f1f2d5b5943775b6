/*
 * Resamples an SLC contour stack onto the shared integer layer grid. doSlice maps the stack's z
 * span through the matrix and samples each output layer at its mid-height. It then passes the
 * source layer found there to convertPolys, which applies the x and y rows, scales to 0.0001 mm
 * and simplifies the outlines.
 */
#include "SlcSlicer.h"

#include <algorithm>
#include <cmath>

#include "SupportPolygon.h"

#include "SlcData.h"

namespace support {

SlcSlicer::SlcSlicer(int areaTolerance, int distanceTolerance)
    : m_areaTolerance(areaTolerance), m_distanceTolerance(distanceTolerance)
{
}

void SlcSlicer::convertPolys(const std::vector<std::vector<zqmesh::Vector2>>& contours, const zqmesh::Matrix4& m,
                             ClipperLib::Paths& out) const
{
    out.clear();
    for (const auto& contour : contours) {
        if (contour.empty())
            continue;
        ClipperLib::Path path;
        path.reserve(contour.size());
        // The last point is skipped as the repeated closing point, so a one-point contour yields
        // an empty path.
        for (size_t i = 0; i + 1 < contour.size(); ++i) {
            const zqmesh::Vector2& p = contour[i];
            const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][3];
            const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][3];
            path.emplace_back(static_cast<ClipperLib::cInt>(std::round(static_cast<double>(x) * 10000.0)),
                              static_cast<ClipperLib::cInt>(std::round(static_cast<double>(y) * 10000.0)));
        }
        out.push_back(std::move(path));
    }
    Polygon::optimizePolygons(out, m_areaTolerance, m_distanceTolerance, 179.9f);
}

void SlcSlicer::doSlice(const SlcInfo& info, float layerHeight, SliceData& out)
{
    if (!info.slc || !(layerHeight > 0.0f))
        return;
    const zqmesh::slc_data_t& slc = *info.slc;
    const zqmesh::Matrix4& m = info.matrix;
    const int n = static_cast<int>(slc.layers.size());
    const float zA = m[2][2] * slc.minZ + m[2][3];
    // zA and zB are the placed z of the stack's bottom and top faces; a negative m[2][2] flips the
    // stack and makes zA the top.
    const float zB = m[2][2] * (slc.minZ + static_cast<float>(n) * slc.thickness) + m[2][3];
    const float top = std::max(zA, zB);
    const float bottom = std::min(zA, zB);
    // Stacks placed absurdly high are capped at a million layers (100 m at 0.1 mm).
    // Stacks placed absurdly high are capped at a million layers (100 m at 0.1 mm).
    const float count = (0.5f * layerHeight + top) / layerHeight;
    // Layers reach up to the stack's top: a top of 10 mm at 0.1 mm gives (0.05 + 10) / 0.1 =
    // 100.5, so 100 layers; under one layer nothing is sliced.
    if (!(count >= 1.0f))
        return;
    const size_t layers = static_cast<size_t>(std::min(count, 1.0e6f));

    // The new record's id is the number of models already in layer 0, which is also its position
    // in every layer.
    const size_t id = out.layers.empty() ? 0 : out.layers[0].parts.size();
    if (out.layers.size() < layers) {
        // New layers get an empty record per model already sliced, so positions stay aligned.
        LayerData blank;
        if (!out.layers.empty())
            for (const SliceRecord& r : out.layers[0].parts) blank.parts.push_back(SliceRecord{r.id, {}});
        out.layers.resize(layers, blank);
    }
    const float step = std::fabs(m[2][2]) * slc.thickness;
    for (size_t k = 0; k < out.layers.size(); ++k) {
        SliceRecord record;
        record.id = static_cast<int32_t>(id);
        if (step > 0.0f) {
            // Index of the source layer at this layer's mid-height: bottom 2 mm, step 0.05 mm and
            // k = 30 at 0.1 mm give (3.05 − 2) / 0.05 = 21. On a flipped stack the index counts
            // down from the top.
            const float f = ((static_cast<float>(k) + 0.5f) * layerHeight - bottom) / step;
            if (f >= 0.0f && f < static_cast<float>(n)) {
                int i = static_cast<int>(f);
                if (zA > zB)
                    i = n - 1 - i;
                convertPolys(slc.layers[static_cast<size_t>(i)], m, record.polygons);
            }
        }
        out.layers[k].parts.push_back(std::move(record));
    }
}

} // namespace support
