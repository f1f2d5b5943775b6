// The repair entry on broken meshes made in code, measured after repair.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "RepairFixtures.h"
#include "RepairModel.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

struct Repaired {
    int rc = 0;
    _s_mesh_data out;
    std::vector<int> progress;
};

Repaired repair(const IndexedMesh& m)
{
    Repaired r;
    RepairModel model(toMeshData(m));
    r.rc = model.repairAuto(
        r.out, [](int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); },
        &r.progress);
    return r;
}

// Points untouched and in order; every face normal the unit normal of its corners.
void expectWellFormed(const IndexedMesh& in, const _s_mesh_data& out)
{
    ASSERT_GE(out.vertices.size(), in.vertices.size() * 3);
    for (size_t i = 0; i < in.vertices.size(); ++i)
        for (int k = 0; k < 3; ++k) ASSERT_EQ(out.vertices[3 * i + k], float(in.vertices[i][k])) << i;
    ASSERT_EQ(out.indices.size() % 3, 0u);
    ASSERT_EQ(out.normals.size(), out.indices.size());
    const size_t points = out.vertices.size() / 3;
    for (size_t f = 0; f < out.indices.size() / 3; ++f) {
        Vector3 p[3];
        for (int k = 0; k < 3; ++k) {
            uint32_t i = out.indices[3 * f + k];
            ASSERT_LT(i, points);
            p[k] = Vector3(out.vertices[3 * i], out.vertices[3 * i + 1], out.vertices[3 * i + 2]);
        }
        Vector3 n = (p[1] - p[0]).crossProduct(p[2] - p[0]);
        n.normalise();
        EXPECT_NEAR(out.normals[3 * f], n.x, 1e-5f) << f;
        EXPECT_NEAR(out.normals[3 * f + 1], n.y, 1e-5f) << f;
        EXPECT_NEAR(out.normals[3 * f + 2], n.z, 1e-5f) << f;
        EXPECT_NEAR(n.length(), 1.0f, 1e-5f) << f;
    }
}

// A box, a closed prism standing on the box edge (1,1,0)–(1,1,1) with two
// faces on it, and a fin there: five faces on one edge. Volume 1 + 0.48.
IndexedMesh fiveOnAnEdge()
{
    IndexedMesh m = boxWithFin({0.6, 1.6, 0.5});
    const uint32_t a = 3, b = 7;
    const uint32_t c = uint32_t(m.vertices.size()), d = c + 1, e = c + 2, f = c + 3;
    m.vertices.push_back({2, 1.2, 0});
    m.vertices.push_back({2, 1.2, 1});
    m.vertices.push_back({1.2, 2, 0});
    m.vertices.push_back({1.2, 2, 1});
    m.indices.insert(m.indices.end(), {a, e, c, b, d, f,             // ends
                                       a, c, d, a, d, b,             // side a–c
                                       c, e, f, c, f, d,             // side c–e
                                       e, a, b, e, b, f});           // side e–a
    return m;
}

// A box whose top pair is folded: one face's corner is pulled over to the
// other face's side.
IndexedMesh foldedBox()
{
    IndexedMesh m = testkit::box({0, 0, 0}, {1, 1, 1});
    m.vertices.push_back({-1, -1, 1});
    // Top faces are (4, 5, 6) and (5, 7, 6); the second becomes (5, X, 6).
    m.indices[3 * 3 + 1] = 8;
    return m;
}

// A sphere with one face missing and a 1° needle hanging on an edge of the hole.
IndexedMesh needleInHole(double* volume)
{
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 5, 24, 12);
    *volume = testkit::signedVolume(sphere);
    const size_t face = 140;
    uint32_t a = sphere.indices[3 * face], b = sphere.indices[3 * face + 1];
    IndexedMesh m = withoutFaces(sphere, {face});
    Vec3 pa = m.vertices[a], pb = m.vertices[b];
    Vec3 mid = {(pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2, (pa[2] + pb[2]) / 2};
    double len = testkit::norm(testkit::sub(pb, pa));
    double h = len / 2 / std::tan(0.5 * 3.14159265358979 / 180.0);
    double r = testkit::norm(mid);
    m.vertices.push_back({mid[0] * (1 + h / r), mid[1] * (1 + h / r), mid[2] * (1 + h / r)});
    m.indices.insert(m.indices.end(), {a, b, uint32_t(m.vertices.size() - 1)});
    return m;
}

} // namespace

TEST(RepairModel, ReportsSevenStepsInOrder)
{
    Repaired r = repair(withoutFaces(testkit::uvSphere({0, 0, 0}, 1, 16, 8), {7}));
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.progress, (std::vector<int>{10, 20, 30, 40, 50, 60, 100}));

    RepairModel quiet(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    _s_mesh_data out;
    EXPECT_EQ(quiet.repairAuto(out, nullptr, nullptr), 0);
    EXPECT_EQ(out.indices.size(), 36u);
}

TEST(RepairModel, UnbuildableMeshFailsWithoutTouchingTheOutput)
{
    _s_mesh_data out;
    out.vertices = {1, 2, 3};
    out.indices = {7};
    const _s_mesh_data before = out;
    int calls = 0;
    auto count = [](int, void* user) { ++*static_cast<int*>(user); };

    _s_mesh_data bad = toMeshData(testkit::box({0, 0, 0}, {1, 1, 1}));
    bad.indices[5] = 8; // equal to the point count
    _s_mesh_data empty;
    _s_mesh_data onlyDegenerate = bad;
    onlyDegenerate.indices = {0, 0, 1, 2, 2, 2};
    _s_mesh_data noPoints;
    noPoints.indices = {0, 1, 2};
    for (const _s_mesh_data* in : {&bad, &empty, &onlyDegenerate, &noPoints}) {
        RepairModel model(*in);
        EXPECT_FALSE(model.isValid());
        EXPECT_EQ(model.repairAuto(out, count, &calls), -1);
        EXPECT_EQ(out.vertices, before.vertices);
        EXPECT_EQ(out.indices, before.indices);
        std::vector<float> lines;
        EXPECT_EQ(model.checkModel(lines), 0);
    }
    EXPECT_EQ(calls, 0);
}

TEST(RepairModel, CleanMeshComesBackUnchanged)
{
    IndexedMesh sphere = testkit::uvSphere({1, 2, 3}, 4, 20, 10);
    Repaired r = repair(sphere);
    ASSERT_EQ(r.rc, 0);
    expectWellFormed(sphere, r.out);
    IndexedMesh out = fromMeshData(r.out);
    ASSERT_EQ(out.vertices.size(), sphere.vertices.size());
    // The same faces with the same windings, in another order.
    auto faces = [](const IndexedMesh& m) {
        std::multiset<std::array<uint32_t, 3>> s;
        for (size_t t = 0; t < m.triangleCount(); ++t) {
            std::array<uint32_t, 3> f{m.indices[3 * t], m.indices[3 * t + 1], m.indices[3 * t + 2]};
            std::rotate(f.begin(), std::min_element(f.begin(), f.end()), f.end());
            s.insert(f);
        }
        return s;
    };
    EXPECT_EQ(faces(out), faces(sphere));
}

TEST(RepairModel, LoosePiecesAndDegenerateFaces)
{
    IndexedMesh m = testkit::merged(testkit::merged(testkit::uvSphere({0, 0, 0}, 1, 12, 6), strip(9, 10)), strip(10, 20));
    const uint32_t nineFrom = uint32_t(testkit::uvSphere({0, 0, 0}, 1, 12, 6).vertices.size());
    const uint32_t nineTo = nineFrom + uint32_t(strip(9).vertices.size());
    // A degenerate face and a copy of a face of the sphere.
    m.indices.insert(m.indices.end(), {1u, 1u, 2u});
    m.indices.insert(m.indices.end(), m.indices.begin(), m.indices.begin() + 3);
    Repaired r = repair(m);
    ASSERT_EQ(r.rc, 0);
    expectWellFormed(m, r.out);
    EXPECT_EQ(r.out.vertices.size(), m.vertices.size() * 3); // every point stays
    size_t tenPiece = 0, duplicate = 0;
    for (size_t f = 0; f < r.out.indices.size() / 3; ++f) {
        const uint32_t* t = &r.out.indices[3 * f];
        EXPECT_FALSE(t[0] == t[1] || t[1] == t[2] || t[0] == t[2]);
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(t[k] >= nineFrom && t[k] < nineTo) << "a face of the 9-face piece";
        tenPiece += t[0] >= nineTo;
        duplicate += std::set<uint32_t>{t[0], t[1], t[2]} ==
                     std::set<uint32_t>{m.indices[0], m.indices[1], m.indices[2]};
    }
    EXPECT_GE(tenPiece, 10u); // the 10-face piece stays (and is closed by new faces)
    // The copy lies folded on the original across all three of its edges;
    // the three-face step keeps one of the two.
    EXPECT_EQ(duplicate, 1u);
}

TEST(RepairModel, OutputRecordIsEmptiedFirst)
{
    _s_mesh_data out;
    out.vertices.assign(300, 9.0f);
    out.normals.assign(90, 9.0f);
    out.indices.assign(90, 1u);
    RepairModel model(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    ASSERT_EQ(model.repairAuto(out, nullptr, nullptr), 0);
    EXPECT_EQ(out.vertices.size(), 24u);
    EXPECT_EQ(out.indices.size(), 36u);
    EXPECT_EQ(out.normals.size(), 36u);
}

TEST(RepairModel, NeverWorseThanTheInput)
{
    // Only closed pieces below the size limit: the steps would delete every
    // face, and the input comes back instead.
    IndexedMesh tetra;
    tetra.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    tetra.indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    IndexedMesh moved = tetra;
    for (auto& v : moved.vertices) v[0] += 5;
    IndexedMesh small = testkit::merged(tetra, moved);
    ASSERT_TRUE(testkit::isWatertight(small));
    Repaired r = repair(small);
    ASSERT_EQ(r.rc, 0);
    expectWellFormed(small, r.out);
    IndexedMesh out = fromMeshData(r.out);
    EXPECT_EQ(out.indices, small.indices);
    EXPECT_NEAR(testkit::signedVolume(out), testkit::signedVolume(small), 1e-9);
}

TEST(RepairModel, BrokenMeshesAreRepaired)
{
    constexpr int kAny = 1 << 30;
    const IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 5, 32, 16);
    const double sphereVolume = testkit::signedVolume(sphere);
    const IndexedMesh cyl = testkit::cylinder(1, 1, 0, 3, 6, 32);
    const double cylVolume = testkit::signedVolume(cyl);
    const uint32_t cylTop = 65, cylBottom = 64;
    double needleVolume = 0;
    const IndexedMesh needle = needleInHole(&needleVolume);

    // Two faces of the sphere that meet at one corner only.
    size_t a = 200, b = 0;
    for (size_t t = a + 1; t < sphere.triangleCount() && !b; ++t) {
        int shared = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) shared += sphere.indices[3 * a + i] == sphere.indices[3 * t + j];
        if (shared == 1)
            b = t;
    }
    ASSERT_NE(b, 0u);

    struct Case {
        const char* name;
        IndexedMesh mesh;
        double volume;
        double volumeTolerance; // relative
        bool mustBeClosed;      // otherwise: no more faulty edges than before
        int faceChange;         // faces out minus faces in; kAny: not fixed
    } cases[] = {
        {"one-triangle hole", withoutFaces(sphere, {123}), sphereVolume, 1e-6, true, 1},
        {"removed vertex fan", withoutFan(sphere, 100), sphereVolume, 2e-3, true, 4},
        {"large planar hole", withoutFan(cyl, cylTop), cylVolume, 1e-5, true, 30},
        {"two holes sharing a vertex", withoutFaces(sphere, {a, b}), sphereVolume, 1e-6, true, 2},
        {"open cylinder", withoutFan(withoutFan(cyl, cylTop), cylBottom), cylVolume, 1e-5, true, 60},
        {"fin on a cube edge", boxWithFin(), 1.0, 1e-6, true, -1}, // the fin goes
        {"needle face", needle, needleVolume, 1e-6, true, 0},  // needle out, hole face in
        {"folded faces", foldedBox(), 1.0, 1e-6, true, 0},     // folded face out, hole face in
        {"two cubes sharing one edge",
         welded(testkit::merged(testkit::box({0, 0, 0}, {1, 1, 1}), testkit::box({1, 1, 0}, {2, 2, 1}))), 2.0, 1e-6,
         false, kAny},
        {"five faces on an edge", fiveOnAnEdge(), 1.48, 1e-6, false, kAny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EdgeCensus before = census(c.mesh);
        Repaired r = repair(c.mesh);
        ASSERT_EQ(r.rc, 0);
        expectWellFormed(c.mesh, r.out);
        IndexedMesh out = fromMeshData(r.out);
        const EdgeCensus after = census(out);
        const double volume = testkit::signedVolume(out);
        if (c.mustBeClosed) {
            EXPECT_EQ(after.open, 0);
            EXPECT_EQ(after.nonManifold, 0);
            EXPECT_EQ(after.sameDirection, 0);
            EXPECT_EQ(after.euler(), 2);
            EXPECT_TRUE(testkit::isWatertight(out));
        } else {
            EXPECT_LE(after.open + after.nonManifold + after.sameDirection,
                      before.open + before.nonManifold + before.sameDirection);
        }
        if (c.volume > 0) {
            EXPECT_GT(volume, 0);
            EXPECT_NEAR(volume, c.volume, c.volumeTolerance * c.volume);
        }
        if (c.faceChange != kAny) {
            EXPECT_EQ(int(out.triangleCount()) - int(c.mesh.triangleCount()), c.faceChange);
        }
    }
}

TEST(RepairModel, CheckModelReportsRealHoles)
{
    RepairModel open(toMeshData(withoutFaces(testkit::uvSphere({0, 0, 0}, 1, 12, 6), {10})));
    std::vector<float> lines;
    EXPECT_EQ(open.checkModel(lines), 1);
    EXPECT_EQ(lines.size(), 18u);
    RepairModel closed(toMeshData(testkit::uvSphere({0, 0, 0}, 1, 12, 6)));
    EXPECT_EQ(closed.checkModel(lines), 0);
    EXPECT_TRUE(lines.empty());
}

// A 20 mm cube without its two x = 20 faces: the fill's neighbours all stand
// at right angles to it, so only the hole's boundary tells which way it faces.
TEST(RepairModel, FillOfASideOfACubeFacesOutward)
{
    IndexedMesh cube;
    cube.vertices = {{0, 20, 20}, {20, 0, 20}, {20, 20, 20}, {0, 0, 20}, {0, 0, 0}, {20, 20, 0}, {20, 0, 0}, {0, 20, 0}};
    cube.indices = {0, 1, 2, 1, 0, 3, 4, 5, 6, 5, 4, 7, 4, 1, 3, 1, 4, 6, 5, 0, 2, 0, 5, 7, 4, 0, 7, 0, 4, 3};
    Repaired r = repair(cube);
    ASSERT_EQ(r.rc, 0);
    expectWellFormed(cube, r.out);
    const IndexedMesh out = fromMeshData(r.out);
    ASSERT_EQ(out.triangleCount(), 12u);
    EXPECT_TRUE(testkit::isWatertight(out));
    EXPECT_NEAR(testkit::signedVolume(out), 8000.0, 1e-3);
    for (size_t f = 10; f < 12; ++f) {
        EXPECT_NEAR(r.out.normals[3 * f], 1.0f, 1e-6f) << f;
        EXPECT_NEAR(r.out.normals[3 * f + 1], 0.0f, 1e-6f) << f;
        EXPECT_NEAR(r.out.normals[3 * f + 2], 0.0f, 1e-6f) << f;
    }
}

// Patches cut out of closed outward shapes, where the fill's faces meet the
// surrounding ones at every angle and many of them touch only new edges:
// each repaired mesh is closed, every edge used once each way, and outward.
TEST(RepairModel, CutOutPatchesCloseOutward)
{
    const IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 10, 48, 24);
    const IndexedMesh cube = testkit::gridBox({0, 0, 0}, {20, 20, 20}, 4);
    const IndexedMesh ring = testkit::torus({0, 0, 0}, 12, 4, 48, 24);
    struct Case {
        const char* name;
        IndexedMesh mesh;
        double volume;    // of the shape before the cut
        double tolerance; // relative: a flat fill cuts off the curve or the edge it replaces
    };
    const Case cases[] = {
        {"sphere, upper half", facesBelow(sphere, 0.0), testkit::signedVolume(sphere) / 2, 0.02},
        {"sphere, 10 faces", withoutPatch(sphere, {10, 0, 0}, 10), testkit::signedVolume(sphere), 0.002},
        {"sphere, 40 faces", withoutPatch(sphere, {0, 7.07, 7.07}, 40), testkit::signedVolume(sphere), 0.01},
        {"sphere, 150 faces", withoutPatch(sphere, {0, -10, 0}, 150), testkit::signedVolume(sphere), 0.05},
        {"grid cube, corner", withoutPatch(cube, {20, 20, 20}, 6), 8000.0, 0.01},
        {"grid cube, edge", withoutPatch(cube, {10, 0, 20}, 12), 8000.0, 0.02},
        {"grid cube, side and more", withoutPatch(cube, {20, 10, 10}, 40), 8000.0, 0.1},
        {"torus, outside", withoutPatch(ring, {16, 0, 0}, 10), testkit::signedVolume(ring), 0.002},
        {"torus, inside", withoutPatch(ring, {0, 8, 0}, 40), testkit::signedVolume(ring), 0.01},
        {"torus, top", withoutPatch(ring, {-12, 0, 4}, 150), testkit::signedVolume(ring), 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EdgeCensus before = census(c.mesh);
        ASSERT_GT(before.open, 0);
        Repaired r = repair(c.mesh);
        ASSERT_EQ(r.rc, 0);
        expectWellFormed(c.mesh, r.out);
        const IndexedMesh out = fromMeshData(r.out);
        const EdgeCensus after = census(out);
        EXPECT_EQ(after.open, 0);
        EXPECT_EQ(after.nonManifold, 0);
        EXPECT_EQ(after.sameDirection, 0);
        EXPECT_TRUE(testkit::isWatertight(out));
        EXPECT_GT(out.triangleCount(), c.mesh.triangleCount());
        EXPECT_NEAR(testkit::signedVolume(out), c.volume, c.tolerance * c.volume);
    }
}

// One face beside the hole is turned in the input: a fill wound against the
// others runs an edge the same way as that face, and the repair says so
// instead of reporting a success.
TEST(RepairModel, FillAgainstATurnedNeighbourIsAFailure)
{
    IndexedMesh cube;
    cube.vertices = {{0, 20, 20}, {20, 0, 20}, {20, 20, 20}, {0, 0, 20}, {0, 0, 0}, {20, 20, 0}, {20, 0, 0}, {0, 20, 0}};
    cube.indices = {0, 2, 1, 1, 0, 3, 4, 5, 6, 5, 4, 7, 4, 1, 3, 1, 4, 6, 5, 0, 2, 0, 5, 7, 4, 0, 7, 0, 4, 3};
    Repaired r = repair(cube);
    EXPECT_EQ(r.rc, RepairModel::kWindingFailure);
    expectWellFormed(cube, r.out);
    EXPECT_EQ(r.out.indices, cube.indices); // the input's faces, as they came
    EXPECT_EQ(r.progress, (std::vector<int>{10, 20, 30, 40, 50, 60, 100}));
}
