/*
 * Implements a row-major 4×4 float matrix. It provides products, a point transform with divide by
 * w, a cofactor determinant, a double-precision inverse, access to the 3×3 block and translation
 * column, and builders for translation, scale, combined transforms and a look-at view. A*B applies
 * B first. makeTransform and decomposition mirror each other, with decomposition going through
 * Matrix3::qduDecomposition.
 */
#include "Matrix4.h"

#include <cassert>
#include <cmath>

namespace zqmesh {

Matrix4::Matrix4(float m00, float m01, float m02, float m03,
                 float m10, float m11, float m12, float m13,
                 float m20, float m21, float m22, float m23,
                 float m30, float m31, float m32, float m33)
{
    m[0][0] = m00; m[0][1] = m01; m[0][2] = m02; m[0][3] = m03;
    m[1][0] = m10; m[1][1] = m11; m[1][2] = m12; m[1][3] = m13;
    m[2][0] = m20; m[2][1] = m21; m[2][2] = m22; m[2][3] = m23;
    m[3][0] = m30; m[3][1] = m31; m[3][2] = m32; m[3][3] = m33;
}

// Starting from identity leaves translation zero and the last row (0,0,0,1).
Matrix4::Matrix4(const Matrix3& m3)
{
    *this = identity;
    set3x3Matrix(m3);
}

Matrix4 Matrix4::operator*(const Matrix4& o) const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] +
                        m[i][3] * o.m[3][j];
    return r;
}

// Treats p as (x, y, z, 1); for an affine matrix w is 1, so the divide changes nothing.
Vector3 Matrix4::operator*(const Vector3& p) const
{
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return {(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w,
            (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w,
            (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w};
}

Matrix4 Matrix4::operator+(const Matrix4& o) const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[i][j] + o.m[i][j];
    return r;
}

Matrix4 Matrix4::operator-(const Matrix4& o) const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[i][j] - o.m[i][j];
    return r;
}

Matrix4 Matrix4::operator*(float s) const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[i][j] * s;
    return r;
}

bool Matrix4::operator==(const Matrix4& o) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != o.m[i][j]) return false;
    return true;
}

Matrix4 Matrix4::transpose() const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

// Determinant of the 3×3 submatrix on rows r0..r2 and columns c0..c2, expanded along row r0.
static float minor3(const float (&m)[4][4], int r0, int r1, int r2, int c0, int c1, int c2)
{
    return m[r0][c0] * (m[r1][c1] * m[r2][c2] - m[r2][c1] * m[r1][c2]) -
           m[r0][c1] * (m[r1][c0] * m[r2][c2] - m[r2][c0] * m[r1][c2]) +
           m[r0][c2] * (m[r1][c0] * m[r2][c1] - m[r2][c0] * m[r1][c1]);
}

// Cofactor expansion along row 0 with alternating signs.
float Matrix4::determinant() const
{
    return m[0][0] * minor3(m, 1, 2, 3, 1, 2, 3) - m[0][1] * minor3(m, 1, 2, 3, 0, 2, 3) +
           m[0][2] * minor3(m, 1, 2, 3, 0, 1, 3) - m[0][3] * minor3(m, 1, 2, 3, 0, 1, 2);
}

bool Matrix4::inverse(Matrix4& out) const
{
    // Cofactors in double: a model matrix with millimetre translations and
    // small scales loses too much in float.
    double a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i][j] = m[i][j];

    // s0–s5 are the 2×2 minors of rows 0–1 and c0–c5 those of rows 2–3. The determinant and every
    // adjugate entry are built from them, avoiding sixteen separate 3×3 minors.
    double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];

    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only exact zero or a non-finite value is rejected. Nearly singular input proceeds and is
    // caught below only if its entries overflow float.
    if (det == 0.0 || !std::isfinite(det))
        return false;
    double inv = 1.0 / det;

    double r[4][4];
    r[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * inv;
    r[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * inv;
    r[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * inv;
    r[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * inv;
    r[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * inv;
    r[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * inv;
    r[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * inv;
    r[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * inv;
    r[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * inv;
    r[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * inv;
    r[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * inv;
    r[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * inv;
    r[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * inv;
    r[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * inv;
    r[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * inv;
    r[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * inv;

    Matrix4 res;
    // Any entry that is non-finite after narrowing aborts before out is assigned, so out stays
    // untouched on failure.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            res.m[i][j] = static_cast<float>(r[i][j]);
            if (!std::isfinite(res.m[i][j]))
                return false;
        }
    out = res;
    return true;
}

// A singular matrix yields identity.
Matrix4 Matrix4::inverse() const
{
    Matrix4 out;
    if (!inverse(out))
        return identity;
    return out;
}

Matrix3 Matrix4::extract3x3Matrix() const
{
    return Matrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

// Column 3 and row 3 stay as they were.
void Matrix4::set3x3Matrix(const Matrix3& m3)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = m3.m[r][c];
}

void Matrix4::setTrans(const Vector3& v)
{
    m[0][3] = v.x;
    m[1][3] = v.y;
    m[2][3] = v.z;
}

// Writes only the diagonal; any rotation already in the block is not rescaled.
void Matrix4::setScale(const Vector3& v)
{
    m[0][0] = v.x;
    m[1][1] = v.y;
    m[2][2] = v.z;
}

// Scaling column c by scale[c] gives R·S in the block, so points are scaled, rotated, then
// translated. Example: scale (2,1,1), identity rotation and position (5,0,0) map (1,0,0) to
// (7,0,0).
void Matrix4::makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& rotation)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m[r][c] = rotation.m[r][c] * scale[c];
        m[r][3] = position[r];
    }
    m[3][0] = m[3][1] = m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

// Scale is the diagonal of the triangular factor, so a mirrored matrix gives a negative component;
// the shear is discarded.
void Matrix4::decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const
{
    assert(isAffine());
    Vector3 shear;
    extract3x3Matrix().qduDecomposition(orientation, scale, shear);
    position = getTrans();
}

// Rows are the camera axes and each translation entry is −axis·eye, so eye maps to the origin. A
// target at distance D lands at z = −D.
void Matrix4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    Vector3 zAxis = (eye - target).normalisedCopy();
    // up must not be parallel to eye − target, or the cross product is zero.
    Vector3 xAxis = up.crossProduct(zAxis).normalisedCopy();
    Vector3 yAxis = zAxis.crossProduct(xAxis);
    *this = Matrix4(xAxis.x, xAxis.y, xAxis.z, -xAxis.dotProduct(eye),
                    yAxis.x, yAxis.y, yAxis.z, -yAxis.dotProduct(eye),
                    zAxis.x, zAxis.y, zAxis.z, -zAxis.dotProduct(eye),
                    0, 0, 0, 1);
}

// Identity with v in column 3.
Matrix4 Matrix4::translation(const Vector3& v)
{
    Matrix4 r = identity;
    r.setTrans(v);
    return r;
}

Matrix4 Matrix4::scaling(const Vector3& v)
{
    Matrix4 r = identity;
    r.setScale(v);
    return r;
}

} // namespace zqmesh
