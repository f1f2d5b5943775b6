/*
 * Unit tests that pin down the conventions of the geometry helpers: which bounds are inclusive,
 * how a ray parameter is scaled, what sign it may take and what comes back on a miss. They also
 * cover how boxes and rects grow from an invalid start, and how circle tests against triangles
 * choose the point they report. A change to any of these conventions in the tested code shows up
 * here as a failing expectation.
 */
#include <cfloat>
#include <vector>

#include <gtest/gtest.h>

#include "AABB.h"
#include "Maths.h"
#include "Plane.h"
#include "Rect.h"
#include "Triangle.h"

using namespace zqmesh;

namespace {

TEST(Vector3, NormaliseLeavesZeroVectorAlone)
{
    Vector3 z = Vector3::zero;
    // normalise on a zero vector returns 0 and leaves the vector at zero instead of dividing by
    // zero.
    EXPECT_EQ(z.normalise(), 0.0f);
    EXPECT_EQ(z, Vector3::zero);
    Vector3 v(3, 0, 4);
    EXPECT_EQ(v.normalise(), 5.0f);
    EXPECT_FLOAT_EQ(v.length(), 1.0f);
    EXPECT_EQ(Vector3::unitX.crossProduct(Vector3::unitY), Vector3::unitZ);
    // Vector2 is expected to follow the same zero rule.
    Vector2 w;
    EXPECT_EQ(w.normalise(), 0.0f);
    EXPECT_EQ(w, Vector2::zero);
}

TEST(AABB, MergeFromInvalidAndContainment)
{
    // invalid holds min at FLT_MAX and max at -FLT_MAX. Merging a real box into it therefore
    // yields that box, and merging invalid into a box changes nothing.
    AABB box = AABB::invalid;
    EXPECT_EQ(box.min.x, FLT_MAX);
    EXPECT_EQ(box.max.z, -FLT_MAX);
    const AABB b(Vector3(-1, 0, 2), Vector3(3, 4, 5));
    box.merge(b);
    EXPECT_EQ(box, b);
    box.merge(AABB::invalid);
    EXPECT_EQ(box, b);
    // A default-constructed box sits at zero; it is not the invalid box.
    EXPECT_EQ(AABB().min, Vector3::zero);

    EXPECT_TRUE(b.overlap(b));
    const AABB inner(Vector3(0, 1, 3), Vector3(1, 2, 4));
    EXPECT_TRUE(inner.overlap(b));
    // a.overlap(b) holds only when a lies within b, so the inner box passes and the reverse call
    // fails.
    EXPECT_FALSE(b.overlap(inner));
    const AABB sticksOut(Vector3(0, 1, 3), Vector3(1, 2, 6)); // intersects but is not inside
    EXPECT_FALSE(sticksOut.overlap(b));

    // Centre ((-1+3)/2, (0+4)/2, (2+5)/2) = (1,2,3.5); half size ((3+1)/2, (4-0)/2, (5-2)/2) =
    // (2,2,1.5).
    EXPECT_EQ(b.getCenter(), Vector3(1, 2, 3.5f));
    EXPECT_EQ(b.getHalfSize(), Vector3(2, 2, 1.5f));
}

TEST(Rect, ExtendAndMerge)
{
    // Merging the points (1,2) and (-1,5) into invalid grows the rect to min (-1,2) and max (1,5).
    Rect r = Rect::invalid;
    r.merge(Vector2(1, 2));
    r.merge(Vector2(-1, 5));
    EXPECT_EQ(r, Rect(Vector2(-1, 2), Vector2(1, 5)));
    // extend(1) moves every side outwards by 1.
    r.extend(1.0f);
    EXPECT_EQ(r, Rect(Vector2(-2, 1), Vector2(2, 6)));
    // The vector form moves sides per axis: y by -1 on each side, shrinking (-2,1)-(2,6) to
    // (-2,2)-(2,5), which is size (4,3).
    r.extend(Vector2(0, -1));
    EXPECT_EQ(r.getSize(), Vector2(4, 3));
    // The small rect touches r's minimum y of 2 and still counts as inside, so the bounds are
    // inclusive.
    EXPECT_TRUE(Rect(Vector2(0, 2), Vector2(1, 3)).overlap(r));
}

TEST(Ray, AgainstBoxTable)
{
    // Each row gives an origin, a direction, the expected hit flag and the parameter t. t counts
    // multiples of dir, so doubling dir halves t. A ray starting inside gives t 0, and every miss
    // also reports t 0.
    const AABB box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    struct Case {
        Vector3 origin, dir;
        bool hit;
        float t;
    } cases[] = {
        {{1, 1, 1}, {0, 0, 1}, true, 0},        // inside
        {{1, 1, -3}, {0, 0, 1}, true, 3},       // from below
        {{1, 1, -3}, {0, 0, 2}, true, 1.5f},    // t in units of the direction's length
        {{1, 1, 0}, {0, 0, 1}, true, 0},        // on the face plane, pointing in
        {{1, 1, -3}, {0, 0, -1}, false, 0},     // pointing away
        {{5, 1, 1}, {-1, 0, 0}, true, 3},       // max face
        {{3, 3, 1}, {0, -1, 0}, false, 0},      // passes beside
        {{-1, -1, 1}, {1, 1, 0}, true, 1},      // through an edge, bounds included
        {{-1, 1, -1}, {1, 0, 1}, true, 1},      // two faces at once
    };
    for (const auto& c : cases) {
        auto r = Math::intersects(Ray(c.origin, c.dir), box);
        EXPECT_EQ(r.first, c.hit) << c.origin.x << "," << c.origin.y << "," << c.origin.z;
        EXPECT_FLOAT_EQ(r.second, c.t);
    }
}

// The triangle test is two-sided and keeps the sign of t. A ray from z=3 going up still hits the
// triangle at z=0, with t -3.
TEST(Ray, AgainstTriangleTwoSidedWithSignedT)
{
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    auto front = Math::intersects(Ray(Vector3(1, 1, 5), Vector3(0, 0, -1)), a, b, c);
    EXPECT_TRUE(front.first);
    EXPECT_FLOAT_EQ(front.second, 5);
    auto back = Math::intersects(Ray(Vector3(1, 1, -2), Vector3(0, 0, 1)), a, b, c);
    EXPECT_TRUE(back.first);
    EXPECT_FLOAT_EQ(back.second, 2);
    auto behind = Math::intersects(Ray(Vector3(1, 1, 3), Vector3(0, 0, 1)), a, b, c);
    EXPECT_TRUE(behind.first);
    EXPECT_FLOAT_EQ(behind.second, -3);
    // A ray parallel to the triangle's plane misses and reports t 0.
    auto parallel = Math::intersects(Ray(Vector3(1, 1, 1), Vector3(1, 0, 0)), a, b, c);
    EXPECT_FALSE(parallel.first);
    EXPECT_EQ(parallel.second, 0.0f);
    auto outside = Math::intersects(Ray(Vector3(3, 3, 5), Vector3(0, 0, -1)), a, b, c);
    EXPECT_FALSE(outside.first);
    // The triangle form ignores the stored normal.
    Triangle t(Vector3(9, 9, 9), a, b, c);
    EXPECT_TRUE(Math::intersects(Ray(Vector3(1, 1, 5), Vector3(0, 0, -1)), t).first);
}

TEST(Ray, AgainstSphereNearestParameter)
{
    // The direction has length 2. The point nearest the centre (0.5,0,0) is (0,0,0), 10 units
    // along the ray, so t = 10 / 2 = 5.
    auto hit = Math::intersects(Ray(Vector3(0, 0, -10), Vector3(0, 0, 2)), Vector3(0.5f, 0, 0), 1);
    EXPECT_TRUE(hit.first);
    EXPECT_FLOAT_EQ(hit.second, 5); // nearest point to the centre, not the surface
    auto miss = Math::intersects(Ray(Vector3(0, 0, -10), Vector3(0, 0, 1)), Vector3(2, 0, 0), 1);
    EXPECT_FALSE(miss.first);
    // A sphere behind the origin still counts as a hit, with a negative t of -10.
    auto behind = Math::intersects(Ray(Vector3(0, 0, 10), Vector3(0, 0, 1)), Vector3::zero, 1);
    EXPECT_TRUE(behind.first);
    EXPECT_FLOAT_EQ(behind.second, -10);
}

TEST(Plane, SidesDistancesAndLines)
{
    // Built from a normal and a point: d = -n·p = -2. A point's side follows the sign of n·x + d.
    Plane p(Vector3::unitZ, Vector3(0, 0, 2));
    EXPECT_FLOAT_EQ(p.d, -2);
    EXPECT_EQ(p.getSide(Vector3(5, 5, 2)), Plane::NO_SIDE);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 3)), Plane::POSITIVE_SIDE);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 1)), Plane::NEGATIVE_SIDE);
    // A box spanning z 1..3 straddles the plane; one spanning 2.5..3 lies wholly above it.
    EXPECT_EQ(p.getSide(AABB(Vector3(0, 0, 1), Vector3(1, 1, 3))), Plane::BOTH_SIDE);
    EXPECT_EQ(p.getSide(AABB(Vector3(0, 0, 2.5f), Vector3(1, 1, 3))), Plane::POSITIVE_SIDE);
    EXPECT_EQ(p.getSide(AABB(Vector3(0, 0, 0), Vector3(1, 1, 1))), Plane::NEGATIVE_SIDE);

    // The line runs from (1,1,0) in direction (0,0,1) and reaches z=2 past both given points.
    auto hit = p.intersectWithLine(Vector3(1, 1, 0), Vector3(1, 1, 1));
    EXPECT_TRUE(hit.first);
    EXPECT_EQ(hit.second, Vector3(1, 1, 2)); // the line is unbounded
    auto parallel = p.intersectWithLine(Vector3(0, 0, 0), Vector3(1, 0, 0));
    EXPECT_FALSE(parallel.first);
    EXPECT_EQ(parallel.second, Vector3::zero);
    // Two equal points give no direction, so no intersection is reported.
    EXPECT_FALSE(p.intersectWithLine(Vector3(1, 1, 1), Vector3(1, 1, 1)).first);

    // normalise divides the normal and d by |(0,3,4)| = 5, leaving d = 10/5 = 2 and returning 5.
    Plane q(0, 3, 4, 10);
    EXPECT_FLOAT_EQ(q.normalise(), 5);
    EXPECT_FLOAT_EQ(q.d, 2);
    // getPointOnPlane must still work when the x component, or both x and y, of the normal are
    // zero.
    for (const Plane& pl : {Plane(1, 2, 3, 4), Plane(0, 2, 3, 4), Plane(0, 0, 3, 4)})
        EXPECT_NEAR(pl.getDistance(pl.getPointOnPlane()), 0.0f, 1e-5f);
    // projectVector removes the component along the normal (0,0,1).
    EXPECT_EQ(p.projectVector(Vector3(1, 2, 3)), Vector3(1, 2, 0));
}

TEST(Triangle, NormalWindingAndSlabs)
{
    Triangle t(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(t.normal, Vector3::unitZ); // counter-clockwise seen from +z
    // calculateFaceNormal is not normalised: (0,2,0) × (2,0,0) = (0,0,-4), pointing down for this
    // clockwise order.
    EXPECT_EQ(Math::calculateFaceNormal(Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(2, 0, 0)),
              Vector3(0, 0, -4));
    Triangle degenerate(Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1));
    // A triangle with all vertices equal keeps a zero normal rather than a non-finite one.
    EXPECT_EQ(degenerate.normal, Vector3::zero);
    EXPECT_TRUE(t.parallelXYPlane());
    // Its z range is [0,0], which is empty under the min-included, max-excluded rule checked
    // below.
    EXPECT_FALSE(t.intersectsXYPlane(0));

    Triangle slanted(Vector3(0, 0, 0), Vector3(1, 0, 1), Vector3(0, 1, 2));
    EXPECT_TRUE(slanted.intersectsXYPlane(0));   // min included
    EXPECT_FALSE(slanted.intersectsXYPlane(2));  // max excluded
    // Translating by 10 in z moves the z range 0..2 to 10..12; x and y stay 0..1.
    Matrix4 up = Matrix4::translation(Vector3(0, 0, 10));
    slanted.transform(up);
    EXPECT_EQ(slanted.getBoundingBox(), AABB(Vector3(0, 0, 10), Vector3(1, 1, 12)));
    // setVertex recomputes the normal, which comes out at unit length.
    slanted.setVertex(2, Vector3(0, 1, 10));
    EXPECT_NEAR(slanted.normal.length(), 1.0f, 1e-6f);
}

TEST(Circle, AgainstTrianglesAndSegments)
{
    const Vector2 a(0, 0), b(10, 0), c(0, 10);
    // The first vertex inside the circle wins even when the centre lies inside.
    auto v = Math::intersects(Vector2(1, 1), 2.0f, a, b, c);
    EXPECT_TRUE(v.first);
    EXPECT_EQ(v.second, a);
    auto inside = Math::intersects(Vector2(3, 3), 1.0f, a, b, c);
    EXPECT_TRUE(inside.first);
    EXPECT_EQ(inside.second, Vector2(3, 3));
    // A circle at (5,-1) with radius 1.5 reaches edge ab. The reported point is the perpendicular
    // foot (5,0).
    auto edge = Math::intersects(Vector2(5, -1), 1.5f, a, b, c);
    EXPECT_TRUE(edge.first);
    EXPECT_EQ(edge.second, Vector2(5, 0));
    EXPECT_FALSE(Math::intersects(Vector2(20, 20), 1.0f, a, b, c).first);
    // Clockwise triangle: a circle wholly inside is not found.
    EXPECT_FALSE(Math::intersects(Vector2(3, 3), 1.0f, a, c, b).first);

    // The segment form counts a distance equal to the radius as a hit; a distance of 1.5 misses.
    auto seg = Math::intersects(Vector2(5, 1), 1.0f, Vector2(0, 0), Vector2(10, 0));
    EXPECT_TRUE(seg.first);
    EXPECT_EQ(seg.second, Vector2(5, 0));
    EXPECT_FALSE(Math::intersects(Vector2(5, 1.5f), 1.0f, Vector2(0, 0), Vector2(10, 0)).first);
    // (0,1) lies on the circle and counts as inside; (0.8,0.8) is about 1.13 away and lies
    // outside.
    EXPECT_TRUE(Math::isPointInCircle(Vector2(0, 0), 1.0f, Vector2(0, 1)));
    EXPECT_FALSE(Math::isPointInCircle(Vector2(0, 0), 1.0f, Vector2(0.8f, 0.8f)));
}

TEST(Circle, AgainstTriangleSeenFromAboveInterpolatesHeight)
{
    // Slope rising along x from z=0 to z=10 over 10 mm.
    const Vector3 a(0, 0, 0), b(10, 0, 10), c(10, 10, 10);
    auto hit = Math::intersects(Vector2(6, 3), 0.5f, a, b, c);
    ASSERT_TRUE(hit.first);
    // Height grows with the horizontal distance from the lowest vertex (a)
    // towards the highest (b: of equal heights the earlier one is kept).
    EXPECT_NEAR(hit.second.z, Vector2(6, 3).length() * 10 / 10, 1e-4f);
    // With all three heights equal, the result is that height wherever the circle lands.
    auto flat = Math::intersects(Vector2(6, 3), 0.5f, Vector3(0, 0, 4), Vector3(10, 0, 4), Vector3(10, 10, 4));
    EXPECT_FLOAT_EQ(flat.second.z, 4);
    auto miss = Math::intersects(Vector2(60, 3), 0.5f, a, b, c);
    EXPECT_FALSE(miss.first);
    // A miss reports the zero vector.
    EXPECT_EQ(miss.second, Vector3::zero);
    // Highest and lowest on one vertical line: finite height.
    auto wall = Math::intersects(Vector2(0, 0), 0.5f, Vector3(0, 0, 0), Vector3(5, 0, 1), Vector3(0, 0, 3));
    EXPECT_TRUE(wall.first);
    EXPECT_TRUE(std::isfinite(wall.second.z));
}

TEST(Math, SplitPlacesPointsEverySeparation)
{
    // split replaces the vector's contents, so the earlier (9,9,9) must vanish.
    std::vector<Vector3> pts{Vector3(9, 9, 9)};
    // From 0 to 10 every 3 gives points at 3, 6 and 9; the start point a is never included.
    Math::split(pts, Vector3(0, 0, 0), Vector3(10, 0, 0), 3.0f);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0], Vector3(3, 0, 0));
    EXPECT_EQ(pts[2], Vector3(9, 0, 0));
    Math::split(pts, Vector3(0, 0, 0), Vector3(0, 0, 9), 3.0f);
    ASSERT_EQ(pts.size(), 3u); // b itself at an exact multiple
    EXPECT_EQ(pts[2], Vector3(0, 0, 9));
    // Equal end points give no points at all.
    Math::split(pts, Vector3(1, 1, 1), Vector3(1, 1, 1), 1.0f);
    EXPECT_TRUE(pts.empty());
}

} // namespace
