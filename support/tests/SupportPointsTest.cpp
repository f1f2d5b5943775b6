/*
 * Tests the placement of support tip points. SupportAddPointPath spaces points along polylines.
 * SupportAddPointPoly rings wide overhang areas and splits regions by width.
 * SupportAddPointOverhang orders lines and shares a point demand between lines and areas.
 * SupportLayoutProj runs the full layout on sliced test meshes, and the helpers slice meshes, take
 * their bounding boxes and call makeLayout. Coordinates are ClipperLib integers at 10000 units per
 * millimetre, as the divisions by 1e4 show.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "StlSlicer.h"
#include "SupportAddPoint.h"
#include "SupportAddPointOverhang.h"
#include "SupportAddPointPath.h"
#include "SupportAddPointPoly.h"
#include "SupportLayoutProj.h"
#include "SupportTestMeshes.h"

using namespace support;
using supporttest::params;
using supporttest::slicesOf;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using supporttest::toMesh;
using zqmesh::Matrix4;

namespace {

std::vector<zqmesh::AABB> boxesOf(const std::vector<testkit::IndexedMesh>& meshes)
{
    std::vector<zqmesh::AABB> boxes;
    for (const auto& m : meshes) boxes.push_back(supporttest::meshInfo(toMesh(m)).aabb);
    return boxes;
}

// Existing points are passed straight to makeLayout. Each call uses a fresh SupportLayoutProj, so
// no state carries over between layouts.
std::vector<SupportPath> layout(const std::vector<testkit::IndexedMesh>& meshes, const SupportParam& p = params(),
                                const SupportLayoutProj::ExistingPoints& existing = {})
{
    SupportLayoutProj proj;
    std::vector<SupportPath> paths;
    proj.makeLayout(slicesOf(meshes), p, boxesOf(meshes), paths, existing);
    return paths;
}

// Plan distance in millimetres between the first points of two paths, with 10000 integer units per
// mm.
double planDistance(const SupportPath& a, const SupportPath& b)
{
    return std::hypot(double(a.points[0].X - b.points[0].X), double(a.points[0].Y - b.points[0].Y)) / 10000.0;
}

TEST(SupportPoints, PointsAlongAPolyline)
{
    struct Case {
        const char* name;
        Path line;
        int spacing;
        std::vector<IntPoint> expected;
    };
    // Worked corner case: the total length is 30020 + 45000 = 75020. It splits into two equal
    // steps of 37510 with points at half a step, 18755 and 56265 along, and the second lands 26245
    // up the second leg. In the snap case, the half point at 9985 falls within the tolerance of 50
    // of the vertex at 10030.
    const Case cases[] = {
        {"shorter than the spacing: one point at half its length", {{0, 0}, {10001, 0}}, 36000, {{5000, 0}}},
        {"2.5 spacings: three points", {{0, 0}, {90000, 0}}, 36000, {{15000, 0}, {45000, 0}, {75000, 0}}},
        {"around a corner", {{0, 0}, {30020, 0}, {30020, 45000}}, 36000, {{18755, 0}, {30020, 26245}}},
        {"snapped onto a vertex within the tolerance", {{0, 0}, {10030, 0}, {10030, 9940}}, 36000, {{10030, 0}}},
        {"a single point", {{7, 7}}, 36000, {{7, 7}}},
    };
    for (const Case& c : cases) {
        std::vector<SupportPath> out;
        EXPECT_EQ(SupportAddPointPath::addPathPoints(c.line, c.spacing, 50, out), static_cast<int>(c.expected.size()))
            << c.name;
        ASSERT_EQ(out.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(IntPoint(out[i].points[0].X, out[i].points[0].Y), c.expected[i]) << c.name << " " << i;
            EXPECT_EQ(out[i].points[0].layer, 0);
            EXPECT_TRUE(out[i].topOnModel);
            EXPECT_FALSE(out[i].bottomEnd);
            EXPECT_EQ(out[i].id, -1);
            EXPECT_EQ(out[i].normal, zqmesh::Vector3(0, 0, 0));
        }
    }
    std::vector<SupportPath> none;
    // An empty path gives nothing.
    EXPECT_EQ(SupportAddPointPath::addPathPoints(Path{}, 36000, 50, none), 0);
    // A zero spacing still yields one point.
    EXPECT_EQ(SupportAddPointPath::addPathPoints(Path{{0, 0}, {90000, 0}}, 0, 50, none), 1);
}

TEST(SupportPoints, SquareAreaGetsARingThenItsCentre)
{
    SupportAddPointPoly poly;
    poly.initVals(params(), 250, 50);
    support_add_info_t info;
    std::vector<SupportPath> out;
    // A 10 mm square: its ring runs from 18000 to 82000, side 64000 and perimeter 256000, and
    // 256000 / 36000 ≈ 7.1 gives seven ring points.
    const int n = poly.addWidePolysPoints(Paths{supporttest::square(0, 0, 100000)}, info, out);
    ASSERT_EQ(n, 8);
    EXPECT_EQ(info.areaPoints, 8);
    ASSERT_EQ(out.size(), 8u);
    // Seven points on the ring 1.8 mm inside the border (perimeter 25.6 mm), then the centre.
    for (size_t i = 0; i < 7; ++i) {
        const auto& p = out[i].points[0];
        const bool onRing = ((p.X == 18000 || p.X == 82000) && p.Y >= 18000 && p.Y <= 82000) ||
                            ((p.Y == 18000 || p.Y == 82000) && p.X >= 18000 && p.X <= 82000);
        EXPECT_TRUE(onRing) << p.X << " " << p.Y;
    }
    EXPECT_NEAR(out[7].points[0].X, 50000, 2);
    EXPECT_NEAR(out[7].points[0].Y, 50000, 2);
    for (const auto& p : out) EXPECT_EQ(p.normal, zqmesh::Vector3(0, 0, -1));
    ASSERT_EQ(info.areaPaths.size(), 2u); // the ring (closed by its first point) and the centre line
    EXPECT_EQ(info.areaPaths[0].front(), info.areaPaths[0].back());
    EXPECT_NEAR(Polygon::length(info.areaPaths[0], false), 256000.0f, 1.0f);

    // The false flag keeps the point count. The true flag clears both the count and the stored
    // paths.
    SupportAddPointPoly::resetSupportAddInfo(info, false);
    EXPECT_EQ(info.areaPoints, 8);
    SupportAddPointPoly::resetSupportAddInfo(info, true);
    EXPECT_EQ(info.areaPoints, 0);
    EXPECT_TRUE(info.areaPaths.empty());
}

TEST(SupportPoints, WidthClassesOfAnOverhang)
{
    SupportAddPointPoly poly;
    poly.initVals(params(), 250, 50);
    // A wide square with a 4.5 mm wide tongue and a 1 mm wide strip.
    const Paths shape{{{0, 0}, {100000, 0}, {100000, 40000}, {200000, 40000}, {200000, 85000}, {100000, 85000},
                       {100000, 100000}, {0, 100000}},
                      {{-100000, 0}, {-10000, 0}, {-10000, 10000}, {-100000, 10000}}};
    Paths wide, medium, thin;
    // Split at 36000: the main square lands in wide, the 45000-unit tongue (y 40000 to 85000) in
    // medium, and the 10000-unit strip in thin.
    poly.splitThinPolys(shape, 36000, wide, medium, thin);
    auto bounds = [](const Paths& p) { return Polygon::aabb(p); };
    EXPECT_FALSE(wide.empty());
    EXPECT_LE(bounds(wide).maxX, 100000);
    EXPECT_FALSE(medium.empty());
    EXPECT_GE(bounds(medium).minX, 100000 - 1);
    EXPECT_FALSE(thin.empty());
    EXPECT_LE(bounds(thin).maxX, -10000);
}

TEST(SupportPoints, LineSortingAlternates)
{
    SupportAddPointOverhang overhang;
    overhang.initVals(params(), 250, 50);
    const Paths lines{{{0, 0}, {10, 0}}, {{100, 0}, {110, 0}}, {{50, 5}, {60, 5}}};
    Paths first, second;
    // Sorting the same lines twice gives opposite orders, so the overhang object keeps a direction
    // between calls.
    overhang.sortByCentorid(lines, first);
    overhang.sortByCentorid(lines, second);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], lines[1]); // descending by x first
    EXPECT_EQ(first[2], lines[0]);
    EXPECT_EQ(second[0], lines[0]); // then ascending
    EXPECT_EQ(second[2], lines[1]);
}

TEST(SupportPoints, LinePointsFitTheDemand)
{
    SupportAddPointOverhang overhang;
    overhang.initVals(params(), 250, 50);
    part_overhang_t rim;
    rim.lines = {{{0, 0}, {1000000, 0}}}; // 100 mm
    std::list<part_overhang_t> overhangs{rim};

    struct Case {
        int demand;
        int expected;
    };
    // 100 mm at 3.6 mm gives 28 points; a demand of 5 widens the spacing to 20 mm.
    for (const Case& c : {Case{5, 5}, Case{27, 28}, Case{40, 28}}) {
        std::vector<SupportPath> out;
        Paths covered;
        EXPECT_EQ(overhang.addPoints(overhangs, c.demand, covered, out), c.expected) << c.demand;
        EXPECT_EQ(out.size(), static_cast<size_t>(c.expected));
        EXPECT_EQ(covered.size(), 1u);
    }
    // No demand: lines get nothing.
    std::vector<SupportPath> out;
    Paths covered;
    EXPECT_EQ(overhang.addPoints(overhangs, 0, covered, out), 0);
    EXPECT_TRUE(covered.empty());
    // When the areas already meet the demand, the lines get nothing either.
    part_overhang_t area;
    area.polygons = Paths{supporttest::square(0, 100000, 100000)};
    overhangs.push_back(area);
    // The 8 are the square's ring of seven plus its centre, as in the area test. This already
    // exceeds a demand of 3.
    EXPECT_EQ(overhang.addPoints(overhangs, 3, covered, out), 8);
    EXPECT_EQ(covered.size(), 2u);
}

TEST(SupportPoints, PlateOverhangIsCoveredAtTheSpacing)
{
    const auto plate = testkit::box({0, 0, 5}, {20, 20, 7});
    const SupportParam p = params();
    const auto paths = layout({plate}, p);
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        ASSERT_EQ(path.points.size(), 1u);
        // The underside at z = 5 sits on layer 50, and the tee's at z = 10 on layer 100.
        EXPECT_EQ(path.points[0].layer, 50);
        EXPECT_EQ(path.id, 0);
        EXPECT_TRUE(path.topOnModel);
        EXPECT_GE(path.points[0].X, 0);
        EXPECT_LE(path.points[0].X, 200000);
    }
    const double space = p.space;
    // Every point of the underside lies within about 0.75 x spacing of a tip
    // (at most 0.8), in plan. The rings start half a step from their first vertex, which leaves
    // the outermost corners of the plate up to about 1.12 x spacing away.
    double worst = 0, worstCorner = 0;
    // The underside is sampled on a 0.25 mm grid. Samples within 2 mm of a plate corner are
    // tracked apart, since rings leave corners farther from a tip.
    for (double x = 0; x <= 20.0001; x += 0.25)
        for (double y = 0; y <= 20.0001; y += 0.25) {
            double best = 1e9;
            for (const auto& path : paths)
                best = std::min(best, std::hypot(x - path.points[0].X / 1e4, y - path.points[0].Y / 1e4));
            const double corner = std::min({std::hypot(x, y), std::hypot(20 - x, y), std::hypot(x, 20 - y),
                                            std::hypot(20 - x, 20 - y)});
            (corner < 2.0 ? worstCorner : worst) = std::max(corner < 2.0 ? worstCorner : worst, best);
        }
    EXPECT_LE(worst, 0.8 * space);
    EXPECT_LE(worstCorner, 1.13 * space);
    // Tips keep at least half a spacing apart.
    for (size_t i = 0; i < paths.size(); ++i)
        for (size_t j = i + 1; j < paths.size(); ++j) EXPECT_GE(planDistance(paths[i], paths[j]), 0.5 * space);
    // Neither crowded nor sparse: about one tip per spacing squared.
    EXPECT_GE(paths.size(), 20u);
    EXPECT_LE(paths.size(), 60u);
}

TEST(SupportPoints, ModelsOnThePlatformNeedNoPoints)
{
    // A box standing on the platform has no underside to support.
    EXPECT_TRUE(layout({testkit::box({0, 0, 0}, {10, 10, 10})}).empty());
}

TEST(SupportPoints, TeeWingsAndArchBridge)
{
    const auto tee = testkit::merged(testkit::box({8, 8, 0}, {12, 12, 10}), testkit::box({0, 8, 10}, {20, 12, 12}));
    const auto teePoints = layout({tee});
    ASSERT_FALSE(teePoints.empty());
    int left = 0, right = 0;
    for (const auto& p : teePoints) {
        EXPECT_EQ(p.points[0].layer, 100);
        // The stem spans x 8 to 12 mm, so x below 80000 is the left wing and x above 120000 is the
        // right wing.
        if (p.points[0].X < 80000)
            ++left;
        if (p.points[0].X > 120000)
            ++right;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);

    // Legs at x 0–4 and 16–20 carry a bridge at z 10 to 12, so the points belong under the span
    // between the legs.
    const auto arch = testkit::merged(
        testkit::merged(testkit::box({0, 0, 0}, {4, 4, 10}), testkit::box({16, 0, 0}, {20, 4, 10})),
        testkit::box({0, 0, 10}, {20, 4, 12}));
    const auto archPoints = layout({arch});
    ASSERT_FALSE(archPoints.empty());
    for (const auto& p : archPoints) {
        EXPECT_EQ(p.points[0].layer, 100);
        EXPECT_GT(p.points[0].X, 40000 - 27000); // under the bridge, not far over the legs
        EXPECT_LT(p.points[0].X, 160000 + 27000);
    }
}

TEST(SupportPoints, EndLayerLimitsTheSupportedZone)
{
    // Bottom-only support ends 0.1 mm above the model's lowest point; a second
    // plate higher up in the same model gets no points.
    const auto twoPlates =
        testkit::merged(testkit::box({0, 0, 5}, {10, 10, 6}),
                        testkit::merged(testkit::box({4, 4, 6}, {6, 6, 10}), testkit::box({-5, -5, 10}, {15, 15, 11})));
    SupportParam p = params();
    const auto all = layout({twoPlates}, p);
    bool upper = false;
    // Layer 100 is the upper plate's underside at z = 10.
    for (const auto& path : all) upper = upper || path.points[0].layer == 100;
    EXPECT_TRUE(upper);
    // With bottom-only support 0.1 mm thick, only the lowest underside, layer 50, keeps points.
    p.bottomSupport = true;
    p.bottomThickness = 0.1f;
    const auto bottomOnly = layout({twoPlates}, p);
    ASSERT_FALSE(bottomOnly.empty());
    for (const auto& path : bottomOnly) EXPECT_EQ(path.points[0].layer, 50);
}

TEST(SupportPoints, ExistingSupportsLeaveLittleToAdd)
{
    const auto plate = testkit::box({0, 0, 5}, {20, 20, 7});
    const auto first = layout({plate});
    SupportLayoutProj::ExistingPoints existing;
    // Every point of the first layout is passed in with the value 0.6 as an existing point.
    for (const auto& path : first) existing.emplace_back(path.points[0], 0.6f);
    const auto second = layout({plate}, params(), existing);
    EXPECT_LE(second.size(), first.size() / 5);
}

TEST(SupportPoints, ProgressIsMonotonicInItsRange)
{
    std::vector<int> seen;
    auto cb = [](int percent, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(percent); };
    const auto tee = testkit::merged(testkit::box({8, 8, 0}, {12, 12, 10}), testkit::box({0, 8, 10}, {20, 12, 12}));
    for (bool hasExisting : {false, true}) {
        seen.clear();
        SupportLayoutProj proj;
        // The callback is asked to report within 11 to 84. Both values of the existing flag must
        // give a sorted run that ends exactly at 84.
        proj.setProgressCallback(cb, &seen, 11, 84, hasExisting);
        std::vector<SupportPath> paths;
        proj.makeLayout(slicesOf({tee}), params(), boxesOf({tee}), paths, {});
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_GE(seen.front(), 11);
        EXPECT_EQ(seen.back(), 84);
    }
}

TEST(SupportPoints, TheSameInputGivesTheSamePoints)
{
    const auto tee = testkit::merged(testkit::box({8, 8, 0}, {12, 12, 10}), testkit::box({0, 8, 10}, {20, 12, 12}));
    const auto a = layout({tee});
    const auto b = layout({tee});
    ASSERT_EQ(a.size(), b.size());
    // Two separate layouts of one shape must agree point by point, including the order of the
    // paths.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].points[0], b[i].points[0]);
}

} // namespace
