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

int SupportGenerator::clearup()
{
    SupportGeneratorImpl impl;
    return impl.clearup();
}

} // namespace support
