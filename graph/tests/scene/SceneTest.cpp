/*
 * Tests of graph::Scene that use the fixture's shared scene and pick set. They check that adding a
 * model hands it the scene's outline, steep and base-height settings, and that removal takes them
 * back along with every pick. They check which redraw requests the render mode and the
 * support-sphere switch make, when the scene counts as dirty, and how model names get sequence
 * numbers. One test names models on its own Scene from two threads, and another builds a Scene
 * with no current GL context.
 */
#include <cmath>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestObjects.h"
#include "PublicFunc.h"

namespace {

using graph::Scene;
using graphtest::cubeModel;
using graphtest::picks;
using graphtest::PlainModel;
using graphtest::scene;
using zqmesh::Vector3;

using SceneGl = graphtest::SceneGlTest;

TEST_F(SceneGl, AddedModelsTakeTheDisplaySettings)
{
    scene()->showOutline(true);
    scene()->showSteep(true);
    scene()->setSteepAngle(30);
    auto model = cubeModel();
    scene()->addModel(model);
    EXPECT_EQ(model->scene(), scene());
    EXPECT_EQ(model->baseHeight(), scene()->topScaffoldHeight());
    EXPECT_EQ(model->displayMode(), graph::DISPLAY_OUTLINE);
    EXPECT_TRUE(model->isSteepShown());
    // A steep angle of 30 is checked against the sine of 90 - 30 = 60 degrees, 0.017453292 being
    // pi/180. At 45 below, the sine is sqrt(0.5).
    EXPECT_NEAR(model->steepSinValue(), std::sin(60 * 0.017453292f), 1e-6f);
    EXPECT_EQ(scene()->getModel(true), graph::ModelPtrs{model});
    EXPECT_TRUE(scene()->isDirty());

    // The settings follow while the model is in the scene.
    scene()->showOutline(false);
    EXPECT_EQ(model->displayMode(), graph::DISPLAY_NORMAL);
    scene()->showOutline(true);
    scene()->setSteepAngle(45);
    EXPECT_NEAR(model->steepSinValue(), std::sqrt(0.5f), 1e-6f);

    picks()->addModel(model);
    picks()->setHoverObject(model);
    scene()->setPickedFacet(model->getModelMesh()->getTriangle(0), model);
    scene()->showPickedFacet(true);
    // Removal must also drop the model from the pick set, the hover object and the shown picked
    // facet set up just above.
    scene()->removeModel(model);
    EXPECT_EQ(model->scene(), nullptr);
    EXPECT_EQ(model->displayMode(), graph::DISPLAY_NORMAL);
    EXPECT_FALSE(model->isSteepShown());
    EXPECT_TRUE(picks()->getModel().empty());
    EXPECT_EQ(picks()->hoverObject(), nullptr);
    EXPECT_FALSE(scene()->pickedFacet().isShown());
    EXPECT_TRUE(scene()->getModel(false).empty());

    // clearModel lets go of every kind of model.
    auto plain = std::make_shared<PlainModel>();
    scene()->addModel(model);
    scene()->addModel(plain);
    scene()->setDirty(false);
    scene()->clearModel();
    EXPECT_EQ(plain->scene(), nullptr);
    EXPECT_EQ(model->scene(), nullptr);
    EXPECT_TRUE(scene()->getModel(true).empty());
    EXPECT_TRUE(scene()->isDirty());
    // clearModel marks the scene dirty only when it held models, so the second call on an empty
    // scene leaves it clean.
    scene()->setDirty(false);
    scene()->clearModel();
    EXPECT_FALSE(scene()->isDirty());
}

TEST_F(SceneGl, RenderModeAndRedrawRequest)
{
    // In the render mode the fixture starts with, a support redraw request is answered with
    // UT_MODEL. In support mode it comes back unchanged.
    EXPECT_EQ(scene()->needRerender(graph::UT_SUPPORT), graph::UT_MODEL);
    scene()->setRenderMode(graph::RENDER_SUPPORT, false);
    EXPECT_EQ(scene()->updateType(), graph::UT_ALL);
    EXPECT_FALSE(scene()->perModeHistory());
    EXPECT_EQ(scene()->needRerender(graph::UT_SUPPORT), graph::UT_SUPPORT);
    // Clears the pending request so the next check shows that setting support mode again, with
    // true, asks for no redraw.
    scene()->needRerender(graph::UT_NONE);
    scene()->setRenderMode(graph::RENDER_SUPPORT, true);
    EXPECT_EQ(scene()->updateType(), graph::UT_NONE);
    EXPECT_FALSE(scene()->perModeHistory());

    // The first switch on returns false and requests UT_ALL. Asking for the same state again
    // returns true and requests nothing.
    EXPECT_FALSE(scene()->setSupportSphere(true));
    EXPECT_EQ(scene()->updateType(), graph::UT_ALL);
    scene()->needRerender(graph::UT_NONE);
    EXPECT_TRUE(scene()->setSupportSphere(true));
    EXPECT_EQ(scene()->updateType(), graph::UT_NONE);
    EXPECT_TRUE(scene()->setSupportSphere(false));
    scene()->setRenderMode(graph::RENDER_MODEL, true);
}

TEST_F(SceneGl, DirtyStateAndPlatform)
{
    auto model = cubeModel();
    scene()->addModel(model);
    scene()->setDirty(false);
    EXPECT_FALSE(scene()->isDirty());
    model->setExtruder(graph::ET_FIRST);
    EXPECT_TRUE(scene()->isDirty());
    scene()->setDirty(false);
    EXPECT_FALSE(model->isDirty());

    // An empty list counts as on the platform.
    EXPECT_TRUE(scene()->isModelOnPlatform({}));
    EXPECT_TRUE(scene()->isModelOnPlatform({model}));
    // After a lift of 0.006 the cube is off the platform. After a further move of -0.002 it counts
    // as on again.
    model->translate(Vector3(0, 0, 0.006f), true);
    EXPECT_FALSE(scene()->isModelOnPlatform({model}));
    model->translate(Vector3(0, 0, -0.002f), true);
    EXPECT_TRUE(scene()->isModelOnPlatform({model}));
    EXPECT_EQ(scene()->topScaffoldHeight(), 0.0f);
    EXPECT_EQ(scene()->scaffolds().size(), 1u);

    EXPECT_EQ(scene()->clipHeight(), graph::FLOAT_MIN);
    scene()->setClipHeight(4);
    EXPECT_EQ(scene()->clipHeight(), 4);
    // FLOAT_MIN is the default clip height and is put back for the rest of the test.
    scene()->setClipHeight(graph::FLOAT_MIN);

    auto hole = std::make_shared<graph::HoleStructure>();
    scene()->setPreviewHole(hole);
    EXPECT_EQ(scene()->previewHole(), hole);
    auto support = graphtest::makeSupport({{0, 0, 5}, {0, 0, 0}});
    scene()->setPreviewSupport(support);
    EXPECT_EQ(scene()->previewSupport(), support);

    // A scene that goes with its window leaves no unsaved changes to the
    // next one, which would otherwise ask to save models it never had.
    scene()->setPreviewHole(nullptr);
    scene()->setPreviewSupport(nullptr);
    model->setExtruder(graph::ET_SECOND);
    ASSERT_TRUE(scene()->isDirty());
    scene()->destroy();
    EXPECT_TRUE(scene()->getModel(false).empty());
    EXPECT_FALSE(scene()->isDirty());
}

TEST_F(SceneGl, ModelNames)
{
    struct Case {
        const char* name;
        int sequence;
        const char* expectedName;
        int expectedSequence;
    };
    // A sequence of -1 asks for the next free number of that name, so part gets 0, 1, 2. An
    // explicit 7 is kept and moves the next free number to 8. A lower explicit 3 is kept without
    // lowering it, so -1 then gives 9. An empty name becomes unnamed, and its given 5 is replaced
    // by 0 and then 1.
    const Case cases[] = {
        {"part", -1, "part", 0}, {"part", -1, "part", 1}, {"part", -1, "part", 2},  {"part", 7, "part", 7},
        {"part", -1, "part", 8}, {"part", 3, "part", 3},  {"part", -1, "part", 9},  {"", 5, "unnamed", 0},
        {"", 5, "unnamed", 1},   {"other", 4, "other", 4}, {"other", -1, "other", 5},
    };
    for (const Case& c : cases) {
        auto model = cubeModel();
        scene()->setModelFileInfo(model, c.name, c.sequence);
        EXPECT_EQ(model->pureName(), c.expectedName) << c.name << " " << c.sequence;
        EXPECT_EQ(model->sequence(), c.expectedSequence) << c.name << " " << c.sequence;
    }
    // Names of models without a mesh go through the same call.
    auto plain = std::make_shared<PlainModel>();
    scene()->setModelFileInfo(plain, "plate", -1);
    EXPECT_EQ(plain->pureName(), "plate");

    // Refilled from the models of the scene after a clear.
    scene()->clearFileNameChecker();
    auto kept = cubeModel("kept");
    kept->setSequence(6);
    scene()->addModel(kept);
    // initFileNameChecker reads kept's number 6 back from the scene's models, so the next kept is
    // numbered 7.
    scene()->initFileNameChecker();
    auto next = cubeModel();
    scene()->setModelFileInfo(next, "kept", -1);
    EXPECT_EQ(next->sequence(), 7);
}

// 2000 models named part on one Scene from two threads must get 2000 distinct numbers that run
// from 0 to 1999.
TEST(SceneNames, TwoThreadsNeverShareANumber)
{
    Scene own;
    constexpr int kEach = 1000;
    std::vector<std::shared_ptr<PlainModel>> models(2 * kEach);
    for (auto& m : models) m = std::make_shared<PlainModel>();
    // Each thread writes only its own half of models, so the scene's naming state is the only
    // thing the threads share.
    auto name = [&](int from) {
        for (int i = from; i < from + kEach; ++i) own.setModelFileInfo(models[i], "part", -1);
    };
    std::thread first(name, 0), second(name, kEach);
    first.join();
    second.join();
    std::set<int> numbers;
    for (const auto& m : models) numbers.insert(m->sequence());
    EXPECT_EQ(numbers.size(), models.size());
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 2 * kEach - 1);
}

TEST_F(SceneGl, MadeWithoutAContext)
{
    // With no current context the Scene must still build, with an empty sphere mesh. After
    // makeCurrent the sphere reads back with one display list and a top at z 0.4.
    gl->doneCurrent();
    auto own = std::make_unique<Scene>();
    EXPECT_FALSE(own->supportSphere().mesh());
    EXPECT_EQ(own->scaffolds().size(), 1u);
    EXPECT_FALSE(own->pickedFacet().isShown());
    ASSERT_TRUE(gl->makeCurrent());
    const graph::RenderMesh& sphere = own->supportSphere();
    ASSERT_TRUE(sphere.mesh());
    EXPECT_EQ(sphere.mesh()->displayLists().size(), 1u);
    EXPECT_NEAR(sphere.mesh()->box().max.z, 0.4f, 1e-5f);
}

} // namespace
