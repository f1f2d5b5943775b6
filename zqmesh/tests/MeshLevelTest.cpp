/*
 * Checks MeshLevel's search for the face a mesh should rest on. The steps run in a fixed order:
 * getAdjacents pairs triangles across edges, getPlanes groups connected coplanar triangles into
 * regions with an area, selLargePlanes drops small regions, mergePlanes joins coplanar ones, and
 * findLevelPlane reorders them and picks one the model does not stand in front of; getLevelPlane
 * does all of it at once. Shapes are built from simple solids, turned by exact or angle-axis
 * matrices, and the result is judged by its normal and by every vertex lying behind the plane.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Maths.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "MeshLevel.h"
#include "Simple3DObject.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

using namespace zqmesh;

namespace {

MeshPtr transformed(const MeshPtr& src, const Matrix4& m)
{
    // Indices are kept and normals recomputed, since turning the vertices turns the faces; the box
    // is not updated.
    auto out = std::make_shared<Mesh>();
    for (const auto& v : src->vertices()) out->vertices().push_back(m * v);
    out->indices() = src->indices();
    out->generateNormal();
    return out;
}

Matrix4 rotation(const Vector3& axis, float degrees)
{
    Matrix3 r;
    // The axis is normalised here, and only the upper 3×3 is filled, so the matrix has no
    // translation.
    r.fromAngleAxis(axis.normalisedCopy(), degrees * Math::deg2Rad);
    Matrix4 m = Matrix4::identity;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
    return m;
}

void expectEveryVertexBehind(const Mesh& mesh, const Plane& plane)
{
    // The plane's normal points away from the model, so every vertex must give a value of at most
    // zero; 0.005 absorbs float rounding.
    for (const auto& v : mesh.vertices()) EXPECT_LE(plane.normal.dotProduct(v) + plane.d, 0.005f);
}

void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Prism over the L (0,0) (10,0) (10,1) (1,1) (1,10) (0,10), from z = 0 to 30.
MeshPtr lPrism()
{
    auto m = std::make_shared<Mesh>();
    // Vertices 0–5 are the outline at z = 0, 6–11 the same outline at z = 30; the outline runs
    // counter-clockwise.
    const float xy[6][2] = {{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}};
    for (float z : {0.0f, 30.0f})
        for (auto& p : xy) m->vertices().emplace_back(p[0], p[1], z);
    auto& idx = m->indices();
    // A fan from vertex 0 covers the L in four triangles, total area 19 (10×10 minus 9×9).
    const uint32_t cap[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}};
    for (auto& t : cap) {
        // The bottom cap is wound the other way so its normals point to −z.
        idx.insert(idx.end(), {t[0], t[2], t[1]});          // bottom faces down
        idx.insert(idx.end(), {t[0] + 6, t[1] + 6, t[2] + 6}); // top faces up
    }
    for (uint32_t i = 0; i < 6; ++i) {
        uint32_t j = (i + 1) % 6;
        // Each side quad i, j, j+6, i+6 is split into two triangles wound outward; the inner face
        // from (10,1) to (1,1) gets normal +y and area 9 × 30 = 270.
        idx.insert(idx.end(), {i, j, j + 6, i, j + 6, i + 6});
    }
    m->generateNormal();
    return m;
}

TEST(MeshLevel, CubesRestOnTheirBottomFace)
{
    for (float size : {10.0f, 100.0f}) {
        MeshPtr cube = Simple3DObject::makeCube(size);
        Plane plane;
        ASSERT_TRUE(MeshLevel::getLevelPlane(*cube, plane)) << size;
        // Normal (0,0,−1) with d = 0 means the cube's bottom face lies in z = 0 at both sizes.
        EXPECT_EQ(plane.normal, Vector3(0, 0, -1)) << size;
        EXPECT_EQ(plane.d, 0.0f) << size;
    }
}

TEST(MeshLevel, RegionsOfACubeBeforeTheChoice)
{
    MeshPtr cube = Simple3DObject::makeCube(10);
    MeshLevel::Adjacents adj;
    MeshLevel::getAdjacents(*cube, adj);
    // On a closed cube every triangle has a neighbour across all three edges.
    for (const auto& slots : adj)
        for (uint32_t n : slots) EXPECT_NE(n, MeshLevel::kNoNeighbour);
    std::vector<MeshLevel::PlaneInfo> planes;
    MeshLevel::getPlanes(*cube, adj, planes);
    ASSERT_EQ(planes.size(), 6u);
    // Each face's two triangles form one region of 10 × 10 = 100.
    for (const auto& p : planes) EXPECT_FLOAT_EQ(p.area, 100.0f);
    MeshLevel::selLargePlanes(planes);
    MeshLevel::mergePlanes(planes);
    EXPECT_EQ(planes.size(), 6u);
    ASSERT_EQ(MeshLevel::findLevelPlane(*cube, planes), 0);
    EXPECT_EQ(planes[0].plane.normal, Vector3(0, 0, -1));
    // The area is 150 only after findLevelPlane, which moved the downward face to the front and
    // raised its area by half; mergePlanes left it at 100.
    EXPECT_FLOAT_EQ(planes[0].area, 150.0f);
}

TEST(MeshLevel, TiltedShapesRestOnTheExpectedFace)
{
    // A tilted cube: all faces equal, the one facing furthest down wins.
    Matrix4 tilt = rotation(Vector3(1, 0.3f, 0), 30);
    MeshPtr cube = transformed(Simple3DObject::makeCube(20), tilt);
    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(*cube, plane));
    // The expected resting face is the one that was the bottom before the tilt.
    expectNear(plane.normal, (tilt.extract3x3Matrix() * Vector3(0, 0, -1)));
    expectEveryVertexBehind(*cube, plane);

    // A cone lying on its side rests on its base, whatever way that faces.
    Matrix4 side = rotation(Vector3(0, 1, 0), 90);
    MeshPtr cone = transformed(Simple3DObject::makeFrustum(0, 10, 20, 64, false, false), side);
    ASSERT_TRUE(MeshLevel::getLevelPlane(*cone, plane));
    expectNear(plane.normal, side.extract3x3Matrix() * Vector3(0, 0, -1));
    expectEveryVertexBehind(*cone, plane);

    // A flat tetrahedron on a large base facing +x.
    auto tet = std::make_shared<Mesh>();
    // Vertices 0–2 form the base in x = 5 (area 800) and the apex sits at x = 0, so the base faces
    // +x and the plane is x − 5 = 0.
    tet->vertices() = {Vector3(5, 0, 0), Vector3(5, 40, 0), Vector3(5, 0, 40), Vector3(0, 5, 5)};
    tet->indices() = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
    tet->generateNormal();
    ASSERT_TRUE(MeshLevel::getLevelPlane(*tet, plane));
    expectNear(plane.normal, Vector3(1, 0, 0));
    EXPECT_NEAR(plane.d, -5, 1e-5);
}

TEST(MeshLevel, ConcaveFaceWithTheModelInFrontIsPassedOver)
{
    // Turned so that the inner face of the L (normal +y) faces down: its
    // area 270 × 1.5 puts it first, but the other arm stands in front of it.
    Matrix4 turn = Matrix4::identity; // (x, y, z) to (x, z, -y), exactly
    turn[1][1] = 0;
    turn[1][2] = 1;
    turn[2][1] = -1;
    turn[2][2] = 0;
    MeshPtr l = transformed(lPrism(), turn);
    std::vector<MeshLevel::PlaneInfo> planes;
    MeshLevel::Adjacents adj;
    MeshLevel::getAdjacents(*l, adj);
    MeshLevel::getPlanes(*l, adj, planes);
    MeshLevel::selLargePlanes(planes);
    MeshLevel::mergePlanes(planes);
    int chosen = MeshLevel::findLevelPlane(*l, planes);
    // A positive index means the front candidate (405 = 270 × 1.5) was rejected because the L's
    // other arm lies below it, and a later region was taken.
    ASSERT_GT(chosen, 0);
    expectNear(planes[0].plane.normal, Vector3(0, 0, -1));
    EXPECT_NEAR(planes[0].area, 405, 1e-3);

    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(*l, plane));
    // The face from (0,10) to (0,0), normal −x and area 300, is the one chosen instead.
    expectNear(plane.normal, Vector3(-1, 0, 0));
    expectEveryVertexBehind(*l, plane);
}

TEST(MeshLevel, CoplanarSeparateFacesMerge)
{
    // Two boxes side by side on z = 0, plus a bottom face whose two
    // triangles share no vertex index (so they are not neighbours).
    testkit::IndexedMesh boxes =
        testkit::merged(testkit::box({0, 0, 0}, {10, 10, 4}), testkit::box({20, 0, 0}, {30, 10, 4}));
    MeshPtr m = testkit::toMesh<Mesh>(boxes);
    m->generateNormal();
    std::vector<MeshLevel::PlaneInfo> planes;
    MeshLevel::Adjacents adj;
    MeshLevel::getAdjacents(*m, adj);
    MeshLevel::getPlanes(*m, adj, planes);
    // Six regions per box, before any are dropped or merged.
    EXPECT_EQ(planes.size(), 12u);
    MeshLevel::selLargePlanes(planes);
    MeshLevel::mergePlanes(planes);
    bool found = false;
    for (const auto& p : planes)
        if (p.plane.normal == Vector3(0, 0, -1)) {
            // The two separate bottoms, 100 each, merge into one region of 200; no downward bonus
            // appears because findLevelPlane is not called before this check.
            EXPECT_FLOAT_EQ(p.area, 200.0f);
            found = true;
        }
    EXPECT_TRUE(found);
    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(*m, plane));
    EXPECT_EQ(plane.normal, Vector3(0, 0, -1));

    // Unwelded bottom: two regions that merge back into one.
    auto split = std::make_shared<Mesh>();
    // Vertices 0 and 3 share a position, as do 1 and 5, so the bottom triangles 0,1,2 and 3,4,5
    // share no index; the four sides rise to the apex at (5,5,3).
    split->vertices() = {Vector3(0, 0, 0), Vector3(10, 10, 0), Vector3(10, 0, 0),
                         Vector3(0, 0, 0), Vector3(0, 10, 0), Vector3(10, 10, 0), Vector3(5, 5, 3)};
    split->indices() = {0, 1, 2, 3, 4, 5, 0, 2, 6, 2, 1, 6, 5, 4, 6, 4, 3, 6};
    split->generateNormal();
    planes.clear();
    MeshLevel::getAdjacents(*split, adj);
    MeshLevel::getPlanes(*split, adj, planes);
    int down = 0;
    for (const auto& p : planes) down += p.plane.normal == Vector3(0, 0, -1);
    // Without shared indices getPlanes makes one downward region per bottom triangle.
    EXPECT_EQ(down, 2);
    MeshLevel::selLargePlanes(planes);
    MeshLevel::mergePlanes(planes);
    ASSERT_FALSE(planes.empty());
    EXPECT_EQ(planes[0].plane.normal, Vector3(0, 0, -1));
    // Two halves of 50 merge back into the full 10 × 10 bottom.
    EXPECT_FLOAT_EQ(planes[0].area, 100.0f);
}

TEST(MeshLevel, ChoiceOrderFavoursDownwardFacesWithinFivePercent)
{
    // With no vertices nothing can stand in front of a face, so only normals and areas decide the
    // order.
    Mesh noVertices;
    auto info = [](float nz, float area) {
        MeshLevel::PlaneInfo p;
        // A unit normal in the xz-plane whose z part is nz.
        p.plane.normal = Vector3(std::sqrt(1 - nz * nz), 0, nz);
        p.area = area;
        return p;
    };
    struct Case {
        const char* name;
        std::vector<MeshLevel::PlaneInfo> planes;
        float firstNz;
        float firstArea;
    };
    // 97 is within 5% of 100, so the face pointing further down wins; 90 is not. A face at exactly
    // −1 counts as 150 and beats 140; at −0.99999 it keeps 100 and loses.
    const Case cases[] = {
        {"within 5%: lower normal first", {info(0.5f, 100), info(-0.5f, 97)}, -0.5f, 97},
        {"beyond 5%: larger first", {info(0.5f, 100), info(-0.5f, 90)}, 0.5f, 100},
        {"straight down gains half", {info(0.0f, 140), info(-1.0f, 100)}, -1.0f, 150},
        {"nearly down gains nothing", {info(0.0f, 140), info(-0.99999f, 100)}, 0.0f, 140},
    };
    // Each case is copied because findLevelPlane reorders the vector in place.
    for (auto c : cases) {
        ASSERT_EQ(MeshLevel::findLevelPlane(noVertices, c.planes), 0) << c.name;
        EXPECT_NEAR(c.planes[0].plane.normal.z, c.firstNz, 1e-6) << c.name;
        EXPECT_FLOAT_EQ(c.planes[0].area, c.firstArea) << c.name;
    }
    std::vector<MeshLevel::PlaneInfo> none;
    // An empty list returns −1.
    EXPECT_EQ(MeshLevel::findLevelPlane(noVertices, none), -1);
}

TEST(MeshLevel, SmallRegionsAreDropped)
{
    // Threshold max(0.2%, min(25, 1%)) of the total.
    struct Case {
        float total;
        float threshold;
    };
    for (Case c : {Case{600, 6}, Case{5000, 25}, Case{60000, 120}}) {
        std::vector<MeshLevel::PlaneInfo> planes(4);
        planes[1].area = c.threshold * 1.001f;
        planes[2].area = c.threshold * 0.999f;
        planes[3].area = c.threshold * 1.002f;
        planes[0].area = c.total - planes[1].area - planes[2].area - planes[3].area;
        MeshLevel::selLargePlanes(planes);
        // Only the region just below the threshold is dropped, and the rest come back sorted by
        // falling area.
        ASSERT_EQ(planes.size(), 3u) << c.total;
        EXPECT_GE(planes[0].area, planes[1].area);
        EXPECT_FLOAT_EQ(planes[1].area, c.threshold * 1.002f) << c.total;
        EXPECT_FLOAT_EQ(planes[2].area, c.threshold * 1.001f) << c.total;
    }
}

TEST(MeshLevel, UnsearchableMeshesLeaveThePlaneAlone)
{
    const Plane untouched(Vector3(1, 2, 3), 4);
    auto check = [&](const Mesh& m, const char* name) {
        Plane plane = untouched;
        EXPECT_FALSE(MeshLevel::getLevelPlane(m, plane)) << name;
        EXPECT_EQ(plane, untouched) << name;
    };
    // Each case must return false and leave the caller's plane exactly as it was.
    check(Mesh(), "empty");

    MeshPtr sphere = Simple3DObject::makeSphere(10, 64, 32);
    check(*sphere, "no flat region");

    MeshPtr nan = Simple3DObject::makeCube(10);
    nan->vertices()[3].x = std::numeric_limits<float>::quiet_NaN();
    check(*nan, "NaN coordinate");

    MeshPtr badIndex = Simple3DObject::makeCube(10);
    // The cube's vertices are numbered up to 7, so index 8 lies outside them.
    badIndex->indices()[5] = 8;
    check(*badIndex, "index out of range");

    MeshPtr noNormals = Simple3DObject::makeCube(10);
    noNormals->normals().clear();
    check(*noNormals, "no normals");

    // A face of 1e30 × 1e30 has area 1e60, beyond the largest float (about 3.4e38).
    MeshPtr huge = Simple3DObject::makeCube(1e30f);
    check(*huge, "areas overflow");
}

TEST(MeshLevel, NeighboursOnlyAcrossOppositeEdgesInIndexOrder)
{
    // Three triangles on edge 0-1: 0→1 in triangle 0, 1→0 in triangles 1 and 2.
    Mesh m;
    m.vertices() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0), Vector3(0, 0, 1)};
    m.indices() = {0, 1, 2, 1, 0, 3, 1, 0, 4};
    MeshLevel::Adjacents adj;
    MeshLevel::getAdjacents(m, adj);
    const uint32_t none = MeshLevel::kNoNeighbour;
    EXPECT_EQ(adj[0], (std::array<uint32_t, 3>{1, none, none}));
    EXPECT_EQ(adj[1], (std::array<uint32_t, 3>{0, none, none}));
    EXPECT_EQ(adj[2], (std::array<uint32_t, 3>{none, none, none}));
}

} // namespace
