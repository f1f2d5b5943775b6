/*
 * Wraps boost.geometry operations for ClipperLib paths. Each method converts its input into local
 * boost types with the same int64 coordinates, runs one difference, intersection, centroid,
 * distance or relate, and writes line results back as Paths. A Paths value is read as one polygon
 * whose first path is the outer ring and whose later paths are holes. The rings are open and
 * counter-clockwise by their template arguments, and bg::correct fixes winding before use.
 */
#include "BoostGeo.h"

#include <cmath>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/ring.hpp>

namespace bg = boost::geometry;

namespace support {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Own boost.geometry types, converted at the boundary: registering the
// ClipperLib containers themselves would tie every other user of boost.geometry
// in the program to one reading of std::vector<IntPoint>.
namespace {

using BgPoint = bg::model::d2::point_xy<int64_t>;
using BgLine = bg::model::linestring<BgPoint>;
using BgMultiLine = bg::model::multi_linestring<BgLine>;
using BgRing = bg::model::ring<BgPoint, false, false>;
using BgPolygon = bg::model::polygon<BgPoint, false, false>;

BgLine toLine(const Path& path)
{
    BgLine line;
    line.reserve(path.size());
    for (const IntPoint& p : path) line.emplace_back(p.X, p.Y);
    return line;
}

Path toPath(const BgLine& line)
{
    Path path;
    path.reserve(line.size());
    for (const BgPoint& p : line) path.emplace_back(p.x(), p.y());
    return path;
}

BgRing toRing(const Path& path)
{
    BgRing ring;
    ring.reserve(path.size());
    for (const IntPoint& p : path) ring.emplace_back(p.X, p.Y);
    return ring;
}

BgPolygon toPolygon(const Paths& paths)
{
    BgPolygon poly;
    if (paths.empty())
        return poly;
    // correct reverses any ring whose winding disagrees with the counter-clockwise outer ring the
    // type declares.
    poly.outer() = toRing(paths[0]);
    for (size_t i = 1; i < paths.size(); ++i) poly.inners().push_back(toRing(paths[i]));
    bg::correct(poly);
    return poly;
}

// Only the first path is checked, so an empty outer ring makes the polygon count as empty even if
// holes follow.
bool isEmpty(const Paths& polygon)
{
    return polygon.empty() || polygon[0].empty();
}

void appendLines(const BgMultiLine& lines, Paths& out)
{
    for (const BgLine& l : lines) out.push_back(toPath(l));
}

IntPoint toIntPoint(const BgPoint& p) { return IntPoint(p.x(), p.y()); }

} // namespace

void BoostGeo::diffLinestrPolys(const Path& line, const Paths& polygon, Paths& out)
{
    // With nothing to subtract, the line is appended whole.
    if (isEmpty(polygon)) {
        out.push_back(line);
        return;
    }
    BgMultiLine pieces;
    bg::difference(toLine(line), toPolygon(polygon), pieces);
    appendLines(pieces, out);
}

void BoostGeo::diffLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out)
{
    if (isEmpty(polygon)) {
        // lines and out may be the same object. Self-assignment is skipped, and below, result is
        // built apart and swapped in so lines is read in full before out changes.
        if (&lines != &out)
            out = lines;
        return;
    }
    const BgPolygon poly = toPolygon(polygon);
    Paths result;
    for (const Path& line : lines) {
        BgMultiLine pieces;
        bg::difference(toLine(line), poly, pieces);
        appendLines(pieces, result);
    }
    // Unlike diffLinestrPolys, which appends, this replaces out with the pieces.
    out.swap(result);
}

void BoostGeo::intersectLinestrMultiPolys(const Path& line, const std::vector<Paths>& parts, Paths& out)
{
    const BgLine l = toLine(line);
    // Each part is intersected on its own, so a stretch lying inside two overlapping parts is
    // appended twice.
    for (const Paths& part : parts) {
        if (isEmpty(part))
            continue;
        BgMultiLine pieces;
        bg::intersection(l, toPolygon(part), pieces);
        appendLines(pieces, out);
    }
}

void BoostGeo::intersectLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out)
{
    // An empty polygon adds nothing to out.
    if (isEmpty(polygon))
        return;
    const BgPolygon poly = toPolygon(polygon);
    for (const Path& line : lines) {
        BgMultiLine pieces;
        bg::intersection(toLine(line), poly, pieces);
        appendLines(pieces, out);
    }
}

IntPoint BoostGeo::getPolysCentroid(const Paths& polygon)
{
    // Coordinates are turned into doubles so the centroid is computed in floating point rather
    // than in int64.
    bg::model::d2::point_xy<double> c(0.0, 0.0);
    bg::model::polygon<bg::model::d2::point_xy<double>, false, false> poly;
    for (size_t i = 0; i < polygon.size(); ++i) {
        bg::model::ring<bg::model::d2::point_xy<double>, false, false> ring;
        for (const IntPoint& p : polygon[i]) ring.emplace_back(double(p.X), double(p.Y));
        if (i == 0)
            poly.outer() = ring;
        else
            poly.inners().push_back(ring);
    }
    bg::correct(poly);
    bg::centroid(poly, c);
    // The casts truncate toward zero, so a centroid x of -2.7 becomes -2 and 2.7 becomes 2.
    return IntPoint(static_cast<ClipperLib::cInt>(c.x()), static_cast<ClipperLib::cInt>(c.y()));
}

namespace {

// Mean of the segment midpoints weighted by segment length, all in integers;
// a set of zero total length gives the origin.
template <class Geometry>
IntPoint lineCentroid(const Geometry& g)
{
    // A single point is its own centroid.
    if (bg::num_points(g) == 1) {
        BgPoint c;
        bg::centroid(g, c);
        return toIntPoint(c);
    }
    // With integer coordinates, any two distinct points lie at least 1 apart, so the truncated
    // length is zero only when every point coincides. No points at all throws centroid_exception.
    if (static_cast<int64_t>(bg::length(g)) == 0) {
        if (bg::num_points(g) == 0)
            throw bg::centroid_exception();
        return IntPoint(0, 0);
    }
    BgPoint c;
    bg::centroid(g, c);
    return toIntPoint(c);
}

} // namespace

IntPoint BoostGeo::getLinestrCentroid(const Path& line)
{
    return lineCentroid(toLine(line));
}

IntPoint BoostGeo::getLinestrsCentroid(const Paths& lines)
{
    BgMultiLine ml;
    for (const Path& l : lines) ml.push_back(toLine(l));
    return lineCentroid(ml);
}

double BoostGeo::getPolysPolysDist(const Paths& a, const Paths& b)
{
    return bg::distance(toPolygon(a), toPolygon(b));
}

bool BoostGeo::isCoveredByRing(const Path& path, const Path& ring)
{
    // An empty path counts as covered.
    if (path.empty())
        return true;
    BgRing r = toRing(ring);
    bg::correct(r);
    BgLine closed = toLine(path);
    // Repeating the first point closes the path, so its edge back to the start is tested too.
    closed.emplace_back(path.front().X, path.front().Y);
    // The F entries in this DE-9IM mask forbid the line's interior and boundary from meeting the
    // ring's exterior, so the closed path must lie inside or on the ring.
    return bg::relate(closed, r, bg::de9im::mask("**F**F***"));
}

} // namespace support
