/*
 * Tests plane cutting end to end through PlaneCut::cutMesh, and stage by stage through its
 * apparent pipeline: PlaneSplit::splitMesh splits the triangles and records cut segments in a
 * cut_info_t, Seg2Poly::genPolys chains those segments into closed polygons, PartPolys::genParts
 * groups nested polygons into parts, and Poly2Tri::genTris tessellates a part into cap triangles
 * for both halves. The local helpers build meshes with normals, run a whole cut, and measure caps
 * by area and facing. expectClosedHalves then checks that each half is watertight with positive
 * volume and that the two volumes add up to the original's.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "PartPolys.h"
#include "PlaneCut.h"
#include "PlaneSplit.h"
#include "Poly2Tri.h"
#include "Seg2Poly.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

using namespace graph;
using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

// Used for the disc areas of cut spheres and for the area of regular n-gons.
const double kPi = 3.14159265358979323846;

// The scene library's tessellator is the mesh library's class under a second name.
static_assert(std::is_same<graph::GluPoly2Tri, zqmesh::GluPoly2Tri>::value, "one class, two names");
static_assert(std::is_same<graph::p2t_vex_info_t, zqmesh::p2t_vex_info_t>::value, "one record, two names");

// Normals are generated before any cut; expectClosedHalves later requires each half to carry
// exactly one normal per triangle.
std::shared_ptr<Mesh> mesh(const testkit::IndexedMesh& im)
{
    auto m = testkit::toMesh<Mesh>(im);
    m->generateNormal();
    return m;
}

// Runs the cut in the constructor; ok keeps cutMesh's return value, and the halves stay exactly as
// cutMesh left them, also on failure.
struct Cut {
    Cut(const Mesh& m, const Vector3& point, const Vector3& normal)
    {
        ok = PlaneCut().cutMesh(m, point, normal, first, second);
    }
    Mesh first, second;
    bool ok = false;
};

// Area of the triangles lying in the plane n·p = d whose normal is `facing`.
double capArea(const Mesh& m, const Vector3& n, float d, const Vector3& facing)
{
    // Sums half the cross-product length of each triangle whose three corners lie within 1e-3 of
    // the plane and whose unit normal is within about 2.6 degrees (dot above 0.999) of `facing`.
    // For example, a 20 × 20 square cap in two triangles gives 2 × 200 = 400.
    double area = 0;
    for (unsigned t = 0; t < m.triangleCount(); ++t) {
        Vector3 a, b, c;
        m.getTriangle(t, a, b, c);
        bool inPlane = true;
        for (const Vector3& p : {a, b, c}) inPlane = inPlane && std::fabs(n.dotProduct(p) - d) < 1e-3f;
        Vector3 raw = (b - a).crossProduct(c - a);
        // The facing test keeps a cap wound one way from being counted by a query for the other;
        // the cube test expects exactly 0 for the wrong facing.
        if (inPlane && raw.normalisedCopy().dotProduct(facing) > 0.999f)
            area += 0.5 * raw.length();
    }
    return area;
}

// A half without the triangles that name one vertex twice: where a vertex
// lies exactly on the plane the split keeps such zero-area triangles.
testkit::IndexedMesh proper(const Mesh& m)
{
    // Works on an indexed copy, so only the index list is filtered and the vertex list stays
    // whole.
    testkit::IndexedMesh im = testkit::fromMesh(m);
    std::vector<uint32_t> kept;
    // `t + 2 < size` stops before a trailing incomplete triple, so such indices are dropped.
    for (size_t t = 0; t + 2 < im.indices.size(); t += 3) {
        uint32_t a = im.indices[t], b = im.indices[t + 1], c = im.indices[t + 2];
        if (a != b && b != c && a != c)
            kept.insert(kept.end(), {a, b, c});
    }
    im.indices = kept;
    return im;
}

void expectClosedHalves(const Cut& c, double volume, const char* name)
{
    // Topology and volume are checked on the filtered halves, but the normal counts below use the
    // raw halves, so those counts include the zero-area triangles.
    testkit::IndexedMesh f = proper(c.first), s = proper(c.second);
    EXPECT_TRUE(c.ok) << name;
    EXPECT_TRUE(testkit::isWatertight(f)) << name;
    EXPECT_TRUE(testkit::isWatertight(s)) << name;
    EXPECT_GT(testkit::signedVolume(f), 0) << name;
    EXPECT_GT(testkit::signedVolume(s), 0) << name;
    // The tolerance is relative (1e-5 of the volume), and fabs keeps it positive for any sign of
    // `volume`.
    EXPECT_NEAR(testkit::signedVolume(f) + testkit::signedVolume(s), volume, std::fabs(volume) * 1e-5) << name;
    EXPECT_EQ(c.first.normals().size(), c.first.triangleCount()) << name;
    EXPECT_EQ(c.second.normals().size(), c.second.triangleCount()) << name;
}

// Unit-free area of a regular n-gon of circumradius r.
double ngonArea(int n, double r) { return 0.5 * n * r * r * std::sin(2 * kPi / n); }

TEST(PlaneCut, CubeAtMidHeightGivesTwoClosedHalvesWithOppositeCaps)
{
    // A 20 mm cube has volume 8000, so a cut at z = 10 leaves 4000 per half. The first half is the
    // one the normal points into, which is why its box runs from z 10 to 20.
    auto cube = mesh(testkit::box({0, 0, 0}, {20, 20, 20}));
    Cut c(*cube, Vector3(0, 0, 10), Vector3(0, 0, 1));
    expectClosedHalves(c, 8000, "cube");
    EXPECT_NEAR(testkit::signedVolume(testkit::fromMesh(c.first)), 4000, 1e-3);
    EXPECT_EQ(c.first.box().min.z, 10);
    EXPECT_EQ(c.first.box().max.z, 20);
    EXPECT_EQ(c.second.box().max.z, 10);
    // The cap of the upper half faces down, that of the lower half up.
    EXPECT_NEAR(capArea(c.first, Vector3::unitZ, 10, Vector3(0, 0, -1)), 400, 1e-3);
    EXPECT_NEAR(capArea(c.second, Vector3::unitZ, 10, Vector3(0, 0, 1)), 400, 1e-3);
    // Exact zero: the upper half's only face at z = 10 is the downward cap.
    EXPECT_EQ(capArea(c.first, Vector3::unitZ, 10, Vector3(0, 0, 1)), 0);

    // Each cap triangle of the first half is a second-half cap triangle turned over.
    auto capTriangles = [](const Mesh& m, bool reverse) {
        // Keys are triangles with all corners exactly at z = 10. `reverse` swaps two corners to
        // flip the winding, then the corners are rotated so the smallest (x, y) comes first, which
        // makes the key independent of the starting corner.
        std::set<std::array<std::array<float, 3>, 3>> tris;
        for (unsigned t = 0; t < m.triangleCount(); ++t) {
            Vector3 p[3];
            m.getTriangle(t, p[0], p[1], p[2]);
            if (p[0].z != 10 || p[1].z != 10 || p[2].z != 10)
                continue;
            if (reverse)
                std::swap(p[1], p[2]);
            std::array<std::array<float, 3>, 3> key;
            int lowest = 0; // rotate so the smallest corner comes first
            for (int k = 1; k < 3; ++k)
                if (std::make_tuple(p[k].x, p[k].y) < std::make_tuple(p[lowest].x, p[lowest].y))
                    lowest = k;
            for (int k = 0; k < 3; ++k) {
                const Vector3& q = p[(lowest + k) % 3];
                key[size_t(k)] = {q.x, q.y, q.z};
            }
            tris.insert(key);
        }
        return tris;
    };
    auto firstCaps = capTriangles(c.first, true);
    // Without this, two empty sets would compare equal and the test would pass with no caps at
    // all.
    EXPECT_FALSE(firstCaps.empty());
    EXPECT_EQ(firstCaps, capTriangles(c.second, false));
}

TEST(PlaneCut, SphereCapsMatchTheCircleOfTheCut)
{
    const double r = 10;
    auto sphere = mesh(testkit::uvSphere({0, 0, 0}, r, 256, 128));
    // The reference volume is that of the faceted mesh itself, not of an ideal sphere, so only the
    // cut is under test.
    const double volume = testkit::signedVolume(testkit::fromMesh(*sphere));
    struct Case {
        const char* name;
        Vector3 normal;
        double d;
    };
    const Case cases[] = {
        {"off centre", Vector3(0, 0, 1), 4.3},
        {"tilted through the centre", Vector3(1, 1, 1), 0},
        {"tilted off centre, long normal", Vector3(0, 30, 40), 6.1},
    };
    for (const auto& k : cases) {
        const Vector3 unit = k.normal.normalisedCopy();
        // The point lies at signed distance d along the unit normal. The normal is passed as
        // given, so the third case's (0, 30, 40), of length 50, checks that a non-unit normal cuts
        // the same plane as (0, 0.6, 0.8).
        Cut c(*sphere, unit * float(k.d), k.normal);
        expectClosedHalves(c, volume, k.name);
        // The cap of a sphere of radius r cut at distance d is a circle of radius √(r² − d²); for
        // d = 4.3 that is π(100 − 18.49). The 0.2% tolerance allows for the facets.
        const double expected = kPi * (r * r - k.d * k.d);
        EXPECT_NEAR(capArea(c.first, unit, float(k.d), -unit), expected, expected * 2e-3) << k.name;
        EXPECT_NEAR(capArea(c.second, unit, float(k.d), unit), expected, expected * 2e-3) << k.name;
    }
}

TEST(PlaneCut, TubeGetsRingCaps)
{
    auto tube = mesh(testkit::tube(5, 10, 0, 20, 64));
    Cut c(*tube, Vector3(0, 0, 7), Vector3(0, 0, 1));
    // The expected volume treats the tube as the difference of 64-sided prisms of circumradius 10
    // and 5, each 20 high.
    expectClosedHalves(c, ngonArea(64, 10) * 20 - ngonArea(64, 5) * 20, "tube");
    const double ring = ngonArea(64, 10) - ngonArea(64, 5);
    EXPECT_NEAR(capArea(c.first, Vector3::unitZ, 7, Vector3(0, 0, -1)), ring, 1e-3);
    EXPECT_NEAR(capArea(c.second, Vector3::unitZ, 7, Vector3(0, 0, 1)), ring, 1e-3);

    // Stage by stage: two loops, closed by adjacency, nested into one part.
    Mesh first, second;
    cut_info_t info;
    PlaneSplit().splitMesh(*tube, Vector3(0, 0, 7), Vector3(0, 0, 1), first, second, info);
    // 2 × 2 × 64 = 256: two walls of 64 quads, with two triangles per quad and one segment per
    // crossed triangle.
    EXPECT_EQ(info.segs.size(), 2u * 2 * 64);
    cut_poly_data_t data;
    EXPECT_TRUE(Seg2Poly().genPolys(*tube, first, Vector3(0, 0, 1), info, data));
    ASSERT_EQ(data.polys.size(), 2u);
    for (const auto& p : data.polys) {
        // 64 corners + 64 diagonal crossings = 128 points, plus the repeated first index = 129.
        EXPECT_EQ(p.indices1.size(), 2u * 64 + 1); // corners and diagonal crossings, closed
        EXPECT_EQ(p.indices1.front(), p.indices1.back());
        EXPECT_EQ(p.points.size(), p.indices1.size());
    }
    std::vector<std::vector<int>> parts;
    PartPolys().genParts(data.polys, parts);
    // Both loops form one part because the inner loop lies inside the outer; the larger-area outer
    // loop is listed first.
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0].size(), 2u);
    EXPECT_GT(PartPolys::polyArea(data.polys[size_t(parts[0][0])]),
              PartPolys::polyArea(data.polys[size_t(parts[0][1])]));
}

TEST(PlaneCut, ThreeNestedShellsGiveTwoPartsInnermostFirst)
{
    // Solid ball, spherical cavity, ball floating in the cavity.
    testkit::IndexedMesh nested =
        testkit::merged(testkit::merged(testkit::uvSphere({0, 0, 0}, 10, 96, 48),
                                        testkit::flipped(testkit::uvSphere({0, 0, 0}, 7, 96, 48))),
                        testkit::uvSphere({0, 0, 0}, 4, 96, 48));
    // Nested volume: the flipped middle sphere contributes negative volume, so the total is
    // ball(10) − ball(7) + ball(4).
    auto m = mesh(nested);
    const float d = 0.7f;
    Cut c(*m, Vector3(0, 0, d), Vector3(0, 0, 1));
    expectClosedHalves(c, testkit::signedVolume(nested), "nested");
    // Area of the circle where a sphere of radius r meets z = d; for example, disc(4) = π(16 −
    // 0.49).
    auto disc = [d](double r) { return kPi * (r * r - double(d) * d); };
    const double expected = disc(10) - disc(7) + disc(4);
    EXPECT_NEAR(capArea(c.first, Vector3::unitZ, d, Vector3(0, 0, -1)), expected, expected * 2e-3);

    Mesh first, second;
    cut_info_t info;
    PlaneSplit().splitMesh(*m, Vector3(0, 0, d), Vector3(0, 0, 1), first, second, info);
    cut_poly_data_t data;
    Seg2Poly().genPolys(*m, first, Vector3(0, 0, 1), info, data);
    ASSERT_EQ(data.polys.size(), 3u);
    std::vector<std::vector<int>> parts;
    PartPolys().genParts(data.polys, parts);
    // Expected grouping: the inner ball's loop stands alone as parts[0], and the outer sphere with
    // its cavity forms parts[1], outer boundary first.
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(parts[0].size(), 1u);
    ASSERT_EQ(parts[1].size(), 2u);
    auto area = [&](int p) { return PartPolys::polyArea(data.polys[size_t(p)]); };
    EXPECT_NEAR(area(parts[0][0]), disc(4), disc(4) * 2e-3);
    EXPECT_NEAR(area(parts[1][0]), disc(10), disc(10) * 2e-3);
    EXPECT_NEAR(area(parts[1][1]), disc(7), disc(7) * 2e-3);
}

TEST(PlaneCut, SideBySideLoopsArePartsInPolygonOrder)
{
    testkit::IndexedMesh two =
        testkit::merged(testkit::box({0, 0, 0}, {4, 4, 4}), testkit::box({10, 0, 0}, {12, 3, 4}));
    auto m = mesh(two);
    Cut c(*m, Vector3(0, 0, 2), Vector3(0, 0, 1));
    // Volumes 4 × 4 × 4 = 64 and 2 × 3 × 4 = 24; at z = 2 the caps are 4 × 4 = 16 and 2 × 3 = 6.
    expectClosedHalves(c, 64 + 24, "two boxes");
    EXPECT_NEAR(capArea(c.first, Vector3::unitZ, 2, Vector3(0, 0, -1)), 16 + 6, 1e-4);

    Mesh first, second;
    cut_info_t info;
    PlaneSplit().splitMesh(*m, Vector3(0, 0, 2), Vector3(0, 0, 1), first, second, info);
    cut_poly_data_t data;
    Seg2Poly().genPolys(*m, first, Vector3(0, 0, 1), info, data);
    std::vector<std::vector<int>> parts;
    PartPolys().genParts(data.polys, parts);
    // Neither loop contains the other, so each is its own part, in polygon index order.
    EXPECT_EQ(parts, (std::vector<std::vector<int>>{{0}, {1}}));
}

TEST(PlaneCut, PlaneMissingTheModelLeavesOneHalfEmpty)
{
    auto cube = mesh(testkit::box({0, 0, 0}, {20, 20, 20}));
    // Cutting above the model counts as success: the first half (on the normal's side) is left
    // invalid and the second gets all 12 triangles.
    Cut above(*cube, Vector3(0, 0, 50), Vector3(0, 0, 1));
    EXPECT_TRUE(above.ok);
    EXPECT_FALSE(above.first.isValid());
    EXPECT_EQ(above.second.triangleCount(), 12u);
    EXPECT_TRUE(testkit::isWatertight(testkit::fromMesh(above.second)));

    Cut below(*cube, Vector3(0, 0, -1), Vector3(0, 0, 1));
    EXPECT_EQ(below.first.triangleCount(), 12u);
    EXPECT_FALSE(below.second.isValid());
    // An invalid half reports the library's invalid box.
    EXPECT_EQ(below.second.box(), zqmesh::AABB::invalid);

    Mesh empty;
    // An empty mesh is not a failure; both halves stay without vertices.
    Cut none(empty, Vector3(0, 0, 0), Vector3(0, 0, 1));
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.first.vertices().empty());
    EXPECT_TRUE(none.second.vertices().empty());
}

// Two open U-shaped walls from z = 0 to 10 that together go round a square,
// with gaps of `gap` between their ends.
testkit::IndexedMesh twoWalls(double gap)
{
    // For each path point the wall pushes a bottom (z = 0) and a top (z = 10) vertex. Consecutive
    // points i and i + 1 then form two triangles from bottom a, bottom b and their tops b + 1, a +
    // 1.
    testkit::IndexedMesh m;
    auto wall = [&m](const std::vector<std::array<double, 2>>& line) {
        const uint32_t base = uint32_t(m.vertices.size());
        for (const auto& p : line) {
            m.vertices.push_back({p[0], p[1], 0});
            m.vertices.push_back({p[0], p[1], 10});
        }
        for (uint32_t i = 0; i + 1 < line.size(); ++i) {
            uint32_t a = base + 2 * i, b = a + 2;
            m.indices.insert(m.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    };
    wall({{0, 5}, {-5, 5}, {-5, -5}, {0, -5}});
    // The walls leave gaps from x = 0 to x = gap on both y = 5 and y = −5, so the cut at z = 5
    // yields two open paths.
    wall({{gap, -5}, {5, -5}, {5, 5}, {gap, 5}});
    return m;
}

TEST(PlaneCut, OpenPathsCloseWithinTheirPassTolerances)
{
    struct Case {
        double gap;
        size_t polys;
        bool ok;
    };
    // 0.0005: pass 2 (squared gap below 1e-6); 0.05: pass 3 (below 0.01);
    // 0.2: stays open, no cap, and the cut reports the cracked halves.
    for (const Case& k : {Case{0.0005, 1, true}, Case{0.05, 1, true}, Case{0.2, 0, false}}) {
        // Expected results per case: for 0.2 genPolys returns false with no polygons, cutMesh also
        // fails, and no cap area is found.
        auto m = mesh(twoWalls(k.gap));
        Mesh first, second;
        cut_info_t info;
        PlaneSplit().splitMesh(*m, Vector3(0, 0, 5), Vector3(0, 0, 1), first, second, info);
        cut_poly_data_t data;
        EXPECT_EQ(Seg2Poly().genPolys(*m, first, Vector3(0, 0, 1), info, data), k.ok) << k.gap;
        EXPECT_EQ(data.polys.size(), k.polys) << k.gap;

        Cut c(*m, Vector3(0, 0, 5), Vector3(0, 0, 1));
        EXPECT_EQ(c.ok, k.ok) << k.gap;
        // The joined loop is the square [-5, 5]²; the gaps lie on its edges.
        const double cap = capArea(c.first, Vector3::unitZ, 5, Vector3(0, 0, -1));
        // The joined loop spans the square from −5 to 5, so its cap has area 10 × 10 = 100.
        EXPECT_NEAR(cap, k.polys ? 100 : 0, 1e-3) << k.gap;
    }
}

TEST(PlaneCut, WallsWoundAgainstEachOtherJoinByIndex)
{
    // The second wall wound the other way round: its segments run backwards,
    // so its path enters the chain reversed (pass 1, same vertices).
    testkit::IndexedMesh m = twoWalls(0);
    // Each wall has three quads, that is 18 indices, so the second half of the index list is the
    // second wall. Swapping two corners of each of its triangles reverses its winding, and gap 0
    // makes the wall ends meet at shared positions.
    for (size_t t = m.indices.size() / 2; t < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
    auto mm = mesh(m);
    Mesh first, second;
    cut_info_t info;
    PlaneSplit().splitMesh(*mm, Vector3(0, 0, 5), Vector3(0, 0, 1), first, second, info);
    cut_poly_data_t data;
    EXPECT_TRUE(Seg2Poly().genPolys(*mm, first, Vector3(0, 0, 1), info, data));
    ASSERT_EQ(data.polys.size(), 1u);
    // Each wall: four corners and three diagonal crossings; two points shared.
    EXPECT_EQ(data.polys[0].indices1.size(), 13u);
    EXPECT_NEAR(PartPolys::polyArea(data.polys[0]), 100, 1e-4);
}

TEST(PlaneCut, ProgressIsReportedInItsRange)
{
    auto cube = mesh(testkit::box({0, 0, 0}, {20, 20, 20}));
    struct Case {
        int first, last;
        std::vector<int> expected;
    };
    // The expected lists follow first + (last − first) × {30%, 60%, 80%, 95%, 100%}, truncated:
    // over 0..50 the 95% step is 47.5, which becomes 47.
    for (const Case& k : {Case{0, 100, {30, 60, 80, 95, 100}}, Case{0, 50, {15, 30, 40, 47, 50}},
                          Case{50, 100, {65, 80, 90, 97, 100}}}) {
        std::vector<int> seen;
        PlaneCut pc;
        // A captureless lambda converts to a plain function pointer; the vector reaches it through
        // the void* context.
        pc.setCallBack([](int p, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(p); }, &seen, k.first,
                       k.last);
        Mesh first, second;
        EXPECT_TRUE(pc.cutMesh(*cube, Vector3(0, 0, 10), Vector3(0, 0, 1), first, second));
        EXPECT_EQ(seen, k.expected);
    }
}

TEST(PlaneCut, SplitEdgeCases)
{
    // A triangle in the plane goes whole to the first half.
    Mesh flat;
    flat.vertices() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    flat.indices() = {0, 1, 2};
    Mesh first, second;
    cut_info_t info;
    // A triangle lying in the plane produces no segment.
    PlaneSplit().splitMesh(flat, Vector3(0, 0, 0), Vector3(0, 0, 1), first, second, info);
    EXPECT_EQ(first.indices().size(), 3u);
    EXPECT_TRUE(second.indices().empty());
    EXPECT_TRUE(info.segs.empty());

    // One vertex on the plane, two below: split with the vertex as the lone
    // non-negative one; its first-half piece collapses and is dropped, its
    // segment is kept.
    Mesh touch;
    touch.vertices() = {Vector3(0, 0, 0), Vector3(1, 0, -1), Vector3(0, 1, -1)};
    touch.indices() = {0, 1, 2};
    Mesh f2, s2;
    cut_info_t info2;
    PlaneSplit().splitMesh(touch, Vector3(0, 0, 0), Vector3(0, 0, 1), f2, s2, info2);
    EXPECT_TRUE(f2.indices().empty());
    EXPECT_EQ(f2.vertices().size(), 1u);
    EXPECT_EQ(s2.indices().size(), 3u);
    ASSERT_EQ(info2.segs.size(), 1u);
    // The touching vertex yields a zero-length segment whose start and end share one index.
    EXPECT_EQ(info2.segs[0].start1, info2.segs[0].end1);
    EXPECT_EQ(info2.segIndex.at(0), 0);

    // Two triangles sharing a crossing edge share its cut point in each half.
    Mesh quad;
    // Triangles 0 and 1 share edge 0-2, which the plane crosses.
    quad.vertices() = {Vector3(0.1f, -0.3f, -1.7f), Vector3(2.3f, 0.2f, -0.9f), Vector3(2.9f, 1.7f, 3.1f),
                       Vector3(-0.4f, 1.3f, 2.3f)};
    quad.indices() = {0, 1, 2, 0, 2, 3};
    Mesh f3, s3;
    cut_info_t info3;
    PlaneSplit().splitMesh(quad, Vector3(0.3f, 0.1f, 0.2f), Vector3(0.2f, -0.1f, 1.3f), f3, s3, info3);
    ASSERT_EQ(info3.segs.size(), 2u);
    // Triangle 1's segment ends on edge 0-2 where triangle 0's starts.
    EXPECT_EQ(info3.segs[1].end1, info3.segs[0].start1);
    EXPECT_EQ(info3.segs[1].end2, info3.segs[0].start2);
    EXPECT_EQ(f3.vertices().size(), 2u + 3u); // two corners above, three cut points
    EXPECT_EQ(s3.vertices().size(), 2u + 3u);
}

TEST(PlaneCut, PointsWeldByValueIncludingSignedZero)
{
    // The same corner stored as +0.0 and as -0.0 under two vertex indices.
    Mesh m;
    // Vertices 0 and 3 differ only in the sign of zero; +0.0 and −0.0 compare equal as floats but
    // differ bit for bit. Every vertex is at z = 1, so both triangles land whole in the first
    // half.
    m.vertices() = {Vector3(0.0f, 0, 1), Vector3(1, 0, 1), Vector3(0, 1, 1), Vector3(-0.0f, 0, 1), Vector3(0, -1, 1)};
    m.indices() = {0, 1, 2, 3, 4, 1};
    // Repeated 20 times, expecting the same welding on each run.
    for (int round = 0; round < 20; ++round) {
        Mesh first, second;
        cut_info_t info;
        PlaneSplit().splitMesh(m, Vector3(0, 0, 0), Vector3(0, 0, 1), first, second, info);
        // The five vertices weld to four, and both triangles start at the welded corner.
        EXPECT_EQ(first.vertices().size(), 4u);
        EXPECT_EQ(first.indices()[0], first.indices()[3]);
    }
}

TEST(PlaneCut, UnusableInputFailsWithEmptyHalves)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(Mesh&)> spoil;
        Vector3 point, normal;
    };
    // Each case spoils one input: an index past the box's vertices, a NaN coordinate, a NaN plane
    // point, or an infinite normal. Each is expected to fail and leave both halves without
    // vertices.
    const Case cases[] = {
        {"index out of range", [](Mesh& m) { m.indices()[4] = 99; }, Vector3(0, 0, 0.5f), Vector3::unitZ},
        {"NaN vertex", [nan](Mesh& m) { m.vertices()[2].y = nan; }, Vector3(0, 0, 0.5f), Vector3::unitZ},
        {"NaN point", [](Mesh&) {}, Vector3(0, nan, 0.5f), Vector3::unitZ},
        {"infinite normal", [](Mesh&) {}, Vector3(0, 0, 0.5f),
         Vector3(0, 0, std::numeric_limits<float>::infinity())},
    };
    for (const auto& k : cases) {
        auto m = mesh(testkit::box({0, 0, 0}, {1, 1, 1}));
        // The spoiling happens after mesh(), so normals were generated from the intact box.
        k.spoil(*m);
        Cut c(*m, k.point, k.normal);
        EXPECT_FALSE(c.ok) << k.name;
        EXPECT_TRUE(c.first.vertices().empty() && c.second.vertices().empty()) << k.name;
    }
}

TEST(PlaneCut, TessellatorVerticesAppearOnceInEachHalf)
{
    // A part of two overlapping squares: the crossing points become new
    // vertices of both halves; squares meeting at one corner share it.
    auto part = [](const std::vector<std::array<float, 2>>& a, const std::vector<std::array<float, 2>>& b) {
        // Builds one part from two closed squares. indices1 refer to the first half's vertices,
        // and indices2 are the same values plus 100, matching the second half's layout. Each
        // polygon repeats its first index to close.
        cut_poly_data_t data;
        auto half = std::make_shared<Mesh>();
        for (const auto* sq : {&a, &b}) {
            cut_poly_t poly;
            for (const auto& p : *sq) {
                poly.indices1.push_back(int(half->vertices().size()));
                poly.indices2.push_back(int(half->vertices().size()) + 100);
                half->vertices().emplace_back(p[0], p[1], 0.0f);
            }
            poly.indices1.push_back(poly.indices1.front());
            poly.indices2.push_back(poly.indices2.front());
            data.polys.push_back(poly);
        }
        return std::make_pair(data, half);
    };
    struct Case {
        const char* name;
        std::vector<std::array<float, 2>> a, b;
        size_t added;
    };
    const Case cases[] = {
        {"crossing", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}, 2},
        {"touching at a corner", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}, 0},
    };
    for (const auto& k : cases) {
        auto [data, half] = part(k.a, k.b);
        Mesh first, second;
        first.vertices() = half->vertices();
        // The 100 leading placeholder vertices shift every copied point, so first-half index i
        // matches second-half index i + 100.
        second.vertices().resize(100);
        second.vertices().insert(second.vertices().end(), half->vertices().begin(), half->vertices().end());
        GluPoly2Tri tess(100130);
        // One part made of polygons 0 and 1.
        Poly2Tri(tess).genTris(data, {{0, 1}}, first, second);
        // 8 square corners, plus the 2 points where the crossing squares' edges meet, (2, 1) and
        // (1, 2); squares that only touch add none.
        EXPECT_EQ(first.vertices().size(), 8 + k.added) << k.name;
        EXPECT_EQ(second.vertices().size(), 108 + k.added) << k.name;
        ASSERT_EQ(first.indices().size(), second.indices().size()) << k.name;
        for (uint32_t i : first.indices()) EXPECT_LT(i, first.vertices().size()) << k.name;
        for (uint32_t i : second.indices()) {
            EXPECT_LT(i, second.vertices().size()) << k.name;
            // No second-half triangle may use the placeholder vertices.
            EXPECT_TRUE(i >= 100) << k.name;
        }
        // Same triangles, reversed, same positions.
        const size_t n = first.indices().size();
        // Reading the first half's index list backwards reverses both the triangle order and each
        // triangle's corners. Matching positions therefore means the second half holds the same
        // triangles with the opposite winding.
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(first.vertices()[first.indices()[n - 1 - i]], second.vertices()[second.indices()[i]]) << k.name;
    }
}

} // namespace
