#include "BoostGeo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/ring.hpp>

#include "RingCover.h"

namespace bg = boost::geometry;

namespace support {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Own boost.geometry types, converted at the boundary: registering the
// ClipperLib containers themselves would tie every other user of boost.geometry
// in the program to one reading of std::vector<IntPoint>.
//
// boost.geometry computes with the coordinate type: on int64 points it places
// a crossing as start + numerator·dx / denominator, a product of three
// coordinate differences that overflows past about 166 mm of extent in
// 0.0001 mm units. Inputs that small (every layer of a normal print) keep the
// exact integer computation; larger ones are evaluated on long double points,
// whose 64-bit mantissa holds every coordinate and every product of two
// differences exactly, and the crossings are rounded back to the grid.
namespace {

// Largest extent e with 2·e³ < 2^63.
constexpr int64_t kIntegerExtent = 1664510;

template <class Coord>
struct Geo {
    using Point = bg::model::d2::point_xy<Coord>;
    using Line = bg::model::linestring<Point>;
    using MultiLine = bg::model::multi_linestring<Line>;
    using Ring = bg::model::ring<Point, false, false>;
    using Polygon = bg::model::polygon<Point, false, false>;

    static Line toLine(const Path& path)
    {
        Line line;
        line.reserve(path.size());
        for (const IntPoint& p : path) line.emplace_back(Coord(p.X), Coord(p.Y));
        return line;
    }

    static ClipperLib::cInt toInt(Coord v)
    {
        if constexpr (std::is_integral<Coord>::value) {
            return v;
        } else {
            constexpr long double kLimit = 9.2e18L; // inside int64
            return static_cast<ClipperLib::cInt>(std::llround(std::max(-kLimit, std::min(kLimit, v))));
        }
    }

    static IntPoint toIntPoint(const Point& p) { return IntPoint(toInt(p.x()), toInt(p.y())); }

    static void appendLines(const MultiLine& lines, Paths& out)
    {
        for (const Line& l : lines) {
            Path path;
            path.reserve(l.size());
            for (const Point& p : l) path.push_back(toIntPoint(p));
            out.push_back(std::move(path));
        }
    }

    static Ring toRing(const Path& path)
    {
        Ring ring;
        ring.reserve(path.size());
        for (const IntPoint& p : path) ring.emplace_back(Coord(p.X), Coord(p.Y));
        return ring;
    }

    static Polygon toPolygon(const Paths& paths)
    {
        Polygon poly;
        if (paths.empty())
            return poly;
        poly.outer() = toRing(paths[0]);
        for (size_t i = 1; i < paths.size(); ++i) poly.inners().push_back(toRing(paths[i]));
        bg::correct(poly);
        return poly;
    }

    static void diff(const Paths& lines, const Paths& polygon, Paths& out)
    {
        const Polygon poly = toPolygon(polygon);
        for (const Path& line : lines) {
            MultiLine pieces;
            bg::difference(toLine(line), poly, pieces);
            appendLines(pieces, out);
        }
    }

    static void intersect(const Paths& lines, const Paths& polygon, Paths& out)
    {
        const Polygon poly = toPolygon(polygon);
        for (const Path& line : lines) {
            MultiLine pieces;
            bg::intersection(toLine(line), poly, pieces);
            appendLines(pieces, out);
        }
    }

    static double distance(const Paths& a, const Paths& b)
    {
        return static_cast<double>(bg::distance(toPolygon(a), toPolygon(b)));
    }
};

using IntGeo = Geo<int64_t>;
using WideGeo = Geo<long double>;

// Bounding box of every point handed to one operation.
class Extent {
public:
    void add(const Path& path)
    {
        for (const IntPoint& p : path) {
            m_minX = std::min(m_minX, p.X);
            m_maxX = std::max(m_maxX, p.X);
            m_minY = std::min(m_minY, p.Y);
            m_maxY = std::max(m_maxY, p.Y);
        }
    }
    void add(const Paths& paths)
    {
        for (const Path& p : paths) add(p);
    }
    // Whether the integer computation cannot overflow.
    bool small() const
    {
        if (m_minX > m_maxX)
            return true;
        const __int128 w = static_cast<__int128>(m_maxX) - m_minX, h = static_cast<__int128>(m_maxY) - m_minY;
        return w <= kIntegerExtent && h <= kIntegerExtent;
    }

private:
    ClipperLib::cInt m_minX = std::numeric_limits<ClipperLib::cInt>::max();
    ClipperLib::cInt m_maxX = std::numeric_limits<ClipperLib::cInt>::min();
    ClipperLib::cInt m_minY = std::numeric_limits<ClipperLib::cInt>::max();
    ClipperLib::cInt m_maxY = std::numeric_limits<ClipperLib::cInt>::min();
};

bool isEmpty(const Paths& polygon)
{
    return polygon.empty() || polygon[0].empty();
}

bool smallExtent(const Paths& lines, const Paths& polygon)
{
    Extent e;
    e.add(lines);
    e.add(polygon);
    return e.small();
}

} // namespace

void BoostGeo::diffLinestrPolys(const Path& line, const Paths& polygon, Paths& out)
{
    if (isEmpty(polygon)) {
        out.push_back(line);
        return;
    }
    const Paths lines{line};
    if (smallExtent(lines, polygon))
        IntGeo::diff(lines, polygon, out);
    else
        WideGeo::diff(lines, polygon, out);
}

void BoostGeo::diffLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out)
{
    if (isEmpty(polygon)) {
        if (&lines != &out)
            out = lines;
        return;
    }
    Paths result;
    if (smallExtent(lines, polygon))
        IntGeo::diff(lines, polygon, result);
    else
        WideGeo::diff(lines, polygon, result);
    out.swap(result);
}

void BoostGeo::intersectLinestrMultiPolys(const Path& line, const std::vector<Paths>& parts, Paths& out)
{
    const Paths lines{line};
    for (const Paths& part : parts) {
        if (isEmpty(part))
            continue;
        if (smallExtent(lines, part))
            IntGeo::intersect(lines, part, out);
        else
            WideGeo::intersect(lines, part, out);
    }
}

void BoostGeo::intersectLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out)
{
    if (isEmpty(polygon))
        return;
    if (smallExtent(lines, polygon))
        IntGeo::intersect(lines, polygon, out);
    else
        WideGeo::intersect(lines, polygon, out);
}

IntPoint BoostGeo::getPolysCentroid(const Paths& polygon)
{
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
    return IntPoint(static_cast<ClipperLib::cInt>(c.x()), static_cast<ClipperLib::cInt>(c.y()));
}

namespace {

// Mean of the segment midpoints weighted by segment length (boost computes it
// in double, so no extent overflows); a set of zero total length gives the origin.
template <class Geometry>
IntPoint lineCentroid(const Geometry& g)
{
    if (bg::num_points(g) == 1) {
        IntGeo::Point c(0, 0);
        bg::centroid(g, c);
        return IntGeo::toIntPoint(c);
    }
    if (static_cast<int64_t>(bg::length(g)) == 0) {
        if (bg::num_points(g) == 0)
            throw bg::centroid_exception();
        return IntPoint(0, 0);
    }
    IntGeo::Point c(0, 0);
    bg::centroid(g, c);
    return IntGeo::toIntPoint(c);
}

} // namespace

IntPoint BoostGeo::getLinestrCentroid(const Path& line)
{
    return lineCentroid(IntGeo::toLine(line));
}

IntPoint BoostGeo::getLinestrsCentroid(const Paths& lines)
{
    IntGeo::MultiLine ml;
    for (const Path& l : lines) ml.push_back(IntGeo::toLine(l));
    return lineCentroid(ml);
}

double BoostGeo::getPolysPolysDist(const Paths& a, const Paths& b)
{
    return smallExtent(a, b) ? IntGeo::distance(a, b) : WideGeo::distance(a, b);
}

bool BoostGeo::isCoveredByRing(const Path& path, const Path& ring)
{
    return RingCover(ring).covers(path);
}

} // namespace support
