/*
 * Tests of the edit manager's bracket levels, with their plates, columns and models, recorded on
 * the RENDER_MODEL command stack. Helpers build ScaffoldInfo levels: a full level with a plate,
 * two columns and one cube, an empty level of a given height, and a level holding only a model,
 * which the tests put first as the build plate. Each test loads a level list with resetScaffold,
 * calls an edit operation, and checks its return code (0 or -1), the resulting list and how many
 * steps the stack gained, then undoes or redoes and checks the list again.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseFrame.h"
#include "CommandTestScenes.h"
#include "EditManagerImpl.h"
#include "EditManagerTestScene.h"
#include "ScaffoldCommand.h"
#include "ScaffoldInfoCommand.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"

namespace {

using graph::ModelPtr;
using graph::ScaffoldInfo;
using graph::ScaffoldPlane;
using graph::ScaffoldPlaneParam;
using graph::ScaffoldSupport;
using graph::ScaffoldSupportParam;
using zqmesh::Vector3;

using namespace commandtest;
using namespace edittest;

// A column with default parameters, standing at (x, y) on z 0.
std::shared_ptr<ScaffoldSupport> column(float x, float y)
{
    auto c = std::make_shared<ScaffoldSupport>();
    c->setSupportParam(ScaffoldSupportParam());
    c->setPosition(Vector3(x, y, 0));
    return c;
}

// Only the thickness differs from a default ScaffoldPlaneParam.
std::shared_ptr<ScaffoldPlane> plate(float thickness)
{
    auto p = std::make_shared<ScaffoldPlane>(100, 80);
    ScaffoldPlaneParam param;
    param.thickness = thickness;
    p->setPlaneParam(param);
    return p;
}

// A bracket level at `height` with a plate, two columns and a model.
ScaffoldInfo fullLevel(float height, const std::string& name)
{
    // Each call creates a new plate, new columns and a new model, so two levels made by this
    // function share no pointers, and the pointer comparisons in the tests depend on that.
    ScaffoldInfo level;
    level.height = height;
    level.plane = plate(1.0f);
    level.supports = {column(-20, 0), column(20, 10)};
    level.models = {graphtest::cubeModel(name)};
    return level;
}

// Only the height is set: no plate, columns or models.
ScaffoldInfo emptyLevel(float height)
{
    ScaffoldInfo level;
    level.height = height;
    return level;
}

// No height is set; the tests put this level first and treat it as the build plate.
ScaffoldInfo buildPlate(const std::string& name)
{
    ScaffoldInfo level;
    level.models = {graphtest::cubeModel(name)};
    return level;
}

class EditManagerBracketGl : public EditManagerTest {
protected:
    void TearDown() override
    {
        // The previews live on the shared scene `s`; clearing them keeps one test's preview out of
        // the next.
        s->setPreviewScaffoldPlane(nullptr);
        s->setPreviewScaffoldSupport(nullptr);
        EditManagerTest::TearDown();
    }

    graph::CommandStack* stack() const { return stackOf(graph::RENDER_MODEL); }
    const std::vector<ScaffoldInfo>& levels() const { return s->scaffolds(); }

    // Projects a scene point to the viewport and rounds it to whole pixels, because the edit calls
    // take int coordinates; tests then recompute the scene point from these pixels rather than
    // reuse p.
    zqmesh::Vector2 window(const Vector3& p) const
    {
        const Vector3 w = s->sceneToViewport(p);
        return {std::round(w.x), std::round(w.y)};
    }
};

// ---- Removing levels ----

TEST_F(EditManagerBracketGl, RemoveTakesOnlyTheTopLevel)
{
    // index is passed to removeScaffold, result is its expected return, levelsAfter the expected
    // level count and steps the expected number of recorded commands.
    struct Row {
        const char* what;
        std::vector<ScaffoldInfo> start;
        int index;
        int result;
        size_t levelsAfter;
        int steps;
    };
    // Only the top level may go: 0 and any index past the end also mean the top, a middle index
    // gets -1 and changes nothing. An empty top level returns 0 but is kept and records nothing,
    // and a list holding only the build plate gets -1.
    const std::vector<Row> rows = {
        {"a level in the middle is refused", {buildPlate("g"), fullLevel(12, "m"), fullLevel(24, "t")}, 1, -1, 3, 0},
        {"the top's index", {buildPlate("g"), fullLevel(12, "m"), fullLevel(24, "t")}, 2, 0, 2, 1},
        {"index 0 is the top", {buildPlate("g"), fullLevel(12, "m"), fullLevel(24, "t")}, 0, 0, 2, 1},
        {"an index beyond is the top", {buildPlate("g"), fullLevel(12, "m"), fullLevel(24, "t")}, 9, 0, 2, 1},
        {"an empty top level needs nothing", {buildPlate("g"), emptyLevel(12)}, 0, 0, 2, 0},
        {"the build plate is no bracket level", {buildPlate("g")}, 0, -1, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Empties the history so stepCount counts only this row's command.
        manager()->clearAllCommand();
        s->resetScaffold(r.start);
        const size_t modelsBefore = s->getModel(false).size();
        // A copy of the level below the top, taken before the removal, to check that it becomes
        // the top; a single-level list gives a default ScaffoldInfo.
        const ScaffoldInfo secondFromTop = levels().size() > 1 ? levels()[levels().size() - 2] : ScaffoldInfo();

        EXPECT_EQ(edit.removeScaffold(r.index), r.result);
        ASSERT_EQ(levels().size(), r.levelsAfter);
        EXPECT_EQ(stepCount(stack()), r.steps);
        if (r.steps == 0) {
            EXPECT_EQ(s->getModel(false).size(), modelsBefore) << "nothing left the scene";
            continue;
        }
        EXPECT_EQ(newestStep(stack()), nameOf<graph::ScaffoldRemoveCommand>());
        EXPECT_EQ(levels().back().plane, secondFromTop.plane) << "the level below is the top now";
        // fullLevel holds one cube, so removing such a top level takes exactly one model out of
        // the scene.
        EXPECT_EQ(s->getModel(false).size(), modelsBefore - 1);
        // The undo must restore the level count and the very same model pointers on the top level.
        ASSERT_TRUE(edit.undo());
        EXPECT_EQ(levels().size(), r.start.size());
        EXPECT_EQ(levels().back().models, r.start.back().models);
    }
}

// ---- Adding levels ----

TEST_F(EditManagerBracketGl, AddPlanePutsALevelTheGapAndThicknessHigher)
{
    // height is the gap above the current top: with the build plate at 0, the new level sits at 0
    // + 10 + 2 = 12.
    ScaffoldPlaneParam param;
    param.height = 10.0f;
    param.thickness = 2.0f;
    param.kind = ScaffoldPlaneParam::HEXAGON_HOLES;
    param.fourth = 3.5f;

    ASSERT_EQ(edit.addScaffoldPlane(param), 0);
    ASSERT_EQ(levels().size(), 2u);
    EXPECT_EQ(newestStep(stack()), nameOf<graph::ScaffoldAddCommand>());
    const ScaffoldInfo& top = levels().back();
    EXPECT_FLOAT_EQ(top.height, 12.0f);
    ASSERT_TRUE(top.plane);
    EXPECT_EQ(top.plane->planeParam().height, 0.0f) << "the gap is in the level's height";
    EXPECT_EQ(top.plane->planeParam().thickness, 2.0f);
    EXPECT_EQ(top.plane->planeParam().kind, ScaffoldPlaneParam::HEXAGON_HOLES);
    EXPECT_EQ(top.plane->planeParam().fourth, 3.5f);
    // The plate's size comes from the build volume kVolume, not from the parameters.
    EXPECT_EQ(top.plane->width(), kVolume.x);
    EXPECT_EQ(top.plane->depth(), kVolume.y);
    EXPECT_TRUE(top.models.empty());
    EXPECT_TRUE(top.supports.empty());

    // The next one stands on this level.
    ASSERT_EQ(edit.addScaffold(param), 0);
    // 12 + 10 + 2 = 24: the gap and the thickness are added on top of the level just made.
    EXPECT_FLOAT_EQ(levels().back().height, 24.0f);
    // One undo per add brings the list back to the build plate alone.
    ASSERT_TRUE(edit.undo());
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(levels().size(), 1u);
}

TEST_F(EditManagerBracketGl, DuplicateCopiesALevelWithItsModelsAndColumns)
{
    s->resetScaffold({buildPlate("g"), fullLevel(12, "middle"), fullLevel(24, "top")});
    // Duplicating needs a preview plate; without one the call returns -1 and records nothing.
    EXPECT_EQ(edit.duplicateScaffold(0), -1) << "no preview plate";
    EXPECT_EQ(stepCount(stack()), 0);

    auto preview = plate(1.5f);
    ScaffoldPlaneParam previewParam = preview->planeParam();
    // The preview's height, 7, becomes the distance from the source level to its copy.
    previewParam.height = 7.0f;
    previewParam.fourth = 2.0f;
    preview->setPlaneParam(previewParam);
    s->setPreviewScaffoldPlane(preview);

    struct Row {
        const char* what;
        int index;
        size_t source;
    };
    // Index 0 and an index past the end both duplicate the top level (source 2); index 1
    // duplicates level 1.
    for (const Row& r : {Row{"0 is the top level", 0, 2}, Row{"a level by index", 1, 1}, Row{"beyond", 5, 2}}) {
        SCOPED_TRACE(r.what);
        // Copied by value, because the duplicate is appended to the very vector levels() refers
        // to.
        const ScaffoldInfo source = levels()[r.source];
        ASSERT_EQ(edit.duplicateScaffold(r.index), 0);
        EXPECT_EQ(newestStep(stack()), nameOf<graph::ScaffoldAddCommand>());
        const ScaffoldInfo& copy = levels().back();
        // Example: the top at 24 gives a copy at 31, and level 1 at 12 gives one at 19.
        EXPECT_FLOAT_EQ(copy.height, source.height + 7.0f);
        ASSERT_TRUE(copy.plane);
        // The copy gets its own plate, models and columns, with the same thickness, names and
        // positions as the source.
        EXPECT_NE(copy.plane, source.plane);
        EXPECT_EQ(copy.plane->planeParam().thickness, source.plane->planeParam().thickness);
        ASSERT_EQ(copy.models.size(), source.models.size());
        EXPECT_NE(copy.models[0], source.models[0]);
        EXPECT_EQ(copy.models[0]->pureName(), source.models[0]->pureName());
        ASSERT_EQ(copy.supports.size(), source.supports.size());
        for (size_t i = 0; i < copy.supports.size(); ++i) {
            EXPECT_NE(copy.supports[i], source.supports[i]);
            EXPECT_EQ(copy.supports[i]->position(), source.supports[i]->position());
        }
        // The undo leaves three levels, so every row duplicates from the same list.
        ASSERT_TRUE(edit.undo());
        EXPECT_EQ(levels().size(), 3u);
    }

    // A top level without a plate gets the preview's, resting on the level.
    ScaffoldInfo bare = fullLevel(30, "bare");
    bare.plane = nullptr;
    s->resetScaffold({buildPlate("g"), bare});
    ASSERT_EQ(edit.duplicateScaffold(0), 0);
    const ScaffoldInfo& copy = levels().back();
    ASSERT_TRUE(copy.plane);
    // The copy's plate is a new object built from the preview's thickness and fourth, with height
    // 0, not the preview object itself.
    EXPECT_NE(copy.plane, preview);
    EXPECT_EQ(copy.plane->planeParam().height, 0.0f);
    EXPECT_EQ(copy.plane->planeParam().thickness, 1.5f);
    EXPECT_EQ(copy.plane->planeParam().fourth, 2.0f);
    EXPECT_EQ(preview->planeParam().height, 7.0f) << "the preview is left as it was";
}

// ---- The top level's plate ----

TEST_F(EditManagerBracketGl, PlateEditsUndoToThePreviousPlate)
{
    ScaffoldPlaneParam param;
    param.thickness = 3.0f;
    param.kind = ScaffoldPlaneParam::HEXAGON_HOLES;
    // With only the build plate loaded, updating or removing a plate returns -1 and records
    // nothing.
    EXPECT_EQ(edit.updateScaffoldPlane(param), -1) << "the build plate has no plate";
    EXPECT_EQ(edit.removeScaffoldPlane(), -1);
    EXPECT_EQ(stepCount(stack()), 0);

    s->resetScaffold({buildPlate("g"), fullLevel(12, "top")});
    const std::shared_ptr<ScaffoldPlane> first = levels().back().plane;
    // Copied by value, so the later comparison does not depend on whether the edit changes `first`
    // in place.
    const ScaffoldPlaneParam old = first->planeParam();

    ASSERT_EQ(edit.updateScaffoldPlane(param), 0);
    EXPECT_EQ(levels().back().plane->planeParam().thickness, 3.0f);
    EXPECT_EQ(levels().back().plane->planeParam().kind, ScaffoldPlaneParam::HEXAGON_HOLES);
    ASSERT_TRUE(edit.undo());
    ASSERT_TRUE(levels().back().plane);
    // The undo is checked on parameter values, not on plate identity.
    EXPECT_EQ(levels().back().plane->planeParam().thickness, old.thickness) << "the undo restores the parameters";
    EXPECT_EQ(levels().back().plane->planeParam().kind, old.kind);
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ(levels().back().plane->planeParam().thickness, 3.0f);

    ASSERT_EQ(edit.removeScaffoldPlane(), 0);
    // Removing the plate keeps the level and leaves it with a null plane.
    EXPECT_FALSE(levels().back().plane);
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(levels().back().plane);
}

// ---- Columns ----

TEST_F(EditManagerBracketGl, ColumnsAreAddedOnThePlateOnly)
{
    s->resetScaffold({buildPlate("g"), emptyLevel(12)});
    const float height = s->topScaffoldHeight();
    ScaffoldSupportParam param;
    param.height = 8.0f;

    // Preview: shown under the cursor, no command.
    const zqmesh::Vector2 inside = window(Vector3(10, 5, height));
    // The cursor's point on the level's plane, recomputed from the rounded pixel; the column
    // stores only its x and y, with z 0.
    const Vector3 at = s->getPointOnXYPlane(inside, height, false).point;
    ASSERT_EQ(edit.addScaffoldSupport(int(inside.x), int(inside.y), param, true), 0);
    const std::shared_ptr<ScaffoldSupport> preview = s->previewScaffoldSupport();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isShown());
    // Exact equality holds because the expected point comes from the same pixel through the same
    // getPointOnXYPlane.
    EXPECT_EQ(preview->position(), Vector3(at.x, at.y, 0));
    EXPECT_EQ(preview->supportParam().height, 8.0f);
    EXPECT_EQ(stepCount(stack()), 0);

    // A real column, undone and redone.
    ASSERT_EQ(edit.addScaffoldSupport(int(inside.x), int(inside.y), param, false), 0);
    ASSERT_EQ(levels().back().supports.size(), 1u);
    const std::shared_ptr<ScaffoldSupport> placed = levels().back().supports[0];
    // The real column is a new object, not the preview.
    EXPECT_NE(placed, preview);
    EXPECT_EQ(placed->position(), Vector3(at.x, at.y, 0));
    EXPECT_EQ(newestStep(stack()), nameOf<graph::ScaffoldInfoAddCommand>());
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(levels().back().supports.empty());
    ASSERT_TRUE(edit.redo());
    ASSERT_EQ(levels().back().supports.size(), 1u);
    // The redo puts back the same column object, not a copy.
    EXPECT_EQ(levels().back().supports[0], placed);

    // At the plate's edge: the frame is sized so that the cursor's point
    // lies just beyond it.
    const zqmesh::Vector2 edge = window(Vector3(45, 0, height));
    const float edgeX = s->getPointOnXYPlane(edge, height, false).point.x;
    struct Row {
        const char* what;
        float outside;
        bool accepted;
    };
    for (const Row& r : {Row{"0.005 mm outside", 0.005f, true}, Row{"0.02 mm outside", 0.02f, false}}) {
        SCOPED_TRACE(r.what);
        // Resizes the frame so its edge falls r.outside short of the cursor's point; the next
        // assertion checks that the view, and so edgeX, did not move.
        s->addFrame(new graph::BaseFrame(Vector3(2 * (edgeX - r.outside), kVolume.y, kVolume.z), s));
        ASSERT_FLOAT_EQ(s->getPointOnXYPlane(edge, height, false).point.x, edgeX) << "the view stayed";
        const int steps = stepCount(stack());
        ASSERT_EQ(edit.addScaffoldSupport(int(edge.x), int(edge.y), param, false), 0);
        // A refused click still returns 0 but adds no step.
        EXPECT_EQ(stepCount(stack()), steps + (r.accepted ? 1 : 0));
        ASSERT_EQ(edit.addScaffoldSupport(int(edge.x), int(edge.y), param, true), 0);
        EXPECT_EQ(preview->isShown(), r.accepted) << "the preview hides outside";
    }
    // Restores the standard frame so later tests see the normal volume.
    s->addFrame(new graph::BaseFrame(kVolume, s));
}

TEST_F(EditManagerBracketGl, ColumnsAreRemovedByPickOrAllAtOnce)
{
    ScaffoldInfo top = emptyLevel(12);
    top.supports = {column(-20, 0), column(20, 10)};
    s->resetScaffold({buildPlate("g"), top});
    const float height = s->topScaffoldHeight();

    // A pixel with no column under it gives -1 and no step.
    EXPECT_EQ(edit.removeScaffoldSupport(3, 3), -1) << "nothing under the cursor";
    EXPECT_EQ(stepCount(stack()), 0);

    // Halfway up the second column.
    const zqmesh::Vector2 p = window(Vector3(20, 10, height + 5));
    ASSERT_EQ(edit.removeScaffoldSupport(int(p.x), int(p.y)), 0);
    EXPECT_EQ(newestStep(stack()), nameOf<graph::ScaffoldInfoRemoveCommand>());
    ASSERT_EQ(levels().back().supports.size(), 1u);
    // The column left behind is the very first one given, so only the picked one went.
    EXPECT_EQ(levels().back().supports[0], top.supports[0]);
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(levels().back().supports.size(), 2u);

    ASSERT_EQ(edit.clearScaffoldSupport(), 0);
    EXPECT_TRUE(levels().back().supports.empty());
    // Clearing both columns is recorded as a single step.
    EXPECT_EQ(stepCount(stack()), 1);
    // With no columns left, clear still returns 0 but records nothing.
    EXPECT_EQ(edit.clearScaffoldSupport(), 0);
    EXPECT_EQ(stepCount(stack()), 1) << "nothing to clear, nothing recorded";
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(levels().back().supports.size(), 2u);
}

} // namespace
