/*
 * Drives the edit manager's gizmo drags the way the view does, against a 20 x 10 x 4 box named bar
 * that SetUp adds to the scene and picks. window turns a scene point into rounded window pixels
 * with sceneToViewport. drag feeds a path to beginDragPickedModel, dragPickedModel and
 * endDragPickedModel, in that order. The tests check which gizmo or cut plane each dragging mode
 * puts in the scene, and that drags with nothing to act on leave no history step and no box
 * change. They also check that move, lift, rotate and scale drags each record one command that
 * undo and redo reverse.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditManagerTestScene.h"
#include "Maths.h"
#include "ModelManipulation.h"
#include "MoveCommand.h"
#include "PickContainer.h"
#include "RotateCommand.h"
#include "ScaleCommand.h"

// Gizmo drags driven as the view drives them: a press, moves and a release
// at window points (origin at the bottom left) computed from scene points.

namespace {

using edittest::EditManagerTest;
using edittest::nameOf;
using edittest::newestStep;
using edittest::stepCount;
using graph::ModelPtr;
using graphtest::picks;
using zqmesh::AABB;
using zqmesh::Vector2;
using zqmesh::Vector3;

// A window point in whole pixels, as the view hands them to the edit manager.
struct Point {
    int x = 0;
    int y = 0;
};

class EditManagerDragGl : public EditManagerTest {
protected:
    void SetUp() override
    {
        EditManagerTest::SetUp();
        // 20 x 10 x 4: a quarter turn shows in its box.
        bar = std::make_shared<graph::MeshModel>(graphtest::meshOf(testkit::box({-10, -5, 0}, {10, 5, 4}), "bar"));
        s->addModel(bar);
        // Drags act on what is picked; the 'nothing picked' case below clears this and picks bar
        // again.
        pick({bar});
    }

    void TearDown() override
    {
        // DM_NONE leaves neither a gizmo nor a cut plane in the scene, as the first test checks,
        // so none outlives the test.
        edit.setDraggingMode(graph::DM_NONE);
        EditManagerTest::TearDown();
    }

    Point window(const Vector3& p) const
    {
        // sceneToViewport gives fractional pixels and lround takes the nearest, so a point can be
        // half a pixel off on each axis; the expected moves below allow about a unit of slack for
        // this.
        const Vector3 w = s->sceneToViewport(p);
        return {static_cast<int>(std::lround(w.x)), static_cast<int>(std::lround(w.y))};
    }

    // Press at the first point, move through the others, release at the last.
    void drag(const std::vector<Point>& path, bool vertical = false)
    {
        // The press point is also the first move, so every drag starts with a move of zero length.
        edit.beginDragPickedModel(path.front().x, path.front().y);
        for (const Point& p : path)
            edit.dragPickedModel(p.x, p.y, vertical);
        edit.endDragPickedModel();
    }

    AABB box() const { return bar->allAABB(); }

    std::shared_ptr<graph::MeshModel> bar;
};

void expectNear(const Vector3& got, const Vector3& want, float tolerance, const std::string& what)
{
    // Compared component by component so a failure names the axis.
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << what << " [" << i << "]";
}

TEST_F(EditManagerDragGl, ModeHandsTheSceneTheGizmoOrTheCutPlane)
{
    struct Case {
        int mode;
        graph::DraggingMode reported;
        bool gizmo;
        bool cutPlane;
    };
    // Modes 1 to 3 put in a gizmo that reports the same mode, and 4 puts in the cut plane but
    // reports DM_NONE. 0, 9 and -1 give neither.
    const Case cases[] = {
        {1, graph::DM_MOVE, true, false}, {2, graph::DM_ROTATE, true, false}, {3, graph::DM_SCALE, true, false},
        {4, graph::DM_NONE, false, true}, {0, graph::DM_NONE, false, false}, {9, graph::DM_NONE, false, false},
        {-1, graph::DM_NONE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The cast lets integers outside the named modes reach setDraggingMode.
        edit.setDraggingMode(static_cast<graph::DraggingMode>(c.mode));
        EXPECT_EQ(edit.getDraggingMode(), c.reported);
        EXPECT_EQ(s->modelManipulation() != nullptr, c.gizmo);
        if (c.gizmo) {
            EXPECT_EQ(s->modelManipulation()->getDraggingMode(), c.reported);
        }
        EXPECT_EQ(s->cutPlane() != nullptr, c.cutPlane);
    }
    // The rotate gizmo shows its rings around the picked model.
    edit.setDraggingMode(graph::DM_ROTATE);
    const graph::RotateCircle& rings = s->modelManipulation()->rotateGizmo();
    EXPECT_TRUE(rings.isShown());
    // For the bar, spanning z 0 to 4, the ring centre is expected at (0, 0, 2).
    expectNear(rings.center(), box().getCenter(), 0.001f, "ring centre");

    // A manager that goes takes its gizmo and plane out of the scene.
    {
        // A second manager on the same scene; leaving the block destroys it, and the scene is
        // expected to lose what it added.
        graph::EditManagerImpl other;
        other.setDraggingMode(graph::DM_CUT_PLANE);
        EXPECT_NE(s->cutPlane(), nullptr);
    }
    EXPECT_EQ(s->cutPlane(), nullptr);
    {
        graph::EditManagerImpl other;
        other.setDraggingMode(graph::DM_SCALE);
        EXPECT_NE(s->modelManipulation(), nullptr);
    }
    EXPECT_EQ(s->modelManipulation(), nullptr);
}

TEST_F(EditManagerDragGl, DragsThatRecordNothing)
{
    const Point centre = window(Vector3(0, 0, 0));
    const Point away = window(Vector3(15, 10, 0));
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"press and release in place",
         [&] {
             edit.setDraggingMode(graph::DM_MOVE);
             drag({centre, centre, centre});
         }},
        {"no gizmo chosen",
         [&] {
             edit.setDraggingMode(graph::DM_NONE);
             drag({centre, away});
         }},
        {"gizmo taken away after the press",
         [&] {
             edit.setDraggingMode(graph::DM_MOVE);
             // The gizmo is taken away between the press and the move and comes back before the
             // release; the release must still record nothing.
             edit.beginDragPickedModel(centre.x, centre.y);
             edit.setDraggingMode(graph::DM_NONE);
             edit.dragPickedModel(away.x, away.y, false);
             edit.setDraggingMode(graph::DM_MOVE);
             edit.endDragPickedModel();
         }},
        {"support editing",
         [&] {
             edit.setDraggingMode(graph::DM_SCALE);
             // In support render mode the scale drag is expected to leave the model alone; model
             // mode is restored for the next case.
             s->setRenderMode(graph::RENDER_SUPPORT, true);
             drag({centre, away});
             s->setRenderMode(graph::RENDER_MODEL, true);
         }},
        {"nothing picked",
         [&] {
             edit.setDraggingMode(graph::DM_MOVE);
             // bar is picked again after the drag so the checks below and the later cases find a
             // picked model.
             picks()->clearModel();
             drag({centre, away});
             pick({bar});
         }},
    };
    const AABB start = box();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // Every history stack is checked, not just the model one, by casting each index to a
        // render mode.
        for (int mode = 0; mode < graph::CommandManager::STACK_COUNT; ++mode)
            EXPECT_EQ(stepCount(stackOf(static_cast<graph::RenderMode>(mode))), 0) << "history " << mode;
        // Tolerance 0: the box must be exactly as it was.
        expectNear(box().min, start.min, 0.0f, "box");
        expectNear(box().max, start.max, 0.0f, "box");
        EXPECT_FALSE(graph::Singleton<graph::PickContainer>::instance()->getModel().empty());
        // The gizmo holds no half-made step either.
        edit.setDraggingMode(graph::DM_MOVE);
        EXPECT_FALSE(s->modelManipulation()->isDragPending());
    }
}

TEST_F(EditManagerDragGl, MoveDragIsOneStepAndShowsItsTexts)
{
    edit.setDraggingMode(graph::DM_MOVE);
    const AABB start = box();
    const Vector3 shift(12, 8, 0);
    std::vector<Point> path;
    // Five points from the origin to (12, 8, 0), a quarter of the shift apart: (0,0), (3,2),
    // (6,4), (9,6) and (12,8).
    for (int i = 0; i <= 4; ++i)
        path.push_back(window(Vector3(0, 0, 0) + shift * (i / 4.0f)));

    // Press and moves are made by hand rather than through drag(), so the texts and the box can be
    // checked before the release.
    edit.beginDragPickedModel(path.front().x, path.front().y);
    for (const Point& p : path)
        edit.dragPickedModel(p.x, p.y, false);
    graph::TextInfo x, y, z;
    edit.getDragTextInfo(x, y, z);
    EXPECT_TRUE(x.text.startsWith("X")) << x.text.toStdString();
    EXPECT_TRUE(y.text.startsWith("Y")) << y.text.toStdString();
    // A move on the plate has no Z part, so the Z text is left empty.
    EXPECT_TRUE(z.text.isEmpty()) << z.text.toStdString();
    // Where the window points meet the plate plane is where the model goes.
    const auto onPlate = [&](const Point& p) {
        // Carries a window point back to the plate plane at z = 0.
        return s->getPointOnXYPlane(Vector2(static_cast<float>(p.x), static_cast<float>(p.y)), 0.0f, true).point;
    };
    // The expected move comes from the rounded window points, so it includes their rounding; shift
    // itself is only matched within 1.
    Vector3 expected = onPlate(path.back()) - onPlate(path.front());
    expected.z = 0.0f;
    expectNear(expected, shift, 1.0f, "window points");
    // Live during the drag, and nothing recorded before the release.
    expectNear(box().min, start.min + expected, 0.01f, "during the drag");
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
    edit.endDragPickedModel();

    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 1);
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_MODEL)), nameOf<graph::MoveCommand>());
    const AABB moved = box();
    expectNear(moved.min, start.min + expected, 0.01f, "moved");
    EXPECT_FLOAT_EQ(moved.min.z, start.min.z);
    // The texts go with the drag; without a gizmo the records stay as given.
    edit.getDragTextInfo(x, y, z);
    // After the release the texts are empty again.
    EXPECT_TRUE(x.text.isEmpty());
    edit.setDraggingMode(graph::DM_NONE);
    // A marker value shows that getDragTextInfo leaves the records untouched when there is no
    // gizmo.
    x.text = "kept";
    edit.getDragTextInfo(x, y, z);
    EXPECT_EQ(x.text, "kept");

    EXPECT_TRUE(edit.undo());
    expectNear(box().min, start.min, 0.0001f, "undone");
    expectNear(box().max, start.max, 0.0001f, "undone");
    EXPECT_TRUE(edit.redo());
    expectNear(box().min, moved.min, 0.0001f, "redone");
}

TEST_F(EditManagerDragGl, VerticalMoveDragLifts)
{
    edit.setDraggingMode(graph::DM_MOVE);
    const AABB start = box();
    const Point from = window(start.getCenter());
    // Straight up in the window: the model rises, its footprint stays.
    drag({from, {from.x, from.y + 10}, {from.x, from.y + 40}}, true);
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_MODEL)), nameOf<graph::MoveCommand>());
    EXPECT_GT(box().min.z, start.min.z + 1.0f);
    EXPECT_NEAR(box().min.x, start.min.x, 0.001f);
    EXPECT_NEAR(box().min.y, start.min.y, 0.001f);
    EXPECT_TRUE(edit.undo());
    expectNear(box().min, start.min, 0.0001f, "undone");
}

TEST_F(EditManagerDragGl, RotateDragTurnsAboutThePickedRing)
{
    edit.setDraggingMode(graph::DM_ROTATE);
    graph::ModelManipulation* gizmo = s->modelManipulation();
    ASSERT_NE(gizmo, nullptr);
    const graph::RotateCircle& rings = gizmo->rotateGizmo();
    ASSERT_TRUE(rings.isShown());
    const Vector3 c = rings.center();
    const float r = rings.radius();
    auto onRing = [&](float degrees) {
        const float a = degrees * zqmesh::Math::deg2Rad;
        // A point on the ring, in the XY plane, at the given angle from +X, turned into a window
        // point.
        return window(c + Vector3(r * std::cos(a), r * std::sin(a), 0.0f));
    };
    // The view draws the rings, then picks the one under the mouse before the press.
    s->render();
    const Point from = onRing(-60);
    ASSERT_EQ(gizmo->pickRotateAxis(Vector2(static_cast<float>(from.x), static_cast<float>(from.y))),
              graph::RotateCircle::AXIS_Z);

    const AABB start = box();
    edit.beginDragPickedModel(from.x, from.y);
    // From -60 to 30 degrees is a quarter turn; the scene is rendered after each move, as the view
    // would do.
    for (const Point& p : {from, onRing(-30), onRing(0), onRing(30)}) {
        edit.dragPickedModel(p.x, p.y, false);
        s->render();
    }
    save("EditManagerDragGl.RotateDrag");
    edit.endDragPickedModel();
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 1);
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_MODEL)), nameOf<graph::RotateCommand>());
    // A quarter turn about the vertical: 20 x 10 becomes 10 x 20.
    const Vector3 size = box().getSize();
    // The 0.6 slack covers a turn slightly off 90 degrees, since the ring points are rounded to
    // pixels.
    EXPECT_NEAR(size.x, 10, 0.6);
    EXPECT_NEAR(size.y, 20, 0.6);
    EXPECT_NEAR(size.z, 4, 0.001);
    expectNear(box().getCenter(), start.getCenter(), 0.01f, "turned in place");

    EXPECT_TRUE(edit.undo());
    expectNear(box().min, start.min, 0.001f, "undone");
    expectNear(box().max, start.max, 0.001f, "undone");
}

TEST_F(EditManagerDragGl, ScaleDragFollowsTheMouseHeight)
{
    edit.setDraggingMode(graph::DM_SCALE);
    const AABB start = box();
    const Point from = window(start.getCenter());
    // 100 pixels up doubles the size.
    drag({from, {from.x + 3, from.y + 50}, {from.x + 5, from.y + 100}});
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 1);
    EXPECT_EQ(newestStep(stackOf(graph::RENDER_MODEL)), nameOf<graph::ScaleCommand>());
    expectNear(box().getSize(), start.getSize() * 2.0f, 0.001f, "scaled");
    // The bottom keeps its height while the box doubles.
    EXPECT_NEAR(box().min.z, start.min.z, 0.001f);

    EXPECT_TRUE(edit.undo());
    expectNear(box().min, start.min, 0.001f, "undone");
    expectNear(box().max, start.max, 0.001f, "undone");
}

TEST_F(EditManagerDragGl, UndoAndRedoBringTheRingsAlong)
{
    edit.setDraggingMode(graph::DM_ROTATE);
    const graph::RotateCircle& rings = s->modelManipulation()->rotateGizmo();
    const Vector3 before = rings.center();
    // This step is recorded through translatePickedModel rather than a drag; undo and redo must
    // still carry the rings with the model.
    ASSERT_TRUE(edit.translatePickedModel(20, 0, 0));
    ASSERT_TRUE(edit.undo());
    expectNear(rings.center(), before, 0.001f, "after the undo");
    ASSERT_TRUE(edit.redo());
    expectNear(rings.center(), before + Vector3(20, 0, 0), 0.001f, "after the redo");
    EXPECT_TRUE(rings.isShown());
}

} // namespace
