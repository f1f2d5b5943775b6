/*
 * Unit tests of Mesh: validity, generated face normals, the bounding box and centering, the
 * destroy callback and clear. Meshes are built from testkit shapes by fromTestMesh, which leaves
 * the normals empty, so several tests call generateNormal before checking anything that depends on
 * normals.
 */
#include <cfloat>

#include <gtest/gtest.h>

#include "Mesh.h"
#include "TestMeshes.h"

using namespace zqmesh;

namespace {

// Copies a testkit mesh into a Mesh named "generated", narrowing each double coordinate to float.
// Indices are copied as they are, and no normals are made.
std::shared_ptr<Mesh> fromTestMesh(const testkit::IndexedMesh& im)
{
    auto m = std::make_shared<Mesh>("generated");
    for (const auto& v : im.vertices)
        m->vertices().emplace_back(float(v[0]), float(v[1]), float(v[2]));
    m->indices().assign(im.indices.begin(), im.indices.end());
    return m;
}

TEST(Mesh, ValidOnlyWithGeometryAndNormals)
{
    auto m = fromTestMesh(testkit::box({0, 0, 0}, {1, 2, 3}));
    EXPECT_FALSE(Mesh().isValid());
    // Vertices and indices alone are not enough: isValid also needs one normal per triangle, 12
    // for a box.
    EXPECT_FALSE(m->isValid());
    m->generateNormal();
    EXPECT_TRUE(m->isValid());
    EXPECT_EQ(m->normals().size(), 12u);
}

TEST(Mesh, GeneratedNormalsPointOutOfAClosedMesh)
{
    auto m = fromTestMesh(testkit::uvSphere({5, 5, 5}, 3, 24, 12));
    m->generateNormal();
    for (unsigned i = 0; i < m->triangleCount(); ++i) {
        Triangle t = m->getTriangle(i);
        Vector3 centroid = (t.v[0] + t.v[1] + t.v[2]) / 3.0f;
        // For a sphere centred at (5,5,5), an outward normal has a positive dot product with the
        // vector from that centre to the triangle's centroid.
        EXPECT_GT(t.normal.dotProduct(centroid - Vector3(5, 5, 5)), 0.0f) << "triangle " << i;
        EXPECT_NEAR(t.normal.length(), 1.0f, 1e-5f);
    }
}

TEST(Mesh, GenerateNormalIgnoresTrailingIndicesAndKeepsDegenerateZero)
{
    Mesh m;
    m.vertices() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(2, 2, 2)};
    // Seven indices make two whole triangles, (0,1,2) and (3,3,3), with the seventh left over. The
    // five stale normals must be cut down to two.
    m.indices() = {0, 1, 2, 3, 3, 3, 0};
    m.normals().resize(5, Vector3(7, 7, 7));
    m.generateNormal();
    ASSERT_EQ(m.normals().size(), 2u);
    // The corners (0,0,0), (1,0,0), (0,1,0) run counter-clockwise seen from +Z, which gives unitZ.
    // The triangle with three equal corners has no area, so its normal stays zero.
    EXPECT_EQ(m.normals()[0], Vector3::unitZ);
    EXPECT_EQ(m.normals()[1], Vector3::zero);
    // The stored normal is what getTriangle returns.
    m.normals()[0] = Vector3(0, 0, -1);
    EXPECT_EQ(m.getTriangle(0).normal, Vector3(0, 0, -1));
}

TEST(Mesh, BoundingBoxAndCentering)
{
    Mesh empty;
    empty.updateBoundingBox();
    EXPECT_EQ(empty.box(), AABB::invalid);

    auto m = fromTestMesh(testkit::box({2, 4, 6}, {4, 8, 12}));
    m->centerModel(); // box still all zero: nothing moves
    EXPECT_EQ(m->vertices()[0], Vector3(2, 4, 6));
    m->updateBoundingBox();
    EXPECT_EQ(m->box(), AABB(Vector3(2, 4, 6), Vector3(4, 8, 12)));
    // The box (2,4,6)-(4,8,12) has centre (3,6,9), and centering subtracts it. The box moves with
    // the vertices without another updateBoundingBox.
    m->centerModel();
    EXPECT_EQ(m->box(), AABB(Vector3(-1, -2, -3), Vector3(1, 2, 3)));
    m->updateBoundingBox();
    EXPECT_EQ(m->box(), AABB(Vector3(-1, -2, -3), Vector3(1, 2, 3)));
}

// These globals are written by onDestroy. g_seenVertices starts at 99, so a 0 afterwards proves
// the callback ran after vertices, indices and normals were emptied.
int g_callbackCalls = 0;
size_t g_seenVertices = 99, g_seenLists = 0;
std::string g_seenName;

void onDestroy(Mesh* m)
{
    ++g_callbackCalls;
    g_seenVertices = m->vertices().size() + m->indices().size() + m->normals().size();
    g_seenLists = m->displayLists().size();
    g_seenName = m->name();
}

TEST(Mesh, DestroyCallbackSeesListsButNoGeometry)
{
    g_callbackCalls = 0;
    {
        auto m = fromTestMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
        m->generateNormal();
        m->displayLists() = {3, 4};
        m->setDestoryCB(onDestroy);
        // A second owner keeps the mesh alive after m.reset(). The callback must run once, and
        // only when that copy leaves the scope.
        auto shared = m;
        m.reset();
        EXPECT_EQ(g_callbackCalls, 0);
    }
    EXPECT_EQ(g_callbackCalls, 1);
    EXPECT_EQ(g_seenVertices, 0u);
    EXPECT_EQ(g_seenLists, 2u);
    EXPECT_EQ(g_seenName, "generated");
}

TEST(Mesh, ClearKeepsNameBoxListsAndPlane)
{
    auto m = fromTestMesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    m->updateBoundingBox();
    m->displayLists() = {1};
    m->setMaxPlane(Vector3::unitZ, -2);
    m->clear();
    EXPECT_TRUE(m->vertices().empty());
    // clear must release the vertex storage, leaving capacity 0, not just drop its contents.
    EXPECT_EQ(m->vertices().capacity(), 0u);
    EXPECT_EQ(m->name(), "generated");
    EXPECT_EQ(m->box(), AABB(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(m->displayLists().size(), 1u);
    EXPECT_EQ(m->maxPlane(), Plane(Vector3::unitZ, -2.0f));
}

} // namespace
