// The facade's edits: models, gizmo drags, undo, bracket levels, drain holes,
// the cut plane and the project. Each takes the scene gate first, so that no
// edit changes the scene while a long operation reads it on the task thread.

#include "GraphMgr.h"

#include "ModelManager.h"
#include "SceneManager.h"

// ---- Models ----

bool GraphMgr::movePickedModel(float x, float y, float z)
{
    // The gate converts to false when it is not granted, and the method then returns false before
    // the edit manager is called, so the scene and its listeners stay as they were. The same guard
    // opens every gated edit below. The edit runs, and its signals go out, while this scope still
    // holds the gate.
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->translatePickedModel(x, y, z))
        return false;
    // Signals go out only after the edit manager reports success. Here, as in most edits,
    // sceneUpdated comes last, after the more specific signals.
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::rotatePickedModel(float x, float y, float z, float degrees)
{
    SceneGate::Editing edit(m_gate);
    // The edit manager gets the axis as x, y, z, together with the angle in degrees, unchanged.
    if (!edit || !m_editMgr->rotatePickedModel(x, y, z, degrees))
        return false;
    // A turn changes the picked models' box: the position and size panels follow.
    emit pickedModelMoved();
    emit pickedModelRotated();
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::scalePickedModel(float x, float y, float z)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->scalePickedModel(x, y, z))
        return false;
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::mirrorPickedModel(graph::AxisType axis)
{
    SceneGate::Editing edit(m_gate);
    // Here the edit manager returns an int, with 0 meaning success, and any other value makes this
    // method return false. The same rule holds wherever this file compares a call with 0.
    if (!edit || m_editMgr->mirrorPickedModel(axis) != 0)
        return false;
    // Mirroring sends no picked-model signal, only the project and scene ones.
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::setPickedModelExtruder(graph::ExtruderType type)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->setPickedModelExtruder(type))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

// Unlike the edits above, this method and the resets that follow return nothing, so the caller
// cannot tell a refused gate or a failed edit from a success.
void GraphMgr::centerPickedModel()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->centerPickedModel())
        return;
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onPlatformPickedModel()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->platformPickedModel())
        return;
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onPlatformPickedModelInd()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->platformPickedModelInd())
        return;
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::maximizePickedModel()
{
    SceneGate::Editing edit(m_gate);
    // The two arguments are passed as they stand. A success changes the size, so only the scale
    // signal goes out before the project and scene ones.
    if (!edit || !m_editMgr->maximizePickedModel(true, 0.0f))
        return;
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::resetPickedModelPos()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->resetPickedModelPosition())
        return;
    emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::resetPickedModelRotation()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->resetPickedModelRotation())
        return;
    // Resetting the rotation also sends the scale signal, because a turn changes the picked
    // models' box.
    emit pickedModelRotated();
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::resetPickedModelSize()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->resetPickedModelScale())
        return;
    emit pickedModelScaled();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::resetPickedModelExtruder()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->resetPickedModelExtruder())
        return;
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::resetModelExtruder()
{
    SceneGate::Editing edit(m_gate);
    // Unlike resetPickedModelExtruder, this passes kDefaultColour to the edit manager's model-wide
    // reset.
    if (!edit || !m_editMgr->resetModelExtruder(kDefaultColour))
        return;
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::duplicatePickedModel()
{
    SceneGate::Editing edit(m_gate);
    // 0 means success. A copy changes the model count, so modelCntChanged goes out first.
    if (!edit || m_editMgr->duplicatePickedModel() != 0)
        return;
    emit modelCntChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::deletePickedModel()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->deletePickedModel())
        return;
    // Both the count signal and the pick signal go out, so listeners re-read the model list and
    // the picks.
    emit modelCntChanged();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

bool GraphMgr::deleteModelList(const graph::ModelPtrs& models)
{
    SceneGate::Editing edit(m_gate);
    // The list is passed whole. If the edit manager returns false, nothing is emitted and this
    // method returns false.
    if (!edit || !m_editMgr->deleteModel(models))
        return false;
    emit modelCntChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::centerAndPlatformModelList(const graph::ModelPtrs& models)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->centerAndPlatformModel(models))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::layoutModelList(const graph::ModelPtrs& models)
{
    SceneGate::Editing edit(m_gate);
    // layoutModel on a list returns an int, with 0 for success, while layoutModels with a spacing
    // returns a bool.
    if (!edit || m_editMgr->layoutModel(models) != 0)
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::layoutModel(float spacing, graph::LayoutType type)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->layoutModels(spacing, type))
        return false;
    // The picked face no longer lies where it was shown.
    m_sceneMgr->showPickedFacet(false);
    // pickedModelMoved goes out only when at least one model is picked. With no pick, the move
    // signal is skipped and the project and scene signals still go out.
    if (m_editMgr->getPickedModelCount() > 0)
        emit pickedModelMoved();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::levelModel(const graph::ModelPtr& model)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->levelModel(model) != 0)
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::snapModel(int x, int y, bool& refused)
{
    SceneGate::Editing edit(m_gate);
    // When the gate is refused, refused is set to false here. Otherwise it is handed to
    // orientModel by reference.
    if (!edit) {
        refused = false;
        return false;
    }
    // The screen point arrives as ints and is passed on as floats. If orientModel returns false,
    // this method returns false and sends no signal.
    if (!m_editMgr->orientModel(static_cast<float>(x), static_cast<float>(y), refused))
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

// ---- Gizmo drags ----

void GraphMgr::setDraggingMode(graph::DraggingMode mode)
{
    // The mode setters and beginDragPickedModel take no gate and send no signal. They only pass
    // the value on to the edit manager.
    m_editMgr->setDraggingMode(mode);
}

void GraphMgr::setRotatingMode(graph::RotatingMode mode)
{
    m_editMgr->setRotatingMode(mode);
}

void GraphMgr::beginDragPickedModel(int x, int y)
{
    m_editMgr->beginDragPickedModel(x, y);
}

bool GraphMgr::dragPickedModel(int x, int y, bool flag)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // Nothing from dragPickedModel is checked here. Once the gate is granted, the signals go out
    // and true is returned.
    m_editMgr->dragPickedModel(x, y, flag);
    // The signals follow the current dragging mode. DM_MOVE sends the move signal, DM_ROTATE sends
    // rotate and scale because a turn changes the box, DM_SCALE sends scale, and any other mode
    // sends only the project and scene signals below.
    switch (m_editMgr->getDraggingMode()) {
    case graph::DM_MOVE:
        emit pickedModelMoved();
        break;
    case graph::DM_ROTATE:
        emit pickedModelRotated();
        emit pickedModelScaled();
        break;
    case graph::DM_SCALE:
        emit pickedModelScaled();
        break;
    default:
        break;
    }
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

void GraphMgr::endDragPickedModel()
{
    // Ending a drag takes no gate and sends the project and scene signals whether or not the drag
    // moved anything.
    m_editMgr->endDragPickedModel();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::getDragText(QVector<graph::TextInfo>& out)
{
    // The edit manager fills three fixed slots, and entries with null text are dropped. out is
    // appended to, not cleared, so a caller that reuses it must empty it first. For example, if
    // only the first and third slots hold text, out grows by two.
    graph::TextInfo texts[3];
    m_editMgr->getDragTextInfo(texts[0], texts[1], texts[2]);
    for (const graph::TextInfo& t : texts)
        if (!t.text.isNull())
            out.append(t);
}

// ---- Undo and redo ----

void GraphMgr::undoEdit()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->undo())
        return;
    // The marks told of supports as they were made.
    m_sceneMgr->clearUnsupportedMarks();
    // After each undone command, both pick signals go out with undoRedoEdit. Listeners then
    // re-read the picked models and supports as well as the project state.
    emit pickedModelChanged();
    emit pickedSupportChanged();
    emit projStateUpdated();
    emit undoRedoEdit();
    emit sceneUpdated();
}

void GraphMgr::redoEdit()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || !m_editMgr->redo())
        return;
    // Redo follows the same steps as undo in the same order, clearing the marks before any signal
    // goes out.
    m_sceneMgr->clearUnsupportedMarks();
    emit pickedModelChanged();
    emit pickedSupportChanged();
    emit projStateUpdated();
    emit undoRedoEdit();
    emit sceneUpdated();
}

bool GraphMgr::canUndoEdit()
{
    // The undo and redo queries read the edit manager directly, without the gate.
    return m_editMgr->canUndo();
}

bool GraphMgr::canRedoEdit()
{
    return m_editMgr->canRedo();
}

bool GraphMgr::clearUndoStack()
{
    // The history may hold the last references to models a task still reads.
    SceneGate::Editing edit(m_gate);
    // A refused gate leaves the history as it is and returns false.
    if (!edit)
        return false;
    m_editMgr->clearCommandStack();
    return true;
}

// ---- Supports ----

bool GraphMgr::resetPreviewedSupport()
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // Resetting the previewed support sends only sceneUpdated, and no project-state signal goes
    // out.
    m_editMgr->resetPreviewedSupport();
    emit sceneUpdated();
    return true;
}

// ---- Bracket levels ----

bool GraphMgr::addBracketLayer(const graph::ScaffoldPlaneParam& param)
{
    SceneGate::Editing edit(m_gate);
    // addScaffold returns 0 on success. The bracket, project and scene signals then go out in that
    // order, as in each bracket edit here.
    if (!edit || m_editMgr->addScaffold(param) != 0)
        return false;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::removeBracketLayer(int level)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->removeScaffold(level) != 0)
        return false;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::duplicateBracketLayer(int level)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->duplicateScaffold(level) != 0)
        return false;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::updatePreviewBracketPlatform(const graph::ScaffoldPlaneParam& param)
{
    SceneGate::Editing edit(m_gate);
    // The preview plane is updated through the scene manager rather than the edit manager, but
    // under the same gate and with the same signals.
    if (!edit || m_sceneMgr->updatePreviewScaffoldPlane(param) != 0)
        return false;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::addBracketSupport(int x, int y, const graph::ScaffoldSupportParam& param, bool preview)
{
    SceneGate::Editing edit(m_gate);
    // preview is passed on to addScaffoldSupport unchanged.
    if (!edit || m_editMgr->addScaffoldSupport(x, y, param, preview) != 0)
        return false;
    if (!preview)
        emit projStateUpdated();
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::removeBracketSupport(int x, int y)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->removeScaffoldSupport(x, y) != 0)
        return false;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::clearBracketSupport()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->clearScaffoldSupport() != 0)
        return false;
    emit bracketChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

// ---- Drain holes ----

bool GraphMgr::addHole(int x, int y, const graph::HoleParam& param, bool preview)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->addHole(x, y, param, preview) != 0)
        return false;
    // Hole edits send holeCntChanged after sceneUpdated, whereas the other groups send
    // sceneUpdated last.
    emit projStateUpdated();
    emit sceneUpdated();
    emit holeCntChanged();
    return true;
}

bool GraphMgr::removeHole(int x, int y)
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->removeHole(x, y) != 0)
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    emit holeCntChanged();
    return true;
}

bool GraphMgr::removePickedHoles()
{
    SceneGate::Editing edit(m_gate);
    if (!edit || m_editMgr->removePickedHoles() != 0)
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    emit holeCntChanged();
    return true;
}

bool GraphMgr::removeModelHoles(bool undoable)
{
    SceneGate::Editing edit(m_gate);
    // Holes are removed from every model mesh of any extruder, as getExtruderTypeMesh returns
    // them. The scaffold models that getModelList adds are not in this list. undoable is passed on
    // unchanged.
    if (!edit || m_editMgr->removeModelHoles(m_modelMgr->getExtruderTypeMesh(kAnyColour, false), undoable) != 0)
        return false;
    emit projStateUpdated();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::resetPreviewedHole()
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // As with supports, resetting the previewed hole sends only sceneUpdated.
    m_editMgr->resetPreviewHole();
    emit sceneUpdated();
    return true;
}

// ---- Cut plane (the cut reads it on the task thread) ----

bool GraphMgr::addCutPlane(graph::CutPlaneType type)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // The cut-plane edits send cutPosChanged before sceneUpdated. The edit manager's calls return
    // nothing that is checked here, so true means only that the gate was granted.
    m_editMgr->addCutPlane(type);
    emit cutPosChanged();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::addCutPlane(float a, float b, float c, float d)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    m_editMgr->addCutPlane(a, b, c, d);
    emit cutPosChanged();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::setCutPlaneDist(float distance)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    m_editMgr->setCutPlaneDistance(distance);
    emit cutPosChanged();
    emit sceneUpdated();
    return true;
}

float GraphMgr::getCutPlaneDist()
{
    // Only the distance is returned; the three parts of the normal are read and dropped. This
    // query takes no gate.
    float nx = 0, ny = 0, nz = 0, distance = 0;
    m_editMgr->getCutPlaneInfo(nx, ny, nz, distance);
    return distance;
}

bool GraphMgr::beginDragCutPlane(float x, float y)
{
    SceneGate::Editing edit(m_gate);
    // false comes back either when the gate is refused or when the edit manager declines to start
    // the drag. Neither case sends a signal.
    return edit && m_editMgr->beginDragCutPlane(x, y);
}

bool GraphMgr::dragCutPlane(float x, float y)
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    m_editMgr->dragCutPlane(x, y);
    emit cutPosChanged();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::endDragCutPlane()
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    // Ending the drag, and removing the plane below, send only sceneUpdated, not cutPosChanged.
    m_editMgr->endDragCutPlane();
    emit sceneUpdated();
    return true;
}

bool GraphMgr::removeCutPlane()
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return false;
    m_editMgr->removeCutPlane();
    emit sceneUpdated();
    return true;
}

// ---- Project ----

void GraphMgr::newProj()
{
    SceneGate::Editing edit(m_gate);
    if (!edit)
        return;
    // The current project is cleared before the new one is made, and both calls run under the
    // gate.
    m_projectMgr->clearProject();
    m_projectMgr->newProject();
    // The model-count and pick signals go out along with the project and scene ones.
    emit modelCntChanged();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

QString GraphMgr::getSceneName()
{
    // A project that is not new gives its own name. A new one falls back to getOtherProjectName
    // and, if that is empty, to getLastModelFile. For example, a new project with no other name
    // returns the last model file as the model manager reports it.
    if (!m_projectMgr->isNewProject())
        return m_projectMgr->getProjectName();
    const QString older = m_projectMgr->getOtherProjectName();
    return older.isEmpty() ? m_modelMgr->getLastModelFile() : older;
}

void GraphMgr::toggleModel(QString name, bool picked)
{
    // An empty name matches nothing, so the method returns at once.
    if (name.isEmpty())
        return;
    // The list holds model meshes and scaffold models alike, as getModelList builds it.
    graph::ModelPtrs models;
    getModelList(models);
    for (const graph::ModelPtr& model : models) {
        QString modelName;
        bool modelPicked = false;
        m_modelMgr->getModelInfo(model, modelName, modelPicked);
        // Models whose name differs, or whose pick state already equals picked, are skipped. Only
        // the first model with that name and the other state is toggled, and then the loop ends.
        // If every model with that name is already in the wanted state, no signal goes out.
        if (modelName != name || modelPicked == picked)
            continue;
        m_sceneMgr->toggleModel(model);
        emit pickedModelChanged();
        emit sceneUpdated();
        return;
    }
}
