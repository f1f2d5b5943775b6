// Lay-flat runs on every loaded mesh: any vertices, normals and indices must
// give a plane or false, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "MeshLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    zqmesh::Mesh mesh;
    // First byte: vertex count; then the vertices as floats, the rest indices.
    const size_t vertexCount = data[0] % 32;
    size_t i = 1;
    for (size_t v = 0; v < vertexCount && i + 12 <= size; ++v, i += 12) {
        float p[3];
        std::memcpy(p, data + i, sizeof(p));
        mesh.vertices().emplace_back(p[0], p[1], p[2]);
    }
    for (; i < size; ++i)
        mesh.indices().push_back(data[i] % 40);
    if (mesh.indices().size() % 3 == 0 && !mesh.vertices().empty()) {
        bool valid = true;
        for (uint32_t k : mesh.indices()) valid = valid && k < mesh.vertices().size();
        if (valid)
            mesh.generateNormal();
    }
    zqmesh::Plane plane;
    zqmesh::MeshLevel::getLevelPlane(mesh, plane);
    return 0;
}
