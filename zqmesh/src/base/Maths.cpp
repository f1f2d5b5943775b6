/*
 * Geometry routines: face normals, ray tests against a box, a sphere and a triangle, circle tests
 * against 2D segments and triangles, matrix decomposition, and even spacing of points along a
 * segment. The ray tests return (hit, t), where t is measured along the ray in units of the
 * direction's length. The 3D circle test runs the 2D one on the xy projection and then lifts the
 * hit to a height on the triangle.
 */
#include "Maths.h"

#include <cassert>
#include <cmath>

#include "Triangle.h"

namespace zqmesh {

// The result equals (b − a) × (c − a): a = 0, b = (1,0,0), c = (1,1,0) gives (0,0,1).
Vector3 Math::calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return (b - a).crossProduct(c - b);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const AABB& box)
{
    const Vector3& o = ray.origin;
    const Vector3& d = ray.direction;
    const Vector3& mn = box.min;
    const Vector3& mx = box.max;

    // An origin strictly inside the box hits at t 0; an origin lying on a face goes on to the face
    // tests.
    if (o.x > mn.x && o.y > mn.y && o.z > mn.z && o.x < mx.x && o.y < mx.y && o.z < mx.z)
        return {true, 0.0f};

    bool hit = false;
    float lowt = 0.0f;
    auto tryFace = [&](unsigned axis, float t) {
        if (t < 0.0f) return;
        Vector3 p = o + d * t;
        unsigned a1 = (axis + 1) % 3;
        unsigned a2 = (axis + 2) % 3;
        if (p[a1] >= mn[a1] && p[a1] <= mx[a1] && p[a2] >= mn[a2] && p[a2] <= mx[a2]) {
            if (!hit || t < lowt) {
                hit = true;
                lowt = t;
            }
        }
    };

    // Only faces the origin is outside of and that the direction moves toward are tried. The hit
    // point must lie within the other two axes' ranges, faces included, and the smallest t wins.
    // For example, origin (−2, 0.5, 0.5), direction (1,0,0) and box [0,1]³ hit the x = 0 face at t
    // 2.
    for (unsigned k = 0; k < 3; ++k) {
        if (o[k] <= mn[k] && d[k] > 0.0f)
            tryFace(k, (mn[k] - o[k]) / d[k]);
        if (o[k] >= mx[k] && d[k] < 0.0f)
            tryFace(k, (mx[k] - o[k]) / d[k]);
    }
    return {hit, hit ? lowt : 0.0f};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& centre, float radius)
{
    Vector3 c = centre - ray.origin;
    // The squared cross product equals the squared distance from the centre to the ray's line when
    // the direction has unit length. The hit is allowed 0.001 beyond r².
    if (ray.direction.crossProduct(c).squaredLength() - radius * radius > 0.001f)
        return {false, 0.0f};
    // t is the centre's projection on the line, not the entry point, and it is negative for a
    // sphere behind the origin. With origin 0, direction (1,0,0), centre (5,1,0) and radius 1, the
    // test value is 1 − 1 = 0, a hit at t 5.
    return {true, c.dotProduct(ray.direction) / ray.direction.dotProduct(ray.direction)};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Triangle& tri)
{
    return intersects(ray, tri.getVertex(0), tri.getVertex(1), tri.getVertex(2));
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                        const Vector3& c)
{
    Vector3 e1 = b - a;
    Vector3 e2 = c - a;
    Vector3 p = ray.direction.crossProduct(e2);
    float det = e1.dotProduct(p);
    // Flipping s together with a negative det lets both faces hit while u, v and t keep their
    // signs. u and v are compared with det rather than divided by it.
    Vector3 s;
    if (det > 0.0f) {
        s = ray.origin - a;
    } else {
        s = a - ray.origin;
        det = -det;
    }
    // A det below 1e-6 means the ray runs nearly parallel to the triangle's plane.
    if (det < 1e-6f)
        return {false, 0.0f};

    float u = s.dotProduct(p);
    if (u < 0.0f || u > det)
        return {false, 0.0f};
    Vector3 q = s.crossProduct(e1);
    float v = ray.direction.dotProduct(q);
    if (v < 0.0f || u + v > det)
        return {false, 0.0f};
    // The sign of t is not checked, so a triangle behind the origin also reports a hit.
    return {true, e2.dotProduct(q) / det};
}

std::pair<bool, Vector2> Math::intersects(const Vector2& centre, float radius, const Vector2& a,
                                          const Vector2& b, const Vector2& c)
{
    const float r2 = radius * radius;
    const Vector2 verts[3] = {a, b, c};
    for (const auto& v : verts) {
        // A vertex within the radius is returned first, as the hit point.
        if ((centre - v).squaredLength() - r2 <= 0.0f)
            return {true, v};
    }

    const Vector2 e[3] = {b - a, c - b, a - c};
    const Vector2 off[3] = {centre - a, centre - b, centre - c};
    // All three cross products must be at least 0, so this case holds only for a counter-clockwise
    // a, b, c.
    if (e[0].crossProduct(off[0]) >= 0.0f && e[1].crossProduct(off[1]) >= 0.0f &&
        e[2].crossProduct(off[2]) >= 0.0f)
        return {true, centre};

    for (int i = 0; i < 3; ++i) {
        float k = off[i].dotProduct(e[i]);
        float len2 = e[i].squaredLength();
        // With 0 < k < len2, the foot of the perpendicular lies inside the edge. The test (|off|²
        // − r²)·len2 ≤ k² compares the squared perpendicular distance with r² without dividing.
        // For example, a = (0,0), b = (4,0), centre (2,1) and r 1.5 give 44 ≤ 64, a hit at (2,0).
        if (k > 0.0f && len2 > k && (off[i].squaredLength() - r2) * len2 <= k * k) {
            Vector2 n = e[i].normalisedCopy();
            return {true, verts[i] + n * off[i].dotProduct(n)};
        }
    }
    return {false, Vector2::zero};
}

std::pair<bool, Vector3> Math::intersects(const Vector2& centre, float radius, const Vector3& a,
                                          const Vector3& b, const Vector3& c)
{
    auto hit = intersects(centre, radius, Vector2(a.x, a.y), Vector2(b.x, b.y), Vector2(c.x, c.y));
    if (!hit.first)
        return {false, Vector3::zero};

    const Vector2 h = hit.second;
    float z;
    // A triangle flat within 0.001 takes a's height. Otherwise the height is interpolated between
    // the lowest and highest vertices by horizontal distance from the low one. With low (0,0,0),
    // high (2,0,4) and hit (1,0), z = 4·1/2 = 2.
    if (std::fabs(b.z - a.z) <= 0.001f && std::fabs(c.z - a.z) <= 0.001f) {
        z = a.z;
    } else {
        const Vector3* high = a.z > b.z ? &a : &b;
        const Vector3* low = a.z < b.z ? &a : &b;
        if (c.z > high->z) high = &c;
        if (c.z < low->z) low = &c;
        Vector2 lowXY(low->x, low->y);
        float run = (Vector2(high->x, high->y) - lowXY).length();
        // A vertical edge between highest and lowest gives no slope; the hit
        // then lies on that edge's footprint and the lower height is kept.
        if (run > 0.0f)
            z = low->z + (h - lowXY).length() * (high->z - low->z) / run;
        else
            z = low->z;
    }
    return {true, Vector3(h.x, h.y, z)};
}

std::pair<bool, Vector2> Math::intersects(const Vector2& centre, float radius, const Vector2& a,
                                          const Vector2& b)
{
    const float r2 = radius * radius;
    if ((centre - a).squaredLength() - r2 <= 0.0f)
        return {true, a};
    if ((centre - b).squaredLength() - r2 <= 0.0f)
        return {true, b};
    Vector2 e = b - a;
    Vector2 c = centre - a;
    float k = c.dotProduct(e);
    float len2 = e.squaredLength();
    // The same foot-of-perpendicular test as the triangle edges, after both ends are tried.
    if (k > 0.0f && len2 > k && (c.squaredLength() - r2) * len2 <= k * k) {
        Vector2 n = e.normalisedCopy();
        return {true, a + n * c.dotProduct(n)};
    }
    return {false, Vector2::zero};
}

bool Math::isPointInCircle(const Vector2& centre, float radius, const Vector2& p)
{
    // A point on the circle counts as inside.
    return (p - centre).squaredLength() <= radius * radius;
}

void Math::decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation)
{
    Matrix3 r = Matrix3::identity;
    m.decomposition(position, scale, r);
    Vector3 axis = Vector3::zero;
    float angle = 0.0f;
    r.toAngleAxis(axis, angle);
    // Scales the unit axis by the angle converted to degrees.
    rotation = axis * (angle * rad2Deg);
}

void Math::split(std::vector<Vector3>& points, const Vector3& a, const Vector3& b, float sep)
{
    assert(sep > 0.0f && "sep > 0.0f");
    points.clear();
    // Returns with no points for a sep that is not positive when asserts are off.
    if (!(sep > 0.0f))
        return;
    Vector3 dir = (b - a).normalisedCopy();
    float len2 = (b - a).squaredLength();
    for (unsigned i = 1;; ++i) {
        float t = sep * static_cast<float>(i);
        // Squared lengths avoid a square root. b is included when the length is an exact multiple
        // of sep: a = 0, b = (10,0,0) and sep 3 give 3, 6, 9. When a equals b, the result is
        // empty.
        if (len2 < t * t)
            break;
        points.push_back(a + dir * t);
    }
}

} // namespace zqmesh
