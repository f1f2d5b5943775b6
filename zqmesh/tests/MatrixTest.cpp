/*
 * Tests for Matrix3 and Matrix4 conventions. Matrices are indexed [row][column], act on column
 * vectors and keep translation in the last column. Points are divided by w. Failed inversions fall
 * back to identity for Matrix4 and to zero for Matrix3. makeTransform, decomposition and
 * decomposeMatrix round-trip. The angle-axis and Euler conversions, lookAt, makeupMatrix and the
 * QDU split are also covered.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Maths.h"
#include "Matrix3.h"
#include "Matrix4.h"

using namespace zqmesh;

namespace {

// Compares each component within eps, with 1e-5 as the default.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void expectNear(const Matrix4& a, const Matrix4& b, float eps = 1e-5f)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a[i][j], b[i][j], eps) << "at " << i << "," << j;
}

// The axis is normalised here, so callers may pass any nonzero direction.
Matrix3 rotation(const Vector3& axis, float angle)
{
    Matrix3 r;
    r.fromAngleAxis(axis.normalisedCopy(), angle);
    return r;
}

TEST(Matrix4, RowMajorColumnVectorsTranslationInLastColumn)
{
    Matrix4 t = Matrix4::identity;
    t[0][3] = 1;
    t[1][3] = 2;
    t[2][3] = 3;
    EXPECT_TRUE(t.isAffine());
    expectNear(t * Vector3(10, 20, 30), Vector3(11, 22, 33));

    // A·B applies B first: scale then translate.
    Matrix4 s = Matrix4::scaling(Vector3(2, 2, 2));
    // s first: (1,1,1) becomes (2,2,2), then adding (1,2,3) gives (3,4,5).
    expectNear((t * s) * Vector3(1, 1, 1), Vector3(3, 4, 5));
    // t first: (1,1,1) becomes (2,3,4), then doubling gives (4,6,8).
    expectNear((s * t) * Vector3(1, 1, 1), Vector3(4, 6, 8));

    // A quarter turn about z takes x onto y (right-handed, column vectors).
    Matrix4 r(rotation(Vector3::unitZ, Math::halfPi));
    expectNear(r * Vector3::unitX, Vector3::unitY);
}

TEST(Matrix4, PointTransformDividesByW)
{
    Matrix4 p = Matrix4::identity;
    p[3][2] = 1; // w = z + 1
    p[3][3] = 1;
    EXPECT_FALSE(p.isAffine());
    // w = 1 + 1 = 2, so (2,4,1) becomes (1,2,0.5).
    expectNear(p * Vector3(2, 4, 1), Vector3(1, 2, 0.5f));
    // x goes from [-1,1] to [0,1], and y is flipped the same way.
    expectNear(Matrix4::clipSpace2dToImageSpace * Vector3(-1, 1, 0), Vector3(0, 0, 0));
    expectNear(Matrix4::clipSpace2dToImageSpace * Vector3(1, -1, 0), Vector3(1, 1, 0));
}

TEST(Matrix4, InverseRoundTripsAndSingularGivesIdentity)
{
    Matrix4 m;
    m.makeTransform(Vector3(12.5f, -3, 40), Vector3(0.5f, 2, 3), rotation(Vector3(1, 2, 3), 0.7f));
    expectNear(m * m.inverse(), Matrix4::identity, 1e-5f);
    expectNear(m.inverse() * m, Matrix4::identity, 1e-5f);
    // The rotation has determinant 1, so the determinant is the product of the scales: 0.5·2·3 =
    // 3.
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);

    Matrix4 projective(1, 2, 0, 1, 0, 1, 3, 0, 4, 0, 1, 2, 1, 1, 0, 2);
    expectNear(projective * projective.inverse(), Matrix4::identity, 1e-5f);

    Matrix4 flat = Matrix4::scaling(Vector3(1, 0, 1)); // squashes y
    Matrix4 out = Matrix4::zero;
    // On failure this overload leaves its output untouched.
    EXPECT_FALSE(flat.inverse(out));
    EXPECT_EQ(out, Matrix4::zero);
    EXPECT_EQ(flat.inverse(), Matrix4::identity);
    EXPECT_EQ(Matrix4::zero.inverse(), Matrix4::identity);
}

TEST(Matrix4, MakeTransformAndDecompositionRoundTrip)
{
    const Vector3 pos(5, -6, 7);
    const Vector3 scale(2, 3, 4);
    const Matrix3 rot = rotation(Vector3(0, 1, 1), 1.1f);
    Matrix4 m;
    m.makeTransform(pos, scale, rot);
    // Scale first, then rotation, then translation.
    expectNear(m * Vector3(1, 0, 0), rot * Vector3(2, 0, 0) + pos);

    Vector3 p, s;
    Matrix3 q;
    m.decomposition(p, s, q);
    expectNear(p, pos);
    expectNear(s, scale, 1e-4f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(q[i][j], rot[i][j], 1e-5f);

    // A mirror gives a proper rotation and three negative scale factors.
    Matrix4 mirror;
    mirror.makeTransform(Vector3::zero, Vector3(-1, 1, 1), Matrix3::identity);
    mirror.decomposition(p, s, q);
    EXPECT_NEAR(q.determinant(), 1.0f, 1e-5f);
    // diag(-1,1,1) = diag(1,-1,-1)·diag(-1,-1,-1), and the first factor has determinant 1.
    expectNear(s, Vector3(-1, -1, -1));
}

TEST(Matrix4, DecomposeMatrixReportsDegreesAboutAxis)
{
    Matrix4 m;
    m.makeTransform(Vector3(1, 2, 3), Vector3::unitScale, rotation(Vector3::unitZ, Math::halfPi));
    Vector3 pos, scale, rot;
    Math::decomposeMatrix(m, pos, scale, rot);
    expectNear(pos, Vector3(1, 2, 3));
    expectNear(scale, Vector3(1, 1, 1));
    expectNear(rot, Vector3(0, 0, 90), 1e-3f);
}

TEST(Matrix4, LookAtMapsEyeToOriginAndTargetOntoMinusZ)
{
    Matrix4 v = Matrix4::zero;
    // The target lies 10 units from the eye, so it lands at z = -10.
    v.lookAt(Vector3(0, -10, 5), Vector3(0, 0, 5), Vector3::unitZ);
    expectNear(v * Vector3(0, -10, 5), Vector3::zero);
    expectNear(v * Vector3(0, 0, 5), Vector3(0, 0, -10));
    expectNear(v * Vector3(0, -10, 6), Vector3(0, 1, 0)); // up stays up
    EXPECT_TRUE(v.isAffine());
}

TEST(Matrix3, InverseWithToleranceAndAdjugate)
{
    // The determinant is 2·4·1 = 8, well above the tolerance.
    Matrix3 a(2, 0, 0, 0, 4, 0, 1, 0, 1);
    Matrix3 inv;
    ASSERT_TRUE(a.inverse(inv, 0.001f));
    Matrix3 prod = a * inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(prod[i][j], i == j ? 1.0f : 0.0f, 1e-6f);

    Matrix3 tiny(0.1f, 0, 0, 0, 0.1f, 0, 0, 0, 0.1f); // det 0.001 is at the tolerance
    Matrix3 adj;
    // Equal to the tolerance counts as failure. Each adjugate diagonal entry is 0.1·0.1 = 0.01.
    EXPECT_FALSE(tiny.inverse(adj, 0.001f));
    EXPECT_NEAR(adj[0][0], 0.01f, 1e-7f); // unscaled adjugate left behind
    EXPECT_EQ(Matrix3::zero.inverse(0.001f), Matrix3::zero);
}

TEST(Matrix3, RowVectorTimesMatrixIsTransposedProduct)
{
    Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    Vector3 v(1, -1, 2);
    expectNear(v * a, a.transpose() * v);
    // 1·(50−48) − 2·(40−42) + 3·(32−35) = −3.
    EXPECT_NEAR(a.determinant(), -3.0f, 1e-5f);
}

TEST(Matrix3, AngleAxisAndEulerConversions)
{
    Vector3 axis;
    float angle = -1;
    Matrix3::identity.toAngleAxis(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    // With a zero angle the axis is unitX.
    EXPECT_EQ(axis, Vector3::unitX);

    rotation(Vector3::unitZ, Math::pi).toAngleAxis(axis, angle);
    EXPECT_NEAR(angle, Math::pi, 1e-5f);
    // A half turn gets a looser tolerance on the recovered axis.
    expectNear(axis, Vector3::unitZ, 1e-3f);

    const Vector3 a = Vector3(1, -2, 0.5f).normalisedCopy();
    rotation(a, 0.9f).toAngleAxis(axis, angle);
    EXPECT_NEAR(angle, 0.9f, 1e-5f);
    expectNear(axis, a);

    Matrix3 e;
    e.fromEulerAnglesXYZ(0.3f, -0.4f, 1.2f);
    float x, y, z;
    EXPECT_TRUE(e.toEulerAnglesXYZ(x, y, z));
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_NEAR(y, -0.4f, 1e-5f);
    EXPECT_NEAR(z, 1.2f, 1e-5f);

    Matrix3 lock = Matrix3::identity;
    lock[0][2] = 1;
    // Setting [0][2] to 1 puts y at a right angle, where x and z cannot be told apart. The call
    // then reports false and sets z to 0.
    EXPECT_FALSE(lock.toEulerAnglesXYZ(x, y, z));
    EXPECT_NEAR(y, Math::halfPi, 1e-6f);
    EXPECT_EQ(z, 0.0f);
}

TEST(Matrix3, MakeupMatrixRotatesFromOntoTo)
{
    Matrix3 m;
    m.makeupMatrix(Vector3::unitZ, Vector3::unitZ);
    EXPECT_EQ(m, Matrix3::identity);
    m.makeupMatrix(Vector3::unitZ, Vector3::negativeUnitZ);
    EXPECT_EQ(m, -Matrix3::identity);

    const Vector3 from = Vector3(1, 1, 0).normalisedCopy();
    const Vector3 to = Vector3(0, -1, 1).normalisedCopy();
    m.makeupMatrix(from, to);
    expectNear(m * from, to);
    EXPECT_NEAR(m.determinant(), 1.0f, 1e-5f);
    // A pure rotation has no scale; doubling it adds one.
    EXPECT_FALSE(m.hasScale());
    EXPECT_TRUE((m * 2.0f).hasScale());
}

TEST(Matrix3, OrthonormalizeAndQduSplitScaleAndShear)
{
    Matrix3 m(2, 1, 0, 0, 3, 0, 0, 0, 4); // scale with a shear of x by y
    Matrix3 q;
    Vector3 d, u;
    m.qduDecomposition(q, d, u);
    expectNear(d, Vector3(2, 3, 4));
    // The shear is m[0][1] / d.x = 1 / 2.
    expectNear(u, Vector3(0.5f, 0, 0));
    EXPECT_EQ(q, Matrix3::identity);

    Matrix3 n(1, 1, 0, 0, 1, 0, 0, 0, 2);
    // Afterwards the columns are unit length and at right angles to each other.
    n.orthonormalize();
    EXPECT_NEAR((n.transpose() * n)[0][1], 0.0f, 1e-6f);
    for (unsigned c = 0; c < 3; ++c) EXPECT_NEAR(n.getColumn(c).length(), 1.0f, 1e-6f);
}

} // namespace
