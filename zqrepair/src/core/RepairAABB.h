#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "RepairVector.h"

namespace zqrepair {

// Axis-aligned box of the display and picking code. The default box has
// every coordinate at the largest float; users set both corners before use.
class AABB {
public:
    AABB() : m_min(FLT_MAX, FLT_MAX, FLT_MAX), m_max(FLT_MAX, FLT_MAX, FLT_MAX) {}
    AABB(const Vector3& mn, const Vector3& mx) : m_min(mn), m_max(mx) {}

    const Vector3& getMin() const { return m_min; }
    const Vector3& getMax() const { return m_max; }
    void setMin(const Vector3& v) { m_min = v; }
    void setMax(const Vector3& v) { m_max = v; }
    Vector3 getCenter() const { return (m_min + m_max) * 0.5f; }
    Vector3 getSize() const { return m_max - m_min; }

    void merge(const AABB& o)
    {
        m_min = {std::min(m_min.x, o.m_min.x), std::min(m_min.y, o.m_min.y), std::min(m_min.z, o.m_min.z)};
        m_max = {std::max(m_max.x, o.m_max.x), std::max(m_max.y, o.m_max.y), std::max(m_max.z, o.m_max.z)};
    }
    void merge(const Vector3& p)
    {
        m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
        m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
    }
    // True when this box lies inside the other one (closed).
    bool overlap(const AABB& o) const
    {
        return o.m_min.x <= m_min.x && o.m_min.y <= m_min.y && o.m_min.z <= m_min.z && m_max.x <= o.m_max.x &&
               m_max.y <= o.m_max.y && m_max.z <= o.m_max.z;
    }

    // The empty box: merging anything into it gives that thing.
    static const AABB invalidAABB;

private:
    Vector3 m_min;
    Vector3 m_max;
};

inline const AABB AABB::invalidAABB{Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX)};

// Box of the self-intersection search. Null while some minimum exceeds its
// maximum.
struct Box3 {
    Vector3 min{1.0f, 1.0f, 1.0f};
    Vector3 max{-1.0f, -1.0f, -1.0f};

    Box3() = default;
    Box3(const Vector3& mn, const Vector3& mx) : min(mn), max(mx) {}
    Box3(const Vector3& a, const Vector3& b, const Vector3& c)
        : min(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})),
          max(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z}))
    {
    }

    bool isNull() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void setNull() { *this = Box3(); }
    void add(const Vector3& p)
    {
        if (isNull()) {
            min = max = p;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void add(const Box3& b)
    {
        if (b.isNull())
            return;
        if (isNull()) {
            *this = b;
            return;
        }
        add(b.min);
        add(b.max);
    }
    // Closed intervals: boxes that only touch overlap.
    bool overlaps(const Box3& b) const
    {
        if (isNull() || b.isNull())
            return false;
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y && min.z <= b.max.z &&
               b.min.z <= max.z;
    }
    Vector3 size() const { return max - min; }
    float diag() const { return size().length(); }
    void offset(float d)
    {
        min -= Vector3(d, d, d);
        max += Vector3(d, d, d);
    }
};

} // namespace zqrepair
