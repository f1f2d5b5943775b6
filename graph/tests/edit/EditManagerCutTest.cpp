/*
 * Tests of the edit manager's cut plane and model cut. The fixture runs cutModel on its own
 * std::thread and joins it, passing a callback that appends each reported percent to the vector
 * given as its user pointer. The cut tests check the halves' count, closure, volume, boxes, names,
 * sequence numbers and extruders, the list of models actually cut, and the progress values. The
 * plane tests check planes built from a screen line, from an axis through the picked model's
 * centre, from a set distance and from a drag, and that a hidden or removed plane refuses queries.
 * TearDown removes the plane so it does not carry into the next test.
 */
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestScenes.h"
#include "EditManagerImpl.h"
#include "EditManagerTestScene.h"
#include "ModelOrientationCommand.h"
#include "RenderSlcData.h"
#include "SlcModel.h"
#include "SlcStacks.h"
#include "TestMeshConvert.h"

namespace {

using graph::ModelPtr;
using graph::ModelPtrs;
using zqmesh::AABB;
using zqmesh::Vector3;

using namespace commandtest;
using namespace edittest;

// Wraps a testkit mesh, named `name`, into a new MeshModel.
std::shared_ptr<graph::MeshModel> boxModel(const testkit::IndexedMesh& mesh, const std::string& name)
{
    return std::make_shared<graph::MeshModel>(graphtest::meshOf(mesh, name));
}

// A 20 mm cube standing on the plate, centred on the z axis.
std::shared_ptr<graph::MeshModel> cube20(const std::string& name = "cube")
{
    return boxModel(testkit::box({-10, -10, 0}, {10, 10, 20}), name);
}

double volumeOf(const graph::MeshModel& model)
{
    // The signed volume of the model's mesh, converted back to testkit form; halves are compared
    // against their source with it.
    return testkit::signedVolume(testkit::fromMesh(*model.getModelMesh()));
}

bool closed(const graph::MeshModel& model)
{
    return testkit::isWatertight(testkit::fromMesh(*model.getModelMesh()));
}

std::shared_ptr<graph::MeshModel> meshOf(const ModelPtr& m)
{
    // Null for a model that is not a MeshModel, as dynamic_pointer_cast gives.
    return std::dynamic_pointer_cast<graph::MeshModel>(m);
}

class EditManagerCutGl : public EditManagerTest {
protected:
    void TearDown() override
    {
        edit.removeCutPlane();
        EditManagerTest::TearDown();
    }

    zqmesh::Vector2 window(const Vector3& p) const
    {
        const Vector3 w = s->sceneToViewport(p);
        return {std::round(w.x), std::round(w.y)};
    }

    // The cut run on a thread of its own, as the task thread runs it.
    int cutOnThread(ModelPtrs& halves, ModelPtrs& cut, const ModelPtrs& models, bool keepPlace,
                    std::vector<int>* progress = nullptr)
    {
        int result = -1;
        // The lambda captures by reference; join() returns only after cutModel is done, so result,
        // halves and cut are all written before they are read.
        std::thread task([&] {
            result = edit.cutModel(
                halves, cut, models, keepPlace,
                [](int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); },
                progress ? progress : &ignored);
        });
        task.join();
        return result;
    }

    // Collects progress no test checks; as a member it outlives the thread.
    std::vector<int> ignored;
};

// ---- Cutting ----

TEST_F(EditManagerCutGl, ACubeCutAcrossGivesTwoClosedHalvesMovedApart)
{
    struct Row {
        const char* what;
        graph::CutPlaneType type;
        bool keepPlace;
        Vector3 separation; // in units of s
    };
    const Row rows[] = {
        {"horizontal, moved apart diagonally", graph::CPT_AXIS_Z, false, {1, 1, 0}},
        {"across x, moved apart along x", graph::CPT_AXIS_X, false, {1, 0, 0}},
        {"across y, moved apart along y", graph::CPT_AXIS_Y, false, {0, 1, 0}},
        {"horizontal, kept in place", graph::CPT_AXIS_Z, true, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Clears the scene so each row starts from a single cube.
        s->clearModel();
        auto cube = cube20();
        cube->translate(Vector3(7, -4, 0), true);
        s->addModel(cube);
        pick({cube});
        ASSERT_TRUE(edit.addCutPlane(r.type));
        const AABB box = cube->allAABB();
        // A tenth of the box's diagonal: the cube moved by (7, -4, 0) spans x -3..17, y -14..6, z
        // 0..20, so sep = 0.1 × √1200 ≈ 3.46 mm.
        const float sep = 0.1f * (box.max - box.min).length();

        ModelPtrs halves, cut;
        ASSERT_EQ(cutOnThread(halves, cut, {cube}, r.keepPlace), 0);
        ASSERT_EQ(halves.size(), 2u);
        ASSERT_EQ(cut, ModelPtrs{cube});
        auto a = meshOf(halves[0]), b = meshOf(halves[1]);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(closed(*a));
        EXPECT_TRUE(closed(*b));
        EXPECT_NEAR(volumeOf(*a) + volumeOf(*b), volumeOf(*cube), 1e-2);
        // An axis plane through the box centre splits the 8000 mm³ cube into two halves of 4000
        // mm³.
        EXPECT_NEAR(volumeOf(*a), volumeOf(*b), 1e-2) << "cut through the middle";
        EXPECT_NE(a->errorFlag(), graph::EF_DEFECTS);

        // The halves of the cube's box on each side, moved by +-t.
        const Vector3 c = box.getCenter();
        // Assumes CPT_AXIS_X, _Y and _Z are 1, 2 and 3, so axis is 0, 1 or 2.
        const int axis = r.type - 1;
        AABB upper = box, lower = box;
        upper.min[axis] = c[axis];
        lower.max[axis] = c[axis];
        const Vector3 t = r.separation * sep;
        // The first half is the side the normal points to and moves by +t, the second by -t; for
        // the first row the upper half spans z 10..20, shifted by (3.46, 3.46, 0).
        expectSame(a->aabb(), AABB(upper.min + t, upper.max + t), 1e-3f, "the normal's side");
        expectSame(b->aabb(), AABB(lower.min - t, lower.max - t), 1e-3f, "the other side");
        // The half's position is in its vertices; its matrix is expected to stay identity.
        EXPECT_EQ(a->transformedMatrix(), zqmesh::Matrix4::identity) << "the placement is the starting one";
        // Tolerance 0: the cut must leave the source's box exactly as it was.
        expectSame(cube->allAABB(), box, 0.0f, "the source is not changed");
    }
}

TEST_F(EditManagerCutGl, HalvesOfTwoModelsComeInOrderWithTheNextNames)
{
    World w = threeCubes();
    w.c->setExtruder(graph::ET_SECOND);
    pick({w.a});
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_Z));
    ASSERT_TRUE(edit.setCutPlaneDistance(4.0f));

    std::vector<int> progress;
    ModelPtrs halves, cut;
    ASSERT_EQ(cutOnThread(halves, cut, {w.a, w.c}, false, &progress), 0);
    // Halves come in list order, two per source: a's pair first, then c's.
    ASSERT_EQ(halves.size(), 4u);
    EXPECT_EQ(cut, (ModelPtrs{w.a, w.c}));
    const ModelPtr sources[] = {w.a, w.a, w.c, w.c};
    for (size_t i = 0; i < halves.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(halves[i]->pureName(), sources[i]->pureName());
        EXPECT_EQ(halves[i]->extruder(), sources[i]->extruder());
        // Normal side first: the upper half is 6 mm tall, the lower 4 mm.
        const AABB box = halves[i]->aabb();
        // With the plane at distance 4, the lower half is 4 mm tall and the upper one 6 mm.
        EXPECT_NEAR(box.max.z - box.min.z, i % 2 == 0 ? 6.0f : 4.0f, 1e-4f);
        EXPECT_TRUE(halves[i]->supports().empty());
        EXPECT_TRUE(halves[i]->holes().empty());
    }
    // Each pair takes the two sequence numbers right after its source's.
    EXPECT_EQ(halves[0]->sequence(), w.a->sequence() + 1);
    EXPECT_EQ(halves[1]->sequence(), w.a->sequence() + 2);
    EXPECT_EQ(halves[2]->sequence(), w.c->sequence() + 1);
    EXPECT_EQ(halves[3]->sequence(), w.c->sequence() + 2);

    // Each model reports inside its own half of the range.
    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1], progress[i]);
    EXPECT_GE(progress.front(), 0);
    EXPECT_LE(progress.back(), 100);
    // 50 must appear: it is where a's share of the range ends and c's begins.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 50), progress.end()) << "the first model's end";
}

TEST_F(EditManagerCutGl, ProgressOfThreeModelsStaysInsideTheirRanges)
{
    World w = threeCubes();
    pick({w.a});
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_Z));
    std::vector<int> progress;
    ModelPtrs halves, cut;
    ASSERT_EQ(cutOnThread(halves, cut, {w.a, w.b, w.c}, false, &progress), 0);
    EXPECT_EQ(halves.size(), 6u);
    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1], progress[i]);
    // 100 / 3 truncated is 33, so the third model ends at 3 × 33 = 99.
    EXPECT_EQ(progress.back(), 99) << "three ranges of 33";
}

TEST_F(EditManagerCutGl, ModelsTheCutCannotSplitAreLeftOut)
{
    auto cube = cube20("cube");
    s->addModel(cube);
    pick({cube});
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_Z));

    // Lists as an earlier cut left them.
    const ModelPtrs earlier = {graphtest::cubeModel("earlier")};
    // The lists start out non-empty, to show whether a call clears them.
    ModelPtrs halves = earlier, cut = earlier;
    ASSERT_EQ(cutOnThread(halves, cut, {}, false), 0);
    // An empty model list leaves both output lists as they were.
    EXPECT_EQ(halves, earlier) << "an empty list changes nothing";
    EXPECT_EQ(cut, earlier);

    ASSERT_TRUE(edit.setCutPlaneDistance(50.0f));
    ASSERT_EQ(cutOnThread(halves, cut, {cube}, false), 0);
    // The plane at 50 lies above the 20 mm cube; a non-empty model list still resets both output
    // lists, so they come back empty.
    EXPECT_TRUE(halves.empty()) << "the plane misses";
    EXPECT_TRUE(cut.empty());

    // Slices cannot be cut; the mesh beside them is.
    ASSERT_TRUE(edit.setCutPlaneDistance(10.0f));
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(
        graphtest::stackOf({graphtest::square(30, 0, 5)}, 100, 0.0f, 0.1f, "slices")));
    s->addModel(slc);
    ASSERT_EQ(cutOnThread(halves, cut, {slc, cube}, false), 0);
    EXPECT_EQ(halves.size(), 2u);
    // Only the mesh model is listed as cut; the slice model is skipped without failing the call.
    EXPECT_EQ(cut, ModelPtrs{cube});
}

TEST_F(EditManagerCutGl, HalvesOfAnOpenModelAreMarkedFaulty)
{
    testkit::IndexedMesh open = testkit::box({-10, -10, 0}, {10, 10, 20});
    // Without its last two triangles, the side at x = 10: a hole the
    // horizontal cut runs across.
    open.indices.resize(open.indices.size() - 6);
    auto model = boxModel(open, "open");
    s->addModel(model);
    pick({model});
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_Z));
    ModelPtrs halves, cut;
    // keepPlace is true here; the check is only on the halves' error flag.
    ASSERT_EQ(cutOnThread(halves, cut, {model}, true), 0);
    ASSERT_EQ(halves.size(), 2u);
    for (const ModelPtr& half : halves)
        EXPECT_EQ(meshOf(half)->errorFlag(), graph::EF_DEFECTS);
}

// ---- Placing the plane ----

TEST_F(EditManagerCutGl, APlaneFromAScreenLineHoldsTheLineAndTheViewDirection)
{
    struct Row {
        const char* what;
        zqmesh::Vector2 from, to;
    };
    const Row rows[] = {
        {"drawn across", {100, 240}, {500, 260}},
        {"drawn upwards, right to left", {400, 400}, {300, 80}},
        {"drawn down the middle", {320, 50}, {320, 430}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const zqmesh::Plane plane = edit.getCutPlane(r.from.x, r.from.y, r.to.x, r.to.y);
        EXPECT_NEAR(plane.normal.length(), 1.0f, 1e-5f);
        // The normal's sign is fixed so that x is never negative, whichever way the line was
        // drawn.
        EXPECT_GE(plane.normal.x, 0.0f);
        // Both endpoints must lie on the plane at every depth, so the plane holds the drawn line
        // and the view direction through it.
        for (float depth : {0.0f, 0.3f, 0.9f})
            for (const zqmesh::Vector2& p : {r.from, r.to}) {
                const Vector3 q = s->viewportToScene(int(p.x), int(p.y), depth);
                // Dividing by 1 + |q| makes the bound relative for far points, which lie far from
                // the origin, and keeps it absolute near the origin.
                EXPECT_NEAR(plane.getDistance(q) / (1.0f + q.length()), 0.0f, 1e-4f)
                    << "depth " << depth << " of (" << p.x << ", " << p.y << ")";
            }
    }

    // On a bracket level the plane is measured from the level's floor.
    graph::ScaffoldInfo ground, level;
    level.height = 12.0f;
    // The first level has the default height; the second, at 12, is the top.
    s->resetScaffold({ground, level});
    const zqmesh::Plane raised = edit.getCutPlane(100, 240, 500, 260);
    const Vector3 q = s->viewportToScene(100, 240, 0.4f) - Vector3(0, 0, 12.0f);
    EXPECT_NEAR(raised.getDistance(q) / (1.0f + q.length()), 0.0f, 1e-4f);

    // Restores a single default level for later tests.
    s->resetScaffold({graph::ScaffoldInfo()});
}

TEST_F(EditManagerCutGl, AddingAPlaneFromTheScreenWorksInModelEditingOnly)
{
    auto cube = cube20();
    s->addModel(cube);
    pick({cube});
    for (graph::RenderMode mode : {graph::RENDER_PREVIEW, graph::RENDER_SUPPORT, graph::RENDER_HOLE}) {
        SCOPED_TRACE(mode);
        s->setRenderMode(mode, true);
        // Outside RENDER_MODEL, both calls refuse and no plane is created.
        EXPECT_FALSE(edit.addCutPlane(100, 240, 500, 260));
        EXPECT_EQ(s->cutPlane(), nullptr);
        float nx = 7, ny = 7, nz = 7, d = 7;
        EXPECT_FALSE(edit.getCutPlaneInfo(nx, ny, nz, d));
    }
    s->setRenderMode(graph::RENDER_MODEL, true);
    ASSERT_TRUE(edit.addCutPlane(100, 240, 500, 260));
    ASSERT_NE(s->cutPlane(), nullptr);
    EXPECT_TRUE(s->cutPlane()->isShown());
    const zqmesh::Plane want = edit.getCutPlane(100, 240, 500, 260);
    float nx, ny, nz, d;
    ASSERT_TRUE(edit.getCutPlaneInfo(nx, ny, nz, d));
    expectSame(Vector3(nx, ny, nz), want.normal, 0.0f, "normal");
    // The reported d is the negative of Plane::d, so for points on the plane normal·p equals d,
    // which the axis test checks with the box centre.
    EXPECT_EQ(d, -want.d);

    EXPECT_TRUE(edit.removeCutPlane());
    EXPECT_EQ(s->cutPlane(), nullptr);
}

TEST_F(EditManagerCutGl, AxisPlanesCrossThePickedModelsCentre)
{
    auto cube = cube20();
    cube->translate(Vector3(6, -8, 2), true);
    s->addModel(cube);
    pick({cube});
    // The cube moved by (6, -8, 2) spans x -4..16, y -18..2, z 2..22, so its centre is (6, -8, 12)
    // and the expected d is 6, -8 and 12 for X, Y and Z.
    const Vector3 c = cube->allAABB().getCenter();
    struct Row {
        graph::CutPlaneType type;
        Vector3 normal;
    };
    for (const Row& r : {Row{graph::CPT_AXIS_X, {1, 0, 0}}, Row{graph::CPT_AXIS_Y, {0, 1, 0}},
                         Row{graph::CPT_AXIS_Z, {0, 0, 1}}}) {
        SCOPED_TRACE(r.type);
        ASSERT_TRUE(edit.addCutPlane(r.type));
        float nx, ny, nz, d;
        ASSERT_TRUE(edit.getCutPlaneInfo(nx, ny, nz, d));
        expectSame(Vector3(nx, ny, nz), r.normal, 0.0f, "normal");
        EXPECT_FLOAT_EQ(d, r.normal.dotProduct(c));
    }

    // An unknown type changes nothing.
    float before[4], after[4];
    ASSERT_TRUE(edit.getCutPlaneInfo(before[0], before[1], before[2], before[3]));
    // Types 0, 4 and -1 return false and leave the last plane, the Z one, untouched.
    for (int bad : {0, 4, -1}) {
        EXPECT_FALSE(edit.addCutPlane(static_cast<graph::CutPlaneType>(bad)));
        ASSERT_TRUE(edit.getCutPlaneInfo(after[0], after[1], after[2], after[3]));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i], before[i]) << bad;
    }

    ASSERT_TRUE(edit.setCutPlaneDistance(5.0f));
    ASSERT_TRUE(edit.getCutPlaneInfo(after[0], after[1], after[2], after[3]));
    // setCutPlaneDistance sets the reported d directly.
    EXPECT_EQ(after[3], 5.0f);
}

TEST_F(EditManagerCutGl, AHiddenPlaneRefusesEveryQuery)
{
    // Never shown.
    float nx = 7, ny = 7, nz = 7, d = 7;
    EXPECT_FALSE(edit.getCutPlaneInfo(nx, ny, nz, d));
    EXPECT_FALSE(edit.setCutPlaneDistance(5.0f));
    EXPECT_FALSE(edit.beginDragCutPlane(320, 240));
    EXPECT_FALSE(edit.dragCutPlane(330, 240));

    // Shown, then taken away.
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_X));
    ASSERT_TRUE(edit.removeCutPlane());
    EXPECT_FALSE(edit.getCutPlaneInfo(nx, ny, nz, d));
    EXPECT_FALSE(edit.setCutPlaneDistance(5.0f));
    EXPECT_FALSE(edit.dragCutPlane(330, 240));
    // The refused getCutPlaneInfo calls never wrote to their outputs.
    for (float v : {nx, ny, nz, d})
        EXPECT_EQ(v, 7.0f) << "outputs untouched";
    EXPECT_EQ(s->cutPlane(), nullptr);
}

TEST_F(EditManagerCutGl, DraggingMovesThePlaneWithTheMouse)
{
    auto cube = cube20();
    s->addModel(cube);
    pick({cube});
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_X));
    const Vector3 c = cube->allAABB().getCenter();

    const zqmesh::Vector2 start = window(c);
    // The press reports whether the scene's pick found the plane.
    graph::PickInfo hit;
    ASSERT_TRUE(s->pointPickModel(hit, start));
    // The expected return is taken from the plane's own pick flag after the scene's pick, not
    // fixed to true.
    EXPECT_EQ(edit.beginDragCutPlane(start.x, start.y), s->cutPlane()->isPicked());

    float nx, ny, nz, d0, d1;
    ASSERT_TRUE(edit.getCutPlaneInfo(nx, ny, nz, d0));
    // Every drag target is measured from the press point, not from the previous drag, so the step
    // at -6 expects d below d0.
    for (float dx : {4.0f, 12.0f, -6.0f}) {
        SCOPED_TRACE(dx);
        const zqmesh::Vector2 to = window(c + Vector3(dx, 0, 0));
        ASSERT_TRUE(edit.dragCutPlane(to.x, to.y));
        ASSERT_TRUE(edit.getCutPlaneInfo(nx, ny, nz, d1));
        // The mouse point at the centre's depth, truncated to whole pixels.
        const float reached = s->viewportToScene(int(to.x), int(to.y), s->sceneToViewport(c).z).x;
        const float startX = s->viewportToScene(int(start.x), int(start.y), s->sceneToViewport(c).z).x;
        EXPECT_NEAR(d1 - d0, reached - startX, 1e-3f);
        EXPECT_GT((d1 - d0) * dx, 0.0f) << "the plane goes the mouse's way";
        expectSame(Vector3(nx, ny, nz), Vector3(1, 0, 0), 0.0f, "the normal is kept");
    }
    EXPECT_TRUE(edit.endDragCutPlane());
}

TEST_F(EditManagerCutGl, OrientIgnoresAHitOnThePlane)
{
    // A 20 × 10 × 4 mm bar, with its front face at y = -5.
    auto bar = boxModel(testkit::box({-10, -5, 0}, {10, 5, 4}), "bar");
    s->addModel(bar);
    pick({bar});
    // Upright in front of the bar's front face.
    ASSERT_TRUE(edit.addCutPlane(graph::CPT_AXIS_Y));
    // The plane stands at y = -8, in front of the face at y = -5, so the pick at (3, -5, 2) hits
    // the plane first.
    ASSERT_TRUE(edit.setCutPlaneDistance(-8.0f));
    const zqmesh::Vector2 p = window(Vector3(3, -5, 2));
    graph::PickInfo hit;
    ASSERT_TRUE(s->pointPickModel(hit, p));
    ASSERT_EQ(hit.model, nullptr) << "the plane is in front";

    const State before = snapshot({bar});
    // Starts true, to show that the refused call writes false.
    bool hasSupport = true;
    EXPECT_FALSE(edit.orientModel(p.x, p.y, hasSupport));
    EXPECT_FALSE(hasSupport);
    EXPECT_EQ(stepCount(stackOf(graph::RENDER_MODEL)), 0);
    // Tolerance 0: the refused orient must leave the bar exactly as it was.
    expectSame(snapshot({bar}), before, 0.0f, "nothing turned");
}

} // namespace
