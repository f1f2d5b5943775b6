#include "ZqmLoader.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <stdexcept>

#include "BulkMemory.h"
#include "DiskFile.h"
#include "SliceUnits.h"

namespace zqslicer {

using zqread::reserveBulk;

namespace {

// Records converted per bulk read.
constexpr size_t kPerRead = 16384;
// Counts are trusted for the first reservations only as far as the file
// holds records, or this far when its size is not known; past it the lists
// grow with what the file really holds.
constexpr size_t kTrustedCount = 4096;

size_t heldRecords(const IVirtualFile& file, size_t recordSize)
{
    const auto* disk = dynamic_cast<const DiskFile*>(&file);
    const int64_t size = disk ? disk->size() : -1;
    return size >= 24 ? static_cast<size_t>(size - 24) / recordSize : kTrustedCount;
}

[[noreturn]] void badData() { throw std::runtime_error("invalid zqm file data!"); }

// Reads `count` records of `size` bytes in bulk, handing each whole record to
// take(record) in order. A file that ends early ends with the stream's own
// failure, after the whole records before the end were taken.
template <class Take>
void readRecords(std::istream& in, uint32_t count, size_t size, Take take)
{
    std::vector<char> block(size * std::min<size_t>(count, kPerRead));
    for (uint32_t done = 0; done < count;) {
        const size_t n = std::min<size_t>(count - done, kPerRead);
        const std::streamsize want = static_cast<std::streamsize>(n * size);
        const std::streamsize got = std::max<std::streamsize>(0, in.rdbuf()->sgetn(block.data(), want));
        const size_t whole = static_cast<size_t>(got) / size;
        for (size_t r = 0; r < whole; ++r) take(block.data() + r * size);
        if (got < want)
            in.setstate(std::ios_base::failbit); // throws, as a single short read does
        done += static_cast<uint32_t>(n);
    }
}

} // namespace

TriMesh ZqmLoader::load(const std::shared_ptr<IVirtualFile>& file)
{
    file->open(IVirtualFile::OM_READ);
    std::vector<Point3i32> vertices;
    std::vector<tri_face_t> faces;
    try {
        std::istream in(file->rdbuf());
        in.exceptions(std::ios_base::failbit | std::ios_base::badbit);
        char header[24];
        in.read(header, 24);
        if (std::memcmp(header, "#Harvostine100", 15) != 0)
            throw std::runtime_error("invalid zqm file header!");
        uint32_t vcount, icount;
        std::memcpy(&vcount, header + 16, 4);
        std::memcpy(&icount, header + 20, 4);
        if (vcount > uint32_t(INT32_MAX))
            badData();
        reserveBulk(vertices, std::min<size_t>(vcount, heldRecords(*file, 12)));
        readRecords(in, vcount, 12, [&](const char* record) {
            float c[3];
            std::memcpy(c, record, 12);
            for (float x : c)
                if (!isSaneMm(x))
                    badData();
            vertices.push_back({meshCoordToUm(c[0]), meshCoordToUm(c[1]), meshCoordToUm(c[2])});
        });
        const uint32_t tcount = icount / 3;
        reserveBulk(faces, std::min<size_t>(tcount, heldRecords(*file, 12)));
        readRecords(in, tcount, 12, [&](const char* record) {
            uint32_t idx[3];
            std::memcpy(idx, record, 12);
            tri_face_t f;
            for (int k = 0; k < 3; ++k) {
                // Every index must name a vertex, or the slicer would read outside the list.
                if (idx[k] >= vcount)
                    badData();
                f.v[k] = static_cast<int32_t>(idx[k]);
            }
            faces.push_back(f);
        });
    } catch (...) {
        file->close();
        throw;
    }
    file->close();
    return TriMesh(std::move(vertices), std::move(faces));
}

} // namespace zqslicer
