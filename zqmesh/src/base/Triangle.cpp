/*
 * Keeps a triangle's unit normal consistent with its vertices by recomputing it on construction
 * from vertices, on setVertex and on transform. It also offers a bounding box and tests against
 * horizontal z planes.
 */
#include "Triangle.h"

#include <cassert>
#include <cmath>

#include "Maths.h"

namespace zqmesh {

Triangle::Triangle(const Vector3& a, const Vector3& b, const Vector3& c)
    : v{a, b, c}
{
    calculateNormal();
}

// n is stored as given, neither normalised nor checked against the vertices.
Triangle::Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(n), v{a, b, c}
{
}

void Triangle::calculateNormal()
{
    normal = Math::calculateFaceNormal(v[0], v[1], v[2]);
    normal.normalise();
}

const Vector3& Triangle::getVertex(unsigned i) const
{
    assert(i < 3 && "index < 3 && index >=0");
    return v[i];
}

// Returns a copy; changes to it do not reach the triangle, so use setVertex.
Vector3 Triangle::getVertex(unsigned i)
{
    assert(i < 3 && "index < 3 && index >=0");
    return v[i];
}

void Triangle::setVertex(unsigned i, const Vector3& p)
{
    assert(i < 3 && "index < 3 && index >=0");
    v[i] = p;
    calculateNormal();
}

void Triangle::transform(const Matrix4& m)
{
    // The normal is rebuilt from the moved vertices rather than transformed, so it stays correct
    // under non-uniform scale.
    for (auto& p : v) p = m * p;
    calculateNormal();
}

bool Triangle::parallelXYPlane() const
{
    return std::fabs(v[1].z - v[0].z) <= 0.001f && std::fabs(v[2].z - v[0].z) <= 0.001f;
}

AABB Triangle::getBoundingBox() const
{
    AABB box = AABB::invalid;
    for (const auto& p : v) box.merge(p);
    return box;
}

// Flat triangles never count. Otherwise the test is half-open, [min.z, max.z): a plane through the
// lowest vertex hits, one through the highest misses, so a vertex shared between stacked triangles
// is counted once.
bool Triangle::intersectsXYPlane(float z) const
{
    if (parallelXYPlane())
        return false;
    AABB box = getBoundingBox();
    return box.min.z <= z && z < box.max.z;
}

} // namespace zqmesh
