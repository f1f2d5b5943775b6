/*
 * Keeps the picked lists and the hover object in step with the objects' picked and hovered status
 * bits: every add, remove or clear sets or unsets the bit together with the list change. Models,
 * supports and holes share the same three templates. The container's pick mode matters only when
 * adding.
 */
#include "PickContainer.h"

#include <algorithm>

#include "HoleStructure.h"
#include "Model.h"
#include "PublicFunc.h"
#include "Support.h"

namespace graph {

namespace {

// A null object is ignored. An object already in the list stays put, unless the mode is toggle,
// which unpicks it. Toggling a picked model twice therefore picks it again, now at the end of the
// list.
template <class Ptr>
void addPicked(std::vector<Ptr>& list, const Ptr& object, PickMode mode)
{
    if (!object)
        return;
    auto it = std::find(list.begin(), list.end(), object);
    if (it != list.end()) {
        if (mode == PICK_TOGGLE) {
            object->unsetStatus(RS_PICKED);
            list.erase(it);
        }
        return;
    }
    // In single mode every other object of this list loses its picked status before the new one is
    // appended.
    if (mode == PICK_SINGLE) {
        for (const Ptr& o : list) o->unsetStatus(RS_PICKED);
        list.clear();
    }
    list.push_back(object);
    object->setStatus(RS_PICKED);
}

template <class Ptr>
void removePicked(std::vector<Ptr>& list, const Ptr& object)
{
    // Null objects and objects not in the list leave both the list and any status unchanged.
    if (!object)
        return;
    auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end())
        return;
    list.erase(it);
    object->unsetStatus(RS_PICKED);
}

template <class Ptr>
bool clearPicked(std::vector<Ptr>& list)
{
    for (const Ptr& o : list) o->unsetStatus(RS_PICKED);
    // True only when the list held something, which tells whether clearing changed the selection.
    const bool had = !list.empty();
    list.clear();
    return had;
}

} // namespace

void PickContainer::addModel(const ModelPtr& model) { addPicked(m_models, model, m_pickMode); }
void PickContainer::removeModel(const ModelPtr& model) { removePicked(m_models, model); }
bool PickContainer::clearModel() { return clearPicked(m_models); }

zqmesh::AABB PickContainer::getModelAABB() const
{
    return PublicFunc::getModelAABB(m_models, true);
}

void PickContainer::addSupport(const SupportPtr& support) { addPicked(m_supports, support, m_pickMode); }
void PickContainer::removeSupport(const SupportPtr& support) { removePicked(m_supports, support); }
bool PickContainer::clearSupport() { return clearPicked(m_supports); }

void PickContainer::addHole(const HolePtr& hole) { addPicked(m_holes, hole, m_pickMode); }
void PickContainer::removeHole(const HolePtr& hole) { removePicked(m_holes, hole); }
bool PickContainer::clearHole() { return clearPicked(m_holes); }

// Moving the hover to another object unsets the old object's bit before setting the new one's. The
// same object again, or null while nothing is hovered, changes nothing.
void PickContainer::setHoverObject(const std::shared_ptr<Object>& object)
{
    if (m_hover) {
        if (!object) {
            m_hover->unsetStatus(RS_HOVERED);
            m_hover.reset();
            return;
        }
        if (object == m_hover)
            return;
        m_hover->unsetStatus(RS_HOVERED);
    } else if (!object) {
        return;
    }
    m_hover = object;
    m_hover->setStatus(RS_HOVERED);
}

void PickContainer::reset()
{
    // The holes go too: kept, discarded holes would stay alive and selected.
    m_models.clear();
    m_supports.clear();
    m_holes.clear();
    m_hover.reset();
}

} // namespace graph
