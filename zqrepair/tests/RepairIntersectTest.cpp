// Pairs of faces that cut through or fold onto each other, and their removal.
#include <set>

#include <gtest/gtest.h>

#include "Intersect.h"
#include "ModelRepairData.h"
#include "RepairFixtures.h"
#include "SpatialHash.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

// Holds a point array and two faces built on it; each face is constructed with the address of pts,
// so pts is declared first and is therefore destroyed after f0 and f1.
struct FacePair {
    PointArray pts;
    std::unique_ptr<Face> f0, f1;
    FacePair(std::vector<Vector3> p, std::array<int, 3> a, std::array<int, 3> b)
    {
        // The points are copied into pts before either face is made, so every index in a and b
        // must be below p.size().
        pts.assign(p.begin(), p.end());
        f0 = std::make_unique<Face>(&pts, a[0], a[1], a[2]);
        f1 = std::make_unique<Face>(&pts, b[0], b[1], b[2]);
        // Normals are computed here, so the pair tests receive faces with their normals already
        // set.
        f0->calNormal();
        f1->calNormal();
    }
};

// A box with a face F on its top edge 4–5 that dives through the box and
// leaves it through the side y = 1 at height zOut.
IndexedMesh boxWithDivingFace(double zOut)
{
    // Taking the edge 4–5 at y = 0 and z = 1, the face's middle line runs from (0.5, 0, 1) to the
    // new point and reaches y = 1 halfway, at z = (1 + 2·zOut − 1)/2 = zOut; zOut = 0.6 puts the
    // point at z = 0.2.
    IndexedMesh m = testkit::box({0, 0, 0}, {1, 1, 1});
    m.vertices.push_back({0.5, 2, 2 * zOut - 1});
    // The new point takes index 8, the first past the box's eight corners, so this triangle is the
    // only face using it and faceOnPoint(r, 8) finds it later.
    m.indices.insert(m.indices.end(), {5u, 4u, 8u});
    return m;
}

} // namespace

// Cases are grouped by how many corners the two faces share (three, one edge, one corner, none),
// because a shared corner or edge alone must not count as an intersection.
TEST(RepairIntersect, PairTestsByTheCornersShared)
{
    const Vector3 o(0, 0, 0), a(2, 0, 0), b(0, 2, 0);
    struct Case {
        const char* name;
        std::vector<Vector3> pts;
        std::array<int, 3> f0, f1;
        bool expected;
    } cases[] = {
        {"same three corners", {o, a, b}, {0, 1, 2}, {2, 0, 1}, true},
        {"coplanar, one edge, folded", {o, a, b, {1.5f, 0.3f, 0}}, {0, 1, 2}, {1, 0, 3}, true},
        {"coplanar, one edge, flat strip", {o, a, b, {1, -1, 0}}, {0, 1, 2}, {1, 0, 3}, false},
        {"one edge at 90 degrees", {o, a, b, {1, 0, 1}}, {0, 1, 2}, {1, 0, 3}, false},
        {"one corner, planes at an angle, apart", {o, a, b, {-1, 0, 1}, {-1, -1, 1}}, {0, 1, 2}, {0, 3, 4}, false},
        {"one corner, far edge through the face", {o, a, b, {0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}}, {0, 1, 2}, {0, 3, 4}, true},
        {"one corner, coplanar, overlapping", {o, a, b, {1, 0.2f, 0}, {0.2f, 1, 0}}, {0, 1, 2}, {0, 3, 4}, true},
        {"one corner, coplanar, touching there only", {o, a, b, {-1, 0, 0}, {0, -1, 0}}, {0, 1, 2}, {0, 3, 4}, false},
        {"no corner, crossing", {o, a, b, {0.3f, 0.3f, -1}, {0.3f, 0.3f, 1}, {1, 0.2f, 0}}, {0, 1, 2}, {3, 4, 5}, true},
        {"no corner, parallel planes", {o, a, b, {0, 0, 1}, {2, 0, 1}, {0, 2, 1}}, {0, 1, 2}, {3, 4, 5}, false},
        {"no corner, coplanar, overlapping", {o, a, b, {0.2f, 0.2f, 0}, {3, 0.2f, 0}, {0.2f, 3, 0}}, {0, 1, 2}, {3, 4, 5}, true},
        {"no corner, coplanar, apart", {o, a, b, {3, 3, 0}, {4, 3, 0}, {3, 4, 0}}, {0, 1, 2}, {3, 4, 5}, false},
        {"no corner, steep, touching the plane at a corner", {o, a, b, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 1}, {1, 1.5f, 1}},
         {0, 1, 2}, {3, 4, 5}, false},
        {"no corner, steep, beside", {o, a, b, {3, 3, -1}, {3, 3, 1}, {4, 3, 0}}, {0, 1, 2}, {3, 4, 5}, false},
    };
    // Both argument orders are checked, so a result that depends on which face comes first fails
    // here.
    for (const Case& c : cases) {
        FacePair p(c.pts, c.f0, c.f1);
        EXPECT_EQ(Intersect::testFaceFaceIntersection(p.f0.get(), p.f1.get()), c.expected) << c.name;
        EXPECT_EQ(Intersect::testFaceFaceIntersection(p.f1.get(), p.f0.get()), c.expected) << c.name << " (swapped)";
    }
}

TEST(RepairIntersect, SegmentLineAndBoxTests)
{
    // The second face shares only the edge 0–1 with f0 and is used just for the shared-corner
    // count at the end.
    FacePair p({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {9, 9, 9}}, {0, 1, 2}, {0, 1, 3});
    const Face* f = p.f0.get();
    EXPECT_TRUE(Intersect::intersectionOfSegment2Triangle({0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, f));
    // The segment starts at z = 0.1, above the plane z = 0, so it never reaches the face.
    EXPECT_FALSE(Intersect::intersectionOfSegment2Triangle({0.5f, 0.5f, 0.1f}, {0.5f, 0.5f, 1}, f));
    // (1.5, 1.5) lies outside the triangle with legs of length 2, because 1.5 + 1.5 > 2.
    EXPECT_FALSE(Intersect::intersectionOfSegment2Triangle({1.5f, 1.5f, -1}, {1.5f, 1.5f, 1}, f));
    Vector3 hit;
    Box3 box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // A line starting inside the box reports its own origin as the hit.
    EXPECT_TRUE(Intersect::intersectionOfLine2Box(box, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hit));
    EXPECT_EQ(hit, Vector3(0.5f, 0.5f, 0.5f));
    // From x = −1 along +x the line enters the box at x = 0.
    EXPECT_TRUE(Intersect::intersectionOfLine2Box(box, {-1, 0.5f, 0.5f}, {1, 0, 0}, hit));
    EXPECT_EQ(hit, Vector3(0, 0.5f, 0.5f));
    // Pointing away from the box gives no hit, so the line is treated as a ray from its origin.
    EXPECT_FALSE(Intersect::intersectionOfLine2Box(box, {-1, 0.5f, 0.5f}, {-1, 0, 0}, hit));
    EXPECT_FALSE(Intersect::intersectionOfLine2Box(box, {-1, 3, 0.5f}, {1, 0, 0}, hit));
    // Parallel to the face: no hit.
    EXPECT_FALSE(Intersect::intersectionOfLine2Triangle(f, {-1, 0.5f, 0}, {1, 0, 0}));
    // Receives the shared point indices in its first entries, here 0 then 1.
    int32_t shared[3];
    EXPECT_EQ(Intersect::getSharedVertexCount(p.f0.get(), p.f1.get(), shared), 2);
    EXPECT_EQ(shared[0], 0);
    EXPECT_EQ(shared[1], 1);
}

TEST(RepairIntersect, CellCountsAimAtOneCellPerFace)
{
    struct Case {
        size_t count;
        Vector3 size;
        Vector3 cells;
    } cases[] = {
        {1000, {10, 10, 10}, {10, 10, 10}},
        {100, {4, 1, 0}, {20, 5, 1}},
        {7, {5, 0, 0}, {7, 1, 1}},
        {9, {0, 0, 0}, {1, 1, 1}},
        {1, {1, 0.5f, 0.001f}, {12, 6, 1}},
    };
    for (const Case& c : cases) {
        Vector3 cells;
        // The counts come back through the third argument, not as a return value.
        SpatialHash::BestDim(c.count, c.size, cells);
        EXPECT_EQ(cells, c.cells) << c.count;
    }
}

TEST(RepairIntersect, HashQueryFindsOverlappingBoxesOnce)
{
    ModelRepairData r(toMeshData(testkit::uvSphere({0, 0, 0}, 1, 24, 12)));
    // A null Box3 is passed as the bound, and the hash is still required to be valid.
    SpatialHash hash(r.faces(), Box3());
    ASSERT_TRUE(hash.isValid());
    // Every face is stored at least once; a count above the face total allows a face to sit in
    // more than one cell.
    EXPECT_GE(hash.entries(), r.faces().size());
    Face* e = r.faces()[100];
    // e is marked as queried, and the query must leave it out of the results (checked below),
    // while a face found in several cells must appear only once.
    e->flags |= FACE_QUERIED;
    std::vector<Face*> found;
    hash.query(SpatialHash::faceBox(e), found);
    std::set<Face*> unique(found.begin(), found.end());
    EXPECT_EQ(unique.size(), found.size());
    EXPECT_EQ(unique.count(e), 0u);
    // Exactly the faces whose boxes touch e's box.
    const Box3 eb = SpatialHash::faceBox(e);
    size_t expected = 0;
    // A brute-force count over all faces gives the exact number the hash query must return.
    for (Face* f : r.faces())
        if (f != e && SpatialHash::faceBox(f).overlaps(eb))
            ++expected;
    EXPECT_EQ(found.size(), expected);
    // Each edge neighbour shares an edge with e, so its box must overlap e's box and it must be
    // found.
    for (uint32_t adj : e->adjFaceIds) EXPECT_EQ(unique.count(r.faces()[adj]), 1u);
    // The query marks every face it returns as visited.
    for (Face* f : found) EXPECT_TRUE(f->is(FACE_VISITED));
}

TEST(RepairIntersect, CleanShellLosesNothing)
{
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 1, 24, 12);
    ModelRepairData r(toMeshData(sphere));
    EXPECT_EQ(r.removeSelfInterSectFace(), 0);
    EXPECT_EQ(r.getFacesCount(), int(sphere.triangleCount()));
    for (const Face* f : r.faces()) {
        // After the pass every face carries FACE_QUERIED and no face has a partner, so the pass
        // visits the whole shell and finds nothing.
        EXPECT_TRUE(f->is(FACE_QUERIED));
        EXPECT_TRUE(f->intersectFaceIds.empty());
    }
    // Two shells passing through each other are separate pieces: never tested.
    IndexedMesh two = testkit::merged(sphere, testkit::uvSphere({0.5, 0, 0}, 1, 24, 12));
    ModelRepairData t(toMeshData(two));
    EXPECT_EQ(t.removeSelfInterSectFace(), 0);

    // One point and no faces: nothing to test, and the removal count is zero.
    ModelRepairData empty(RawMesh{{{0, 0, 0}}, {}}.data());
    EXPECT_EQ(empty.removeSelfInterSectFace(), 0);
}

TEST(RepairIntersect, CrossingFacesInsideOneShellAreRemoved)
{
    // F leaves the box across both triangles of the side y = 1: two partners,
    // gone in the first pass; the partners stay.
    {
        IndexedMesh m = boxWithDivingFace(0.6);
        ModelRepairData r(toMeshData(m));
        EXPECT_EQ(r.removeSelfInterSectFace(), 1);
        const Face* diving = faceOnPoint(r, 8); // F
        ASSERT_NE(diving, nullptr);
        EXPECT_TRUE(diving->is(FACE_DELETED));
        // F keeps both partner ids after deletion, while the partners' own lists end empty.
        EXPECT_EQ(diving->intersectFaceIds.size(), 2u);
        for (uint32_t partner : diving->intersectFaceIds) {
            EXPECT_FALSE(r.faces()[partner]->is(FACE_DELETED));
            EXPECT_TRUE(r.faces()[partner]->intersectFaceIds.empty());
        }
        // With F gone, the box's own twelve faces still close the mesh.
        EXPECT_TRUE(testkit::isWatertight(liveMesh(r)));
        expectConsistent(r);
    }
    // High up, F crosses one triangle only: a pair of single partners, and
    // the first of the pair (F, the longer) goes in the second pass.
    {
        // zOut = 0.95 puts the new point at z = 0.9, so F crosses y = 1 at z = 0.95, close to the
        // top.
        IndexedMesh m = boxWithDivingFace(0.95);
        ModelRepairData r(toMeshData(m));
        EXPECT_EQ(r.removeSelfInterSectFace(), 1);
        const Face* diving = faceOnPoint(r, 8); // F
        ASSERT_NE(diving, nullptr);
        EXPECT_TRUE(diving->is(FACE_DELETED));
        ASSERT_EQ(diving->intersectFaceIds.size(), 1u);
        EXPECT_FALSE(r.faces()[diving->intersectFaceIds[0]]->is(FACE_DELETED));
        // Thirteen faces in, F removed: the box's twelve remain.
        EXPECT_EQ(r.getFacesCount(), 12);
    }
}

TEST(RepairIntersect, SortPutsMostPartnersFirst)
{
    // The ids 7 and 8 are never looked up: the comparison reads only the list sizes and the
    // perimeters.
    PointArray pts{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 3, 0}};
    Face a(&pts, 0, 1, 2), b(&pts, 0, 1, 3);
    // The perimeters are set by hand, so the tie-break below has known values.
    a.perimeter = 1;
    b.perimeter = 2;
    a.intersectFaceIds.push_back(7);
    // a has one partner and b none, so a sorts first despite its shorter perimeter.
    EXPECT_TRUE(ModelRepairData::compareSortIntersectFaceCount(&a, &b));
    b.intersectFaceIds.push_back(8);
    EXPECT_TRUE(ModelRepairData::compareSortIntersectFaceCount(&b, &a)); // equal counts: longer first
    EXPECT_FALSE(ModelRepairData::compareSortIntersectFaceCount(&a, &b));
}
