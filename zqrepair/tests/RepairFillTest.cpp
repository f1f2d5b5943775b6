// Hole filling by ear cutting, and the front list it works on.
#include <cfloat>
#include <cstdlib>

#include <gtest/gtest.h>

#include "DList.h"
#include "FillHole.h"
#include "RepairMath.h"
#include "ModelRepairData.h"
#include "RepairFixtures.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

int deletions = 0;
void countingDelete(void* p)
{
    ++deletions;
    delete static_cast<int*>(p);
}

int compareInts(const void* a, const void* b)
{
    int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

} // namespace

TEST(RepairFill, MeshWithoutHolesRunsOnePass)
{
    ModelRepairData r(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    testing::internal::CaptureStdout();
    EXPECT_EQ(r.fillHole(), 0);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ModelRepairData::fillHole --- 0\n"), std::string::npos);
    EXPECT_NE(log.find("hole num = 0\n"), std::string::npos);
    EXPECT_EQ(log.find("ModelRepairData::fillHole --- 1\n"), std::string::npos);
    EXPECT_EQ(liveFaces(r), 12);
}

TEST(RepairFill, SquareHoleTakesTwoFaces)
{
    IndexedMesh open = withoutFaces(testkit::box({0, 0, 0}, {2, 1, 1}), {2, 3});
    ModelRepairData r(toMeshData(open));
    ASSERT_EQ(r.findHole(), 1);
    EXPECT_EQ(r.fillHole(), 0);
    EXPECT_EQ(liveFaces(r), 12);
    IndexedMesh out = liveMesh(r);
    EXPECT_TRUE(testkit::isWatertight(out));
    EXPECT_NEAR(testkit::signedVolume(out), 2.0, 1e-6);
    expectConsistent(r);
}

TEST(RepairFill, LargePlanarHoleTakesNMinusTwoFaces)
{
    for (int n : {5, 12, 48}) {
        IndexedMesh cyl = testkit::cylinder(0, 0, 0, 3, 4, n);
        IndexedMesh open = withoutFan(cyl, uint32_t(2 * n + 1)); // the top centre
        ModelRepairData r(toMeshData(open));
        const int before = liveFaces(r);
        ASSERT_EQ(r.findHole(), 1);
        EXPECT_EQ(r.fillHole(), 0);
        EXPECT_EQ(liveFaces(r), before + n - 2) << n;
        IndexedMesh out = liveMesh(r);
        EXPECT_TRUE(testkit::isWatertight(out)) << n;
        EXPECT_NEAR(testkit::signedVolume(out), testkit::signedVolume(cyl), 1e-4) << n;
        expectConsistent(r);
    }
}

TEST(RepairFill, FrontOfThreeGivesOneClosedFace)
{
    const IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 1, 12, 6);
    ModelRepairData r(toMeshData(withoutFaces(sphere, {20})));
    const uint32_t* t = &sphere.indices[60];
    std::vector<uint32_t> loop = {t[0], t[2], t[1]};
    const int before = liveFaces(r);
    FillHole filler(&r, {loop});
    ASSERT_EQ(filler.holeLists().size(), 1u);
    EXPECT_EQ(filler.holeLists()[0]->count, 3u);
    EXPECT_EQ(filler.fillAllHole(), 1);
    EXPECT_EQ(liveFaces(r), before + 1);
    EXPECT_TRUE(testkit::isWatertight(liveMesh(r)));
    expectConsistent(r);

    // A loop whose vertices are not joined by open edges is left out.
    FillHole none(&r, {{0, 1, 2}});
    EXPECT_TRUE(none.holeLists().empty());
}

namespace {

// An open ring of four faces around the loop A–V–B–W, where A and B lie at
// one point and V and W at another: every ear has its two neighbours at
// one point.
RawMesh pinchedRing()
{
    RawMesh m;
    uint32_t a = m.add(0, 0, 0), v = m.add(1, 0, 0), b = m.add(0, 0, 0), w = m.add(1, 0, 0);
    uint32_t x1 = m.add(0.5f, -1, 0), x2 = m.add(0.5f, 1, 0), x3 = m.add(0.5f, -1, 1), x4 = m.add(0.5f, 1, 1);
    m.face(v, a, x1);
    m.face(b, v, x2);
    m.face(w, b, x3);
    m.face(a, w, x4);
    return m;
}

} // namespace

TEST(RepairFill, EarsBetweenCoincidentNeighboursAreNeverCut)
{
    RawMesh m = pinchedRing();
    ModelRepairData r(m.data());
    FillHole filler(&r, {{0, 1, 2, 3}});
    ASSERT_EQ(filler.holeLists().size(), 1u);
    const DList* front = filler.holeLists()[0];
    for (Node* n = front->head; n; n = n->next) {
        const Node* p = n->prev ? n->prev : front->tail;
        const Node* q = n->next ? n->next : front->head;
        EXPECT_EQ(filler.getAngleForTriangulation(front, n, p, q), FLT_MAX);
    }
    const int before = liveFaces(r);
    EXPECT_EQ(filler.fillAllHole(), 0);
    EXPECT_EQ(liveFaces(r), before);
    EXPECT_EQ(front->count, 4u);
}

TEST(RepairFill, CoplanarOverlappingEarIsPenalised)
{
    // Front P, V, N in the plane z = 0 with a right angle at V. The face on
    // V–N has its far corner X on the same side as P, so the ear would lie
    // over it.
    RawMesh m;
    uint32_t p = m.add(0, 1, 0), v = m.add(0, 0, 0), n = m.add(1, 0, 0);
    uint32_t x = m.add(0.5f, 0.5f, 0), y = m.add(-1, 0.5f, 0), z = m.add(1, 1.5f, 0.5f);
    m.face(v, n, x); // on V–N
    m.face(p, v, y); // on P–V
    m.face(n, p, z); // on N–P
    ModelRepairData r(m.data());
    FillHole filler(&r, {{p, v, n}});
    ASSERT_EQ(filler.holeLists().size(), 1u);
    const DList* front = filler.holeLists()[0];
    const Node* nodeP = front->getNode(0);
    const Node* nodeV = front->getNode(1);
    const Node* nodeN = front->getNode(2);
    float angle = filler.getAngleForTriangulation(front, nodeV, nodeP, nodeN);
    EXPECT_FLOAT_EQ(angle, Math::HALF_PI + 2 * Math::PI);

    // Moving X to the far side of V–N removes the penalty.
    r.points()[x] = Vector3(0.5f, -0.5f, 0);
    r.faces()[0]->calNormal();
    for (Face* f : r.faces()) f->calNormal();
    float plain = filler.getAngleForTriangulation(front, nodeV, nodeP, nodeN);
    EXPECT_LT(plain, Math::PI * 2);
}

TEST(RepairFill, VertexMeasures)
{
    ModelRepairData r(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    // Corner 0 of the box: three faces meet at right angles (two triangles on
    // some sides); the angle-weighted normal points along (-1, -1, -1).
    Vector3 n = r.calVertexNormalAngleAverage(0);
    EXPECT_NEAR(n.x, -0.57735f, 1e-4f);
    EXPECT_NEAR(n.y, -0.57735f, 1e-4f);
    EXPECT_NEAR(n.z, -0.57735f, 1e-4f);
    const Face* f = r.faces()[r.vertices()[0]->faceIds[0]];
    float c = r.getVertexAngleCos(f, 0);
    EXPECT_TRUE(std::fabs(c) < 1e-6f || std::fabs(c - 0.70710677f) < 1e-6f);
    EXPECT_EQ(r.getVertexAngleCos(f, 7), 0.0f);

    FillHole filler(&r, {});
    Vector3 lap = filler.getLapacianCoord(r.vertices()[0]);
    EXPECT_EQ(lap, r.vertices()[0]->lapacianCoord);
    EXPECT_GT(lap.x, 0); // the neighbours' mean lies inside the box
    EXPECT_GT(lap.y, 0);
    EXPECT_GT(lap.z, 0);
}

TEST(RepairDList, PositionsRemovalAndSort)
{
    deletions = 0;
    {
        DList list(countingDelete);
        EXPECT_EQ(list.getNode(0), nullptr);
        int* a = new int(3);
        int* b = new int(1);
        int* c = new int(2);
        list.appendTail(a);
        list.appendHead(b);
        list.insertAfter(list.head, c); // b, c, a
        EXPECT_EQ(list.count, 3u);
        EXPECT_EQ(list.getNode(3), nullptr);
        EXPECT_EQ(list.getNode(2)->data, a);
        EXPECT_EQ(list.containsNode(c), list.getNode(1));
        EXPECT_EQ(list.removeNode(b), 1); // the head is position 1
        EXPECT_EQ(deletions, 1);
        EXPECT_EQ(list.removeNode(b), 0);
        EXPECT_EQ(list.head->data, c);
        EXPECT_EQ(list.tail->data, a);
        EXPECT_EQ(list.removeNode(5u), 0);

        // Two elements in descending order come out ascending, both kept.
        DList two(countingDelete);
        int* big = new int(9);
        int* small = new int(-4);
        two.appendTail(big);
        two.appendTail(small);
        EXPECT_EQ(two.sort(compareInts), 0);
        EXPECT_EQ(two.head->data, small);
        EXPECT_EQ(two.tail->data, big);
        EXPECT_EQ(two.count, 2u);
        EXPECT_EQ(two.head->next, two.tail);
        EXPECT_EQ(two.tail->prev, two.head);

        // Shared element pointers are deleted by their owner only.
        list.appendList(two);
        EXPECT_EQ(list.count, 4u);
        EXPECT_EQ(list.head->data, small);
        void** arr = list.toArray();
        ASSERT_NE(arr, nullptr);
        EXPECT_EQ(arr[3], a);
        std::free(arr);

        Node* popped = list.popHead();
        EXPECT_EQ(popped->data, small);
        EXPECT_EQ(list.count, 3u);
        delete popped; // not owned by the list any more

        EXPECT_EQ(list.joinTailList(two), 2u);
        EXPECT_EQ(two.count, 0u);
        EXPECT_EQ(list.tail->data, big);
    }
    // b, c, a, small, big deleted once each; the borrowed copy of big was not.
    EXPECT_EQ(deletions, 5);

    DList freed;
    void* raw = std::malloc(16);
    freed.appendTail(raw);
    freed.appendTail(std::malloc(8));
    freed.freeNode(raw);
    EXPECT_EQ(freed.count, 1u);
    freed.freeNodes();
    EXPECT_EQ(freed.count, 0u);
    EXPECT_EQ(freed.head, nullptr);
}
