#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GcodeModel.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SceneViewFixture.h"
#include "SvgModel.h"

namespace {

using graph::Color;
using graphtest::Pixel;
using zqmesh::AABB;
using zqmesh::Vector3;

// Under the flat light a lit face shows 1.2 times its material colour.
Color lit(const Color& c)
{
    return Color(std::min(1.0f, 1.2f * c.r), std::min(1.0f, 1.2f * c.g), std::min(1.0f, 1.2f * c.b), 1.0f);
}

// n layers of colour c at opacity a blended over the background bg.
float blended(float c, float a, float bg, int n)
{
    for (int k = 0; k < n; ++k) bg = c * a + bg * (1 - a);
    return bg;
}

const float kClear = 0.94f;

class ScenePassGl : public graphtest::SceneViewTest {
protected:
    Pixel at(const std::vector<unsigned char>& px, const Vector3& scenePoint) const
    {
        const Vector3 w = s->sceneToViewport(scenePoint);
        return pixelOf(px, static_cast<int>(w.x), static_cast<int>(w.y));
    }
};

// A cube on the plate at x = -25, a second level at 30 mm with a cube at
// x = 25 (its base at z = 30), a pillar standing on the plate at x = 0.
TEST_F(ScenePassGl, PassesPerRenderMode)
{
    s->setView(graph::VM_FRONT);
    auto lower = graphtest::cubeModel("lower");
    lower->translate(Vector3(-25, 0, 0), false);
    s->addModel(lower);
    graph::ScaffoldInfo level;
    level.height = 30;
    auto upper = graphtest::cubeModel("upper");
    upper->translate(Vector3(25, 0, 0), false);
    level.models = {upper};
    s->addScaffold(level, -1);
    graph::SupportPtr loose = graphtest::makeSupport({{0, 0, 8}, {0, 0, 0}});
    loose->updateData();
    graph::Singleton<graph::DataCache>::instance()->addUnattachedSupport(loose);
    graph::ColorManager* colors = graph::Singleton<graph::ColorManager>::instance();
    const Color model = lit(colors->getModelColor(graph::ET_DEFAULT));

    // Model editing: everything opaque.
    s->render();
    auto px = frame();
    save("scene_mode_model");
    EXPECT_TRUE(graphtest::sameRgb(at(px, {-25, -5, 5}), model)) << at(px, {-25, -5, 5});
    EXPECT_TRUE(graphtest::sameRgb(at(px, {25, -5, 35}), model)) << at(px, {25, -5, 35});
    EXPECT_EQ(s->updateType(), graph::UT_NONE);

    // Print-file preview: no models.
    s->setRenderMode(graph::RENDER_PREVIEW, true);
    s->render();
    px = frame();
    for (const Vector3& p : {Vector3(-25, -5, 5), Vector3(25, -5, 35), Vector3(0, -1, 4)})
        EXPECT_TRUE(graphtest::sameRgb(at(px, p), Color(kClear, kClear, kClear, 1))) << at(px, p);

    // Support editing, clip height 5: the top level above it opaque, below it
    // a 0.3 background; the lower level only at 0.05; the loose pillar drawn.
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    s->setClipHeight(5.0f);
    s->render();
    px = frame();
    save("scene_mode_support");
    EXPECT_TRUE(graphtest::sameRgb(at(px, {25, -5, 38}), model)) << at(px, {25, -5, 38});
    const Pixel background = at(px, {25, -5, 32});
    EXPECT_NEAR(background.r, graphtest::toByte(blended(model.r, 0.3f, kClear, 2)), 2) << background;
    const Pixel faint = at(px, {-25, -5, 5});
    EXPECT_NEAR(faint.r, graphtest::toByte(blended(model.r, 0.05f, kClear, 2)), 2) << faint;
    EXPECT_TRUE(graphtest::sameRgb(at(px, {0, -2, 4}), lit(colors->getSupportColor()))) << at(px, {0, -2, 4});

    // Gradual colouring: the palette (its last colour, with no layers given).
    s->setRenderMode(graph::RENDER_MODEL, true);
    s->setClipHeight(graph::FLOAT_MIN);
    colors->setModelGradualColors({});
    s->setGradualColorFlag(true);
    s->render();
    px = frame();
    save("scene_gradual");
    EXPECT_TRUE(graphtest::sameRgb(at(px, {-25, -5, 5}), lit(Color(14 / 255.0f, 117 / 255.0f, 254 / 255.0f, 1))))
        << at(px, {-25, -5, 5});
    s->setGradualColorFlag(false);
    graph::Singleton<graph::DataCache>::instance()->clearUnattachedSupport();
}

// The picked facet is drawn only while its model stands in the top level.
TEST_F(ScenePassGl, PickedFacetOfARemovedModel)
{
    s->setView(graph::VM_TOP);
    auto cube = graphtest::cubeModel();
    s->addModel(cube);
    s->enableFacetHighligh(true);
    // Held a little above the top face, clear of it in the depth test.
    s->setPickedFacet(zqmesh::Triangle(Vector3(-4, -4, 10.5f), Vector3(4, -4, 10.5f), Vector3(0, 4, 10.5f)), cube);
    s->showPickedFacet(true);
    // Red pixels over the cube (the frame's red axis lies elsewhere).
    const Vector3 lo = s->sceneToViewport(Vector3(-5, -5, 10)), hi = s->sceneToViewport(Vector3(5, 5, 10));
    const auto redCount = [&] {
        s->render();
        const auto px = frame();
        int n = 0;
        for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
                const Pixel p = pixelOf(px, x, y);
                n += p.r > 200 && p.g < 60 && p.b < 60;
            }
        return n;
    };
    EXPECT_GT(redCount(), 50);
    save("scene_picked_facet");
    s->removeModel(cube);
    s->showPickedFacet(true); // shown again, but the model has gone
    s->addModel(graphtest::cubeModel());
    EXPECT_EQ(redCount(), 0);
}

// A cube, a cylinder with a pillar and a raised second level, drawn from
// each preset view: the drawn silhouette (where depth was written) is the
// projection of the meshes.
TEST_F(ScenePassGl, StandardViewsShowWhatTheMeshesProject)
{
    auto cube = graphtest::cubeModel("cube");
    cube->translate(Vector3(-20, 10, 0), false);
    s->addModel(cube);
    auto cylinder = std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::cylinder(0, 0, 5, 6, 20), "cylinder"));
    cylinder->translate(Vector3(15, -10, 0), false);
    s->addModel(cylinder);
    graph::SupportPtr pillar = graphtest::attachSupport(cylinder, {{15, -10, 5}, {15, -10, 0}});
    pillar->updateData();
    graph::ScaffoldInfo level;
    level.height = 40;
    auto raised = graphtest::cubeModel("raised");
    raised->translate(Vector3(20, 20, 0), false);
    level.models = {raised};
    s->addScaffold(level, -1);

    // Every vertex the view draws, placed as the scene places it.
    std::vector<Vector3> points;
    auto add = [&](const std::shared_ptr<zqmesh::Mesh>& mesh, const zqmesh::Matrix4& m) {
        for (const Vector3& v : mesh->vertices()) points.push_back(m * v);
    };
    for (const graph::ModelPtr& m : s->getModel(false)) {
        auto mesh = graph::PublicFunc::modelToMeshModel(m);
        add(mesh->getModelMesh(), m->fullTransformedMatrix(true));
        for (const auto& piece : m->allSupports())
            for (const auto& info : piece->getMeshInfo()) add(info.first, zqmesh::Matrix4::translation(Vector3(0, 0, m->baseHeight())) * info.second);
    }

    for (int v = 0; v <= 6; ++v) {
        SCOPED_TRACE(v);
        s->setView(static_cast<graph::ViewMode>(v));
        s->render();
        save("scene_view_" + std::to_string(v));
        const std::vector<float> depth = depths();
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (depth[static_cast<size_t>(y) * kWidth + x] < 1.0f) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        float px0 = 1e9f, py0 = 1e9f, px1 = -1e9f, py1 = -1e9f;
        for (const Vector3& p : points) {
            const Vector3 w = s->sceneToViewport(p);
            px0 = std::min(px0, w.x);
            px1 = std::max(px1, w.x);
            py0 = std::min(py0, w.y);
            py1 = std::max(py1, w.y);
        }
        // Pixels whose centres the projected outline covers.
        EXPECT_NEAR(x0, std::round(px0), 1.0f);
        EXPECT_NEAR(x1 + 1, std::round(px1), 1.0f);
        EXPECT_NEAR(y0, std::round(py0), 1.0f);
        EXPECT_NEAR(y1 + 1, std::round(py1), 1.0f);
    }
}

// A preview model of the tests: a known box, counting its deletions.
class BoxPreview : public graph::GcodeModel {
public:
    BoxPreview(const AABB& box, int* deleted) : graph::GcodeModel("box.gcode"), m_deleted(deleted) { m_aabb = box; }
    ~BoxPreview() override { ++*m_deleted; }
    void render() override {}

private:
    int* m_deleted;
};

class BoxLayers : public graph::SvgModel {
public:
    explicit BoxLayers(const AABB& box) : graph::SvgModel("box.svgx") { m_aabb = box; }
};

using SceneLifeGl = graphtest::SceneViewTest;

TEST_F(SceneLifeGl, BoxesAndTheBuildVolume)
{
    auto cube = graphtest::cubeModel();
    graphtest::attachSupport(cube, {{0, 0, 10}, {8, 0, 0}});
    cube->translate(Vector3(0, 0, 2), false);
    s->addModel(cube);
    graph::ScaffoldInfo level;
    level.height = 50;
    auto raised = graphtest::cubeModel();
    level.models = {raised};
    s->addScaffold(level, -1);
    graph::SupportPtr loose = graphtest::makeSupport({{30, 0, 5}, {30, 0, 0}});
    graph::Singleton<graph::DataCache>::instance()->addUnattachedSupport(loose);

    const AABB all = s->getBoundingBox(true, false, false);
    EXPECT_EQ(all.max.z, 60.0f);
    EXPECT_EQ(all.min.z, cube->allAABB().min.z);
    EXPECT_GT(all.max.x, 7.0f); // the support reaches x = 8
    EXPECT_EQ(s->getBoundingBox(false, true, false), AABB(Vector3(-5, -5, 50), Vector3(5, 5, 60)));
    EXPECT_EQ(s->getBoundingBox(false, false, false).min.z, 2.0f);
    // Support editing adds the supports standing on the plate.
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    EXPECT_GT(s->getBoundingBox(true, false, false).max.x, 29.0f);
    EXPECT_LT(s->getBoundingBox(true, false, true).max.x, 29.0f);
    // The print-file preview: the previews' box, the layer preview's first.
    s->setRenderMode(graph::RENDER_PREVIEW, true);
    EXPECT_EQ(s->getBoundingBox(true, false, false), AABB::invalid);
    int deleted = 0;
    s->addGcodeModel(new BoxPreview(AABB(Vector3(0, 0, 0), Vector3(1, 2, 3)), &deleted));
    EXPECT_EQ(s->getBoundingBox(true, false, false), AABB(Vector3(0, 0, 0), Vector3(1, 2, 3)));
    s->addGcodeModel(new BoxLayers(AABB(Vector3(-1, -1, 0), Vector3(4, 4, 4))));
    EXPECT_EQ(s->getBoundingBox(true, false, false), AABB(Vector3(-1, -1, 0), Vector3(4, 4, 4)));
    EXPECT_TRUE(s->isGcodeInFrame(s->gcodeModel()));
    EXPECT_FALSE(s->isGcodeInFrame(static_cast<graph::GcodeModel*>(nullptr)));
    EXPECT_EQ(s->gcodeModel()->fileName(), "box.gcode");
    // A second preview frees the first.
    s->addGcodeModel(new BoxPreview(AABB(Vector3(0, 0, 0), Vector3(200, 1, 1)), &deleted));
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(s->isGcodeInFrame(s->gcodeModel()));
    EXPECT_TRUE(s->clearGcodeModel());
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(s->gcodeModel(), nullptr);
    EXPECT_EQ(s->svgModel(), nullptr);
    graph::Singleton<graph::DataCache>::instance()->clearUnattachedSupport();
}

TEST_F(SceneLifeGl, BuildVolumeTolerances)
{
    struct Case {
        const char* name;
        AABB box;
        bool inside;
    };
    const Vector3 lo(-10, -10, 0), hi(10, 10, 10);
    const Case cases[] = {
        {"side by 0.0025", AABB(Vector3(-50.0025f, -10, 0), hi), true},
        {"side by 0.003", AABB(Vector3(-50.003f, -10, 0), hi), false},
        {"back by 0.003", AABB(lo, Vector3(10, 40.003f, 10)), false},
        {"floor by 0.005", AABB(Vector3(-10, -10, -0.005f), hi), true},
        {"floor by 0.006", AABB(Vector3(-10, -10, -0.006f), hi), false},
        {"top by 0.005", AABB(lo, Vector3(10, 10, 120.005f)), true},
        {"top by 0.006", AABB(lo, Vector3(10, 10, 120.006f)), false},
    };
    for (const Case& c : cases) EXPECT_EQ(s->isAABBInFrame(c.box), c.inside) << c.name;
    EXPECT_TRUE(s->isPointInFrame(zqmesh::Vector2(50.0025f, -40)));
    EXPECT_FALSE(s->isPointInFrame(zqmesh::Vector2(50.003f, 0)));
    EXPECT_TRUE(s->isModelInFrame({}));

    // A tall volume draws its frame low, but the volume is the whole height.
    s->setFrameSize(Vector3(60, 60, 200));
    s->baseFrame()->update(AABB::zero);
    EXPECT_EQ(s->baseFrame()->size().z, 5.0f);
    EXPECT_TRUE(s->isAABBInFrame(AABB(lo, Vector3(10, 10, 150))));
    auto tall = graphtest::cubeModel();
    tall->scale(Vector3(1, 1, 15), graph::SP_GIVEN_CENTER, Vector3::zero);
    EXPECT_TRUE(s->isModelInFrame({tall}));
    s->setFrameSize(kVolume);

    // The preview mode raises no fences.
    s->setRenderMode(graph::RENDER_PREVIEW, true);
    EXPECT_FALSE(s->baseFrame()->isFenceCheckEnabled());
    s->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(s->baseFrame()->isFenceCheckEnabled());
}

// Before initialize, the scene answers without stopping the process.
TEST_F(SceneLifeGl, UninitializedSceneGivesDefinedAnswers)
{
    graph::Scene fresh;
    testing::internal::CaptureStdout();
    EXPECT_EQ(fresh.worldToViewport(Vector3(1, 2, 3)), Vector3::zero);
    EXPECT_EQ(fresh.viewportToWorld(10, 10), Vector3::zero);
    EXPECT_EQ(fresh.sceneToViewport(Vector3(1, 2, 3)), Vector3::zero);
    EXPECT_EQ(fresh.viewportToScene(10, 10), Vector3::zero);
    EXPECT_EQ(fresh.getPointOnXYPlane(zqmesh::Vector2(5, 5), 0, true).point, Vector3::zero);
    EXPECT_EQ(fresh.getVertical3DPoint(5, 5, Vector3(1, 1, 1)), Vector3(1, 1, 1));
    EXPECT_FALSE(fresh.isAABBInFrame(AABB::zero));
    EXPECT_FALSE(fresh.isPointInFrame(zqmesh::Vector2(0, 0)));
    EXPECT_FALSE(fresh.isModelInFrame({}));
    EXPECT_FALSE(fresh.canScale(2.0f));
    EXPECT_EQ(fresh.getCameraViewMatrix(), zqmesh::Matrix4::identity);
    fresh.scaleToFit();
    fresh.scale(2.0f);
    fresh.setView(graph::VM_TOP);
    fresh.setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    fresh.setFrameSize(Vector3(10, 10, 10));
    fresh.render(); // the clear colour alone
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("not initialized"), std::string::npos);
    const Pixel p = pixelOf(frame(), 10, 10);
    EXPECT_EQ(p.r, graphtest::toByte(kClear));
    EXPECT_EQ(fresh.projectionMode(), graph::PROJ_PERSPECTIVE);

    // Initialized, it works as the shared scene does.
    fresh.initialize(Vector3(100, 80, 120));
    fresh.setViewPort(0, 0, kWidth, kHeight);
    fresh.setView(graph::VM_TOP);
    const Vector3 w = fresh.sceneToViewport(Vector3::zero);
    EXPECT_NEAR(w.x, kWidth / 2.0f, 1.0f);
    EXPECT_NEAR(w.y, kHeight / 2.0f, 1.0f);
}

} // namespace
