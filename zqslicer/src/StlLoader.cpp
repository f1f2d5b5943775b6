#include "StlLoader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "SliceUnits.h"

namespace zqslicer {

namespace {

[[noreturn]] void fail() { throw std::runtime_error("read stl failed!"); }

Point3i32 convert(const float* c)
{
    for (int k = 0; k < 3; ++k)
        if (!isSaneMm(c[k]))
            fail();
    return {meshCoordToUm(c[0]), meshCoordToUm(c[1]), meshCoordToUm(c[2])};
}

constexpr size_t kLineBuf = 1024;

// One line of at most 1023 characters. Returns false at the end of the file
// (that line does not count); longer lines come back with `skipped` set.
bool nextLine(std::istream& in, char* buf, bool& skipped)
{
    skipped = false;
    in.getline(buf, kLineBuf);
    if (in.eof() || in.bad())
        return false;
    if (in.fail()) {
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (in.eof() || in.bad())
            return false;
        skipped = true;
    }
    return true;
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
    in.clear();
    in.seekg(80);
    uint32_t count = 0;
    readRaw(in, count);
    if (!in)
        fail();
    // The count is only trusted as far as the file holds triangles.
    points.reserve(3 * std::min<size_t>(count, 4096));
    char rec[50];
    float c[12];
    for (uint32_t t = 0; t < count; ++t) {
        in.read(rec, 50);
        if (!in)
            fail();
        std::memcpy(c, rec, 48);
        points.push_back(convert(c + 3));
        points.push_back(convert(c + 6));
        points.push_back(convert(c + 9));
    }
}

size_t StlLoader::countAsciiVertex(std::istream& in)
{
    in.clear();
    in.seekg(0);
    char buf[kLineBuf];
    size_t count = 0;
    bool skipped;
    while (nextLine(in, buf, skipped))
        if (!skipped && std::strstr(buf, "vertex"))
            ++count;
    return count;
}

void StlLoader::loadAscii(std::istream& in, std::vector<Point3i32>& points)
{
    size_t count = countAsciiVertex(in);
    // An incomplete last triangle cannot be welded; it is dropped.
    count -= count % 3;
    if (count == 0)
        return;
    points.reserve(count);
    in.clear();
    in.seekg(0);
    char buf[kLineBuf];
    bool skipped;
    while (points.size() < count) {
        if (!nextLine(in, buf, skipped))
            fail();
        if (skipped || !std::strstr(buf, "vertex"))
            continue;
        float c[3] = {0, 0, 0};
        std::sscanf(buf, "%*s %f %f %f", &c[0], &c[1], &c[2]);
        points.push_back(convert(c));
    }
}

TriMesh StlLoader::load(const std::shared_ptr<IVirtualFile>& file)
{
    file->open(IVirtualFile::OM_READ);
    std::vector<Point3i32> points;
    try {
        std::istream in(file->rdbuf());
        if (isAscii(in))
            loadAscii(in, points);
        else
            loadBin(in, points);
    } catch (...) {
        file->close();
        throw;
    }
    file->close();
    return TriMesh(std::move(points));
}

} // namespace zqslicer
