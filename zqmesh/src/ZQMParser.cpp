/*
 * Reads and writes the ZQM mesh format: a ZQMHeader with vertex and index counts, then all
 * vertices as packed floats, then all indices as 32-bit values, in host byte order. load fills one
 * Mesh straight from the file in chunks of readWriteSize elements, checking the counts against the
 * file size first and every index afterwards. save merges a MeshList into one mesh, transforming
 * each member by its matrix and offsetting its indices. Both use the one m_fileStream member, and
 * the destructor closes it if it is still open.
 */
#include "ZQMParser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BulkMemory.h"
#include "MeshUtils.h"

namespace zqmesh {

using zqread::reserveBulk;

static_assert(sizeof(Vector3) == 12, "vertices are read and written as three packed floats");

namespace {

constexpr int64_t headerSize = sizeof(ZQMHeader);

} // namespace

ZQMParser::~ZQMParser()
{
    if (m_fileStream.is_open())
        m_fileStream.close();
}

bool ZQMParser::isValidFile(const std::string& path)
{
    // The extension test ignores case; paths shorter than four characters are refused.
    if (path.size() >= 4 && MeshUtils::toUpper(path.substr(path.size() - 4)) == ".ZQM")
        return true;
    std::printf("File (%s) Is Not ZQM!\n", path.c_str());
    return false;
}

int ZQMParser::calcPercent(int64_t done, int64_t total)
{
    // A total of 0 or less gives 0, so an empty file never divides by zero; 512 of 2048 gives 25.
    if (total <= 0)
        return 0;
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
}

size_t ZQMParser::readWriteTimes(size_t count)
{
    // Ceiling division: one element beyond a whole number of readWriteSize chunks needs one more
    // chunk.
    return (count + readWriteSize - 1) / readWriteSize;
}

void ZQMParser::transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices, const Matrix4& m)
{
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) out[i] = m * vertices[i];
}

void ZQMParser::generateNormal(Mesh& mesh)
{
    mesh.generateNormal();
}

bool ZQMParser::makeHeader(ZQMHeader& header, const MeshList& list)
{
    // Zeroing first makes the padding and the bytes after the magic go out as zero; the magic is
    // copied without its terminating null.
    std::memset(&header, 0, sizeof(header));
    std::memcpy(header.magic, magic, std::strlen(magic));
    uint64_t vertices = 0;
    uint64_t indices = 0;
    // Null entries are skipped exactly as save skips them, and indices count as triangleCount·3,
    // so the header matches what save writes.
    for (const auto& entry : list) {
        if (!entry.first)
            continue;
        vertices += entry.first->vertices().size();
        indices += entry.first->triangleCount() * 3;
    }
    if (vertices > UINT32_MAX || indices > UINT32_MAX)
        return false;
    header.vertexCount = static_cast<uint32_t>(vertices);
    header.indexCount = static_cast<uint32_t>(indices);
    return true;
}

int ZQMParser::load(Mesh& mesh, const std::string& path, ProgressCallback progress, void* user)
{
    if (!isValidFile(path)) {
        std::puts("Not valid zqm file");
        return -1;
    }
    if (!MeshUtils::openFileStream(m_fileStream, path, true, false)) {
        std::printf("Fail to open zqm file(%s)\n", path.c_str());
        return -1;
    }
    auto report = [&](int percent) {
        if (progress)
            progress(percent, user);
    };
    auto position = [&] { return static_cast<int64_t>(m_fileStream.tellg()); };

    m_fileStream.seekg(0, std::ios::end);
    const int64_t size = static_cast<int64_t>(m_fileStream.tellg());
    m_fileStream.seekg(0, std::ios::beg);

    ZQMHeader header;
    std::memset(&header, 0, sizeof(header));
    m_fileStream.read(reinterpret_cast<char*>(&header), sizeof(header));
    // Counts are checked against the file before anything is sized from them.
    const uint64_t needed = uint64_t(headerSize) + 12ull * header.vertexCount + 4ull * header.indexCount;
    // Example: 1,000 vertices and 3,000 indices need headerSize + 12,000 + 12,000 bytes; a failed
    // header read is caught here too.
    if (!m_fileStream || needed > static_cast<uint64_t>(size)) {
        std::printf("zqm file(%s) is shorter than its counts say\n", path.c_str());
        m_fileStream.close();
        return -1;
    }
    // Needs at least one vertex and one whole triangle.
    if (header.vertexCount == 0 || header.indexCount < 3) {
        std::printf("zqm file(%s) holds no triangle\n", path.c_str());
        m_fileStream.close();
        return -1;
    }
    report(calcPercent(position(), size));

    auto& vertices = mesh.vertices();
    // Vertices go straight into the mesh's storage, readWriteSize at a time, with progress after
    // each chunk.
    reserveBulk(vertices, header.vertexCount);
    vertices.resize(header.vertexCount);
    for (size_t done = 0; done < vertices.size(); done += readWriteSize) {
        const size_t n = std::min<size_t>(readWriteSize, vertices.size() - done);
        m_fileStream.read(reinterpret_cast<char*>(vertices.data() + done), static_cast<std::streamsize>(n * 12));
        report(calcPercent(position(), size));
    }
    auto& indices = mesh.indices();
    reserveBulk(indices, header.indexCount);
    indices.resize(header.indexCount);
    const size_t chunks = readWriteTimes(indices.size());
    for (size_t c = 0; c < chunks; ++c) {
        const size_t done = c * readWriteSize;
        const size_t n = std::min<size_t>(readWriteSize, indices.size() - done);
        m_fileStream.read(reinterpret_cast<char*>(indices.data() + done), static_cast<std::streamsize>(n * 4));
        report(calcPercent(position(), size));
    }
    // The stream's fail state persists, so this one check catches a short read in any chunk; the
    // mesh keeps what was read.
    const bool complete = static_cast<bool>(m_fileStream);
    m_fileStream.close();
    if (!complete) {
        std::printf("zqm file(%s) could not be read whole\n", path.c_str());
        return -1;
    }

    // A last incomplete triangle names nothing; the engine drops it too.
    indices.resize(indices.size() - indices.size() % 3);
    const uint32_t count = header.vertexCount;
    // An index at or beyond vertexCount is refused here rather than left for later code.
    if (std::any_of(indices.begin(), indices.end(), [count](uint32_t i) { return i >= count; })) {
        std::printf("zqm file(%s) names a vertex it does not hold\n", path.c_str());
        return -1;
    }
    report(100);
    // Normals are built only once every index has passed, from the finished mesh.
    generateNormal(mesh);
    return 0;
}

int ZQMParser::save(const std::string& path, const MeshList& list, ProgressCallback progress, void* user)
{
    if (!isValidFile(path)) {
        std::puts("Not valid zqm file");
        return -1;
    }
    ZQMHeader header;
    // The header is built before the file is opened, so a list too large leaves no file behind.
    if (!makeHeader(header, list)) {
        std::printf("Too many vertices or triangles for zqm file(%s)\n", path.c_str());
        return -1;
    }
    if (!MeshUtils::openFileStream(m_fileStream, path, true, true)) {
        std::printf("Fail to open zqm file(%s)\n", path.c_str());
        return -1;
    }
    // Total bytes of the file, used only for the percentage.
    const int64_t total = headerSize + 12ll * header.vertexCount + 4ll * header.indexCount;
    int64_t written = 0;
    int reported = -1;
    // Writes and reports progress only when the whole percentage changes; `reported` starts at −1,
    // so the first write always reports.
    auto put = [&](const void* data, size_t bytes) {
        m_fileStream.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
        written += static_cast<int64_t>(bytes);
        const int percent = calcPercent(written, total);
        if (progress && percent != reported) {
            reported = percent;
            progress(percent, user);
        }
    };
    put(&header, sizeof(header));

    // One piece of memory, reused for the whole file, takes what must be
    // transformed or shifted; indices that need neither go out straight
    // from the mesh. A few large writes, and no copy of the meshes: on the
    // virtual machines here fresh pages cost more than the writing.
    std::vector<char> piece(kSavePieceBytes);
    // Both pointers alias one buffer, which works because every vertex is written before any
    // index.
    auto* vertexPiece = reinterpret_cast<Vector3*>(piece.data());
    auto* indexPiece = reinterpret_cast<uint32_t*>(piece.data());
    const size_t verticesPerPiece = kSavePieceBytes / sizeof(Vector3);
    const size_t indicesPerPiece = kSavePieceBytes / sizeof(uint32_t);

    for (const auto& entry : list) {
        if (!entry.first)
            continue;
        const std::vector<Vector3>& vertices = entry.first->vertices();
        // Each vertex goes through its entry's matrix on the way out; meshes follow list order,
        // which also fixes the index offsets below.
        for (size_t done = 0; done < vertices.size(); done += verticesPerPiece) {
            const size_t n = std::min(verticesPerPiece, vertices.size() - done);
            for (size_t i = 0; i < n; ++i) vertexPiece[i] = entry.second * vertices[done + i];
            put(vertexPiece, n * sizeof(Vector3));
        }
    }

    // base counts the vertices written for earlier non-null meshes, so each mesh's indices point
    // at its own vertices.
    uint32_t base = 0;
    for (const auto& entry : list) {
        if (!entry.first)
            continue;
        const auto& idx = entry.first->indices();
        const size_t count = entry.first->triangleCount() * 3;
        const bool mirrored = entry.second.determinant() < 0.0f;
        // Only with no offset and no mirroring can indices go out unchanged.
        if (base == 0 && !mirrored) {
            for (size_t done = 0; done < count; done += indicesPerPiece)
                put(idx.data() + done, std::min(indicesPerPiece, count - done) * sizeof(uint32_t));
        } else {
            // Whole triangles per piece, so a mirrored one is turned within it.
            const size_t perPiece = indicesPerPiece - indicesPerPiece % 3;
            for (size_t done = 0; done < count; done += perPiece) {
                const size_t n = std::min(perPiece, count - done);
                for (size_t t = 0; t < n; t += 3) {
                    // Swapping the second and third corner reverses the winding. Example: after a
                    // 100-vertex mesh, triangle (0, 1, 2) goes out as (100, 101, 102), or (100,
                    // 102, 101) when mirrored.
                    indexPiece[t] = base + idx[done + t];
                    indexPiece[t + 1] = base + idx[done + t + (mirrored ? 2 : 1)];
                    indexPiece[t + 2] = base + idx[done + t + (mirrored ? 1 : 2)];
                }
                put(indexPiece, n * sizeof(uint32_t));
            }
        }
        // Grows after this mesh's indices are out, so only the next mesh is shifted by these
        // vertices.
        base += static_cast<uint32_t>(entry.first->vertices().size());
    }

    // Closing can fail while flushing, so the state both before and after closing counts.
    m_fileStream.flush();
    bool ok = m_fileStream.good();
    m_fileStream.close();
    ok = ok && !m_fileStream.fail();
    // Progress always ends at 100, even on failure or when rounding never reached it.
    if (progress && reported != 100)
        progress(100, user);
    return ok ? 0 : -1;
}

} // namespace zqmesh
