/*
 * Tests for turning sliced test meshes into a per-layer support graph, and for the traction,
 * existing-support and layer-layout steps that use that graph. Meshes from boxes and frustums are
 * sliced by slicesOf at 0.1 mm layers, with 10000 units per mm. graphOf then builds a vector of
 * node lists indexed by layer, where each node holds contacts to the layers below and above and
 * its overhangs, given either as areas or as centre lines. SupportTraction and SupportProcOld
 * tests run on such a graph or on hand-built nodes, and they edit it in place, so a test that
 * needs an untouched graph builds a fresh one.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "StlSlicer.h"
#include "SupportCreateGraph.h"
#include "SupportLayoutProj.h"
#include "SupportProcOld.h"
#include "SupportTestMeshes.h"
#include "SupportTraction.h"

using namespace support;
using supporttest::params;
using supporttest::slicesOf;
using ClipperLib::IntPoint;
using ClipperLib::Paths;
using supporttest::toMesh;
using supporttest::toMM2;
using zqmesh::Matrix4;

namespace {

// Closed frustum of square sections: side b at z0, side t at z1, centred on (cx, cy).
testkit::IndexedMesh squareFrustum(double cx, double cy, double z0, double b, double z1, double t)
{
    // Starts from a 2 × 2 × 1 box so each corner's x and y can be scaled by the half side.
    // Vertices above z = 0.5 are top vertices; for example, with b = 10 and t = 15 the bottom
    // corners sit at ±5 and the top ones at ±7.5.
    testkit::IndexedMesh m = testkit::box({-1, -1, 0}, {1, 1, 1});
    for (auto& v : m.vertices) {
        const double h = v[2] > 0.5 ? t / 2 : b / 2;
        v = {cx + v[0] * h, cy + v[1] * h, v[2] > 0.5 ? z1 : z0};
    }
    return m;
}

// Closed frustum of round sections (32 sides): radius rb at z0, rt at z1.
testkit::IndexedMesh roundFrustum(double z0, double rb, double z1, double rt)
{
    // The same top/bottom split by z > 0.5 as in squareFrustum; each vertex's x and y are scaled
    // by the radius of its end.
    testkit::IndexedMesh m = testkit::cylinder(0, 0, 0, 1, 1, 32);
    for (auto& v : m.vertices) {
        const double r = v[2] > 0.5 ? rt : rb;
        v = {v[0] * r, v[1] * r, v[2] > 0.5 ? z1 : z0};
    }
    return m;
}

support_part_garph_t graphOf(const SliceData& slices, const SupportParam& p = params())
{
    SupportCreateGraph builder;
    // The last argument is the lowest layer holding any part, 20 for a box lifted 2 mm, so the
    // builder knows where the model starts.
    builder.initVals(p, 250, 50, SupportLayoutProj::getBottomLayer(slices));
    support_part_garph_t graph;
    builder.createGraph(slices, graph);
    return graph;
}

// Tallies used by the tests; an overhang counts as an area when it has polygons and as a line
// otherwise.
struct OverhangCount {
    int nodes = 0;    // nodes with any overhang
    int areas = 0;    // overhangs given as areas
    int lines = 0;    // overhangs given as centre lines
    double areaMM2 = 0;
};

// Walks layers from fromLayer to the top, adding up areas in mm² with toMM2.
OverhangCount countOverhangs(const support_part_garph_t& graph, int fromLayer = 0)
{
    OverhangCount c;
    for (size_t l = static_cast<size_t>(fromLayer); l < graph.size(); ++l)
        for (const auto& node : graph[l]) {
            // The bool adds 0 or 1, so a node with several overhangs is counted once in nodes.
            c.nodes += !node.overhangs.empty();
            for (const auto& o : node.overhangs) {
                if (!o.polygons.empty()) {
                    ++c.areas;
                    c.areaMM2 += toMM2(Polygon::area(o.polygons));
                } else {
                    ++c.lines;
                }
            }
        }
    return c;
}

TEST(SupportGraph, SettingsFollowTheParameters)
{
    SupportCreateGraph builder;
    builder.initVals(params(), 250, 50, 0);
    // These values are checked as exact integers in model units.
    EXPECT_EQ(builder.reach(), 27000);
    EXPECT_EQ(builder.overhangOpenRadius(), 500);
    EXPECT_EQ(builder.tipArea(), static_cast<int64_t>(0.7854 * 6000.0 * 6000.0));
    // Areas are kept in 64 bits: a 60 mm tip squares past the 32-bit range.
    SupportParam wide = params();
    wide.structure.tipSize = 60.0f;
    builder.initVals(wide, 250, 50, 0);
    // 60 mm is 600000 units, and 0.7854 × 600000² is about 2.83e11, far above the 32-bit limit
    // tested here.
    EXPECT_GT(builder.tipArea(), int64_t(2147483647));
}

TEST(SupportGraph, PrismOnThePlatformHasOneContactPerLayer)
{
    // A 5 mm tall box gives 50 layers, each holding a single node of model 0.
    const auto graph = graphOf(slicesOf({testkit::box({0, 0, 0}, {10, 10, 5})}));
    ASSERT_EQ(graph.size(), 50u);
    for (size_t l = 0; l < graph.size(); ++l) {
        ASSERT_EQ(graph[l].size(), 1u);
        const auto& node = graph[l].front();
        EXPECT_EQ(node.layer, static_cast<int>(l));
        EXPECT_EQ(node.modelIndex, 0);
        EXPECT_TRUE(node.overhangs.empty());
        // The platform layer has no contact below it and the top layer has none above; every other
        // layer has exactly one of each.
        EXPECT_EQ(node.lowers.size(), l == 0 ? 0u : 1u);
        EXPECT_EQ(node.uppers.size(), l + 1 == graph.size() ? 0u : 1u);
        if (l > 0) {
            // The contact is the overlap of two equal 10 × 10 mm sections, so it covers 100 mm².
            EXPECT_NEAR(toMM2(Polygon::area(node.lowers.front().polygons)), 100.0, 1e-6);
            // Contacts point at nodes inside the graph, which is why the graph is not copied
            // between building and checking.
            EXPECT_EQ(node.lowers.front().lower, &graph[l - 1].front());
            EXPECT_EQ(node.lowers.front().upper, &node);
            // The grown contact reaches 0.75 x spacing further (miter corners).
            EXPECT_NEAR(toMM2(Polygon::area(node.lowers.front().grownPolygons)), 15.4 * 15.4, 0.01);
        }
    }
}

TEST(SupportGraph, LiftedPlateHasOneOverhangNode)
{
    // The plate spans z = 5 to 7 mm, so layers 0 to 49 are empty and layers 50 to 69 are filled.
    const auto graph = graphOf(slicesOf({testkit::box({0, 0, 5}, {20, 20, 7})}));
    ASSERT_EQ(graph.size(), 70u);
    for (size_t l = 0; l < 50; ++l) EXPECT_TRUE(graph[l].empty());
    const auto c = countOverhangs(graph);
    EXPECT_EQ(c.nodes, 1);
    EXPECT_EQ(c.areas, 1);
    // The whole 20 × 20 mm underside has nothing below it and becomes one 400 mm² area overhang on
    // layer 50.
    EXPECT_NEAR(c.areaMM2, 400.0, 1e-6);
    const auto& bottom = graph[50].front();
    EXPECT_TRUE(bottom.lowers.empty());
    EXPECT_EQ(bottom.overhangs.size(), 1u);
}

TEST(SupportGraph, WingsOfATee)
{
    struct Case {
        const char* name;
        double barFrom, barTo; // x extent of the bar over a stem from 8 to 12 mm
        int areas, lines;
        double areaMM2;
    };
    // The stem is 4 mm wide; a 0–20 bar leaves two 8 × 4 mm wings (64 mm²), while a 6–14 bar
    // leaves two 2 mm wings, which become lines.
    const Case cases[] = {
        {"wide wings become areas", 0, 20, 2, 0, 2 * 8 * 4},
        {"wings within reach become centre lines", 6, 14, 0, 2, 0},
    };
    for (const Case& c : cases) {
        const auto mesh = testkit::merged(testkit::box({8, 8, 0}, {12, 12, 10}),
                                          testkit::box({c.barFrom, 8, 10}, {c.barTo, 12, 12}));
        const auto graph = graphOf(slicesOf({mesh}));
        ASSERT_EQ(graph.size(), 120u) << c.name;
        const auto& bar = graph[100].front();
        ASSERT_EQ(bar.lowers.size(), 1u) << c.name;
        // The bar rests only on the stem's 4 × 4 mm top.
        EXPECT_NEAR(toMM2(Polygon::area(bar.lowers.front().polygons)), 16.0, 1e-6) << c.name;
        const auto count = countOverhangs(graph);
        EXPECT_EQ(count.nodes, 1) << c.name;
        EXPECT_EQ(count.areas, c.areas) << c.name;
        EXPECT_EQ(count.lines, c.lines) << c.name;
        EXPECT_NEAR(count.areaMM2, c.areaMM2, 1e-6) << c.name;
        for (const auto& o : bar.overhangs)
            for (const auto& line : o.lines) EXPECT_GE(line.size(), 2u) << c.name;
    }
}

TEST(SupportGraph, ArchRestsOnBothLegs)
{
    // Two 4 × 4 mm legs 16 mm apart carry a 20 × 4 mm bridge at z = 10 mm.
    const auto mesh = testkit::merged(
        testkit::merged(testkit::box({0, 0, 0}, {4, 4, 10}), testkit::box({16, 0, 0}, {20, 4, 10})),
        testkit::box({0, 0, 10}, {20, 4, 12}));
    const auto graph = graphOf(slicesOf({mesh}));
    ASSERT_EQ(graph[99].size(), 2u); // two legs
    ASSERT_EQ(graph[100].size(), 1u);
    const auto& bridge = graph[100].front();
    EXPECT_EQ(bridge.lowers.size(), 2u);
    const auto c = countOverhangs(graph);
    EXPECT_EQ(c.nodes, 1);
    EXPECT_EQ(c.areas, 1);
    // Only the 12 mm gap between the legs is unsupported, which gives 12 × 4 mm².
    EXPECT_NEAR(c.areaMM2, 12.0 * 4.0, 1e-6);
}

TEST(SupportGraph, LeaningWallsOverhangOnlyPastTheAngle)
{
    struct Case {
        const char* name;
        double topSide; // the 10 mm square section widens to this over 5 mm
        bool overhangs;
    };
    // Each side moves out by (topSide − 10) / 2 over 50 layers: 2.5 / 50 = 0.05 mm and 10 / 50 =
    // 0.2 mm per layer.
    const Case cases[] = {
        {"leaning 0.05 mm per layer carries itself", 10 + 2 * 2.5, false},
        {"leaning 0.2 mm per layer", 10 + 2 * 10.0, true},
    };
    for (const Case& c : cases) {
        const auto graph = graphOf(slicesOf({squareFrustum(0, 0, 0, 10, 5, c.topSide)}));
        const auto count = countOverhangs(graph);
        EXPECT_EQ(count.nodes > 0, c.overhangs) << c.name;
        if (c.overhangs) {
            // The frustum has 50 layers, so more than 40 overhanging nodes means the strips appear
            // almost everywhere.
            EXPECT_GT(count.nodes, 40) << c.name; // strips on nearly every layer
        }
    }
}

TEST(SupportGraph, TinyBottomUnderAWideningShapeIsRemoved)
{
    // Lowest layer at z = 1.05: radius 0.25 mm, area below the tip's; the next
    // layer (radius 0.65 mm) is more than three times as large.
    const auto mesh = roundFrustum(1.0, 0.05, 3.0, 0.05 + 4.0 * 2.0);
    const SliceData slices = slicesOf({mesh});
    // The slice on layer 10 exists; only the graph drops it.
    EXPECT_FALSE(slices.layers[10].parts[0].polygons.empty());
    const auto graph = graphOf(slices);
    EXPECT_TRUE(graph[10].empty());
    ASSERT_EQ(graph[11].size(), 1u);
    const auto& bottom = graph[11].front();
    EXPECT_TRUE(bottom.lowers.empty());
    ASSERT_EQ(bottom.overhangs.size(), 1u);
    // Its whole outline, not opened, is the overhang.
    EXPECT_NEAR(Polygon::area(bottom.overhangs.front().polygons), Polygon::area(bottom.polygons), 1.0);
}

TEST(SupportGraph, OverlappingModelsShareTheLayerAbove)
{
    // Models 0 and 1 overlap between x = 5 and 10 mm; model 2 is a 15 × 10 mm plate covering both
    // from z = 5 to 6 mm.
    const auto graph = graphOf(slicesOf({testkit::box({0, 0, 0}, {10, 10, 5}), testkit::box({5, 0, 0}, {15, 10, 5}),
                                         testkit::box({0, 0, 5}, {15, 10, 6})}));
    // On a shared layer, nodes are listed in model order.
    ASSERT_EQ(graph[20].size(), 2u);
    EXPECT_EQ(graph[20].front().modelIndex, 0);
    EXPECT_EQ(graph[20].back().modelIndex, 1);
    ASSERT_EQ(graph[50].size(), 1u);
    const auto& plate = graph[50].front();
    EXPECT_EQ(plate.modelIndex, 2);
    ASSERT_EQ(plate.lowers.size(), 2u);
    EXPECT_NEAR(toMM2(Polygon::area(plate.lowers.front().polygons)), 100.0, 1e-6);
    // The second contact is checked to cover only 50 mm².
    EXPECT_NEAR(toMM2(Polygon::area(plate.lowers.back().polygons)), 50.0, 1e-6);
    // Together the two columns span the plate's whole underside, so it has no overhang.
    EXPECT_TRUE(plate.overhangs.empty());
}

TEST(SupportGraph, ProgressStaysInItsRange)
{
    std::vector<int> seen;
    // The context pointer carries the vector that records each reported percent.
    auto cb = [](int percent, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(percent); };
    const SliceData slices = slicesOf({testkit::box({0, 0, 2}, {5, 5, 4})});
    SupportCreateGraph builder;
    builder.initVals(params(), 250, 50, SupportLayoutProj::getBottomLayer(slices));
    // Reports must stay inside 11–37, never go down, and end exactly at 37.
    builder.setProgressCallback(cb, &seen, 11, 37);
    support_part_garph_t graph;
    builder.createGraph(slices, graph);
    ASSERT_FALSE(seen.empty());
    for (int v : seen) {
        EXPECT_GE(v, 11);
        EXPECT_LE(v, 37);
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 37);
}

TEST(SupportTraction, BucketTableAndRanges)
{
    SupportTraction t;
    t.initVals(params(), 250, 50, 0);
    // nearRange and fineRange are counts of layers.
    EXPECT_EQ(t.nearRange(), 50);
    EXPECT_EQ(t.fineRange(), 16);
    // Exact expected table for the default parameters.
    const std::vector<int32_t> expected{0,  0,  2,  2,  4,  4,  6,  6,  8,  8,  8,  11, 11, 11, 14, 14, 14,
                                        17, 17, 17, 17, 21, 21, 21, 21, 25, 25, 25, 25, 25, 30, 30, 30, 30};
    EXPECT_EQ(t.bucketTable(), expected);
    SupportParam wide = params();
    // After clamping, the near range doubles to 100 layers.
    wide.space = 20.0f; // clamped to 10 mm
    t.initVals(wide, 250, 50, 0);
    EXPECT_EQ(t.nearRange(), 100);
}

TEST(SupportTraction, MiddleDistancesShareBuckets)
{
    SupportTraction t;
    t.initVals(params(), 250, 50, 0);
    part_intersection_t record;
    const int b = 100;
    // square(mm) gives a square with side mm × 10000 units, so its area is mm² in mm².
    auto square = [](int mm) { return Paths{supporttest::square(0, 0, mm * 10000)}; };
    record.tractions[b + 3] = square(1);
    record.tractions[b + 15] = square(2);
    record.tractions[b + 16] = square(3);
    record.tractions[b + 17] = square(5);
    record.tractions[b + 18] = square(4); // next bucket
    t.mergeTractions(record, b);
    // Five entries become four: only b + 16 and b + 17 merge.
    ASSERT_EQ(record.tractions.size(), 4u);
    EXPECT_EQ(record.tractions.count(b + 17), 0u);
    // 5 × 5 = 25 mm² beats 3 × 3 = 9 mm², so the larger entry stays under the lower key.
    EXPECT_NEAR(toMM2(Polygon::area(record.tractions[b + 16])), 25.0, 1e-9); // the larger of the two
    EXPECT_NEAR(toMM2(Polygon::area(record.tractions[b + 15])), 4.0, 1e-9);
    EXPECT_NEAR(toMM2(Polygon::area(record.tractions[b + 18])), 16.0, 1e-9);
}

TEST(SupportTraction, PullsTravelDownTheColumn)
{
    // A 10 mm column: every contact gathers the cross-sections above it,
    // the far ones reduced to one entry at the near range.
    const SliceData slices = slicesOf({testkit::box({0, 0, 0}, {10, 10, 10})});
    support_part_garph_t graph = graphOf(slices);
    SupportTraction t;
    t.initVals(params(), 250, 50, 0);
    t.analyzeTraction(graph);
    const auto& contact = graph[1].front().lowers.front(); // between layers 1 and 0
    ASSERT_FALSE(contact.tractions.empty());
    EXPECT_EQ(contact.tractions.begin()->first, 1);
    // Keys are layers, and none lies further than the near range of 50 above the contact's layer.
    EXPECT_LE(contact.tractions.rbegin()->first, 1 + 50);
    EXPECT_LT(contact.tractions.size(), 16u + 34u);
    for (const auto& e : contact.tractions) EXPECT_NEAR(toMM2(Polygon::area(e.second)), 100.0, 1e-6);
    // The top layer's contact only holds its own layer.
    const auto& top = graph[99].front().lowers.front();
    // Nothing lies above layer 99, so only its own cross-section is recorded.
    ASSERT_EQ(top.tractions.size(), 1u);
    EXPECT_EQ(top.tractions.begin()->first, 99);

    // A fully supported node hands nothing on.
    support_part_garph_t held = graphOf(slices);
    for (auto& layer : held)
        for (auto& node : layer) node.supportedArea = node.polygons;
    t.analyzeTraction(held);
    for (const auto& layer : held)
        for (const auto& node : layer)
            for (const auto& c : node.lowers) EXPECT_TRUE(c.tractions.empty());
}

TEST(SupportTraction, NearAndDistantPulls)
{
    // One contact between two nodes; pulls from exactly the near range above are distant.
    part_graph_node_t lower, upper;
    upper.layer = 10;
    upper.polygons = Paths{supporttest::square(0, 0, 100000)};
    lower.layer = 9;
    part_intersection_t contact;
    contact.lower = &lower;
    contact.upper = &upper;
    contact.grownPolygons = upper.polygons;
    // The contact is copied into upper.lowers; its lower and upper point to the local nodes.
    upper.lowers.push_back(contact);
    SupportTraction t;
    t.initVals(params(), 250, 50, 0);
    const Paths small{supporttest::square(0, 0, 20000)}, big{supporttest::square(0, 0, 50000)};
    t.addDistantTraction(upper, small);
    t.addDistantTraction(upper, big);
    t.addDistantTraction(upper, small);
    const auto& tr = upper.lowers.front().tractions;
    ASSERT_EQ(tr.size(), 1u);
    // Distant pulls are stored at the upper layer plus the near range: 10 + 50 = 60.
    EXPECT_EQ(tr.begin()->first, 60);
    // Of the 2 mm and 5 mm squares, only the largest is kept: 25 mm².
    EXPECT_NEAR(toMM2(Polygon::area(tr.begin()->second)), 25.0, 1e-9);
    t.addLowersTraction(upper, 12, small);
    t.addLowersTraction(upper, 12, Paths{supporttest::square(10000, 0, 20000)});
    // Two 2 × 2 mm squares shifted 1 mm overlap by 2 mm², so their union is 4 + 4 − 2 = 6 mm².
    EXPECT_NEAR(toMM2(Polygon::area(upper.lowers.front().tractions.at(12))), 6.0, 1e-9); // united
    // A 900-unit side is 0.09 mm, giving 0.0081 mm², which is dropped.
    t.addLowersTraction(upper, 13, Paths{supporttest::square(0, 0, 900)}); // below 0.01 mm²
    EXPECT_EQ(upper.lowers.front().tractions.count(13), 0u);
}

TEST(SupportProcOld, ExistingSupportsMarkTheirSurroundings)
{
    // A lifted plate: a support touching its top layer walks down to the underside.
    const SliceData slices = slicesOf({testkit::box({0, 0, 5}, {20, 20, 7})});
    SupportParam p = params();
    support_part_garph_t graph = graphOf(slices, p);
    SupportProcOld old;
    old.initVals(p, 250, 50);
    // 0.09 × 3.6 mm is 0.324 mm, which is 3240 units.
    EXPECT_EQ(old.margin(), 3240);
    const std::vector<SupportProcOld::OldSupport> existing{
        {SupportPoint{100000, 100000, 69}, 0.6f}, // inside the plate's top layer
        {SupportPoint{300000, 100000, 69}, 0.6f}, // beside the plate: dropped
        {SupportPoint{50000, 50000, 60}, 1.2f},   // twice the tip
        {SupportPoint{50000, 50000, 500}, 0.6f},  // above everything
    };
    std::vector<SupportProcOld::OldSupport> placed;
    old.preProcOldSupPoints(graph, existing, placed);
    ASSERT_EQ(placed.size(), 2u);
    // The support inside the top layer and the one inside the plate at layer 60 both move down to
    // the underside at layer 50; the support beside the plate and the one above everything are
    // left out.
    EXPECT_EQ(placed[0].first.layer, 50);
    EXPECT_EQ(placed[1].first.layer, 50);

    // Applied alone, so the first support's mark is checked on its own.
    old.procOldSupPolys(graph, {placed[0]});
    const auto& bottom = graph[50].front();
    ASSERT_EQ(bottom.supportedArea.size(), 1u);
    // A 16-gon of radius 0.99 s shrunk by the 0.09 s margin (miter: the corners move by margin / cos(pi / 16)).
    const double s = 3.6, pi = 3.14159265358979323846;
    AABB2i box = Polygon::aabb(bottom.supportedArea);
    EXPECT_NEAR((box.maxX - 100000) / 10000.0, 0.99 * s - 0.09 * s / std::cos(pi / 16), 0.002);

    // A fresh graph is needed because procOldSupPolys writes supportedArea into the graph it is
    // given.
    support_part_garph_t again = graphOf(slices, p);
    old.procOldSupPolys(again, {placed[1]});
    box = Polygon::aabb(again[50].front().supportedArea);
    // With the doubled tip size, the marked radius grows from 0.99 s to 1.89 s, with the same
    // margin.
    EXPECT_NEAR((box.maxX - 50000) / 10000.0, 1.89 * s - 0.09 * s / std::cos(pi / 16), 0.002);

    // On the platform a support marks nothing.
    support_part_garph_t onPlate = graphOf(slicesOf({testkit::box({0, 0, 0}, {5, 5, 1})}), p);
    // The support stands at layer 0.
    old.procOldSupPolys(onPlate, {{SupportPoint{20000, 20000, 0}, 0.6f}});
    for (const auto& layer : onPlate)
        for (const auto& node : layer) EXPECT_TRUE(node.supportedArea.empty());
}

TEST(SupportProcOld, LinesHeldBelowASupportAreDropped)
{
    // A narrow tee: its wing rims become centre lines; a support on the bar
    // above them takes the lines within its cone away.
    const auto mesh = testkit::merged(testkit::box({8, 8, 0}, {12, 12, 10}), testkit::box({6, 8, 10}, {14, 12, 12}));
    const SliceData slices = slicesOf({mesh});
    SupportParam p = params();
    support_part_garph_t graph = graphOf(slices, p);
    // Narrow wings are 2 mm wide, so both rims are lines.
    ASSERT_EQ(countOverhangs(graph).lines, 2);
    SupportProcOld old;
    old.initVals(p, 250, 50);
    // A support over the left wing, a few layers above the bar's underside.
    old.procOldSupPolys(graph, {{SupportPoint{70000, 100000, 103}, 0.6f}});
    const auto& bar = graph[100].front();
    int linesLeft = 0;
    for (const auto& o : bar.overhangs) linesLeft += static_cast<int>(o.lines.size());
    // The left wing's line is gone; the right one (8 mm away) stays.
    EXPECT_EQ(linesLeft, 1);
    for (const auto& o : bar.overhangs)
        for (const auto& line : o.lines)
            for (const auto& pt : line) EXPECT_GT(pt.X, 100000);
}

TEST(SupportLayout, EndLayersAndBottomLayer)
{
    const SliceData slices = slicesOf({testkit::box({0, 0, 2}, {5, 5, 4}), testkit::box({10, 0, 0}, {15, 5, 3})});
    // The result is the lowest layer holding any part across all models; an empty slice set gives
    // 0.
    EXPECT_EQ(SupportLayoutProj::getBottomLayer(slices), 0);
    EXPECT_EQ(SupportLayoutProj::getBottomLayer(slicesOf({testkit::box({0, 0, 2}, {5, 5, 4})})), 20);
    EXPECT_EQ(SupportLayoutProj::getBottomLayer(SliceData{}), 0);
    std::vector<zqmesh::AABB> boxes{zqmesh::AABB({0, 0, 2}, {5, 5, 4}), zqmesh::AABB({10, 0, 0}, {15, 5, 3})};
    SupportParam p = params();
    // The map is keyed by model index, in the same order as the boxes.
    auto ends = SupportLayoutProj::getEndLayerMap(slices, p, boxes);
    EXPECT_EQ(ends, (std::map<int32_t, int32_t>{{0, 40}, {1, 40}}));
    p.bottomSupport = true;
    p.bottomThickness = 0.5f;
    ends = SupportLayoutProj::getEndLayerMap(slices, p, boxes);
    // With a 0.5 mm bottom, each model ends 5 layers above its own lowest layer: 20 + 5 and 0 + 5.
    EXPECT_EQ(ends, (std::map<int32_t, int32_t>{{0, 25}, {1, 5}}));
    EXPECT_TRUE(SupportLayoutProj::getEndLayerMap(SliceData{}, p, boxes).empty());
    // Empty slices or no boxes give an empty map.
    EXPECT_TRUE(SupportLayoutProj::getEndLayerMap(slices, p, {}).empty());
}

} // namespace
