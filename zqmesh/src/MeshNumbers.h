#pragma once

#include <cstdint>

namespace zqmesh {

// Number conversions of the text mesh formats. Always "." as decimal point,
// whatever locale the application has set (Qt sets the user's). Internal to
// the readers.
class MeshNumbers {
public:
    // strtof: text that is no number gives 0; trailing characters are ignored.
    static float toFloat(const char* text);
    // atof, the same rules in double precision.
    static double toDouble(const char* text);
    // atoi, but a value beyond the int range saturates instead of being undefined.
    static int toInt(const char* text);
};

} // namespace zqmesh
