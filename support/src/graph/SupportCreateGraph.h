#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SliceData.h"
#include "SupportPartGraph.h"
#include "SupportRecords.h"

namespace support {

// Builds the layer part graph from the slices: nodes, contacts with the layer
// below, overhangs, and removal of tiny bottom stubs under widening shapes.
class SupportCreateGraph {
  public:
    void initVals(const SupportParam& param, int a, int b, int startLayer);
    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end);
    void createGraph(const SliceData& slices, support_part_garph_t& graph);

    void createLayerNodes(const SliceData& slices, support_part_garph_t& graph);
    void calcIntersectionAndOverhang(support_part_garph_t& graph);
    void removeThinBottomNodes(support_part_garph_t& graph);
    // Takes from R the part of it that M carries; false when they do not touch.
    bool intersectAndDiffLower(ClipperLib::Paths& rest, AABB2i& box, const part_graph_node_t& lower,
                               ClipperLib::Paths& contact) const;
    void addIntersection(part_graph_node_t& upper, part_graph_node_t& lower,
                         const ClipperLib::Paths& contact) const;
    void addOverhangs(part_graph_node_t& node, const ClipperLib::Paths& overhang);
    static double getUpperArea(const part_graph_node_t& node, int depth);
    void recalcOverhangs(part_graph_node_t& node);

    // With deferLines, createGraph leaves the centre lines of rims within
    // reach (the slow part) to makeLines(i), i < pendingLines(): they are
    // independent of each other and of the traction analysis, and each
    // writes the lines of one overhang of one node, so they can run while
    // other work goes on. clearPendingLines forgets what is left.
    void setDeferLines(bool defer) { m_deferLines = defer; }
    size_t pendingLines() const { return m_pendingList.size(); }
    const part_graph_node_t* pendingNode(size_t i) const { return m_pendingList[i]->node; }
    const part_overhang_t* pendingOverhang(size_t i) const { return m_pendingList[i]->overhang; }
    void makeLines(size_t i);
    void clearPendingLines();

    int32_t reach() const { return m_reach; }
    int32_t overhangOpenRadius() const { return m_overhangOpen; }
    int64_t tipArea() const { return m_tipArea; }

  private:
    struct PendingLines {
        const part_graph_node_t* node;
        part_overhang_t* overhang;
        ClipperLib::Paths part;
    };
    void dropPendingLines(const part_graph_node_t& node);

    bool m_deferLines = false;
    std::vector<std::vector<PendingLines>> m_pendingByLayer; // each layer filled by its own item
    std::vector<PendingLines*> m_pendingList;
    int32_t m_a = 250;
    int32_t m_b = 50;
    int32_t m_reach = 27000;
    int32_t m_outlineOpen = 500;
    int32_t m_overhangOpen = 500;
    // Areas are 64-bit: a wide post spacing or tip squares past 32 bits.
    int64_t m_minContactArea = 1000000;
    int64_t m_minOverhangArea = 250000;
    int64_t m_minRemainingArea = 250000;
    int64_t m_tipArea = 0;
    int32_t m_startLayer = 0;
    int m_progressBegin = 0;
    int m_progressRange = 0;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
};

} // namespace support
