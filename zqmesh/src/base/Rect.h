/*
 * Axis-aligned 2D rectangle stored as min and max corners. It can be grown by merging points or
 * rectangles, moved, padded, and tested for containment. Merging into Rect::invalid makes the
 * first point become both corners.
 */
#pragma once

#include <cfloat>

#include "Vector2.h"

namespace zqmesh {

struct Rect {
    Vector2 min;
    Vector2 max;

    Rect() = default;
    Rect(const Vector2& mn, const Vector2& mx) : min(mn), max(mx) {}

    Vector2 getCenter() const { return (min + max) * 0.5f; }
    Vector2 getSize() const { return max - min; }
    Vector2 getHalfSize() const { return (max - min) * 0.5f; }

    // Merging both corners covers an axis-aligned rectangle.
    void merge(const Rect& o) {
        merge(o.max);
        merge(o.min);
    }
    void merge(const Vector2& p) {
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
    }

    // Containment test, as AABB::overlap.
    bool overlap(const Rect& o) const {
        // True only when this lies inside o, edges included.
        return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
    }

    void translate(const Vector2& v) {
        min += v;
        max += v;
    }
    void extend(float e) { extend(Vector2(e, e)); }
    // Pads each side by e; a negative e shrinks and can invert the rectangle.
    void extend(const Vector2& e) {
        min -= e;
        max += e;
    }

    bool operator==(const Rect& o) const { return min == o.min && max == o.max; }
    bool operator!=(const Rect& o) const { return !(*this == o); }

    static const Rect zero;
    static const Rect invalid;
};

inline const Rect Rect::zero{};
// Inverted corners mean one merged point p gives min = max = p.
inline const Rect Rect::invalid{Vector2(FLT_MAX, FLT_MAX), Vector2(-FLT_MAX, -FLT_MAX)};

} // namespace zqmesh
