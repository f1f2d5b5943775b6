/*
 * Implements undoable edits for drain holes, for drilled models and for model translations, each
 * as a start that applies the change and a cancel that reverses it. Constructors drop null entries
 * and snapshot what undo needs: hole parents, old and new parameters, or the models' hole lists.
 * The attach, detach and putBack helpers pair each hole with the model at the same index. Most
 * commands also mirror the change in the DataCache hole and model caches. HoleReplaceCommand is
 * the exception, and ReplaceTranslationCommand touches the cache only when its flag is set.
 */
#include "HoleCommand.h"

#include "DataCache.h"
#include "GraphSingleton.h"
#include "Model.h"
#include "Scene.h"

namespace graph {

namespace {

DataCache* cache() { return Singleton<DataCache>::instance(); }

Scene* scene() { return Singleton<Scene>::instance(); }

// The result is index-aligned with holes and may hold null for a hole that has no model; attach
// and detach skip those entries.
ModelPtrs parentsOf(const HolePtrs& holes)
{
    ModelPtrs parents;
    parents.reserve(holes.size());
    for (const HolePtr& h : holes) parents.push_back(h->parentModel());
    return parents;
}

void attach(const HolePtrs& holes, const ModelPtrs& parents)
{
    // Each hole gets its parent back before the model takes it again, which restores both sides of
    // the link.
    for (size_t i = 0; i < holes.size(); ++i)
        if (parents[i]) {
            holes[i]->setParentModel(parents[i]);
            parents[i]->addHole(holes[i]);
        }
}

void detach(const HolePtrs& holes, const ModelPtrs& parents)
{
    // Only the model drops the hole; the hole's own parent pointer is left as it was.
    for (size_t i = 0; i < holes.size(); ++i)
        if (parents[i])
            parents[i]->removeHole(holes[i]);
}

void putBack(const ModelPtr& model, const HolePtrs& holes)
{
    // Unlike attach, this gives every hole in the list the same model, as needed for one model's
    // hole snapshot.
    for (const HolePtr& h : holes) {
        h->setParentModel(model);
        model->addHole(h);
    }
}

} // namespace

// ---- HoleAddCommand ----

HoleAddCommand::HoleAddCommand(const HolePtr& hole, const ModelPtr& model) : m_hole(hole), m_model(model) {}

void HoleAddCommand::start()
{
    // A null hole or model makes both start and cancel do nothing.
    if (!m_hole || !m_model)
        return;
    cache()->addCachedHole(m_hole);
    m_hole->setParentModel(m_model);
    m_model->addHole(m_hole);
}

void HoleAddCommand::cancel()
{
    if (!m_hole || !m_model)
        return;
    // Undo takes the hole out of the cache and off the model but leaves its parent pointer set.
    cache()->removeCachedHole(m_hole);
    m_model->removeHole(m_hole);
}

// ---- HoleRemoveCommand ----

HoleRemoveCommand::HoleRemoveCommand(const HolePtrs& holes)
    : m_holes(withoutNull(holes)), m_parents(parentsOf(m_holes))
{
}

void HoleRemoveCommand::start()
{
    // The cache is updated before the model links change; cancel runs the same two steps in
    // reverse.
    cache()->removeCachedHole(m_holes);
    detach(m_holes, m_parents);
}

void HoleRemoveCommand::cancel()
{
    cache()->addCachedHole(m_holes);
    attach(m_holes, m_parents);
}

// ---- HoleUpdateCommand ----

HoleUpdateCommand::HoleUpdateCommand(const HolePtrs& holes, const HoleParam& param) : m_holes(withoutNull(holes))
{
    // A given value of -0.001 or more replaces the hole's own value. For example, -1 keeps the old
    // size, while 0 sets the size to 0.
    auto take = [](float given, float& field) {
        if (given >= -0.001f)
            field = given;
    };
    m_oldParams.reserve(m_holes.size());
    m_newParams.reserve(m_holes.size());
    for (const HolePtr& h : m_holes) {
        const HoleParam old = h->param();
        HoleParam p = old;
        // The shape is always taken from param, so even a call that keeps every size can change
        // the shape.
        p.shape = param.shape;
        take(param.size, p.size);
        take(param.bottomSize, p.bottomSize);
        take(param.depth, p.depth);
        m_oldParams.push_back(old);
        m_newParams.push_back(p);
    }
}

bool HoleUpdateCommand::isSame(const HoleParam& a, const HoleParam& b)
{
    return a.shape == b.shape && a.size == b.size && a.bottomSize == b.bottomSize && a.depth == b.depth;
}

bool HoleUpdateCommand::needUpdate()
{
    // Parameters are compared with exact float equality, so any difference at all counts as a
    // change.
    for (size_t i = 0; i < m_holes.size(); ++i)
        if (!isSame(m_newParams[i], m_oldParams[i]))
            return true;
    return false;
}

void HoleUpdateCommand::start()
{
    // Only the holes whose parameters differ get setParam; cancel skips the same holes.
    for (size_t i = 0; i < m_holes.size(); ++i)
        if (!isSame(m_newParams[i], m_oldParams[i]))
            m_holes[i]->setParam(m_newParams[i]);
}

void HoleUpdateCommand::cancel()
{
    for (size_t i = 0; i < m_holes.size(); ++i)
        if (!isSame(m_newParams[i], m_oldParams[i]))
            m_holes[i]->setParam(m_oldParams[i]);
}

// ---- HoleReplaceCommand ----

HoleReplaceCommand::HoleReplaceCommand(const HolePtrs& added, const HolePtrs& removed)
    : m_added(withoutNull(added)), m_removed(withoutNull(removed)), m_addedParents(parentsOf(m_added)),
      m_removedParents(parentsOf(m_removed))
{
}

void HoleReplaceCommand::start()
{
    // The edit cache is not touched here, only the links between models and holes.
    attach(m_added, m_addedParents);
    detach(m_removed, m_removedParents);
}

void HoleReplaceCommand::cancel()
{
    detach(m_added, m_addedParents);
    attach(m_removed, m_removedParents);
}

// ---- ModelHoleClearCommand ----

ModelHoleClearCommand::ModelHoleClearCommand(const ModelPtrs& models) : m_models(withoutNull(models))
{
    m_modelHoles.reserve(m_models.size());
    // The holes are captured when the command is built, so cancel restores exactly that set and
    // not holes added later.
    for (const ModelPtr& m : m_models) m_modelHoles.push_back(m->holes());
}

void ModelHoleClearCommand::start()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        cache()->removeCachedHole(m_modelHoles[i]);
        m_models[i]->clearHoles();
    }
}

void ModelHoleClearCommand::cancel()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        cache()->addCachedHole(m_modelHoles[i]);
        putBack(m_models[i], m_modelHoles[i]);
    }
}

// ---- ReplaceHoleModelCommand ----

ReplaceHoleModelCommand::ReplaceHoleModelCommand(const ModelPtrs& newModels, const ModelPtrs& oldModels)
    : m_newModels(withoutNull(newModels)), m_oldModels(withoutNull(oldModels))
{
    m_oldHoles.reserve(m_oldModels.size());
    for (const ModelPtr& m : m_oldModels) m_oldHoles.push_back(m->holes());
}

void ReplaceHoleModelCommand::start()
{
    DataCache* c = cache();
    Scene* s = scene();
    // The cache swaps models first. Each old model then leaves the scene and its holes leave the
    // hole cache, but the holes are not taken off the old model.
    c->addCacheModels(m_newModels);
    c->removeCacheModels(m_oldModels);
    for (size_t i = 0; i < m_oldModels.size(); ++i) {
        s->removeModel(m_oldModels[i]);
        if (!m_oldHoles[i].empty())
            c->removeCachedHole(m_oldHoles[i]);
    }
    for (const ModelPtr& m : m_newModels) s->addModel(m);
}

void ReplaceHoleModelCommand::cancel()
{
    DataCache* c = cache();
    Scene* s = scene();
    // Undo runs in reverse: the new models leave the scene, the old ones return, and their holes
    // are relinked through putBack and re-cached. The model cache is swapped last.
    for (const ModelPtr& m : m_newModels) s->removeModel(m);
    for (size_t i = 0; i < m_oldModels.size(); ++i) {
        s->addModel(m_oldModels[i]);
        if (!m_oldHoles[i].empty()) {
            putBack(m_oldModels[i], m_oldHoles[i]);
            c->addCachedHole(m_oldHoles[i]);
        }
    }
    c->addCacheModels(m_oldModels);
    c->removeCacheModels(m_newModels);
}

// ---- ReplaceTranslationCommand ----

ReplaceTranslationCommand::ReplaceTranslationCommand(const ModelPtrs& models,
                                                     const std::vector<zqmesh::Vector3>& translations)
    : m_models(models), m_translations(translations)
{
    // Unequal lists are kept as given, so that the command stays idle.
    if (m_models.size() == m_translations.size()) {
        // Null models are dropped together with the translation at the same index so the lists
        // stay aligned. For example, models {a, null, b} with {t0, t1, t2} become {a, b} with {t0,
        // t2}.
        ModelPtrs kept;
        std::vector<zqmesh::Vector3> moves;
        for (size_t i = 0; i < m_models.size(); ++i)
            if (m_models[i]) {
                kept.push_back(m_models[i]);
                moves.push_back(m_translations[i]);
            }
        m_models.swap(kept);
        m_translations.swap(moves);
    }
}

void ReplaceTranslationCommand::start()
{
    // Lists of unequal length, kept as given by the constructor, make start and cancel return at
    // once.
    if (m_models.size() != m_translations.size())
        return;
    for (size_t i = 0; i < m_models.size(); ++i) m_models[i]->setTranslation(m_translations[i], true);
    if (m_cache)
        cache()->setCachedTranslation(m_models, m_translations);
}

void ReplaceTranslationCommand::cancel()
{
    if (m_models.size() != m_translations.size())
        return;
    // Undo does not restore a saved translation; it sets every model back to zero.
    for (const ModelPtr& m : m_models) m->setTranslation(zqmesh::Vector3::zero, true);
    if (m_cache)
        cache()->removeCachedTranslation(m_models);
}

} // namespace graph
