#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "SupportPartGraph.h"
#include "SupportRecords.h"

namespace support {

// Estimates for every contact how much cross-section of the model above
// pulls on it while the layers above are printed (the peel pull carried down
// to the supports). Far pulls are reduced to the largest one, middle ones to
// one per bucket of layers.
class SupportTraction {
  public:
    void initVals(const SupportParam& param, int a, int b, int startLayer);
    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end);
    void analyzeTraction(support_part_garph_t& graph);

    void addLowersTraction(part_graph_node_t& node, int layer, const ClipperLib::Paths& polygons) const;
    void addDistantTraction(part_graph_node_t& node, const ClipperLib::Paths& polygons) const;
    void mergeTractions(part_intersection_t& record, int layer) const;

    int32_t nearRange() const { return m_nearRange; }
    int32_t fineRange() const { return m_fineRange; }
    const std::vector<int32_t>& bucketTable() const { return m_table; }

  private:
    // Adds one cut to a contact's entry at key: a near one is united with
    // what is there, a distant one kept only if larger.
    static void store(part_intersection_t& contact, int key, ClipperLib::Paths&& x, bool distant);
    // The pulls of one node cut to its contacts and stored, then the contacts
    // above merged.
    void cutNode(part_graph_node_t& node, int layer) const;
    // One pull, less the node's supported area, cut to one contact. `plain`:
    // the pull is known to be a plain area (see RingRuns); returns whether
    // the cut is.
    bool cutPull(const part_graph_node_t& node, const part_intersection_t& contact,
                 const ClipperLib::Paths& pull, bool plain, ClipperLib::Paths& out) const;
    // One node resting on one contact, with at most one contact above.
    static bool isChainLayer(const support_part_garph_t& graph, int layer);
    // cutNode for the layers top down to bottom, all chain layers, with the
    // cuts of different layers overlapping; report(layer) after each layer.
    void cutChain(support_part_garph_t& graph, int top, int bottom,
                  const std::function<void(int)>& report) const;

    // The grown contacts, prepared during analyzeTraction for showing that
    // an entry lies inside one or holds it; then the cut needs no clipping.
    struct ContactShape;
    std::unordered_map<const part_intersection_t*, std::shared_ptr<ContactShape>> m_contactShapes;
    int64_t m_minTractionArea = 1000000;
    int32_t m_startLayer = 0;
    int32_t m_nearRange = 50;
    int32_t m_fineRange = 16;
    std::vector<int32_t> m_table;
    int m_progressBegin = 0;
    int m_progressRange = 0;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
};

} // namespace support
