/*
 * Tests ModelManagerImpl::loadModel on files written with the mesh, 3MF and SLC savers, with the
 * OpenGL context SceneGlTest provides. A load returns 0 and appends models, 1 when a handled type
 * fails to read, or 4 for a type it does not handle. Checks cover meshError, the error flag, the
 * last model file and the resting plane. Each model gets a name from the scene with a sequence
 * number per file name. A last test loads on a GlTaskThread while the GUI thread names models,
 * checking that the numbers stay unique and that display lists made there work in the view's
 * context.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GlTaskThread.h"
#include "GraphTestObjects.h"
#include "Maths.h"
#include "MeshLoader.h"
#include "ModelManagerImpl.h"
#include "PublicFunc.h"
#include "SlcModel.h"
#include "_3mfParser.h"

namespace {

using graph::ModelManagerImpl;
using graph::ModelPtrs;
using graphtest::meshOf;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::Vector3;

using ModelLoadGl = graphtest::SceneGlTest;

std::string captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    // The flush makes output printed through C stdio reach the capture before it ends.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// A box with its bottom face removed: open along four edges.
testkit::IndexedMesh openBox(const testkit::Vec3& mn, const testkit::Vec3& mx)
{
    testkit::IndexedMesh m = testkit::box(mn, mx);
    // Erasing the first six indices removes two triangles, leaving 10 of the box's 12 and an open
    // rim at the bottom.
    m.indices.erase(m.indices.begin(), m.indices.begin() + 6); // the two faces at z = min
    return m;
}

Matrix4 turnAboutX(float degrees)
{
    // At 30 degrees, the box's bottom normal (0, 0, -1) turns to (0, sin 30°, -cos 30°) = (0, 0.5,
    // -0.866), the normal the turned case expects.
    const float a = degrees * 3.14159265f / 180.0f;
    Matrix4 m = Matrix4::identity;
    m[1][1] = std::cos(a);
    m[1][2] = -std::sin(a);
    m[2][1] = std::sin(a);
    m[2][2] = std::cos(a);
    return m;
}

bool isUnsetPlane(const zqmesh::Plane& p)
{
    // A plane whose fields are all zero means no resting plane was stored; the cases without a
    // turn expect this.
    return p.normal.x == 0.0f && p.normal.y == 0.0f && p.normal.z == 0.0f && p.d == 0.0f;
}

struct MeshFileCase {
    const char* what;
    const char* file;
    bool binary;
    // Transform applied when the mesh is saved, so the file holds the turned geometry.
    Matrix4 placement;
    bool plane;           // a resting plane is stored
    Vector3 planeNormal;  // when stored
};

TEST_F(ModelLoadGl, MeshFilesBecomeOneNamedModelLaidFlat)
{
    QTemporaryDir dir;
    const float s = std::sin(30.0f * 3.14159265f / 180.0f), c = std::cos(30.0f * 3.14159265f / 180.0f);
    const MeshFileCase cases[] = {
        {"ASCII STL cube", "cube.STL", false, Matrix4::identity, false, {}},
        {"binary STL cube", "cube.STL", true, Matrix4::identity, false, {}},
        {"OBJ cube", "cube.obj", false, Matrix4::identity, false, {}},
        {"box turned by 30 degrees about x", "turned.stl", true, turnAboutX(30.0f), true, {0.0f, s, -c}},
    };
    for (const MeshFileCase& k : cases) {
        SCOPED_TRACE(k.what);
        // Clears the scene's name record so each case's model is numbered from 0 again.
        scene()->clearFileNameChecker();
        // Prefix test: files whose names begin with cube get the 10 mm cube centred on x and y,
        // and the other case gets the 40 × 30 × 10 box.
        const bool isCube = std::string(k.file).rfind("cube", 0) == 0;
        auto written = meshOf(isCube ? testkit::box({-5, -5, 0}, {5, 5, 10}) : testkit::box({0, 0, 0}, {40, 30, 10}));
        const QString path = QDir(dir.path()).filePath(k.file);
        ASSERT_EQ(zqmesh::MeshLoader::saveMesh(path.toStdString(), {{written, k.placement}}, k.binary, nullptr,
                                               nullptr),
                  0);

        ModelManagerImpl manager;
        ModelPtrs models;
        // Starts true to show that a sound load sets it to false.
        bool meshError = true;
        ASSERT_EQ(manager.loadModel(models, meshError, path, nullptr, nullptr), 0);
        ASSERT_EQ(models.size(), 1u);
        auto model = graph::PublicFunc::modelToMeshModel(models[0]);
        ASSERT_TRUE(model);
        EXPECT_FALSE(meshError);
        EXPECT_EQ(model->errorFlag(), graph::EF_SOUND);
        EXPECT_EQ(model->name(), k.file);
        EXPECT_EQ(model->sequence(), 0);
        EXPECT_EQ(manager.getLastModelFile(), path);
        EXPECT_FALSE(model->getModelMesh()->displayLists().empty()) << "lists made in the loading context";
        // 12 triangles: two for each face of the box.
        EXPECT_EQ(model->getModelMesh()->triangleCount(), 12u);

        const zqmesh::Plane& plane = model->getModelMesh()->maxPlane();
        if (!k.plane) {
            EXPECT_TRUE(isUnsetPlane(plane)) << plane.normal.x << " " << plane.normal.y << " " << plane.normal.z;
            continue;
        }
        EXPECT_NEAR(plane.normal.x, k.planeNormal.x, 1e-4f);
        EXPECT_NEAR(plane.normal.y, k.planeNormal.y, 1e-4f);
        EXPECT_NEAR(plane.normal.z, k.planeNormal.z, 1e-4f);
        // The whole box behind the plane, the large face (four corners) on it.
        int onPlane = 0;
        for (const Vector3& v : model->getModelMesh()->vertices()) {
            const float distance = plane.getDistance(v);
            EXPECT_LE(distance, 1e-3f);
            onPlane += std::fabs(distance) < 1e-3f;
        }
        EXPECT_EQ(onPlane, 4);
    }
}

TEST_F(ModelLoadGl, UnhandledAndUnreadableFilesLoadNothing)
{
    QTemporaryDir dir;
    auto cube = meshOf(testkit::box({0, 0, 0}, {10, 10, 10}));
    const QString zqm = QDir(dir.path()).filePath("cube.zqm");
    ASSERT_EQ(zqmesh::MeshLoader::saveMesh(zqm.toStdString(), {{cube, Matrix4::identity}}, true, nullptr, nullptr), 0);
    const QString noDot = QDir(dir.path()).filePath("cube");
    // The same content without an extension, so the load is refused on the empty suffix and not on
    // the content.
    ASSERT_TRUE(QFile::copy(zqm, noDot));
    const QString brokenSlc = QDir(dir.path()).filePath("broken.slc");
    {
        QFile f(brokenSlc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a contour file at all\n");
    }
    const QString missing = QDir(dir.path()).filePath("missing.stl");

    struct Case {
        const char* what;
        QString path;
        int code;
        const char* message; // expected on standard output
        const char* absent;  // must not be printed
    } cases[] = {
        {"a ZQM mesh file", zqm, 4, "Unsupport File Type(zqm)!", nullptr},
        {"a name without a dot", noDot, 4, "Unsupport File Type()!", nullptr},
        {"a missing STL file", missing, 1, "Fail To Load Model From File(", nullptr},
        {"an unreadable SLC file", brokenSlc, 1, nullptr, "Fail To Load"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ModelManagerImpl manager;
        ModelPtrs models;
        bool meshError = true;
        // -1 so a call that never ran would show.
        int code = -1;
        const std::string out =
            captured([&] { code = manager.loadModel(models, meshError, k.path, nullptr, nullptr); });
        EXPECT_EQ(code, k.code);
        EXPECT_TRUE(models.empty());
        // meshError is false on every failure, even though it started true.
        EXPECT_FALSE(meshError);
        // No load has succeeded on this manager, so the last model file stays empty.
        EXPECT_TRUE(manager.getLastModelFile().isEmpty());
        if (k.message) {
            EXPECT_NE(out.find(k.message), std::string::npos) << out;
        }
        if (k.absent) {
            EXPECT_EQ(out.find(k.absent), std::string::npos) << out;
        }
    }
}

TEST_F(ModelLoadGl, TheSameFileTwiceGivesOneNameNumberedFromZero)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("part.stl");
    ASSERT_EQ(zqmesh::MeshLoader::saveMesh(path.toStdString(), {{meshOf(testkit::box({0, 0, 0}, {4, 4, 4})),
                                                                  Matrix4::identity}},
                                           true, nullptr, nullptr),
              0);
    ModelManagerImpl manager;
    ModelPtrs models;
    bool meshError = false;
    ASSERT_EQ(manager.loadModel(models, meshError, path, nullptr, nullptr), 0);
    ASSERT_EQ(manager.loadModel(models, meshError, path, nullptr, nullptr), 0);
    ASSERT_EQ(models.size(), 2u);
    // Both loads share one file name: the first model keeps the bare name, and the second gets
    // sequence 1 and the name part.stl(1).
    EXPECT_EQ(models[0]->pureName(), "part.stl");
    EXPECT_EQ(models[1]->pureName(), "part.stl");
    EXPECT_EQ(models[0]->sequence(), 0);
    EXPECT_EQ(models[1]->sequence(), 1);
    EXPECT_EQ(models[1]->name(), "part.stl(1)");
    // Each load reads its own mesh, so the two models do not share one.
    EXPECT_NE(graph::PublicFunc::modelToMeshModel(models[0])->getModelMesh(),
              graph::PublicFunc::modelToMeshModel(models[1])->getModelMesh());
}

TEST_F(ModelLoadGl, ThreeMfItemsEachBecomeAModelAndAnOpenOneIsAnError)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("plate.3mf");
    auto cube = meshOf(testkit::box({0, 0, 0}, {10, 10, 10}));
    auto open = meshOf(openBox({0, 0, 0}, {8, 8, 8}));
    auto sphere = meshOf(testkit::uvSphere({0, 0, 5}, 5));
    Matrix4 apart = Matrix4::identity;
    // Moves the open box 20 along x through the matrix's translation column.
    apart[0][3] = 20.0f;
    ASSERT_EQ(graph::_3mfParser().saveModels({{cube, Matrix4::identity}, {open, apart}, {sphere, Matrix4::identity}},
                                             path),
              0);

    ModelManagerImpl manager;
    ModelPtrs models;
    bool meshError = false;
    ASSERT_EQ(manager.loadModel(models, meshError, path, nullptr, nullptr), 0);
    ASSERT_EQ(models.size(), 3u);
    // One defective item among three is enough to set meshError.
    EXPECT_TRUE(meshError);
    const graph::ErrorFlag flags[] = {graph::EF_SOUND, graph::EF_DEFECTS, graph::EF_SOUND};
    // 10 for the open box: two of its twelve triangles were removed.
    const size_t triangles[] = {12, 10, sphere->triangleCount()};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto model = graph::PublicFunc::modelToMeshModel(models[i]);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->errorFlag(), flags[i]);
        EXPECT_EQ(model->getModelMesh()->triangleCount(), triangles[i]);
        EXPECT_EQ(model->pureName(), "plate.3mf");
        EXPECT_EQ(model->sequence(), i);
    }
    EXPECT_FLOAT_EQ(models[1]->initMatrix()[0][3], 20.0f) << "the build item's placement is kept";
    EXPECT_EQ(manager.getLastModelFile(), path);

    // Sound items only: no error.
    const QString sound = QDir(dir.path()).filePath("sound.3mf");
    ASSERT_EQ(graph::_3mfParser().saveModels({{cube, Matrix4::identity}}, sound), 0);
    models.clear();
    // meshError, left true by the previous load, is set back to false.
    ASSERT_EQ(manager.loadModel(models, meshError, sound, nullptr, nullptr), 0);
    EXPECT_EQ(models.size(), 1u);
    EXPECT_FALSE(meshError);

    // A file that is not a package: 1, nothing appended, last file kept.
    const QString bad = QDir(dir.path()).filePath("bad.3mf");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Not a valid package, so loadModel returns 1 and appends nothing.
        f.write("PK but not really");
    }
    models.clear();
    std::string out;
    int code = -1;
    out = captured([&] { code = manager.loadModel(models, meshError, bad, nullptr, nullptr); });
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(models.empty());
    EXPECT_NE(out.find("Fail To Load Models From File("), std::string::npos) << out;
    // The failed load keeps the last file that loaded successfully.
    EXPECT_EQ(manager.getLastModelFile(), sound);
}

TEST_F(ModelLoadGl, SlcFileBecomesAContourModel)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("stack.slc");
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->minZ = 0.0f;
    data->thickness = 0.5f;
    // Six layers, 0.5 thick from z 0, each one closed 10 × 6 rectangle with its first point
    // repeated at the end.
    for (int layer = 0; layer < 6; ++layer)
        data->layers.push_back({{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
    ASSERT_EQ(zqmesh::MeshLoader::saveSlcModel(data, path.toStdString(), Matrix4::identity, nullptr, nullptr), 0);

    ModelManagerImpl manager;
    ModelPtrs models;
    bool meshError = true;
    ASSERT_EQ(manager.loadModel(models, meshError, path, nullptr, nullptr), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_FALSE(meshError);
    auto slc = graph::PublicFunc::modelToSlcModel(models[0]);
    ASSERT_TRUE(slc);
    ASSERT_TRUE(slc->data());
    EXPECT_EQ(slc->data()->data()->layers.size(), 6u);
    EXPECT_EQ(slc->pureName(), "stack.slc");
    // getModelType gives 1 for this contour model.
    EXPECT_EQ(manager.getModelType(models[0]), 1);
    EXPECT_NEAR(slc->aabb().max.x - slc->aabb().min.x, 10.0f, 1e-4f);
    EXPECT_NEAR(slc->aabb().max.y - slc->aabb().min.y, 6.0f, 1e-4f);
    EXPECT_EQ(manager.getLastModelFile(), path);
}

// The task thread names loaded models while the GUI thread names others of
// the same name: every number is handed out once.
TEST_F(ModelLoadGl, LoadingOnTheTaskThreadWhileTheGuiThreadNamesModels)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("cube.stl");
    ASSERT_EQ(zqmesh::MeshLoader::saveMesh(path.toStdString(), {{meshOf(testkit::box({0, 0, 0}, {5, 5, 5})),
                                                                  Matrix4::identity}},
                                           true, nullptr, nullptr),
              0);
    constexpr int kLoads = 40;
    ModelManagerImpl manager;
    ModelPtrs loaded;
    std::atomic<bool> done{false};
    int failures = 0;
    // The loads run on the task thread with its shared context current. Only that thread touches
    // loaded and failures until wait returns, so reading them afterwards needs no lock.
    graphtest::GlTaskThread task([&] {
        for (int i = 0; i < kLoads; ++i) {
            bool meshError = false;
            failures += manager.loadModel(loaded, meshError, path, nullptr, nullptr) != 0;
        }
        done = true;
    });
    ASSERT_TRUE(task.ready());
    std::vector<std::shared_ptr<graphtest::PlainModel>> named;
    // The GUI thread keeps naming until the loads are done and at least 100 models are named, so
    // both threads hand out numbers for the same name at once.
    while (!done || named.size() < 100) {
        named.push_back(std::make_shared<graphtest::PlainModel>());
        scene()->setModelFileInfo(named.back(), "cube.stl", -1);
    }
    // wait returns whether the context was current while the loads ran.
    ASSERT_TRUE(task.wait());
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(loaded.size(), size_t(kLoads));

    std::set<int> numbers;
    for (const auto& m : loaded) numbers.insert(m->sequence());
    for (const auto& m : named) numbers.insert(m->sequence());
    // A distinct count equal to the model count, with least 0 and greatest count − 1, means the
    // numbers are exactly 0 to count − 1 with none repeated. With 40 loads and 100 named, that is
    // 0 to 139.
    EXPECT_EQ(numbers.size(), loaded.size() + named.size());
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), int(loaded.size() + named.size()) - 1);

    // The lists the task thread made are lists in the view's context too.
    for (const auto& m : loaded)
        for (unsigned id : graph::PublicFunc::modelToMeshModel(m)->getModelMesh()->displayLists())
            EXPECT_TRUE(glIsList(id));
}

} // namespace
