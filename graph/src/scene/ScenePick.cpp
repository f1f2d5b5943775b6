// The scene's point and rectangle picks.
#include "Scene.h"

#include "BaseFrame.h"
#include "CutPlane.h"
#include "DataCache.h"
#include "GraphSingleton.h"
#include "Model.h"
#include "PublicFunc.h"
#include "ScaffoldSupport.h"
#include "Support.h"

namespace graph {

namespace {

// Keeps the candidate when it is strictly nearer than what info holds, so
// that of equal distances the first one tested stays.
bool keepNearer(PickInfo& info, PickInfo& candidate, const zqmesh::Ray& ray)
{
    // Written as a negated less-than so that an equal distance, or one that compares false as NaN
    // does, leaves info as it was.
    candidate.distance = ray.origin.distance(candidate.point);
    if (!(candidate.distance < info.distance))
        return false;
    // The whole candidate is copied over info, so the caller sets model, support or column only
    // after this returns true.
    info = candidate;
    return true;
}

} // namespace

// Only z moves, so each point keeps its distance from the ray's origin. For example, a height of
// 10 takes an origin at z 50 to z 40.
zqmesh::Ray Scene::topLevelRay(const zqmesh::Ray& sceneRay) const
{
    // The top level is drawn raised by its height: the ray goes down by as much.
    return PublicFunc::transformRay(sceneRay, zqmesh::Matrix4::translation(zqmesh::Vector3(0, 0, -topScaffoldHeight())));
}

// The translation is the right-hand factor, so model points are raised by the top height before
// the view applies. The rectangle picks then project models where they are drawn.
zqmesh::Matrix4 Scene::topLevelView() const
{
    return modelViewMatrix() * zqmesh::Matrix4::translation(zqmesh::Vector3(0, 0, topScaffoldHeight()));
}

// Finds the nearest hit among the top level's models and, in model mode, the cut plane. The ray is
// lowered rather than each model raised.
bool Scene::pointPickModel(PickInfo& info, const zqmesh::Vector2& point)
{
    // On this early return, info keeps whatever it held before the call.
    if (m_levels.empty() || !hasView("pointPickModel"))
        return false;
    // Hole editing places holes on whole models.
    const float clipHeight = m_renderMode == RENDER_HOLE ? FLOAT_MIN : m_clipHeight;
    // Starting at the largest float lets any finite first hit win keepNearer.
    info.distance = FLOAT_MAX;
    const zqmesh::Ray ray = topLevelRay(getSceneRay(point));
    bool found = false;
    // Only the last level, the top one, is ever tested.
    for (const ModelPtr& model : m_levels.back().models) {
        PickInfo candidate;
        // keepNearer runs only after a hit, and info.model is set after it because the copy inside
        // it overwrites info.
        if (model->pointPick(candidate, ray, clipHeight) && keepNearer(info, candidate, ray)) {
            info.model = model;
            found = true;
        }
    }
    // The plane is tested after every model, so a model at exactly the plane's distance stays
    // picked.
    if (m_cutPlane) {
        // Only where it is drawn: a hidden plane, or one of another mode, must
        // not hide the models behind it. Its picked flag changes (and asks for
        // a redraw) only when the answer changes.
        PickInfo candidate;
        const bool plane = m_renderMode == RENDER_MODEL && m_cutPlane->isShown() &&
                           m_cutPlane->pointPick(candidate, ray) && keepNearer(info, candidate, ray);
        m_cutPlane->setPicked(plane);
        found = found || plane;
    }
    return found;
}

// Refused outright while m_supportSphere is set. Attached supports are tested with the lowered ray
// and loose ones with the scene ray, all against one running nearest distance.
bool Scene::pointPickSupport(PickInfo& info, const zqmesh::Vector2& point)
{
    if (m_levels.empty() || m_supportSphere || !hasView("pointPickSupport"))
        return false;
    info.distance = FLOAT_MAX;
    // Kept apart from the lowered ray because the loose supports below need it unchanged.
    const zqmesh::Ray sceneRay = getSceneRay(point);
    const zqmesh::Ray ray = topLevelRay(sceneRay);
    bool found = false;
    for (const ModelPtr& model : m_levels.back().models) {
        PickInfo candidate;
        if (model->pointPickSupport(candidate, ray) && keepNearer(info, candidate, ray)) {
            info.model = model;
            found = true;
        }
    }
    // Loose supports stand unraised in the scene, as they are drawn. The
    // distance from the scene ray's origin equals the one from the lowered
    // ray's, so both kinds compare.
    for (const SupportPtr& loose : Singleton<DataCache>::instance()->unattachedSupports()) {
        PickInfo candidate;
        bool ownPieces = false;
        if (loose->pointPick(candidate, ownPieces, sceneRay) && keepNearer(info, candidate, sceneRay)) {
            // A hit that is not on the support's own pieces still counts and keeps the candidate's
            // data, but leaves info.support unset.
            if (ownPieces)
                info.support = loose;
            found = true;
        }
    }
    return found;
}

// Same nearest-hit loop as the model pick, over each top-level model's holes and without a clip
// height.
bool Scene::pointPickHole(PickInfo& info, const zqmesh::Vector2& point)
{
    if (m_levels.empty() || !hasView("pointPickHole"))
        return false;
    info.distance = FLOAT_MAX;
    const zqmesh::Ray ray = topLevelRay(getSceneRay(point));
    bool found = false;
    for (const ModelPtr& model : m_levels.back().models) {
        PickInfo candidate;
        if (model->pointPickHole(candidate, ray) && keepNearer(info, candidate, ray)) {
            info.model = model;
            found = true;
        }
    }
    return found;
}

// Walks the top level's scaffold columns with FLOAT_MIN as the clip height and records the nearest
// column in info.column.
bool Scene::pointPickScaffoldSupport(PickInfo& info, const zqmesh::Vector2& point)
{
    if (m_levels.empty() || !hasView("pointPickScaffoldSupport"))
        return false;
    info.distance = FLOAT_MAX;
    const zqmesh::Ray ray = topLevelRay(getSceneRay(point));
    bool found = false;
    for (const auto& column : m_levels.back().supports) {
        PickInfo candidate;
        if (column->pointPick(candidate, ray, FLOAT_MIN) && keepNearer(info, candidate, ray)) {
            info.column = column;
            found = true;
        }
    }
    return found;
}

// Tested with the unlowered scene ray. The result is true on any frame hit, but view changes only
// for a side from FP_FRONT to FP_BOTTOM.
bool Scene::pointPickFrame(ViewMode& view, const zqmesh::Vector2& point)
{
    if (!m_baseFrame || !hasView("pointPickFrame"))
        return false;
    BaseFrame::FramePicked side = BaseFrame::FP_NONE;
    const bool found = m_baseFrame->pointPick(side, getSceneRay(point));
    // Each side shows the view that looks at it.
    static const ViewMode views[7] = {VM_DEFAULT, VM_FRONT, VM_BACK, VM_LEFT, VM_RIGHT, VM_TOP, VM_BOTTOM};
    // The table is indexed by the side's own enum value, so its order must follow the FramePicked
    // order.
    if (side >= BaseFrame::FP_FRONT && side <= BaseFrame::FP_BOTTOM)
        view = views[side];
    return found;
}

// Collects one entry, holding only the model, for each top-level model that reports lying in the
// rectangle from a to b.
bool Scene::rectanglePick(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b)
{
    if (m_levels.empty() || !hasView("rectanglePick"))
        return false;
    // Cleared only after the guard, so an early false return leaves out's old contents.
    out.clear();
    const zqmesh::Matrix4 view = topLevelView();
    double projection[16];
    // Fetched once and shared by every model's test.
    getProjection(projection);
    for (const ModelPtr& model : m_levels.back().models) {
        if (model->rectanglePick(a, b, view, projection, m_viewport)) {
            PickInfo info;
            info.model = model;
            out.push_back(info);
        }
    }
    return !out.empty();
}

// Refused while m_supportSphere is set. Attached supports project through the raised view and
// loose ones through the plain view.
bool Scene::rectanglePickSupport(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b)
{
    if (m_levels.empty() || m_supportSphere || !hasView("rectanglePickSupport"))
        return false;
    out.clear();
    const zqmesh::Matrix4 view = topLevelView();
    double projection[16];
    getProjection(projection);
    for (const ModelPtr& model : m_levels.back().models) {
        std::vector<PickInfo> found;
        if (!model->rectanglePickSupport(found, a, b, view, projection, m_viewport))
            continue;
        // Each of a model's hits is tagged with that model before joining out.
        for (PickInfo& info : found) info.model = model;
        out.insert(out.end(), found.begin(), found.end());
    }
    // Loose supports are drawn unraised.
    const zqmesh::Matrix4 sceneView = modelViewMatrix();
    for (const SupportPtr& loose : Singleton<DataCache>::instance()->unattachedSupports()) {
        std::vector<PickInfo> found;
        bool ownPieces = false;
        if (!loose->rectanglePick(found, ownPieces, a, b, sceneView, projection, m_viewport))
            continue;
        // When the support's own pieces are hit, one entry for the whole support stands in for its
        // found list. Otherwise the found entries pass through untagged.
        if (ownPieces) {
            PickInfo info;
            info.support = loose;
            out.push_back(info);
        } else {
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return !out.empty();
}

// Also refused while m_supportSphere is set. Otherwise it has the same per-model tagging as the
// support rectangle pick.
bool Scene::rectanglePickHole(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b)
{
    if (m_levels.empty() || m_supportSphere || !hasView("rectanglePickHole"))
        return false;
    out.clear();
    const zqmesh::Matrix4 view = topLevelView();
    double projection[16];
    getProjection(projection);
    for (const ModelPtr& model : m_levels.back().models) {
        std::vector<PickInfo> found;
        if (!model->rectanglePickHole(found, a, b, view, projection, m_viewport))
            continue;
        for (PickInfo& info : found) info.model = model;
        out.insert(out.end(), found.begin(), found.end());
    }
    return !out.empty();
}

} // namespace graph
