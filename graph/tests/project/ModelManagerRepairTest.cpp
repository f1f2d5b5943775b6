/*
 * Tests how ModelManagerImpl repairs meshes: the repair library's output is turned into a mesh,
 * the defect check is cached in each model's error flag, and a repair run is followed by an
 * install. repairMesh only stores a pending mesh for each model it repaired, and nothing changes
 * until updateMesh writes the new arrays into the model's existing shared mesh. So the order is
 * repairMesh (here on the task thread), then updateMesh on the GUI thread. A failed run leaves
 * nothing pending and holds no reference to any model.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GlTaskThread.h"
#include "GraphTestObjects.h"
#include "MeshLoader.h"
#include "ModelManagerImpl.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "RepairMeshData.h"
#include "ScaffoldPlane.h"
#include "SlcModel.h"

namespace {

using graph::ModelManagerImpl;
using graph::ModelPtrs;
using graphtest::meshOf;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::Vector3;

using ModelRepairGl = graphtest::SceneGlTest;

// Output written with printf-style calls may still sit in the stdout buffer, so it is flushed
// before gtest collects the capture.
std::string captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The faces whose three corners all lie at height z left out.
testkit::IndexedMesh withoutFacesAt(testkit::IndexedMesh m, double z)
{
    std::vector<uint32_t> kept;
    // Steps one triangle at a time; the t + 2 guard drops a trailing partial triangle. Heights are
    // compared exactly, so this suits meshes whose corners were built at that exact z.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        bool all = true;
        for (int k = 0; k < 3; ++k) all = all && m.vertices[m.indices[t + k]][2] == z;
        if (!all)
            kept.insert(kept.end(), m.indices.begin() + t, m.indices.begin() + t + 3);
    }
    m.indices = kept;
    return m;
}

// A 10 mm cube of 3 x 3 squares per side with its top open, and a stray
// triangle 40 mm away that the repair drops as an isolated piece.
testkit::IndexedMesh brokenCube()
{
    testkit::IndexedMesh stray;
    // Spans x 50 to 51, which is why the model's box reaches x = 51 before the repair.
    stray.vertices = {{50, 0, 0}, {51, 0, 0}, {50, 1, 0}};
    stray.indices = {0, 1, 2};
    // Removing every face with all corners at z = 10 opens the cube's top side.
    return testkit::merged(withoutFacesAt(testkit::gridBox({0, 0, 0}, {10, 10, 10}, 3), 10.0), stray);
}

std::shared_ptr<graph::MeshModel> asMesh(const graph::ModelPtr& m) { return graph::PublicFunc::modelToMeshModel(m); }

// Vertices are renumbered in order of first use and unused ones are dropped, with one normal kept
// per face.
TEST(RepairMeshConvert, UnusedVerticesGoAndSharedOnesStayShared)
{
    // All vertices used: positions and indices as they came.
    {
        zqrepair::_s_mesh_data data;
        data.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
        data.indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
        // Twelve floats are one normal for each of the four faces, which become four normal
        // vectors.
        data.normals.assign(12, 0.5f);
        zqmesh::Mesh mesh;
        ASSERT_TRUE(ModelManagerImpl::convertRepairMesh(mesh, data));
        ASSERT_EQ(mesh.vertices().size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mesh.vertices()[i].x, data.vertices[3 * i]);
            EXPECT_EQ(mesh.vertices()[i].y, data.vertices[3 * i + 1]);
            EXPECT_EQ(mesh.vertices()[i].z, data.vertices[3 * i + 2]);
        }
        EXPECT_EQ(mesh.indices(), data.indices);
        EXPECT_EQ(mesh.normals().size(), 4u);
    }
    // Ten positions, vertex 9 unused, vertex 4 used by three faces.
    {
        zqrepair::_s_mesh_data data;
        for (int i = 0; i < 10; ++i) data.vertices.insert(data.vertices.end(), {float(i), float(10 * i), -float(i)});
        data.indices = {3, 4, 0, 4, 1, 2, 5, 6, 4, 7, 8, 0};
        for (int f = 0; f < 4; ++f) data.normals.insert(data.normals.end(), {float(f), 0, 1});
        zqmesh::Mesh mesh;
        ASSERT_TRUE(ModelManagerImpl::convertRepairMesh(mesh, data));
        // Traced from the indices 3,4,0,4,1,2,…: 3→0, 4→1, 0→2, 1→3, 2→4, then 5..8 keep their
        // places, and vertex 9 never appears.
        const std::vector<int> firstUse = {3, 4, 0, 1, 2, 5, 6, 7, 8};
        ASSERT_EQ(mesh.vertices().size(), firstUse.size());
        for (size_t i = 0; i < firstUse.size(); ++i) EXPECT_EQ(mesh.vertices()[i].y, 10.0f * firstUse[i]);
        // The three uses of old vertex 4 all become new index 1, so the shared vertex is not
        // duplicated.
        EXPECT_EQ(mesh.indices(), (std::vector<uint32_t>{0, 1, 2, 1, 3, 4, 5, 6, 1, 7, 8, 2}));
        ASSERT_EQ(mesh.normals().size(), 4u);
        EXPECT_EQ(mesh.normals()[3].x, 3.0f);
    }
}

// Each case breaks one size rule. Twelve floats are four vertices, so index 4 is past the end, and
// three normal floats are one normal for two faces. Every refusal must also leave the output mesh
// empty.
TEST(RepairMeshConvert, OutputThatIsNoMeshIsRefused)
{
    struct Case {
        const char* what;
        size_t positions; // floats
        std::vector<uint32_t> indices;
        size_t normals; // floats
    } cases[] = {
        {"an index at the vertex count", 12, {0, 1, 4}, 3},
        {"a huge index", 12, {0, 1, 0xffffffffu}, 3},
        {"indices not in threes", 12, {0, 1, 2, 3}, 3},
        {"one normal for two faces", 12, {0, 1, 2, 1, 2, 3}, 3},
        {"positions not in threes", 10, {0, 1, 2}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        zqrepair::_s_mesh_data data;
        data.vertices.assign(k.positions, 1.0f);
        data.indices = k.indices;
        data.normals.assign(k.normals, 0.0f);
        zqmesh::Mesh mesh;
        // The pre-filled vertex shows that a refusal clears what the mesh held rather than leaving
        // it as it was.
        mesh.vertices().push_back(Vector3(1, 2, 3));
        EXPECT_FALSE(ModelManagerImpl::convertRepairMesh(mesh, data));
        EXPECT_TRUE(mesh.vertices().empty());
        EXPECT_TRUE(mesh.indices().empty());
        EXPECT_TRUE(mesh.normals().empty());
    }
}

// The static check looks at a mesh directly. The member check runs only while the flag is
// EF_UNCHECKED and then stores EF_DEFECTS or EF_SOUND on the model.
TEST_F(ModelRepairGl, CheckRunsOnceAndIsKeptInTheFlag)
{
    ModelManagerImpl manager;
    struct Case {
        const char* what;
        testkit::IndexedMesh mesh;
        bool defects;
    } cases[] = {
        {"closed cube", testkit::box({0, 0, 0}, {10, 10, 10}), false},
        {"cube with a face removed", withoutFacesAt(testkit::box({0, 0, 0}, {10, 10, 10}), 10.0), true},
        {"cube with a face reversed", [] {
             testkit::IndexedMesh m = testkit::box({0, 0, 0}, {10, 10, 10});
             // Swapping two corners of the first triangle reverses its winding, so the check must
             // report it.
             std::swap(m.indices[1], m.indices[2]);
             return m;
         }(),
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto mesh = meshOf(k.mesh);
        EXPECT_EQ(ModelManagerImpl::isMeshError(mesh), k.defects);
        auto model = std::make_shared<graph::MeshModel>(mesh);
        ASSERT_EQ(model->errorFlag(), graph::EF_UNCHECKED);
        EXPECT_EQ(manager.isMeshError(model), k.defects);
        EXPECT_EQ(model->errorFlag(), k.defects ? graph::EF_DEFECTS : graph::EF_SOUND);
        // Later answers come from the flag, whatever the mesh has become.
        if (k.defects)
            mesh->indices() = testkit::box({0, 0, 0}, {10, 10, 10}).indices;
        else
            mesh->indices().resize(30);
        EXPECT_EQ(manager.isMeshError(model), k.defects);
    }
    // Not mesh models: never an error.
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->thickness = 1.0f;
    data->layers.push_back({{{0, 0}, {1, 0}, {0, 1}}});
    auto slc = std::make_shared<graph::SlcModel>();
    slc->setData(std::make_shared<graph::RenderSlcData>(data));
    EXPECT_FALSE(manager.isMeshError(slc));
    EXPECT_FALSE(manager.isMeshError(std::make_shared<graph::ScaffoldPlane>(20.0f, 20.0f)));
    EXPECT_FALSE(manager.isMeshError(graph::ModelPtr()));
    // With no mesh the check cannot run, and it answers false.
    EXPECT_FALSE(ModelManagerImpl::isMeshError(std::shared_ptr<zqmesh::Mesh>())) << "a check that cannot run";
}

// The file is loaded from disk so that loadModel itself flags the defect. Its duplicate shares the
// mesh, so one install must reach both models.
TEST_F(ModelRepairGl, RepairOnTheTaskThreadInstalledOnTheGuiThread)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("broken.stl");
    ASSERT_TRUE(testkit::writeBinaryStl(path.toStdString(), brokenCube()));
    ModelManagerImpl manager;
    ModelPtrs models;
    bool meshError = false;
    ASSERT_EQ(manager.loadModel(models, meshError, path, nullptr, nullptr), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_TRUE(meshError);
    auto model = asMesh(models[0]);
    EXPECT_EQ(model->errorFlag(), graph::EF_DEFECTS);
    model->setErrorEdges({Vector3(0, 0, 10), Vector3(10, 0, 10)});

    auto twin = asMesh(model->duplicate());
    scene()->addModel(model);
    scene()->addModel(twin);
    EXPECT_NEAR(twin->aabb().max.x, 51.0f, 1e-4f) << "the stray triangle is in the box before";
    const std::shared_ptr<zqmesh::Mesh> mesh = model->getModelMesh();
    // The duplicate holds the very same Mesh object, not a copy.
    ASSERT_EQ(twin->getModelMesh(), mesh);

    std::vector<int> progress;
    // The callback gets the user pointer back and records each percentage in order.
    auto onProgress = [](int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); };
    int result = -1;
    ASSERT_TRUE(graphtest::runOnTaskThread([&] { result = manager.repairMesh(models, onProgress, &progress); }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(progress, (std::vector<int>{10, 20, 30, 40, 50, 60, 100}));
    EXPECT_TRUE(manager.hasPendingMesh(model));
    // A 3 x 3 grid box has 6 x 9 x 2 = 108 triangles; the open top removes 18 and the stray
    // triangle adds 1, giving 91 while the repair is still pending.
    EXPECT_EQ(mesh->triangleCount(), 12u * 9 - 18 + 1) << "nothing installed before updateMesh";

    EXPECT_TRUE(manager.updateMesh(models));
    EXPECT_EQ(manager.pendingMeshCount(), 0u);
    ASSERT_EQ(model->getModelMesh(), mesh) << "the arrays change inside the shared mesh";
    const testkit::IndexedMesh repaired = testkit::fromMesh(*mesh);
    EXPECT_TRUE(testkit::isWatertight(repaired));
    // A closed 10 mm cube encloses 10³ = 1000 mm³, so the hole was filled with outward faces.
    EXPECT_NEAR(testkit::signedVolume(repaired), 1000.0, 1e-2);
    // The four inner points of the open side and the stray triangle's points are gone.
    EXPECT_EQ(mesh->vertices().size(), testkit::gridBox({0, 0, 0}, {10, 10, 10}, 3).vertices.size() - 4);
    // After the install there is one normal per triangle.
    EXPECT_EQ(mesh->normals().size(), mesh->triangleCount());
    EXPECT_EQ(model->errorFlag(), graph::EF_SOUND);
    EXPECT_FALSE(manager.isMeshError(model));
    EXPECT_TRUE(model->errorEdges().empty());
    EXPECT_FALSE(mesh->displayLists().empty());
    EXPECT_NEAR(mesh->box().max.x, 10.0f, 1e-4f);
    // The duplicate draws, boxes and picks the new geometry.
    EXPECT_NEAR(model->aabb().max.x, 10.0f, 1e-4f);
    EXPECT_NEAR(twin->aabb().max.x, 10.0f, 1e-4f);
    EXPECT_NEAR(twin->allAABB().max.x, 10.0f, 1e-4f);

    // A second install finds nothing to do.
    const std::vector<unsigned> lists = mesh->displayLists();
    const std::vector<uint32_t> indices = mesh->indices();
    // The pending entry was used up by the first install, so nothing is rebuilt: the display lists
    // and indices stay identical.
    EXPECT_TRUE(manager.updateMesh(models));
    EXPECT_EQ(mesh->displayLists(), lists);
    EXPECT_EQ(mesh->indices(), indices);
}

// The plate and the null entry are skipped, so only the open box gets a pending mesh, and the
// plate's mesh keeps its triangle count.
TEST_F(ModelRepairGl, OnlyMeshModelsAreRepaired)
{
    ModelManagerImpl manager;
    auto broken =
        std::make_shared<graph::MeshModel>(meshOf(withoutFacesAt(testkit::gridBox({0, 0, 0}, {6, 6, 6}, 2), 6.0)));
    auto plate = std::make_shared<graph::ScaffoldPlane>(30.0f, 30.0f);
    const size_t plateTriangles = plate->mesh()->triangleCount();
    const ModelPtrs models = {plate, nullptr, broken};
    EXPECT_EQ(manager.repairMesh(models, nullptr, nullptr), 0);
    EXPECT_EQ(manager.pendingMeshCount(), 1u);
    EXPECT_TRUE(manager.hasPendingMesh(broken));
    EXPECT_TRUE(manager.updateMesh(models));
    EXPECT_TRUE(testkit::isWatertight(testkit::fromMesh(*broken->getModelMesh())));
    EXPECT_EQ(plate->mesh()->triangleCount(), plateTriangles);
    // A model that was never repaired: nothing.
    auto other = graphtest::cubeModel();
    const std::vector<uint32_t> before = other->getModelMesh()->indices();
    // A model with no pending mesh still counts as success and keeps its indices.
    EXPECT_TRUE(manager.updateMesh({other}));
    EXPECT_EQ(other->getModelMesh()->indices(), before);
}

// One model the library cannot start on makes the whole run fail with 1. The repairable model is
// then neither pending nor changed, and the manager keeps no shared reference to either model.
TEST_F(ModelRepairGl, AFailedRunKeepsNoModelAlive)
{
    ModelManagerImpl manager;
    auto repairable =
        std::make_shared<graph::MeshModel>(meshOf(withoutFacesAt(testkit::gridBox({0, 0, 0}, {6, 6, 6}, 2), 6.0)));
    // No faces at all: the repair library cannot even start on it.
    auto empty = std::make_shared<graph::MeshModel>(std::make_shared<zqmesh::Mesh>("empty"));
    // The weak pointers only observe, so they expire once no owner is left.
    std::weak_ptr<graph::MeshModel> watchRepairable = repairable, watchEmpty = empty;
    const std::vector<uint32_t> before = repairable->getModelMesh()->indices();

    ModelPtrs models = {repairable, empty};
    int result = 0;
    const std::string out = captured([&] { result = manager.repairMesh(models, nullptr, nullptr); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(out.find("Repair Model Fail"), std::string::npos) << out;
    EXPECT_NE(out.find("End repair Mesh"), std::string::npos) << out;
    EXPECT_EQ(manager.pendingMeshCount(), 0u);
    EXPECT_EQ(repairable->getModelMesh()->indices(), before) << "nothing was installed";

    // These drop every owning reference the test holds; a pointer kept by the manager would keep a
    // weak pointer alive.
    models.clear();
    repairable.reset();
    empty.reset();
    EXPECT_TRUE(watchRepairable.expired());
    EXPECT_TRUE(watchEmpty.expired());
}

} // namespace
