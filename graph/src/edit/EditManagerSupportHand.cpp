// The edit manager's supports added by hand in support editing: one click on
// a model with a preview that follows the mouse, a support drawn between two
// picked points, and a vertical support drawn up from the platform.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ColorManager.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "GraphSingleton.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "Support.h"
#include "SupportCommand.h"
#include "SupportGenerator.h"

namespace graph {

namespace {

// The process-wide data cache, holding the prepared scene models and the working support
// parameters.
DataCache* cache() { return Singleton<DataCache>::instance(); }
Scene* scene() { return Singleton<Scene>::instance(); }

// Window coordinates as floats, for the picking calls.
zqmesh::Vector2 windowPoint(int x, int y) { return zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y)); }

bool sameStructure(const support::SupportStructureParam& a, const support::SupportStructureParam& b)
{
    // Each field is compared exactly, with floats too, so any change at all counts as different.
    return a.tipKind == b.tipKind && a.postSize == b.postSize && a.tipSize == b.tipSize && a.tipAngle == b.tipAngle &&
           a.tipBallSize == b.tipBallSize && a.baseSize == b.baseSize && a.baseHeight == b.baseHeight;
}

bool sameParam(const support::SupportParam& a, const support::SupportParam& b)
{
    // Every listed field, plus the structure parameters, must match exactly for the record to
    // count as unchanged.
    return a.type == b.type && a.overhangAngle == b.overhangAngle && a.space == b.space &&
           a.layerHeight == b.layerHeight && a.reserved == b.reserved && a.exteriorSupport == b.exteriorSupport &&
           a.linkPosts == b.linkPosts && a.bottomSupport == b.bottomSupport && a.yConnection == b.yConnection &&
           a.bottomThickness == b.bottomThickness && a.raiseHeight == b.raiseHeight &&
           a.yReachFactor == b.yReachFactor && sameStructure(a.structure, b.structure);
}

// The parameters become the working ones of the stay. The cache keeps the
// record before as the previous one, so an unchanged record is not stored
// again: hovering must not push the previous record out.
void useParam(const support::SupportParam& param)
{
    if (!sameParam(cache()->getSupportParam(), param))
        cache()->setSupportParam(param);
}

// The platform under the window point, as a pick: no model, no support,
// normal up, z 0 on the top level's floor.
PickInfo platformPick(const zqmesh::Vector2& at)
{
    // The point is found on a plane at the top level's height, but its z is stored as 0, so the
    // pick is relative to that floor.
    const float floor = scene()->topScaffoldHeight();
    const PointOnPlane p = scene()->getPointOnXYPlane(at, floor, false);
    PickInfo pick;
    pick.point = zqmesh::Vector3(p.point.x, p.point.y, 0.0f);
    pick.normal = zqmesh::Vector3::unitZ;
    // The distance along the view is kept, so the platform can be compared with model and support
    // hits.
    pick.distance = p.distance;
    return pick;
}

// A picked point of a two-point support: the point itself, or the axis of the
// support it lies on.
struct Ends {
    // The end with the higher z.
    PickInfo upper;
    PickInfo lower;
};

Ends ordered(const PickInfo& first, const PickInfo& second)
{
    // The ends are swapped when the first is lower. On equal z, the first stays the upper end.
    if (first.point.z < second.point.z)
        return {second, first};
    return {first, second};
}

// Steeper than 45 degrees from the horizontal, with 0.001 to spare.
bool isSteep(const zqmesh::Vector3& upper, const zqmesh::Vector3& lower)
{
    zqmesh::Vector3 d = lower - upper;
    if (d.length() <= 0.0f)
        return false;
    d.normalise();
    // Example: upper (0,0,10) and lower (0,0,0) give 1 - 0.7071, which is steep. Lower (10,0,0)
    // gives 0.7071 - 0.7071 = 0, which is not. Coincident points return false above.
    return d.dotProduct(zqmesh::Vector3::negativeUnitZ) - std::cos(0.7853982f) > 0.001f;
}

// An upper end that can carry a support: on a support, or on a face that
// points down.
bool upperCarries(const PickInfo& upper) { return upper.support || upper.normal.z < -0.001f; }

} // namespace

bool EditManagerImpl::pointPickModelSupport(PickInfo& info, const zqmesh::Vector2& at)
{
    info = PickInfo();
    bool hit = scene()->pointPickModel(info, at);
    PickInfo onSupport;
    // A support replaces the model hit only when it is strictly nearer and the pick names a
    // support.
    if (scene()->pointPickSupport(onSupport, at) && onSupport.support && onSupport.distance < info.distance) {
        info = onSupport;
        hit = true;
    }
    const PickInfo platform = platformPick(at);
    // The platform wins when nothing else is hit, or when it lies no more than 0.001 beyond the
    // hit. Example: a hit at 50 and the platform at 50.0005 give the platform, so a point on the
    // floor itself reads as the platform.
    if (!hit || platform.distance - info.distance <= 0.001f)
        info = platform;
    // The result is always true, so callers check the pick's fields instead.
    return true;
}

bool EditManagerImpl::pointPickModel(PickInfo& info, const zqmesh::Vector2& at, bool usePlatform)
{
    info = PickInfo();
    const bool hit = scene()->pointPickModel(info, at);
    // With usePlatform, a miss still returns true, with a platform pick that names no model.
    if (hit || !usePlatform)
        return hit;
    info = platformPick(at);
    return true;
}

zqmesh::Vector3 EditManagerImpl::convertSupportPoint(const SupportPtr& support, const zqmesh::Vector3& p)
{
    // With no support or no points, p is returned unchanged.
    if (!support || support->data().points.empty())
        return p;
    std::vector<zqmesh::Vector3> points;
    points.reserve(support->data().points.size());
    // The points are taken into world space. The first is the top and the last is the foot.
    for (const zqmesh::Vector3& q : support->data().points) points.push_back(support->matrix() * q);
    const zqmesh::Vector3& top = points.front();
    const zqmesh::Vector3& last = points.back();
    // Just under a free top (a link's or a vertical support's): the top itself.
    const float below = top.z - p.z;
    // Only when p lies between 0.001 and 0.999 below a top that is not on a model. Example: top z
    // 10 and p z 9.5 gives the top; p z 8 goes on to interpolation.
    if (!support->data().topOnModel && below > 0.001f && below - 1.0f < -0.001f)
        return top;
    if (p.z > top.z)
        return top;
    if (p.z < last.z)
        return last;
    // Segments run downward, and one must strictly straddle p.z. Example: a at z 10, x 0 and b at
    // z 0, x 4 with p at z 7.5 give t 0.25 and x 1.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const zqmesh::Vector3& a = points[i];
        const zqmesh::Vector3& b = points[i + 1];
        if (a.z > p.z && b.z < p.z) {
            const float t = (a.z - p.z) / (a.z - b.z);
            return zqmesh::Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, p.z);
        }
    }
    // A p exactly at an inner vertex's height matches no segment strictly, and is returned as it
    // is.
    return p;
}

// ---- One click ----

bool EditManagerImpl::addSupport(const PickInfo& pick, const support::SupportParam& param, bool preview)
{
    ModelPtrs models = scene()->getModel(true);
    const float margin = param.structure.postSize;
    // The point counts as near when it is in the frame, or else when it lies within postSize of
    // some model's full box in x and y.
    bool near = scene()->isPointInFrame(zqmesh::Vector2(pick.point.x, pick.point.y));
    for (const ModelPtr& m : models) {
        // The search also stops at the first null model.
        if (near || !m)
            break;
        const zqmesh::AABB& box = m->allAABB();
        near = pick.point.x >= box.min.x - margin && pick.point.x <= box.max.x + margin &&
               pick.point.y >= box.min.y - margin && pick.point.y <= box.max.y + margin;
    }
    // Too far: nothing is added, the scene's preview is left as it was, and the parameters are not
    // stored.
    if (!near)
        return true;

    // A click adds on faces that point down or sideways, and the preview
    // shows exactly what a click there would add: elsewhere nothing is grown.
    const bool allowed = pick.model && pick.normal.z <= 0.001f;
    SupportPtrs made;
    // Only the pillar type grows anything. For any other type, `made` stays empty, so a click adds
    // nothing and the preview becomes null.
    if (allowed && param.type == support::ST_PILLAR) {
        support::ModelInfo info;
        convertModelToModelInfo(models, info, ModelPtrs(), 0.0f);
        std::vector<support::SupportData> existing;
        std::map<int, SupportPtr> byIndex;
        // A preview is grown against no existing pillars, so it shows no links to them.
        if (!preview) {
            const ModelPtrs top = scene()->getModel(true);
            // Only pillars of cached scene models that are also in the top level take part.
            for (const ModelPtr& m : cache()->sceneModels()) {
                if (!m || std::find(top.begin(), top.end(), m) == top.end())
                    continue;
                for (const SupportPtr& s : m->supports()) {
                    if (s->supportType() != support::SST_PILLAR)
                        continue;
                    // Where the pillar stands now, also after a lift.
                    support::SupportData data = s->data();
                    for (zqmesh::Vector3& q : data.points) q = s->matrix() * q;
                    // Each key equals the pillar's index in `existing`, so the generator's
                    // linkedIndices map back to these scene supports.
                    byIndex[static_cast<int>(existing.size())] = s;
                    existing.push_back(std::move(data));
                }
            }
        }
        const std::vector<support::SupportStructurePtr> result =
            support::SupportGenerator().generateSinglePillarSupport_1(info, existing, pick.point, pick.normal, param);
        convertSupport(made, result, pick.model, param, byIndex);
        support::releaseLinks(result);
    }
    const bool addable = !made.empty();
    if (!preview) {
        if (addable) {
            for (const SupportPtr& s : made) s->setParentModel(pick.model, false);
            // One undo step for the new support and any connected pieces, without the generation's
            // model list.
            record(new SupportAddCommand(made, ModelPtrs(), false));
        }
    } else {
        // Only the first made support is previewed. With the preview disabled it is hidden but
        // still set, so enabling it later shows it.
        SupportPtr shown = addable ? made.front() : nullptr;
        if (shown && !m_supportPreviewEnabled)
            shown->hide();
        scene()->setPreviewSupport(shown);
    }
    // The parameters are stored even for previews and empty results.
    useParam(param);
    return true;
}

bool EditManagerImpl::addSupport(int x, int y, const support::SupportParam& param, bool preview)
{
    // Any earlier preview is dropped first, so a miss leaves none behind.
    resetPreviewedSupport();
    // Returns true even when nothing can be edited.
    if (!hasEditableSupports())
        return true;
    PickInfo pick;
    // Only when param.type is 1 does a miss fall back to the platform pick. That pick names no
    // model, so the add grows nothing.
    if (pointPickModel(pick, windowPoint(x, y), param.type == 1)) {
        // Points below the floor are clamped to it.
        pick.point.z = std::max(pick.point.z, 0.0f);
        addSupport(pick, param, preview);
    }
    return true;
}

bool EditManagerImpl::mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                                          bool preview)
{
    // With neither the height nor the preview asked for, it returns false and the preview is left
    // unchanged.
    if (!showHeight && !preview)
        return false;
    ColorManager* colors = Singleton<ColorManager>::instance();
    PickInfo pick;
    if (pointPickModel(pick, windowPoint(x, y), param.type == 1)) {
        pick.point.z = std::max(pick.point.z, 0.0f);
        if (preview)
            addSupport(pick, param, true);
        if (showHeight)
            colors->setModelCurrentHeightColor(pick.point.z, colors->modelCurrentColorForSupport());
    } else {
        // On a miss the preview is dropped, even when only the height was asked for, and the
        // height colour is set with FLOAT_MIN.
        resetPreviewedSupport();
        colors->setModelCurrentHeightColor(FLOAT_MIN, colors->modelCurrentColorForSupport());
    }
    return true;
}

// ---- Between two points ----

bool EditManagerImpl::beginAddSupport(int x, int y)
{
    if (!hasEditableSupports())
        return false;
    // Keeps the pressed point for the drag and the release. It may be on a model, on a support or
    // on the platform.
    pointPickModelSupport(m_supportPick, windowPoint(x, y));
    return true;
}

SupportPtr EditManagerImpl::previewSupportToDraw()
{
    SupportPtr preview = scene()->previewSupport();
    // A one-click preview names the model it was made for: start afresh.
    if (!preview || preview->parentModel()) {
        preview = std::make_shared<Support>();
        scene()->setPreviewSupport(preview);
    }
    return preview;
}

void EditManagerImpl::showPreview(support::SupportStructure& structure, const support::SupportParam& param)
{
    structure.type = support::SST_PILLAR;
    // The type is forced to pillar, and meshes are built from the points with the structure
    // parameters.
    structure.meshes = support::SupportGenerator().getSupportMeshInfo(param.type, structure.data, param.structure);
    SupportPtr preview = previewSupportToDraw();
    preview->setData(structure, param.type, param.structure);
    preview->show();
    useParam(param);
}

bool EditManagerImpl::dragPreviewSupport(int x, int y, const support::SupportParam& param)
{
    if (!hasEditableSupports())
        return false;
    if (m_supportPick.distance == FLOAT_MAX)
        return true; // no support was begun
    PickInfo current;
    pointPickModelSupport(current, windowPoint(x, y));
    const Ends ends = ordered(m_supportPick, current);
    // An end on a support snaps to that support's axis at its height. The checks below use the raw
    // picked points, not the snapped ones.
    const zqmesh::Vector3 upper =
        ends.upper.support ? convertSupportPoint(ends.upper.support, ends.upper.point) : ends.upper.point;
    const zqmesh::Vector3 lower =
        ends.lower.support ? convertSupportPoint(ends.lower.support, ends.lower.point) : ends.lower.point;
    const bool valid = std::fabs(ends.upper.point.z - ends.lower.point.z) > 0.001f &&
                       (ends.upper.model || ends.lower.model) && isSteep(ends.upper.point, ends.lower.point) &&
                       upperCarries(ends.upper);

    support::SupportStructure structure;
    // An invalid pairing is still shown, with data.reserved set true.
    structure.data.reserved = !valid;
    structure.data.topOnModel = !ends.upper.support;
    structure.data.bottomEnd = false;
    structure.data.points.push_back(upper);
    const float tip = std::fabs(PublicFunc::calcTipLength(param.structure));
    const float length = (lower - upper).length();
    // A tip point is inserted at tip length from an upper end that is not on a support, when the
    // segment is long enough. Example: a straight drop from z 10 to 0 with tip 2 puts it at z 8.
    if (!ends.upper.support && tip <= length && length > 0.0f)
        structure.data.points.push_back(upper + (lower - upper) * (tip / length));
    structure.data.points.push_back(lower);
    showPreview(structure, param);
    return true;
}

bool EditManagerImpl::endAddSupport(int x, int y, const support::SupportParam& param)
{
    resetPreviewedSupport();
    if (!hasEditableSupports())
        return true;
    const PickInfo first = m_supportPick;
    // The gesture ends here whatever follows, so a later drag shows nothing and another release
    // adds nothing.
    m_supportPick = PickInfo();
    // A release without a press that began the gesture adds nothing.
    if (first.distance == FLOAT_MAX)
        return true;
    PickInfo current;
    pointPickModelSupport(current, windowPoint(x, y));
    // At least one end must lie on a model.
    if (!first.model && !current.model)
        return true;
    const Ends ends = ordered(first, current);
    // The same steepness and carrying rules as the preview; otherwise the release adds nothing.
    if (!isSteep(ends.upper.point, ends.lower.point) || !upperCarries(ends.upper))
        return true;
    const zqmesh::Vector3 upper =
        ends.upper.support ? convertSupportPoint(ends.upper.support, ends.upper.point) : ends.upper.point;
    const zqmesh::Vector3 lower =
        ends.lower.support ? convertSupportPoint(ends.lower.support, ends.lower.point) : ends.lower.point;
    ModelPtrs models = scene()->getModel(true);
    support::ModelInfo info;
    convertModelToModelInfo(models, info, ModelPtrs(), 0.0f);
    // Only the pillar type adds a support here.
    if (param.type == support::ST_PILLAR) {
        const support::SupportStructurePtr made = support::SupportGenerator().generateSinglePillarSupport_2(
            info, upper, ends.upper.normal, lower, ends.lower.normal, !ends.upper.support, !ends.lower.support,
            param);
        if (made) {
            // A support hanging from one standing on the platform belongs to
            // the model below it: without a model it would be in no list.
            const ModelPtr parent = ends.upper.model ? ends.upper.model : ends.lower.model;
            SupportPtr added = convertSupport(made, parent, param);
            // A support hanging from another one is a link, connected both ways, with true on the
            // new support's side.
            if (ends.upper.support) {
                added->setSupportType(support::SST_LINK);
                added->addConnection(ends.upper.support, true);
                ends.upper.support->addConnection(added, false);
            } else {
                added->setSupportType(support::SST_PILLAR);
            }
            if (ends.lower.support) {
                ends.lower.support->addConnection(added, false);
                added->addConnection(ends.lower.support, true);
            }
            // One undo step for the single added support.
            record(new SupportAddCommand({added}, ModelPtrs(), false));
        }
    }
    // The parameters are stored even when nothing was added.
    useParam(param);
    return true;
}

// ---- Up from the platform ----

bool EditManagerImpl::beginAddVerticalSupport(int x, int y)
{
    if (!hasEditableSupports())
        return false;
    // Reset first, so a refused press leaves no gesture begun.
    m_supportPick = PickInfo();
    const zqmesh::Vector2 at = windowPoint(x, y);
    PickInfo hit;
    // A press on a model or a support refuses. Only the bare platform begins a vertical support.
    if (scene()->pointPickModel(hit, at))
        return false;
    PickInfo onSupport;
    if (scene()->pointPickSupport(onSupport, at))
        return false;
    // The foot, with z 0 relative to the top level's floor.
    m_supportPick = platformPick(at);
    return true;
}

bool EditManagerImpl::verticalSupport(int x, int y, support::SupportStructure& structure,
                                      const support::SupportParam& param) const
{
    const zqmesh::Vector3 foot = m_supportPick.point;
    const zqmesh::AABB box = scene()->getBoundingBox(true, true, true);
    const float floor = scene()->topScaffoldHeight();
    // The mouse point is taken on the vertical line through the foot, raised to the floor in world
    // space.
    const zqmesh::Vector3 reach = scene()->getVertical3DPoint(x, y, foot + zqmesh::Vector3(0, 0, floor));
    const float height = reach.z - floor;
    // Example: with the scene's box top at z 40, the foot may lie up to 20.001 outside the box in
    // x or y.
    const float room = box.max.z * 0.5f + 0.001f;
    const bool farOut = foot.x < box.min.x - room || foot.x > box.max.x + room || foot.y < box.min.y - room ||
                        foot.y > box.max.y + room;
    const bool valid = height > 0.001f && !farOut;
    // The top is capped at the scene box's top z.
    const zqmesh::Vector3 top(foot.x, foot.y, std::min(height, box.max.z));
    structure.type = support::SST_PILLAR;
    structure.data.reserved = !valid;
    structure.data.topOnModel = false;
    structure.data.bottomEnd = true;
    structure.data.points = {top};
    const zqmesh::Vector3 base(foot.x, foot.y, foot.z + param.structure.baseHeight);
    // The base point is inserted only when it is below the top, so the points run top, base, foot.
    if (base.z < top.z)
        structure.data.points.push_back(base);
    structure.data.points.push_back(foot);
    return valid;
}

bool EditManagerImpl::dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param)
{
    if (!hasEditableSupports())
        return false;
    if (m_supportPick.distance == FLOAT_MAX)
        return true; // no vertical support was begun
    support::SupportStructure structure;
    // Validity is ignored here: an invalid support is still previewed, with data.reserved set.
    verticalSupport(x, y, structure, param);
    showPreview(structure, param);
    return true;
}

bool EditManagerImpl::endAddVerticalSupport(int x, int y, const support::SupportParam& param)
{
    if (!hasEditableSupports() || m_supportPick.distance == FLOAT_MAX)
        return false;
    auto structure = std::make_shared<support::SupportStructure>();
    // An invalid vertical support adds nothing and returns false.
    if (!verticalSupport(x, y, *structure, param))
        return false;
    structure->meshes = support::SupportGenerator().getSupportMeshInfo(param.type, structure->data, param.structure);
    // The support has no parent model and is recorded as one unattached undo step.
    record(new UnattachedSupportAddCommand(convertSupport(structure, nullptr, param)));
    return true;
}

} // namespace graph
