/*
 * Checks the unit support shapes and how a polyline becomes placed pieces. SupportMesh builds
 * closed 16-sided frustums, cylinders and cuboids and caches them by size.
 * SupportGeneratorImpl::getTreeMeshInfo turns a SupportData polyline into typed pieces, each a
 * shared unit mesh plus a placement matrix. The helpers compute expected 16-gon volumes and turn
 * each piece into a world mesh through fromMesh, so its closedness, height range and volume can be
 * measured. Later tests check makeTransformMatrix on its own and the SupportGenerator facade over
 * the same calls.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "SupportGenerator.h"
#include "SupportGeneratorImpl.h"
#include "SupportMesh.h"
#include "SupportTestMeshes.h"

using namespace support;
using supporttest::fromMesh;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Area of the 16-gon the unit shapes use for a circle of radius r.
double ring16(double r) { return 8.0 * r * r * std::sin(kPi / 8.0); }

// Volume of a 16-gon frustum by h/3·(A + B + √(AB)). With top equal to bottom this reduces to A·h,
// which is why the cylinder case below can use ring16 alone.
double frustumVolume(double top, double bottom, double h)
{
    const double a = ring16(top), b = ring16(bottom);
    return h / 3.0 * (a + b + std::sqrt(a * b));
}

// Keeps only the piece types, in order, so a whole piece list can be compared with one EXPECT_EQ.
std::vector<SupportMeshType> types(const std::vector<MeshTypeInfo>& pieces)
{
    std::vector<SupportMeshType> t;
    for (const auto& p : pieces) t.push_back(p.type);
    return t;
}

// Points run from the top down. The two flags set topOnModel and bottomEnd, which in the cases
// below decide whether tips, bases or bottom tips appear.
SupportData polyline(std::vector<Vector3> points, bool top, bool bottom)
{
    SupportData d;
    d.points = std::move(points);
    d.topOnModel = top;
    d.bottomEnd = bottom;
    return d;
}

// The placed piece as a world mesh.
testkit::IndexedMesh placed(const MeshTypeInfo& piece) { return fromMesh(*piece.mesh, piece.matrix); }

// Absolute value, because the sign of signedVolume follows the winding, and a placement matrix
// that mirrors would flip it.
double placedVolume(const MeshTypeInfo& piece) { return std::fabs(testkit::signedVolume(placed(piece))); }

// Starts from ±1e30 so that the first vertex replaces both bounds. A mesh with no vertices leaves
// those sentinels in place.
void zRange(const testkit::IndexedMesh& m, double& lo, double& hi)
{
    lo = 1e30;
    hi = -1e30;
    for (const auto& v : m.vertices) {
        lo = std::min(lo, v[2]);
        hi = std::max(hi, v[2]);
    }
}

TEST(SupportMeshShapes, UnitShapesAreClosedWithKnownVolumes)
{
    struct Case {
        const char* name;
        std::shared_ptr<zqmesh::Mesh> mesh;
        double volume;
        size_t triangles;
    };
    // Worked counts: 16 side quads give 32 triangles, and two 16-triangle end fans bring the total
    // to 64. The cuboid has 6 faces of 2 triangles, 12 in all.
    const Case cases[] = {
        {"tip frustum", SupportMesh::createShape(0.3f, 1.0f), frustumVolume(0.3, 1.0, 1.0), 64},
        {"cylinder", SupportMesh::createShape(1.0f, 1.0f), ring16(1.0), 64},
        {"widening frustum", SupportMesh::createShape(1.0f, 1.8f), frustumVolume(1.0, 1.8, 1.0), 64},
        {"cuboid", SupportMesh::createCuboid(1.0f), 4.0, 12},
    };
    for (const Case& c : cases) {
        const testkit::IndexedMesh m = fromMesh(*c.mesh);
        EXPECT_TRUE(testkit::isWatertight(m)) << c.name;
        EXPECT_NEAR(testkit::signedVolume(m), c.volume, 1e-5) << c.name;
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles) << c.name;
        EXPECT_EQ(c.mesh->normals().size(), c.triangles) << c.name;
        // Every stored normal points the way the triangle faces.
        for (size_t t = 0; t < c.mesh->triangleCount(); ++t) {
            Vector3 a, b, cc;
            c.mesh->getTriangle(static_cast<unsigned>(t), a, b, cc);
            // The cross product of two edges follows the winding, so a positive dot product means
            // the stored normal faces the same side as the triangle.
            EXPECT_GT((b - a).crossProduct(cc - a).dotProduct(c.mesh->normals()[t]), 0.0f) << c.name << " " << t;
        }
    }
    auto f = SupportMesh::createShape(0.3f, 1.0f);
    EXPECT_EQ(f->name(), "Frustum");
    // 34 vertices are the top centre (index 0), 16 top ring vertices, the bottom centre (index 17)
    // and 16 bottom ring vertices. The top is at z = 1 and the bottom at z = 0.
    EXPECT_EQ(f->vertices().size(), 34u);
    EXPECT_EQ(f->vertices()[0], Vector3(0, 0, 1));
    EXPECT_EQ(f->vertices()[17], Vector3(0, 0, 0));
    // The box reaches x = 1 because the bottom radius 1.0 is the wider end.
    EXPECT_FLOAT_EQ(f->box().max.x, 1.0f);
    EXPECT_FLOAT_EQ(f->box().max.z, 1.0f);
    EXPECT_EQ(SupportMesh::createCuboid(1.0f)->name(), "Cuboid");
}

TEST(SupportMeshShapes, CacheSharesShapesOfOneSize)
{
    SupportMesh cache;
    SupportStructureParam s;
    auto tip = cache.getMesh(SMT_TOP_TIP, s);
    s.tipSize = 0.601f; // radius 0.3005: within 0.001 of 0.3
    // Top and bottom tips are both built from tipSize, so the two types share one cached shape.
    EXPECT_EQ(cache.getMesh(SMT_TOP_TIP, s), tip);
    EXPECT_EQ(cache.getMesh(SMT_BOTTOM_TIP, s), tip);
    s.tipSize = 0.7f;
    EXPECT_NE(cache.getMesh(SMT_TOP_TIP, s), tip);
    auto base = cache.getMesh(SMT_BASE, s);
    EXPECT_EQ(cache.getMesh(static_cast<SupportMeshType>(42), s), base); // unknown types draw a base
    // s differs from the defaults only in tipSize, so an equal post mesh shows that post shapes do
    // not depend on tipSize.
    EXPECT_EQ(cache.getMesh(SMT_POST, s), cache.getMesh(SMT_POST, SupportStructureParam{}));
    EXPECT_EQ(cache.getMesh(SMT_CUBE, s), cache.getMesh(SMT_CUBE, s));

    // destory drops only the cache's references. A shape still held outside stays alive until its
    // last holder releases it.
    std::weak_ptr<zqmesh::Mesh> watch = tip;
    cache.destory();
    EXPECT_FALSE(watch.expired()); // still held here
    tip.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_NE(cache.getMesh(SMT_BASE, s), base); // rebuilt after emptying
}

TEST(SupportMeshPieces, PiecesOfTypicalPolylines)
{
    SupportStructureParam s; // post 2, tip 0.6, base 3.6 high 0.4, plain tips
    SupportMesh cache;
    struct Case {
        const char* name;
        SupportData data;
        std::vector<SupportMeshType> expected;
    };
    const Case cases[] = {
        {"base only", polyline({{0, 0, 5}, {0, 0, 0}}, false, true), {SMT_BASE}},
        {"tip only", polyline({{0, 0, 5}, {0, 0, 4}}, true, false), {SMT_TOP_TIP}},
        {"bottom tip only", polyline({{0, 0, 5}, {0, 0, 4}}, false, true), {SMT_BOTTOM_TIP}},
        {"bare post", polyline({{0, 0, 5}, {0, 0, 4}}, false, false), {SMT_POST}},
        {"vertical with tip and base", polyline({{0, 0, 10}, {0, 0, 8}, {0, 0, 0}}, true, true), {SMT_TOP_TIP, SMT_BASE}},
        {"straight, four points", polyline({{0, 0, 10}, {0, 0, 8}, {0, 0, 0.4f}, {0, 0, 0}}, true, true),
         {SMT_TOP_TIP, SMT_BASE, SMT_POST}},
        {"one bend", polyline({{0, 0, 10}, {0, 0, 8}, {2, 0, 6}, {2, 0, 0.4f}, {2, 0, 0}}, true, true),
         {SMT_TOP_TIP, SMT_BASE, SMT_JOINT, SMT_JOINT, SMT_POST, SMT_POST}},
        {"resting on the model", polyline({{0, 0, 10}, {0, 0, 8}, {0, 0, 4}, {0, 0, 3}}, true, true),
         {SMT_TOP_TIP, SMT_BOTTOM_TIP, SMT_POST}},
        {"joined at both ends", polyline({{0, 0, 10}, {0, 0, 5}, {0, 0, 3}}, false, false), {SMT_POST, SMT_POST}},
        {"flat on the platform", polyline({{0, 0, 3}, {0, 0, 0}, {0, 0, 0}}, true, true), {SMT_TOP_TIP}},
        {"one point", polyline({{0, 0, 3}}, true, true), {}},
    };
    for (const Case& c : cases) {
        // The same direction (0, 0, -1) is passed in every call in this file.
        const auto pieces = SupportGeneratorImpl::getTreeMeshInfo(cache, c.data, s, Vector3(0, 0, -1));
        EXPECT_EQ(types(pieces), c.expected) << c.name;
        for (const auto& piece : pieces) {
            ASSERT_TRUE(piece.mesh) << c.name;
            // Placement only scales, shears or rotates closed unit shapes, so each placed piece
            // must still be watertight.
            EXPECT_TRUE(testkit::isWatertight(placed(piece))) << c.name;
        }
    }
}

TEST(SupportMeshPieces, PlacementMatchesThePolyline)
{
    SupportStructureParam s;
    SupportMesh cache;
    const double r = 1.0;

    // A base from 5 mm down to the platform spans exactly that height.
    auto base = SupportGeneratorImpl::getTreeMeshInfo(cache, polyline({{1, 2, 5}, {1, 2, 0}}, false, true), s,
                                                      Vector3(0, 0, -1));
    ASSERT_EQ(base.size(), 1u);
    double lo, hi;
    zRange(placed(base[0]), lo, hi);
    EXPECT_NEAR(lo, 0.0, 1e-6);
    EXPECT_NEAR(hi, 5.0, 1e-6);
    // The base is the 1.0-to-1.8 widening frustum stretched over the full 5 mm, so its volume is
    // frustumVolume(1.0, 1.8, 5.0).
    EXPECT_NEAR(placedVolume(base[0]), frustumVolume(1.0, 1.8, 5.0), 1e-3);

    // A tilted post keeps its length and cross-section; sheared ones keep horizontal sections.
    const SupportData bend = polyline({{0, 0, 10}, {0, 0, 8}, {3, 0, 4}, {3, 0, 0.4f}, {3, 0, 0}}, true, true);
    auto pieces = SupportGeneratorImpl::getTreeMeshInfo(cache, bend, s, Vector3(0, 0, -1));
    ASSERT_EQ(types(pieces), (std::vector<SupportMeshType>{SMT_TOP_TIP, SMT_BASE, SMT_JOINT, SMT_JOINT, SMT_POST,
                                                           SMT_POST}));
    // Middle posts: 8 → (3, 0, 4) sheared (volume = section × height), then 4 → 0.4 straight.
    EXPECT_NEAR(placedVolume(pieces[4]), ring16(r) * 4.0, 1e-3);
    EXPECT_NEAR(placedVolume(pieces[5]), ring16(r) * 3.6, 1e-3);
    // The tip cone sits between the first two points, narrow end up.
    zRange(placed(pieces[0]), lo, hi);
    EXPECT_NEAR(lo, 8.0, 1e-5);
    EXPECT_NEAR(hi, 10.0, 1e-5);
    // (0.3, 0, 1) lies on the narrow rim of the unit tip. After placement it stays 0.3 from the
    // axis at z = 10, so the tip is not widened.
    Vector3 top = pieces[0].matrix * Vector3(0.3f, 0, 1);
    EXPECT_NEAR(top.x, 0.3, 1e-5);
    EXPECT_NEAR(top.z, 10.0, 1e-5);
    // Joints sit on the bends, scaled to the post radius.
    EXPECT_EQ(pieces[2].matrix.getTrans(), Vector3(0, 0, 8));
    EXPECT_EQ(pieces[3].matrix.getTrans(), Vector3(3, 0, 4));

    // A tilted post without tips is placed rigidly: its far end lands on the lower point.
    auto rigid = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{0, 0, 5}, {0, 0, 4}, {2, 1, 1}}, false, false), s, Vector3(0, 0, -1));
    // Two bare segments give two posts, and the joint at the bend (0, 0, 4) is listed after them.
    ASSERT_EQ(types(rigid), (std::vector<SupportMeshType>{SMT_POST, SMT_POST, SMT_JOINT}));
    Vector3 bottomCentre = rigid[1].matrix * Vector3(0, 0, 0);
    Vector3 topCentre = rigid[1].matrix * Vector3(0, 0, 1);
    EXPECT_NEAR(bottomCentre.distance(Vector3(2, 1, 1)), 0.0f, 1e-5);
    EXPECT_NEAR(topCentre.distance(Vector3(0, 0, 4)), 0.0f, 1e-5);
    // The segment from (0, 0, 4) to (2, 1, 1) has length √(4 + 1 + 9) = √14. A rigid post of
    // radius 1 therefore holds ring16(1)·√14.
    EXPECT_NEAR(placedVolume(rigid[1]), ring16(r) * std::sqrt(14.0), 1e-3);

    // A bottom tip on the model touches the lower point with its narrow end.
    auto resting = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{0, 0, 10}, {0, 0, 8}, {0, 0, 4}, {0, 0, 3}}, true, true), s, Vector3(0, 0, -1));
    ASSERT_EQ(resting[1].type, SMT_BOTTOM_TIP);
    // The narrow rim maps to the lower point z = 3 and the wide rim to z = 4, so the bottom tip is
    // the unit frustum upside down.
    Vector3 narrow = resting[1].matrix * Vector3(0.3f, 0, 1);
    EXPECT_NEAR(narrow.z, 3.0f, 1e-5);
    Vector3 wide = resting[1].matrix * Vector3(1.0f, 0, 0);
    EXPECT_NEAR(wide.z, 4.0f, 1e-5);
}

TEST(SupportMeshPieces, BaseOfZeroHeightBecomesAPost)
{
    SupportStructureParam s;
    s.baseHeight = 0.0f;
    SupportMesh cache;
    auto pieces = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{0, 0, 10}, {0, 0, 8}, {0, 0, 0}}, true, true), s, Vector3(0, 0, -1));
    ASSERT_EQ(types(pieces), (std::vector<SupportMeshType>{SMT_TOP_TIP, SMT_POST}));
    // With no base height, the whole 8 → 0 segment becomes one post of volume ring16(1)·8.
    EXPECT_NEAR(placedVolume(pieces[1]), ring16(1.0) * 8.0, 1e-3);
}

TEST(SupportMeshPieces, TiltedTipNearThePlatformIsSheared)
{
    SupportStructureParam s;
    SupportMesh cache;
    // The cone leans 45 degrees and its lower end is 0.5 mm up: tilted, its rim would dip below z = 0.
    auto low = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{1, 0, 1.5f}, {0, 0, 0.5f}, {0, 0, 0}}, true, true), s, Vector3(0, 0, -1));
    double lo, hi;
    zRange(placed(low[0]), lo, hi);
    // Sheared, the cone keeps its lower section horizontal, so nothing goes below the lower point
    // at 0.5.
    EXPECT_NEAR(lo, 0.5, 1e-5);
    auto high = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{1, 0, 6}, {0, 0, 5}, {0, 0, 0}}, true, true), s, Vector3(0, 0, -1));
    zRange(placed(high[0]), lo, hi);
    EXPECT_LT(lo, 5.0 - 0.5); // rigidly tilted: the rim reaches below the lower point
}

TEST(SupportMeshPieces, MakeTransformMatrixForms)
{
    const Vector3 a(1, 2, 6), b(3, 2, 2);
    // With flags (false, true), unit z = 0 lands on the lower point b and z = 1 on a. The last
    // flag chooses shear over rotation.
    Matrix4 up = SupportGeneratorImpl::makeTransformMatrix(a, b, false, true);
    EXPECT_NEAR((up * Vector3(0, 0, 0)).distance(b), 0.0f, 1e-6);
    EXPECT_NEAR((up * Vector3(0, 0, 1)).distance(a), 0.0f, 1e-6);
    EXPECT_NEAR((up * Vector3(1, 0, 0.5f)).z, 4.0f, 1e-6); // sections stay horizontal
    // Setting the third flag swaps the ends: unit z = 0 goes to a and z = 1 goes to b.
    Matrix4 down = SupportGeneratorImpl::makeTransformMatrix(a, b, true, true);
    EXPECT_NEAR((down * Vector3(0, 0, 0)).distance(a), 0.0f, 1e-6);
    EXPECT_NEAR((down * Vector3(0, 0, 1)).distance(b), 0.0f, 1e-6);
    Matrix4 rigid = SupportGeneratorImpl::makeTransformMatrix(a, b, false, false);
    EXPECT_NEAR((rigid * Vector3(0, 0, 1)).distance(a), 0.0f, 1e-5);
    EXPECT_NEAR((rigid * Vector3(1, 0, 0)).distance(b), 1.0f, 1e-5); // no shear: radius kept
    Matrix4 fromTop = SupportGeneratorImpl::makeTransformMatrix(a, b, true, false);
    EXPECT_NEAR((fromTop * Vector3(0, 0, 0)).distance(a), 0.0f, 1e-6);
    // Equal heights do not divide by zero.
    Matrix4 flat = SupportGeneratorImpl::makeTransformMatrix(Vector3(0, 0, 1), Vector3(1, 0, 1), false, true);
    EXPECT_TRUE(std::isfinite(flat[0][2]));
    // Coincident ends give a zero-length axis. Only finite entries are required here.
    Matrix4 point = SupportGeneratorImpl::makeTransformMatrix(a, a, false, false);
    EXPECT_TRUE(std::isfinite(point[0][0]));
}

TEST(SupportMeshPieces, TipBallsPushTheTipAlongTheDirection)
{
    SupportStructureParam s;
    s.tipKind = 1; // ball 0.8, tip 0.6
    SupportMesh cache;
    // 0.64 and 0.36 are the squares of ball size 0.8 and tip size 0.6. 0.25·√0.28 ≈ 0.25·0.529 ≈
    // 0.132, the value checked just below.
    const float lift = 0.25f * std::sqrt(0.64f - 0.36f);
    auto pieces = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{0, 0, 10}, {0, 0, 8}, {0, 0, 4}, {0, 0, 3}}, true, true), s, Vector3(0, 0, -1));
    // Balls come first, top then bottom, ahead of the tips and post.
    ASSERT_EQ(types(pieces), (std::vector<SupportMeshType>{SMT_TOP_BALL, SMT_BOTTOM_BALL, SMT_TOP_TIP, SMT_BOTTOM_TIP,
                                                           SMT_POST}));
    EXPECT_NEAR(lift, 0.132f, 0.001f);
    EXPECT_EQ(pieces[0].matrix.getTrans(), Vector3(0, 0, 10));
    // Scale 0.4 is half the 0.8 ball size, and the ball is centred on the polyline's first point.
    EXPECT_FLOAT_EQ(pieces[0].matrix[0][0], 0.4f);
    EXPECT_EQ(pieces[1].matrix.getTrans(), Vector3(0, 0, 3));
    // The tip now ends lift below the first point; the bottom tip lift above the last.
    EXPECT_NEAR((pieces[2].matrix * Vector3(0, 0, 1)).z, 10.0f - lift, 1e-5);
    EXPECT_NEAR((pieces[3].matrix * Vector3(0, 0, 1)).z, 3.0f + lift, 1e-5);

    // A ball that would reach below the platform is not drawn; a low bottom ball is lifted to rest on it.
    auto low = SupportGeneratorImpl::getTreeMeshInfo(
        cache, polyline({{0, 0, 0.3f}, {0, 0, 0.2f}, {0, 0, 0.1f}}, true, true), s, Vector3(0, 0, -1));
    ASSERT_FALSE(low.empty());
    EXPECT_EQ(low[0].type, SMT_BOTTOM_BALL);
    // The bottom ball comes first because the top ball is not drawn. Its centre z of 0.4 is half
    // the ball size.
    EXPECT_FLOAT_EQ(low[0].matrix.getTrans().z, 0.4f);
}

TEST(SupportMeshPieces, FacadeIgnoresTheKindAndIsDeterministic)
{
    SupportGenerator gen;
    SupportStructureParam s;
    const SupportData d = polyline({{0, 0, 10}, {0, 0, 8}, {2, 1, 5}, {2, 1, 0}}, true, true);
    auto a = gen.getSupportMeshInfo(ST_PILLAR, d, s);
    // Type 0 gives the same pieces as ST_PILLAR, and a repeated call gives identical matrices.
    auto b = gen.getSupportMeshInfo(static_cast<SupportType>(0), d, s);
    auto c = gen.getSupportMeshInfo(ST_PILLAR, d, s);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), c.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].type, b[i].type);
        EXPECT_EQ(a[i].mesh, b[i].mesh); // shared unit shapes
        EXPECT_EQ(a[i].matrix, b[i].matrix);
        EXPECT_EQ(a[i].matrix, c[i].matrix);
    }
    // A single point has no segment, so the facade returns no pieces.
    EXPECT_TRUE(gen.getSupportMeshInfo(ST_PILLAR, polyline({{0, 0, 1}}, true, true), s).empty());
    gen.clearup();
}

} // namespace
