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
    // Drops the cached slices and unit shapes. Always 0.
    int clearup();
};

} // namespace support
