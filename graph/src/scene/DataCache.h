#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "GraphDefs.h"
#include "SupportRecords.h"
#include "Vector3.h"

namespace graph {

// What a support or hole editing stay changed, so that leaving the mode can
// record the whole stay as its net change: the supports, holes and models
// there at the start, those added and removed since, the supports standing on
// the plate, the models' heights and translations, and the support
// parameters before and during the stay. One per process: Singleton<DataCache>.
//
// Used on the GUI thread, except the support parameters, which the project
// readers also set from the task thread: those two records are guarded.
class DataCache {
public:
    DataCache();
    ~DataCache();
    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;

    // ---- Support parameters (whole records, safe from any thread) ----
    // previous = current, then current = param.
    void setSupportParam(const support::SupportParam& param);
    support::SupportParam getSupportParam() const;
    support::SupportParam getPreviousSupportParam() const;
    void setPreviousSupportParam(const support::SupportParam& param);

    // ---- Supports ----
    // The top level's supports and each model's lowest z.
    void initCachedSupport();
    bool supportInCached(const SupportPtr& support, const SupportPtrs& list) const;
    void addCachedSupport(const SupportPtrs& supports);
    void removeCachedSupport(const SupportPtrs& supports);
    void getCachedSupport(SupportPtrs& added, SupportPtrs& removed) const;
    const SupportPtrs& initialSupports() const { return m_initialSupports; }
    // Supports standing on the plate instead of on a model; each once.
    void addUnattachedSupport(const SupportPtr& support);
    void removeUnattachedSupport(const SupportPtr& support);
    void clearUnattachedSupport();
    const SupportPtrs& unattachedSupports() const { return m_looseSupports; }
    // The loose supports that now have a parent model.
    SupportPtrs getAttachedSupport() const;
    bool isSupportAttached(const SupportPtr& support) const;
    const std::vector<float>& getSupportModelZCached() const { return m_modelHeights; }
    // The lowest z a model had when the stay began; false for a model that
    // was not there then.
    bool getSupportModelZCached(const ModelPtr& model, float& bottom) const;
    // The height (z of its placement) a support had when the stay began;
    // false for a support that was not on a model then.
    bool getCachedSupportHeight(const SupportPtr& support, float& height) const;
    // The model that held a support when the stay began; none for a support
    // that was not on a model then. A removal clears the support's own link.
    ModelPtr getCachedSupportModel(const SupportPtr& support) const;
    // Keeps the loose supports.
    void clearCachedSupport();

    // ---- Holes and models ----
    void initCachedHole();
    bool isHoleCached(const HolePtr& hole, const HolePtrs& list) const;
    bool isModelCached(const ModelPtr& model, const ModelPtrs& list) const;
    void addCachedHole(const HolePtr& hole);
    void addCachedHole(const HolePtrs& holes);
    void removeCachedHole(const HolePtr& hole);
    void removeCachedHole(const HolePtrs& holes);
    void addCacheModel(const ModelPtr& model);
    void addCacheModels(const ModelPtrs& models);
    void removeCacheModel(const ModelPtr& model);
    void removeCacheModels(const ModelPtrs& models);
    // The first translation recorded for a model is kept.
    void setCachedTranslation(const ModelPtrs& models, const std::vector<zqmesh::Vector3>& translations);
    void removeCachedTranslation(const ModelPtrs& models);
    // Appends the added and removed holes of the scene models, and copies the
    // added and removed models with one translation per added model.
    void getCachedHole(HolePtrs& addedHoles, HolePtrs& removedHoles, ModelPtrs& addedModels,
                       ModelPtrs& removedModels, std::vector<zqmesh::Vector3>& translations) const;
    // Keeps the scene models.
    void clearCachedHole();
    const ModelPtrs& sceneModels() const { return m_sceneModels; }
    void setSceneModels(const ModelPtrs& models) { m_sceneModels = models; }

private:
    mutable std::mutex m_paramMutex;
    support::SupportParam m_previousParam;
    support::SupportParam m_currentParam;
    SupportPtrs m_initialSupports;
    SupportPtrs m_addedSupports;
    SupportPtrs m_removedSupports;
    SupportPtrs m_looseSupports;
    std::vector<float> m_modelHeights;
    std::unordered_map<ModelPtr, float> m_modelBottoms;
    struct SupportPlace {
        ModelPtr model;
        float height;
    };
    std::unordered_map<SupportPtr, SupportPlace> m_supportPlaces;
    HolePtrs m_initialHoles;
    HolePtrs m_addedHoles;
    HolePtrs m_removedHoles;
    ModelPtrs m_initialModels;
    ModelPtrs m_addedModels;
    ModelPtrs m_removedModels;
    ModelPtrs m_sceneModels;
    std::unordered_map<ModelPtr, zqmesh::Vector3> m_translations;
};

} // namespace graph
