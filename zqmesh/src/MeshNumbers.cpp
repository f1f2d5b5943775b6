#include "MeshNumbers.h"

#include <climits>
#include <cstdlib>
#include <locale.h>

namespace zqmesh {

namespace {

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

float MeshNumbers::toFloat(const char* text)
{
    locale_t loc = cLocale();
    return loc ? strtof_l(text, nullptr, loc) : std::strtof(text, nullptr);
}

double MeshNumbers::toDouble(const char* text)
{
    locale_t loc = cLocale();
    return loc ? strtod_l(text, nullptr, loc) : std::strtod(text, nullptr);
}

int MeshNumbers::toInt(const char* text)
{
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace zqmesh
