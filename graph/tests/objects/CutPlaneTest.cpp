#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CutPlane.h"
#include "GraphDrawTest.h"
#include "Model.h"

namespace {

using graph::CutPlane;
using graphtest::scene;
using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Plane;
using zqmesh::Ray;
using zqmesh::Vector3;

class CutPlaneGl : public graphtest::DrawGlTest {
protected:
    void SetUp() override
    {
        graphtest::DrawGlTest::SetUp();
        scene()->setCutPlane(&plane);
    }
    void TearDown() override
    {
        scene()->setCutPlane(nullptr);
        graphtest::DrawGlTest::TearDown();
    }
    CutPlane plane;
};

// The disc (0.2 mm thick) lies across the plane, centred on the point of the
// plane nearest to the box centre, for any plane.
TEST_F(CutPlaneGl, DiscLiesInThePlaneAboutTheBoxCentre)
{
    const AABB box(Vector3(-10, 4, 0), Vector3(30, 20, 12));
    const Vector3 m = box.getCenter();
    struct Case {
        Vector3 normal;
        float d;
    };
    const Case cases[] = {
        {{0, 0, 1}, -5}, {{0, 0, -1}, 5}, {{1, 0, 0}, -3}, {{0.3f, -0.4f, 0.866f}, 2}, {{0, 3, 4}, -20},
    };
    plane.setCutAABB(box);
    const float radius = std::max(5.0f, box.getHalfSize().length() + 5.0f);
    EXPECT_FLOAT_EQ(plane.radius(), radius);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normal.x << "," << c.normal.y << "," << c.normal.z << " " << c.d);
        plane.update(c.normal, c.d);
        const Matrix4& t = plane.transform();
        const Vector3 n = c.normal.normalisedCopy();
        const float dn = c.d / c.normal.length(); // offset for the unit normal
        // A proper rotation: no mirror, the disc's axis onto the normal.
        const zqmesh::Matrix3 r = t.extract3x3Matrix();
        EXPECT_NEAR(Matrix4(r).determinant(), 1.0f, 1e-4f);
        EXPECT_LT((r * Vector3::unitZ - n).length(), 1e-4f);
        // The disc turns about its own centre c (0.1 mm up its axis) and is then
        // moved by p, the plane's point nearest the box centre: c lands at p + c.
        const Vector3 p = m - n * (n.dotProduct(m) + dn);
        const Vector3 c0 = plane.disc().mesh()->box().getCenter();
        EXPECT_LT((t * c0 - (p + c0)).length(), 1e-3f);
        // Every vertex within the disc's thickness of the plane, and within
        // its radius (give or take that 0.1 mm) of p.
        float lowest = 1e9f, highest = -1e9f;
        for (const Vector3& v : plane.disc().mesh()->vertices()) {
            const Vector3 w = t * v;
            const float s = n.dotProduct(w) + dn;
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
            EXPECT_LE((w - n * s - p).length(), radius + 0.1f + 1e-3f);
        }
        EXPECT_NEAR(highest - lowest, 0.2f, 1e-4f);
        EXPECT_LE(lowest, 1e-4f);
        EXPECT_GE(highest, -1e-4f);
    }
}

TEST_F(CutPlaneGl, SizesRedrawsAndRefusals)
{
    // Before any box: nothing drawn, nothing picked.
    topView(8);
    plane.update(Vector3::unitZ, -5);
    plane.render();
    EXPECT_EQ(countDrawn(frame()), 0);
    graph::PickInfo info;
    EXPECT_FALSE(plane.pointPick(info, Ray(Vector3(0, 0, 50), Vector3::negativeUnitZ)));

    // A box of zero size: radius 5.
    plane.setCutAABB(AABB(Vector3(1, 2, 3), Vector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(plane.radius(), 5.0f);
    const auto mesh = plane.disc().mesh();
    ASSERT_TRUE(mesh);
    EXPECT_NEAR(mesh->box().getSize().x, 10.0f, 1e-4f);
    // The same half-size elsewhere keeps the disc and only moves it.
    plane.setCutAABB(AABB(Vector3(-1, -1, -1), Vector3(-1, -1, -1)));
    EXPECT_EQ(plane.disc().mesh(), mesh);
    EXPECT_EQ(plane.center(), Vector3(-1, -1, -1));
    plane.setCutAABB(AABB(Vector3(-10, -10, 0), Vector3(10, 10, 0)));
    EXPECT_NE(plane.disc().mesh(), mesh);

    struct Case {
        const char* name;
        std::function<void()> act;
        bool redraw;
        bool moved; // the disc must be placed anew
    };
    const Case cases[] = {
        {"the same plane", [&] { plane.update(Vector3::unitZ, -5); }, false, false},
        {"the same plane as a record", [&] { plane.update(Plane(Vector3::unitZ, -5)); }, false, false},
        {"another offset", [&] { plane.update(Vector3::unitZ, -6); }, true, true},
        {"a zero normal", [&] { plane.update(Vector3::zero, 3); }, false, false},
        {"show a shown plane", [&] { plane.show(); }, false, false},
        {"hide it", [&] { plane.hide(); }, true, false},
        {"hide it again", [&] { plane.hide(); }, false, false},
        {"show it", [&] { plane.show(); }, true, false},
        {"pick it", [&] { plane.setPicked(true); }, true, false},
        {"pick it again", [&] { plane.setPicked(true); }, false, false},
    };
    for (const Case& c : cases) {
        scene()->needRerender(graph::UT_NONE);
        plane.transform();
        c.act();
        EXPECT_EQ(scene()->updateType(), c.redraw ? graph::UT_CUT_PLANE : graph::UT_NONE) << c.name;
        EXPECT_EQ(plane.isTransformStale(), c.moved) << c.name;
    }
    EXPECT_EQ(plane.plane().normal, Vector3::unitZ); // the zero normal was refused
    EXPECT_EQ(plane.plane().d, -6.0f);
}

TEST_F(CutPlaneGl, PickPointLiesOnThePlaneInTheScene)
{
    plane.setCutAABB(AABB(Vector3(-10, -10, 0), Vector3(10, 10, 20)));
    const Vector3 n = Vector3(1, 0, 1).normalisedCopy();
    plane.update(n, -10 * std::sqrt(0.5f)); // through (5, 0, 5) and (10, 0, 0)
    struct Case {
        Ray ray;
        bool hit;
    };
    const Case cases[] = {
        {Ray(Vector3(2, 3, 50), Vector3::negativeUnitZ), true},
        {Ray(Vector3(-40, -1, 10), Vector3::unitX), true},
        {Ray(Vector3(20, 0, 50), Vector3::unitX), false},
    };
    for (const Case& c : cases) {
        graph::PickInfo info;
        info.distance = 123.0f;
        ASSERT_EQ(plane.pointPick(info, c.ray), c.hit);
        if (!c.hit) {
            EXPECT_EQ(info.distance, 123.0f);
            continue;
        }
        const float s = n.dotProduct(info.point) - 10 * std::sqrt(0.5f);
        EXPECT_LE(std::fabs(s), 0.2f + 1e-4f);
        EXPECT_LT((c.ray.getPoint(info.distance) - info.point).length(), 1e-3f);
        // The face hit is one of the disc's two flat sides.
        EXPECT_LT(std::fabs(std::fabs(info.normal.dotProduct(n)) - 1.0f), 1e-4f);
    }
}

// Seen from above: the disc in its colour, then in the picked colour.
TEST_F(CutPlaneGl, DrawsInItsColours)
{
    graph::Color saved[2] = {colors->getCutPlaneColor(), colors->getCutPlanePickedColor()};
    colors->setCutPlaneColor(graph::Color(0.8f, 0.2f, 0.2f, 1));
    colors->setCutPlanePickedColor(graph::Color(0.2f, 0.8f, 0.2f, 1));
    plane.setCutAABB(AABB(Vector3(-2, -2, 0), Vector3(2, 2, 4))); // radius 5 + 2.83
    plane.update(Vector3::unitZ, -2);
    topView(8);
    glEnable(GL_LIGHTING);
    auto drawn = [&] {
        clear();
        const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
        plane.render();
        EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
        return frame();
    };
    auto px = drawn();
    save("cut_plane");
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, 32), colors->getCutPlaneColor()));
    EXPECT_FALSE(plane.drawFlag());
    // The disc of radius 7.83 mm is about 31 pixels wide each side of the middle.
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32 + 29, 32), colors->getCutPlaneColor()));
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 1, 1)));
    plane.setPicked(true);
    px = drawn();
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, 32), colors->getCutPlanePickedColor()));
    plane.hide();
    EXPECT_EQ(countDrawn(drawn()), 0);
    glDisable(GL_LIGHTING);
    colors->setCutPlaneColor(saved[0]);
    colors->setCutPlanePickedColor(saved[1]);
}

TEST_F(CutPlaneGl, SceneHoldsOnePlane)
{
    EXPECT_EQ(scene()->cutPlane(), &plane);
    EXPECT_EQ(plane.scene(), scene());
    {
        CutPlane other(Vector3::unitX, 0);
        scene()->setCutPlane(&other);
        EXPECT_EQ(plane.scene(), nullptr);
        EXPECT_EQ(other.scene(), scene());
        scene()->setCutPlane(&other); // again: kept
        EXPECT_EQ(other.scene(), scene());
    }
    // A plane that goes lets go of the scene.
    EXPECT_EQ(scene()->cutPlane(), nullptr);
    scene()->needRerender(graph::UT_NONE);
    plane.needUpdate(); // no longer in the scene
    EXPECT_EQ(scene()->updateType(), graph::UT_NONE);
    scene()->setCutPlane(&plane);
}

} // namespace
