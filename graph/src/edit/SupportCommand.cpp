/*
 * Implements the undoable support edits. Each command records what it needs at construction: the
 * supports, their parent models, and any parameters, lifts or heights. start then applies the
 * change and cancel reverses it in mirrored order. The shared edit cache is reached through one
 * singleton and is updated alongside the models, so its support list, plate supports and working
 * parameters follow each start and cancel. Parents are captured index-aligned with the supports
 * before anything changes, so attach and detach reach the recorded owners whatever the supports
 * report later.
 */
#include "SupportCommand.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "DataCache.h"
#include "GraphSingleton.h"
#include "Model.h"
#include "Scene.h"
#include "Support.h"

namespace graph {

namespace {

DataCache* cache() { return Singleton<DataCache>::instance(); }

// The result is index-aligned with the input and holds a null entry for each support that has no
// parent. attach and detach rely on that alignment.
ModelPtrs parentsOf(const SupportPtrs& supports)
{
    ModelPtrs parents;
    parents.reserve(supports.size());
    for (const SupportPtr& s : supports) parents.push_back(s->parentModel());
    return parents;
}

// Supports whose recorded parent is null are skipped. The parent list must be at least as long as
// the support list, as parentsOf makes it.
void attach(const SupportPtrs& supports, const ModelPtrs& parents)
{
    for (size_t i = 0; i < supports.size(); ++i)
        if (parents[i]) {
            parents[i]->addSupport(supports[i]);
            supports[i]->setParentModel(parents[i], false);
        }
}

// Only removeSupport is called on each recorded parent; entries with a null parent are skipped.
void detach(const SupportPtrs& supports, const ModelPtrs& parents)
{
    for (size_t i = 0; i < supports.size(); ++i)
        if (parents[i])
            parents[i]->removeSupport(supports[i]);
}

bool isLink(const SupportPtr& s) { return s->supportType() == support::SST_LINK; }

// A cross link that rests on a removed support goes with it only while its
// model holds it: an entry left behind by a link whose adding was undone must
// not bring that link back when the removal is undone.
bool isHeldLink(const SupportPtr& s)
{
    if (!isLink(s))
        return false;
    const ModelPtr parent = s->parentModel();
    if (!parent)
        return false;
    // The parent's direct list is searched first; the list from allSupports is fetched only when
    // that misses.
    const SupportPtrs& held = parent->supports();
    if (std::find(held.begin(), held.end(), s) != held.end())
        return true;
    const SupportPtrs nested = parent->allSupports();
    return std::find(nested.begin(), nested.end(), s) != nested.end();
}

} // namespace

// ---- SupportAddCommand ----

SupportAddCommand::SupportAddCommand(const SupportPtrs& supports, const ModelPtrs& models, bool liftFromCache)
    : m_supports(withoutNull(supports)), m_models(withoutNull(models))
{
    // Without the flag, m_liftHeight stays 0, every lift below is 0 and start moves no model.
    if (liftFromCache)
        m_liftHeight = cache()->getSupportParam().raiseHeight;
    m_parents = parentsOf(m_supports);
    m_lifts.reserve(m_models.size());
    // Each lift brings the model's bottom to the raise height. With raise height 5, a bottom at 0
    // gives 5, a bottom at 2 gives 3 and a bottom at 7 gives -2. A raise height up to 0.001 counts
    // as none. Lifts are fixed here, so each redo moves by the same amounts.
    for (const ModelPtr& m : m_models)
        m_lifts.push_back(m_liftHeight > 0.001f ? m_liftHeight - m->aabb().min.z : 0.0f);
}

void SupportAddCommand::start()
{
    // The models move with what they hold before the new supports, whose
    // geometry already assumes the lifted place, are attached.
    for (size_t i = 0; i < m_models.size(); ++i) m_models[i]->translate(zqmesh::Vector3(0, 0, m_lifts[i]), true);
    cache()->addCachedSupport(m_supports);
    attach(m_supports, m_parents);
}

void SupportAddCommand::cancel()
{
    cache()->removeCachedSupport(m_supports);
    detach(m_supports, m_parents);
    // This is the reverse of start: the supports come off before the models drop back by the same
    // offsets.
    for (size_t i = 0; i < m_models.size(); ++i) m_models[i]->translate(zqmesh::Vector3(0, 0, -m_lifts[i]), true);
}

// ---- SupportRemoveCommand ----

SupportRemoveCommand::SupportRemoveCommand(const SupportPtrs& supports) : m_savedParam(cache()->getSupportParam())
{
    const SupportPtrs given = withoutNull(supports);
    SupportPtrs all = given;
    const SupportPtrs found = findConnections(given);
    all.insert(all.end(), found.begin(), found.end());
    // A support the caller lists may also be found resting on another one.
    std::set<SupportPtr> seen;
    // The set compares pointers and the first occurrence wins, so the caller's supports stay
    // first, in their order, ahead of the found links.
    for (const SupportPtr& s : all)
        if (seen.insert(s).second)
            m_supports.push_back(s);
    // Parents are read here, before start, while the supports are still attached.
    m_parents = parentsOf(m_supports);
}

SupportPtrs SupportRemoveCommand::findConnections(const SupportPtrs& supports)
{
    SupportPtrs result;
    // A lookup with operator[] inserts false for an unseen support, so it reads as not visited.
    std::map<SupportPtr, bool> visited;
    for (const SupportPtr& s : supports) {
        if (!s)
            continue;
        visited[s] = true;
        // A link with a parent is followed through its own connections. A link without a parent,
        // and any support that is neither link nor pillar, adds nothing.
        if (isLink(s) && s->parentModel()) {
            const SupportPtrs more = findConnections(s, visited);
            result.insert(result.end(), more.begin(), more.end());
        } else if (s->supportType() == support::SST_PILLAR) {
            for (const Support::Connection& c : s->connections()) {
                const SupportPtr& other = c.second;
                if (!other || visited[other])
                    continue;
                // Only connections whose first member is false, leading to a link its model still
                // holds, are collected. Each link is marked before the recursion, so loops between
                // links end.
                if (!c.first && isHeldLink(other)) {
                    result.push_back(other);
                    visited[other] = true;
                    const SupportPtrs more = findConnections(other, visited);
                    result.insert(result.end(), more.begin(), more.end());
                }
            }
        }
    }
    return result;
}

// This is the same walk as the pillar branch, applied to any support. The shared visited map keeps
// a link from being returned twice in one whole search.
SupportPtrs SupportRemoveCommand::findConnections(const SupportPtr& support, std::map<SupportPtr, bool>& visited)
{
    SupportPtrs result;
    if (!support)
        return result;
    for (const Support::Connection& c : support->connections()) {
        const SupportPtr& other = c.second;
        if (!other || visited[other])
            continue;
        if (!c.first && isHeldLink(other)) {
            result.push_back(other);
            visited[other] = true;
            const SupportPtrs more = findConnections(other, visited);
            result.insert(result.end(), more.begin(), more.end());
        }
    }
    return result;
}

void SupportRemoveCommand::start()
{
    cache()->removeCachedSupport(m_supports);
    detach(m_supports, m_parents);
}

void SupportRemoveCommand::cancel()
{
    cache()->addCachedSupport(m_supports);
    // The working parameters return to the values read at construction, before the supports are
    // attached again.
    cache()->setSupportParam(m_savedParam);
    attach(m_supports, m_parents);
}

// ---- SupportUpdateCommand ----

SupportUpdateCommand::SupportUpdateCommand(const SupportPtrs& supports, const support::SupportStructureParam& param)
    : m_supports(withoutNull(supports))
{
    m_newParams.resize(m_supports.size(), support::SupportStructureParam());
    m_oldParams.resize(m_supports.size(), support::SupportStructureParam());
    // A given value of -0.001 or more replaces the field: -1 keeps the support's own value, while
    // 0 sets the field to 0.
    auto take = [](float given, float& field) {
        if (given >= -0.001f)
            field = given;
    };
    for (size_t i = 0; i < m_supports.size(); ++i) {
        // Each support starts from its own current record, so only the chosen fields change and
        // the rest stay per support.
        m_oldParams[i] = m_supports[i]->param();
        support::SupportStructureParam p = m_oldParams[i];
        if (param.tipKind != 0)
            p.tipKind = param.tipKind;
        take(param.postSize, p.postSize);
        take(param.tipSize, p.tipSize);
        take(param.tipAngle, p.tipAngle);
        take(param.tipBallSize, p.tipBallSize);
        take(param.baseSize, p.baseSize);
        take(param.baseHeight, p.baseHeight);
        m_newParams[i] = p;
    }
}

bool SupportUpdateCommand::isSame(const support::SupportStructureParam& a, const support::SupportStructureParam& b)
{
    // Floats match within 0.001 and tip kinds must match exactly, so a size change of 0.0005
    // counts as no change.
    auto near = [](float x, float y) { return std::fabs(x - y) <= 0.001f; };
    return a.tipKind == b.tipKind && near(a.postSize, b.postSize) && near(a.tipSize, b.tipSize) &&
           near(a.tipAngle, b.tipAngle) && near(a.tipBallSize, b.tipBallSize) && near(a.baseSize, b.baseSize) &&
           near(a.baseHeight, b.baseHeight);
}

// Returns false only when every new record matches its old one under isSame.
bool SupportUpdateCommand::needUpdate()
{
    for (size_t i = 0; i < m_supports.size(); ++i)
        if (!isSame(m_newParams[i], m_oldParams[i]))
            return true;
    return false;
}

void SupportUpdateCommand::start()
{
    // A support whose record is unchanged is neither set nor regenerated through updateData.
    for (size_t i = 0; i < m_supports.size(); ++i)
        if (!isSame(m_newParams[i], m_oldParams[i])) {
            m_supports[i]->setParam(m_newParams[i]);
            m_supports[i]->updateData();
        }
}

void SupportUpdateCommand::cancel()
{
    for (size_t i = 0; i < m_supports.size(); ++i)
        if (!isSame(m_newParams[i], m_oldParams[i])) {
            m_supports[i]->setParam(m_oldParams[i]);
            m_supports[i]->updateData();
        }
}

// ---- SupportReplaceCommand ----

SupportReplaceCommand::SupportReplaceCommand(const SupportPtrs& added, const SupportPtrs& removed)
    : m_sceneParam(cache()->getPreviousSupportParam()), m_workingParam(cache()->getSupportParam()),
      m_added(withoutNull(added)), m_removed(withoutNull(removed))
{
    m_addedParents = parentsOf(m_added);
    m_removedParents = parentsOf(m_removed);
    // A removal clears the support's parent; the stay knows where it stood.
    for (size_t i = 0; i < m_removed.size(); ++i)
        if (!m_removedParents[i])
            m_removedParents[i] = cache()->getCachedSupportModel(m_removed[i]);
    // These are the scene's models at the end of the stay, and only they are moved by start and
    // cancel.
    m_models = Singleton<Scene>::instance()->getModel(true);
    for (const ModelPtr& m : m_models) {
        const float bottom = m->aabb().min.z;
        float began = bottom;
        // A model that came during the stay has no lift to take back.
        if (!cache()->getSupportModelZCached(m, began))
            began = bottom;
        m_bottoms.push_back(bottom);
        // The lift is how far the model rose during the stay. For example, a start bottom of 0 and
        // an end bottom of 5 give 5.
        m_lifts.push_back(bottom - began);
        for (const SupportPtr& s : m->supports()) {
            // The matrix entry [2][3] serves as the support's height, both here and in placeAt.
            m_endHeights.push_back({s, s->matrix()[2][3]});
            float z = 0.0f;
            // Only supports with a height cached at the stay's start get a start entry; placeAt
            // leaves the others wherever cancel puts them.
            if (cache()->getCachedSupportHeight(s, z))
                m_startHeights.push_back({s, z});
        }
    }
    // Removed supports are held by no model, so their start heights come from this second pass.
    // They get no end height, because start takes them off.
    for (const SupportPtr& s : m_removed) {
        float z = 0.0f;
        if (cache()->getCachedSupportHeight(s, z))
            m_startHeights.push_back({s, z});
    }
}

void SupportReplaceCommand::placeAt(const std::vector<Height>& heights)
{
    for (const Height& h : heights) {
        // Moving by the difference makes the result absolute: a target of 3 with the support at
        // 2.5 translates it by 0.5. Differences under 1e-6 are skipped.
        const float dz = h.z - h.support->matrix()[2][3];
        if (std::fabs(dz) >= 1e-6f)
            h.support->translate(zqmesh::Vector3(0, 0, dz));
    }
}

void SupportReplaceCommand::start()
{
    // Each model is set to its recorded end bottom rather than shifted by the lift, so repeated
    // redo lands in the same place.
    for (size_t i = 0; i < m_models.size(); ++i)
        m_models[i]->translate(zqmesh::Vector3(0, 0, m_bottoms[i] - m_models[i]->aabb().min.z), false);
    attach(m_added, m_addedParents);
    detach(m_removed, m_removedParents);
    // Heights are applied after the models move and after attach and detach, so the supports end
    // at their recorded heights whatever the model move did to them.
    placeAt(m_endHeights);
    if (!m_added.empty())
        cache()->setSupportParam(m_sceneParam);
}

void SupportReplaceCommand::cancel()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        // The target is the bottom at the stay's start, so a bottom of 5 with a lift of 5 gives 0.
        const float target = m_bottoms[i] - m_lifts[i];
        m_models[i]->translate(zqmesh::Vector3(0, 0, target - m_models[i]->aabb().min.z), false);
    }
    detach(m_added, m_addedParents);
    attach(m_removed, m_removedParents);
    placeAt(m_startHeights);
    if (!m_removed.empty())
        cache()->setSupportParam(m_workingParam);
}

// ---- ModelSupportClearCommand ----

ModelSupportClearCommand::ModelSupportClearCommand(const ModelPtrs& models)
    : m_savedParam(cache()->getSupportParam()), m_models(withoutNull(models)),
      m_platformSupports(cache()->unattachedSupports())
{
    // Each model's support list is copied now, so cancel restores the supports held at
    // construction.
    for (const ModelPtr& m : m_models) m_modelSupports.push_back(m->supports());
}

void ModelSupportClearCommand::start()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        cache()->removeCachedSupport(m_modelSupports[i]);
        m_models[i]->clearSupport();
    }
    // The plate supports are cleared as a whole, and cancel puts back the list saved at
    // construction.
    cache()->clearUnattachedSupport();
}

void ModelSupportClearCommand::cancel()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        cache()->addCachedSupport(m_modelSupports[i]);
        for (const SupportPtr& s : m_modelSupports[i]) {
            m_models[i]->addSupport(s);
            s->setParentModel(m_models[i], false);
        }
    }
    // Plate supports return one at a time through addUnattachedSupport.
    for (const SupportPtr& s : m_platformSupports) cache()->addUnattachedSupport(s);
    cache()->setSupportParam(m_savedParam);
}

// ---- Supports on the plate ----

UnattachedSupportAddCommand::UnattachedSupportAddCommand(const std::shared_ptr<Support>& support)
    : m_support(support)
{
}

void UnattachedSupportAddCommand::start()
{
    // A null support makes both start and cancel do nothing.
    if (m_support)
        cache()->addUnattachedSupport(m_support);
}

void UnattachedSupportAddCommand::cancel()
{
    if (m_support)
        cache()->removeUnattachedSupport(m_support);
}

UnattachedSupportRemoveCommand::UnattachedSupportRemoveCommand(const SupportPtrs& supports)
    : m_supports(withoutNull(supports))
{
}

void UnattachedSupportRemoveCommand::start()
{
    // The supports leave both the cached support list and the plate list, and cancel adds them
    // back to both.
    cache()->removeCachedSupport(m_supports);
    for (const SupportPtr& s : m_supports) cache()->removeUnattachedSupport(s);
}

void UnattachedSupportRemoveCommand::cancel()
{
    cache()->addCachedSupport(m_supports);
    for (const SupportPtr& s : m_supports) cache()->addUnattachedSupport(s);
}

} // namespace graph
