// The grid's and the runs' inside tests against an exact brute force (every
// pair of edges, every vertex) on random shapes at several coordinate scales
// and on a table of hand cases around holes and islands; the plain-area test
// against a brute force and against what clipping itself gives back.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "InteriorGrid.h"
#include "RingRuns.h"
#include "SupportPolygon.h"

using namespace support;
using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

using i128 = __int128;

int sign(i128 v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int orient(const IntPoint& a, const IntPoint& b, const IntPoint& c)
{
    return sign(i128(b.X - a.X) * (c.Y - a.Y) - i128(b.Y - a.Y) * (c.X - a.X));
}

bool onSegment(const IntPoint& a, const IntPoint& b, const IntPoint& p)
{
    return orient(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
           std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Closed segments share a point.
bool meet(const IntPoint& a, const IntPoint& b, const IntPoint& c, const IntPoint& d)
{
    const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4 && o1 * o2 <= 0 && o3 * o4 <= 0)
        return true;
    return onSegment(a, b, c) || onSegment(a, b, d) || onSegment(c, d, a) || onSegment(c, d, b);
}

// Wound an odd number of times by all rings (a point not on any edge).
bool oddInside(const Paths& paths, const IntPoint& p)
{
    bool odd = false;
    for (const Path& ring : paths)
        for (size_t i = 0; i < ring.size(); ++i) {
            const IntPoint& a = ring[i];
            const IntPoint& b = ring[(i + 1) % ring.size()];
            if ((a.Y > p.Y) != (b.Y > p.Y) && orient(a, b, p) == (b.Y > a.Y ? 1 : -1))
                odd = !odd;
        }
    return odd;
}

// The area of `inner` lies in the open inside of `outer`: no edges meet,
// every ring of `inner` inside `outer`, no ring of `outer` inside `inner`.
bool bruteInside(const Paths& outer, const Paths& inner)
{
    for (const Path& r : inner)
        for (size_t i = 0; i < r.size(); ++i)
            for (const Path& s : outer)
                for (size_t k = 0; k < s.size(); ++k)
                    if (meet(r[i], r[(i + 1) % r.size()], s[k], s[(k + 1) % s.size()]))
                        return false;
    for (const Path& r : inner)
        if (!r.empty() && !oddInside(outer, r.front()))
            return false;
    for (const Path& s : outer)
        if (!s.empty() && oddInside(inner, s.front()))
            return false;
    return true;
}

// A star-shaped ring around (cx, cy), counter-clockwise.
Path star(std::mt19937_64& rng, double cx, double cy, double r, int n, double jitter)
{
    std::uniform_real_distribution<double> u(1.0 - jitter, 1.0);
    Path p;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        const double k = r * u(rng);
        p.emplace_back(static_cast<cInt>(std::llround(cx + k * std::cos(a))),
                       static_cast<cInt>(std::llround(cy + k * std::sin(a))));
    }
    return p;
}

Path square(cInt x0, cInt y0, cInt x1, cInt y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}
Path reversed(Path p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

TEST(InteriorGrid, AgreesWithBruteForceOnRandomShapes)
{
    std::mt19937_64 rng(20);
    // Scales from a few units (cells of one unit) to far beyond the slicer's range.
    const double scales[] = {12.0, 400.0, 4.0e5, 3.0e9, 1.0e17};
    int shown = 0, checked = 0, exact = 0, held = 0;
    for (double scale : scales) {
        std::uniform_real_distribution<double> pos(-scale, scale);
        for (int trial = 0; trial < 300; ++trial) {
            Paths area;
            const int rings = 1 + trial % 3;
            for (int i = 0; i < rings; ++i) {
                Path r = star(rng, pos(rng) * 0.3, pos(rng) * 0.3, scale * (0.4 + 0.6 * (i == 0)),
                              6 + trial % 40, 0.4);
                area.push_back(i == 0 ? r : reversed(r));
            }
            // Inner shapes from well inside to across the boundary.
            for (int k = 0; k < 6; ++k) {
                Paths inner;
                const double r = scale * (0.05 + 0.15 * k), cx = pos(rng) * 0.5, cy = pos(rng) * 0.5;
                inner.push_back(star(rng, cx, cy, r, 3 + (trial + k) % 30, 0.5));
                if (k % 2)
                    inner.push_back(reversed(star(rng, cx, cy, r * 0.3, 5, 0.2)));
                const bool grid = InteriorGrid(area).holdsInside(inner);
                const bool brute = bruteInside(area, inner);
                // The grid may fail to show an inside area, never claim one that is not.
                ASSERT_FALSE(grid && !brute) << "scale " << scale << " trial " << trial << " k " << k;
                shown += grid;
                checked += brute;
                // The runs answer exactly, both ways round.
                const RingRuns outerRuns(area), innerRuns(inner);
                if (outerRuns.usable() && innerRuns.usable()) {
                    ASSERT_EQ(innerRuns.strictlyInside(outerRuns), brute)
                        << "scale " << scale << " trial " << trial;
                    ASSERT_EQ(outerRuns.strictlyInside(innerRuns), bruteInside(inner, area))
                        << "scale " << scale;
                    ++exact;
                    held += brute;
                }
            }
        }
    }
    // Most of what lies inside is shown to be.
    EXPECT_GT(shown, checked / 3);
    EXPECT_GT(exact, 3000);
    EXPECT_GT(held, 100);
}

TEST(InteriorGrid, HolesIslandsAndEdges)
{
    const Paths plate = {square(0, 0, 1000, 1000)};
    const Paths withHole = {square(0, 0, 1000, 1000), reversed(square(450, 450, 550, 550))};
    const Paths withIsland = {square(0, 0, 1000, 1000), reversed(square(300, 300, 700, 700)),
                              square(400, 400, 600, 600)};
    const cInt big = cInt(1) << 61;
    struct Case {
        const char* name;
        Paths area;
        Paths inner;
        bool inside;
    };
    const Case cases[] = {
        {"well inside", plate, {square(200, 200, 800, 800)}, true},
        {"clockwise inner ring", plate, {reversed(square(200, 200, 800, 800))}, true},
        {"two rings inside", plate, {square(100, 100, 300, 300), square(600, 600, 900, 900)}, true},
        {"sharing an edge", plate, {square(0, 200, 500, 800)}, false},
        {"touching a corner", plate, {{{1000, 1000}, {600, 700}, {700, 600}}}, false},
        {"crossing the boundary", plate, {square(500, 500, 1500, 800)}, false},
        {"outside", plate, {square(2000, 2000, 2500, 2500)}, false},
        {"around the hole", withHole, {square(200, 200, 800, 800)}, false},
        {"hole of the area in a hole of the ring",
         withHole,
         {square(200, 200, 800, 800), reversed(square(400, 400, 600, 600))},
         true},
        {"beside the hole", withHole, {square(100, 100, 300, 300)}, true},
        {"in the hole", withHole, {square(480, 480, 520, 520)}, false},
        {"around the island's hole", withIsland, {square(100, 100, 900, 900)}, false},
        {"on the island", withIsland, {square(450, 450, 550, 550)}, true},
        {"empty inner", plate, {}, false},
        {"two-point inner", plate, {{{200, 200}, {800, 800}}}, false},
        {"empty area", {}, {square(1, 1, 2, 2)}, false},
        {"area beyond the coordinate range", {square(0, 0, big, big)}, {square(10, 10, 20, 20)}, false},
        {"inner beyond the coordinate range",
         {square(-big / 2, -big / 2, big / 2, big / 2)},
         {square(0, 0, big, 10)},
         false},
        {"small plate", {square(0, 0, 64, 64)}, {{{20, 20}, {40, 20}, {20, 40}}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InteriorGrid(c.area).holdsInside(c.inner), c.inside) << c.name;
        EXPECT_EQ(RingRuns(c.inner).strictlyInside(RingRuns(c.area)), c.inside) << c.name;
        if (c.inside) {
            EXPECT_TRUE(bruteInside(c.area, c.inner)) << c.name;
        }
    }
    EXPECT_FALSE(InteriorGrid().holdsInside({square(0, 0, 1, 1)}));
}

// No two edges meet but neighbours at their common point, no repeated or
// collinear neighbours, outer rings positive and holes negative.
bool brutePlain(const Paths& paths)
{
    std::vector<std::pair<IntPoint, IntPoint>> edges;
    std::vector<std::pair<size_t, size_t>> id;
    for (size_t r = 0; r < paths.size(); ++r) {
        const Path& ring = paths[r];
        const size_t n = ring.size();
        if (n < 3)
            return false;
        for (size_t k = 0; k < n; ++k) {
            if (ring[k] == ring[(k + 1) % n] || orient(ring[k], ring[(k + 1) % n], ring[(k + 2) % n]) == 0)
                return false;
            edges.emplace_back(ring[k], ring[(k + 1) % n]);
            id.emplace_back(r, k);
        }
    }
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const size_t n = paths[id[i].first].size();
            const bool neighbours = id[i].first == id[j].first && ((id[i].second + 1) % n == id[j].second ||
                                                                   (id[j].second + 1) % n == id[i].second);
            if (!neighbours && meet(edges[i].first, edges[i].second, edges[j].first, edges[j].second))
                return false;
        }
    for (size_t r = 0; r < paths.size(); ++r) {
        bool hole = false;
        for (size_t s = 0; s < paths.size(); ++s)
            if (s != r && oddInside({paths[s]}, paths[r].front()))
                hole = !hole;
        if ((ClipperLib::Area(paths[r]) < 0) != hole)
            return false;
    }
    return true;
}

// Rings rotated to start at their least point, in order: an area's rings
// once where each starts and their order no longer count.
Paths canonical(Paths paths)
{
    auto less = [](const IntPoint& p, const IntPoint& q) { return p.X < q.X || (p.X == q.X && p.Y < q.Y); };
    for (Path& r : paths)
        std::rotate(r.begin(), std::min_element(r.begin(), r.end(), less), r.end());
    std::sort(paths.begin(), paths.end(), [&](const Path& a, const Path& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
    });
    return paths;
}

TEST(RingRuns, PlainAreasComeBackFromClippingAsTheyAre)
{
    // A plain area clipped to one that holds it, or clipping one it holds,
    // comes back with the same rings and area; only where a ring starts and
    // the order of the rings may change, mostly not even that. Cut out of a
    // plain area that holds it, it leaves that area's rings and its own
    // reversed. Most of what clipping gives is plain.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> pos(-3000, 3000);
    const Paths around = {square(-20000, -20000, 20000, 20000)};
    int plain = 0, clipped = 0, heldByStar = 0, holedCount = 0, same = 0, compared = 0;
    auto expectSameRings = [&](const Paths& again, const Paths& x, int trial) {
        EXPECT_TRUE(canonical(again) == canonical(x)) << trial;
        EXPECT_EQ(Polygon::area(again), Polygon::area(x)) << trial;
    };
    auto expectSameForm = [&](const Paths& again, const Paths& x, int trial) {
        expectSameRings(again, x, trial);
        same += again == x;
        ++compared;
    };
    for (int trial = 0; trial < 600; ++trial) {
        const double jitter = trial < 300 ? 0.6 : 0.05;
        Paths a = {star(rng, pos(rng), pos(rng), 6000, 5 + trial % 50, jitter)};
        Paths b = {star(rng, pos(rng), pos(rng), 6000, 5 + trial % 37, jitter),
                   reversed(star(rng, pos(rng) * 0.2, pos(rng) * 0.2, 1500, 4 + trial % 9, 0.3))};
        Paths x;
        Polygon::intersect(a, b, x);
        if (x.empty())
            continue;
        ++clipped;
        ASSERT_TRUE(InteriorGrid(around).holdsInside(x)) << trial;
        if (!RingRuns(x).plain())
            continue;
        ++plain;
        ASSERT_TRUE(brutePlain(x)) << trial;
        Paths again;
        Polygon::intersect(around, x, again);
        expectSameForm(again, x, trial);
        Polygon::intersect(x, around, again);
        expectSameForm(again, x, trial);
        const Paths holder = {star(rng, 0, 0, 19000, 7 + trial % 90, 0.05)};
        if (RingRuns(x).strictlyInside(RingRuns(holder))) {
            Polygon::intersect(x, holder, again);
            expectSameForm(again, x, trial);
            Polygon::intersect(holder, x, again);
            expectSameForm(again, x, trial);
            // Cut out of the holder, the area becomes holes: its rings reversed.
            if (RingRuns(holder).plain()) {
                Paths holed = holder;
                for (const Path& ring : x)
                    holed.emplace_back(ring.rbegin(), ring.rend());
                Polygon::difference(holder, x, again);
                expectSameRings(again, holed, trial);
                ++holedCount;
            }
            ++heldByStar;
        }
    }
    EXPECT_GT(plain, clipped / 2);
    EXPECT_GT(heldByStar, plain / 2);
    EXPECT_GT(holedCount, heldByStar / 2);
    EXPECT_GT(same, compared * 9 / 10);
}

TEST(RingRuns, PlainAreasAgreeWithBruteForce)
{
    // Random rings, many of them crossing themselves or each other; the
    // test may turn a plain area down (rings winding back and forth more
    // than it looks at), never accept one that is not.
    std::mt19937_64 rng(11);
    int accepted = 0, plain = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int spread = 3 + trial % 200;
        std::uniform_int_distribution<int> coord(-spread, spread);
        Paths paths(1 + trial % 3);
        for (Path& r : paths) {
            if (trial % 4 == 0) {
                r = star(rng, coord(rng), coord(rng), spread, 3 + trial % 12, 0.7);
            } else {
                r.resize(static_cast<size_t>(3 + trial % 9));
                for (IntPoint& p : r)
                    p = IntPoint(coord(rng), coord(rng));
            }
        }
        const bool fast = RingRuns(paths).plain();
        const bool brute = brutePlain(paths);
        ASSERT_FALSE(fast && !brute) << trial;
        accepted += fast;
        plain += brute;
    }
    EXPECT_GT(accepted, 0);
    EXPECT_EQ(accepted, plain);

    const Path ccw = square(0, 0, 10, 10);
    const struct {
        const char* name;
        Paths paths;
        bool plain;
    } cases[] = {
        {"square", {ccw}, true},
        {"clockwise", {reversed(ccw)}, false},
        {"with a hole", {ccw, reversed(square(2, 2, 4, 4))}, true},
        {"positive hole", {ccw, square(2, 2, 4, 4)}, false},
        {"island in the hole", {ccw, reversed(square(2, 2, 8, 8)), square(4, 4, 6, 6)}, true},
        {"two islands", {ccw, square(20, 0, 30, 10)}, true},
        {"islands sharing a corner", {ccw, square(10, 10, 20, 20)}, false},
        {"overlapping islands", {ccw, square(5, 5, 20, 20)}, false},
        {"hole touching the outer ring", {ccw, reversed({{0, 0}, {4, 2}, {2, 4}})}, false},
        {"repeated point", {{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}}, false},
        {"collinear point", {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}}, false},
        {"two points", {{{0, 0}, {10, 0}}}, false},
        {"figure eight", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, false},
        {"spike back onto an edge", {{{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 0}, {0, 10}}}, false},
        {"notch touching itself",
         {{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 5}, {4, 10}, {5, 10}, {0, 10}}},
         false},
        {"beyond the coordinate range", {square(0, 0, cInt(1) << 61, 10)}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RingRuns(c.paths).plain(), c.plain) << c.name;
}

} // namespace
