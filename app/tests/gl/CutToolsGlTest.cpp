// Starting a cut over the real scene and task thread: the 3D view in cut mode
// with a 20 mm cube, a cut line drawn and a double click given as a person's
// mouse would, the start refused without a plane or while a task runs, and
// the parts the cut task leaves in the scene.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QMouseEvent>

#include <gtest/gtest.h>

#include "AppTestModal.h"
#include "CutDlgMgr.h"
#include "CutPlane.h"
#include "Model.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "ViewTestKit.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;
using graph::ModelPtr;
using graph::ModelPtrs;
using wintest::settle;
using zqmesh::Vector3;

namespace {

UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }
TaskMgr* tasks() { return Singleton<TaskMgr>::instance(); }
CutDlgMgr* cutMgr() { return Singleton<CutDlgMgr>::instance(); }

const graph::CutPlane* shownPlane()
{
    const graph::CutPlane* plane = viewtest::scene()->cutPlane();
    return plane && plane->isShown() ? plane : nullptr;
}

class CutStartGl : public viewtest::ViewGl {
protected:
    void SetUp() override
    {
        ViewGl::SetUp();
        if (HasFatalFailure())
            return;
        mgr->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
        mgr->setFrontView();
        cube = addFile(boxFile("cube.stl", 20, 20, 20));
        ASSERT_TRUE(cube);
        mgr->clearUndoStack();
        ui()->setModelEditMode(MEM_CUT, nullptr);
        ui()->setModelCutDir(MCD_FREE, nullptr);
        repaint();
        click(pixelOf(centreOf(cube)));
        ASSERT_TRUE(cube->isPicked());
    }

    void TearDown() override
    {
        Singleton<UiStateMgr>::resetInstance();
        cube.reset();
        ViewGl::TearDown();
    }

    static Vector3 centreOf(const ModelPtr& m) { return (m->aabb().min + m->aabb().max) * 0.5f; }
    // The viewport pixel over a scene point (rows run top-down there).
    static QPoint pixelOf(const Vector3& p)
    {
        const QPointF w = windowOf(p);
        return QPoint(int(std::lround(w.x())), kHeight - 1 - int(std::lround(w.y())));
    }
    static float mmPerPixel()
    {
        return 100.0f / float(pixelOf(Vector3(100, 0, 0)).x() - pixelOf(Vector3(0, 0, 0)).x());
    }

    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* vp = view->viewport();
        QMouseEvent e(type, pos, vp->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
    void click(QPoint pos)
    {
        send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    void doubleClick(QPoint pos)
    {
        click(pos);
        send(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    void drag(QPoint from, QPoint to, int steps = 6)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    // A level line across the cube at `height`, from empty space to empty space.
    void drawLineAt(float height)
    {
        const zqmesh::AABB box = cube->aabb();
        drag(pixelOf(Vector3(box.min.x - 15, box.min.y, height)), pixelOf(Vector3(box.max.x + 15, box.min.y, height)));
    }

    ModelPtrs modelList()
    {
        ModelPtrs list;
        mgr->getModelList(list);
        return list;
    }
    std::vector<float> heights()
    {
        std::vector<float> out;
        for (const ModelPtr& m : modelList())
            out.push_back(m->aabb().max.z - m->aabb().min.z);
        std::sort(out.begin(), out.end());
        return out;
    }
    void waitCut(wintest::TaskLog& log)
    {
        ASSERT_TRUE(log.waitStopped(1, 60000));
        settle();
        ASSERT_FALSE(log.events.join(" ").contains("errored")) << log.events.join(" ").toStdString();
    }

    ModelPtr cube;
};

// Without a drawn line there is nothing to cut along; a line drawn across the
// cube becomes the plane, and a double click on the cube cuts along it.
TEST_F(CutStartGl, DrawnLineThenDoubleClickCutsThere)
{
    wintest::TaskLog log(tasks());
    auto noPlane = answerModal(clickButton("OK"));
    doubleClick(pixelOf(centreOf(cube)));
    ASSERT_TRUE(noPlane->answered);
    EXPECT_EQ(noPlane->title, "Information");
    EXPECT_TRUE(noPlane->labels.contains(TextMgr::text(TI_341_NO_AVAILABLE_CUT_PLANE)))
        << noPlane->labels.join("|").toStdString();
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(modelList(), ModelPtrs{cube});

    drawLineAt(5);
    const graph::CutPlane* plane = shownPlane();
    ASSERT_TRUE(plane);
    EXPECT_NEAR(std::abs(plane->plane().normal.z), 1, 1e-3) << "level, as drawn";
    EXPECT_NEAR(std::abs(mgr->getCutPlaneDist()), 5, mmPerPixel());
    EXPECT_TRUE(cutMgr()->isReadyDrawPlane());
    ASSERT_TRUE(cube->isPicked());

    doubleClick(pixelOf(centreOf(cube)));
    EXPECT_EQ(shownPlane(), nullptr) << "gone as the cut starts";
    EXPECT_FALSE(cutMgr()->isReadyDrawPlane());
    waitCut(log);
    ASSERT_EQ(modelList().size(), 2u);
    const std::vector<float> h = heights();
    EXPECT_NEAR(h[0], 5, mmPerPixel());
    EXPECT_NEAR(h[1], 15, mmPerPixel());
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);
    // One undo step: the cube again.
    ASSERT_TRUE(mgr->canUndoEdit());
    mgr->undoEdit();
    EXPECT_EQ(modelList(), ModelPtrs{cube});
    EXPECT_FALSE(mgr->canUndoEdit());
}

// Along an axis no line is needed; the keep-parts option decides whether the
// parts move apart or stay where the cube stood.
TEST_F(CutStartGl, AxisCutKeepsOrSeparatesTheParts)
{
    const zqmesh::AABB whole = cube->aabb();
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        if (!cube->isPicked())
            click(pixelOf(centreOf(cube)));
        ui()->setModelCutDir(MCD_Z, nullptr);
        ui()->setCutKeepPartsPos(keep, nullptr);
        ASSERT_TRUE(mgr->addCutPlane(graph::CPT_AXIS_Z));
        ASSERT_TRUE(mgr->setCutPlaneDist(6));
        wintest::TaskLog log(tasks());
        cutMgr()->processStartCut();
        EXPECT_EQ(shownPlane(), nullptr);
        waitCut(log);
        const ModelPtrs parts = modelList();
        ASSERT_EQ(parts.size(), 2u);
        const std::vector<float> h = heights();
        EXPECT_NEAR(h[0], 6, 1e-3);
        EXPECT_NEAR(h[1], 14, 1e-3);
        for (const ModelPtr& p : parts) {
            const zqmesh::AABB& b = p->aabb();
            const float shift = std::abs(b.min.x - whole.min.x) + std::abs(b.min.y - whole.min.y);
            if (keep) {
                EXPECT_LT(shift, 1e-3) << "left where the cube stood";
                EXPECT_TRUE(std::abs(b.min.z) < 1e-3 || std::abs(b.min.z - 6) < 1e-3) << b.min.z;
            } else {
                EXPECT_GT(shift, 1) << "moved apart";
            }
        }
        mgr->undoEdit();
        ASSERT_EQ(modelList(), ModelPtrs{cube});
    }
}

// While a task runs the cut is refused with a word, the drawn plane stays
// and can be used once the task is over.
TEST_F(CutStartGl, StartWhileATaskRunsKeepsThePlane)
{
    drawLineAt(12);
    ASSERT_TRUE(shownPlane());
    wintest::HeldTask held(TI_163_LOADING_FILE);
    wintest::TaskLog log(tasks());
    ASSERT_TRUE(tasks()->doTask(&held));
    auto busy = answerModal(clickButton("OK"));
    doubleClick(pixelOf(centreOf(cube)));
    ASSERT_TRUE(busy->answered);
    EXPECT_TRUE(busy->labels.contains(TextMgr::text(TI_362_LAST_TASK_IS_IN))) << busy->labels.join("|").toStdString();
    EXPECT_TRUE(shownPlane());
    EXPECT_TRUE(cutMgr()->isReadyDrawPlane());
    held.release();
    ASSERT_TRUE(log.waitStopped());
    settle();
    EXPECT_EQ(modelList(), ModelPtrs{cube});

    wintest::TaskLog cut(tasks());
    cutMgr()->processStartCut();
    waitCut(cut);
    const std::vector<float> h = heights();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(h[0], 8, mmPerPixel());
    EXPECT_NEAR(h[1], 12, mmPerPixel());
}

// The drawn plane's flag goes with the plane.
TEST_F(CutStartGl, RemovingThePlaneClearsTheDrawnFlag)
{
    drawLineAt(10);
    ASSERT_TRUE(cutMgr()->isReadyDrawPlane());
    cutMgr()->resetCutPlane();
    EXPECT_FALSE(cutMgr()->isReadyDrawPlane());
    EXPECT_EQ(shownPlane(), nullptr);
    // Not to be fooled: a double click now has no plane to cut along.
    auto noPlane = answerModal(clickButton("OK"));
    doubleClick(pixelOf(centreOf(cube)));
    EXPECT_TRUE(noPlane->answered);
    EXPECT_EQ(modelList(), ModelPtrs{cube});
}

} // namespace
