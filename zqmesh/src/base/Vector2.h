/*
 * 2D float vector with component arithmetic, dot and scalar cross products, lengths, distances,
 * guarded normalisation and named constants; Rect uses it for its corners.
 */
#pragma once

#include <cmath>

namespace zqmesh {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Any index other than 0 selects y.
    float operator[](unsigned i) const { return i == 0 ? x : y; }
    float& operator[](unsigned i) { return i == 0 ? x : y; }

    Vector2 operator+(const Vector2& v) const { return {x + v.x, y + v.y}; }
    Vector2 operator-(const Vector2& v) const { return {x - v.x, y - v.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(const Vector2& v) { x += v.x; y += v.y; return *this; }
    Vector2& operator-=(const Vector2& v) { x -= v.x; y -= v.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }

    float dotProduct(const Vector2& v) const { return x * v.x + y * v.y; }
    // z component of the 3D cross product of (x, y, 0) and (v.x, v.y, 0)
    float crossProduct(const Vector2& v) const { return x * v.y - y * v.x; }
    float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
    float distance(const Vector2& v) const { return (*this - v).length(); }
    // Skips the square root when only comparing distances.
    float squaredDistance(const Vector2& v) const { return (*this - v).squaredLength(); }

    // Divides by the length only when it is positive; returns the old length.
    float normalise() {
        float len = length();
        if (len > 0.0f) {
            x /= len;
            y /= len;
        }
        return len;
    }
    // A zero vector stays zero.
    Vector2 normalisedCopy() const { Vector2 v = *this; v.normalise(); return v; }

    static const Vector2 zero;
    static const Vector2 unitX;
    static const Vector2 unitY;
    static const Vector2 negativeUnitX;
    static const Vector2 negativeUnitY;
    static const Vector2 unitScale;
};

inline Vector2 operator*(float s, const Vector2& v) { return v * s; }

// Inline constants, one instance across translation units.
inline const Vector2 Vector2::zero{0.0f, 0.0f};
inline const Vector2 Vector2::unitX{1.0f, 0.0f};
inline const Vector2 Vector2::unitY{0.0f, 1.0f};
inline const Vector2 Vector2::negativeUnitX{-1.0f, 0.0f};
inline const Vector2 Vector2::negativeUnitY{0.0f, -1.0f};
inline const Vector2 Vector2::unitScale{1.0f, 1.0f};

} // namespace zqmesh
