#pragma once

#include <set>
#include <vector>

#include "GluPoly2Tri.h"
#include "HollowData.h"

namespace support {

// The horizontal patch of the inner shell between two layers: the region
// covered by exactly one of the two interiors (a ceiling where the lower one
// reaches further, a floor where the upper one does). Every point where the
// two layers' contours cross is recorded on both crossing edges, so the walls
// can include it. One object per patch.
class MakePlaneTri {
public:
    // Where an input vertex of the tessellation came from.
    struct VexSource {
        const ClipperLib::Path* contour = nullptr;
        std::vector<HollowPointInfo>* points = nullptr; // extra points of that contour on this patch's side
        int index = 0;                                  // position in the contour
    };

    // Coordinates (x, y, 0 per vertex, units) and triangles of the patch;
    // false when no edge-connected piece reaches `threshold` square units.
    bool makePlaneTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices, std::vector<int>& tris,
                      double threshold);

    // Sizes the extra-point lists to the interiors and their contours.
    static void initNewPointData(HollowLayer& layer);
    void makeTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices, std::vector<int>& tris);
    void processNewVexs(const std::vector<double>& vertices);
    // Turns the blend pair (a, b) of a created vertex into the input edge it
    // lies on; false when no edge fits.
    bool preProcessVexInfo(const std::vector<double>& vertices, const zqmesh::p2t_vex_info_t& p, int& a, int& b,
                           double& wa, double& wb) const;
    void pushNewPointInfo(const zqmesh::p2t_vex_info_t& p, int a, int b, double wa, double wb);
    // The input vertices a vertex was blended from, through created ones.
    void getEndVexIdxs(int v, std::set<int>& ends, std::set<int>& visited) const;

    std::vector<zqmesh::p2t_vex_info_t> newVexInfos;
    std::vector<VexSource> vexSources;
};

} // namespace support
