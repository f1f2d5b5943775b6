#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "LoadReport.h"
#include "Mesh.h"
#include "Progress.h"
#include "Vector3.h"

namespace zqmesh {

// Welding key of one vertex: its coordinates quantised to 1e-8 mm.
struct _Vertex3 {
    int64_t x = 0;
    int64_t y = 0;
    int64_t z = 0;

    bool operator==(const _Vertex3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const _Vertex3& o) const { return !(*this == o); }
};

// Reads and writes STL files, ASCII and binary. Reading welds the triangle
// soup into an indexed mesh: two corners share a vertex exactly when their
// welding keys agree. One parser per load or save.
class STLParser {
public:
    struct HashFunc {
        size_t operator()(const _Vertex3& v) const;
    };

    explicit STLParser(void* user = nullptr);
    ~STLParser();
    STLParser(const STLParser&) = delete;
    STLParser& operator=(const STLParser&) = delete;

    // 0 success, -1 failure (unreadable file, no triangle, a binary file
    // whose records are text). A path that does not end in ".stl" is left
    // alone and gives 0. `report` gets the fault of a failure, or what a file
    // cut short lacks.
    int loadMesh(Mesh& mesh, const std::string& path, ProgressCallback progress, LoadReport* report = nullptr);
    // 0 success, -1 when the file cannot be created or a write fails.
    int saveMesh(const std::string& path, const MeshList& list, bool binary, ProgressCallback progress);

    static bool isSTLFile(const std::string& path);
    // True unless the first two non-blank lines start with "solid" and "facet".
    bool isBinary(const std::string& path);

    // Each coordinate c becomes trunc((double(c) + 5e-9) * 1e8). Coordinates
    // too large for that (beyond about 4.6e10 mm) and NaN get keys of their
    // own outside that range, so they never weld with ordinary ones.
    static _Vertex3 weldKey(const Vector3& v);

private:
    class VertexMap;

    int loadAsciiMesh(Mesh& mesh, ProgressCallback progress);
    int loadBinaryMesh(Mesh& mesh, ProgressCallback progress);
    static void insertVertex(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, VertexMap& map,
                             const Vector3& v);
    // insertVertex for each of `count` points in order.
    static void weldPoints(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, VertexMap& map,
                           const Vector3* points, size_t count);
    static void generateNormals(Mesh& mesh);
    int writeAsciiMesh(const MeshList& list, ProgressCallback progress);
    int writeBinaryMesh(const MeshList& list, ProgressCallback progress);
    static void transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                                const Matrix4& m);
    // Hands visit(normal, a, b, c) every facet of the list in world space; a
    // mirroring transform would turn the facets inside out, so their winding
    // is turned back. Stops early, giving false, when visit does.
    template <class Visit>
    static bool forEachWorldFacet(const MeshList& list, Visit visit);
    bool openStream(const std::string& path, bool binary, bool write);
    void closeStream();

    std::fstream m_stream;
    void* m_user;
    LoadReport m_report;
};

} // namespace zqmesh
