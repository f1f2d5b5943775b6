/*
 * Implements the Polygon toolkit on ClipperLib: boolean operations go through runClipper, offsets
 * through ClipperOffset, and splitting turns the union's PolyTree into parts, which the point
 * tests are built on. Simplification takes two steps: optimizePolygon marks points to drop, then
 * removeInvalidPoint removes them. Every operation builds its result in a local Paths and swaps it
 * into `out` at the end, so `out` may be one of the inputs; the two-step offsets and
 * offset2AndOptimize depend on this.
 */
#include "SupportPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace support {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

IntPoint operator-(const IntPoint& p) { return IntPoint(-p.X, -p.Y); }
IntPoint operator+(const IntPoint& a, const IntPoint& b) { return IntPoint(a.X + b.X, a.Y + b.Y); }
IntPoint operator-(const IntPoint& a, const IntPoint& b) { return IntPoint(a.X - b.X, a.Y - b.Y); }
// Coordinates go through double, so values beyond 2^53 lose their low bits; for example, (3,-5) *
// 0.5 gives (1,-2).
IntPoint operator*(const IntPoint& p, double s)
{
    return IntPoint(static_cast<cInt>(static_cast<double>(p.X) * s), static_cast<cInt>(static_cast<double>(p.Y) * s));
}
IntPoint operator/(const IntPoint& p, double s)
{
    // For example, (7,7) / 2 multiplies by 0.5 and gives (3,3).
    const double r = 1.0 / s;
    return IntPoint(static_cast<cInt>(static_cast<double>(p.X) * r), static_cast<cInt>(static_cast<double>(p.Y) * r));
}
IntPoint& operator+=(IntPoint& a, const IntPoint& b) { return a = a + b; }
IntPoint& operator-=(IntPoint& a, const IntPoint& b) { return a = a - b; }
IntPoint& operator*=(IntPoint& p, double s) { return p = p * s; }
IntPoint& operator/=(IntPoint& p, double s) { return p = p / s; }
bool operator<(const IntPoint& a, const IntPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); }

namespace {

// Subject and clip share one fill rule. With no clip, the subject is combined with itself, which
// for ctUnion merges its overlaps.
void runClipper(const Paths& subject, const Paths* clip, ClipperLib::ClipType type, ClipperLib::PolyFillType fill,
                Paths& out)
{
    ClipperLib::Clipper c;
    c.AddPaths(subject, ClipperLib::ptSubject, true);
    if (clip)
        c.AddPaths(*clip, ClipperLib::ptClip, true);
    Paths result;
    c.Execute(type, result, fill, fill);
    out.swap(result);
}

void miterOffset(const Paths& paths, double delta, Paths& out)
{
    // The miter limit is 2 times delta. Clipper uses the arc tolerance only for round joins and
    // ends, so 0.25 has no effect here.
    ClipperLib::ClipperOffset o(2.0, 0.25);
    o.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths result;
    o.Execute(result, delta);
    out.swap(result);
}

// Computed in double, so it is exact only while each product fits in 53 bits.
inline double cross(const IntPoint& u, const IntPoint& v)
{
    return static_cast<double>(u.X) * static_cast<double>(v.Y) - static_cast<double>(u.Y) * static_cast<double>(v.X);
}

inline double sqLength(const IntPoint& u)
{
    return static_cast<double>(u.X) * static_cast<double>(u.X) + static_cast<double>(u.Y) * static_cast<double>(u.Y);
}

} // namespace

void Polygon::difference(const Paths& subject, const Paths& clip, Paths& out)
{
    runClipper(subject, &clip, ClipperLib::ctDifference, ClipperLib::pftEvenOdd, out);
}

void Polygon::intersect(const Paths& subject, const Paths& clip, Paths& out)
{
    runClipper(subject, &clip, ClipperLib::ctIntersection, ClipperLib::pftEvenOdd, out);
}

void Polygon::union_(const Paths& a, const Paths& b, Paths& out)
{
    runClipper(a, &b, ClipperLib::ctUnion, ClipperLib::pftNonZero, out);
}

void Polygon::union_(const Paths& a, Paths& out)
{
    runClipper(a, nullptr, ClipperLib::ctUnion, ClipperLib::pftNonZero, out);
}

void Polygon::offset(const Paths& paths, int delta, Paths& out)
{
    miterOffset(paths, delta, out);
}

void Polygon::offset(const Paths& paths, int delta1, int delta2, Paths& out)
{
    // The second pass offsets the first pass's result; passing `out` as both input and output
    // works because miterOffset swaps at the end.
    miterOffset(paths, delta1, out);
    miterOffset(out, delta2, out);
}

void Polygon::offset(const Path& path, bool closed, int delta, Paths& out)
{
    ClipperLib::ClipperOffset o(2.0, 0.25);
    // etClosedLine gives a band reaching delta to both sides of the ring. etOpenSquare also
    // extends each end of the polyline by delta.
    o.AddPath(path, ClipperLib::jtMiter, closed ? ClipperLib::etClosedLine : ClipperLib::etOpenSquare);
    Paths result;
    o.Execute(result, delta);
    out.swap(result);
}

void Polygon::offsetRound(const Paths& paths, int delta, int arcTolerance, Paths& out)
{
    // The arc tolerance is capped at half of |delta|, so small offsets still get rounded arcs; for
    // example, delta 10 with arcTolerance 20 uses 5.
    const double half = std::fabs(static_cast<double>(delta)) * 0.5;
    ClipperLib::ClipperOffset o(2.0, std::min(static_cast<double>(arcTolerance), half));
    o.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Paths result;
    o.Execute(result, delta);
    out.swap(result);
}

void Polygon::split(const Paths& paths, std::vector<Paths>& parts)
{
    ClipperLib::Clipper c;
    c.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    // The PolyTree nests levels: outers, then their holes, then islands inside the holes.
    c.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    splitPolyTree(&tree, parts);
}

void Polygon::splitPolyTree(const ClipperLib::PolyNode* node, std::vector<Paths>& parts)
{
    if (!node)
        return;
    // Each child of `node` starts a part. An island inside a hole becomes a part of its own by
    // recursing on the hole, and it is appended before the part that encloses it.
    for (const ClipperLib::PolyNode* outer : node->Childs) {
        Paths part;
        part.push_back(outer->Contour);
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            part.push_back(hole->Contour);
            splitPolyTree(hole, parts);
        }
        parts.push_back(std::move(part));
    }
}

bool Polygon::isPointInPolygon(const Path& path, const IntPoint& p)
{
    // PointInPolygon returns -1 for a point on the boundary, so the boundary counts as inside.
    return ClipperLib::PointInPolygon(p, path) != 0;
}

bool Polygon::isPointInPart(const Paths& part, const IntPoint& p)
{
    // A point on a hole's edge counts as in the hole and so gives false. An empty part gives
    // false.
    if (part.empty() || !isPointInPolygon(part[0], p))
        return false;
    for (size_t i = 1; i < part.size(); ++i)
        if (isPointInPolygon(part[i], p))
            return false;
    return true;
}

bool Polygon::isPointInPolygons(const Paths& paths, const IntPoint& p)
{
    // Each call runs the whole union again, so calling it once per point costs a full clip for
    // every point.
    std::vector<Paths> parts;
    split(paths, parts);
    for (const Paths& part : parts)
        if (isPointInPart(part, p))
            return true;
    return false;
}

void Polygon::optimizePolygon(Path& path, int a, int b, float angle)
{
    const size_t n = path.size();
    if (n == 0)
        return;
    std::vector<bool> removed(n, false);
    // Cosine of the limit angle: a point is kept only when its corner is no wider than the angle.
    // With 90 degrees, c is about 0; with 179.9, c is just above -1, so only nearly straight
    // points are dropped.
    const float c = std::cos(angle / 180.0f * 3.1415927f);
    // `cross` is twice the triangle area, so comparing against a² checks area against a²/2.
    const double A = static_cast<double>(a) * a;
    const double B = static_cast<double>(b) * b;

    // prev starts at the last point, so the neighbours of point 0 wrap around the ring.
    size_t prev = n - 1;
    size_t cur = 0;
    size_t next = 1 % n;
    bool anyRemoved = false;
    // Moves `next` on, skipping dropped points; false once it meets `prev`.
    auto advanceNext = [&]() {
        do {
            next = (next + 1) % n;
        } while (removed[next] && next != prev);
        return next != prev;
    };
    // With one or two points, next equals prev, and the path is left untouched.
    if (next == prev)
        return;

    for (;;) {
        // Area step: drop runs that bound too little area against prev.
        double s = std::fabs(cross(path[next] - path[prev], path[cur] - path[prev]));
        bool done = false;
        while (s < A) {
            removed[cur] = true;
            anyRemoved = true;
            // cur moves through the array only once. When next comes round to prev, no third point
            // remains and the walk ends.
            if (++cur >= n || !advanceNext()) {
                done = true;
                break;
            }
            s += std::fabs(cross(path[next] - path[prev], path[cur] - path[prev]));
        }
        if (done)
            break;
        // Shape step: keep cur only when it is far enough and a real corner.
        for (;;) {
            // prev is the last kept point. A cur that equals next makes the cosine NaN, the
            // comparison fails and cur is dropped.
            const IntPoint u = path[prev] - path[cur];
            const IntPoint v = path[next] - path[cur];
            bool keep = sqLength(u) >= B && sqLength(path[prev] - path[next]) >= A;
            if (keep) {
                const double cosine = (static_cast<double>(u.X) * v.X + static_cast<double>(u.Y) * v.Y) /
                                      (std::sqrt(sqLength(u)) * std::sqrt(sqLength(v)));
                keep = cosine >= c;
            }
            if (keep)
                break;
            removed[cur] = true;
            anyRemoved = true;
            if (++cur >= n || !advanceNext()) {
                done = true;
                break;
            }
        }
        if (done)
            break;
        // After cur is kept, it becomes prev and the walk goes on with the next index.
        if (!advanceNext())
            break;
        prev = cur;
        if (++cur >= n)
            break;
    }
    if (anyRemoved)
        removeInvalidPoint(path, removed, a);
}

void Polygon::removeInvalidPoint(Path& path, const std::vector<bool>& removed, int a)
{
    Path kept;
    kept.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i)
        if (i >= removed.size() || !removed[i])
            kept.push_back(path[i]);
    if (kept.size() > 2) {
        path.swap(kept);
        return;
    }
    // Callers drop such remnants at once; keep a pair only when it spans a.
    if (kept.size() == 2 && sqLength(kept[1] - kept[0]) >= static_cast<double>(a) * a)
        path.swap(kept);
    else
        path.clear();
}

void Polygon::optimizePolygons(Paths& paths, int a, int b, float angle)
{
    for (Path& p : paths) optimizePolygon(p, a, b, angle);
    // Removes both the cleared paths and any pairs left by removeInvalidPoint.
    removeInvalidPath(paths, 3);
}

void Polygon::removeInvalidPath(Paths& paths, unsigned long minPoints)
{
    paths.erase(std::remove_if(paths.begin(), paths.end(), [&](const Path& p) { return p.size() < minPoints; }),
                paths.end());
}

void Polygon::removeTinyPolygon(Paths& paths, int64_t minArea)
{
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const Path& p) { return std::fabs(ClipperLib::Area(p)) < static_cast<double>(minArea); }),
                paths.end());
}

void Polygon::offset2AndOptimize(const Paths& in, int d, Paths& out, int a, int b)
{
    // Shrinking by d removes parts narrower than 2d, and growing by d restores the rest. With
    // 179.9, only nearly collinear points are simplified away.
    miterOffset(in, -d, out);
    optimizePolygons(out, a, b, 179.9f);
    miterOffset(out, d, out);
    optimizePolygons(out, a, b, 179.9f);
}

AABB2i Polygon::aabb(const Path& path)
{
    // An empty path gives an empty box.
    AABB2i box;
    for (const IntPoint& p : path) box.merge(p);
    return box;
}

AABB2i Polygon::aabb(const Paths& paths)
{
    AABB2i box;
    for (const Path& path : paths)
        for (const IntPoint& p : path) box.merge(p);
    return box;
}

double Polygon::area(const Paths& paths)
{
    double sum = 0;
    // Holes carry negative area, so they subtract from the sum.
    for (const Path& p : paths) sum += ClipperLib::Area(p);
    return sum;
}

float Polygon::length(const Path& path, bool closed)
{
    if (path.size() < 2)
        return 0.0f;
    float sum = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) sum += static_cast<float>(std::sqrt(sqLength(path[i] - path[i - 1])));
    if (closed)
        sum += static_cast<float>(std::sqrt(sqLength(path.front() - path.back())));
    return sum;
}

float Polygon::length(const Path& path, unsigned long from, unsigned long to)
{
    const size_t n = path.size();
    if (n < 2 || from >= n || to >= n)
        return 0.0f;
    float sum = 0.0f;
    // from == to gives 0, not the whole loop. For n = 4, from 3 and to 1 add up edges 3→0 and 0→1.
    for (size_t i = from; i != to; i = (i + 1) % n)
        sum += static_cast<float>(std::sqrt(sqLength(path[(i + 1) % n] - path[i])));
    return sum;
}

double Polygon::signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c)
{
    // Equals the cross product (b-a)×(c-a), which is positive when a, b, c turn counter-clockwise;
    // for example, (0,0), (1,0), (0,1) gives 1.
    return static_cast<double>(c.Y - a.Y) * static_cast<double>(b.X - a.X) -
           static_cast<double>(c.X - a.X) * static_cast<double>(b.Y - a.Y);
}

void Polygon::saveSvg(const Paths& paths, bool closed, float sizeMM, float scale, const char* format, ...)
{
    char name[4096];
    va_list args;
    va_start(args, format);
    // A name longer than 4095 characters is cut short.
    std::vsnprintf(name, sizeof(name), format, args);
    va_end(args);

    FILE* f = std::fopen(name, "wb");
    if (!f)
        throw std::runtime_error("save svg failed!");

    // The side is sizeMM × 10000 coordinate units and is also used as the pixel width and height.
    // The shift centres the box horizontally and puts its lowest y at mid-height; for example,
    // sizeMM 1 with x from 0 to 200 gives side 10000 and shiftX 4900.
    const double side = std::round(static_cast<double>(sizeMM) * 10000.0);
    AABB2i box = aabb(paths);
    double shiftX = 0, shiftY = 0;
    if (!box.isEmpty()) {
        shiftX = side / 2 - (static_cast<double>(box.minX) + static_cast<double>(box.maxX)) / 2;
        shiftY = side / 2 - static_cast<double>(box.minY);
    }
    std::fprintf(f, "<?xml version=\"1.0\" standalone=\"no\"?>\n");
    std::fprintf(f, "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
    std::fprintf(f, "<svg width=\"%.0fpx\" height=\"%.0fpx\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\n",
                 side, side);
    // The scale is applied after the shift, while the svg width and height are left unscaled.
    auto px = [&](const IntPoint& p) { return (static_cast<double>(p.X) + shiftX) * scale; };
    auto py = [&](const IntPoint& p) { return (static_cast<double>(p.Y) + shiftY) * scale; };
    for (const Path& path : paths) {
        const size_t n = path.size();
        if (n < 2)
            continue;
        // For closed paths, an extra segment joins the last point to the first.
        const size_t segments = closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            const IntPoint& a = path[i];
            const IntPoint& b = path[(i + 1) % n];
            std::fprintf(f,
                         "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" "
                         "style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n",
                         px(a), py(a), px(b), py(b));
        }
    }
    std::fprintf(f, "</svg>\n");
    std::fclose(f);
}

} // namespace support
