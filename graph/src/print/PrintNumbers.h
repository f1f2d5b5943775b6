#pragma once

// Numbers in print-file text, read as atof would in the C locale: leading
// blanks and a '+' skipped, "." as decimal point whatever locale the
// application set, text that is no number gives 0. A value that is no finite
// float also gives 0, so no infinity or NaN reaches a position, a feed or the
// time estimate. std::from_chars does the conversion: correctly rounded like
// strtod, and several times faster, which a file of millions of moves feels.
// Internal to the print-file readers.

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace graph {
namespace printnum {

template <typename T>
T parseNumber(const char* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    if (*text == '+' && text[1] != '-')
        ++text;
    T value = 0;
    const std::from_chars_result r = std::from_chars(text, text + std::strlen(text), value);
    if (r.ec != std::errc())
        return 0;
    return value;
}

inline float toFloat(const char* text)
{
    const float v = parseNumber<float>(text);
    return std::isfinite(v) ? v : 0.0f;
}

// Extrusion is kept in double, but the time estimate plans it in float.
inline double toDouble(const char* text)
{
    const double v = parseNumber<double>(text);
    return std::fabs(v) <= FLT_MAX ? v : 0.0;
}

// Bead height of a path: layer height times extrude ratio, each finite, but
// their product may still overflow.
inline float beadHeight(float layerHeight, float ratio)
{
    const float h = layerHeight * ratio;
    return std::isfinite(h) ? h : 0.0f;
}

} // namespace printnum
} // namespace graph
