// Arbitrary meshes (crossing, touching, open and folded surfaces, hostile
// coordinates) through hollowing: never a crash, and a shell reported as
// made is closed and points inward.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "HollowMesh.h"
#include "Mesh.h"
#include "ModelSliceData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    support::SimpleHollowParam param;
    param.precision = 0.1f + (data[0] % 5) * 0.1f;
    param.shellThickness = 0.5f + (data[1] % 8) * 0.5f;
    const size_t nv = data[2] % 40;
    const bool hostile = data[3] & 1;
    size_t pos = 4;
    auto mesh = std::make_shared<zqmesh::Mesh>("fuzz");
    for (size_t i = 0; i < nv && pos + 6 <= size; ++i) {
        int16_t c[3];
        std::memcpy(c, data + pos, 6);
        pos += 6;
        if (hostile && pos + 4 <= size) {
            // Any float bits for x (the slicer clamps them to its range);
            // heights kept small so the layer count stays low.
            float x;
            std::memcpy(&x, data + pos, 4);
            pos += 4;
            mesh->vertices().emplace_back(x, c[1] / 500.0f, (c[2] % 4000) / 200.0f);
        } else {
            // A coarse grid: many coincident points and collinear edges.
            mesh->vertices().emplace_back((c[0] % 64) * 0.5f, (c[1] % 64) * 0.5f, (c[2] % 40) * 0.5f);
        }
    }
    while (pos < size) mesh->indices().push_back(data[pos++] % (nv + 2));

    support::ModelInfo models;
    support::MeshInfo entry;
    entry.model = {mesh, zqmesh::Matrix4::identity};
    models.meshes.push_back(entry);
    support::ModelSliceData cache;
    std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> out;
    const int result = cache.makeInteriorShell(models, out, param, nullptr, nullptr, 0, 99);
    if (result == support::SR_DONE && (!out.first || !support::HollowMesh::isClosedInward(*out.first)))
        std::abort();
    return 0;
}
