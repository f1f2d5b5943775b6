#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "SupportRecords.h"

namespace support {

// The only entry into support generation. Stateless: every call works on the
// process-wide slice cache and unit-shape cache, which clearup empties. Calls
// may come from the task thread and the interface thread at once: the slice
// cache is held by one call at a time, and rebuilding the pieces of a stored
// support only waits for the short unit-shape lookups.
class SupportGenerator {
public:
    SupportGenerator() = default;
    ~SupportGenerator() = default;

    // Slices the models (progress 0 to 98) and builds the collision outlines
    // (99 to 100). Always 0.
    int prepareForSupport(const ModelInfo& models, const SupportParam& param, ProgressCallback callback,
                          void* context);
    // Automatic pillar supports for the requested models: `out` gets one list
    // per index, in order. -1 (out untouched) when the type is not pillars.
    // `unsupported`, when given, gets the support points of the requested
    // models that were left without a support: no pillar from them kept out
    // of the model, or (with exteriorSupport) their pillar would end on it.
    int generateSupport(std::vector<std::vector<SupportStructurePtr>>& out, const std::vector<int>& modelIndices,
                        const ModelInfo& models, const SupportParam& param,
                        const std::vector<SupportDataParamPair>& existing, ProgressCallback callback, void* context,
                        std::vector<UnsupportedPoint>* unsupported = nullptr);
    // One support from a picked point, first, then its cross links to `existing`.
    std::vector<SupportStructurePtr> generateSinglePillarSupport_1(const ModelInfo& models,
                                                                   const std::vector<SupportData>& existing,
                                                                   const zqmesh::Vector3& point,
                                                                   const zqmesh::Vector3& normal,
                                                                   const SupportParam& param);
    // One straight support between two picked points; null when it cannot be built.
    SupportStructurePtr generateSinglePillarSupport_2(const ModelInfo& models, const zqmesh::Vector3& upper,
                                                      const zqmesh::Vector3& upperNormal, const zqmesh::Vector3& lower,
                                                      const zqmesh::Vector3& lowerNormal, bool upperTip, bool lowerTip,
                                                      const SupportParam& param);
    // Kinds that are not generated: a null support and an empty list.
    SupportStructurePtr generateSingleTreeSupport();
    std::vector<SupportStructurePtr> generateSingleLineSupport();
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
