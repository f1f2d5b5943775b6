// The scene-operation and save tasks on the real task thread over the real
// scene: what each run leaves in the scene, what the task still holds, and
// the one error a failure gives.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "AppTestPrinter.h"
#include "GraphMgrTestKit.h"
#include "MeshModel.h"
#include "PublicFunc.h"
#include "TaskCut.h"
#include "TaskExtractShell.h"
#include "TaskGenSupport.h"
#include "TaskMgr.h"
#include "TaskPrepareSupport.h"
#include "TaskRepairModel.h"
#include "TaskRunGlKit.h"
#include "TaskSaveFile.h"
#include "TaskSplitHole.h"
#include "TextMgr.h"

namespace {

using namespace facadetest;
using namespace tasktest;

// Gives 0 when the conversion yields no mesh model or the mesh model has no mesh, so the triangle
// comparisons below never dereference null.
size_t triangles(const ModelPtr& model)
{
    const auto mesh = graph::PublicFunc::modelToMeshModel(model);
    return mesh && mesh->getModelMesh() ? mesh->getModelMesh()->triangleCount() : 0;
}

// Adds nothing to TaskRunGl; it only gives these tests their own suite name.
class SceneTasksGl : public TaskRunGl {};

} // namespace

TEST_F(SceneTasksGl, SupportsForARaisedSphereEnterAsOneStep)
{
    const QString path = tempPath("sphere.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), testkit::uvSphere({0, 0, 0}, 8)));
    ModelPtrs loaded;
    bool meshError = false;
    ASSERT_EQ(models->loadModel(loaded, meshError, path, nullptr, nullptr), 0);
    edit->addModel(loaded, graph::ET_SECOND, false);
    placeAt(loaded.front(), 0, 0);
    // The sphere is raised 5 along z, the same height the preferences below ask for through
    // raiseHeight.
    loaded.front()->translate(Vector3(0, 0, 5), true);
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    // With the undo stack empty here, canUndoEdit turning false after one undo shows that the
    // whole generation entered as a single step.
    mgr->clearUndoStack();

    SupportPref pref;
    pref.raiseHeight = 5;
    // The preparation runs first and must add no supports; only the generation task that follows
    // adds them.
    auto* prepare = make<TaskPrepareSupport>();
    EXPECT_TRUE(prepare->setConfig(pref));
    expectFinished(run(prepare), TextMgr::text(TI_161_PREPROCESSING_FOR_ADDING_SUPPORTS));
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "the preparation adds nothing";

    auto* generate = make<TaskGenSupport>();
    ModelPtrs list;
    // The generation task is handed the scene's current model list and holds it until its run
    // ends, as the two checks around the run show.
    mgr->getModelList(list);
    generate->setArgs(list, pref);
    EXPECT_EQ(generate->models(), list);
    expectFinished(run(generate), TextMgr::text(TI_160_GENERATING_SUPPORT_STRUCTURES));
    EXPECT_GT(mgr->getModelSupportCnt(), 0);
    EXPECT_TRUE(generate->models().empty()) << "the task lets the models go";
    mgr->undoEdit();
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "one undo step";
    EXPECT_FALSE(mgr->canUndoEdit());
    mgr->setRenderMode(graph::RENDER_MODEL);
}

TEST_F(SceneTasksGl, PreparationKeepsItsSettingsWhileItRuns)
{
    ASSERT_TRUE(addBox("box", 0, 0));
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    auto* prepare = make<TaskPrepareSupport>();
    SupportPref first;
    ASSERT_TRUE(prepare->setConfig(first));
    // The gate keeps the task inside its run until release(), so the calls that follow are made
    // while the preparation is surely running.
    ProgressGate gate(prepare, false);
    Outcome* out = start(prepare);
    ASSERT_TRUE(out);
    ASSERT_TRUE(gate.waitInside());
    EXPECT_TRUE(prepare->isRunning());
    SupportPref second;
    second.tipBall = true;
    EXPECT_FALSE(prepare->setConfig(second)) << "refused while the preparation runs";
    // Starting the same task again while it still runs is refused as well.
    EXPECT_FALSE(tasks->doTask(prepare));
    gate.release();
    // The outcome is filled in on the task thread, so the test polls its stopped flag rather than
    // reading it at once.
    ASSERT_TRUE(apptest::waitFor([out] { return out->stopped; }));
    EXPECT_TRUE(out->finished);
    EXPECT_FALSE(prepare->isRunning());
    EXPECT_TRUE(prepare->setConfig(second)) << "taken once the run is over";
    mgr->setRenderMode(graph::RENDER_MODEL);
}

TEST_F(SceneTasksGl, ModelsAreLetGoWhenTheOperationThrows)
{
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 20);
    ASSERT_TRUE(box);
    const struct {
        const char* what;
        std::function<SceneOpTask*()> make;
    } cases[] = {
        {"supports", [&] { auto* t = make<TaskGenSupport>(); t->setArgs({box}, SupportPref{}); return t; }},
        {"shell", [&] { auto* t = make<TaskExtractShell>(); t->setArgs({box}, CfgExtractShell{}); return t; }},
        {"holes", [&] { auto* t = make<TaskSplitHole>(); t->setArgs({box}); return t; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The use count taken before the task gets the box is compared after the run; equal counts
        // prove the task dropped its reference even though the run threw.
        const long held = box.use_count();
        SceneOpTask* task = c.make();
        ASSERT_EQ(task->models().size(), 1u);
        // The gate built with true is what makes each run end in the single TEC_EXCEPTION error
        // checked below.
        ProgressGate gate(task, true);
        const Outcome& out = run(task);
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_EQ(out.errors.front().code, TEC_EXCEPTION);
        EXPECT_TRUE(task->models().empty());
        EXPECT_EQ(box.use_count(), held) << "the task holds no reference";
    }
}

TEST_F(SceneTasksGl, CutTaskKeepsItsModelsUntilTheNextCut)
{
    const ModelPtr box = addBox("box", 0, 0);
    ASSERT_TRUE(box && pick(box));
    mgr->addCutPlane(graph::CPT_AXIS_Z);
    // The Z-axis plane at distance 4 splits the box; the two halves' heights must add back to the
    // box's full 10, for example 4 + 6.
    mgr->setCutPlaneDist(4);
    mgr->clearUndoStack();
    auto* cut = make<TaskCut>();
    cut->setArgs({box}, true);
    expectFinished(run(cut), TextMgr::text(TI_158_CUTTING_MODEL));
    ModelPtrs halves;
    mgr->getModelList(halves);
    ASSERT_EQ(halves.size(), 2u);
    float heights = 0;
    for (const ModelPtr& half : halves)
        heights += half->aabb().max.z - half->aabb().min.z;
    // The tolerance of 1e-3 absorbs float rounding where the halves meet the plane.
    EXPECT_NEAR(heights, 10, 1e-3);
    // Unlike the other scene tasks, the cut keeps its models after a successful run.
    EXPECT_EQ(cut->models(), ModelPtrs{box}) << "kept until the next cut";
    // setArgs replaces the held list instead of adding to it.
    cut->setArgs({halves.front()}, false);
    EXPECT_EQ(cut->models(), ModelPtrs{halves.front()});
}

TEST_F(SceneTasksGl, HollowedCube)
{
    const ModelPtr box = addBox("solid", 0, 0, 20, 20, 20);
    ASSERT_TRUE(box);
    auto* shell = make<TaskExtractShell>();
    shell->setArgs({box}, CfgExtractShell{2.0, 1.0});
    expectFinished(run(shell), TextMgr::text(TI_162_EXTRACTING_SHELLS_OF_SELECTED));
    ModelPtrs list;
    mgr->getModelList(list);
    ASSERT_EQ(list.size(), 1u);
    // The shell takes the solid's place as a new model, so the scene still holds one model but not
    // the original pointer.
    EXPECT_NE(list.front(), box);
    EXPECT_GT(triangles(list.front()), triangles(box)) << "an inner wall was added";
    EXPECT_TRUE(shell->models().empty());
}

TEST_F(SceneTasksGl, RepairedCubeIsClosed)
{
    const ModelPtr open = addOpenBox("open", 0, 0);
    ASSERT_TRUE(open);
    // The open box must start out reported as faulty, or the check after the repair would prove
    // nothing.
    ASSERT_TRUE(mgr->isModelError(open));
    auto* repair = make<TaskRepairModel>();
    repair->setModelList({open});
    expectFinished(run(repair), TextMgr::text(TI_167_REPAIRING_MODEL));
    EXPECT_FALSE(mgr->isModelError(open));
    EXPECT_EQ(repair->models(), ModelPtrs{open}) << "kept until the next repair";
}

TEST_F(SceneTasksGl, ThroughHoleSplitsTheCube)
{
    // The boolean module is started for this test only and stopped at its end, so the other tests
    // run without it.
    ASSERT_TRUE(edit->initialize(ZQ_BOOLEAN_MODULE));
    const ModelPtr box = addBox("drilled", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    ASSERT_TRUE(addTopHole(box, 30));
    auto* split = make<TaskSplitHole>();
    split->setArgs({box});
    expectFinished(run(split), TextMgr::text(TI_159_SPLITING_HOLES));
    ModelPtrs list;
    mgr->getModelList(list);
    // The original pointer must be gone from the scene, while two new models stand in its place.
    EXPECT_EQ(std::count(list.begin(), list.end(), box), 0) << "the drilled model took its place";
    EXPECT_EQ(list.size(), 2u) << "the drilled cube and the drilled-out part";
    for (const ModelPtr& m : list)
        EXPECT_FALSE(mgr->isModelError(m));
    EXPECT_TRUE(split->models().empty());
    edit->uninitialize();
}

TEST_F(SceneTasksGl, SaveWritesMeshOrProjectByExtension)
{
    ASSERT_TRUE(addBox("box", 0, 0));
    auto* save = make<TaskSaveFile>();
    QImage picture(256, 256, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // setFileName swaps pictures with the task, so the copy handed in comes back holding the
    // task's previous picture, which is null on first use.
    QImage passed = picture;
    save->setFileName(passed, tempPath("plate.STL"), true);
    EXPECT_TRUE(passed.isNull()) << "the caller holds the task's previous picture: none";
    // Each save reports this text followed by a space and the full path being written.
    const QString saving = TextMgr::text(TI_164_SAVING_FILE) + " ";
    expectFinished(run(save), saving + tempPath("plate.STL"));
    // The expected count is the test box's index count divided by 3, one triangle per three
    // indices.
    EXPECT_EQ(stlTriangles(tempPath("plate.STL")), long(testkit::box({0, 0, 0}, {10, 10, 10}).indices.size() / 3))
        << "the plate's one box";

    QImage next(64, 64, QImage::Format_ARGB32);
    next.fill(Qt::blue);
    // The red picture handed over with the first save comes back here in exchange for the blue
    // one.
    save->setFileName(next, tempPath("plate.qdx"), true);
    EXPECT_EQ(next, picture) << "the previous picture comes back";
    expectFinished(run(save), saving + tempPath("plate.qdx"));
    mgr->newProj();
    ASSERT_EQ(mgr->getModelCnt(), 0);
    ASSERT_EQ(mgr->loadProj(tempPath("plate.qdx"), nullptr, nullptr), 0);
    // Queued events from the load are delivered before the model count is read.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(mgr->getModelCnt(), 1) << "the project opens again";
}

TEST_F(SceneTasksGl, FailedSavesNameWhatWasNotWritten)
{
    ASSERT_TRUE(addBox("box", 0, 0));
    auto* save = make<TaskSaveFile>();
    QImage none;
    const QString failed = TextMgr::text(TI_355_SAVE_FILE_FAILED);

    // A name of no kind the scene can write: nothing written, and said so.
    const QString unknown = tempPath("plate.xyz");
    // An unknown extension makes the run fail with TEC_SAVE, and no file may be left behind.
    save->setFileName(none, unknown, true);
    const Outcome& odd = run(save);
    ASSERT_EQ(odd.errors.size(), 1u);
    EXPECT_EQ(odd.errors.front().code, TEC_SAVE);
    EXPECT_EQ(odd.errors.front().text, failed + " " + unknown);
    EXPECT_FALSE(QFileInfo::exists(unknown));

    // Saved under its own name where the file can no longer be written: a
    // folder took the project's place. The error names the project.
    const QString project = tempPath("plate.qdx");
    save->setFileName(none, project, true);
    // A first save that succeeds gives the scene its project name, which the later save under its
    // own name reuses.
    ASSERT_TRUE(run(save).finished);
    ASSERT_TRUE(QFile::remove(project));
    // A folder now sits at the project's path, so writing the project there has to fail.
    ASSERT_TRUE(QDir().mkpath(project));
    mgr->pickAll();
    mgr->render();
    // Moving every picked model changes the scene before it is saved again under its own name.
    ASSERT_TRUE(mgr->movePickedModel(5, 0, 0));
    // An empty name with false saves under the scene's current project name.
    save->setFileName(none, QString(), false);
    const Outcome& own = run(save);
    ASSERT_EQ(own.errors.size(), 1u);
    EXPECT_EQ(own.errors.front().code, TEC_SAVE);
    // The error text is the failure text, a space and the project name, which still ends with the
    // project file's name.
    EXPECT_EQ(own.errors.front().text, failed + " " + mgr->getProjectName());
    EXPECT_TRUE(mgr->getProjectName().endsWith("plate.qdx"));
}

TEST_F(SceneTasksGl, RefusedOperationsGiveTheTaskError)
{
    const ModelPtr plate = addBox("plate", 0, 0, 20, 20, 1);
    ASSERT_TRUE(plate);
    const struct {
        const char* what;
        std::function<SceneOpTask*()> make;
        int code;
        TextId text;
    } cases[] = {
        // Supports are generated only in the support mode.
        {"supports outside the support mode",
         [&] { auto* t = make<TaskGenSupport>(); t->setArgs({plate}, SupportPref{}); return t; }, TEC_SUPPORT,
         TI_308_SOMETHING_WENT_WRONG_DURING},
        // Too thin for a cavity.
        {"shell of a thin plate",
         [&] { auto* t = make<TaskExtractShell>(); t->setArgs({plate}, CfgExtractShell{2.0, 0.5}); return t; },
         TEC_EXTRACT_SHELL, TI_352_AN_ERROR_OCCURS_WHEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneOpTask* task = c.make();
        const Outcome& out = run(task);
        // A refused operation stops the task without finishing it, which differs from a thrown
        // exception only in the error code and text.
        EXPECT_TRUE(out.stopped);
        EXPECT_FALSE(out.finished);
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_EQ(out.errors.front().code, c.code);
        EXPECT_EQ(out.errors.front().text, TextMgr::text(c.text));
        EXPECT_TRUE(task->models().empty()) << "let go on failure too";
        ModelPtrs list;
        mgr->getModelList(list);
        // Neither refusal may leave new models or supports behind: the scene still holds only the
        // plate.
        EXPECT_EQ(list, ModelPtrs{plate}) << "the scene is unchanged";
        EXPECT_EQ(mgr->getModelSupportCnt(), 0);
    }
}
