/*
 * Tests for HalfEdgeMesh, built from a vertex list and a flat triangle index list. Half-edge e
 * belongs to facet e / 3 and points at the corner after its own. Pairs join only opposite directed
 * edges, taken first come first served in facet order. The tests check that numbering,
 * isClosedAndOriented on generated solids, removing and re-adding facets, and vertex compaction.
 * Coordinates from testkit meshes are narrowed to float before building.
 */
#include <gtest/gtest.h>

#include "HalfEdgeMesh.h"
#include "Simple3DObject.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

using namespace zqmesh;

namespace {

// Marks a half-edge with no pair, and a removed or rejected facet.
const uint32_t none = HalfEdgeMesh::none;

// A closed tetrahedron wound outwards.
const std::vector<Vector3> tetVertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
// Each group of three is one face, and each of the six edges appears once in each direction. That
// makes the mesh closed and consistently wound.
const std::vector<unsigned> tetIndices = {0, 2, 1, 0, 1, 3, 1, 2, 3, 0, 3, 2};

// HalfEdgeMesh takes unsigned indices, so the testkit's uint32_t lists are copied element by
// element.
std::vector<unsigned> asUnsigned(const std::vector<uint32_t>& v) { return std::vector<unsigned>(v.begin(), v.end()); }

TEST(HalfEdgeMesh, ClosedAndOrientedOnClosedOpenAndFlippedMeshes)
{
    struct Case {
        const char* name;
        testkit::IndexedMesh mesh;
        bool expected;
    };
    testkit::IndexedMesh openBox = testkit::box({0, 0, 0}, {1, 1, 1});
    // Dropping the last three indices removes one triangle and leaves a hole.
    openBox.indices.resize(openBox.indices.size() - 3);
    testkit::IndexedMesh flippedFace = testkit::box({0, 0, 0}, {1, 1, 1});
    // Swapping two corners reverses the first triangle's winding, so its edges run the same way as
    // its neighbours' edges.
    std::swap(flippedFace.indices[1], flippedFace.indices[2]);
    // The cavity and inside-out cases pass: only consistent winding is checked, not which way the
    // faces point.
    const Case cases[] = {
        {"box", testkit::box({0, 0, 0}, {1, 1, 1}), true},
        {"sphere", testkit::uvSphere({0, 0, 0}, 2, 24, 12), true},
        {"box with a cavity", testkit::merged(testkit::box({0, 0, 0}, {4, 4, 4}),
                                              testkit::flipped(testkit::box({1, 1, 1}, {2, 2, 2}))), true},
        {"inside-out box", testkit::flipped(testkit::box({0, 0, 0}, {1, 1, 1})), true},
        {"open box", openBox, false},
        {"one face flipped", flippedFace, false},
        {"box twice", testkit::merged(testkit::box({0, 0, 0}, {1, 1, 1}), testkit::box({0, 0, 0}, {1, 1, 1})), true},
    };
    for (const auto& c : cases) {
        std::vector<Vector3> verts;
        for (const auto& v : c.mesh.vertices) verts.emplace_back(float(v[0]), float(v[1]), float(v[2]));
        HalfEdgeMesh hem(verts, asUnsigned(c.mesh.indices));
        EXPECT_EQ(hem.isClosedAndOriented(), c.expected) << c.name;
    }

    // The same box with its vertices welded twice over: the duplicated faces
    // use each directed edge twice.
    testkit::IndexedMesh twice = testkit::box({0, 0, 0}, {1, 1, 1});
    std::vector<uint32_t> idx = twice.indices;
    twice.indices.insert(twice.indices.end(), idx.begin(), idx.end());
    std::vector<Vector3> verts;
    for (const auto& v : twice.vertices) verts.emplace_back(float(v[0]), float(v[1]), float(v[2]));
    EXPECT_FALSE(HalfEdgeMesh(verts, asUnsigned(twice.indices)).isClosedAndOriented());

    // makeSemiSphere counts as closed with true as its last argument and open with false.
    for (MeshPtr m : {Simple3DObject::makeCylinder(1, 2, 16), Simple3DObject::makeTorus(5, 1, 8, 12),
                      Simple3DObject::makeSemiSphere(1, 8, true)})
        EXPECT_TRUE(HalfEdgeMesh(m->vertices(), asUnsigned(m->indices())).isClosedAndOriented());
    MeshPtr open = Simple3DObject::makeSemiSphere(1, 8, false);
    EXPECT_FALSE(HalfEdgeMesh(open->vertices(), asUnsigned(open->indices())).isClosedAndOriented());
}

TEST(HalfEdgeMesh, BuildNumbersHalfEdgesByCorner)
{
    HalfEdgeMesh hem(tetVertices, tetIndices);
    ASSERT_EQ(hem.edges.size(), 12u);
    ASSERT_EQ(hem.facets, (std::vector<uint32_t>{0, 3, 6, 9}));
    for (uint32_t e = 0; e < 12; ++e) {
        const auto& h = hem.edges[e];
        // For e = 4: facet 1, vertex tetIndices[3 + 2] = 3, next 5.
        EXPECT_EQ(h.vertex, tetIndices[e / 3 * 3 + (e + 1) % 3]) << e;
        EXPECT_EQ(h.facet, e / 3);
        EXPECT_EQ(h.next, e / 3 * 3 + (e + 1) % 3);
        ASSERT_NE(h.pair, none);
        EXPECT_EQ(hem.edges[h.pair].pair, e);
        // The pair runs between the same two vertices the other way.
        const uint32_t source = hem.edges[hem.edges[h.next].next].vertex;
        EXPECT_EQ(hem.edges[h.pair].vertex, source);
    }
    // These are the half-edges leaving vertex 0, in facet order: corner 0 of facets 0, 1 and 3.
    EXPECT_EQ(hem.vertexEdges[0], (std::vector<uint32_t>{0, 3, 9}));
    EXPECT_EQ(hem.getPairEdge(0, 2), none); // paired already
    EXPECT_TRUE(hem.isClosedAndOriented());
    // (B − A) × (C − A) with A the target of the half-edge.
    EXPECT_EQ(hem.getFacetRawNormal(0), Vector3(0, 0, -1));
}

TEST(HalfEdgeMesh, SingleTrianglesAndSharedEdges)
{
    const std::vector<Vector3> v = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)};
    HalfEdgeMesh single(v, {0, 1, 2});
    for (const auto& h : single.edges) EXPECT_EQ(h.pair, none);
    EXPECT_FALSE(single.isClosedAndOriented());

    HalfEdgeMesh opposite(v, {0, 1, 2, 2, 1, 3});
    EXPECT_EQ(opposite.edges[1].pair, 3u); // 1→2 with 2→1
    EXPECT_EQ(opposite.edges[3].pair, 1u);
    // Both faces run 1→2 the same way, so no pair forms.
    HalfEdgeMesh same(v, {0, 1, 2, 1, 2, 3});
    for (const auto& h : same.edges) EXPECT_EQ(h.pair, none);

    // Three faces on one edge: the second pairs with the first, the third stays a border.
    HalfEdgeMesh fin(v, {0, 1, 2, 1, 0, 3, 1, 0, 2});
    EXPECT_EQ(fin.edges[0].pair, 3u);
    // Edge 6 also runs 1→0, but edge 0 has already paired with edge 3.
    EXPECT_EQ(fin.edges[6].pair, none);
}

TEST(HalfEdgeMesh, RemoveAndAddFacets)
{
    HalfEdgeMesh hem(tetVertices, tetIndices);
    // The argument is half-edge 4, and the return value is its facet, 1.
    EXPECT_EQ(hem.removeFacet(4), 1u);
    EXPECT_FALSE(hem.isClosedAndOriented());
    int borders = 0;
    // Removed half-edges have vertex set to none, so they are left out of the count. Three live
    // edges lost their partners in facet 1.
    for (const auto& h : hem.edges) borders += h.vertex != none && h.pair == none;
    EXPECT_EQ(borders, 3);
    std::vector<unsigned> tris;
    hem.getTriIndexs(tris);
    // Triangles 0, 2, 3 as (b, c, a).
    EXPECT_EQ(tris, (std::vector<unsigned>{2, 1, 0, 2, 3, 1, 3, 2, 0}));
    // Half-edge 3 went with facet 1.
    EXPECT_EQ(hem.vertexEdges[0], (std::vector<uint32_t>{0, 9}));

    // Close the hole again from two consecutive border half-edges: the one
    // from 1 to 0 (in triangle 0) and the one from 0 to 3 (in triangle 3).
    unsigned a = 2, b = 9;
    ASSERT_EQ(hem.edges[a].vertex, 0u);
    ASSERT_EQ(hem.edges[b].vertex, 3u);
    unsigned firstEdge = 0, facet = 0;
    // New half-edges are appended as 12 to 14, and the facet goes to slot 4 rather than the
    // emptied slot 1.
    EXPECT_EQ(hem.addFacet(a, b, firstEdge, facet), 12u);
    EXPECT_EQ(facet, 4u);
    // Edge 13 runs 3→0 and pairs with b (0→3). Edge 14 runs 0→1 and pairs with a (1→0).
    EXPECT_EQ(hem.edges[12].vertex, 3u); // X V Y = 1 3 0
    EXPECT_EQ(hem.edges[13].vertex, 0u);
    EXPECT_EQ(hem.edges[14].vertex, 1u);
    EXPECT_EQ(hem.edges[b].pair, 13u);
    EXPECT_EQ(hem.edges[a].pair, 14u);
    tris.clear();
    hem.getTriIndexs(tris);
    // Four live facets: slot 1 stays empty.
    EXPECT_EQ(tris.size(), 12u);
    EXPECT_EQ(std::vector<unsigned>(tris.end() - 3, tris.end()), (std::vector<unsigned>{3, 0, 1}));
}

TEST(HalfEdgeMesh, ShrinkDropsUnusedVerticesAndBadTrianglesStayOut)
{
    std::vector<Vector3> v = tetVertices;
    v.insert(v.begin() + 1, Vector3(9, 9, 9)); // unused, shifts 1..3 up by one
    std::vector<unsigned> idx;
    // Every original index except 0 moves up by one to skip the unused vertex.
    for (unsigned i : tetIndices) idx.push_back(i == 0 ? 0 : i + 1);
    idx.insert(idx.end(), {0, 1, 99}); // a corner outside the vertex list
    HalfEdgeMesh hem(v, idx);
    // The facet with an out-of-range corner is rejected, adds no edges, and so leaves the
    // tetrahedron closed.
    EXPECT_EQ(hem.facets.back(), none);
    EXPECT_TRUE(hem.isClosedAndOriented());

    std::vector<Vector3> out;
    // Dropping the unused vertex renumbers the half-edge targets, so the triangles match the
    // original indices again.
    hem.shrinkVertexs(out);
    EXPECT_EQ(out, tetVertices);
    std::vector<unsigned> tris;
    hem.getTriIndexs(tris);
    std::vector<unsigned> expected;
    for (size_t f = 0; f < 4; ++f)
        expected.insert(expected.end(), {tetIndices[3 * f + 1], tetIndices[3 * f + 2], tetIndices[3 * f]});
    EXPECT_EQ(tris, expected);
    EXPECT_EQ(hem.getFacetRawNormal(0), Vector3(0, 0, -1));
}

} // namespace
