// The edit manager's support removal and the support panel: supports removed
// at the cursor, picked or by model, the shape of the picked supports changed
// and read back.

#include <algorithm>
#include <cmath>

#include "CommandGroup.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "GraphSingleton.h"
#include "PickContainer.h"
#include "Scene.h"
#include "Support.h"
#include "SupportCommand.h"

namespace graph {

namespace {

DataCache* cache() { return Singleton<DataCache>::instance(); }
Scene* scene() { return Singleton<Scene>::instance(); }
PickContainer* picks() { return Singleton<PickContainer>::instance(); }

// A panel field the picked supports do not share, or one to leave unchanged.
constexpr float kMixed = -1.0f;

bool isMixed(float value) { return value < -0.001f; }

bool standsOnPlatform(const SupportPtr& s)
{
    if (s->parentModel())
        return false;
    const SupportPtrs& loose = cache()->unattachedSupports();
    return std::find(loose.begin(), loose.end(), s) != loose.end();
}

// Marks the field mixed when the support's value differs from it.
void merge(float& field, float value)
{
    if (!isMixed(field) && std::fabs(field - value) > 0.001f)
        field = kMixed;
}

} // namespace

bool EditManagerImpl::hasEditableSupports() const
{
    return isSupportMode() && !scene()->getModel(true).empty();
}

bool EditManagerImpl::removeSupport(int x, int y)
{
    if (!hasEditableSupports())
        return false;
    const zqmesh::Vector2 at(static_cast<float>(x), static_cast<float>(y));
    PickInfo hit;
    if (!scene()->pointPickSupport(hit, at) || !hit.support)
        return true;
    // A model, the cut plane or a drain hole in front hides the support.
    PickInfo front;
    if (scene()->pointPickModel(front, at) && front.distance < hit.distance)
        return true;
    PickInfo hole;
    if (scene()->pointPickHole(hole, at) && hole.distance < hit.distance)
        return true;
    picks()->removeSupport(hit.support);
    if (picks()->hoverObject() == hit.support)
        picks()->setHoverObject(nullptr);
    if (!hit.model)
        record(new UnattachedSupportRemoveCommand({hit.support}));
    else
        record(new SupportRemoveCommand({hit.support}));
    return true;
}

unsigned int EditManagerImpl::getPickedSupportCount()
{
    return static_cast<unsigned int>(picks()->getSupport().size());
}

bool EditManagerImpl::updatePickedSupport(const support::SupportStructureParam& param)
{
    const SupportPtrs& picked = picks()->getSupport();
    if (!isSupportMode() || picked.empty())
        return false;
    auto* command = new SupportUpdateCommand(picked, param);
    if (command->needUpdate())
        record(command);
    else
        delete command;
    return true;
}

bool EditManagerImpl::getPickedSupportParam(unsigned int& mask, support::SupportStructureParam& out)
{
    mask = 0;
    out.tipKind = 0;
    out.postSize = out.tipSize = out.tipBallSize = out.baseSize = out.baseHeight = kMixed;
    out.tipAngle = -20.0f;
    const SupportPtrs& picked = picks()->getSupport();
    if (picked.empty())
        return false;
    out = picked.front()->param();
    mask |= PSM_PICKED;
    for (size_t i = 0; i < picked.size(); ++i) {
        const Support& s = *picked[i];
        const support::SupportData& data = s.data();
        if (data.topOnModel) {
            mask |= PSM_TIP;
            if (out.tipKind == 1)
                mask |= PSM_TIP_BALL;
        }
        if (data.bottomEnd && !data.points.empty()) {
            const zqmesh::Vector3 foot = s.matrix() * data.points.back();
            mask |= std::fabs(foot.z) > 0.001f ? PSM_TIP : PSM_BASE;
        }
        if (i == 0)
            continue;
        const support::SupportStructureParam& p = s.param();
        if (out.tipKind != p.tipKind)
            out.tipKind = 0;
        merge(out.postSize, p.postSize);
        merge(out.tipSize, p.tipSize);
        merge(out.tipAngle, p.tipAngle);
        merge(out.tipBallSize, p.tipBallSize);
        merge(out.baseSize, p.baseSize);
        merge(out.baseHeight, p.baseHeight);
    }
    return true;
}

support::SupportType EditManagerImpl::getCurrentSupportType()
{
    // The working record of the stay; otherwise the one committed to the scene.
    return isSupportMode() ? cache()->getSupportParam().type : cache()->getPreviousSupportParam().type;
}

bool EditManagerImpl::hasSupportPicked()
{
    return !picks()->getSupport().empty();
}

bool EditManagerImpl::removePickedSupport()
{
    const SupportPtrs picked = picks()->getSupport();
    if (picked.empty())
        return false;
    // Supports standing on the platform are in no model: they leave the
    // platform list, in the same undo step as the others.
    SupportPtrs attached, platform;
    for (const SupportPtr& s : picked)
        (standsOnPlatform(s) ? platform : attached).push_back(s);
    auto* group = new CommandGroup;
    if (!attached.empty())
        group->add(new SupportRemoveCommand(attached));
    if (!platform.empty())
        group->add(new UnattachedSupportRemoveCommand(platform));
    record(group);
    picks()->clearSupport();
    return true;
}

bool EditManagerImpl::removePickedModelSupport(bool undoable)
{
    const ModelPtrs picked = picks()->getModel();
    if (picked.empty())
        return false;
    removeModelSupport(picked, undoable);
    return true;
}

bool EditManagerImpl::removeModelSupport(const ModelPtrs& models, bool undoable)
{
    ModelPtrs treated;
    for (const ModelPtr& m : models.empty() ? scene()->getModel(true) : models)
        if (m)
            treated.push_back(m);
    if (treated.empty())
        return false;
    if (!undoable) {
        const bool supportMode = isSupportMode();
        for (const ModelPtr& m : treated) {
            if (supportMode)
                cache()->removeCachedSupport(m->supports());
            m->clearSupport();
        }
        cache()->clearUnattachedSupport();
        return true;
    }
    bool any = !cache()->unattachedSupports().empty();
    for (const ModelPtr& m : treated) any = any || !m->supports().empty();
    if (any)
        record(new ModelSupportClearCommand(treated));
    return true;
}

} // namespace graph
