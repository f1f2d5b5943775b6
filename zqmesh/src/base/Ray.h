#pragma once

#include "Vector3.h"

namespace zqmesh {

// The direction need not be of unit length; tests measure their parameter in
// units of it.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d) {}

    Vector3 getPoint(float t) const { return origin + direction * t; }
};

} // namespace zqmesh
