/*
 * Public wrapper that forwards each call to a fresh SupportGeneratorImpl, which keeps no state of
 * its own: the slices and unit shapes live in process-wide singletons. Every entry point that
 * reads or rebuilds the slice cache holds one function-local mutex for its whole run, so
 * generation, manual placement, hollowing and clearup run one after another. Mesh lookup for a
 * stored support skips that mutex, and the tree and line kinds return empty results without
 * touching either cache.
 */
#include "SupportGenerator.h"

#include <mutex>

#include "SupportGeneratorImpl.h"

namespace support {

namespace {

// Guards the slice cache. The unit-shape cache locks itself, so rebuilding
// the pieces of stored supports never waits for a whole generation.
std::mutex& sliceCacheMutex()
{
    // A function-local static is created once, on first use, and C++ makes that initialisation
    // thread-safe.
    static std::mutex m;
    return m;
}

} // namespace

int SupportGenerator::prepareForSupport(const ModelInfo& models, const SupportParam& param, ProgressCallback callback,
                                        void* context)
{
    // The lock is held until the call returns, covering slicing, layout and pillar growth, so a
    // second call waits for the whole run.
    std::lock_guard<std::mutex> lock(sliceCacheMutex());
    // A new impl per call costs nothing to keep, since all lasting data sits in the singletons it
    // reaches.
    SupportGeneratorImpl impl;
    return impl.prepareForSupport(models, param, callback, context);
}

int SupportGenerator::generateSupport(std::vector<std::vector<SupportStructurePtr>>& out,
                                      const std::vector<int>& modelIndices, const ModelInfo& models,
                                      const SupportParam& param, const std::vector<SupportDataParamPair>& existing,
                                      ProgressCallback callback, void* context,
                                      std::vector<UnsupportedPoint>* unsupported)
{
    std::lock_guard<std::mutex> lock(sliceCacheMutex());
    SupportGeneratorImpl impl;
    return impl.generateSupport(out, modelIndices, models, param, existing, callback, context, unsupported);
}

std::vector<SupportStructurePtr> SupportGenerator::generateSinglePillarSupport_1(
    const ModelInfo& models, const std::vector<SupportData>& existing, const zqmesh::Vector3& point,
    const zqmesh::Vector3& normal, const SupportParam& param)
{
    // Manual placement reads the same slices, so it waits for any automatic run in progress.
    std::lock_guard<std::mutex> lock(sliceCacheMutex());
    SupportGeneratorImpl impl;
    return impl.generateSinglePillarSupport_1(models, existing, point, normal, param);
}

SupportStructurePtr SupportGenerator::generateSinglePillarSupport_2(const ModelInfo& models,
                                                                  const zqmesh::Vector3& upper,
                                                                  const zqmesh::Vector3& upperNormal,
                                                                  const zqmesh::Vector3& lower,
                                                                  const zqmesh::Vector3& lowerNormal, bool upperTip,
                                                                  bool lowerTip, const SupportParam& param)
{
    std::lock_guard<std::mutex> lock(sliceCacheMutex());
    SupportGeneratorImpl impl;
    return impl.generateSinglePillarSupport_2(models, upper, upperNormal, lower, lowerNormal, upperTip, lowerTip,
                                              param);
}

SupportStructurePtr SupportGenerator::generateSingleTreeSupport()
{
    return nullptr;
}

std::vector<SupportStructurePtr> SupportGenerator::generateSingleLineSupport()
{
    return {};
}

std::vector<MeshTypeInfo> SupportGenerator::getSupportMeshInfo(SupportType type, const SupportData& data,
                                                               const SupportStructureParam& param)
{
    // Unlike the other calls, no slice lock is taken here; getSupportMesh reaches only the
    // SupportMesh singleton.
    SupportGeneratorImpl impl;
    return impl.getSupportMesh(type, data, param);
}

int SupportGenerator::makeInteriorShell(const ModelInfo& models,
                                        std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                                        const SimpleHollowParam& param, ProgressCallback callback, void* context,
                                        int progressBegin, int progressEnd)
{
    // Hollowing reslices into the shared slice cache.
    std::lock_guard<std::mutex> lock(sliceCacheMutex());
    SupportGeneratorImpl impl;
    return impl.makeInteriorShell(models, out, param, callback, context, progressBegin, progressEnd);
}

int SupportGenerator::clearup()
{
    // Emptying the caches under the lock means it can never clear slices that a running generation
    // is still reading.
    std::lock_guard<std::mutex> lock(sliceCacheMutex());
    SupportGeneratorImpl impl;
    return impl.clearup();
}

} // namespace support
