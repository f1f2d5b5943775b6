#pragma once

#include <cstdint>
#include <vector>

#include "PathNode.h"
#include "SupportRecords.h"
#include "clipper.hpp"

namespace support {

// The tally of one node's placement.
struct support_add_info_t {
    int32_t areaPoints = 0; // on rings and centre lines of overhang areas
    int32_t linePoints = 0; // along thin overhang lines
    ClipperLib::Paths areaPaths;
    ClipperLib::Paths linePaths;
};

// Support points on overhang areas (concentric rings one spacing apart,
// centre lines where too narrow) and along thin lines.
class SupportAddPointPoly {
public:
    void initVals(const SupportParam& param, int a, int b);

    static void resetSupportAddInfo(support_add_info_t& info, bool all);
    int addWidePolysPoints(const ClipperLib::Paths& polygons, support_add_info_t& info,
                           std::vector<SupportPath>& out) const;
    void getSupportLayoutPaths(const ClipperLib::Paths& polygons, int s, ClipperLib::Paths& rings,
                               ClipperLib::Paths& innerRings, ClipperLib::Paths& centreLines) const;
    void splitThinPolys(const ClipperLib::Paths& polygons, int s, ClipperLib::Paths& wide, ClipperLib::Paths& medium,
                        ClipperLib::Paths& thin) const;
    int addThinPolysPoints(const ClipperLib::Paths& lines, support_add_info_t& info, std::vector<SupportPath>& out,
                           float spaceRatio) const;
    static float estimateSpaceRatio(const support_add_info_t& info, float ratio, float& lower, float& upper, int n);

    int32_t spacing() const { return m_s; }

private:
    int32_t m_a = 250;
    int32_t m_b = 50;
    int32_t m_s = 36000;
};

} // namespace support
