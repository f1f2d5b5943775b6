// The boolean binding with the real module, loaded by absolute path, and
// without it. Results are measured: volumes against what the inputs imply,
// watertightness, normals and boxes.

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MeshBoolean.h"
#include "TestMeshes.h"

using namespace zqmesh;

namespace {

const double kPi = 3.14159265358979323846;

std::shared_ptr<Mesh> toMesh(const testkit::IndexedMesh& im)
{
    auto m = std::make_shared<Mesh>("operand");
    for (const auto& v : im.vertices) m->vertices().emplace_back(float(v[0]), float(v[1]), float(v[2]));
    m->indices().assign(im.indices.begin(), im.indices.end());
    return m;
}

testkit::IndexedMesh toIndexed(const Mesh& m)
{
    testkit::IndexedMesh im;
    for (const auto& v : m.vertices()) im.vertices.push_back({v.x, v.y, v.z});
    im.indices = m.indices();
    return im;
}

std::pair<std::shared_ptr<Mesh>, Matrix4> placed(const testkit::IndexedMesh& im,
                                                 const Matrix4& m = Matrix4::identity)
{
    return {toMesh(im), m};
}

// Area of the regular polygon the generated cylinder's caps are.
double polygonArea(double r, int sides)
{
    return 0.5 * sides * r * r * std::sin(2 * kPi / sides);
}

// Whether the library at this path is mapped into the process now.
bool isMapped(const char* path)
{
    void* h = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (!h)
        return false;
    dlclose(h);
    return true;
}

// Every test leaves the process without a module, as it found it.
class MeshBooleanTest : public ::testing::Test {
protected:
    void TearDown() override { MeshBoolean::uninit(); }

    // Runs one operation through a fresh object, as the editing code does.
    static bool run(const std::pair<std::shared_ptr<Mesh>, Matrix4>& a,
                    const std::pair<std::shared_ptr<Mesh>, Matrix4>& b, BooleanMode mode,
                    std::shared_ptr<Mesh>& out)
    {
        MeshBoolean boolean;
        out = std::make_shared<Mesh>();
        return boolean.addMesh(a, BooleanChannel0) && boolean.addMesh(b, BooleanChannel1) &&
               boolean.doBoolean(mode) && boolean.getMesh(out);
    }

    // What every result must be: a closed, consistently wound surface with
    // one unit normal per face and the box of its vertices.
    static void expectSound(const Mesh& m, const std::string& what)
    {
        SCOPED_TRACE(what);
        const testkit::IndexedMesh im = toIndexed(m);
        EXPECT_TRUE(testkit::isWatertight(im));
        ASSERT_EQ(m.normals().size(), m.triangleCount());
        for (const Vector3& n : m.normals()) EXPECT_NEAR(n.length(), 1.0f, 1e-4f);
        AABB box = AABB::invalid;
        for (const Vector3& v : m.vertices()) box.merge(v);
        EXPECT_EQ(m.box().min, box.min);
        EXPECT_EQ(m.box().max, box.max);
    }
};

using MeshBooleanLoad = MeshBooleanTest;
using MeshBooleanOps = MeshBooleanTest;

TEST_F(MeshBooleanLoad, WithoutTheModuleEveryOperationFails)
{
    EXPECT_FALSE(MeshBoolean::init("/nonexistent/vodizaveduz.so"));
    EXPECT_FALSE(MeshBoolean::init(""));
    MeshBoolean::uninit(); // harmless with nothing loaded

    MeshBoolean boolean;
    EXPECT_FALSE(boolean.addMesh(placed(testkit::box({0, 0, 0}, {1, 1, 1})), BooleanChannel0));
    EXPECT_FALSE(boolean.addMesh(placed(testkit::box({0, 0, 0}, {2, 2, 2})), BooleanChannel1));
    for (BooleanMode mode : {BooleanModeUnion, BooleanModeIntersection, BooleanModeDifference})
        EXPECT_FALSE(boolean.doBoolean(mode));
    auto out = std::make_shared<Mesh>();
    EXPECT_FALSE(boolean.getMesh(out));
    EXPECT_TRUE(out->vertices().empty());
    EXPECT_TRUE(out->indices().empty());
    boolean.reset();
}

TEST_F(MeshBooleanLoad, LoadsAfterAFailedAttemptAndReleasesOnUninit)
{
    EXPECT_FALSE(MeshBoolean::init("/nonexistent/vodizaveduz.so"));
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    EXPECT_TRUE(isMapped(ZQ_BOOLEAN_MODULE));
    {
        MeshBoolean boolean;
        EXPECT_TRUE(boolean.addMesh(placed(testkit::box({0, 0, 0}, {1, 1, 1})), BooleanChannel0));
    }
    MeshBoolean::uninit();
    EXPECT_FALSE(isMapped(ZQ_BOOLEAN_MODULE));

    // Back to the unloaded state: new objects are inert again.
    MeshBoolean boolean;
    EXPECT_FALSE(boolean.addMesh(placed(testkit::box({0, 0, 0}, {1, 1, 1})), BooleanChannel0));
    EXPECT_FALSE(boolean.doBoolean(BooleanModeUnion));
}

TEST_F(MeshBooleanLoad, InitTwiceOpensTheModuleOnce)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    // One close must unmap it: a second open would have kept it mapped.
    MeshBoolean::uninit();
    EXPECT_FALSE(isMapped(ZQ_BOOLEAN_MODULE));
}

TEST_F(MeshBooleanLoad, LibraryWithoutBothEntryPointsIsNotKept)
{
    EXPECT_FALSE(MeshBoolean::init(ZQ_HALF_BOOLEAN_MODULE));
    EXPECT_FALSE(isMapped(ZQ_HALF_BOOLEAN_MODULE));
    MeshBoolean boolean;
    EXPECT_FALSE(boolean.addMesh(placed(testkit::box({0, 0, 0}, {1, 1, 1})), BooleanChannel0));
    // And the real module still loads afterwards.
    EXPECT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
}

TEST_F(MeshBooleanLoad, NameWithoutFolderIsTheFileInTheWorkingFolder)
{
    const std::string path = ZQ_BOOLEAN_MODULE;
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string name = path.substr(path.rfind('/') + 1);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);

    // Not searched for on the library path: only the file named here counts.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_FALSE(MeshBoolean::init(name));
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_TRUE(MeshBoolean::init(name));
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(MeshBooleanOps, VolumesOfGeneratedSolids)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    const auto cube = testkit::box({0, 0, 0}, {2, 2, 2});
    // Drilled through the cube's middle, its ends well outside.
    const auto drill = testkit::cylinder(1, 1, -1, 0.5, 4, 64);
    // 50 slices: mirrored about x = 0 with no meridian on that plane, where
    // rounding would leave vertices 1e-16 off it and the cut would make
    // faces too small for a float normal.
    const auto sphere = testkit::uvSphere({0, 0, 0}, 1, 50, 24);
    const double sphereVolume = testkit::signedVolume(sphere);
    const double prism = 2 * polygonArea(0.5, 64);

    const struct {
        const char* name;
        testkit::IndexedMesh a, b;
        BooleanMode mode;
        double volume;
        size_t minFaces;
    } cases[] = {
        {"cube minus cylinder", cube, drill, BooleanModeDifference, 8 - prism, 12},
        {"overlapping cubes, union", cube, testkit::box({1, 1, 1}, {3, 3, 3}), BooleanModeUnion, 15, 12},
        {"overlapping cubes, intersection", cube, testkit::box({1, 1, 1}, {3, 3, 3}), BooleanModeIntersection,
         1, 12},
        {"cubes sharing face planes, union", cube, testkit::box({1, 0, 0}, {3, 2, 2}), BooleanModeUnion, 12, 12},
        {"cube inside cube, difference (a cavity)", testkit::box({0, 0, 0}, {4, 4, 4}),
         testkit::box({1, 1, 1}, {3, 3, 3}), BooleanModeDifference, 56, 24},
        {"disjoint cubes, union", cube, testkit::box({5, 0, 0}, {7, 2, 2}), BooleanModeUnion, 16, 24},
        {"disjoint cubes, difference", cube, testkit::box({5, 0, 0}, {7, 2, 2}), BooleanModeDifference, 8, 12},
        // The sphere is symmetric about x = 0, so the box takes exactly half.
        {"sphere minus half space", sphere, testkit::box({0, -2, -2}, {2, 2, 2}), BooleanModeDifference,
         sphereVolume / 2, 24},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Mesh> out;
        ASSERT_TRUE(run(placed(c.a), placed(c.b), c.mode, out)) << c.name;
        expectSound(*out, c.name);
        EXPECT_GE(out->triangleCount(), c.minFaces) << c.name;
        EXPECT_NEAR(testkit::signedVolume(toIndexed(*out)), c.volume, 1e-4 * (1 + c.volume)) << c.name;
    }

    // The drilled cube is within the faceting error of the round hole.
    std::shared_ptr<Mesh> drilled;
    ASSERT_TRUE(run(placed(cube), placed(drill), BooleanModeDifference, drilled));
    const double faceting = 2 * (kPi * 0.25 - polygonArea(0.5, 64));
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*drilled)), 8 - 2 * kPi * 0.25, faceting + 1e-4);
    EXPECT_FLOAT_EQ(drilled->box().min.x, 0);
    EXPECT_FLOAT_EQ(drilled->box().max.z, 2);
}

TEST_F(MeshBooleanOps, DisjointIntersectionIsEmpty)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    std::shared_ptr<Mesh> out;
    ASSERT_TRUE(run(placed(testkit::box({0, 0, 0}, {1, 1, 1})), placed(testkit::box({3, 0, 0}, {4, 1, 1})),
                    BooleanModeIntersection, out));
    EXPECT_TRUE(out->vertices().empty());
    EXPECT_TRUE(out->indices().empty());
}

TEST_F(MeshBooleanOps, CurvedSolidsKeepTheVolumeIdentities)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    // A cylinder poking through a sphere: no closed form, but the pieces
    // must add up.
    const auto sphere = testkit::uvSphere({0, 0, 0}, 2, 40, 20);
    const auto rod = testkit::cylinder(0.7, 0.3, -3, 0.8, 4, 40);
    const double a = testkit::signedVolume(sphere);
    const double b = testkit::signedVolume(rod);

    MeshBoolean boolean;
    ASSERT_TRUE(boolean.addMesh(placed(sphere), BooleanChannel0));
    ASSERT_TRUE(boolean.addMesh(placed(rod), BooleanChannel1));
    double volume[4] = {};
    for (BooleanMode mode : {BooleanModeUnion, BooleanModeIntersection, BooleanModeDifference}) {
        auto out = std::make_shared<Mesh>();
        ASSERT_TRUE(boolean.doBoolean(mode)) << mode;
        ASSERT_TRUE(boolean.getMesh(out)) << mode;
        expectSound(*out, "mode " + std::to_string(mode));
        volume[mode] = testkit::signedVolume(toIndexed(*out));
    }
    EXPECT_GT(volume[BooleanModeIntersection], 0.1);
    EXPECT_LT(volume[BooleanModeIntersection], b);
    EXPECT_NEAR(volume[BooleanModeUnion] + volume[BooleanModeIntersection], a + b, 1e-3);
    EXPECT_NEAR(volume[BooleanModeDifference] + volume[BooleanModeIntersection], a, 1e-3);
}

TEST_F(MeshBooleanOps, RefusedInputsFailCleanly)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    const auto cube = testkit::box({0, 0, 0}, {2, 2, 2});
    auto open = cube;
    open.indices.resize(open.indices.size() - 3);
    const auto selfIntersecting = testkit::merged(cube, testkit::box({1, 1, 1}, {3, 3, 3}));
    auto notFinite = cube;
    notFinite.vertices[3][1] = std::numeric_limits<double>::quiet_NaN();
    auto badIndex = cube;
    badIndex.indices[4] = 8;
    // Still closed: the first face is split at the middle of its edge 0-1,
    // and a triangle of no area along that edge closes the gap.
    auto degenerate = cube;
    ASSERT_EQ(std::vector<uint32_t>(cube.indices.begin(), cube.indices.begin() + 3), (std::vector<uint32_t>{0, 2, 1}));
    degenerate.vertices.push_back({1, 0, 0});
    degenerate.indices.erase(degenerate.indices.begin(), degenerate.indices.begin() + 3);
    degenerate.indices.insert(degenerate.indices.end(), {0, 2, 8, 8, 2, 1, 0, 8, 1});
    testkit::IndexedMesh collapsed; // faces only, none with area
    collapsed.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    collapsed.indices = {0, 1, 2, 1, 3, 2};
    Matrix4 flat = Matrix4::identity; // w = 0 for every point
    flat[3][3] = 0;

    const struct {
        const char* name;
        testkit::IndexedMesh mesh;
        Matrix4 matrix;
    } cases[] = {
        {"open", open, Matrix4::identity},
        {"self-intersecting", selfIntersecting, Matrix4::identity},
        {"not finite", notFinite, Matrix4::identity},
        {"index out of range", badIndex, Matrix4::identity},
        {"degenerate face", degenerate, Matrix4::identity},
        {"collapsed to nothing", collapsed, Matrix4::identity},
        {"projected to infinity", cube, flat},
    };
    for (const auto& c : cases)
        for (int channel = 0; channel < 2; ++channel) {
            SCOPED_TRACE(std::string(c.name) + " on channel " + std::to_string(channel));
            MeshBoolean boolean;
            const auto good = placed(testkit::box({1, 1, 1}, {3, 3, 3}));
            const auto bad = placed(c.mesh, c.matrix);
            ASSERT_TRUE(boolean.addMesh(channel == 0 ? bad : good, BooleanChannel0));
            ASSERT_TRUE(boolean.addMesh(channel == 0 ? good : bad, BooleanChannel1));
            EXPECT_FALSE(boolean.doBoolean(BooleanModeDifference));
            auto out = std::make_shared<Mesh>();
            EXPECT_FALSE(boolean.getMesh(out));
            EXPECT_TRUE(out->vertices().empty());
            EXPECT_TRUE(out->indices().empty());
        }
}

TEST_F(MeshBooleanOps, TakesSolidsThatOnlyNeedWeldingOrTurning)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    const auto cube = testkit::box({1, 1, 1}, {3, 3, 3});
    // As a reader of triangle files may hand it over: three vertices of its
    // own per triangle.
    testkit::IndexedMesh soup;
    for (uint32_t i : cube.indices) {
        soup.indices.push_back(static_cast<uint32_t>(soup.vertices.size()));
        soup.vertices.push_back(cube.vertices[i]);
    }
    auto oneFaceTurned = cube;
    std::swap(oneFaceTurned.indices[7], oneFaceTurned.indices[8]);

    const struct {
        const char* name;
        testkit::IndexedMesh mesh;
    } cases[] = {
        {"unwelded", soup},
        {"inside out", testkit::flipped(cube)},
        {"one face turned", oneFaceTurned},
    };
    for (const auto& c : cases)
        for (int channel = 0; channel < 2; ++channel) {
            SCOPED_TRACE(std::string(c.name) + " on channel " + std::to_string(channel));
            const auto other = placed(testkit::box({0, 0, 0}, {2, 2, 2}));
            std::shared_ptr<Mesh> out;
            ASSERT_TRUE(channel == 0 ? run(placed(c.mesh), other, BooleanModeUnion, out)
                                     : run(other, placed(c.mesh), BooleanModeUnion, out));
            expectSound(*out, c.name);
            EXPECT_NEAR(testkit::signedVolume(toIndexed(*out)), 15, 1e-5);
            // Welded: no position appears twice.
            std::vector<Vector3> sorted = out->vertices();
            std::sort(sorted.begin(), sorted.end(), [](const Vector3& a, const Vector3& b) {
                return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
            });
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        }
}

TEST_F(MeshBooleanOps, MatricesReachTheModuleAsPointTransforms)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    const auto unit = testkit::box({0, 0, 0}, {1, 1, 1});

    // Moved by (5, 0, 0) it overlaps [5.5, 7] in x by a half.
    std::shared_ptr<Mesh> out;
    ASSERT_TRUE(run(placed(unit, Matrix4::translation({5, 0, 0})), placed(testkit::box({5.5, 0, 0}, {7, 1, 1})),
                    BooleanModeIntersection, out));
    expectSound(*out, "translated");
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*out)), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(out->box().min.x, 5.5f);
    EXPECT_FLOAT_EQ(out->box().max.x, 6.0f);

    // A last row of (0, 0, 0, 2) halves every coordinate: [0, 4]^3 becomes
    // [0, 2]^3, so its overlap with [1, 3]^3 is the unit cube at (1, 1, 1).
    Matrix4 halving = Matrix4::identity;
    halving[3][3] = 2;
    ASSERT_TRUE(run(placed(testkit::box({0, 0, 0}, {4, 4, 4}), halving), placed(testkit::box({1, 1, 1}, {3, 3, 3})),
                    BooleanModeIntersection, out));
    expectSound(*out, "halved");
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*out)), 1.0, 1e-6);
    EXPECT_EQ(out->box().min, Vector3(1, 1, 1));
    EXPECT_EQ(out->box().max, Vector3(2, 2, 2));

    // Scaled and moved, the unit cube is exactly the box written out
    // directly, so taking one from the other leaves nothing.
    Matrix4 scaled = Matrix4::scaling({2, 1, 3});
    scaled.setTrans({-1, 0, 0});
    ASSERT_TRUE(run(placed(unit, scaled), placed(testkit::box({-1, 0, 0}, {1, 1, 3})), BooleanModeDifference, out));
    EXPECT_TRUE(out->indices().empty());
}

TEST_F(MeshBooleanOps, DrainHoleSequenceOnOneObject)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    const auto cube = testkit::box({0, 0, 0}, {2, 2, 2});
    const auto holes = testkit::merged(testkit::cylinder(0.5, 0.5, -1, 0.3, 4, 32),
                                       testkit::cylinder(1.5, 1.5, -1, 0.3, 4, 32));
    const double core = 2 * polygonArea(0.3, 32);

    MeshBoolean boolean;
    ASSERT_TRUE(boolean.addMesh(placed(cube), BooleanChannel0));
    ASSERT_TRUE(boolean.addMesh(placed(holes), BooleanChannel1));
    auto drilled = std::make_shared<Mesh>();
    ASSERT_TRUE(boolean.doBoolean(BooleanModeDifference));
    ASSERT_TRUE(boolean.getMesh(drilled));
    auto cores = std::make_shared<Mesh>();
    ASSERT_TRUE(boolean.doBoolean(BooleanModeIntersection));
    ASSERT_TRUE(boolean.getMesh(cores));
    expectSound(*drilled, "drilled");
    expectSound(*cores, "cores");
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*drilled)), 8 - 2 * core, 1e-4);
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*cores)), 2 * core, 1e-4);

    // After a reset the channels are empty: the union of nothing is nothing.
    boolean.reset();
    ASSERT_TRUE(boolean.doBoolean(BooleanModeUnion));
    auto none = std::make_shared<Mesh>();
    ASSERT_TRUE(boolean.getMesh(none));
    EXPECT_TRUE(none->indices().empty());
}

TEST_F(MeshBooleanOps, GetMeshAppendsToAMeshThatIsNotEmpty)
{
    ASSERT_TRUE(MeshBoolean::init(ZQ_BOOLEAN_MODULE));
    MeshBoolean boolean;
    ASSERT_TRUE(boolean.addMesh(placed(testkit::box({0, 0, 0}, {2, 2, 2})), BooleanChannel0));
    ASSERT_TRUE(boolean.addMesh(placed(testkit::box({1, 1, 1}, {3, 3, 3})), BooleanChannel1));
    ASSERT_TRUE(boolean.doBoolean(BooleanModeIntersection));

    auto mesh = toMesh(testkit::box({10, 0, 0}, {11, 1, 1}));
    ASSERT_TRUE(boolean.getMesh(mesh));
    expectSound(*mesh, "appended");
    EXPECT_NEAR(testkit::signedVolume(toIndexed(*mesh)), 2.0, 1e-6);
    EXPECT_EQ(mesh->box().min, Vector3(1, 0, 0));
    EXPECT_EQ(mesh->box().max, Vector3(11, 2, 2));

    std::shared_ptr<Mesh> none;
    EXPECT_FALSE(boolean.getMesh(none));
    EXPECT_FALSE(boolean.addMesh({nullptr, Matrix4::identity}, BooleanChannel0));
}

} // namespace
