// The UI state on the real scene: what each tool and mode choice does to the
// scene's render mode, highlighting and build frame.

#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QVector3D>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "AppTestPrinter.h"
#include "BackTestKit.h"
#include "BaseFrame.h"
#include "ConfigMgr.h"
#include "DataMgr.h"
#include "EditManager.h"
#include "GlTestContext.h"
#include "GraphFactory.h"
#include "GraphMgr.h"
#include "GraphSingleton.h"
#include "ModelManager.h"
#include "ModelManipulation.h"
#include "ProjectManager.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TaskMgr.h"
#include "TestMeshes.h"
#include "UiStateMgr.h"
#include "WaitEvent.h"

namespace {

graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }

// What a drag in the view does now: without a manipulation, nothing.
graph::DraggingMode dragging()
{
    const graph::ModelManipulation* m = scene()->modelManipulation();
    return m ? m->getDraggingMode() : graph::DM_NONE;
}

// Holds the task thread until released: a long scene operation.
class HoldTask : public TaskBase {
public:
    WaitEvent release{false};
    QString description() override { return "hold"; }
    void run() override { release.waitTrue(20000); }
};

class UiStateMgrGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = std::make_unique<testkit::GlTestContext>(320, 240);
        ASSERT_TRUE(gl->isValid()) << gl->error().toStdString();
        mgr = Singleton<GraphMgr>::instance();
        project->clearProject();
        // As the view sets it before a plain click (an earlier test's file
        // list toggle may have left another in the scene library).
        mgr->setPickMode(graph::PICK_SINGLE);
        mgr->setViewport(0, 0, 320, 240);
    }

    void TearDown() override
    {
        first.release.set(true);
        second.release.set(true);
        Singleton<TaskMgr>::resetInstance();
        if (gl && gl->isValid()) {
            project->clearProject();
            Singleton<UiStateMgr>::resetInstance();
            Singleton<GraphMgr>::resetInstance();
            sceneMgr->destroy();
        }
        gl.reset();
    }

    static UiStateMgr* ui() { return Singleton<UiStateMgr>::instance(); }

    static void expectFrameOf(int machineId)
    {
        const DatMachine& m = DataMgr::machine(machineId);
        ASSERT_NE(scene()->baseFrame(), nullptr);
        const zqmesh::Vector3 size = scene()->baseFrame()->size();
        EXPECT_FLOAT_EQ(size.x, m.sizeX);
        EXPECT_FLOAT_EQ(size.y, m.sizeY);
        EXPECT_FLOAT_EQ(size.z, m.sizeZ);
    }

    // A flat plate on the platform, held up by the supports made for it,
    // in the support mode.
    void plateWithSupports()
    {
        const QString path = QDir(apptest::testTemp()).filePath("plate.stl");
        ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 0}, {10, 10, 2})));
        graph::ModelPtrs loaded;
        bool meshError = false;
        ASSERT_EQ(models->loadModel(loaded, meshError, path, nullptr, nullptr), 0);
        ASSERT_EQ(loaded.size(), 1u);
        edit->addModel(loaded, graph::ET_SECOND, false);
        ui()->setUiMode(UM_SUPPORT, nullptr);
        ASSERT_EQ(mgr->getRenderMode(), graph::RENDER_SUPPORT);
        support::SupportParam param;
        param.type = support::ST_PILLAR;
        param.raiseHeight = 4;
        ASSERT_EQ(edit->prepareForSupport(param, nullptr, nullptr), 0);
        graph::SupportPtrs made;
        ASSERT_EQ(edit->generateSupport(made, loaded, param, nullptr, nullptr), 0);
        ASSERT_FALSE(made.empty());
        ASSERT_TRUE(edit->addSupport(made));
    }

    static int machineInSettings()
    {
        return QSettings(backtest::configPath(), QSettings::IniFormat).value("history/machineId").toInt();
    }

    std::unique_ptr<testkit::GlTestContext> gl;
    graph::GraphFactory factory;
    std::unique_ptr<graph::ProjectManager> project{factory.createProjectManager()};
    std::unique_ptr<graph::SceneManager> sceneMgr{factory.createSceneManager()};
    std::unique_ptr<graph::ModelManager> models{factory.createModelManager()};
    std::unique_ptr<graph::EditManager> edit{factory.createEditManager()};
    GraphMgr* mgr = nullptr;
    HoldTask first, second;
};

// One choice a window makes.
struct Step {
    enum Kind { Ui, Edit, Rotate, Support } kind;
    int value;
};

std::string describe(const std::vector<Step>& steps)
{
    static const char* const kNames[] = {"ui", "edit", "rotate", "support"};
    std::string text;
    for (const Step& s : steps)
        text += std::string(kNames[s.kind]) + " " + std::to_string(s.value) + ", ";
    return text;
}

void apply(const Step& s)
{
    UiStateMgr* u = Singleton<UiStateMgr>::instance();
    QObject window;
    switch (s.kind) {
    case Step::Ui: u->setUiMode(UiMode(s.value), &window); break;
    case Step::Edit: u->setModelEditMode(ModelEditMode(s.value), &window); break;
    case Step::Rotate: u->setModelRotateMode(ModelRotateMode(s.value), &window); break;
    case Step::Support: u->setSupportEditMode(SupportEditMode(s.value), &window); break;
    }
}

// The scene after a series of choices, from the start state (UI mode 0, view
// tool, gizmo rotation, support add tool). Before each series the scene is
// set to values the choices must change: facet highlighting the opposite of
// what is expected, a highlight type the UI state never chooses (drain
// holes) and a dragging mode other than the expected one. Where the choices
// leave a value alone, it keeps that start value.
TEST_F(UiStateMgrGl, ChoicesSetTheScene)
{
    using graph::HighlightType;
    constexpr HighlightType kUntouched = graph::HT_HOLE;
    constexpr int kDragUntouched = -1;
    struct Case {
        std::vector<Step> steps;
        graph::RenderMode render;
        bool facet;
        HighlightType highlight;
        int drag;
    };
    const std::vector<Case> cases = {
        // The model tools in mode 0; they leave the highlight type alone.
        {{{Step::Rotate, 1}, {Step::Edit, 1}}, graph::RENDER_MODEL, true, kUntouched, graph::DM_NONE},
        {{{Step::Edit, 1}}, graph::RENDER_MODEL, false, kUntouched, graph::DM_ROTATE},
        {{{Step::Edit, 1}, {Step::Rotate, 1}}, graph::RENDER_MODEL, true, kUntouched, graph::DM_NONE},
        {{{Step::Edit, 1}, {Step::Rotate, 1}, {Step::Rotate, 0}}, graph::RENDER_MODEL, false, kUntouched,
         graph::DM_ROTATE},
        {{{Step::Rotate, 1}, {Step::Edit, 0}}, graph::RENDER_MODEL, false, kUntouched, graph::DM_MOVE},
        {{{Step::Rotate, 1}, {Step::Edit, 2}}, graph::RENDER_MODEL, false, kUntouched, graph::DM_SCALE},
        {{{Step::Edit, 0}, {Step::Edit, 3}}, graph::RENDER_MODEL, false, kUntouched, graph::DM_NONE},
        {{{Step::Edit, 2}, {Step::Edit, 4}}, graph::RENDER_MODEL, false, kUntouched, graph::DM_NONE},
        {{{Step::Edit, 0}, {Step::Rotate, 1}}, graph::RENDER_MODEL, false, kUntouched, graph::DM_MOVE},
        // Snap chosen in another mode highlights nothing until mode 0 returns.
        {{{Step::Ui, 3}, {Step::Rotate, 1}, {Step::Edit, 1}}, graph::RENDER_HOLE, false, graph::HT_NONE,
         graph::DM_NONE},
        {{{Step::Rotate, 1}, {Step::Edit, 1}, {Step::Ui, 2}}, graph::RENDER_SUPPORT, false, graph::HT_NONE,
         graph::DM_NONE},
        {{{Step::Rotate, 1}, {Step::Edit, 1}, {Step::Ui, 2}, {Step::Ui, 0}}, graph::RENDER_MODEL, true,
         graph::HT_ALL, graph::DM_NONE},
        // The support tools.
        {{{Step::Ui, 2}}, graph::RENDER_SUPPORT, false, graph::HT_NONE, kDragUntouched},
        {{{Step::Ui, 2}, {Step::Support, 3}}, graph::RENDER_SUPPORT, false, graph::HT_ALL, kDragUntouched},
        {{{Step::Ui, 2}, {Step::Support, 1}}, graph::RENDER_SUPPORT, false, graph::HT_SUPPORT, kDragUntouched},
        {{{Step::Ui, 2}, {Step::Support, 2}}, graph::RENDER_SUPPORT, false, graph::HT_SUPPORT, kDragUntouched},
        {{{Step::Ui, 2}, {Step::Support, 2}, {Step::Support, 0}}, graph::RENDER_SUPPORT, false, graph::HT_NONE,
         kDragUntouched},
        {{{Step::Support, 2}, {Step::Ui, 2}}, graph::RENDER_SUPPORT, false, graph::HT_SUPPORT, kDragUntouched},
        {{{Step::Support, 3}, {Step::Ui, 3}}, graph::RENDER_HOLE, false, graph::HT_NONE, kDragUntouched},
        // The other modes; 5 keeps the scene of the mode before.
        {{{Step::Ui, 1}}, graph::RENDER_PREVIEW, false, graph::HT_NONE, kDragUntouched},
        {{{Step::Ui, 4}}, graph::RENDER_SCAFFOLD, false, graph::HT_NONE, kDragUntouched},
        {{{Step::Ui, 4}, {Step::Ui, 5}}, graph::RENDER_SCAFFOLD, false, graph::HT_NONE, kDragUntouched},
        {{{Step::Ui, 3}, {Step::Ui, 5}}, graph::RENDER_HOLE, false, graph::HT_NONE, kDragUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.steps));
        Singleton<UiStateMgr>::resetInstance();
        mgr->setRenderMode(graph::RENDER_MODEL);
        mgr->enableFacetHighlight(!c.facet);
        mgr->setHighlightType(kUntouched);
        const graph::DraggingMode primed = c.drag == graph::DM_SCALE ? graph::DM_MOVE : graph::DM_SCALE;
        mgr->setDraggingMode(primed);
        for (const Step& s : c.steps)
            apply(s);
        EXPECT_EQ(mgr->getRenderMode(), c.render);
        EXPECT_EQ(scene()->isFacetHighlightEnabled(), c.facet);
        EXPECT_EQ(scene()->highlightType(), c.highlight);
        EXPECT_EQ(dragging(), c.drag == kDragUntouched ? primed : graph::DraggingMode(c.drag));
    }
}

// How picked models turn together is the scene's only while rotating.
TEST_F(UiStateMgrGl, RotateSelectionModeReachesTheSceneWhileRotating)
{
    auto rotating = [this] {
        // The rotating mode is read through the manipulation the rotate tool shows.
        mgr->setDraggingMode(graph::DM_ROTATE);
        return scene()->modelManipulation()->rotatingMode();
    };
    mgr->setRotatingMode(graph::RM_GROUP);
    ui()->setModelRotateSelMode(MRSM_INDIVIDUAL, nullptr); // the view tool
    EXPECT_EQ(rotating(), graph::RM_GROUP);
    ui()->setModelRotateSelMode(MRSM_GROUP, nullptr);

    ui()->setModelEditMode(MEM_ROTATE, nullptr);
    ui()->setModelRotateSelMode(MRSM_INDIVIDUAL, nullptr);
    EXPECT_EQ(rotating(), graph::RM_EACH);
    ui()->setModelRotateSelMode(MRSM_GROUP, nullptr);
    EXPECT_EQ(rotating(), graph::RM_GROUP);
}

// Switching support tools keeps the picked supports only where the new tool
// works on them and the old one leaves them.
TEST_F(UiStateMgrGl, SupportToolsKeepOrClearThePickedSupports)
{
    plateWithSupports();
    struct Case {
        SupportEditMode from, to;
        bool kept;
        graph::HighlightType highlight;
    };
    const std::vector<Case> cases = {
        {SEM_ADD, SEM_DELETE, true, graph::HT_SUPPORT},
        {SEM_ADD, SEM_EDIT, true, graph::HT_SUPPORT},
        {SEM_MODEL_SELECT, SEM_DELETE, true, graph::HT_SUPPORT},
        {SEM_MODEL_SELECT, SEM_EDIT, true, graph::HT_SUPPORT},
        {SEM_DELETE, SEM_EDIT, false, graph::HT_SUPPORT},
        {SEM_EDIT, SEM_DELETE, false, graph::HT_SUPPORT},
        {SEM_EDIT, SEM_ADD, false, graph::HT_NONE},
        {SEM_DELETE, SEM_MODEL_SELECT, false, graph::HT_ALL},
        {SEM_ADD, SEM_MODEL_SELECT, false, graph::HT_ALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ui()->setSupportEditMode(c.from, nullptr);
        mgr->pickAll();
        ASSERT_TRUE(mgr->hasSupportPicked());
        ui()->setSupportEditMode(c.to, nullptr);
        EXPECT_EQ(mgr->hasSupportPicked(), c.kept);
        EXPECT_EQ(scene()->highlightType(), c.highlight);
        EXPECT_GT(mgr->getModelSupportCnt(), 0) << "only the pick changes";
    }
}

// Leaving the hole delete tool drops the picked holes; entering it keeps them.
TEST_F(UiStateMgrGl, HoleToolsKeepOrClearThePickedHoles)
{
    const QString path = QDir(apptest::testTemp()).filePath("cube.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 0}, {10, 10, 20})));
    graph::ModelPtrs loaded;
    bool meshError = false;
    ASSERT_EQ(models->loadModel(loaded, meshError, path, nullptr, nullptr), 0);
    ASSERT_EQ(loaded.size(), 1u);
    edit->addModel(loaded, graph::ET_SECOND, false);
    const graph::ModelPtr cube = loaded.front();
    ui()->setUiMode(UM_MAKE_HOLE, nullptr);
    ASSERT_EQ(mgr->getRenderMode(), graph::RENDER_HOLE);
    mgr->setHomeView();
    graph::HoleParam hole;
    hole.size = 3;
    hole.depth = 3;
    const zqmesh::Vector3 top = scene()->sceneToViewport(zqmesh::Vector3(0, 0, 20));
    ASSERT_EQ(edit->addHole(int(top.x + 0.5f), int(top.y + 0.5f), hole, false), 0);
    ASSERT_EQ(mgr->getHoleCnt(), 1);
    const zqmesh::Vector3 onHole = scene()->sceneToViewport(zqmesh::Vector3(0, 0, 21));
    auto holePicked = [&] {
        for (const auto& h : cube->holes())
            if (h->isPicked())
                return true;
        return false;
    };

    struct Case {
        MakeHoleMode from, to;
        bool kept;
    };
    for (const Case& c : {Case{MHM_ADD, MHM_DELETE, true}, Case{MHM_DELETE, MHM_ADD, false}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ui()->setMakeHoleMode(c.from, nullptr);
        // A plain click sets this mode before it picks; a toggle from the
        // file list earlier in the process may have left another.
        mgr->setPickMode(graph::PICK_SINGLE);
        ASSERT_TRUE(mgr->pointPick(int(onHole.x + 0.5f), int(onHole.y + 0.5f), false));
        ASSERT_TRUE(holePicked());
        ui()->setMakeHoleMode(c.to, nullptr);
        EXPECT_EQ(holePicked(), c.kept);
        EXPECT_EQ(mgr->getHoleCnt(), 1) << "only the pick changes";
    }
}

// The add tools' hover previews go when another tool is chosen.
TEST_F(UiStateMgrGl, LeavingTheAddToolsDropsTheirPreviews)
{
    plateWithSupports();
    // Seen from below, the mouse is over the plate's underside.
    mgr->setBottomView();
    QVector3D min, max;
    mgr->getModelAabb(min, max, false);
    const zqmesh::Vector3 under = scene()->sceneToViewport(zqmesh::Vector3(2, 3, min.z()));
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    param.raiseHeight = 4;
    mgr->mouseMoveForSupport(int(under.x + 0.5f), int(under.y + 0.5f), param, false, true);
    ASSERT_TRUE(scene()->previewSupport()) << "a support previewed under the mouse";
    ui()->setSupportEditMode(SEM_MODEL_SELECT, nullptr);
    EXPECT_FALSE(scene()->previewSupport());

    ui()->setUiMode(UM_MAKE_HOLE, nullptr);
    graph::HoleParam hole;
    hole.size = 3;
    hole.depth = 1;
    mgr->addHole(int(under.x + 0.5f), int(under.y + 0.5f), hole, true);
    ASSERT_TRUE(scene()->previewHole()) << "a hole previewed under the mouse";
    ui()->setMakeHoleMode(MHM_DELETE, nullptr);
    EXPECT_FALSE(scene()->previewHole());
    EXPECT_EQ(mgr->getHoleCnt(), 0);
}

// Entering the support mode readies the scene with the machine's support
// values; while another task runs the mode changes all the same, without it.
TEST_F(UiStateMgrGl, SupportModePreparesTheSceneUnlessATaskRuns)
{
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    tasks->init(nullptr);
    const QString path = QDir(apptest::testTemp()).filePath("plate.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::box({-10, -10, 0}, {10, 10, 2})));
    graph::ModelPtrs loaded;
    bool meshError = false;
    ASSERT_EQ(models->loadModel(loaded, meshError, path, nullptr, nullptr), 0);
    edit->addModel(loaded, graph::ET_SECOND, false);

    QObject receiver;
    std::vector<TaskBase*> started;
    int stopped = 0, errors = 0;
    QObject::connect(tasks, &TaskMgr::taskStarted, &receiver, [&](TaskBase* t) { started.push_back(t); });
    QObject::connect(tasks, &TaskMgr::taskStoped, &receiver, [&] { ++stopped; });
    QObject::connect(tasks, &TaskMgr::taskErrored, &receiver, [&] { ++errors; });
    QSignalSpy modes(ui(), &UiStateMgr::uiModeChanged);
    QObject window;
    TaskBase* prepare = &ui()->m_taskPrepareSupport;

    ui()->setUiMode(UM_SUPPORT, &window);
    ASSERT_TRUE(apptest::waitFor([&] { return stopped == 1; }));
    EXPECT_EQ(started, std::vector<TaskBase*>{prepare});
    EXPECT_EQ(errors, 0);
    ui()->setUiMode(UM_SUPPORT, &window);
    EXPECT_FALSE(tasks->isBusy()) << "the same mode again starts nothing";
    EXPECT_EQ(modes.count(), 1);

    ui()->setUiMode(UM_EDIT_MODEL, nullptr);
    ASSERT_TRUE(tasks->doTask(&first));
    ui()->setUiMode(UM_SUPPORT, &window);
    ASSERT_EQ(modes.count(), 3);
    EXPECT_EQ(modes.at(2).at(0).toInt(), int(UM_SUPPORT));
    EXPECT_EQ(modes.at(2).at(1).toInt(), int(UM_EDIT_MODEL));
    EXPECT_EQ(modes.at(2).at(2).value<QObject*>(), &window);
    EXPECT_EQ(mgr->getRenderMode(), graph::RENDER_SUPPORT);
    first.release.set(true);
    ASSERT_TRUE(apptest::waitFor([&] { return stopped == 2; }));
    EXPECT_EQ(started, (std::vector<TaskBase*>{prepare, &first}));
    EXPECT_FALSE(tasks->isBusy());
}

TEST_F(UiStateMgrGl, ChoosingTheCurrentModeAgainChangesNothing)
{
    ui()->setUiMode(UM_SUPPORT, nullptr);
    mgr->setRenderMode(graph::RENDER_MODEL);
    mgr->setHighlightType(graph::HT_HOLE);
    QSignalSpy modes(ui(), &UiStateMgr::uiModeChanged);
    QSignalSpy projState(mgr, &GraphMgr::projStateUpdated);
    ui()->setUiMode(UM_SUPPORT, nullptr);
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(projState.count(), 0);
    EXPECT_EQ(mgr->getRenderMode(), graph::RENDER_MODEL);
    EXPECT_EQ(scene()->highlightType(), graph::HT_HOLE);
}

TEST_F(UiStateMgrGl, MachineChangeResizesTheFrame)
{
    ASSERT_EQ(ui()->getMachineId(), DM_VANDREL);
    expectFrameOf(DM_VANDREL);
    QObject window;
    QSignalSpy changes(ui(), &UiStateMgr::machineIdChanged);
    ui()->setMachineId(DM_SEMBROT_89, &window);
    expectFrameOf(DM_SEMBROT_89);
    EXPECT_EQ(machineInSettings(), 3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changes.at(0).at(1).value<QObject*>(), &window);

    // An id outside the table changes neither the frame nor anything else.
    const QByteArray settings = backtest::readFile(backtest::configPath());
    EXPECT_THROW(ui()->setMachineId(DMachineId(9), &window), std::runtime_error);
    expectFrameOf(DM_SEMBROT_89);
    EXPECT_EQ(ui()->getMachineId(), DM_SEMBROT_89);
    EXPECT_EQ(backtest::readFile(backtest::configPath()), settings);
    EXPECT_EQ(changes.count(), 1);
}

// A printer or a window may change the machine while a task reads the scene:
// the settings and the windows learn it at once, the scene's frame after the
// task, and after the next one when a receiver of the end starts it.
TEST_F(UiStateMgrGl, FrameWaitsForTheRunningTasks)
{
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    tasks->init(nullptr);
    QObject receiver;
    QObject::connect(tasks, &TaskMgr::taskFinished, &receiver, [&](TaskBase* t) {
        if (t == &first) {
            EXPECT_TRUE(tasks->doTask(&second));
        }
    });
    int stopped = 0;
    QObject::connect(tasks, &TaskMgr::taskStoped, &receiver, [&] { ++stopped; });
    ASSERT_TRUE(tasks->doTask(&first));

    QSignalSpy changes(ui(), &UiStateMgr::machineIdChanged);
    ui()->setMachineId(DM_SEMBROT, nullptr);
    ui()->setMachineId(DM_SEMBROT_89PRO, nullptr); // the last one counts
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(ui()->getMachineId(), DM_SEMBROT_89PRO);
    EXPECT_EQ(machineInSettings(), int(DM_SEMBROT_89PRO));
    expectFrameOf(DM_VANDREL);

    first.release.set(true);
    ASSERT_TRUE(apptest::waitFor([&] { return stopped == 1; }));
    EXPECT_TRUE(tasks->isBusy());
    expectFrameOf(DM_VANDREL);

    second.release.set(true);
    ASSERT_TRUE(apptest::waitFor([&] { return stopped == 2; }));
    expectFrameOf(DM_SEMBROT_89PRO);

    // Without a task, at once.
    ui()->setMachineId(DM_SEMBROT, nullptr);
    expectFrameOf(DM_SEMBROT);
}

} // namespace
