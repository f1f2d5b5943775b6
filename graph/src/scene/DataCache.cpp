/*
 * Records the net change of one support or hole editing stay against a snapshot. An init call
 * copies the starting supports or holes and models. Each add or remove call then checks the item
 * against that snapshot. An item that was there at the start only cancels a pending removal; a new
 * item goes on the added list. Removal mirrors this, so an item added and removed within the stay
 * leaves no trace. The get calls copy the two difference lists out, and the clear calls drop them
 * before the next stay.
 */
#include "DataCache.h"

#include <algorithm>

#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "Model.h"
#include "Scene.h"
#include "Support.h"

namespace graph {

namespace {

// Linear search over a vector, so each add or remove is linear in the list length.
template <class T>
bool contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Removes one occurrence only, and does nothing when the item is absent.
template <class T>
void eraseFirst(std::vector<T>& list, const T& item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

// Starting record for both previous and current parameters before the first setSupportParam; the
// type is the enumerator whose value is 0.
support::SupportParam defaultParam()
{
    support::SupportParam p;
    p.type = static_cast<support::SupportType>(0);
    p.overhangAngle = 45.0f;
    p.space = 3.6f;
    p.layerHeight = 0.2f;
    p.reserved = true;
    p.exteriorSupport = true;
    p.linkPosts = false;
    p.bottomSupport = false;
    p.yConnection = true;
    p.bottomThickness = 0.1f;
    p.raiseHeight = 0.0f;
    p.yReachFactor = 1.5f;
    p.structure = support::SupportStructureParam();
    return p;
}

} // namespace

// Both records start equal, so getPreviousSupportParam returns the defaults until a set replaces
// them.
DataCache::DataCache() : m_previousParam(defaultParam()), m_currentParam(defaultParam())
{
    // Rehashes once the element count exceeds the bucket count.
    m_translations.max_load_factor(1.0f);
}

DataCache::~DataCache()
{
    clearCachedSupport();
    clearCachedHole();
}

// ---- Support parameters ----

void DataCache::setSupportParam(const support::SupportParam& param)
{
    std::lock_guard<std::mutex> lock(m_paramMutex);
    // Current is saved before it is overwritten: setting A then B leaves previous A and current B,
    // and a third set loses A.
    m_previousParam = m_currentParam;
    m_currentParam = param;
}

support::SupportParam DataCache::getSupportParam() const
{
    std::lock_guard<std::mutex> lock(m_paramMutex);
    return m_currentParam;
}

support::SupportParam DataCache::getPreviousSupportParam() const
{
    std::lock_guard<std::mutex> lock(m_paramMutex);
    return m_previousParam;
}

void DataCache::setPreviousSupportParam(const support::SupportParam& param)
{
    std::lock_guard<std::mutex> lock(m_paramMutex);
    m_previousParam = param;
}

// ---- Supports ----

void DataCache::initCachedSupport()
{
    const ModelPtrs models = Singleton<Scene>::instance()->getModel(true);
    // Heights are indexed by each model's position in this getModel list, so they only line up
    // with that order. Initial supports are appended, so clearCachedSupport must run before a
    // second init or every support appears twice.
    m_modelHeights.resize(models.size());
    for (size_t i = 0; i < models.size(); ++i) {
        const SupportPtrs& supports = models[i]->supports();
        m_initialSupports.insert(m_initialSupports.end(), supports.begin(), supports.end());
        m_modelHeights[i] = models[i]->aabb().min.z;
        m_modelBottoms[models[i]] = m_modelHeights[i];
        // Element [2][3] is the z translation of the support's placement matrix, and is kept with
        // its model for restoring it later.
        for (const SupportPtr& s : supports) m_supportPlaces[s] = {models[i], s->matrix()[2][3]};
    }
}

bool DataCache::getSupportModelZCached(const ModelPtr& model, float& bottom) const
{
    auto it = m_modelBottoms.find(model);
    if (it == m_modelBottoms.end())
        return false;
    bottom = it->second;
    return true;
}

bool DataCache::getCachedSupportHeight(const SupportPtr& support, float& height) const
{
    auto it = m_supportPlaces.find(support);
    if (it == m_supportPlaces.end())
        return false;
    height = it->second.height;
    return true;
}

ModelPtr DataCache::getCachedSupportModel(const SupportPtr& support) const
{
    auto it = m_supportPlaces.find(support);
    return it == m_supportPlaces.end() ? nullptr : it->second.model;
}

bool DataCache::supportInCached(const SupportPtr& support, const SupportPtrs& list) const
{
    return contains(list, support);
}

// Starting with {A}, removing A and then adding A again leaves both lists empty. A new support
// added twice is appended twice, because only the snapshot is checked.
void DataCache::addCachedSupport(const SupportPtrs& supports)
{
    for (const SupportPtr& s : supports) {
        if (!contains(m_initialSupports, s))
            m_addedSupports.push_back(s);
        eraseFirst(m_removedSupports, s);
    }
}

// Mirrors addCachedSupport: only snapshot members are recorded as removed, and removing a new
// support just cancels one addition.
void DataCache::removeCachedSupport(const SupportPtrs& supports)
{
    for (const SupportPtr& s : supports) {
        if (contains(m_initialSupports, s))
            m_removedSupports.push_back(s);
        eraseFirst(m_addedSupports, s);
    }
}

// Assigns, replacing whatever the caller's vectors held.
void DataCache::getCachedSupport(SupportPtrs& added, SupportPtrs& removed) const
{
    added = m_addedSupports;
    removed = m_removedSupports;
}

void DataCache::addUnattachedSupport(const SupportPtr& support)
{
    // The check keeps each loose support at most once.
    if (!contains(m_looseSupports, support))
        m_looseSupports.push_back(support);
}

void DataCache::removeUnattachedSupport(const SupportPtr& support)
{
    eraseFirst(m_looseSupports, support);
}

void DataCache::clearUnattachedSupport()
{
    m_looseSupports.clear();
}

// Does not shrink the loose list; the caller removes the supports it handles.
SupportPtrs DataCache::getAttachedSupport() const
{
    SupportPtrs attached;
    for (const SupportPtr& s : m_looseSupports)
        if (isSupportAttached(s))
            attached.push_back(s);
    return attached;
}

bool DataCache::isSupportAttached(const SupportPtr& support) const
{
    // A null support counts as unattached.
    return support && support->parentModel() != nullptr;
}

void DataCache::clearCachedSupport()
{
    m_initialSupports.clear();
    m_addedSupports.clear();
    m_removedSupports.clear();
    m_modelHeights.clear();
    m_modelBottoms.clear();
    m_supportPlaces.clear();
}

// ---- Holes and models ----

void DataCache::initCachedHole()
{
    // The model list is replaced, but holes are appended, so clearCachedHole must run before
    // re-initialising.
    m_initialModels = Singleton<Scene>::instance()->getModel(true);
    for (const ModelPtr& model : m_initialModels)
        m_initialHoles.insert(m_initialHoles.end(), model->holes().begin(), model->holes().end());
}

bool DataCache::isHoleCached(const HolePtr& hole, const HolePtrs& list) const
{
    return contains(list, hole);
}

bool DataCache::isModelCached(const ModelPtr& model, const ModelPtrs& list) const
{
    return contains(list, model);
}

void DataCache::addCachedHole(const HolePtr& hole)
{
    // Same classification as supports: holes from the snapshot only cancel a pending removal.
    if (!contains(m_initialHoles, hole))
        m_addedHoles.push_back(hole);
    eraseFirst(m_removedHoles, hole);
}

void DataCache::addCachedHole(const HolePtrs& holes)
{
    for (const HolePtr& h : holes) addCachedHole(h);
}

void DataCache::removeCachedHole(const HolePtr& hole)
{
    if (contains(m_initialHoles, hole))
        m_removedHoles.push_back(hole);
    eraseFirst(m_addedHoles, hole);
}

void DataCache::removeCachedHole(const HolePtrs& holes)
{
    for (const HolePtr& h : holes) removeCachedHole(h);
}

void DataCache::addCacheModel(const ModelPtr& model)
{
    // A model that was there when the stay began and comes back (an undone
    // hole subtraction) is no addition: leaving the mode would otherwise
    // record it as new, and undoing that would take it out of the scene.
    if (!contains(m_addedModels, model) && !contains(m_initialModels, model))
        m_addedModels.push_back(model);
    // A returning initial model cancels its pending removal; unlike holes, the added list is kept
    // free of duplicates.
    eraseFirst(m_removedModels, model);
}

void DataCache::addCacheModels(const ModelPtrs& models)
{
    for (const ModelPtr& m : models) addCacheModel(m);
}

void DataCache::removeCacheModel(const ModelPtr& model)
{
    // Not deduplicated: removing an initial model twice records it twice.
    if (contains(m_initialModels, model))
        m_removedModels.push_back(model);
    eraseFirst(m_addedModels, model);
}

void DataCache::removeCacheModels(const ModelPtrs& models)
{
    for (const ModelPtr& m : models) removeCacheModel(m);
}

void DataCache::setCachedTranslation(const ModelPtrs& models, const std::vector<zqmesh::Vector3>& translations)
{
    // Surplus entries in the longer vector are ignored, for example three models with two
    // translations record only the first two. Emplace leaves an existing entry unchanged.
    const size_t n = std::min(models.size(), translations.size());
    for (size_t i = 0; i < n; ++i) m_translations.emplace(models[i], translations[i]);
}

void DataCache::removeCachedTranslation(const ModelPtrs& models)
{
    // Erasing lets a later setCachedTranslation record a new first translation.
    for (const ModelPtr& m : models) m_translations.erase(m);
}

ModelPtrs DataCache::sceneModels() const
{
    std::lock_guard<std::mutex> lock(m_sceneMutex);
    return m_sceneModels;
}

void DataCache::setSceneModels(const ModelPtrs& models)
{
    std::lock_guard<std::mutex> lock(m_sceneMutex);
    m_sceneModels = models;
}

void DataCache::getCachedHole(HolePtrs& addedHoles, HolePtrs& removedHoles, ModelPtrs& addedModels,
                              ModelPtrs& removedModels, std::vector<zqmesh::Vector3>& translations) const
{
    // Models are assigned, but translations and holes are appended, so callers pass empty vectors.
    // The translations line up by index with addedModels, and a model without an entry gets zero.
    addedModels = m_addedModels;
    removedModels = m_removedModels;
    for (const ModelPtr& m : m_addedModels) {
        auto it = m_translations.find(m);
        translations.push_back(it != m_translations.end() ? it->second : zqmesh::Vector3::zero);
    }
    // Holes of models that left the scene are dropped.
    const ModelPtrs sceneModels = this->sceneModels();
    // A hole is reported only when its parent model is in the scene list at the time of the call.
    for (const HolePtr& h : m_addedHoles)
        if (contains(sceneModels, h->parentModel()))
            addedHoles.push_back(h);
    for (const HolePtr& h : m_removedHoles)
        if (contains(sceneModels, h->parentModel()))
            removedHoles.push_back(h);
}

void DataCache::clearCachedHole()
{
    // Scene models and loose supports are not touched here.
    m_initialHoles.clear();
    m_addedHoles.clear();
    m_removedHoles.clear();
    m_initialModels.clear();
    m_addedModels.clear();
    m_removedModels.clear();
    m_translations.clear();
}

} // namespace graph
