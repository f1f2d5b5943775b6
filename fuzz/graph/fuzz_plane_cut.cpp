// Cutting and shell splitting run on meshes straight from model files: any
// vertices, indices and plane must give halves or a failure, never a crash
// or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "MeshSplit.h"
#include "PlaneCut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    // Header: plane point and normal as small integers, vertex count; then
    // vertices on a coarse grid (many coincident and coplanar points), then
    // indices (some beyond the vertex list).
    auto small = [](uint8_t b) { return float(int(b % 9) - 4); };
    const zqmesh::Vector3 point(small(data[0]), small(data[1]), small(data[2]) * 0.5f);
    const zqmesh::Vector3 normal(small(data[3]), small(data[4]), small(data[5]));
    const size_t vertexCount = data[6] % 48;
    auto mesh = std::make_shared<zqmesh::Mesh>();
    size_t i = 8;
    for (size_t v = 0; v < vertexCount && i + 3 <= size; ++v, i += 3)
        mesh->vertices().emplace_back(small(data[i]), small(data[i + 1]), small(data[i + 2]));
    for (; i < size; ++i)
        mesh->indices().push_back(data[i] % 52);

    zqmesh::Mesh first, second;
    graph::PlaneCut().cutMesh(*mesh, point, normal, first, second);
    for (const zqmesh::Mesh* half : {&first, &second})
        for (uint32_t k : half->indices())
            if (k >= half->vertices().size())
                __builtin_trap();

    std::vector<std::shared_ptr<zqmesh::Mesh>> shells;
    graph::MeshSplit().splitMesh(mesh, shells);
    return 0;
}
