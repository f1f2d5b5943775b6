// The scene manager's picks, selection, print-file previews and queries.
#include "SceneManagerImpl.h"

#include <algorithm>
#include <cmath>

#include "BaseFrame.h"
#include "CommandManager.h"
#include "DataCache.h"
#include "GcodeModel.h"
#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "MeshModel.h"
#include "Model.h"
#include "ModelManipulation.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "ScaffoldInfoCommand.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "Scene.h"
#include "Support.h"
#include "SvgModel.h"

namespace graph {

namespace {

// Every call reaches the one process-wide scene, so all managers and callers see and change the
// same models and render mode.
Scene* scene()
{
    return Singleton<Scene>::instance();
}

// The shared pick container holds the selection and the hover object for all of these methods,
// whatever render mode is active.
PickContainer* picks()
{
    return Singleton<PickContainer>::instance();
}

// Window pixel coordinates become the float point that every scene pick takes, with no flipping or
// scaling.
zqmesh::Vector2 windowPoint(int x, int y)
{
    return zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y));
}

// Adds under pick mode 2 and puts the caller's pick mode back afterwards.
class AddingPicks {
public:
    // The mode in force is saved before switching, so a nested or earlier mode is what comes back.
    AddingPicks() : m_saved(picks()->getPickMode()) { picks()->setPickMode(PICK_ADD); }
    // The destructor restores the mode on every exit from the scope, early returns included, so
    // callers never see the add mode linger.
    ~AddingPicks() { picks()->setPickMode(m_saved); }
    AddingPicks(const AddingPicks&) = delete;
    AddingPicks& operator=(const AddingPicks&) = delete;

private:
    PickMode m_saved;
};

// Copies the corners as they are; an invalid box is passed out unchanged, so callers must
// recognise its values themselves.
void boxOut(const zqmesh::AABB& box, float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ)
{
    minX = box.min.x;
    minY = box.min.y;
    minZ = box.min.z;
    maxX = box.max.x;
    maxY = box.max.y;
    maxZ = box.max.z;
}

} // namespace

// ---- Double click ----

bool SceneManagerImpl::setViewMode(int x, int y)
{
    // A double click changes the view only if it misses the rotate gizmo, every model, support and
    // hole, and lands on a face of the frame; any earlier hit returns false with the view
    // unchanged.
    Scene* s = scene();
    const zqmesh::Vector2 point = windowPoint(x, y);
    if (ModelManipulation* gizmo = s->modelManipulation())
        if (gizmo->pickRotateAxis(point) != 0)
            return false;
    PickInfo info;
    if (s->pointPickModel(info, point))
        return false;
    PickInfo support;
    if (s->pointPickSupport(support, point))
        return false;
    PickInfo hole;
    if (s->pointPickHole(hole, point))
        return false;
    ViewMode view = VM_DEFAULT;
    if (!s->pointPickFrame(view, point))
        return false;
    // The frame face found under the point picks the view, through the overload that takes a
    // ViewMode.
    setViewMode(view);
    return true;
}

// ---- Point picks ----

bool SceneManagerImpl::pointPick(UpdateType& update, int x, int y, bool hover)
{
    // Render modes other than the four listed pick nothing but still report true.
    update = UT_NONE;
    const zqmesh::Vector2 point = windowPoint(x, y);
    switch (scene()->renderMode()) {
    case RENDER_MODEL:
        return pointPickModelMode(update, point, hover);
    case RENDER_SUPPORT:
        return pointPickSupportMode(update, point, hover);
    case RENDER_HOLE:
        return pointPickHoleMode(update, point, hover);
    case RENDER_SCAFFOLD:
        return pointPickScaffoldMode(update, point, hover);
    default:
        return true;
    }
}

bool SceneManagerImpl::pointPickModel(UpdateType& update, int x, int y, bool hover)
{
    // Model picking is used whatever the current render mode is.
    update = UT_NONE;
    return pointPickModelMode(update, windowPoint(x, y), hover);
}

// Checks stop at the first nearer hit. The comparison is strict, so an object at exactly the same
// distance does not hide the target.
bool SceneManagerImpl::hiddenBy(const zqmesh::Vector2& point, float distance, bool models, bool supports, bool holes)
{
    Scene* s = scene();
    if (models) {
        PickInfo info;
        if (s->pointPickModel(info, point) && info.distance < distance)
            return true;
    }
    if (supports) {
        PickInfo info;
        if (s->pointPickSupport(info, point) && info.distance < distance)
            return true;
    }
    if (holes) {
        PickInfo info;
        if (s->pointPickHole(info, point) && info.distance < distance)
            return true;
    }
    return false;
}

bool SceneManagerImpl::pointPickModelMode(UpdateType& update, const zqmesh::Vector2& point, bool hover)
{
    Scene* s = scene();
    update = UT_NONE;
    if (ModelManipulation* gizmo = s->modelManipulation()) {
        const int axis = gizmo->pickRotateAxis(point);
        // The ring value survives only on the early return below; otherwise the scene's own update
        // type replaces it at the end.
        update = gizmo->needRereaderRotateCircle() ? UT_ROTATE_RING : UT_NONE;
        // A press on a rotate axis belongs to the gizmo and ends the pick with the selection
        // unchanged; hovering over an axis falls through so highlighting still follows the
        // pointer.
        if (axis != 0 && !hover)
            return true;
    }

    PickInfo result;
    const bool modelHit = s->pointPickModel(result, point);
    bool found = modelHit && result.model;
    if (!found) {
        PickInfo support;
        // A support must lie nearer than what the model pick left in result.distance, and a hole
        // is tried only when no support wins.
        if (s->pointPickSupport(support, point) && support.distance < result.distance) {
            result = support;
            found = true;
        } else {
            PickInfo hole;
            if (s->pointPickHole(hole, point) && hole.distance < result.distance) {
                result = hole;
                found = true;
            }
        }
    }

    bool picked = false;
    // A support or hole stands for its model.
    if (found && (result.model || result.support || result.hole)) {
        if (hover)
            picks()->setHoverObject(result.model);
        else
            picks()->addModel(result.model);
        picked = true;
    } else {
        if (hover)
            picks()->setHoverObject(nullptr);
        // A hit that names no model, such as the cut plane, still counts.
        picked = modelHit;
    }
    // The rotate ring is shown or hidden to match the selection after the pick, and only then is
    // the update type read.
    updateManipulation();
    update = s->updateType();
    return picked;
}

bool SceneManagerImpl::pointPickSupportMode(UpdateType& update, const zqmesh::Vector2& point, bool hover)
{
    update = UT_NONE;
    PickInfo info;
    // A support counts only if no model and no drain hole is hit nearer along the same ray; drain
    // supports are not tested against other supports.
    bool visible = scene()->pointPickSupport(info, point) && info.support &&
                   !hiddenBy(point, info.distance, true, false, false) &&
                   !hiddenBy(point, info.distance, false, false, true);
    if (visible) {
        if (hover)
            picks()->setHoverObject(info.support);
        else
            picks()->addSupport(info.support);
    } else if (hover) {
        picks()->setHoverObject(nullptr);
    }
    // The caller is told to refresh supports even when nothing was hit, so a cleared hover is also
    // redrawn.
    update = UT_SUPPORT;
    return visible;
}

bool SceneManagerImpl::pointPickHoleMode(UpdateType& update, const zqmesh::Vector2& point, bool hover)
{
    update = UT_NONE;
    PickInfo info;
    // Mirror of support picking: a hole is hidden by a nearer model or support, and the update
    // type is always the hole one.
    bool visible = scene()->pointPickHole(info, point) && info.hole &&
                   !hiddenBy(point, info.distance, true, false, false) &&
                   !hiddenBy(point, info.distance, false, true, false);
    if (visible) {
        if (hover)
            picks()->setHoverObject(info.hole);
        else
            picks()->addHole(info.hole);
    } else if (hover) {
        picks()->setHoverObject(nullptr);
    }
    update = UT_HOLE;
    return visible;
}

bool SceneManagerImpl::pointPickScaffoldMode(UpdateType& update, const zqmesh::Vector2& point, bool hover)
{
    Scene* s = scene();
    update = UT_NONE;
    PickInfo info;
    bool found = false;
    // Only a hit that names a column counts. If anything nearer (model, support or hole) covers
    // it, info is reset, so the hover below falls back to whatever the reset value holds.
    if (s->pointPickScaffoldSupport(info, point) && info.column) {
        if (hiddenBy(point, info.distance, true, true, true))
            info = PickInfo();
        else
            found = true;
    }
    // Hovering prefers the column, else the model of the hit; a press adds the model whenever the
    // hit names a model or a support, even if no column was found.
    if (hover) {
        if (info.column)
            picks()->setHoverObject(info.column);
        else
            picks()->setHoverObject(info.model);
    } else if (info.model || info.support) {
        picks()->addModel(info.model);
    }
    update = s->updateType();
    return found;
}

void SceneManagerImpl::updateManipulation()
{
    // Shows the rotate ring exactly when at least one model is picked and a gizmo exists.
    ModelManipulation* gizmo = scene()->modelManipulation();
    if (!gizmo)
        return;
    if (picks()->getModel().empty())
        gizmo->hideRotateCircle();
    else
        gizmo->showRotateCircle();
}

bool SceneManagerImpl::pointPickFrame(UpdateType& update, int x, int y)
{
    ViewMode view = VM_DEFAULT;
    // The face's view mode is found but discarded; only hit and update type reach the caller,
    // unlike the double-click path.
    const bool found = scene()->pointPickFrame(view, windowPoint(x, y));
    update = scene()->updateType();
    return found;
}

// ---- Picking everything, rectangles ----

bool SceneManagerImpl::pickAll(UpdateType& update)
{
    update = UT_NONE;
    // Only model and support modes have a pick-all; other modes report false.
    switch (scene()->renderMode()) {
    case RENDER_MODEL:
        return pickAllModelMode(update);
    case RENDER_SUPPORT:
        return pickAllSupportMode(update);
    default:
        return false;
    }
}

bool SceneManagerImpl::pickAllModelMode(UpdateType& update)
{
    Scene* s = scene();
    update = UT_NONE;
    // Repeats the mode check so a direct call in another mode does nothing.
    if (s->renderMode() != RENDER_MODEL)
        return false;
    const ModelPtrs models = s->getModel(true);
    {
        AddingPicks adding;
        // Already picked models are skipped. The result is true whenever a top-level model exists,
        // even if every one was picked already.
        for (const ModelPtr& model : models)
            if (model && !model->isPicked())
                picks()->addModel(model);
    }
    updateManipulation();
    update = s->updateType();
    return !models.empty();
}

bool SceneManagerImpl::pickAllSupportMode(UpdateType& update)
{
    Scene* s = scene();
    update = UT_NONE;
    if (s->renderMode() != RENDER_SUPPORT)
        return false;
    // The result depends on whether top-level models exist, not on whether any of them has
    // supports.
    const ModelPtrs models = s->getModel(true);
    {
        AddingPicks adding;
        for (const ModelPtr& model : models)
            if (model)
                for (const SupportPtr& support : model->supports())
                    picks()->addSupport(support);
    }
    update = s->updateType();
    return !models.empty();
}

bool SceneManagerImpl::rectanglePick(UpdateType& update, int x0, int y0, int x1, int y1)
{
    Scene* s = scene();
    update = UT_NONE;
    // Held for the whole call, so the add mode is restored on each of the returns below.
    AddingPicks adding;
    const zqmesh::Vector2 a = windowPoint(x0, y0);
    const zqmesh::Vector2 b = windowPoint(x1, y1);
    std::vector<PickInfo> found;
    switch (s->renderMode()) {
    case RENDER_SUPPORT:
        if (!s->rectanglePickSupport(found, a, b) || found.empty())
            return false;
        for (const PickInfo& info : found)
            picks()->addSupport(info.support);
        update = UT_SUPPORT;
        return true;
    case RENDER_MODEL: {
        // Supports are tried only when the rectangle catches no model, so a box around supports
        // alone still selects their models.
        bool any = s->rectanglePick(found, a, b) && !found.empty();
        if (!any)
            any = s->rectanglePickSupport(found, a, b) && !found.empty();
        if (any) {
            // Several supports of one model add it once.
            ModelPtrs added;
            // Deduplication by model: if three supports of model A and one of B are found, A and B
            // are each added once.
            for (const PickInfo& info : found) {
                if (!info.model || std::find(added.begin(), added.end(), info.model) != added.end())
                    continue;
                added.push_back(info.model);
                picks()->addModel(info.model);
            }
            update = UT_MODEL;
        }
        // Runs whether or not anything was caught, so the ring reflects the current selection.
        updateManipulation();
        return any;
    }
    default:
        return false;
    }
}

// ---- Selection ----

void SceneManagerImpl::clearPickedModels()
{
    // Hover is cleared first so no highlight points at an object that is no longer selected.
    picks()->setHoverObject(nullptr);
    picks()->clearModel();
}

void SceneManagerImpl::clearPickedSupports()
{
    picks()->setHoverObject(nullptr);
    picks()->clearSupport();
}

void SceneManagerImpl::clearPickedHoles()
{
    picks()->setHoverObject(nullptr);
    picks()->clearHole();
}

bool SceneManagerImpl::clearFramePickedStatus()
{
    BaseFrame* frame = scene()->baseFrame();
    // False when there is no frame or when the frame reports nothing was reset.
    return frame && frame->resetPickedFrame();
}

bool SceneManagerImpl::clearHighlightStatus()
{
    // Returns whether a hover existed, so the caller can skip a redraw when nothing changed.
    if (!picks()->hoverObject())
        return false;
    picks()->setHoverObject(nullptr);
    return true;
}

ModelPtrs SceneManagerImpl::getPickedModel()
{
    return picks()->getModel();
}

void SceneManagerImpl::toggleModel(ModelPtr model)
{
    // Unlike AddingPicks, this sets the toggle mode and leaves it, so the mode stays toggle
    // afterwards until something sets it again.
    picks()->setPickMode(PICK_TOGGLE);
    picks()->addModel(model);
}

// ---- Print-file previews ----

void SceneManagerImpl::addGcodeModel(const GcodeId& id)
{
    // Without initialize this only reports the operation and returns.
    if (!ready("addGcodeModel"))
        return;
    // The id's kind chooses the source: a GCODE kind looks up a gcode preview, any other kind an
    // SVG one.
    if (id.kind == GcodeId::GCODE)
        scene()->addGcodeModel(PublicFunc::getGcodeFromGcodeId(id));
    else
        scene()->addGcodeModel(PublicFunc::getSvgFromGcodeId(id));
}

int SceneManagerImpl::getGcodeModelType()
{
    // Returns 0 while a gcode preview is loaded and 1 otherwise.
    return scene()->gcodeModel() ? 0 : 1;
}

void SceneManagerImpl::clearGcodeModel()
{
    if (ready("clearGcodeModel"))
        scene()->clearGcodeModel();
}

// ---- Bounds, counts and the build volume ----

bool SceneManagerImpl::hasSlcModel()
{
    // Walks all models, not just the top level, and stops at the first SLC model.
    for (const ModelPtr& model : scene()->getModel(false))
        if (PublicFunc::isSlcModel(model))
            return true;
    return false;
}

int SceneManagerImpl::getModelCount(bool topLevelOnly)
{
    return static_cast<int>(scene()->getModel(topLevelOnly).size());
}

int SceneManagerImpl::getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ,
                                      bool withSupports, bool topLevelOnly)
{
    Scene* s = scene();
    // The box is built only from bracket levels; with no levels it stays invalid and only the
    // count is meaningful.
    zqmesh::AABB box = zqmesh::AABB::invalid;
    const std::vector<ScaffoldInfo>& levels = s->scaffolds();
    if (!levels.empty()) {
        if (topLevelOnly) {
            box = PublicFunc::getModelAABB(levels.back().models, withSupports);
        } else {
            for (const ScaffoldInfo& level : levels) {
                zqmesh::AABB levelBox = PublicFunc::getModelAABB(level.models, withSupports);
                if (levelBox == zqmesh::AABB::invalid)
                    continue;
                // Each level's models are shifted up by the level height: a box spanning z 0 to 3
                // on a level at height 5 becomes 5 to 8 before merging.
                levelBox.translate(zqmesh::Vector3(0, 0, level.height));
                box.merge(levelBox);
            }
        }
    }
    boxOut(box, minX, minY, minZ, maxX, maxY, maxZ);
    // The count comes from the scene's model list, independent of which levels contributed to the
    // box.
    return getModelCount(topLevelOnly);
}

void SceneManagerImpl::getModelAABB(const ModelPtrs& models, float& minX, float& minY, float& minZ, float& maxX,
                                    float& maxY, float& maxZ, bool withSupports)
{
    boxOut(PublicFunc::getModelAABB(models, withSupports), minX, minY, minZ, maxX, maxY, maxZ);
}

bool SceneManagerImpl::getModelImage(QImage& image, int width, int height, bool withSupports, float zoomOffset,
                                     bool transparent, bool withHoles)
{
    Scene* s = scene();
    // The scene takes a zoom factor of one minus the offset, so an offset of 0.2 becomes 0.8.
    image = s->getModelImage(width, height, withSupports, withHoles, 1.0f - zoomOffset, transparent);
    // True when any model exists, whatever the rendered image looks like.
    return !s->getModel(false).empty();
}

bool SceneManagerImpl::isPointAtCenter(const zqmesh::Vector2& point)
{
    // A half-unit square with its edges included: (0.5, -0.3) is at centre, (0.6, 0) is not.
    return point.x >= -0.5f && point.x <= 0.5f && point.y >= -0.5f && point.y <= 0.5f;
}

bool SceneManagerImpl::isBoxInFrame(bool& atCentre, const zqmesh::AABB& box)
{
    // Only the x and y of the box centre decide atCentre; height is ignored.
    const zqmesh::Vector3 centre = box.getCenter();
    atCentre = isPointAtCenter(zqmesh::Vector2(centre.x, centre.y));
    return scene()->isAABBInFrame(box);
}

bool SceneManagerImpl::isModelInFrame(bool& atCentre)
{
    // Covers all models with their supports.
    return isBoxInFrame(atCentre, PublicFunc::getModelAABB(scene()->getModel(false), true));
}

bool SceneManagerImpl::isModelInFrame(bool& atCentre, const ModelPtrs& models)
{
    return isBoxInFrame(atCentre, PublicFunc::getModelAABB(models, true));
}

bool SceneManagerImpl::isGcodeInFrame(bool& atCentre, const GcodeId& id)
{
    // Stays true when no preview matches the id, alongside the false result.
    atCentre = true;
    const PreviewModel* preview = nullptr;
    if (id.kind == GcodeId::GCODE)
        preview = PublicFunc::getGcodeFromGcodeId(id);
    else
        preview = PublicFunc::getSvgFromGcodeId(id);
    if (!preview)
        return false;
    return isBoxInFrame(atCentre, preview->aabb());
}

bool SceneManagerImpl::isGcodeInFrame(bool&)
{
    Scene* s = scene();
    // Prefers a loaded gcode preview, otherwise the SVG preview.
    if (s->gcodeModel())
        return s->isGcodeInFrame(s->gcodeModel());
    return s->isGcodeInFrame(s->svgModel());
}

bool SceneManagerImpl::isModelOnPlatform()
{
    // Only top-level models are checked by default.
    return scene()->isModelOnPlatform(scene()->getModel(true));
}

bool SceneManagerImpl::isModelOnPlatform(const ModelPtrs& models)
{
    return scene()->isModelOnPlatform(models);
}

// ---- Facet highlight ----

bool SceneManagerImpl::highlightPickedFacet(float x, float y)
{
    Scene* s = scene();
    // Outside model mode this returns false without changing what facet is shown.
    if (s->renderMode() != RENDER_MODEL)
        return false;
    PickInfo info;
    // Only a mesh model has a triangle to show: a contour-stack or bracket
    // hit would show an empty one.
    std::shared_ptr<MeshModel> mesh;
    if (s->pointPickModel(info, zqmesh::Vector2(x, y)))
        mesh = PublicFunc::modelToMeshModel(info.model);
    if (!mesh) {
        s->showPickedFacet(false);
        return false;
    }
    s->showPickedFacet(true);
    s->setPickedFacet(info.triangle, mesh);
    return true;
}

// ---- Supports, holes and bracket levels ----

int SceneManagerImpl::getSupportCount(bool topLevelOnly)
{
    // Supports attached to no model are always added, whichever level filter is given.
    const int loose = static_cast<int>(Singleton<DataCache>::instance()->unattachedSupports().size());
    return getModelSupportCount(scene()->getModel(topLevelOnly)) + loose;
}

int SceneManagerImpl::getModelSupportCount(const ModelPtrs& models)
{
    int count = 0;
    for (const ModelPtr& model : models)
        if (model)
            count += static_cast<int>(model->supports().size());
    return count;
}

int SceneManagerImpl::getHoleCount(bool topLevelOnly)
{
    int count = 0;
    for (const ModelPtr& model : scene()->getModel(topLevelOnly))
        if (model)
            count += static_cast<int>(model->holes().size());
    return count;
}

float SceneManagerImpl::getSupportMaxTipSize()
{
    // Tracks whether any support was seen so that a scene without supports reports 0 rather than
    // the starting minimum.
    float largest = FLOAT_MIN;
    bool any = false;
    for (const ModelPtr& model : scene()->getModel(false)) {
        if (!model)
            continue;
        for (const SupportPtr& support : model->supports()) {
            largest = std::max(largest, support->getMaxTipSize());
            any = true;
        }
    }
    return any ? largest : 0.0f;
}

int SceneManagerImpl::getScaffoldCount()
{
    const size_t levels = scene()->scaffolds().size();
    // An empty list still reports one level: the bare plate counts as the first.
    return levels == 0 ? 1 : static_cast<int>(levels);
}

bool SceneManagerImpl::isCurrentScaffoldReady()
{
    const std::vector<ScaffoldInfo>& levels = scene()->scaffolds();
    // Ready when there are no levels, or when the top level has at least one support.
    return levels.empty() || !levels.back().supports.empty();
}

bool SceneManagerImpl::isScaffoldValid()
{
    const std::vector<ScaffoldInfo>& levels = scene()->scaffolds();
    // Every level below the top needs supports; the top may be empty, so zero or one level is
    // always valid.
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].supports.empty())
            return false;
    return true;
}

int SceneManagerImpl::updatePreviewScaffoldPlane(const ScaffoldPlaneParam& param)
{
    Scene* s = scene();
    // The plate keeps its top (height plus thickness); callers speak of the height.
    ScaffoldPlaneParam stored = param;
    // Example: height 10 with thickness 2 is stored as 12, and reading it back subtracts 2 again.
    stored.height = param.height + param.thickness;
    std::shared_ptr<ScaffoldPlane> plate = s->previewScaffoldPlane();
    if (plate) {
        const ScaffoldPlaneParam& held = plate->planeParam();
        const float heldHeight = held.height - held.thickness;
        const std::vector<ScaffoldInfo>& levels = s->scaffolds();
        // A change of more than 0.001 in height while the top level has supports moves those
        // supports through the command manager, so the move can be undone.
        if (std::fabs(heldHeight - param.height) > 0.001f && !levels.empty() && !levels.back().supports.empty())
            Singleton<CommandManager>::instance()->callCommand(
                new ScaffoldInfoUpdateCommand(levels.back().supports, param.height), true);
    } else {
        // The first plate is sized to the frame's x and y, or to zero when no frame exists;
        // creating it issues no command.
        const BaseFrame* frame = s->baseFrame();
        const zqmesh::Vector3 size = frame ? frame->size() : zqmesh::Vector3(0, 0, 0);
        plate = std::make_shared<ScaffoldPlane>(size.x, size.y);
        s->setPreviewScaffoldPlane(plate);
    }
    // The parameters are set on every call, whether the plate was new or existing.
    plate->setPlaneParam(stored);
    return 0;
}

int SceneManagerImpl::getPreviewScaffoldPlaneParam(ScaffoldPlaneParam& param)
{
    const std::shared_ptr<ScaffoldPlane>& plate = scene()->previewScaffoldPlane();
    // Without a preview plate this returns -1 and leaves param untouched.
    if (!plate)
        return -1;
    param = plate->planeParam();
    // Undoes the top-to-height shift made when storing, so callers get back the height they gave.
    param.height -= param.thickness;
    return 0;
}

} // namespace graph
