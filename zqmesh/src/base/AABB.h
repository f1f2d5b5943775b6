#pragma once

#include <cfloat>

#include "Vector3.h"

namespace zqmesh {

// Axis-aligned box. Every box computation starts from AABB::invalid, so an
// empty input yields it and callers treat it as the empty box.
struct AABB {
    Vector3 min;
    Vector3 max;

    AABB() = default;
    AABB(const Vector3& mn, const Vector3& mx) : min(mn), max(mx) {}

    Vector3 getCenter() const { return (min + max) * 0.5f; }
    Vector3 getSize() const { return max - min; }
    Vector3 getHalfSize() const { return (max - min) * 0.5f; }

    void merge(const AABB& o) {
        mergeMax(o.max);
        mergeMin(o.min);
    }
    void merge(const Vector3& p) {
        mergeMax(p);
        mergeMin(p);
    }

    // Containment, not intersection: true when this box lies inside `o`,
    // touching faces counting as inside.
    bool overlap(const AABB& o) const {
        return min.x >= o.min.x && min.y >= o.min.y && min.z >= o.min.z &&
               max.x <= o.max.x && max.y <= o.max.y && max.z <= o.max.z;
    }

    void translate(const Vector3& v) {
        min += v;
        max += v;
    }

    bool operator==(const AABB& o) const { return min == o.min && max == o.max; }
    bool operator!=(const AABB& o) const { return !(*this == o); }

    static const AABB zero;
    static const AABB invalid;

private:
    void mergeMax(const Vector3& p) {
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
    }
    void mergeMin(const Vector3& p) {
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
    }
};

inline const AABB AABB::zero{};
inline const AABB AABB::invalid{Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX)};

} // namespace zqmesh
