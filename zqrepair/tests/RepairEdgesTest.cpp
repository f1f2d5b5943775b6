// Edges of more than two faces, folded pairs, needles and flaps.
#include <cmath>

#include <gtest/gtest.h>

#include "ModelRepairData.h"
#include "RepairFixtures.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

// n wings around the edge P(0,0,0)–Q(0,0,1): each a quad of two faces, one
// of them on the edge. Returns the mesh; P is point 0 and Q point 1.
RawMesh wings(int n, double startDeg = 10)
{
    RawMesh m;
    m.add(0, 0, 0);
    m.add(0, 0, 1);
    for (int k = 0; k < n; ++k) {
        double th = (startDeg + 360.0 * k / n) * 3.14159265358979 / 180.0;
        uint32_t s = m.add(float(std::cos(th)), float(std::sin(th)), 0);
        uint32_t r = m.add(float(std::cos(th)), float(std::sin(th)), 1);
        m.face(0, s, r);
        m.face(0, r, 1);
    }
    return m;
}

const Edge* edgeBetween(const ModelRepairData& r, int a, int b, bool added = false)
{
    for (const Edge* e : r.edges())
        if (!e->is(EDGE_DELETED) && e->joins(a, b) && e->is(EDGE_ADDED) == added)
            return e;
    return nullptr;
}

} // namespace

TEST(RepairEdges, FiveFacesAreReducedToThreeThenSplit)
{
    ModelRepairData r(wings(5).data());
    const Edge* pq = edgeBetween(r, 0, 1);
    ASSERT_NE(pq, nullptr);
    ASSERT_EQ(pq->faceIds.size(), 5u);
    const size_t edgesBefore = r.edges().size();

    EXPECT_EQ(r.removeEdgeErr4Face(), 2);
    EXPECT_EQ(pq->faceIds.size(), 3u);
    EXPECT_EQ(liveFaces(r), 8);
    expectConsistent(r);

    EXPECT_EQ(r.removeEdgeErr3Face(), 0); // split faces are not counted
    EXPECT_EQ(pq->faceIds.size(), 2u);
    ASSERT_EQ(r.edges().size(), edgesBefore + 1);
    const Edge* added = r.edges().back();
    EXPECT_TRUE(added->is(EDGE_ADDED));
    EXPECT_TRUE(added->joins(0, 1));
    ASSERT_EQ(added->faceIds.size(), 1u);
    const Face* moved = r.faces()[added->faceIds[0]];
    for (uint32_t other : pq->faceIds) EXPECT_FALSE(listContains(moved->adjFaceIds, other));
    EXPECT_TRUE(listContains(r.vertices()[0]->edgeIds, added->id));
    EXPECT_TRUE(listContains(r.vertices()[1]->edgeIds, added->id));
    expectConsistent(r);

    // The two faces left on the edge are the pair most nearly opposite.
    Vector3 mid(0, 0, 0.5f);
    auto dir = [&](uint32_t fid) {
        Vector3 d = r.getOppositeVertex(r.faces()[fid], fid == added->faceIds[0] ? added->id : pq->id) - mid;
        d.normalise();
        return d;
    };
    float kept = dir(pq->faceIds[0]).dotProduct(dir(pq->faceIds[1]));
    for (uint32_t stay : pq->faceIds) EXPECT_LE(kept, dir(stay).dotProduct(dir(added->faceIds[0])));
}

TEST(RepairEdges, OverlappingPairOnThreeFaceEdgeLosesItsNarrowerFace)
{
    RawMesh m;
    uint32_t p = m.add(0, 0, 0), q = m.add(1, 0, 0);
    uint32_t a = m.add(0.5f, 1, 0), b = m.add(0.5f, -1, 0), c = m.add(0.5f, 0.5f, 0);
    size_t f0 = m.face(p, q, a);
    size_t f1 = m.face(q, p, b);
    size_t f2 = m.face(p, q, c); // lies over f0, same side of the edge
    m.skirt({f0, f1, f2}, p, q);
    ModelRepairData r(m.data());
    const size_t edges = r.edges().size();
    const int before = liveFaces(r);
    // Hanging and needle stages find nothing; the fold check deletes one face.
    EXPECT_EQ(r.removeEdgeErr3Face(), 0);
    EXPECT_EQ(liveFaces(r), before - 1);
    EXPECT_EQ(r.edges().size(), edges); // no split
    const Edge* pq = edgeBetween(r, int(p), int(q));
    ASSERT_EQ(pq->faceIds.size(), 2u);
    // The narrower of the pair (the smaller angle opposite the edge) went:
    // at a it is 53°, at c 90°.
    for (const Face* f : r.faces())
        if (f->is(FACE_DELETED)) {
            EXPECT_GE(f->cornerOf(int(a)), 0);
        }
    expectConsistent(r);
}

TEST(RepairEdges, NeedleOnThreeFaceEdgeIsDeleted)
{
    RawMesh m;
    uint32_t p = m.add(0, 0, 0), q = m.add(1, 0, 0);
    uint32_t a = m.add(0.5f, 1, 0), b = m.add(0.5f, -1, 0);
    uint32_t n = m.add(0.5f, 0, 57.3f); // about 1° at its tip
    size_t f0 = m.face(p, q, a), f1 = m.face(q, p, b), f2 = m.face(p, q, n);
    m.skirt({f0, f1, f2}, p, q);
    ModelRepairData r(m.data());
    const Face* needle = nullptr;
    for (const Face* f : r.faces())
        if (f->cornerOf(int(n)) >= 0 && f->cornerOf(int(p)) >= 0 && f->cornerOf(int(q)) >= 0)
            needle = f;
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(r.removeEdgeErr3Face(), 1);
    EXPECT_TRUE(needle->is(FACE_DELETED));
    EXPECT_EQ(edgeBetween(r, int(p), int(q))->faceIds.size(), 2u);
    expectConsistent(r);

    // The same needle on an edge of two faces is left alone by this step.
    RawMesh two;
    p = two.add(0, 0, 0);
    q = two.add(1, 0, 0);
    a = two.add(0.5f, 1, 0);
    n = two.add(0.5f, 0, 57.3f);
    f0 = two.face(p, q, a);
    f2 = two.face(q, p, n);
    two.skirt({f0, f2}, p, q);
    ModelRepairData t(two.data());
    EXPECT_EQ(t.removeEdgeErr3Face(), 0);
    EXPECT_EQ(liveFaces(t), int(two.idx.size() / 3));
}

TEST(RepairEdges, HangingFaceOnThreeFaceEdgeGoesFirst)
{
    // A fin on a box edge: the fin touches the box only through that edge.
    IndexedMesh fin = boxWithFin();
    ModelRepairData r(toMeshData(fin));
    const Face* finFace = faceOnPoint(r, 8);
    ASSERT_NE(finFace, nullptr);
    const Edge* e = edgeBetween(r, 3, 7);
    EXPECT_TRUE(r.isHangUpFace(finFace, e->id));
    EXPECT_EQ(r.removeEdgeErr3Face(), 1);
    EXPECT_TRUE(finFace->is(FACE_DELETED));
    IndexedMesh out = liveMesh(r);
    EXPECT_TRUE(testkit::isWatertight(out));
    EXPECT_NEAR(testkit::signedVolume(out), 1.0, 1e-9);
    expectConsistent(r);
}

TEST(RepairEdges, FoldedPairsAreFoundOnlyWithExactlyParallelNormals)
{
    // Two axis-aligned triangles on one edge, both third corners on the same side.
    RawMesh m;
    uint32_t p = m.add(0, 0, 0), q = m.add(1, 0, 0), a = m.add(0.3f, 1, 0), b = m.add(0.7f, 1, 0);
    m.face(p, q, a);
    m.face(q, p, b);
    ModelRepairData r(m.data());
    r.detectErrEdge2();
    ASSERT_EQ(r.errEdges2().size(), 1u);
    const Edge* e = r.edges()[r.errEdges2()[0]];
    EXPECT_TRUE(e->is(EDGE_ERR2));
    EXPECT_TRUE(e->joins(int(p), int(q)));
    // Equal opposite angles: the face at position 1 goes.
    const Face* first = r.faces()[e->faceIds[0]];
    const Face* second = r.faces()[e->faceIds[1]];
    ASSERT_EQ(r.getOppositeAngleCos(first, e->id), r.getOppositeAngleCos(second, e->id));
    EXPECT_EQ(r.removeEdgeErr2Face(), 1);
    EXPECT_FALSE(first->is(FACE_DELETED));
    EXPECT_TRUE(second->is(FACE_DELETED));
    EXPECT_FALSE(e->is(EDGE_ERR2));
    expectConsistent(r);

    // The same pair turned to a general orientation: the normals no longer
    // agree to the last bit, and the pair is not reported.
    Matrix3 rot;
    Vector3 axis(0.3f, 0.5f, 0.8f);
    axis.normalise();
    bool tested = false;
    for (float angle : {0.7f, 1.1f, 2.3f, 0.2f}) {
        rot.FromAngleAxis(axis, angle);
        RawMesh t = m;
        for (auto& pt : t.pts) pt = rot * pt;
        ModelRepairData g(t.data());
        const Face* f0 = g.faces()[0];
        const Face* f1 = g.faces()[1];
        if (std::fabs(f0->normal.dotProduct(f1->normal)) == 1.0f)
            continue;
        g.detectErrEdge2();
        EXPECT_TRUE(g.errEdges2().empty());
        tested = true;
        break;
    }
    EXPECT_TRUE(tested);
}

TEST(RepairEdges, ThinFlapsGoUpToThreeLayersDeep)
{
    struct Case {
        double apexDeg;
        int deleted;
    } cases[] = {{15, 1}, {20, 0}};
    for (const Case& c : cases) {
        RawMesh m;
        uint32_t p = m.add(0, 0, 0), q = m.add(1, 0, 0), a = m.add(0.5f, 1, 0);
        size_t base = m.face(p, q, a);
        m.skirt({base}, p, q);
        float h = float(0.5 / std::tan(c.apexDeg * 3.14159265358979 / 360.0));
        uint32_t x = m.add(0.5f, -h * 0.8f, h * 0.6f);
        m.face(q, p, x);
        ModelRepairData r(m.data());
        EXPECT_EQ(r.removeHangUpFace(), c.deleted) << c.apexDeg;
        expectConsistent(r);
    }

    // A chain of four flaps, each hanging on the one before: one per pass,
    // three passes at most.
    RawMesh m;
    uint32_t p = m.add(0, 0, 0), q = m.add(1, 0, 0), a = m.add(0.5f, 1, 0);
    size_t base = m.face(p, q, a);
    m.skirt({base}, p, q);
    uint32_t u = q, w = p;
    for (int k = 0; k < 4; ++k) {
        Vector3 mid = (m.pts[u] + m.pts[w]) * 0.5f;
        float len = (m.pts[w] - m.pts[u]).length();
        float h = len * 0.5f / std::tan(7.5f * 3.14159265f / 180.0f);
        Vector3 along = m.pts[w] - m.pts[u];
        Vector3 side = along.crossProduct(Vector3(0.2f * k, 0.3f, 1.0f));
        side.normalise();
        uint32_t x = m.add(mid + side * h);
        m.face(u, w, x);
        u = x; // the next flap hangs on the edge w–x
        std::swap(u, w);
    }
    ModelRepairData r(m.data());
    EXPECT_EQ(r.removeHangUpFace(), 3);
    EXPECT_EQ(liveFaces(r), int(m.idx.size() / 3) - 3);
    expectConsistent(r);
}

TEST(RepairEdges, DetectionListsAndLines)
{
    IndexedMesh fin = boxWithFin();
    ModelRepairData r(toMeshData(fin));
    EXPECT_EQ(r.detectErrEdge(), 3); // two open fin edges, one edge of three faces
    EXPECT_EQ(r.boundaryEdges().size(), 2u);
    EXPECT_EQ(r.errEdges3().size(), 1u);
    EXPECT_TRUE(r.errEdges4().empty());
    std::vector<float> lines = {42.0f};
    EXPECT_EQ(r.detectErrEdge(lines), 9);
    EXPECT_EQ(lines.size(), 18u);

    ModelRepairData closed(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    EXPECT_EQ(closed.detectErrEdge(), 0);
    EXPECT_EQ(closed.detectErrEdge(lines), 0);
    EXPECT_TRUE(lines.empty());
}
