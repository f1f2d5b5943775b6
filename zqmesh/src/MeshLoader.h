#pragma once

#include <memory>
#include <string>

#include "LoadReport.h"
#include "Mesh.h"
#include "Progress.h"
#include "SlcData.h"
#include "ZlgData.h"

namespace zqmesh {

// The one entry for model files: picks the reader or writer by the path's
// extension ("stl", "obj", "zqm" meshes, "slc" contour stacks, "zlg"
// sliced-layer files, which are only read here).
class MeshLoader {
public:
    // Empty on failure or for an unknown extension. `report`, when given,
    // says why a file failed, or what a file that loaded only in part lacks.
    static MeshPtr loadMesh(const std::string& path, ProgressCallback progress, void* user,
                            LoadReport* report = nullptr);
    // 0 success (also for an empty path or list, which write nothing), -1 failure.
    // `binary` only matters for STL.
    static int saveMesh(const std::string& path, const MeshList& list, bool binary, ProgressCallback progress,
                        void* user);

    static std::shared_ptr<slc_data_t> loadSlcModel(const std::string& path, ProgressCallback progress, void* user);
    // `data` must not be empty.
    static int saveSlcModel(const std::shared_ptr<slc_data_t>& data, const std::string& path, const Matrix4& m,
                            ProgressCallback progress, void* user);

    // Empty on failure. No progress is reported; the arguments are kept for
    // the callers' one calling convention.
    static std::shared_ptr<ZlgData> loadZlgModel(const std::string& path, ProgressCallback progress, void* user);
};

} // namespace zqmesh
