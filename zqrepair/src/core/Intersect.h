#pragma once

#include "RepairAABB.h"
#include "RepairRecords.h"
#include "RepairVector.h"

namespace zqrepair {

// Exact tests between the faces of one repair mesh. Stateless.
class Intersect {
public:
    Intersect() = default;
    ~Intersect() = default;

    // f0 and f1 must be different faces. The test follows the number of
    // corners they share.
    static bool testFaceFaceIntersection(const Face* f0, const Face* f1);
    // Pairs of equal corner ids; the matching ids of f0 go to shared (room for three).
    static int getSharedVertexCount(const Face* f0, const Face* f1, int32_t* shared);
    // Möller's interval test without division, on the stored unit normals.
    static bool intersectionOfTriangle2Triangle(const Face* f0, const Face* f1);
    static bool intersectionOfTriangle2TrianlgeInCoplanar(const Vector3& n, const Vector3& v0, const Vector3& v1,
                                                          const Vector3& v2, const Vector3& u0, const Vector3& u1,
                                                          const Vector3& u2);
    // Coplanar faces sharing one corner, at position s0 of V and s1 of U.
    static bool isShare1PntFaceIntersect(const Vector3& n, const Vector3& v0, const Vector3& v1, const Vector3& v2,
                                         const Vector3& u0, const Vector3& u1, const Vector3& u2, int s0, int s1);
    // Rejection by plane sides for faces at more than 45° without a shared corner.
    static bool checkTri2TriDisWhenVertical(const Face* f0, const Face* f1);
    static bool intersectionOfSegment2Triangle(const Vector3& p, const Vector3& q, const Face* f);
    static bool intersectionOfLine2Box(const Box3& box, const Vector3& origin, const Vector3& direction, Vector3& hit);
    static bool intersectionOfLine2Triangle(const Face* f, const Vector3& origin, const Vector3& direction);
};

} // namespace zqrepair
