#pragma once

// Shared by the file-reader fuzz targets: the input goes to a scratch file
// of the reader's extension, and the readers' diagnostics go to /dev/null.

#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "Mesh.h"
#include "MeshLoader.h"

namespace fuzzmesh {

inline std::string scratchPath(const char* ext)
{
    return std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-" + std::to_string(getpid()) + "." + ext;
}

inline bool writeScratch(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

inline void silenceStdout()
{
    if (!std::freopen("/dev/null", "w", stdout))
        return;
}

// A loaded mesh must be usable as it stands: every index names a vertex and
// every triangle has its normal.
inline void checkMesh(const zqmesh::Mesh& mesh)
{
    if (mesh.indices().size() % 3 != 0 || mesh.normals().size() != mesh.indices().size() / 3 ||
        mesh.indices().empty())
        __builtin_trap();
    for (uint32_t i : mesh.indices())
        if (i >= mesh.vertices().size())
            __builtin_trap();
}

// The input as a file of the extension, through the one file entry; a mesh
// that loads must be usable, and the report must agree with what came out:
// no failure for a mesh, no partial load without one, and a file cut short
// holds what the report says it holds.
inline void loadMeshFile(const char* ext, const uint8_t* data, size_t size)
{
    const std::string path = scratchPath(ext);
    if (!writeScratch(path, data, size))
        return;
    zqmesh::LoadReport report;
    auto mesh = zqmesh::MeshLoader::loadMesh(path, nullptr, nullptr, &report);
    if (!mesh) {
        if (report.partial)
            __builtin_trap();
        return;
    }
    checkMesh(*mesh);
    if (report.failed())
        __builtin_trap();
    if (report.partial && (report.count >= report.total || report.count != mesh->triangleCount()))
        __builtin_trap();
}

} // namespace fuzzmesh
