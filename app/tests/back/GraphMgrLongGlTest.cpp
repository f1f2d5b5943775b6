// The facade's long operations on the real scene, called from another thread
// as the task thread calls them: the scene stays as it was until the GUI
// thread runs the queued result, which then enters as one undo step.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <QFileInfo>
#include <QImage>

#include "AppTestPrinter.h"
#include "GraphMgrTestKit.h"
#include "MeshModel.h"
#include "PublicFunc.h"
#include "StoredZip.h"
#include "SvgxFiles.h"
#include "ZlgTestFiles.h"
#include "TaskMgr.h"

namespace {

using namespace facadetest;

// Runs `work` on a thread of its own and waits for it, as a task would run
// it; nothing queued for the GUI thread is delivered meanwhile.
template <class Work>
auto onWorker(Work work) -> decltype(work())
{
    // Value-initialised so that the worker's assignment is the only write to it. `join` runs
    // before the read, so the result is complete when returned. `Work`'s result must be
    // default-constructible and assignable.
    decltype(work()) result{};
    // Capturing by reference holds because `join` keeps this frame alive until the worker ends.
    // The calling thread runs no event loop while blocked in `join`, so results the facade posts
    // from the worker stay queued until `deliverQueued` runs.
    std::thread worker([&] { result = work(); });
    worker.join();
    return result;
}

// The triangle count of the model's mesh, or 0 when the model has no mesh model or that has no
// mesh. The tests compare it before and after a repair or a hollowing.
size_t triangles(const ModelPtr& model)
{
    const auto mesh = graph::PublicFunc::modelToMeshModel(model);
    return mesh && mesh->getModelMesh() ? mesh->getModelMesh()->triangleCount() : 0;
}

// Delivers what other threads queued for the GUI thread.
void deliverQueued()
{
    // First dispatches the events already posted to this thread, such as the facade's queued
    // result slots.
    QCoreApplication::sendPostedEvents();
    // A second pass over this thread's pending events, for anything the first pass posted in turn.
    QCoreApplication::processEvents();
}

// One object of a 3MF model part: a box from `min` to `max`.
std::string boxObject(int id, const zqmesh::Vector3& min, const zqmesh::Vector3& max)
{
    // The vertices are written in the mesh's own order, so each index in `mesh.indices` names the
    // same vertex in the 3MF `triangle` elements that follow.
    const testkit::IndexedMesh mesh = testkit::box({min.x, min.y, min.z}, {max.x, max.y, max.z});
    std::string text = "<object id=\"" + std::to_string(id) + "\" type=\"model\"><mesh><vertices>";
    for (const auto& v : mesh.vertices)
        text += "<vertex x=\"" + std::to_string(v[0]) + "\" y=\"" + std::to_string(v[1]) + "\" z=\"" +
                std::to_string(v[2]) + "\"/>";
    text += "</vertices><triangles>";
    // Steps one triangle of three indices at a time. The `i + 2` bound keeps a trailing partial
    // triple from being read past the end. For example, with 36 indices the loop runs for i = 0,
    // 3, …, 33, giving twelve triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        text += "<triangle v1=\"" + std::to_string(mesh.indices[i]) + "\" v2=\"" +
                std::to_string(mesh.indices[i + 1]) + "\" v3=\"" + std::to_string(mesh.indices[i + 2]) + "\"/>";
    return text + "</triangles></mesh></object>";
}

// A 3MF file holding two boxes side by side.
QByteArray twoBoxPackage()
{
    // The two objects do not overlap: a 10 mm cube at the origin and an 8 mm cube from x = 20 to
    // 28, leaving a 10 mm gap. Both are build items, so a loader yields two models, which the
    // first test counts.
    const std::string part = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<model unit=\"millimeter\" "
                             "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\"><resources>" +
                             boxObject(1, {0, 0, 0}, {10, 10, 10}) + boxObject(2, {20, 0, 0}, {28, 8, 8}) +
                             "</resources><build><item objectid=\"1\"/><item objectid=\"2\"/></build></model>";
    const std::string zip = testkit::threeMfPackage(part);
    // `QByteArray(data, size)` copies the bytes, so the local `zip` string may go when this
    // returns.
    return QByteArray(zip.data(), int(zip.size()));
}

class GraphMgrLongGl : public FacadeGl {
protected:
    // The task manager singleton is reset ahead of the base teardown.
    void TearDown() override
    {
        // The task thread stops before the scene goes.
        Singleton<TaskMgr>::resetInstance();
        // Only after the task thread is gone does the base drop queued results, clear the project,
        // reset the facade and destroy the scene.
        FacadeGl::TearDown();
    }
};

// `loadModel` runs on a worker, and only the GUI thread's delivery puts the two boxes in the
// scene, as one undo step.
TEST_F(GraphMgrLongGl, LoadedFileEntersOnTheGuiThreadAsOneStep)
{
    const QString path = tempPath("pair.3mf");
    ASSERT_TRUE(writeBytes(path, twoBoxPackage()));
    // Clears what fixture setup and file writing logged, so only the load's own signals are
    // compared.
    log.clear();
    // Returns 0 on success. It takes no progress callback and no context.
    EXPECT_EQ(onWorker([&] { return mgr->loadModel(path, nullptr, nullptr); }), 0);
    EXPECT_EQ(mgr->getModelCnt(), 0) << "nothing enters before the GUI thread runs the result";
    EXPECT_TRUE(log.empty());

    ModelPtrs announced;
    // With `mgr` as the context object, the lambda runs on the facade's thread when `modelLoaded`
    // fires and keeps the announced list for comparison.
    QObject::connect(mgr, &GraphMgr::modelLoaded, mgr, [&](graph::ModelPtrs list) { announced = list; });
    deliverQueued();
    EXPECT_EQ(mgr->getModelCnt(), 2);
    // The order of the signals is part of the contract: the count changes first and `modelLoaded`
    // comes last, after the scene redraw.
    EXPECT_EQ(log, (SignalLog{"modelCntChanged", "projStateUpdated", "sceneUpdated", "modelLoaded"}));
    ModelPtrs inScene;
    mgr->getModelList(inScene);
    // The announced list holds the same model pointers, in the same order, as the scene's list.
    EXPECT_EQ(announced, inScene);
    EXPECT_TRUE(mgr->isDirty());

    // One undo takes the whole file out again.
    mgr->undoEdit();
    EXPECT_EQ(mgr->getModelCnt(), 0);
    // The load was the only step in the history, so after undoing it nothing is left to undo.
    EXPECT_FALSE(mgr->canUndoEdit());

    // Files the loader refuses: the result comes back, nothing else happens.
    const QString garbage = tempPath("garbage.stl");
    // Starts like an ASCII STL header but holds no facets.
    ASSERT_TRUE(writeBytes(garbage, QByteArray("solid nothing\nthis is no mesh\n")));
    const QString unknown = tempPath("model.xyz");
    ASSERT_TRUE(writeBytes(unknown, QByteArray("1 2 3\n")));
    // Three ways to be refused: bad content, an unknown extension and a path that does not exist.
    // Each must return nonzero and change nothing after delivery.
    for (const QString& file : {garbage, unknown, tempPath("missing.stl")}) {
        SCOPED_TRACE(file.toStdString());
        log.clear();
        EXPECT_NE(onWorker([&] { return mgr->loadModel(file, nullptr, nullptr); }), 0);
        deliverQueued();
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(mgr->getModelCnt(), 0);
        // A refused load pushes no step, and the history keeps only the undone load.
        EXPECT_FALSE(mgr->canUndoEdit());
        EXPECT_TRUE(mgr->canRedoEdit()) << "the redo step of the undone load is kept";
    }
}

// Print files are shown as a preview model in the scene. A sliced-layer file bypasses the scene
// and goes only to a connected receiver.
TEST_F(GraphMgrLongGl, PrintFilesComeBackAsPreviewAndLayers)
{
    // The preview model appears only in this render mode; switching back to model mode removes it,
    // as checked further down.
    mgr->setRenderMode(graph::RENDER_PREVIEW);
    svgxfiles::Params params;
    const QString first = tempPath("first.svgx");
    const QString second = tempPath("second.svgx");
    // The first file's stack has five layers of a 10 × 10 square; the second has nine, so the
    // layer count shows which file is shown.
    ASSERT_TRUE(writeBytes(first, QByteArray::fromStdString(svgxfiles::container(
                                      svgxfiles::stack(params, 5, {svgxfiles::square(0, 0, 10, 10)}, 1.0)))));
    ASSERT_TRUE(writeBytes(second, QByteArray::fromStdString(svgxfiles::container(
                                       svgxfiles::stack(params, 9, {svgxfiles::square(0, 0, 20, 5)}, 1.0)))));

    log.clear();
    EXPECT_EQ(onWorker([&] { return mgr->loadGcode(first, nullptr, nullptr); }), 0);
    EXPECT_EQ(scene()->svgModel(), nullptr) << "not before the GUI thread";
    deliverQueued();
    // No `modelCntChanged` is sent: a print preview does not count as a model.
    EXPECT_EQ(log, (SignalLog{"projStateUpdated", "sceneUpdated", "gcodeLoaded"}));
    ASSERT_NE(scene()->svgModel(), nullptr);
    EXPECT_EQ(mgr->getGcodeType(), int(graph::GcodeId::SVG));
    EXPECT_EQ(models->getGcodeLayerCount(), 5);

    // The next file takes the place of the first.
    EXPECT_EQ(onWorker([&] { return mgr->loadGcode(second, nullptr, nullptr); }), 0);
    // The second file's result replaces the first preview rather than adding to it.
    deliverQueued();
    // Nine layers, so the second file's preview is now the one shown.
    EXPECT_EQ(models->getGcodeLayerCount(), 9);

    const QString broken = tempPath("broken.svgx");
    // Used both as a broken print file and, further down, as a broken sliced-layer file.
    ASSERT_TRUE(writeBytes(broken, QByteArray("not a container")));
    log.clear();
    EXPECT_NE(onWorker([&] { return mgr->loadGcode(broken, nullptr, nullptr); }), 0);
    deliverQueued();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(models->getGcodeLayerCount(), 9) << "the shown preview stays";
    // Leaving preview mode takes the preview model out of the scene.
    mgr->setRenderMode(graph::RENDER_MODEL);
    EXPECT_EQ(scene()->svgModel(), nullptr);

    // A sliced-layer file goes to whoever shows it, with its path.
    const QString layers = tempPath("layers.zlg");
    // A sliced-layer file built from three discs, giving the three layers counted below.
    ASSERT_TRUE(writeBytes(layers, QByteArray::fromStdString(zlgfiles::threeDiscs().build())));
    // A receiver living on this thread. With the queued connection its lambda runs only when
    // events are delivered, which `received` being empty after the worker call confirms.
    QObject viewer;
    graph::ZlgModelPtr received;
    QString receivedPath;
    QObject::connect(mgr, &GraphMgr::_zlgLoaded, &viewer,
                     [&](graph::ZlgModelPtr model, QString path) {
                         received = model;
                         receivedPath = path;
                     },
                     Qt::QueuedConnection);
    log.clear();
    EXPECT_EQ(onWorker([&] { return mgr->loadZlg(layers, nullptr, nullptr); }), 0);
    EXPECT_FALSE(received);
    deliverQueued();
    ASSERT_TRUE(received);
    EXPECT_EQ(receivedPath, layers);
    // The three discs of the generated file arrive as three layers.
    EXPECT_EQ(models->getZlgLayerCount(received), 3);
    EXPECT_TRUE(log.empty()) << "the scene is not touched";

    // Cleared so that any later arrival can be seen.
    received.reset();
    // A text file that is not a sliced-layer file: the call fails and nothing reaches the
    // receiver.
    EXPECT_NE(onWorker([&] { return mgr->loadZlg(broken, nullptr, nullptr); }), 0);
    deliverQueued();
    EXPECT_FALSE(received);
}

TEST_F(GraphMgrLongGl, ReliefFromAPictureEntersAsALoadedModel)
{
    // A 40 × 30 picture whose grey level rises with x alone: each pixel is x × 6, so the columns
    // run from 0 to 234.
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
    graph::AnaglyphParam param;
    param.kind = 0;
    param.width = 30;
    param.length = 20;
    param.range = 2;
    param.base = 1;
    // The test reads only `base` and `range` back, to derive the expected relief height.
    param.resolution = 0.5f;

    log.clear();
    EXPECT_EQ(onWorker([&] { return mgr->loadAnaglyphImage(picture, "relief.png", param); }), 0);
    EXPECT_EQ(mgr->getModelCnt(), 0);
    deliverQueued();
    EXPECT_EQ(log, (SignalLog{"modelCntChanged", "projStateUpdated", "sceneUpdated", "modelLoaded"}));
    ASSERT_EQ(mgr->getModelCnt(), 1);
    ModelPtrs list;
    mgr->getModelList(list);
    const zqmesh::AABB& box = list.front()->aabb();
    // Column 39 is the brightest: 39 × 6 = 234.
    const int brightest = (picture.width() - 1) * 6;
    // The expected height is 1 + 2 × 234 / 255 ≈ 1 + 1.835 = 2.835 mm, the base plus the relief at
    // full range scaled by the brightest grey.
    EXPECT_NEAR(box.max.z - box.min.z, param.base + param.range * brightest / 255.0, 1e-3)
        << "the base and the relief of the brightest column";
    EXPECT_FALSE(mgr->isModelError(list.front()));
    // The scene takes its name from the name passed with the picture, not from a file on disk.
    EXPECT_EQ(mgr->getSceneName(), "relief.png");
    mgr->undoEdit();
    EXPECT_EQ(mgr->getModelCnt(), 0);
}

TEST_F(GraphMgrLongGl, TheTaskEndFindsTheResultInTheScene)
{
    const QString path = boxFile("part");
    // Runs `loadModel` on the task thread the way a real task does. It counts the progress reports
    // and keeps the return code for the test thread.
    class LoadTask : public TaskBase {
    public:
        GraphMgr* mgr = nullptr;
        QString path;
        int result = -1;
        // Atomic because the progress callback increments it on the task thread while the test
        // thread reads it.
        std::atomic<int> reports{0};
        QString description() override { return "load"; }
        void run() override
        {
            // The captureless lambda converts to a plain function pointer, and `this` goes in as
            // the context it casts back.
            result = mgr->loadModel(
                path, [](int, void* context) { ++static_cast<LoadTask*>(context)->reports; }, this);
        }
    } task;
    task.mgr = mgr;
    task.path = path;

    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    // The task manager needs `init` before `doTask`.
    tasks->init(nullptr);
    int countAtEnd = -1;
    bool ended = false;
    // Records the model count at the moment `taskFinished` arrives, to show that the queued result
    // was already applied by then.
    QObject::connect(tasks, &TaskMgr::taskFinished, mgr, [&] { countAtEnd = mgr->getModelCnt(); });
    // `ended` is set only by the `taskStoped` slot, which is what the wait below waits for.
    QObject::connect(tasks, &TaskMgr::taskStoped, mgr, [&] { ended = true; });
    ASSERT_TRUE(tasks->doTask(&task));
    ASSERT_TRUE(apptest::waitFor([&] { return ended; }));
    EXPECT_EQ(task.result, 0);
    EXPECT_EQ(countAtEnd, 1) << "the result slot ran before the task's end was announced";
    EXPECT_GT(task.reports.load(), 0) << "progress reaches the task";
}

TEST_F(GraphMgrLongGl, CutReplacesTheModelOrOnlyClearsThePicks)
{
    // A 10 mm cube centred on (0, 0), standing on the plate from z = 0 to 10.
    const ModelPtr box = addBox("box", 0, 0);
    ASSERT_TRUE(box && pick(box));
    mgr->addCutPlane(graph::CPT_AXIS_Z);
    // Clears the history so the cut plane's own step does not count in the undo checks below.
    mgr->clearUndoStack();

    // A plane above the model cuts nothing: the picks go, by the GUI thread,
    // and the history stays empty.
    mgr->setCutPlaneDist(500);
    log.clear();
    // The cut plane at 500 lies above the 10 mm box, so the cut yields no pieces.
    EXPECT_EQ(onWorker([&] { return mgr->cutPickedModel({box}, false, nullptr, nullptr); }), 0);
    EXPECT_TRUE(box->isPicked()) << "not yet: the GUI thread clears the picks";
    EXPECT_TRUE(log.empty());
    deliverQueued();
    EXPECT_FALSE(box->isPicked());
    EXPECT_EQ(log, SignalLog{"pickedModelChanged"});
    EXPECT_EQ(mgr->getModelCnt(), 1);
    EXPECT_FALSE(mgr->canUndoEdit());

    // Through the middle: two halves in its place, one undo step.
    ASSERT_TRUE(pick(box));
    // A plane inside the box's 0 to 10 mm height. Whatever the split, the halves' heights add up
    // to the box's 10 mm.
    mgr->setCutPlaneDist(4);
    log.clear();
    EXPECT_EQ(onWorker([&] { return mgr->cutPickedModel({box}, true, nullptr, nullptr); }), 0);
    // The original model stays until the GUI thread runs the result.
    EXPECT_EQ(mgr->getModelCnt(), 1);
    deliverQueued();
    // The count change comes before the pick change, and both come before the redraw.
    EXPECT_EQ(log, (SignalLog{"modelCntChanged", "pickedModelChanged", "projStateUpdated", "sceneUpdated"}));
    ModelPtrs halves;
    mgr->getModelList(halves);
    ASSERT_EQ(halves.size(), 2u);
    float heights = 0;
    for (const ModelPtr& half : halves) {
        // Neither half is the original model object; both are new.
        EXPECT_NE(half, box);
        heights += half->aabb().max.z - half->aabb().min.z;
    }
    EXPECT_NEAR(heights, 10, 1e-3) << "the halves keep their places and make up the box";
    EXPECT_EQ(mgr->getPickedModelCnt(), 0);
    mgr->undoEdit();
    mgr->getModelList(halves);
    // One undo brings back the very same model pointer, not a copy.
    EXPECT_EQ(halves, ModelPtrs{box});
    EXPECT_FALSE(mgr->canUndoEdit());
}

TEST_F(GraphMgrLongGl, HollowingWithoutShellsOnlyClearsThePicks)
{
    const ModelPtr box = addBox("box", 0, 0);
    ASSERT_TRUE(box && pick(box));
    // Clears the history so that the absence of an undo step afterwards is measurable.
    mgr->clearUndoStack();
    support::SimpleHollowParam param;
    param.shellThickness = 2;
    log.clear();
    // An empty list hollows nothing, yet returns 0. Its only effect, once delivered, is that the
    // picks are cleared.
    EXPECT_EQ(onWorker([&] { return mgr->extractShellModel({}, param, nullptr, nullptr); }), 0);
    EXPECT_TRUE(box->isPicked());
    deliverQueued();
    // No `projStateUpdated` is sent: nothing in the project changed.
    EXPECT_EQ(log, (SignalLog{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_FALSE(box->isPicked());
    EXPECT_EQ(mgr->getModelCnt(), 1);
    EXPECT_FALSE(mgr->canUndoEdit());

    // Drilling nothing out ends the same way.
    ASSERT_TRUE(pick(box));
    log.clear();
    // The same happens with an empty list given to the hole drilling.
    EXPECT_EQ(onWorker([&] { return mgr->splitModelHole({}, nullptr, nullptr); }), 0);
    deliverQueued();
    EXPECT_EQ(log, (SignalLog{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_FALSE(box->isPicked());
    EXPECT_FALSE(mgr->canUndoEdit());
}

TEST_F(GraphMgrLongGl, HollowedModelReplacesItsModel)
{
    // A 20 mm solid cube, big enough for a 2 mm shell to leave an inner cavity.
    const ModelPtr box = addBox("solid", 0, 0, 20, 20, 20);
    ASSERT_TRUE(box);
    support::SimpleHollowParam param;
    param.shellThickness = 2;
    param.precision = 1;
    log.clear();
    ASSERT_EQ(onWorker([&] { return mgr->extractShellModel({box}, param, nullptr, nullptr); }), 0);
    deliverQueued();
    // Here the operation's own signal leads, before the project, pick and scene signals.
    EXPECT_EQ(log, (SignalLog{"modelExtractShelled", "projStateUpdated", "pickedModelChanged", "sceneUpdated"}));
    ModelPtrs list;
    mgr->getModelList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list.front(), box);
    // The hollowed mesh has more triangles than the solid one because of the added inner surface.
    EXPECT_GT(triangles(list.front()), triangles(box)) << "an inner wall was added";
    mgr->undoEdit();
    mgr->getModelList(list);
    EXPECT_EQ(list, ModelPtrs{box});
}

TEST_F(GraphMgrLongGl, DrainHolesAreDrilledOutAsOneStep)
{
    // The boolean module must be set up before the holes can be drilled out.
    ASSERT_TRUE(edit->initialize(ZQ_BOOLEAN_MODULE));
    const ModelPtr box = addBox("drilled", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    // Adds one drain hole, 3 mm deep, at the middle of the 10 mm top.
    ASSERT_TRUE(addTopHole(box, 3));
    ASSERT_EQ(mgr->getHoleCnt(), 1);

    log.clear();
    ASSERT_EQ(onWorker([&] { return mgr->splitModelHole({box}, nullptr, nullptr); }), 0);
    // The hole stays listed until the GUI thread applies the drilled model.
    EXPECT_EQ(mgr->getHoleCnt(), 1) << "not before the GUI thread";
    deliverQueued();
    EXPECT_EQ(log, (SignalLog{"modelCntChanged", "projStateUpdated", "pickedModelChanged", "sceneUpdated"}));
    EXPECT_EQ(mgr->getHoleCnt(), 0);
    ModelPtrs list;
    mgr->getModelList(list);
    // The boolean result may come back as one model or more, so only at least one is required.
    ASSERT_GE(list.size(), 1u);
    EXPECT_EQ(std::count(list.begin(), list.end(), box), 0) << "the drilled model took its place";
    for (const ModelPtr& m : list)
        EXPECT_FALSE(mgr->isModelError(m)) << "boolean results are closed";
    EXPECT_TRUE(mgr->canUndoEdit());
    edit->uninitialize();
}

TEST_F(GraphMgrLongGl, RepairedMeshEntersOnTheGuiThread)
{
    // A grid box with its last triangle dropped, so its mesh has open edges and starts out flagged
    // as faulty.
    const ModelPtr open = addOpenBox("open", 0, 0);
    ASSERT_TRUE(open);
    ASSERT_TRUE(mgr->isModelError(open));
    // The triangle count before the repair, for both checks below.
    const size_t before = triangles(open);
    log.clear();
    EXPECT_EQ(onWorker([&] { return mgr->repairModel({open}, nullptr, nullptr); }), 0);
    // Checked on the same model object, which the repair changes only on delivery.
    EXPECT_EQ(triangles(open), before) << "the shown mesh stays until the GUI thread";
    deliverQueued();
    EXPECT_EQ(log, (SignalLog{"modelRepaired", "pickedModelChanged", "projStateUpdated", "sceneUpdated"}));
    EXPECT_FALSE(mgr->isModelError(open));
    EXPECT_GT(triangles(open), before) << "the hole was closed";
}

TEST_F(GraphMgrLongGl, SupportsGeneratedEnterAsOneStep)
{
    // A box held up by a thin post: its wide underside needs supports.
    const QString path = tempPath("mushroom.stl");
    // A 4 × 4 × 10 post under a 24 × 24 × 4 cap at z = 10 to 14. The cap overhangs the post by 10
    // mm on each side.
    const testkit::IndexedMesh mesh =
        testkit::merged(testkit::box({-2, -2, 0}, {2, 2, 10}), testkit::box({-12, -12, 10}, {12, 12, 14}));
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), mesh));
    // Called on this thread, so the model is in the scene at once, without any delivery.
    ASSERT_EQ(mgr->loadModel(path, nullptr, nullptr), 0);
    ASSERT_EQ(mgr->getModelCnt(), 1);
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    // Clears the history so the single undo below takes out only the generated supports.
    mgr->clearUndoStack();

    support::SupportParam param;
    log.clear();
    // Preparing supports runs before generating them, and on delivery sends nothing.
    EXPECT_EQ(onWorker([&] { return mgr->prepareSupport(nullptr, nullptr, param); }), 0);
    deliverQueued();
    EXPECT_TRUE(log.empty()) << "the preparation sends nothing";
    ModelPtrs list;
    mgr->getModelList(list);
    EXPECT_EQ(onWorker([&] { return mgr->generateSupport(list, param, nullptr, nullptr); }), 0);
    // No support counts until the GUI thread applies the result.
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "not before the GUI thread";
    deliverQueued();
    EXPECT_EQ(log, (SignalLog{"projStateUpdated", "sceneUpdated"}));
    EXPECT_GT(mgr->getModelSupportCnt(), 0);
    mgr->undoEdit();
    EXPECT_EQ(mgr->getModelSupportCnt(), 0) << "one undo step";
    mgr->setRenderMode(graph::RENDER_MODEL);
}

TEST_F(GraphMgrLongGl, SavedModelsCarrySupportsOfTheTypeInUse)
{
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    // Raised 5 mm so there is room under the box for a support.
    box->translate(Vector3(0, 0, 5), true);
    mgr->setRenderMode(graph::RENDER_SUPPORT);
    mgr->setBottomView();
    // A window point below (2, 3, 5), which lies on the raised box's underside, seen from the
    // bottom view.
    const QPoint under = at(Vector3(2, 3, 5));
    support::SupportParam param;
    ASSERT_EQ(mgr->prepareSupport(nullptr, nullptr, param), 0);
    // The last argument false adds a real support there; the same call with true, in the loop
    // below, is only a hover.
    ASSERT_TRUE(mgr->addSupport(under.x(), under.y(), param, false));
    ASSERT_GT(mgr->getModelSupportCnt(), 0);

    const struct {
        int type;
        bool withSupports;
    } cases[] = {{1, false}, {0, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A hover with the settings of that type makes them the ones in use.
        param.type = support::SupportType(c.type);
        // The hover's result is ignored; only the support type it makes current matters, and it is
        // checked next.
        mgr->addSupport(under.x(), under.y(), param, true);
        ASSERT_EQ(int(edit->getCurrentSupportType()), c.type);
        const QString path = tempPath(QString("plate-%1.stl").arg(c.type));
        EXPECT_TRUE(onWorker([&] { return mgr->saveModel(path, nullptr, nullptr); }));
        // Comes back as −1 when the file's size disagrees with the count it declares, which fails
        // both checks.
        const long triangles = stlTriangles(path);
        if (c.withSupports)
            EXPECT_GT(triangles, 12);
        else
            EXPECT_EQ(triangles, 12) << "the box alone";
    }
    // A path whose folder does not exist cannot be written, so `saveModel` returns false.
    EXPECT_FALSE(onWorker([&] { return mgr->saveModel(tempPath("no/such/folder/plate.stl"), nullptr, nullptr); }));
    mgr->setRenderMode(graph::RENDER_MODEL);
}

TEST_F(GraphMgrLongGl, ProjectSavedOnlyWhenSomethingChanged)
{
    ASSERT_TRUE(addBox("box", 0, 0));
    const QString path = tempPath("plate.qdx");
    log.clear();
    // The save is given an explicit path and an empty preview image.
    EXPECT_TRUE(onWorker([&] { return mgr->saveProj(path, QImage(), nullptr, nullptr); }));
    EXPECT_TRUE(QFileInfo::exists(path));
    deliverQueued();
    EXPECT_EQ(log, SignalLog{"projStateUpdated"});
    EXPECT_FALSE(mgr->isDirty());
    // After the save the project takes the full path as its name.
    EXPECT_EQ(mgr->getProjectName(), path);

    // A clean scene under its own name: nothing is written.
    ASSERT_TRUE(QFile::remove(path));
    log.clear();
    // The overload without a path saves under the current name. The scene is clean, so nothing is
    // written and the removed file stays gone.
    EXPECT_TRUE(onWorker([&] { return mgr->saveProj(QImage(), nullptr, nullptr); }));
    deliverQueued();
    EXPECT_EQ(log, SignalLog{"projStateUpdated"});
    EXPECT_FALSE(QFileInfo::exists(path));

    // Changed: written again under that name, and opened as a new scene.
    mgr->pickAll();
    mgr->render(); // as the view does between two edits
    // The move makes the scene dirty, so the next save under the same name writes the file again.
    ASSERT_TRUE(mgr->movePickedModel(5, 0, 0));
    EXPECT_TRUE(mgr->isDirty());
    EXPECT_TRUE(onWorker([&] { return mgr->saveProj(QImage(), nullptr, nullptr); }));
    EXPECT_TRUE(QFileInfo::exists(path));
    deliverQueued();
    mgr->newProj();
    ASSERT_EQ(mgr->getModelCnt(), 0);
    log.clear();
    EXPECT_EQ(onWorker([&] { return mgr->loadProj(path, nullptr, nullptr); }), 0);
    // The loaded project enters only on delivery.
    EXPECT_EQ(mgr->getModelCnt(), 0);
    deliverQueued();
    // `projLoaded` comes first, ahead of the count, pick, project state and scene signals.
    EXPECT_EQ(log, (SignalLog{"projLoaded", "modelCntChanged", "pickedModelChanged", "projStateUpdated",
                              "sceneUpdated"}));
    EXPECT_EQ(mgr->getModelCnt(), 1);
    EXPECT_EQ(mgr->getProjectName(), path);

    // A file that is no project: nothing arrives.
    const QString bad = tempPath("bad.qdx");
    ASSERT_TRUE(writeBytes(bad, QByteArray("not a project")));
    log.clear();
    EXPECT_NE(onWorker([&] { return mgr->loadProj(bad, nullptr, nullptr); }), 0);
    deliverQueued();
    EXPECT_TRUE(log.empty());
    // The scene keeps the model of the project loaded before.
    EXPECT_EQ(mgr->getModelCnt(), 1);

    // An unwritable target: false, no signal.
    const QString folder = tempPath("folder.qdx");
    // A folder under the project's file name, so nothing can be written at that path.
    ASSERT_TRUE(QDir().mkpath(folder));
    log.clear();
    EXPECT_FALSE(onWorker([&] { return mgr->saveProj(folder, QImage(), nullptr, nullptr); }));
    deliverQueued();
    EXPECT_TRUE(log.empty());
}

// ---- Edits while a long operation reads the scene ----

// A rendezvous between the task thread and the test: the task announces that
// it is inside the long operation and waits there until it is let go.
struct Rendezvous {
    // Guards both flags. `changed` signals each change to them.
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    bool released = false;

    // Called on the task thread. It marks arrival and notifies before blocking, so a poller sees
    // `inside`. The predicate covers spurious wake-ups, and a `release` made before arrival lets
    // it pass straight through.
    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
    }
    // Polled by the test thread to learn that the task is held.
    bool isInside()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return inside;
    }
    // One-shot: `released` is never reset, so a second `arriveAndWait` on the same object does not
    // block.
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
};

TEST_F(GraphMgrLongGl, EditsWaitForNoTaskAndAreRefusedWhileOneReadsTheScene)
{
    // Picked and unmoved, so each refused edit would have something to act on.
    const ModelPtr open = addOpenBox("open", 0, 0);
    ASSERT_TRUE(open && pick(open));
    const Vector3 start = centreOf(open);

    // A repair whose first progress report holds it inside the operation.
    class RepairTask : public TaskBase {
    public:
        GraphMgr* mgr = nullptr;
        ModelPtrs models;
        Rendezvous meet;
        // Written and read only on the task thread, so it needs no lock.
        bool held = false; // task thread only
        int result = -1;
        QString description() override { return "repair"; }
        void run() override
        {
            result = mgr->repairModel(
                models, [](int, void* context) {
                    auto* self = static_cast<RepairTask*>(context);
                    // Only the first progress report holds the task. Later reports pass, so the
                    // repair can finish after the release.
                    if (!self->held) {
                        self->held = true;
                        self->meet.arriveAndWait();
                    }
                },
                this);
        }
    } repair;
    repair.mgr = mgr;
    repair.models = {open};

    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    tasks->init(nullptr);
    ASSERT_TRUE(tasks->doTask(&repair));
    // From here on the repair is inside the long operation, reading the scene.
    ASSERT_TRUE(apptest::waitFor([&] { return repair.meet.isInside(); }));

    // Each entry must return false and send no signal while the repair holds the scene.
    const struct {
        const char* what;
        std::function<bool()> operation;
    } refused[] = {
        {"move", [&] { return mgr->movePickedModel(5, 0, 0); }},
        {"turn", [&] { return mgr->rotatePickedModel(0, 0, 1, 30); }},
        {"delete a list", [&] { return mgr->deleteModelList({open}); }},
        {"layout", [&] { return mgr->layoutModel(5, graph::LT_DEFAULT); }},
        {"cut plane", [&] { return mgr->addCutPlane(graph::CPT_AXIS_Z); }},
        {"bracket level", [&] { return mgr->addBracketLayer(graph::ScaffoldPlaneParam()); }},
        {"new project (slot)", [&] {
             mgr->newProj();
             // `newProj` returns nothing, so success shows as a model count other than 1.
             return mgr->getModelCnt() != 1;
         }},
        {"delete (slot)", [&] {
             mgr->deletePickedModel();
             // Likewise: a refused delete leaves the single model in place.
             return mgr->getModelCnt() != 1;
         }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // Starts true, so the check after it passes only when the operation itself returned false.
        bool done = true;
        EXPECT_EQ(signalsOf([&] { done = c.operation(); }), SignalLog{});
        EXPECT_FALSE(done);
    }
    EXPECT_NEAR(centreOf(open).x, start.x, 1e-5) << "the model did not move";
    EXPECT_EQ(mgr->getModelCnt(), 1);
    // The refused `addBracketLayer` left the bracket level count at one.
    EXPECT_EQ(mgr->getBracketLayerCount(), 1);
    // The view and the picks stay free.
    EXPECT_EQ(signalsOf([&] { mgr->yaw(10); }), SignalLog{"sceneUpdated"});
    // Clearing the picks is allowed during the task.
    EXPECT_EQ(signalsOf([&] { mgr->clearPickedModel(); }),
              (SignalLog{"modelCntChanged", "pickedModelChanged", "sceneUpdated"}));
    // Picks the model again for the move after the task.
    ASSERT_TRUE(pick(open));

    // Lets the repair past its first report so it can finish.
    repair.meet.release();
    ASSERT_TRUE(tasks->waitTask(60000));
    EXPECT_EQ(repair.result, 0);
    // Runs the repair's queued result slot, which the refusals did not hold back.
    deliverQueued();
    EXPECT_FALSE(mgr->isModelError(open)) << "the result slot is not held back";
    EXPECT_TRUE(mgr->movePickedModel(5, 0, 0)) << "after the task the edit goes through";
    EXPECT_NEAR(centreOf(open).x, start.x + 5, 1e-4);

    // A task that does not read the scene holds nothing back.
    class Waiting : public TaskBase {
    public:
        // Never touches the scene; it only parks the task thread until released.
        Rendezvous meet;
        QString description() override { return "wait"; }
        void run() override { meet.arriveAndWait(); }
    } waiting;
    ASSERT_TRUE(tasks->doTask(&waiting));
    ASSERT_TRUE(apptest::waitFor([&] { return waiting.meet.isInside(); }));
    // With only a non-reading task running, the move is accepted and sends its usual signals.
    EXPECT_EQ(signalsOf([&] { EXPECT_TRUE(mgr->movePickedModel(5, 0, 0)); }),
              (SignalLog{"pickedModelMoved", "projStateUpdated", "sceneUpdated"}));
    // Two accepted moves of 5 mm each: start + 10.
    EXPECT_NEAR(centreOf(open).x, start.x + 10, 1e-4);
    // Without the release, `run` would never return and the wait below would not end.
    waiting.meet.release();
    ASSERT_TRUE(tasks->waitTask(60000));
}

} // namespace
