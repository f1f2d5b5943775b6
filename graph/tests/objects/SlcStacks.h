#pragma once

// Generated SLC contour stacks for the tests.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SlcData.h"
#include "Vector2.h"

namespace graphtest {

using Contour = std::vector<zqmesh::Vector2>;

// An axis-aligned square, counter-clockwise unless told otherwise, closed by
// repeating its first point unless told otherwise.
inline Contour square(float cx, float cy, float half, bool ccw = true, bool closedRing = true)
{
    Contour c = {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}};
    if (!ccw)
        std::reverse(c.begin(), c.end());
    if (closedRing)
        c.push_back(c.front());
    return c;
}

inline Contour rectangle(float x0, float y0, float x1, float y1, bool ccw = true)
{
    Contour c = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (!ccw)
        std::reverse(c.begin(), c.end());
    c.push_back(c.front());
    return c;
}

inline Contour reversed(Contour c)
{
    std::reverse(c.begin(), c.end());
    return c;
}

// `layers` copies of the same contours, bottom at minZ.
inline std::shared_ptr<zqmesh::slc_data_t> stackOf(const std::vector<Contour>& contours, int layers, float minZ = 0.0f,
                                                   float thickness = 0.1f, const std::string& name = "part")
{
    auto stack = std::make_shared<zqmesh::slc_data_t>();
    stack->minZ = minZ;
    stack->thickness = thickness;
    stack->name = name;
    stack->layers.assign(static_cast<size_t>(layers), contours);
    return stack;
}

} // namespace graphtest
