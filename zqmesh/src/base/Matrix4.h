#pragma once

#include "Matrix3.h"
#include "Vector3.h"

namespace zqmesh {

// Stored row by row; vectors are columns; an affine transform keeps its
// translation in the last column and (0, 0, 0, 1) as its last row.
class Matrix4 {
public:
    float m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

    Matrix4() = default;
    Matrix4(float m00, float m01, float m02, float m03,
            float m10, float m11, float m12, float m13,
            float m20, float m21, float m22, float m23,
            float m30, float m31, float m32, float m33);
    explicit Matrix4(const Matrix3& m3);

    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    Matrix4 operator*(const Matrix4& o) const;
    // Point transform with perspective divide.
    Vector3 operator*(const Vector3& p) const;
    Matrix4 operator+(const Matrix4& o) const;
    Matrix4 operator-(const Matrix4& o) const;
    Matrix4 operator*(float s) const;
    bool operator==(const Matrix4& o) const;
    bool operator!=(const Matrix4& o) const { return !(*this == o); }

    bool isAffine() const { return m[3][0] == 0 && m[3][1] == 0 && m[3][2] == 0 && m[3][3] == 1; }
    Matrix4 transpose() const;
    float determinant() const;
    // Identity for a singular matrix, so callers never see infinities.
    Matrix4 inverse() const;
    // False (and `out` untouched) for a singular matrix.
    bool inverse(Matrix4& out) const;

    Matrix3 extract3x3Matrix() const;
    void set3x3Matrix(const Matrix3& m3);
    Vector3 getTrans() const { return {m[0][3], m[1][3], m[2][3]}; }
    void setTrans(const Vector3& v);
    void setScale(const Vector3& v);

    void makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& rotation);
    void decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const;
    void lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

    static Matrix4 translation(const Vector3& v);
    static Matrix4 scaling(const Vector3& v);

    static const Matrix4 zero;
    static const Matrix4 zeroAffine;
    static const Matrix4 identity;
    static const Matrix4 clipSpace2dToImageSpace;
};

inline const Matrix4 Matrix4::zero{};
inline const Matrix4 Matrix4::zeroAffine{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
inline const Matrix4 Matrix4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline const Matrix4 Matrix4::clipSpace2dToImageSpace{0.5f, 0, 0, 0.5f, 0, -0.5f, 0, 0.5f,
                                                      0, 0, 1, 0, 0, 0, 0, 1};

} // namespace zqmesh
