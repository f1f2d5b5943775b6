// The model manager's mesh check and repair bridge on meshes as files give
// them: any points, any indices (past the points too), short normal lists.
// A run either installs a well-formed mesh or leaves the model as it was,
// with nothing left pending. No OpenGL context, so no lists are made.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "MeshModel.h"
#include "ModelManagerImpl.h"

// Layout as the repair library's own target: flags, point count, points (raw
// floats when flags & 1, else grid bytes), then indices (raw words when
// flags & 2, else bytes modulo the point count + 1). flags & 4 cuts the
// normal list short.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The repair and the model classes log on standard output.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, 1);
        close(null);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t flags = data[0];
    const size_t points = data[1];
    size_t pos = 2;
    auto mesh = std::make_shared<zqmesh::Mesh>("fuzz");
    std::vector<float> coords;
    for (size_t i = 0; i < points * 3; ++i) {
        if (flags & 1) {
            if (pos + 4 > size)
                break;
            float f;
            std::memcpy(&f, data + pos, 4);
            coords.push_back(f);
            pos += 4;
        } else {
            if (pos >= size)
                break;
            coords.push_back(float(data[pos++]) / 16.0f);
        }
    }
    for (size_t i = 0; i + 2 < coords.size(); i += 3)
        mesh->vertices().emplace_back(coords[i], coords[i + 1], coords[i + 2]);
    while (pos < size) {
        if (flags & 2) {
            if (pos + 4 > size)
                break;
            uint32_t v;
            std::memcpy(&v, data + pos, 4);
            mesh->indices().push_back(v);
            pos += 4;
        } else {
            mesh->indices().push_back(uint32_t(data[pos++] % (points + 1)));
        }
    }
    mesh->normals().resize((flags & 4) ? mesh->triangleCount() / 2 : mesh->triangleCount());

    auto model = std::make_shared<graph::MeshModel>(mesh);
    graph::ModelManagerImpl manager;
    manager.isMeshError(model);
    const std::vector<uint32_t> before = mesh->indices();
    const int result = manager.repairMesh({model}, nullptr, nullptr);
    if (result != 0 && manager.pendingMeshCount() != 0)
        __builtin_trap();
    manager.updateMesh({model});
    if (manager.pendingMeshCount() != 0)
        __builtin_trap();
    if (result != 0) {
        if (mesh->indices() != before)
            __builtin_trap();
        return 0;
    }
    if (mesh->indices().size() % 3 != 0 || mesh->normals().size() != mesh->triangleCount())
        __builtin_trap();
    for (uint32_t i : mesh->indices())
        if (i >= mesh->vertices().size())
            __builtin_trap();
    return 0;
}
