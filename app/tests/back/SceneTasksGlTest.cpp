// The scene-operation and save tasks on the real task thread over the real
// scene: what each run leaves in the scene, what the task still holds, and
// the one error a failure gives.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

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
#include "TaskSaveFile.h"
#include "TaskSplitHole.h"
#include "TextMgr.h"

namespace {

using namespace facadetest;

// What TaskMgr announces about one run of one task.
struct Outcome {
    bool started = false;
    bool finished = false;
    bool aborted = false;
    bool stopped = false;
    std::vector<TaskError> errors;
    std::vector<TaskStatus> progress;
};

size_t triangles(const ModelPtr& model)
{
    const auto mesh = graph::PublicFunc::modelToMeshModel(model);
    return mesh && mesh->getModelMesh() ? mesh->getModelMesh()->triangleCount() : 0;
}

// The triangle count a binary STL file declares, when its size agrees.
long stlTriangles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 84)
        return -1;
    const QByteArray head = file.read(84);
    const quint32 count = quint32(uchar(head[80])) | quint32(uchar(head[81])) << 8 |
                          quint32(uchar(head[82])) << 16 | quint32(uchar(head[83])) << 24;
    return file.size() == 84 + 50 * qint64(count) ? long(count) : -1;
}

// Holds the task thread at the task's first progress report (inside run(),
// on the task thread) until the test lets it go; `thenThrow` makes the
// report throw instead, as an operation that fails with an exception.
class ProgressGate : public QObject {
public:
    ProgressGate(TaskBase* task, bool thenThrow) : m_thenThrow(thenThrow)
    {
        connect(task, &TaskBase::updated, this, [this](TaskStatus) { arrive(); }, Qt::DirectConnection);
    }
    bool waitInside()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_inside; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    void arrive()
    {
        if (m_thenThrow) {
            m_thenThrow = false;
            throw std::runtime_error("operation failed");
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_inside)
            return;
        m_inside = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }

    bool m_thenThrow;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_inside = false;
    bool m_released = false;
};

class SceneTasksGl : public FacadeGl {
protected:
    void SetUp() override
    {
        FacadeGl::SetUp();
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
    }
    void TearDown() override
    {
        // The task thread stops before the tasks go, and they before the scene.
        Singleton<TaskMgr>::resetInstance();
        owned.clear();
        FacadeGl::TearDown();
    }

    // A task of the test; the program keeps its tasks for the whole process.
    template <class Task>
    Task* make()
    {
        owned.emplace_back(new Task);
        return static_cast<Task*>(owned.back().get());
    }

    // Starts the task and follows TaskMgr's signals about it.
    Outcome* start(TaskBase* task)
    {
        auto* out = new Outcome;
        outcomes.emplace_back(out);
        auto* receiver = new QObject;
        receivers.emplace_back(receiver);
        const auto mine = [task](TaskBase* t) { return t == task; };
        QObject::connect(tasks, &TaskMgr::taskStarted, receiver, [=](TaskBase* t) { out->started |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskFinished, receiver, [=](TaskBase* t) { out->finished |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskAborted, receiver, [=](TaskBase* t) { out->aborted |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskStoped, receiver, [=](TaskBase* t) { out->stopped |= mine(t); });
        QObject::connect(tasks, &TaskMgr::taskErrored, receiver, [=](TaskBase* t, TaskError e) {
            if (mine(t))
                out->errors.push_back(e);
        });
        QObject::connect(tasks, &TaskMgr::taskUpdated, receiver, [=](TaskBase* t, TaskStatus s) {
            if (mine(t))
                out->progress.push_back(s);
        });
        if (!tasks->doTask(task))
            return nullptr;
        return out;
    }

    // Runs the task to its end; the queued results have reached the scene
    // by then, since they were sent before the task's end.
    const Outcome& run(TaskBase* task)
    {
        static Outcome refused;
        Outcome* out = start(task);
        if (!out)
            return refused;
        apptest::waitFor([out] { return out->stopped; });
        return *out;
    }

    // Finished without error, the first progress report saying `progressText`.
    static void expectFinished(const Outcome& out, const QString& progressText)
    {
        EXPECT_TRUE(out.started);
        EXPECT_TRUE(out.stopped);
        EXPECT_TRUE(out.finished);
        EXPECT_TRUE(out.errors.empty()) << (out.errors.empty() ? "" : out.errors.front().text.toStdString());
        ASSERT_FALSE(out.progress.empty());
        EXPECT_EQ(out.progress.front().text, progressText);
    }

    TaskMgr* tasks = nullptr;
    std::vector<std::unique_ptr<Outcome>> outcomes;
    std::vector<std::unique_ptr<QObject>> receivers;
    std::vector<std::unique_ptr<TaskBase>> owned;
};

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
    loaded.front()->translate(Vector3(0, 0, 5), true);
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    mgr->clearUndoStack();

    SupportPref pref;
    pref.raiseHeight = 5;
    auto* prepare = make<TaskPrepareSupport>();
    EXPECT_TRUE(prepare->setConfig(pref));
    expectFinished(run(prepare), TextMgr::text(TI_161_PREPROCESSING_FOR_ADDING_SUPPORTS));
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "the preparation adds nothing";

    auto* generate = make<TaskGenSupport>();
    ModelPtrs list;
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
    ProgressGate gate(prepare, false);
    Outcome* out = start(prepare);
    ASSERT_TRUE(out);
    ASSERT_TRUE(gate.waitInside());
    EXPECT_TRUE(prepare->isRunning());
    SupportPref second;
    second.tipBall = true;
    EXPECT_FALSE(prepare->setConfig(second)) << "refused while the preparation runs";
    EXPECT_FALSE(tasks->doTask(prepare));
    gate.release();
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
        const long held = box.use_count();
        SceneOpTask* task = c.make();
        ASSERT_EQ(task->models().size(), 1u);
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
    EXPECT_NEAR(heights, 10, 1e-3);
    EXPECT_EQ(cut->models(), ModelPtrs{box}) << "kept until the next cut";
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
    EXPECT_NE(list.front(), box);
    EXPECT_GT(triangles(list.front()), triangles(box)) << "an inner wall was added";
    EXPECT_TRUE(shell->models().empty());
}

TEST_F(SceneTasksGl, RepairedCubeIsClosed)
{
    const ModelPtr open = addOpenBox("open", 0, 0);
    ASSERT_TRUE(open);
    ASSERT_TRUE(mgr->isModelError(open));
    auto* repair = make<TaskRepairModel>();
    repair->setModelList({open});
    expectFinished(run(repair), TextMgr::text(TI_167_REPAIRING_MODEL));
    EXPECT_FALSE(mgr->isModelError(open));
    EXPECT_EQ(repair->models(), ModelPtrs{open}) << "kept until the next repair";
}

TEST_F(SceneTasksGl, ThroughHoleSplitsTheCube)
{
    ASSERT_TRUE(edit->initialize(ZQ_BOOLEAN_MODULE));
    const ModelPtr box = addBox("drilled", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    mgr->setRenderMode(graph::RENDER_HOLE);
    graph::HoleParam hole;
    hole.size = 3;
    hole.depth = 30;
    const QPoint top = overTop(box);
    ASSERT_TRUE(mgr->addHole(top.x(), top.y(), hole, false));
    mgr->setRenderMode(graph::RENDER_MODEL);
    auto* split = make<TaskSplitHole>();
    split->setArgs({box});
    expectFinished(run(split), TextMgr::text(TI_159_SPLITING_HOLES));
    ModelPtrs list;
    mgr->getModelList(list);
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
    QImage passed = picture;
    save->setFileName(passed, tempPath("plate.STL"), true);
    EXPECT_TRUE(passed.isNull()) << "the caller holds the task's previous picture: none";
    const QString saving = TextMgr::text(TI_164_SAVING_FILE) + " ";
    expectFinished(run(save), saving + tempPath("plate.STL"));
    EXPECT_EQ(stlTriangles(tempPath("plate.STL")), long(testkit::box({0, 0, 0}, {10, 10, 10}).indices.size() / 3))
        << "the plate's one box";

    QImage next(64, 64, QImage::Format_ARGB32);
    next.fill(Qt::blue);
    save->setFileName(next, tempPath("plate.qdx"), true);
    EXPECT_EQ(next, picture) << "the previous picture comes back";
    expectFinished(run(save), saving + tempPath("plate.qdx"));
    mgr->newProj();
    ASSERT_EQ(mgr->getModelCnt(), 0);
    ASSERT_EQ(mgr->loadProj(tempPath("plate.qdx"), nullptr, nullptr), 0);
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
    ASSERT_TRUE(run(save).finished);
    ASSERT_TRUE(QFile::remove(project));
    ASSERT_TRUE(QDir().mkpath(project));
    mgr->pickAll();
    mgr->render();
    ASSERT_TRUE(mgr->movePickedModel(5, 0, 0));
    save->setFileName(none, QString(), false);
    const Outcome& own = run(save);
    ASSERT_EQ(own.errors.size(), 1u);
    EXPECT_EQ(own.errors.front().code, TEC_SAVE);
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
        EXPECT_TRUE(out.stopped);
        EXPECT_FALSE(out.finished);
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_EQ(out.errors.front().code, c.code);
        EXPECT_EQ(out.errors.front().text, TextMgr::text(c.text));
        EXPECT_TRUE(task->models().empty()) << "let go on failure too";
        ModelPtrs list;
        mgr->getModelList(list);
        EXPECT_EQ(list, ModelPtrs{plate}) << "the scene is unchanged";
        EXPECT_EQ(mgr->getModelSupportCnt(), 0);
    }
}
