/*
 * Implements a 3×3 float matrix for rotation, scale and shear. It covers element-wise and product
 * arithmetic, an adjugate-based inverse and determinant, Gram-Schmidt orthonormalisation, and
 * conversions between rotation matrices and angle-axis or XYZ Euler angles. Columns are treated as
 * basis axes: getColumn, setColumn and fromAxes feed orthonormalize, which in turn feeds
 * qduDecomposition, and hasScale checks per-column lengths. fromAngleAxis and makeupMatrix both go
 * through the private fromAxisTerms, which writes all nine elements from an axis and the cosine,
 * sine and 1 − cosine of an angle.
 */
#include "Matrix3.h"

#include <cassert>
#include <cmath>

#include "Maths.h"

namespace zqmesh {

Matrix3::Matrix3(float m00, float m01, float m02,
                 float m10, float m11, float m12,
                 float m20, float m21, float m22)
{
    m[0][0] = m00; m[0][1] = m01; m[0][2] = m02;
    m[1][0] = m10; m[1][1] = m11; m[1][2] = m12;
    m[2][0] = m20; m[2][1] = m21; m[2][2] = m22;
}

Vector3 Matrix3::getColumn(unsigned col) const
{
    assert(col < 3);
    return {m[0][col], m[1][col], m[2][col]};
}

void Matrix3::setColumn(unsigned col, const Vector3& v)
{
    assert(col < 3);
    m[0][col] = v.x;
    m[1][col] = v.y;
    m[2][col] = v.z;
}

// The three vectors become columns 0, 1 and 2, i.e. the images of the x, y and z basis vectors
// under M·v.
void Matrix3::fromAxes(const Vector3& x, const Vector3& y, const Vector3& z)
{
    setColumn(0, x);
    setColumn(1, y);
    setColumn(2, z);
}

bool Matrix3::operator==(const Matrix3& o) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c]) return false;
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& o) const
{
    Matrix3 res;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) res.m[r][c] = m[r][c] + o.m[r][c];
    return res;
}

Matrix3 Matrix3::operator-(const Matrix3& o) const
{
    Matrix3 res;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) res.m[r][c] = m[r][c] - o.m[r][c];
    return res;
}

Matrix3 Matrix3::operator-() const
{
    return *this * -1.0f;
}

// Row-by-column product, so (A*B)*v equals A*(B*v) and B acts first.
Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    Matrix3 res;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            res.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    return res;
}

Matrix3 Matrix3::operator*(float s) const
{
    Matrix3 res;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) res.m[r][c] = m[r][c] * s;
    return res;
}

Vector3 Matrix3::operator*(const Vector3& v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 operator*(float s, const Matrix3& m)
{
    return m * s;
}

// Same result as transpose() * v.
Vector3 operator*(const Vector3& v, const Matrix3& m)
{
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

Matrix3 Matrix3::transpose() const
{
    Matrix3 res;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) res.m[r][c] = m[c][r];
    return res;
}

// Builds the adjugate (transposed cofactors) directly in out, then gets the determinant by
// expanding row 0 against the adjugate's column 0, reusing those cofactors. Example: diag(2,4,5)
// gives adjugate diag(20,10,8), det = 2·20 = 40, and scaling by 1/40 yields diag(0.5,0.25,0.2).
bool Matrix3::inverse(Matrix3& out, float tolerance) const
{
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];

    float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    // The tolerance is absolute, so a uniform scale of 0.1 (det 0.001) already counts as singular
    // with the default.
    if (std::fabs(det) <= tolerance)
        return false;

    float inv = 1.0f / det;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] *= inv;
    return true;
}

// The flag is ignored, so near-singular input returns the unscaled adjugate left in out.
Matrix3 Matrix3::inverse(float tolerance) const
{
    Matrix3 out = Matrix3::zero;
    inverse(out, tolerance);
    return out;
}

float Matrix3::determinant() const
{
    float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    float c10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    float c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * c00 + m[0][1] * c10 + m[0][2] * c20;
}

// Gram-Schmidt over the columns. Column 0 keeps its direction, column 1 loses its part along
// column 0, and column 2 loses its parts along both. Each is normalised before the next uses it.
void Matrix3::orthonormalize()
{
    Vector3 c0 = getColumn(0);
    Vector3 c1 = getColumn(1);
    Vector3 c2 = getColumn(2);

    c0 = c0 / c0.length();
    c1 = c1 - c0 * c0.dotProduct(c1);
    c1 = c1 / c1.length();
    c2 = c2 - c0 * c0.dotProduct(c2) - c1 * c1.dotProduct(c2);
    c2 = c2 / c2.length();

    fromAxes(c0, c1, c2);
}

// Splits M into q·r with q orthonormal and r upper triangular. d is r's diagonal, and u is r's
// upper triangle divided by its row's diagonal. Example: diag(2,3,4) gives q = identity, d =
// (2,3,4), u = 0.
void Matrix3::qduDecomposition(Matrix3& q, Vector3& d, Vector3& u) const
{
    q = *this;
    q.orthonormalize();
    // Negation makes q a proper rotation, and the reflection moves into d: diag(-1,1,1) yields q =
    // diag(1,-1,-1) and d = (-1,-1,-1).
    if (q.determinant() < 0.0f)
        q = -q;

    Matrix3 r = q.transpose() * *this;
    d = Vector3(r[0][0], r[1][1], r[2][2]);
    u = Vector3(r[0][1] / d.x, r[0][2] / d.x, r[1][2] / d.y);
}

// For a rotation the trace is 1 + 2cos(angle), so angle lies in [0, π]. The axis comes from the
// antisymmetric part, or at a half turn from the diagonal.
void Matrix3::toAngleAxis(Vector3& axis, float& angle) const
{
    float trace = m[0][0] + m[1][1] + m[2][2];
    float cosA = (trace - 1.0f) * 0.5f;
    // Rounding can push a valid rotation's cosine just outside [-1, 1].
    if (cosA > 1.0f) cosA = 1.0f;
    if (cosA < -1.0f) cosA = -1.0f;
    angle = std::acos(cosA);

    // A zero rotation has no defined axis, so unitX is returned with angle 0.
    if (angle <= 0.0f) {
        axis = Vector3::unitX;
        return;
    }
    if (angle < Math::pi) {
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.normalise();
        return;
    }

    // Half turn: the axis comes from the largest diagonal element.
    if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        // At π the matrix is 2aaᵀ − I, so m00 − m11 − m22 + 1 = 4ax² and m01 = 2·ax·ay. Dividing
        // by the largest component avoids near-zero divisors. Example: diag(1,-1,-1) gives ax = 1,
        // ay = az = 0.
        axis.x = std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1.0f) * 0.5f;
        float h = 0.5f / axis.x;
        axis.y = m[0][1] * h;
        axis.z = m[0][2] * h;
    } else if (m[1][1] >= m[2][2]) {
        axis.y = std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1.0f) * 0.5f;
        float h = 0.5f / axis.y;
        axis.x = m[0][1] * h;
        axis.z = m[1][2] * h;
    } else {
        axis.z = std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0f) * 0.5f;
        float h = 0.5f / axis.z;
        axis.x = m[0][2] * h;
        axis.y = m[1][2] * h;
    }
}

// Rodrigues' form c·I + s·[a]× + t·aaᵀ, with a assumed unit length. Example: a = (0,0,1), c = 0, s
// = 1 gives m01 = −1 and m10 = 1, turning x onto y.
void Matrix3::fromAxisTerms(const Vector3& a, float c, float s, float t)
{
    m[0][0] = t * a.x * a.x + c;
    m[0][1] = t * a.x * a.y - s * a.z;
    m[0][2] = t * a.x * a.z + s * a.y;
    m[1][0] = t * a.x * a.y + s * a.z;
    m[1][1] = t * a.y * a.y + c;
    m[1][2] = t * a.y * a.z - s * a.x;
    m[2][0] = t * a.x * a.z - s * a.y;
    m[2][1] = t * a.y * a.z + s * a.x;
    m[2][2] = t * a.z * a.z + c;
}

void Matrix3::fromAngleAxis(const Vector3& axis, float angle)
{
    float c = std::cos(angle);
    float s = std::sin(angle);
    fromAxisTerms(axis, c, s, 1.0f - c);
}

// Inverts fromEulerAnglesXYZ: for Rx·Ry·Rz, m02 = sin y, and atan2 of −m12 and m22 gives x,
// likewise for z from m01 and m00. At ±π/2 only one combined angle is defined, so z is set to 0
// and false is returned.
bool Matrix3::toEulerAnglesXYZ(float& x, float& y, float& z) const
{
    float s = m[0][2];
    if (s > 1.0f) s = 1.0f;
    if (s < -1.0f) s = -1.0f;
    y = std::asin(s);
    if (y < Math::halfPi) {
        if (y > -Math::halfPi) {
            x = std::atan2(-m[1][2], m[2][2]);
            z = std::atan2(-m[0][1], m[0][0]);
            return true;
        }
        x = -std::atan2(m[1][0], m[1][1]);
        z = 0.0f;
        return false;
    }
    x = std::atan2(m[1][0], m[1][1]);
    z = 0.0f;
    return false;
}

// Rx·(Ry·Rz): on a column vector, z is applied first, then y, then x.
void Matrix3::fromEulerAnglesXYZ(float x, float y, float z)
{
    float cx = std::cos(x), sx = std::sin(x);
    float cy = std::cos(y), sy = std::sin(y);
    float cz = std::cos(z), sz = std::sin(z);
    Matrix3 rx(1, 0, 0, 0, cx, -sx, 0, sx, cx);
    Matrix3 ry(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    Matrix3 rz(cz, -sz, 0, sz, cz, 0, 0, 0, 1);
    *this = rx * (ry * rz);
}

// A column of length 1.001 has squared length ≈ 1.002, outside the 0.001 band, so it counts as
// scaled.
bool Matrix3::hasScale() const
{
    for (unsigned c = 0; c < 3; ++c) {
        if (std::fabs(1.0f - getColumn(c).squaredLength()) > 0.001f)
            return true;
    }
    return false;
}

// With unit inputs, s = |from × to| is the sine of the angle between them. Division by s is
// skipped when the cross product is zero.
void Matrix3::makeupMatrix(const Vector3& from, const Vector3& to)
{
    Vector3 a = from.crossProduct(to);
    float s = a.length();
    Vector3 axis = s > 0.0f ? a / s : a;
    float c = from.normalisedCopy().dotProduct(to.normalisedCopy());
    fromAxisTerms(axis, c, s, 1.0f - c);
}

} // namespace zqmesh
