/*
 * Defines the float constants and static helpers of Math: clamped inverse trigonometry, an
 * absolute-tolerance compare, distances, a rotation in degrees, ray tests against a box and a
 * triangle, and the split of a transform into position, scale and rotation. SinTable reads a
 * 4096-step table built once, on its first call, inside a function-local static whose vectors live
 * until program exit; mSinTable and mTanTable point into them. QSort sorts a pointer array in
 * place with a caller comparison, and Minimum picks the smallest positive entry.
 */
#include "RepairMath.h"

#include <cmath>
#include <utility>
#include <vector>

namespace zqrepair {

const float Math::PI = 3.14159274f;
const float Math::TWO_PI = 6.28318548f;
const float Math::HALF_PI = 1.57079637f;
const float Math::dDeg2Rad = 0.0174532924f;
const float Math::dRad2Deg = 57.2957764f;
const float Math::LOG2 = 0.693147182f;

namespace {

constexpr int kTrigTableSize = 4096;

struct TrigTables {
    std::vector<float> sinTable;
    std::vector<float> tanTable;
    TrigTables() : sinTable(kTrigTableSize), tanTable(kTrigTableSize)
    {
        for (int i = 0; i < kTrigTableSize; ++i) {
            double angle = 2.0 * 3.14159265358979323846 * i / kTrigTableSize;
            sinTable[i] = static_cast<float>(std::sin(angle));
            tanTable[i] = static_cast<float>(std::tan(angle));
        }
    }
};

const TrigTables& trigTables()
{
    static const TrigTables tables;
    return tables;
}

} // namespace

int Math::mTrigTableSize = kTrigTableSize;
// Turns radians into table steps: x = pi/2 gives 1024, whose entry is sin(pi/2) = 1.
float Math::mTrigTableFactor = kTrigTableSize / 6.28318548f;
float* Math::mSinTable = nullptr;
float* Math::mTanTable = nullptr;

float Math::ASin(float x)
{
    // Clamping keeps rounding just outside [-1, 1], such as 1.0000001, from producing NaN.
    if (x <= -1.0f)
        return -HALF_PI;
    if (x >= 1.0f)
        return HALF_PI;
    return std::asin(x);
}

float Math::ACos(float x)
{
    if (x <= -1.0f || std::isnan(x))
        return PI;
    if (x >= 1.0f)
        return 0.0f;
    return std::acos(x);
}

float Math::InvSqrt(float x) { return 1.0f / std::sqrt(x); }

// The tolerance is absolute: 0 and 0.00009 compare equal whatever the size of the operands.
bool Math::FloatEqual(float a, float b) { return std::fabs(b - a) <= 1e-4; }

float Math::SinTable(float x)
{
    if (!mSinTable) {
        const TrigTables& t = trigTables();
        mSinTable = const_cast<float*>(t.sinTable.data());
        mTanTable = const_cast<float*>(t.tanTable.data());
    }
    // The index truncates, so a positive x reads the step at or below it; a negative x reads from
    // the mirrored end, e.g. x = -pi/2 gives 4096 - 1024 - 1 = 3071, whose entry is close to -1.
    int idx;
    if (x >= 0)
        idx = int(x * mTrigTableFactor) % mTrigTableSize;
    else
        idx = mTrigTableSize - (int(-x * mTrigTableFactor) % mTrigTableSize) - 1;
    return mSinTable[idx];
}

void Math::RotateVector(const Vector3& v, float angle, const Vector3& axes, Vector3& out)
{
    float rad = angle * dDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    out = v;
    // Only the magnitude of each axes component counts, so (0, -1, 0) turns the same way as (0, 1,
    // 0), and each selected turn acts on the result of the one before. Example: v = (1, 0, 0),
    // angle 90, axes (0, 0, 1) gives about (0, 1, 0).
    if (std::fabs(axes.x) > 1e-4) {
        float y = c * out.y - s * out.z, z = c * out.z + s * out.y;
        out.y = y;
        out.z = z;
    }
    if (std::fabs(axes.y) > 1e-4) {
        float z = c * out.z - s * out.x, x = c * out.x + s * out.z;
        out.z = z;
        out.x = x;
    }
    if (std::fabs(axes.z) > 1e-4) {
        float x = c * out.x - s * out.y, y = c * out.y + s * out.x;
        out.x = x;
        out.y = y;
    }
}

int Math::PointLineCompare(const Vector2& a, const Vector2& d, const Vector2& p)
{
    float cross = (p.y - a.y) * d.x - (p.x - a.x) * d.y;
    if (std::fabs(cross) <= 1e-4)
        return 0;
    return cross > 0 ? -1 : 1;
}

float Math::getCosValOfPnts(const Vector3& a, const Vector3& o, const Vector3& b)
{
    Vector3 u = a - o, v = b - o;
    u.normalise();
    v.normalise();
    return u.dotProduct(v);
}

float Math::Distance3D(const Vector3& a, const Vector3& b)
{
    double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Math::Distance2D(const Vector2& a, const Vector2& b) { return (a - b).length(); }

Vector3 Math::calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    // (b - a) cross (c - b) equals (b - a) cross (c - a); its length is twice the triangle area,
    // not 1.
    return (b - a).crossProduct(c - b);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const AABB& box)
{
    const Vector3& mn = box.getMin();
    const Vector3& mx = box.getMax();
    const Vector3& o = ray.origin;
    const Vector3& d = ray.direction;
    // An origin strictly inside the box hits at distance 0; an origin lying on a face goes through
    // the face tests below.
    if (o.x > mn.x && o.y > mn.y && o.z > mn.z && o.x < mx.x && o.y < mx.y && o.z < mx.z)
        return {true, 0.0f};

    bool hit = false;
    float lowt = 0.0f;
    auto tryFace = [&](int axis, float plane) {
        float t = (plane - o[axis]) / d[axis];
        if (!(t >= 0.0f))
            return;
        Vector3 p = o + d * t;
        int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
        if (p[a1] >= mn[a1] && p[a1] <= mx[a1] && p[a2] >= mn[a2] && p[a2] <= mx[a2] && (!hit || t < lowt)) {
            hit = true;
            lowt = t;
        }
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Only faces the ray moves toward from outside are tried, so an axis with a zero direction
        // component tries neither of its faces.
        if (o[axis] <= mn[axis] && d[axis] > 0)
            tryFace(axis, mn[axis]);
        if (o[axis] >= mx[axis] && d[axis] < 0)
            tryFace(axis, mx[axis]);
    }
    return {hit, hit ? lowt : 0.0f};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c)
{
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 p = ray.direction.crossProduct(e2);
    float det = e1.dotProduct(p);
    Vector3 s;
    // Flipping s with the sign of det leaves u/det, v/det and the distance unchanged, lets either
    // side of the triangle hit, and lets u and v be compared against det without dividing.
    if (det > 0) {
        s = ray.origin - a;
    } else {
        s = a - ray.origin;
        det = -det;
    }
    if (!(det >= 1e-4f))
        return {false, 0.0f};
    float u = s.dotProduct(p);
    if (u < 0.0f || u > det)
        return {false, 0.0f};
    Vector3 q = s.crossProduct(e1);
    float v = ray.direction.dotProduct(q);
    if (v < 0.0f || u + v > det)
        return {false, 0.0f};
    return {true, e2.dotProduct(q) / det};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Triangle& t)
{
    return intersects(ray, t.getVertex(0), t.getVertex(1), t.getVertex(2));
}

void Math::decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation)
{
    Matrix3 r = Matrix3::identity;
    m.decomposition(position, scale, r);
    Vector3 axis;
    float angle = 0.0f;
    r.ToAngleAxis(axis, angle);
    // rotation is the unit axis scaled by the angle in degrees: a quarter turn about z gives (0,
    // 0, 90), no rotation gives the zero vector.
    rotation = axis * (angle * 57.2957764f);
}

void QSort::quickSort(void** values, int count, Compare compare)
{
    if (values && count > 1)
        qsort_prv(values, 0, count - 1, compare);
}

void QSort::qsort_prv(void** values, int first, int last, Compare compare)
{
    while (first < last) {
        // The middle element becomes the pivot at the front, so already sorted input still splits
        // evenly; values comparing below it gather right after first, and the pivot ends at j.
        std::swap(values[first], values[(first + last) / 2]);
        int j = first;
        for (int k = first + 1; k <= last; ++k)
            if (compare(values[k], values[first]) < 0)
                std::swap(values[++j], values[k]);
        std::swap(values[first], values[j]);
        // The two parts are independent: recursing into the smaller one
        // keeps the stack shallow and gives the same order.
        if (j - first < last - j) {
            qsort_prv(values, first, j - 1, compare);
            first = j + 1;
        } else {
            qsort_prv(values, j + 1, last, compare);
            last = j - 1;
        }
    }
}

int Minimum(const int* values, int count)
{
    // Index 0 doubles as the none result, so values[0] is never a candidate and ties keep the
    // first. Example: {9, 4, 0, 3} gives 3.
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (values[i] > 0 && (best == 0 || values[i] < values[best]))
            best = i;
    return best;
}

} // namespace zqrepair
