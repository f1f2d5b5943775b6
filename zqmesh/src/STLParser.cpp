#include "STLParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <new>
#include <locale>

#include "BulkMemory.h"
#include "MeshLineReader.h"
#include "MeshNumbers.h"
#include "TextWindows.h"
#include "MeshUtils.h"

namespace zqmesh {

using zqread::adviseHugePages;
using zqread::reserveBulk;
using zqread::JobThreads;
using zqread::TextSplit;
using zqread::TextWindows;

namespace {

constexpr size_t binaryHeaderSize = 84;
constexpr size_t binaryRecordSize = 50;
// Records per bulk read or write of a binary file.
constexpr size_t recordsPerBlock = 4096;
// How many corners ahead a welding lookup is prefetched.
constexpr size_t prefetchDistance = 16;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool startsWithNoCase(const char* text, const char* word)
{
    for (; *word; ++text, ++word)
        if (std::toupper(static_cast<unsigned char>(*text)) != *word)
            return false;
    return true;
}

// One line for the kind test: trimmed, blank lines skipped; text that ends
// at the end of the file comes as read, untrimmed.
void readLine(MeshLineReader& reader, char* text)
{
    for (;;) {
        int length = 0;
        MeshLineReader::Result r = reader.next(text, length);
        if (r == MeshLineReader::LR_END || r == MeshLineReader::LR_LAST)
            return;
        if (r == MeshLineReader::LR_TOO_LONG)
            reader.skipLine();
        MeshUtils::trim(text);
        if (text[0] != '\0')
            return;
    }
}

inline int64_t quantise(float c)
{
    // Keys of ordinary coordinates stay within ±2^62; the rest is mapped
    // beyond that by its bit pattern, which keeps distinct values distinct.
    constexpr double limit = 4611686018427387904.0; // 2^62
    double q = (static_cast<double>(c) + 5e-9) * 1e8;
    if (q > -limit && q < limit)
        return static_cast<int64_t>(q);
    if (std::isnan(q))
        return INT64_MIN;
    uint32_t bits;
    std::memcpy(&bits, &c, sizeof(bits));
    const int64_t far = (int64_t(1) << 62) + static_cast<int64_t>(bits & 0x7FFFFFFFu);
    return q > 0 ? far : -far;
}

inline _Vertex3 keyOf(const Vector3& v)
{
    return _Vertex3{quantise(v.x), quantise(v.y), quantise(v.z)};
}

inline size_t hashOf(const _Vertex3& v)
{
    // A plain sum of the three integers puts every vertex of a flat grid on
    // a few diagonals; mixing keeps lookups constant-time on such meshes.
    uint64_t h = static_cast<uint64_t>(v.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(v.y) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint64_t>(v.z) * 0x165667B19E3779F9ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<size_t>(h);
}

float readFloat(const unsigned char* p)
{
    float f;
    std::memcpy(&f, p, sizeof(f));
    return f;
}

void writeFloat(unsigned char* p, float f)
{
    std::memcpy(p, &f, sizeof(f));
}

Vector3 facetNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    Vector3 n = (b - a).crossProduct(c - b);
    n.normalise();
    return n;
}

uint64_t facetTotal(const MeshList& list)
{
    uint64_t total = 0;
    for (const auto& entry : list)
        if (entry.first)
            total += entry.first->indices().size() / 3;
    return total;
}

// The reservation from the facet count fits closed meshes closely; copying
// the array is only worth it when much of it stays unused.
void shrinkVertices(std::vector<Vector3>& vertices)
{
    if (vertices.capacity() - vertices.size() > vertices.capacity() / 16)
        vertices.shrink_to_fit();
}

bool streamWritten(std::fstream& stream)
{
    stream.flush();
    return stream.good();
}

// Whether the bytes from the facet count on (at most a few kilobytes) are
// all text: a binary file's count of fewer than 2^24 facets holds a zero
// byte, and fifty bytes of coordinates without any byte below 0x20 are
// hardly ever seen, so such a file is text under an STL name. Bytes from
// 0x80 on count as text (UTF-8). The stream is left at its start.
bool recordsAreText(std::fstream& stream, std::streamoff size)
{
    constexpr std::streamoff from = binaryHeaderSize - 4;
    constexpr size_t window = 4096;
    const size_t length = static_cast<size_t>(std::min<std::streamoff>(size - from, window));
    unsigned char bytes[window];
    stream.clear();
    stream.seekg(from, std::ios::beg);
    stream.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(length));
    const size_t got = static_cast<size_t>(stream.gcount());
    stream.clear();
    stream.seekg(0, std::ios::beg);
    if (got == 0)
        return false;
    for (size_t i = 0; i < got; ++i) {
        const unsigned char c = bytes[i];
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f)
            return false;
    }
    return true;
}

// startsWithNoCase for text that ends at `end`.
bool startsWithNoCase(const char* text, const char* end, const char* word)
{
    for (; *word; ++text, ++word)
        if (text == end || std::toupper(static_cast<unsigned char>(*text)) != *word)
            return false;
    return true;
}

// What the lines of one piece of an ASCII file hold, read as the line
// reader's rules read them: the vertices, the facet lines, and whether a
// line that ends the reading came.
struct AsciiPiece {
    std::vector<Vector3> points;
    size_t facets = 0;
    size_t facetsRead = 0;   // facet lines before the line that ends the reading
    size_t endAt = SIZE_MAX; // points before the first line that ends the reading

    void clear()
    {
        points.clear();
        facets = 0;
        facetsRead = 0;
        endAt = SIZE_MAX;
    }

    void parse(const char* p, const char* end)
    {
        clear();
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* next = lf ? lf + 1 : end;
            const size_t length = static_cast<size_t>((lf ? lf : end) - p);
            if (length <= MeshLineReader::maxText)
                line(p, length);
            p = next;
        }
    }

    // One line without its line feed; its text ends at a zero byte.
    void line(const char* p, size_t length)
    {
        if (const void* zero = std::memchr(p, '\0', length))
            length = static_cast<size_t>(static_cast<const char*>(zero) - p);
        const char* end = p + length;
        const char* q = p;
        while (q < end && isSpace(*q)) ++q;
        if (startsWithNoCase(q, end, "FACET")) {
            ++facets;
            if (endAt == SIZE_MAX)
                ++facetsRead;
        }
        if (endAt != SIZE_MAX)
            return;
        const char* from[4];
        const char* to[4];
        int n = 0;
        while (n < 4) {
            while (q < end && isSpace(*q)) ++q;
            if (q == end)
                break;
            from[n] = q;
            while (q < end && !isSpace(*q)) ++q;
            to[n++] = q;
        }
        if (n < 4)
            return;
        const size_t word = static_cast<size_t>(to[0] - from[0]);
        if (word == 6 && startsWithNoCase(from[0], to[0], "VERTEX"))
            points.emplace_back(MeshNumbers::toFloat(from[1], to[1]), MeshNumbers::toFloat(from[2], to[2]),
                                MeshNumbers::toFloat(from[3], to[3]));
        else if (word == 8 && startsWithNoCase(from[0], to[0], "ENDSOLID"))
            endAt = points.size();
    }
};

} // namespace

// Open addressing over vertex numbers. A slot holds the vertex index and
// the upper half of its key's hash; the key itself is recomputed from the
// stored vertex only when the halves agree. Eight bytes a slot keep the table
// small, which matters most: fresh pages are what a big load pays for.
// Callers hash ahead and prefetch, since with millions of vertices nearly
// every lookup misses the cache.
class STLParser::VertexMap {
public:
    VertexMap(size_t expected, const std::vector<Vector3>& vertices) : m_vertices(vertices)
    {
        size_t size = 1024;
        while (size < expected * 2) size <<= 1;
        allocate(size);
    }
    ~VertexMap() { std::free(m_slots); }
    VertexMap(const VertexMap&) = delete;
    VertexMap& operator=(const VertexMap&) = delete;

    void prefetch(size_t hash) const { __builtin_prefetch(&m_slots[hash & m_mask]); }

    // Index of the key; a new key gets the next index, and the caller
    // appends its vertex at once.
    uint32_t insert(const _Vertex3& key, size_t hash, bool& added)
    {
        if ((m_count + 1) * 2 > m_mask + 1)
            grow();
        const size_t mask = m_mask;
        const uint32_t tag = static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& s = m_slots[slot];
            if (s.index == 0) {
                s.index = ++m_count;
                s.tag = tag;
                added = true;
                return s.index - 1;
            }
            if (s.tag == tag && keyOf(m_vertices[s.index - 1]) == key) {
                added = false;
                return s.index - 1;
            }
        }
    }

private:
    struct Slot {
        uint32_t index = 0; // vertex index + 1; 0 marks a free slot
        uint32_t tag = 0;
    };

    // The slots come zeroed from the system, so a large table costs no pass
    // to clear it.
    void allocate(size_t size)
    {
        m_slots = static_cast<Slot*>(std::calloc(size, sizeof(Slot)));
        if (!m_slots)
            throw std::bad_alloc();
        adviseHugePages(m_slots, size * sizeof(Slot));
        m_mask = size - 1;
    }

    void grow()
    {
        Slot* old = m_slots;
        const size_t oldSize = m_mask + 1;
        try {
            allocate(2 * oldSize);
        } catch (...) {
            m_slots = old;
            throw;
        }
        for (size_t i = 0; i < oldSize; ++i) {
            const Slot& s = old[i];
            if (s.index == 0)
                continue;
            size_t slot = hashOf(keyOf(m_vertices[s.index - 1])) & m_mask;
            while (m_slots[slot].index != 0) slot = (slot + 1) & m_mask;
            m_slots[slot] = s;
        }
        std::free(old);
    }

    const std::vector<Vector3>& m_vertices;
    Slot* m_slots = nullptr;
    size_t m_mask = 0;
    uint32_t m_count = 0;
};

size_t STLParser::HashFunc::operator()(const _Vertex3& v) const
{
    return hashOf(v);
}

STLParser::STLParser(void* user) : m_user(user) {}

STLParser::~STLParser()
{
    closeStream();
}

_Vertex3 STLParser::weldKey(const Vector3& v)
{
    return keyOf(v);
}

bool STLParser::isSTLFile(const std::string& path)
{
    if (path.size() >= 4 && MeshUtils::toUpper(path.substr(path.size() - 4)) == ".STL")
        return true;
    std::printf("File (%s) Is Not STL!\n", path.c_str());
    return false;
}

bool STLParser::openStream(const std::string& path, bool binary, bool write)
{
    return MeshUtils::openFileStream(m_stream, path, binary, write);
}

void STLParser::closeStream()
{
    if (m_stream.is_open())
        m_stream.close();
}

bool STLParser::isBinary(const std::string& path)
{
    if (!openStream(path, false, false))
        return true;
    MeshLineReader reader(m_stream);
    char first[MeshLineReader::maxText + 1];
    char second[MeshLineReader::maxText + 1];
    readLine(reader, first);
    readLine(reader, second);
    closeStream();
    return !(startsWithNoCase(first, "SOLID") && startsWithNoCase(second, "FACET"));
}

int STLParser::loadMesh(Mesh& mesh, const std::string& path, ProgressCallback progress, LoadReport* report)
{
    m_report = LoadReport();
    if (!isSTLFile(path))
        return 0;
    std::puts("Begin LoadMesh");
    const bool binary = isBinary(path);
    int result = -1;
    if (openStream(path, binary, false))
        result = binary ? loadBinaryMesh(mesh, progress) : loadAsciiMesh(mesh, progress);
    else
        m_report.set(LoadReport::LF_UNREADABLE);
    closeStream();
    if (report)
        *report = m_report;
    std::printf("Vertex Count: %lu\n", static_cast<unsigned long>(mesh.vertices().size()));
    std::printf("Triangle Count: %lu\n", static_cast<unsigned long>(mesh.triangleCount()));
    return result;
}

int STLParser::loadAsciiMesh(Mesh& mesh, ProgressCallback progress)
{
    if (!m_stream.is_open())
        return -1;
    mesh.clear();
    m_stream.seekg(0, std::ios::end);
    const double size = std::max(1.0, static_cast<double>(m_stream.tellg()));
    m_stream.seekg(0, std::ios::beg);

    // One pass: windows of whole lines, each cut into pieces parsed side by
    // side; the vertices are welded in file order as the pieces come.
    auto& vertices = mesh.vertices();
    auto& indices = mesh.indices();
    const size_t guess = static_cast<size_t>(size / 80.0);
    reserveBulk(indices, guess);
    reserveBulk(vertices, guess / 5 + 16);
    VertexMap map(guess / 6 + 16, vertices);
    ProgressSteps steps(progress, m_user, 0.0);
    size_t facets = 0;
    size_t facetsRead = 0;
    bool ended = false;
    auto take = [&](const AsciiPiece& piece) {
        facets += piece.facets;
        if (ended)
            return;
        facetsRead += piece.facetsRead;
        const size_t count = std::min(piece.points.size(), piece.endAt);
        weldPoints(vertices, indices, map, piece.points.data(), count);
        ended = piece.endAt != SIZE_MAX;
    };
    try {
        TextSplit split;
        TextWindows windows(*m_stream.rdbuf(), split);
        std::vector<TextWindows::Piece> pieces;
        JobThreads jobs;
        std::vector<AsciiPiece> parsed(static_cast<size_t>(split.threadCount()));
        double done = 0.0;
        while (windows.next(pieces)) {
            jobs.run(static_cast<int>(pieces.size()),
                    [&](int k) { parsed[size_t(k)].parse(pieces[size_t(k)].begin, pieces[size_t(k)].end); });
            for (size_t k = 0; k < pieces.size(); ++k) {
                take(parsed[k]);
                done += static_cast<double>(pieces[k].end - pieces[k].begin);
            }
            steps.reportIfGrown(std::min(99, static_cast<int>(done * 100.0 / size)));
        }
        // A last line without a line feed counts as well.
        const std::string& tail = windows.tail();
        if (!windows.tailTooLong() && !tail.empty() && tail.size() <= MeshLineReader::maxText) {
            parsed[0].clear();
            parsed[0].line(tail.data(), tail.size());
            take(parsed[0]);
        }
    } catch (const std::ios_base::failure&) {
        m_report.set(LoadReport::LF_UNREADABLE);
        return -1; // the file could not be read
    }
    if (facets == 0) {
        m_report.set(LoadReport::LF_NO_FACETS);
        mesh.clear();
        return -1;
    }

    // Corners are grouped in threes in file order; a last incomplete group
    // names no triangle.
    indices.resize(indices.size() - indices.size() % 3);
    if (indices.empty()) {
        m_report.set(LoadReport::LF_NO_VERTICES);
        return -1;
    }
    // A facet begun and never given its three corners: the file ends early.
    if (facetsRead > indices.size() / 3)
        m_report.setPartial(LoadReport::LF_FACETS_CUT, indices.size() / 3, facetsRead);
    shrinkVertices(vertices);
    generateNormals(mesh);
    steps.report(100);
    return 0;
}

int STLParser::loadBinaryMesh(Mesh& mesh, ProgressCallback progress)
{
    if (!m_stream.is_open())
        return -1;
    mesh.clear();

    m_stream.seekg(0, std::ios::end);
    const std::streamoff size = m_stream.tellg();
    m_stream.seekg(0, std::ios::beg);
    const uint64_t capacity =
        size >= static_cast<std::streamoff>(binaryHeaderSize) ? (static_cast<uint64_t>(size) - binaryHeaderSize) / binaryRecordSize : 0;

    unsigned char head[binaryHeaderSize] = {};
    m_stream.read(reinterpret_cast<char*>(head), binaryHeaderSize);
    m_stream.clear();
    int32_t declared;
    std::memcpy(&declared, head + 80, sizeof(declared));

    uint64_t count = static_cast<uint32_t>(declared);
    if (size < static_cast<std::streamoff>(binaryHeaderSize))
        m_report.set(LoadReport::LF_NO_HEADER);
    else if (count > capacity)
        m_report.setPartial(LoadReport::LF_CUT_SHORT, capacity, count);
    if (count == 0 || count > capacity) {
        std::printf("triangle size too large(%i), modify it to %i\n", declared,
                    static_cast<int>(capacity > INT32_MAX ? INT32_MAX : capacity));
        count = capacity;
    }
    if (count == 0) {
        if (m_report.fault == LoadReport::LF_NONE)
            m_report.set(LoadReport::LF_NO_FACETS);
        m_report.partial = false;
        return -1;
    }
    if (recordsAreText(m_stream, size)) {
        m_report.set(LoadReport::LF_NO_HEADER);
        return -1;
    }

    auto& vertices = mesh.vertices();
    auto& indices = mesh.indices();
    reserveBulk(vertices, count / 2 + 16);
    reserveBulk(indices, 3 * count);
    VertexMap map(count / 2 + 16, vertices);
    ProgressSteps steps(progress, m_user, 100.0 / static_cast<double>(count));

    m_stream.seekg(binaryHeaderSize, std::ios::beg);
    const size_t perBlock = static_cast<size_t>(std::min<uint64_t>(recordsPerBlock, count));
    std::vector<unsigned char> block(perBlock * binaryRecordSize);
    std::vector<Vector3> corners(3 * perBlock);
    std::vector<_Vertex3> keys(3 * perBlock);
    std::vector<size_t> hashes(3 * perBlock);
    uint64_t done = 0;
    while (done < count) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(perBlock, count - done));
        m_stream.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(n * binaryRecordSize));
        const size_t got = static_cast<size_t>(m_stream.gcount()) / binaryRecordSize;
        // Keys and hashes of the whole block first, so each lookup can be
        // prefetched well before it is made.
        for (size_t r = 0; r < got; ++r) {
            const unsigned char* rec = block.data() + r * binaryRecordSize + 12;
            for (int k = 0; k < 3; ++k, rec += 12) {
                const size_t c = 3 * r + k;
                corners[c] = Vector3(readFloat(rec), readFloat(rec + 4), readFloat(rec + 8));
                keys[c] = keyOf(corners[c]);
                hashes[c] = hashOf(keys[c]);
            }
        }
        const size_t cornerCount = 3 * got;
        for (size_t c = 0; c < cornerCount; ++c) {
            if (c + prefetchDistance < cornerCount)
                map.prefetch(hashes[c + prefetchDistance]);
            bool added = false;
            const uint32_t index = map.insert(keys[c], hashes[c], added);
            if (added)
                vertices.push_back(corners[c]);
            indices.push_back(index);
            if (c % 3 == 2)
                steps.advance();
        }
        done += got;
        if (got < n) {
            const uint64_t named = m_report.fault == LoadReport::LF_CUT_SHORT ? m_report.total : count;
            m_report.setPartial(LoadReport::LF_CUT_SHORT, done, named);
            break; // the file shrank while it was read
        }
    }
    if (indices.empty()) {
        m_report.partial = false;
        return -1;
    }
    shrinkVertices(vertices);
    generateNormals(mesh);
    steps.report(100);
    return 0;
}

void STLParser::insertVertex(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, VertexMap& map,
                             const Vector3& v)
{
    bool added = false;
    const _Vertex3 key = keyOf(v);
    const uint32_t index = map.insert(key, hashOf(key), added);
    if (added)
        vertices.push_back(v);
    indices.push_back(index);
}

void STLParser::weldPoints(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, VertexMap& map,
                           const Vector3* points, size_t count)
{
    // Keys and hashes a block ahead, so each lookup can be prefetched well
    // before it is made.
    constexpr size_t block = 1024;
    _Vertex3 keys[block];
    size_t hashes[block];
    for (size_t start = 0; start < count; start += block) {
        const size_t n = std::min(block, count - start);
        for (size_t i = 0; i < n; ++i) {
            keys[i] = keyOf(points[start + i]);
            hashes[i] = hashOf(keys[i]);
        }
        for (size_t i = 0; i < n; ++i) {
            if (i + prefetchDistance < n)
                map.prefetch(hashes[i + prefetchDistance]);
            bool added = false;
            const uint32_t index = map.insert(keys[i], hashes[i], added);
            if (added)
                vertices.push_back(points[start + i]);
            indices.push_back(index);
        }
    }
}

void STLParser::generateNormals(Mesh& mesh)
{
    mesh.generateNormal();
}

int STLParser::saveMesh(const std::string& path, const MeshList& list, bool binary, ProgressCallback progress)
{
    if (!isSTLFile(path) || list.empty())
        return 0;
    if (!openStream(path, binary, true))
        return -1;
    const int result = binary ? writeBinaryMesh(list, progress) : writeAsciiMesh(list, progress);
    const bool closed = [&] {
        m_stream.close();
        return !m_stream.fail();
    }();
    return result == 0 && closed ? 0 : -1;
}

void STLParser::transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices, const Matrix4& m)
{
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) out[i] = m * vertices[i];
}

template <class Visit>
bool STLParser::forEachWorldFacet(const MeshList& list, Visit visit)
{
    std::vector<Vector3> world;
    for (const auto& entry : list) {
        if (!entry.first || entry.first->indices().size() < 3)
            continue;
        const auto& idx = entry.first->indices();
        transformVertex(world, entry.first->vertices(), entry.second);
        const bool mirrored = entry.second.determinant() < 0.0f;
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Vector3& a = world[idx[t]];
            const Vector3& b = world[idx[t + (mirrored ? 2 : 1)]];
            const Vector3& c = world[idx[t + (mirrored ? 1 : 2)]];
            if (!visit(facetNormal(a, b, c), a, b, c))
                return false;
        }
    }
    return true;
}

int STLParser::writeAsciiMesh(const MeshList& list, ProgressCallback progress)
{
    if (list.empty() || !m_stream.is_open())
        return -1;
    m_stream.imbue(std::locale::classic());
    const uint64_t total = facetTotal(list);
    ProgressSteps steps(progress, m_user, total ? 100.0 / static_cast<double>(total) : 0.0);

    m_stream << "solid Tavrenholm_EXPORT_STL\n";
    const bool written = forEachWorldFacet(list, [&](const Vector3& n, const Vector3& a, const Vector3& b,
                                                     const Vector3& c) {
        m_stream << "  facet normal " << n.x << ' ' << n.y << ' ' << n.z << "\n    outer loop\n";
        for (const Vector3* v : {&a, &b, &c})
            m_stream << "      vertex " << v->x << ' ' << v->y << ' ' << v->z << '\n';
        m_stream << "    endloop\n  endfacet\n";
        steps.advance();
        return m_stream.good();
    });
    if (!written)
        return -1;
    m_stream << "endsolid Tavrenholm_EXPORT_STL\n";
    steps.report(100);
    return streamWritten(m_stream) ? 0 : -1;
}

int STLParser::writeBinaryMesh(const MeshList& list, ProgressCallback progress)
{
    if (list.empty() || !m_stream.is_open())
        return -1;
    const uint64_t total = facetTotal(list);
    if (total > UINT32_MAX)
        return -1;
    ProgressSteps steps(progress, m_user, total ? 100.0 / static_cast<double>(total) : 0.0);

    unsigned char head[binaryHeaderSize] = {};
    const std::string title = "tavrenholm stl export: %1" + MeshUtils::getTimeString();
    std::memcpy(head, title.data(), std::min<size_t>(title.size(), 80));
    const uint32_t count = static_cast<uint32_t>(total);
    std::memcpy(head + 80, &count, sizeof(count));
    m_stream.write(reinterpret_cast<const char*>(head), binaryHeaderSize);

    std::vector<unsigned char> block(recordsPerBlock * binaryRecordSize);
    size_t inBlock = 0;
    auto flushBlock = [&] {
        m_stream.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(inBlock * binaryRecordSize));
        inBlock = 0;
        return m_stream.good();
    };

    const bool written = forEachWorldFacet(list, [&](const Vector3& n, const Vector3& a, const Vector3& b,
                                                     const Vector3& c) {
        unsigned char* rec = block.data() + inBlock * binaryRecordSize;
        const Vector3* parts[4] = {&n, &a, &b, &c};
        for (int k = 0; k < 4; ++k) {
            writeFloat(rec + 12 * k, parts[k]->x);
            writeFloat(rec + 12 * k + 4, parts[k]->y);
            writeFloat(rec + 12 * k + 8, parts[k]->z);
        }
        rec[48] = rec[49] = 0;
        if (++inBlock == recordsPerBlock && !flushBlock())
            return false;
        steps.advance();
        return true;
    });
    if (!written || (inBlock > 0 && !flushBlock()))
        return -1;
    steps.report(100);
    return streamWritten(m_stream) ? 0 : -1;
}

} // namespace zqmesh
