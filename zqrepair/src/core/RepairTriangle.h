/*
 * Ray and Triangle are plain value types. A Triangle's normal is recomputed only by the
 * three-point constructor, by calculateNormal, or by setVertex when recalculate is true. The
 * four-argument constructor and setNormal store the given normal unchanged.
 */
#pragma once

#include <cassert>

#include "RepairAABB.h"
#include "RepairVector.h"

namespace zqrepair {

// A distance along a ray counts multiples of the direction, which need not
// be of unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d) {}
    // With direction (0, 0, 3), t = 2 gives origin + (0, 0, 6).
    Vector3 getPoint(float t) const { return origin + direction * t; }
};

class Triangle {
public:
    Triangle() = default;
    Triangle(const Vector3& a, const Vector3& b, const Vector3& c) : m_vertices{a, b, c} { calculateNormal(); }
    Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c)
        : m_normal(n), m_vertices{a, b, c}
    {
    }

    void calculateNormal()
    {
        // (v1 − v0) × (v2 − v1) equals (v1 − v0) × (v2 − v0), so the normal follows the corners'
        // winding order.
        m_normal = (m_vertices[1] - m_vertices[0]).crossProduct(m_vertices[2] - m_vertices[1]);
        m_normal.normalise();
    }
    const Vector3& getNormal() const { return m_normal; }
    void setNormal(const Vector3& n) { m_normal = n; }
    const Vector3& getVertex(unsigned i) const
    {
        assert(i < 3);
        return m_vertices[i];
    }
    void setVertex(unsigned i, const Vector3& v, bool recalculate)
    {
        assert(i < 3);
        m_vertices[i] = v;
        if (recalculate)
            calculateNormal();
    }
    // Grown from ±1e8, not from the float limits.
    AABB getAxisAlignedBox() const
    {
        // The box starts inverted, so the first merge sets both bounds.
        AABB box(Vector3(1e8f, 1e8f, 1e8f), Vector3(-1e8f, -1e8f, -1e8f));
        for (const Vector3& v : m_vertices) box.merge(v);
        return box;
    }

private:
    Vector3 m_normal;
    Vector3 m_vertices[3];
};

} // namespace zqrepair
