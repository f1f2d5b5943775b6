/*
 * Implements a 3 by 3 float matrix stored as m[row][col]: element-wise arithmetic, products,
 * transpose, inverse, determinant, Gram-Schmidt orthonormalisation, a QDU split and conversions to
 * and from an angle with an axis or XYZ Euler angles. Matrix times vector treats the vector as a
 * column, vector times matrix treats it as a row, and FromAxes stores its vectors as columns.
 * Angles are in radians; Math::decomposeMatrix turns the ToAngleAxis angle into degrees.
 */
#include "RepairMatrix3.h"

#include <cassert>
#include <cmath>

#include "RepairMath.h"

namespace zqrepair {

const float Matrix3::EPSILON = 1e-6f;
const Matrix3 Matrix3::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0);
const Matrix3 Matrix3::identity(1, 0, 0, 0, 1, 0, 0, 0, 1);

Matrix3::Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
{
    m[0][0] = m00; m[0][1] = m01; m[0][2] = m02;
    m[1][0] = m10; m[1][1] = m11; m[1][2] = m12;
    m[2][0] = m20; m[2][1] = m21; m[2][2] = m22;
}

Vector3 Matrix3::GetColumn(unsigned col) const
{
    assert(col < 3);
    return {m[0][col], m[1][col], m[2][col]};
}

void Matrix3::SetColumn(unsigned col, const Vector3& v)
{
    assert(col < 3);
    m[0][col] = v.x;
    m[1][col] = v.y;
    m[2][col] = v.z;
}

void Matrix3::FromAxes(const Vector3& x, const Vector3& y, const Vector3& z)
{
    SetColumn(0, x);
    SetColumn(1, y);
    SetColumn(2, z);
}

bool Matrix3::operator==(const Matrix3& o) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& o) const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][c] + o.m[r][c];
    return out;
}

Matrix3 Matrix3::operator-(const Matrix3& o) const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][c] - o.m[r][c];
    return out;
}

Matrix3 Matrix3::operator-() const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = -m[r][c];
    return out;
}

Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    return out;
}

Matrix3 Matrix3::operator*(float s) const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][c] * s;
    return out;
}

Vector3 Matrix3::operator*(const Vector3& v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 operator*(float s, const Matrix3& m) { return m * s; }

Vector3 operator*(const Vector3& v, const Matrix3& m)
{
    // Row vector times matrix, equal to Transpose() * v.
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0], v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

Matrix3 Matrix3::Transpose() const
{
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] = m[c][r];
    return out;
}

bool Matrix3::Inverse(Matrix3& out, float tolerance) const
{
    // out first receives the adjugate (transposed cofactors), and row 0 dotted with its first
    // column is the determinant. Example: diag(2, 4, 8) gives adjugate diag(32, 16, 8), det 64 and
    // inverse diag(0.5, 0.25, 0.125).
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
    // The determinant is compared with tolerance as an absolute value, not scaled by the size of
    // the entries.
    if (std::fabs(det) <= tolerance)
        return false;
    float inv = 1.0f / det;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out.m[r][c] *= inv;
    return true;
}

Matrix3 Matrix3::Inverse(float tolerance) const
{
    // Gives no failure result; use the two-argument form to detect a singular matrix.
    Matrix3 out = ZERO;
    Inverse(out, tolerance);
    return out;
}

float Matrix3::Determinant() const
{
    float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    float c10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    float c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * c00 + m[0][1] * c10 + m[0][2] * c20;
}

void Matrix3::Orthonormalize()
{
    // Columns are taken in order: column 0 keeps its direction, column 1 loses its part along
    // column 0, column 2 its parts along both.
    Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    c0 = c0 * Math::InvSqrt(c0.dotProduct(c0));
    c1 = c1 - c0 * c0.dotProduct(c1);
    c1 = c1 * Math::InvSqrt(c1.dotProduct(c1));
    c2 = c2 - c0 * c0.dotProduct(c2) - c1 * c1.dotProduct(c2);
    c2 = c2 * Math::InvSqrt(c2.dotProduct(c2));
    FromAxes(c0, c1, c2);
}

namespace {

// Scales by the inverse root of the squared length; a column of (near) zero
// length is scaled by the squared length itself, which keeps it near zero.
Vector3 scaleColumn(const Vector3& v)
{
    float sq = v.dotProduct(v);
    float f = Math::FloatEqual(sq, 0.0f) ? sq : Math::InvSqrt(sq);
    return v * f;
}

} // namespace

void Matrix3::QDUDecomposition(Matrix3& q, Vector3& d, Vector3& u) const
{
    // q gets orthonormal columns and is negated as a whole if it would mirror; r = transpose(q) *
    // M is then upper triangular, its diagonal giving the scales d and its upper entries divided
    // by them the shears u. Example: diag(-2, 3, 4) gives q = diag(1, -1, -1) and d = (-2, -3,
    // -4).
    Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    Vector3 q0 = scaleColumn(c0);
    Vector3 q1 = scaleColumn(c1 - q0 * q0.dotProduct(c1));
    Vector3 q2 = scaleColumn(c2 - q0 * q0.dotProduct(c2) - q1 * q1.dotProduct(c2));
    q.FromAxes(q0, q1, q2);
    if (q.Determinant() < 0.0f)
        q = -q;

    Matrix3 r = q.Transpose() * *this;
    d = {r.m[0][0], r.m[1][1], r.m[2][2]};
    float invD0 = 1.0f / d.x;
    u = {r.m[0][1] * invD0, r.m[0][2] * invD0, r.m[1][2] / d.y};
}

void Matrix3::ToAngleAxis(Vector3& axis, float& angle) const
{
    float trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation the trace is 1 + 2 cos(angle); ACos absorbs rounding outside [-1, 1].
    angle = Math::ACos((trace - 1.0f) * 0.5f);
    if (!(angle > 0.0f)) {
        axis = {1.0f, 0.0f, 0.0f};
        return;
    }
    if (angle < Math::PI) {
        // The skew part equals 2 sin(angle) times the axis; it vanishes at a half turn, hence the
        // branch below.
        axis = {m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
        axis.normalise();
        return;
    }
    // Half turn: the axis comes from the largest diagonal element.
    if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        // At a half turn m = 2 a aT - I, so m00 - m11 - m22 + 1 = 4 ax squared; starting from the
        // largest diagonal keeps the divisor h away from zero.
        axis.x = 0.5f * std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1.0f);
        float h = 0.5f / axis.x;
        axis.y = m[0][1] * h;
        axis.z = m[0][2] * h;
    } else if (m[0][0] >= m[1][1] || !(m[1][1] >= m[2][2])) {
        axis.z = 0.5f * std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0f);
        float h = 0.5f / axis.z;
        axis.x = m[0][2] * h;
        axis.y = m[1][2] * h;
    } else {
        axis.y = 0.5f * std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1.0f);
        float h = 0.5f / axis.y;
        axis.x = m[0][1] * h;
        axis.z = m[1][2] * h;
    }
}

void Matrix3::FromAngleAxis(const Vector3& a, float angle)
{
    // Axis-angle formula; a must have unit length. Example: angle pi/2 about (0, 0, 1) maps (1, 0,
    // 0) to (0, 1, 0).
    float c = std::cos(angle), s = std::sin(angle), k = 1.0f - c;
    m[0][0] = a.x * a.x * k + c;
    m[0][1] = a.x * a.y * k - a.z * s;
    m[0][2] = a.x * a.z * k + a.y * s;
    m[1][0] = a.x * a.y * k + a.z * s;
    m[1][1] = a.y * a.y * k + c;
    m[1][2] = a.y * a.z * k - a.x * s;
    m[2][0] = a.x * a.z * k - a.y * s;
    m[2][1] = a.y * a.z * k + a.x * s;
    m[2][2] = a.z * a.z * k + c;
}

bool Matrix3::ToEulerAnglesXYZ(float& yaw, float& pitch, float& roll) const
{
    // Inverts FromEulerAnglesXYZ: for Rx(yaw) Ry(pitch) Rz(roll), m[0][2] = sin(pitch), and the
    // other entry pairs give yaw and roll through atan2.
    pitch = std::asin(m[0][2]);
    if (pitch < Math::HALF_PI) {
        if (pitch > -Math::HALF_PI) {
            yaw = std::atan2(-m[1][2], m[2][2]);
            roll = std::atan2(-m[0][1], m[0][0]);
            return true;
        }
        // At pitch = plus or minus pi/2 only the sum or difference of yaw and roll is defined, so
        // roll is set to 0 and false reports the lost angle.
        yaw = -std::atan2(m[1][0], m[1][1]);
        roll = 0.0f;
        return false;
    }
    yaw = std::atan2(m[1][0], m[1][1]);
    roll = 0.0f;
    return false;
}

void Matrix3::FromEulerAnglesXYZ(float yaw, float pitch, float roll)
{
    // Yaw turns about x, pitch about y, roll about z; on a column vector roll acts first.
    float c = std::cos(yaw), s = std::sin(yaw);
    Matrix3 rx(1, 0, 0, 0, c, -s, 0, s, c);
    c = std::cos(pitch);
    s = std::sin(pitch);
    Matrix3 ry(c, 0, s, 0, 1, 0, -s, 0, c);
    c = std::cos(roll);
    s = std::sin(roll);
    Matrix3 rz(c, -s, 0, s, c, 0, 0, 0, 1);
    *this = rx * (ry * rz);
}

} // namespace zqrepair
