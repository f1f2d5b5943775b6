// The repair library's own geometry kit.
#include <cfloat>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "ModelData.h"
#include "RepairMath.h"
#include "RepairUtil.h"

using namespace zqrepair;

namespace {

// Compares each component with an absolute tolerance, 1e-5 by default.
void expectVec(const Vector3& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Checks every entry and reports the row and column of any entry that differs.
void expectMatrixNear(const Matrix3& a, const Matrix3& b, float tol)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[r][c], b[r][c], tol) << r << "," << c;
}

void expectMatrixNear(const Matrix4& a, const Matrix4& b, float tol)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a[r][c], b[r][c], tol) << r << "," << c;
}

} // namespace

TEST(RepairKit, NormaliseSnapsTinyComponentsAndReturnsLength)
{
    // Length 5; the y entry becomes 0.000008 after scaling and is snapped to exactly zero.
    Vector3 v(3.0f, 0.00004f, 4.0f);
    EXPECT_FLOAT_EQ(v.normalise(), 5.0f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);

    // A zero vector returns length 0 and stays zero instead of being divided by zero.
    Vector3 zero;
    EXPECT_EQ(zero.normalise(), 0.0f);
    EXPECT_EQ(zero, Vector3::ZERO);

    // Snapping also applies to an unnormalisable vector's small entries.
    Vector3 tiny(0.00005f, 0.0f, 0.0f);
    tiny.normalise();
    EXPECT_FLOAT_EQ(tiny.x, 1.0f);
}

TEST(RepairKit, ClampedTrigonometry)
{
    struct Case {
        float in;
        float acos;
        float asin;
    } cases[] = {{1.5f, 0.0f, Math::HALF_PI}, {-2.0f, Math::PI, -Math::HALF_PI}, {1.0f, 0.0f, Math::HALF_PI},
                 {0.5f, std::acos(0.5f), std::asin(0.5f)}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Math::ACos(c.in), c.acos) << c.in;
        EXPECT_FLOAT_EQ(Math::ASin(c.in), c.asin) << c.in;
    }
    // A NaN input yields π rather than NaN.
    EXPECT_FLOAT_EQ(Math::ACos(std::nanf("")), Math::PI);
    EXPECT_FLOAT_EQ(Math::InvSqrt(4.0f), 0.5f);
    // The tolerance lies between the two differences, 9e-5 passing and 2e-4 failing.
    EXPECT_TRUE(Math::FloatEqual(1.0f, 1.00009f));
    EXPECT_FALSE(Math::FloatEqual(1.0f, 1.0002f));
    // SinTable is looked up, so only approximate values are expected; angles past 2π wrap around.
    EXPECT_NEAR(Math::SinTable(Math::HALF_PI), 1.0f, 1e-3f);
    EXPECT_NEAR(Math::SinTable(-Math::HALF_PI), -1.0f, 1e-2f);
    EXPECT_NEAR(Math::SinTable(Math::TWO_PI + 0.5f), std::sin(0.5f), 2e-3f);
}

TEST(RepairKit, PointHelpers)
{
    // The cosine is of the angle at the middle point: (1, 0, 0) against (0, 2, 0) gives 0, against
    // (−3, 0, 0) gives −1.
    EXPECT_FLOAT_EQ(Math::getCosValOfPnts({1, 0, 0}, {0, 0, 0}, {0, 2, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Math::getCosValOfPnts({1, 0, 0}, {0, 0, 0}, {-3, 0, 0}), -1.0f);
    // √(4 + 9 + 36) = 7.
    EXPECT_FLOAT_EQ(Math::Distance3D({0, 0, 0}, {2, 3, 6}), 7.0f);
    EXPECT_FLOAT_EQ(Math::Distance2D({0, 0}, {3, 4}), 5.0f);
    // Corners running counterclockwise in the xy plane give the +z normal.
    expectVec(Math::calculateFaceNormal({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), 0, 0, 1);
    // Left of the line along +x is "above": cross > 0 gives -1.
    EXPECT_EQ(Math::PointLineCompare({0, 0}, {1, 0}, {5, 1}), -1);
    EXPECT_EQ(Math::PointLineCompare({0, 0}, {1, 0}, {5, -1}), 1);
    // A point 0.00001 off the line counts as on it.
    EXPECT_EQ(Math::PointLineCompare({0, 0}, {1, 0}, {5, 0.00001f}), 0);

    Vector3 out;
    // The angle is in degrees: 90 about z turns x into y.
    Math::RotateVector({1, 0, 0}, 90.0f, {0, 0, 1}, out);
    expectVec(out, 0, 1, 0);
    Math::RotateVector({0, 1, 0}, 90.0f, {1, 0, 0}, out);
    expectVec(out, 0, 0, 1);
    // Two selected axes turn the vector twice, by the full angle each time.
    Math::RotateVector({0, 1, 0}, 90.0f, {1, 0, 1}, out);
    expectVec(out, 0, 0, 1);
}

TEST(RepairKit, MinimumSkipsEntryZeroAndNonPositive)
{
    const int a[] = {5, 0, 3, 3, -1};
    // Entry 1 is 0 and entry 4 is −1, both skipped; of the two 3s the first, index 2, wins.
    EXPECT_EQ(Minimum(a, 5), 2);
    const int b[] = {1, 0, -2};
    // With no positive entry after index 0, the result is index 0.
    EXPECT_EQ(Minimum(b, 3), 0);
    const int c[] = {-9, 7, 2, 9};
    // Entry 0 (−9) is skipped even though it is the smallest, so value 2 at index 2 wins.
    EXPECT_EQ(Minimum(c, 4), 2);
}

TEST(RepairKit, BoxesMergeAndContain)
{
    AABB box(Vector3(0, 0, 0), Vector3(1, 2, 3));
    AABB merged = AABB::invalidAABB;
    merged.merge(box);
    expectVec(merged.getMin(), 0, 0, 0);
    expectVec(merged.getMax(), 1, 2, 3);
    expectVec(box.getCenter(), 0.5f, 1, 1.5f);
    expectVec(box.getSize(), 1, 2, 3);
    AABB inner(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // In these cases overlap is true only when the calling box lies inside the argument, so
    // swapping the boxes changes the result.
    EXPECT_TRUE(inner.overlap(box));
    EXPECT_FALSE(box.overlap(inner));
    AABB partial(Vector3(-1, 0, 0), Vector3(1, 1, 1));
    EXPECT_FALSE(partial.overlap(box));
    // A default AABB has both corners at FLT_MAX.
    AABB def;
    EXPECT_EQ(def.getMax().x, FLT_MAX);
    EXPECT_EQ(def.getMin().z, FLT_MAX);

    Box3 b3;
    EXPECT_TRUE(b3.isNull());
    b3.add(Vector3(1, 1, 1));
    EXPECT_FALSE(b3.isNull());
    // Boxes touching at the single point (1, 1, 1) count as overlapping, while a null box overlaps
    // nothing.
    Box3 touching(Vector3(1, 1, 1), Vector3(2, 2, 2));
    EXPECT_TRUE(b3.overlaps(touching));
    EXPECT_FALSE(Box3().overlaps(touching));
}

TEST(RepairKit, RayAgainstBox)
{
    AABB box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // A ray starting inside the box hits at distance 0.
    auto inside = Math::intersects(Ray({0.5f, 0.5f, 0.5f}, {1, 0, 0}), box);
    EXPECT_TRUE(inside.first);
    EXPECT_EQ(inside.second, 0.0f);

    auto front = Math::intersects(Ray({0.5f, 0.5f, -2}, {0, 0, 2}), box);
    EXPECT_TRUE(front.first);
    EXPECT_FLOAT_EQ(front.second, 1.0f); // two units of a direction of length 2

    // On a face: only a direction into the box hits.
    EXPECT_TRUE(Math::intersects(Ray({0.5f, 0.5f, 0}, {0, 0, 1}), box).first);
    EXPECT_FALSE(Math::intersects(Ray({0.5f, 0.5f, 0}, {0, 0, -1}), box).first);
    EXPECT_FALSE(Math::intersects(Ray({2, 2, -2}, {0, 0, 1}), box).first);
    EXPECT_FALSE(Math::intersects(Ray({0.5f, 0.5f, 2}, {0, 0, 1}), box).first);
}

TEST(RepairKit, RayAgainstTriangleBothSidesAndBehind)
{
    Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    auto front = Math::intersects(Ray({0.2f, 0.2f, 5}, {0, 0, -1}), a, b, c);
    EXPECT_TRUE(front.first);
    EXPECT_FLOAT_EQ(front.second, 5.0f);
    // The triangle is hit from either side, unlike a one-sided test.
    auto back = Math::intersects(Ray({0.2f, 0.2f, -5}, {0, 0, 1}), a, b, c);
    EXPECT_TRUE(back.first);
    EXPECT_FLOAT_EQ(back.second, 5.0f);
    // A triangle behind the origin still reports a hit, with a negative distance.
    auto behind = Math::intersects(Ray({0.2f, 0.2f, 5}, {0, 0, 1}), a, b, c);
    EXPECT_TRUE(behind.first);
    EXPECT_FLOAT_EQ(behind.second, -5.0f);
    EXPECT_FALSE(Math::intersects(Ray({-1, 0.2f, 0}, {1, 0, 0}), a, b, c).first); // in the plane
    // 0.8 + 0.8 > 1 puts this point outside the unit right triangle.
    EXPECT_FALSE(Math::intersects(Ray({0.8f, 0.8f, 5}, {0, 0, -1}), a, b, c).first);
    Triangle t(a, b, c);
    EXPECT_TRUE(Math::intersects(Ray({0.2f, 0.2f, 5}, {0, 0, -1}), t).first);
}

TEST(RepairKit, TriangleNormalAndBox)
{
    Triangle t(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0));
    expectVec(t.getNormal(), 0, 0, 1);
    // With true the normal is recomputed: (2, 0, 0) × (0, 0, 2) = (0, −4, 0), normalised to (0,
    // −1, 0).
    t.setVertex(2, Vector3(0, 0, 2), true);
    expectVec(t.getNormal(), 0, -1, 0);
    // With false the vertex moves back but the stored normal stays stale.
    t.setVertex(2, Vector3(0, 2, 0), false);
    expectVec(t.getNormal(), 0, -1, 0);
    AABB box = t.getAxisAlignedBox();
    expectVec(box.getMin(), 0, 0, 0);
    expectVec(box.getMax(), 2, 2, 0);
    Triangle far(Vector3(2e8f, 0, 0), Vector3(3e8f, 0, 0), Vector3(2e8f, 1, 0));
    // Grown from 1e8, not from the float limits.
    EXPECT_FLOAT_EQ(far.getAxisAlignedBox().getMin().x, 1e8f);
    expectVec(Triangle().getNormal(), 0, 0, 0);
}

TEST(RepairKit, Matrix3Inverse)
{
    // Lower-triangular apart from one entry, so det = 2 · 4 · 1 = 8.
    Matrix3 m(2, 0, 0, 0, 4, 0, 1, 0, 1);
    Matrix3 inv;
    ASSERT_TRUE(m.Inverse(inv, 1e-6f));
    expectMatrixNear(m * inv, Matrix3::identity, 1e-6f);
    EXPECT_FLOAT_EQ(m.Determinant(), 8.0f);

    // The second row is twice the first, so det = 0 and Inverse reports failure while still
    // filling adj.
    Matrix3 singular(1, 2, 3, 2, 4, 6, 0, 0, 1);
    Matrix3 adj;
    EXPECT_FALSE(singular.Inverse(adj, 1e-6f));
    // The adjugate stays unscaled: M · adj(M) = det · I = 0.
    expectMatrixNear(singular * adj, Matrix3::ZERO, 1e-5f);
    EXPECT_EQ(singular.Inverse(1e-6f), adj);

    Matrix3 t = m.Transpose();
    EXPECT_EQ(t[0][2], 1.0f);
    Vector3 v(1, 2, 3);
    // m * v takes row dot products (2, 8, 1 + 3 = 4); v * m takes column dot products (2 + 3 = 5,
    // 8, 3).
    expectVec(m * v, 2, 8, 4);
    expectVec(v * m, 5, 8, 3);
    expectVec(m.GetColumn(0), 2, 0, 1);
}

TEST(RepairKit, Matrix3Decompositions)
{
    Matrix3 q;
    Vector3 d, u;
    Matrix3::identity.QDUDecomposition(q, d, u);
    EXPECT_EQ(q, Matrix3::identity);
    expectVec(d, 1, 1, 1);
    expectVec(u, 0, 0, 0);

    // det = −6; Q is kept a proper rotation (det 1), so the reflection's sign must move into D.
    Matrix3 mirror(-2, 0, 0, 0, 3, 0, 0, 0, 1);
    mirror.QDUDecomposition(q, d, u);
    EXPECT_NEAR(q.Determinant(), 1.0f, 1e-6f);
    EXPECT_LT(d.x * d.y * d.z, 0.0f);
    // Q times diag(D) rebuilds the mirror, so U carries no shear here.
    Matrix3 back = q * Matrix3(d.x, 0, 0, 0, d.y, 0, 0, 0, d.z);
    expectMatrixNear(back, mirror, 1e-5f);

    Vector3 axis;
    float angle = -1;
    // At angle zero any axis fits; (1, 0, 0) is returned.
    Matrix3::identity.ToAngleAxis(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    expectVec(axis, 1, 0, 0);

    Matrix3 half;
    // An angle of π is the hard case of the conversion, so the axis is only checked to 1e-3.
    half.FromAngleAxis(Vector3(0, 1, 0), Math::PI);
    half.ToAngleAxis(axis, angle);
    EXPECT_NEAR(angle, Math::PI, 1e-5f);
    expectVec(axis, 0, 1, 0, 1e-3f);

    Matrix3 r;
    Vector3 a(1, 2, 2);
    // (1, 2, 2) has length 3, giving the unit axis (1/3, 2/3, 2/3).
    a.normalise();
    r.FromAngleAxis(a, 0.7f);
    r.ToAngleAxis(axis, angle);
    EXPECT_NEAR(angle, 0.7f, 1e-5f);
    expectVec(axis, a.x, a.y, a.z, 1e-4f);

    Matrix3 e;
    e.FromEulerAnglesXYZ(0.3f, -0.4f, 1.1f);
    float yaw, pitch, roll;
    EXPECT_TRUE(e.ToEulerAnglesXYZ(yaw, pitch, roll));
    EXPECT_NEAR(yaw, 0.3f, 1e-5f);
    EXPECT_NEAR(pitch, -0.4f, 1e-5f);
    EXPECT_NEAR(roll, 1.1f, 1e-5f);

    Matrix3 skew(1, 0.5f, 0, 0, 1, 0, 0.2f, 0, 1);
    // Afterwards the columns are orthonormal, so the transpose times the matrix is the identity.
    skew.Orthonormalize();
    expectMatrixNear(skew.Transpose() * skew, Matrix3::identity, 1e-5f);
}

TEST(RepairKit, Matrix4Transforms)
{
    Matrix3 rot;
    rot.FromAngleAxis(Vector3(0, 0, 1), Math::HALF_PI);
    Matrix4 m;
    // (1, 0, 0) scaled by 2 gives (2, 0, 0), rotated 90° about z gives (0, 2, 0), and moved by (1,
    // 2, 3) gives (1, 4, 3); the determinant is 2³ = 8.
    m.makeTransform(Vector3(1, 2, 3), Vector3(2, 2, 2), rot);
    EXPECT_TRUE(m.isAffine());
    expectVec(m * Vector3(1, 0, 0), 1, 4, 3);
    expectMatrixNear(m * m.inverse(), Matrix4::identity, 1e-5f);
    expectMatrixNear(m * m.inverseAffine(), Matrix4::identity, 1e-5f);
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-5f);

    Vector3 pos, scale, rotation;
    Math::decomposeMatrix(m, pos, scale, rotation);
    expectVec(pos, 1, 2, 3);
    expectVec(scale, 2, 2, 2, 1e-5f);
    expectVec(rotation, 0, 0, 90, 1e-3f); // axis scaled by the angle in degrees

    // A projective w divides the point.
    Matrix4 w = Matrix4::identity;
    w[3][3] = 2;
    // With w = 2 the point (2, 4, 6) divides down to (1, 2, 3).
    expectVec(w * Vector3(2, 4, 6), 1, 2, 3);

    Matrix4 view;
    view.lookAt(Vector3(0, 0, 5), Vector3(0, 0, 0), Vector3(0, 1, 0));
    // Looking from (0, 0, 5) at the origin places the origin 5 units along −z in view space.
    expectVec(view * Vector3(0, 0, 0), 0, 0, -5);
    expectVec(view * Vector3(1, 0, 0), 1, 0, -5);
    EXPECT_TRUE(Matrix4::ZEROAFFINE.isAffine());
    EXPECT_FALSE(Matrix4::ZERO.isAffine());
}

namespace {

int compareInts(const void* a, const void* b)
{
    int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    // Returns −1, 0 or 1 by comparison, avoiding the overflow x − y could hit.
    return (x > y) - (x < y);
}

} // namespace

TEST(RepairKit, QuickSortOrdersPointers)
{
    // The repeated 5 and 1 check that equal keys are kept.
    std::vector<int> values = {5, -3, 9, 0, 5, 12, -8, 7, 1, 1, 3};
    std::vector<void*> ptrs;
    for (int& v : values) ptrs.push_back(&v);
    QSort::quickSort(ptrs.data(), int(ptrs.size()), compareInts);
    for (size_t i = 1; i < ptrs.size(); ++i)
        EXPECT_LE(*static_cast<int*>(ptrs[i - 1]), *static_cast<int*>(ptrs[i]));
    std::vector<int*> seen;
    for (void* p : ptrs) seen.push_back(static_cast<int*>(p));
    std::sort(seen.begin(), seen.end());
    // After sorting the pointers themselves, no two are equal, so each original element appears
    // exactly once.
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()); // same elements, each once
    // An empty call with a null array is accepted.
    QSort::quickSort(nullptr, 0, compareInts);
}

TEST(RepairKit, UtilStrings)
{
    char a[] = " \t trimmed\t ";
    Util::trim(a);
    EXPECT_STREQ(a, "trimmed");
    char b[] = "  left";
    Util::leftTrim(b);
    EXPECT_STREQ(b, "left");
    char c[] = "right \t";
    Util::rightTrim(c);
    EXPECT_STREQ(c, "right");
    // Empty and all-blank strings both end as empty strings.
    char e[] = "";
    Util::trim(e);
    EXPECT_STREQ(e, "");
    char blanks[] = " \t ";
    Util::trim(blanks);
    EXPECT_STREQ(blanks, "");

    // The extension is lowercased, and a name without a dot gives an empty one.
    EXPECT_EQ(Util::getFileExt("Model.STL"), "stl");
    EXPECT_EQ(Util::getFileExt("noext"), "");
    // The directory part comes back lowercased; a name with no slash comes back whole, lowercased.
    EXPECT_EQ(Util::getFilePath("Dir/Sub/a.stl"), "dir/sub");
    EXPECT_EQ(Util::getFilePath("File.STL"), "file.stl");
    EXPECT_EQ(Util::toUpper("aBc1"), "ABC1");
    EXPECT_EQ(Util::toLower("aBc1"), "abc1");
    EXPECT_EQ(Util::getTimeString().size(), 17u); // "YYYYMMDD hh:mm:ss"
}

TEST(RepairKit, UtilTransforms)
{
    Matrix4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    double gl[16];
    Util::toGLMatrix(m, gl);
    // Entries are taken row by row, so gl[1] = m[1][0] = 5 and gl[12] = m[0][3] = 4.
    EXPECT_EQ(gl[1], 5.0);  // column-major
    EXPECT_EQ(gl[12], 4.0);

    Matrix4 t = Matrix4::identity;
    t[0][3] = 10;
    AABB box = Util::transformBox(t, AABB(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    expectVec(box.getMin(), 10, 0, 0);
    expectVec(box.getMax(), 11, 1, 1);

    // The ray is moved by the inverse of t: the origin (10, 0, 0) lands on (0, 0, 0) and the
    // direction is unchanged.
    Ray r = Util::transformRay(Ray(Vector3(10, 0, 0), Vector3(0, 0, 1)), t);
    expectVec(r.origin, 0, 0, 0);
    expectVec(r.direction, 0, 0, 1);

    Matrix4 s = Matrix4::identity;
    s[0][0] = 2;
    // A scale of 2 gives 0.5, the inverse transpose of the scale.
    Matrix3 n = Util::getNormalMatrix(s);
    EXPECT_FLOAT_EQ(n[0][0], 0.5f);

    ModelData data;
    data.points() = {Vector3(0, 0, 0), Vector3(1, 2, 3)};
    ModelDataInfo info{&data, t};
    // The points (0, 0, 0) and (1, 2, 3) moved by 10 in x span (10, 0, 0) to (11, 2, 3).
    AABB moved = Util::getTransformedAABB(info);
    expectVec(moved.getMin(), 10, 0, 0);
    expectVec(moved.getMax(), 11, 2, 3);
    ModelData empty;
    AABB none = Util::getTransformedAABB(ModelDataInfo{&empty, t});
    // With no points, the box keeps its FLT_MAX corners.
    EXPECT_EQ(none.getMin().x, FLT_MAX);

    // Overrides only the bounding box, so getModelAABB is tested on boxes alone: the merge spans
    // (−1, 0, 0) to (1, 3, 1).
    struct BoxModel : FaceModel {
        AABB box;
        const AABB& getBoundingBox() const override { return box; }
    } m1, m2;
    m1.box = AABB(Vector3(0, 0, 0), Vector3(1, 1, 1));
    m2.box = AABB(Vector3(-1, 2, 0), Vector3(0, 3, 1));
    AABB all = Util::getModelAABB({&m1, &m2});
    expectVec(all.getMin(), -1, 0, 0);
    expectVec(all.getMax(), 1, 3, 1);
}
