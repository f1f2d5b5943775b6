/*
 * Holds the shared interface state and pushes each change into the scene before emitting its
 * signal. The scene is looked up on every call and skipped while it does not exist, so the setters
 * work before the 3D view does. Entering the support mode may start the preparation task. A
 * machine change resizes the build frame at once or, while a task runs, after TaskMgr reports the
 * task stopped. The UI mode setter and the support tool setter share resetHighlightType.
 */
#include "UiStateMgr.h"

#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "SupportSlnMgr.h"
#include "TaskMgr.h"

namespace {

// The scene, once the 3D view has made it: before that there is nothing to
// show the modes, and a new scene reads the stored machine itself.
GraphMgr* scene()
{
    return Singleton<GraphMgr>::existing();
}

} // namespace

void initFontSize(FontSize size, int* out)
{
    static const int kSmall[kFontPixelCount] = {12, 14, 16, 18, 20};
    static const int kMiddle[kFontPixelCount] = {18, 21, 24, 27, 30};
    static const int kLarge[kFontPixelCount] = {24, 28, 32, 36, 40};
    // Any value other than FS_SMALL or FS_MIDDLE takes the large table; FS_MIDDLE, for example,
    // gives 18, 21, 24, 27, 30. out must hold kFontPixelCount ints.
    const int* sizes = size == FS_SMALL ? kSmall : size == FS_MIDDLE ? kMiddle : kLarge;
    for (int i = 0; i < kFontPixelCount; ++i)
        out[i] = sizes[i];
}

UiStateMgr::UiStateMgr()
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // The settings have checked both already: a class of 0 to 2 and a machine
    // of the table.
    m_fontSize = FontSize(cfg->m_fontSize);
    initFontSize(m_fontSize, m_fontPixels);
    m_machineId = DMachineId(cfg->m_machineId);
    // Points at the table's entry; the returned reference is not copied.
    m_machine = &DataMgr::machine(m_machineId);
}

void UiStateMgr::setUiMode(UiMode mode, QObject* sender)
{
    if (mode == m_uiMode)
        return;
    if (GraphMgr* g = scene()) {
        // Mode 5 and others keep the scene as it is.
        if (mode >= UM_EDIT_MODEL && mode <= UM_BRACKET)
            g->setRenderMode(graph::RenderMode(int(mode)));
        // While another task runs the preparation is not started, nor handed
        // settings that the running one might still be reading.
        TaskMgr* tasks = Singleton<TaskMgr>::instance();
        // The order of the && matters: a busy TaskMgr skips setConfig, so no settings are read,
        // and a false from setConfig skips doTask.
        if (mode == UM_SUPPORT && !tasks->isBusy() &&
            m_taskPrepareSupport.setConfig(SupportSlnMgr::currentSupportSln()))
            tasks->doTask(&m_taskPrepareSupport);
        // Face highlighting is on only in model editing with the snap rotate tool, so leaving
        // model editing turns it off.
        g->enableFacetHighlight(mode == UM_EDIT_MODEL && m_modelEditMode == MEM_ROTATE &&
                                m_modelRotateMode == MRM_SNAP);
    }
    // Given the new mode as an argument while m_uiMode still holds the old one.
    resetHighlightType(mode, m_supportEditMode);
    // Kept so receivers get both modes, e.g. (2, 0) when going from model editing into support.
    const UiMode last = m_uiMode;
    m_uiMode = mode;
    emit uiModeChanged(mode, last, sender);
}

void UiStateMgr::setModelEditMode(ModelEditMode mode, QObject* sender)
{
    if (mode == m_modelEditMode)
        return;
    if (GraphMgr* g = scene()) {
        graph::DraggingMode drag = graph::DM_NONE;
        if (mode == MEM_MOVE)
            drag = graph::DM_MOVE;
        else if (mode == MEM_ROTATE)
            drag = m_modelRotateMode == MRM_GIZMO ? graph::DM_ROTATE : graph::DM_NONE; // snap picks a face
        else if (mode == MEM_SCALE)
            drag = graph::DM_SCALE;
        g->setDraggingMode(drag);
        // Uses the new tool with the stored UI and rotate modes, the same rule as in setUiMode and
        // setModelRotateMode.
        g->enableFacetHighlight(mode == MEM_ROTATE && m_uiMode == UM_EDIT_MODEL && m_modelRotateMode == MRM_SNAP);
        // Any picked face is hidden whenever the tool changes.
        g->showPickedFacet(false);
    }
    m_modelEditMode = mode;
    emit modelEditModeChanged(mode, sender);
}

void UiStateMgr::setModelRotateMode(ModelRotateMode mode, QObject* sender)
{
    if (mode == m_modelRotateMode)
        return;
    if (GraphMgr* g = scene()) {
        // The dragging mode follows the rotate style only while the rotate tool is active; other
        // tools keep their own.
        if (m_modelEditMode == MEM_ROTATE)
            g->setDraggingMode(mode == MRM_GIZMO ? graph::DM_ROTATE : graph::DM_NONE);
        g->enableFacetHighlight(m_uiMode == UM_EDIT_MODEL && m_modelEditMode == MEM_ROTATE && mode == MRM_SNAP);
        g->showPickedFacet(false);
    }
    m_modelRotateMode = mode;
    emit modelRotateModeChanged(mode, sender);
}

void UiStateMgr::setModelRotateSelMode(ModelRotateSelMode mode, QObject* sender)
{
    if (mode == m_modelRotateSelMode)
        return;
    if (GraphMgr* g = scene()) {
        // Any value other than MRSM_GROUP rotates each model on its own; outside the rotate tool
        // the scene is left as it is.
        if (m_modelEditMode == MEM_ROTATE)
            g->setRotatingMode(mode != MRSM_GROUP ? graph::RM_EACH : graph::RM_GROUP);
    }
    m_modelRotateSelMode = mode;
    emit modelRotateSelModeChanged(mode, sender);
}

void UiStateMgr::setModelCutDir(ModelCutDir dir, QObject* sender)
{
    if (dir == m_modelCutDir)
        return;
    m_modelCutDir = dir;
    emit modelCutModeChanged(dir, sender);
}

void UiStateMgr::setSupportEditMode(SupportEditMode mode, QObject* sender)
{
    if (mode == m_supportEditMode)
        return;
    if (GraphMgr* g = scene()) {
        // Cleans up after the tool being left, read from the member before it is overwritten:
        // delete and edit drop their pick state, and add drops its preview support and visual
        // slice.
        if (m_supportEditMode == SEM_DELETE || m_supportEditMode == SEM_EDIT) {
            g->clearSupportPickState();
        } else if (m_supportEditMode == SEM_ADD) {
            g->resetPreviewedSupport();
            g->clearVisualSlice();
        }
    }
    // Uses the current UI mode and the new tool: switching to SEM_EDIT in support mode, for
    // example, highlights supports and keeps the picks.
    resetHighlightType(m_uiMode, mode);
    m_supportEditMode = mode;
    emit supportEditModeChanged(mode, sender);
}

void UiStateMgr::setMakeHoleMode(MakeHoleMode mode, QObject* sender)
{
    if (mode == m_makeHoleMode)
        return;
    if (GraphMgr* g = scene()) {
        // The same cleanup of the tool being left, for the hole tools.
        if (m_makeHoleMode == MHM_DELETE)
            g->clearPickedHoles();
        else if (m_makeHoleMode == MHM_ADD)
            g->resetPreviewedHole();
    }
    m_makeHoleMode = mode;
    emit makeHoleModeChanged(mode, sender);
}

void UiStateMgr::setBracketEditMode(BracketEditMode mode, QObject* sender)
{
    if (mode == m_bracketEditMode)
        return;
    m_bracketEditMode = mode;
    emit bracketEditModeChanged(mode, sender);
}

void UiStateMgr::setMachineId(DMachineId id, QObject* sender)
{
    if (id == m_machineId)
        return;
    const DatMachine& machine = DataMgr::machine(id); // throws before anything changed
    m_machine = &machine;
    // resizeFrame reads m_machine, so the pointer is set before the call.
    resizeFrame();
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    cfg->m_machineId = id;
    ConfigMgr::syncHistory();
    m_machineId = id;
    emit machineIdChanged(id, sender);
}

void UiStateMgr::setFontSize(FontSize size, QObject* sender)
{
    Q_UNUSED(sender);
    if (size == m_fontSize)
        return;
    // The table is refilled before the signal, whose pointer argument is m_fontPixels itself, so
    // receivers read the new sizes.
    initFontSize(size, m_fontPixels);
    m_fontSize = size;
    emit fontSizeChanged(size, m_fontPixels, this);
}

void UiStateMgr::setCutKeepPartsPos(bool keep, QObject* sender)
{
    if (keep == m_cutKeepPartsPos)
        return;
    m_cutKeepPartsPos = keep;
    emit cutKeepPartsPosChanged(keep, sender);
}

void UiStateMgr::resetHighlightType(UiMode mode, SupportEditMode supportMode)
{
    GraphMgr* g = scene();
    if (!g)
        return;
    // For example, (UM_SUPPORT, SEM_ADD) does not stop here and ends with HT_NONE.
    if (mode == UM_SUPPORT && (supportMode == SEM_DELETE || supportMode == SEM_EDIT)) {
        g->setHighlightType(graph::HT_SUPPORT);
        return; // these tools work on the picked supports
    }
    // Models are highlighted in model editing and in the model select tool of support mode; every
    // other pair, such as preview or holes, highlights nothing.
    const bool models = mode == UM_EDIT_MODEL || (mode == UM_SUPPORT && supportMode == SEM_MODEL_SELECT);
    g->setHighlightType(models ? graph::HT_ALL : graph::HT_NONE);
    g->clearPickedSupports();
}

void UiStateMgr::resizeFrame()
{
    GraphMgr* g = scene();
    if (!g)
        return;
    // A running task may be reading the scene: the frame changes after it.
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    // The resize is owed rather than done: m_frameWaits records it, and UniqueConnection keeps a
    // second machine change from connecting twice.
    if (tasks->isBusy()) {
        // The connection stays after use; only m_frameWaits decides whether a stop does anything.
        connect(tasks, &TaskMgr::taskStoped, this, &UiStateMgr::onTaskStoped, Qt::UniqueConnection);
        m_frameWaits = true;
        return;
    }
    // Cleared here, so later task stops do nothing until another machine change is deferred.
    m_frameWaits = false;
    g->setFrameSize(m_machine->sizeX, m_machine->sizeY, m_machine->sizeZ);
}

void UiStateMgr::onTaskStoped()
{
    // A receiver of the task's end may have started the next one already;
    // then the frame waits for that one too.
    if (m_frameWaits)
        resizeFrame();
}
