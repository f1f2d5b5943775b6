// The main window on the display: its menus and entries, their shortcuts and
// pictures, the enable rules driven by the real scene and task thread, the
// title, language and font size changes, and the entries it serves itself.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <atomic>
#include <thread>
#include <QTranslator>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestModal.h"
#include "AppTestUrls.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "MainWndPtr.h"
#include "Model.h"
#include "Support.h"
#include "PathMgr.h"
#include "GraphSingleton.h"
#include "ProjectManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "ScreenGrab.h"
#include "SupportSlnMgr.h"
#include "TaskGenSupport.h"
#include "TaskLoadFile.h"
#include "TestMeshes.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

using apptest::answerModal;
using apptest::clickButton;

namespace {

// One entry of a menu as the user sees it: its text (a sub-menu's title), its
// shortcut and whether it has a picture; "-" is a separator.
struct Entry {
    QString text;
    QString shortcut;
    bool icon;
};

std::vector<Entry> entriesOf(QMenu* menu)
{
    std::vector<Entry> out;
    for (QAction* act : menu->actions()) {
        if (act->isSeparator())
            out.push_back({"-", QString(), false});
        else
            out.push_back({act->text(), act->shortcut().toString(QKeySequence::PortableText), !act->icon().isNull()});
    }
    return out;
}



// The window as the program builds it, over the real scene and task thread.
class MainWindowGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's folder of the build: the shipped guide and examples.
        PathMgr::setAppDir(ZQ_BIN_DIR);
        wintest::storeCurrentSettings(); // no machine question at the first show
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->view()->glWidget()->isValid());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        activate();
        window->view()->glWidget()->makeCurrent();
        mgr = GraphMgr::instance();
        wintest::settle();
    }

    void TearDown() override
    {
        wintest::dropWindow(window, *project, *sceneMgr);
    }

    QAction* act(int id) { return window->action(id); }

    // Runs a task of the program on the task thread to its end and delivers
    // its queued results.
    void runTask(TaskBase* task)
    {
        wintest::TaskLog log(Singleton<TaskMgr>::instance());
        ASSERT_TRUE(Singleton<TaskMgr>::instance()->doTask(task));
        ASSERT_TRUE(log.waitStopped());
        wintest::settle();
    }

    // Boxes of 10 mm, 20 mm apart on the platform, read by the load task.
    void loadBoxes(int count)
    {
        QStringList files;
        for (int i = 0; i < count; ++i) {
            const QString path = QDir(apptest::testTemp()).filePath(QString("box%1.stl").arg(i));
            const double x = 20.0 * i;
            ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({x, 0, 0}, {x + 10, 10, 10})));
            files << path;
        }
        const int before = mgr->getModelCnt();
        loadTask.setFileList(files);
        runTask(&loadTask);
        ASSERT_TRUE(wintest::waitFor([&] { return mgr->getModelCnt() == before + count; }));
    }

    // The window active for its shortcuts. Other test programs share the
    // display and may take the focus, so this does not wait for the X server.
    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }

    // Ctrl and a key typed into the window.
    void ctrl(Qt::Key key)
    {
        activate();
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
        wintest::settle();
    }

    std::vector<graph::ModelPtr> modelList()
    {
        graph::ModelPtrs list;
        mgr->getModelList(list);
        return std::vector<graph::ModelPtr>(list.begin(), list.end());
    }

    std::unique_ptr<MainWindow> window;
    GraphMgr* mgr = nullptr;
    TaskLoadFile loadTask;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
};

// Menu titles, every entry in order with its shortcut and picture, and the
// construction states.
TEST_F(MainWindowGl, MenusHoldEveryEntryInOrder)
{
    MainWindow& window = *this->window;
    EXPECT_EQ(MainWndPtr::s_ptr, &window);

    QStringList titles;
    for (QAction* act : window.menuBar()->actions())
        titles << act->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Print", "&View", "&Help"}));

    const struct {
        QMenu* menu;
        std::vector<Entry> entries;
    } menus[] = {
        {window.fileMenu(),
         {{"New Project", "Ctrl+N", false},
          {"Save Project", "Ctrl+S", true},
          {"Load File...", "Ctrl+O", true},
          {"Save As...", "", false},
          {"Examples", "", false},
          {"Recent Files", "", false},
          {"File List", "", false},
          {"-", "", false},
          {"Preferences", "", true},
          {"Quit", "", true}}},
        {window.editMenu(),
         {{"Undo", "Ctrl+Z", true},
          {"Redo", "Ctrl+Y", true},
          {"Empty Undo-Stack", "", false},
          {"-", "", false},
          {"Select All", "Ctrl+A", false},
          {"Duplicate", "Ctrl+V", false},
          {"Delete", "Ctrl+Backspace", false},
          {"-", "", false},
          {"Auto Layout All", "", false},
          {"Mirror Models", "", false},
          {"Repair Models", "", false},
          {"Supports", "", false},
          {"Extract Shell", "", false},
          {"Leading Hole", "", false}}},
        {window.mirrorMenu(), {{"Mirror X", "", false}, {"Mirror Y", "", false}, {"Mirror Z", "", false}}},
        {window.viewMenu(),
         {{"Perspective", "", false},
          {"Orthographic", "", false},
          {"-", "", false},
          {"Home View", "", false},
          {"Top View", "", false},
          {"Bottom View", "", false},
          {"Left View", "", false},
          {"Right View", "", false},
          {"Front View", "", false},
          {"Back View", "", false},
          {"-", "", false},
          {"Show Model Outline", "", false},
          {"Show Model Slice Outline", "", false},
          {"Show Steep Overhang", "", false},
          {"Show Support Points Only", "", false}}},
        {window.overhangMenu(), {{"Enable/Disable", "", false}, {"Set Overhang Threshold", "", false}}},
        {window.helpMenu(),
         {{"First Run Wizard", "", false},
          {"Help Contents", "", false},
          {"Feedback", "", false},
          {"Check for Updates", "", false},
          {"Contact Us", "", false},
          {"About Quendralix", "", false}}},
    };
    for (const auto& m : menus) {
        const std::vector<Entry> seen = entriesOf(m.menu);
        ASSERT_EQ(seen.size(), m.entries.size()) << m.menu->title().toStdString();
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(m.menu->title().toStdString() + " entry " + std::to_string(i));
            EXPECT_EQ(seen[i].text, m.entries[i].text);
            EXPECT_EQ(seen[i].shortcut, m.entries[i].shortcut);
            EXPECT_EQ(seen[i].icon, m.entries[i].icon) << seen[i].text.toStdString();
        }
    }
    // The Print menu starts with its own four entries; the machine type
    // sub-menu comes after the separator.
    const std::vector<Entry> print = entriesOf(window.printMenu());
    ASSERT_GE(print.size(), 4u);
    const Entry printHead[] = {{"Connect Machine", "", true}, {"Disconnect", "", true}, {"Print", "Ctrl+P", true},
                               {"-", "", false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(print[i].text, printHead[i].text);
        EXPECT_EQ(print[i].shortcut, printHead[i].shortcut);
        EXPECT_EQ(print[i].icon, printHead[i].icon) << print[i].text.toStdString();
    }
    EXPECT_EQ(window.printMenu()->actions().at(3), window.machineTypeAnchor());

    // Shortcut entries also act on the window itself.
    for (int id : {TI_38_NEW_PROJECT, TI_39_SAVE_PROJECT, TI_40_LOAD_FILE, TI_47_UNDO, TI_48_REDO,
                   TI_49_EMPTY_UNDO_STACK, TI_50_SELECT_ALL, TI_51_DUPLICATE, TI_52_DELETE, TI_64_PRINT})
        EXPECT_TRUE(window.actions().contains(window.action(id))) << id;
    EXPECT_FALSE(window.action(TI_63_DISCONNECT)->isEnabled());
    EXPECT_FALSE(window.action(TI_76_SHOW_MODEL_SLICE_OUTLINE)->isVisible());
    EXPECT_FALSE(window.action(TI_78_SHOW_SUPPORT_POINTS_ONLY)->isVisible());
    EXPECT_TRUE(window.action(TI_75_SHOW_MODEL_OUTLINE)->isVisible());
    for (int id : {TI_19_PREFERENCES, TI_46_QUIT, TI_7_ABOUT_QUENDRALIX})
        EXPECT_EQ(window.action(id)->menuRole(), QAction::NoRole) << id;
    EXPECT_TRUE(window.action(TI_66_PERSPECTIVE)->isCheckable());
    EXPECT_EQ(window.action(TI_66_PERSPECTIVE)->actionGroup(), window.action(TI_67_ORTHOGRAPHIC)->actionGroup());
    EXPECT_TRUE(window.action(TI_66_PERSPECTIVE)->actionGroup()->isExclusive());

    // Each menu opened with a click on its title, as a screenshot.
    const QString names[] = {"file", "edit", "print", "view", "help"};
    const QList<QAction*> bar = window.menuBar()->actions();
    for (int i = 0; i < bar.size(); ++i) {
        QMenu* menu = bar[i]->menu();
        activate();
        QTest::mouseClick(window.menuBar(), Qt::LeftButton, Qt::NoModifier,
                          window.menuBar()->actionGeometry(bar[i]).center());
        ASSERT_TRUE(wintest::waitFor([&] { return menu->isVisible(); })) << names[i].toStdString();
        wintest::settle();
        apptest::saveScreenImage(apptest::grabScreenWith(&window, menu), "menu-" + names[i]);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(wintest::waitFor([&] { return !menu->isVisible(); }));
    }
}


// The shortcuts act on the scene as the entries do; a disabled entry's
// shortcut does nothing.
TEST_F(MainWindowGl, ShortcutsEditTheScene)
{
    loadBoxes(2);
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);
    EXPECT_FALSE(act(TI_51_DUPLICATE)->isEnabled());
    ctrl(Qt::Key_V);
    EXPECT_EQ(mgr->getModelCnt(), 2) << "Duplicate is off while nothing is picked";

    ctrl(Qt::Key_A);
    EXPECT_EQ(mgr->getPickedModelCnt(), 2);
    EXPECT_TRUE(act(TI_51_DUPLICATE)->isEnabled());
    ctrl(Qt::Key_V);
    EXPECT_EQ(mgr->getModelCnt(), 4);

    // A move of the picked models, undone and redone.
    ctrl(Qt::Key_Z);
    EXPECT_EQ(mgr->getModelCnt(), 2) << "the duplication undone";
    ctrl(Qt::Key_A);
    ASSERT_EQ(mgr->getPickedModelCnt(), 2);
    float x0, y0, z0;
    mgr->getPickedModelPos(x0, y0, z0);
    ASSERT_TRUE(mgr->movePickedModel(15, 0, 0));
    wintest::settle();
    float x, y, z;
    mgr->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, x0 + 15, 1e-3);
    EXPECT_TRUE(act(TI_47_UNDO)->isEnabled());
    ctrl(Qt::Key_Z);
    mgr->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, x0, 1e-3);
    EXPECT_TRUE(act(TI_48_REDO)->isEnabled());
    ctrl(Qt::Key_Y);
    mgr->getPickedModelPos(x, y, z);
    EXPECT_NEAR(x, x0 + 15, 1e-3);

    ctrl(Qt::Key_A);
    ctrl(Qt::Key_Backspace);
    EXPECT_EQ(mgr->getModelCnt(), 0);
    EXPECT_FALSE(act(TI_52_DELETE)->isEnabled());
    EXPECT_FALSE(act(TI_50_SELECT_ALL)->isEnabled()) << "nothing left to pick";
}

// The enable rules over the UI modes, the picks and the undo history.
TEST_F(MainWindowGl, EntriesFollowTheModeAndThePicks)
{
    loadBoxes(2);
    ASSERT_TRUE(mgr->canUndoEdit()) << "the load is one step";
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    const QList<int> watched = {TI_38_NEW_PROJECT, TI_39_SAVE_PROJECT, TI_40_LOAD_FILE, TI_41_SAVE_AS,
                                TI_42_EXAMPLES, TI_43_RECENT_FILES, TI_45_FILE_LIST, TI_34_EDIT,
                                TI_47_UNDO, TI_48_REDO, TI_49_EMPTY_UNDO_STACK, TI_50_SELECT_ALL,
                                TI_51_DUPLICATE, TI_52_DELETE, TI_53_AUTO_LAYOUT_ALL, TI_54_MIRROR_MODELS,
                                TI_57_MIRROR_Z, TI_58_REPAIR_MODELS, TI_59_SUPPORTS, TI_60_LEADING_HOLE,
                                TI_61_EXTRACT_SHELL, TI_64_PRINT, TI_82_FIRST_RUN_WIZARD};
    auto stateOf = [&](int id) {
        QAction* a = id == TI_34_EDIT ? window->editMenu()->menuAction() : act(id);
        return a->isEnabled();
    };
    // Editing with undo history and nothing picked; picks add the rest.
    const QList<int> editing = {TI_38_NEW_PROJECT, TI_39_SAVE_PROJECT, TI_40_LOAD_FILE, TI_41_SAVE_AS,
                                TI_42_EXAMPLES, TI_43_RECENT_FILES, TI_45_FILE_LIST, TI_34_EDIT, TI_47_UNDO,
                                TI_49_EMPTY_UNDO_STACK, TI_50_SELECT_ALL, TI_53_AUTO_LAYOUT_ALL, TI_57_MIRROR_Z,
                                TI_59_SUPPORTS, TI_60_LEADING_HOLE, TI_64_PRINT, TI_82_FIRST_RUN_WIZARD};
    const QList<int> picked = editing + QList<int>{TI_51_DUPLICATE, TI_52_DELETE, TI_54_MIRROR_MODELS,
                                                   TI_61_EXTRACT_SHELL};
    const struct Row {
        const char* name;
        std::function<void()> setup;
        QList<int> on; // every other watched entry is off
    } rows[] = {
        {"editing, nothing picked", [&] { mgr->clearPickedModel(); }, editing},
        {"editing, both picked", [&] { mgr->pickAll(); }, picked},
        {"editing after a move and its undo", [&] {
             mgr->movePickedModel(5, 0, 0);
             mgr->undoEdit();
         }, picked + QList<int>{TI_48_REDO}},
        // The variable layer heights keep the scene's history, but no undo.
        {"variable layer heights (5)", [&] { ui->setUiMode(UM_VAR_LAYER_HEIGHT, nullptr); },
         {TI_39_SAVE_PROJECT, TI_41_SAVE_AS, TI_45_FILE_LIST, TI_34_EDIT}},
        {"back to editing", [&] { ui->setUiMode(UM_EDIT_MODEL, nullptr); }, picked + QList<int>{TI_48_REDO}},
        // Multi-stacking has a history of its own, empty here.
        {"multi-stacking (4)", [&] { ui->setUiMode(UM_BRACKET, nullptr); },
         {TI_39_SAVE_PROJECT, TI_41_SAVE_AS, TI_45_FILE_LIST, TI_34_EDIT}},
        {"sliced-file preview (1)", [&] { ui->setUiMode(UM_PREVIEW, nullptr); }, {TI_40_LOAD_FILE}},
        // The preview let the picks go.
        {"editing again", [&] { ui->setUiMode(UM_EDIT_MODEL, nullptr); }, editing + QList<int>{TI_48_REDO}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.setup();
        wintest::settle();
        for (int id : watched)
            EXPECT_EQ(stateOf(id), row.on.contains(id)) << "entry " << id;
    }
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);
    // Visibility in the preview and in the support mode.
    ui->setUiMode(UM_PREVIEW, nullptr);
    EXPECT_FALSE(act(TI_75_SHOW_MODEL_OUTLINE)->isVisible());
    EXPECT_FALSE(window->overhangMenu()->menuAction()->isVisible());
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    EXPECT_TRUE(act(TI_75_SHOW_MODEL_OUTLINE)->isVisible());
    EXPECT_TRUE(window->overhangMenu()->menuAction()->isVisible());
    EXPECT_FALSE(act(TI_76_SHOW_MODEL_SLICE_OUTLINE)->isVisible());
    EXPECT_FALSE(act(TI_78_SHOW_SUPPORT_POINTS_ONLY)->isVisible());
}

// "Connect Machine" by the connection kinds of the machine chosen.
TEST_F(MainWindowGl, ConnectFollowsTheMachinesConnectionKinds)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    for (int id : {2, 1, 2}) {
        ui->setMachineId(DMachineId(id), nullptr);
        const DatMachine& machine = DataMgr::machine(id);
        EXPECT_EQ(act(TI_9_CONNECT_MACHINE)->isEnabled(), machine.usb || machine.wifi || machine.ethernet) << id;
    }
    ui->setMachineId(DMachineId(1), nullptr);
    EXPECT_FALSE(act(TI_9_CONNECT_MACHINE)->isEnabled()) << "machine 1 has no connection kind";
    ui->setMachineId(DMachineId(2), nullptr);
    EXPECT_TRUE(act(TI_9_CONNECT_MACHINE)->isEnabled()) << "machine 2 has one";
    EXPECT_FALSE(act(TI_63_DISCONNECT)->isEnabled()) << "no printer connected";
}

// A greyed "Connect Machine" says why in its tip, in the open Print menu:
// the machine chosen has no link, and which machine types have one, under
// which menu. An entry that works has no tip.
TEST_F(MainWindowGl, AGreyedConnectMachineSaysWhy)
{
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    QAction* connect = act(TI_9_CONNECT_MACHINE);
    QStringList linked;
    for (const DatMachine& m : Singleton<DataMgr>::instance()->m_machines)
        if (m.usb || m.wifi || m.ethernet)
            linked << m.name;
    ASSERT_FALSE(linked.isEmpty());
    for (const DatMachine& m : Singleton<DataMgr>::instance()->m_machines) {
        SCOPED_TRACE(m.name.toStdString());
        ui->setMachineId(DMachineId(m.id), nullptr);
        if (connect->isEnabled()) {
            EXPECT_TRUE(connect->toolTip() == connect->text().remove('&')) << "a tip of its own";
            continue;
        }
        const QString tip = connect->toolTip();
        EXPECT_TRUE(tip.startsWith(m.name + " ")) << tip.toStdString();
        EXPECT_TRUE(tip.contains("Print > Machine Type")) << tip.toStdString();
        for (const QString& name : linked)
            EXPECT_TRUE(tip.contains(name)) << tip.toStdString();
    }

    // Shown where the user rests the mouse: on the entry in the open menu.
    ui->setMachineId(DM_VANDREL, nullptr);
    ASSERT_FALSE(connect->isEnabled());
    QMenu* menu = window->printMenu();
    activate();
    const QList<QAction*> bar = window->menuBar()->actions();
    QAction* title = *std::find_if(bar.begin(), bar.end(), [&](QAction* a) { return a->menu() == menu; });
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, Qt::NoModifier,
                      window->menuBar()->actionGeometry(title).center());
    ASSERT_TRUE(wintest::waitFor([&] { return menu->isVisible(); }));
    const QPoint at = menu->actionGeometry(connect).center();
    QHelpEvent hover(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &hover);
    ASSERT_TRUE(wintest::waitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), connect->toolTip());
    wintest::settle();
    // The tip drawn in where it stands over the window and its menu.
    QImage shot = apptest::grabScreenWith(window.get(), menu);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) {
            QPainter painter(&shot);
            painter.drawPixmap(w->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), w->grab());
        }
    apptest::saveScreenImage(shot, "connect-greyed");
    QTest::keyClick(menu, Qt::Key_Escape);
    QToolTip::hideText();
    ui->setMachineId(DM_SEMBROT, nullptr);
    EXPECT_TRUE(connect->isEnabled());
}

// Picks made while a task runs change no entry; the task's end recomputes
// them from the picks of that moment.
TEST_F(MainWindowGl, PicksDuringATaskWaitForItsEnd)
{
    loadBoxes(1);
    mgr->clearPickedModel();
    wintest::settle();
    wintest::HeldTask task(TI_8_QUENDRALIX);
    wintest::TaskLog log(Singleton<TaskMgr>::instance());
    ASSERT_TRUE(Singleton<TaskMgr>::instance()->doTask(&task));
    ASSERT_TRUE(wintest::waitFor([&] { return log.events.contains("started"); }));
    for (int id : {TI_38_NEW_PROJECT, TI_40_LOAD_FILE, TI_51_DUPLICATE, TI_59_SUPPORTS, TI_64_PRINT})
        EXPECT_FALSE(act(id)->isEnabled()) << "off while the task runs: " << id;
    EXPECT_TRUE(act(TI_50_SELECT_ALL)->isEnabled()) << "not a task's entry";

    mgr->pickAll();
    wintest::settle();
    EXPECT_EQ(mgr->getPickedModelCnt(), 1);
    EXPECT_FALSE(act(TI_51_DUPLICATE)->isEnabled());
    EXPECT_FALSE(act(TI_52_DELETE)->isEnabled());
    EXPECT_FALSE(window->mirrorMenu()->menuAction()->isEnabled());
    ctrl(Qt::Key_Backspace);
    EXPECT_EQ(mgr->getModelCnt(), 1);

    task.release();
    ASSERT_TRUE(log.waitStopped());
    wintest::settle();
    for (int id : {TI_38_NEW_PROJECT, TI_40_LOAD_FILE, TI_51_DUPLICATE, TI_52_DELETE, TI_59_SUPPORTS, TI_64_PRINT,
                   TI_61_EXTRACT_SHELL})
        EXPECT_TRUE(act(id)->isEnabled()) << "after the task: " << id;
    EXPECT_TRUE(window->mirrorMenu()->menuAction()->isEnabled());
}

// In the support mode Delete follows the support picks and deletes only in
// the sub-mode Delete; Mirror Z waits until the picked model has no supports.
TEST_F(MainWindowGl, SupportModeDeletesPickedSupportsOnlyInDeleteMode)
{
    // A plate floating over the platform: it needs supports.
    const QString path = QDir(apptest::testTemp()).filePath("plate.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 6}, {10, 10, 8})));
    // Asked whether to put it on the platform: No.
    auto floating = answerModal(clickButton(TextMgr::text(TI_269_NO)));
    loadTask.setFileList({path});
    runTask(&loadTask);
    ASSERT_EQ(mgr->getModelCnt(), 1);
    EXPECT_TRUE(floating->answered);

    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    wintest::TaskLog log(Singleton<TaskMgr>::instance());
    act(TI_59_SUPPORTS)->trigger();
    EXPECT_EQ(ui->getUiMode(), UM_SUPPORT);
    ASSERT_TRUE(log.waitStopped()) << "the support preparation";
    wintest::settle();
    EXPECT_TRUE(act(TI_76_SHOW_MODEL_SLICE_OUTLINE)->isVisible());
    EXPECT_TRUE(act(TI_78_SHOW_SUPPORT_POINTS_ONLY)->isVisible());

    TaskGenSupport generate;
    graph::ModelPtrs list;
    mgr->getModelList(list);
    generate.setArgs(list, SupportSlnMgr::currentSupportSln());
    // The overlay tells when automatic supports are done.
    auto finished = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    runTask(&generate);
    ASSERT_TRUE(wintest::waitFor([&] { return finished->answered; }));
    const int supports = mgr->getModelSupportCnt();
    ASSERT_GT(supports, 0);

    EXPECT_FALSE(act(TI_52_DELETE)->isEnabled());
    const struct {
        SupportEditMode mode;
        bool deletes;
    } cases[] = {{SEM_ADD, false}, {SEM_EDIT, false}, {SEM_MODEL_SELECT, false}, {SEM_DELETE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        ui->setSupportEditMode(c.mode, nullptr);
        wintest::settle();
        // A press on the front support picks it.
        graph::SupportPtr front;
        for (const graph::SupportPtr& support : modelList().front()->supports())
            if (!front || support->getAABB().min.y < front->getAABB().min.y)
                front = support;
        ASSERT_TRUE(front);
        const zqmesh::AABB box = front->getAABB();
        const zqmesh::Vector3 on = graph::Singleton<graph::Scene>::instance()->sceneToViewport((box.min + box.max) * 0.5f);
        ASSERT_TRUE(mgr->pointPick(int(on.x + 0.5f), int(on.y + 0.5f), false));
        wintest::settle();
        ASSERT_TRUE(mgr->hasSupportPicked());
        EXPECT_TRUE(act(TI_52_DELETE)->isEnabled());
        const int before = mgr->getModelSupportCnt();
        ctrl(Qt::Key_Backspace);
        if (c.deletes)
            EXPECT_LT(mgr->getModelSupportCnt(), before);
        else
            EXPECT_EQ(mgr->getModelSupportCnt(), before);
    }

    // Back to editing: Mirror Z is off while the picked model carries supports.
    // The window first offers to save the new supports; not now.
    auto saveQuestion = answerModal(clickButton(TextMgr::text(TI_269_NO)));
    ui->setUiMode(UM_EDIT_MODEL, nullptr);
    wintest::settle();
    EXPECT_TRUE(saveQuestion->answered);
    mgr->pickAll();
    wintest::settle();
    ASSERT_GT(mgr->getPickedModelSupportCnt(), 0);
    EXPECT_TRUE(window->mirrorMenu()->menuAction()->isEnabled());
    EXPECT_FALSE(act(TI_57_MIRROR_Z)->isEnabled());
    EXPECT_TRUE(act(TI_55_MIRROR_X)->isEnabled());
    EXPECT_TRUE(act(TI_56_MIRROR_Y)->isEnabled());
}

// In hole mode nothing enables Delete, and its shortcut removes nothing.
TEST_F(MainWindowGl, HoleModeKeepsDeleteOff)
{
    loadBoxes(1);
    mgr->pickAll();
    wintest::settle();
    ASSERT_TRUE(act(TI_52_DELETE)->isEnabled());
    act(TI_60_LEADING_HOLE)->trigger();
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    ASSERT_EQ(ui->getUiMode(), UM_MAKE_HOLE);
    wintest::settle();
    // A hole on the top of the box.
    const std::vector<graph::ModelPtr> models = modelList();
    ASSERT_EQ(models.size(), 1u);
    graph::HoleParam hole;
    hole.size = 2;
    hole.depth = 2;
    const zqmesh::Vector3 top = graph::Singleton<graph::Scene>::instance()->sceneToViewport(zqmesh::Vector3(5, 5, 10));
    ASSERT_TRUE(mgr->addHole(int(top.x + 0.5f), int(top.y + 0.5f), hole, false));
    ASSERT_EQ(mgr->getHoleCnt(), 1);
    for (MakeHoleMode mode : {MHM_ADD, MHM_DELETE, MHM_ADD}) {
        SCOPED_TRACE(int(mode));
        ui->setMakeHoleMode(mode, nullptr);
        mgr->pickAll();
        wintest::settle();
        EXPECT_FALSE(act(TI_52_DELETE)->isEnabled());
        ctrl(Qt::Key_Backspace);
        EXPECT_EQ(mgr->getHoleCnt(), 1);
        EXPECT_EQ(mgr->getModelCnt(), 1);
    }
}

// The title names the project and marks a change.
TEST_F(MainWindowGl, TitleNamesTheProjectAndMarksChanges)
{
    mgr->newProj();
    const QString clean = "Quendralix - " + mgr->getProjectName();
    EXPECT_EQ(window->windowTitle(), clean);
    EXPECT_FALSE(mgr->getProjectName().isEmpty());
    loadBoxes(1);
    EXPECT_EQ(window->windowTitle(), clean + "*");
    apptest::saveScreenImage(apptest::grabScreen(window.get()), "changed");
}

// A translator that wraps every text, standing in for a language.
class WrappingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

// A language change re-texts every menu, sub-menu and entry in place.
TEST_F(MainWindowGl, LanguageChangeReTextsEveryEntryInPlace)
{
    QList<QAction*> before;
    QStringList oldTexts;
    QList<QMenu*> menus = {window->fileMenu(), window->editMenu(), window->printMenu(), window->viewMenu(),
                           window->helpMenu(), window->mirrorMenu(), window->overhangMenu()};
    for (QMenu* menu : menus)
        for (QAction* a : menu->actions())
            before << a;
    for (QAction* a : window->menuBar()->actions())
        before << a;
    for (QAction* a : before)
        oldTexts << a->text();
    const QString oldTitle = window->windowTitle();

    WrappingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Singleton<TextMgr>::instance()->setupText();
    wintest::settle();

    QList<QAction*> after;
    for (QMenu* menu : menus)
        for (QAction* a : menu->actions())
            after << a;
    for (QAction* a : window->menuBar()->actions())
        after << a;
    EXPECT_EQ(after, before) << "the same entries";
    for (int i = 0; i < before.size(); ++i) {
        if (before[i]->isSeparator() || before[i] == window->machineTypeAnchor())
            continue;
        if (oldTexts[i].isEmpty())
            continue;
        EXPECT_EQ(before[i]->text(), "<" + oldTexts[i] + ">") << i;
    }
    EXPECT_TRUE(window->windowTitle().startsWith("<Quendralix> - ")) << window->windowTitle().toStdString();
    EXPECT_NE(window->windowTitle(), oldTitle);
    QCoreApplication::removeTranslator(&translator);
    Singleton<TextMgr>::instance()->setupText();
    wintest::settle();
    EXPECT_EQ(window->windowTitle(), oldTitle);
}

// The font size class sets the base font and the smallest window size.
TEST_F(MainWindowGl, FontClassSetsFontAndMinimumSize)
{
    const struct {
        FontSize size;
        int pixels;
        QSize minimum;
    } cases[] = {{FS_MIDDLE, 18, {1200, 900}}, {FS_LARGE, 24, {1600, 1200}}, {FS_SMALL, 12, {800, 600}}};
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.size));
        ui->setFontSize(c.size, nullptr);
        wintest::settle();
        EXPECT_EQ(window->styleSheet(), QString("QWidget{font-size:%1px;}").arg(c.pixels));
        EXPECT_EQ(window->minimumSize(), c.minimum);
        EXPECT_GE(window->width(), c.minimum.width());
        EXPECT_GE(window->height(), c.minimum.height());
        EXPECT_EQ(window->menuBar()->font().pixelSize(), c.pixels);
    }
}

// Help Contents opens the shipped guide; without one, a warning names the
// kind of file.
TEST_F(MainWindowGl, HelpContentsOpensTheGuideOrWarns)
{
    PathMgr::setAppDir(ZQ_BIN_DIR);
    Singleton<PathMgr>::resetInstance();
    Singleton<ConfigMgr>::instance()->m_language = "de_DE";
    act(TI_81_HELP_CONTENTS)->trigger();
    const QString guide = QString(ZQ_BIN_DIR) + "/doc/Quendralix-UserGuide-en_US.pdf";
    QFile pdf(guide);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the guide is built with the program";
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2) << "pages of the guide";
    EXPECT_EQ(apptest::openedUrls(), QList<QUrl>{QUrl::fromLocalFile(guide)}) << "the English guide as fallback";

    const QString empty = apptest::testTemp() + "/app";
    QDir().mkpath(empty + "/doc");
    PathMgr::setAppDir(empty);
    Singleton<PathMgr>::resetInstance();
    auto seen = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    act(TI_81_HELP_CONTENTS)->trigger();
    ASSERT_TRUE(seen->answered);
    EXPECT_TRUE(seen->labels.contains("File missing or can't find any application to open the PDF file."))
        << seen->labels.join("|").toStdString();
    EXPECT_EQ(apptest::openedUrls().size(), 1);
}

// Empty Undo-Stack asks first: No keeps the history, Yes clears it.
TEST_F(MainWindowGl, EmptyUndoStackAsksFirst)
{
    loadBoxes(1);
    ASSERT_TRUE(mgr->canUndoEdit());
    ASSERT_TRUE(act(TI_49_EMPTY_UNDO_STACK)->isEnabled());
    auto no = answerModal(clickButton(TextMgr::text(TI_269_NO)));
    act(TI_49_EMPTY_UNDO_STACK)->trigger();
    ASSERT_TRUE(no->answered);
    EXPECT_TRUE(no->labels.contains(TextMgr::text(TI_310_ONCE_CLEARED_YOU_CANNOT)));
    EXPECT_TRUE(mgr->canUndoEdit());
    EXPECT_TRUE(act(TI_47_UNDO)->isEnabled());

    auto yes = answerModal(clickButton(TextMgr::text(TI_268_YES)));
    act(TI_49_EMPTY_UNDO_STACK)->trigger();
    ASSERT_TRUE(yes->answered);
    EXPECT_FALSE(mgr->canUndoEdit());
    for (int id : {TI_47_UNDO, TI_48_REDO, TI_49_EMPTY_UNDO_STACK})
        EXPECT_FALSE(act(id)->isEnabled()) << id;
    EXPECT_EQ(mgr->getModelCnt(), 1);
}

// Print while a task runs says so and opens nothing.
TEST_F(MainWindowGl, PrintWhileATaskRunsSaysSo)
{
    loadBoxes(1);
    wintest::HeldTask task(TI_8_QUENDRALIX);
    wintest::TaskLog log(Singleton<TaskMgr>::instance());
    ASSERT_TRUE(Singleton<TaskMgr>::instance()->doTask(&task));
    ASSERT_TRUE(wintest::waitFor([&] { return log.events.contains("started"); }));
    auto seen = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    window->onSlice();
    ASSERT_TRUE(seen->answered);
    EXPECT_TRUE(seen->labels.contains(TextMgr::text(TI_362_LAST_TASK_IS_IN)));
    task.release();
    ASSERT_TRUE(log.waitStopped());
}



// Runs the tasks the file flows started to their end.
bool waitTasks()
{
    const bool idle = wintest::waitFor([] { return !Singleton<TaskMgr>::instance()->isBusy(); });
    wintest::settle();
    return idle;
}

// New Project asks to save a changed project; an unchanged one is cleared at once.
TEST_F(MainWindowGl, NewProjectAsksOnlyForChanges)
{
    const QString box = QDir(apptest::testTemp()).filePath("box.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(box.toStdString(), testkit::box({0, 0, 0}, {10, 10, 10})));
    ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(QStringList{box}));
    ASSERT_TRUE(waitTasks());
    ASSERT_EQ(mgr->getModelCnt(), 1);
    ASSERT_TRUE(mgr->isDirty());

    auto cancel = answerModal(clickButton(TextMgr::text(TI_123_CANCEL)));
    ctrl(Qt::Key_N);
    ASSERT_TRUE(cancel->answered);
    EXPECT_TRUE(cancel->labels.contains(TextMgr::text(TI_348_SAVE_CHANGES_TO_THIS)));
    EXPECT_EQ(mgr->getModelCnt(), 1) << "Cancel keeps the project";

    // Saved under a name, the project is unchanged: no question.
    const QString name = "plate." + mgr->getProjExtList().value(0);
    const QString project = QDir(apptest::testTemp()).filePath(name);
    Singleton<ConfigMgr>::instance()->m_loadFileDir = apptest::testTemp();
    auto named = answerModal(wintest::typeFileName(name));
    ctrl(Qt::Key_S);
    ASSERT_TRUE(named->answered);
    ASSERT_TRUE(waitTasks());
    ASSERT_TRUE(QFileInfo(project).isFile());
    ASSERT_FALSE(mgr->isDirty());
    EXPECT_FALSE(window->windowTitle().endsWith("*")) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().startsWith("Quendralix - "));

    ctrl(Qt::Key_N);
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    EXPECT_EQ(mgr->getModelCnt(), 0);
    EXPECT_FALSE(act(TI_64_PRINT)->isEnabled()) << "an empty plate";
}

// The examples shipped with the program are listed by folder and open
// through the file flows as sound models.
TEST_F(MainWindowGl, ExamplesOpenFromTheirMenu)
{
    const QDir folder(QString(ZQ_BIN_DIR) + "/example");
    const QStringList files = folder.entryList({"*.stl"}, QDir::Files, QDir::Name);
    const QStringList subFolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    ASSERT_FALSE(subFolders.isEmpty()) << "one example lies in a sub-folder";

    QStringList entries;
    std::map<QString, QAction*> byText;
    for (QAction* a : window->examplesMenu()->actions()) {
        entries << a->text();
        byText[a->text()] = a;
    }
    for (const QString& name : files + subFolders)
        EXPECT_TRUE(entries.contains(name)) << name.toStdString() << " in " << entries.join(",").toStdString();
    ASSERT_TRUE(byText[subFolders.first()]->menu()) << "a folder is a sub-menu";

    int loaded = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        byText[name]->trigger();
        ASSERT_TRUE(waitTasks());
        ++loaded;
        ASSERT_EQ(mgr->getModelCnt(), loaded);
    }
    QAction* nested = byText[subFolders.first()]->menu()->actions().value(0);
    ASSERT_TRUE(nested);
    nested->trigger();
    ASSERT_TRUE(waitTasks());
    ASSERT_EQ(mgr->getModelCnt(), loaded + 1);
    graph::ModelPtrs models;
    mgr->getModelList(models);
    for (const graph::ModelPtr& model : models)
        EXPECT_FALSE(mgr->isModelError(model)) << "watertight and consistent";
    apptest::saveScreenImage(apptest::grabScreen(window.get()), "examples");
}

// Repair Models hands the picked broken models to the repair, which reports
// its end.
TEST_F(MainWindowGl, RepairModelsMendsThePickedBrokenMesh)
{
    testkit::IndexedMesh open = testkit::box({0, 0, 0}, {10, 10, 10});
    open.indices.resize(open.indices.size() - 3); // one triangle missing
    const QString broken = QDir(apptest::testTemp()).filePath("open.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(broken.toStdString(), open));
    ASSERT_TRUE(Singleton<LoadDlgMgr>::instance()->loadFile(QStringList{broken}));
    ASSERT_TRUE(waitTasks());
    ASSERT_EQ(mgr->getModelCnt(), 1);
    EXPECT_FALSE(act(TI_58_REPAIR_MODELS)->isEnabled()) << "nothing picked";
    ctrl(Qt::Key_A);
    const std::vector<graph::ModelPtr> models = modelList();
    ASSERT_TRUE(mgr->isModelError(models.front()));
    ASSERT_TRUE(act(TI_58_REPAIR_MODELS)->isEnabled());

    auto done = answerModal(clickButton(TextMgr::text(TI_126_OK)));
    act(TI_58_REPAIR_MODELS)->trigger();
    ASSERT_TRUE(waitTasks());
    ASSERT_TRUE(wintest::waitFor([&] { return done->answered; }, 10000));
    EXPECT_TRUE(done->labels.contains(TextMgr::text(TI_350_THE_MODEL_HAS_BEEN)));
    EXPECT_FALSE(mgr->isModelError(models.front()));
    EXPECT_FALSE(act(TI_58_REPAIR_MODELS)->isEnabled()) << "nothing broken is picked";
}

// File List shows the list of the scene's models.
TEST_F(MainWindowGl, FileListShowsTheListWindow)
{
    EXPECT_FALSE(window->fileListDlg()->isVisible());
    act(TI_45_FILE_LIST)->trigger();
    ASSERT_TRUE(wintest::waitFor([&] { return window->fileListDlg()->isVisible(); }));
    EXPECT_EQ(window->fileListDlg()->parentWidget(), window.get());
}

} // namespace
