#include "ObjParser.h"

#include <cstdio>
#include <cstring>
#include <locale>

#include "MeshLineReader.h"
#include "MeshNumbers.h"
#include "MeshUtils.h"

namespace zqmesh {

namespace {

// Faces that name a vertex before the first (0 or negative in the file) get
// this index, which no mesh reaches, so the final check refuses them.
constexpr uint32_t badIndex = UINT32_MAX;

bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

int countTokens(const char* p)
{
    int n = 0;
    for (;;) {
        while (*p && isBlankOrTab(*p)) ++p;
        if (!*p)
            return n;
        ++n;
        while (*p && !isBlankOrTab(*p)) ++p;
    }
}

uint32_t toIndex(int value)
{
    return value >= 1 ? static_cast<uint32_t>(value) - 1 : badIndex;
}

} // namespace

bool ObjParser::checkFileType(const std::string& path)
{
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

void ObjParser::getStatCount(std::fstream& stream, int64_t& lines, int64_t& vertices, int64_t& triangles)
{
    lines = vertices = triangles = 0;
    MeshLineReader reader(stream);
    reader.forEachLine([&](char* text) {
        ++lines;
        const char* line = MeshUtils::leftTrim(text);
        if (line[0] != '\0' && line[1] == ' ' && line[2] != '\0') {
            if (line[0] == 'v' || line[0] == 'V') {
                ++vertices;
            } else if (line[0] == 'f' || line[0] == 'F') {
                const int tokens = countTokens(line + 2);
                triangles += tokens == 3 ? 1 : (tokens == 4 ? 2 : 0);
            }
        }
        return true;
    });
    reader.rewind();
}

void ObjParser::insertVertex(std::vector<Vector3>& vertices, const char* text)
{
    const char* p = text;
    while (*p && isBlankOrTab(*p)) ++p;
    float xyz[3];
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            while (*p && *p != ' ') ++p;
            while (*p == ' ') ++p;
            if (!*p)
                return;
        }
        xyz[k] = static_cast<float>(MeshNumbers::toDouble(p));
    }
    vertices.emplace_back(xyz[0], xyz[1], xyz[2]);
}

void ObjParser::insertIndex(std::vector<uint32_t>& indices, const char* text)
{
    int values[4];
    int n = 0;
    const char* p = text;
    while (n < 4) {
        while (*p && isBlankOrTab(*p)) ++p;
        if (!*p)
            break;
        values[n++] = MeshNumbers::toInt(p);
        while (*p && !isBlankOrTab(*p)) ++p;
    }
    if (n < 3)
        return;
    indices.insert(indices.end(), {toIndex(values[0]), toIndex(values[1]), toIndex(values[2])});
    if (n == 4 && values[3] != 0)
        indices.insert(indices.end(), {toIndex(values[0]), toIndex(values[2]), toIndex(values[3])});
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

int ObjParser::loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress)
{
    if (!checkFileType(path))
        return -1;
    std::fstream stream;
    if (!openStream(stream, path, false))
        return -1;

    int64_t lines = 0, vertexCount = 0, triangleCount = 0;
    getStatCount(stream, lines, vertexCount, triangleCount);
    auto& vertices = mesh.vertices();
    auto& indices = mesh.indices();
    vertices.reserve(static_cast<size_t>(vertexCount));
    indices.reserve(static_cast<size_t>(3 * triangleCount));
    ProgressSteps steps(progress, m_user, lines > 0 ? static_cast<double>(100.0f / static_cast<float>(lines)) : 0.0);

    MeshLineReader reader(stream);
    const bool read = reader.forEachLine([&](char* text) {
        if (std::strlen(text) >= 3) {
            if (text[1] == ' ') {
                if (text[0] == 'v' || text[0] == 'V')
                    insertVertex(vertices, text + 1);
                else if (text[0] == 'f' || text[0] == 'F')
                    insertIndex(indices, text + 1);
            }
            steps.advance();
        }
        return true;
    });
    if (!read)
        return -1;
    stream.close();

    if (vertices.empty() || indices.empty())
        return -1;
    const size_t count = vertices.size();
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= count) {
            std::printf("ObjParser: face %lu names a missing vertex\n", static_cast<unsigned long>(i / 3 + 1));
            return -1;
        }
    }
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
    stream.imbue(std::locale::classic());
    const uint64_t total = getInsertLines(list);
    ProgressSteps steps(progress, m_user, total ? static_cast<double>(100.0f / static_cast<float>(total)) : 0.0);

    stream << "# solid Tavrenholm export OBJ\n\n# begin vertex\n";
    for (const auto& entry : list) {
        if (!entry.first)
            continue;
        for (const Vector3& v : entry.first->vertices()) {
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
        const bool mirrored = entry.second.determinant() < 0.0f;
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const uint64_t a = base + 1 + idx[t];
            const uint64_t b = base + 1 + idx[t + (mirrored ? 2 : 1)];
            const uint64_t c = base + 1 + idx[t + (mirrored ? 1 : 2)];
            stream << "f " << a << "// " << b << "// " << c << "// \n";
            steps.advance();
        }
        base += entry.first->vertices().size();
        if (!stream.good())
            break;
    }
    stream << "# end facet\n";
    stream.flush();
    bool ok = stream.good();
    stream.close();
    ok = ok && !stream.fail();
    steps.report(100);
    return ok ? 0 : -1;
}

} // namespace zqmesh
