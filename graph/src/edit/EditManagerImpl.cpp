/*
 * Turns each edit request (adding, deleting, moving, turning, scaling or mirroring models,
 * extruder choice, plane cuts, bracket levels and their columns) into a command object and records
 * it through the shared CommandManager, so that it can be undone and redone. The current state
 * comes from the Scene and PickContainer singletons and is read again on every call. Most
 * picked-model edits first pass canEdit. The class owns a gizmo (m_modelManipulation) and a cut
 * plane (m_cutPlane) and attaches them to the scene or detaches them. Gizmo drags need the order
 * beginDragPickedModel, dragPickedModel, endDragPickedModel, and cut-plane drags need
 * beginDragCutPlane before dragCutPlane; both begin methods write the same start fields.
 */
#include "EditManagerImpl.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

#include "AddCommand.h"
#include "BaseFrame.h"
#include "CommandManager.h"
#include "ExtruderCommand.h"
#include "GraphSingleton.h"
#include "GuardedRun.h"
#include "Maths.h"
#include "MeshModel.h"
#include "MeshBoolean.h"
#include "ModelLayout.h"
#include "MirrorCommand.h"
#include "ModelLayoutCommand.h"
#include "ModelOrientationCommand.h"
#include "MoveCommand.h"
#include "PlaneCut.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "ReplaceModelCommand.h"
#include "RotateCommand.h"
#include "ScaffoldCommand.h"
#include "ScaffoldInfoCommand.h"
#include "ScaleCommand.h"
#include "Scene.h"

namespace graph {

namespace {

// Short accessors for the process-wide singletons. Each call asks the singleton for its instance
// again, so no pointer is kept between calls.
Scene* scene()
{
    return Singleton<Scene>::instance();
}

PickContainer* picks()
{
    return Singleton<PickContainer>::instance();
}

CommandManager* history()
{
    return Singleton<CommandManager>::instance();
}

// The current pick list, by reference. canEdit tests whether it is empty, and most picked-model
// edits pass it straight into their command.
const ModelPtrs& pickedModels()
{
    return picks()->getModel();
}

// The room between the copies and the models already on the plate.
constexpr float kDuplicateSpacing = 3.0f;

// The room kept around models moved to a free place.
constexpr float kLayoutSpacing = 3.0f;

// Width, depth and height of the build volume.
zqmesh::Vector3 plateSize()
{
    // With no base frame the plate is zero in every direction, so the layouts below then work on a
    // 0 x 0 plate.
    const BaseFrame* frame = scene()->baseFrame();
    return frame ? frame->size() : zqmesh::Vector3::zero;
}

// The turn that makes `normal` point straight down: about the horizontal
// axis normal x (0, 0, -1), or about x when the normal is vertical.
void turnDown(const zqmesh::Vector3& normal, zqmesh::Vector3& axis, float& angle)
{
    const zqmesh::Vector3 down(0.0f, 0.0f, -1.0f);
    // Rounding can push the dot product of two unit vectors just past ±1, where acos would give
    // NaN; the clamp keeps the angle finite.
    const float cosine = std::max(-1.0f, std::min(1.0f, normal.dotProduct(down)));
    angle = std::acos(cosine);
    // Example: normal (1, 0, 0) gives cosine 0, angle π/2 and axis (0, 1, 0). Normal (0, 0, 1)
    // gives angle π and axis (0, 0, 0), whose length fails the test below, so x is used.
    axis = zqmesh::Vector3(-normal.y, normal.x, 0.0f);
    const float length = axis.length();
    if (length > 0.001f)
        axis = axis / length;
    else
        axis = zqmesh::Vector3(1.0f, 0.0f, 0.0f);
}

} // namespace

EditManagerImpl::EditManagerImpl()
{
    // Shown only once a plane is placed.
    m_cutPlane.hide();
}

EditManagerImpl::~EditManagerImpl() = default;

// Every edit in this file goes through here, so each one ends up in the shared undo history.
bool EditManagerImpl::record(Command* command)
{
    return history()->callCommand(command, true);
}

// The extruder edits return this after recording. Their result therefore says whether the scene
// has a pending update, not whether the command ran.
bool EditManagerImpl::needsRedraw()
{
    return scene()->updateType() != UT_NONE;
}

// Gate for edits of the picked models: only in model render mode and only with at least one pick.
// mirrorPickedModel checks only the pick list.
bool EditManagerImpl::canEdit() const
{
    return scene()->renderMode() == RENDER_MODEL && !pickedModels().empty();
}

bool EditManagerImpl::isSupportMode() const
{
    return scene()->renderMode() == RENDER_SUPPORT;
}

// ---- Boolean module ----

bool EditManagerImpl::initialize(const QString& path)
{
    // The path is turned into the local file-system encoding with QFile::encodeName before it
    // reaches the boolean library. The library's own init result is returned.
    return zqmesh::MeshBoolean::init(QFile::encodeName(path).toStdString());
}

void EditManagerImpl::uninitialize()
{
    zqmesh::MeshBoolean::uninit();
}

// ---- Models ----

bool EditManagerImpl::addModel(const ModelPtrs& models, ExtruderType extruder, bool pick)
{
    // Only an empty list is refused. Null entries are skipped when the extruder is set and when
    // picking, but they are still handed to AddCommand.
    if (models.empty())
        return false;
    for (const ModelPtr& model : models)
        if (model)
            model->setExtruder(extruder);
    if (pick) {
        PickContainer* selection = picks();
        // The models are picked under PICK_ADD, and the caller's pick mode is restored afterwards,
        // so the mode the user chose is unchanged.
        const PickMode kept = selection->getPickMode();
        selection->setPickMode(PICK_ADD);
        for (const ModelPtr& model : models)
            if (model)
                selection->addModel(model);
        selection->setPickMode(kept);
    }
    record(new AddCommand(models));
    return true;
}

bool EditManagerImpl::deleteModel(const ModelPtrs& models)
{
    if (models.empty())
        return false;
    record(new DeleteCommand(models));
    return true;
}

bool EditManagerImpl::replaceModel(const ModelPtrs& added, const ModelPtrs& removed)
{
    // Only the added list must be non-empty; removed may be empty.
    if (added.empty())
        return false;
    record(new ReplaceModelCommand(added, removed));
    return true;
}

bool EditManagerImpl::centerModel(const ModelPtrs& models)
{
    if (models.empty())
        return false;
    record(new PositionCenterCommand(models));
    return true;
}

bool EditManagerImpl::centerAndPlatformModel(const ModelPtrs& models)
{
    if (models.empty())
        return false;
    record(new PositionCenterAndPlatformCommand(models));
    return true;
}

// Null picks and failed duplicates are skipped, so the result may be shorter than the pick list or
// empty.
ModelPtrs EditManagerImpl::copyPickedModels()
{
    ModelPtrs copies;
    for (const ModelPtr& model : pickedModels()) {
        if (!model)
            continue;
        ModelPtr copy = model->duplicate();
        if (copy)
            copies.push_back(copy);
    }
    return copies;
}

// Returns 0 on success; 1 when editing is not possible or no copy was made; otherwise the non-zero
// code from guardedRun.
int EditManagerImpl::duplicatePickedModel()
{
    if (!canEdit())
        return 1;
    ModelPtrs copies;
    const int failed = guardedRun(GuardKind::Load, [&] {
        copies = copyPickedModels();
        return 0;
    });
    if (failed != 0)
        return failed;
    if (copies.empty())
        return 1;

    // Named only now: a copy that failed above must not use up numbers.
    Scene* s = scene();
    for (const ModelPtr& copy : copies)
        s->setModelFileInfo(copy, copy->pureName(), -1);

    zqmesh::Vector3 offset = zqmesh::Vector3::zero;
    const BaseFrame* frame = s->baseFrame();
    const zqmesh::Vector3 plate = frame ? frame->size() : zqmesh::Vector3::zero;
    // The place is chosen against every model on the plate, the picked originals included, since
    // they stay where they are. z is then zeroed so the copies keep the originals' height.
    ModelLayout(plate.x, plate.y).getOptimalPos(offset, s->getModel(true), pickedModels(), kDuplicateSpacing);
    offset.z = 0.0f;

    for (const ModelPtr& copy : copies) {
        copy->translate(offset, true);
        // Where the copy was made is its starting place: a later reset of
        // its position, rotation or scale brings it back there.
        copy->setInitMatrix(copy->fullTransformedMatrix(false));
        copy->setTransformedMatrix(zqmesh::Matrix4::identity);
    }
    record(new DuplicateCommand(copies));
    return 0;
}

bool EditManagerImpl::deletePickedModel()
{
    if (!canEdit())
        return false;
    // The live pick list itself goes into the command.
    record(new DeleteCommand(pickedModels()));
    return true;
}

// ---- Placement ----

bool EditManagerImpl::translatePickedModel(float x, float y, float z)
{
    if (!canEdit())
        return false;
    record(new MoveCommand(pickedModels(), zqmesh::Vector3(x, y, z)));
    return true;
}

bool EditManagerImpl::rotatePickedModel(float x, float y, float z, float degrees)
{
    if (!canEdit())
        return false;
    // The picked-facet display is switched off before the turn is recorded.
    scene()->showPickedFacet(false);
    // Degrees are turned into radians here. The rotating mode last set through setRotatingMode
    // goes into the command.
    record(new RotateCommand(pickedModels(), zqmesh::Vector3(x, y, z), degrees * zqmesh::Math::deg2Rad,
                             m_modelManipulation.rotatingMode()));
    return true;
}

bool EditManagerImpl::platformPickedModel()
{
    if (!canEdit())
        return false;
    record(new PositionPlatformCommand(pickedModels()));
    return true;
}

bool EditManagerImpl::platformPickedModelInd()
{
    if (!canEdit())
        return false;
    // Same gate and target as platformPickedModel; only the command differs.
    record(new PositionPlatformIndCommand(pickedModels()));
    return true;
}

bool EditManagerImpl::centerPickedModel()
{
    if (!canEdit())
        return false;
    record(new PositionCenterCommand(pickedModels()));
    return true;
}

bool EditManagerImpl::maximizePickedModel(bool uniform, float margin)
{
    if (!canEdit())
        return false;
    const BaseFrame* frame = scene()->baseFrame();
    // Without a base frame the volume is zero. The margin and the uniform flag are passed on
    // unchanged.
    const zqmesh::Vector3 volume = frame ? frame->size() : zqmesh::Vector3::zero;
    record(new ScaleMaximizeCommand(pickedModels(), volume, uniform, margin));
    return true;
}

bool EditManagerImpl::scalePickedModel(float x, float y, float z)
{
    if (!canEdit())
        return false;
    // A zero factor flattens the models for good and a non-finite one breaks
    // them: neither could be undone.
    for (float f : {x, y, z})
        if (!std::isfinite(f) || f == 0.0f)
            return false;
    record(new ScaleCommand(pickedModels(), zqmesh::Vector3(x, y, z)));
    return true;
}

bool EditManagerImpl::resetPickedModelPosition()
{
    if (!canEdit())
        return false;
    record(new PositionResetCommand(pickedModels()));
    return true;
}

bool EditManagerImpl::resetPickedModelRotation()
{
    if (!canEdit())
        return false;
    record(new RotationResetCommand(pickedModels()));
    return true;
}

bool EditManagerImpl::resetPickedModelScale()
{
    if (!canEdit())
        return false;
    record(new ScaleResetCommand(pickedModels()));
    return true;
}

// ---- Extruder ----

bool EditManagerImpl::setPickedModelExtruder(const ExtruderType& extruder)
{
    if (!canEdit())
        return false;
    record(new ExtruderCommand(pickedModels(), extruder));
    return needsRedraw();
}

bool EditManagerImpl::resetPickedModelExtruder()
{
    if (!canEdit())
        return false;
    record(new ExtruderResetCommand(pickedModels()));
    return needsRedraw();
}

bool EditManagerImpl::resetModelExtruder(const ExtruderType& extruder)
{
    // Works on every model in the scene rather than the picks, and checks no render mode.
    const ModelPtrs models = scene()->getModel(true);
    if (models.empty())
        return false;
    record(new ModelExtruderResetCommand(models, extruder));
    return needsRedraw();
}

// ---- Gizmo drags ----

void EditManagerImpl::setDraggingMode(const DraggingMode& mode)
{
    Scene* s = scene();
    // Only move, rotate and scale put the gizmo into the scene. Any other mode clears the gizmo's
    // mode and detaches it.
    if (mode == DM_MOVE || mode == DM_ROTATE || mode == DM_SCALE) {
        s->setModelManipulation(&m_modelManipulation);
        m_modelManipulation.setDraggingMode(mode);
    } else {
        m_modelManipulation.setDraggingMode(DM_NONE);
        s->setModelManipulation(nullptr);
    }
    // The cut plane is attached only in DM_CUT_PLANE mode. Leaving that mode detaches it from the
    // scene but does not hide it, so isShown stays as it was.
    s->setCutPlane(mode == DM_CUT_PLANE ? &m_cutPlane : nullptr);
}

void EditManagerImpl::setRotatingMode(const RotatingMode& mode)
{
    m_modelManipulation.setRotatingMode(mode);
}

DraggingMode EditManagerImpl::getDraggingMode()
{
    return m_modelManipulation.getDraggingMode();
}

// Only the start point is stored here. The gizmo's own drag begins in dragPickedModel once the
// pointer has left this point.
void EditManagerImpl::beginDragPickedModel(int x, int y)
{
    if (m_modelManipulation.getDraggingMode() == DM_NONE)
        return;
    // These start fields are also written by beginDragCutPlane.
    m_dragStartX = x;
    m_dragStartY = y;
    m_dragBegun = false;
}

void EditManagerImpl::dragPickedModel(int x, int y, bool vertical)
{
    // Without a gizmo there is nothing to drag (a caller's slip, ignored).
    if (!canEdit() || m_modelManipulation.getDraggingMode() == DM_NONE)
        return;
    // Example: press at (100, 50). A move reported at (100, 50) begins nothing; the first move to
    // (101, 50) begins the drag at (100, 50). A click without movement never begins one, so
    // endDragPickedModel then does nothing.
    if (!m_dragBegun && (x != m_dragStartX || y != m_dragStartY)) {
        m_modelManipulation.beginDrag(
            zqmesh::Vector2(static_cast<float>(m_dragStartX), static_cast<float>(m_dragStartY)));
        m_dragBegun = true;
    }
    m_modelManipulation.drag(zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y)), vertical);
}

void EditManagerImpl::getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third)
{
    // Without a gizmo mode the three outputs are left as the caller passed them.
    if (m_modelManipulation.getDraggingMode() == DM_NONE)
        return;
    const std::array<TextInfo, 3>& texts = m_modelManipulation.dragTexts();
    first = texts[0];
    second = texts[1];
    third = texts[2];
}

void EditManagerImpl::endDragPickedModel()
{
    // endDrag runs only for a drag that really began. The flag is cleared so that a second end
    // call does nothing.
    if (m_modelManipulation.getDraggingMode() == DM_NONE || !m_dragBegun)
        return;
    m_modelManipulation.endDrag();
    m_dragBegun = false;
}

// ---- Undo history ----

bool EditManagerImpl::canUndo()
{
    return history()->canUndo();
}

bool EditManagerImpl::canRedo()
{
    return history()->canRedo();
}

bool EditManagerImpl::undo()
{
    // Undo is refused in preview mode. After it, the gizmo is updated whether or not anything was
    // undone, so it follows the models' restored place.
    if (scene()->renderMode() == RENDER_PREVIEW)
        return false;
    const bool done = history()->undo();
    m_modelManipulation.update();
    return done;
}

bool EditManagerImpl::redo()
{
    // Same preview-mode refusal and gizmo update as undo.
    if (scene()->renderMode() == RENDER_PREVIEW)
        return false;
    const bool done = history()->redo();
    m_modelManipulation.update();
    return done;
}

// ---- The picked models ----

int EditManagerImpl::getPickedModelCount()
{
    return static_cast<int>(pickedModels().size());
}

// Returns the pick count, or 0 with the outputs untouched when editing is not possible. Example: a
// box from (-5, -5, 0) to (5, 5, 20) gives 10, 10 and 20.
int EditManagerImpl::getPickedModelSize(float& x, float& y, float& z)
{
    if (!canEdit())
        return 0;
    const zqmesh::AABB box = picks()->getModelAABB();
    const zqmesh::Vector3 size = box.max - box.min;
    x = size.x;
    y = size.y;
    z = size.z;
    return getPickedModelCount();
}

// x and y are the centre of the picked box and z is its bottom. The box from (-5, -5, 0) to (5, 5,
// 20) gives (0, 0, 0).
int EditManagerImpl::getPickedModelPosition(float& x, float& y, float& z)
{
    if (!canEdit())
        return 0;
    const zqmesh::AABB box = picks()->getModelAABB();
    x = 0.5f * (box.min.x + box.max.x);
    y = 0.5f * (box.min.y + box.max.y);
    z = box.min.z;
    return getPickedModelCount();
}

// Sums the supports of every non-null pick. Unlike the size and position queries, it has no
// canEdit gate.
int EditManagerImpl::getPickedModelSupportCount()
{
    size_t count = 0;
    for (const ModelPtr& model : pickedModels())
        if (model)
            count += model->supports().size();
    return static_cast<int>(count);
}

// ---- Whole models: orientation, arrangement, levelling, mirroring ----

bool EditManagerImpl::orientModel(float x, float y, bool& hasSupport)
{
    // hasSupport is cleared first and is set only when the hit model already has supports. The
    // caller can use it to tell that refusal from a miss.
    hasSupport = false;
    Scene* s = scene();
    s->showPickedFacet(false);
    PickInfo hit;
    // The screen point is cut down to whole pixels before picking; 120.7 becomes 120.
    if (!s->pointPickModel(hit, zqmesh::Vector2(static_cast<float>(static_cast<int>(x)),
                                                static_cast<float>(static_cast<int>(y)))))
        return false;
    // Only the cut plane was hit: nothing turns.
    if (!hit.model)
        return false;
    if (!hit.model->supports().empty()) {
        hasSupport = true;
        return false;
    }
    // Only a mesh has faces to turn down.
    const std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(hit.model);
    if (!mesh)
        return false;
    zqmesh::Vector3 axis;
    float angle = 0.0f;
    turnDown(hit.normal, axis, angle);
    // The turn brings the hit face's normal straight down, and hit.point is passed with the axis
    // and angle.
    record(new ModelOrientationCommand(mesh, axis, angle, hit.point));
    return true;
}

bool EditManagerImpl::layoutModels(float spacing, LayoutType type)
{
    // Arranges every model in the scene, not only the picks, on the plate's width and depth.
    const ModelPtrs models = scene()->getModel(true);
    if (models.empty())
        return false;
    const zqmesh::Vector3 plate = plateSize();
    record(new ModelLayoutCommand(models, plate.x, plate.y, type, spacing));
    return true;
}

void EditManagerImpl::clearCommandStack()
{
    history()->clearCommand();
}

// ---- The cut plane ----

bool EditManagerImpl::addCutPlane(float x1, float y1, float x2, float y2)
{
    // Two screen points define the plane, through getCutPlane. It is refused outside model render
    // mode.
    if (scene()->renderMode() != RENDER_MODEL)
        return false;
    // The caller redraws only on true.
    addCutPlane(getCutPlane(x1, y1, x2, y2));
    return true;
}

bool EditManagerImpl::addCutPlane(CutPlaneType type)
{
    zqmesh::Vector3 normal;
    switch (type) {
    case CPT_AXIS_X:
        normal = zqmesh::Vector3(1.0f, 0.0f, 0.0f);
        break;
    case CPT_AXIS_Y:
        normal = zqmesh::Vector3(0.0f, 1.0f, 0.0f);
        break;
    case CPT_AXIS_Z:
        normal = zqmesh::Vector3(0.0f, 0.0f, 1.0f);
        break;
    default:
        return false;
    }
    // The plane goes through the centre of the picked models' box. Example: CPT_AXIS_Z with centre
    // (0, 0, 12) gives d = -12, the plane z = 12.
    const zqmesh::Vector3 centre = picks()->getModelAABB().getCenter();
    addCutPlane(zqmesh::Plane(normal, -normal.dotProduct(centre)));
    return true;
}

void EditManagerImpl::addCutPlane(const zqmesh::Plane& plane)
{
    // The plane is set, bounded by the picked box, shown and attached to the scene, whatever the
    // current dragging mode is.
    m_cutPlane.update(plane);
    m_cutPlane.setCutAABB(picks()->getModelAABB());
    m_cutPlane.show();
    scene()->setCutPlane(&m_cutPlane);
}

zqmesh::Plane EditManagerImpl::getCutPlane(float x1, float y1, float x2, float y2) const
{
    const Scene* s = scene();
    const int ix1 = static_cast<int>(x1), iy1 = static_cast<int>(y1);
    // p1 and p2 lie at depth 0 under the two screen points, and p3 lies at depth 0.5 under the
    // first. The plane therefore holds the drawn line and the viewing direction.
    zqmesh::Vector3 p1 = s->viewportToScene(ix1, iy1, 0.0f);
    zqmesh::Vector3 p2 = s->viewportToScene(static_cast<int>(x2), static_cast<int>(y2), 0.0f);
    zqmesh::Vector3 p3 = s->viewportToScene(ix1, iy1, 0.5f);
    // The points are lowered by the top bracket level's height before the plane is built.
    const float floor = s->topScaffoldHeight();
    p1.z -= floor;
    p2.z -= floor;
    p3.z -= floor;
    zqmesh::Vector3 n = zqmesh::Math::calculateFaceNormal(p1, p2, p3);
    const float length = n.length();
    if (length > 0.0f)
        n = n / length;
    // The normal is flipped so that its x part is never negative. Example: (-0.6, 0, 0.8) becomes
    // (0.6, 0, -0.8), so a line drawn in either direction gives the same plane.
    if (n.dotProduct(zqmesh::Vector3(1.0f, 0.0f, 0.0f)) < 0.0f)
        n = -n;
    return zqmesh::Plane(n, -n.dotProduct(p1));
}

bool EditManagerImpl::removeCutPlane()
{
    m_cutPlane.hide();
    scene()->setCutPlane(nullptr);
    return true;
}

bool EditManagerImpl::getCutPlaneInfo(float& nx, float& ny, float& nz, float& distance)
{
    if (!m_cutPlane.isShown())
        return false;
    const zqmesh::Plane& plane = m_cutPlane.plane();
    nx = plane.normal.x;
    ny = plane.normal.y;
    nz = plane.normal.z;
    // The plane keeps n·p + d = 0, so -d is n·p for any point on it. setCutPlaneDistance turns it
    // back: distance 12 gives d = -12.
    distance = -plane.d;
    return true;
}

bool EditManagerImpl::setCutPlaneDistance(float distance)
{
    if (!m_cutPlane.isShown())
        return false;
    m_cutPlane.update(m_cutPlane.plane().normal, -distance);
    return true;
}

// Cuts each mesh model in models by the current cut plane into two halves. Returns 0, 0 at once
// for an empty list, or guardedRun's code. newModels and cutModels receive their lists by swap
// only after every model has been handled, so their old contents are replaced, not added to.
int EditManagerImpl::cutModel(ModelPtrs& newModels, ModelPtrs& cutModels, const ModelPtrs& models, bool keepPlace,
                              void (*callback)(int, void*), void* user)
{
    if (models.empty())
        return 0;
    return guardedRun(GuardKind::Load, [&]() -> int {
        const zqmesh::AABB box = PublicFunc::getModelAABB(models, true);
        // The spread is 10% of the diagonal of the models' box. Example: normal (1, 0, 0) and
        // diagonal 50 give s = 5 and t = (5, 0, 0), so one half moves +5 in x and the other -5.
        // Normal (0, 0, 1) gives t = (s, s, 0).
        const float s = 0.1f * (box.max - box.min).length();
        const zqmesh::Plane plane = m_cutPlane.plane();
        const zqmesh::Vector3& n = plane.normal;
        const zqmesh::Vector3 t(s * (n.x + n.z), s * (n.y + n.z), 0.0f);
        const zqmesh::Matrix4 apart = zqmesh::Matrix4::translation(t);
        const zqmesh::Matrix4 back = zqmesh::Matrix4::translation(-t);
        // Each model gets an equal share of the progress range 0 to 100. With 3 models, step 33
        // gives 0–33, 33–66 and 66–99.
        const int step = 100 / static_cast<int>(models.size());

        Scene* sc = scene();
        PlaneCut cutter;
        ModelPtrs halves;
        ModelPtrs sources;
        for (size_t j = 0; j < models.size(); ++j) {
            const int first = static_cast<int>(j) * step;
            cutter.setCallBack(callback, user, first, first + step);
            // Only meshes can be cut; other models are left out like models
            // the plane misses.
            const std::shared_ptr<MeshModel> source = PublicFunc::modelToMeshModel(models[j]);
            if (!source || !source->getModelMesh())
                continue;
            const zqmesh::Matrix4 m = source->fullTransformedMatrix(false);
            // The plane is taken into the model's own space with its full transform, because the
            // mesh is cut in that space.
            const zqmesh::Plane local = PublicFunc::transformPlane(plane, m);
            const float nn = local.normal.dotProduct(local.normal);
            // A zero normal, or one with NaN parts (whose comparison is false), skips the model.
            if (!(nn > 0.0f))
                continue;
            // The point of the plane nearest the origin. Example: normal (0, 0, 2) with d = -4
            // gives nn = 4 and point (0, 0, 2), and 4 - 4 = 0.
            const zqmesh::Vector3 point = local.normal * (-local.d / nn);
            auto a = std::make_shared<zqmesh::Mesh>();
            auto b = std::make_shared<zqmesh::Mesh>();
            // A crack (an open input) still gives halves, marked faulty so
            // that they can be repaired.
            const bool sound = cutter.cutMesh(*source->getModelMesh(), point, local.normal, *a, *b);
            if (!a->isValid() || !b->isValid())
                continue;
            const std::pair<std::shared_ptr<zqmesh::Mesh>, const zqmesh::Matrix4*> parts[2] = {{a, &apart},
                                                                                              {b, &back}};
            for (const auto& part : parts) {
                auto half = std::make_shared<MeshModel>(part.first);
                // With keepPlace, both halves keep the source's full transform; otherwise each is
                // combined with its own spread offset. The halves take the source's extruder and a
                // file name built from its name.
                half->setInitMatrix(keepPlace ? m : *part.second * m);
                half->clearDirtyFlag();
                half->setExtruder(source->extruder());
                if (!sound)
                    half->setErrorFlag(EF_DEFECTS);
                sc->setModelFileInfo(half, source->pureName(), -1);
                halves.push_back(half);
            }
            // Only a model cut into two valid halves is listed among the cut sources.
            sources.push_back(models[j]);
        }
        newModels.swap(halves);
        cutModels.swap(sources);
        return 0;
    });
}

// The screen point is projected at the depth of the picked box's centre. The result is the d the
// cut plane would have if it passed through that point.
float EditManagerImpl::cutPlaneOffsetAt(float x, float y) const
{
    const Scene* s = scene();
    const zqmesh::Vector3 centre = picks()->getModelAABB().getCenter();
    const float depth = s->sceneToViewport(centre).z;
    const zqmesh::Vector3 p = s->viewportToScene(static_cast<int>(x), static_cast<int>(y), depth);
    return -m_cutPlane.plane().normal.dotProduct(p);
}

bool EditManagerImpl::beginDragCutPlane(float x, float y)
{
    if (!m_cutPlane.isShown())
        return false;
    m_dragStartX = static_cast<int32_t>(x);
    m_dragStartY = static_cast<int32_t>(y);
    // The offset at the press point is the reference for dragCutPlane's first move.
    m_cutPlaneDragOffset = cutPlaneOffsetAt(x, y);
    // The result tells the caller whether the plane is picked at the time of the press.
    return m_cutPlane.isPicked();
}

bool EditManagerImpl::dragCutPlane(float x, float y)
{
    if (!m_cutPlane.isShown())
        return false;
    const float offset = cutPlaneOffsetAt(x, y);
    const zqmesh::Plane& plane = m_cutPlane.plane();
    // The plane moves by the change since the last move, so it does not jump to the pointer.
    // Example: an offset of -10 at the last move and -12 now lowers d by 2.
    m_cutPlane.update(plane.normal, plane.d + (offset - m_cutPlaneDragOffset));
    m_cutPlaneDragOffset = offset;
    return true;
}

// No drag state is left to clear; beginDragCutPlane sets the reference offset again.
bool EditManagerImpl::endDragCutPlane()
{
    return true;
}

// Turns the normal of the mesh's maxPlane straight down. Returns -1 for a model that is not a
// mesh, has no mesh data or has a zero normal, and 0 once the command is recorded.
int EditManagerImpl::levelModel(const ModelPtr& model)
{
    const std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(model);
    if (!mesh || !mesh->getModelMesh())
        return -1;
    const zqmesh::Vector3 normal = mesh->getModelMesh()->maxPlane().normal;
    if (normal == zqmesh::Vector3::zero)
        return -1;
    zqmesh::Vector3 axis;
    float angle = 0.0f;
    turnDown(normal, axis, angle);
    record(new LevelModelCommand(mesh, axis, angle));
    return 0;
}

int EditManagerImpl::layoutModel(const ModelPtrs& models)
{
    if (models.empty())
        return -1;
    ModelPtrs others;
    // All models in the scene except the ones being moved count as obstacles.
    for (const ModelPtr& model : scene()->getModel(true))
        if (std::find(models.begin(), models.end(), model) == models.end())
            others.push_back(model);
    const zqmesh::Vector3 plate = plateSize();
    zqmesh::Vector3 offset = zqmesh::Vector3::zero;
    ModelLayout(plate.x, plate.y).getOptimalPos(offset, others, models, kLayoutSpacing);
    // Returns -1 when the offset is within 0.001 on every axis, for example (0.0005, 0, 0).
    // Nothing is recorded then.
    if (std::fabs(offset.x) <= 0.001f && std::fabs(offset.y) <= 0.001f && std::fabs(offset.z) <= 0.001f)
        return -1;
    record(new MoveCommand(models, offset));
    return 0;
}

int EditManagerImpl::mirrorPickedModel(AxisType axis)
{
    // Only an empty pick list is refused; the render mode is not checked here.
    if (pickedModels().empty())
        return -1;
    record(new MirrorCommand(pickedModels(), axis));
    return 0;
}

// ---- Bracket levels ----

int EditManagerImpl::addScaffold(const ScaffoldPlaneParam& param)
{
    return addScaffoldPlane(param);
}

int EditManagerImpl::removeScaffold(int index)
{
    Scene* s = scene();
    const std::vector<ScaffoldInfo>& levels = s->scaffolds();
    const int count = static_cast<int>(levels.size());
    // Only an index strictly between the first and last level is rejected. Example with 4 levels:
    // index 1 or 2 fails, while 0, 3, a negative index or one out of range all remove the top
    // level.
    if (index > 0 && index < count - 1) {
        std::printf("unsupport removeScaffold index (%i)\n", index);
        return -1;
    }
    // The build plate is no bracket level: removing it would take every
    // model with it.
    if (count <= 1)
        return -1;
    const ScaffoldInfo& top = levels.back();
    // A top level with no models, plane or columns is left in place, and 0 is returned with
    // nothing recorded.
    if (top.models.empty() && !top.plane && top.supports.empty())
        return 0;
    record(new ScaffoldRemoveCommand(-1));
    return 0;
}

int EditManagerImpl::duplicateScaffold(int index)
{
    Scene* s = scene();
    const std::shared_ptr<ScaffoldPlane> preview = s->previewScaffoldPlane();
    const std::vector<ScaffoldInfo>& levels = s->scaffolds();
    if (!preview || levels.empty()) {
        std::printf("duplicateScaffold: nothing to duplicate\n");
        return -1;
    }
    return guardedRun(GuardKind::Load, [&]() -> int {
        const int count = static_cast<int>(levels.size());
        // The source is levels[index] for 1 ≤ index < count, otherwise the top level.
        const ScaffoldInfo& source = index >= 1 && index < count ? levels[index] : levels.back();
        ScaffoldInfo level = source;
        // Example: a source at height 20 with a preview height of 5 gives a new level at 25.
        level.height = source.height + preview->planeParam().height;
        if (source.plane) {
            level.plane = std::make_shared<ScaffoldPlane>(*source.plane);
        } else {
            level.plane = std::make_shared<ScaffoldPlane>(*preview);
            ScaffoldPlaneParam param = preview->planeParam();
            // The height lives in the level, so the plate copied from the preview gets height 0.
            param.height = 0.0f;
            level.plane->setPlaneParam(param);
        }
        for (ModelPtr& model : level.models)
            model = model->duplicate();
        // The level gets its own copies of the models and columns. Models whose duplicate came
        // back null are dropped.
        level.models.erase(std::remove(level.models.begin(), level.models.end(), nullptr), level.models.end());
        for (std::shared_ptr<ScaffoldSupport>& column : level.supports)
            column = std::make_shared<ScaffoldSupport>(*column);
        record(new ScaffoldAddCommand(level));
        return 0;
    });
}

int EditManagerImpl::addScaffoldPlane(const ScaffoldPlaneParam& param)
{
    Scene* s = scene();
    // At least one level must already exist, otherwise -1 is returned.
    if (s->scaffolds().empty()) {
        std::printf("addScaffoldPlane; no need to add plane\n");
        return -1;
    }
    ScaffoldInfo level;
    // The gap is carried by the level's height, not by the plate.
    level.height = s->topScaffoldHeight() + param.height + param.thickness;
    const zqmesh::Vector3 plate = plateSize();
    // The new plate is as wide and deep as the build plate.
    level.plane = std::make_shared<ScaffoldPlane>(plate.x, plate.y);
    ScaffoldPlaneParam onLevel = param;
    onLevel.height = 0.0f;
    level.plane->setPlaneParam(onLevel);
    record(new ScaffoldAddCommand(level));
    return 0;
}

int EditManagerImpl::removeScaffoldPlane()
{
    // Removes the plate of the top level and returns -1 when it has none.
    const std::shared_ptr<ScaffoldPlane> plate = scene()->scaffoldPlane();
    if (!plate) {
        std::printf("removeScaffoldPlane: no plane in top scaffold\n");
        return -1;
    }
    record(new ScaffoldInfoRemoveCommand(plate));
    return 0;
}

int EditManagerImpl::updateScaffoldPlane(const ScaffoldPlaneParam& param)
{
    const std::shared_ptr<ScaffoldPlane> plate = scene()->scaffoldPlane();
    if (!plate) {
        std::printf("no plane in top scaffold\n");
        return -1;
    }
    // A new plate takes the parameters, so that the undo can put back the
    // one that still holds the previous ones.
    auto updated = std::make_shared<ScaffoldPlane>(*plate);
    updated->setPlaneParam(param);
    record(new ScaffoldInfoAddCommand(updated));
    return 0;
}

int EditManagerImpl::addScaffoldSupport(int x, int y, const ScaffoldSupportParam& param, bool preview)
{
    Scene* s = scene();
    // The screen point is projected onto the horizontal plane at the top level's height.
    const zqmesh::Vector3 p =
        s->getPointOnXYPlane(zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y)), s->topScaffoldHeight(),
                             false)
            .point;
    const zqmesh::Vector3 plate = plateSize();
    constexpr float kEdge = 0.01f;
    const float halfW = 0.5f * plate.x, halfD = 0.5f * plate.y;
    const std::shared_ptr<ScaffoldSupport>& shown = s->previewScaffoldSupport();
    // Points outside the plate, plus 0.01, hide the preview and return 0. Example: a 200 x 200
    // plate allows x and y from -100.01 to 100.01. NaN coordinates fail the test too.
    if (!(p.x >= -halfW - kEdge && p.x <= halfW + kEdge && p.y >= -halfD - kEdge && p.y <= halfD + kEdge)) {
        if (shown)
            shown->hide();
        return 0;
    }
    // The foot is put at z 0.
    const zqmesh::Vector3 foot(p.x, p.y, 0.0f);
    // The preview column is created once and then reused; preview moves are never recorded.
    if (preview) {
        if (!s->previewScaffoldSupport())
            s->setPreviewScaffoldSupport(std::make_shared<ScaffoldSupport>());
        const std::shared_ptr<ScaffoldSupport>& column = s->previewScaffoldSupport();
        column->setSupportParam(param);
        column->setPosition(foot);
        column->show();
        return 0;
    }
    auto column = std::make_shared<ScaffoldSupport>();
    column->setSupportParam(param);
    column->setPosition(foot);
    record(new ScaffoldInfoAddCommand(column));
    return 0;
}

int EditManagerImpl::removeScaffoldSupport(int x, int y)
{
    PickInfo hit;
    // -1 when the pick misses. A hit without a column returns 0 with nothing recorded.
    if (!scene()->pointPickScaffoldSupport(hit, zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y))))
        return -1;
    if (hit.column)
        record(new ScaffoldInfoRemoveCommand(hit.column));
    return 0;
}

int EditManagerImpl::clearScaffoldSupport()
{
    Scene* s = scene();
    // Returns 0 whether or not there were columns; one command removes all of them.
    if (s->scaffordSupports().empty())
        return 0;
    record(new ScaffoldInfoRemoveCommand(nullptr, s->scaffordSupports()));
    return 0;
}

} // namespace graph
