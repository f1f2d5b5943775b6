/*
 * Classifies points and boxes against a plane, projects vectors onto it, finds a point on it,
 * normalises it and intersects it with lines. All of these work from the signed value normal·p +
 * d. Box tests compare the centre's value with the box's projected radius.
 */
#include "Plane.h"

#include <cmath>

namespace zqmesh {

Plane::Side Plane::getSide(const Vector3& p) const
{
    float dist = getDistance(p);
    if (dist < 0.0f) return NEGATIVE_SIDE;
    if (dist > 0.0f) return POSITIVE_SIDE;
    return NO_SIDE;
}

Plane::Side Plane::getSide(const AABB& box) const
{
    return getSide(box.getCenter(), box.getHalfSize());
}

// r is the box's half extent along the normal. Example: normal (0,0,1), d 0, halfSize (1,1,1) and
// centre z 0.5 give 0.5 within ±1, so BOTH_SIDE. A box just touching the plane also gives
// BOTH_SIDE.
Plane::Side Plane::getSide(const Vector3& centre, const Vector3& halfSize) const
{
    float dist = getDistance(centre);
    float r = std::fabs(normal.x * halfSize.x) + std::fabs(normal.y * halfSize.y) +
              std::fabs(normal.z * halfSize.z);
    if (dist < -r) return NEGATIVE_SIDE;
    if (dist > r) return POSITIVE_SIDE;
    return BOTH_SIDE;
}

Vector3 Plane::projectVector(const Vector3& v) const
{
    // (I - n nᵀ) v
    return v - normal * normal.dotProduct(v);
}

// Fixes two coordinates at 1 and solves for the one whose normal component is not negligible.
Vector3 Plane::getPointOnPlane() const
{
    if (std::fabs(normal.x) > 0.001f)
        return {-(normal.y + normal.z + d) / normal.x, 1.0f, 1.0f};
    if (std::fabs(normal.y) > 0.001f)
        return {1.0f, -(normal.x + normal.z + d) / normal.y, 1.0f};
    return {1.0f, 1.0f, -(normal.x + normal.y + d) / normal.z};
}

// Dividing d by the same length keeps the same plane; a zero normal is left alone and 0 returned.
float Plane::normalise()
{
    float len = normal.length();
    if (len > 0.0f) {
        normal /= len;
        d /= len;
    }
    return len;
}

std::pair<bool, Vector3> Plane::intersectWithLine(const Vector3& p0, const Vector3& p1) const
{
    Vector3 dir = (p1 - p0).normalisedCopy();
    float den = normal.dotProduct(dir);
    if (den > -0.0001f && den < 0.0001f)
        return {false, Vector3::zero};
    // With unit dir, t is the signed distance from p0; it may be negative or past p1.
    float t = -(normal.dotProduct(p0) + d) / den;
    return {true, p0 + dir * t};
}

} // namespace zqmesh
