/*
 * Helpers shared by the mesh readers and writers: in-place trimming, word splitting, case changes,
 * path pieces, logging, transforms of boxes, rays, planes and normals, UTF-8 decoding, and opening
 * file streams. White space is tested by the local isSpace rather than the C library, so the
 * active locale never changes which bytes count. The char* trims edit the caller's buffer and
 * return the same pointer, and the string trim edits its argument in place. openFileStream
 * prepares a stream for the parsers, refusing folders and keeping empty files untruncated.
 */
#include "MeshUtils.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

#include <sys/stat.h>

namespace zqmesh {

namespace {

// Fixed ASCII test: unlike std::isspace, the locale set by the application cannot change it.
bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

char* MeshUtils::leftTrim(char* text)
{
    if (!text)
        return nullptr;
    size_t start = 0;
    while (text[start] != '\0' && isSpace(static_cast<unsigned char>(text[start]))) ++start;
    // The text overlaps itself, so memmove is needed; the + 1 carries the terminator along.
    if (start > 0)
        std::memmove(text, text + start, std::strlen(text + start) + 1);
    return text;
}

char* MeshUtils::rightTrim(char* text)
{
    if (!text)
        return nullptr;
    size_t len = std::strlen(text);
    while (len > 0 && isSpace(static_cast<unsigned char>(text[len - 1]))) --len;
    text[len] = '\0';
    return text;
}

char* MeshUtils::trim(char* text)
{
    return rightTrim(leftTrim(text));
}

std::string& MeshUtils::trim(std::string& text)
{
    if (text.empty())
        return text;
    size_t start = 0;
    while (start < text.size() && isSpace(static_cast<unsigned char>(text[start]))) ++start;
    // Leading white space goes first; trailing white space is then measured on the shortened
    // string.
    text.erase(0, start);
    size_t len = text.size();
    while (len > 0 && isSpace(static_cast<unsigned char>(text[len - 1]))) --len;
    text.erase(len);
    return text;
}

std::vector<std::string> MeshUtils::split(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    const size_t n = text.size();
    // Runs of white space separate words, and leading or trailing white space adds no empty word:
    // "  v 1 2 " gives "v", "1", "2".
    while (i < n) {
        while (i < n && isSpace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < n && !isSpace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start)
            words.emplace_back(text, start, i - start);
    }
    return words;
}

std::string MeshUtils::toUpper(const std::string& text)
{
    std::string out(text);
    for (auto& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string MeshUtils::toLower(const std::string& text)
{
    std::string out(text);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string MeshUtils::getFileExt(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "dir.v2/model" gives an empty extension,
    // while "a/b.STL" gives "stl"; only '/' counts as a separator.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return toLower(path.substr(dot + 1));
}

std::string MeshUtils::getFilePath(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // With no slash the whole path comes back: "model.stl" gives "model.stl".
    if (slash == std::string::npos)
        return path;
    return path.substr(0, slash);
}

std::string MeshUtils::getTimeString()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local copy instead of the C library's shared buffer.
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof(buf), "%Y%m%d %I:%M:%S", &local);
    return buf;
}

void MeshUtils::printLog(const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // printLog only gathers its arguments; vprintLog does the printing, and neither adds a line
    // feed.
    vprintLog(file, line, format, args);
    va_end(args);
}

void MeshUtils::vprintLog(const char* file, int line, const char* format, va_list args)
{
    std::printf("[%s, %d]: ", file, line);
    std::vprintf(format, args);
}

AABB MeshUtils::calcAABB(const std::vector<Vector3>& points, const Matrix4& m)
{
    // Starting from AABB::invalid lets the first merged point set the box; with no points the
    // invalid box is returned.
    AABB box = AABB::invalid;
    for (const auto& p : points) box.merge(m * p);
    return box;
}

Ray MeshUtils::transformRay(const Ray& ray, const Matrix4& m)
{
    Vector3 origin = m * ray.origin;
    // A second point 100 units along the ray is mapped too, and the new direction comes from the
    // two mapped points, so translation and scaling of m are taken into account.
    Vector3 second = m * (ray.origin + ray.direction * 100.0f);
    return Ray(origin, (second - origin).normalisedCopy());
}

Plane MeshUtils::transformPlane(const Plane& plane, const Matrix4& m)
{
    Matrix3 r = m.extract3x3Matrix();
    r.orthonormalize();
    // The normal is turned by the transpose of the orthonormalized rotation, which for a rotation
    // is its inverse, taking it back to m's source frame.
    Vector3 normal = (r.transpose() * plane.normal).normalisedCopy();
    // A point on the plane is carried back by the full inverse of m, so translation and scale are
    // undone as well.
    Vector3 p = m.inverse() * plane.getPointOnPlane();
    return Plane(normal, p);
}

Matrix3 MeshUtils::getNormalMatrix(const Matrix4& m)
{
    Matrix3 r = m.extract3x3Matrix();
    r.orthonormalize();
    // The inverse-transpose of the orthonormalized 3x3 part of m.
    return r.inverse(0.001f).transpose();
}

std::wstring MeshUtils::utf8ToWStr(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        uint32_t cp;
        size_t extra;
        // The lead byte gives the count of continuation bytes and the payload bits it contributes.
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte (0x80 to 0xBF) or a byte of 0xF8 and up is not a lead
            // byte; it becomes one U+FFFD.
            out.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            // A sequence cut short by the end of the text, or by a byte that is no continuation
            // byte, is rejected.
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static const uint32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, surrogates and values past U+10FFFF are rejected, moving on by one byte
        // only: E0 80 80 decodes to 0, below 0x800, and the two 80 bytes that follow then each
        // give their own U+FFFD.
        if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
    return out;
}

bool MeshUtils::openFileStream(std::fstream& stream, const std::string& path, bool binary, bool write)
{
    if (stream.is_open())
        stream.close();
    std::ios_base::openmode mode = write ? (std::ios::out | std::ios::trunc) : std::ios::in;
    if (binary)
        mode |= std::ios::binary;
    // States left from an earlier use are cleared, so only this call's outcome shows.
    stream.clear();
    // A folder opens for reading, but its first read throws from inside the
    // stream; it is no model file, so it is refused like one that is missing.
    struct stat info;
    if (!write && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    // An empty file (the one a save has just made beside its target) is
    // written without truncating it: on ext4 a truncation, even of nothing,
    // makes the blocks be allocated and written out when the file closes,
    // and removing the file then waits for that.
    if (write && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
        // In is added because out without in still truncates an existing file; in | out opens it
        // untouched.
        stream.open(path, (mode & ~std::ios::trunc) | std::ios::in);
        // The file is used only if its end is still at offset 0, that is, it is still empty.
        if (stream.is_open() && stream.seekp(0, std::ios::end) && stream.tellp() == std::streampos(0)) {
            stream.clear();
            return true;
        }
        // It grew meanwhile, or cannot be read: truncated as usual.
        stream.close();
        stream.clear();
    }
    stream.open(path, mode);
    if (stream.is_open()) {
        stream.clear();
        return true;
    }
    // The fail state lets callers that test only the stream see the failure too.
    stream.setstate(std::ios::failbit);
    return false;
}

} // namespace zqmesh
