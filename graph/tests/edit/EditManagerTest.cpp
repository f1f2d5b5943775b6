/*
 * Tests of the edit manager that run on the shared scene fixture. Each test builds a scene and
 * picks models, then calls one edit and checks the models. It also checks which history of the
 * render mode got the step, by the command's type name, and that one undo brings the recorded
 * snapshot back. The render mode decides whether picked-model edits are accepted, and it decides
 * which history list edits go to. A model whose copy throws chosen exceptions maps each failure of
 * duplication to its return code. The last test loads the boolean module from paths that do and do
 * not hold a usable shared library.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "AddCommand.h"
#include "CommandManager.h"
#include "CommandTestScenes.h"
#include "EditManagerImpl.h"
#include "EditManagerTestScene.h"
#include "ExtruderCommand.h"
#include "MoveCommand.h"
#include "PublicFunc.h"
#include "ReplaceModelCommand.h"
#include "RotateCommand.h"
#include "ScaleCommand.h"
#include "SceneViewFixture.h"

namespace {

using graph::Command;
using graph::ModelPtr;
using graph::ModelPtrs;
using graphtest::picks;
using zqmesh::AABB;
using zqmesh::Vector3;

using namespace commandtest;
using namespace edittest;

using EditManagerGl = EditManagerTest;

bool overlaps(const AABB& a, const AABB& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z &&
           b.min.z < a.max.z;
}

// Wraps an axis-aligned box mesh in a mesh model, so a test can set exact extents; the name
// defaults to "part".
ModelPtr boxModel(const testkit::Vec3& min, const testkit::Vec3& max, const std::string& name = "part")
{
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box(min, max), name));
}

// A model whose copy fails the way a real copy can.
class FailingCopyModel : public graphtest::PlainModel {
public:
    // The callback runs on every copy attempt and decides how that attempt fails.
    explicit FailingCopyModel(std::function<void()> fail) : m_fail(std::move(fail)) {}
    // If the callback throws, the exception leaves duplicate(); if it returns, the copy is null,
    // which is the "no copy" case of the failed-copy test.
    ModelPtr duplicate() const override
    {
        m_fail();
        return nullptr;
    }

private:
    std::function<void()> m_fail;
};

// ---- Refusals by render mode and selection ----

TEST_F(EditManagerGl, PickedModelEditsRecordTheirCommandOnlyInModelEditing)
{
    World w = threeCubes();
    // One edit per row: a trace label, the call on the manager, and the type name that must top
    // the model history once the call is accepted.
    struct Case {
        const char* name;
        std::function<bool(graph::EditManagerImpl&)> call;
        std::string command;
    };
    const std::vector<Case> cases = {
        {"delete", [](auto& e) { return e.deletePickedModel(); }, nameOf<graph::DeleteCommand>()},
        {"translate", [](auto& e) { return e.translatePickedModel(5, -3, 2); }, nameOf<graph::MoveCommand>()},
        {"rotate", [](auto& e) { return e.rotatePickedModel(0, 0, 1, 30); }, nameOf<graph::RotateCommand>()},
        {"platform", [](auto& e) { return e.platformPickedModel(); }, nameOf<graph::PositionPlatformCommand>()},
        {"platform each", [](auto& e) { return e.platformPickedModelInd(); },
         nameOf<graph::PositionPlatformIndCommand>()},
        {"centre", [](auto& e) { return e.centerPickedModel(); }, nameOf<graph::PositionCenterCommand>()},
        {"maximize", [](auto& e) { return e.maximizePickedModel(true, 0); },
         nameOf<graph::ScaleMaximizeCommand>()},
        {"scale", [](auto& e) { return e.scalePickedModel(2, 1, 0.5f); }, nameOf<graph::ScaleCommand>()},
        {"reset position", [](auto& e) { return e.resetPickedModelPosition(); },
         nameOf<graph::PositionResetCommand>()},
        {"reset rotation", [](auto& e) { return e.resetPickedModelRotation(); },
         nameOf<graph::RotationResetCommand>()},
        {"reset scale", [](auto& e) { return e.resetPickedModelScale(); }, nameOf<graph::ScaleResetCommand>()},
        // These say whether a model changed colour: a does, and b goes back to its own.
        {"extruder",
         [](auto& e) {
             // The same UT_NONE reset comes before every extruder call in these tests, so the
             // result does not depend on updates left by an earlier call.
             graphtest::scene()->needRerender(graph::UT_NONE);
             return e.setPickedModelExtruder(graph::ET_SECOND);
         },
         nameOf<graph::ExtruderCommand>()},
        {"reset extruder",
         [](auto& e) {
             graphtest::scene()->needRerender(graph::UT_NONE);
             return e.resetPickedModelExtruder();
         },
         nameOf<graph::ExtruderResetCommand>()},
    };
    // Both history pointers were taken in SetUp by switching the scene through each mode; they are
    // compared here to prove the step lands only in the model history.
    graph::CommandStack* models = stackOf(graph::RENDER_MODEL);
    graph::CommandStack* supports = stackOf(graph::RENDER_SUPPORT);
    // Each row passes three phases in order: nothing picked, picked in support editing, and picked
    // in model editing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing picked: refused.
        picks()->clearModel();
        EXPECT_FALSE(c.call(edit));
        EXPECT_EQ(stepCount(models), 0);

        // Picked, in support editing: refused.
        pick({w.a, w.b});
        s->setRenderMode(graph::RENDER_SUPPORT, true);
        // Taken after picking, so this one baseline serves both the refused call and the undone
        // one.
        const State picked = snapshot(w.all);
        EXPECT_FALSE(c.call(edit));
        EXPECT_EQ(stepCount(models), 0);
        EXPECT_EQ(stepCount(supports), 0);
        // A tolerance of 0 demands exact equality: a refused edit must not touch any model.
        expectSame(snapshot(w.all), picked, 0.0f, "refused in support editing");

        // In model editing: recorded, and one undo takes it back.
        s->setRenderMode(graph::RENDER_MODEL, true);
        EXPECT_TRUE(c.call(edit));
        EXPECT_EQ(newestStep(models), c.command);
        EXPECT_EQ(stepCount(models), 1);
        EXPECT_TRUE(edit.undo());
        // Undo goes through float transforms, so 0.001 is allowed here instead of exact equality.
        expectSame(snapshot(w.all), picked, 0.001f, "after the undo", false);
        // Empties every history so the next row again starts from zero steps; the selection is
        // reset by the row itself.
        manager()->clearAllCommand();
    }
}

// Picked-model edits are refused in support editing, but edits that take an explicit list are
// accepted there and go to the support history.
TEST_F(EditManagerGl, ListEditsWorkInEveryModeAndRefuseEmptyLists)
{
    World w = threeCubes();
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    pick({w.a});
    EXPECT_FALSE(edit.translatePickedModel(1, 0, 0));
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_SUPPORT)), 0);

    // Lists work in support editing and go to its history.
    ModelPtr extra = graphtest::cubeModel("extra");
    EXPECT_TRUE(edit.addModel({extra}, graph::ET_FIRST, false));
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_SUPPORT)), nameOf<graph::AddCommand>());
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
    // The three cubes plus "extra" make 4 top-level models.
    EXPECT_EQ(s->getModel(true).size(), 4u);

    struct Case {
        const char* name;
        std::function<bool()> call;
        bool expected;
        std::string command;
    };
    // Empty lists come first and are refused; the later rows change the scene in order (c deleted,
    // then a replaced, then b centred).
    const std::vector<Case> cases = {
        {"add nothing", [&] { return edit.addModel({}, graph::ET_SECOND, true); }, false, ""},
        {"delete nothing", [&] { return edit.deleteModel({}); }, false, ""},
        {"replace with nothing", [&] { return edit.replaceModel({}, {w.a}); }, false, ""},
        {"centre nothing", [&] { return edit.centerModel({}); }, false, ""},
        {"centre and platform nothing", [&] { return edit.centerAndPlatformModel({}); }, false, ""},
        {"delete", [&] { return edit.deleteModel({w.c}); }, true, nameOf<graph::DeleteCommand>()},
        {"replace", [&] { return edit.replaceModel({graphtest::cubeModel("new")}, {w.a}); }, true,
         nameOf<graph::ReplaceModelCommand>()},
        {"centre", [&] { return edit.centerModel({w.b}); }, true, nameOf<graph::PositionCenterCommand>()},
        {"centre and platform", [&] { return edit.centerAndPlatformModel({w.b}); }, true,
         nameOf<graph::PositionCenterAndPlatformCommand>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before each call, so an accepted call must add exactly one step and a refused
        // call none.
        const int steps = stepCount(stackOf(graph::RENDER_SUPPORT));
        const State before = snapshot(w.all);
        // No list edit may leave the pick mode changed.
        const auto pickMode = picks()->getPickMode();
        EXPECT_EQ(c.call(), c.expected);
        EXPECT_EQ(stepCount(stackOf(graph::RENDER_SUPPORT)), steps + (c.expected ? 1 : 0));
        EXPECT_EQ(picks()->getPickMode(), pickMode);
        if (c.expected) {
            EXPECT_EQ(newestStep(stackOf(graph::RENDER_SUPPORT)), c.command);
        } else {
            expectSame(snapshot(w.all), before, 0.0f, "refused");
        }
    }
    // Nothing in this test reached the model history, although the picked-model translate was
    // tried first.
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
}

TEST_F(EditManagerGl, AddModelSetsTheExtruderAndAppendsToTheSelection)
{
    World w = threeCubes();
    pick({w.a});
    ModelPtr m1 = graphtest::cubeModel("m1");
    ModelPtr m2 = graphtest::cubeModel("m2");
    // A mode other than single-pick, to show that addModel puts back the mode it found.
    picks()->setPickMode(graph::PICK_TOGGLE);

    EXPECT_TRUE(edit.addModel({m1, m2}, graph::ET_SECOND, true));
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE);
    // New models are appended after the existing selection, in the order given.
    EXPECT_EQ(picks()->getModel(), (ModelPtrs{w.a, m1, m2}));
    EXPECT_EQ(m1->extruder(), graph::ET_SECOND);
    EXPECT_EQ(m2->extruder(), graph::ET_SECOND);
    const ModelPtrs top = s->getModel(true);
    // Three cubes plus m1 and m2.
    EXPECT_EQ(top.size(), 5u);
    EXPECT_NE(std::find(top.begin(), top.end(), m2), top.end());

    // Without `pick` the selection stays; an undo takes the models out again.
    ModelPtr m3 = graphtest::cubeModel("m3");
    EXPECT_TRUE(edit.addModel({m3}, graph::ET_FIRST, false));
    // With pick false the selection stays a, m1, m2.
    EXPECT_EQ(picks()->getModel().size(), 3u);
    EXPECT_EQ(m3->extruder(), graph::ET_FIRST);
    // The first undo removes m3 and the second removes m1 and m2 together, leaving 3 models and a
    // picked alone.
    EXPECT_TRUE(edit.undo());
    EXPECT_TRUE(edit.undo());
    EXPECT_EQ(s->getModel(true).size(), 3u);
    EXPECT_EQ(picks()->getModel(), (ModelPtrs{w.a}));
}

// ---- Duplicates ----

TEST_F(EditManagerGl, DuplicatesGoToOneFreePlaceAndComeBackThereOnReset)
{
    // The code is 1 when nothing is picked, both in an empty scene and in one with models.
    EXPECT_EQ(edit.duplicatePickedModel(), 1); // an empty scene, nothing picked

    World w = threeCubes();
    EXPECT_EQ(edit.duplicatePickedModel(), 1);
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);

    pick({w.a, w.c});
    const ModelPtrs before = s->getModel(true);
    const AABB aBox = w.a->allAABB();
    const AABB cBox = w.c->allAABB();
    // ASSERT because the following lines index the copies.
    ASSERT_EQ(edit.duplicatePickedModel(), 0);

    // Copies are the top-level models that were not there before.
    ModelPtrs copies;
    for (const ModelPtr& m : s->getModel(true))
        if (std::find(before.begin(), before.end(), m) == before.end())
            copies.push_back(m);
    ASSERT_EQ(copies.size(), 2u);
    // In selection order: the copy of a first.
    const Vector3 offset = copies[0]->allAABB().min - aBox.min;
    EXPECT_GT(std::fabs(offset.x) + std::fabs(offset.y), 1.0f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
    expectSame(copies[0]->allAABB(), AABB{aBox.min + offset, aBox.max + offset}, 0.001f, "copy of a");
    expectSame(copies[1]->allAABB(), AABB{cBox.min + offset, cBox.max + offset}, 0.001f, "copy of c");
    for (const ModelPtr& copy : copies) {
        EXPECT_FALSE(copy->isPicked());
        // Each copy keeps its source's name and gets sequence 1.
        EXPECT_EQ(copy->pureName(), copy == copies[0] ? "a" : "c");
        EXPECT_EQ(copy->sequence(), 1);
        for (const ModelPtr& m : before)
            EXPECT_FALSE(overlaps(copy->allAABB(), m->allAABB())) << m->pureName();
    }
    // The selection stays on the sources, not on the copies.
    EXPECT_EQ(picks()->getModel(), (ModelPtrs{w.a, w.c}));
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_MODEL)), nameOf<graph::DuplicateCommand>());

    // A reset of a copy's position leaves it where it was made.
    const AABB made = copies[0]->allAABB();
    pick({copies[0]});
    ASSERT_TRUE(edit.translatePickedModel(4, 4, 0));
    ASSERT_TRUE(edit.resetPickedModelPosition());
    expectSame(copies[0]->allAABB(), made, 0.001f, "reset copy");
    // The copy was never scaled or rotated, so these resets leave its box where it was made.
    ASSERT_TRUE(edit.resetPickedModelScale());
    ASSERT_TRUE(edit.resetPickedModelRotation());
    expectSame(copies[0]->allAABB(), made, 0.001f, "reset copy");

    // After the four edits of the copy, one undo removes both copies.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(edit.undo());
    EXPECT_EQ(s->getModel(true).size(), 5u);
    // One DuplicateCommand covers the whole selection, so one undo removes both copies.
    EXPECT_TRUE(edit.undo());
    EXPECT_EQ(s->getModel(true), before);
    EXPECT_TRUE(edit.redo());
    EXPECT_EQ(s->getModel(true).size(), 5u);
}

TEST_F(EditManagerGl, FailedCopiesAddNothingAndUseUpNoNumbers)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        int code;
    };
    // Return codes: 2 for std::bad_alloc, 3 for the other std::exception types, 1 for anything
    // else thrown, and 0 when no exception escapes.
    const std::vector<Case> cases = {
        {"out of memory", [] { throw std::bad_alloc(); }, 2},
        {"runtime error", [] { throw std::runtime_error("broken"); }, 3},
        {"other standard exception", [] { throw std::logic_error("odd"); }, 3},
        {"anything else", [] { throw 7; }, 1},
        {"no copy", [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty scene, fresh name counters and empty histories, so every row's sequence numbers
        // start alike.
        s->clearModel();
        s->clearFileNameChecker();
        manager()->clearAllCommand();
        ModelPtr good = graphtest::cubeModel("good");
        s->setModelFileInfo(good, "good", -1);
        s->addModel(good);
        auto failing = std::make_shared<FailingCopyModel>(c.fail);
        s->setModelFileInfo(failing, "failing", -1);
        s->addModel(failing);

        // The good model is copied first, then the other one fails.
        pick({good, failing});
        // good is picked first, so its copy is made before failing throws.
        EXPECT_EQ(edit.duplicatePickedModel(), c.code);
        // On a failure even good's finished copy is discarded and no step is recorded; duplicating
        // good alone afterwards must then succeed.
        if (c.code != 0) {
            EXPECT_EQ(s->getModel(true).size(), 2u);
            EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
            pick({good});
            ASSERT_EQ(edit.duplicatePickedModel(), 0);
        }
        // The one copy there is gets the first free number.
        const ModelPtrs top = s->getModel(true);
        ASSERT_EQ(top.size(), 3u);
        EXPECT_EQ(top.back()->pureName(), "good");
        // The failed attempt used up no number, so the copy gets one above good's.
        EXPECT_EQ(top.back()->sequence(), good->sequence() + 1);
    }
}

// ---- Transforms ----

TEST_F(EditManagerGl, ScaleRefusesFactorsThatCannotBeUndone)
{
    World w = threeCubes();
    pick({w.a});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each factor is bad on one axis: zero on each axis, then infinite, negatively infinite and
    // NaN.
    const Vector3 bad[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {inf, 1, 1}, {1, -inf, 1}, {1, 1, nan}};
    const State before = snapshot(w.all);
    for (const Vector3& f : bad) {
        SCOPED_TRACE(testing::Message() << f.x << " " << f.y << " " << f.z);
        EXPECT_FALSE(edit.scalePickedModel(f.x, f.y, f.z));
        EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
        expectSame(snapshot(w.all), before, 0.0f, "refused");
    }
    // A negative factor mirrors, and is undone like any other.
    float x = 0, y = 0, z = 0;
    // On a 10 mm cube, factors 2, -1, 0.5 give 20, 10, 5; the size is absolute, so the mirrored y
    // still reads 10.
    ASSERT_TRUE(edit.scalePickedModel(2, -1, 0.5f));
    // The return is the number of picked models, here 1.
    ASSERT_EQ(edit.getPickedModelSize(x, y, z), 1);
    EXPECT_NEAR(x, 20, 0.001);
    EXPECT_NEAR(y, 10, 0.001);
    EXPECT_NEAR(z, 5, 0.001);
    EXPECT_TRUE(edit.undo());
    expectSame(snapshot(w.all), before, 0.001f, "undone");
}

TEST_F(EditManagerGl, RotateTurnsByDegreesAndHidesThePickedFacet)
{
    // A bar of 20 x 10 x 4 whose footprint shows which way it turned.
    ModelPtr bar = boxModel({-10, -5, 0}, {10, 5, 4}, "bar");
    s->addModel(bar);
    pick({bar});
    s->showPickedFacet(true);
    ASSERT_TRUE(s->pickedFacet().isShown());

    // The axis is any length: the command makes it a unit vector.
    ASSERT_TRUE(edit.rotatePickedModel(0, 0, 3, 90));
    // Rotating hides the facet that was shown.
    EXPECT_FALSE(s->pickedFacet().isShown());
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(edit.getPickedModelSize(x, y, z), 1);
    EXPECT_NEAR(x, 10, 0.001);
    EXPECT_NEAR(y, 20, 0.001);
    EXPECT_NEAR(z, 4, 0.001);
    EXPECT_TRUE(edit.undo());
    ASSERT_EQ(edit.getPickedModelSize(x, y, z), 1);
    EXPECT_NEAR(x, 20, 0.001);
    EXPECT_NEAR(y, 10, 0.001);
}

TEST_F(EditManagerGl, MaximizeFillsTheBuildVolume)
{
    World w = threeCubes();
    pick({w.a});
    ASSERT_TRUE(edit.maximizePickedModel(true, 0));
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(edit.getPickedModelSize(x, y, z), 1);
    // A 10 mm cube in 100 x 80 x 120: the depth limits a uniform scale.
    EXPECT_NEAR(x, kVolume.y, 0.01);
    EXPECT_NEAR(y, kVolume.y, 0.01);
    EXPECT_NEAR(z, kVolume.y, 0.01);
    EXPECT_TRUE(edit.undo());
    // Non-uniform: each axis fills its own side, 100 x 80 x 120.
    ASSERT_TRUE(edit.maximizePickedModel(false, 0));
    ASSERT_EQ(edit.getPickedModelSize(x, y, z), 1);
    EXPECT_NEAR(x, kVolume.x, 0.01);
    EXPECT_NEAR(y, kVolume.y, 0.01);
    EXPECT_NEAR(z, kVolume.z, 0.01);
}

// ---- Extruder ----

TEST_F(EditManagerGl, ExtruderEditsSayWhetherAModelChangedColour)
{
    World w = threeCubes(); // a default, b first, c second (made as first)
    pick({w.a});
    s->needRerender(graph::UT_NONE);
    // a goes from default to second, so a model changed colour and the call returns true.
    EXPECT_TRUE(edit.setPickedModelExtruder(graph::ET_SECOND));
    EXPECT_EQ(w.a->extruder(), graph::ET_SECOND);
    s->needRerender(graph::UT_NONE);
    // Recorded, but nothing changed colour.
    EXPECT_FALSE(edit.setPickedModelExtruder(graph::ET_SECOND));
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 2);

    pick({w.c});
    s->needRerender(graph::UT_NONE);
    // c was second and is reset to first, so its colour changes.
    EXPECT_TRUE(edit.resetPickedModelExtruder());
    EXPECT_EQ(w.c->extruder(), graph::ET_FIRST);

    // Every model of the top level, picked or not, in any mode.
    s->setRenderMode(graph::RENDER_HOLE, true);
    s->needRerender(graph::UT_NONE);
    EXPECT_TRUE(edit.resetModelExtruder(graph::ET_DEFAULT));
    for (const ModelPtr& m : w.all)
        EXPECT_EQ(m->extruder(), graph::ET_DEFAULT);
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_HOLE)), nameOf<graph::ModelExtruderResetCommand>());
    // One undo gives each model its own previous extruder back: a second (set above), b first, c
    // first (from the reset).
    EXPECT_TRUE(edit.undo());
    EXPECT_EQ(w.a->extruder(), graph::ET_SECOND);
    EXPECT_EQ(w.b->extruder(), graph::ET_FIRST);
    EXPECT_EQ(w.c->extruder(), graph::ET_FIRST);
}

TEST_F(EditManagerGl, ResetModelExtruderWithAnEmptyTopLevelRecordsNothing)
{
    // Models on a lower bracket level do not count.
    graph::ScaffoldInfo lower;
    // One model on a lower bracket level and an empty top level: getModel(true) sees the top level
    // only, getModel(false) all levels.
    lower.height = 5.0f;
    lower.models.push_back(graphtest::cubeModel("low"));
    s->resetScaffold({lower, graph::ScaffoldInfo()});
    ASSERT_TRUE(s->getModel(true).empty());
    ASSERT_EQ(s->getModel(false).size(), 1u);
    // With no top-level model, nothing is changed or recorded and the lower model keeps its
    // default.
    EXPECT_FALSE(edit.resetModelExtruder(graph::ET_SECOND));
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
    EXPECT_EQ(s->getModel(false)[0]->extruder(), graph::ET_DEFAULT);
}

// ---- Undo and queries ----

TEST_F(EditManagerGl, UndoAndRedoAreRefusedInThePrintFilePreview)
{
    World w = threeCubes();
    pick({w.a});
    const State before = snapshot(w.all);
    ASSERT_TRUE(edit.translatePickedModel(0, 10, 0));
    const State moved = snapshot(w.all);

    // The preview without a history of its own shows the model history.
    s->setRenderMode(graph::RENDER_PREVIEW, false);
    EXPECT_TRUE(edit.canUndo());
    EXPECT_FALSE(edit.undo());
    expectSame(snapshot(w.all), moved, 0.0f, "refused undo");

    s->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(edit.undo());
    expectSame(snapshot(w.all), before, 0.001f, "undone");
    EXPECT_TRUE(edit.canRedo());
    s->setRenderMode(graph::RENDER_PREVIEW, false);
    EXPECT_FALSE(edit.redo());
    expectSame(snapshot(w.all), before, 0.001f, "refused redo");
    s->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(edit.redo());
    expectSame(snapshot(w.all), moved, 0.001f, "redone");
    // After the one redo no redo is left.
    EXPECT_FALSE(edit.canRedo());
    EXPECT_FALSE(edit.redo());
}

TEST_F(EditManagerGl, PickedModelQueries)
{
    World w = threeCubes();
    float x = -1, y = -2, z = -3;
    EXPECT_EQ(edit.getPickedModelCount(), 0);
    // With nothing picked the queries return 0 and leave the outputs untouched (x stays -1).
    EXPECT_EQ(edit.getPickedModelPosition(x, y, z), 0);
    EXPECT_EQ(edit.getPickedModelSize(x, y, z), 0);
    EXPECT_EQ(x, -1);

    // b stands on supports from z 0; its box with them is 10 x 10 x 13.
    pick({w.a, w.b});
    EXPECT_EQ(edit.getPickedModelCount(), 2);
    EXPECT_EQ(edit.getPickedModelSupportCount(), 2);
    // true takes supports into the box, which is why z reads 13 and not 10.
    const AABB box = graph::PublicFunc::getModelAABB({w.a, w.b}, true);
    ASSERT_EQ(edit.getPickedModelSize(x, y, z), 2);
    EXPECT_NEAR(x, box.max.x - box.min.x, 0.001);
    EXPECT_NEAR(y, box.max.y - box.min.y, 0.001);
    EXPECT_NEAR(z, 13, 0.001);
    ASSERT_EQ(edit.getPickedModelPosition(x, y, z), 2);
    EXPECT_NEAR(x, -10, 0.001);
    EXPECT_NEAR(y, 0, 0.001);
    EXPECT_NEAR(z, 0, 0.001);

    // In support editing the counts still answer, the box does not.
    s->setRenderMode(graph::RENDER_SUPPORT, true);
    // Sentinels to show that refused queries write nothing.
    x = 7, y = 8, z = 9;
    EXPECT_EQ(edit.getPickedModelPosition(x, y, z), 0);
    EXPECT_EQ(edit.getPickedModelSize(x, y, z), 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(z, 9);
    EXPECT_EQ(edit.getPickedModelCount(), 2);
    EXPECT_EQ(edit.getPickedModelSupportCount(), 2);
    EXPECT_TRUE(edit.isSupportMode());
    // Support editing answers the counts but refuses both editing and the box queries.
    EXPECT_FALSE(edit.canEdit());
    s->setRenderMode(graph::RENDER_MODEL, true);
    EXPECT_TRUE(edit.canEdit());
    EXPECT_FALSE(edit.isSupportMode());
}

// ---- Boolean module ----

TEST(EditManagerModule, LoadsTheBooleanModuleByPath)
{
    // No fixture: loading the module needs no scene.
    graph::EditManagerImpl edit;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file with a library's name but text inside, so loading fails for a reason other than a
    // missing file.
    const QString notModule = dir.filePath("not-a-module.so");
    {
        QFile f(notModule);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a shared object\n");
    }
    // A copy under a name that needs the local 8-bit encoding.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("mod\xc3\xbcle")));
    const QString copied = dir.filePath(QString::fromUtf8("mod\xc3\xbcle/vodizaveduz.so"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(ZQ_BOOLEAN_MODULE), copied));

    // Starts from an unloaded state.
    edit.uninitialize();
    // Both a missing path and a non-library file are refused.
    EXPECT_FALSE(edit.initialize(dir.filePath("missing.so")));
    EXPECT_FALSE(edit.initialize(notModule));
    EXPECT_TRUE(edit.initialize(QString::fromUtf8(ZQ_BOOLEAN_MODULE)));
    // A second uninitialize in a row is accepted.
    edit.uninitialize();
    edit.uninitialize();
    // A failed load after an unload does not stop a later good load.
    EXPECT_FALSE(edit.initialize(notModule));
    EXPECT_TRUE(edit.initialize(copied));
    edit.uninitialize();
}

} // namespace
