#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Mesh.h"
#include "Progress.h"

namespace zqmesh {

// Header of a ZQM file: magic text, vertex count, index count (three per
// triangle), all little-endian, 24 bytes. The vertices (three floats each)
// and the indices (uint32, 0-based) follow, and nothing else.
struct ZQMHeader {
    char magic[16];
    uint32_t vertexCount;
    uint32_t indexCount;
};
static_assert(sizeof(ZQMHeader) == 24, "ZQM header is 24 bytes on disk");

// Reads and writes ZQM files, the indexed mesh files handed to the slicing
// engine. Several meshes are written merged into one.
class ZQMParser {
public:
    static constexpr const char* magic = "#Harvostine100";
    static constexpr int readWriteSize = 500;
    // What a save writes at once (a multiple of 12 and of 4 bytes).
    static constexpr size_t kSavePieceBytes = 256 * 1024 - 256 * 1024 % 12;

    ZQMParser() = default;
    ~ZQMParser();
    ZQMParser(const ZQMParser&) = delete;
    ZQMParser& operator=(const ZQMParser&) = delete;

    // 0 success; -1 for a wrong extension, an unreadable file, counts the
    // file does not hold, no triangle, or an index past the vertices.
    int load(Mesh& mesh, const std::string& path, ProgressCallback progress, void* user);
    // 0 success; -1 for a wrong extension, a file that cannot be created, a
    // list too large for the format, or a failed write.
    int save(const std::string& path, const MeshList& list, ProgressCallback progress, void* user);

    static bool isValidFile(const std::string& path);
    // Sums over the entries that hold a mesh; only whole triangles count.
    // False when the sums do not fit the format's 32-bit counts.
    bool makeHeader(ZQMHeader& header, const MeshList& list);
    static void transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices, const Matrix4& m);
    static void generateNormal(Mesh& mesh);
    static int calcPercent(int64_t done, int64_t total);
    static size_t readWriteTimes(size_t count);

private:
    std::fstream m_fileStream;
};

} // namespace zqmesh
