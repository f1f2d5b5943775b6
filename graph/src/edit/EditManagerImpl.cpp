#include "EditManagerImpl.h"

#include <QFile>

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
#include "Maths.h"
#include "MeshBoolean.h"
#include "ModelLayout.h"
#include "MoveCommand.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "ReplaceModelCommand.h"
#include "RotateCommand.h"
#include "ScaleCommand.h"
#include "Scene.h"

namespace graph {

namespace {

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

const ModelPtrs& pickedModels()
{
    return picks()->getModel();
}

// The room between the copies and the models already on the plate.
constexpr float kDuplicateSpacing = 3.0f;

} // namespace

EditManagerImpl::EditManagerImpl() = default;

EditManagerImpl::~EditManagerImpl() = default;

bool EditManagerImpl::record(Command* command)
{
    return history()->callCommand(command, true);
}

bool EditManagerImpl::needsRedraw()
{
    return scene()->updateType() != UT_NONE;
}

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
    return zqmesh::MeshBoolean::init(QFile::encodeName(path).toStdString());
}

void EditManagerImpl::uninitialize()
{
    zqmesh::MeshBoolean::uninit();
}

// ---- Models ----

bool EditManagerImpl::addModel(const ModelPtrs& models, ExtruderType extruder, bool pick)
{
    if (models.empty())
        return false;
    for (const ModelPtr& model : models)
        if (model)
            model->setExtruder(extruder);
    if (pick) {
        PickContainer* selection = picks();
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

int EditManagerImpl::duplicatePickedModel()
{
    if (!canEdit())
        return 1;
    ModelPtrs copies;
    try {
        copies = copyPickedModels();
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        std::printf("Unknown Error: %s\n", e.what());
        return 3;
    } catch (...) {
        std::printf("Unknown Error!\n");
        return 1;
    }
    if (copies.empty())
        return 1;

    // Named only now: a copy that failed above must not use up numbers.
    Scene* s = scene();
    for (const ModelPtr& copy : copies)
        s->setModelFileInfo(copy, copy->pureName(), -1);

    zqmesh::Vector3 offset = zqmesh::Vector3::zero;
    const BaseFrame* frame = s->baseFrame();
    const zqmesh::Vector3 plate = frame ? frame->size() : zqmesh::Vector3::zero;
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
    scene()->showPickedFacet(false);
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
    if (mode == DM_MOVE || mode == DM_ROTATE || mode == DM_SCALE) {
        s->setModelManipulation(&m_modelManipulation);
        m_modelManipulation.setDraggingMode(mode);
    } else {
        m_modelManipulation.setDraggingMode(DM_NONE);
        s->setModelManipulation(nullptr);
    }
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

void EditManagerImpl::beginDragPickedModel(int x, int y)
{
    if (m_modelManipulation.getDraggingMode() == DM_NONE)
        return;
    m_dragStartX = x;
    m_dragStartY = y;
    m_dragBegun = false;
}

void EditManagerImpl::dragPickedModel(int x, int y, bool vertical)
{
    // Without a gizmo there is nothing to drag (a caller's slip, ignored).
    if (!canEdit() || m_modelManipulation.getDraggingMode() == DM_NONE)
        return;
    if (!m_dragBegun && (x != m_dragStartX || y != m_dragStartY)) {
        m_modelManipulation.beginDrag(
            zqmesh::Vector2(static_cast<float>(m_dragStartX), static_cast<float>(m_dragStartY)));
        m_dragBegun = true;
    }
    m_modelManipulation.drag(zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y)), vertical);
}

void EditManagerImpl::getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third)
{
    if (m_modelManipulation.getDraggingMode() == DM_NONE)
        return;
    const std::array<TextInfo, 3>& texts = m_modelManipulation.dragTexts();
    first = texts[0];
    second = texts[1];
    third = texts[2];
}

void EditManagerImpl::endDragPickedModel()
{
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
    if (scene()->renderMode() == RENDER_PREVIEW)
        return false;
    const bool done = history()->undo();
    m_modelManipulation.update();
    return done;
}

bool EditManagerImpl::redo()
{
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

int EditManagerImpl::getPickedModelSupportCount()
{
    size_t count = 0;
    for (const ModelPtr& model : pickedModels())
        if (model)
            count += model->supports().size();
    return static_cast<int>(count);
}

} // namespace graph
