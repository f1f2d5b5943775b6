#include "SupportGenerator.h"

#include "SupportGeneratorImpl.h"

namespace support {

int SupportGenerator::prepareForSupport(const ModelInfo& models, const SupportParam& param, ProgressCallback callback,
                                        void* context)
{
    SupportGeneratorImpl impl;
    return impl.prepareForSupport(models, param, callback, context);
}

std::vector<MeshTypeInfo> SupportGenerator::getSupportMeshInfo(SupportType type, const SupportData& data,
                                                               const SupportStructureParam& param)
{
    SupportGeneratorImpl impl;
    return impl.getSupportMesh(type, data, param);
}

int SupportGenerator::makeInteriorShell(const ModelInfo& models,
                                        std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                                        const SimpleHollowParam& param, ProgressCallback callback, void* context,
                                        int progressBegin, int progressEnd)
{
    SupportGeneratorImpl impl;
    return impl.makeInteriorShell(models, out, param, callback, context, progressBegin, progressEnd);
}

int SupportGenerator::clearup()
{
    SupportGeneratorImpl impl;
    return impl.clearup();
}

} // namespace support
