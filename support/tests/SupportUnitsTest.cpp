/*
 * Pins down the support generator's small building blocks with fixed inputs and exact expected
 * outputs. Covered are the default settings, the conversions between millimetres and integer units
 * and layers, interpolation between points, tip length and layer counts, progress scaling,
 * PathNode connection lists, the Singleton and the text and bounding-box helpers. A change to a
 * default, a rounding rule or a clamp fails here before it shows up in generated supports.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "PathNode.h"
#include "SupportGeneratorImpl.h"
#include "SupportRecords.h"
#include "SupportSingleton.h"
#include "SupportUtils.h"

using namespace support;
using zqmesh::Vector3;

namespace {

// Every default is asserted, so changing any one of them fails this test.
TEST(SupportRecords, DefaultsOfTheSettings)
{
    SupportParam p;
    EXPECT_EQ(p.type, ST_PILLAR);
    EXPECT_FLOAT_EQ(p.overhangAngle, 45.0f);
    EXPECT_FLOAT_EQ(p.space, 3.6f);
    EXPECT_FLOAT_EQ(p.layerHeight, 0.2f);
    EXPECT_TRUE(p.reserved);
    EXPECT_TRUE(p.exteriorSupport);
    EXPECT_FALSE(p.linkPosts);
    EXPECT_FALSE(p.bottomSupport);
    EXPECT_TRUE(p.yConnection);
    EXPECT_FLOAT_EQ(p.bottomThickness, 0.1f);
    EXPECT_FLOAT_EQ(p.raiseHeight, 0.0f);
    EXPECT_FLOAT_EQ(p.yReachFactor, 1.5f);
    EXPECT_EQ(p.structure.tipKind, 2);
    EXPECT_FLOAT_EQ(p.structure.postSize, 2.0f);
    EXPECT_FLOAT_EQ(p.structure.tipSize, 0.6f);
    EXPECT_FLOAT_EQ(p.structure.tipAngle, 20.0f);
    EXPECT_FLOAT_EQ(p.structure.tipBallSize, 0.8f);
    EXPECT_FLOAT_EQ(p.structure.baseSize, 3.6f);
    EXPECT_FLOAT_EQ(p.structure.baseHeight, 0.4f);

    PathNode node;
    EXPECT_TRUE(node.points.empty());
    EXPECT_EQ(node.normal, Vector3::zero);
    EXPECT_TRUE(node.topOnModel);
    EXPECT_FALSE(node.bottomEnd);
    EXPECT_EQ(node.id, -1);
    // A fresh PathNode has id -1, is a pillar and has no connections.
    EXPECT_EQ(node.supportStructureType(), SST_PILLAR);
    EXPECT_TRUE(node.connections().empty());
}

TEST(SupportUnits, MillimetresToUnitsAndLayers)
{
    struct Case {
        Vector3 mm;
        float h;
        int64_t x, y;
        int32_t layer;
    };
    // Positions are in units of 0.0001 mm, and the layer is z over layer height, truncated. For
    // example, 9.99 / 0.1 gives layer 99 and 1.0 / 0.2 gives layer 5.
    const Case cases[] = {
        {{1.23456f, -1.23456f, 0.35f}, 0.1f, 12346, -12346, 3}, // rounding to nearest, layer truncated
        {{0.03125f, -0.03125f, 0.0f}, 0.1f, 313, -313, 0},      // exact halves away from zero
        {{10.0f, 0.0f, 9.99f}, 0.1f, 100000, 0, 99},
        {{-3.0f, 2.5f, 1.0f}, 0.2f, -30000, 25000, 5},
    };
    for (const Case& c : cases) {
        SupportPoint p = SupportGeneratorImpl::convertVector3ToPoint(c.mm, c.h);
        EXPECT_EQ(p.X, c.x) << c.mm.x;
        EXPECT_EQ(p.Y, c.y) << c.mm.y;
        EXPECT_EQ(p.layer, c.layer) << c.mm.z;
    }
    // Hostile values stay defined.
    SupportPoint wild = SupportGeneratorImpl::convertVector3ToPoint(Vector3(NAN, 1e30f, 1e30f), 0.1f);
    // A NaN x becomes 0, and huge y and z stay positive rather than wrapping negative.
    EXPECT_EQ(wild.X, 0);
    EXPECT_GT(wild.Y, 0);
    EXPECT_GT(wild.layer, 0);
}

TEST(SupportUnits, UnitsBackToMillimetres)
{
    // 12345 units give 1.2345 mm, and layer 3 at 0.1 mm gives 0.3 mm plus the zero offset.
    Vector3 v = SupportGeneratorImpl::convertPointToVector3(SupportPoint{12345, -20000, 3}, 0.1f, 0.0f);
    EXPECT_FLOAT_EQ(v.x, 1.2345f);
    EXPECT_FLOAT_EQ(v.y, -2.0f);
    EXPECT_NEAR(v.z, 0.3f, 1e-6);
    // A negative offset never takes a height below the platform.
    EXPECT_EQ(SupportGeneratorImpl::convertPointToVector3(SupportPoint{0, 0, 0}, 0.1f, -0.05f).z, 0.0f);
    // 1 × 0.1 - 0.5 = -0.4 is clamped to 0, and 10 × 0.1 + 0.05 gives 1.05.
    EXPECT_EQ(SupportGeneratorImpl::layerToMM(1, 0.1f, -0.5f), 0.0f);
    EXPECT_NEAR(SupportGeneratorImpl::layerToMM(10, 0.1f, 0.05f), 1.05f, 1e-6);
}

TEST(SupportUnits, Interpolation)
{
    SupportPoint a{0, 0, 10}, b{1000, -500, 0};
    EXPECT_EQ(SupportGeneratorImpl::calcInterpolationPoint(a, b, 10), ClipperLib::IntPoint(0, 0));
    EXPECT_EQ(SupportGeneratorImpl::calcInterpolationPoint(a, b, 0), ClipperLib::IntPoint(1000, -500));
    // a is at layer 10 and b at layer 0, so layer 3 lies 7/10 of the way to b: 1000 × 0.7 = 700
    // and -500 × 0.7 = -350.
    EXPECT_EQ(SupportGeneratorImpl::calcInterpolationPoint(a, b, 3), ClipperLib::IntPoint(700, -350));
    // Truncation toward zero.
    EXPECT_EQ(SupportGeneratorImpl::calcInterpolationPoint(SupportPoint{0, 0, 3}, SupportPoint{10, -10, 0}, 2),
              ClipperLib::IntPoint(3, -3));

    // The arguments are point, layer, point, layer, target layer. With equal layers the first
    // point comes back whatever the target. Target 2 lies halfway between 4 and 0, so x = 5 + 100
    // / 2 = 55.
    ClipperLib::IntPoint p(5, 5), q(105, 5);
    EXPECT_EQ(SupportUtils::calcInterPoint(p, 4, q, 4, 0), p); // same layer: a
    EXPECT_EQ(SupportUtils::calcInterPoint(p, 4, q, 0, 4), p);
    EXPECT_EQ(SupportUtils::calcInterPoint(p, 4, q, 0, 0), q);
    EXPECT_EQ(SupportUtils::calcInterPoint(p, 4, q, 0, 2), ClipperLib::IntPoint(55, 5));
}

TEST(SupportUnits, TipLengthAndLayerCounts)
{
    SupportStructureParam s;
    EXPECT_NEAR(SupportUtils::calcTipLength(s), 1.923f, 0.001f);
    s.tipAngle = 0.0f;
    EXPECT_EQ(SupportUtils::calcTipLength(s), 0.0f);
    // 3.6 layers round to 4 and 3.4 to 3, so the count is rounded to nearest rather than floored
    // or ceiled.
    EXPECT_EQ(SupportUtils::mmToLayerCount(0.36f, 0.1f), 4);
    EXPECT_EQ(SupportUtils::mmToLayerCount(0.34f, 0.1f), 3);
    // 11 + (84 - 11) × 0.5 = 47.5, truncated to 47.
    EXPECT_EQ(SupportUtils::calcEndProcess(11, 84, 0.5f), 47);
}

TEST(SupportUnits, ProgressReportsOnlyWithACallback)
{
    std::vector<int> seen;
    auto cb = [](int percent, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(percent); };
    // A null callback reports nothing, even with a context given.
    SupportUtils::updateProgress(nullptr, &seen, 0, 100, 0.5f);
    EXPECT_TRUE(seen.empty());
    // The fraction is mapped into 10..20: 10 + 10 × 0.55 = 15.5 reports 15, and 1.0 reports 20.
    SupportUtils::updateProgress(cb, &seen, 10, 20, 0.55f);
    SupportUtils::updateProgress(cb, &seen, 10, 20, 1.0f);
    EXPECT_EQ(seen, (std::vector<int>{15, 20}));
}

TEST(SupportUnits, PathNodeConnections)
{
    auto a = std::make_shared<PathNode>();
    auto b = std::make_shared<PathNode>();
    SupportPath path;
    path.points = {{1, 2, 3}};
    path.topOnModel = false;
    path.bottomEnd = true;
    path.id = 4;
    auto c = std::make_shared<PathNode>(path);
    EXPECT_EQ(c->points.size(), 1u);
    EXPECT_FALSE(c->topOnModel);
    EXPECT_TRUE(c->bottomEnd);
    EXPECT_EQ(c->id, 4);
    c->setSupportStructureType(SST_LINK);
    EXPECT_EQ(c->supportStructureType(), SST_LINK);

    // Duplicates are kept, giving b, c, b, and removeConnection drops only the first b, leaving c
    // then b.
    a->addConnection(b);
    a->addConnection(c);
    a->addConnection(b);
    a->removeConnection(b);
    ASSERT_EQ(a->connections().size(), 2u);
    EXPECT_EQ(a->connections()[0], c);
    EXPECT_EQ(a->connections()[1], b);
    a->clearConnection();
    EXPECT_TRUE(a->connections().empty());
}

TEST(SupportUnits, SingletonIsCreatedOnceAndKept)
{
    struct Probe {
        int value = 7;
    };
    // Repeated instance calls return the same object, so the change to 9 is still seen later.
    Probe* first = Singleton<Probe>::instance();
    first->value = 9;
    EXPECT_EQ(Singleton<Probe>::instance(), first);
    EXPECT_EQ(Singleton<Probe>::instance()->value, 9);
}

TEST(SupportUnits, TextHelpers)
{
    char text[] = " \t a b \t ";
    EXPECT_STREQ(SupportUtils::trim(text), "a b");
    std::string s = "  x y  ";
    EXPECT_EQ(SupportUtils::trim(s), "x y");
    // Any listed character splits, and the empty piece between ";;" is dropped.
    EXPECT_EQ(SupportUtils::split("a,b;;c", ",;"), (std::vector<std::string>{"a", "b", "c"}));
    // Both the extension and the directory come back lowercased, and the directory has no trailing
    // slash.
    EXPECT_EQ(SupportUtils::getFileExt("/A/B/model.STL"), "stl");
    EXPECT_EQ(SupportUtils::getFilePath("/A/B/model.STL"), "/a/b");
    EXPECT_EQ(SupportUtils::toUpper("aB"), "AB");
    // The matrix is applied before bounding, so the translation moves (0,0,0) to (1,1,1) and
    // (1,2,3) to (2,3,4).
    zqmesh::AABB box = SupportUtils::calcAABB({Vector3(0, 0, 0), Vector3(1, 2, 3)},
                                              zqmesh::Matrix4::translation(Vector3(1, 1, 1)));
    EXPECT_EQ(box.min, Vector3(1, 1, 1));
    EXPECT_EQ(box.max, Vector3(2, 3, 4));
}

} // namespace
