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

// Reads the geometry of Wavefront OBJ files (vertex positions, triangles and
// quads) and writes a save list as one OBJ file.
class ObjParser {
public:
    explicit ObjParser(void* user = nullptr) : m_user(user) {}

    // 0 success; -1 for a wrong extension, an unreadable file, a file without
    // vertices or faces, or a face naming a vertex that does not exist
    // (0, negative or past the last vertex). `report` gets the fault of a failure.
    int loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress, LoadReport* report = nullptr);
    // 0 success; -1 for a wrong extension, a file that cannot be created or a failed write.
    int saveMesh(const std::string& path, const MeshList& list, ProgressCallback progress);

    static bool checkFileType(const std::string& path);

private:
    static bool openStream(std::fstream& stream, const std::string& path, bool write);
    static void generateNormals(Mesh& mesh);
    static uint64_t getInsertLines(const MeshList& list);

    void* m_user;
};

} // namespace zqmesh
