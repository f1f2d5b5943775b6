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

    // The same conversions on text that ends at `end` rather than at a zero
    // byte, as if a zero byte stood there. Plain decimal numbers take a fast
    // exact path; every other form goes to the C library.
    static float toFloat(const char* text, const char* end);
    static double toDouble(const char* text, const char* end);
    static int toInt(const char* text, const char* end);
};

} // namespace zqmesh
