// Vertex splitting, face editing and picking on the repair mesh.
#include <cfloat>
#include <cmath>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "ModelRepairData.h"
#include "RepairFixtures.h"

using namespace zqrepair;
using namespace repairtest;

namespace {

// A closed, nearly flat cone ("pancake"): apex at `apex`, ring of n points
// at distance 1 around `axis` (a unit axis vector) and `drop` behind the
// apex, closed by a fan around the ring's centre. With the default drop the
// sides' normals lie within 0.5° of the axis, so all of them (and the base)
// agree to |cos| > 0.999.
void addPancake(RawMesh& m, uint32_t apex, const Vector3& axis, int n, float drop = 0.005f)
{
    Vector3 u = std::fabs(axis.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    u = u - axis * axis.dotProduct(u);
    u.normalise();
    Vector3 w = axis.crossProduct(u);
    const Vector3 base = m.pts[apex] - axis * drop;
    std::vector<uint32_t> ring;
    for (int k = 0; k < n; ++k) {
        float th = 6.2831853f * float(k) / float(n);
        ring.push_back(m.add(base + u * std::cos(th) + w * std::sin(th)));
    }
    uint32_t centre = m.add(base);
    for (int k = 0; k < n; ++k) {
        uint32_t a = ring[k], b = ring[(k + 1) % n];
        m.face(apex, a, b);
        m.face(centre, b, a);
    }
}

} // namespace

TEST(RepairVertices, ConesTouchingAtTheTipAreSplit)
{
    // Six sides facing +z-ish and four facing +x-ish share the apex.
    RawMesh m;
    uint32_t apex = m.add(0, 0, 0);
    addPancake(m, apex, Vector3(0, 0, 1), 6);
    addPancake(m, apex, Vector3(1, 0, 0), 4);
    ModelRepairData r(m.data());
    ASSERT_EQ(r.vertices()[apex]->faceIds.size(), 10u);
    const size_t vertices = r.vertices().size();
    const Vector3 before = r.points()[apex];

    EXPECT_EQ(r.removeNonManiflofVertex(), 0);
    ASSERT_EQ(r.vertices().size(), vertices + 1);
    ASSERT_EQ(r.points().size(), vertices + 1);
    const int32_t added = int32_t(vertices);
    EXPECT_EQ(r.vertices()[apex]->faceIds.size(), 6u);
    ASSERT_EQ(r.vertices()[added]->faceIds.size(), 4u);
    Vector3 mean;
    for (uint32_t fid : r.vertices()[added]->faceIds) {
        const Face* f = r.faces()[fid];
        EXPECT_GE(f->cornerOf(added), 0);
        EXPECT_LT(f->cornerOf(int32_t(apex)), 0);
        EXPECT_GT(f->normal.x, 0.99f); // the four +x sides moved
        mean += f->normal;
    }
    mean = mean * 0.25f;
    const Vector3 offset = r.points()[added] - before;
    EXPECT_NEAR(offset.x, mean.x * 1e-8f, 1e-12f);
    EXPECT_NEAR(offset.y, mean.y * 1e-8f, 1e-12f);
    EXPECT_NEAR(offset.z, mean.z * 1e-8f, 1e-12f);
    expectConsistent(r);

    // Two closed pieces that no longer share a vertex.
    IndexedMesh out = liveMesh(r);
    EXPECT_TRUE(testkit::isWatertight(out));
    r.subModel();
    std::set<int> pieces;
    for (const Face* f : r.faces()) pieces.insert(f->subModelId);
    EXPECT_EQ(pieces.size(), 2u);
    // Once split, nothing splits again.
    r.removeNonManiflofVertex();
    EXPECT_EQ(r.vertices().size(), vertices + 1);
}

TEST(RepairVertices, FanOrderDecidesTheGroups)
{
    // A single steep cone: around its apex the faces are listed so that one
    // face is neither a neighbour of the face before it nor parallel to it,
    // so it forms a group of its own and the manifold apex is split too.
    // (So are the rim vertices, where sides and base meet at 135°.)
    RawMesh m;
    uint32_t apex = m.add(0, 0, 1);
    addPancake(m, apex, Vector3(0, 0, 1), 8, 1.0f);
    ModelRepairData r(m.data());
    const size_t vertices = r.vertices().size();
    r.removeNonManiflofVertex();
    EXPECT_GT(r.vertices().size(), vertices);
    EXPECT_LT(r.vertices()[apex]->faceIds.size(), 8u);
    EXPECT_GT(r.vertices()[apex]->faceIds.size(), 0u);

    // A flat fan (all sides within |cos| 0.999) keeps its apex.
    RawMesh flat;
    apex = flat.add(0, 0, 0);
    addPancake(flat, apex, Vector3(0, 0, 1), 8);
    ModelRepairData f(flat.data());
    const size_t fv = f.vertices().size();
    f.removeNonManiflofVertex();
    EXPECT_EQ(f.vertices().size(), fv);
    EXPECT_TRUE(ModelRepairData::compareSortFaceLoop({1, 2, 3}, {4}));
    EXPECT_FALSE(ModelRepairData::compareSortFaceLoop({4}, {1, 2}));
}

TEST(RepairEditing, PickAlongARay)
{
    // Two parallel squares at z = 0 and z = 1.
    RawMesh m;
    for (float z : {0.0f, 1.0f}) {
        uint32_t a = m.add(0, 0, z), b = m.add(1, 0, z), c = m.add(1, 1, z), d = m.add(0, 1, z);
        m.face(a, b, c);
        m.face(a, c, d);
    }
    ModelRepairData r(m.data());
    EXPECT_EQ(r.getPickedFaceInfo(), "no picked");
    EXPECT_EQ(r.getFacesCount(), 4);
    float dist = 0;
    Vector3 hit, normal;
    // From above: the upper square, at distance 4.
    ASSERT_TRUE(r.pickFace(Ray(Vector3(0.7f, 0.2f, 5), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_FLOAT_EQ(dist, 4.0f);
    EXPECT_FLOAT_EQ(hit.z, 1.0f);
    ASSERT_NE(r.pickedFace(), nullptr);
    const Face* upper = r.pickedFace();
    EXPECT_EQ(r.points()[upper->vertexIds[0]].z, 1.0f);
    char expect[160];
    std::snprintf(expect, sizeof(expect), "ID:%d Vid: %d, %d, %d, Eid: %d, %d, %d", upper->id, upper->vertexIds[0],
                  upper->vertexIds[1], upper->vertexIds[2], upper->edgeIds[0], upper->edgeIds[1], upper->edgeIds[2]);
    EXPECT_EQ(r.getPickedFaceInfo(), expect);
    // From below both sides count: the lower square.
    ASSERT_TRUE(r.pickFace(Ray(Vector3(0.7f, 0.2f, -5), Vector3(0, 0, 1)), dist, hit, normal));
    EXPECT_FLOAT_EQ(hit.z, 0.0f);
    const Face* lower = r.pickedFace();
    EXPECT_NE(lower, upper);
    // A miss leaves the pick as it was.
    EXPECT_FALSE(r.pickFace(Ray(Vector3(5, 5, 5), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_EQ(r.pickedFace(), lower);
    EXPECT_EQ(dist, FLT_MAX);
    // Hidden faces are passed through; the upper square is found behind them.
    ASSERT_TRUE(r.hideFace());
    ASSERT_TRUE(lower->is(FACE_HIDDEN));
    ASSERT_TRUE(r.pickFace(Ray(Vector3(0.7f, 0.2f, -5), Vector3(0, 0, 1)), dist, hit, normal));
    EXPECT_FLOAT_EQ(hit.z, 1.0f);
    ASSERT_TRUE(r.showAll());
    for (const Face* f : r.faces()) EXPECT_FALSE(f->is(FACE_HIDDEN));
}

TEST(RepairEditing, DeleteHideAndShow)
{
    RawMesh m;
    uint32_t a = m.add(0, 0, 0), b = m.add(1, 0, 0), c = m.add(0, 1, 0);
    m.face(a, b, c);
    ModelRepairData r(m.data());
    EXPECT_TRUE(r.delSelFace()); // nothing picked: nothing happens
    EXPECT_EQ(r.getFacesCount(), 1);
    float dist;
    Vector3 hit, normal;
    ASSERT_TRUE(r.pickFace(Ray(Vector3(0.2f, 0.2f, 1), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_TRUE(r.delSelFace());
    EXPECT_EQ(r.getFacesCount(), 0);
    for (const Edge* e : r.edges()) EXPECT_TRUE(e->is(EDGE_DELETED));
    for (const Vertex* v : r.vertices()) EXPECT_TRUE(v->edgeIds.empty());
    EXPECT_TRUE(r.delSelFace());
    EXPECT_EQ(r.pickedFace(), r.faces()[0]);
    expectConsistent(r);

    // Hiding takes the picked face and its neighbours, deleted or not.
    ModelRepairData box(toMeshData(testkit::box({0, 0, 0}, {1, 1, 1})));
    ASSERT_TRUE(box.pickFace(Ray(Vector3(0.3f, 0.6f, 5), Vector3(0, 0, -1)), dist, hit, normal));
    Face* picked = box.pickedFace();
    box.faces()[picked->adjFaceIds[0]]->flags |= FACE_DELETED | FACE_HIDDEN;
    box.hideFace();
    int hidden = 0;
    for (const Face* f : box.faces()) hidden += f->is(FACE_HIDDEN);
    EXPECT_EQ(hidden, 4);
    box.showAll();
    hidden = 0;
    for (const Face* f : box.faces()) hidden += f->is(FACE_HIDDEN);
    EXPECT_EQ(hidden, 1); // the deleted neighbour keeps its bit
}

TEST(RepairEditing, TurningAFaceTurnsItsPiece)
{
    IndexedMesh sphere = testkit::uvSphere({0, 0, 0}, 2, 16, 8);
    ModelRepairData r(toMeshData(sphere));
    float dist;
    Vector3 hit, normal;
    ASSERT_TRUE(r.pickFace(Ray(Vector3(0.1f, 0.2f, 5), Vector3(0, 0, -1)), dist, hit, normal));
    r.antiFaceNormal();
    IndexedMesh out = liveMesh(r);
    EXPECT_TRUE(testkit::isWatertight(out));
    EXPECT_NEAR(testkit::signedVolume(out), -testkit::signedVolume(sphere), 1e-4);
    expectConsistent(r);
    // And back again.
    r.antiFaceNormal();
    EXPECT_NEAR(testkit::signedVolume(liveMesh(r)), testkit::signedVolume(sphere), 1e-4);

    // Nothing picked: only the visit bits change.
    ModelRepairData none(toMeshData(sphere));
    none.antiFaceNormal();
    EXPECT_NEAR(testkit::signedVolume(liveMesh(none)), testkit::signedVolume(sphere), 1e-4);
}

TEST(RepairEditing, AddFaceOnThreePickedVertices)
{
    IndexedMesh open = withoutFaces(testkit::box({0, 0, 0}, {1, 1, 1}), {3}); // (5, 7, 6) missing
    ModelRepairData r(toMeshData(open));
    const int faces = r.getFacesCount();
    r.pickedVertices() = {5, 7};
    r.addFace();
    EXPECT_EQ(r.getFacesCount(), faces); // two picks: nothing
    EXPECT_EQ(r.pickedVertices().size(), 2u);
    r.pickedVertices() = {5, 7, 5};
    r.addFace();
    EXPECT_EQ(r.getFacesCount(), faces);
    EXPECT_TRUE(r.pickedVertices().empty());
    r.pickedVertices() = {5, 7, 6};
    r.addFace();
    EXPECT_EQ(r.getFacesCount(), faces + 1);
    EXPECT_TRUE(r.pickedVertices().empty());
    const Face* added = r.faces().back();
    EXPECT_EQ(added->vertexIds[0], 5);
    EXPECT_EQ(added->vertexIds[1], 7);
    EXPECT_EQ(added->vertexIds[2], 6);
    EXPECT_TRUE(testkit::isWatertight(liveMesh(r)));
    expectConsistent(r);
}

class RepairPickGl : public testkit::GlTest {};

TEST_F(RepairPickGl, SelectsTheVertexUnderTheCursor)
{
    RawMesh m;
    uint32_t a = m.add(0, 0, 0), b = m.add(1.5f, 0, 0), c = m.add(0, 1.5f, 0);
    m.face(a, b, c);
    ModelRepairData r(m.data());
    glViewport(0, 0, gl->width(), gl->height());
    Matrix4 view;
    view.lookAt(Vector3(0, 0, 5), Vector3(0, 0, 0), Vector3(0, 1, 0));
    const Vector2 centre(float(gl->width()) / 2, float(gl->height()) / 2);
    Vector3 point(9, 9, 9);
    ASSERT_TRUE(r.pickFacePnt(centre, point, 1.0f, 0.1f, 100.0f, view));
    EXPECT_EQ(point, r.points()[a]);
    ASSERT_EQ(r.pickedVertices().size(), 1u);
    EXPECT_EQ(r.pickedVertices()[0], int(a));
    // The same vertex again: still true, listed once.
    ASSERT_TRUE(r.pickFacePnt(centre, point, 1.0f, 0.1f, 100.0f, view));
    EXPECT_EQ(r.pickedVertices().size(), 1u);
    // A corner of the window: no vertex near it.
    EXPECT_FALSE(r.pickFacePnt(Vector2(1, 1), point, 1.0f, 0.1f, 100.0f, view));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
