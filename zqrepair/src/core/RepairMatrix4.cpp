/*
 * Implements 4 × 4 row-major matrix arithmetic: products, point transform, transpose, and a
 * cofactor-based adjoint, determinant and inverse. The affine helpers split the matrix into its
 * upper-left 3 × 3 block and its last-column translation. inverseAffine inverts that block through
 * Matrix3::Inverse rather than the 4 × 4 adjoint, and decomposition relies on Matrix3's QDU
 * decomposition. makeTransform and lookAt overwrite all sixteen elements in place.
 */
#include "RepairMatrix4.h"

#include <cassert>

namespace zqrepair {

const Matrix4 Matrix4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
// The 1 at m[3][3] makes isAffine true for this matrix even though its 3 × 3 block and translation
// are zero.
const Matrix4 Matrix4::ZEROAFFINE(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
const Matrix4 Matrix4::identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
                 float m21, float m22, float m23, float m30, float m31, float m32, float m33)
{
    m[0][0] = m00; m[0][1] = m01; m[0][2] = m02; m[0][3] = m03;
    m[1][0] = m10; m[1][1] = m11; m[1][2] = m12; m[1][3] = m13;
    m[2][0] = m20; m[2][1] = m21; m[2][2] = m22; m[2][3] = m23;
    m[3][0] = m30; m[3][1] = m31; m[3][2] = m32; m[3][3] = m33;
}

bool Matrix4::operator==(const Matrix4& o) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const
{
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c] + m[r][3] * o.m[3][c];
    return out;
}

// The point is taken as (x, y, z, 1). For an affine matrix w is 1, so a translation of 5 in
// m[0][3] maps (1, 0, 0) to (6, 0, 0).
Vector3 Matrix4::operator*(const Vector3& p) const
{
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    float inv = 1.0f / w;
    return {(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) * inv,
            (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) * inv,
            (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) * inv};
}

Matrix3 Matrix4::extract3x3() const
{
    return {m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]};
}

Matrix4 Matrix4::transpose() const
{
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = m[c][r];
    return out;
}

namespace {

// Determinant of the 3 × 3 submatrix picked by rows r0..r2 and columns c0..c2, expanded along row
// r0.
float minor3(const Matrix4& a, int r0, int r1, int r2, int c0, int c1, int c2)
{
    return a.m[r0][c0] * (a.m[r1][c1] * a.m[r2][c2] - a.m[r2][c1] * a.m[r1][c2]) -
           a.m[r0][c1] * (a.m[r1][c0] * a.m[r2][c2] - a.m[r2][c0] * a.m[r1][c2]) +
           a.m[r0][c2] * (a.m[r1][c0] * a.m[r2][c1] - a.m[r2][c0] * a.m[r1][c1]);
}

} // namespace

Matrix4 Matrix4::adjoint() const
{
    // adj[r][c] is the cofactor of element [c][r].
    static const int rest[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float minor = minor3(*this, rest[c][0], rest[c][1], rest[c][2], rest[r][0], rest[r][1], rest[r][2]);
            out.m[r][c] = ((r + c) % 2 == 0) ? minor : -minor;
        }
    return out;
}

float Matrix4::determinant() const
{
    // Laplace expansion along row 0 with alternating signs, using the same minors that adjoint
    // places in its column 0.
    return m[0][0] * minor3(*this, 1, 2, 3, 1, 2, 3) - m[0][1] * minor3(*this, 1, 2, 3, 0, 2, 3) +
           m[0][2] * minor3(*this, 1, 2, 3, 0, 1, 3) - m[0][3] * minor3(*this, 1, 2, 3, 0, 1, 2);
}

Matrix4 Matrix4::inverse() const
{
    Matrix4 adj = adjoint();
    // The inverse is the adjugate scaled by 1/det. For diag(2, 2, 2, 1) the determinant is 8 and
    // the adjugate is diag(4, 4, 4, 8), so the result is diag(0.5, 0.5, 0.5, 1).
    float inv = 1.0f / determinant();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) adj.m[r][c] *= inv;
    return adj;
}

Matrix4 Matrix4::inverseAffine() const
{
    // The precondition is a last row of 0, 0, 0, 1; it is checked only when asserts are enabled.
    assert(isAffine());
    Matrix3 r = extract3x3();
    Matrix3 ri;
    // With a tolerance of 0, the adjugate is scaled whenever the determinant is non-zero.
    r.Inverse(ri, 0.0f);
    Vector3 t(m[0][3], m[1][3], m[2][3]);
    // x → R·x + t inverts to y → R⁻¹·y − R⁻¹·t, so a pure translation by (5, 0, 0) comes back as
    // (−5, 0, 0).
    Vector3 ti = -(ri * t);
    return {ri.m[0][0], ri.m[0][1], ri.m[0][2], ti.x, ri.m[1][0], ri.m[1][1], ri.m[1][2], ti.y,
            ri.m[2][0], ri.m[2][1], ri.m[2][2], ti.z, 0,          0,          0,          1};
}

void Matrix4::decomposition(Vector3& position, Vector3& scale, Matrix3& rotation) const
{
    assert(isAffine());
    // The unit-triangular shear part of the QDU result is discarded, so scale is only the diagonal
    // D.
    Vector3 shear;
    extract3x3().QDUDecomposition(rotation, scale, shear);
    position = {m[0][3], m[1][3], m[2][3]};
}

void Matrix4::makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& rotation)
{
    for (int r = 0; r < 3; ++r) {
        // scale[c] multiplies column c, giving rotation · diag(scale), the Q·D order that
        // decomposition reads back. A scale of (2, 1, 1) doubles only the first column.
        for (int c = 0; c < 3; ++c) m[r][c] = rotation.m[r][c] * scale[c];
        m[r][3] = position[r];
    }
    m[3][0] = m[3][1] = m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

void Matrix4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    // z runs from target to eye, and the rows x, y, z become the rotation. Eye (0, 0, 5), target
    // at the origin and up (0, 1, 0) give x = (1, 0, 0), y = (0, 1, 0) and a translation of (0, 0,
    // −5), which moves the eye to the origin.
    Vector3 z = eye - target;
    z.normalise();
    Vector3 x = up.crossProduct(z);
    x.normalise();
    Vector3 y = z.crossProduct(x);
    const Vector3 rows[3] = {x, y, z};
    for (int r = 0; r < 3; ++r) {
        m[r][0] = rows[r].x;
        m[r][1] = rows[r].y;
        m[r][2] = rows[r].z;
        m[r][3] = -rows[r].dotProduct(eye);
    }
    m[3][0] = m[3][1] = m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

} // namespace zqrepair
