#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Maths.h"
#include "Matrix3.h"
#include "PillarSupport.h"
#include "PillarTestModels.h"
#include "SupportNormal.h"

using namespace support;
using supporttest::Progress;
using namespace pillartest;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// A slab over the platform (its underside at z = 10, layer 100) and a block
// under its right half whose top is at z = 5 (last layer inside: 49).
std::vector<Box> tableAndBlock()
{
    return {{0, 0, 10, 40, 40, 12}, {20, 0, 0, 40, 40, 5}};
}

// The same with the slab at z = 20 (layer 200): posts long enough for links.
std::vector<Box> tallTableAndBlock()
{
    return {{0, 0, 20, 40, 40, 22}, {20, 0, 0, 40, 40, 5}};
}

SupportPath tip(double x, double y, int layer, int id = 0)
{
    SupportPath p;
    p.points = {pt(x, y, layer)};
    p.id = id;
    return p;
}

std::vector<int> layersOf(const SupportPath& p)
{
    std::vector<int> l;
    for (const auto& q : p.points) l.push_back(q.layer);
    return l;
}

// Position on a segment at a layer, exactly.
void at(const SupportPoint& a, const SupportPoint& b, int layer, int64_t& X, int64_t& Y)
{
    const double t = a.layer == b.layer ? 0.0 : double(layer - a.layer) / double(b.layer - a.layer);
    X = std::llround(double(a.X) + double(b.X - a.X) * t);
    Y = std::llround(double(a.Y) + double(b.Y - a.Y) * t);
}

// Every post segment (between the tip and the bottom tip) stays outside the
// model on every layer it spans; the tip segment does so below the layer
// under the tip.
void expectAvoidsModel(const Scene& scene, const SupportPath& p, const char* what)
{
    const auto& pts = p.points;
    ASSERT_GE(pts.size(), 2u) << what;
    const bool onModel = p.bottomEnd && pts.back().layer > 0;
    const size_t lastSegment = onModel ? pts.size() - 2 : pts.size() - 1;
    for (size_t s = 0; s < lastSegment; ++s) {
        const int top = s == 0 ? pts[0].layer - 2 : pts[s].layer;
        for (int k = top; k >= pts[s + 1].layer; --k) {
            int64_t X, Y;
            at(pts[s], pts[s + 1], k, X, Y);
            EXPECT_FALSE(scene.inside(X, Y, k)) << what << ": segment " << s << " layer " << k;
        }
    }
}

// Top first, never rising, and ending on the platform, on the model with a
// bottom tip, or at a Y junction where branches start.
void expectWellFormed(const SupportPath& p, const char* what, const std::vector<SupportPoint>& junctions = {})
{
    ASSERT_GE(p.points.size(), 2u) << what;
    for (size_t i = 1; i < p.points.size(); ++i)
        EXPECT_LE(p.points[i].layer, p.points[i - 1].layer) << what << " point " << i;
    const SupportPoint& last = p.points.back();
    const bool atJunction = std::find(junctions.begin(), junctions.end(), last) != junctions.end();
    EXPECT_TRUE(last.layer == 0 || p.bottomEnd || atJunction) << what;
}

class PillarSupportTest : public ::testing::Test {
protected:
    SupportParam param = params();
};

TEST_F(PillarSupportTest, TipStepLeansAlongTheNormal)
{
    struct Case {
        const char* name;
        Vector3 normal;
        int layer;
        float tipAngle;
        bool kept;
        int64_t dx; // units
        int topLayer;
    };
    // Default shape: tip length 1.923 mm, so 19 tip layers. With a 5 degree
    // cone the tip would be 8 mm long and is capped at one post diameter.
    const Case cases[] = {
        {"zero normal", Vector3(0, 0, 0), 100, 20, false, 0, 0},
        {"upward", Vector3(0, 0, 1), 100, 20, false, 0, 0},
        {"horizontal", Vector3(1, 0, 0), 100, 20, false, 0, 0},
        {"almost horizontal", Vector3(0.7071f, 0, -0.0005f), 100, 20, false, 0, 0},
        {"tip on the platform", Vector3(0, 0, -1), 0, 20, false, 0, 0},
        {"straight down", Vector3(0, 0, -1), 100, 20, true, 0, 81},
        {"leaning", Vector3(-0.6f, 0, -0.8f), 100, 20, true, -11400, 85},
        {"long tip capped", Vector3(0.8f, 0, -0.6f), 100, 5, true, 20000, 85},
        {"nearly horizontal", Vector3(0.9998f, 0, -0.02f), 100, 5, true, 20000, 97},
    };
    for (const Case& c : cases) {
        SupportParam p = param;
        p.structure.tipAngle = c.tipAngle;
        PillarSupport pillar(nullptr);
        std::vector<PathNodePtr> none;
        pillar.generatePaths(none, {}, p, nullptr, nullptr, 0, 100); // sets the tip and base heights
        if (c.tipAngle == 20) {
            EXPECT_EQ(pillar.tipLayers(), 19);
        }
        std::vector<SupportPath> paths = {tip(10, 10, c.layer)};
        paths[0].normal = c.normal;
        pillar.makeSupportTop(paths, p, 0, 100);
        ASSERT_EQ(paths.size(), c.kept ? 1u : 0u) << c.name;
        if (!c.kept)
            continue;
        ASSERT_EQ(paths[0].points.size(), 2u) << c.name;
        EXPECT_EQ(paths[0].points[1].X - paths[0].points[0].X, c.dx) << c.name;
        EXPECT_EQ(paths[0].points[1].Y, paths[0].points[0].Y) << c.name;
        EXPECT_EQ(paths[0].points[1].layer, c.topLayer) << c.name;
    }
}

TEST_F(PillarSupportTest, PostsReachThePlatformOrRestOnTheModel)
{
    Scene scene(tableAndBlock(), param);
    std::vector<SupportPath> tips = {tip(5, 20, 100), tip(30, 20, 100), tip(19.5, 20, 100), tip(19.85, 20, 100)};
    SupportNormal().generatePathNormal(tips, scene.models, param);
    for (const auto& t : tips) EXPECT_NEAR(t.normal.z, -1.0f, 1e-5f);

    PillarSupport pillar(&scene.data);
    std::vector<PathNodePtr> out;
    pillar.generatePaths(out, tips, param, nullptr, nullptr, 88, 99);
    ASSERT_EQ(out.size(), 4u);

    // Free post: tip, post top, base top (4 base layers for 0.4 mm), platform.
    EXPECT_EQ(layersOf(*out[0]), (std::vector<int>{100, 81, 4, 0}));
    EXPECT_TRUE(out[0]->bottomEnd);
    // Over the block: a bottom tip of 19 layers onto its top (layer 49).
    EXPECT_EQ(layersOf(*out[1]), (std::vector<int>{100, 81, 68, 49}));
    EXPECT_TRUE(out[1]->bottomEnd);
    EXPECT_EQ(out[1]->points.back().X, 300000);
    // Beside the block, inside its clearance but with no probe point in it:
    // the layer walk would take it down to the platform, its side half a
    // millimetre deep in the block all the way. The post's cylinder meets
    // the block's top edge first: it rests there on a foot slanted onto the
    // block, a tip radius in from the edge.
    EXPECT_EQ(layersOf(*out[2]), (std::vector<int>{100, 81, 68, 49}));
    EXPECT_TRUE(out[2]->bottomEnd);
    EXPECT_EQ(out[2]->points[2].X, 195000);
    EXPECT_EQ(out[2]->points.back().X, 203000);
    // Grazing the block's side from layer 49: the sixth graze layer (44)
    // ends the post, slanted onto the probe point 0.25 mm into the block.
    EXPECT_EQ(layersOf(*out[3]), (std::vector<int>{100, 81, 63, 44}));
    EXPECT_TRUE(out[3]->bottomEnd);
    EXPECT_EQ(out[3]->points[2].X, 198500);
    EXPECT_EQ(out[3]->points.back().X, 201000);

    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i]->supportStructureType(), SST_PILLAR);
        EXPECT_TRUE(out[i]->connections().empty());
        expectWellFormed(*out[i], "pillar");
        expectAvoidsModel(scene, *out[i], "pillar");
        // The tip itself sits inside the slab, the bottom tips in the block.
        EXPECT_TRUE(scene.inside(out[i]->points[0].X, out[i]->points[0].Y, out[i]->points[0].layer));
        const SupportPoint& last = out[i]->points.back();
        if (last.layer > 0) {
            EXPECT_TRUE(scene.inside(last.X, last.Y, last.layer));
        }
    }
}

TEST_F(PillarSupportTest, ShortPostAboveTheModelEndsHalfwayDown)
{
    // A small shelf at z = 7.5 above the block: the post below its tip is
    // only 7 layers above the block, too short for a bottom tip of 19.
    Scene scene({{20, 0, 0, 40, 40, 5}, {25, 15, 7.5, 35, 25, 8}}, param);
    std::vector<SupportPath> tips = {tip(30, 20, 75)};
    SupportNormal().generatePathNormal(tips, scene.models, param);
    PillarSupport pillar(&scene.data);
    std::vector<PathNodePtr> out;
    pillar.generatePaths(out, tips, param, nullptr, nullptr, 0, 100);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(layersOf(*out[0]), (std::vector<int>{75, 52, 49})); // (56 + 49) / 2
    EXPECT_TRUE(out[0]->bottomEnd);
}

TEST_F(PillarSupportTest, GrazeCountRestartsAfterAFreeLayer)
{
    // The block's top is a 0.1 mm plate (layer 49 only) over a gap of two
    // layers: the graze run opened there closes, and a new one starts at 46.
    // The layer walk would end the post there (layers 60, 41), its side
    // through the thin plate's edge; the post's cylinder meets the plate
    // first, and the post rests on it, the contact one layer up so that it
    // lies in a plate thinner than the usual sink.
    Scene scene({{0, 0, 10, 40, 40, 12}, {20, 0, 4.9, 40, 40, 5.0}, {20, 0, 0, 40, 40, 4.7}}, param);
    std::vector<SupportPath> tips = {tip(19.85, 20, 100)};
    SupportNormal().generatePathNormal(tips, scene.models, param);
    PillarSupport pillar(&scene.data);
    std::vector<PathNodePtr> out;
    pillar.generatePaths(out, tips, param, nullptr, nullptr, 0, 100);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(layersOf(*out[0]), (std::vector<int>{100, 81, 69, 50}));
    EXPECT_EQ(out[0]->points.back().X, 203000);
    EXPECT_TRUE(pillar.droppedTips().empty());
}

TEST_F(PillarSupportTest, BasesOnlyAwayFromTheModel)
{
    struct Case {
        const char* name;
        double x;
        float baseHeight;
        std::vector<int> layers;
        bool bottomEnd;
    };
    const Case cases[] = {
        {"free", 5, 0.4f, {100, 81, 4, 0}, true},
        // 1.5 mm from the block: clear of the post's 1.3 mm, within the base's 1.8 mm.
        {"within a base radius", 18.5, 0.4f, {100, 81, 0}, false},
        // No base height: base top and platform point coincide and merge.
        {"no base height", 5, 0.0f, {100, 81, 0}, true},
    };
    for (const Case& c : cases) {
        SupportParam p = param;
        p.structure.baseHeight = c.baseHeight;
        Scene scene(tableAndBlock(), p);
        std::vector<SupportPath> tips = {tip(c.x, 20, 100)};
        SupportNormal().generatePathNormal(tips, scene.models, p);
        PillarSupport pillar(&scene.data);
        std::vector<PathNodePtr> out;
        pillar.generatePaths(out, tips, p, nullptr, nullptr, 0, 100);
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_EQ(layersOf(*out[0]), c.layers) << c.name;
        EXPECT_EQ(out[0]->bottomEnd, c.bottomEnd) << c.name;
    }
}

TEST_F(PillarSupportTest, EmbeddedPillarsAreRemoved)
{
    Scene scene(tableAndBlock(), param);
    PillarSupport pillar(&scene.data);
    std::vector<PathNodePtr> none;
    pillar.generatePaths(none, {}, param, nullptr, nullptr, 0, 100);
    std::vector<SupportPath> paths = {
        path({pt(10, 20, 50), pt(10, 20, 49)}),  // spans a single layer
        path({pt(19.5, 20, 40), pt(19.5, 20, 0)}), // within half a post of the block all the way
        path({pt(19.5, 20, 80), pt(19.5, 20, 0)}), // clear of it above layer 49
        path({pt(10, 20, 40), pt(10, 20, 0)}),
    };
    Progress progress;
    PillarSupport reporting(&scene.data);
    reporting.generatePaths(none, {}, param, &Progress::record, &progress, 0, 100);
    progress.values.clear();
    reporting.removeAttachedSupport(paths, param, 20, 40);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].points[0].layer, 80);
    EXPECT_EQ(paths[1].points[0].X, 100000);
    ASSERT_EQ(progress.values.size(), 5u);
    EXPECT_EQ(progress.values.back(), 40);
}

TEST_F(PillarSupportTest, RepeatedLayersKeepTheirFirstPoint)
{
    std::vector<SupportPath> paths = {path({pt(1, 1, 9), pt(2, 2, 9), pt(3, 3, 5), pt(4, 4, 5), pt(5, 5, 5), pt(6, 6, 0)})};
    PillarSupport::removeSamePoints(paths);
    ASSERT_EQ(paths[0].points.size(), 3u);
    EXPECT_EQ(paths[0].points[0], pt(1, 1, 9));
    EXPECT_EQ(paths[0].points[1], pt(3, 3, 5));
    EXPECT_EQ(paths[0].points[2], pt(6, 6, 0));
}

TEST_F(PillarSupportTest, CheckPathFindsSegmentsThroughTheModel)
{
    Scene scene(tableAndBlock(), param);
    PillarSupport pillar(&scene.data);
    struct Case {
        const char* name;
        SupportPath path;
        bool clear;
    };
    const Case cases[] = {
        {"empty", SupportPath(), true},
        {"down through the block", path({pt(30, 20, 90), pt(30, 20, 10)}), false},
        {"beside the block", path({pt(10, 20, 90), pt(10, 20, 10)}), true},
        {"slanted into the block", path({pt(10, 20, 90), pt(30, 20, 10)}), false},
        {"slanted short of it", path({pt(10, 20, 90), pt(19, 20, 60)}), true},
        {"bent round its edge", path({pt(10, 20, 90), pt(19, 20, 60), pt(19, 20, 5)}), true},
        {"bent into it", path({pt(10, 20, 90), pt(19, 20, 60), pt(25, 20, 5)}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(pillar.checkPath(c.path), c.clear) << c.name;
}

TEST_F(PillarSupportTest, RowOfTipsJoinsIntoAYOnlyWhenAsked)
{
    Scene scene(tableAndBlock(), param);
    std::vector<SupportPath> tips = {tip(10, 20, 100), tip(13, 20, 100), tip(16, 20, 100)};
    SupportNormal().generatePathNormal(tips, scene.models, param);
    auto platformPillars = [](const std::vector<PathNodePtr>& out) {
        int n = 0;
        for (const auto& p : out) n += p->topOnModel && p->points.back().layer == 0;
        return n;
    };

    SupportParam off = param;
    off.yConnection = false;
    std::vector<PathNodePtr> separate;
    PillarSupport(&scene.data).generatePaths(separate, tips, off, nullptr, nullptr, 0, 100);
    EXPECT_EQ(separate.size(), 3u);
    EXPECT_EQ(platformPillars(separate), 3);

    SupportParam on = param;
    on.yConnection = true;
    std::vector<PathNodePtr> joined;
    PillarSupport(&scene.data).generatePaths(joined, tips, on, nullptr, nullptr, 0, 100);
    // Two pillars to the platform, the middle one ended at its junction
    // (19 layers below its post top) and two branches of 30 layers (3 mm at 45°).
    ASSERT_EQ(joined.size(), 5u);
    EXPECT_EQ(platformPillars(joined), 2);
    EXPECT_EQ(layersOf(*joined[1]), (std::vector<int>{100, 81, 62}));
    EXPECT_FALSE(joined[1]->bottomEnd);
    for (int b = 3; b < 5; ++b) {
        const PathNode& branch = *joined[size_t(b)];
        EXPECT_FALSE(branch.topOnModel);
        EXPECT_FALSE(branch.bottomEnd);
        ASSERT_EQ(branch.points.size(), 2u);
        EXPECT_EQ(branch.points[0], pt(13, 20, 62));
        const PathNode& carrier = *joined[b == 3 ? 0 : 2];
        EXPECT_EQ(branch.points[1], pt(carrier.points[1].X / double(kUnits), 20, 32));
        EXPECT_LT(branch.points[1].layer, carrier.points[1].layer);
        EXPECT_GT(branch.points[1].layer, carrier.points.back().layer);
    }
}

// Joins that would run a post or a branch through the model are not made:
// a Y whose branch crosses a thin shelf between the posts, and a post that
// stops on a small block within a tip length below its top, whose junction
// lies below the block's top.
TEST_F(PillarSupportTest, YJoinsNeverCrossTheModel)
{
    struct Case {
        const char* name;
        Box obstacle;
    };
    const Case cases[] = {
        // The branch from (13, layer 62) to (10, layer 32) passes x = 11.5
        // at layer 47.
        {"shelf under a branch", {11.2, 19, 4.6, 11.8, 21, 4.8}},
        // The middle post's top is at layer 81; the block stops it at 75.
        {"block under a post top", {12.5, 19.5, 6.5, 13.5, 20.5, 7.6}},
    };
    SupportParam on = param;
    on.yConnection = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Box> boxes = tableAndBlock();
        boxes.push_back(c.obstacle);
        Scene scene(boxes, on);
        std::vector<SupportPath> tips = {tip(10, 20, 100), tip(13, 20, 100), tip(16, 20, 100)};
        SupportNormal().generatePathNormal(tips, scene.models, on);
        std::vector<PathNodePtr> out;
        PillarSupport(&scene.data).generatePaths(out, tips, on, nullptr, nullptr, 0, 100);
        ASSERT_FALSE(out.empty());
        for (const PathNodePtr& p : out) {
            if (p->topOnModel) {
                expectAvoidsModel(scene, *p, "pillar");
                continue;
            }
            // A branch, all of it.
            for (size_t s = 0; s + 1 < p->points.size(); ++s)
                for (int k = p->points[s].layer; k >= p->points[s + 1].layer; --k) {
                    int64_t X, Y;
                    at(p->points[s], p->points[s + 1], k, X, Y);
                    EXPECT_FALSE(scene.inside(X, Y, k, 0.0)) << "branch at layer " << k;
                }
        }
    }
}

// A two-point post whose end lies above the base layers reaches the base step
// when a Y join has moved that end; the base step walks down from it too.
TEST_F(PillarSupportTest, BaseStepWalksDownToTheBaseLayers)
{
    Scene scene(tableAndBlock(), param);
    PillarSupport pillar(&scene.data);
    std::vector<PathNodePtr> none;
    pillar.generatePaths(none, {}, param, nullptr, nullptr, 0, 100);
    std::vector<SupportPath> paths = {path({pt(30, 20, 100), pt(30, 20, 62)}), path({pt(10, 20, 100), pt(10, 20, 62)})};
    pillar.makeSupportBase(paths, param, 0, 100);
    // Over the block: ended on its top, no base; the post above it is
    // shorter than a bottom tip, so its end moves halfway down.
    EXPECT_EQ(layersOf(paths[0]), (std::vector<int>{100, 55, 49}));
    EXPECT_TRUE(paths[0].bottomEnd);
    EXPECT_EQ(layersOf(paths[1]), (std::vector<int>{100, 62, 4, 0}));
    EXPECT_TRUE(paths[1].bottomEnd);
    for (const SupportPath& p : paths) expectAvoidsModel(scene, p, "post");
}

TEST_F(PillarSupportTest, LinksNeedMoreThanOnePath)
{
    Scene scene(tallTableAndBlock(), param);
    SupportParam p = param;
    p.linkPosts = true;
    std::vector<SupportPath> one = {tip(5, 20, 200)};
    SupportNormal().generatePathNormal(one, scene.models, p);
    std::vector<PathNodePtr> out;
    Release release{{&out}};
    PillarSupport(&scene.data).generatePaths(out, one, p, nullptr, nullptr, 0, 100);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0]->connections().empty());

    std::vector<SupportPath> two = {tip(5, 20, 200), tip(9, 20, 200)};
    SupportNormal().generatePathNormal(two, scene.models, p);
    std::vector<PathNodePtr> linked;
    Release releaseLinked{{&linked}};
    PillarSupport(&scene.data).generatePaths(linked, two, p, nullptr, nullptr, 0, 100);
    size_t links = 0;
    for (const auto& n : linked) links += n->supportStructureType() == SST_LINK;
    EXPECT_GT(links, 0u);
    // Links come first, then the pillars, each pillar listing its links.
    for (size_t i = 0; i < links; ++i) EXPECT_EQ(linked[i]->supportStructureType(), SST_LINK);
    EXPECT_EQ(linked.size(), links + 2);
    EXPECT_EQ(linked[links]->connections().size(), links);
}

TEST_F(PillarSupportTest, ProgressStaysInItsRangeAndRunsIsRepeatable)
{
    Scene scene(tallTableAndBlock(), param);
    std::vector<SupportPath> tips;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) tips.push_back(tip(2 + 4.5 * i, 2 + 4.5 * j, 200));
    SupportNormal().generatePathNormal(tips, scene.models, param);
    SupportParam p = param;
    p.yConnection = true;
    p.linkPosts = true;
    std::vector<std::vector<PathNodePtr>> runs(2);
    Release release{{&runs[0], &runs[1]}};
    for (auto& out : runs) {
        Progress progress;
        PillarSupport(&scene.data).generatePaths(out, tips, p, &Progress::record, &progress, 88, 99);
        ASSERT_FALSE(progress.values.empty());
        for (size_t i = 0; i < progress.values.size(); ++i) {
            EXPECT_GE(progress.values[i], 88);
            EXPECT_LE(progress.values[i], 99);
            if (i > 0) {
                EXPECT_GE(progress.values[i], progress.values[i - 1]);
            }
        }
        EXPECT_EQ(progress.values.back(), 99);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i]->points, runs[1][i]->points);
        EXPECT_EQ(runs[0][i]->supportStructureType(), runs[1][i]->supportStructureType());
        EXPECT_EQ(runs[0][i]->connections().size(), runs[1][i]->connections().size());
    }
    std::vector<SupportPoint> junctions;
    for (const auto& n : runs[0])
        if (n->supportStructureType() == SST_PILLAR && !n->topOnModel)
            junctions.push_back(n->points.front());
    EXPECT_FALSE(junctions.empty());
    for (const auto& n : runs[0]) {
        if (n->supportStructureType() == SST_PILLAR && n->topOnModel) {
            expectWellFormed(*n, "pillar", junctions);
            expectAvoidsModel(scene, *n, "pillar");
        }
    }
}

// ---- Normals ----

TEST(SupportNormalTest, PicksTheSurfaceUnderEachTip)
{
    // A sphere of radius 5, turned 30 degrees about x and moved: the normal
    // must come back in world coordinates.
    auto sphere = supporttest::toMesh(testkit::uvSphere({0, 0, 0}, 5, 48, 24));
    zqmesh::Matrix3 r;
    r.fromAngleAxis(Vector3::unitX, 30.0f * zqmesh::Math::deg2Rad);
    Matrix4 m(r);
    m.setTrans(Vector3(20, 10, 8));
    SupportParam p = params();
    ModelInfo models = supporttest::modelInfo({supporttest::meshInfo(sphere, m)});
    models.slcs.push_back(SlcInfo());

    std::vector<SupportPath> paths;
    const double pi = 3.14159265358979323846;
    for (double phi : {0.0, 20.0, 40.0})
        for (double theta : {0.0, 90.0, 200.0}) {
            const double s = std::sin(phi * pi / 180), c = std::cos(phi * pi / 180);
            const double x = 20 + 5 * s * std::cos(theta * pi / 180), y = 10 + 5 * s * std::sin(theta * pi / 180);
            const double z = 8 - 5 * c;
            paths.push_back(tip(x, y, int(z / 0.1)));
        }
    const size_t picked = paths.size();
    paths.push_back(tip(40, 40, 30));    // nothing above or below
    paths.push_back(tip(20, 10, 30, 1)); // the contour-stack model
    paths.push_back(tip(20, 10, 30, -1));
    paths.push_back(tip(20, 10, 30, 7)); // no such model
    SupportPath given = tip(20, 10, 30);
    given.normal = Vector3(0.5f, 0, -0.5f);
    paths.push_back(given);
    const std::vector<SupportPath> before = paths;

    EXPECT_EQ(SupportNormal().generatePathNormal(paths, models, p), 0);
    for (size_t i = 0; i < picked; ++i) {
        const SupportPoint& q = paths[i].points[0];
        EXPECT_LE(std::llabs(q.X - before[i].points[0].X), 1);
        EXPECT_LE(std::llabs(q.Y - before[i].points[0].Y), 1);
        EXPECT_EQ(q.layer, before[i].points[0].layer);
        // The true outward normal where the vertical line meets the lower half.
        const double x = double(q.X) / kUnits - 20, y = double(q.Y) / kUnits - 10;
        const double z = -std::sqrt(std::max(0.0, 25 - x * x - y * y));
        const Vector3 want = Vector3(float(x), float(y), float(z)).normalisedCopy();
        EXPECT_NEAR(paths[i].normal.length(), 1.0f, 1e-4f);
        EXPECT_GT(paths[i].normal.dotProduct(want), std::cos(8.0 * pi / 180)) << "tip " << i;
    }
    EXPECT_EQ(paths[picked].normal, Vector3::zero);
    EXPECT_EQ(paths[picked + 1].normal, Vector3::negativeUnitZ);
    EXPECT_EQ(paths[picked + 2].normal, Vector3::zero);
    EXPECT_EQ(paths[picked + 3].normal, Vector3::zero);
    EXPECT_EQ(paths[picked + 4].normal, given.normal);
    EXPECT_EQ(paths[picked + 4].points, given.points);

    // Models with neither meshes nor contour stacks: nothing is touched.
    std::vector<SupportPath> untouched = before;
    SupportNormal().generatePathNormal(untouched, ModelInfo(), p);
    EXPECT_EQ(untouched[picked + 1].normal, Vector3::zero);
}

TEST(SupportNormalTest, IndexedPicksMatchTheWalkOverAllTriangles)
{
    // On an untransformed mesh the stage's normal is the picked triangle's
    // own, so it must equal what pointPick finds over every triangle, also
    // for tips straight above vertices and edges.
    auto sphere = supporttest::toMesh(testkit::uvSphere({3, -2, 6}, 5, 40, 20));
    const ModelInfo models = supporttest::modelInfo({supporttest::meshInfo(sphere)});
    const SupportParam p = params();
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> ux(-2.5, 8.5), uy(-7.5, 3.5), uz(0.5, 11.5);
    std::vector<SupportPath> paths;
    for (int i = 0; i < 400; ++i) paths.push_back(tip(ux(rng), uy(rng), int(uz(rng) / 0.1)));
    for (size_t v = 0; v < sphere->vertices().size(); v += 7) {
        const Vector3& q = sphere->vertices()[v];
        paths.push_back(tip(q.x, q.y, int(q.z / 0.1f)));
    }
    const std::vector<SupportPath> before = paths;
    SupportNormal().generatePathNormal(paths, models, p);
    int hits = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        const SupportPoint& q = before[i].points[0];
        const Vector3 point(float(double(q.X) / 10000.0), float(double(q.Y) / 10000.0), float(q.layer) * p.layerHeight);
        Vector3 hit, normal;
        const bool found = SupportNormal::pointPick(point, sphere, sphere->vertices(), 10 * p.layerHeight, hit, normal);
        hits += found;
        EXPECT_EQ(paths[i].normal, found ? normal : Vector3::zero) << "tip " << i;
        if (found) {
            EXPECT_EQ(paths[i].points[0].X, std::llround(double(hit.x) * 10000.0));
            EXPECT_EQ(paths[i].points[0].Y, std::llround(double(hit.y) * 10000.0));
        }
    }
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, int(paths.size()));
}

TEST(SupportNormalTest, PointPickTakesTheNearestHitInTheBand)
{
    // Two horizontal squares 0.5 mm apart; the lower one faces down.
    testkit::IndexedMesh im;
    im.vertices = {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}, {0, 0, 5.5}, {10, 0, 5.5}, {10, 10, 5.5}, {0, 10, 5.5}};
    im.indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7};
    auto mesh = supporttest::toMesh(im);
    Vector3 hit, normal;
    ASSERT_TRUE(SupportNormal::pointPick(Vector3(3, 4, 5.2f), mesh, mesh->vertices(), 1.0f, hit, normal));
    EXPECT_NEAR(hit.z, 5.0f, 1e-5f);
    EXPECT_NEAR(normal.z, -1.0f, 1e-6f);
    // The band reaches only the upper square.
    ASSERT_TRUE(SupportNormal::pointPick(Vector3(3, 4, 6.2f), mesh, mesh->vertices(), 0.8f, hit, normal));
    EXPECT_NEAR(hit.z, 5.5f, 1e-5f);
    EXPECT_FALSE(SupportNormal::pointPick(Vector3(3, 4, 8.0f), mesh, mesh->vertices(), 1.0f, hit, normal));
    EXPECT_FALSE(SupportNormal::pointPick(Vector3(12, 4, 5.2f), mesh, mesh->vertices(), 1.0f, hit, normal));
    auto tiny = std::make_shared<zqmesh::Mesh>("tiny");
    EXPECT_FALSE(SupportNormal::pointPick(Vector3(3, 4, 5.2f), tiny, {}, 1.0f, hit, normal));
}

} // namespace

// A tip whose straight pillar to the platform is blocked by the model finds
// another way down, each scene leaving only one: a tip leaning aside over a
// bar, a post shifted at 45 degrees past a block, a branch onto the post of
// a neighbour standing in a shaft through a block.
TEST_F(PillarSupportTest, BlockedTipsFindAnotherWayDown)
{
    enum Way { Lean, Shift, Branch };
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<SupportPath> tips;
        Way way;
    };
    const Box slab{0, 0, 20, 40, 40, 22};
    const Case cases[] = {
        {"bar under the tip", {slab, {19.5, 0, 10, 20.5, 40, 11}}, {tip(20, 20, 200)}, Lean},
        {"block under the tip", {slab, {17, 0, 10, 23, 40, 11}}, {tip(20, 20, 200)}, Shift},
        {"neighbour in a shaft",
         {slab, {0, 0, 0, 40, 18.7, 12}, {0, 21.3, 0, 40, 40, 12}, {0, 18.7, 0, 18.7, 21.3, 12},
          {21.3, 18.7, 0, 40, 21.3, 12}},
         {tip(20, 20, 200), tip(22.6, 21.5, 200)},
         Branch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupportParam p = param;
        p.exteriorSupport = true;
        Scene scene(c.boxes, p);
        std::vector<SupportPath> tips = c.tips;
        SupportNormal().generatePathNormal(tips, scene.models, p);
        PillarSupport pillar(&scene.data);
        std::vector<PathNodePtr> out;
        Release release{{&out}};
        pillar.generatePaths(out, tips, p, nullptr, nullptr, 0, 100);
        EXPECT_TRUE(pillar.droppedTips().empty());
        ASSERT_EQ(out.size(), tips.size());
        const PathNode& rescued = *out.back();
        const auto& pts = rescued.points;
        ASSERT_GE(pts.size(), 3u);
        EXPECT_EQ(pts.front(), tips.back().points.front());
        for (const PathNodePtr& n : out) expectAvoidsModel(scene, *n, c.name);
        const double lean = std::hypot(double(pts[1].X - pts[0].X), double(pts[1].Y - pts[0].Y)) / kUnits;
        size_t slanted = 0; // post segments below the tip that move in plan
        for (size_t i = 2; i < pts.size(); ++i)
            slanted += pts[i].X != pts[i - 1].X || pts[i].Y != pts[i - 1].Y;
        switch (c.way) {
        case Lean:
            // Leaning a post diameter aside, straight down past the bar.
            EXPECT_GT(lean, 1.5);
            EXPECT_EQ(slanted, 0u);
            EXPECT_EQ(pts.back().layer, 0);
            break;
        case Shift:
            EXPECT_EQ(slanted, 1u);
            EXPECT_EQ(pts.back().layer, 0);
            break;
        case Branch: {
            // Its last point lies on the neighbour's post, above the block.
            const auto& post = out.front()->points;
            EXPECT_EQ(pts.back().X, post[1].X);
            EXPECT_EQ(pts.back().Y, post[1].Y);
            EXPECT_GT(pts.back().layer, 120);
            EXPECT_LT(pts.back().layer, post[1].layer);
            EXPECT_FALSE(rescued.bottomEnd);
            EXPECT_EQ(post.back().layer, 0);
            break;
        }
        }
    }
}
