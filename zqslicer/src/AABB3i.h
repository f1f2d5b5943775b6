/*
 * Keeps an integer axis-aligned box that grows by one point or one other box at a time. It starts
 * inverted, with min at the int32 maximum and max at the int32 minimum, so the first point added
 * sets both bounds on every axis.
 */
#pragma once

#include <cstdint>
#include <limits>

namespace zqslicer {

struct Point3i32 {
    int32_t x, y, z;
    bool operator==(const Point3i32& o) const { return x == o.x && y == o.y && z == o.z; }
};

// Integer box in micrometres; starts empty.
struct AABB3i {
    int32_t min[3] = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                      std::numeric_limits<int32_t>::max()};
    int32_t max[3] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                      std::numeric_limits<int32_t>::min()};

    void add(const Point3i32& p)
    {
        const int32_t c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            if (c[k] < min[k]) min[k] = c[k];
            if (c[k] > max[k]) max[k] = c[k];
        }
    }
    // Merging a box that is still empty changes nothing, because its inverted bounds never pass
    // the current ones.
    void add(const AABB3i& b)
    {
        for (int k = 0; k < 3; ++k) {
            if (b.min[k] < min[k]) min[k] = b.min[k];
            if (b.max[k] > max[k]) max[k] = b.max[k];
        }
    }
};

} // namespace zqslicer
