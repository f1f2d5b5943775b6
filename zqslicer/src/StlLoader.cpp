#include "StlLoader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "BulkMemory.h"
#include "DiskFile.h"
#include "SliceUnits.h"

namespace zqslicer {

using zqread::reserveBulk;
using zqread::JobThreads;
using zqread::TextWindows;

namespace {

[[noreturn]] void fail() { throw std::runtime_error("read stl failed!"); }

// Longest line the reader takes; longer ones are skipped whole.
constexpr size_t kMaxLine = 1023;
constexpr size_t kRecordSize = 50;
// Binary records converted per bulk read.
constexpr size_t kRecordsPerRead = 16384;
// A header's triangle count is trusted for the first reservations only as
// far as the file holds triangles, or this far when its size is not known;
// past it the lists grow with what the file really holds.
constexpr size_t kTrustedTriangles = 4096;

size_t trustedTriangles(const IVirtualFile& file, uint32_t count)
{
    const auto* disk = dynamic_cast<const DiskFile*>(&file);
    const int64_t size = disk ? disk->size() : -1;
    const size_t held = size >= 84 ? static_cast<size_t>((size - 84) / int64_t(kRecordSize)) : kTrustedTriangles;
    return std::min<size_t>(count, held);
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Converts one coordinate; a value beyond the sane range marks the point bad.
inline int32_t convert(float c, bool& sane)
{
    sane &= isSaneMm(c);
    return meshCoordToUm(c);
}

// A plain decimal number ([+-]digits[.digits][e[+-]digits]) ending at white
// space or at `end`; anything else (hexadecimal, infinities, a dangling
// exponent, a number glued to text) is left to the C library.
bool plainNumber(const char*& p, const char* end, float& value)
{
    const char* s = p;
    if (s < end && *s == '+')
        ++s; // from_chars takes no plus sign
    const char* q = s;
    if (q < end && *q == '-')
        ++q;
    const char* digits = q;
    while (q < end && *q >= '0' && *q <= '9') ++q;
    bool any = q > digits;
    if (q < end && *q == '.') {
        const char* frac = ++q;
        while (q < end && *q >= '0' && *q <= '9') ++q;
        any = any || q > frac;
    }
    if (!any)
        return false;
    if (q < end && (*q == 'e' || *q == 'E')) {
        ++q;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        const char* exp = q;
        while (q < end && *q >= '0' && *q <= '9') ++q;
        if (q == exp)
            return false;
    }
    if (q < end && !isSpace(*q))
        return false;
    const std::from_chars_result r = std::from_chars(s, q, value);
    if (r.ec != std::errc() || r.ptr != q)
        return false; // out of range: the C library's rounding to zero or infinity
    p = q;
    return true;
}

// One line holding "vertex", read as the C format "%*s %f %f %f" reads it:
// a first word, then up to three numbers; missing numbers stay 0.
void readVertexLine(const char* text, size_t length, float c[3])
{
    const char* p = text;
    const char* end = text + length;
    while (p < end && isSpace(*p)) ++p;
    const char* word = p;
    while (p < end && !isSpace(*p)) ++p;
    bool plain = p > word;
    for (int k = 0; k < 3 && plain; ++k) {
        while (p < end && isSpace(*p)) ++p;
        plain = plainNumber(p, end, c[k]);
    }
    if (plain)
        return;
    // The uncommon forms, exactly as the C library reads them.
    char buf[kMaxLine + 1];
    std::memcpy(buf, text, length);
    buf[length] = '\0';
    c[0] = c[1] = c[2] = 0.0f;
    std::sscanf(buf, "%*s %f %f %f", &c[0], &c[1], &c[2]);
}

// The points of the vertex lines of one piece of text, in order.
struct AsciiPiece {
    std::vector<Point3i32> points;
    size_t firstBad = SIZE_MAX; // the first point with a coordinate out of range

    void parse(const char* p, const char* end)
    {
        points.clear();
        firstBad = SIZE_MAX;
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* next = lf ? lf + 1 : end;
            size_t length = static_cast<size_t>((lf ? lf : end) - p);
            if (length <= kMaxLine) {
                // The line's text ends at a zero byte, as a C string does.
                if (const void* zero = std::memchr(p, '\0', length))
                    length = static_cast<size_t>(static_cast<const char*>(zero) - p);
                static const char word[] = "vertex";
                if (length >= 6 && std::search(p, p + length, word, word + 6) != p + length) {
                    float c[3] = {0.0f, 0.0f, 0.0f};
                    readVertexLine(p, length, c);
                    bool sane = true;
                    const Point3i32 point{convert(c[0], sane), convert(c[1], sane), convert(c[2], sane)};
                    if (!sane && firstBad == SIZE_MAX)
                        firstBad = points.size();
                    points.push_back(point);
                }
            }
            p = next;
        }
    }
};

// Reads the triangle count of a binary file.
uint32_t readBinaryCount(std::istream& in)
{
    in.clear();
    in.seekg(80);
    uint32_t count = 0;
    readRaw(in, count);
    if (!in)
        fail();
    return count;
}

// Converts the records of a binary file in bulk, handing their points to
// sink(points, n) in file order. A record the file does not hold, or a
// coordinate out of range, fails the read.
template <class Sink>
void readBinaryRecords(std::istream& in, uint32_t count, Sink sink)
{
    std::vector<char> block(kRecordSize * std::min<size_t>(count, kRecordsPerRead));
    std::vector<Point3i32> points(3 * std::min<size_t>(count, kRecordsPerRead));
    std::streambuf& buf = *in.rdbuf();
    for (uint32_t done = 0; done < count;) {
        const size_t n = std::min<size_t>(count - done, kRecordsPerRead);
        const std::streamsize want = static_cast<std::streamsize>(n * kRecordSize);
        if (buf.sgetn(block.data(), want) != want)
            fail();
        bool sane = true;
        for (size_t r = 0; r < n; ++r) {
            float c[12];
            std::memcpy(c, block.data() + r * kRecordSize, 48);
            for (int k = 3; k < 12; ++k) sane &= isSaneMm(c[k]);
            Point3i32* p = &points[3 * r];
            for (int v = 0; v < 3; ++v)
                p[v] = {meshCoordToUm(c[3 + 3 * v]), meshCoordToUm(c[4 + 3 * v]), meshCoordToUm(c[5 + 3 * v])};
        }
        if (!sane)
            fail();
        sink(points.data(), 3 * n);
        done += static_cast<uint32_t>(n);
    }
}

// Parses the text in windows of whole lines, each cut into pieces parsed
// side by side; feed(piece) gets the pieces in file order. The last line
// counts only when a line feed ends it.
template <class Feed>
void readAsciiPieces(std::istream& in, const TextSplit& split, Feed feed)
{
    in.clear();
    in.seekg(0);
    TextWindows windows(*in.rdbuf(), split);
    std::vector<TextWindows::Piece> pieces;
    JobThreads jobs;
    std::vector<AsciiPiece> parsed(static_cast<size_t>(split.threadCount()));
    while (windows.next(pieces)) {
        jobs.run(static_cast<int>(pieces.size()),
                [&](int k) { parsed[size_t(k)].parse(pieces[size_t(k)].begin, pieces[size_t(k)].end); });
        for (size_t k = 0; k < pieces.size(); ++k) feed(parsed[k]);
    }
}

} // namespace

bool StlLoader::isAscii(std::istream& in)
{
    in.clear();
    in.seekg(0);
    char head[256];
    in.read(head, sizeof(head));
    const size_t got = static_cast<size_t>(in.gcount());
    const bool hasZero = std::memchr(head, 0, got) != nullptr;
    if (got == sizeof(head))
        return !hasZero;
    // A file shorter than 256 bytes: a binary file whose count matches its
    // size exactly (one triangle takes only 134 bytes), or text.
    if (got >= 84) {
        uint32_t count;
        std::memcpy(&count, head + 80, 4);
        if (84 + 50 * uint64_t(count) == got)
            return false;
    }
    if (got > 0 && !hasZero)
        return true;
    fail();
}

void StlLoader::loadBin(std::istream& in, std::vector<Point3i32>& points)
{
    const uint32_t count = readBinaryCount(in);
    // The count is only trusted as far as the file may hold triangles.
    reserveBulk(points, 3 * std::min<size_t>(count, kTrustedTriangles));
    readBinaryRecords(in, count, [&](const Point3i32* p, size_t n) { points.insert(points.end(), p, p + n); });
}

size_t StlLoader::countAsciiVertex(std::istream& in)
{
    size_t count = 0;
    readAsciiPieces(in, TextSplit{1}, [&](const AsciiPiece& piece) { count += piece.points.size(); });
    return count;
}

void StlLoader::loadAscii(std::istream& in, std::vector<Point3i32>& points, const TextSplit& split)
{
    size_t firstBad = SIZE_MAX;
    readAsciiPieces(in, split, [&](const AsciiPiece& piece) {
        if (piece.firstBad != SIZE_MAX && firstBad == SIZE_MAX)
            firstBad = points.size() + piece.firstBad;
        points.insert(points.end(), piece.points.begin(), piece.points.end());
    });
    // An incomplete last triangle cannot be welded; it is dropped.
    points.resize(points.size() - points.size() % 3);
    if (firstBad < points.size())
        fail();
}

TriMesh StlLoader::load(const std::shared_ptr<IVirtualFile>& file)
{
    file->open(IVirtualFile::OM_READ);
    try {
        // The points go to the welder as they are read; no list of them all is kept.
        std::istream in(file->rdbuf());
        TriMesh mesh;
        if (isAscii(in)) {
            // Facets of common ASCII files take about 200 bytes for their three points.
            const auto* disk = dynamic_cast<const DiskFile*>(file.get());
            const int64_t size = disk ? disk->size() : -1;
            TriMeshWelder welder(size > 0 ? static_cast<size_t>(size / 64) : 0);
            // A point out of range fails the read once its triangle is complete;
            // in an incomplete last triangle it is dropped with it.
            size_t failAt = SIZE_MAX;
            readAsciiPieces(in, TextSplit(), [&](const AsciiPiece& piece) {
                if (piece.firstBad != SIZE_MAX && failAt == SIZE_MAX)
                    failAt = (welder.pointCount() + piece.firstBad) / 3 * 3 + 3;
                if (welder.pointCount() + piece.points.size() >= failAt)
                    fail();
                welder.add(piece.points.data(), piece.points.size());
            });
            mesh = welder.finish();
        } else {
            const uint32_t count = readBinaryCount(in);
            TriMeshWelder welder(3 * trustedTriangles(*file, count));
            readBinaryRecords(in, count, [&](const Point3i32* p, size_t n) { welder.add(p, n); });
            mesh = welder.finish();
        }
        file->close();
        return mesh;
    } catch (...) {
        file->close();
        throw;
    }
}

} // namespace zqslicer
