#pragma once

// Unit conversions of the engine: millimetres in files, integer micrometres inside.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>

namespace zqslicer {

// Input coordinates beyond a kilometre are refused: inside that range every
// product the slicer forms in 64 bits stays clear of overflow.
constexpr float kMaxInputMm = 1.0e6f;

inline bool isSaneMm(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxInputMm; }

// Truncation toward zero, saturated to the int32 range (not-a-number gives 0).
inline int32_t truncInt32(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Millimetres to micrometres: the single-precision product, truncated.
inline int32_t mmToUm(float mm) { return truncInt32(mm * 1000.0f); }

// Mesh coordinates carry a half-tenth-of-a-micrometre bias before truncation.
inline int32_t meshCoordToUm(float c) { return truncInt32((c + 0.00005f) * 1000.0f); }

template <typename T>
inline void readRaw(std::istream& in, T& v)
{
    char b[sizeof(T)];
    in.read(b, sizeof(T));
    std::memcpy(&v, b, sizeof(T));
}

} // namespace zqslicer
