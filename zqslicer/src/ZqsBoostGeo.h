#pragma once

#include "ZqsPolygon.h"

namespace zqslicer {

// Predicates and measures of boost.geometry on the engine's outlines: a Path
// is a counter-clockwise open ring, Paths a polygon (exterior ring, then holes).
class BoostGeo {
public:
    static Path simplify_ring(const Path& ring, int maxDistance);
    static IntPoint get_centroid(const Paths& poly);
    static double get_poly_poly_dist(const Paths& a, const Paths& b);
    static bool is_covered_by_ring(const Path& a, const Path& b);
    static bool is_covered_by_poly(const Paths& a, const Paths& b);
    static bool is_intersect_poly_poly(const Paths& a, const Paths& b);
};

} // namespace zqslicer
