// The 3D view's mouse, wheel and key handling over the real scene: a view of
// the machine's build volume from the top, orthographic, with a cube and a
// sphere on the plate. Every gesture goes to the view's OpenGL viewport as a
// person's mouse would send it, and the tests check what the scene then holds.

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "BaseFrame.h"
#include "CutPlane.h"
#include "EditManager.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "GraphicsScene.h"
#include "GraphicsView.h"
#include "Model.h"
#include "ModelManager.h"
#include "ProjectManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TaskMgr.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "ViewTestKit.h"
#include "WaitEvent.h"
#include "WindowTestKit.h"

using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::Vector3;
using wintest::settle;
using wintest::waitFor;

namespace {

// Shorthands for the library scene that the view draws and for the UI state singleton. Every mode
// switch in these tests goes through that singleton, and TearDown resets it.
graph::Scene* libScene() { return viewtest::scene(); }
UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }

// The midpoint of the model's axis-aligned box. For a box from (-40, -10, 0) to (-20, 10, 20) it
// gives (-30, 0, 10). Moves, undos and pixel positions are all checked against this point.
Vector3 centreOf(const ModelPtr& model)
{
    const zqmesh::AABB& box = model->aabb();
    return (box.min + box.max) * 0.5f;
}

// Holds the task thread until released, as a long support task would.
class HoldTask : public TaskBase {
public:
    // Starts unset, so run() blocks in waitTrue until TearDown sets it or until the 20000 limit
    // runs out. Until then the task manager stays busy with this task.
    WaitEvent release{false};
    QString description() override { return "hold"; }
    void run() override { release.waitTrue(20000); }
};

// Where the camera looks from and how far it has zoomed: the window position
// of a fixed scene point, the scene's rotation and its zoom factor.
struct CameraState {
    // The position of the scene point (0, 0, 0) as sceneToViewport gives it, with y growing upward
    // and not flipped as in pixelOf. A pan therefore changes y with the opposite sign from the
    // mouse's pixel offset.
    QPointF origin;
    zqmesh::Matrix4 rotation;
    float zoom = 0;
};

// Compares all sixteen entries within 1e-5, so float noise in recomputed view matrices does not
// count as a turn. The same check finds out whether a matrix equals one of the preset side views.
bool sameRotation(const zqmesh::Matrix4& a, const zqmesh::Matrix4& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(a[r][c] - b[r][c]) > 1e-5f)
                return false;
    return true;
}

class SceneInputGl : public viewtest::ViewGl {
protected:
    // The base SetUp runs first. Its ASSERTs only leave that function, so HasFatalFailure stops
    // this one as well.
    void SetUp() override
    {
        ViewGl::SetUp();
        if (HasFatalFailure())
            return;
        // pixelOf flips y with kHeight, so the viewport must have exactly this size. The scene
        // must also start unscrolled at (0, 0), so that the overlay placed at scene (0, 0) covers
        // the viewport pixel for pixel.
        ASSERT_EQ(view->viewport()->size(), QSize(kWidth, kHeight));
        ASSERT_EQ(view->mapToScene(0, 0), QPointF(0, 0)) << "the scene lies on the view, unscrolled";
        // As in the program, a transparent overlay of the view's size lies over
        // the scene: its background lets clicks through, and its hover makes
        // the view follow the mouse without a button held.
        overlay = new QWidget;
        overlay->setAttribute(Qt::WA_TranslucentBackground);
        overlay->setStyleSheet("background: transparent;");
        overlay->resize(kWidth, kHeight);
        view->graphicsScene()->addOverlay(overlay);
        // In an orthographic top view, millimetres per pixel are the same everywhere on the plate.
        // A pixel offset of a drag therefore maps linearly to a model move.
        mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
        mgr->setTopView();
        // The two models stand 60 mm apart, centred at x = -30 and x = 30 on the y = 0 line, both
        // with their bottom on the plate. This leaves the plate around (0, 40) free for emptySpot.
        cube = addModel("cube", testkit::box({0, 0, 0}, {20, 20, 20}), -30, 0);
        sphere = addModel("sphere", testkit::uvSphere({0, 0, 0}, 10, 48, 24), 30, 0);
        ASSERT_TRUE(cube && sphere);
        // Whatever loading left picked or on the undo stack is cleared here. Tests can then expect
        // no picks at the start, and after one gesture exactly one undo step.
        mgr->clearPickedModel();
        mgr->clearUndoStack();
        // View is the mode in which a plain left drag pans the camera and a click picks.
        // CameraFollowsButtonsAndModifiers depends on this.
        ui()->setModelEditMode(MEM_VIEW, nullptr);
        settle();
    }

    void TearDown() override
    {
        // The task thread lets go of its tasks and its context before the view goes.
        for (HoldTask* t : holds) t->release.set(true);
        // The holds are released before the task manager is reset, so its thread is not left
        // blocked in waitTrue. They are deleted only after the reset, once no thread can still be
        // running them.
        Singleton<TaskMgr>::resetInstance();
        for (HoldTask* t : holds) delete t;
        Singleton<UiStateMgr>::resetInstance();
        // The fixture's model handles are dropped before the base TearDown takes down the view and
        // its scene.
        cube.reset();
        sphere.reset();
        ViewGl::TearDown();
    }

    // An STL file read by the library's loader, put on the plate centred at (x, y).
    ModelPtr addModel(const QString& name, const testkit::IndexedMesh& mesh, float x, float y)
    {
        // The mesh goes through a real binary STL file in the test temp folder. A failed write, a
        // failed load, or a load that yields other than one model returns nullptr, and SetUp's
        // ASSERT_TRUE then stops the test.
        const QString path = QDir(apptest::testTemp()).filePath(name + ".stl");
        if (!testkit::writeBinaryStl(path.toStdString(), mesh))
            return nullptr;
        ModelPtrs loaded;
        bool meshError = false;
        if (models->loadModel(loaded, meshError, path, nullptr, nullptr) != 0 || loaded.size() != 1)
            return nullptr;
        edit->addModel(loaded, graph::ET_SECOND, false);
        const ModelPtr model = loaded.front();
        const Vector3 c = centreOf(model);
        // Shifts the box centre's x and y onto (x, y) and the box bottom onto z = 0. If the loaded
        // box spans 0 to 20 on each axis, the target (-30, 0) gives a shift of (-40, -10, 0).
        model->translate(Vector3(x - c.x, y - c.y, -model->aabb().min.z), true);
        return model;
    }

    // ---- Positions: the viewport pixel over a scene point, and back ----
    static QPoint pixelOf(const Vector3& p)
    {
        // sceneToViewport counts y upward from the bottom, while Qt counts pixel rows downward
        // from the top. A window y of 0 becomes row kHeight - 1, the lowest row, and both
        // coordinates are rounded to the nearest pixel.
        const Vector3 w = libScene()->sceneToViewport(p);
        return QPoint(int(std::lround(w.x)), kHeight - 1 - int(std::lround(w.y)));
    }
    // overCentre aims at the box centre, which suits side and bottom views. overTop aims at the
    // middle of the box's top face, which a top view shows first: the top of the cube, or the pole
    // of the sphere.
    static QPoint overCentre(const ModelPtr& model) { return pixelOf(centreOf(model)); }
    static QPoint overTop(const ModelPtr& model)
    {
        const zqmesh::AABB& box = model->aabb();
        return pixelOf(Vector3((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, box.max.z));
    }
    // Millimetres on the plate per pixel of the view.
    static float mmPerPixel()
    {
        // Measures 100 mm along x on the plate in pixels. If that span is 250 pixels, the result
        // is 0.4 mm per pixel. hypot keeps the result right in any preset view, including the
        // front view used by the Shift test.
        const QPoint a = pixelOf(Vector3(0, 0, 0));
        const QPoint b = pixelOf(Vector3(100, 0, 0));
        return 100.0f / float(std::hypot(b.x() - a.x(), b.y() - a.y()));
    }
    // An empty spot of the plate, away from both models.
    static QPoint emptySpot() { return pixelOf(Vector3(0, 40, 0)); }

    static CameraState camera()
    {
        // Only the origin point is projected. Its shift shows a pan, the view matrix shows an
        // orbit, and scaleFactor shows a zoom.
        const Vector3 w = libScene()->sceneToViewport(Vector3(0, 0, 0));
        return {QPointF(w.x, w.y), libScene()->getViewMatrix(), libScene()->scaleFactor()};
    }

    std::set<std::string> picked() const
    {
        // Only the two fixture models are looked at, so the set holds at most "cube" and "sphere".
        std::set<std::string> names;
        if (cube->isPicked())
            names.insert("cube");
        if (sphere->isPicked())
            names.insert("sphere");
        return names;
    }

    // ---- A person's mouse on the viewport ----
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods)
    {
        // The event carries both the local and the global position and is delivered synchronously
        // to the viewport. Every check that follows a gesture therefore sees its full effect
        // without waiting.
        QWidget* vp = view->viewport();
        QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, buttons, mods);
        QApplication::sendEvent(vp, &e);
    }
    // A press names its button both as the cause and as the only button held.
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, pos, button, button, mods);
    }
    // Qt 5's QTest moves carry no buttons: the held ones go with each move here.
    void moveTo(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, buttons, mods);
    }
    // After a release nothing is held, so the held-buttons field is empty.
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
    }
    void click(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        press(pos, Qt::LeftButton, mods);
        release(pos, Qt::LeftButton, mods);
    }
    // Follows Qt's own order for a double click: press, release, double-click event, release.
    void doubleClick(QPoint pos)
    {
        click(pos);
        send(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        release(pos);
    }
    // Press, the moves in even steps, then (unless `keepHeld`) release.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier, int steps = 5,
              const std::function<void()>& midway = nullptr)
    {
        // From (100, 100) to (150, 100) in 5 steps, the moves go to x = 110, 120, 130, 140 and
        // 150. midway runs after the third move (5 / 2 + 1), with the button still held. With 4
        // steps it also runs after the third move, and with 6 steps after the fourth. The release
        // always lands on `to`.
        press(from, button, mods);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + (to - from) * i / steps, button, mods);
            if (i == steps / 2 + 1 && midway)
                midway();
        }
        release(to, button, mods);
    }
    // Only an angle delta is sent, with no pixel delta. 120 is one wheel notch, and a y delta is
    // an ordinary vertical wheel.
    void wheel(QPoint pos, QPoint angleDelta)
    {
        QWidget* vp = view->viewport();
        QWheelEvent e(QPointF(pos), QPointF(vp->mapToGlobal(pos)), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
    }

    // Screenshot of the view as it is drawn now.
    void shoot(const QString& name)
    {
        // Repaints synchronously so that the GL framebuffer holds the current state, including any
        // rectangle or line shown mid-gesture. An empty path from saveScreenImage counts as a
        // failure.
        view->viewport()->repaint();
        EXPECT_FALSE(apptest::saveScreenImage(view->glWidget()->grabFrameBuffer(), name).isEmpty());
    }

    // Enters the support mode and waits for its preparation on the task thread.
    void enterSupportMode(SupportEditMode mode)
    {
        // The support tool is chosen before the UI mode changes, so the mode starts with that
        // tool. Entering the mode starts a preparation task, and the ASSERT fails if the task does
        // not finish within the wait.
        ui()->setSupportEditMode(mode, nullptr);
        ui()->setUiMode(UM_SUPPORT, nullptr);
        ASSERT_TRUE(Singleton<TaskMgr>::instance()->waitTask(60000));
        settle();
    }

    // Holds the task thread busy until the test ends.
    void holdTaskThread()
    {
        // The task is heap-allocated and kept in holds, and TearDown releases and deletes it.
        // isBusy confirms that input is now tested against a busy task thread.
        holds.push_back(new HoldTask);
        ASSERT_TRUE(Singleton<TaskMgr>::instance()->doTask(holds.back()));
        ASSERT_TRUE(Singleton<TaskMgr>::instance()->isBusy());
    }

    // The button test puts its widgets on this overlay, so that they lie over the view's pixels.
    QWidget* overlay = nullptr; // owned by the scene
    ModelPtr cube;
    ModelPtr sphere;
    std::vector<HoldTask*> holds;
};

// The steps run in order, and each starts from the picks the previous step left. setTopView before
// each step undoes any pan made by a drag in View mode, so the pixel positions computed once above
// still hit the same models. A drag into empty space pans but leaves the picks, while a press on a
// model picks it even when the release lands elsewhere.
TEST_F(SceneInputGl, ClicksPickModels)
{
    using Names = std::set<std::string>;
    const QPoint onCube = overTop(cube);
    const QPoint onSphere = overTop(sphere);
    const QPoint empty = emptySpot();
    const struct {
        const char* what;
        std::function<void()> gesture;
        Names expected;
    } steps[] = {
        {"click on the cube", [&] { click(onCube); }, {"cube"}},
        {"Ctrl click on the sphere adds it", [&] { click(onSphere, Qt::ControlModifier); }, {"cube", "sphere"}},
        {"Ctrl click on the cube takes it out", [&] { click(onCube, Qt::ControlModifier); }, {"sphere"}},
        {"Ctrl click into empty space keeps the picks", [&] { click(empty, Qt::ControlModifier); }, {"sphere"}},
        {"Ctrl with Shift is not Ctrl: a click replaces", [&] { click(onCube, Qt::ControlModifier | Qt::ShiftModifier); },
         {"cube"}},
        {"click into empty space clears", [&] { click(empty); }, {}},
        {"press on a model, release elsewhere", [&] { drag(onSphere, empty); }, {"sphere"}},
        {"press into empty space, release elsewhere", [&] { drag(empty, empty + QPoint(30, 20)); }, {"sphere"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        mgr->setTopView();
        s.gesture();
        EXPECT_EQ(picked(), s.expected);
    }
}

TEST_F(SceneInputGl, MoveDragsThePickedModelAsOneUndoStep)
{
    // In Move mode a left drag on a picked model moves it, so the plain click first makes the cube
    // the only pick.
    ui()->setModelEditMode(MEM_MOVE, nullptr);
    click(overTop(cube));
    ASSERT_EQ(picked(), (std::set<std::string>{"cube"}));
    const Vector3 start = centreOf(cube);
    const CameraState before = camera();
    const QPoint from = overTop(cube);
    // 50 pixels to the right in five moves. The screenshot is taken after the third move, while
    // the cube is still held.
    drag(from, from + QPoint(50, 0), Qt::LeftButton, Qt::NoModifier, 5, [&] { shoot("drag-texts"); });
    // Tolerances are half a pixel in millimetres. The move must follow the cursor along x only,
    // with no drift in y.
    EXPECT_NEAR(centreOf(cube).x - start.x, 50 * mmPerPixel(), 0.5f * mmPerPixel());
    EXPECT_NEAR(centreOf(cube).y, start.y, 0.5f * mmPerPixel());
    EXPECT_NEAR(cube->aabb().min.z, 0, 1e-4) << "it stays on the plate";
    EXPECT_EQ(camera().origin, before.origin) << "the camera stays";
    EXPECT_EQ(picked(), (std::set<std::string>{"cube"}));

    // SetUp cleared the undo stack and a pick adds no step. So a single undo returning the cube
    // and leaving nothing to undo shows that the five moves made one step.
    ASSERT_TRUE(mgr->canUndoEdit());
    mgr->undoEdit();
    EXPECT_NEAR(centreOf(cube).x, start.x, 1e-3);
    EXPECT_FALSE(mgr->canUndoEdit()) << "the whole drag is one step";
}

TEST_F(SceneInputGl, MoveDragWithoutPicksDoesNothing)
{
    // Nothing is picked here. The drag starts on the empty plate, where Move mode neither pans nor
    // orbits.
    ui()->setModelEditMode(MEM_MOVE, nullptr);
    const Vector3 cubeAt = centreOf(cube);
    const Vector3 sphereAt = centreOf(sphere);
    const CameraState before = camera();
    const QPoint from = emptySpot();
    drag(from, from + QPoint(60, 30));
    // Exact equality, because nothing may move at all, not even by rounding.
    EXPECT_EQ(centreOf(cube), cubeAt);
    EXPECT_EQ(centreOf(sphere), sphereAt);
    EXPECT_EQ(camera().origin, before.origin) << "no pan in the gizmo mode";
    EXPECT_TRUE(sameRotation(camera().rotation, before.rotation)) << "no orbit either";
    EXPECT_FALSE(mgr->canUndoEdit());
}

// Supports under the model, made as the support tools make them.
#define ADD_SUPPORTS(model)                                                                       \
    do {                                                                                          \
        const support::SupportParam param = view->graphicsScene()->getSupportParam();             \
        mgr->setRenderMode(graph::RENDER_SUPPORT);                                                \
        ASSERT_EQ(edit->prepareForSupport(param, nullptr, nullptr), 0);                           \
        graph::SupportPtrs made;                                                                  \
        ASSERT_EQ(edit->generateSupport(made, {model}, param, nullptr, nullptr), 0);              \
        ASSERT_FALSE(made.empty());                                                               \
        ASSERT_TRUE(edit->addSupport(made));                                                      \
        mgr->setRenderMode(graph::RENDER_MODEL);                                                  \
        ASSERT_FALSE(model->supports().empty());                                                  \
        mgr->clearUndoStack();                                                                    \
    } while (false)

// Seen from the front, an upward Shift drag lifts a model (its first step
// only takes the height under the cursor); a model standing on supports is
// never lifted off them: from its first step on it moves over the plate.
TEST_F(SceneInputGl, ShiftMoveDragLiftsOnlyModelsWithoutSupports)
{
    // Only the sphere gets supports. The macro clears the undo stack afterwards, so the undo at
    // the end of each case undoes only the drag. In the front view, screen up is +z and screen
    // right is +x.
    ADD_SUPPORTS(sphere);
    ui()->setModelEditMode(MEM_MOVE, nullptr);
    mgr->setFrontView();
    const float mm = mmPerPixel();
    const struct {
        const char* what;
        ModelPtr model;
        bool lifts;
    } cases[] = {
        {"a model without supports", cube, true},
        {"a model on supports", sphere, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain click replaces the pick, so only this case's model follows the drag.
        click(overCentre(c.model));
        ASSERT_TRUE(c.model->isPicked());
        const float startZ = c.model->aabb().min.z;
        const float startX = centreOf(c.model).x;
        const QPoint from = overCentre(c.model);
        press(from, Qt::LeftButton, Qt::ShiftModifier);
        // The first Shift step is 10 pixels right and 10 up. A free model stays put, since this
        // step only takes the height under the cursor. A model on supports already moves its 10
        // pixels along x.
        moveTo(from + QPoint(10, -10), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_NEAR(c.model->aabb().min.z, startZ, 1e-4) << "the first step lifts nothing";
        EXPECT_NEAR(centreOf(c.model).x - startX, c.lifts ? 0 : 10 * mm, 0.5f * mm);
        // From the first step to here the cursor rises 30 pixels and moves 20 to the right. A free
        // model rises 30 pixels' worth of millimetres, within one pixel, and does not move
        // sideways. The supported sphere, 30 pixels right of its start, moves 30 pixels' worth
        // along x.
        moveTo(from + QPoint(30, -40), Qt::LeftButton, Qt::ShiftModifier);
        release(from + QPoint(30, -40), Qt::LeftButton, Qt::ShiftModifier);
        if (c.lifts) {
            EXPECT_NEAR(c.model->aabb().min.z - startZ, 30 * mm, mm) << "lifted from the first step's height";
            EXPECT_NEAR(centreOf(c.model).x, startX, 1e-3) << "straight up";
        } else {
            EXPECT_NEAR(c.model->aabb().min.z, startZ, 1e-4) << "it stays on its supports";
            EXPECT_NEAR(centreOf(c.model).x - startX, 30 * mm, 0.5f * mm) << "it moves over the plate instead";
        }
        // One undo restores both height and position, so the press, both moves and the release
        // made a single step.
        mgr->undoEdit();
        EXPECT_NEAR(c.model->aabb().min.z, startZ, 1e-4);
        EXPECT_NEAR(centreOf(c.model).x, startX, 1e-3);
    }
}

TEST_F(SceneInputGl, CtrlDragPicksWithARectangle)
{
    // The rectangle's corners lie 5 mm outside the cube's box on the plate. Its right edge at x =
    // -15 stays clear of the sphere, whose box starts at x = 20.
    const zqmesh::AABB box = cube->aabb();
    const QPoint a = pixelOf(Vector3(box.min.x - 5, box.min.y - 5, 0));
    const QPoint b = pixelOf(Vector3(box.max.x + 5, box.max.y + 5, 0));
    GScenePainter& painter = view->graphicsScene()->painter();
    // With 4 steps, the check and the screenshot come after the third move, while Ctrl and the
    // button are held.
    drag(a, b, Qt::LeftButton, Qt::ControlModifier, 4, [&] {
        EXPECT_TRUE(painter.isDrawingPickRect());
        shoot("pick-rectangle");
    });
    EXPECT_FALSE(painter.isDrawingPickRect());
    EXPECT_EQ(picked(), (std::set<std::string>{"cube"}));

    mgr->clearPickedModel();
    const QPoint spot = emptySpot();
    // A press and a move to the same pixel still start a rectangle, and its release must pick
    // nothing.
    press(spot, Qt::LeftButton, Qt::ControlModifier);
    moveTo(spot, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(painter.isDrawingPickRect()) << "a rectangle of no size";
    release(spot, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(painter.isDrawingPickRect());
    EXPECT_TRUE(picked().empty()) << "picks nothing";
}

TEST_F(SceneInputGl, CtrlShiftDragIsNeitherCtrlNorShift)
{
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    // The sphere is picked first, so that a wrong reading of Ctrl or Shift would show as a change
    // in the picks.
    click(overTop(sphere));
    // In View: a pan, not a rectangle and not an orbit.
    const CameraState before = camera();
    const QPoint from = emptySpot();
    drag(from, from + QPoint(40, 25), Qt::LeftButton, both);
    // A drag of (40, 25) pixels moves the origin by (40, -25) in the origin's y-up coordinates.
    EXPECT_NEAR(camera().origin.x() - before.origin.x(), 40, 1.0);
    EXPECT_NEAR(camera().origin.y() - before.origin.y(), -25, 1.0);
    EXPECT_TRUE(sameRotation(camera().rotation, before.rotation));
    EXPECT_EQ(picked(), (std::set<std::string>{"sphere"}));

    // In Move with a model picked: the model goes over the plate.
    mgr->setTopView();
    ui()->setModelEditMode(MEM_MOVE, nullptr);
    const Vector3 start = centreOf(sphere);
    const QPoint on = overTop(sphere);
    drag(on, on + QPoint(-30, 0), Qt::LeftButton, both);
    EXPECT_NEAR(centreOf(sphere).x - start.x, -30 * mmPerPixel(), 0.5f * mmPerPixel());
    EXPECT_NEAR(sphere->aabb().min.z, 0, 1e-4);
}

TEST_F(SceneInputGl, CameraFollowsButtonsAndModifiers)
{
    enum Expect { Pan, Orbit };
    const struct {
        const char* what;
        ModelEditMode editMode;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        Expect expect;
    } cases[] = {
        {"right with Shift pans", MEM_MOVE, Qt::RightButton, Qt::ShiftModifier, Pan},
        {"right with Ctrl orbits", MEM_MOVE, Qt::RightButton, Qt::ControlModifier, Orbit},
        {"right alone orbits", MEM_VIEW, Qt::RightButton, Qt::NoModifier, Orbit},
        {"middle pans", MEM_MOVE, Qt::MiddleButton, Qt::NoModifier, Pan},
        {"middle with Ctrl pans", MEM_VIEW, Qt::MiddleButton, Qt::ControlModifier, Pan},
        {"left pans in View", MEM_VIEW, Qt::LeftButton, Qt::NoModifier, Pan},
        {"left with Shift orbits in View", MEM_VIEW, Qt::LeftButton, Qt::ShiftModifier, Orbit},
    };
    // Each case sets its edit mode, restores the top view and drags (30, -20) pixels from the
    // empty spot. Moving the cursor up 20 pixels raises the origin by 20 in its y-up coordinates,
    // so a pan shows as (+30, +20). An orbit only has to change the rotation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui()->setModelEditMode(c.editMode, nullptr);
        mgr->setTopView();
        const CameraState before = camera();
        const QPoint from = emptySpot();
        drag(from, from + QPoint(30, -20), c.button, c.mods);
        const CameraState after = camera();
        if (c.expect == Pan) {
            EXPECT_NEAR(after.origin.x() - before.origin.x(), 30, 1.0);
            EXPECT_NEAR(after.origin.y() - before.origin.y(), 20, 1.0);
            EXPECT_TRUE(sameRotation(after.rotation, before.rotation));
        } else {
            EXPECT_FALSE(sameRotation(after.rotation, before.rotation));
        }
        // No button and modifier pair zooms. Since SetUp picked nothing and no case clicks a
        // model, the picks stay empty.
        EXPECT_FLOAT_EQ(after.zoom, before.zoom);
        EXPECT_TRUE(picked().empty()) << "the camera picks nothing";
    }
}

TEST_F(SceneInputGl, WheelZoomsAboutTheCursor)
{
    const struct {
        const char* what;
        QPoint delta;
        float factor;
    } cases[] = {
        {"one notch up", {0, 120}, 1.1f},
        {"two notches down", {0, -240}, 1 / 1.21f},
        {"a sideways wheel", {120, 0}, 1.0f},
    };
    // The centre of the cube's top face, so the cursor sits over the cube in the top view. One
    // notch scales the zoom by 1.1, and two notches down give 1 / (1.1 × 1.1) = 1 / 1.21. A
    // sideways wheel leaves the zoom unchanged.
    const Vector3 target(-30, 0, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mgr->setTopView();
        const CameraState before = camera();
        const QPoint at = pixelOf(target);
        wheel(at, c.delta);
        // The ratio is taken against the zoom read after setTopView, so it does not depend on what
        // earlier cases left.
        EXPECT_NEAR(camera().zoom / before.zoom, c.factor, 1e-4);
        const QPoint still = pixelOf(target);
        // The target is reprojected after the zoom and may drift at most 2 pixels. The scroll bars
        // must stay at 0, since the zoom happens in the GL scene and not by scrolling the graphics
        // view.
        EXPECT_LE((still - at).manhattanLength(), 2) << "the point under the cursor stays there";
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    }
}

TEST_F(SceneInputGl, FreeCutDrawsACutPlane)
{
    // In Cut mode with the free direction, a left drag draws a cut line instead of moving the
    // model. The cube must be picked first.
    ui()->setModelEditMode(MEM_CUT, nullptr);
    ui()->setModelCutDir(MCD_FREE, nullptr);
    click(overTop(cube));
    ASSERT_EQ(picked(), (std::set<std::string>{"cube"}));
    GScenePainter& painter = view->graphicsScene()->painter();

    // A zero-length line: no plane.
    const QPoint left = pixelOf(Vector3(-50, 3, 0));
    // A press and a move to the same pixel start a line. Released there, it is a dot: no plane,
    // and the release acts as a click into empty space, which clears the pick.
    press(left);
    moveTo(left, Qt::LeftButton);
    EXPECT_TRUE(painter.isDrawingCutLine());
    release(left);
    EXPECT_FALSE(painter.isDrawingCutLine());
    const graph::CutPlane* plane = libScene()->cutPlane();
    EXPECT_TRUE(!plane || !plane->isShown()) << "no plane from a dot";
    EXPECT_TRUE(picked().empty()) << "a dot is a click into empty space";

    // The dot cleared the pick, so the cube is picked again before the real line.
    click(overTop(cube));

    // A line across the cube, left to right, seen from the top.
    const QPoint right = pixelOf(Vector3(-10, 3, 0));
    drag(left, right, Qt::LeftButton, Qt::NoModifier, 4, [&] {
        EXPECT_TRUE(painter.isDrawingCutLine());
        shoot("cut-line");
    });
    EXPECT_FALSE(painter.isDrawingCutLine());
    plane = libScene()->cutPlane();
    ASSERT_TRUE(plane && plane->isShown());
    const Vector3 n = plane->plane().normal;
    EXPECT_NEAR(std::abs(n.y), 1, 1e-3) << "a plane through the drawn line, upright";
    EXPECT_EQ(picked(), (std::set<std::string>{"cube"}));
}

TEST_F(SceneInputGl, DoubleClickLaysTheClickedFaceOnThePlatform)
{
    // Rotate mode with snapping: a double click on a face turns that face down onto the plate.
    ui()->setModelEditMode(MEM_ROTATE, nullptr);
    ui()->setModelRotateMode(MRM_SNAP, nullptr);
    const CameraState before = camera();
    doubleClick(overTop(cube));
    // The top face now faces the plate.
    const Vector3 up = cube->rotation() * Vector3(0, 0, 1);
    // The cube's local up axis now points down, and its box bottom is back on the plate. So the
    // double click turned the cube and also set it back down.
    EXPECT_NEAR(up.z, -1, 1e-4);
    EXPECT_NEAR(cube->aabb().min.z, 0, 1e-3);
    EXPECT_TRUE(sameRotation(camera().rotation, before.rotation)) << "a double click on a model keeps the view";
    ASSERT_TRUE(mgr->canUndoEdit());
    // One undo brings the top face back up and leaves nothing more to undo.
    mgr->undoEdit();
    EXPECT_NEAR((cube->rotation() * Vector3(0, 0, 1)).z, 1, 1e-4);
    EXPECT_FALSE(mgr->canUndoEdit()) << "one step";
}

TEST_F(SceneInputGl, DoubleClickRefusesToTurnAModelOnSupports)
{
    // Supports are made only under the sphere. The macro clears the undo stack, so the final check
    // sees only what the double click did.
    ADD_SUPPORTS(sphere);
    ui()->setModelEditMode(MEM_ROTATE, nullptr);
    ui()->setModelRotateMode(MRM_SNAP, nullptr);
    // The rotation is kept so that the sphere's up axis can be compared after the refused double
    // click.
    const zqmesh::Matrix3 turn = sphere->rotation();
    // Queues an Escape answer for the next modal dialog, and seen records that dialog's labels.
    // The double click must open a message and must not turn anything.
    auto seen = apptest::answerModal(apptest::pressKey(Qt::Key_Escape));
    doubleClick(overTop(sphere));
    ASSERT_TRUE(seen->answered);
    EXPECT_TRUE(seen->labels.contains(TextMgr::text(TI_366_MODLE_WITH_SUPPORTS_CANNOT)))
        << seen->labels.join("|").toStdString();
    // Pins the exact text of the message the dialog must show.
    EXPECT_EQ(TextMgr::text(TI_366_MODLE_WITH_SUPPORTS_CANNOT),
              "Modle with supports cannot support function of Surface to Platform.");
    const Vector3 up = sphere->rotation() * Vector3(0, 0, 1);
    const Vector3 upBefore = turn * Vector3(0, 0, 1);
    EXPECT_NEAR((up - upBefore).length(), 0, 1e-6) << "nothing turns";
    EXPECT_FALSE(mgr->canUndoEdit());
}

// Supports hang from the models' undersides: the models float 5 mm above the
// plate and the view looks up from below.
class SupportInputGl : public SceneInputGl {
protected:
    // Both models are raised 5 mm after the base SetUp has placed them. The cube then spans z 5 to
    // 25 and the sphere's centre is at z = 15, leaving room for supports below.
    void SetUp() override
    {
        SceneInputGl::SetUp();
        if (HasFatalFailure())
            return;
        cube->translate(Vector3(0, 0, 5), true);
        sphere->translate(Vector3(0, 0, 5), true);
    }
    void lookFromBelow()
    {
        // The bottom view shows the undersides, where clicks in Add mode place supports. settle
        // lets the view catch up before pixel positions are taken.
        mgr->setBottomView();
        settle();
    }
    // supports counts the supports on all models through the manager. previewShown checks whether
    // the scene currently holds a preview support.
    int supports() { return mgr->getModelSupportCnt(); }
    bool previewShown() { return bool(libScene()->previewSupport()); }
    void pressControlKey()
    {
        // The key goes to the view itself, as a real key press would, and not to the viewport.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QApplication::sendEvent(view.get(), &key);
    }
};

TEST_F(SupportInputGl, AddModeClicksHoversAndDrags)
{
    enterSupportMode(SEM_ADD);
    lookFromBelow();
    const QPoint onSphere = overCentre(sphere);
    const QPoint onCube = overCentre(cube);

    // A hover with no button held shows a preview and adds nothing.
    moveTo(onSphere);
    EXPECT_TRUE(previewShown()) << "hover shows where a click would add one";
    EXPECT_EQ(supports(), 0) << "and adds none";
    pressControlKey();
    EXPECT_FALSE(previewShown()) << "the Control key drops the preview";
    // The move carries the Control modifier, so the preview must stay hidden while Ctrl is held.
    moveTo(onSphere + QPoint(1, 0), Qt::NoButton, Qt::ControlModifier);
    EXPECT_FALSE(previewShown()) << "with Ctrl held a hover shows no preview";

    click(onSphere);
    EXPECT_EQ(supports(), 1) << "a click adds one";
    EXPECT_FALSE(sphere->supports().empty());

    // Seen from the front, a Ctrl drag from the sphere's underside steeply down
    // to that support draws a support resting on it.
    mgr->setFrontView();
    settle();
    const Vector3 c = centreOf(sphere);
    // A point on the sphere's surface, 9.5 mm below its centre and 1 mm to the left. Its y offset
    // of sqrt(100 - 1 - 90.25) ≈ 2.96 mm puts it at a distance of exactly the radius 10, on the
    // side toward negative y.
    const float dz = -9.5f, dx = -1;
    const Vector3 underside(c.x + dx, c.y - std::sqrt(100 - dx * dx - dz * dz), c.z + dz);
    const QPoint from = pixelOf(underside);
    // The end point lies near the plate, 0.5 mm in front of the sphere's centre line, where the
    // first support stands.
    const QPoint to = pixelOf(Vector3(c.x, c.y - 0.5f, 1.5f));
    // In six steps, the preview is checked and the screenshot taken after the fourth move.
    drag(from, to, Qt::LeftButton, Qt::ControlModifier, 6, [&] {
        EXPECT_TRUE(previewShown()) << "the support follows the cursor";
        shoot("drawn-support");
    });
    EXPECT_EQ(supports(), 2) << "a support drawn from the model down to a support";
    EXPECT_FALSE(previewShown());
    // Restores the bottom view, so that onCube, computed in that view, is right again.
    lookFromBelow();

    // A Ctrl drag that starts off the models draws nothing, and moves no camera.
    const CameraState before = camera();
    // Starting on the empty plate, the Ctrl drag must neither draw a support nor pan.
    drag(emptySpot(), onCube, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(supports(), 2);
    EXPECT_EQ(camera().origin, before.origin);
    shoot("supports");
}

TEST_F(SupportInputGl, BusyTaskThreadBlocksSupportEdits)
{
    enterSupportMode(SEM_ADD);
    lookFromBelow();
    const QPoint onSphere = overCentre(sphere);
    // From here on the task thread is busy until TearDown. Clicks, hovers and drawn supports must
    // all be ignored, while the camera still moves.
    holdTaskThread();
    click(onSphere);
    EXPECT_EQ(supports(), 0) << "no click adds a support during a task";
    moveTo(onSphere + QPoint(2, 0));
    EXPECT_FALSE(previewShown()) << "nor is one previewed";
    drag(onSphere, overCentre(cube), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(supports(), 0) << "nor drawn";
    // The camera stays free.
    const CameraState before = camera();
    // A middle drag pans, so the origin must change.
    drag(emptySpot(), emptySpot() + QPoint(20, 0), Qt::MiddleButton);
    EXPECT_NE(camera().origin, before.origin);
}

TEST_F(SupportInputGl, DeleteModeClicksAndRectangles)
{
    enterSupportMode(SEM_ADD);
    lookFromBelow();
    const QPoint a = overCentre(sphere);
    const QPoint b = overCentre(cube);
    // One support under each model, placed in Add mode from below.
    click(a);
    click(b);
    ASSERT_EQ(supports(), 2);

    ui()->setSupportEditMode(SEM_DELETE, nullptr);
    // The first click in Delete mode hits the sphere's support, which lies in front of the sphere
    // when seen from below.
    click(a);
    EXPECT_EQ(supports(), 1) << "a click on a support removes it";
    EXPECT_TRUE(sphere->supports().empty());
    click(emptySpot());
    EXPECT_EQ(supports(), 1) << "a click into empty space removes nothing";

    // A Ctrl drag around the cube picks its support.
    const zqmesh::AABB box = cube->aabb();
    // Corners 4 mm outside the cube's box. In Delete mode the rectangle only picks the support,
    // and the count stays at 1.
    const QPoint c0 = pixelOf(Vector3(box.min.x - 4, box.min.y - 4, 0));
    const QPoint c1 = pixelOf(Vector3(box.max.x + 4, box.max.y + 4, 0));
    EXPECT_EQ(mgr->getPickedSupportCnt(), 0);
    drag(c0, c1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(mgr->getPickedSupportCnt(), 1);
    EXPECT_EQ(supports(), 1) << "picked, not removed";
}

TEST_F(SupportInputGl, ModelSelectModePicksModels)
{
    // Here the supports tool picks models: a click replaces the pick and Ctrl adds to it.
    enterSupportMode(SEM_MODEL_SELECT);
    lookFromBelow();
    click(overCentre(cube));
    EXPECT_EQ(picked(), (std::set<std::string>{"cube"}));
    click(overCentre(sphere), Qt::ControlModifier);
    EXPECT_EQ(picked(), (std::set<std::string>{"cube", "sphere"}));
    // Unlike View mode, a Ctrl click into empty space here clears all picks.
    click(emptySpot(), Qt::ControlModifier);
    EXPECT_TRUE(picked().empty()) << "here a click into empty space clears, Ctrl or not";
    EXPECT_EQ(supports(), 0);
}

TEST_F(SceneInputGl, HoleModeAddsAndRemovesHoles)
{
    // The hole tool is chosen before the UI mode changes, so the mode starts in Add.
    ui()->setMakeHoleMode(MHM_ADD, nullptr);
    ui()->setUiMode(UM_MAKE_HOLE, nullptr);
    settle();
    const QPoint onCube = overTop(cube);
    // Hovering over the cube's top shows a preview hole without adding one.
    moveTo(onCube);
    EXPECT_TRUE(libScene()->previewHole()) << "hover previews the hole";
    EXPECT_EQ(mgr->getHoleCnt(), 0);
    click(onCube);
    EXPECT_EQ(mgr->getHoleCnt(), 1);
    click(overTop(sphere));
    EXPECT_EQ(mgr->getHoleCnt(), 2);

    ui()->setMakeHoleMode(MHM_DELETE, nullptr);
    // In Delete mode, a click on the empty plate must leave both holes. The click on the cube
    // removes only the cube's hole.
    click(emptySpot());
    EXPECT_EQ(mgr->getHoleCnt(), 2);
    click(onCube);
    EXPECT_EQ(mgr->getHoleCnt(), 1);
    EXPECT_TRUE(cube->holes().empty());
    EXPECT_FALSE(sphere->holes().empty());
}

// Nothing in the interface enters the multi-stacking mode; set here directly.
TEST_F(SceneInputGl, BracketModeAddsAndRemovesColumns)
{
    // Adds a layer 25 high, so that the mode has a layer to place columns on.
    graph::ScaffoldPlaneParam plate;
    plate.height = 25;
    ASSERT_TRUE(mgr->addBracketLayer(plate));
    ui()->setBracketEditMode(BEM_ADD, nullptr);
    ui()->setUiMode(UM_BRACKET, nullptr);
    settle();
    const auto columns = [] { return libScene()->scaffordSupports().size(); };
    // The spot lies on the top layer's surface at (0, -30), away from the models' y range.
    // Deleting aims at the same spot where the column was added.
    const QPoint spot = pixelOf(Vector3(0, -30, libScene()->topScaffoldHeight()));
    moveTo(spot);
    EXPECT_TRUE(libScene()->previewScaffoldSupport()) << "hover previews the column";
    EXPECT_EQ(columns(), 0u);
    click(spot);
    EXPECT_EQ(columns(), 1u);

    ui()->setBracketEditMode(BEM_DELETE, nullptr);
    click(emptySpot());
    EXPECT_EQ(columns(), 1u);
    click(spot);
    EXPECT_EQ(columns(), 0u);
}

TEST_F(SceneInputGl, DoubleClickOnTheFrameTurnsTheCamera)
{
    // The four preset side views are recorded first, so that a turn of the camera can be
    // recognised as landing on one of them.
    const zqmesh::Vector3 size = libScene()->baseFrame()->size();
    std::vector<zqmesh::Matrix4> sideViews;
    const std::function<void()> presets[] = {[this] { mgr->setFrontView(); }, [this] { mgr->setBackView(); },
                                             [this] { mgr->setLeftView(); }, [this] { mgr->setRightView(); }};
    for (const auto& preset : presets) {
        preset();
        sideViews.push_back(libScene()->getViewMatrix());
    }
    const auto isSideView = [&](const zqmesh::Matrix4& m) {
        for (const zqmesh::Matrix4& v : sideViews)
            if (sameRotation(m, v))
                return true;
        return false;
    };
    // The back wall, inside the frame, seen from the usual corner.
    const Vector3 backWall(0, size.y / 2, size.z / 2);
    const struct {
        const char* what;
        UiMode mode;
        std::function<QPoint()> where;
        bool turns;
    } cases[] = {
        {"the frame's side in the support mode", UM_SUPPORT, [&] { return pixelOf(backWall); }, true},
        {"the frame's side in model editing", UM_EDIT_MODEL, [&] { return pixelOf(backWall); }, true},
        {"a model in model editing", UM_EDIT_MODEL, [&] { return overTop(cube); }, false},
    };
    // Each case enters its UI mode and waits for any preparation task that this started, such as
    // the one the support mode runs. It then goes to the home view, which must not be a side view,
    // and double-clicks. The frame's side turns the camera to a side view, while a model leaves
    // the view as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui()->setUiMode(c.mode, nullptr);
        ASSERT_TRUE(Singleton<TaskMgr>::instance()->waitTask(60000));
        mgr->setHomeView();
        settle();
        const zqmesh::Matrix4 before = libScene()->getViewMatrix();
        ASSERT_FALSE(isSideView(before));
        doubleClick(c.where());
        if (c.turns)
            EXPECT_TRUE(isSideView(libScene()->getViewMatrix()));
        else
            EXPECT_TRUE(sameRotation(libScene()->getViewMatrix(), before));
    }
}

TEST_F(SceneInputGl, FocusOutEndsGestures)
{
    // As the window system tells the view when another window takes the focus.
    const auto loseFocus = [this] {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(view.get(), &out);
    };
    GScenePainter& painter = view->graphicsScene()->painter();

    // A model drag ends as one undo step.
    ui()->setModelEditMode(MEM_MOVE, nullptr);
    click(overTop(cube));
    const Vector3 start = centreOf(cube);
    const QPoint from = overTop(cube);
    // The drag stops after two moves, the focus is lost, and only then does the release come. The
    // cube must have moved, and one undo must return it with nothing left to undo. So the late
    // release added no second step.
    press(from);
    moveTo(from + QPoint(20, 0), Qt::LeftButton);
    moveTo(from + QPoint(40, 0), Qt::LeftButton);
    loseFocus();
    release(from + QPoint(40, 0));
    EXPECT_GT(centreOf(cube).x, start.x + 1);
    ASSERT_TRUE(mgr->canUndoEdit());
    mgr->undoEdit();
    EXPECT_NEAR(centreOf(cube).x, start.x, 1e-3);
    EXPECT_FALSE(mgr->canUndoEdit());

    // A rectangle ends without a pick.
    ui()->setModelEditMode(MEM_VIEW, nullptr);
    mgr->clearPickedModel();
    const zqmesh::AABB box = sphere->aabb();
    const QPoint c0 = pixelOf(Vector3(box.min.x - 4, box.min.y - 4, 0));
    const QPoint c1 = pixelOf(Vector3(box.max.x + 4, box.max.y + 4, 0));
    // The rectangle around the sphere is started with Ctrl and shown. Losing the focus must hide
    // it at once, and the later release must pick nothing.
    press(c0, Qt::LeftButton, Qt::ControlModifier);
    moveTo(c1, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(painter.isDrawingPickRect());
    loseFocus();
    EXPECT_FALSE(painter.isDrawingPickRect());
    release(c1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(picked().empty());

    // A cut line ends without a plane.
    ui()->setModelEditMode(MEM_CUT, nullptr);
    click(overTop(cube));
    const QPoint on = overTop(cube);
    // The cut line starts on the cube, whose pick the click above set, and runs 60 pixels right.
    // Losing the focus drops it, and the later release makes no plane.
    press(on);
    moveTo(on + QPoint(60, 0), Qt::LeftButton);
    ASSERT_TRUE(painter.isDrawingCutLine());
    loseFocus();
    EXPECT_FALSE(painter.isDrawingCutLine());
    release(on + QPoint(60, 0));
    const graph::CutPlane* plane = libScene()->cutPlane();
    EXPECT_TRUE(!plane || !plane->isShown());
}

TEST_F(SceneInputGl, ClicksOnSceneWidgetsStayThere)
{
    // A button of the overlay lying over the cube.
    auto* button = new QPushButton("Button", overlay);
    button->resize(60, 30);
    const QPoint onCube = overTop(cube);
    button->move(onCube - QPoint(30, 15));
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    settle();
    // The click lands on the button, so it counts one click and picks nothing in the scene.
    click(onCube);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(picked().empty()) << "the click went to the button only";
    const CameraState before = camera();
    // A drag that starts on the button must not pan, although a left drag in View mode pans
    // everywhere else.
    drag(onCube, onCube + QPoint(40, 0));
    EXPECT_EQ(camera().origin, before.origin) << "a drag from the button moves no camera";

    // Beside it the view takes the clicks again.
    click(overTop(sphere));
    EXPECT_EQ(picked(), (std::set<std::string>{"sphere"}));
}

// The layer height mode (set directly: nothing in the interface enters it)
// takes no clicks, but the camera still moves.
TEST_F(SceneInputGl, LayerHeightModeMovesOnlyTheCamera)
{
    // In this mode a click on a model picks nothing. A middle drag still pans by its 25 pixels,
    // and one wheel notch still zooms by 1.1.
    ui()->setUiMode(UM_VAR_LAYER_HEIGHT, nullptr);
    click(overTop(cube));
    EXPECT_TRUE(picked().empty());
    const CameraState before = camera();
    drag(emptySpot(), emptySpot() + QPoint(25, 0), Qt::MiddleButton);
    EXPECT_NEAR(camera().origin.x() - before.origin.x(), 25, 1.0);
    wheel(emptySpot(), {0, 120});
    EXPECT_NEAR(camera().zoom / before.zoom, 1.1f, 1e-4);
}

TEST_F(SupportInputGl, RightClickInEditModeOpensTheSupportEditDialog)
{
    // One support is added under the sphere in Add mode. Then the Edit tool is chosen, whose right
    // click opens the editing dialog.
    enterSupportMode(SEM_ADD);
    lookFromBelow();
    const QPoint onSphere = overCentre(sphere);
    click(onSphere);
    ASSERT_EQ(supports(), 1);
    ui()->setSupportEditMode(SEM_EDIT, nullptr);
    // A right press and release with no move between them, so the gesture cannot turn into an
    // orbit.
    const auto rightClick = [this](QPoint at) {
        press(at, Qt::RightButton);
        release(at, Qt::RightButton);
    };
    // Each gesture either opens the dialog, which the queued answer closes, or not.
    const auto opensDialog = [&](const std::function<void()>& gesture) {
        // The Escape answer closes the dialog if one opens. Afterwards all queued answers are
        // cleared, so an answer left over from a gesture that opened nothing cannot close a dialog
        // in a later check.
        const std::shared_ptr<apptest::ModalSeen> seen = apptest::answerModal(apptest::pressKey(Qt::Key_Escape));
        gesture();
        settle();
        const bool opened = seen->answered && seen->className == "SupportEditDlg";
        apptest::clearModalAnswers();
        return opened;
    };
    EXPECT_FALSE(opensDialog([&] { rightClick(emptySpot()); })) << "no support picked";
    // A plain click on the sphere picks its support, which lies in front of the sphere from below.
    click(onSphere);
    ASSERT_EQ(mgr->getPickedSupportCnt(), 1) << "seen from below, the support is in front of the model";
    // A right drag orbits the camera and must not open the dialog. The right click after it, with
    // the support still picked, does open it.
    EXPECT_FALSE(opensDialog([&] { drag(emptySpot(), emptySpot() + QPoint(20, 0), Qt::RightButton); }))
        << "a right drag orbits";
    EXPECT_TRUE(opensDialog([&] { rightClick(emptySpot()); }));
    ui()->setSupportEditMode(SEM_DELETE, nullptr);
    // The orbit changed the camera, so the bottom view is restored before onSphere is used again.
    lookFromBelow(); // after the orbit
    click(onSphere, Qt::ControlModifier);
    ASSERT_EQ(mgr->getPickedSupportCnt(), 1);
    // The Delete tool is active here, so a right click with the support picked opens nothing, and
    // the support is still there.
    EXPECT_FALSE(opensDialog([&] { rightClick(emptySpot()); })) << "only the Edit tool edits";
    EXPECT_EQ(supports(), 1);
}

} // namespace
