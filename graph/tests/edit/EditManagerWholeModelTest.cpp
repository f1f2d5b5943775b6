/*
 * Tests of edits that turn or move whole models: mirroring the picked models, levelling on a
 * stored resting plane, turning a clicked face onto the plate, arranging, and clearing the active
 * history. Each row builds a small scene, calls one edit and checks the geometry through the
 * model's full matrix and its boxes. It also checks the command type now on top of the model
 * history, and that undo returns the snapshot taken before. The orient tests go from a point on
 * the model to a viewport pixel and back through pointPickModel, so the view set in a row matters
 * and is set back to the default at the end.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "EditManagerImpl.h"
#include "EditManagerTestScene.h"
#include "MirrorCommand.h"
#include "ModelLayoutCommand.h"
#include "ModelOrientationCommand.h"
#include "MoveCommand.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "SlcModel.h"
#include "SlcStacks.h"

namespace {

using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::AABB;
using zqmesh::Vector3;

using namespace commandtest;
using namespace edittest;

using EditManagerWholeModelGl = EditManagerTest;

constexpr float kPi = 3.14159265358979f;

// Takes zqmesh vectors and converts them to the test kit's box corners.
std::shared_ptr<graph::MeshModel> boxModel(const Vector3& min, const Vector3& max, const std::string& name)
{
    return std::make_shared<graph::MeshModel>(
        graphtest::meshOf(testkit::box({min.x, min.y, min.z}, {max.x, max.y, max.z}), name));
}

// A direction of the model's own frame as the scene sees it.
Vector3 sceneDirection(const graph::Model& model, const Vector3& local)
{
    // Subtracting the image of the origin removes the translation, leaving rotation and scale;
    // dividing by the length removes the scale, so a local (0, 0, 1) reads (0, 0, -1) after a half
    // turn about x.
    const zqmesh::Matrix4 m = model.fullTransformedMatrix(false);
    Vector3 d = m * local - m * Vector3::zero;
    return d / d.length();
}

Vector3 centreOf(const AABB& box)
{
    return (box.min + box.max) * 0.5f;
}

// ---- Mirroring ----

TEST_F(EditManagerWholeModelGl, MirrorTurnsThePickedModelsOverAndUndoesExactly)
{
    World w = threeCubes();
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);

    // -1 with nothing picked, and no step.
    EXPECT_EQ(edit.mirrorPickedModel(graph::AT_X), -1) << "nothing picked";
    EXPECT_EQ(stepCount(stack), 0);

    pick({w.a, w.c});
    const State before = snapshot(w.all);
    const float aCentre = centreOf(w.a->allAABB()).x;
    const float cCentre = centreOf(w.c->allAABB()).x;
    const AABB both = graph::PublicFunc::getModelAABB({w.a, w.c}, true);
    // The mirror plane goes through the centre of the picked group, so a centre at x = 5 with mid
    // = 0 moves to 2 * 0 - 5 = -5.
    const float mid = centreOf(both).x;

    ASSERT_EQ(edit.mirrorPickedModel(graph::AT_X), 0);
    EXPECT_EQ(stepCount(stack), 1);
    EXPECT_EQ(newestStep(stack), nameOf<graph::MirrorCommand>());
    // Mirrored through the centre of the two: they swap sides.
    EXPECT_NEAR(centreOf(w.a->allAABB()).x, 2 * mid - aCentre, 1e-4f);
    EXPECT_NEAR(centreOf(w.c->allAABB()).x, 2 * mid - cCentre, 1e-4f);
    // b was not picked and must keep its box exactly; before.models[1] is b, as w.all holds a, b,
    // c in that order.
    expectSame(w.b->allAABB(), before.models[1].allBox, 0.0f, "the unpicked model");

    const State mirrored = snapshot(w.all);
    ASSERT_TRUE(edit.undo());
    // Undo must match exactly; redo allows 1e-5.
    expectSame(snapshot(w.all), before, 0.0f, "undo");
    ASSERT_TRUE(edit.redo());
    expectSame(snapshot(w.all), mirrored, 1e-5f, "redo");
}

// ---- Levelling ----

TEST_F(EditManagerWholeModelGl, LevelTurnsTheRestingPlaneDown)
{
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);
    struct Row {
        const char* what;
        // The normal is stored on the mesh with setMaxPlane; levelling turns it to face -z.
        Vector3 restingNormal; // (0, 0, 0): none was found at loading
        int result;
    };
    const Row rows[] = {
        {"a side rests on the plate", {0, -1, 0}, 0},
        {"a slanted face", Vector3(1, 0, 1).normalisedCopy(), 0},
        {"the top", {0, 0, 1}, 0},
        {"no resting plane", {0, 0, 0}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        manager()->clearAllCommand();
        s->clearModel();
        auto model = boxModel({-10, -5, 0}, {10, 5, 4}, "bar");
        model->getModelMesh()->setMaxPlane(r.restingNormal, 0.0f);
        // Lifted and shifted, so levelling must also drop the bar back to z = 0.
        model->translate(Vector3(3, 2, 6), true);
        s->addModel(model);
        const State before = snapshot({model});

        // -1 when the mesh has no resting plane, and then nothing is recorded or moved.
        ASSERT_EQ(edit.levelModel(model), r.result);
        if (r.result != 0) {
            EXPECT_EQ(stepCount(stack), 0);
            expectSame(snapshot({model}), before, 0.0f, "refused");
            continue;
        }
        EXPECT_EQ(newestStep(stack), nameOf<graph::LevelModelCommand>());
        // The resting normal in the scene frame points straight down.
        const Vector3 down = sceneDirection(*model, r.restingNormal);
        EXPECT_NEAR(down.z, -1.0f, 1e-5f) << "the resting plane faces the plate";
        EXPECT_NEAR(model->allAABB().min.z, 0.0f, 1e-4f);
        ASSERT_TRUE(edit.undo());
        expectSame(snapshot({model}), before, 1e-4f, "undo");
    }
}

TEST_F(EditManagerWholeModelGl, LevelAndOrientRefuseModelsThatAreNotMeshes)
{
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);
    // A slice-stack model: it can be picked but has no mesh faces.
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(0, 0, 10)}, 100, 0.0f, 0.1f, "slices")));
    s->addModel(slc);
    // Both a non-mesh model and null give -1.
    EXPECT_EQ(edit.levelModel(slc), -1);
    EXPECT_EQ(edit.levelModel(nullptr), -1);

    // The stack is under the cursor, yet it has no faces to turn.
    const Vector3 w = s->sceneToViewport(Vector3(0, 0, 10));
    graph::PickInfo hit;
    ASSERT_TRUE(s->pointPickModel(hit, zqmesh::Vector2(std::round(w.x), std::round(w.y))));
    ASSERT_EQ(hit.model, slc);
    bool hasSupport = true;
    // Refused with no step, and hasSupport is written false.
    EXPECT_FALSE(edit.orientModel(w.x, w.y, hasSupport));
    EXPECT_FALSE(hasSupport);
    EXPECT_EQ(stepCount(stack), 0);
}

// ---- Turning a face onto the plate ----

TEST_F(EditManagerWholeModelGl, OrientTurnsTheFaceUnderTheCursorDown)
{
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);
    struct Row {
        const char* what;
        Vector3 point; // on the bar's face, in its own frame before the turn
        Vector3 normal;
        Vector3 keptAxis; // the turn's axis keeps its direction
        graph::ViewMode view;
        // The bar is raised by this much before the edit; only the bottom-view row uses it.
        float lift;
    };
    const Row rows[] = {
        {"the top turns by a half turn about x", {2, 1, 4}, {0, 0, 1}, {1, 0, 0}, graph::VM_DEFAULT, 0},
        {"the front face turns by a quarter turn about x", {-3, -5, 2}, {0, -1, 0}, {1, 0, 0}, graph::VM_DEFAULT, 0},
        {"the bottom, seen from below, only drops", {2, 1, 0}, {0, 0, -1}, {1, 0, 0}, graph::VM_BOTTOM, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        manager()->clearAllCommand();
        s->clearModel();
        auto bar = boxModel({-10, -5, 0}, {10, 5, 4}, "bar");
        bar->translate(Vector3(0, 0, r.lift), true);
        s->addModel(bar);
        s->setView(r.view);
        const State before = snapshot({bar});

        // The face point is carried through the model's matrix to the scene, then to a pixel.
        const Vector3 w = s->sceneToViewport(bar->fullTransformedMatrix(false) * r.point);
        const float x = std::round(w.x), y = std::round(w.y);
        graph::PickInfo hit;
        ASSERT_TRUE(s->pointPickModel(hit, zqmesh::Vector2(x, y)));
        ASSERT_EQ(hit.model, bar);
        // Where the cursor really meets the face, in the bar's own frame.
        const Vector3 picked = bar->fullTransformedMatrix(false).inverse() * hit.point;

        bool hasSupport = true;
        ASSERT_TRUE(edit.orientModel(x, y, hasSupport));
        EXPECT_FALSE(hasSupport);
        EXPECT_EQ(newestStep(stack), nameOf<graph::ModelOrientationCommand>());
        EXPECT_NEAR(sceneDirection(*bar, r.normal).z, -1.0f, 1e-5f);
        const Vector3 axis = sceneDirection(*bar, r.keptAxis);
        // The turn's axis keeps its direction, so its dot product with itself is 1.
        EXPECT_NEAR(axis.dotProduct(r.keptAxis), 1.0f, 1e-5f);
        // The clicked point ends up on the plate.
        EXPECT_NEAR((bar->fullTransformedMatrix(false) * picked).z, 0.0f, 1e-3f) << "the picked point rests on the plate";
        EXPECT_NEAR(bar->aabb().min.z, 0.0f, 1e-3f);
        EXPECT_FALSE(s->pickedFacet().isShown());
        // The bottom already faces down, so the rotation stays the same and the bar only drops by
        // the lift, 6.
        if (r.lift > 0.0f) {
            expectSameMatrix<zqmesh::Matrix3, 3>(bar->rotation(), before.models[0].rotation, 1e-6f, "no turn");
            EXPECT_NEAR(bar->translation().z, before.models[0].translation.z - r.lift, 1e-3f);
        }

        ASSERT_TRUE(edit.undo());
        expectSame(snapshot({bar}), before, 1e-4f, "undo");
    }
    // Puts the default view back for later tests.
    s->setView(graph::VM_DEFAULT);
}

TEST_F(EditManagerWholeModelGl, OrientRecordsNothingForSupportsOrEmptySpace)
{
    World w = threeCubes();
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);
    const State before = snapshot(w.all);

    // b stands on supports.
    const Vector3 onB = s->sceneToViewport(centreOf(w.b->aabb()) + Vector3(0, 0, 5));
    bool hasSupport = false;
    EXPECT_FALSE(edit.orientModel(onB.x, onB.y, hasSupport));
    EXPECT_TRUE(hasSupport);

    hasSupport = true;
    // Pixel (2, 2) hits nothing.
    EXPECT_FALSE(edit.orientModel(2, 2, hasSupport)) << "nothing under the cursor";
    EXPECT_FALSE(hasSupport);

    EXPECT_EQ(stepCount(stack), 0);
    expectSame(snapshot(w.all), before, 0.0f, "nothing changed");
}

// ---- Arranging ----

TEST_F(EditManagerWholeModelGl, LayoutModelMovesOnlyWhenThereIsABetterPlace)
{
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);
    // -1 for an empty list.
    EXPECT_EQ(edit.layoutModel({}), -1);

    // Alone in a corner, the model goes to the middle of the plate.
    auto cube = graphtest::cubeModel("corner");
    // Moved into a corner; alone on the plate, layout puts its centre at x = 0, y = 0.
    cube->translate(Vector3(-40, -30, 0), true);
    s->addModel(cube);
    ASSERT_EQ(edit.layoutModel({cube}), 0);
    EXPECT_EQ(newestStep(stack), nameOf<graph::MoveCommand>());
    const Vector3 centre = centreOf(cube->aabb());
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);

    // Already where it would go: nothing to do, nothing recorded.
    const State placed = snapshot({cube});
    // No better place: -1, and the step count stays 1.
    EXPECT_EQ(edit.layoutModel({cube}), -1);
    EXPECT_EQ(stepCount(stack), 1);
    expectSame(snapshot({cube}), placed, 0.0f, "left alone");

    // A second cube dropped onto the first is moved off it.
    auto other = graphtest::cubeModel("other");
    s->addModel(other);
    // The new cube starts on top of the first; it is moved so their footprints are apart on x or
    // on y, and the first stays where it was.
    ASSERT_EQ(edit.layoutModel({other}), 0);
    const AABB a = cube->aabb(), b = other->aabb();
    const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    EXPECT_TRUE(apart);
    expectSame(cube->allAABB(), placed.models[0].allBox, 0.0f, "the other model stays");
}

TEST_F(EditManagerWholeModelGl, LayoutModelsRedoRepeatsTheFirstArrangement)
{
    graph::CommandStack* stack = stackOf(graph::RENDER_MODEL);
    // An empty plate is refused with no step.
    EXPECT_FALSE(edit.layoutModels(3.0f, graph::LT_DEFAULT)) << "an empty plate";
    EXPECT_EQ(stepCount(stack), 0);

    World w = threeCubes();
    const State before = snapshot(w.all);
    ASSERT_TRUE(edit.layoutModels(5.0f, graph::LT_DEFAULT));
    EXPECT_EQ(newestStep(stack), nameOf<graph::ModelLayoutCommand>());
    const State arranged = snapshot(w.all);
    ASSERT_TRUE(edit.undo());
    expectSame(snapshot(w.all), before, 1e-4f, "undo");
    // Something new on the plate does not change what the redo does.
    auto late = graphtest::cubeModel("late");
    s->addModel(late);
    ASSERT_TRUE(edit.redo());
    for (size_t i = 0; i < w.all.size(); ++i)
        expectSame(w.all[i]->allAABB(), arranged.models[i].allBox, 1e-5f, "redo of " + w.all[i]->pureName());
    // The late cube keeps the box of a default cube.
    expectSame(late->allAABB(), graphtest::cubeModel()->allAABB(), 0.0f, "the new model is left alone");
}

TEST_F(EditManagerWholeModelGl, ClearCommandStackForgetsTheActiveHistoryOnly)
{
    World w = threeCubes();
    pick({w.a});
    // Two mirrors, then one undo, leave one undo step and one redo step in the model history.
    ASSERT_EQ(edit.mirrorPickedModel(graph::AT_Y), 0);
    ASSERT_EQ(edit.mirrorPickedModel(graph::AT_Z), 0);
    ASSERT_TRUE(edit.undo());
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    // This step goes to the support history.
    ASSERT_TRUE(edit.addModel({graphtest::cubeModel("support mode")}, graph::ET_DEFAULT, false));
    s->setRenderMode(graph::RENDER_MODEL, true);
    ASSERT_TRUE(edit.canUndo());
    ASSERT_TRUE(edit.canRedo());

    // Only the active model history is cleared, both undo and redo; the support history keeps its
    // step.
    edit.clearCommandStack();
    EXPECT_FALSE(edit.canUndo());
    EXPECT_FALSE(edit.canRedo());
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_SUPPORT)), 1) << "another mode's history stays";
}

} // namespace
