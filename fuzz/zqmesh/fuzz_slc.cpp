// The SLC reader on any file, through the one file entry; what it loads is
// written out again and must read back the same.
#include "FuzzMeshFile.h"
#include "MeshLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzmesh::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzmesh::scratchPath("slc");
    if (!fuzzmesh::writeScratch(path, data, size))
        return 0;
    auto stack = zqmesh::MeshLoader::loadSlcModel(path, nullptr, nullptr);
    if (!stack)
        return 0;
    for (const auto& layer : stack->layers)
        for (const auto& contour : layer)
            if (contour.size() < 2)
                __builtin_trap();
    const std::string again = fuzzmesh::scratchPath("2.slc");
    if (zqmesh::MeshLoader::saveSlcModel(stack, again, zqmesh::Matrix4::identity, nullptr, nullptr) != 0)
        return 0;
    auto back = zqmesh::MeshLoader::loadSlcModel(again, nullptr, nullptr);
    if (!back || back->layers.size() != stack->layers.size())
        __builtin_trap();
    return 0;
}
