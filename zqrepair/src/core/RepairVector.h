/*
 * Plain float 2D and 3D vectors: componentwise arithmetic, dot and cross products, lengths and an
 * in-place normalise that also snaps tiny components to zero. Equality compares components
 * exactly, which is why normalise rounds near-zero parts away. Everything is inline and returns
 * new values except the compound assignments, normalise and the mutable index.
 */
#pragma once

#include <cmath>

namespace zqrepair {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    Vector2 operator+(const Vector2& v) const { return {x + v.x, y + v.y}; }
    Vector2 operator-(const Vector2& v) const { return {x - v.x, y - v.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Exact float comparison, with no tolerance.
    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }
    float dotProduct(const Vector2& v) const { return x * v.x + y * v.y; }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // Index 0 reads x, 1 reads y, and every other index reads z; there is no range check.
    float operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Same mapping as the const form, but it returns a reference so a component can be assigned by
    // index; SpatialHash fills its per-axis cell sizes this way.
    float& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }

    Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(const Vector3& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector3& operator-=(const Vector3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3& v) const { return !(*this == v); }

    float dotProduct(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 crossProduct(const Vector3& v) const
    {
        // Right-handed: (1,0,0) crossed with (0,1,0) gives (0,0,1).
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    float squaredLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    // Scales to unit length when the length is positive, then snaps every
    // component within 1e-4 of zero to exactly zero, so that nearly
    // axis-aligned normals compare exactly. Returns the old length.
    float normalise()
    {
        float len = std::sqrt(x * x + y * y + z * z);
        // A zero vector is not scaled, so it stays zero instead of dividing by zero.
        if (len > 0.0f) {
            float inv = 1.0f / len;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        if (std::fabs(x) <= 1e-4) x = 0.0f;
        if (std::fabs(y) <= 1e-4) y = 0.0f;
        if (std::fabs(z) <= 1e-4) z = 0.0f;
        // Length before scaling: 5 for (3,4,0), which becomes (0.6,0.8,0).
        return len;
    }
    Vector3 normalisedCopy() const
    {
        Vector3 v = *this;
        v.normalise();
        return v;
    }

    static const Vector3 ZERO;
};

inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

// Defined inline in the header, so every including file shares one ZERO without a separate
// definition.
inline const Vector3 Vector3::ZERO{0.0f, 0.0f, 0.0f};

} // namespace zqrepair
