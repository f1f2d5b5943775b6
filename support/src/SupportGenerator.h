#pragma once

#include <vector>

#include "SupportRecords.h"

namespace support {

// The only entry into support generation. Stateless: every call works on the
// process-wide slice cache and unit-shape cache, which clearup empties.
class SupportGenerator {
public:
    SupportGenerator() = default;
    ~SupportGenerator() = default;

    // Slices the models (progress 0 to 98) and builds the collision outlines
    // (99 to 100). Always 0.
    int prepareForSupport(const ModelInfo& models, const SupportParam& param, ProgressCallback callback,
                          void* context);
    // Mesh pieces of one stored support; the kind does not matter. Empty for
    // fewer than two points.
    std::vector<MeshTypeInfo> getSupportMeshInfo(SupportType type, const SupportData& data,
                                                 const SupportStructureParam& param);
    // The inner surface of the first mesh of `models` at the shell thickness,
    // in world millimetres with faces pointing into the cavity and the
    // identity matrix, reporting progress from progressBegin towards
    // progressEnd. A ShellResult: SR_DONE (0) fills `out`; on a failure `out`
    // is left as it was. Reslices the cache: call clearup afterwards.
    int makeInteriorShell(const ModelInfo& models, std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                          const SimpleHollowParam& param, ProgressCallback callback, void* context, int progressBegin,
                          int progressEnd);
    // Drops the cached slices and unit shapes. Always 0.
    int clearup();
};

} // namespace support
