#pragma once

// Numbers in print-file text: "." as decimal point whatever the locale (the
// application sets the user's), and what is no finite float reads as 0, as
// text that is no number does. Internal to the print-file readers.

#include <cfloat>
#include <cmath>

#include "MeshNumbers.h"

namespace graph {
namespace printnum {

inline float toFloat(const char* text)
{
    const float v = zqmesh::MeshNumbers::toFloat(text);
    return std::isfinite(v) ? v : 0.0f;
}

// Extrusion is kept in double, but the time estimate plans it in float.
inline double toDouble(const char* text)
{
    const double v = zqmesh::MeshNumbers::toDouble(text);
    return std::fabs(v) <= FLT_MAX ? v : 0.0;
}

} // namespace printnum
} // namespace graph
