#pragma once

#include "RepairMatrix3.h"
#include "RepairVector.h"

namespace zqrepair {

// 4 × 4 float matrix, row-major; an affine transform keeps its translation
// in the last column and 0, 0, 0, 1 as its last row.
class Matrix4 {
public:
    Matrix4() = default;
    Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
            float m21, float m22, float m23, float m30, float m31, float m32, float m33);

    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    bool operator==(const Matrix4& o) const;
    Matrix4 operator*(const Matrix4& o) const;
    // Point transform with the division by w.
    Vector3 operator*(const Vector3& p) const;

    bool isAffine() const { return m[3][0] == 0 && m[3][1] == 0 && m[3][2] == 0 && m[3][3] == 1; }
    Matrix3 extract3x3() const;
    Matrix4 transpose() const;
    Matrix4 adjoint() const;
    float determinant() const;
    Matrix4 inverse() const;
    Matrix4 inverseAffine() const;
    void decomposition(Vector3& position, Vector3& scale, Matrix3& rotation) const;
    void makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& rotation);
    void lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

    static const Matrix4 ZERO;
    static const Matrix4 ZEROAFFINE;
    static const Matrix4 identity;

    float m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
};

} // namespace zqrepair
