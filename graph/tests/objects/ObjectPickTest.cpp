#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GraphDrawTest.h"
#include "Maths.h"
#include "PublicFunc.h"

namespace {

using graph::PickInfo;
using graphtest::scene;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Ray;
using zqmesh::Vector2;
using zqmesh::Vector3;

// Distance from p to the line of the ray.
float offRay(const Ray& ray, const Vector3& p)
{
    const Vector3 d = ray.direction.normalisedCopy();
    const Vector3 v = p - ray.origin;
    return (v - d * v.dotProduct(d)).length();
}

// Whether p lies in the triangle's plane and inside its three edges.
bool inTriangle(const zqmesh::Triangle& t, const Vector3& p, float tolerance = 1e-3f)
{
    const Vector3 n = (t.v[1] - t.v[0]).crossProduct(t.v[2] - t.v[0]);
    if (std::fabs(n.normalisedCopy().dotProduct(p - t.v[0])) > tolerance)
        return false;
    for (int i = 0; i < 3; ++i) {
        const Vector3 edge = t.v[(i + 1) % 3] - t.v[i];
        if (edge.crossProduct(p - t.v[i]).dotProduct(n) < -tolerance)
            return false;
    }
    return true;
}

using ObjectPickGl = graphtest::DrawGlTest;

// A pillar with tip, post of radius 1 and base, top at z = 8 above (x, 0).
graph::SupportPtr pillar(float x)
{
    graph::SupportPtr s = graphtest::makeSupport({{x, 0, 8}, {x, 0, 0}});
    s->updateData();
    return s;
}

graph::SupportPtr attachPillar(const graph::ModelPtr& model, float x)
{
    graph::SupportPtr s = pillar(x);
    model->addSupport(s);
    s->setParentModel(model, true);
    return s;
}

// A 10 mm cube scaled (2, 1, 0.5), turned 30 degrees about z and raised 3 mm:
// its top at z = 8, its bottom at z = 3.
TEST_F(ObjectPickGl, MeshModelHitIsOnTheWorldSurface)
{
    auto model = graphtest::cubeModel();
    model->scale(Vector3(2, 1, 0.5f), graph::SP_GIVEN_CENTER, Vector3::zero);
    model->rotate(Vector3::unitZ, zqmesh::Math::deg2Rad * 30.0f, graph::RP_GIVEN_CENTER, Vector3::zero);
    model->translate(Vector3(0, 0, 3), false);
    const Matrix4 f = model->fullTransformedMatrix(false);
    Matrix3 turn;
    turn.fromAngleAxis(Vector3::unitZ, zqmesh::Math::deg2Rad * 30.0f);

    struct Case {
        const char* name;
        Ray ray;
        float minZ;
        bool hit;
        Vector3 normal;  // expected world normal
        int axis;        // the model-space coordinate the hit lies on
        float value;     // and its value there
    };
    const Case cases[] = {
        {"from above onto the top", Ray(Vector3(1, 1, 50), Vector3::negativeUnitZ), graph::FLOAT_MIN, true,
         Vector3::unitZ, 2, 10},
        {"from below onto the bottom", Ray(Vector3(1, 1, -50), Vector3::unitZ), graph::FLOAT_MIN, true,
         Vector3::negativeUnitZ, 2, 0},
        {"from below, the bottom lies below minZ: the top", Ray(Vector3(1, 1, -50), Vector3::unitZ), 5.0f, true,
         Vector3::unitZ, 2, 10},
        {"from the side onto the turned +x face", Ray(turn * Vector3(50, 0, 0) + Vector3(0, 0, 5), turn * Vector3(-1, 0, 0)),
         graph::FLOAT_MIN, true, turn * Vector3::unitX, 0, 5},
        {"every hit below minZ", Ray(Vector3(1, 1, 50), Vector3::negativeUnitZ), 9.0f, false, Vector3::zero, 0, 0},
        {"beside the model", Ray(Vector3(30, 30, 50), Vector3::negativeUnitZ), graph::FLOAT_MIN, false,
         Vector3::zero, 0, 0},
    };
    const Matrix4 inverse = f.inverse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickInfo info;
        info.support = graphtest::makeSupport({{0, 0, 1}, {0, 0, 0}});
        ASSERT_EQ(model->pointPick(info, c.ray, c.minZ), c.hit);
        if (!c.hit)
            continue;
        EXPECT_FALSE(info.support);
        EXPECT_LT(offRay(c.ray, info.point), 1e-3f);
        EXPECT_GE(info.point.z - c.minZ, -0.01f);
        const Vector3 local = inverse * info.point;
        EXPECT_NEAR(local[static_cast<unsigned>(c.axis)], c.value, 1e-3f);
        EXPECT_NEAR(info.normal.length(), 1.0f, 1e-5f);
        EXPECT_LT((info.normal - c.normal).length(), 1e-4f) << info.normal.x << " " << info.normal.y << " "
                                                             << info.normal.z;
        EXPECT_TRUE(inTriangle(info.triangle, info.point));
        // The triangle's corners are placed mesh vertices.
        for (const Vector3& v : info.triangle.v) {
            const Vector3 m = inverse * v;
            EXPECT_NEAR(std::fabs(m.x), 5.0f, 1e-3f);
            EXPECT_NEAR(std::fabs(m.y), 5.0f, 1e-3f);
        }
    }
}

// Pillars of radius 1 along a ray that runs along +x at z = 4.
TEST_F(ObjectPickGl, SupportHitsTheNearestAndNamesNestedChildren)
{
    auto cube = graphtest::cubeModel();
    graph::SupportPtr far = attachPillar(cube, 6);
    graph::SupportPtr near = attachPillar(cube, -6);
    graph::SupportPtr middle = attachPillar(cube, 0);
    const Ray ray(Vector3(-30, 0, 4), Vector3::unitX);

    PickInfo info;
    ASSERT_TRUE(cube->pointPickSupport(info, ray));
    EXPECT_EQ(info.support, near);
    EXPECT_NEAR(info.point.x, -7.0f, 0.05f);
    EXPECT_NEAR(info.distance, ray.origin.distance(info.point), 1e-4f);
    EXPECT_FALSE(info.model);

    // A child nearer than every pillar: the hit names the child, through two levels.
    graph::SupportPtr child = pillar(-12);
    graph::SupportPtr grandchild = pillar(-18);
    far->addChild(child);
    child->addChild(grandchild);
    ASSERT_TRUE(cube->pointPickSupport(info, ray));
    EXPECT_EQ(info.support, grandchild);
    EXPECT_NEAR(info.point.x, -19.0f, 0.05f);
    grandchild->hide(); // picks do not look at visibility: still hit
    child->removeChild(grandchild);
    ASSERT_TRUE(cube->pointPickSupport(info, ray));
    EXPECT_EQ(info.support, child);
    EXPECT_NEAR(info.point.x, -13.0f, 0.05f);

    // The support's own pick says whether its own pieces gave the hit.
    bool own = true;
    ASSERT_TRUE(far->pointPick(info, own, ray));
    EXPECT_FALSE(own);
    EXPECT_EQ(info.support, child);
    ASSERT_TRUE(far->pointPick(info, own, Ray(Vector3(6, -30, 4), Vector3::unitY)));
    EXPECT_TRUE(own);
    EXPECT_NEAR(info.point.y, -1.0f, 0.05f);
    EXPECT_NEAR(info.normal.length(), 1.0f, 1e-5f);
    // The face normal of the faceted post: level, within one facet (22.5
    // degrees) of the ray's reverse.
    EXPECT_NEAR(info.normal.z, 0.0f, 1e-4f);
    EXPECT_GT(-info.normal.y, std::cos(zqmesh::Math::deg2Rad * 22.5f) - 1e-4f);
    EXPECT_TRUE(inTriangle(info.triangle, info.point));

    EXPECT_FALSE(cube->pointPickSupport(info, Ray(Vector3(-30, 20, 4), Vector3::unitX)));
    EXPECT_EQ(info.distance, graph::FLOAT_MAX);
}

TEST_F(ObjectPickGl, HoleHitIsMeasuredInTheWorld)
{
    auto cube = graphtest::cubeModel();
    graph::HolePtr hole = graphtest::attachHole(cube, {2, 0, 10}, {0, 0, 1}, {graph::HoleParam::CYLINDER, 2, 2, 2});
    graph::HolePtr other = graphtest::attachHole(cube, {-2, 0, 10}, {0, 0, 1}, {graph::HoleParam::BOX, 2, 2, 2});
    cube->translate(Vector3(0, 0, 3), false); // the holes move with their model
    const Ray ray(Vector3(2, 0, 40), Vector3(0, 0, -2)); // not a unit direction

    PickInfo info;
    ASSERT_TRUE(cube->pointPickHole(info, ray));
    EXPECT_EQ(info.hole, hole);
    EXPECT_NEAR(info.point.z, 15.0f, 1e-3f); // the top of the hole: 10 + 3 + 2
    EXPECT_NEAR(info.distance, 25.0f, 1e-3f);
    EXPECT_LT((info.normal - Vector3::unitZ).length(), 1e-4f);
    ASSERT_TRUE(cube->pointPickHole(info, Ray(Vector3(-2, 0, 40), Vector3::negativeUnitZ)));
    EXPECT_EQ(info.hole, other);
    EXPECT_FALSE(cube->pointPickHole(info, Ray(Vector3(0, 0, 40), Vector3::negativeUnitZ)));
}

// Top view over [-8, 8] (4 pixels per mm): the cube covers pixels 12 to 52, a
// pillar at x = 7 pixels 56 to 64, a hole at (-2, -2) pixels 20 to 28.
TEST_F(ObjectPickGl, RectanglesAndWindowRectangles)
{
    auto cube = graphtest::cubeModel();
    graph::SupportPtr post = attachPillar(cube, 7);
    graph::HolePtr hole = graphtest::attachHole(cube, {-2, -2, 10}, {0, 0, 1}, {graph::HoleParam::CYLINDER, 2, 2, 2});
    topView(8);

    struct Case {
        Vector2 a, b;
        bool model, support, hole;
    };
    const Case cases[] = {
        {{30, 30}, {34, 34}, true, false, false},  // the cube's middle
        {{34, 34}, {30, 30}, true, false, false},  // corners in any order
        {{1, 1}, {5, 5}, false, false, false},     // the empty corner
        {{59, 30}, {61, 34}, false, true, false},  // the pillar's post
        {{22, 22}, {26, 26}, true, false, true},   // the hole over the cube
        {{50, 30}, {58, 34}, true, true, false},   // across the cube's edge onto the pillar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y);
        EXPECT_EQ(cube->rectanglePick(c.a, c.b, view, projection, viewport), c.model);
        std::vector<PickInfo> supports, holes;
        EXPECT_EQ(cube->rectanglePickSupport(supports, c.a, c.b, view, projection, viewport), c.support);
        EXPECT_EQ(cube->rectanglePickHole(holes, c.a, c.b, view, projection, viewport), c.hole);
        if (c.support) {
            ASSERT_EQ(supports.size(), 1u);
            EXPECT_EQ(supports[0].support, post);
            // The support itself: its own piece was hit, so nothing is listed.
            std::vector<PickInfo> own;
            bool hit = false;
            EXPECT_TRUE(post->rectanglePick(own, hit, c.a, c.b, view, projection, viewport));
            EXPECT_TRUE(hit);
            EXPECT_TRUE(own.empty());
        }
        if (c.hole) {
            ASSERT_EQ(holes.size(), 1u);
            EXPECT_EQ(holes[0].hole, hole);
        }
    }

    // A nested child under the rectangle is listed by name.
    graph::SupportPtr child = pillar(-7);
    post->addChild(child);
    std::vector<PickInfo> listed;
    bool hit = true;
    EXPECT_TRUE(post->rectanglePick(listed, hit, {3, 30}, {5, 34}, view, projection, viewport));
    EXPECT_FALSE(hit);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].support, child);
    post->removeChild(child);

    // Window rectangles: the cube alone, then with its pillar.
    const zqmesh::Rect alone = cube->projectionRect(view, projection, viewport, false);
    EXPECT_NEAR(alone.min.x, 12, 1e-3);
    EXPECT_NEAR(alone.max.x, 52, 1e-3);
    EXPECT_NEAR(alone.min.y, 12, 1e-3);
    EXPECT_NEAR(alone.max.y, 52, 1e-3);
    const zqmesh::Rect with = cube->projectionRect(view, projection, viewport, true);
    const zqmesh::AABB pillarBox = post->getAABB();
    EXPECT_NEAR(with.min.x, 12, 1e-3);
    EXPECT_NEAR(with.max.x, (pillarBox.max.x + 8) * 4, 1e-2);
    EXPECT_NEAR(with.min.y, std::min(12.0f, (pillarBox.min.y + 8) * 4), 1e-2);
    const zqmesh::Rect holeRect = hole->getProjectionRect(view, projection, viewport);
    EXPECT_NEAR(holeRect.min.x, 20, 1e-2);
    EXPECT_NEAR(holeRect.max.x, 28, 1e-2);
    // Equal to the window rectangles every model reports to the scene.
    const zqmesh::Rect merged = graph::PublicFunc::getModelProjectRect({cube}, view, projection, viewport);
    EXPECT_EQ(merged, with);
}

} // namespace
