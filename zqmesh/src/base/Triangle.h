#pragma once

#include "AABB.h"
#include "Matrix4.h"
#include "Vector3.h"

namespace zqmesh {

// Unit face normal first, then the vertices, counter-clockwise seen from the
// side the normal points to.
class Triangle {
public:
    Vector3 normal;
    Vector3 v[3];

    Triangle() = default;
    Triangle(const Vector3& a, const Vector3& b, const Vector3& c);
    Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c);

    void calculateNormal();
    const Vector3& getVertex(unsigned i) const;
    Vector3 getVertex(unsigned i);
    void setVertex(unsigned i, const Vector3& p);
    const Vector3& getNormal() const { return normal; }
    void transform(const Matrix4& m);

    bool parallelXYPlane() const;
    AABB getBoundingBox() const;
    bool intersectsXYPlane(float z) const;
};

} // namespace zqmesh
