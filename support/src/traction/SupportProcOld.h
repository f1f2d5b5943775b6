#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "PathNode.h"
#include "SupportPartGraph.h"
#include "SupportRecords.h"

namespace support {

// Supports that stay on the models: the area around each of their top points
// counts as supported, and thin overhang lines they already hold below are
// dropped.
class SupportProcOld {
public:
    using OldSupport = std::pair<SupportPoint, float>; // top point, tip diameter in mm

    void initVals(const SupportParam& param, int a, int b);
    void setProgressCallback(ProgressCallback callback, void* context, int begin, int end);

    // Moves each top point down the solid column under it; points in no node are dropped.
    void preProcOldSupPoints(const support_part_garph_t& graph, const std::vector<OldSupport>& existing,
                             std::vector<OldSupport>& placed) const;
    void procOldSupPolys(support_part_garph_t& graph, const std::vector<OldSupport>& placed);
    ClipperLib::Paths makeSupPolys(const ClipperLib::IntPoint& centre, float tipDiameter) const;
    void excludeOvercloseOverhang(part_graph_node_t& node, const ClipperLib::Paths& supported) const;

    int32_t margin() const { return m_margin; }

private:
    int32_t m_a = 250;
    int32_t m_b = 50;
    int32_t m_radiusScale = 0;
    int32_t m_margin = 0;
    int32_t m_layerStep = 1000;
    int m_progressBegin = 0;
    int m_progressRange = 0;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
};

} // namespace support
