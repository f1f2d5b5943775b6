#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "PathNode.h"
#include "SupportAddPointOverhang.h"
#include "SupportPartGraph.h"
#include "SupportRecords.h"

namespace support {

// Walks the layer part graph bottom up: carries the support of the nodes
// below into each node, places new points on what is left of its overhangs,
// and marks the area around them as supported for the layers above.
class SupportAddPoint {
  public:
    void initVals(const SupportParam& param, int a, int b, int startLayer,
                  const std::map<int32_t, int32_t>& endLayers);
    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end);
    // Appends one new support path per point; returns how many were appended.
    // Centre lines still being made while points are placed: the overhangs
    // whose lines must not be read yet, and a wait until a node's are made.
    struct PendingLines {
        std::function<bool(const part_overhang_t&)> pending;
        std::function<void(const part_graph_node_t&)> waitFor;
    };
    int addSupportPoints(support_part_garph_t& graph, std::vector<SupportPath>& out,
                         const PendingLines* lines = nullptr);

    // Carries the support of the nodes below into the node and cuts the pulls
    // from above and the overhangs by it.
    void diffSupportedPolys(part_graph_node_t& node) const;
    void limitThinNodeSupportPolys(part_graph_node_t& node) const;
    static float getMaxTractionValue(const part_graph_node_t& node);
    void updateSupportPolys(part_graph_node_t& node, const ClipperLib::Paths& covered) const;
    void updateBottomSupportPolys(support_part_garph_t& graph) const;

    int32_t reach() const { return m_reach; }
    float areaPerPoint() const { return m_areaPerPoint; }
    float areaRatio() const { return m_areaRatio; }

  private:
    // The three steps of diffSupportedPolys.
    void carrySupportedArea(part_graph_node_t& node) const;
    void cutTractions(part_graph_node_t& node) const;
    void trimOverhangs(part_graph_node_t& node) const;

    int32_t m_a = 250;
    int32_t m_b = 50;
    int32_t m_reach = 27000;
    float m_areaPerPoint = 0.0f;
    float m_areaRatio = 15.0f;
    int32_t m_startLayer = 0;
    std::map<int32_t, int32_t> m_endLayers;
    int32_t m_maxEndLayer = 0;
    SupportAddPointOverhang m_overhang;
    int m_progressBegin = 0;
    int m_progressRange = 0;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
};

} // namespace support
