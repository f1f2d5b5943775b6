#pragma once

#include <vector>

#include "PathNode.h"
#include "clipper.hpp"

namespace support {

// Evenly spaced support points along one polyline.
class SupportAddPointPath {
public:
    // Places round(length / spacing) points (at least one), the first half a
    // step from the start; each becomes a new support path. Returns the count.
    static int addPathPoints(const ClipperLib::Path& polyline, int spacing, int tolerance,
                             std::vector<SupportPath>& out);
    // Walks `distance` along the polyline from the point at fractional vertex
    // position `position`, snapping to a vertex within `tolerance`.
    static void nextPoint(const ClipperLib::Path& polyline, ClipperLib::IntPoint& point, double& position,
                          double distance, int tolerance);

    static SupportPath newPath(const ClipperLib::IntPoint& p);
};

} // namespace support
