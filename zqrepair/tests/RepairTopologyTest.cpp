// Records, topology building, detaching and attaching, orientation and loose pieces.
#include <gtest/gtest.h>

#include "ModelRepairData.h"
#include "RepairFixtures.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

_s_mesh_data raw(std::vector<Vector3> pts, std::vector<uint32_t> idx)
{
    _s_mesh_data d;
    for (const Vector3& p : pts) d.vertices.insert(d.vertices.end(), {p.x, p.y, p.z});
    d.indices = std::move(idx);
    return d;
}

int facesOnEdge(const ModelRepairData& r, size_t n)
{
    int count = 0;
    for (const Edge* e : r.edges())
        if (!e->is(EDGE_DELETED) && e->faceIds.size() == n)
            ++count;
    return count;
}

} // namespace

TEST(RepairTopology, ClosedBoxHasTwoFacesOnEveryEdge)
{
    IndexedMesh box = testkit::box({0, 0, 0}, {2, 1, 1});
    ModelRepairData r(toMeshData(box));
    expectConsistent(r);
    ASSERT_EQ(r.faces().size(), 12u);
    EXPECT_EQ(r.edges().size(), 18u);
    EXPECT_EQ(r.vertices().size(), 8u);
    EXPECT_EQ(facesOnEdge(r, 2), 18);
    for (const Face* f : r.faces()) {
        EXPECT_EQ(f->adjFaceIds.size(), 3u);
        EXPECT_EQ(f->flags, 0u);
        EXPECT_NEAR(f->normal.length(), 1.0f, 1e-6f);
    }
    for (const Edge* e : r.edges()) EXPECT_EQ(e->flags, 0u);
    for (const Vertex* v : r.vertices()) EXPECT_EQ(v->pointIndex, uint32_t(v->id));
    // Windings are the input's: the volume stays positive and exact.
    IndexedMesh out = liveMesh(r);
    EXPECT_TRUE(testkit::isWatertight(out));
    EXPECT_NEAR(testkit::signedVolume(out), 2.0, 1e-6);
    // Perimeter of a face of the 2 × 1 side: 2 + 1 + √5.
    float maxPerimeter = 0;
    for (const Face* f : r.faces()) maxPerimeter = std::max(maxPerimeter, f->perimeter);
    EXPECT_NEAR(maxPerimeter, 3.0f + std::sqrt(5.0f), 1e-5f);
}

TEST(RepairTopology, FacesAreNumberedBySortedCorners)
{
    ModelRepairData r(raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {2, 3, 4, 0, 1, 2}));
    ASSERT_EQ(r.faces().size(), 2u);
    EXPECT_EQ(r.faces()[0]->vertexIds[0], 0);
    EXPECT_EQ(r.faces()[0]->vertexIds[1], 1);
    EXPECT_EQ(r.faces()[0]->vertexIds[2], 2);
    EXPECT_EQ(r.faces()[1]->vertexIds[0], 2);
    EXPECT_EQ(r.faces()[1]->vertexIds[1], 3);
    EXPECT_EQ(r.faces()[1]->vertexIds[2], 4);
    // Edges are numbered by first use; each edge lists its faces ascending.
    EXPECT_TRUE(r.edges()[0]->joins(0, 1));
    expectConsistent(r);

    // Largest index decides first, then the middle, then the smallest.
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 1.0, 12, 6);
    ModelRepairData s(toMeshData(sphere));
    for (size_t i = 1; i < s.faces().size(); ++i) {
        auto key = [](const Face* f) {
            std::array<int, 3> k{f->vertexIds[0], f->vertexIds[1], f->vertexIds[2]};
            std::sort(k.begin(), k.end());
            return std::make_tuple(k[2], k[1], k[0]);
        };
        EXPECT_LE(key(s.faces()[i - 1]), key(s.faces()[i]));
    }
}

TEST(RepairTopology, DegenerateFacesAreDropped)
{
    const std::vector<Vector3> pts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    struct Case {
        const char* name;
        std::vector<uint32_t> idx;
        size_t faces;
    } cases[] = {
        {"only face (a,a,b)", {0, 0, 1}, 0},
        {"all three equal", {2, 2, 2}, 0},
        {"(a,b,a) among good", {0, 1, 2, 1, 0, 1}, 1},
        {"sorts last", {0, 1, 2, 3, 3, 1}, 1},
        {"(a,b,b) first", {1, 3, 3, 0, 1, 2, 1, 3, 2}, 2},
    };
    for (const Case& c : cases) {
        ModelRepairData r(raw(pts, c.idx));
        EXPECT_EQ(r.faces().size(), c.faces) << c.name;
        for (const Face* f : r.faces()) {
            EXPECT_NE(f->vertexIds[0], f->vertexIds[1]) << c.name;
            EXPECT_NE(f->vertexIds[1], f->vertexIds[2]) << c.name;
            EXPECT_NE(f->vertexIds[0], f->vertexIds[2]) << c.name;
        }
        expectConsistent(r);
    }
}

TEST(RepairTopology, DuplicateFacesStayAndAreNeighboursInTheList)
{
    ModelRepairData r(raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}},
                          {0, 1, 2, 3, 4, 5, 2, 1, 0}));
    ASSERT_EQ(r.faces().size(), 3u);
    // (0,1,2) and (2,1,0) have equal sorted corners and sort next to each other.
    std::array<int, 3> a{r.faces()[0]->vertexIds[0], r.faces()[0]->vertexIds[1], r.faces()[0]->vertexIds[2]};
    std::array<int, 3> b{r.faces()[1]->vertexIds[0], r.faces()[1]->vertexIds[1], r.faces()[1]->vertexIds[2]};
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_EQ(r.faces()[0]->adjFaceIds.size(), 1u);
    expectConsistent(r);
}

TEST(RepairTopology, BadInputFailsCleanly)
{
    const std::vector<Vector3> pts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_THROW(ModelRepairData(raw(pts, {0, 1, 3})), std::out_of_range);
    EXPECT_THROW(ModelRepairData(raw(pts, {0, 1, 2, 0, 0xFFFFFFFFu, 1})), std::out_of_range);
    // A trailing partial triple is never read.
    _s_mesh_data partial = raw(pts, {0, 1, 2, 1, 7});
    ModelRepairData r(partial);
    EXPECT_EQ(r.faces().size(), 1u);
    // One or two trailing floats of the points are ignored.
    partial.vertices.push_back(9.0f);
    ModelRepairData r2(partial);
    EXPECT_EQ(r2.points().size(), 3u);
}

TEST(RepairTopology, EmptyAndUnusedPoints)
{
    ModelRepairData none(raw({{0, 0, 0}, {1, 0, 0}}, {}));
    EXPECT_TRUE(none.faces().empty());
    EXPECT_TRUE(none.edges().empty());
    ASSERT_EQ(none.vertices().size(), 2u);

    ModelRepairData r(raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {7, 7, 7}}, {0, 1, 2}));
    ASSERT_EQ(r.vertices().size(), 4u);
    EXPECT_TRUE(r.vertices()[3]->faceIds.empty());
    EXPECT_TRUE(r.vertices()[3]->edgeIds.empty());
    EXPECT_EQ(facesOnEdge(r, 1), 3);

    ModelRepairData empty;
    EXPECT_TRUE(empty.faces().empty());
    EXPECT_EQ(empty.removeIsolateFace(10), 0);
}

TEST(RepairTopology, OpenBoxAndTwoBoxesOnOneEdge)
{
    IndexedMesh open = withoutFaces(testkit::box({0, 0, 0}, {1, 1, 1}), {2, 3}); // top removed
    ModelRepairData r(toMeshData(open));
    expectConsistent(r);
    EXPECT_EQ(r.faces().size(), 10u);
    EXPECT_EQ(facesOnEdge(r, 1), 4);
    EXPECT_EQ(facesOnEdge(r, 2), 13);
    // No face was turned: the open box keeps every input winding.
    IndexedMesh back = liveMesh(r);
    EXPECT_EQ(census(back).sameDirection, 0);

    IndexedMesh two = welded(testkit::merged(testkit::box({0, 0, 0}, {1, 1, 1}), testkit::box({1, 1, 0}, {2, 2, 1})));
    ASSERT_EQ(two.vertices.size(), 14u);
    ModelRepairData t(toMeshData(two));
    expectConsistent(t);
    EXPECT_EQ(facesOnEdge(t, 4), 1);
    EXPECT_EQ(facesOnEdge(t, 2), 34);
    // Faces meeting at the shared edge are neighbours across the two boxes.
    for (const Edge* e : t.edges()) {
        if (e->faceIds.size() == 4) {
            for (uint32_t fid : e->faceIds) EXPECT_EQ(t.faces()[fid]->adjFaceIds.size(), 5u);
        }
    }
}

TEST(RepairTopology, DetachingTheOnlyFaceDeletesItsEdges)
{
    ModelRepairData r(raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    r.faces()[0]->flags |= FACE_DELETED;
    r.updateAdjFaceForDelFace({0});
    for (const Edge* e : r.edges()) {
        EXPECT_TRUE(e->is(EDGE_DELETED));
        EXPECT_TRUE(e->faceIds.empty());
    }
    for (const Vertex* v : r.vertices()) {
        EXPECT_TRUE(v->edgeIds.empty());
        EXPECT_TRUE(v->faceIds.empty());
    }
    r.updateAdjFaceForDelFace({0});
    expectConsistent(r);
    // The deleted face keeps its own fields.
    EXPECT_EQ(r.faces()[0]->edgeIds[2], 2);
}

TEST(RepairTopology, AttachingReusesOpenEdgesOnly)
{
    // Two faces on the edge 1–2, plus open edges around.
    ModelRepairData r(raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}}, {0, 1, 2, 2, 1, 3}));
    ASSERT_EQ(r.edges().size(), 5u);
    // A third face across the two-face edge gets a parallel edge.
    Face* f = r.newFace(&r.points(), 1, 2, 4);
    f->calNormal();
    f->id = int32_t(r.faces().size());
    r.faces().push_back(f);
    r.updateTopologyForAddFace({f});
    expectConsistent(r);
    int parallel = 0;
    for (const Edge* e : r.edges())
        if (e->joins(1, 2))
            ++parallel;
    EXPECT_EQ(parallel, 2);
    // Its two other edges are new; the first two faces are not its neighbours.
    EXPECT_TRUE(f->adjFaceIds.empty());
    EXPECT_EQ(r.edges().size(), 8u);

    // A face on the open edge 0–1 takes that edge over and clears its boundary bit.
    Edge* open01 = nullptr;
    for (Edge* e : r.edges())
        if (e->joins(0, 1))
            open01 = e;
    ASSERT_NE(open01, nullptr);
    open01->flags |= EDGE_BOUNDARY;
    Face* g = r.newFace(&r.points(), 1, 0, 4);
    g->calNormal();
    g->id = int32_t(r.faces().size());
    r.faces().push_back(g);
    r.updateTopologyForAddFace({g});
    expectConsistent(r);
    EXPECT_EQ(open01->faceIds.size(), 2u);
    EXPECT_FALSE(open01->is(EDGE_BOUNDARY));
    EXPECT_EQ(g->edgeIds[0], open01->id);
    // g meets f on the edge 4–1, which f opened.
    EXPECT_TRUE(listContains(g->adjFaceIds, uint32_t(f->id)));
    EXPECT_TRUE(listContains(f->adjFaceIds, uint32_t(g->id)));
    r.updateTopologyForAddFace({});
    expectConsistent(r);
}

TEST(RepairOrientation, FlippedFaceOfClosedMeshIsTurnedBack)
{
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 2.0, 24, 12);
    const double volume = testkit::signedVolume(sphere);
    for (size_t face : {size_t(0), size_t(100), sphere.triangleCount() - 1}) {
        IndexedMesh broken = withFlippedFace(sphere, face);
        ASSERT_FALSE(testkit::isWatertight(broken));
        ModelRepairData r(toMeshData(broken));
        expectConsistent(r);
        IndexedMesh out = liveMesh(r);
        EXPECT_TRUE(testkit::isWatertight(out)) << face;
        EXPECT_NEAR(testkit::signedVolume(out), volume, 1e-9 * volume) << face;
    }
}

TEST(RepairOrientation, FlipNeedsEveryLiveNeighbourOpposite)
{
    // F = (0,1,2) facing +z with three neighbours that have no other neighbour.
    // Two lie folded back (normal -z); the third is tilted about the y axis.
    struct Case {
        float h;
        bool flips;
    } cases[] = {{0.2f, true}, {1.0202f, false}};
    for (const Case& c : cases) {
        std::vector<Vector3> pts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, -1, 0}, {1, 1, 0}, {-1, 0.5f, c.h}};
        // Neighbours wound so that their normals face -z (or tilt down).
        ModelRepairData r(raw(pts, {0, 1, 2, 0, 1, 3, 1, 2, 4, 2, 0, 5}));
        const Face* f = r.faces()[0];
        ASSERT_EQ(f->adjFaceIds.size(), 3u);
        for (uint32_t adj : f->adjFaceIds) EXPECT_EQ(r.faces()[adj]->adjFaceIds.size(), 1u);
        EXPECT_EQ(f->normal.z < 0, c.flips) << c.h;
        expectConsistent(r);
    }
}

TEST(RepairOrientation, FlipKeepsTheFaceRecordAndSkipsDeletedNeighbours)
{
    std::vector<Vector3> pts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, -1, 0}, {1, 1, 0}, {-1, 0.5f, 0.2f}};
    ModelRepairData r(raw(pts, {0, 1, 2, 0, 1, 3, 1, 2, 4, 2, 0, 5}));
    Face* f = r.faces()[0];
    ASSERT_LT(f->normal.z, 0); // flipped while the mesh was built
    const int id = f->id;
    const float perimeter = f->perimeter;
    const FaceIdList adj = f->adjFaceIds;
    f->flip();
    EXPECT_GT(f->normal.z, 0);
    EXPECT_EQ(f->id, id);
    EXPECT_EQ(f->perimeter, perimeter);
    EXPECT_TRUE(f->adjFaceIds == adj);
    expectConsistent(r);

    for (uint32_t a : adj) r.faces()[a]->flags |= FACE_DELETED;
    r.checkFaceNormal();
    EXPECT_GT(f->normal.z, 0); // m = 0: no flip
    for (uint32_t a : adj) r.faces()[a]->flags &= ~uint32_t(FACE_DELETED);
    r.checkFaceNormal();
    EXPECT_LT(f->normal.z, 0);

    // A face with a single neighbour is never turned.
    ModelRepairData pair(raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, -1, 0}}, {0, 1, 2, 0, 1, 3}));
    EXPECT_GT(pair.faces()[0]->normal.z, 0);
    EXPECT_LT(pair.faces()[1]->normal.z, 0);
}

TEST(RepairPieces, LoosePiecesBelowTheLimitAreDeleted)
{
    IndexedMesh m = testkit::merged(strip(9, 0), strip(10, 5));
    ModelRepairData r(toMeshData(m));
    ASSERT_EQ(r.faces().size(), 19u);
    EXPECT_EQ(r.removeIsolateFace(10), 9);
    expectConsistent(r);
    int live = 0;
    for (const Face* f : r.faces()) {
        bool small = f->vertexIds[0] < int(strip(9).vertices.size());
        EXPECT_EQ(f->is(FACE_DELETED), small);
        EXPECT_EQ(f->is(FACE_ISOLATED), small);
        live += !f->is(FACE_DELETED);
    }
    EXPECT_EQ(live, 10);
    // Every point stays.
    EXPECT_EQ(r.points().size(), m.vertices.size());
    // Run again: nothing more goes, and pieces are renumbered from 0.
    EXPECT_EQ(r.removeIsolateFace(10), 0);
    for (const Face* f : r.faces()) {
        if (!f->is(FACE_DELETED)) {
            EXPECT_EQ(f->subModelId, 0);
        }
    }
}

TEST(RepairPieces, SingleTriangleAndWholeSmallMesh)
{
    IndexedMesh m = testkit::merged(testkit::box({0, 0, 0}, {1, 1, 1}), strip(1, 5));
    ModelRepairData r(toMeshData(m));
    EXPECT_EQ(r.removeIsolateFace(10), 1);
    EXPECT_EQ(census(liveMesh(r)).faces, 12);

    ModelRepairData small(toMeshData(strip(6)));
    EXPECT_EQ(small.removeIsolateFace(10), 6);
    EXPECT_EQ(census(liveMesh(small)).faces, 0);
    expectConsistent(small);
}

TEST(RepairPieces, PiecesTouchingAtOneVertexAreSeparate)
{
    // Two strips that share only their first point.
    IndexedMesh a = strip(6, 0, 0);
    IndexedMesh b = strip(6, 0, 0);
    for (auto& v : b.vertices) v = {-v[0], -v[1], v[2]};
    IndexedMesh both = welded(testkit::merged(a, b));
    ASSERT_EQ(both.vertices.size(), a.vertices.size() * 2 - 1);
    ModelRepairData r(toMeshData(both));
    r.subModel();
    std::set<int> pieces;
    for (const Face* f : r.faces()) {
        EXPECT_TRUE(f->is(FACE_VISITED));
        pieces.insert(f->subModelId);
    }
    EXPECT_EQ(pieces, (std::set<int>{0, 1}));
    EXPECT_EQ(r.faces()[0]->subModelId, 0); // numbered by first face in the list
    EXPECT_EQ(r.removeIsolateFace(7), 12);
    EXPECT_EQ(r.removeIsolateFace(7), 0);
}

TEST(RepairIdList, GrowsOntoTheHeapAndBack)
{
    IdList<uint32_t, 3> list;
    EXPECT_EQ(sizeof(list), 16u);
    std::vector<uint32_t> mirror;
    for (uint32_t i = 0; i < 40; ++i) {
        list.push_back(i * 7);
        mirror.push_back(i * 7);
        ASSERT_EQ(std::vector<uint32_t>(list.begin(), list.end()), mirror) << i;
    }
    IdList<uint32_t, 3> copy = list;
    EXPECT_TRUE(copy == list);
    // Erasing down through the inline size moves the ids back into the record.
    while (!mirror.empty()) {
        size_t at = mirror.size() / 2;
        list.erase(list.begin() + at);
        mirror.erase(mirror.begin() + long(at));
        ASSERT_EQ(std::vector<uint32_t>(list.begin(), list.end()), mirror);
    }
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(copy.size(), 40u);
    removeAll(copy, 14u);
    EXPECT_EQ(copy.size(), 39u);
    EXPECT_FALSE(listContains(copy, 14u));
    copy = IdList<uint32_t, 3>();
    EXPECT_TRUE(copy.empty());
}
