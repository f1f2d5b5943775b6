/*
 * Adapts the engine's outlines to boost.geometry. Registering IntPoint lets its algorithms read
 * the points as they are, and toRing and toPoly copy a Path or Paths into open, counter-clockwise
 * rings. Each BoostGeo method converts its input and calls one algorithm, with guards for empty
 * input.
 */
#include "ZqsBoostGeo.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/ring.hpp>

BOOST_GEOMETRY_REGISTER_POINT_2D(ClipperLib::IntPoint, ClipperLib::cInt, boost::geometry::cs::cartesian, X, Y)

namespace zqslicer {

namespace bg = boost::geometry;

namespace {

using Ring = bg::model::ring<IntPoint, false, false>;
using Poly = bg::model::polygon<IntPoint, false, false>;

// The two false arguments make the ring counter-clockwise and open, matching Path.
Ring toRing(const Path& p) { return Ring(p.begin(), p.end()); }

Poly toPoly(const Paths& paths)
{
    Poly poly;
    if (paths.empty())
        return poly;
    // The first path becomes the exterior and every later path a hole, so the order of Paths
    // matters.
    poly.outer().assign(paths[0].begin(), paths[0].end());
    for (size_t i = 1; i < paths.size(); ++i) poly.inners().emplace_back(paths[i].begin(), paths[i].end());
    return poly;
}

} // namespace

Path BoostGeo::simplify_ring(const Path& ring, int maxDistance)
{
    // A negative distance or a ring of fewer than four points comes back unchanged.
    if (maxDistance < 0 || ring.size() < 4)
        return ring;
    Ring in = toRing(ring), out;
    bg::simplify(in, out, maxDistance);
    Path result(out.begin(), out.end());
    // The ring is open: a repeated closing point is dropped.
    if (result.size() > 1 && result.front() == result.back())
        result.pop_back();
    return result;
}

IntPoint BoostGeo::get_centroid(const Paths& poly)
{
    if (poly.empty())
        return IntPoint(0, 0);
    IntPoint c(0, 0);
    try {
        // bashein_detmer sums in double, so large integer coordinates do not overflow the area
        // products.
        bg::centroid(toPoly(poly), c, bg::strategy::centroid::bashein_detmer<IntPoint, IntPoint, double>());
    } catch (const bg::centroid_exception&) {
        // A polygon without area has no centroid; its first point stands for it.
        if (!poly[0].empty())
            c = poly[0][0];
    }
    return c;
}

double BoostGeo::get_poly_poly_dist(const Paths& a, const Paths& b)
{
    // An empty side gives distance 0, the same value as touching polygons.
    if (a.empty() || b.empty())
        return 0;
    return bg::distance(toPoly(a), toPoly(b));
}

// covered_by counts points on b's boundary as covered.
bool BoostGeo::is_covered_by_ring(const Path& a, const Path& b) { return bg::covered_by(toRing(a), toRing(b)); }

bool BoostGeo::is_covered_by_poly(const Paths& a, const Paths& b) { return bg::covered_by(toPoly(a), toPoly(b)); }

bool BoostGeo::is_intersect_poly_poly(const Paths& a, const Paths& b)
{
    // An empty polygon never intersects.
    if (a.empty() || b.empty())
        return false;
    return bg::intersects(toPoly(a), toPoly(b));
}

} // namespace zqslicer
