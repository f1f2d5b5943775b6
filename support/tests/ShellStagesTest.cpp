// The stages of hollowing on hand-made layer stacks: interiors, patches and
// their crossing points, edge points, neighbour tables, walls and welding.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "HollowMesh.h"
#include "InsertPolyPoints.h"
#include "MakeInterior.h"
#include "MakePlaneTri.h"
#include "PlaneTriProc.h"
#include "SupportTestMeshes.h"

using namespace support;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using supporttest::square;

namespace {

HollowParam params(float precision = 0.2f, float thickness = 2.5f)
{
    return {precision, thickness, precision, precision * 0.25f, precision};
}

HollowPoly poly(Paths paths)
{
    HollowPoly p;
    p.polys = std::move(paths);
    p.updateAABB();
    return p;
}

// A layer whose outline is the given part.
HollowLayer outlineLayer(const Paths& part)
{
    HollowLayer layer;
    if (!part.empty()) {
        layer.parts.resize(1);
        layer.parts[0].outline = poly(part);
    }
    return layer;
}

// A layer whose one part has the given interiors.
HollowLayer interiorLayer(const std::vector<Paths>& interiors)
{
    HollowLayer layer;
    layer.parts.resize(1);
    for (const Paths& p : interiors) layer.parts[0].interiors.push_back(poly(p));
    return layer;
}

double interiorArea(const HollowLayer& layer)
{
    double a = 0;
    for (const HollowPart& part : layer.parts)
        for (const HollowPoly& p : part.interiors) a += Polygon::area(p.polys);
    return a;
}

} // namespace

TEST(MakeInterior, UnitsFromTheSettings)
{
    struct Case {
        float precision, thickness;
        int64_t layerHeight, thicknessUnits;
        int shellLayers;
        int64_t area, distance, minArea;
    };
    const Case cases[] = {
        {0.2f, 2.5f, 2000, 25000, 13, 2000, 500, 4000000},
        {0.1f, 2.5f, 1000, 25000, 25, 1000, 250, 1000000},
        {0.3f, 2.5f, 3000, 25000, 9, 3000, 750, 9000000},
        {0.05f, 1.0f, 500, 10000, 20, 500, 125, 250000},
    };
    for (const Case& c : cases) {
        MakeInterior mi;
        mi.initVals(params(c.precision, c.thickness));
        EXPECT_EQ(mi.layerHeight(), c.layerHeight) << c.precision;
        EXPECT_EQ(mi.thickness(), c.thicknessUnits) << c.precision;
        EXPECT_EQ(mi.shellLayers(), c.shellLayers) << c.precision;
        EXPECT_EQ(mi.layerStep(), 1) << c.precision;
        EXPECT_EQ(mi.areaTolerance(), c.area) << c.precision;
        EXPECT_EQ(mi.distanceTolerance(), c.distance) << c.precision;
        EXPECT_EQ(mi.minArea(), c.minArea) << c.precision;
    }
}

TEST(MakeInterior, FloorsAndCeilingsKeepTheShellLayers)
{
    // 40 layers of a 20 mm square, one layer (25) narrower than 2t: the
    // cavity stops s layers short of the ends, and short of the narrow
    // layer (s layers below it are compared, s - 1 above).
    const int n = 40;
    HollowData data;
    for (int k = 0; k < n; ++k)
        data.layers.push_back(outlineLayer({k == 25 ? square(0, 0, 15000) : square(0, 0, 200000)}));
    MakeInterior mi;
    mi.initVals(params(0.2f, 1.0f)); // s = 5
    ASSERT_EQ(mi.shellLayers(), 5);
    mi.makeInterior(data);
    const double full = 180000.0 * 180000.0;
    for (int k = 0; k < n; ++k) {
        const bool cavity = k >= 5 && k <= n - 6 && !(k >= 21 && k <= 30);
        EXPECT_NEAR(interiorArea(data.layers[k]), cavity ? full : 0.0, 1e-9 * full) << "layer " << k;
        // Outline and raw contours are dropped, their boxes kept.
        for (const HollowPart& part : data.layers[k].parts) {
            EXPECT_TRUE(part.outline.polys.empty());
            EXPECT_TRUE(part.rawInterior.polys.empty());
            EXPECT_FALSE(part.outline.aabb.isEmpty());
        }
    }
    // With s >= n - s no layer gets an interior.
    HollowData low;
    for (int k = 0; k < 10; ++k) low.layers.push_back(outlineLayer({square(0, 0, 200000)}));
    mi.makeInterior(low);
    for (const HollowLayer& layer : low.layers) EXPECT_EQ(interiorArea(layer), 0.0);
}

TEST(MakeInterior, IntersectLayerUsesOnlyRawInteriorsWhoseBoxesMeet)
{
    MakeInterior mi;
    mi.initVals(params());
    HollowLayer layer;
    layer.parts.resize(2);
    layer.parts[0].rawInterior = poly({square(0, 0, 100000)});
    layer.parts[1].rawInterior = poly({square(300000, 0, 100000)});

    struct Case {
        const char* name;
        Path work;
        double area;
    };
    const Case cases[] = {
        {"overlaps the first", square(50000, 50000, 100000), 50000.0 * 50000.0},
        {"touches the second's box only at a corner", square(400000, 100000, 100000), 0.0},
        {"far from both", square(1000000, 0, 100000), 0.0},
        {"overlap below the smallest area kept", square(99000, 99000, 100000), 0.0},
    };
    for (const Case& c : cases) {
        HollowPoly work = poly({c.work});
        mi.intersectLayer(work, layer);
        EXPECT_NEAR(Polygon::area(work.polys), c.area, 1.0) << c.name;
        EXPECT_TRUE(work.aabb == Polygon::aabb(work.polys)) << c.name;
    }
}

TEST(MakeInterior, SplitSeparatesContoursThatShareAVertex)
{
    MakeInterior mi;
    mi.initVals(params()); // half the distance tolerance: 250 units
    // Two squares touching at (100000, 100000).
    HollowPoly work = poly({square(0, 0, 100000), square(100000, 100000, 100000)});
    std::vector<Paths> parts;
    mi.splitInteriorParts(work, parts);
    ASSERT_EQ(parts.size(), 2u);
    // The later occurrence (first point of the second square) moved towards
    // its predecessor (100000, 200000): straight up by 250.
    EXPECT_EQ(work.polys[1][0], IntPoint(100000, 100250));
    EXPECT_EQ(work.polys[0][2], IntPoint(100000, 100000));
    for (const Paths& p : parts) ASSERT_EQ(p.size(), 1u);
}

TEST(MakePlaneTri, PatchCoversWhereExactlyOneInteriorIs)
{
    struct Case {
        const char* name;
        std::vector<Paths> lower, upper;
        double area, largest; // square units; the pieces meet only at crossing points
    };
    const double shifted = 1e10 - 70000.0 * 60000.0;
    const Case cases[] = {
        {"identical", {{square(0, 0, 100000)}}, {{square(0, 0, 100000)}}, 0.0, 0.0},
        {"floor", {}, {{square(0, 0, 100000)}}, 1e10, 1e10},
        {"ceiling ring", {{square(0, 0, 100000)}}, {{square(20000, 20000, 60000)}}, 6.4e9, 6.4e9},
        {"shifted", {{square(0, 0, 100000)}}, {{square(30000, 40000, 100000)}}, 2 * shifted, shifted},
    };
    for (const Case& c : cases) {
        HollowLayer lower = interiorLayer(c.lower);
        HollowLayer upper = interiorLayer(c.upper);
        std::vector<double> vertices;
        std::vector<int> tris;
        MakePlaneTri plane;
        EXPECT_TRUE(plane.makePlaneTri(lower, upper, vertices, tris, 0.0)) << c.name;
        double area = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const double* a = &vertices[3 * tris[t]];
            const double* b = &vertices[3 * tris[t + 1]];
            const double* d = &vertices[3 * tris[t + 2]];
            area += std::fabs((b[0] - a[0]) * (d[1] - a[1]) - (d[0] - a[0]) * (b[1] - a[1])) / 2;
        }
        // Crossing points come from the tessellator's blend weights, good to
        // a few thousandths of a unit.
        EXPECT_NEAR(area, c.area, 1e-7 * c.area + 1.0) << c.name;
        EXPECT_NEAR(PlaneTriProc::getMaxSurfaceArea(tris, vertices), c.largest, 1e-7 * c.largest + 1.0) << c.name;
        // With a threshold above the largest piece, nothing is made.
        HollowLayer l2 = interiorLayer(c.lower), u2 = interiorLayer(c.upper);
        std::vector<double> v2;
        std::vector<int> t2;
        MakePlaneTri again;
        EXPECT_FALSE(again.makePlaneTri(l2, u2, v2, t2, c.largest + 1e6)) << c.name;
    }
}

TEST(MakePlaneTri, CrossingsAreRecordedOnBothEdgesWithTheirRatios)
{
    // The upper square is shifted by (30000, 40000): its left edge crosses
    // the lower top edge, its bottom edge crosses the lower right edge.
    HollowLayer lower = interiorLayer({{square(0, 0, 100000)}});
    HollowLayer upper = interiorLayer({{square(30000, 40000, 100000)}});
    std::vector<double> vertices;
    std::vector<int> tris;
    MakePlaneTri plane;
    ASSERT_TRUE(plane.makePlaneTri(lower, upper, vertices, tris, 0.0));

    auto check = [](const HollowLayer& layer, const HollowPointLists& lists, size_t expected, const char* name) {
        ASSERT_EQ(lists.size(), 1u) << name;
        ASSERT_EQ(lists[0].size(), 1u) << name;
        const Path& c = layer.parts[0].interiors[0].polys[0];
        ASSERT_EQ(lists[0][0].size(), expected) << name;
        for (const HollowPointInfo& e : lists[0][0]) {
            const int n = int(c.size());
            const IntPoint s = c[size_t((e.edgeIndex + n - 1) % n)], t = c[size_t(e.edgeIndex)];
            EXPECT_NEAR(s.X + e.ratio * double(t.X - s.X), e.x, 1.0) << name;
            EXPECT_NEAR(s.Y + e.ratio * double(t.Y - s.Y), e.y, 1.0) << name;
            EXPECT_EQ(e.distance2, 0.0) << name;
        }
    };
    check(lower, lower.parts[0].upperPoints, 2, "lower");
    check(upper, upper.parts[0].lowerPoints, 2, "upper");
    EXPECT_TRUE(lower.parts[0].lowerPoints[0][0].empty());
    EXPECT_TRUE(upper.parts[0].upperPoints[0][0].empty());
}

TEST(MakePlaneTri, CrossingOnTheClosingEdgeUsesEdgeIndexZero)
{
    // Lower contour starts at its top-left corner, so its closing edge runs
    // from the top-right corner to it; an upper square crossing the top side
    // near its left end is recorded there.
    const Path lowerContour = {{0, 100000}, {0, 0}, {100000, 0}, {100000, 100000}};
    HollowLayer lower = interiorLayer({{lowerContour}});
    HollowLayer upper = interiorLayer({{square(20000, 60000, 100000)}});
    std::vector<double> vertices;
    std::vector<int> tris;
    MakePlaneTri plane;
    ASSERT_TRUE(plane.makePlaneTri(lower, upper, vertices, tris, 0.0));
    const auto& points = lower.parts[0].upperPoints[0][0];
    ASSERT_EQ(points.size(), 2u);
    for (const HollowPointInfo& e : points) {
        if (std::fabs(e.y - 100000.0) < 1.0) {
            EXPECT_EQ(e.edgeIndex, 0);
            EXPECT_NEAR(e.x, 20000.0, 1.0);
            EXPECT_NEAR(e.ratio, 0.8, 1e-6); // from (100000, 100000) towards (0, 100000)
        } else {
            EXPECT_EQ(e.edgeIndex, 3);
            EXPECT_NEAR(e.y, 60000.0, 1.0);
        }
    }
}

TEST(PlaneTriProc, NeighbourTableEncodesOrientation)
{
    // Faces 0 and 1 share edge 1-2 the opposite way; face 2 (in the second
    // list) runs 3-2 the same way as face 1.
    const std::vector<int> a = {0, 1, 2, 2, 1, 3};
    const std::vector<int> b = {3, 2, 4};
    const std::vector<int> t = PlaneTriProc::getNeighbors(a, b);
    const int none = PlaneTriProc::kNoNeighbour;
    EXPECT_EQ(t, (std::vector<int>{2, none, none, 1, -3, none, -2, none, none}));

    // Repair: face 1 disagrees with the side face, so its whole piece flips.
    std::vector<int> plane = a;
    PlaneTriProc::fixPlaneTriWinding(plane, b);
    EXPECT_EQ(plane, (std::vector<int>{1, 0, 2, 1, 2, 3}));
    // Without side faces nothing changes.
    std::vector<int> alone = a;
    PlaneTriProc::fixPlaneTriWinding(alone, {});
    EXPECT_EQ(alone, a);
}

TEST(PlaneTriProc, LargestPieceArea)
{
    // Two pieces: a square of side 2 in two triangles (area 4) and a lone
    // triangle of area 8.
    const std::vector<double> v = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 10, 0, 0, 14, 0, 0, 10, 4, 0};
    EXPECT_DOUBLE_EQ(PlaneTriProc::getMaxSurfaceArea({0, 1, 2, 0, 2, 3, 4, 5, 6}, v), 8.0);
    EXPECT_DOUBLE_EQ(PlaneTriProc::getMaxSurfaceArea({0, 1, 2, 0, 2, 3}, v), 4.0);
    EXPECT_DOUBLE_EQ(PlaneTriProc::getMaxSurfaceArea({}, v), 0.0);
}

TEST(InsertPolyPoints, VerticesOnEdgesBecomeWallPoints)
{
    HollowLayer lower = interiorLayer({{square(0, 0, 100000)}});
    // Upper vertices: (40000, 0) on the bottom edge, (100000, 30000) on the
    // right edge, (0, 0) shared, (50000, 50000) inside.
    HollowLayer upper = interiorLayer({{{{0, 0}, {40000, 0}, {100000, 30000}, {50000, 50000}}}});
    InsertPolyPoints::insertNewPoints(lower, false, upper);
    const auto& points = lower.parts[0].upperPoints[0][0];
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].edgeIndex, 1);
    EXPECT_DOUBLE_EQ(points[0].ratio, 0.4);
    EXPECT_EQ(points[1].edgeIndex, 2);
    EXPECT_DOUBLE_EQ(points[1].ratio, 0.3);
    EXPECT_TRUE(lower.parts[0].lowerPoints.empty());

    // An entry already there from a crossing (distance 0) is never replaced;
    // one with a larger distance is.
    std::vector<HollowPointInfo> list = {{40000, 0, 1, 0.5, 0.0}, {70000, 0, 1, 0.5, 1e-13}};
    InsertPolyPoints::insertEdgePoints({{40000, 0}, {70000, 0}}, {0, 0}, {100000, 0}, list, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ratio, 0.5);
    EXPECT_EQ(list[1].x, 70000.0);
    EXPECT_DOUBLE_EQ(list[1].ratio, 0.7);
    EXPECT_EQ(list[1].distance2, 0.0);
}

TEST(InsertPolyPoints, SegmentDistance)
{
    struct Case {
        IntPoint p;
        double d2, ratio;
    };
    const Case cases[] = {{{5, 3}, 9, 0.5}, {{-3, 4}, 25, -0.3}, {{13, -4}, 25, 1.3}, {{2, 0}, 0, 0.2}};
    for (const Case& c : cases) {
        double ratio = 0;
        EXPECT_DOUBLE_EQ(InsertPolyPoints::segmentDistPoint2({0, 0}, {10, 0}, c.p, ratio), c.d2);
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
    }
}

TEST(HollowMesh, IdenticalLayersMergeIntoOneWall)
{
    HollowMesh hm;
    hm.initVals(params());
    EXPECT_EQ(hm.minPlaneArea(), 16000000);
    HollowLayer a = interiorLayer({{square(0, 0, 100000)}});
    HollowLayer b = interiorLayer({{square(0, 0, 100000)}});
    EXPECT_FALSE(hm.makePlaneMesh(a, b, 1.0f));
    // A step below 0.16 mm² in every piece is merged too; a larger one is made.
    HollowLayer small = interiorLayer({{square(0, 0, 100000 - 50)}});
    EXPECT_FALSE(hm.makePlaneMesh(a, small, 1.0f));
    HollowLayer large = interiorLayer({{square(0, 0, 100000 - 500)}});
    EXPECT_TRUE(hm.makePlaneMesh(a, large, 1.0f));
}

TEST(HollowMesh, WallStripOrdersPointsByRatioTopFirst)
{
    HollowMesh hm;
    zqmesh::Mesh mesh;
    const std::vector<HollowPointInfo> top = {{0, 0, 1, 0, 0}, {5000, 0, 1, 0.5, 0}, {10000, 0, 1, 1, 0}};
    const std::vector<HollowPointInfo> bottom = {{0, 0, 1, 0, 0}, {5000, 0, 1, 0.5, 0}, {10000, 0, 1, 1, 0}};
    hm.makeSideUnitMesh(top, bottom, 1.0f, 0.0f);
    hm.dumpMesh(mesh);
    // Six distinct vertices, four triangles facing +y (left of the edge).
    ASSERT_EQ(mesh.vertices().size(), 6u);
    hm.processIndexs(mesh);
    ASSERT_EQ(mesh.indices().size(), 12u);
    for (size_t t = 0; t < 12; t += 3) {
        const zqmesh::Vector3 a = mesh.vertices()[mesh.indices()[t]];
        const zqmesh::Vector3 n =
            (mesh.vertices()[mesh.indices()[t + 1]] - a).crossProduct(mesh.vertices()[mesh.indices()[t + 2]] - a);
        EXPECT_GT(n.y, 0.0f);
    }
    // Equal ratios: the top point comes first, so the first triangle's new
    // vertex is the top one at x = 0.5 mm.
    EXPECT_EQ(mesh.vertices()[mesh.indices()[0]], zqmesh::Vector3(0.5f, 0.0f, 1.0f));
}

TEST(HollowMesh, WeldsAgainstThePreviousBatchOnly)
{
    HollowMesh hm;
    zqmesh::Mesh mesh;
    const std::vector<HollowPointInfo> edge = {{0, 0, 1, 0, 0}, {10000, 0, 1, 1, 0}};
    hm.makeSideUnitMesh(edge, edge, 1.0f, 0.0f);
    hm.makeSideUnitMesh(edge, edge, 1.0f, 0.0f); // same vertices in one batch
    hm.dumpMesh(mesh);
    EXPECT_EQ(mesh.vertices().size(), 4u);
    hm.makeSideUnitMesh(edge, edge, 2.0f, 1.0f); // shares the ring at z = 1
    hm.dumpMesh(mesh);
    EXPECT_EQ(mesh.vertices().size(), 6u);
    hm.makeSideUnitMesh(edge, edge, 1.0f, 0.0f); // z = 0 was two batches ago
    hm.dumpMesh(mesh);
    EXPECT_EQ(mesh.vertices().size(), 8u);
}
