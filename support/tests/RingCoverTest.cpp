// The exact covered-by test against an independent brute-force check and
// against boost.geometry, at every coordinate scale the slicer can produce;
// the boost.geometry polyline operations on models wider than their integer
// range; and the slicer's orientation repair on a wide broken mesh.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <gtest/gtest.h>

#include "BoostGeo.h"
#include "RingCover.h"
#include "SliceData.h"
#include "StlSlicer.h"
#include "SupportPolygon.h"
#include "SupportTestMeshes.h"

using namespace support;
using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

using i128 = __int128;

// A position n/m (m > 0) along a segment.
struct Frac {
    i128 n, m;
};

bool less(const Frac& a, const Frac& b) { return a.n * b.m < b.n * a.m; }
bool same(const Frac& a, const Frac& b) { return a.n * b.m == b.n * a.m; }

// Point (x/m, y/m) on the ring or wound an odd number of times (ray to +x).
bool inClosedArea(i128 x, i128 y, i128 m, const Path& ring)
{
    const size_t n = ring.size();
    bool odd = false;
    for (size_t i = 0; i < n; ++i) {
        const IntPoint& p = ring[i];
        const IntPoint& q = ring[(i + 1) % n];
        const i128 ex = q.X - p.X, ey = q.Y - p.Y, wx = x - p.X * m, wy = y - p.Y * m;
        if (ex * wy - ey * wx == 0 && std::min(p.X, q.X) * m <= x && x <= std::max(p.X, q.X) * m &&
            std::min(p.Y, q.Y) * m <= y && y <= std::max(p.Y, q.Y) * m)
            return true;
        if ((p.Y * m > y) != (q.Y * m > y)) {
            // The crossing lies right of the point.
            const bool right = ey > 0 ? wx * ey < ex * wy : wx * ey > ex * wy;
            if (right)
                odd = !odd;
        }
    }
    return odd;
}

// Brute force on small coordinates: each segment is cut at every ring crossing
// and every ring vertex on it; the cut points and the midpoints between them
// are tested in exact fractions.
bool bruteCovered(const Path& path, const Path& ring)
{
    if (path.empty())
        return true;
    const size_t n = path.size();
    for (size_t s = 0; s < n; ++s) {
        const IntPoint a = path[s], b = path[(s + 1) % n];
        const i128 dx = b.X - a.X, dy = b.Y - a.Y;
        std::vector<Frac> cuts{{0, 1}, {1, 1}};
        for (size_t i = 0; i < ring.size(); ++i) {
            const IntPoint p = ring[i], q = ring[(i + 1) % ring.size()];
            const i128 ex = q.X - p.X, ey = q.Y - p.Y;
            const i128 den = dx * ey - dy * ex;
            if (den != 0) {
                i128 num = (p.X - a.X) * ey - (p.Y - a.Y) * ex;
                Frac t = den > 0 ? Frac{num, den} : Frac{-num, -den};
                if (t.n >= 0 && t.n <= t.m)
                    cuts.push_back(t);
            }
            const i128 len2 = dx * dx + dy * dy;
            if (len2 > 0 && dx * (p.Y - a.Y) - dy * (p.X - a.X) == 0) {
                Frac t{dx * (p.X - a.X) + dy * (p.Y - a.Y), len2};
                if (t.n >= 0 && t.n <= t.m)
                    cuts.push_back(t);
            }
        }
        std::sort(cuts.begin(), cuts.end(), less);
        cuts.erase(std::unique(cuts.begin(), cuts.end(), same), cuts.end());
        auto at = [&](const Frac& t) { return inClosedArea(a.X * t.m + dx * t.n, a.Y * t.m + dy * t.n, t.m, ring); };
        for (size_t k = 0; k < cuts.size(); ++k) {
            if (!at(cuts[k]))
                return false;
            if (k + 1 < cuts.size() &&
                !at(Frac{cuts[k].n * cuts[k + 1].m + cuts[k + 1].n * cuts[k].m, 2 * cuts[k].m * cuts[k + 1].m}))
                return false;
        }
    }
    return true;
}

// What the covered-by test gave before: boost.geometry's relation on int64 points.
bool boostCovered(const Path& path, const Path& ring)
{
    namespace bg = boost::geometry;
    using P = bg::model::d2::point_xy<int64_t>;
    bg::model::ring<P, false, false> r;
    for (const IntPoint& p : ring) r.emplace_back(p.X, p.Y);
    bg::correct(r);
    bg::model::linestring<P> l;
    for (const IntPoint& p : path) l.emplace_back(p.X, p.Y);
    l.emplace_back(path.front().X, path.front().Y);
    return bg::relate(l, r, bg::de9im::mask("**F**F***"));
}

bool boostValid(const Path& ring)
{
    namespace bg = boost::geometry;
    bg::model::ring<bg::model::d2::point_xy<int64_t>, false, false> r;
    for (const IntPoint& p : ring) r.emplace_back(p.X, p.Y);
    bg::correct(r);
    return bg::is_valid(r);
}

// Random rings (star-shaped, arbitrary and self-crossing, staircases) and
// paths (free points, ring vertices, shrunk rings, points on ring edges) on a
// grid of size 2g: small grids make touching and collinear cases common.
struct CaseMaker {
    std::mt19937 rng;
    explicit CaseMaker(unsigned seed) : rng(seed) {}
    cInt pick(cInt lo, cInt hi) { return std::uniform_int_distribution<cInt>(lo, hi)(rng); }

    Path ring(cInt g)
    {
        Path r;
        switch (pick(0, 2)) {
        case 0: {
            std::vector<double> angles(pick(3, 9));
            for (double& a : angles) a = std::uniform_real_distribution<double>(0, 6.283185307)(rng);
            std::sort(angles.begin(), angles.end());
            for (double a : angles) {
                const double radius = double(pick(1, g));
                r.emplace_back(g + std::llround(radius * std::cos(a)), g + std::llround(radius * std::sin(a)));
            }
            break;
        }
        case 1:
            for (cInt i = pick(3, 8); i > 0; --i) r.emplace_back(pick(0, 2 * g), pick(0, 2 * g));
            break;
        default: {
            cInt x = 0, y = 0;
            r.emplace_back(0, 0);
            for (cInt i = pick(2, 5); i > 0; --i) {
                x += pick(1, g / 2 + 1);
                r.emplace_back(x, y);
                y += pick(1, g / 2 + 1);
                r.emplace_back(x, y);
            }
            r.emplace_back(0, y);
        }
        }
        if (pick(0, 1))
            std::reverse(r.begin(), r.end());
        return r;
    }

    Path path(const Path& r, cInt g, bool generic)
    {
        Path p;
        switch (generic ? 2 * pick(0, 1) : pick(0, 3)) {
        case 0:
            for (cInt i = pick(1, 6); i > 0; --i) p.emplace_back(pick(0, 2 * g), pick(0, 2 * g));
            break;
        case 1:
            for (const IntPoint& v : r)
                if (pick(0, 2))
                    p.push_back(v);
            break;
        case 2: {
            const cInt jitter = generic ? g / 50 : 1;
            for (const IntPoint& v : r) p.emplace_back((v.X + g) / 2 + pick(-jitter, jitter), (v.Y + g) / 2 + pick(-jitter, jitter));
            break;
        }
        default:
            for (cInt i = pick(1, 6); i > 0; --i) {
                const size_t e = size_t(pick(0, cInt(r.size()) - 1));
                const IntPoint a = r[e], b = r[(e + 1) % r.size()];
                const cInt k = pick(0, 4);
                p.emplace_back(a.X + (b.X - a.X) * k / 4, a.Y + (b.Y - a.Y) * k / 4);
            }
        }
        return p;
    }
};

Path transformed(const Path& p, cInt scale, cInt offset)
{
    Path out;
    for (const IntPoint& v : p) out.emplace_back(v.X * scale + offset, v.Y * scale - offset / 3);
    return out;
}

TEST(RingCover, HandPickedCases)
{
    const Path tri{{50, 60}, {10, 40}, {60, 0}};
    const Path ell{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
    struct Case {
        const char* name;
        Path path, ring;
        bool covered;
    };
    const Case cases[] = {
        {"in the notch", {{20, 20}, {30, 20}, {25, 30}}, ell, false},
        {"inside the arm", {{2, 2}, {8, 2}, {8, 30}, {2, 30}}, ell, true},
        {"along two edges", {{0, 0}, {40, 0}, {40, 10}, {0, 10}}, ell, true},
        {"the ring itself", ell, ell, true},
        {"across the notch", {{5, 5}, {30, 5}, {5, 30}}, ell, false},
        {"corner on an edge", {{50, 40}, {30, 50}, {50, 20}}, tri, true},
        {"corner on a vertex, rest inside", {{10, 40}, {40, 30}, {45, 40}}, tri, true},
        {"vertex outside", {{10, 40}, {5, 40}, {40, 30}}, tri, false},
        {"spike out and back", {{20, 40}, {40, 30}, {70, 30}, {40, 30}}, tri, false},
        {"spike along an edge", {{5, 5}, {35, 5}, {40, 5}, {35, 5}}, ell, true},
        {"single point inside", {{5, 5}}, ell, true},
        {"single point on an edge", {{25, 0}}, ell, true},
        {"single point outside", {{25, 25}}, ell, false},
        {"empty path", {}, ell, true},
        {"empty ring", {{1, 1}, {2, 2}}, {}, false},
        {"ring of one point", {{3, 3}, {3, 3}}, {{3, 3}}, true},
        {"flat ring, path on it", {{1, 0}, {3, 0}}, {{0, 0}, {4, 0}}, true},
        {"flat ring, path beside it", {{1, 0}, {3, 1}}, {{0, 0}, {4, 0}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoostGeo::isCoveredByRing(c.path, c.ring), c.covered) << c.name;
        EXPECT_EQ(BoostGeo::isCoveredByRing(c.path, Path(c.ring.rbegin(), c.ring.rend())), c.covered)
            << c.name << ", ring reversed";
        EXPECT_EQ(bruteCovered(c.path, c.ring), c.covered) << c.name << " (brute force)";
    }
    // Coordinates ClipperLib cannot hold are refused rather than misjudged.
    const cInt big = cInt(1) << 62;
    EXPECT_FALSE(BoostGeo::isCoveredByRing(Path{{0, 0}, {1, 0}, {0, 1}}, Path{{-big, -big}, {big, -big}, {0, big}}));
}

// Touching, collinear and self-crossing cases on tiny grids, against the
// brute force; the same cases blown up to the int32 range the slicer uses and
// to ClipperLib's whole range give the same answers.
TEST(RingCover, MatchesBruteForceAtEveryScale)
{
    CaseMaker make(20240611);
    int covered = 0, total = 0;
    for (cInt g : {3, 6, 12}) {
        for (int i = 0; i < 1500; ++i) {
            const Path ring = make.ring(g);
            const Path path = make.path(ring, g, false);
            const bool expected = bruteCovered(path, ring);
            ASSERT_EQ(BoostGeo::isCoveredByRing(path, ring), expected) << "grid " << g << " case " << i;
            // Grid coordinates stay below 36: 36 · 5e7 + 1e9 / 3 < 2^31, the slicer's
            // largest models; 36 · 2^56 + 2^61 / 3 < 2^62, ClipperLib's range.
            ASSERT_EQ(BoostGeo::isCoveredByRing(transformed(path, 50000000, -1000000000),
                                                transformed(ring, 50000000, -1000000000)),
                      expected)
                << "grid " << g << " case " << i << " at int32 scale";
            ASSERT_EQ(BoostGeo::isCoveredByRing(transformed(path, cInt(1) << 56, -(cInt(1) << 61)),
                                                transformed(ring, cInt(1) << 56, -(cInt(1) << 61))),
                      expected)
                << "grid " << g << " case " << i << " at ClipperLib scale";
            covered += expected;
            ++total;
        }
    }
    // Both answers are well represented.
    EXPECT_GT(covered, total / 10);
    EXPECT_LT(covered, total * 9 / 10);
}

// Where nothing touches, the answer is boost.geometry's (which misjudges some
// touching cases, e.g. a closed path with a corner on a ring vertex).
TEST(RingCover, AgreesWithBoostWhereNothingTouches)
{
    CaseMaker make(77);
    const cInt g = 500000;
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        const Path ring = make.ring(g);
        if (!boostValid(ring))
            continue;
        const Path path = make.path(ring, g, true);
        ASSERT_EQ(BoostGeo::isCoveredByRing(path, ring), boostCovered(path, ring)) << "case " << i;
        ++compared;
    }
    EXPECT_GT(compared, 1000);
    // A touching case boost.geometry gets wrong: the triangle lies inside.
    const Path ring{{50, 60}, {10, 40}, {60, 0}}, path{{50, 40}, {30, 50}, {50, 20}};
    EXPECT_TRUE(BoostGeo::isCoveredByRing(path, ring));
    EXPECT_TRUE(bruteCovered(path, ring));
}

Path rect(cInt x0, cInt y0, cInt x1, cInt y1) { return Path{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Lines and polygons 400 mm wide (and up to the int32 limits): the integer
// computation would overflow there; the pieces are where they must be.
TEST(RingCover, PolylineOperationsOnWideModels)
{
    for (const cInt unit : {cInt(1), cInt(100), cInt(10000), cInt(500000)}) {
        // A 4 × 4 square (400 mm at unit 10000) with a 2 × 2 hole, crossed by a line.
        const Paths part{rect(0, 0, 4 * unit, 4 * unit), rect(unit, unit, 3 * unit, 3 * unit)};
        const Path line{{-unit, 2 * unit}, {5 * unit, 2 * unit}};
        Paths outside;
        BoostGeo::diffLinestrPolys(line, part, outside);
        ASSERT_EQ(outside.size(), 3u) << unit;
        std::sort(outside.begin(), outside.end(), [](const Path& a, const Path& b) { return a[0].X < b[0].X; });
        EXPECT_EQ(outside[0], (Path{{-unit, 2 * unit}, {0, 2 * unit}})) << unit;
        EXPECT_EQ(outside[1], (Path{{unit, 2 * unit}, {3 * unit, 2 * unit}})) << unit;
        EXPECT_EQ(outside[2], (Path{{4 * unit, 2 * unit}, {5 * unit, 2 * unit}})) << unit;

        Paths inside;
        BoostGeo::intersectLinestrsPolys({line}, part, inside);
        ASSERT_EQ(inside.size(), 2u) << unit;
        double length = 0;
        for (const Path& p : inside) length += Polygon::length(p, false);
        EXPECT_NEAR(length, 2.0 * unit, 1e-9 * unit) << unit;

        // A slanted line: crossings off the grid, rounded to it.
        const Path slant{{-2 * unit, -unit}, {6 * unit, 3 * unit}};
        Paths pieces;
        BoostGeo::intersectLinestrMultiPolys(slant, {part}, pieces);
        double slantLength = 0;
        for (const Path& p : pieces) slantLength += Polygon::length(p, false);
        // y = x/2 runs inside the square for x in [0, 4u] and inside the hole for x in [2u, 3u].
        EXPECT_NEAR(slantLength, 3.0 * unit * std::sqrt(1.25), 2.0) << unit;

        EXPECT_DOUBLE_EQ(BoostGeo::getPolysPolysDist({rect(0, 0, unit, unit)}, {rect(4 * unit, 0, 5 * unit, unit)}),
                         3.0 * unit);
        EXPECT_EQ(BoostGeo::getLinestrCentroid(line), IntPoint(2 * unit, 2 * unit));
    }
    // The slicer's extreme: a line across the whole int32 range.
    const cInt m = 2000000000;
    Paths outside;
    BoostGeo::diffLinestrsPolys({Path{{-m, 0}, {m, 0}}}, {rect(-m / 2, -m / 2, m / 2, m / 2)}, outside);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_DOUBLE_EQ(BoostGeo::getPolysPolysDist({rect(-m, -m, -m + 10, -m + 10)}, {rect(m - 10, m - 10, m, m)}),
                     std::hypot(2.0 * m - 20, 2.0 * m - 20));
}

// A frame 400 mm wide whose outer +x side is detached by 0.02 mm: every layer's
// outline is joined from open chains, so the slicer repairs the orientation of
// outline and hole by nesting, on coordinates of ±2·10^6 units.
TEST(RingCover, WideBrokenFrameSlicesWithItsHole)
{
    const double size = 400, gap = 0.02;
    testkit::IndexedMesh outer = testkit::box({0, 0, 0}, {size, size, 0.5});
    const uint32_t base = static_cast<uint32_t>(outer.vertices.size());
    std::vector<uint32_t> moved(outer.vertices.size(), 0);
    for (uint32_t v = 0; v < base; ++v)
        if (outer.vertices[v][0] == size) {
            auto p = outer.vertices[v];
            p[0] += gap;
            moved[v] = static_cast<uint32_t>(outer.vertices.size());
            outer.vertices.push_back(p);
        }
    for (size_t t = 0; t + 2 < outer.indices.size(); t += 3) {
        const uint32_t a = outer.indices[t], b = outer.indices[t + 1], c = outer.indices[t + 2];
        if (outer.vertices[a][0] == size && outer.vertices[b][0] == size && outer.vertices[c][0] == size) {
            outer.indices[t] = moved[a];
            outer.indices[t + 1] = moved[b];
            outer.indices[t + 2] = moved[c];
        }
    }
    const testkit::IndexedMesh hole = testkit::flipped(testkit::box({100, 100, 0}, {300, 300, 0.5}));
    // Centred on the platform origin: coordinates reach ±200 mm.
    testkit::IndexedMesh frame = testkit::merged(outer, hole);
    for (auto& v : frame.vertices) {
        v[0] -= size / 2;
        v[1] -= size / 2;
    }
    std::vector<TriMesh> tri;
    tri.emplace_back(std::make_pair(supporttest::toMesh(frame), zqmesh::Matrix4::identity), 0);
    StlSlicer slicer(250, 50);
    slicer.setThreadCount(1);
    SliceData data;
    slicer.doSlice(tri, 0.1f, data);
    ASSERT_EQ(data.layers.size(), 5u);
    for (const auto& layer : data.layers) {
        const Paths& polys = layer.parts[0].polygons;
        ASSERT_EQ(polys.size(), 2u);
        const bool firstOuter = std::fabs(ClipperLib::Area(polys[0])) > std::fabs(ClipperLib::Area(polys[1]));
        EXPECT_GT(ClipperLib::Area(polys[firstOuter ? 0 : 1]), 0);
        EXPECT_LT(ClipperLib::Area(polys[firstOuter ? 1 : 0]), 0);
        EXPECT_NEAR(Polygon::area(polys) / 1e8, (size + gap) * size - 200.0 * 200.0, 0.5);
    }
}

} // namespace
