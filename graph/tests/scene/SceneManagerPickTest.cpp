// The scene manager's picks through window points in the real view: what each
// render mode picks and hovers, what stays hidden, the update values, the
// pick mode around the adding picks, the double click and the facet highlight.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelManipulation.h"
#include "RotateCircle.h"
#include "ScaffoldSupport.h"
#include "SceneManagerFixture.h"
#include "SlcModel.h"
#include "SlcStacks.h"

namespace {

using namespace scenemanagertest;
using graph::RenderMode;
using graph::UpdateType;

// Stands a vertical support from height top at (x, y) down to the floor, attaches it to the model,
// and runs updateData on it before handing it back, so the support's data exists before the
// fixture renders or picks.
graph::SupportPtr post(const ModelPtr& model, float x, float y, float top)
{
    graph::SupportPtr support = graphtest::attachSupport(model, {{x, y, top}, {x, y, 0}});
    support->updateData();
    return support;
}

// A cube at the origin with two supports standing free at its right, one
// support behind it and a drain hole in its front face; a column on the
// floor far from it.
class SceneManagerPickGl : public ManagerFixture {
protected:
    // Builds the scene every pick test shares: a cube spanning -5 to 5 in x and y and 0 to 10 in
    // z, two supports at x = 14 clear of its right side, one at y = 9 behind it, and a drain hole
    // on its front face at y = -5.
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Stops here when the base fixture failed fatally, since every step below uses what it
        // sets up.
        if (HasFatalFailure())
            return;
        cube = addCube(0, 0);
        right1 = post(cube, 14, -2, 8);
        right2 = post(cube, 14, 3, 8);
        behind = post(cube, 0, 9, 8);
        // The hole sits in the middle of the front face and points out along -y.
        hole = graphtest::attachHole(cube, Vector3(0, -5, 5), Vector3(0, -1, 0));
        // Drops the commands the setup recorded, so each test starts with an empty undo history.
        commands()->clearAllCommand();
        // Draws once so the view and the added objects are current before a test picks.
        sm->render();
    }

    void TearDown() override
    {
        cube.reset();
        ManagerFixture::TearDown();
    }

    // Projects a scene point into the window with at and hands its integer coordinates to
    // pointPick; hover chooses a hover instead of a click, and update receives the update value.
    bool pick(UpdateType& update, const Vector3& p, bool hover)
    {
        const Vector2 w = at(p);
        return sm->pointPick(update, ix(w), iy(w), hover);
    }

    ModelPtr cube;
    graph::SupportPtr right1, right2, behind;
    graph::HolePtr hole;
};

// Walks a table of cases; each case sets a render mode, picks one window point, and checks the
// returned flag, the update value and what ends up picked or hovered.
TEST_F(SceneManagerPickGl, PointPicksOfEachMode)
{
    // The fixture's geometry shows what the cases claim.
    graph::PickInfo seen;
    // The back support on its own can be picked at (0, 9, 4), so a later miss there in support
    // editing comes from the cube in front of it.
    ASSERT_TRUE(s->pointPickSupport(seen, at(Vector3(0, 9, 4))));
    ASSERT_EQ(seen.support, behind);
    graph::PickInfo front;
    ASSERT_TRUE(s->pointPickModel(front, at(Vector3(0, 9, 4))));
    ASSERT_LT(front.distance, seen.distance) << "the cube hides the back support";

    // onRight is halfway up right1, onCube is on the cube's top face at z = 10, nowhere hits
    // nothing, and onHole is the hole's own position.
    const Vector3 onRight(14, -2, 4);
    const Vector3 onCube(2, 0, 10);
    const Vector3 nowhere(40, 30, 0);
    const Vector3 onHole(0, -5, 5);

    struct Case {
        const char* name;
        RenderMode mode;
        std::function<void()> before;
        Vector3 point;
        bool hover;
        bool result;
        // The update value; -1 for the scene's redraw request.
        int update;
        std::function<void()> check;
    };
    // In model editing a miss returns false, and a click on a support selects the support's model.
    // In support editing every case reports UT_SUPPORT, hits and misses alike. Print preview
    // returns true without picking.
    const std::vector<Case> cases = {
        {"model editing: a support stands for its model", graph::RENDER_MODEL, [] {}, onRight, false, true, -1,
         [&] { EXPECT_EQ(picks()->getModel(), ModelPtrs{cube}); }},
        {"model editing: an empty click keeps the selection", graph::RENDER_MODEL, [&] { sm->toggleModel(cube); },
         nowhere, false, false, -1, [&] { EXPECT_EQ(picks()->getModel(), ModelPtrs{cube}); }},
        {"model editing: hovering the model", graph::RENDER_MODEL, [] {}, onCube, true, true, -1,
         [&] {
             EXPECT_EQ(picks()->hoverObject(), cube);
             EXPECT_TRUE(picks()->getModel().empty());
         }},
        {"model editing: an empty hover clears the hover object", graph::RENDER_MODEL,
         [&] { picks()->setHoverObject(cube); }, nowhere, true, false, -1,
         [&] { EXPECT_EQ(picks()->hoverObject(), nullptr); }},
        {"support editing: a support behind its model is not picked", graph::RENDER_SUPPORT, [] {},
         Vector3(0, 9, 4), false, false, graph::UT_SUPPORT, [&] { EXPECT_TRUE(picks()->getSupport().empty()); }},
        {"support editing: a free support", graph::RENDER_SUPPORT, [] {}, onRight, false, true, graph::UT_SUPPORT,
         [&] { EXPECT_EQ(picks()->getSupport(), graph::SupportPtrs{right1}); }},
        {"support editing: hovering a support", graph::RENDER_SUPPORT, [] {}, onRight, true, true,
         graph::UT_SUPPORT, [&] { EXPECT_EQ(picks()->hoverObject(), right1); }},
        {"support editing: the model is no support", graph::RENDER_SUPPORT, [&] { picks()->setHoverObject(cube); },
         onCube, true, false, graph::UT_SUPPORT, [&] { EXPECT_EQ(picks()->hoverObject(), nullptr); }},
        {"hole editing: the hole", graph::RENDER_HOLE, [] {}, onHole, false, true, graph::UT_HOLE,
         [&] { EXPECT_EQ(picks()->holes(), graph::HolePtrs{hole}); }},
        {"hole editing: nothing", graph::RENDER_HOLE, [] {}, nowhere, false, false, graph::UT_HOLE,
         [&] { EXPECT_TRUE(picks()->holes().empty()); }},
        {"print preview: nothing to pick, yet true", graph::RENDER_PREVIEW, [] {}, onCube, false, true,
         graph::UT_NONE, [&] { EXPECT_TRUE(picks()->getModel().empty()); }},
    };
    // Every case starts from the same state: its mode, no picked models, supports or holes, and
    // single pick mode. The before step runs after this reset, and the render after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sm->setRenderMode(c.mode, true);
        sm->clearPickedModels();
        sm->clearPickedSupports();
        sm->clearPickedHoles();
        // Needed because toggleModel in a before step leaves the pick mode at PICK_TOGGLE, which
        // would leak into the next case.
        picks()->setPickMode(graph::PICK_SINGLE);
        c.before();
        sm->render();
        // -7 is no update value, so a pointPick that never writes update fails the check below.
        UpdateType update = static_cast<UpdateType>(-7);
        EXPECT_EQ(pick(update, c.point, c.hover), c.result);
        if (c.update >= 0) {
            EXPECT_EQ(update, c.update);
        } else {
            // Cases marked -1 expect pointPick to pass on whatever update value the scene itself
            // currently holds.
            EXPECT_EQ(update, s->updateType());
        }
        c.check();
    }
}

// In bracket editing a column answers a hover and a click, but only the hover leaves a trace.
TEST_F(SceneManagerPickGl, ColumnsHoverButDoNotSelect)
{
    sm->setRenderMode(graph::RENDER_SCAFFOLD, true);
    const Vector2 floor = at(Vector3(30, 20, 0));
    // A return of 0 means one column was placed on the floor under that window point.
    ASSERT_EQ(em->addScaffoldSupport(ix(floor), iy(floor), graph::ScaffoldSupportParam(), false), 0);
    ASSERT_EQ(s->scaffordSupports().size(), 1u);
    const auto column = s->scaffordSupports().front();
    sm->render();
    const zqmesh::AABB box = column->aabb();
    // Aims at the middle of the top face of the column's box: the centre raised by half the box
    // height.
    const Vector3 side = box.getCenter() + Vector3(0, 0, box.getHalfSize().z);

    UpdateType update = graph::UT_NONE;
    EXPECT_TRUE(pick(update, side, true));
    EXPECT_EQ(picks()->hoverObject(), column);
    EXPECT_EQ(update, s->updateType());
    EXPECT_TRUE(pick(update, side, false));
    EXPECT_TRUE(picks()->getModel().empty()) << "a column alone selects nothing";
    // Bracket editing picks columns only: over the model, or over nothing,
    // the hover object goes and a click selects nothing.
    EXPECT_FALSE(pick(update, Vector3(2, 0, 10), true));
    EXPECT_EQ(picks()->hoverObject(), nullptr);
    // Hovers the column again so the empty hover below has a hover object to clear.
    EXPECT_TRUE(pick(update, side, true));
    EXPECT_FALSE(pick(update, Vector3(40, 30, 0), true));
    EXPECT_EQ(picks()->hoverObject(), nullptr);
    EXPECT_FALSE(pick(update, Vector3(2, 0, 10), false));
    EXPECT_TRUE(picks()->getModel().empty());
}

// pickAll refuses in print preview, hole editing and bracket editing, writes UT_NONE there and
// picks nothing. In model and support editing it picks everything and puts back the pick mode it
// found.
TEST_F(SceneManagerPickGl, PickAllOnlyInModelAndSupportEditing)
{
    const ModelPtr second = addCube(-30, 0);
    const std::vector<RenderMode> refusing = {graph::RENDER_PREVIEW, graph::RENDER_HOLE, graph::RENDER_SCAFFOLD};
    for (RenderMode mode : refusing) {
        sm->setRenderMode(mode, true);
        // Starts from UT_ALL so the check can see pickAll overwrite it with UT_NONE.
        UpdateType update = graph::UT_ALL;
        EXPECT_FALSE(sm->pickAll(update)) << mode;
        EXPECT_EQ(update, graph::UT_NONE) << mode;
        EXPECT_TRUE(picks()->getModel().empty()) << mode;
        EXPECT_TRUE(picks()->getSupport().empty()) << mode;
    }

    sm->setRenderMode(graph::RENDER_MODEL, true);
    sm->toggleModel(cube);
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE) << "toggleModel leaves pick mode 1";
    UpdateType update = graph::UT_NONE;
    EXPECT_TRUE(sm->pickAll(update));
    // The cube was already picked by toggleModel; it appears once, before the newly picked second
    // cube.
    EXPECT_EQ(picks()->getModel(), (ModelPtrs{cube, second})) << "a picked model stays picked, once";
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE) << "the pick mode is restored";
    EXPECT_EQ(update, s->updateType());

    sm->setRenderMode(graph::RENDER_SUPPORT, true);
    picks()->setPickMode(graph::PICK_SINGLE);
    EXPECT_TRUE(sm->pickAll(update));
    // Only the cube carries supports (right1, right2 and behind), so picking all supports gives
    // exactly its support count.
    EXPECT_EQ(picks()->getSupport().size(), cube->supports().size());
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_SINGLE);

    // Without models there is nothing to pick.
    sm->setRenderMode(graph::RENDER_MODEL, true);
    sm->clearPickedModels();
    s->clearModel();
    EXPECT_FALSE(sm->pickAll(update));
}

// Seen from the top, the rectangle from (11, -5) to (17, 6) contains right1 at (14, -2) and right2
// at (14, 3). It holds no part of the cube, which ends at x = 5, and not the behind support at y =
// 9.
TEST_F(SceneManagerPickGl, RectanglesOverTwoSupportsSelectTheirModelOnce)
{
    sm->setViewMode(graph::VM_TOP);
    sm->render();
    const Vector2 a = at(Vector3(11, -5, 0));
    const Vector2 b = at(Vector3(17, 6, 0));
    struct Case {
        RenderMode mode;
        bool result;
        UpdateType update;
    };
    const std::vector<Case> cases = {
        {graph::RENDER_MODEL, true, graph::UT_MODEL},
        {graph::RENDER_SUPPORT, true, graph::UT_SUPPORT},
        {graph::RENDER_HOLE, false, graph::UT_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        sm->setRenderMode(c.mode, true);
        sm->clearPickedModels();
        sm->clearPickedSupports();
        picks()->setPickMode(graph::PICK_SINGLE);
        // UT_ALL is a starting value that every case expects rectanglePick to overwrite.
        UpdateType update = graph::UT_ALL;
        EXPECT_EQ(sm->rectanglePick(update, ix(a), iy(a), ix(b), iy(b)), c.result);
        EXPECT_EQ(update, c.update);
        EXPECT_EQ(picks()->getPickMode(), graph::PICK_SINGLE) << "the pick mode is restored";
        // In model editing the two supports both map to the cube, and the cube is selected only
        // once.
        if (c.mode == graph::RENDER_MODEL) {
            EXPECT_EQ(picks()->getModel(), ModelPtrs{cube});
        }
        if (c.mode == graph::RENDER_SUPPORT) {
            EXPECT_EQ(picks()->getSupport().size(), 2u);
        }
    }
    // An empty rectangle finds nothing and keeps what is picked.
    sm->setRenderMode(graph::RENDER_MODEL, true);
    // Picks the cube first so the check can show that an empty rectangle leaves an existing
    // selection alone.
    sm->toggleModel(cube);
    const Vector2 c = at(Vector3(30, 30, 0));
    const Vector2 d = at(Vector3(35, 35, 0));
    UpdateType update = graph::UT_ALL;
    EXPECT_FALSE(sm->rectanglePick(update, ix(c), iy(c), ix(d), iy(d)));
    EXPECT_EQ(update, graph::UT_NONE);
    EXPECT_EQ(picks()->getModel(), ModelPtrs{cube});
}

TEST_F(SceneManagerPickGl, ARotateRingClickReturnsAtOnce)
{
    // The view from the top lets the rotate ring, which lies in the xy plane, be reached by
    // stepping out from its centre in x and y.
    sm->setViewMode(graph::VM_TOP);
    sm->toggleModel(cube);
    em->setDraggingMode(graph::DM_ROTATE);
    sm->render();
    const graph::ModelManipulation* gizmo = s->modelManipulation();
    ASSERT_NE(gizmo, nullptr);
    const graph::RotateCircle& rings = gizmo->rotateGizmo();
    // The point is on the ring at 45 degrees: centre plus radius times (cos, sin). It is measured
    // while the cube is the picked model.
    const float angle = 3.14159265f / 4;
    const Vector2 ring =
        at(rings.center() + Vector3(rings.radius() * std::cos(angle), rings.radius() * std::sin(angle), 0));
    sm->clearPickedModels();
    const ModelPtr other = addCube(-30, 20);
    // Another model is picked before the click, so the final check can show that the ring click
    // left the selection untouched.
    sm->toggleModel(other);
    sm->render();
    UpdateType update = graph::UT_NONE;
    EXPECT_TRUE(sm->pointPick(update, ix(ring), iy(ring), false));
    EXPECT_EQ(update, graph::UT_ROTATE_RING);
    EXPECT_EQ(picks()->getModel(), ModelPtrs{other}) << "the click picked nothing";
}

TEST_F(SceneManagerPickGl, DoubleClickOnAFrameSideTurnsTheView)
{
    // With no models the window centre falls on the build frame, so the double click turns the
    // view.
    s->clearModel();
    const zqmesh::Matrix4 before = s->getViewMatrix();
    EXPECT_TRUE(sm->setViewMode(kWidth / 2, kHeight / 2));
    EXPECT_NE(s->getViewMatrix(), before);
    // The view now faces the side, whose middle is again under the cursor.
    graph::ViewMode faced = graph::VM_DEFAULT;
    // Picks the frame again at the same window point after the turn. Setting the view mode it
    // reports must reproduce the turned matrix, which shows the view now faces that side.
    ASSERT_TRUE(s->pointPickFrame(faced, Vector2(kWidth / 2, kHeight / 2)));
    const zqmesh::Matrix4 turned = s->getViewMatrix();
    s->setView(faced);
    EXPECT_EQ(s->getViewMatrix(), turned);

    // Over a model the double click changes nothing.
    sm->setViewMode(graph::VM_DEFAULT);
    // The cube is stored in the fixture member so that TearDown releases it.
    cube = addCube(0, 0);
    const Vector2 p = at(Vector3(0, 0, 10));
    const zqmesh::Matrix4 onModel = s->getViewMatrix();
    EXPECT_FALSE(sm->setViewMode(ix(p), iy(p)));
    EXPECT_EQ(s->getViewMatrix(), onModel);
}

TEST_F(SceneManagerPickGl, FacetHighlightOnlyForMeshModelsInModelEditing)
{
    sm->enableFacetHighlight(true);
    // (1, 1, 10) lies on the cube's top face, away from its edges.
    const Vector2 top = at(Vector3(1, 1, 10));
    EXPECT_TRUE(sm->highlightPickedFacet(top.x, top.y));
    EXPECT_TRUE(s->pickedFacet().isShown());
    // The triangle lies in the top face.
    const zqmesh::Triangle t = s->pickedFacet().triangle();
    // Each of the highlighted triangle's three vertices has z = 10 to within 1e-4, so it is a
    // top-face facet.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t.v[i].z, 10.0f, 1e-4f);

    const Vector2 nowhere = at(Vector3(40, 30, 0));
    EXPECT_FALSE(sm->highlightPickedFacet(nowhere.x, nowhere.y));
    EXPECT_FALSE(s->pickedFacet().isShown());

    // Shows the facet again so the mode change below has something to hide.
    EXPECT_TRUE(sm->highlightPickedFacet(top.x, top.y));
    sm->setRenderMode(graph::RENDER_SUPPORT, true);
    EXPECT_FALSE(s->pickedFacet().isShown()) << "a mode change hides the facet";
    EXPECT_FALSE(sm->highlightPickedFacet(top.x, top.y));
    sm->setRenderMode(graph::RENDER_MODEL, true);

    // A contour-stack model has no triangle to show.
    s->clearModel();
    auto slc = std::make_shared<graph::SlcModel>();
    // Builds a model from a stack of contours made from one square instead of from a mesh.
    slc->setData(std::make_shared<graph::RenderSlcData>(graphtest::stackOf({graphtest::square(0, 0, 5)}, 100)));
    em->addModel({slc}, graph::ET_DEFAULT, false);
    sm->render();
    graph::PickInfo hit;
    // The model pick does hit the stack at this point, so the false from highlightPickedFacet
    // below comes from the model kind and not from a miss.
    ASSERT_TRUE(s->pointPickModel(hit, top)) << "the stack is under the point";
    EXPECT_FALSE(sm->highlightPickedFacet(top.x, top.y));
    EXPECT_FALSE(s->pickedFacet().isShown());
    EXPECT_TRUE(sm->hasSlcModel());
}

} // namespace

namespace {

class SceneManagerViewGl : public ManagerFixture {};

// Turns keep the picked models' centre (the origin when nothing is picked)
// where it is in the window, and move everything else.
TEST_F(SceneManagerViewGl, TurnsAboutThePickedModelsAndPansWithTheMouse)
{
    // The cube's centre is away from the origin, so a turn about one of them moves the other on
    // screen.
    const ModelPtr cube = addCube(20, 10);
    struct Turn {
        const char* name;
        std::function<void(graph::SceneManager&)> turn;
    };
    const std::vector<Turn> turns = {
        {"yaw", [](graph::SceneManager& m) { m.yaw(25); }},
        {"pitch", [](graph::SceneManager& m) { m.pitch(25); }},
        {"roll", [](graph::SceneManager& m) { m.roll(25); }},
    };
    for (bool picked : {false, true}) {
        for (const Turn& t : turns) {
            SCOPED_TRACE(testing::Message() << t.name << (picked ? " about the picked model" : " about the origin"));
            sm->setViewMode(graph::VM_DEFAULT);
            sm->clearPickedModels();
            if (picked)
                sm->toggleModel(cube);
            // With the cube picked, the turn pivots on its box centre and the origin is the point
            // that must move. With nothing picked, the origin is the pivot and (30, 20, 10) must
            // move.
            const Vector3 centre = picked ? cube->aabb().getCenter() : Vector3(0, 0, 0);
            const Vector3 elsewhere = picked ? Vector3(0, 0, 0) : Vector3(30, 20, 10);
            const Vector2 centreBefore = at(centre);
            const Vector2 elsewhereBefore = at(elsewhere);
            t.turn(*sm);
            const Vector2 centreAfter = at(centre);
            const Vector2 elsewhereAfter = at(elsewhere);
            // The pivot may drift by at most 0.05 pixels, while the other point must move by more
            // than 5 pixels.
            EXPECT_NEAR(centreAfter.x, centreBefore.x, 0.05f);
            EXPECT_NEAR(centreAfter.y, centreBefore.y, 0.05f);
            EXPECT_GT(std::hypot(elsewhereAfter.x - elsewhereBefore.x, elsewhereAfter.y - elsewhereBefore.y), 5.0f);
        }
    }

    sm->setViewMode(graph::VM_DEFAULT);
    const Vector2 before = at(Vector3(0, 0, 0));
    // The origin moves by the first window point minus the second: 300 - 250 = 50 in x and 200 -
    // 180 = 20 in y.
    sm->translate(300, 200, 250, 180);
    const Vector2 after = at(Vector3(0, 0, 0));
    EXPECT_NEAR(after.x - before.x, 50.0f, 0.5f);
    EXPECT_NEAR(after.y - before.y, 20.0f, 0.5f);

    // Zoom about a window point keeps the scene point under it.
    const Vector3 spot(10, 10, 0);
    const Vector2 under = at(spot);
    sm->mouseScale(under.x, under.y, 1.5f);
    EXPECT_NEAR(at(spot).x, under.x, 0.05f);
    EXPECT_NEAR(at(spot).y, under.y, 0.05f);
    EXPECT_FLOAT_EQ(s->scaleFactor(), 1.5f);
}

} // namespace
