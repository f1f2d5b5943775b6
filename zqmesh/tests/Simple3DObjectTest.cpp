/*
 * Tests the shapes made by Simple3DObject in four ways. The first is geometry: closed shapes must
 * be watertight, wound outward, and match closed-form volume and area. The second is the open
 * border of a half sphere. The third is the vertex and triangle counts, including segment counts
 * that get raised or produce empty meshes. The last is the exact vertex and index order. Each mesh
 * is checked either directly through its Mesh accessors or after conversion by testkit::fromMesh
 * into an IndexedMesh, which the testkit measures.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Simple3DObject.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

using namespace zqmesh;

namespace {

const double kPi = 3.14159265358979323846;

// Area of a regular n-gon inscribed in a circle of radius r.
double ngonArea(int n, double r) { return 0.5 * n * r * r * std::sin(2 * kPi / n); }

// One closed primitive with its expected volume and surface area. The tolerance is relative, so
// the allowed error is value times tolerance. It is 1e-6 or 1e-5 for the flat-faced shapes, whose
// formulas are exact, and 2e-3 for curved ones, whose faceted surface only approaches the smooth
// value.
struct Closed {
    std::string name;
    std::function<MeshPtr()> make;
    double volume;
    double area;
    double tolerance; // relative, the faceting error
};

// Each triangle's stored normal must be unit length and point the same way as the cross product of
// its edges b−a and c−a, so the stored normals agree with the counter-clockwise winding.
void expectNormalsMatchWinding(const Mesh& m, const std::string& name)
{
    ASSERT_EQ(m.normals().size(), m.triangleCount()) << name;
    for (unsigned t = 0; t < m.triangleCount(); ++t) {
        Vector3 a, b, c;
        m.getTriangle(t, a, b, c);
        Vector3 raw = (b - a).crossProduct(c - a);
        // Near-degenerate triangles, such as slivers at a pole, have no reliable winding direction
        // and are skipped.
        if (raw.length() < 1e-6f)
            continue;
        EXPECT_NEAR(m.normals()[t].length(), 1.0f, 1e-5f) << name << " triangle " << t;
        // A dot product above 0.999 allows only about 2.6 degrees between the stored normal and
        // the winding normal.
        EXPECT_GT(m.normals()[t].dotProduct(raw.normalisedCopy()), 0.999f) << name << " triangle " << t;
    }
}

TEST(Simple3DObject, ClosedPrimitivesAreWatertightOutwardAndMeasureRight)
{
    // r, h and R repeat the literal arguments inside the lambdas so the formulas below read in
    // terms of them.
    const double r = 5, h = 12, R = 20;
    // The cylinder cases use the exact prism formulas, not πr². For 4 segments of radius 5,
    // ngonArea gives 0.5·4·25·sin(π/2) = 50. The volume is then 50·12 = 600. The area is two caps
    // of 50, plus four sides with chord 2·5·sin(π/4) ≈ 7.07 and height 12, totalling about 439.4.
    // For the frustum with radii 3 and 5, the slant is √(12²+2²). For the cone, it is √(12²+5²) =
    // 13.
    const Closed cases[] = {
        {"cube", [] { return Simple3DObject::makeCube(10); }, 1000, 600, 1e-6},
        {"cylinder 4", [] { return Simple3DObject::makeCylinder(5, 12, 3); }, ngonArea(4, r) * h,
         2 * ngonArea(4, r) + 4 * 2 * r * std::sin(kPi / 4) * h, 1e-5},
        {"cylinder 64", [] { return Simple3DObject::makeCylinder(5, 12, 64); }, ngonArea(64, r) * h,
         2 * ngonArea(64, r) + 64 * 2 * r * std::sin(kPi / 64) * h, 1e-5},
        {"sphere", [] { return Simple3DObject::makeSphere(5, 128, 64); }, 4.0 / 3 * kPi * r * r * r,
         4 * kPi * r * r, 2e-3},
        {"torus", [] { return Simple3DObject::makeTorus(20, 5, 96, 192); }, 2 * kPi * kPi * R * r * r,
         4 * kPi * kPi * R * r, 2e-3},
        {"closed half sphere", [] { return Simple3DObject::makeSemiSphere(5, 128, true); },
         2.0 / 3 * kPi * r * r * r, 3 * kPi * r * r, 2e-3},
        {"frustum", [] { return Simple3DObject::makeFrustum(3, 5, 12, 128, false, false); },
         kPi * h / 3 * (9 + 15 + 25), kPi * (9 + 25) + kPi * (3 + 5) * std::sqrt(h * h + 4), 2e-3},
        {"rounded frustum", [] { return Simple3DObject::makeFrustum(3, 5, 12, 128, true, true); },
         kPi * h / 3 * (9 + 15 + 25) + 2.0 / 3 * kPi * (27 + 125),
         2 * kPi * (9 + 25) + kPi * (3 + 5) * std::sqrt(h * h + 4), 2e-3},
        {"cone", [] { return Simple3DObject::makeFrustum(0, 5, 12, 128, false, false); }, kPi * h / 3 * 25,
         kPi * 25 + kPi * 5 * 13, 2e-3},
    };
    for (const auto& c : cases) {
        MeshPtr m = c.make();
        testkit::IndexedMesh im = testkit::fromMesh(*m);
        EXPECT_TRUE(testkit::isWatertight(im)) << c.name;
        // A positive signed volume close to the expected value shows that the triangles face
        // outward. Inward winding would flip the sign.
        EXPECT_NEAR(testkit::signedVolume(im), c.volume, c.volume * c.tolerance) << c.name;
        EXPECT_NEAR(testkit::surfaceArea(im), c.area, c.area * c.tolerance) << c.name;
        expectNormalsMatchWinding(*m, c.name);
        // The stored box must equal the tight box rebuilt from every vertex. This catches a box
        // that is stale or padded.
        AABB box = AABB::invalid;
        for (const auto& v : m->vertices()) box.merge(v);
        EXPECT_EQ(m->box(), box) << c.name;
    }
}

TEST(Simple3DObject, OpenHalfSphereHasOnlyItsEquatorAsBorder)
{
    // Radius 2 with 16 segments. The open dome should have exactly one border loop, the equator.
    MeshPtr m = Simple3DObject::makeSemiSphere(2, 16, false);
    // Border edges are directed edges without their reverse; all lie at z = 0.
    testkit::IndexedMesh im = testkit::fromMesh(*m);
    // Counts each directed edge (a,b) over all triangles. An edge used twice in the same direction
    // would mean inconsistent winding or a non-manifold edge.
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t t = 0; t < im.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++directed[{im.indices[t + k], im.indices[t + (k + 1) % 3]}];
    int border = 0;
    for (const auto& e : directed) {
        EXPECT_EQ(e.second, 1);
        if (!directed.count({e.first.second, e.first.first})) {
            ++border;
            EXPECT_NEAR(im.vertices[e.first.first][2], 0.0, 1e-6);
            EXPECT_NEAR(im.vertices[e.first.second][2], 0.0, 1e-6);
        }
    }
    // 16 segments give 16 equator edges. Any other border edge would be a hole.
    EXPECT_EQ(border, 16);
    expectNormalsMatchWinding(*m, "open half sphere");
}

TEST(Simple3DObject, CountsAndBoxesOfSmallShapes)
{
    struct Case {
        std::string name;
        MeshPtr mesh;
        size_t vertices;
        size_t triangles;
    };
    // Expected counts follow from the ring layout. cylinder(1,2,3) is raised to 4 segments: two
    // rings of 4 plus two centres make 10 vertices, and 4 + 4 cap triangles plus 8 side triangles
    // make 16. sphere(3,4,4) has 2 poles plus 3 rings of 4, giving 14 vertices, and 4 + 4 fan
    // triangles plus 2·4·2 band triangles, giving 24. A frustum with 0 or negative segments keeps
    // only its two centres and has no triangles.
    const Case cases[] = {
        {"cube", Simple3DObject::makeCube(2), 8, 12},
        {"cylinder raised to 4", Simple3DObject::makeCylinder(1, 2, 3), 10, 16},
        {"sphere", Simple3DObject::makeSphere(3, 4, 4), 14, 24},
        {"sphere raised to 4", Simple3DObject::makeSphere(3, 1, 2), 14, 24},
        {"torus", Simple3DObject::makeTorus(10, 2, 4, 4), 16, 32},
        {"half sphere", Simple3DObject::makeSemiSphere(1, 5, false), 11, 15},
        {"closed half sphere", Simple3DObject::makeSemiSphere(1, 5, true), 12, 20},
        {"frustum", Simple3DObject::makeFrustum(1, 2, 3, 6, false, false), 14, 24},
        {"frustum, no segments", Simple3DObject::makeFrustum(1, 2, 3, 0, false, false), 2, 0},
        {"rounded frustum, no segments", Simple3DObject::makeFrustum(1, 2, 3, -3, true, true), 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mesh->vertices().size(), c.vertices) << c.name;
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles) << c.name;
        EXPECT_EQ(c.mesh->normals().size(), c.triangles) << c.name;
    }

    MeshPtr cube = Simple3DObject::makeCube(2);
    // A cube of side 2 is centred in x and y and sits on z = 0.
    EXPECT_EQ(cube->box(), AABB(Vector3(-1, -1, 0), Vector3(1, 1, 2)));
    EXPECT_EQ(cube->normals()[0], Vector3(0, -1, 0));

    MeshPtr cyl = Simple3DObject::makeCylinder(1, 2, 3);
    EXPECT_NEAR(cyl->box().min.x, -1, 1e-6);
    EXPECT_NEAR(cyl->box().min.y, -1, 1e-6);
    EXPECT_EQ(cyl->box().min.z, 0);
    EXPECT_EQ(cyl->box().max, Vector3(1, 1, 2));

    MeshPtr sphere = Simple3DObject::makeSphere(3, 4, 4);
    EXPECT_EQ(sphere->vertices().front(), Vector3(0, 0, 3));
    EXPECT_EQ(sphere->vertices().back(), Vector3(0, 0, -3));

    MeshPtr torus = Simple3DObject::makeTorus(10, 2, 4, 4);
    double inner = 1e9, outer = 0;
    for (const auto& v : torus->vertices()) {
        double d = std::hypot(v.x, v.y);
        inner = std::min(inner, d);
        outer = std::max(outer, d);
    }
    // Torus(10, 2) reaches from 10−2 = 8 to 10+2 = 12 from the z axis.
    EXPECT_NEAR(inner, 8, 1e-5);
    EXPECT_NEAR(outer, 12, 1e-5);
    // Tube angle 0 is the inner equator.
    EXPECT_NEAR(std::hypot(torus->vertices()[0].x, torus->vertices()[0].y), 8, 1e-5);
}

TEST(Simple3DObject, FixedVertexAndTriangleOrder)
{
    MeshPtr cube = Simple3DObject::makeCube(2);
    const std::vector<uint32_t> cubeIdx = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 3, 7, 4, 0, 3, 4,
                                           1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7, 0, 5, 1, 0, 4, 5};
    EXPECT_EQ(cube->indices(), cubeIdx);
    EXPECT_EQ(cube->vertices()[2], Vector3(1, -1, 2));
    EXPECT_EQ(cube->vertices()[4], Vector3(-1, 1, 0));

    // Layout for 4 segments: bottom centre 0, bottom ring 1..4, top centre 5, top ring 6..9. The
    // bottom fan is wound reversed so that it faces −z.
    MeshPtr cyl = Simple3DObject::makeCylinder(1, 2, 4);
    const std::vector<uint32_t> cylIdx = {
        0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4,                                          // bottom
        5, 6, 7, 5, 7, 8, 5, 8, 9, 5, 9, 6,                                          // top
        6, 1, 2, 6, 2, 7, 7, 2, 3, 7, 3, 8, 8, 3, 4, 8, 4, 9, 9, 4, 1, 9, 1, 6};     // side
    EXPECT_EQ(cyl->indices(), cylIdx);
    EXPECT_EQ(cyl->vertices()[1], Vector3(1, 0, 0));
    EXPECT_EQ(cyl->vertices()[5], Vector3(0, 0, 2));
    EXPECT_EQ(cyl->vertices()[6], Vector3(1, 0, 2));
    // Both side triangles of a segment carry the first one's normal.
    EXPECT_EQ(cyl->normals()[8], cyl->normals()[9]);

    // Pole 0, rings 1..4, 5..8 and 9..12, pole 13. Each band is split into two triangles per
    // segment.
    MeshPtr sphere = Simple3DObject::makeSphere(1, 4, 4);
    const std::vector<uint32_t> northFan = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    EXPECT_EQ(std::vector<uint32_t>(sphere->indices().begin(), sphere->indices().begin() + 12), northFan);
    const std::vector<uint32_t> firstBand = {1, 6, 2, 1, 5, 6};
    EXPECT_EQ(std::vector<uint32_t>(sphere->indices().begin() + 12, sphere->indices().begin() + 18), firstBand);
    const std::vector<uint32_t> southFan = {13, 10, 9, 13, 11, 10, 13, 12, 11, 13, 9, 12};
    EXPECT_EQ(std::vector<uint32_t>(sphere->indices().end() - 12, sphere->indices().end()), southFan);

    MeshPtr semi = Simple3DObject::makeSemiSphere(1, 4, true);
    // n = 4, m = 2: rings 0 (equator) and 1, pole 8, centre 9.
    const std::vector<uint32_t> semiIdx = {0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6, 3, 0, 7, 0, 4, 7,
                                           8, 4, 5, 8, 5, 6, 8, 6, 7, 8, 7, 4,
                                           0, 9, 1, 1, 9, 2, 2, 9, 3, 3, 9, 0};
    EXPECT_EQ(semi->indices(), semiIdx);
    EXPECT_NEAR(semi->vertices()[0].z, 0, 1e-6);
    EXPECT_EQ(semi->vertices()[8], Vector3(0, 0, 1));

    MeshPtr frustum = Simple3DObject::makeFrustum(1, 2, 3, 4, false, false);
    // Top ring 0..3, top centre 4, bottom ring 5..8, bottom centre 9.
    const std::vector<uint32_t> frustumIdx = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0,
                                              9, 6, 5, 9, 7, 6, 9, 8, 7, 9, 5, 8,
                                              0, 5, 6, 0, 6, 1, 1, 6, 7, 1, 7, 2,
                                              2, 7, 8, 2, 8, 3, 3, 8, 5, 3, 5, 0};
    EXPECT_EQ(frustum->indices(), frustumIdx);
    EXPECT_EQ(frustum->vertices()[0], Vector3(1, 0, 3));
    EXPECT_EQ(frustum->vertices()[5], Vector3(2, 0, 0));
}

TEST(Simple3DObject, RoundedFrustumKeepsRimsFirst)
{
    const int n = 8;
    MeshPtr m = Simple3DObject::makeFrustum(1, 2, 5, n, true, true);
    // The top dome: m rings of n and its pole, then the bottom dome.
    const int base = (n / 2) * n + 1;
    for (int k = 0; k < n; ++k) {
        const Vector3& top = m->vertices()[size_t(k)];
        const Vector3& bottom = m->vertices()[size_t(base + k)];
        EXPECT_NEAR(top.z, 5, 1e-5);
        EXPECT_NEAR(std::hypot(top.x, top.y), 1, 1e-5);
        EXPECT_NEAR(bottom.z, 0, 1e-5);
        EXPECT_NEAR(std::hypot(bottom.x, bottom.y), 2, 1e-5);
    }
    // The top pole lies one top radius (1) above z = 5, and the bottom pole lies one bottom radius
    // (2) below z = 0. These set the box limits checked next.
    EXPECT_EQ(m->vertices()[size_t(base - 1)], Vector3(0, 0, 6));
    EXPECT_EQ(m->vertices().back(), Vector3(0, 0, -2));
    EXPECT_NEAR(m->box().min.z, -2, 1e-6);
    EXPECT_NEAR(m->box().max.z, 6, 1e-6);
}

} // namespace
