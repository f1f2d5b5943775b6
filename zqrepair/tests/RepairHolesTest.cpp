// Hole detection: the boundary graph, three-edge holes, loops, and the hole check.
#include <gtest/gtest.h>

#include "HoleGraph.h"
#include "ModelRepairData.h"
#include "RepairFixtures.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

// Two faces of the sphere that share exactly one corner and no edge.
std::pair<size_t, size_t> facesSharingOneCorner(const IndexedMesh& m, size_t from)
{
    for (size_t a = from; a < m.triangleCount(); ++a)
        for (size_t b = a + 1; b < m.triangleCount(); ++b) {
            int shared = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) shared += m.indices[3 * a + i] == m.indices[3 * b + j];
            if (shared == 1)
                return {a, b};
        }
    return {0, 0};
}

} // namespace

TEST(RepairHoles, ClosedMeshHasNone)
{
    ModelRepairData r(toMeshData(testkit::uvSphere({0, 0, 0}, 1, 16, 8)));
    const int faces = liveFaces(r);
    EXPECT_EQ(r.findHole(), 0);
    EXPECT_TRUE(r.holes().empty());
    EXPECT_EQ(liveFaces(r), faces);
}

TEST(RepairHoles, MissingTriangleIsClosedLikeItsNeighbours)
{
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 3, 24, 12);
    for (size_t face : {size_t(5), size_t(150), sphere.triangleCount() - 2}) {
        ModelRepairData r(toMeshData(withoutFaces(sphere, {face})));
        const int faces = liveFaces(r);
        EXPECT_EQ(r.findHole(), 0);
        EXPECT_EQ(liveFaces(r), faces + 1);
        IndexedMesh out = liveMesh(r);
        EXPECT_TRUE(testkit::isWatertight(out)) << face;
        // The points went through floats: relative, not exact.
        EXPECT_NEAR(testkit::signedVolume(out), testkit::signedVolume(sphere), 1e-6 * testkit::signedVolume(sphere));
        expectConsistent(r);
    }
}

TEST(RepairHoles, SquareHoleIsLeftAsOneLoop)
{
    IndexedMesh open = withoutFaces(testkit::box({0, 0, 0}, {1, 1, 1}), {2, 3}); // top: 4, 5, 6, 7
    ModelRepairData r(toMeshData(open));
    const int faces = liveFaces(r);
    ASSERT_EQ(r.findHole(), 1);
    EXPECT_EQ(liveFaces(r), faces);
    ASSERT_EQ(r.holes().size(), 1u);
    const auto& loop = r.holes()[0];
    ASSERT_EQ(loop.size(), 4u);
    EXPECT_EQ(std::set<uint32_t>(loop.begin(), loop.end()), (std::set<uint32_t>{4, 5, 6, 7}));
    // Node 0 is the smaller vertex of the first open edge; the loop ends there.
    const Edge* first = r.edges()[r.boundaryEdges()[0]];
    EXPECT_EQ(loop.back(), uint32_t(first->vertexIds[0]));
    // Consecutive loop vertices are joined by open edges.
    for (size_t j = 0; j < loop.size(); ++j)
        EXPECT_GE(r.getExistEdge(r.vertices()[loop[j]]->edgeIds, int(loop[j]), int(loop[(j + 1) % 4])), 0);
}

TEST(RepairHoles, TwoTriangularHolesSharingACornerCloseInOnePass)
{
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 3, 24, 12);
    auto pair = facesSharingOneCorner(sphere, 100);
    ASSERT_NE(pair.first, pair.second);
    ModelRepairData r(toMeshData(withoutFaces(sphere, {pair.first, pair.second})));
    EXPECT_EQ(r.findHole(), 0);
    IndexedMesh out = liveMesh(r);
    EXPECT_TRUE(testkit::isWatertight(out));
    EXPECT_EQ(out.triangleCount(), sphere.triangleCount());
    expectConsistent(r);
}

TEST(RepairHoles, OpenVIsClosedLeavingItsThirdSideOpen)
{
    // A fin on a box edge: its two open edges meet at the fin's tip, and
    // both far ends touch no other open edge.
    IndexedMesh fin = boxWithFin();
    ModelRepairData r(toMeshData(fin));
    EXPECT_EQ(r.findHole(), 0);
    EXPECT_EQ(liveFaces(r), 14);
    int open37 = 0;
    for (const Edge* e : r.edges())
        if (e->joins(3, 7) && e->faceIds.size() == 1)
            ++open37;
    EXPECT_EQ(open37, 1);
    expectConsistent(r);
}

TEST(RepairHoles, GraphFindsTrianglesVsAndLoops)
{
    ModelRepairData owner;
    std::vector<std::unique_ptr<Vertex>> vs;
    PointArray pts;
    for (int i = 0; i < 8; ++i) vs.push_back(std::make_unique<Vertex>(&pts, uint32_t(i), int32_t(i)));
    HoleGraph g(8);
    for (auto& v : vs) g.addNode(v.get());
    g.addNode(vs[0].get()); // a vertex already in is not added again
    EXPECT_EQ(g.nodeCount(), 8);
    // Triangle 0-1-2, open V 3-4 / 3-5, square 6-7... only two nodes left, so a path.
    EXPECT_TRUE(g.addEdge(0, 1, 0, 0));
    EXPECT_TRUE(g.addEdge(1, 2, 1, 0));
    EXPECT_TRUE(g.addEdge(2, 0, 2, 0));
    EXPECT_TRUE(g.addEdge(2, 0, 9, 0)); // a parallel edge is stored once
    EXPECT_EQ(HoleGraph::listSize(g.node(0).edges), 2u);
    EXPECT_TRUE(g.addEdge(3, 4, 3, 0));
    EXPECT_TRUE(g.addEdge(3, 5, 4, 0));
    EXPECT_FALSE(g.addEdge(3, 99, 5, 0));
    std::vector<std::vector<uint32_t>> loops;
    EXPECT_TRUE(g.findTriangleLoops(loops));
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0], (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(loops[1], (std::vector<uint32_t>{3, 4, 5}));
    loops.clear();
    EXPECT_FALSE(g.findTriangleLoops(loops));

    // A five-cycle and, sharing node 0, a triangle: two loops that share no edge.
    HoleGraph h(8);
    for (auto& v : vs) v->flags = 0;
    for (auto& v : vs) h.addNode(v.get());
    const int cycle[] = {0, 1, 2, 3, 4};
    for (int k = 0; k < 5; ++k) h.addEdge(cycle[k], cycle[(k + 1) % 5], uint32_t(k), 0);
    h.addEdge(0, 5, 10, 0);
    h.addEdge(5, 6, 11, 0);
    h.addEdge(6, 0, 12, 0);
    loops.clear();
    h.findLoops(loops);
    ASSERT_EQ(loops.size(), 2u);
    size_t total = 0;
    for (const auto& l : loops) {
        total += l.size();
        EXPECT_EQ(l.back(), 0u); // both close at node 0
    }
    EXPECT_EQ(total, 8u);
}

TEST(RepairHoles, ExistingEdgeAndFaceLookups)
{
    ModelRepairData r(toMeshData(withoutFaces(testkit::box({0, 0, 0}, {1, 1, 1}), {2, 3})));
    // 0–1 has two faces: not an open edge even though the ids match.
    EXPECT_EQ(r.getExistEdge(r.vertices()[0]->edgeIds, 0, 1), -1);
    const int open = r.getExistEdge(r.vertices()[4]->edgeIds, 5, 4);
    ASSERT_GE(open, 0);
    EXPECT_TRUE(r.edges()[open]->joins(4, 5));
    EXPECT_EQ(r.getExistEdge(std::vector<int32_t>{open}, 4, 5), open);

    ModelRepairData t(RawMesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}}.data());
    EXPECT_EQ(t.getExistFace({0}, 0, 1, 2), 0);
    EXPECT_EQ(t.getExistFace({0}, 0, 2, 1), 0); // stored as (a, c, b)
    EXPECT_EQ(t.getExistFace({0}, 2, 1, 0), 0); // stored as (c, b, a)
    EXPECT_EQ(t.getExistFace({0}, 1, 0, 2), 0); // stored as (b, a, c)
    EXPECT_EQ(t.getExistFace({0}, 2, 0, 1), -1); // (b, c, a) is not one of the four
}

TEST(RepairHoles, HoleCheckIgnoresFlatCracks)
{
    // A box whose side x = 1 has a point M in the middle of its edge 1–3 on
    // one side only: the crack 1–M–3 has no width.
    IndexedMesh box = testkit::box({0, 0, 0}, {1, 1, 1});
    box.vertices.push_back({1, 0.5, 0});
    const uint32_t m = 8;
    // Bottom face (0, 2, 1), (1, 2, 3) uses edge 1–3; the side x = 1 uses it
    // through (1, 3, 5). Split that side face at M.
    IndexedMesh cracked = box;
    cracked.indices.clear();
    for (size_t t = 0; t < box.triangleCount(); ++t) {
        uint32_t a = box.indices[3 * t], b = box.indices[3 * t + 1], c = box.indices[3 * t + 2];
        if (a == 1 && b == 3 && c == 5) {
            cracked.indices.insert(cracked.indices.end(), {1u, m, 5u, m, 3u, 5u});
            continue;
        }
        cracked.indices.insert(cracked.indices.end(), {a, b, c});
    }
    ModelRepairData r(toMeshData(cracked));
    std::vector<float> lines = {1.0f};
    EXPECT_EQ(r.checkHole(lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(r.holes().empty());

    ModelRepairData holed(toMeshData(withoutFaces(testkit::uvSphere({0, 0, 0}, 1, 12, 6), {30})));
    EXPECT_EQ(holed.checkHole(lines), 1);
    EXPECT_EQ(lines.size(), 18u);

    // An edge of three faces is a candidate too.
    IndexedMesh fin = boxWithFin();
    ModelRepairData f(toMeshData(fin));
    EXPECT_EQ(f.checkHole(lines), 1);
    EXPECT_EQ(lines.size(), 18u);
    EXPECT_EQ(f.boundaryEdges().size(), 3u);

    ModelRepairData closed(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    EXPECT_EQ(closed.checkHole(lines), 0);
    EXPECT_TRUE(lines.empty());
}
