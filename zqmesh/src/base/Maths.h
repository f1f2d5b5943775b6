#pragma once

#include <utility>
#include <vector>

#include "AABB.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Ray.h"
#include "Rect.h"
#include "Vector2.h"
#include "Vector3.h"

namespace zqmesh {

class Triangle;

// Static geometry routines. Tests return (hit, parameter or point); on a miss
// the second member is 0 or the zero vector unless stated otherwise.
class Math {
public:
    static constexpr float pi = 3.14159274f;
    static constexpr float twoPi = 6.28318548f;
    static constexpr float halfPi = 1.57079637f;
    static constexpr float deg2Rad = 0.0174532924f;
    static constexpr float rad2Deg = 57.2957764f;

    // (b − a) × (c − b), not normalised.
    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& centre, float radius);
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& tri);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                             const Vector3& c);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius, const Vector2& a,
                                               const Vector2& b, const Vector2& c);
    static std::pair<bool, Vector3> intersects(const Vector2& centre, float radius, const Vector3& a,
                                               const Vector3& b, const Vector3& c);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius, const Vector2& a,
                                               const Vector2& b);
    static bool isPointInCircle(const Vector2& centre, float radius, const Vector2& p);

    // Rotation as the unit axis scaled by the angle in degrees.
    static void decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation);
    // Points every `sep` along a-b, a excluded.
    static void split(std::vector<Vector3>& points, const Vector3& a, const Vector3& b, float sep);
};

} // namespace zqmesh
