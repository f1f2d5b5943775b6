/*
 * Lays out support points over a part graph built from the slices, in four stages run in a fixed
 * order: graph creation, handling of existing supports, traction analysis and point placement.
 * initVals hands every stage the same area and distance tolerances and the lowest non-empty layer,
 * and placement also gets an end layer per model part. setProgressCallback splits one progress
 * range between the stages. m_graph is built, read and changed by all stages within one makeLayout
 * call, then released before it returns.
 */
#include "SupportLayoutProj.h"

#include <cmath>

namespace support {

namespace {
// std::round sends halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double v) { return static_cast<int>(std::round(v)); }
} // namespace

void SupportLayoutProj::setProgressCallback(ProgressCallback callback, void* context, int begin, int end,
                                            bool hasExisting)
{
    const double delta = end - begin;
    int g, e, d, m;
    // With begin 0 and end 100 and existing supports: graph 0-36, existing 38-43, traction 43-75,
    // placement 75-100, and 36-38 goes to no stage. Without them: graph 0-35, an empty existing
    // range at 35, traction 35-75, placement 75-100.
    if (hasExisting) {
        g = roundHalfAway(0.36 * delta + begin);
        e = roundHalfAway(0.02 * delta + g);
        d = roundHalfAway(0.05 * delta + e);
        m = roundHalfAway(0.32 * delta + d);
    } else {
        d = roundHalfAway(0.35 * delta + begin);
        g = e = d;
        m = roundHalfAway(0.4 * delta + d);
    }
    m_createGraph.setProgressCallback(callback, context, begin, g);
    m_procOld.setProgressCallback(callback, context, e, d);
    m_traction.setProgressCallback(callback, context, d, m);
    m_addPoint.setProgressCallback(callback, context, m, end);
}

// Index of the first layer holding any polygon; 0 also when every layer is empty.
int SupportLayoutProj::getBottomLayer(const SliceData& slices)
{
    for (size_t k = 0; k < slices.layers.size(); ++k)
        for (const SliceRecord& r : slices.layers[k].parts)
            if (!r.polygons.empty())
                return static_cast<int>(k);
    return 0;
}

// Part ids come from layer 0 and are paired with modelBoxes by position, as many as the shorter
// list holds; a repeated id keeps its first value. Without bottom support the end is the layer
// count. With it, for thickness 1, box min z 0.5 and layer 0.05 the end is round(1.5 / 0.05) = 30;
// results are clamped to 0..2e9, and a non-finite quotient gives 0.
std::map<int32_t, int32_t> SupportLayoutProj::getEndLayerMap(const SliceData& slices, const SupportParam& param,
                                                             const std::vector<zqmesh::AABB>& modelBoxes)
{
    std::map<int32_t, int32_t> ends;
    if (slices.layers.empty() || modelBoxes.empty())
        return ends;
    const auto& records = slices.layers[0].parts;
    for (size_t i = 0; i < modelBoxes.size() && i < records.size(); ++i) {
        int32_t value = static_cast<int32_t>(slices.layers.size());
        if (param.bottomSupport) {
            const float layers = std::roundf((param.bottomThickness + modelBoxes[i].min.z) / param.layerHeight);
            value = std::isfinite(layers) ? std::max(0, static_cast<int32_t>(std::min(layers, 2.0e9f))) : 0;
        }
        ends.emplace(records[i].id, value);
    }
    return ends;
}

void SupportLayoutProj::initVals(const SliceData& slices, const SupportParam& param,
                                 const std::vector<zqmesh::AABB>& modelBoxes)
{
    const int bottom = getBottomLayer(slices);
    const auto ends = getEndLayerMap(slices, param, modelBoxes);
    m_areaTolerance = 250;
    m_distanceTolerance = 50;
    m_createGraph.initVals(param, m_areaTolerance, m_distanceTolerance, bottom);
    m_traction.initVals(param, m_areaTolerance, m_distanceTolerance, bottom);
    m_procOld.initVals(param, m_areaTolerance, m_distanceTolerance);
    m_addPoint.initVals(param, m_areaTolerance, m_distanceTolerance, bottom, ends);
}

void SupportLayoutProj::makeLayout(const SliceData& slices, const SupportParam& param,
                                   const std::vector<zqmesh::AABB>& modelBoxes, std::vector<SupportPath>& paths,
                                   const ExistingPoints& existing)
{
    // Every stage needs its tolerances and bottom layer before it touches the graph.
    initVals(slices, param, modelBoxes);
    // The centre lines of thin rims are read first by the existing-support
    // step, else only by placement: without existing supports they are made
    // alongside the traction analysis, which does not read them.
    m_createGraph.setDeferLines(existing.empty());
    m_createGraph.createGraph(slices, m_graph);
    ExistingPoints placed;
    // Existing points are first matched to graph parts; only those placed are used for the polygon
    // step.
    m_procOld.preProcOldSupPoints(m_graph, existing, placed);
    m_procOld.procOldSupPolys(m_graph, placed);
    // Traction builds pending rim lines on demand through the callback, for the indices
    // pendingLines lists.
    m_traction.analyzeTraction(
        m_graph, [this](size_t i) { m_createGraph.makeLines(i); }, m_createGraph.pendingLines());
    m_createGraph.clearPendingLines();
    m_addPoint.addSupportPoints(m_graph, paths);
    // Swapping with an empty graph frees its memory, which clear alone would keep.
    support_part_garph_t().swap(m_graph);
}

} // namespace support
