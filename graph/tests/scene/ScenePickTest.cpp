// The scene's picks through window points, in the real 640 x 480 view. Every
// window point is the projection of a known scene point, and every expected
// hit is the pick ray met with the surface it must hit.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BaseFrame.h"
#include "CutPlane.h"
#include "DataCache.h"
#include "ScaffoldSupport.h"
#include "SceneViewFixture.h"

namespace {

using graph::PickInfo;
using graph::ScaffoldInfo;
using zqmesh::AABB;
using zqmesh::Ray;
using zqmesh::Vector2;
using zqmesh::Vector3;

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

// Where the ray meets the plane z = h.
Vector3 onHeight(const Ray& ray, float h)
{
    const Vector3 d = ray.direction;
    return ray.origin + d * ((h - ray.origin.z) / d.z);
}

Ray lowered(const Ray& ray, float height) { return Ray(ray.origin - Vector3(0, 0, height), ray.direction); }

// Distance of p from the vertical line through (x, y).
float offAxis(const Vector3& p, float x, float y) { return std::hypot(p.x - x, p.y - y); }

// A pillar (post of radius 1 with its ends) from `top` straight down to `bottomZ`.
graph::SupportPtr pillar(const Vector3& top, float bottomZ, bool onModel)
{
    graph::SupportPtr s = graphtest::makeSupport({top, Vector3(top.x, top.y, bottomZ)}, onModel, true);
    s->updateData();
    return s;
}

std::shared_ptr<graph::MeshModel> cubeAt(float x, float y, float z, const std::string& name = "part")
{
    auto cube = graphtest::cubeModel(name);
    cube->translate(Vector3(x, y, z), false);
    return cube;
}

class ScenePickGl : public graphtest::SceneViewTest {
protected:
    void TearDown() override
    {
        s->setCutPlane(nullptr);
        graph::Singleton<graph::DataCache>::instance()->clearUnattachedSupport();
        graphtest::SceneViewTest::TearDown();
    }

    // The window point over a scene point (as drawn).
    Vector2 at(const Vector3& scenePoint) const
    {
        const Vector3 w = s->sceneToViewport(scenePoint);
        return Vector2(w.x, w.y);
    }

    // A window rectangle of r pixels around the scene point.
    std::pair<Vector2, Vector2> around(const Vector3& scenePoint, float r) const
    {
        const Vector2 c = at(scenePoint);
        return {c - Vector2(r, r), c + Vector2(r, r)};
    }

    static void setLevels(const std::vector<ScaffoldInfo>& levels) { graphtest::scene()->resetScaffold(levels); }

    static ScaffoldInfo levelOf(float height, const graph::ModelPtrs& models)
    {
        ScaffoldInfo level;
        level.height = height;
        level.models = models;
        return level;
    }
};

// Two cubes apart; a twin of one in the same place; a tall box around one.
TEST_F(ScenePickGl, ModelsNearestHitWinsAndTiesGoToTheEarlier)
{
    auto a = cubeAt(-20, 0, 0, "a");
    auto b = cubeAt(20, 0, 0, "b");
    auto twin = cubeAt(-20, 0, 0, "twin");
    setLevels({levelOf(0, {a, b})});

    for (const auto& model : {a, b}) {
        const Vector3 top = model->aabb().getCenter() + Vector3(0, 0, 5);
        const Vector2 p = at(top);
        PickInfo info;
        ASSERT_TRUE(s->pointPickModel(info, p));
        EXPECT_EQ(info.model, model);
        EXPECT_FALSE(info.support);
        const Ray ray = s->getSceneRay(p);
        const Vector3 expected = onHeight(ray, 10);
        EXPECT_LT((info.point - expected).length(), 1e-3f) << info.point.x << " " << info.point.z;
        EXPECT_NEAR(info.normal.z, 1.0f, 1e-5f);
        EXPECT_NEAR(info.distance, ray.origin.distance(info.point), 1e-3f);
        EXPECT_TRUE(inTriangle(info.triangle, info.point));
    }

    // Nothing under the point: false, and the distance says so.
    PickInfo miss;
    miss.distance = 3.0f;
    EXPECT_FALSE(s->pointPickModel(miss, at(Vector3(0, 30, 0))));
    EXPECT_EQ(miss.distance, graph::FLOAT_MAX);
    EXPECT_FALSE(miss.model);

    // Exactly equal distances: the model earlier in the level, either way round.
    const Vector2 p = at(Vector3(-20, 0, 10));
    for (const graph::ModelPtrs& order : {graph::ModelPtrs{a, twin, b}, graph::ModelPtrs{twin, a, b}}) {
        setLevels({levelOf(0, order)});
        PickInfo info;
        ASSERT_TRUE(s->pointPickModel(info, p));
        EXPECT_EQ(info.model, order.front());
    }

    // A nearer model wins wherever it stands in the level: a tall box
    // around cube a hides its top.
    auto tall = std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box({-27, -7, 0}, {-13, 7, 30}), "tall"));
    setLevels({levelOf(0, {a, b, tall})});
    PickInfo info;
    ASSERT_TRUE(s->pointPickModel(info, p));
    EXPECT_EQ(info.model, tall);
    EXPECT_NEAR(info.distance, s->getSceneRay(p).origin.distance(info.point), 1e-3f);
}

// A cube 10 mm high and a disc over it: above the cube, through it, hidden,
// and outside model editing.
TEST_F(ScenePickGl, CutPlaneIsPickedOnlyWhereItIsDrawnAndNearest)
{
    auto cube = cubeAt(0, 0, 0);
    s->addModel(cube);
    graph::CutPlane plane(Vector3(0, 0, 1), -15);
    plane.setCutAABB(cube->aabb());
    s->setCutPlane(&plane);
    const Vector2 overCube = at(Vector3(0, 0, 10));

    // The plane above the cube hides it: the plane is the hit and names no model.
    PickInfo info;
    ASSERT_TRUE(s->pointPickModel(info, overCube));
    EXPECT_TRUE(plane.isPicked());
    EXPECT_FALSE(info.model);
    EXPECT_NEAR(info.point.z, 15.1f, 0.11f);
    EXPECT_NEAR(info.distance, s->getSceneRay(overCube).origin.distance(info.point), 1e-3f);
    EXPECT_EQ(s->updateType(), graph::UT_CUT_PLANE);

    // Through the cube: over the cube its top is nearer, beside it the disc.
    plane.update(Vector3(0, 0, 1), -5);
    ASSERT_TRUE(s->pointPickModel(info, overCube));
    EXPECT_EQ(info.model, cube);
    EXPECT_FALSE(plane.isPicked());
    EXPECT_NEAR(info.point.z, 10.0f, 1e-3f);
    ASSERT_TRUE(s->pointPickModel(info, at(Vector3(-9, 0, 5.1f))));
    EXPECT_TRUE(plane.isPicked());
    EXPECT_FALSE(info.model);

    // Not drawn, not picked: hidden, or in another mode.
    plane.update(Vector3(0, 0, 1), -15);
    plane.hide();
    ASSERT_TRUE(s->pointPickModel(info, overCube));
    EXPECT_EQ(info.model, cube);
    EXPECT_FALSE(plane.isPicked());
    plane.show();
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    ASSERT_TRUE(s->pointPickModel(info, overCube));
    EXPECT_EQ(info.model, cube);
    EXPECT_FALSE(plane.isPicked());
}

// A cube 10 mm high under a clip height of 12: hidden while clipped, whole
// in hole editing.
TEST_F(ScenePickGl, HoleEditingPicksWholeModels)
{
    auto cube = cubeAt(0, 0, 0);
    s->addModel(cube);
    s->setClipHeight(12.0f);
    const Vector2 p = at(Vector3(0, 0, 10));
    struct Case {
        graph::RenderMode mode;
        bool found;
    };
    for (const Case& c : {Case{graph::RENDER_SUPPORT, false}, Case{graph::RENDER_MODEL, false},
                          Case{graph::RENDER_HOLE, true}}) {
        SCOPED_TRACE(c.mode);
        s->setRenderMode(c.mode, true);
        PickInfo info;
        EXPECT_EQ(s->pointPickModel(info, p), c.found);
        EXPECT_EQ(info.model, c.found ? cube : nullptr);
    }
    s->setClipHeight(5.0f);
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    PickInfo info;
    EXPECT_TRUE(s->pointPickModel(info, p));
}

// A cube on a pillar, a drain hole on its top, a loose pillar; then the
// support sphere is shown.
TEST_F(ScenePickGl, SupportSphereLeavesSupportAndHolePicksEmpty)
{
    auto cube = cubeAt(0, 0, 10);
    graph::SupportPtr post = pillar(Vector3(0, 0, 10), 0, true);
    cube->addSupport(post);
    post->setParentModel(cube, true);
    graph::HolePtr hole = graphtest::attachHole(cube, Vector3(3, 0, 20), Vector3(0, 0, 1), {0, 3, 3, 2, 0});
    graph::SupportPtr loose = pillar(Vector3(30, 0, 8), 0, false);
    graph::Singleton<graph::DataCache>::instance()->addUnattachedSupport(loose);
    s->addModel(cube);
    s->setRenderMode(graph::RENDER_SUPPORT, true);

    const Vector3 onPost(0, 0, 5), onHole(3, 0, 21.5f);
    const auto postBox = around(onPost, 3), holeBox = around(onHole, 3), looseBox = around(Vector3(30, 0, 4), 3);
    PickInfo info;
    std::vector<PickInfo> out;
    ASSERT_TRUE(s->pointPickSupport(info, at(onPost)));
    EXPECT_EQ(info.support, post);
    ASSERT_TRUE(s->rectanglePickSupport(out, postBox.first, postBox.second));
    ASSERT_TRUE(s->rectanglePickSupport(out, looseBox.first, looseBox.second));
    ASSERT_TRUE(s->rectanglePickHole(out, holeBox.first, holeBox.second));
    ASSERT_TRUE(s->pointPickHole(info, at(onHole)));

    s->setSupportSphere(true);
    PickInfo kept;
    kept.distance = 7.0f;
    kept.point = Vector3(1, 2, 3);
    kept.model = cube;
    PickInfo marker;
    marker.distance = 9.0f;
    for (const Vector3& p : {onPost, Vector3(30, 0, 4)}) {
        PickInfo untouched = kept;
        EXPECT_FALSE(s->pointPickSupport(untouched, at(p)));
        EXPECT_EQ(untouched.distance, 7.0f);
        EXPECT_EQ(untouched.point, kept.point);
        EXPECT_EQ(untouched.model, cube);
        EXPECT_FALSE(untouched.support);
    }
    for (const auto& box : {postBox, looseBox, holeBox}) {
        out = {marker};
        EXPECT_FALSE(s->rectanglePickSupport(out, box.first, box.second));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].distance, 9.0f);
        out = {marker};
        EXPECT_FALSE(s->rectanglePickHole(out, box.first, box.second));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].distance, 9.0f);
    }
    // The holes are still drawn as they are, and a click still finds them.
    ASSERT_TRUE(s->pointPickHole(info, at(onHole)));
    EXPECT_EQ(info.hole, hole);
    EXPECT_EQ(info.model, cube);
    s->setSupportSphere(false);
}

// Levels at 0 and 20. The top level holds a cube raised 10 mm on a pillar,
// with a drain hole, a bracket column and the cut plane; a loose pillar
// stands on the plate. Each is found where it is drawn and nowhere else.
TEST_F(ScenePickGl, RaisedTopLevelIsPickedWhereItIsDrawn)
{
    const float L = 20.0f;
    auto lower = cubeAt(-30, 0, 0, "lower");
    auto upper = cubeAt(0, 0, 10, "upper");
    graph::SupportPtr post = pillar(Vector3(0, 0, 10), 0, true);
    upper->addSupport(post);
    post->setParentModel(upper, true);
    graph::HolePtr hole = graphtest::attachHole(upper, Vector3(0, -5, 15), Vector3(0, -1, 0), {0, 3, 3, 2, 0});
    auto column = std::make_shared<graph::ScaffoldSupport>();
    column->setSupportParam(graph::ScaffoldSupportParam());
    column->setPosition(Vector3(-20, 20, 0));
    ScaffoldInfo top = levelOf(L, {upper});
    top.supports = {column};
    setLevels({levelOf(0, {lower}), top});
    graph::SupportPtr loose = pillar(Vector3(30, 0, 8), 0, false);
    graph::Singleton<graph::DataCache>::instance()->addUnattachedSupport(loose);
    graph::CutPlane plane(Vector3(0, 0, 1), -25);
    plane.setCutAABB(AABB(Vector3(-5, -5, 20), Vector3(5, 5, 30)));
    s->setCutPlane(&plane);
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    const Vector3 up(0, 0, L);

    // The top level's support, at its drawn height; its hit in level coordinates.
    PickInfo info;
    const Vector2 onPost = at(Vector3(0, 0, 5) + up);
    ASSERT_TRUE(s->pointPickSupport(info, onPost));
    EXPECT_EQ(info.support, post);
    EXPECT_EQ(info.model, upper);
    EXPECT_NEAR(offAxis(info.point, 0, 0), 1.0f, 0.1f);
    EXPECT_NEAR(info.point.z, 5.0f, 0.5f);
    EXPECT_NEAR(info.distance, lowered(s->getSceneRay(onPost), L).origin.distance(info.point), 1e-3f);
    EXPECT_FALSE(s->pointPickSupport(info, at(Vector3(0, 0, 5))));

    // The loose pillar where it stands, its hit in the scene.
    const Vector2 onLoose = at(Vector3(30, 0, 4));
    ASSERT_TRUE(s->pointPickSupport(info, onLoose));
    EXPECT_EQ(info.support, loose);
    EXPECT_FALSE(info.model);
    EXPECT_NEAR(offAxis(info.point, 30, 0), 1.0f, 0.1f);
    EXPECT_NEAR(info.point.z, 4.0f, 0.5f);
    EXPECT_NEAR(info.distance, s->getSceneRay(onLoose).origin.distance(info.point), 1e-3f);
    EXPECT_FALSE(s->pointPickSupport(info, at(Vector3(30, 0, 4) + up)));

    // Rectangles: the same frames.
    std::vector<PickInfo> out;
    auto box = around(Vector3(30, 0, 4), 3);
    ASSERT_TRUE(s->rectanglePickSupport(out, box.first, box.second));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].support, loose);
    EXPECT_FALSE(out[0].model);
    box = around(Vector3(30, 0, 4) + up, 3);
    EXPECT_FALSE(s->rectanglePickSupport(out, box.first, box.second));
    box = around(Vector3(0, 0, 5) + up, 3);
    ASSERT_TRUE(s->rectanglePickSupport(out, box.first, box.second));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].support, post);
    EXPECT_EQ(out[0].model, upper);
    box = around(Vector3(0, 0, 15) + up, 3);
    ASSERT_TRUE(s->rectanglePick(out, box.first, box.second));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].model, upper);
    box = around(Vector3(0, 0, 15), 3);
    EXPECT_FALSE(s->rectanglePick(out, box.first, box.second));
    EXPECT_TRUE(out.empty());

    // The hole on the cube's front face and the column, raised alike.
    s->setRenderMode(graph::RENDER_HOLE, true);
    const Vector2 onHole = at(Vector3(0, -6, 15) + up);
    ASSERT_TRUE(s->pointPickHole(info, onHole));
    EXPECT_EQ(info.hole, hole);
    EXPECT_EQ(info.model, upper);
    EXPECT_NEAR(info.point.z, 15.0f, 1.6f);
    EXPECT_FALSE(s->pointPickHole(info, at(Vector3(0, -6, 15))));
    s->setRenderMode(graph::RENDER_SCAFFOLD, true);
    const Vector2 onColumn = at(Vector3(-20, 20, 5) + up);
    ASSERT_TRUE(s->pointPickScaffoldSupport(info, onColumn));
    EXPECT_EQ(info.column, column);
    EXPECT_NEAR(offAxis(info.point, -20, 20), 1.0f, 0.1f);
    EXPECT_NEAR(info.point.z, 5.0f, 0.5f);
    EXPECT_FALSE(s->pointPickScaffoldSupport(info, at(Vector3(-20, 20, 5))));

    // The cut plane at 25 in the level is drawn at 45, beside the cube.
    s->setRenderMode(graph::RENDER_MODEL, true);
    const Vector3 onDisc(8, 0, 25.1f);
    ASSERT_TRUE(s->pointPickModel(info, at(onDisc + up)));
    EXPECT_TRUE(plane.isPicked());
    EXPECT_NEAR(info.point.z, 25.1f, 0.11f);
    EXPECT_FALSE(s->pointPickModel(info, at(onDisc)));
    EXPECT_FALSE(plane.isPicked());

    // The model's pick in level coordinates: its top face at 20, once the
    // disc above it is hidden.
    plane.hide();
    const Vector2 onTop = at(Vector3(2, 2, 20) + up);
    ASSERT_TRUE(s->pointPickModel(info, onTop));
    EXPECT_EQ(info.model, upper);
    EXPECT_LT((info.point - onHeight(lowered(s->getSceneRay(onTop), L), 20)).length(), 1e-3f);
}

// A loose pillar with a nested child and grandchild beside it.
TEST_F(ScenePickGl, LooseSupportNamesTheNestedSupportHit)
{
    s->addModel(cubeAt(-30, 0, 0));
    graph::SupportPtr loose = pillar(Vector3(0, 0, 8), 0, false);
    graph::SupportPtr child = pillar(Vector3(12, 0, 8), 0, false);
    graph::SupportPtr grandchild = pillar(Vector3(24, 0, 8), 0, false);
    loose->addChild(child);
    child->addChild(grandchild);
    graph::Singleton<graph::DataCache>::instance()->addUnattachedSupport(loose);
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    for (const auto& expected : {loose, child, grandchild}) {
        const Vector3 mid = expected->getAABB().getCenter();
        PickInfo info;
        ASSERT_TRUE(s->pointPickSupport(info, at(mid)));
        EXPECT_EQ(info.support, expected);
        EXPECT_FALSE(info.model);
        std::vector<PickInfo> out;
        const auto box = around(mid, 2);
        ASSERT_TRUE(s->rectanglePickSupport(out, box.first, box.second));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].support, expected);
    }
}

// From each preset view the middle of the window shows the side that view
// looks at, and picking it asks for that view.
TEST_F(ScenePickGl, FrameSidesAskForTheViewsThatFaceThem)
{
    struct Case {
        graph::ViewMode view;
        graph::BaseFrame::FramePicked side;
    };
    const Case cases[] = {{graph::VM_FRONT, graph::BaseFrame::FP_FRONT}, {graph::VM_BACK, graph::BaseFrame::FP_BACK},
                          {graph::VM_LEFT, graph::BaseFrame::FP_LEFT},   {graph::VM_RIGHT, graph::BaseFrame::FP_RIGHT},
                          {graph::VM_TOP, graph::BaseFrame::FP_TOP},     {graph::VM_BOTTOM, graph::BaseFrame::FP_BOTTOM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        s->setView(c.view);
        graph::ViewMode view = graph::VM_DEFAULT;
        ASSERT_TRUE(s->pointPickFrame(view, Vector2(kWidth / 2, kHeight / 2)));
        EXPECT_EQ(s->baseFrame()->pickedFrame(), c.side);
        EXPECT_EQ(view, c.view);
        // Beside the frame: nothing, and the view stays as it was.
        view = graph::VM_DEFAULT;
        EXPECT_FALSE(s->pointPickFrame(view, Vector2(0, 0)));
        EXPECT_EQ(view, graph::VM_DEFAULT);
    }
}

// Two cubes at +-20, the right one on a pillar with a drain hole.
TEST_F(ScenePickGl, RectanglesOverModelsAndOverSupportsOnly)
{
    auto left = cubeAt(-20, 0, 0, "left");
    auto right = cubeAt(20, 0, 10, "right");
    graph::SupportPtr post = pillar(Vector3(20, 0, 10), 0, true);
    right->addSupport(post);
    post->setParentModel(right, true);
    graph::HolePtr hole = graphtest::attachHole(right, Vector3(20, -5, 15), Vector3(0, -1, 0), {0, 3, 3, 2, 0});
    s->addModel(left);
    s->addModel(right);
    s->setRenderMode(graph::RENDER_SUPPORT, true);

    // Over both models, corners either way round.
    const Vector2 a = at(Vector3(-30, 0, 25)), b = at(Vector3(30, 0, -5));
    PickInfo marker;
    marker.distance = 1.0f;
    for (const auto& corners : {std::make_pair(a, b), std::make_pair(b, a)}) {
        std::vector<PickInfo> out = {marker};
        ASSERT_TRUE(s->rectanglePick(out, corners.first, corners.second));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].model, left);
        EXPECT_EQ(out[1].model, right);
        for (const PickInfo& info : out) {
            EXPECT_FALSE(info.support);
            EXPECT_FALSE(info.hole);
            EXPECT_EQ(info.distance, graph::FLOAT_MAX);
        }
    }

    // Over the pillar under the right cube only.
    const auto underRight = around(Vector3(20, 0, 4), 3);
    std::vector<PickInfo> out = {marker};
    EXPECT_FALSE(s->rectanglePick(out, underRight.first, underRight.second));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(s->rectanglePickSupport(out, underRight.first, underRight.second));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].support, post);
    EXPECT_EQ(out[0].model, right);
    EXPECT_FALSE(s->rectanglePickHole(out, underRight.first, underRight.second));

    // Over the whole right cube: its hole, named with its model.
    const auto overRight = around(Vector3(20, 0, 15), 40);
    ASSERT_TRUE(s->rectanglePickHole(out, overRight.first, overRight.second));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].hole, hole);
    EXPECT_EQ(out[0].model, right);
}

// Without levels nothing is picked and nothing is touched.
TEST_F(ScenePickGl, WithoutLevelsNothingIsTouched)
{
    s->addModel(cubeAt(0, 0, 0));
    s->clearScaffolds();
    const Vector2 p = at(Vector3(0, 0, 10));
    PickInfo info;
    info.distance = 5.0f;
    EXPECT_FALSE(s->pointPickModel(info, p));
    EXPECT_FALSE(s->pointPickSupport(info, p));
    EXPECT_FALSE(s->pointPickHole(info, p));
    EXPECT_FALSE(s->pointPickScaffoldSupport(info, p));
    EXPECT_EQ(info.distance, 5.0f);
    std::vector<PickInfo> out(2);
    EXPECT_FALSE(s->rectanglePick(out, Vector2(0, 0), Vector2(kWidth, kHeight)));
    EXPECT_FALSE(s->rectanglePickSupport(out, Vector2(0, 0), Vector2(kWidth, kHeight)));
    EXPECT_FALSE(s->rectanglePickHole(out, Vector2(0, 0), Vector2(kWidth, kHeight)));
    EXPECT_EQ(out.size(), 2u);
}

} // namespace
