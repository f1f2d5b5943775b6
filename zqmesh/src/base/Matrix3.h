/*
 * Declares the row-major 3×3 float matrix with arithmetic, inverse, decomposition and rotation
 * conversion members. It also provides shared zero and identity constants; Matrix4 copies one of
 * these blocks into its upper-left corner.
 */
#pragma once

#include "Vector3.h"

namespace zqmesh {

// Stored row by row, m[row][column]; vectors are columns (M·v).
class Matrix3 {
public:
    // Value-initialised to zeros, so a default Matrix3 equals zero, not identity.
    float m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

    Matrix3() = default;
    Matrix3(float m00, float m01, float m02,
            float m10, float m11, float m12,
            float m20, float m21, float m22);

    // Returns the row pointer, so mat[r][c] indexes like m[r][c]; row is unchecked.
    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    Vector3 getColumn(unsigned col) const;
    void setColumn(unsigned col, const Vector3& v);
    void fromAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    bool operator==(const Matrix3& o) const;
    bool operator!=(const Matrix3& o) const { return !(*this == o); }
    Matrix3 operator+(const Matrix3& o) const;
    Matrix3 operator-(const Matrix3& o) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& o) const;
    Matrix3 operator*(float s) const;
    Vector3 operator*(const Vector3& v) const;

    Matrix3 transpose() const;
    // Adjugate divided by the determinant; false (and the unscaled adjugate
    // in `out`) when |det| <= tolerance.
    bool inverse(Matrix3& out, float tolerance = 0.001f) const;
    Matrix3 inverse(float tolerance = 0.001f) const;
    float determinant() const;
    void orthonormalize();
    void qduDecomposition(Matrix3& q, Vector3& d, Vector3& u) const;

    void toAngleAxis(Vector3& axis, float& angle) const;
    void fromAngleAxis(const Vector3& axis, float angle);
    bool toEulerAnglesXYZ(float& x, float& y, float& z) const;
    void fromEulerAnglesXYZ(float x, float y, float z);
    bool hasScale() const;
    // Rotation taking direction `from` onto `to`.
    void makeupMatrix(const Vector3& from, const Vector3& to);

    static const Matrix3 zero;
    static const Matrix3 identity;

private:
    // The caller passes cosine, sine and 1 − cosine, so angle-based and direction-based builders
    // share one formula.
    void fromAxisTerms(const Vector3& axis, float c, float s, float t);
};

Matrix3 operator*(float s, const Matrix3& m);
// Row vector times matrix: result[j] = Σi v[i]·m[i][j].
Vector3 operator*(const Vector3& v, const Matrix3& m);

// Inline variables give one instance across all translation units.
inline const Matrix3 Matrix3::zero{};
inline const Matrix3 Matrix3::identity{1, 0, 0, 0, 1, 0, 0, 0, 1};

} // namespace zqmesh
