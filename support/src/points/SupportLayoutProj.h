/*
 * Declares the driver that owns one of each placement stage and the part graph they share, with
 * static helpers that derive the bottom layer and per-part end layers from the slices.
 */
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "AABB.h"
#include "PathNode.h"
#include "SliceData.h"
#include "SupportAddPoint.h"
#include "SupportCreateGraph.h"
#include "SupportPartGraph.h"
#include "SupportProcOld.h"
#include "SupportRecords.h"
#include "SupportTraction.h"

namespace support {

// Runs the point-placement stages on the layer part graph: graph, existing
// supports, traction, points. Its output is one support path per new point.
class SupportLayoutProj {
public:
    using ExistingPoints = std::vector<std::pair<SupportPoint, float>>;

    // Divides begin to end among the four stages; hasExisting gives the existing-support step its
    // own share.
    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end, bool hasExisting);
    void makeLayout(const SliceData& slices, const SupportParam& param, const std::vector<zqmesh::AABB>& modelBoxes,
                    std::vector<SupportPath>& paths, const ExistingPoints& existing);
    void initVals(const SliceData& slices, const SupportParam& param, const std::vector<zqmesh::AABB>& modelBoxes);
    static int getBottomLayer(const SliceData& slices);
    static std::map<int32_t, int32_t> getEndLayerMap(const SliceData& slices, const SupportParam& param,
                                                     const std::vector<zqmesh::AABB>& modelBoxes);

private:
    int32_t m_areaTolerance = 250;
    int32_t m_distanceTolerance = 50;
    // Filled during makeLayout and released before it returns.
    support_part_garph_t m_graph;
    SupportCreateGraph m_createGraph;
    SupportTraction m_traction;
    SupportProcOld m_procOld;
    SupportAddPoint m_addPoint;
};

} // namespace support
