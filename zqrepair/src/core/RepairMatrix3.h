#pragma once

#include "RepairVector.h"

namespace zqrepair {

// 3 × 3 float matrix, row-major: m[r][c] is row r, column c.
class Matrix3 {
public:
    Matrix3() = default;
    Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22);

    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    Vector3 GetColumn(unsigned col) const;
    void SetColumn(unsigned col, const Vector3& v);
    void FromAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    bool operator==(const Matrix3& o) const;
    bool operator!=(const Matrix3& o) const { return !(*this == o); }
    Matrix3 operator+(const Matrix3& o) const;
    Matrix3 operator-(const Matrix3& o) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& o) const;
    Matrix3 operator*(float s) const;
    Vector3 operator*(const Vector3& v) const;

    Matrix3 Transpose() const;
    // Writes the adjugate to out; scales it by 1/det unless |det| <= tolerance.
    bool Inverse(Matrix3& out, float tolerance = 1e-6f) const;
    Matrix3 Inverse(float tolerance = 1e-6f) const;
    float Determinant() const;
    void Orthonormalize();
    // M = Q · diag(D) · U, Q a rotation, U upper unit-triangular (u01, u02, u12).
    void QDUDecomposition(Matrix3& q, Vector3& d, Vector3& u) const;
    void ToAngleAxis(Vector3& axis, float& angle) const;
    void FromAngleAxis(const Vector3& axis, float angle);
    bool ToEulerAnglesXYZ(float& yaw, float& pitch, float& roll) const;
    void FromEulerAnglesXYZ(float yaw, float pitch, float roll);

    static const float EPSILON;
    static const Matrix3 ZERO;
    static const Matrix3 identity;

    float m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

Matrix3 operator*(float s, const Matrix3& m);
Vector3 operator*(const Vector3& v, const Matrix3& m);

} // namespace zqrepair
