#pragma once

#include <utility>

#include "RepairAABB.h"
#include "RepairMatrix3.h"
#include "RepairMatrix4.h"
#include "RepairTriangle.h"
#include "RepairVector.h"

namespace zqrepair {

class Math {
public:
    static const float PI;
    static const float TWO_PI;
    static const float HALF_PI;
    static const float dDeg2Rad;
    static const float dRad2Deg;
    static const float LOG2;

    static float ASin(float x);
    // Clamped; a NaN argument gives PI.
    static float ACos(float x);
    static float InvSqrt(float x);
    static bool FloatEqual(float a, float b);
    static float SinTable(float x);
    // Rotates about each selected axis (x, then y, then z) by the full angle in degrees.
    static void RotateVector(const Vector3& v, float angle, const Vector3& axes, Vector3& out);
    static int PointLineCompare(const Vector2& a, const Vector2& d, const Vector2& p);
    static float getCosValOfPnts(const Vector3& a, const Vector3& o, const Vector3& b);
    static float Distance3D(const Vector3& a, const Vector3& b);
    static float Distance2D(const Vector2& a, const Vector2& b);
    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);
    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    // Both sides hit; a triangle behind the origin gives a negative distance.
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c);
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& t);
    static void decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation);

    // Sine table behind SinTable, filled before the first lookup.
    static int mTrigTableSize;
    static float mTrigTableFactor;
    static float* mSinTable;
    static float* mTanTable;
};

// Sorts an array of pointers in place: compare(a, b) < 0 puts a before b.
class QSort {
public:
    using Compare = int (*)(const void*, const void*);
    static void quickSort(void** values, int count, Compare compare);

private:
    static void qsort_prv(void** values, int first, int last, Compare compare);
};

// Index of the smallest positive value among values[1 .. count-1]; 0 when none.
int Minimum(const int* values, int count);

} // namespace zqrepair
