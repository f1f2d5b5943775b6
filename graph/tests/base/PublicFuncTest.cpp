/*
 * Table-driven checks of PublicFunc's path, text, polygon, support-tip, matrix, box and projection
 * helpers, each against numbers worked out by hand. SCOPED_TRACE or streamed values name the
 * failing input. ortho and perspective build column-major projection arrays the way OpenGL does.
 * The window-space tests can therefore predict pixel results exactly. rotationScaleTranslation
 * supplies one skewed matrix shared by the plane and normal-matrix checks.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Maths.h"
#include "PublicFunc.h"
#include "SupportRecords.h"

namespace {

using graph::PublicFunc;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Plane;
using zqmesh::Ray;
using zqmesh::Rect;
using zqmesh::Vector2;
using zqmesh::Vector3;

TEST(PublicFunc, FileNameParts)
{
    struct Case {
        const char* path;
        const char* ext;
        const char* folder;
        const char* name;
    };
    // Both slash kinds separate, and the last one of either kind decides: "a/b\\c.stl" gives
    // folder "a". The extension is lower-cased while the name keeps its case, and with no
    // separator the folder is the whole input.
    const Case cases[] = {
        {"/x/Model.STL", "stl", "/x", "Model.STL"},
        {"model", "", "model", "model"},
        // A dot in a folder name is no extension.
        {"dir.old/part", "", "dir.old", "part"},
        {"/x.y/part.Obj", "obj", "/x.y", "part.Obj"},
        // The folder keeps its case: on Linux a lower-cased path is another folder.
        {"/Users/A/m.stl", "stl", "/Users/A", "m.stl"},
        {"a/b\\c.stl", "stl", "a", "c.stl"},
        {"a\\b/c.stl", "stl", "a\\b", "c.stl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PublicFunc::getFileExt(c.path), c.ext);
        EXPECT_EQ(PublicFunc::getFilePath(c.path), c.folder);
        EXPECT_EQ(PublicFunc::getFileName(c.path), c.name);
    }
}

TEST(PublicFunc, SplitFileNameReadsTheSequence)
{
    struct Case {
        const char* name;
        const char* base;
        int number;
    };
    // Only the last parenthesised group is read, so "a(1)(12)" gives base "a(1)" and 12. Having no
    // group gives 0, and an unclosed or non-numeric group gives -1.
    const Case cases[] = {
        {"part(3)", "part", 3}, {"part(", "part", -1},      {"part", "part", 0},
        {"a(1)(12)", "a(1)", 12}, {"part(x)", "part", -1}, {"part)(", "part)", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string base;
        // Starts at 99 so that a call which never writes number fails every case.
        int number = 99;
        PublicFunc::splitFileName(c.name, base, number);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(number, c.number);
    }
}

TEST(PublicFunc, TrimMovesTheTextToTheBufferStart)
{
    char text[] = " \t inner text\t  ";
    // The returned pointer is the buffer's own start, so the text is shifted left in place rather
    // than pointed into.
    char* out = PublicFunc::trim(text);
    EXPECT_EQ(out, text);
    EXPECT_STREQ(text, "inner text");
    char blank[] = " \t ";
    EXPECT_STREQ(PublicFunc::trim(blank), "");
    EXPECT_EQ(PublicFunc::toUpper("ab1C"), "AB1C");
    EXPECT_EQ(PublicFunc::toLower("AB1c"), "ab1c");
}

TEST(PublicFunc, PolygonTests)
{
    const std::vector<Vector2> closed = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const std::vector<Vector2> open = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        const std::vector<Vector2>* polygon;
        Vector2 point;
        bool inside;
    };
    const std::vector<Vector2> single = {{5, 5}};
    const Case cases[] = {
        {&closed, {5, 5}, true},  {&closed, {15, 5}, false}, {&closed, {-5, 5}, false},
        // Without the repeated first point the left edge is missing.
        {&open, {-5, 5}, true},   {&open, {5, 5}, true},     {&single, {5, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.polygon->size() << " points, (" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(PublicFunc::isPointInPolygon(c.point, *c.polygon), c.inside);
    }

    // In y-up axes, going up the left side first traces this square clockwise. The reversed order,
    // or a two-point line, is not clockwise.
    const std::vector<Vector2> clockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_TRUE(PublicFunc::isPolygonClockwise(clockwise));
    EXPECT_FALSE(PublicFunc::isPolygonClockwise(std::vector<Vector2>(clockwise.rbegin(), clockwise.rend())));
    EXPECT_FALSE(PublicFunc::isPolygonClockwise({{0, 0}, {0, 10}}));
}

TEST(PublicFunc, TipLength)
{
    struct Case {
        float post, tip, angle, length;
    };
    // The expected length is half of post minus tip, over tan of the angle: (2 - 0.6) / 2 = 0.7.
    // An angle of 0 gives 0, and a tip wider than the post gives a negative length, (2 - 3) / 2 =
    // -0.5.
    const Case cases[] = {
        {2.0f, 0.6f, 20.0f, 0.7f / std::tan(20.0f * zqmesh::Math::deg2Rad)},
        {2.0f, 0.6f, 0.0f, 0.0f},
        {2.0f, 3.0f, 20.0f, -0.5f / std::tan(20.0f * zqmesh::Math::deg2Rad)},
    };
    for (const Case& c : cases) {
        support::SupportStructureParam param;
        param.postSize = c.post;
        param.tipSize = c.tip;
        param.tipAngle = c.angle;
        EXPECT_NEAR(PublicFunc::calcTipLength(param), c.length, 1e-5f) << c.post << " " << c.tip << " " << c.angle;
    }
    support::SupportStructureParam param;
    EXPECT_NEAR(PublicFunc::calcTipLength(param), 1.923f, 0.001f);
}

// Unequal scales of 2, 0.5 and 3 about a skew axis, so a helper that treats the matrix as
// orthonormal fails.
Matrix4 rotationScaleTranslation()
{
    Matrix3 rotation;
    rotation.fromAngleAxis(Vector3(1, 2, 3).normalisedCopy(), 0.7f);
    Matrix4 m;
    m.makeTransform(Vector3(3, -2, 5), Vector3(2.0f, 0.5f, 3.0f), rotation);
    return m;
}

TEST(PublicFunc, TransformPlane)
{
    // The plane z = 5 moved up by 2: the model-side plane is z = 3.
    Plane moved = PublicFunc::transformPlane(Plane(Vector3::unitZ, Vector3(0, 0, 5)),
                                             Matrix4::translation(Vector3(0, 0, 2)));
    EXPECT_NEAR(moved.normal.z, 1.0f, 1e-6f);
    // With normal·p + d = 0, the plane z = 3 has d = -3.
    EXPECT_NEAR(moved.d, -3.0f, 1e-5f);

    // Under rotation and unequal scales every point of the result maps onto
    // the given plane.
    const Plane world(Vector3(0.3f, -0.5f, 0.8f).normalisedCopy(), Vector3(1, 2, 3));
    const Matrix4 m = rotationScaleTranslation();
    const Plane local = PublicFunc::transformPlane(world, m);
    EXPECT_NEAR(local.normal.length(), 1.0f, 1e-5f);
    // Crossing with X, or with Y when the normal lies near X, gives two in-plane directions u and
    // v for a 3 x 3 grid of points.
    Vector3 u = local.normal.crossProduct(Vector3::unitX);
    if (u.length() < 0.1f)
        u = local.normal.crossProduct(Vector3::unitY);
    u.normalise();
    const Vector3 v = local.normal.crossProduct(u);
    const Vector3 base = local.getPointOnPlane();
    for (float a : {-7.0f, 0.0f, 4.0f})
        for (float b : {-3.0f, 0.0f, 9.0f}) {
            Vector3 p = base + u * a + v * b;
            EXPECT_NEAR(local.getDistance(p), 0.0f, 1e-4f);
            // The tolerance is looser here because m scales distances by up to 3.
            EXPECT_NEAR(world.getDistance(m * p), 0.0f, 1e-3f) << a << " " << b;
        }
}

TEST(PublicFunc, MatricesForOpenGL)
{
    const Matrix4 m = rotationScaleTranslation();
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(gl[4 * c + r], m[r][c]);
    PublicFunc::makeIdentityMatrix(gl);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(gl[i], (i % 5 == 0) ? 1.0 : 0.0);

    // A normal carried by the normal matrix stays perpendicular to the
    // carried surface, unequal scales included.
    const Vector3 normal = Vector3(1, 1, 0).normalisedCopy();
    const Vector3 tangent = Vector3(1, -1, 0.5f);
    const Matrix3 n = PublicFunc::getNormalMatrix(m);
    const Vector3 carriedTangent = m.extract3x3Matrix() * tangent;
    // The tangent (1, -1, 0.5) is perpendicular to (1, 1, 0), and after the transform the pair
    // must stay perpendicular.
    EXPECT_NEAR((n * normal).dotProduct(carriedTangent), 0.0f, 1e-4f);
}

TEST(PublicFunc, BoxesAndVertexOrder)
{
    const zqmesh::AABB box(Vector3(-1, -2, -3), Vector3(1, 2, 3));
    Matrix3 quarter;
    quarter.fromAngleAxis(Vector3::unitZ, zqmesh::Math::halfPi);
    Matrix4 m(quarter);
    m.setTrans(Vector3(10, 0, 0));
    // The quarter turn sends the x range of -1 to 1 to the y range and the y range of -2 to 2 to
    // the x range. Adding 10 then gives x from 8 to 12 and y from -1 to 1, with z unchanged.
    const zqmesh::AABB turned = PublicFunc::transformBox(m, box);
    EXPECT_NEAR(turned.min.x, 8.0f, 1e-5f);
    EXPECT_NEAR(turned.max.x, 12.0f, 1e-5f);
    EXPECT_NEAR(turned.min.y, -1.0f, 1e-5f);
    EXPECT_NEAR(turned.max.z, 3.0f, 1e-5f);
    EXPECT_EQ(PublicFunc::transformBox(m, zqmesh::AABB::invalid), zqmesh::AABB::invalid);
    EXPECT_EQ(PublicFunc::calcAABB({}, m), zqmesh::AABB::invalid);

    Vector3 a(0, 0, 3), b(1, 0, 1), c(2, 0, 2);
    // Sorted by ascending z: 3, 1, 2 become 1, 2, 3.
    PublicFunc::sortVertexByZ(a, b, c);
    EXPECT_EQ(a, Vector3(1, 0, 1));
    EXPECT_EQ(b, Vector3(2, 0, 2));
    EXPECT_EQ(c, Vector3(0, 0, 3));
}

// Column-major OpenGL matrices, as glOrtho and gluPerspective make them.
std::vector<double> ortho(double l, double r, double b, double t, double n, double f)
{
    // The translation terms sit at 12, 13 and 14, the last column in column-major order.
    std::vector<double> p(16, 0.0);
    p[0] = 2 / (r - l);
    p[5] = 2 / (t - b);
    p[10] = -2 / (f - n);
    p[12] = -(r + l) / (r - l);
    p[13] = -(t + b) / (t - b);
    p[14] = -(f + n) / (f - n);
    p[15] = 1;
    return p;
}

std::vector<double> perspective(double fovyDeg, double aspect, double n, double f)
{
    std::vector<double> p(16, 0.0);
    // fovyDeg times pi over 360 is half the vertical angle in radians, so 45 gives 22.5 degrees.
    double cot = 1.0 / std::tan(fovyDeg * 3.14159265358979 / 360.0);
    p[0] = cot / aspect;
    p[5] = cot;
    p[10] = -(f + n) / (f - n);
    p[11] = -1;
    p[14] = -2 * f * n / (f - n);
    return p;
}

TEST(PublicFunc, RayThroughTheWindowCentreHitsTheTarget)
{
    const int viewport[4] = {0, 0, 640, 480};
    const auto projection = perspective(45, 640.0 / 480.0, 1, 500);
    Matrix4 view;
    const Vector3 eye(80, -120, 60), target(5, 10, -3);
    view.lookAt(eye, target, Vector3::unitZ);

    // The centre pixel of a 640 x 480 viewport should give the look direction, whose line passes
    // through the target.
    const Ray ray = PublicFunc::getRay(Vector2(320, 240), view, viewport, projection.data());
    EXPECT_NEAR(ray.direction.length(), 1.0f, 1e-5f);
    // The distance of the target from the ray's line.
    const Vector3 toTarget = target - ray.origin;
    // The offset is toTarget minus its part along the ray, which leaves the perpendicular distance
    // of the target from the line.
    const float off = (toTarget - ray.direction * toTarget.dotProduct(ray.direction)).length();
    EXPECT_LT(off, 0.01f);
    EXPECT_GT(toTarget.dotProduct(ray.direction), 0.0f);

    // Fractional window points are truncated.
    const Ray whole = PublicFunc::getRay(Vector2(100, 200), view, viewport, projection.data());
    const Ray fractional = PublicFunc::getRay(Vector2(100.9f, 200.7f), view, viewport, projection.data());
    // 100.9 would round to 101 but gives the same ray as 100, which shows truncation rather than
    // rounding.
    EXPECT_EQ(whole.origin, fractional.origin);
    EXPECT_EQ(whole.direction, fractional.direction);
    const Ray next = PublicFunc::getRay(Vector2(101, 200), view, viewport, projection.data());
    EXPECT_NE(whole.direction, next.direction);
}

TEST(PublicFunc, WindowRectanglesUnderOrthographicProjection)
{
    // 20 x 20 units onto 200 x 200 pixels: window = (scene + 10) * 10.
    const int viewport[4] = {0, 0, 200, 200};
    const auto projection = ortho(-10, 10, -10, 10, -10, 10);
    const Matrix4 view = Matrix4::translation(Vector3(1, 0, 0));

    // With the view's +1 in x, the window x is (x + 1 + 10) * 10. (-5, -5) gives (60, 50) and (5,
    // 2) gives (160, 120), so the point at the origin lies inside.
    const Rect rect = PublicFunc::calcProjectRect({{-5, -5, 0}, {5, 2, 3}, {0, 0, -1}}, view, projection.data(),
                                                  viewport);
    EXPECT_NEAR(rect.min.x, 60.0f, 1e-3f);
    EXPECT_NEAR(rect.min.y, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.max.x, 160.0f, 1e-3f);
    EXPECT_NEAR(rect.max.y, 120.0f, 1e-3f);
    EXPECT_EQ(PublicFunc::calcProjectRect(std::vector<Vector3>{}, view, projection.data(), viewport), Rect::invalid);

    Vector2 min, max;
    // x runs from -1 to 5 after the view, giving 90 to 150, and y from -3 to 1 gives 70 to 110.
    PublicFunc::projectRect(zqmesh::AABB(Vector3(-2, -3, -1), Vector3(4, 1, 1)), view, projection.data(), viewport,
                            min, max);
    EXPECT_NEAR(min.x, 90.0f, 1e-3f);
    EXPECT_NEAR(min.y, 70.0f, 1e-3f);
    EXPECT_NEAR(max.x, 150.0f, 1e-3f);
    EXPECT_NEAR(max.y, 110.0f, 1e-3f);

    const Vector3 window = PublicFunc::sceneToViewport(Vector3(0, 0, 0), view, projection.data(), viewport);
    EXPECT_NEAR(window.x, 110.0f, 1e-3f);
    EXPECT_NEAR(window.y, 100.0f, 1e-3f);
    // p[10] = -0.1 and p[14] = 0, so z = 0 has a normalised depth of 0 and a window depth of (0 +
    // 1) / 2 = 0.5.
    EXPECT_NEAR(window.z, 0.5f, 1e-6f);

    double glView[16];
    PublicFunc::toGLMatrix(view, glView);
    Vector3 grow(FLT_MAX, FLT_MAX, 7), shrink(-FLT_MAX, -FLT_MAX, 7);
    // (2, 3) lands at (130, 130). grow starts at FLT_MAX and drops to it, so it keeps the minimum,
    // while shrink rises from -FLT_MAX and keeps the maximum. z stays untouched at 7.
    PublicFunc::calcProjectionAABB(Vector3(2, 3, 0), glView, projection.data(), viewport, grow, shrink);
    EXPECT_NEAR(grow.x, 130.0f, 1e-3f);
    EXPECT_NEAR(shrink.y, 130.0f, 1e-3f);
    EXPECT_EQ(grow.z, 7.0f);
}

} // namespace
