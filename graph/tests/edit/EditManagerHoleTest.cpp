/*
 * Tests how the edit manager places, previews, removes and changes holes in a rendered scene,
 * driven through window pixels. Helpers build a 20 mm cube and a ramp. They also project scene
 * points to rounded viewport pixels and read the shared hole cache after each action. Hole editing
 * is entered by switching the render mode to holes and then initialising the cache from the
 * current scene. Each test then checks four things: the model's hole list, the scene's preview
 * hole, the command stacks and the cache's added or removed holes.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "EditManagerTestScene.h"
#include "HoleCommand.h"
#include "RenderSlcData.h"
#include "SlcModel.h"
#include "SlcStacks.h"

namespace {

using graph::HoleParam;
using graph::HolePtr;
using graph::HolePtrs;
using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::Vector3;

using namespace commandtest;
using namespace edittest;

// Every helper and test uses this one DataCache instance, which is why the fixture clears its hole
// record at both ends of each test.
graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

// Top and bottom size are set equal. The first test's rows show the direction codes: 0 places
// along the face normal, 1 vertical, 2 horizontal, 3 along x, 4 along y, and an unknown code such
// as 7 also follows the normal.
HoleParam holeParam(float size, int direction = 0, float depth = 3)
{
    HoleParam p;
    p.size = size;
    p.bottomSize = size;
    p.depth = depth;
    p.direction = direction;
    return p;
}

// A 20 mm cube centred on the z axis, on the plate.
std::shared_ptr<graph::MeshModel> cube20(const std::string& name = "cube")
{
    // The box spans -10..10 in x and y and 0..20 in z, so each edge is 20 mm.
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box({-10, -10, 0}, {10, 10, 20}), name));
}

// A ramp 8 mm long and 6 mm high: its slope faces (0.6, 0, 0.8).
std::shared_ptr<graph::MeshModel> ramp()
{
    // A triangular prism: every vertex lies at y -5 or y 5, so both ends are the same right
    // triangle with legs 8 along x and 6 along z.
    testkit::IndexedMesh m;
    // The slope runs from (8, y, 0) to (0, y, 6), direction (-8, 0, 6). The outward normal is (6,
    // 0, 8) divided by its length 10, giving (0.6, 0, 0.8).
    m.vertices = {{0, -5, 0}, {8, -5, 0}, {0, -5, 6}, {0, 5, 0}, {8, 5, 0}, {0, 5, 6}};
    // Every three indices form a triangle: two for each rectangular face and one for each end,
    // eight in all.
    m.indices = {0, 3, 4, 0, 4, 1,  // bottom
                 0, 2, 5, 0, 5, 3,  // back
                 1, 4, 5, 1, 5, 2,  // slope
                 0, 1, 2, 3, 5, 4}; // ends
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(m, "ramp"));
}

// Raw pointers sorted by address let two lists compare equal whatever order the cache returns them
// in.
std::vector<const graph::HoleStructure*> rawHoles(const HolePtrs& list)
{
    std::vector<const graph::HoleStructure*> out;
    for (const HolePtr& h : list) out.push_back(h.get());
    std::sort(out.begin(), out.end());
    return out;
}

class EditManagerHoleGl : public EditManagerTest {
protected:
    void SetUp() override
    {
        EditManagerTest::SetUp();
        // Cleared before the test so no record from an earlier test's holes is read back.
        cache()->clearCachedHole();
    }
    void TearDown() override
    {
        // The preview is dropped before the cache and base fixture are torn down, so no hole
        // outlives the test's scene.
        s->setPreviewHole(nullptr);
        cache()->clearCachedHole();
        EditManagerTest::TearDown();
    }

    // Hole editing begun with what the scene holds now.
    void enterHoleMode()
    {
        // addHole and removeHole return -1 outside RENDER_HOLE mode, so this switch must come
        // before any placement or removal.
        s->setRenderMode(graph::RENDER_HOLE, true);
        cache()->initCachedHole();
    }

    zqmesh::Vector2 window(const Vector3& p) const
    {
        const Vector3 w = s->sceneToViewport(p);
        // Rounding rather than truncating keeps a projected 120.7 at pixel 121, so the pick stays
        // within half a pixel of the scene point.
        return {std::round(w.x), std::round(w.y)};
    }

    // Returns addHole's code: 0 when a hole is placed or previewed, or when a preview is only
    // dropped; -1 when nothing at all changes.
    int addAt(const Vector3& p, const HoleParam& param, bool preview)
    {
        const zqmesh::Vector2 w = window(p);
        return edit.addHole(int(w.x), int(w.y), param, preview);
    }

    int removeAt(const Vector3& p)
    {
        const zqmesh::Vector2 w = window(p);
        return edit.removeHole(int(w.x), int(w.y));
    }

    HolePtrs addedInCache() const
    {
        // The cache is given the scene's current models before it is read; the other output lists
        // are filled and thrown away.
        cache()->setSceneModels(s->getModel(true));
        HolePtrs added, removed;
        ModelPtrs addedModels, removedModels;
        std::vector<Vector3> translations;
        cache()->getCachedHole(added, removed, addedModels, removedModels, translations);
        return added;
    }

    HolePtrs removedInCache() const
    {
        // Same read as addedInCache, keeping only the removed holes.
        cache()->setSceneModels(s->getModel(true));
        HolePtrs added, removed;
        ModelPtrs addedModels, removedModels;
        std::vector<Vector3> translations;
        cache()->getCachedHole(added, removed, addedModels, removedModels, translations);
        return removed;
    }
};

// ---- Placing ----

TEST_F(EditManagerHoleGl, TheDirectionModeChoosesTheAxisOrRefusesTheFace)
{
    // Each row builds a fresh scene with one model. made says whether a hole should appear, and
    // axis is the expected hole normal.
    struct Row {
        const char* name;
        bool onRamp;
        graph::ViewMode view;
        Vector3 point; // on a face, in the scene
        int direction;
        bool made;
        Vector3 axis;
    };
    // The lifted cube spans z 5..25, so (0,0,25) is its top, (0,0,5) its floor, (-10,0,15) its
    // left wall and (0,-10,15) its front. The ramp point (4,0,3) is on the slope because z = 6 -
    // 0.75x gives 3 at x 4.
    const Row rows[] = {
        {"vertical on a wall: no hole", false, graph::VM_DEFAULT, {-10, 0, 15}, 1, false, {}},
        {"vertical on the floor facing down", false, graph::VM_BOTTOM, {0, 0, 5}, 1, true, {0, 0, -1}},
        {"vertical on the top", false, graph::VM_DEFAULT, {0, 0, 25}, 1, true, {0, 0, 1}},
        {"horizontal on the slope", true, graph::VM_TOP, {4, 0, 3}, 2, true, {1, 0, 0}},
        {"horizontal on the top: no hole", false, graph::VM_DEFAULT, {0, 0, 25}, 2, false, {}},
        {"along x on the left wall", false, graph::VM_DEFAULT, {-10, 0, 15}, 3, true, {-1, 0, 0}},
        {"along x on the slope", true, graph::VM_TOP, {4, 0, 3}, 3, true, {1, 0, 0}},
        {"along x on the front: no hole", false, graph::VM_DEFAULT, {0, -10, 15}, 3, false, {}},
        {"along y on the front", false, graph::VM_DEFAULT, {0, -10, 15}, 4, true, {0, -1, 0}},
        {"along y on the slope: no hole", true, graph::VM_TOP, {4, 0, 3}, 4, false, {}},
        {"along the normal on the slope", true, graph::VM_TOP, {4, 0, 3}, 0, true, {0.6f, 0, 0.8f}},
        {"any other mode is along the normal", false, graph::VM_DEFAULT, {0, -10, 15}, 7, true, {0, -1, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Models and history are cleared per row, so the step counts below start at zero.
        s->clearModel();
        manager()->clearAllCommand();
        // Model editing first, so that enterHoleMode below initialises the cache with this row's
        // model.
        s->setRenderMode(graph::RENDER_MODEL, true);
        ModelPtr model = r.onRamp ? ModelPtr(ramp()) : ModelPtr(cube20());
        // The cube lifted to z 5..25, so that its floor can be seen from below.
        if (!r.onRamp)
            model->translate(Vector3(0, 0, 5), true);
        const Vector3 point = r.point;
        s->addModel(model);
        s->setView(r.view);
        enterHoleMode();

        // Even a refused direction returns 0 here, so refusal is read from the model's hole list
        // and the hole stack instead.
        ASSERT_EQ(0, addAt(point, holeParam(2, r.direction), false));
        EXPECT_EQ(nullptr, s->previewHole());
        if (!r.made) {
            EXPECT_TRUE(model->holes().empty());
            EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_HOLE)));
            continue;
        }
        ASSERT_EQ(1u, model->holes().size());
        const HolePtr hole = model->holes()[0];
        expectSame(hole->normal(), r.axis, 1e-4f, "axis");
        // Position is allowed 0.5 mm because the point passed through pixel rounding; the axis is
        // exact to 1e-4.
        expectSame(hole->position(), point, 0.5f, "position");
        EXPECT_EQ(model, hole->parentModel());
        EXPECT_EQ(2.0f, hole->param().size);
        EXPECT_EQ(rawHoles({hole}), rawHoles(addedInCache()));
        // A placement is recorded on the hole-mode stack only; the model stack stays empty.
        EXPECT_EQ(nameOf<graph::HoleAddCommand>(), newestStep(stackOf(graph::RENDER_HOLE)));
        EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_MODEL)));
    }
}

TEST_F(EditManagerHoleGl, APreviewConfirmedAtTheSamePointBecomesTheHole)
{
    ModelPtr cube = cube20();
    s->addModel(cube);
    enterHoleMode();
    const Vector3 front(0, -10, 10);

    // A preview creates a hole object but neither attaches it to the cube nor records a step.
    ASSERT_EQ(0, addAt(front, holeParam(2), true));
    const HolePtr shown = s->previewHole();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(cube->holes().empty()) << "a preview is not placed";
    EXPECT_EQ(0, stepCount(stackOf(graph::RENDER_HOLE)));

    // The preview follows the cursor and the parameters.
    ASSERT_EQ(0, addAt(Vector3(-10, 0, 10), holeParam(3), true));
    // The same preview object is moved and resized rather than replaced.
    EXPECT_EQ(shown, s->previewHole());
    EXPECT_EQ(3.0f, shown->param().size);
    expectSame(shown->normal(), Vector3(-1, 0, 0), 1e-4f, "moved to the left wall");

    // Confirming turns that very preview into the placed hole, at the confirm point and with the
    // confirm parameters rather than the last preview's.
    ASSERT_EQ(0, addAt(front, holeParam(2.5f), false));
    EXPECT_EQ(nullptr, s->previewHole());
    ASSERT_EQ(HolePtrs{shown}, cube->holes());
    EXPECT_EQ(2.5f, shown->param().size);
    expectSame(shown->normal(), Vector3(0, -1, 0), 1e-4f, "placed where confirmed");
    EXPECT_EQ(1, stepCount(stackOf(graph::RENDER_HOLE)));

    // Undone, the hole is neither on its model nor among the cached additions.
    ASSERT_TRUE(edit.undo());
    // Undo detaches the hole from the cube and from the cache's additions, and redo reattaches the
    // same object.
    EXPECT_TRUE(cube->holes().empty());
    EXPECT_TRUE(addedInCache().empty());
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ(HolePtrs{shown}, cube->holes());
}

TEST_F(EditManagerHoleGl, RefusedPlacementsClearThePreview)
{
    ModelPtr cube = cube20();
    s->addModel(cube);
    // A contour stack with no mesh, placed so the rows' point (35, -5, 5) lands on it.
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(35, 0, 5)}, 100, 0.0f, 0.1f, "slices")));
    s->addModel(slc);
    const Vector3 front(0, -10, 10);
    struct Row {
        const char* name;
        graph::RenderMode mode;
        Vector3 point;
        bool withPreview;
        int result;
    };
    const Row rows[] = {
        {"model editing, no preview", graph::RENDER_MODEL, front, false, -1},
        {"model editing, a preview shown", graph::RENDER_MODEL, front, true, 0},
        {"support editing", graph::RENDER_SUPPORT, front, false, -1},
        {"a miss, no preview", graph::RENDER_HOLE, {0, -40, 60}, false, -1},
        {"a miss, a preview shown", graph::RENDER_HOLE, {0, -40, 60}, true, 0},
        {"a contour stack is no mesh to drill", graph::RENDER_HOLE, {35, -5, 5}, false, -1},
        {"a contour stack, a preview shown", graph::RENDER_HOLE, {35, -5, 5}, true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        s->setRenderMode(r.mode, true);
        // Re-initialised per row, so each row starts with an empty cache record.
        cache()->clearCachedHole();
        cache()->initCachedHole();
        // An empty HoleStructure stands in as a shown preview, so every row can check that it is
        // dropped.
        s->setPreviewHole(r.withPreview ? std::make_shared<graph::HoleStructure>() : nullptr);
        // Rows expect -1 when there was nothing to do, and 0 when the only change was dropping the
        // preview.
        EXPECT_EQ(r.result, addAt(r.point, holeParam(2), false));
        EXPECT_EQ(nullptr, s->previewHole());
        EXPECT_TRUE(cube->holes().empty());
        EXPECT_TRUE(slc->holes().empty());
        EXPECT_EQ(0, stepCount(manager()->commandStack()));
    }
    // Without any model nothing is picked either.
    s->clearModel();
    s->setRenderMode(graph::RENDER_HOLE, true);
    EXPECT_EQ(-1, addAt(front, holeParam(2), false));
    // Resetting with no preview shown leaves it null.
    edit.resetPreviewHole();
    EXPECT_EQ(nullptr, s->previewHole());
}

// ---- Removing ----

TEST_F(EditManagerHoleGl, RemovingUnderTheCursorSparesHiddenHoles)
{
    struct Row {
        const char* name;
        bool supportInFront;
        bool holeMode;
        Vector3 point;
        int result;
        bool removed;
    };
    // The hole sits on the front face at (0,-10,10) with size 3. The cursor (0,-11,10) is 1 mm in
    // front of it, and (6,-10,4) is on the face 6 mm aside. The optional support at y -16 crosses
    // the front view's line of sight to the hole.
    const Row rows[] = {
        {"the hole under the cursor", false, true, {0, -11, 10}, 0, true},
        {"a support in front of it", true, true, {0, -11, 10}, 0, false},
        {"beside the hole, on the model", false, true, {6, -10, 4}, 0, false},
        {"outside hole editing", false, false, {0, -11, 10}, -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        s->clearModel();
        manager()->clearAllCommand();
        s->setRenderMode(graph::RENDER_MODEL, true);
        s->setView(graph::VM_FRONT);
        ModelPtr cube = cube20();
        s->addModel(cube);
        const HolePtr hole = graphtest::attachHole(cube, Vector3(0, -10, 10), Vector3(0, -1, 0), holeParam(3));
        if (r.supportInFront)
            graphtest::attachSupport(cube, {{0, -16, 20}, {0, -16, 0}});
        if (r.holeMode)
            enterHoleMode();
        // The hole is both picked and hovered, so a removal must also clear the pick list and the
        // hover.
        picks()->setPickMode(graph::PICK_ADD);
        picks()->addHole(hole);
        picks()->setHoverObject(hole);

        // In hole mode a removal returns 0 even when nothing under the cursor is a hole; only
        // leaving hole mode gives -1.
        EXPECT_EQ(r.result, removeAt(r.point));
        EXPECT_EQ(r.removed, cube->holes().empty());
        EXPECT_EQ(r.removed ? 0u : 1u, picks()->holes().size());
        EXPECT_EQ(r.removed, picks()->hoverObject() == nullptr);
        EXPECT_EQ(r.removed ? 1 : 0, stepCount(manager()->commandStack()));
        if (r.removed) {
            // A removal is recorded in the cache's removed list, and undo gives the cube back the
            // same hole.
            EXPECT_EQ(rawHoles({hole}), rawHoles(removedInCache()));
            ASSERT_TRUE(edit.undo());
            EXPECT_EQ(HolePtrs{hole}, cube->holes());
        }
        // Picks are reset so the next row starts with none.
        picks()->reset();
    }
    s->clearModel();
    s->setRenderMode(graph::RENDER_HOLE, true);
    EXPECT_EQ(-1, removeAt(Vector3(0, -11, 10))) << "no model";
}

TEST_F(EditManagerHoleGl, PickedAndModelHolesAreRemovedTogether)
{
    ModelPtr a = cube20("a"), b = cube20("b");
    // Cube b spans x 20..40, so its front hole sits at x 30.
    b->translate(Vector3(30, 0, 0), true);
    s->addModel(a);
    s->addModel(b);
    const HolePtr a1 = graphtest::attachHole(a, Vector3(0, -10, 5), Vector3(0, -1, 0), holeParam(2));
    const HolePtr a2 = graphtest::attachHole(a, Vector3(0, -10, 15), Vector3(0, -1, 0), holeParam(2));
    const HolePtr b1 = graphtest::attachHole(b, Vector3(30, -10, 5), Vector3(0, -1, 0), holeParam(2));
    EXPECT_EQ(-1, edit.removePickedHoles()) << "outside hole editing";
    enterHoleMode();
    EXPECT_EQ(-1, edit.removePickedHoles()) << "nothing picked";
    EXPECT_FALSE(edit.hasHolePicked());

    picks()->setPickMode(graph::PICK_ADD);
    picks()->addHole(a2);
    picks()->addHole(b1);
    EXPECT_TRUE(edit.hasHolePicked());
    // Only the picked a2 and b1 go, in one step, and the pick list is emptied; a1 stays.
    ASSERT_EQ(0, edit.removePickedHoles());
    EXPECT_EQ(HolePtrs{a1}, a->holes());
    EXPECT_TRUE(b->holes().empty());
    EXPECT_FALSE(edit.hasHolePicked());
    EXPECT_EQ(rawHoles({a2, b1}), rawHoles(removedInCache()));

    // At once, outside the history: the cache still learns of it.
    EXPECT_EQ(-1, edit.removeModelHoles({b}, false)) << "b has no hole left";
    // An empty model list is refused, like a list whose models have no holes.
    EXPECT_EQ(-1, edit.removeModelHoles({}, true));
    // A null entry is passed over; the call still succeeds because a has a hole left.
    ASSERT_EQ(0, edit.removeModelHoles({a, nullptr, b}, false));
    EXPECT_TRUE(a->holes().empty());
    EXPECT_EQ(rawHoles({a1, a2, b1}), rawHoles(removedInCache()));
    // The single step is still removePickedHoles; the removal with false added none.
    EXPECT_EQ(1, stepCount(manager()->commandStack()));

    // The removal's undo brings back only what it removed.
    ASSERT_TRUE(edit.undo());
    // Undo restores only a2 and b1. a1 went outside the history and stays gone.
    EXPECT_EQ(HolePtrs{a2}, a->holes());
    EXPECT_EQ(HolePtrs{b1}, b->holes());

    // Undoable: one step that brings them back.
    ASSERT_EQ(0, edit.removeModelHoles({a, b}, true));
    EXPECT_TRUE(a->holes().empty());
    EXPECT_TRUE(b->holes().empty());
    // With true the removal is one ModelHoleClearCommand step, and undo returns every hole it
    // took.
    EXPECT_EQ(nameOf<graph::ModelHoleClearCommand>(), newestStep(manager()->commandStack()));
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(HolePtrs{a2}, a->holes());
    EXPECT_EQ(HolePtrs{b1}, b->holes());

    // Outside hole editing the cache is left alone.
    s->setRenderMode(graph::RENDER_MODEL, true);
    cache()->clearCachedHole();
    cache()->initCachedHole();
    ASSERT_EQ(0, edit.removeModelHoles({a}, false));
    // Outside hole mode the holes still go, but the cache's removed list stays empty.
    EXPECT_TRUE(removedInCache().empty());
}

// ---- Changing ----

TEST_F(EditManagerHoleGl, PickedHolesReadAndWriteTheirCommonParameters)
{
    ModelPtr cube = cube20();
    s->addModel(cube);
    // Sizes 2 and 3 with a shared depth of 4, both on the front face.
    const HolePtr small = graphtest::attachHole(cube, Vector3(0, -10, 5), Vector3(0, -1, 0), holeParam(2, 0, 4));
    const HolePtr large = graphtest::attachHole(cube, Vector3(0, -10, 15), Vector3(0, -1, 0), holeParam(3, 0, 4));
    // Every field starts at 9 so a refused read can be seen to leave the parameter untouched.
    HoleParam read = holeParam(9, 2, 9);
    EXPECT_EQ(-1, edit.getPickedHoleParam(read)) << "outside hole editing";
    enterHoleMode();
    EXPECT_EQ(-1, edit.getPickedHoleParam(read)) << "nothing picked";
    EXPECT_EQ(9.0f, read.size) << "untouched when refused";
    EXPECT_EQ(-1, edit.updatePickedHole(holeParam(5)));

    picks()->setPickMode(graph::PICK_ADD);
    picks()->addHole(small);
    picks()->addHole(large);
    ASSERT_EQ(0, edit.getPickedHoleParam(read));
    // Differing sizes read back as -1, while the shared depth 4 and direction 0 read back as they
    // are.
    EXPECT_EQ(-1.0f, read.size);
    EXPECT_EQ(-1.0f, read.bottomSize);
    EXPECT_EQ(4.0f, read.depth);
    EXPECT_EQ(small->param().shape, read.shape);
    EXPECT_EQ(0, read.direction);

    // Written back unchanged: nothing to record.
    EXPECT_EQ(-1, edit.updatePickedHole(read));
    // The -1 sizes mean no change, so each hole keeps its own size, 2 and 3.
    EXPECT_EQ(2.0f, small->param().size);
    EXPECT_EQ(3.0f, large->param().size);
    EXPECT_EQ(0, stepCount(manager()->commandStack()));
    HoleParam turned = read;
    // Only the direction differs, and that counts as no change either.
    turned.direction = 2;
    EXPECT_EQ(-1, edit.updatePickedHole(turned)) << "the direction is no shape";

    // A common depth: one step, sizes kept.
    HoleParam deeper = read;
    deeper.depth = 6;
    // Only the depth is written. The -1 sizes keep 2 and 3, and undo returns the depth to 4.
    ASSERT_EQ(0, edit.updatePickedHole(deeper));
    EXPECT_EQ(6.0f, small->param().depth);
    EXPECT_EQ(6.0f, large->param().depth);
    EXPECT_EQ(2.0f, small->param().size);
    EXPECT_EQ(3.0f, large->param().size);
    EXPECT_EQ(nameOf<graph::HoleUpdateCommand>(), newestStep(manager()->commandStack()));
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(4.0f, small->param().depth);

    // Sizes within 0.001 of each other count as one.
    const HolePtr near = graphtest::attachHole(cube, Vector3(-10, 0, 5), Vector3(-1, 0, 0), holeParam(2.0005f, 0, 4));
    // Sizes 2 and 2.0005 differ by 0.0005, under 0.001, so the read gives one common size, 2.
    picks()->clearHole();
    picks()->addHole(small);
    picks()->addHole(near);
    ASSERT_EQ(0, edit.getPickedHoleParam(read));
    EXPECT_EQ(2.0f, read.size);
}

TEST_F(EditManagerHoleGl, PickedModelCountsHolesAndContourStacks)
{
    ModelPtr a = cube20("a"), b = cube20("b");
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(35, 0, 5)}, 10, 0.0f, 0.1f, "slices")));
    for (const ModelPtr& m : ModelPtrs{a, b, slc}) s->addModel(m);
    // Holes a gets two, b gets one; each uses default parameters.
    graphtest::attachHole(a, Vector3(0, -10, 5), Vector3(0, -1, 0));
    graphtest::attachHole(a, Vector3(0, -10, 15), Vector3(0, -1, 0));
    graphtest::attachHole(b, Vector3(0, -10, 15), Vector3(0, -1, 0));
    EXPECT_EQ(0, edit.getPickedModelHoleCount());
    EXPECT_EQ(0, edit.getPickedSlcModelCount());
    pick({a, slc});
    // Picking a and the contour stack counts a's 2 holes and 1 stack. Picking a and b counts 2 + 1
    // = 3 holes and no stack.
    EXPECT_EQ(2, edit.getPickedModelHoleCount());
    EXPECT_EQ(1, edit.getPickedSlcModelCount());
    pick({a, b});
    EXPECT_EQ(3, edit.getPickedModelHoleCount());
    EXPECT_EQ(0, edit.getPickedSlcModelCount());
}

} // namespace
