#include <gtest/gtest.h>

#include "MeshSplit.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

using namespace graph;
using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

std::shared_ptr<Mesh> mesh(const testkit::IndexedMesh& im) { return testkit::toMesh<Mesh>(im); }

std::vector<std::shared_ptr<Mesh>> split(std::shared_ptr<Mesh>& m)
{
    std::vector<std::shared_ptr<Mesh>> shells;
    EXPECT_TRUE(MeshSplit().splitMesh(m, shells));
    return shells;
}

TEST(MeshSplit, DisjointCubesBecomeTwoMeshesKeepingFacesAndWinding)
{
    testkit::IndexedMesh a = testkit::box({0, 0, 0}, {1, 1, 1});
    testkit::IndexedMesh b = testkit::box({5, 0, 0}, {7, 2, 2});
    auto m = mesh(testkit::merged(a, b));
    auto shells = split(m);
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_NE(shells[0], m);
    const testkit::IndexedMesh* expected[2] = {&a, &b};
    for (size_t s = 0; s < 2; ++s) {
        testkit::IndexedMesh got = testkit::fromMesh(*shells[s]);
        EXPECT_EQ(got.indices, expected[s]->indices) << s; // same faces, order and winding
        EXPECT_EQ(got.vertices.size(), 8u);
        EXPECT_TRUE(testkit::isWatertight(got));
        EXPECT_NEAR(testkit::signedVolume(got), testkit::signedVolume(*expected[s]), 1e-6);
        EXPECT_EQ(shells[s]->normals().size(), 12u);
        EXPECT_TRUE(shells[s]->name().empty());
    }
    EXPECT_EQ(shells[1]->box(), zqmesh::AABB(Vector3(5, 0, 0), Vector3(7, 2, 2)));
    EXPECT_EQ(shells[0]->normals()[0], Vector3(0, 0, -1));
    // The input is left as it was.
    EXPECT_EQ(m->vertices().size(), 16u);
    EXPECT_TRUE(m->normals().empty());
}

TEST(MeshSplit, ConnectivityIsByVertexIndex)
{
    testkit::IndexedMesh a = testkit::box({0, 0, 0}, {1, 1, 1});
    testkit::IndexedMesh b = testkit::box({1, 1, 1}, {2, 2, 2});
    // Touching at (1, 1, 1) under two separate indices: two shells.
    auto touching = mesh(testkit::merged(a, b));
    EXPECT_EQ(split(touching).size(), 2u);

    // Sharing that corner's index (vertex 7 of a, vertex 0 of b): one shell,
    // handed back as the very same mesh with fresh normals and box.
    testkit::IndexedMesh shared = a;
    for (size_t i = 1; i < b.vertices.size(); ++i) shared.vertices.push_back(b.vertices[i]);
    for (uint32_t i : b.indices) shared.indices.push_back(i == 0 ? 7 : i + 7);
    auto m = mesh(shared);
    m->box() = zqmesh::AABB::zero;
    auto shells = split(m);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0], m);
    EXPECT_EQ(m->normals().size(), 24u);
    EXPECT_EQ(m->box(), zqmesh::AABB(Vector3(0, 0, 0), Vector3(2, 2, 2)));
}

TEST(MeshSplit, ShellsAreNumberedByTheirLowestVertex)
{
    // Faces of the second box listed first, its vertices last; an unused
    // vertex in between forms a shell of its own without faces.
    testkit::IndexedMesh a = testkit::box({0, 0, 0}, {1, 1, 1});
    testkit::IndexedMesh b = testkit::box({3, 0, 0}, {4, 1, 1});
    testkit::IndexedMesh m;
    m.vertices = a.vertices;
    m.vertices.push_back({9, 9, 9});
    m.vertices.insert(m.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (uint32_t i : b.indices) m.indices.push_back(i + 9);
    m.indices.insert(m.indices.end(), a.indices.begin(), a.indices.end());
    auto mm = mesh(m);
    auto shells = split(mm);
    ASSERT_EQ(shells.size(), 3u);
    EXPECT_EQ(shells[0]->triangleCount(), 12u);
    EXPECT_EQ(shells[0]->box().max.x, 1);
    EXPECT_EQ(shells[1]->vertices().size(), 1u);
    EXPECT_EQ(shells[1]->triangleCount(), 0u);
    EXPECT_EQ(shells[2]->box().min.x, 3);
    EXPECT_TRUE(testkit::isWatertight(testkit::fromMesh(*shells[2])));
}

TEST(MeshSplit, EmptyAndBrokenMeshes)
{
    auto empty = std::make_shared<Mesh>();
    auto shells = split(empty);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0], empty);
    EXPECT_EQ(empty->box(), zqmesh::AABB::invalid);

    // A face with a corner outside the vertex list is dropped, never read.
    auto broken = mesh(testkit::box({0, 0, 0}, {1, 1, 1}));
    broken->indices().insert(broken->indices().end(), {0, 1, 500});
    auto pieces = split(broken);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NE(pieces[0], broken);
    EXPECT_EQ(pieces[0]->triangleCount(), 12u);
    EXPECT_TRUE(testkit::isWatertight(testkit::fromMesh(*pieces[0])));
}

} // namespace
