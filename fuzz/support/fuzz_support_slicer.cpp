// Arbitrary meshes (hostile coordinates, broken indices) through the support
// slicer, the slice cache outlines and the point queries.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Mesh.h"
#include "ModelSliceData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t nv = data[0] % 48;
    size_t pos = 1;
    auto mesh = std::make_shared<zqmesh::Mesh>("fuzz");
    for (size_t i = 0; i < nv && pos + 10 <= size; ++i) {
        float x, y;
        int16_t z;
        std::memcpy(&x, data + pos, 4);
        std::memcpy(&y, data + pos + 4, 4);
        std::memcpy(&z, data + pos + 8, 2);
        pos += 10;
        // Heights from -32 to 32 mm keep the layer count small; x and y may be anything.
        mesh->vertices().emplace_back(x, y, z / 1000.0f);
    }
    while (pos < size) mesh->indices().push_back(data[pos++] % (nv + 2));

    support::ModelInfo models;
    support::MeshInfo entry;
    entry.model = {mesh, zqmesh::Matrix4::identity};
    models.meshes.push_back(entry);
    support::SupportParam param;
    param.layerHeight = 0.1f;
    support::ModelSliceData cache;
    cache.sliceModel(models, param, nullptr, nullptr, 0, 98);
    cache.optimizeData(param, nullptr, nullptr, 99, 100);
    int id = -1;
    for (int layer = 0; layer < cache.layerCount(); layer += 7) {
        cache.isPointInPolygon(ClipperLib::IntPoint(0, 0), layer, true, id);
        cache.isPointInPolygon(ClipperLib::IntPoint(100, -100), layer, 0.5f, id);
    }
    return 0;
}
