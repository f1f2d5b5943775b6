#include "MeshNumbers.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace zqmesh {

namespace {

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal number at `text`: [+-]digits[.digits][(e|E)[+-]digits]
// with at least one mantissa digit, followed by white space or `end`. Gives
// where its digits start (after a plus sign, which from_chars does not take)
// and where it ends; false for any other form.
bool plainNumber(const char* text, const char* end, const char*& from, const char*& to)
{
    const char* p = text;
    if (p < end && *p == '+')
        ++p;
    from = p;
    // One sign at most: "+-4" is no number to the C library.
    if (p == text && p < end && *p == '-')
        ++p;
    const char* digits = p;
    while (p < end && isDigit(*p)) ++p;
    bool any = p > digits;
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        while (p < end && isDigit(*p)) ++p;
        any = any || p > fraction;
    }
    if (!any)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        const char* exponent = p;
        while (p < end && isDigit(*p)) ++p;
        if (p == exponent)
            return false;
    }
    if (p < end && !isSpace(*p))
        return false;
    to = p;
    return true;
}

// The text up to `end` as a C string, for the C library's conversions.
template <class Convert>
auto viaCopy(const char* text, const char* end, Convert convert)
{
    char buf[1024];
    const size_t n = static_cast<size_t>(end - text) < sizeof(buf) - 1 ? static_cast<size_t>(end - text) : sizeof(buf) - 1;
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    return convert(buf);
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

float MeshNumbers::toFloat(const char* text, const char* end)
{
    // Both strtof and from_chars round correctly, so where from_chars reads
    // the whole number in range the two agree to the bit.
    const char *from, *to;
    float v;
    if (plainNumber(text, end, from, to)) {
        const std::from_chars_result r = std::from_chars(from, to, v);
        if (r.ec == std::errc() && r.ptr == to)
            return v;
    }
    return viaCopy(text, end, [](const char* s) { return toFloat(s); });
}

double MeshNumbers::toDouble(const char* text, const char* end)
{
    const char *from, *to;
    double v;
    if (plainNumber(text, end, from, to)) {
        const std::from_chars_result r = std::from_chars(from, to, v);
        if (r.ec == std::errc() && r.ptr == to)
            return v;
    }
    return viaCopy(text, end, [](const char* s) { return toDouble(s); });
}

int MeshNumbers::toInt(const char* text, const char* end)
{
    // strtol's own rules: white space, a sign, digits, saturating at the
    // range of long; then saturated to int.
    const char* p = text;
    while (p < end && isSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    long long v = 0;
    for (; p < end && isDigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            v = static_cast<long long>(INT_MAX) + 1; // beyond int either way
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace zqmesh
