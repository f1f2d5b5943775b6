/*
 * Tests ModelManagerImpl's savers: saveMesh for STL, OBJ, ZQM and 3MF, saveSupport for one or
 * three files, saveHole and saveSlc. Each written file is read back by the project's own readers
 * and compared, triangle by triangle in world coordinates, with what the fixture predicts from the
 * models' placements, support pieces and their 12 mm scaffold level. A forked child with a
 * file-size limit makes writes fail part way through, and the tests check that the old target
 * files survive byte for byte and that no temporary files are left.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "DataCache.h"
#include "GraphTestObjects.h"
#include "MeshLoader.h"
#include "ModelManagerImpl.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "ScaffoldInfo.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SlcModel.h"
#include "SupportRecords.h"
#include "_3mfParser.h"

namespace {

using graph::ModelManagerImpl;
using graph::ModelPtr;
using graph::ModelPtrs;
using graphtest::meshOf;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::MeshList;
using zqmesh::Vector3;

struct Tri {
    Vector3 v[3];
};

// Applies the full 4 x 4 transform and divides by the homogeneous w. For example, m[3][3] = 2 with
// x shifted by 10 maps (1, 0, 0) to (5.5, 0, 0).
Vector3 place(const Matrix4& m, const Vector3& p)
{
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return Vector3((m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w,
                   (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w,
                   (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w);
}

// The world triangles a file of the list must hold, in order: each placed,
// two corners swapped under a mirroring placement so the faces stay outward.
std::vector<Tri> worldTriangles(const MeshList& list)
{
    std::vector<Tri> out;
    for (const auto& pair : list) {
        // Null meshes in a list contribute no triangles.
        if (!pair.first)
            continue;
        // A negative determinant means the placement mirrors. The corners are then read in order
        // 0, 2, 1.
        const bool mirrored = pair.second.determinant() < 0.0f;
        const auto& idx = pair.first->indices();
        const auto& v = pair.first->vertices();
        // The t + 2 guard ignores a trailing partial triangle.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            Tri tri;
            tri.v[0] = place(pair.second, v[idx[t]]);
            tri.v[1] = place(pair.second, v[idx[t + (mirrored ? 2 : 1)]]);
            tri.v[2] = place(pair.second, v[idx[t + (mirrored ? 1 : 2)]]);
            out.push_back(tri);
        }
    }
    return out;
}

// A written file read back by the project's readers, as world triangles.
std::vector<Tri> readBack(const QString& path)
{
    // Only 3MF keeps per-object placements, so those are read and applied. Other formats are read
    // under identity, so the test expects their writers to have stored world coordinates.
    if (QFileInfo(path).suffix() == "3mf") {
        std::vector<graph::_3mfParser::PlacedMesh> placed;
        // A failed load gives an empty list, which fails the size check against any non-empty
        // expectation.
        if (graph::_3mfParser().loadPlacements(placed, path) != 0)
            return {};
        MeshList list;
        for (const auto& p : placed) list.emplace_back(p.mesh, p.placement);
        return worldTriangles(list);
    }
    auto mesh = zqmesh::MeshLoader::loadMesh(path.toStdString(), nullptr, nullptr);
    return mesh ? worldTriangles({{mesh, Matrix4::identity}}) : std::vector<Tri>();
}

// Corners are matched in file order, each axis within the tolerance. Every mismatch is counted,
// but only the first three are printed so a bad file does not flood the log.
void expectSameTriangles(const std::vector<Tri>& got, const std::vector<Tri>& expected, float tolerance)
{
    // An ASSERT here returns from this helper only; the calling test carries on.
    ASSERT_EQ(got.size(), expected.size());
    int wrong = 0;
    for (size_t t = 0; t < got.size(); ++t)
        for (int k = 0; k < 3; ++k) {
            const Vector3 d = got[t].v[k] - expected[t].v[k];
            if (std::fabs(d.x) > tolerance || std::fabs(d.y) > tolerance || std::fabs(d.z) > tolerance) {
                if (++wrong <= 3)
                    ADD_FAILURE() << "triangle " << t << " corner " << k << ": (" << got[t].v[k].x << ", "
                                  << got[t].v[k].y << ", " << got[t].v[k].z << ") expected (" << expected[t].v[k].x
                                  << ", " << expected[t].v[k].y << ", " << expected[t].v[k].z << ")";
            }
        }
    EXPECT_EQ(wrong, 0);
}

QStringList folderEntries(const QString& folder)
{
    // Hidden entries are listed so that leftover dot-named temporary files are seen. Sorting by
    // name makes the lists comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::string captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The model's support pieces, each a mesh paired with its world placement.
MeshList supportPieces(const ModelPtr& model)
{
    graph::Model::MeshList pieces;
    model->getSupportInfo(pieces);
    return pieces;
}

// Each layer is one ring of `corners` points on a 3 x 2 ellipse. Because c runs to `corners` and
// wraps with %, the first point is repeated, so a ring has corners + 1 points.
std::shared_ptr<graph::SlcModel> slcModel(int layers = 4, int corners = 4)
{
    auto data = std::make_shared<zqmesh::slc_data_t>();
    data->minZ = 1.0f;
    data->thickness = 0.25f;
    for (int layer = 0; layer < layers; ++layer) {
        std::vector<zqmesh::Vector2> ring;
        for (int c = 0; c <= corners; ++c) {
            const float a = 6.2831853f * float(c % corners) / float(corners);
            ring.emplace_back(3.0f * std::cos(a), 2.0f * std::sin(a));
        }
        data->layers.push_back({ring});
    }
    auto model = std::make_shared<graph::SlcModel>();
    model->setData(std::make_shared<graph::RenderSlcData>(data));
    return model;
}

// Runs `save` in a child whose files may not grow past `limit` bytes (the
// write then fails as on a full disk); the child's result, or -1000 when it
// could not run, minus the signal that ended it. The child has no OpenGL context current: the
// renderer's threads do not survive the fork.
int saveInLimitedChild(testkit::GlTestContext& gl, rlim_t limit, const std::function<int()>& save)
{
    // Flushing before fork stops buffered output from being written twice, once by each process.
    std::fflush(stdout);
    // The context is released before the fork, and only the parent makes it current again.
    gl.doneCurrent();
    const pid_t pid = fork();
    if (pid != 0)
        gl.makeCurrent();
    if (pid == 0) {
        // Ignoring SIGXFSZ turns a write past the limit into an error return instead of killing
        // the child, so the saver's own failure path runs.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        const int code = save();
        std::fflush(stdout);
        // 0 stays 0. Any other result keeps its low seven bits so it stays within 1..127, for
        // example -1 gives 127 and 4 stays 4. A non-zero result whose low bits are zero becomes 1,
        // so it never reads as success. _exit skips the copied process's exit handlers.
        _exit(code == 0 ? 0 : (code & 0x7f) == 0 ? 1 : (code & 0x7f));
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1000;
    // The exit status on a normal exit, minus the signal number if a signal ended the child, and
    // -1000 if fork or wait failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
}

// Two mesh models on a bracket level 12 mm up, each on supports; the second
// mirrored, so its faces only stay outward when the writers swap corners.
// Beside them a plate, a column and a contour model.
class ModelSaveGl : public graphtest::SceneGlTest {
protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        first = graphtest::cubeModel("first");
        // On its level of 12 mm this cube sits 17 mm up in world z.
        first->setTranslation({-15.0f, 0.0f, 5.0f}, false);
        graphtest::attachSupport(first, {{-15, 0, 5}, {-15, 0, 2}, {-15, 0, 0}});
        graphtest::attachSupport(first, {{-12, 3, 5}, {-12, 3, 0}});
        second = std::make_shared<graph::MeshModel>(meshOf(testkit::box({0, 0, 0}, {8, 6, 4}), "second"));
        second->setTranslation({15.0f, 0.0f, 6.0f}, false);
        // Mirroring across X about this point gives the model a negative determinant, which the
        // assertion below checks so the corner-swap path really runs.
        second->mirror(graph::AT_X, Vector3(19.0f, 3.0f, 8.0f));
        graphtest::attachSupport(second, {{16, 2, 6}, {16, 2, 0}});
        plate = std::make_shared<graph::ScaffoldPlane>(50.0f, 30.0f);
        column = std::make_shared<graph::ScaffoldSupport>();
        column->setSupportParam(graph::ScaffoldSupportParam());
        column->setPosition(Vector3(20.0f, 10.0f, 0.0f));
        // Plate and column meshes are made on first use; make them here.
        plate->meshInfo();
        column->meshInfoList();
        contour = slcModel();
        contour->setTranslation({5.0f, 3.0f, 2.0f}, false);

        graph::ScaffoldInfo level;
        level.height = 12.0f;
        level.plane = plate;
        level.supports = {column};
        level.models = {first, second, contour};
        // One level at height 12 holds all three models, which is where each model's baseHeight of
        // 12 comes from.
        scene()->resetScaffold({level});
        ASSERT_LT(second->fullTransformedMatrix(true).determinant(), 0.0f);
    }
    void TearDown() override
    {
        // Resets the scaffold and both support parameter records, so the next test starts from
        // defaults whatever this one set.
        scene()->resetScaffold({graph::ScaffoldInfo()});
        graph::DataCache* cache = graph::Singleton<graph::DataCache>::instance();
        cache->setSupportParam(support::SupportParam());
        cache->setPreviousSupportParam(support::SupportParam());
        graphtest::SceneGlTest::TearDown();
    }

    // What the list save writes for the models given: their own pairs in
    // order, then, when asked, every support piece model by model.
    MeshList expectedList(const ModelPtrs& models, bool withSupports) const
    {
        MeshList list;
        for (const ModelPtr& m : models) {
            if (m == first || m == second) {
                auto mesh = graph::PublicFunc::modelToMeshModel(m);
                // The level height goes into the z translation (row 2, column 3), lifting each
                // mesh model 12 mm.
                Matrix4 placement = mesh->transformedMatrix() * mesh->initMatrix();
                placement[2][3] += mesh->baseHeight();
                list.emplace_back(mesh->getModelMesh(), placement);
            } else if (m == plate) {
                list.push_back(plate->meshInfo());
            } else if (m == column) {
                for (const auto& piece : column->meshInfoList()) list.push_back(piece);
            }
        }
        // Contour models and null entries add nothing to the list, but the null check is still
        // needed when asking for support pieces.
        if (withSupports)
            for (const ModelPtr& m : models)
                if (m)
                    for (const auto& piece : supportPieces(m)) list.push_back(piece);
        return list;
    }

    // Includes a null entry and the contour so that every save shows both are skipped.
    ModelPtrs all() const { return {first, nullptr, contour, plate, column, second}; }

    std::shared_ptr<graph::MeshModel> first, second;
    std::shared_ptr<graph::ScaffoldPlane> plate;
    std::shared_ptr<graph::ScaffoldSupport> column;
    std::shared_ptr<graph::SlcModel> contour;
};

TEST_F(ModelSaveGl, MeshFilesHoldTheModelsThenEverySupportPiece)
{
    ASSERT_FLOAT_EQ(first->baseHeight(), 12.0f);
    // More than two pieces, so the cases with and without supports really differ.
    ASSERT_GT(supportPieces(first).size(), 2u);
    struct Case {
        const char* file;
        bool binary;
        bool withSupports;
        float tolerance; // text formats print six significant digits
    } cases[] = {
        {"plate.stl", true, true, 1e-4f},  {"plate.stl", true, false, 1e-4f}, {"plate.STL", false, true, 2e-3f},
        {"plate.obj", false, true, 2e-3f}, {"plate.zqm", true, true, 1e-4f},  {"plate.zqm", false, false, 1e-4f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.file) + (k.binary ? " binary" : " text") + (k.withSupports ? " with" : " without") +
                     " supports");
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(k.file);
        ModelManagerImpl manager;
        ASSERT_EQ(manager.saveMesh(path, all(), k.withSupports, k.binary, nullptr, nullptr), 0);
        expectSameTriangles(readBack(path), worldTriangles(expectedList(all(), k.withSupports)), k.tolerance);
        // The only entry must be the target itself, so any temporary file was renamed or removed.
        EXPECT_EQ(folderEntries(dir.path()), QStringList{k.file}) << "no file left beside it";
    }
}

TEST_F(ModelSaveGl, ListsWithoutMeshesAndUnknownFormats)
{
    QTemporaryDir dir;
    ModelManagerImpl manager;
    // Contour models have no place in mesh files: nothing is written.
    const QString stl = QDir(dir.path()).filePath("contours.stl");
    // Returns 0 without creating a file when nothing in the list has a mesh.
    EXPECT_EQ(manager.saveMesh(stl, {contour, nullptr}, true, true, nullptr, nullptr), 0);
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty());

    // ZQM has one form whatever `binary` says.
    const QString a = QDir(dir.path()).filePath("a.zqm"), b = QDir(dir.path()).filePath("b.zqm");
    ASSERT_EQ(manager.saveMesh(a, all(), true, true, nullptr, nullptr), 0);
    ASSERT_EQ(manager.saveMesh(b, all(), true, false, nullptr, nullptr), 0);
    EXPECT_FALSE(fileBytes(a).isEmpty());
    // Identical bytes show that the `binary` flag is ignored for ZQM.
    EXPECT_EQ(fileBytes(a), fileBytes(b));

    const QString ply = QDir(dir.path()).filePath("plate.ply");
    int code = 0;
    const std::string out = captured([&] { code = manager.saveMesh(ply, all(), true, true, nullptr, nullptr); });
    // An unknown suffix gives 4 and a message, and creates no file beside the earlier ones.
    EXPECT_EQ(code, 4);
    EXPECT_NE(out.find("Unsupport File Type(ply)!"), std::string::npos) << out;
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"a.zqm", "b.zqm"}));
}

// The support type that decides fusing is read from the current record while editing models and
// from the previous record while editing supports. Supports are fused into their model unless that
// type is 1, and never when supports are not asked for.
TEST_F(ModelSaveGl, ThreeMfFusesSupportsIntoTheirModelUnlessTheirTypeIsOne)
{
    graph::DataCache* cache = graph::Singleton<graph::DataCache>::instance();
    struct Case {
        const char* what;
        graph::RenderMode mode;
        int current, previous;
        bool withSupports, fused;
    } cases[] = {
        {"model editing, type 2", graph::RENDER_MODEL, 2, 1, true, true},
        {"model editing, type 1", graph::RENDER_MODEL, 1, 2, true, false},
        {"supports not asked for", graph::RENDER_MODEL, 2, 2, false, false},
        {"support editing reads the record from before the stay", graph::RENDER_SUPPORT, 1, 2, true, true},
        {"support editing, earlier type 1", graph::RENDER_SUPPORT, 2, 1, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        support::SupportParam current, previous;
        current.type = static_cast<support::SupportType>(k.current);
        previous.type = static_cast<support::SupportType>(k.previous);
        cache->setSupportParam(current);
        cache->setPreviousSupportParam(previous);
        // Each case's render mode picks which record the saver reads.
        scene()->setRenderMode(k.mode, true);

        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("plate.3mf");
        ModelManagerImpl manager;
        ASSERT_EQ(manager.saveMesh(path, all(), k.withSupports, true, nullptr, nullptr), 0);
        // The file's objects in order: first (with its supports when fused),
        // the plate, the column's pieces, second.
        MeshList expected;
        for (const ModelPtr& m : all()) {
            MeshList own = expectedList({m}, false);
            if (k.fused && (m == first || m == second)) {
                const MeshList pieces = supportPieces(m);
                own.insert(own.end(), pieces.begin(), pieces.end());
            }
            expected.insert(expected.end(), own.begin(), own.end());
        }
        expectSameTriangles(readBack(path), worldTriangles(expected), 1e-4f);
        std::vector<graph::_3mfParser::PlacedMesh> placed;
        ASSERT_EQ(graph::_3mfParser().loadPlacements(placed, path), 0);
        // Two mesh models, the plate and one item per column piece. The contour and the null entry
        // give none, and fused support pieces go inside their model instead of becoming items.
        const size_t items = 2 + 1 + column->meshInfoList().size();
        ASSERT_EQ(placed.size(), items);
        // A fused model is one mesh in world coordinates; otherwise the
        // model's own mesh under its placement.
        EXPECT_EQ(placed[0].mesh->triangleCount(),
                  first->getModelMesh()->triangleCount() +
                      (k.fused ? worldTriangles(supportPieces(first)).size() : 0));
        // A fused model is written in world coordinates, so its placement is identity.
        EXPECT_EQ(placed[0].placement == Matrix4::identity, k.fused);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"plate.3mf"});
    }
    // Restores model mode so the fixture's teardown and later tests do not run in support mode.
    scene()->setRenderMode(graph::RENDER_MODEL, true);
}

TEST_F(ModelSaveGl, ThreeMfWritesASharedMeshOnceAndPlacesItTwice)
{
    auto lone = graphtest::cubeModel("lone");
    lone->setTranslation({0.0f, 20.0f, 0.0f}, false);
    // The duplicate shares lone's mesh, which lets the writer emit one object with two build
    // items.
    auto twin = graph::PublicFunc::modelToMeshModel(lone->duplicate());
    twin->setTranslation({0.0f, -20.0f, 3.0f}, false);
    scene()->addModel(lone);
    scene()->addModel(twin);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("twins.3mf");
    ModelManagerImpl manager;
    ASSERT_EQ(manager.save3mf(path, {lone, twin}, true), 0);
    std::vector<graph::_3mfParser::PlacedMesh> placed;
    ASSERT_EQ(graph::_3mfParser().loadPlacements(placed, path), 0);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].mesh, placed[1].mesh) << "one object, two build items";
    EXPECT_EQ(placed[0].mesh->triangleCount(), 12u);
    const ModelPtr models[] = {lone, twin};
    for (int i = 0; i < 2; ++i) {
        const Matrix4 expected = models[i]->fullTransformedMatrix(true);
        // Only the top three rows are compared; the last row of an affine placement carries no
        // position.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(placed[i].placement[r][c], expected[r][c], 1e-4f);
    }
    // The cube's eight vertices are stored as the model's mesh has them, not moved by either
    // placement.
    for (size_t v = 0; v < 8; ++v)
        EXPECT_NEAR((placed[0].mesh->vertices()[v] - lone->getModelMesh()->vertices()[v]).length(), 0.0f, 1e-5f)
            << "the model's own mesh, not a placed copy";

    // Only contour models: a package without objects.
    const QString empty = QDir(dir.path()).filePath("contours.3mf");
    EXPECT_EQ(manager.saveMesh(empty, {contour}, true, true, nullptr, nullptr), 0);
    EXPECT_TRUE(QFileInfo::exists(empty));
    placed.clear();
    // A package holding only contours is still written, and the reader returns 3 for it.
    EXPECT_EQ(graph::_3mfParser().loadPlacements(placed, empty), 3) << "read, but no mesh in it";
}

// Merged meshes have their placements applied, their indices shifted past the vertices before
// them, and one normal kept per triangle. With w = 2 and x shifted by 10, corner (0,0,0) becomes
// (5,0,0) and (1,0,0) becomes (5.5,0,0).
TEST(ModelMerge, PlacedMeshesBecomeOneOutwardMesh)
{
    auto one = std::make_shared<zqmesh::Mesh>(), two = std::make_shared<zqmesh::Mesh>();
    for (auto& m : {one, two}) {
        m->vertices() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
        m->indices() = {0, 1, 2};
        m->generateNormal();
    }
    Matrix4 shifted = Matrix4::identity;
    shifted[0][3] = 10.0f;
    shifted[3][3] = 2.0f; // a homogeneous placement: everything halved
    auto merged = ModelManagerImpl::mergeMeshes({{one, Matrix4::identity}, {two, shifted}});
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->vertices().size(), 6u);
    EXPECT_EQ(merged->indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(merged->normals().size(), 2u);
    EXPECT_EQ(merged->vertices()[3], Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(merged->vertices()[4], Vector3(5.5f, 0.0f, 0.0f));
    EXPECT_TRUE(merged->name().empty());
    // An empty list gives no mesh.
    EXPECT_EQ(ModelManagerImpl::mergeMeshes({}), nullptr);

    // A triangle naming a vertex its own mesh lacks is left out, not pointed
    // at the next mesh's vertices.
    auto broken = std::make_shared<zqmesh::Mesh>();
    broken->vertices() = one->vertices();
    // Index 5 is past the broken mesh's three vertices, so that triangle and its (9,9,9) normal
    // are dropped and only (0,0,1) remains; the null entry is skipped.
    broken->indices() = {0, 1, 5, 0, 1, 2};
    broken->normals() = {Vector3(9, 9, 9), Vector3(0, 0, 1)};
    auto kept = ModelManagerImpl::mergeMeshes(
        {{broken, Matrix4::identity}, {two, Matrix4::identity}, {nullptr, Matrix4::identity}});
    EXPECT_EQ(kept->indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(kept->normals().size(), 2u);
    EXPECT_EQ(kept->normals()[0], Vector3(0, 0, 1));

    // A mirrored cube stays a closed, outward solid.
    auto cube = meshOf(testkit::box({0, 0, 0}, {2, 2, 2}));
    Matrix4 mirror = Matrix4::identity;
    mirror[0][0] = -1.0f;
    // Mirroring reverses winding. The merge swaps corners so the volume stays +8 = 2³ and does not
    // turn negative.
    auto solid = ModelManagerImpl::mergeMeshes({{cube, mirror}});
    const testkit::IndexedMesh im = testkit::fromMesh(*solid);
    EXPECT_TRUE(testkit::isWatertight(im));
    EXPECT_NEAR(testkit::signedVolume(im), 8.0, 1e-4);
}

TEST_F(ModelSaveGl, SupportPiecesSortedIntoThreeFiles)
{
    support::SupportStructureParam balls;
    balls.tipKind = 1;
    // A support from the first model down onto the second: ball tips at both
    // ends and a lower tip cone.
    auto onModel = graphtest::makeSupport({{-14, 1, 5}, {-14, 1, 4}, {-14, 1, 3}}, true, true, balls);
    struct Case {
        const char* what;
        bool withBalls;
        bool tipFile, bottomFile;
    } cases[] = {{"plain tips standing on the plate", false, true, false},
                 {"ball tips and lower tips", true, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.withBalls) {
            // The extra support is added only in the second case. Both cases share one fixture, so
            // the order of the cases matters.
            first->addSupport(onModel);
            onModel->setParentModel(first, true);
        }
        MeshList body, tips, bottoms;
        for (const ModelPtr& m : ModelPtrs{first, second}) {
            std::vector<support::MeshTypeInfo> pieces;
            m->getSupportInfo(pieces);
            for (const auto& p : pieces) {
                const int t = p.type;
                (t == 0 || t == 5 ? tips : t == 3 || t == 6 ? bottoms : body).emplace_back(p.mesh, p.matrix);
            }
        }
        ASSERT_EQ(bottoms.empty(), !k.bottomFile);

        QTemporaryDir dir;
        const QString bodyPath = QDir(dir.path()).filePath("body.zqm");
        const QString tipPath = QDir(dir.path()).filePath("tip.zqm");
        const QString bottomPath = QDir(dir.path()).filePath("bottom.zqm");
        ModelManagerImpl manager;
        EXPECT_EQ(manager.saveSupport(bodyPath, tipPath, bottomPath, {first, nullptr, second}, true, nullptr,
                                      nullptr),
                  0);
        expectSameTriangles(readBack(bodyPath), worldTriangles(body), 1e-4f);
        expectSameTriangles(readBack(tipPath), worldTriangles(tips), 1e-4f);
        if (k.bottomFile) {
            expectSameTriangles(readBack(bottomPath), worldTriangles(bottoms), 1e-4f);
        }
        // The bottom file is created only when there are bottom pieces; otherwise no empty file is
        // left.
        EXPECT_EQ(QFileInfo::exists(bottomPath), k.bottomFile);
        EXPECT_EQ(folderEntries(dir.path()).size(), k.bottomFile ? 3 : 2);
    }
}

TEST_F(ModelSaveGl, AllSupportsAndDrainHolesInOneFile)
{
    graphtest::attachHole(first, {-10, 0, 10}, {1, 0, 0});
    graphtest::attachHole(second, {15, 3, 8}, {0, 0, 1});
    QTemporaryDir dir;
    ModelManagerImpl manager;
    const QString supports = QDir(dir.path()).filePath("supports.stl");
    // Only the mesh models' supports are written, in model order, and holes are not included.
    ASSERT_EQ(manager.saveSupport(supports, all(), true, nullptr, nullptr), 0);
    MeshList expected = supportPieces(first);
    for (const auto& p : supportPieces(second)) expected.push_back(p);
    expectSameTriangles(readBack(supports), worldTriangles(expected), 1e-4f);

    const QString holes = QDir(dir.path()).filePath("holes.zqm");
    // saveHole writes the drain holes of the mesh models in model order, the first model's hole
    // first.
    ASSERT_EQ(manager.saveHole(holes, all(), true, nullptr, nullptr), 0);
    MeshList holeList;
    for (const ModelPtr& m : ModelPtrs{first, second}) {
        graph::Model::MeshList own;
        m->getHoleMeshInfo(own);
        holeList.insert(holeList.end(), own.begin(), own.end());
    }
    ASSERT_EQ(holeList.size(), 2u);
    const std::vector<Tri> holeTriangles = readBack(holes);
    expectSameTriangles(holeTriangles, worldTriangles(holeList), 1e-4f);
    // The first hole sits on the first model's side, 12 mm up with its level.
    EXPECT_GT(holeTriangles.front().v[0].z, 12.0f);
}

// saveSlc returns 0 and writes nothing for a mesh model or a null model, and returns -1 for a
// suffix other than .slc. A contour stack is written with its translation and level height
// applied.
TEST_F(ModelSaveGl, ContourStacksAsSlcFiles)
{
    QTemporaryDir dir;
    ModelManagerImpl manager;
    const QString slc = QDir(dir.path()).filePath("stack.slc");
    EXPECT_EQ(manager.saveSlc(slc, first, nullptr, nullptr), 0) << "a mesh model writes nothing";
    EXPECT_EQ(manager.saveSlc(slc, ModelPtr(), nullptr, nullptr), 0);
    EXPECT_FALSE(QFileInfo::exists(slc));
    EXPECT_EQ(manager.saveSlc(QDir(dir.path()).filePath("stack.txt"), contour, nullptr, nullptr), -1);
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty());

    ASSERT_EQ(manager.saveSlc(slc, contour, nullptr, nullptr), 0);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"stack.slc"});
    auto read = zqmesh::MeshLoader::loadSlcModel(slc.toStdString(), nullptr, nullptr);
    ASSERT_TRUE(read);
    const zqmesh::slc_data_t& source = *contour->data()->data();
    ASSERT_EQ(read->layers.size(), source.layers.size());
    // Placed by the model's translation, 12 mm up with its level.
    EXPECT_NEAR(read->minZ, source.minZ + 2.0f + 12.0f, 1e-4f);
    EXPECT_NEAR(read->thickness, source.thickness, 1e-5f);
    for (size_t l = 0; l < source.layers.size(); ++l) {
        ASSERT_EQ(read->layers[l].size(), 1u);
        // A four-corner ring holds five points, because the first point is repeated.
        ASSERT_EQ(read->layers[l][0].size(), source.layers[l][0].size());
        for (size_t p = 0; p < source.layers[l][0].size(); ++p) {
            EXPECT_NEAR(read->layers[l][0][p].x, source.layers[l][0][p].x + 5.0f, 1e-4f);
            EXPECT_NEAR(read->layers[l][0][p].y, source.layers[l][0][p].y + 3.0f, 1e-4f);
        }
    }
}

// A save that fails half way (the file may not grow: a full disk) reports
// the failure and leaves the file it was to replace byte for byte.
TEST_F(ModelSaveGl, AWriteFailingHalfWayLeavesTheOldFile)
{
    // 300 layers of 65 points make the SLC file far larger than the child's 1024-byte limit.
    auto bigStack = slcModel(300, 64);
    struct Case {
        const char* file;
        bool binary;
    } cases[] = {{"plate.stl", true}, {"plate.stl", false}, {"plate.obj", false},
                 {"plate.zqm", true}, {"plate.3mf", true},  {"stack.slc", true}};
    const QByteArray old = "the file as it was before the save\n";
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.file) + (k.binary ? " binary" : " text"));
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(k.file);
        writeBytes(path, old);
        ModelManagerImpl manager;
        const bool slc = QFileInfo(path).suffix() == "slc";
        auto save = [&] {
            return slc ? manager.saveSlc(path, bigStack, nullptr, nullptr)
                       : manager.saveMesh(path, all(), true, k.binary, nullptr, nullptr);
        };
        // A result between 1 and 127 means the saver returned a failure. It was not killed by a
        // signal and did not claim success.
        const int childCode = saveInLimitedChild(*gl, 1024, save);
        EXPECT_TRUE(childCode > 0 && childCode < 128) << "the failure is reported: " << childCode;
        EXPECT_EQ(fileBytes(path), old);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{k.file}) << "no half-written file left";
        // Without the limit the same save replaces the file.
        EXPECT_EQ(save(), 0);
        EXPECT_NE(fileBytes(path), old);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{k.file});
    }
}

// The engine reads the three support files as one set: a failure in any of
// them leaves all three targets as they were.
TEST_F(ModelSaveGl, ThreeSupportFilesAreReplacedTogetherOrNotAtAll)
{
    support::SupportStructureParam balls;
    balls.tipKind = 1;
    // Ball tips and a lower cone give the bottom file content, so all three files are written.
    auto onModel = graphtest::makeSupport({{-14, 1, 5}, {-14, 1, 4}, {-14, 1, 3}}, true, true, balls);
    first->addSupport(onModel);
    onModel->setParentModel(first, true);

    const QByteArray old = "old support file\n";
    struct Case {
        const char* what;
        const char* tip;       // relative to the folder
        const char* bottom;
        int limit;             // 1: in a child whose files may not grow past a later file's size
        int code;
    } cases[] = {
        {"the tip file's folder is missing", "gone/tip.zqm", "bottom.zqm", 0, -1},
        {"the bottom file has a format no writer knows", "tip.zqm", "bottom.ply", 0, 4},
        {"the disk fills after the first file was written", "tip.zqm", "bottom.zqm", 1, 0},
    };
    // The limit for the last case: room for the body file but not for a
    // later one, measured from a save of the same set.
    rlim_t between = 0;
    {
        // A trial save measures the three file sizes. The limit is the largest size reached before
        // some later file is larger, so the earlier files fit and a later one cannot. For example,
        // body 500 and tip 800 give a limit of 500.
        QTemporaryDir trial;
        const QString b = QDir(trial.path()).filePath("b.zqm"), t = QDir(trial.path()).filePath("t.zqm"),
                      m = QDir(trial.path()).filePath("m.zqm");
        ASSERT_EQ(ModelManagerImpl().saveSupport(b, t, m, {first, second}, true, nullptr, nullptr), 0);
        const qint64 sizes[] = {QFileInfo(b).size(), QFileInfo(t).size(), QFileInfo(m).size()};
        if (sizes[1] > sizes[0])
            between = rlim_t(sizes[0]);
        else if (sizes[2] > std::max(sizes[0], sizes[1]))
            between = rlim_t(std::max(sizes[0], sizes[1]));
        ASSERT_GT(between, 0u) << "no later file is larger than the ones before it";
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QTemporaryDir dir;
        const QString body = QDir(dir.path()).filePath("body.zqm");
        const QString tip = QDir(dir.path()).filePath(k.tip);
        const QString bottom = QDir(dir.path()).filePath(k.bottom);
        // The tip in a missing folder cannot be pre-written, so only the existing targets hold the
        // old bytes.
        for (const QString& p : {body, tip, bottom})
            if (QFileInfo(p).dir().exists())
                writeBytes(p, old);
        const QStringList before = folderEntries(dir.path());
        ModelManagerImpl manager;
        auto save = [&] { return manager.saveSupport(body, tip, bottom, {first, second}, true, nullptr, nullptr); };
        if (k.limit) {
            const int childCode = saveInLimitedChild(*gl, between, save);
            EXPECT_TRUE(childCode > 0 && childCode < 128) << "the failure is reported: " << childCode;
        } else {
            int code = 0;
            const std::string out = captured([&] { code = save(); });
            EXPECT_EQ(code, k.code);
            // The two cases without a limit must also print the partial-failure message.
            EXPECT_NE(out.find("part fail, "), std::string::npos) << out;
        }
        // All existing targets must keep the old bytes even when a file written earlier in the set
        // succeeded.
        for (const QString& p : {body, tip, bottom})
            if (QFileInfo(p).dir().exists()) {
                EXPECT_EQ(fileBytes(p), old) << p.toStdString();
            }
        EXPECT_EQ(folderEntries(dir.path()), before) << "no temporary file left";
    }
}

} // namespace
