/*
 * Static helpers with no shared state: progress-range arithmetic, millimetre-to-layer rounding,
 * tip cone length, point interpolation between layers, trimming and splitting of C and std
 * strings, case conversion, file path pieces, printf-style logging tagged with a source position,
 * and the bounding box of transformed points. Only calcInterPoint leans on other code, handing its
 * general case to SupportGeneratorImpl.
 */
#include "SupportUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "SupportGeneratorImpl.h"

namespace support {

int SupportUtils::calcEndProcess(int begin, int end, float fraction)
{
    // For example, begin 10, end 50 and fraction 0.25 give 10 + trunc(40 · 0.25) = 20.
    return begin + static_cast<int>(static_cast<float>(end - begin) * fraction);
}

void SupportUtils::updateProgress(ProgressCallback callback, void* context, int begin, int end, float fraction)
{
    if (callback)
        callback(static_cast<int>(static_cast<float>(begin) + static_cast<float>(end - begin) * fraction), context);
}

int SupportUtils::mmToLayerCount(float mm, float layerHeight)
{
    // Adding 0.5 before truncating rounds positive ratios to the nearest count: 1.0 mm at 0.3 mm
    // gives trunc(3.83) = 3.
    return static_cast<int>(mm / layerHeight + 0.5f);
}

float SupportUtils::calcTipLength(const SupportStructureParam& s)
{
    // Multiplying by π/180 means tipAngle is read in degrees.
    float t = std::tan(s.tipAngle * 0.017453292f);
    // A near-zero tangent would give a huge length, so it gives 0 instead.
    if (std::fabs(t) <= 0.001f)
        return 0.0f;
    // For example, postSize 2, tipSize 0.6 and tipAngle 45 give 1.4 · 0.5 / 1 = 0.7.
    return (s.postSize - s.tipSize) * 0.5f / t;
}

ClipperLib::IntPoint SupportUtils::calcInterPoint(const ClipperLib::IntPoint& a, int layerA,
                                                  const ClipperLib::IntPoint& b, int layerB, int layer)
{
    // Equal end layers return a, so the interpolation is never asked to span zero layers.
    if (layerA == layerB || layer == layerA)
        return a;
    if (layer == layerB)
        return b;
    return SupportGeneratorImpl::calcInterpolationPoint(SupportPoint{a.X, a.Y, layerA}, SupportPoint{b.X, b.Y, layerB},
                                                        layer);
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
} // namespace

char* SupportUtils::leftTrim(char* text)
{
    if (!text)
        return text;
    char* p = text;
    while (isBlank(*p)) ++p;
    // Shifting the rest, terminator included, keeps the caller's pointer valid.
    if (p != text)
        std::memmove(text, p, std::strlen(p) + 1);
    return text;
}

char* SupportUtils::rightTrim(char* text)
{
    if (!text)
        return text;
    size_t n = std::strlen(text);
    while (n > 0 && isBlank(text[n - 1])) --n;
    // An all-blank string becomes empty.
    text[n] = '\0';
    return text;
}

char* SupportUtils::trim(char* text)
{
    return rightTrim(leftTrim(text));
}

std::string& SupportUtils::trim(std::string& text)
{
    // Only spaces are stripped here, not the tabs the char* versions also remove.
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    size_t last = text.find_last_not_of(' ');
    // For example, "  ab " gives first 2 and last 3, leaving "ab".
    text = text.substr(first, last - first + 1);
    return text;
}

std::vector<std::string> SupportUtils::split(const std::string& text, const std::string& delimiters)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (delimiters.find(c) != std::string::npos) {
            // Runs of delimiters and delimiters at either end yield no empty pieces: "a,,b" with
            // "," gives {"a", "b"}.
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

std::string SupportUtils::toUpper(const std::string& text)
{
    std::string s = text;
    // The cast to unsigned char keeps negative chars in the range toupper accepts.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string SupportUtils::toLower(const std::string& text)
{
    std::string s = text;
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string SupportUtils::getFileExt(const std::string& path)
{
    // The last dot anywhere counts, so "dir.v2/file" gives "v2/file"; the result is lower-cased.
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : toLower(path.substr(dot + 1));
}

std::string SupportUtils::getFilePath(const std::string& path)
{
    size_t slash = path.rfind('/');
    // The directory part is lower-cased too; a path with no '/' gives an empty string.
    return slash == std::string::npos ? std::string() : toLower(path.substr(0, slash));
}

void SupportUtils::printLog(const char* file, int line, const char* format, ...)
{
    std::printf("[%s, %d]: ", file, line);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

zqmesh::AABB SupportUtils::calcAABB(const std::vector<zqmesh::Vector3>& points, const zqmesh::Matrix4& m)
{
    // Starting from the invalid box lets the first merge set it; no points returns it unchanged.
    zqmesh::AABB box = zqmesh::AABB::invalid;
    for (const auto& p : points) box.merge(m * p);
    return box;
}

} // namespace support
