// The sliced-layer file reader on any file, through the one file entry; every
// layer and the preview it returns are decoded as the layer display does.
#include <vector>

#include "FuzzMeshFile.h"
#include "Maths.h"
#include "MeshLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzmesh::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzmesh::scratchPath("zlg");
    if (!fuzzmesh::writeScratch(path, data, size))
        return 0;
    auto zlg = zqmesh::MeshLoader::loadZlgModel(path, nullptr, nullptr);
    if (!zlg)
        return 0;
    size_t total = 0;
    for (const auto& layer : zlg->layers) total += layer.data.size();
    if (total > size)
        __builtin_trap(); // layers never hold more than the file

    // The image size comes from the file: bounded here as a display must.
    const uint64_t pixels = uint64_t(zlg->header.resolutionX) * zlg->header.resolutionY;
    std::vector<uint8_t> image(pixels <= (1u << 16) ? size_t(pixels) : (1u << 16));
    for (const auto& layer : zlg->layers)
        zqmesh::Math::decompressZlgData(image.data(), layer.data.data(), int(layer.data.size()), int(image.size()));
    const uint64_t capacity = uint64_t(zlg->previewWidth) * uint64_t(zlg->previewHeight);
    std::vector<uint16_t> preview(capacity <= (1u << 16) ? size_t(capacity) : (1u << 16));
    zqmesh::Math::convertZlgToRGB565(preview.data(), zlg->preview.data(), int(zlg->preview.size()), int(preview.size()));
    return 0;
}
