// The Cut tool in the whole main window over the real scene and task thread:
// the Cut panel driven with the mouse and keys where it lies over the 3D view,
// planes drawn and dragged in the view, cuts started from the panel and by a
// double click, and what the scene then holds.

#include <cmath>
#include <functional>

#include <QComboBox>
#include <QSignalSpy>

#include "CutDlg.h"
#include "CutDlgMgr.h"
#include "CutPlane.h"
#include "EditToolsTestKit.h"
#include "TextMgr.h"

using namespace edittest;
using apptest::answerModal;
using apptest::clickButton;
using zqmesh::Vector3;

namespace {

graph::Scene* libScene() { return graph::Singleton<graph::Scene>::instance(); }
CutDlgMgr* cutMgr() { return Singleton<CutDlgMgr>::instance(); }

// The cut plane as the scene shows it; null when none shows.
const graph::CutPlane* shownPlane()
{
    const graph::CutPlane* plane = libScene()->cutPlane();
    return plane && plane->isShown() ? plane : nullptr;
}

class CutPanelGl : public EditToolsGl {
protected:
    void SetUp() override
    {
        EditToolsGl::SetUp();
        if (HasFatalFailure())
            return;
        cube = loadBox("cube.stl", 20, 20, 20);
        ASSERT_TRUE(cube);
        mgr->clearUndoStack();
        panel = menu->cutDlg();
    }

    // Cut selected, then a second click opens its panel.
    void openCutPanel()
    {
        click(menu->cutBtn());
        ASSERT_EQ(ui()->getModelEditMode(), MEM_CUT);
        click(menu->cutBtn());
        ASSERT_TRUE(panel->isVisible());
    }
    // A direction chosen with the keyboard in the panel's box (its list
    // would lie over the fields below).
    void chooseDir(int dir)
    {
        QComboBox* box = panel->dirCombo();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < dir; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        settle();
        ASSERT_EQ(box->currentData().toInt(), dir);
    }
    void clickStartCut() { click(static_cast<QWidget*>(panel->defBtn())); }
    // Cut selected and its panel open, whatever was before.
    void ensurePanel()
    {
        if (ui()->getModelEditMode() != MEM_CUT)
            click(menu->cutBtn());
        if (!panel->isVisible())
            click(menu->cutBtn());
        ASSERT_EQ(ui()->getModelEditMode(), MEM_CUT);
        ASSERT_TRUE(panel->isVisible());
    }

    // A press, moves in even steps and a release, as a person's drag.
    void drag(QPoint from, QPoint to, int steps = 6)
    {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    void doubleClickView(QPoint pos)
    {
        clickView(pos);
        send(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }

    // Waits for the cut task's end and its results.
    void waitCut(wintest::TaskLog& log)
    {
        ASSERT_TRUE(log.waitStopped(1, 60000));
        settle();
        ASSERT_FALSE(log.events.join(" ").contains("errored")) << log.events.join(" ").toStdString();
    }
    // The heights of the models in the scene, lowest first.
    std::vector<float> heights()
    {
        std::vector<float> out;
        for (const ModelPtr& m : modelList())
            out.push_back(sizeOf(m).z());
        std::sort(out.begin(), out.end());
        return out;
    }

    ModelPtr cube;
    CutDlg* panel = nullptr;
};

// "Plane Z": a plane through the middle, the field shows its height; typing
// moves it while typing; dragging it in the view moves the field, not the
// plane a second time; "Start Cut" cuts there, moving the parts apart or
// leaving them in place; one undo step brings the cube back.
TEST_F(CutPanelGl, AxisPlaneFollowsFieldAndDragThenCuts)
{
    pick(cube);
    openCutPanel();
    EXPECT_TRUE(panel->isContentVisible());
    EXPECT_EQ(panel->defBtn()->text(), "Start Cut");
    EXPECT_EQ(shownPlane(), nullptr) << "Draw With Mouse: no plane until one is drawn";
    chooseDir(MCD_Z);
    EXPECT_EQ(ui()->getModelCutDir(), MCD_Z);
    const graph::CutPlane* plane = shownPlane();
    ASSERT_TRUE(plane);
    EXPECT_NEAR(std::abs(plane->plane().normal.z), 1, 1e-5);
    EXPECT_NEAR(mgr->getCutPlaneDist(), 10, 1e-3);
    EXPECT_EQ(panel->posSpin()->text(), "10.00mm");
    shoot("plane-z");

    // Typed: the plane follows each key.
    QDoubleSpinBox* field = panel->posSpin();
    click(static_cast<QWidget*>(field));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    const struct {
        const char* key;
        float dist;
    } typed[] = {{"7", 7}, {".", 7}, {"5", 7.5f}};
    for (const auto& t : typed) {
        QTest::keyClicks(field, t.key);
        EXPECT_NEAR(mgr->getCutPlaneDist(), t.dist, 1e-4) << t.key;
    }
    QTest::keyClick(field, Qt::Key_Return);
    settle();

    // Dragged up in the view: each step moves the plane once, the field shows it.
    QSignalSpy moved(mgr, &GraphMgr::cutPosChanged);
    const QPoint from = viewPixel(Vector3(cube->aabb().getCenter().x, cube->aabb().min.y, 7.5f));
    const int steps = 6;
    drag(from, from - QPoint(0, 40), steps);
    EXPECT_EQ(moved.count(), steps) << "no echo from the field";
    const float dragged = mgr->getCutPlaneDist();
    EXPECT_GT(dragged, 8);
    EXPECT_NEAR(field->value(), dragged, 0.005);

    const struct {
        bool keep;
        bool apart;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        ensurePanel();
        if (!shownPlane()) {
            // After the undo: the cube picked again places the plane again.
            pick(cube);
            click(static_cast<QWidget*>(field));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::number(dragged, 'f', 2));
            QTest::keyClick(field, Qt::Key_Return);
            settle();
        }
        if (panel->keepChk()->isChecked() != c.keep)
            click(static_cast<QWidget*>(panel->keepChk()));
        ASSERT_EQ(ui()->isCutKeepPartsPos(), c.keep);
        ASSERT_TRUE(shownPlane());
        EXPECT_NEAR(std::abs(shownPlane()->plane().normal.z), 1, 1e-5) << panel->dirCombo()->currentIndex();
        const float at = mgr->getCutPlaneDist();
        wintest::TaskLog log(tasks());
        clickStartCut();
        EXPECT_EQ(shownPlane(), nullptr) << "gone as the cut starts";
        EXPECT_FALSE(cutMgr()->isReadyDrawPlane());
        waitCut(log);
        const ModelPtrs parts = modelList();
        ASSERT_EQ(parts.size(), 2u);
        const std::vector<float> h = heights();
        EXPECT_NEAR(h[0], std::min(at, 20 - at), 0.01);
        EXPECT_NEAR(h[1], std::max(at, 20 - at), 0.01);
        EXPECT_EQ(mgr->getPickedModelCnt(), 0);
        EXPECT_FALSE(panel->isContentVisible()) << "the hint: nothing picked";
        for (const ModelPtr& p : parts) {
            const zqmesh::AABB& b = p->aabb();
            const zqmesh::AABB& whole = cube->aabb();
            const float dx = std::abs((b.min.x + b.max.x) - (whole.min.x + whole.max.x)) / 2;
            const float dy = std::abs((b.min.y + b.max.y) - (whole.min.y + whole.max.y)) / 2;
            if (c.apart) {
                EXPECT_GT(dx + dy, 1) << "moved away from the cut";
            } else {
                EXPECT_LT(dx + dy, 1e-3) << "left where the cube stood";
                EXPECT_TRUE(std::abs(b.min.z) < 1e-3 || std::abs(b.min.z - at) < 0.01) << b.min.z;
            }
        }
        if (!c.keep)
            shoot("parts-apart");
        // One undo step: the cube again.
        ASSERT_TRUE(mgr->canUndoEdit());
        mgr->undoEdit();
        settle();
        EXPECT_EQ(modelList(), ModelPtrs{cube});
        EXPECT_FALSE(mgr->canUndoEdit());
    }
}

// "Draw With Mouse": no line yet, no cut; a line dragged across the cube in
// the front view becomes the plane; a double click on the cube cuts along it.
TEST_F(CutPanelGl, DrawnLineCutsWhereItWasDrawn)
{
    window->action(TI_67_ORTHOGRAPHIC)->trigger();
    window->action(TI_73_FRONT_VIEW)->trigger();
    settle();
    pick(cube);
    openCutPanel();
    ASSERT_EQ(ui()->getModelCutDir(), MCD_FREE);

    wintest::TaskLog log(tasks());
    auto noPlane = answerModal(clickButton("OK"));
    clickStartCut();
    ASSERT_TRUE(waitFor([&] { return noPlane->answered; }));
    EXPECT_TRUE(noPlane->labels.contains(TextMgr::text(TI_341_NO_AVAILABLE_CUT_PLANE)))
        << noPlane->labels.join("|").toStdString();
    settle();
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(modelList(), ModelPtrs{cube});

    // Across the cube at 5 mm, from empty space to empty space.
    const zqmesh::AABB box = cube->aabb();
    const float y = box.min.y;
    drag(viewPixel(Vector3(box.min.x - 15, y, 5)), viewPixel(Vector3(box.max.x + 15, y, 5)));
    const graph::CutPlane* plane = shownPlane();
    ASSERT_TRUE(plane);
    EXPECT_NEAR(std::abs(plane->plane().normal.z), 1, 1e-3) << "level, as drawn";
    EXPECT_TRUE(cutMgr()->isReadyDrawPlane());
    EXPECT_TRUE(cube->isPicked());
    // A pixel of the view is a fraction of a millimetre.
    const float mmPerPixel = 30.0f / float(viewPixel(Vector3(30, y, 0)).x() - viewPixel(Vector3(0, y, 0)).x());
    EXPECT_NEAR(std::abs(mgr->getCutPlaneDist()), 5, mmPerPixel);
    shoot("drawn-plane");

    doubleClickView(overCentre(cube));
    waitCut(log);
    ASSERT_EQ(modelList().size(), 2u);
    const std::vector<float> h = heights();
    EXPECT_NEAR(h[0], 5, mmPerPixel);
    EXPECT_NEAR(h[1], 15, mmPerPixel);
    EXPECT_FALSE(cutMgr()->isReadyDrawPlane());
    EXPECT_EQ(shownPlane(), nullptr);
}

// The plane shows only with Cut selected and models picked; a direction
// chosen with nothing picked is only recorded; "Start Cut" during a task
// says so and cuts nothing.
TEST_F(CutPanelGl, PlaneFollowsToolPicksAndTasks)
{
    openCutPanel();
    EXPECT_FALSE(panel->isContentVisible()) << "the hint";
    EXPECT_TRUE(panel->tipLbl()->text().contains(TextMgr::text(TI_302_NO_MODELS_SELECTED_SELECT)));
    chooseDir(MCD_Y);
    EXPECT_EQ(ui()->getModelCutDir(), MCD_Y);
    EXPECT_EQ(shownPlane(), nullptr) << "recorded only";

    pick(cube);
    EXPECT_TRUE(panel->isContentVisible());
    ASSERT_TRUE(shownPlane());
    EXPECT_NEAR(std::abs(shownPlane()->plane().normal.y), 1, 1e-5);
    EXPECT_NEAR(std::abs(mgr->getCutPlaneDist()), std::abs(cube->aabb().getCenter().y), 1e-3);
    chooseDir(MCD_X);
    ASSERT_TRUE(shownPlane());
    EXPECT_NEAR(std::abs(shownPlane()->plane().normal.x), 1, 1e-5);
    EXPECT_NEAR(panel->posSpin()->value(), mgr->getCutPlaneDist(), 0.005);

    // Another model picked: the plane moves to its centre.
    const ModelPtr other = loadBox("other.stl", 10, 10, 10);
    ASSERT_TRUE(other);
    shift(other, 40, 0);
    pick(other);
    ASSERT_TRUE(shownPlane());
    EXPECT_NEAR(mgr->getCutPlaneDist(), other->aabb().getCenter().x, 1e-3);

    // Move, then Cut again.
    click(menu->moveBtn());
    EXPECT_EQ(shownPlane(), nullptr);
    ensurePanel();
    ASSERT_TRUE(shownPlane());
    EXPECT_NEAR(mgr->getCutPlaneDist(), other->aabb().getCenter().x, 1e-3);

    // Nothing picked: the hint, no plane.
    clickView(viewPixel(Vector3(0, -60, 0)));
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);
    EXPECT_FALSE(panel->isContentVisible());
    EXPECT_EQ(shownPlane(), nullptr);

    // A task starting as "Start Cut" is pressed: the user is told, nothing is
    // cut, and the Cut tool comes back with its plane once the task ends.
    pick(other);
    ASSERT_TRUE(shownPlane());
    wintest::HeldTask held(TI_163_LOADING_FILE);
    wintest::TaskLog log(tasks());
    auto busy = answerModal(clickButton("OK"));
    ASSERT_TRUE(tasks()->doTask(&held));
    clickStartCut();
    ASSERT_TRUE(waitFor([&] { return busy->answered; }));
    EXPECT_TRUE(busy->labels.contains(TextMgr::text(TI_362_LAST_TASK_IS_IN))) << busy->labels.join("|").toStdString();
    held.release();
    ASSERT_TRUE(log.waitStopped());
    settle();
    EXPECT_EQ(log.events.count("started"), 1) << "only the held task";
    EXPECT_EQ(modelList().size(), 2u);
    EXPECT_EQ(ui()->getModelEditMode(), MEM_CUT);
    ASSERT_TRUE(shownPlane());
    EXPECT_NEAR(mgr->getCutPlaneDist(), other->aabb().getCenter().x, 1e-3);
}

// The drawn plane's flag: set by a drawn line only, cleared by every removal.
TEST_F(CutPanelGl, DrawnPlaneFlagClearsWithThePlane)
{
    window->action(TI_67_ORTHOGRAPHIC)->trigger();
    window->action(TI_73_FRONT_VIEW)->trigger();
    settle();
    pick(cube);
    openCutPanel();
    const zqmesh::AABB box = cube->aabb();
    const auto drawLine = [&] {
        drag(viewPixel(Vector3(box.min.x - 10, box.min.y, 12)), viewPixel(Vector3(box.max.x + 10, box.min.y, 12)));
        return cutMgr()->isReadyDrawPlane() && shownPlane();
    };
    const struct {
        const char* name;
        std::function<void()> remove;
    } removals[] = {
        {"Move selected", [&] { click(menu->moveBtn()); ensurePanel(); }},
        // Beside the cube: in this front view a point in front of the plate
        // lies on the cube's bottom edge.
        {"nothing picked", [&] { clickView(viewPixel(Vector3(box.max.x + 20, box.min.y, 10))); pick(cube); }},
        {"Plane Z and back", [&] { chooseDir(MCD_Z); chooseDir(MCD_FREE); }},
    };
    for (const auto& r : removals) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(drawLine());
        r.remove();
        EXPECT_FALSE(cutMgr()->isReadyDrawPlane());
        EXPECT_EQ(shownPlane(), nullptr);
        EXPECT_EQ(panel->posSpin()->value(), 0);
    }
}

// Every font class: the direction box is wide enough for its longest entry,
// the position field as wide as it, both inside the panel.
TEST_F(CutPanelGl, DirectionEntriesShowWhole)
{
    pick(cube);
    openCutPanel();
    QComboBox* box = panel->dirCombo();
    for (FontSize size : {FS_LARGE, FS_MIDDLE, FS_SMALL}) {
        SCOPED_TRACE(size);
        ui()->setFontSize(size, nullptr);
        settle();
        int longest = 0;
        for (int i = 0; i < box->count(); ++i)
            longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_GT(box->width(), longest);
        EXPECT_EQ(panel->posSpin()->width(), box->width());
        const QRect inPanel(box->mapTo(panel, QPoint()), box->size());
        EXPECT_TRUE(panel->rect().contains(inPanel));
        if (size == FS_MIDDLE)
            shoot("direction-middle");
    }
}

} // namespace
