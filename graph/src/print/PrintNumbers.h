#pragma once

// Numbers in print-file text, read as atof would in the C locale: leading
// blanks and a '+' skipped, "." as decimal point whatever locale the
// application set, text that is no number gives 0. A value that is no finite
// float also gives 0, so no infinity or NaN reaches a position, a feed or the
// time estimate. Values are correctly rounded, as strtod rounds them: plain
// decimals by one exact division, the rest by std::from_chars; a file of
// millions of moves feels the difference to strtod.
// Internal to the print-file readers.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace graph {
namespace printnum {

// A plain decimal ("-12.345", ".5", "7") whose digits make an integer m
// that the type holds exactly, with at most as many decimals as the type has
// exact powers of ten, is m / 10^k: one correctly rounded division, so the
// very value from_chars gives. Slicers write nothing else; exponents, long
// mantissas, inf and nan are left to from_chars (false).
template <typename T>
struct ExactDecimal;
template <>
struct ExactDecimal<float> {
    static constexpr uint64_t maxMantissa = uint64_t(1) << 24;
    static constexpr int maxDecimals = 10;
};
template <>
struct ExactDecimal<double> {
    static constexpr uint64_t maxMantissa = uint64_t(1) << 53;
    static constexpr int maxDecimals = 22;
};

// As parsePlainDecimal, returning where the number ends (nullptr when it is
// no plain decimal), so that a reader can go on from there.
template <typename T>
inline __attribute__((always_inline)) const char* scanPlainDecimal(const char* p, T& value)
{
    static constexpr T powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = *p == '-';
    if (negative)
        ++p;
    uint64_t m = 0;
    const char* const first = p;
    unsigned d;
    // Past 19 digits m may wrap; such numbers are refused below.
    while ((d = static_cast<unsigned>(*p - '0')) < 10u) {
        m = m * 10 + d;
        ++p;
    }
    std::ptrdiff_t digits = p - first;
    std::ptrdiff_t decimals = 0;
    if (*p == '.') {
        const char* const point = ++p;
        while ((d = static_cast<unsigned>(*p - '0')) < 10u) {
            m = m * 10 + d;
            ++p;
        }
        decimals = p - point;
        digits += decimals;
    }
    if (digits == 0 || digits > 19 || *p == 'e' || *p == 'E' || m > ExactDecimal<T>::maxMantissa ||
        decimals > ExactDecimal<T>::maxDecimals)
        return nullptr;
    const T v = static_cast<T>(m) / powers[decimals];
    value = negative ? -v : v;
    return p;
}

template <typename T>
bool parsePlainDecimal(const char* p, T& value)
{
    return scanPlainDecimal(p, value) != nullptr;
}

template <typename T>
T parseNumber(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) // the C locale's blanks
        ++text;
    if (*text == '+' && text[1] != '-')
        ++text;
    T value = 0;
    if (parsePlainDecimal(text, value))
        return value;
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
