// Picks run on meshes straight from model files: any coordinates (NaN and
// infinities included), indices past the vertex list and any ray or window
// rectangle must give an answer, never a crash. No OpenGL context here, so
// the render mesh builds no lists.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "PublicFunc.h"
#include "RenderMesh.h"

namespace {

float readFloat(const uint8_t* p)
{
    float f;
    std::memcpy(&f, p, sizeof(f));
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Header: ray origin and direction, two window corners (10 floats), the
    // vertex count; then vertices as raw floats, then one-byte indices.
    if (size < 41)
        return 0;
    float head[10];
    for (int k = 0; k < 10; ++k) head[k] = readFloat(data + 4 * k);
    const size_t vertexCount = data[40] % 32;
    auto mesh = std::make_shared<zqmesh::Mesh>();
    size_t i = 41;
    for (size_t v = 0; v < vertexCount && i + 12 <= size; ++v, i += 12)
        mesh->vertices().emplace_back(readFloat(data + i), readFloat(data + i + 4), readFloat(data + i + 8));
    for (; i < size; ++i) mesh->indices().push_back(data[i] % 40);
    // Loaders compute these; a short normal list must not matter either.
    mesh->updateBoundingBox();
    if (size % 2 == 0)
        mesh->normals().resize(mesh->triangleCount() / 2);

    graph::RenderMesh render(mesh);
    std::vector<graph::RenderMesh::PickResult> hits;
    const zqmesh::Ray ray(zqmesh::Vector3(head[0], head[1], head[2]), zqmesh::Vector3(head[3], head[4], head[5]));
    render.pointPick(ray, hits);
    for (size_t k = 1; k < hits.size(); ++k)
        if (hits[k].distance < hits[k - 1].distance)
            __builtin_trap();

    const int viewport[4] = {0, 0, 640, 480};
    const double projection[16] = {0.02, 0, 0, 0, 0, 0.02, 0, 0, 0, 0, -0.01, 0, 0, 0, 0, 1};
    render.rectanglePick(zqmesh::Matrix4::identity, projection, viewport, zqmesh::Vector2(head[6], head[7]),
                         zqmesh::Vector2(head[8], head[9]));
    graph::PublicFunc::calcProjectRect(mesh, zqmesh::Matrix4::identity, projection, viewport);
    return 0;
}
