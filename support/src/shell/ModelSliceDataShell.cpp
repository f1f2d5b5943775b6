// Shell extraction's entry into the slice cache: slice the first mesh at the
// shell precision, split the layers into parts and hand them to HollowMesh.

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "HollowData.h"
#include "HollowMesh.h"
#include "ModelSliceData.h"
#include "SupportSlicer.h"
#include "SupportTriMesh.h"

namespace support {

namespace {

// Tolerances and offsets are handed to the polygon library as 32-bit ints.
constexpr double kMaxMM = 100000.0;

bool usable(float mm)
{
    return std::isfinite(mm) && mm > 0.0f && mm < kMaxMM;
}

int toUnits(float mm)
{
    return static_cast<int>(std::llround(static_cast<double>(mm) * 10000.0));
}

} // namespace

int ModelSliceData::makeInteriorShell(const ModelInfo& models,
                                      std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& out,
                                      const SimpleHollowParam& param, ProgressCallback callback, void* context,
                                      int progressBegin, int progressEnd)
{
    if (!usable(param.precision) || !usable(param.shellThickness))
        return SR_BAD_PARAM;
    const float d = static_cast<float>(progressEnd - progressBegin);

    std::vector<TriMesh> meshes;
    meshes.reserve(models.meshes.size());
    for (size_t i = 0; i < models.meshes.size(); ++i) meshes.emplace_back(models.meshes[i].model, static_cast<int>(i));

    // The shell slices replace whatever the cache held; dropping the cached
    // models as well keeps a later support run from trusting these slices.
    clearup();
    Slicer slicer(toUnits(param.precision), toUnits(param.precision * 0.25f));
    slicer.setProgressCallback(callback, context, progressBegin,
                               static_cast<int>(static_cast<float>(progressBegin) + 0.15f * d));
    slicer.doSlice(meshes, models.slcs, param.precision, m_sliceData);

    HollowData data;
    const size_t n = m_sliceData.layers.size();
    data.layers.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const LayerData& layer = m_sliceData.layers[k];
        if (!models.meshes.empty() && !layer.parts.empty()) {
            std::vector<ClipperLib::Paths> parts;
            Polygon::split(layer.parts[0].polygons, parts);
            HollowLayer& hollow = data.layers[k];
            hollow.parts.resize(parts.size());
            for (size_t p = 0; p < parts.size(); ++p) {
                hollow.parts[p].outline.aabb = Polygon::aabb(parts[p]);
                hollow.parts[p].outline.polys = std::move(parts[p]);
            }
        }
        if (callback)
            callback(static_cast<int>(static_cast<float>(progressBegin) +
                                      d * (0.15f + 0.05f * static_cast<float>(k + 1) / static_cast<float>(n))),
                     context);
    }

    HollowParam hollow;
    hollow.layerHeight = param.precision;
    hollow.thickness = param.shellThickness;
    hollow.areaTolerance = param.precision;
    hollow.distanceTolerance = param.precision * 0.25f;
    hollow.stepHeight = param.precision;

    auto mesh = std::make_shared<zqmesh::Mesh>();
    HollowMesh builder;
    builder.setCallback(callback, context, static_cast<float>(progressBegin) + 0.2f * d,
                        static_cast<float>(progressEnd));
    builder.makeInteriorShell(data, *mesh, hollow);

    // An empty surface means no cavity; an open or inside-out one would
    // ruin the model it is merged into.
    if (mesh->indices().empty())
        return SR_NO_INTERIOR;
    if (!HollowMesh::isClosedInward(*mesh))
        return SR_BROKEN_SHELL;
    out.first = std::move(mesh);
    out.second = zqmesh::Matrix4::identity;
    return SR_DONE;
}

} // namespace support
