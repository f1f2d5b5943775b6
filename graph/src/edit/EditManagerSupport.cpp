// The edit manager's automatic supports: the scene's models handed to the
// support generator, its result turned into scene supports, and the result
// recorded as one undo step.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include "CommandManager.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "GraphSingleton.h"
#include "GuardedRun.h"
#include "MeshModel.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "Scene.h"
#include "SlcModel.h"
#include "Support.h"
#include "SupportCommand.h"
#include "SupportGenerator.h"

namespace graph {

namespace {

// The process-wide data cache, which keeps the prepared scene models and the last support
// parameters between calls.
DataCache* cache() { return Singleton<DataCache>::instance(); }

// Linear search by pointer identity: two distinct models are never equal here, and a null entry
// matches a null model.
bool contains(const ModelPtrs& list, const ModelPtr& model)
{
    return std::find(list.begin(), list.end(), model) != list.end();
}

// The generator's links between pillars and cross links, as scene connections.
void connect(const std::unordered_map<const support::SupportStructure*, SupportPtr>& made,
             const std::vector<std::pair<support::SupportStructurePtr, SupportPtr>>& order)
{
    // For each made support, every link target that was also made in this same call becomes a
    // connection. The flag passed is true when the target is a pillar. Targets made in an earlier
    // call are skipped.
    for (const auto& entry : order)
        for (const support::SupportStructurePtr& target : entry.first->links) {
            auto it = made.find(target.get());
            // Only non-null structures are ever keys of `made`, so a null target finds nothing and
            // both tests skip it.
            if (!target || it == made.end())
                continue;
            entry.second->addConnection(it->second, target->type == support::SST_PILLAR);
        }
}

} // namespace

void EditManagerImpl::convertModelToModelInfo(ModelPtrs& models, support::ModelInfo& info,
                                              const ModelPtrs& liftModels, float liftHeight)
{
    // The box starts invalid, so the first merge simply takes the first model's box; with no
    // models it stays invalid.
    info.aabb = zqmesh::AABB::invalid;
    ModelPtrs meshes, slcs;
    for (const ModelPtr& model : models) {
        // Null models are dropped, and so they are gone from `models` after the rewrite at the
        // end.
        if (!model)
            continue;
        zqmesh::Matrix4 m = model->fullTransformedMatrix(false);
        zqmesh::AABB box = model->aabb();
        // Lift example: a model whose box has min.z -2, with liftHeight 5, gets dz 7. Its matrix
        // is pre-multiplied by a z translation of 7, so the shift applies in world space after its
        // own transform, and its box then starts at z 5.
        if (liftHeight > 0.001f && contains(liftModels, model)) {
            const float dz = liftHeight - box.min.z;
            m = zqmesh::Matrix4::translation(zqmesh::Vector3(0, 0, dz)) * m;
            box.min.z += dz;
            box.max.z += dz;
        }
        info.aabb.merge(box);
        // A model that is neither a mesh nor a contour stack still widens the overall box, but it
        // is left out of both lists and of `models`.
        if (auto mesh = PublicFunc::modelToMeshModel(model)) {
            support::MeshInfo entry;
            entry.model = {mesh->getModelMesh(), m};
            entry.aabb = box;
            info.meshes.push_back(entry);
            meshes.push_back(model);
        } else if (auto slc = PublicFunc::modelToSlcModel(model)) {
            support::SlcInfo entry;
            // A stack with no data is handed on as a null pointer.
            entry.slc = slc->data() ? slc->data()->data() : nullptr;
            entry.matrix = m;
            entry.aabb = box;
            info.slcs.push_back(entry);
            slcs.push_back(model);
        }
    }
    // Meshes first, then stacks: the generator's model indices count over this joined order, so
    // `models` is rewritten to match it.
    meshes.insert(meshes.end(), slcs.begin(), slcs.end());
    models = meshes;
}

SupportPtr EditManagerImpl::convertSupport(const support::SupportStructurePtr& structure, const ModelPtr& model,
                                           const support::SupportParam& param)
{
    auto s = std::make_shared<Support>(*structure, param);
    // Only names the parent. The support is not added to the model's own support list here.
    s->setParentModel(model, false);
    s->setSupportType(structure->type);
    return s;
}

void EditManagerImpl::convertSupport(SupportPtrs& out,
                                     const std::vector<std::vector<support::SupportStructurePtr>>& supsin,
                                     const ModelPtrs& models, const support::SupportParam& param)
{
    if (supsin.empty())
        return;
    std::unordered_map<const support::SupportStructure*, SupportPtr> made;
    std::vector<std::pair<support::SupportStructurePtr, SupportPtr>> order;
    // Lists beyond the model count, and models beyond the list count, are skipped. With 3 lists
    // and 2 models, only the first two lists are converted.
    const size_t n = std::min(supsin.size(), models.size());
    for (size_t i = 0; i < n; ++i)
        for (const support::SupportStructurePtr& structure : supsin[i]) {
            if (!structure)
                continue;
            SupportPtr s = convertSupport(structure, models[i], param);
            out.push_back(s);
            // Keyed by raw pointer, so that a link target sharing the same structure can be looked
            // up.
            made[structure.get()] = s;
            order.emplace_back(structure, s);
        }
    // Links are resolved only after every list is made, so a link into a later model's list is
    // still found.
    connect(made, order);
}

void EditManagerImpl::convertSupport(SupportPtrs& out, const std::vector<support::SupportStructurePtr>& structures,
                                     const ModelPtr& model, const support::SupportParam& param,
                                     const std::map<int, SupportPtr>& existing)
{
    // `out` is replaced here, not appended to as in the multi-list form.
    out.clear();
    out.reserve(structures.size());
    std::unordered_map<const support::SupportStructure*, SupportPtr> made;
    std::vector<std::pair<support::SupportStructurePtr, SupportPtr>> order;
    for (const support::SupportStructurePtr& structure : structures) {
        if (!structure)
            continue;
        SupportPtr s = convertSupport(structure, model, param);
        out.push_back(s);
        made[structure.get()] = s;
        order.emplace_back(structure, s);
    }
    connect(made, order);
    // Each key in linkedIndices names an entry of `existing`. Every key found gets a two-way
    // connection, with true on the new support's side and false on the existing one's. Missing
    // keys and null entries are skipped.
    for (const auto& entry : order)
        for (int32_t k : entry.first->linkedIndices) {
            auto it = existing.find(k);
            if (it == existing.end() || !it->second)
                continue;
            entry.second->addConnection(it->second, true);
            it->second->addConnection(entry.second, false);
        }
}

int EditManagerImpl::prepareForSupport(const support::SupportParam& param, support::ProgressCallback callback,
                                       void* context)
{
    // The models of the top level, later rewritten into generator order.
    ModelPtrs models = Singleton<Scene>::instance()->getModel(true);
    support::ModelInfo info;
    convertModelToModelInfo(models, info, ModelPtrs(), 0.0f);
    support::SupportGenerator().prepareForSupport(info, param, callback, context);
    // generateSupport reads this cached list back and indexes into it, so preparing must come
    // before generating.
    cache()->setSceneModels(models);
    // Whatever the generator reports during preparation, 0 is returned.
    return 0;
}

int EditManagerImpl::generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                                     support::ProgressCallback callback, void* context)
{
    return generateSupport(out, ModelPtrs{model}, param, callback, context);
}

int EditManagerImpl::generateSupport(SupportPtrs& out, const ModelPtrs& models, const support::SupportParam& param,
                                     support::ProgressCallback callback, void* context,
                                     UnsupportedMarks* unsupported)
{
    // The outputs are cleared first, so every early return leaves them empty.
    out.clear();
    if (unsupported)
        unsupported->clear();
    // Returns 1 when not in support mode or when no models are asked for.
    if (!isSupportMode() || models.empty())
        return 1;
    return guardedRun(GuardKind::Load, [&]() -> int {
        // Works on a copy of the list cached by prepareForSupport, not on the current scene.
        ModelPtrs snapshot = cache()->sceneModels();
        // Only pillar supports lift the selected models, by raiseHeight. Other types pass 0, which
        // the 0.001 threshold in convertModelToModelInfo treats as no lift.
        const float lift = param.type == support::ST_PILLAR ? param.raiseHeight : 0.0f;
        support::ModelInfo info;
        convertModelToModelInfo(snapshot, info, models, lift);
        std::vector<int> indices;
        ModelPtrs selected;
        std::vector<support::SupportDataParamPair> existing;
        // Example: snapshot [A, B, C] and models [C, A] give indices [0, 2] and selected [A, C],
        // which is snapshot order rather than the caller's order.
        for (size_t i = 0; i < snapshot.size(); ++i) {
            if (!contains(models, snapshot[i]))
                continue;
            indices.push_back(static_cast<int>(i));
            selected.push_back(snapshot[i]);
            // The selected models' current supports go to the generator as pairs of data and
            // parameters.
            for (const SupportPtr& s : snapshot[i]->supports()) existing.push_back({s->data(), s->param()});
        }
        // None of the models was prepared: there is nothing to support.
        if (selected.empty())
            return 1;
        std::vector<std::vector<support::SupportStructurePtr>> result;
        std::vector<support::UnsupportedPoint> left;
        const int code = support::SupportGenerator().generateSupport(result, indices, info, param, existing,
                                                                     callback, context, &left);
        // Unsupported points are reported only on success. A point whose model index lies outside
        // the snapshot is dropped.
        if (code == 0 && unsupported)
            for (const support::UnsupportedPoint& u : left)
                if (u.modelIndex >= 0 && static_cast<size_t>(u.modelIndex) < snapshot.size())
                    unsupported->push_back({snapshot[static_cast<size_t>(u.modelIndex)], u.point});
        if (code == 0) {
            const int converted = convertGenerated(out, result, selected, param);
            support::releaseLinks(result);
            if (converted != 0)
                return converted;
            cache()->setSupportParam(param);
        }
        support::releaseLinks(result);
        cache()->setSceneModels(snapshot);
        // Keeps the caller's list. addSupport(SupportPtrs) hands it to the add command and then
        // empties it.
        m_supportModels = models;
        return code;
    });
}

int EditManagerImpl::convertGenerated(SupportPtrs& out,
                                      const std::vector<std::vector<support::SupportStructurePtr>>& result,
                                      const ModelPtrs& selected, const support::SupportParam& param)
{
    // The lists must match the selected models one to one, in order.
    if (result.size() != selected.size()) {
        std::printf("Runtime Error: %zu support lists for %zu models\n", result.size(), selected.size());
        return 3;
    }
    convertSupport(out, result, selected, param);
    return 0;
}

int EditManagerImpl::generateSupportPicked(SupportPtrs& out, const support::SupportParam& param,
                                           support::ProgressCallback callback, void* context)
{
    const ModelPtrs picked = Singleton<PickContainer>::instance()->getModel();
    return generateSupport(out, picked, param, callback, context);
}

void EditManagerImpl::enableSupportPreview()
{
    // Enabling when already enabled does nothing; otherwise any current scene preview is shown.
    // disableSupportPreview mirrors this by hiding it.
    if (m_supportPreviewEnabled)
        return;
    m_supportPreviewEnabled = true;
    if (const SupportPtr& preview = Singleton<Scene>::instance()->previewSupport())
        preview->show();
}

void EditManagerImpl::disableSupportPreview()
{
    if (!m_supportPreviewEnabled)
        return;
    m_supportPreviewEnabled = false;
    if (const SupportPtr& preview = Singleton<Scene>::instance()->previewSupport())
        preview->hide();
}

void EditManagerImpl::resetPreviewedSupport()
{
    // Drops the scene's preview, whichever gesture made it.
    Singleton<Scene>::instance()->setPreviewSupport(nullptr);
}

bool EditManagerImpl::addSupport(const SupportPtrs& supports)
{
    // An empty list counts as success and leaves m_supportModels as it is.
    if (supports.empty())
        return true;
    // All supports go into one undo step together with the models of the last generation. The swap
    // then empties that list, so a later add does not reuse it.
    record(new SupportAddCommand(supports, m_supportModels, true));
    ModelPtrs().swap(m_supportModels);
    return true;
}

} // namespace graph
