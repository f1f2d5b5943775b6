#pragma once

#include <utility>

#include "AABB.h"
#include "Vector3.h"

namespace zqmesh {

// The points p with normal·p + d = 0. The signed value is a distance only
// for a unit normal; nothing here normalises unless asked to.
class Plane {
public:
    enum Side { NO_SIDE = 0, POSITIVE_SIDE = 1, NEGATIVE_SIDE = 2, BOTH_SIDE = 3 };

    Vector3 normal;
    float d = 0.0f;

    Plane() = default;
    Plane(float a, float b, float c, float dd) : normal(a, b, c), d(dd) {}
    Plane(const Vector3& n, float dd) : normal(n), d(dd) {}
    Plane(const Vector3& n, const Vector3& point) { redefine(n, point); }
    Plane(const Plane&) = default;
    Plane& operator=(const Plane&) = default;
    virtual ~Plane() = default;

    void redefine(const Vector3& n, const Vector3& point) {
        normal = n;
        d = -n.dotProduct(point);
    }

    float getDistance(const Vector3& p) const { return normal.dotProduct(p) + d; }
    Side getSide(const Vector3& p) const;
    Side getSide(const AABB& box) const;
    Side getSide(const Vector3& centre, const Vector3& halfSize) const;

    // Component of v in the plane (exact for a unit normal).
    Vector3 projectVector(const Vector3& v) const;
    Vector3 getPointOnPlane() const;
    float normalise();
    // Unbounded line through p0 and p1: (hit, point).
    std::pair<bool, Vector3> intersectWithLine(const Vector3& p0, const Vector3& p1) const;

    bool operator==(const Plane& o) const { return normal == o.normal && d == o.d; }
    bool operator!=(const Plane& o) const { return !(*this == o); }
};

} // namespace zqmesh
