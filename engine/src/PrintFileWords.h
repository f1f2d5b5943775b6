#pragma once

// The 32-bit words of the print-file headers. Internal to the driver.

#include <cstdint>

#include <QtEndian>

namespace engine {

// Truncates towards zero into the u32 range; what does not fit saturates,
// and what is not above 0 (NaN too) gives 0.
inline uint32_t saturatedWord(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967296.0f)
        return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

// Stores the word little-endian at `at`, whatever its alignment.
inline void putWord(char* at, uint32_t value)
{
    qToLittleEndian(value, at);
}

} // namespace engine
