/*
 * Loads OBJ vertex positions and triangle or quad faces into a Mesh, and writes a list of
 * transformed meshes back out as one OBJ file. To load, the file is read in windows of whole
 * lines. Each window is cut into pieces that ObjPiece parses on worker threads, and the pieces are
 * appended in order, so vertex and index order follows the file. A last line without a line feed
 * is parsed afterwards by the same line rule. Every index is then checked against the vertex count
 * before normals are made.
 */
#include "ObjParser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <locale>

#include "BulkMemory.h"
#include "MeshLineReader.h"
#include "TextWindows.h"
#include "MeshNumbers.h"
#include "MeshUtils.h"

namespace zqmesh {

using zqread::reserveBulk;
using zqread::JobThreads;
using zqread::TextSplit;
using zqread::TextWindows;

namespace {

// Faces that name a vertex before the first (0 or negative in the file) get
// this index, which no mesh reaches, so the final check refuses them.
constexpr uint32_t badIndex = UINT32_MAX;

bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

uint32_t toIndex(int value)
{
    // OBJ counts from 1, so 7 becomes 6; 0 or -2 becomes badIndex.
    return value >= 1 ? static_cast<uint32_t>(value) - 1 : badIndex;
}

// What the lines of one piece of an OBJ file hold, read as the line
// reader's rules read them: vertices and face indices in order.
struct ObjPiece {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;

    // Clearing first matters because the same ObjPiece is reused for every window. Lines longer
    // than maxText are dropped whole, as the line reader would drop them.
    void parse(const char* p, const char* end)
    {
        vertices.clear();
        indices.clear();
        while (p < end) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* next = lf ? lf + 1 : end;
            const size_t length = static_cast<size_t>((lf ? lf : end) - p);
            if (length <= MeshLineReader::maxText)
                line(p, length);
            p = next;
        }
    }

    // One line without its line feed; its text ends at a zero byte. Lines
    // are not trimmed: only "v " and "f " in the first two columns count.
    void line(const char* p, size_t length)
    {
        // A zero byte ends the line's text early, and nothing after it is read.
        if (const void* zero = std::memchr(p, '\0', length))
            length = static_cast<size_t>(static_cast<const char*>(zero) - p);
        // The second column must be a space, so "vn", "vt" and "vp" lines are ignored, as is a
        // bare "v " with nothing after it.
        if (length < 3 || p[1] != ' ')
            return;
        if (p[0] == 'v' || p[0] == 'V')
            vertex(p + 1, p + length);
        else if (p[0] == 'f' || p[0] == 'F')
            face(p + 1, p + length);
    }

    // Three numbers; a number's text runs to the next blank (tabs do not end it).
    void vertex(const char* p, const char* end)
    {
        while (p < end && isBlankOrTab(*p)) ++p;
        float xyz[3];
        for (int k = 0; k < 3; ++k) {
            // After the first number, skip the rest of its text and the spaces that follow. A line
            // that ends before the third number, such as "v 1 2", adds no vertex.
            if (k > 0) {
                while (p < end && *p != ' ') ++p;
                while (p < end && *p == ' ') ++p;
                if (p == end)
                    return;
            }
            xyz[k] = static_cast<float>(MeshNumbers::toDouble(p, end));
        }
        vertices.emplace_back(xyz[0], xyz[1], xyz[2]);
    }

    // A triangle, or a quad as two triangles; each corner is the integer at
    // the start of its token ("7", "7/3", "7//2").
    void face(const char* p, const char* end)
    {
        int values[4];
        int n = 0;
        // Only four corners are read; any fifth or later corner is ignored.
        while (n < 4) {
            while (p < end && isBlankOrTab(*p)) ++p;
            if (p == end)
                break;
            values[n++] = MeshNumbers::toInt(p, end);
            while (p < end && !isBlankOrTab(*p)) ++p;
        }
        if (n < 3)
            return;
        indices.insert(indices.end(), {toIndex(values[0]), toIndex(values[1]), toIndex(values[2])});
        // A quad "f 1 2 3 4" becomes corners 0,1,2 and 0,2,3. A fourth token that reads as 0
        // leaves just the first triangle.
        if (n == 4 && values[3] != 0)
            indices.insert(indices.end(), {toIndex(values[0]), toIndex(values[2]), toIndex(values[3])});
    }
};

} // namespace

bool ObjParser::checkFileType(const std::string& path)
{
    // The extension is whatever follows the last dot, compared without case, so "a.Obj" passes and
    // a name without a dot fails.
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) {
        std::puts("ObjParser: Unsupport File Type!");
        return false;
    }
    const std::string ext = MeshUtils::toUpper(path.substr(dot + 1));
    if (ext == "OBJ")
        return true;
    std::printf("ObjParser: Unsupport File Type (%s)!\n", path.substr(dot + 1).c_str());
    return false;
}

bool ObjParser::openStream(std::fstream& stream, const std::string& path, bool write)
{
    return MeshUtils::openFileStream(stream, path, false, write);
}

void ObjParser::generateNormals(Mesh& mesh)
{
    mesh.generateNormal();
}

uint64_t ObjParser::getInsertLines(const MeshList& list)
{
    uint64_t lines = 0;
    for (const auto& entry : list)
        if (entry.first)
            lines += entry.first->triangleCount() + entry.first->vertices().size() + entry.first->normals().size();
    return lines;
}

int ObjParser::loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress, LoadReport* report)
{
    LoadReport scratch;
    // The report is optional; scratch lets the code below always write through r, and r starts
    // cleared.
    LoadReport& r = report ? *report : scratch;
    r = LoadReport();
    if (!checkFileType(path))
        return -1;
    std::fstream stream;
    if (!openStream(stream, path, false)) {
        r.set(LoadReport::LF_UNREADABLE);
        return -1;
    }
    stream.seekg(0, std::ios::end);
    // At least 1, so the percent division below never divides by zero, even for an empty file.
    const double size = std::max(1.0, static_cast<double>(stream.tellg()));
    stream.seekg(0, std::ios::beg);

    // One pass: windows of whole lines, each cut into pieces parsed side by
    // side and joined in file order.
    auto& vertices = mesh.vertices();
    auto& indices = mesh.indices();
    // These are rough guesses of bytes per vertex and per index; they only reserve memory and
    // never limit the count.
    reserveBulk(vertices, static_cast<size_t>(size / 24.0));
    reserveBulk(indices, static_cast<size_t>(size / 8.0));
    ProgressSteps steps(progress, m_user, 0.0);
    auto take = [&](const ObjPiece& piece) {
        vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
        indices.insert(indices.end(), piece.indices.begin(), piece.indices.end());
    };
    try {
        TextSplit split;
        TextWindows windows(*stream.rdbuf(), split);
        std::vector<TextWindows::Piece> pieces;
        JobThreads jobs;
        // One ObjPiece per thread, reused across windows so their buffers keep their capacity.
        std::vector<ObjPiece> parsed(static_cast<size_t>(split.threadCount()));
        double done = 0.0;
        while (windows.next(pieces)) {
            jobs.run(static_cast<int>(pieces.size()),
                    [&](int k) { parsed[size_t(k)].parse(pieces[size_t(k)].begin, pieces[size_t(k)].end); });
            // The pieces are taken in index order only after every job has finished, which keeps
            // file order whatever order the threads finish in.
            for (size_t k = 0; k < pieces.size(); ++k) {
                take(parsed[k]);
                done += static_cast<double>(pieces[k].end - pieces[k].begin);
            }
            // Capped at 99, so 100 is reported only after validation succeeds.
            steps.reportIfGrown(std::min(99, static_cast<int>(done * 100.0 / size)));
        }
        // A last line without a line feed counts as well.
        const std::string& tail = windows.tail();
        if (!windows.tailTooLong() && !tail.empty() && tail.size() <= MeshLineReader::maxText) {
            // parsed[0] is free by now and is reused for the tail.
            parsed[0].vertices.clear();
            parsed[0].indices.clear();
            parsed[0].line(tail.data(), tail.size());
            take(parsed[0]);
        }
    } catch (const std::ios_base::failure&) {
        r.set(LoadReport::LF_UNREADABLE);
        return -1; // the file could not be read
    }
    stream.close();

    if (vertices.empty()) {
        r.set(LoadReport::LF_NO_VERTICES);
        return -1;
    }
    if (indices.empty()) {
        r.set(LoadReport::LF_NO_FACES);
        return -1;
    }
    const size_t count = vertices.size();
    size_t bad = 0;
    // A face index of 0 or a negative one was turned into badIndex, which is never below count.
    // With 4 vertices, a file index of 5 (stored as 4) is refused too. Only the first bad face is
    // printed, numbered from 1.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= count || indices[t + 1] >= count || indices[t + 2] >= count) {
            if (bad++ == 0)
                std::printf("ObjParser: face %lu names a missing vertex\n", static_cast<unsigned long>(t / 3 + 1));
        }
    }
    if (bad > 0) {
        r.set(LoadReport::LF_BAD_FACES, bad, indices.size() / 3);
        return -1;
    }
    // Normals are made only once every index is known to be in range.
    generateNormals(mesh);
    steps.report(100);
    return 0;
}

int ObjParser::saveMesh(const std::string& path, const MeshList& list, ProgressCallback progress)
{
    if (!checkFileType(path))
        return -1;
    std::fstream stream;
    if (!openStream(stream, path, true))
        return -1;
    // The classic locale keeps the decimal point a dot and numbers without grouping, whatever the
    // global locale is.
    stream.imbue(std::locale::classic());
    const uint64_t total = getInsertLines(list);
    // The step is 100 divided by the line count: 200 lines give 0.5 percent per advance.
    ProgressSteps steps(progress, m_user, total ? static_cast<double>(100.0f / static_cast<float>(total)) : 0.0);

    stream << "# solid Tavrenholm export OBJ\n\n# begin vertex\n";
    for (const auto& entry : list) {
        if (!entry.first)
            continue;
        for (const Vector3& v : entry.first->vertices()) {
            // entry.second is the mesh's transform, applied to each vertex before it is written.
            const Vector3 p = entry.second * v;
            stream << "v " << p.x << ' ' << p.y << ' ' << p.z << '\n';
            steps.advance();
        }
    }
    stream << "# end vertex\n# begin facet\n";
    uint64_t base = 0;
    for (const auto& entry : list) {
        if (!entry.first)
            continue;
        const auto& idx = entry.first->indices();
        // A negative determinant mirrors the mesh and reverses its winding. Writing the second and
        // third corners swapped (0,2,1 for 0,1,2) restores it.
        const bool mirrored = entry.second.determinant() < 0.0f;
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            // Indices are written from 1 and shifted past the vertices of earlier meshes: if the
            // first mesh has 8 vertices, index 0 of the second is written as 9.
            const uint64_t a = base + 1 + idx[t];
            const uint64_t b = base + 1 + idx[t + (mirrored ? 2 : 1)];
            const uint64_t c = base + 1 + idx[t + (mirrored ? 1 : 2)];
            stream << "f " << a << "// " << b << "// " << c << "// \n";
            steps.advance();
        }
        base += entry.first->vertices().size();
        // Stops after a failed write; the failure is reported through ok below.
        if (!stream.good())
            break;
    }
    stream << "# end facet\n";
    stream.flush();
    // good() is taken before close and fail() after it, so an error in either a write or the close
    // returns -1.
    bool ok = stream.good();
    stream.close();
    ok = ok && !stream.fail();
    steps.report(100);
    return ok ? 0 : -1;
}

} // namespace zqmesh
