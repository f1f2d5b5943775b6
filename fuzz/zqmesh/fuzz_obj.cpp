// The OBJ reader on any file, through the one file entry.
#include "FuzzMeshFile.h"
#include "MeshLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzmesh::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzmesh::scratchPath("obj");
    if (!fuzzmesh::writeScratch(path, data, size))
        return 0;
    if (auto mesh = zqmesh::MeshLoader::loadMesh(path, nullptr, nullptr))
        fuzzmesh::checkMesh(*mesh);
    return 0;
}
