/*
 * Tests the edit manager's hole subtraction and hollowing on box meshes, with the boolean module
 * loaded by initialize in SetUp and unloaded in TearDown. splitModelHoles and extractShellModel
 * run on a thread of their own, which is joined before the results are read. The results are
 * judged by watertightness and by the signed volume of meshes carried into scene coordinates.
 * replaceSplitedHoleModels then puts subtraction results in the scene as one undo step, which the
 * tests follow through the DataCache singleton. Its cached holes are cleared before and after each
 * test so that none reach the next.
 */
#include <QString>

#include <atomic>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CommandGroup.h"
#include "CommandTestScenes.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "EditManagerTestScene.h"
#include "HoleCommand.h"
#include "ModelSliceData.h"
#include "RenderSlcData.h"
#include "SlcModel.h"
#include "SlcStacks.h"
#include "SupportSingleton.h"
#include "TestMeshConvert.h"

namespace {

using graph::HoleParam;
using graph::HolePtr;
using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::AABB;
using zqmesh::Vector3;

using namespace commandtest;
using namespace edittest;

// The process-wide cache that holds hole edits.
graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

std::shared_ptr<graph::MeshModel> boxModel(const Vector3& mn, const Vector3& mx, const std::string& name)
{
    return std::make_shared<graph::MeshModel>(
        graphtest::meshOf(testkit::box({mn.x, mn.y, mn.z}, {mx.x, mx.y, mx.z}), name));
}

// Null when the model is not a mesh model, such as the contour stacks below.
std::shared_ptr<graph::MeshModel> meshOf(const ModelPtr& m) { return std::dynamic_pointer_cast<graph::MeshModel>(m); }

// The mesh in scene coordinates.
testkit::IndexedMesh placedMesh(const ModelPtr& model)
{
    // Expects a mesh model; each vertex is carried through the full transform so that volumes and
    // boxes compare with scene values.
    auto mesh = meshOf(model);
    testkit::IndexedMesh m = testkit::fromMesh(*mesh->getModelMesh());
    const zqmesh::Matrix4 t = model->fullTransformedMatrix(false);
    for (testkit::Vec3& v : m.vertices) {
        const Vector3 p = t * Vector3(float(v[0]), float(v[1]), float(v[2]));
        v = {p.x, p.y, p.z};
    }
    return m;
}

// Positive for a closed surface facing outward; the hollowing test reads a negative value as a
// cavity.
double volumeOf(const ModelPtr& model) { return testkit::signedVolume(placedMesh(model)); }

// The volume of a hole's own body (reaching its depth in and 2 mm out).
double holeVolume(const HolePtr& hole)
{
    // getMeshInfo pairs the hole's mesh with the transform that places it, applied here to each
    // vertex.
    const auto info = hole->getMeshInfo();
    testkit::IndexedMesh m = testkit::fromMesh(*info.first);
    for (testkit::Vec3& v : m.vertices) {
        const Vector3 p = info.second * Vector3(float(v[0]), float(v[1]), float(v[2]));
        v = {p.x, p.y, p.z};
    }
    return testkit::signedVolume(m);
}

HoleParam through(float size, float depth)
{
    // Equal top and bottom sizes make a straight hole, which the plug estimate below relies on.
    HoleParam p;
    p.size = p.bottomSize = size;
    p.depth = depth;
    return p;
}

bool overlap(const AABB& a, const AABB& b)
{
    // Only x and y are compared, and touching edges do not count, so parts set side by side on the
    // plate pass.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Progress {
    std::vector<int> values;
    // The user pointer must be the Progress that receives each percent.
    static void record(int percent, void* user) { static_cast<Progress*>(user)->values.push_back(percent); }
};

class EditManagerDrillGl : public EditManagerTest {
protected:
    void SetUp() override
    {
        EditManagerTest::SetUp();
        // Subtraction needs the boolean module; a fatal failure here stops the test before its
        // body runs.
        ASSERT_TRUE(edit.initialize(QString::fromUtf8(ZQ_BOOLEAN_MODULE)));
        cache()->clearCachedHole();
    }
    void TearDown() override
    {
        cache()->clearCachedHole();
        edit.uninitialize();
        EditManagerTest::TearDown();
    }

    // The subtraction on a thread of its own, as the task thread runs it.
    int splitOnThread(const ModelPtrs& models, std::vector<ModelPtrs>& out, Progress* progress = nullptr)
    {
        // -1 stays if the call never assigns; the join completes before result and out are read.
        int result = -1;
        std::thread task([&] {
            // The callback is passed only when there is a Progress to receive it.
            result = edit.splitModelHoles(models, out, progress ? &Progress::record : nullptr, progress);
        });
        task.join();
        return result;
    }

    int hollowOnThread(const ModelPtrs& models, ModelPtrs& out, void (*callback)(int, void*), void* user)
    {
        int result = -1;
        std::thread task([&] {
            result = edit.extractShellModel(models, out, support::SimpleHollowParam{0.2f, 2.5f}, callback, user);
        });
        task.join();
        return result;
    }

    // A 20 mm cube moved off the centre, named as a loader names a second
    // model of its name, with one hole through it from the front.
    ModelPtr drilledCube(HolePtr& hole)
    {
        // After the move the cube spans x 2 to 22, y -6 to 14 and z 0 to 20.
        ModelPtr cube = boxModel({-10, -10, 0}, {10, 10, 20}, "cube");
        cube->translate(Vector3(12, 4, 0), true);
        // Naming it twice makes this the second model of its name, so its sequence is 1 and it is
        // called 'cube(1)'.
        s->setModelFileInfo(cube, "cube", -1);
        s->setModelFileInfo(cube, "cube", -1);
        s->addModel(cube);
        // The hole starts on the front face y = -6, in the middle of x and z. It is 4 mm wide and
        // 24 mm deep, more than the cube's 20 mm.
        hole = graphtest::attachHole(cube, Vector3(12, -6, 10), Vector3(0, -1, 0), through(4, 24));
        return cube;
    }
};

// ---- Subtraction ----

TEST_F(EditManagerDrillGl, AThroughHoleGivesTheDrilledCubeAndItsPlug)
{
    HolePtr hole;
    ModelPtr cube = drilledCube(hole);
    ASSERT_EQ(1, cube->sequence()) << "the second of its name";
    // The body reaches 24 mm in and 2 mm out: 20 of its 26 mm lie in the cube.
    const double plug = holeVolume(hole) * 20.0 / 26.0;
    ASSERT_GT(plug, 200.0);

    std::vector<ModelPtrs> out;
    // One list per input, with the drilled model followed by its plug.
    ASSERT_EQ(0, splitOnThread({cube}, out));
    ASSERT_EQ(1u, out.size());
    ASSERT_EQ(2u, out[0].size());
    const ModelPtr drilled = out[0][0], part = out[0][1];
    const testkit::IndexedMesh d = placedMesh(drilled);
    EXPECT_TRUE(testkit::isWatertight(d));
    // Half a percent of slack for the faceted hole.
    EXPECT_NEAR(testkit::signedVolume(d), 8000.0 - plug, 0.005 * (8000.0 - plug));
    EXPECT_TRUE(testkit::isWatertight(placedMesh(part)));
    EXPECT_NEAR(volumeOf(part), plug, 0.005 * plug);
    EXPECT_EQ(cube->name(), drilled->name());
    EXPECT_EQ("cube(1)", drilled->name());
    EXPECT_EQ("hole_cube(1)", part->name());
    EXPECT_EQ(graph::ET_FIRST, part->extruder());
    EXPECT_TRUE(drilled->holes().empty());
    // In scene coordinates, with no transform of their own.
    EXPECT_EQ(zqmesh::Matrix4::identity, drilled->fullTransformedMatrix(false));
    expectSame(drilled->aabb(), cube->aabb(), 1e-3f, "the drilled cube where the cube was");
    EXPECT_EQ(1u, cube->holes().size()) << "the source is not changed";
}

TEST_F(EditManagerDrillGl, PuttingTheResultInPlacesThePartsAsOneUndoStep)
{
    HolePtr hole;
    ModelPtr cube = drilledCube(hole);
    ModelPtr other = boxModel({-30, -5, 0}, {-20, 5, 10}, "other");
    s->setModelFileInfo(other, "other", -1);
    s->addModel(other);
    s->setRenderMode(graph::RENDER_HOLE, true);
    // Hole mode records the exchange on its own stack, and the cache is set up to track what
    // changes.
    cache()->initCachedHole();
    const AABB cubeBox = cube->aabb();

    std::vector<ModelPtrs> out;
    ASSERT_EQ(0, splitOnThread({cube, other}, out));
    ASSERT_EQ(ModelPtrs{other}, out[1]) << "a model without holes is its own result";
    // Puts the results in the scene in place of the sources and lays out the parts.
    edit.replaceSplitedHoleModels({cube, other}, out);

    const ModelPtrs now = s->getModel(true);
    ASSERT_EQ(3u, now.size());
    EXPECT_EQ(other, now[0]);
    expectSame(other->aabb(), AABB(Vector3(-30, -5, 0), Vector3(-20, 5, 10)), 0.0f, "the model without holes stays");
    // After the layout, no two models share plate area.
    for (size_t i = 0; i < now.size(); ++i)
        for (size_t k = i + 1; k < now.size(); ++k)
            EXPECT_FALSE(overlap(now[i]->aabb(), now[k]->aabb())) << i << " and " << k;
    expectSame(out[0][0]->aabb(), cubeBox, 1e-3f, "the largest stays where it was");
    // The exchange and the placing are one grouped step on the hole stack.
    graph::CommandStack* stack = stackOf(graph::RENDER_HOLE);
    EXPECT_EQ(1, stepCount(stack));
    EXPECT_EQ(nameOf<graph::CommandGroup>(), newestStep(stack));

    // What leaving the mode would record: the results with their places.
    cache()->setSceneModels(now);
    graph::HolePtrs added, removed;
    ModelPtrs addedModels, removedModels;
    std::vector<Vector3> moves;
    cache()->getCachedHole(added, removed, addedModels, removedModels, moves);
    EXPECT_EQ(out[0], addedModels);
    EXPECT_EQ(ModelPtrs{cube}, removedModels);
    // One move for each of the two added models; the plug's move is its translation.
    ASSERT_EQ(2u, moves.size());
    EXPECT_EQ(out[0][1]->translation(), moves[1]);

    // One undo takes the places and the exchange back together.
    ASSERT_TRUE(edit.undo());
    // The undo takes the plug back to no translation and restores the cube with its hole.
    EXPECT_EQ(Vector3::zero, out[0][1]->translation());
    EXPECT_FALSE(stack->canUndo());
    const ModelPtrs back = s->getModel(true);
    EXPECT_EQ((std::set<ModelPtr>{cube, other}), std::set<ModelPtr>(back.begin(), back.end()));
    EXPECT_EQ(graph::HolePtrs{hole}, cube->holes());
    expectSame(cube->aabb(), cubeBox, 0.0f, "the cube where it was");
    // Cleared so that the second query is checked on its own.
    addedModels.clear();
    removedModels.clear();
    moves.clear();
    cache()->setSceneModels(back);
    cache()->getCachedHole(added, removed, addedModels, removedModels, moves);
    EXPECT_TRUE(addedModels.empty());
    EXPECT_TRUE(removedModels.empty());

    // Nothing to put in: no step.
    std::vector<ModelPtrs> own = {{other}};
    edit.replaceSplitedHoleModels({other}, own);
    std::vector<ModelPtrs> none;
    edit.replaceSplitedHoleModels({}, none);
    EXPECT_FALSE(stack->canUndo());
    EXPECT_TRUE(stack->canRedo()) << "nothing was recorded over the undone steps";
    // With nothing to place, layoutSplitedHoles returns false.
    EXPECT_FALSE(edit.layoutSplitedHoles({}, {}, own[0]));
}

TEST_F(EditManagerDrillGl, FailuresAndModelsWithNothingToDrill)
{
    HolePtr hole;
    ModelPtr cube = drilledCube(hole);
    ModelPtr plain = boxModel({30, 0, 0}, {40, 10, 10}, "plain");
    // A contour stack with a hole: no mesh to drill.
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(-35, 0, 5)}, 100, 0.0f, 0.1f, "slices")));
    graphtest::attachHole(slc, Vector3(-35, -5, 5), Vector3(0, -1, 0), through(2, 4));

    std::vector<ModelPtrs> out;
    ASSERT_EQ(0, splitOnThread({plain, slc}, out));
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(ModelPtrs{plain}, out[0]);
    EXPECT_EQ(ModelPtrs{slc}, out[1]);

    // Without the module every boolean fails: the lists done stay.
    edit.uninitialize();
    out.clear();
    EXPECT_EQ(3, splitOnThread({plain, cube, plain}, out));
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(ModelPtrs{plain}, out[0]);
    EXPECT_TRUE(out[1].empty());
    EXPECT_TRUE(out[2].empty());
}

TEST_F(EditManagerDrillGl, ProgressOfThreeModels)
{
    // Three 10 mm cubes 20 mm apart, each with two holes, so each result holds a drilled cube and
    // two plugs.
    ModelPtrs cubes;
    for (int i = 0; i < 3; ++i) {
        ModelPtr c = boxModel({-5, -5, 0}, {5, 5, 10}, "c");
        c->translate(Vector3(20.0f * i - 20, 0, 0), true);
        graphtest::attachHole(c, Vector3(20.0f * i - 20, -5, 5), Vector3(0, -1, 0), through(2, 4));
        // A second hole makes a union.
        graphtest::attachHole(c, Vector3(20.0f * i - 20, -5, 8), Vector3(0, -1, 0), through(2, 4));
        cubes.push_back(c);
    }
    Progress progress;
    std::vector<ModelPtrs> out;
    ASSERT_EQ(0, splitOnThread(cubes, out, &progress));
    // Each model reports three times, 20 and then 10 points apart, starting at 1, 35 and 68.
    EXPECT_EQ((std::vector<int>{1, 21, 31, 35, 55, 65, 68, 88, 98}), progress.values);
    for (const ModelPtrs& list : out) {
        ASSERT_EQ(3u, list.size()) << "a drilled model and two plugs";
        EXPECT_EQ("hole_c", list[1]->pureName());
    }
}

// Names come from the task thread while the interface names models too:
// every number is handed out once.
TEST_F(EditManagerDrillGl, PartsNamedOnTheTaskThreadGetNumbersOfTheirOwn)
{
    ModelPtrs cubes;
    for (int i = 0; i < 4; ++i) {
        ModelPtr c = boxModel({-5, -5, 0}, {5, 5, 10}, "c");
        c->translate(Vector3(15.0f * i, 0, 0), true);
        graphtest::attachHole(c, Vector3(15.0f * i, -5, 5), Vector3(0, -1, 0), through(2, 4));
        cubes.push_back(c);
    }
    // done is atomic so that the naming loop sees the task finish.
    std::atomic<bool> done{false};
    std::vector<ModelPtrs> out;
    int result = -1;
    std::thread task([&] {
        result = edit.splitModelHoles(cubes, out, nullptr, nullptr);
        done = true;
    });
    ModelPtrs named;
    // Naming goes on until the task ends and at least 50 names are handed out, so the two threads
    // overlap.
    while (!done || named.size() < 50) {
        ModelPtr m = std::make_shared<graphtest::PlainModel>();
        s->setModelFileInfo(m, "hole_c", -1);
        named.push_back(m);
    }
    task.join();
    ASSERT_EQ(0, result);
    std::set<int> numbers;
    for (const ModelPtr& m : named) numbers.insert(m->sequence());
    for (const ModelPtrs& list : out) {
        ASSERT_EQ(2u, list.size());
        EXPECT_EQ("hole_c", list[1]->pureName());
        numbers.insert(list[1]->sequence());
    }
    // Each model named here and each plug has a sequence of its own, so the set is as large as
    // their count.
    EXPECT_EQ(named.size() + out.size(), numbers.size());
}

// ---- Hollowing ----

TEST_F(EditManagerDrillGl, HollowingJoinsTheInnerSurfaceToTheModel)
{
    ModelPtr cube = boxModel({-10, -10, 0}, {10, 10, 20}, "cube");
    cube->translate(Vector3(5, 5, 0), true);
    s->setModelFileInfo(cube, "cube", -1);
    Progress progress;
    ModelPtrs out;
    ASSERT_EQ(0, hollowOnThread({cube}, out, &Progress::record, &progress));
    ASSERT_EQ(1u, out.size());
    // A new model comes back; the source is not changed into the result.
    ASSERT_NE(cube, out[0]);
    EXPECT_EQ("cube", out[0]->name());
    EXPECT_TRUE(out[0]->holes().empty());
    EXPECT_TRUE(out[0]->supports().empty());

    const testkit::IndexedMesh outer = placedMesh(cube), joined = placedMesh(out[0]);
    // The joined mesh holds more vertices than the outer surface alone.
    ASSERT_GT(joined.vertices.size(), outer.vertices.size());
    testkit::IndexedMesh inner;
    inner.vertices = joined.vertices;
    // The triangles after the outer's count are taken as the inner surface; this expects the
    // joined mesh to keep the outer triangles first.
    inner.indices.assign(joined.indices.begin() + outer.indices.size(), joined.indices.end());
    EXPECT_TRUE(testkit::isWatertight(inner));
    EXPECT_LT(testkit::signedVolume(inner), -1000.0) << "a cavity, faces inward";
    // The cube's 8000 plus the negative cavity volume.
    EXPECT_NEAR(testkit::signedVolume(joined), 8000.0 + testkit::signedVolume(inner), 1.0);
    expectSame(out[0]->aabb(), cube->aabb(), 1e-3f, "in place");

    // The shell extraction gets 0 to 99; 100 comes at the end.
    ASSERT_GE(progress.values.size(), 2u);
    EXPECT_EQ(100, progress.values.back());
    for (size_t i = 0; i + 1 < progress.values.size(); ++i) {
        EXPECT_GE(progress.values[i], 0);
        EXPECT_LE(progress.values[i], 99);
    }
}

TEST_F(EditManagerDrillGl, AModelWithoutRoomForACavityStaysAsItWas)
{
    ModelPtr plate = boxModel({0, 0, 0}, {20, 20, 4.9f}, "plate");
    ModelPtr cube = boxModel({30, 0, 0}, {50, 20, 20}, "cube");
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(-35, 0, 5)}, 10, 0.0f, 0.1f, "slices")));
    Progress progress;
    // extractShellModel appends, so the cube placed here stays at index 0.
    ModelPtrs out = {cube}; // appended to
    testing::internal::CaptureStdout();
    const int result = hollowOnThread({plate, slc, cube}, out, &Progress::record, &progress);
    const std::string printed = testing::internal::GetCapturedStdout();
    // A non-zero code, with a result for each of the three inputs.
    EXPECT_EQ(1, result);
    ASSERT_EQ(4u, out.size());
    EXPECT_EQ(plate, out[1]) << "too thin: the model itself";
    EXPECT_EQ(slc, out[2]) << "no mesh: passed on";
    EXPECT_NE(cube, out[3]);
    EXPECT_NE(std::string::npos, printed.find("plate")) << printed;
    EXPECT_EQ(100, progress.values.back());
    // With three models the reports include 33 and 67.
    EXPECT_NE(std::find(progress.values.begin(), progress.values.end(), 33), progress.values.end());
    EXPECT_NE(std::find(progress.values.begin(), progress.values.end(), 67), progress.values.end());
}

// A failure inside the shell extraction leaves no slices behind in the
// process-wide cache, which the next support generation would read.
TEST_F(EditManagerDrillGl, AFailedHollowingEmptiesTheSliceCache)
{
    ModelPtr cube = boxModel({-10, -10, 0}, {10, 10, 20}, "cube");
    struct Thrower {
        static void call(int percent, void*)
        {
            // Throws once the extraction reports 40 percent; the manager is expected to catch it,
            // print it, return a non-zero code and leave out empty.
            if (percent >= 40)
                throw std::runtime_error("stopped");
        }
    };
    ModelPtrs out;
    testing::internal::CaptureStdout();
    EXPECT_EQ(3, hollowOnThread({cube}, out, &Thrower::call, nullptr));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, printed.find("Runtime Error: stopped")) << printed;
    EXPECT_TRUE(out.empty());
    // The slice data singleton is read to show that nothing is left in it.
    EXPECT_TRUE(support::Singleton<support::ModelSliceData>::instance()->isEmpty());
}

} // namespace
