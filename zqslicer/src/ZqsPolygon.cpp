/*
 * Static helpers for integer 2-D outlines: measuring (box, area, length, containment), boolean
 * operations and offsets passed to ClipperLib, ring simplification, splitting into parts, and
 * debug SVG pictures. offsetOptimized runs offset and then optimizePolygons, which thins each ring
 * through optimizePolygon and removeInvalidPoint and then drops rings left with fewer than three
 * points. split, split2levels, splitOuterInner and removeInnerPolys all first merge their input
 * into a PolyTree through split2polyTree and then walk its nesting. Both SVG exporters share
 * beginSvg, which opens the file and sets a shift that puts the centre of the outlines' box at
 * 100000.
 */
#include "ZqsPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zqslicer {

using namespace ClipperLib;

AABB2i Polygon::aabb(const Path& path)
{
    AABB2i b;
    for (const auto& p : path) b.add(p);
    return b;
}

AABB2i Polygon::aabb(const Paths& paths)
{
    AABB2i b;
    for (const auto& path : paths)
        for (const auto& p : path) b.add(p);
    return b;
}

double Polygon::area(const Path& path) { return ClipperLib::Area(path); }

// The signed areas are summed, so holes, which the header gives negative area, subtract from their
// outer rings.
double Polygon::area(const Paths& paths)
{
    double a = 0;
    for (const auto& p : paths) a += ClipperLib::Area(p);
    return a;
}

double Polygon::area(const std::vector<Paths>& parts)
{
    double a = 0;
    for (const auto& p : parts) a += area(p);
    return a;
}

static double segLen(const IntPoint& a, const IntPoint& b)
{
    double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    return std::sqrt(dx * dx + dy * dy);
}

// Fewer than two points give 0. For the square (0,0) (10,0) (10,10) (0,10) the open length is 30;
// closed adds the last-to-first segment for 40.
double Polygon::length(const Path& path, bool closed)
{
    if (path.size() < 2)
        return 0;
    double l = 0;
    for (size_t i = 1; i < path.size(); ++i) l += segLen(path[i - 1], path[i]);
    if (closed)
        l += segLen(path.back(), path.front());
    return l;
}

double Polygon::length(const Paths& paths, bool closed)
{
    double l = 0;
    for (const auto& p : paths) l += length(p, closed);
    return l;
}

// Twice the signed triangle area, positive when c lies to the left of a→b; for (0,0), (1,0), (0,1)
// it is 1*1 - 0*0 = 1.
double Polygon::signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c)
{
    return double((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y));
}

// ClipperLib returns 1 inside, 0 outside and -1 on the boundary, so a point on the edge counts as
// outside here.
bool Polygon::pointInPolygon(const Path& ring, const IntPoint& p) { return ClipperLib::PointInPolygon(p, ring) == 1; }

// poly[0] is taken as the outer ring and the rest as holes: a point on the outer boundary still
// counts as inside, while a point strictly inside any hole does not.
bool Polygon::pointInPolygon(const Paths& poly, const IntPoint& p)
{
    if (poly.empty())
        return false;
    if (ClipperLib::PointInPolygon(p, poly[0]) == 0)
        return false;
    for (size_t i = 1; i < poly.size(); ++i)
        if (ClipperLib::PointInPolygon(p, poly[i]) == 1)
            return false;
    return true;
}

// Subject and clip use the same fill rule, and both are closed.
static Paths clip(const Paths& a, const Paths& b, ClipType ct, PolyFillType ft)
{
    Clipper c;
    c.AddPaths(a, ptSubject, true);
    c.AddPaths(b, ptClip, true);
    Paths out;
    c.Execute(ct, out, ft, ft);
    return out;
}

// Even-odd filling means overlapping rings of one operand cancel rather than add.
Paths Polygon::difference(const Paths& a, const Paths& b) { return clip(a, b, ctDifference, pftEvenOdd); }

Paths Polygon::intersect(const Paths& a, const Paths& b) { return clip(a, b, ctIntersection, pftEvenOdd); }

// Both inputs go in as subjects under nonzero filling, so overlapping rings from either merge into
// one outline.
Paths Polygon::union_(const Paths& a, const Paths& b)
{
    Clipper c;
    c.AddPaths(a, ptSubject, true);
    c.AddPaths(b, ptSubject, true);
    Paths out;
    c.Execute(ctUnion, out, pftNonZero, pftNonZero);
    return out;
}

Paths Polygon::union_(const Paths& a)
{
    Clipper c;
    c.AddPaths(a, ptSubject, true);
    Paths out;
    c.Execute(ctUnion, out, pftNonZero, pftNonZero);
    return out;
}

// Miter limit 2 and arc tolerance 0.25; join_type_t values cast directly to ClipperLib's JoinType.
// A negative delta shrinks outlines.
Paths Polygon::offset(const Paths& paths, int delta, join_type_t join)
{
    ClipperOffset co(2.0, 0.25);
    co.AddPaths(paths, static_cast<JoinType>(join), etClosedPolygon);
    Paths out;
    co.Execute(out, delta);
    return out;
}

Paths Polygon::offset(const Paths& paths, int delta) { return offset(paths, delta, JT_MITER); }

// Offsets applied in turn: shrinking by d and then growing by the same d removes features narrower
// than about 2d.
Paths Polygon::offset(const Paths& paths, int d1, int d2) { return offset(offset(paths, d1), d2); }

Paths Polygon::offset(const Paths& paths, int d1, int d2, int d3) { return offset(offset(offset(paths, d1), d2), d3); }

Paths Polygon::offsetOptimized(const Paths& paths, int delta, int tol, join_type_t join)
{
    Paths out = offset(paths, delta, join);
    optimizePolygons(out, tol);
    return out;
}

Paths Polygon::offsetOptimized(const Paths& paths, int delta, int tol)
{
    return offsetOptimized(paths, delta, tol, JT_MITER);
}

// Each of the two offsets is simplified with the same tol before the next runs.
Paths Polygon::offsetOptimized(const Paths& paths, int d1, int d2, int tol)
{
    return offsetOptimized(offsetOptimized(paths, d1, tol), d2, tol);
}

void Polygon::optimizePolygons(Paths& paths, long long tol)
{
    for (auto& p : paths) optimizePolygon(p, tol);
    // A closed ring needs at least three points, so shorter ones are dropped.
    removeInvalidElem(paths, 3);
}

static inline int64_t twiceTriangle(const IntPoint& a, const IntPoint& b, const IntPoint& c)
{
    int64_t v = (c.Y - a.Y) * (b.X - a.X) - (c.X - a.X) * (b.Y - a.Y);
    return v < 0 ? -v : v;
}

static inline int64_t distSq(const IntPoint& a, const IntPoint& b)
{
    int64_t dx = b.X - a.X, dy = b.Y - a.Y;
    return dx * dx + dy * dy;
}

// Walks the ring with an anchor A, a candidate B at index i and the next live point C at j. B is
// dropped while the doubled triangle areas swept since the last kept point stay below tol², or
// when it fails the distance and angle tests; otherwise B is kept and becomes the next anchor.
void Polygon::optimizePolygon(Path& path, long long tol)
{
    const size_t n = path.size();
    if (n == 0)
        return;
    if (n == 1) {
        // A single point encloses nothing and has no next point to walk to.
        path.clear();
        return;
    }
    const int64_t tol2 = int64_t(tol) * int64_t(tol);
    // The near-anchor limit is capped: tol 5 gives tol² 25 and minSq 12, while tol 20 gives 400
    // and the cap 100.
    const int64_t minSq = std::min<int64_t>(tol2 / 2, 100);
    const double tol2d = double(tol2);
    std::vector<bool> removed(n, false);
    bool any = false;

    // The anchor starts at the last point, so the walk treats the ring as closed, wrapping from
    // last to first.
    size_t anchor = n - 1;
    size_t i = 0;
    size_t j = 1;
    // Skips dropped points but stops on the anchor, so the walk never passes it.
    auto nextLive = [&](size_t k) {
        do {
            k = (k + 1) % n;
        } while (removed[k] && k != anchor);
        return k;
    };
    // Drops the candidate B and moves on to the next one; false once the walk
    // has gone all the way round.
    auto dropCandidate = [&] {
        removed[i] = true;
        any = true;
        // The walk ends once the candidate index runs past the last point.
        if (++i >= n)
            return false;
        j = nextLive(j);
        return j != anchor;
    };

    for (;;) {
        // Area test: drop candidates while the swept area stays below tol².
        double acc = double(twiceTriangle(path[anchor], path[i], path[j]));
        bool finished = false;
        while (acc < tol2d) {
            if (!dropCandidate()) {
                finished = true;
                break;
            }
            acc += double(twiceTriangle(path[anchor], path[i], path[j]));
        }
        if (finished)
            break;
        // Distance and angle test.
        for (;;) {
            const IntPoint& A = path[anchor];
            const IntPoint& B = path[i];
            const IntPoint& C = path[j];
            // B is dropped if it is nearer to A than sqrt(minSq), or if C is within tol of A.
            bool drop = distSq(A, B) < minSq || distSq(A, C) < tol2;
            if (!drop) {
                double bax = double(A.X - B.X), bay = double(A.Y - B.Y);
                double bcx = double(C.X - B.X), bcy = double(C.Y - B.Y);
                double la = std::sqrt(bax * bax + bay * bay), lc = std::sqrt(bcx * bcx + bcy * bcy);
                // Zero-length sides are skipped; otherwise a cosine below -0.999999 means the
                // angle at B is within about 0.08° of straight, so B lies almost on the line from
                // A to C.
                if (la > 0 && lc > 0)
                    drop = (bax * bcx + bay * bcy) / (la * lc) < -0.999999;
            }
            if (!drop)
                break;
            if (!dropCandidate()) {
                finished = true;
                break;
            }
        }
        if (finished)
            break;
        // B stays and becomes the anchor.
        j = nextLive(j);
        // C reaching the anchor means the walk has gone all the way round.
        if (j == anchor)
            break;
        anchor = i;
        if (++i >= n)
            break;
    }
    // The compaction pass runs only when something was dropped.
    if (any)
        removeInvalidPoint(path, removed, tol);
}

// Kept points are shifted forward in one pass. With three or more left the ring is cut to them;
// with fewer, the ring is emptied if its first two points lie closer than tol, otherwise cut to
// the kept points.
void Polygon::removeInvalidPoint(Path& path, const std::vector<bool>& removed, long long tol)
{
    size_t m = 0;
    for (size_t k = 0; k < path.size(); ++k)
        if (!removed[k])
            path[m++] = path[k];
    if (m > 2) {
        path.resize(m);
        return;
    }
    if (path.size() >= 2 && distSq(path[0], path[1]) < int64_t(tol) * int64_t(tol))
        path.clear();
    else
        path.resize(m);
}

// Keeps order and drops rings whose absolute area is below minArea; with minArea 100 a hole of
// area -50 goes too. Swapping moves the points without copying.
void Polygon::removeTinyPolygon(Paths& paths, int minArea)
{
    size_t m = 0;
    for (size_t k = 0; k < paths.size(); ++k)
        if (!(std::fabs(ClipperLib::Area(paths[k])) < double(minArea))) {
            if (m != k)
                paths[m].swap(paths[k]);
            ++m;
        }
    paths.resize(m);
}

// Keeps, in order, only paths with at least count points.
void Polygon::removeInvalidElem(Paths& paths, unsigned count)
{
    size_t m = 0;
    for (size_t k = 0; k < paths.size(); ++k)
        if (paths[k].size() >= count) {
            if (m != k)
                paths[m].swap(paths[k]);
            ++m;
        }
    paths.resize(m);
}

// Nonzero union merges overlaps; the tree's depth then alternates outer rings and holes.
void Polygon::split2polyTree(const Paths& paths, PolyTree& tree)
{
    Clipper c;
    c.AddPaths(paths, ptSubject, true);
    c.Execute(ctUnion, tree, pftNonZero, pftNonZero);
}

// Only top-level outer contours stay; their holes and any islands inside those holes are
// discarded.
void Polygon::removeInnerPolys(Paths& paths)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    paths.clear();
    for (const PolyNode* c : tree.Childs) paths.push_back(c->Contour);
}

// Each child of node is an outer ring; its part is that ring plus its direct holes. Islands inside
// a hole become their own parts through the recursion and are appended before the part that
// contains them.
void Polygon::splitPolyTree(const PolyNode& node, std::vector<Paths>& parts)
{
    for (const PolyNode* c : node.Childs) {
        Paths part;
        part.push_back(c->Contour);
        for (const PolyNode* hole : c->Childs) {
            part.push_back(hole->Contour);
            splitPolyTree(*hole, parts);
        }
        parts.push_back(std::move(part));
    }
}

std::vector<Paths> Polygon::split(const Paths& paths)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    std::vector<Paths> parts;
    splitPolyTree(tree, parts);
    return parts;
}

// levels[0] holds the outermost contours, levels[1] their holes, levels[2] islands inside those
// holes, and so on.
std::vector<Paths> Polygon::split2levels(const Paths& paths)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    std::vector<Paths> levels;
    std::vector<const PolyNode*> level{&tree};
    for (;;) {
        std::vector<const PolyNode*> next;
        for (const PolyNode* n : level)
            for (const PolyNode* c : n->Childs) next.push_back(c);
        if (next.empty())
            break;
        Paths rings;
        for (const PolyNode* n : next) rings.push_back(n->Contour);
        levels.push_back(std::move(rings));
        level.swap(next);
    }
    return levels;
}

// Appends without clearing. outers gets the top-level contours; inners gets every ring nested
// below them, each reversed so its orientation flips.
void Polygon::splitOuterInner(const Paths& paths, Paths& outers, Paths& inners)
{
    PolyTree tree;
    split2polyTree(paths, tree);
    std::vector<Paths> scratch;
    for (const PolyNode* c : tree.Childs) {
        outers.push_back(c->Contour);
        splitPolyTree(*c, scratch);
    }
    for (const auto& part : scratch)
        for (const auto& ring : part) inners.emplace_back(ring.rbegin(), ring.rend());
}

namespace {

struct SvgFrame {
    double shiftX, shiftY;
    float scale;
};

FILE* beginSvg(const Paths& paths, const std::string& file, float scale, SvgFrame& frame)
{
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        throw std::runtime_error("export svg failed!");
    AABB2i b = Polygon::aabb(paths);
    // The box centre maps to 100000 in a 200000-unit canvas; for x from 0 to 1000, cx is 500 and
    // shiftX 99500. Empty input is centred on the origin.
    double cx = b.isEmpty() ? 0 : std::trunc(double(b.minX + b.maxX) * 0.5);
    double cy = b.isEmpty() ? 0 : std::trunc(double(b.minY + b.maxY) * 0.5);
    frame = {100000 - cx, 100000 - cy, scale};
    std::fprintf(f, "<?xml version=\"1.0\" standalone=\"no\"?>\n");
    std::fprintf(f, "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
    std::fprintf(f, "<svg width=\"%.0fpx\" height=\"%.0fpx\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\n",
                 200000.0 * scale, 200000.0 * scale);
    return f;
}

void svgLine(FILE* f, const SvgFrame& fr, const IntPoint& a, const IntPoint& b)
{
    // The y axis is not flipped, so drawings appear upside down relative to the usual y-up
    // convention.
    float x1 = float(double(a.X) + fr.shiftX) * fr.scale, y1 = float(double(a.Y) + fr.shiftY) * fr.scale;
    float x2 = float(double(b.X) + fr.shiftX) * fr.scale, y2 = float(double(b.Y) + fr.shiftY) * fr.scale;
    std::fprintf(f, "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n",
                 x1, y1, x2, y2);
}

} // namespace

void Polygon::exportPolygonSvg(const Paths& paths, const std::string& file, float scale)
{
    SvgFrame fr;
    FILE* f = beginSvg(paths, file, scale, fr);
    for (const auto& ring : paths) {
        if (ring.empty())
            continue;
        // The closing edge is drawn first, then the rest in order.
        svgLine(f, fr, ring.back(), ring.front());
        for (size_t k = 1; k < ring.size(); ++k) svgLine(f, fr, ring[k - 1], ring[k]);
    }
    std::fprintf(f, "</svg>\n");
    std::fclose(f);
}

void Polygon::exportPathSvg(const Paths& paths, const std::string& file, float scale)
{
    SvgFrame fr;
    FILE* f = beginSvg(paths, file, scale, fr);
    for (const auto& path : paths)
        for (size_t k = 1; k < path.size(); ++k) svgLine(f, fr, path[k], path[k - 1]);
    std::fprintf(f, "</svg>\n");
    std::fclose(f);
}

} // namespace zqslicer
