#pragma once

#include <vector>

#include "HollowData.h"

namespace support {

// Finds the contour vertices of one layer that lie on the contour edges of
// another and records them as extra wall points, so a patch and the wall it
// meets share those vertices.
class InsertPolyPoints {
public:
    // Into A's lowerPoints when `lower`, else its upperPoints.
    static void insertNewPoints(HollowLayer& a, bool lower, const HollowLayer& other);
    // The vertices of `other` that are not vertices of `a`, each once, by X.
    static std::vector<ClipperLib::IntPoint> getNewPoints(const HollowLayer& a, const HollowLayer& other);
    // Records the points of `sorted` that lie on the edge from `start` to
    // `end` (the edge ending at vertex `edgeIndex`).
    static void insertEdgePoints(const std::vector<ClipperLib::IntPoint>& sorted, const ClipperLib::IntPoint& start,
                                 const ClipperLib::IntPoint& end, std::vector<HollowPointInfo>& points,
                                 int edgeIndex);
    // Squared distance of p from the segment a-b; `ratio` is p's unclamped
    // position along it.
    static double segmentDistPoint2(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                                    const ClipperLib::IntPoint& p, double& ratio);
};

} // namespace support
