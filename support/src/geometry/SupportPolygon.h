#pragma once

// Integer polygon toolkit of support generation, on ClipperLib. Paths are
// closed contours unless an operation says otherwise; positive area marks an
// outer boundary, negative a hole. A "part" is a Paths whose first path is one
// outer boundary and whose further paths are its holes.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "clipper.hpp"

namespace support {

ClipperLib::IntPoint operator-(const ClipperLib::IntPoint& p);
ClipperLib::IntPoint operator+(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint operator-(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
// Each coordinate truncated toward zero.
ClipperLib::IntPoint operator*(const ClipperLib::IntPoint& p, double s);
// Multiplies by the reciprocal, then truncates toward zero.
ClipperLib::IntPoint operator/(const ClipperLib::IntPoint& p, double s);
ClipperLib::IntPoint& operator+=(ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint& operator-=(ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
ClipperLib::IntPoint& operator*=(ClipperLib::IntPoint& p, double s);
ClipperLib::IntPoint& operator/=(ClipperLib::IntPoint& p, double s);
// Lexicographic: X first, then Y.
bool operator<(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);

// Integer 2D box. The default box is empty (minima at the largest value).
struct AABB2i {
    int64_t minX = std::numeric_limits<int64_t>::max();
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxX = std::numeric_limits<int64_t>::min();
    int64_t maxY = std::numeric_limits<int64_t>::min();

    bool isEmpty() const { return minX > maxX || minY > maxY; }
    void merge(const ClipperLib::IntPoint& p)
    {
        if (p.X < minX) minX = p.X;
        if (p.Y < minY) minY = p.Y;
        if (p.X > maxX) maxX = p.X;
        if (p.Y > maxY) maxY = p.Y;
    }
    void merge(const AABB2i& o)
    {
        if (o.minX < minX) minX = o.minX;
        if (o.minY < minY) minY = o.minY;
        if (o.maxX > maxX) maxX = o.maxX;
        if (o.maxY > maxY) maxY = o.maxY;
    }
    // Edges count as inside.
    bool contains(const ClipperLib::IntPoint& p) const
    {
        return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY;
    }
    bool contains(const AABB2i& o) const
    {
        return o.minX >= minX && o.minY >= minY && o.maxX <= maxX && o.maxY <= maxY;
    }
    // Boxes that touch at an edge overlap; an empty box overlaps nothing.
    bool overlaps(const AABB2i& o) const
    {
        return !isEmpty() && !o.isEmpty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    bool operator==(const AABB2i& o) const
    {
        return minX == o.minX && minY == o.minY && maxX == o.maxX && maxY == o.maxY;
    }
};

class Polygon {
public:
    static void difference(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip, ClipperLib::Paths& out);
    static void intersect(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip, ClipperLib::Paths& out);
    static void union_(const ClipperLib::Paths& a, const ClipperLib::Paths& b, ClipperLib::Paths& out);
    static void union_(const ClipperLib::Paths& a, ClipperLib::Paths& out);
    // Miter offset (limit 2.0): positive grows, negative shrinks.
    static void offset(const ClipperLib::Paths& paths, int delta, ClipperLib::Paths& out);
    static void offset(const ClipperLib::Paths& paths, int delta1, int delta2, ClipperLib::Paths& out);
    // One path offset as a line: a closed ring band, or an open polyline with square ends.
    static void offset(const ClipperLib::Path& path, bool closed, int delta, ClipperLib::Paths& out);
    static void offsetRound(const ClipperLib::Paths& paths, int delta, int arcTolerance, ClipperLib::Paths& out);

    // Appends the parts (outer boundary and its holes) of the union of the paths.
    static void split(const ClipperLib::Paths& paths, std::vector<ClipperLib::Paths>& parts);
    static void splitPolyTree(const ClipperLib::PolyNode* node, std::vector<ClipperLib::Paths>& parts);

    // The boundary counts as inside.
    static bool isPointInPolygon(const ClipperLib::Path& path, const ClipperLib::IntPoint& p);
    static bool isPointInPart(const ClipperLib::Paths& part, const ClipperLib::IntPoint& p);
    static bool isPointInPolygons(const ClipperLib::Paths& paths, const ClipperLib::IntPoint& p);

    // One-pass simplification of a closed path: drops points closer than b to
    // the last kept point, slivers of less than a²/2 area and points on runs
    // straighter than the angle (degrees).
    static void optimizePolygon(ClipperLib::Path& path, int a, int b, float angle);
    static void removeInvalidPoint(ClipperLib::Path& path, const std::vector<bool>& removed, int a);
    static void optimizePolygons(ClipperLib::Paths& paths, int a, int b, float angle);
    static void removeInvalidPath(ClipperLib::Paths& paths, unsigned long minPoints);
    // Keeps paths whose absolute area is at least minArea.
    static void removeTinyPolygon(ClipperLib::Paths& paths, int64_t minArea);
    // Morphological opening by d (shrink, then grow back), simplified after each step.
    static void offset2AndOptimize(const ClipperLib::Paths& in, int d, ClipperLib::Paths& out, int a, int b);

    static AABB2i aabb(const ClipperLib::Path& path);
    static AABB2i aabb(const ClipperLib::Paths& paths);
    // Sum of signed areas (holes subtract), in square units.
    static double area(const ClipperLib::Paths& paths);
    static float length(const ClipperLib::Path& path, bool closed);
    // Along the closed path from point `from` forward to point `to`.
    static float length(const ClipperLib::Path& path, unsigned long from, unsigned long to);
    static double signedArea2(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                              const ClipperLib::IntPoint& c);

    // Debug picture of the paths; throws std::runtime_error when the file cannot be written.
    static void saveSvg(const ClipperLib::Paths& paths, bool closed, float sizeMM, float scale, const char* format,
                        ...) __attribute__((format(printf, 5, 6)));
};

} // namespace support
