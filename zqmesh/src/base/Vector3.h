/*
 * A plain three-float value type with component-wise arithmetic, dot and cross products, lengths
 * and in-place normalisation, plus named constant vectors. The binary operators return new values,
 * while the compound forms change the object and return it so calls can be chained.
 */
#pragma once

#include <cmath>

namespace zqmesh {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // Any index other than 0 or 1 selects z, so v[7] returns z and never reads past the struct.
    float operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // The writable form keeps the same rule: index 2 and anything above it give a reference to z.
    float& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }

    Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(const Vector3& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector3& operator-=(const Vector3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Exact float comparison with no tolerance; the tests rely on it for results such as unitX ×
    // unitY == unitZ.
    bool operator==(const Vector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3& v) const { return !(*this == v); }

    float dotProduct(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: unitX × unitY gives unitZ, and swapping the operands negates the result.
    Vector3 crossProduct(const Vector3& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    float squaredLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squaredLength()); }
    float distance(const Vector3& v) const { return (*this - v).length(); }
    float squaredDistance(const Vector3& v) const { return (*this - v).squaredLength(); }

    // Divides by the length only when it is positive; returns the old length.
    float normalise() {
        // Example: (3,0,4) has length 5 and becomes (0.6,0,0.8), returning 5. A NaN length fails
        // the test below and leaves the vector as it was.
        float len = length();
        if (len > 0.0f) {
            x /= len;
            y /= len;
            z /= len;
        }
        return len;
    }
    // Normalises a copy, so the original is unchanged; a zero vector yields zero.
    Vector3 normalisedCopy() const { Vector3 v = *this; v.normalise(); return v; }

    static const Vector3 zero;
    static const Vector3 unitX;
    static const Vector3 unitY;
    static const Vector3 unitZ;
    static const Vector3 negativeUnitX;
    static const Vector3 negativeUnitY;
    static const Vector3 negativeUnitZ;
    static const Vector3 unitScale;
};

// Lets the scalar stand on the left, as in 2 * v, by forwarding to the member operator.
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

// Inline definitions give one object per constant across all translation units.
inline const Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::unitX{1.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::unitY{0.0f, 1.0f, 0.0f};
inline const Vector3 Vector3::unitZ{0.0f, 0.0f, 1.0f};
inline const Vector3 Vector3::negativeUnitX{-1.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::negativeUnitY{0.0f, -1.0f, 0.0f};
inline const Vector3 Vector3::negativeUnitZ{0.0f, 0.0f, -1.0f};
inline const Vector3 Vector3::unitScale{1.0f, 1.0f, 1.0f};

} // namespace zqmesh
