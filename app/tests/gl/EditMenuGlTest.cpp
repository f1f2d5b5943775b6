// The tool column at the left of the 3D view in the whole main window, over
// the real scene and task thread: which tools the scene allows and the fall
// back to View, the clicks that select a tool and open, switch and close its
// panel, the keys, the rules while a task runs, the view panel's camera
// buttons and the sizes by font class.

#include <QLayout>
#include <map>
#include <set>
#include <string>

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "EditToolsTestKit.h"
#include "ViewDlg.h"

using namespace edittest;

namespace {

// The tools by name, in the column's order.
std::map<std::string, ImgExpandBtn*> toolsOf(EditMenu* m)
{
    return {{"view", m->viewBtn()},
            {"move", m->moveBtn()},
            {"rotate", m->rotateBtn()},
            {"scale", m->scaleBtn()},
            {"cut", m->cutBtn()}};
}

std::set<std::string> enabledTools(EditMenu* m)
{
    std::set<std::string> on;
    for (const auto& t : toolsOf(m))
        if (t.second->isEnabled())
            on.insert(t.first);
    return on;
}

std::string checkedTool(EditMenu* m)
{
    std::string name;
    for (const auto& t : toolsOf(m))
        if (t.second->isChecked())
            name += t.first;
    return name;
}

int modeOf(const std::string& tool)
{
    const std::map<std::string, int> modes = {
        {"view", MEM_VIEW}, {"move", MEM_MOVE}, {"rotate", MEM_ROTATE}, {"scale", MEM_SCALE}, {"cut", MEM_CUT}};
    return modes.at(tool);
}

} // namespace

class EditMenuGl : public EditToolsGl {
};

// An empty scene allows only View; a loaded model all five. A picked model
// with supports, drain holes or contour layers then takes away the tools it
// cannot use and falls back to View from a tool it took away.
TEST_F(EditMenuGl, ToolsFollowThePickedModel)
{
    EXPECT_EQ(checkedTool(menu), "view");
    EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view"}));
    EXPECT_TRUE(menu->isVisible());

    const ModelPtr plain = loadBox("plain.stl", 20, 20, 10);
    ASSERT_TRUE(plain);
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view", "move", "rotate", "scale", "cut"}));
    EXPECT_EQ(checkedTool(menu), "view");

    const ModelPtr supported = loadBall("supported.stl");
    const ModelPtr holed = loadBox("holed.stl", 24, 24, 12);
    const ModelPtrs stack = load({writeSlc("stack.slc")});
    ASSERT_TRUE(supported && holed && stack.size() == 1u);
    shift(plain, -30, -20);
    shift(supported, 30, -20);
    shift(holed, -30, 20);
    shift(stack.front(), 30, 20);
    generateSupports({supported});
    addTopHole(holed);
    ASSERT_EQ(mgr->getHoleCnt(), 1);
    shoot("scene");

    const struct {
        ModelPtr model;
        const char* name;
        const char* tool;
        const char* after;
        std::set<std::string> enabled;
        const char* cutTip;
    } rows[] = {
        {supported, "supports", "rotate", "view", {"view", "move"}, ""},
        {supported, "supports", "scale", "view", {"view", "move"}, ""},
        {supported, "supports", "cut", "view", {"view", "move"}, ""},
        {supported, "supports", "move", "move", {"view", "move"}, ""},
        {holed, "holes", "scale", "view", {"view", "move", "rotate"}, ""},
        {holed, "holes", "cut", "view", {"view", "move", "rotate"}, ""},
        {holed, "holes", "rotate", "rotate", {"view", "move", "rotate"}, ""},
        {stack.front(), "contours", "cut", "view", {"view", "move", "rotate", "scale"}, "Unsupported File Type"},
        {stack.front(), "contours", "scale", "scale", {"view", "move", "rotate", "scale"}, "Unsupported File Type"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " with " + row.tool);
        pick(plain);
        ImgExpandBtn* tool = toolsOf(menu).at(row.tool);
        click(tool);
        ASSERT_TRUE(tool->isChecked());
        ASSERT_EQ(ui()->getModelEditMode(), modeOf(row.tool));
        pick(row.model);
        settle();
        EXPECT_EQ(checkedTool(menu), row.after);
        EXPECT_EQ(ui()->getModelEditMode(), modeOf(row.after));
        EXPECT_EQ(enabledTools(menu), row.enabled);
        EXPECT_EQ(menu->cutBtn()->toolTip().toStdString(), row.cutTip);
    }
    // Back on the plain model everything is allowed again.
    pick(plain);
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view", "move", "rotate", "scale", "cut"}));
    EXPECT_TRUE(menu->cutBtn()->toolTip().isEmpty());

    // An emptied scene falls back to View from any tool.
    click(menu->moveBtn());
    ASSERT_EQ(ui()->getModelEditMode(), MEM_MOVE);
    mgr->pickAll();
    mgr->deletePickedModel();
    settle();
    ASSERT_EQ(mgr->getModelCnt(), 0);
    EXPECT_EQ(checkedTool(menu), "view");
    EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view"}));
}

// First click selects, second opens the panel beside the button, third
// closes it; with a panel open one click on another tool switches tool and
// panel; the close button closes and keeps the tool.
TEST_F(EditMenuGl, ClicksSelectOpenSwitchAndClosePanels)
{
    const ModelPtr box = loadBox("box.stl", 20, 20, 10);
    ASSERT_TRUE(box);
    pick(box); // the panels show their fields
    QWidget* column = menu->parentWidget();
    ASSERT_EQ(column, overlay);

    for (const auto& t : toolsOf(menu)) {
        SCOPED_TRACE(t.first);
        ImgExpandBtn* btn = t.second;
        EditDlg* panel = menu->panelOf(btn);
        if (!panel)
            continue; // a tool without a panel yet
        if (!btn->isChecked()) {
            click(btn);
            EXPECT_TRUE(btn->isChecked());
            EXPECT_EQ(ui()->getModelEditMode(), modeOf(t.first));
            EXPECT_FALSE(panel->isVisible()) << "selected only";
        }
        click(btn);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(menu->openPanel(), panel);
        // Beside the column, level with the button or close to it.
        const QRect b(btn->mapTo(overlay, QPoint(0, 0)), btn->size());
        const QRect p(panel->mapTo(overlay, QPoint(0, 0)), panel->size());
        EXPECT_GE(p.left(), b.right());
        EXPECT_TRUE(p.top() <= b.bottom() && p.bottom() >= b.top()) << "panel rows overlap the button";
        shoot(QString::fromStdString(t.first) + "-open");
        click(btn);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(menu->openPanel(), nullptr);
        EXPECT_TRUE(btn->isChecked()) << "the tool stays";
        EXPECT_EQ(ui()->getModelEditMode(), modeOf(t.first));
    }

    // The close button: panel gone, tool kept; the next click opens again.
    ViewDlg* view = menu->viewDlg();
    ASSERT_TRUE(menu->viewBtn()->isChecked());
    click(menu->viewBtn());
    ASSERT_TRUE(view->isVisible());
    click(view->closeBtn());
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(menu->viewBtn()->isChecked());
    EXPECT_EQ(menu->openPanel(), nullptr);
    click(menu->viewBtn());
    EXPECT_TRUE(view->isVisible()) << "one click opens it again";
    // Escape in the panel closes it as the close button does.
    QTest::keyClick(view->topBtn(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(menu->openPanel(), nullptr);
    EXPECT_TRUE(menu->viewBtn()->isChecked());
    click(menu->viewBtn());
    EXPECT_TRUE(view->isVisible()) << "the button knew it was closed";

    // One click on another tool while a panel is open: tool and panel switch.
    for (const auto& t : toolsOf(menu)) {
        if (t.first == "view" || !menu->panelOf(t.second))
            continue;
        SCOPED_TRACE(t.first);
        EditDlg* before = menu->openPanel();
        ASSERT_TRUE(before);
        click(t.second);
        EXPECT_TRUE(t.second->isChecked());
        EXPECT_EQ(ui()->getModelEditMode(), modeOf(t.first));
        EXPECT_FALSE(before->isVisible());
        EXPECT_EQ(menu->openPanel(), menu->panelOf(t.second));
        EXPECT_TRUE(menu->panelOf(t.second)->isVisible());
    }
    // Back from the last panel to View's with one click.
    if (menu->openPanel() != view) {
        click(menu->viewBtn());
        EXPECT_TRUE(menu->viewBtn()->isChecked());
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(menu->openPanel(), view);
    }
}

// A press on an open panel picks and unpicks nothing behind it; the same
// press on the bare view beside it clears the picks.
TEST_F(EditMenuGl, PressOnAPanelStaysThere)
{
    const ModelPtr box = loadBox("box.stl", 20, 20, 10);
    ASSERT_TRUE(box);
    pick(box);
    click(menu->viewBtn());
    if (!menu->viewDlg()->isVisible())
        click(menu->viewBtn());
    ViewDlg* view = menu->viewDlg();
    ASSERT_TRUE(view->isVisible());
    // The hint area under the buttons holds no control.
    const QPoint onPanel = inView(view, QPoint(view->width() / 2, view->height() - 12));
    clickView(onPanel);
    EXPECT_TRUE(box->isPicked()) << "the panel took the press";
    EXPECT_TRUE(view->isVisible());
    // Just right of the panel lies the bare view (no model there).
    const QPoint beside = inView(view, QPoint(view->width() + 30, view->height() - 12));
    clickView(beside);
    EXPECT_FALSE(box->isPicked()) << "a press on the view unpicks";
}

// The view panel's buttons turn the camera; Reset brings the home view back.
TEST_F(EditMenuGl, ViewPanelTurnsTheCamera)
{
    ASSERT_TRUE(loadBox("box.stl", 20, 20, 10));
    const zqmesh::Vector3 probe(10, 20, 30);
    const auto project = [&] {
        const zqmesh::Vector3 w = graph::Singleton<graph::Scene>::instance()->sceneToViewport(probe);
        return QPoint(qRound(w.x), qRound(w.y));
    };
    const QPoint home = project();
    click(menu->viewBtn());
    ViewDlg* view = menu->viewDlg();
    if (!view->isVisible())
        click(menu->viewBtn());
    ASSERT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isContentVisible()) << "never the hint";
    EXPECT_EQ(view->titleLbl()->text(), "Set View");
    EXPECT_EQ(view->defBtn()->text(), "Reset");

    std::set<std::pair<int, int>> seen;
    for (QPushButton* b : {view->topBtn(), view->bottomBtn(), view->leftBtn(), view->rightBtn(), view->frontBtn(),
                           view->backBtn()}) {
        SCOPED_TRACE(b->text().toStdString());
        click(b);
        const QPoint p = project();
        EXPECT_NE(p, home);
        seen.insert({p.x(), p.y()});
    }
    EXPECT_EQ(seen.size(), 6u) << "six different sides";
    click(view->defBtn());
    EXPECT_EQ(project(), home);
    EXPECT_TRUE(view->isVisible());
}

// Keys choose the tools; a mode set by another window checks its button
// without the menu sending it back.
TEST_F(EditMenuGl, KeysAndOutsideModesCheckTheButtons)
{
    ASSERT_TRUE(loadBox("box.stl", 20, 20, 10));
    const struct {
        Qt::Key key;
        const char* tool;
    } keys[] = {{Qt::Key_M, "move"}, {Qt::Key_R, "rotate"}, {Qt::Key_S, "scale"}, {Qt::Key_C, "cut"},
                {Qt::Key_V, "view"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.tool);
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), k.key);
        // A shortcut clicks its button after a short press.
        EXPECT_TRUE(waitFor([&] { return checkedTool(menu) == k.tool; })) << checkedTool(menu);
        EXPECT_EQ(ui()->getModelEditMode(), modeOf(k.tool));
    }

    QSignalSpy spy(ui(), &UiStateMgr::modelEditModeChanged);
    for (const char* tool : {"scale", "move", "cut", "view"}) {
        SCOPED_TRACE(tool);
        spy.clear();
        ui()->setModelEditMode(static_cast<ModelEditMode>(modeOf(tool)), nullptr);
        settle();
        EXPECT_EQ(checkedTool(menu), tool);
        ASSERT_EQ(spy.count(), 1) << "sent once, not echoed";
        EXPECT_EQ(spy.front().at(1).value<QObject*>(), nullptr);
    }
    // Mode 4 checks no button and changes nothing.
    ui()->setModelEditMode(MEM_NONE, nullptr);
    settle();
    EXPECT_EQ(checkedTool(menu), "view");
    // After a programmatic check the next click opens the panel at once.
    ui()->setModelEditMode(MEM_MOVE, nullptr);
    ui()->setModelEditMode(MEM_VIEW, nullptr);
    settle();
    click(menu->viewBtn());
    EXPECT_TRUE(menu->viewDlg()->isVisible());
}

// While a task runs View is selected and the other four are off; after it
// the tool of before comes back. Entering the support mode selects View;
// coming back keeps View and brings the tools back.
TEST_F(EditMenuGl, TasksAndOtherModesFallBackToView)
{
    const ModelPtr box = loadBall("ball.stl");
    ASSERT_TRUE(box);
    click(menu->moveBtn());
    ASSERT_EQ(ui()->getModelEditMode(), MEM_MOVE);
    {
        wintest::HeldTask task(TI_160_GENERATING_SUPPORT_STRUCTURES);
        wintest::TaskLog log(tasks());
        ASSERT_TRUE(tasks()->doTask(&task));
        ASSERT_TRUE(waitFor([&] { return log.events.contains("started"); }));
        settle();
        EXPECT_EQ(checkedTool(menu), "view");
        EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
        EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view"}));
        // A pick while the task runs changes nothing of that.
        pick(box);
        EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view"}));
        click(menu->rotateBtn());
        EXPECT_EQ(checkedTool(menu), "view") << "a disabled tool takes no click";
        task.release();
        ASSERT_TRUE(log.waitStopped());
        settle();
    }
    EXPECT_EQ(checkedTool(menu), "move");
    EXPECT_EQ(ui()->getModelEditMode(), MEM_MOVE);
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view", "move", "rotate", "scale", "cut"}));

    // Supports come onto the picked model while a task runs with Rotate
    // chosen (an undo restores them): Rotate is no longer allowed, so View,
    // not Rotate, comes back.
    generateSupports({box});
    pick(box);
    ASSERT_TRUE(mgr->removePickedModelSupport(true));
    settle();
    click(menu->rotateBtn());
    ASSERT_EQ(ui()->getModelEditMode(), MEM_ROTATE);
    {
        wintest::HeldTask task(TI_160_GENERATING_SUPPORT_STRUCTURES);
        wintest::TaskLog log(tasks());
        ASSERT_TRUE(tasks()->doTask(&task));
        ASSERT_TRUE(waitFor([&] { return log.events.contains("started"); }));
        mgr->undoEdit();
        settle();
        ASSERT_GT(mgr->getPickedModelSupportCnt(), 0);
        task.release();
        ASSERT_TRUE(log.waitStopped());
        settle();
    }
    EXPECT_EQ(checkedTool(menu), "view");
    EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view", "move"}));

    // The support mode: View, edit mode 5, the menu hidden; Back keeps View
    // and, once the preparation has ended, the tools by the rules.
    click(menu->moveBtn());
    ASSERT_EQ(ui()->getModelEditMode(), MEM_MOVE);
    wintest::TaskLog prep(tasks());
    click(overlay->supportBtn());
    ASSERT_EQ(ui()->getUiMode(), UM_SUPPORT);
    EXPECT_EQ(checkedTool(menu), "view");
    EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(prep.waitStopped());
    settle();
    QSignalSpy spy(ui(), &UiStateMgr::modelEditModeChanged);
    // The supports are unsaved: leaving asks whether to save them now.
    auto keep = apptest::answerModal(apptest::clickButton(TextMgr::text(TI_269_NO)));
    click(overlay->backBtn());
    ASSERT_TRUE(waitFor([&] { return keep->answered; }));
    settle();
    ASSERT_EQ(ui()->getUiMode(), UM_EDIT_MODEL);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(checkedTool(menu), "view");
    EXPECT_EQ(ui()->getModelEditMode(), MEM_VIEW);
    EXPECT_EQ(spy.count(), 0) << "mode 5 unchanged";
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view", "move"})) << "the supports still rule";
    mgr->clearPickedModel();
    settle();
    EXPECT_EQ(enabledTools(menu), (std::set<std::string>{"view", "move", "rotate", "scale", "cut"}));
}

// Font classes size the buttons, captions and panels; the rectangle the
// first-run wizard marks covers the five buttons and their captions.
TEST_F(EditMenuGl, FontClassSizesTheColumnAndItsRectangle)
{
    ASSERT_TRUE(loadBox("box.stl", 20, 20, 10));
    const struct {
        FontSize size;
        QSize button;
        int caption;
        QSize panel;
        QSize close;
    } rows[] = {
        {FS_LARGE, QSize(112, 96), 128, QSize(508, 640), QSize(48, 48)},
        {FS_MIDDLE, QSize(84, 72), 96, QSize(381, 480), QSize(36, 36)},
        {FS_SMALL, QSize(56, 48), 64, QSize(254, 320), QSize(24, 24)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        ui()->setFontSize(row.size, nullptr);
        settle();
        for (const auto& t : toolsOf(menu)) {
            EXPECT_EQ(t.second->size(), row.button) << t.first;
            EXPECT_EQ(menu->captionOf(t.second)->width(), row.caption) << t.first;
            if (EditDlg* panel = menu->panelOf(t.second)) {
                // The class's size, wider only where the panel's words need it.
                EXPECT_EQ(panel->size(), row.panel.expandedTo(panel->layout()->sizeHint())) << t.first;
                EXPECT_EQ(panel->closeBtn()->size(), row.close) << t.first;
            }
        }
        // In the overlay's parent's coordinates: every button and caption
        // inside, nothing wider than the column.
        const QRect r = overlay->getLeftBtnsRect();
        ASSERT_FALSE(r.isEmpty());
        QRect expect;
        for (const auto& t : toolsOf(menu)) {
            expect |= QRect(t.second->mapTo(overlay, QPoint(0, 0)), t.second->size());
            QLabel* lbl = menu->captionOf(t.second);
            expect |= QRect(lbl->mapTo(overlay, QPoint(0, 0)), lbl->size());
        }
        EXPECT_EQ(r, expect.translated(overlay->pos()));
        // The column stands at the left edge, below the top row.
        EXPECT_LT(r.left() - overlay->pos().x(), row.caption);
        EXPECT_GT(r.top(), overlay->getTopBtnsRect().bottom());
        if (row.size == FS_LARGE) {
            click(menu->viewBtn());
            if (!menu->viewDlg()->isVisible())
                click(menu->viewBtn());
            EXPECT_TRUE(menu->viewDlg()->isVisible());
            shoot("large");
            click(menu->viewBtn());
        }
    }
}
