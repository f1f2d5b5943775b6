#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

namespace zqslicer {

using ClipperLib::IntPoint;
using Path = ClipperLib::Path;
using Paths = ClipperLib::Paths;

// Axis-aligned box of 64-bit integers; the default box is empty and any point widens it.
struct AABB2i {
    int64_t minX = std::numeric_limits<int64_t>::max();
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxX = std::numeric_limits<int64_t>::min();
    int64_t maxY = std::numeric_limits<int64_t>::min();

    bool isEmpty() const { return maxX < minX || maxY < minY; }
    void add(const IntPoint& p)
    {
        if (p.X < minX) minX = p.X;
        if (p.Y < minY) minY = p.Y;
        if (p.X > maxX) maxX = p.X;
        if (p.Y > maxY) maxY = p.Y;
    }
    void add(const AABB2i& b)
    {
        if (b.minX < minX) minX = b.minX;
        if (b.minY < minY) minY = b.minY;
        if (b.maxX > maxX) maxX = b.maxX;
        if (b.maxY > maxY) maxY = b.maxY;
    }
    // The middle, each coordinate truncated toward zero; for a box that is not empty.
    IntPoint centre() const
    {
        return IntPoint(int64_t(std::trunc(double(minX + maxX) * 0.5)),
                        int64_t(std::trunc(double(minY + maxY) * 0.5)));
    }
    // Touching boxes overlap.
    bool overlaps(const AABB2i& b) const
    {
        return maxX >= b.minX && b.maxX >= minX && maxY >= b.minY && b.maxY >= minY;
    }
    // Grown by d on every side; a box that a negative d turns inside out becomes empty.
    AABB2i widened(int64_t d) const
    {
        if (isEmpty())
            return AABB2i();
        if (d < 0 && ((maxX - minX) <= -2 * d || (maxY - minY) < -2 * d))
            return AABB2i();
        AABB2i r;
        r.minX = minX - d;
        r.minY = minY - d;
        r.maxX = maxX + d;
        r.maxY = maxY + d;
        return r;
    }
};

// Corner style of an offset; the values are ClipperLib's JoinType.
enum join_type_t { JT_SQUARE = 0, JT_ROUND = 1, JT_MITER = 2 };

// Two-dimensional operations on layer outlines in integer micrometres.
// Outer rings have positive area, holes negative.
class Polygon {
public:
    static AABB2i aabb(const Path& path);
    static AABB2i aabb(const Paths& paths);
    static double area(const Path& path);
    static double area(const Paths& paths);
    static double area(const std::vector<Paths>& parts);
    static double length(const Path& path, bool closed);
    static double length(const Paths& paths, bool closed);
    static double signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c);
    static bool pointInPolygon(const Path& ring, const IntPoint& p);
    static bool pointInPolygon(const Paths& poly, const IntPoint& p);

    static Paths difference(const Paths& a, const Paths& b);
    static Paths intersect(const Paths& a, const Paths& b);
    static Paths union_(const Paths& a, const Paths& b);
    static Paths union_(const Paths& a);

    static Paths offset(const Paths& paths, int delta);
    static Paths offset(const Paths& paths, int d1, int d2);
    static Paths offset(const Paths& paths, int d1, int d2, int d3);
    static Paths offset(const Paths& paths, int delta, join_type_t join);
    static Paths offsetOptimized(const Paths& paths, int delta, int tol);
    static Paths offsetOptimized(const Paths& paths, int d1, int d2, int tol);
    static Paths offsetOptimized(const Paths& paths, int delta, int tol, join_type_t join);

    static void optimizePolygons(Paths& paths, long long tol);
    static void optimizePolygon(Path& path, long long tol);
    static void removeInvalidPoint(Path& path, const std::vector<bool>& removed, long long tol);
    static void removeTinyPolygon(Paths& paths, int minArea);
    static void removeInvalidElem(Paths& paths, unsigned count);
    static void removeInnerPolys(Paths& paths);

    static std::vector<Paths> split(const Paths& paths);
    static void splitPolyTree(const ClipperLib::PolyNode& node, std::vector<Paths>& parts);
    static std::vector<Paths> split2levels(const Paths& paths);
    static void split2polyTree(const Paths& paths, ClipperLib::PolyTree& tree);
    static void splitOuterInner(const Paths& paths, Paths& outers, Paths& inners);

    // Debug pictures; throw "export svg failed!" when the file cannot be written.
    static void exportPolygonSvg(const Paths& paths, const std::string& file, float scale);
    static void exportPathSvg(const Paths& paths, const std::string& file, float scale);
};

} // namespace zqslicer
