// Drawing, camera, display options and picking of the facade.

#include "GraphMgr.h"

#include "EditManager.h"
#include "MaterialManager.h"
#include "ModelManager.h"
#include "SceneManager.h"

// ---- Drawing and camera ----

void GraphMgr::render()
{
    // Draws without emitting anything, so a receiver of sceneUpdated can call it without starting
    // a loop.
    m_sceneMgr->render();
}

void GraphMgr::removeUnrenderableModel()
{
    m_modelMgr->removeUnrenderableModel();
}

void GraphMgr::setViewport(int x, int y, int width, int height)
{
    // The viewport, frame and camera setters repaint every time, whether or not the value changed.
    m_sceneMgr->setViewport(x, y, width, height);
    emit sceneUpdated();
}

void GraphMgr::setFrameSize(float x, float y, float z)
{
    m_sceneMgr->setFrameSize(x, y, z);
    emit sceneUpdated();
}

void GraphMgr::setRenderMode(graph::RenderMode mode)
{
    // The old mode is read first; the setter runs even when the mode is unchanged, and only then
    // does the method return early without any signal.
    const graph::RenderMode old = m_sceneMgr->getRenderMode();
    // Every render mode keeps its own undo history.
    m_sceneMgr->setRenderMode(mode, true);
    if (mode == old)
        return;
    // Leaving the preview mode drops the loaded print-file model. Only projStateUpdated is emitted
    // here, with no repaint request.
    if (old == graph::RENDER_PREVIEW)
        m_sceneMgr->clearGcodeModel();
    emit projStateUpdated();
}

graph::RenderMode GraphMgr::getRenderMode()
{
    return m_sceneMgr->getRenderMode();
}

void GraphMgr::setViewMode(int x, int y)
{
    // This overload repaints only when the scene manager reports that the view changed; the named
    // preset views below always repaint.
    if (m_sceneMgr->setViewMode(x, y))
        emit sceneUpdated();
}

void GraphMgr::setHomeView()
{
    m_sceneMgr->setViewMode(graph::VM_DEFAULT);
    emit sceneUpdated();
}

void GraphMgr::setTopView()
{
    m_sceneMgr->setViewMode(graph::VM_TOP);
    emit sceneUpdated();
}

void GraphMgr::setBottomView()
{
    m_sceneMgr->setViewMode(graph::VM_BOTTOM);
    emit sceneUpdated();
}

void GraphMgr::setLeftView()
{
    m_sceneMgr->setViewMode(graph::VM_LEFT);
    emit sceneUpdated();
}

void GraphMgr::setRightView()
{
    m_sceneMgr->setViewMode(graph::VM_RIGHT);
    emit sceneUpdated();
}

void GraphMgr::setFrontView()
{
    m_sceneMgr->setViewMode(graph::VM_FRONT);
    emit sceneUpdated();
}

void GraphMgr::setBackView()
{
    m_sceneMgr->setViewMode(graph::VM_BACK);
    emit sceneUpdated();
}

void GraphMgr::yaw(float angle)
{
    m_sceneMgr->yaw(angle);
    emit sceneUpdated();
}

void GraphMgr::pitch(float angle)
{
    m_sceneMgr->pitch(angle);
    emit sceneUpdated();
}

void GraphMgr::translate(int x, int y, int lastX, int lastY)
{
    // Integer pixel positions of the current and the previous mouse point are passed to the scene
    // manager as floats.
    m_sceneMgr->translate(float(x), float(y), float(lastX), float(lastY));
    emit sceneUpdated();
}

void GraphMgr::scale(float factor)
{
    m_sceneMgr->scale(factor);
    emit sceneUpdated();
}

void GraphMgr::mouseScale(int x, int y, float factor)
{
    m_sceneMgr->mouseScale(float(x), float(y), factor);
    emit sceneUpdated();
}

void GraphMgr::setProjectionMode(graph::ProjectionMode mode)
{
    // Setters whose scene call returns a flag repaint only when it reports a change.
    if (m_sceneMgr->setProjectionMode(mode))
        emit sceneUpdated();
}

// ---- Display options and colours ----

void GraphMgr::setShowOutline(bool show)
{
    if (m_sceneMgr->showOutline(show))
        emit sceneUpdated();
}

void GraphMgr::setShowOverhang(bool show)
{
    if (m_sceneMgr->showOverhang(show))
        emit sceneUpdated();
}

void GraphMgr::setVisualSlice(bool show)
{
    m_sceneMgr->showVisualSlice(show);
    emit sceneUpdated();
}

void GraphMgr::clearVisualSlice()
{
    m_sceneMgr->clearVisualSlice();
    emit sceneUpdated();
}

void GraphMgr::setShowSupportSphere(bool show)
{
    m_sceneMgr->showSupportSphere(show);
    emit sceneUpdated();
}

void GraphMgr::setSteepAngle(float degrees)
{
    // An exact float comparison: setting 45.0 twice repaints once, but 45.0 and then 45.0001
    // repaints twice.
    if (m_sceneMgr->steepAngle() == degrees)
        return;
    m_sceneMgr->setSteepAngle(degrees);
    emit sceneUpdated();
}

void GraphMgr::setClipPlane(float height)
{
    m_sceneMgr->setClipPlane(height);
    emit sceneUpdated();
}

void GraphMgr::setModelGradualColorFlag(bool on)
{
    // The gradual-colour and layer-colour setters emit nothing, so a caller that needs the change
    // on screen must request a repaint itself.
    m_sceneMgr->setModelGradualColorFlag(on);
}

void GraphMgr::setModelCurrentHeightColor(float height, float r, float g, float b)
{
    m_sceneMgr->setModelCurrentHeightColor(height, r, g, b);
}

void GraphMgr::setModelGraudalLayerColors(const std::vector<graph::GradualLayer>& layers)
{
    m_materialMgr->setModelGraudalLayerColors(layers);
}

void GraphMgr::setRotationBallRadius(float radius)
{
    if (m_materialMgr->setRotationBallRadius(radius))
        emit sceneUpdated();
}

QColor GraphMgr::getModelColor(graph::ExtruderType type)
{
    // The components start at zero, so any the material manager leaves unset come out as 0. For
    // example, a = 0.5 gives int(127.5) = 127.
    float r = 0, g = 0, b = 0, a = 0;
    m_materialMgr->getModelColor(type, r, g, b, a);
    // int() truncates toward zero: 0.999 gives 254.
    return QColor(int(r * 255), int(g * 255), int(b * 255), int(a * 255));
}

void GraphMgr::enableFacetHighlight(bool on)
{
    m_sceneMgr->enableFacetHighlight(on);
}

void GraphMgr::showPickedFacet(bool show)
{
    m_sceneMgr->showPickedFacet(show);
}

void GraphMgr::highlightPickedFacet(int x, int y)
{
    m_sceneMgr->highlightPickedFacet(float(x), float(y));
    emit sceneUpdated();
}

void GraphMgr::setHighlightType(graph::HighlightType type)
{
    m_sceneMgr->setHighlightType(type);
}

void GraphMgr::clearHighlightStatus()
{
    if (m_sceneMgr->clearHighlightStatus())
        emit sceneUpdated();
}

// ---- Picking ----

void GraphMgr::setPickMode(graph::PickMode mode)
{
    m_sceneMgr->setPickMode(mode);
}

void GraphMgr::reportPick(graph::UpdateType report, bool hover, bool modelsOnly)
{
    // UT_NONE means the pick changed nothing, so no signal at all is emitted.
    if (report == graph::UT_NONE)
        return;
    if (!hover) {
        // A hover pick only repaints. With modelsOnly, even a UT_SUPPORT report emits
        // pickedModelChanged. Report types other than model or support only repaint.
        if (modelsOnly || report == graph::UT_MODEL)
            emit pickedModelChanged();
        else if (report == graph::UT_SUPPORT)
            emit pickedSupportChanged();
    }
    emit sceneUpdated();
}

bool GraphMgr::pointPick(int x, int y, bool hover)
{
    graph::UpdateType report = graph::UT_NONE;
    // The hit flag and the report are independent: a hit that changed nothing is still returned as
    // true, with no signals.
    const bool hit = m_sceneMgr->pointPick(report, x, y, hover);
    reportPick(report, hover, false);
    return hit;
}

bool GraphMgr::pointPickModel(int x, int y, bool hover)
{
    graph::UpdateType report = graph::UT_NONE;
    const bool hit = m_sceneMgr->pointPickModel(report, x, y, hover);
    reportPick(report, hover, true);
    return hit;
}

bool GraphMgr::rectanglePick(int x0, int y0, int x1, int y1)
{
    graph::UpdateType report = graph::UT_NONE;
    const bool hit = m_sceneMgr->rectanglePick(report, x0, y0, x1, y1);
    reportPick(report, false, false);
    return hit;
}

void GraphMgr::pickAll()
{
    graph::UpdateType report = graph::UT_NONE;
    m_sceneMgr->pickAll(report);
    if (report == graph::UT_NONE)
        return;
    // Select-all emits only pickedModelChanged for models; any other non-empty report just
    // repaints.
    if (report == graph::UT_MODEL)
        emit pickedModelChanged();
    emit sceneUpdated();
}

// The scene manager clears the hover object and then the picks without
// saying whether anything changed, so the facade looks first.

void GraphMgr::clearPickedModel()
{
    const bool picked = !m_sceneMgr->getPickedModel().empty();
    // The hover highlight is cleared even when nothing is picked. Clearing a hover alone is enough
    // to emit all three signals, modelCntChanged included.
    const bool hovered = m_sceneMgr->clearHighlightStatus();
    m_sceneMgr->clearPickedModels();
    if (!picked && !hovered)
        return;
    emit modelCntChanged();
    emit pickedModelChanged();
    emit sceneUpdated();
}

void GraphMgr::clearPickedSupports()
{
    const bool picked = m_editMgr->hasSupportPicked();
    const bool hovered = m_sceneMgr->clearHighlightStatus();
    m_sceneMgr->clearPickedSupports();
    if (!picked && !hovered)
        return;
    emit pickedSupportChanged();
    emit sceneUpdated();
}

void GraphMgr::clearPickedHoles()
{
    const bool picked = m_editMgr->hasHolePicked();
    const bool hovered = m_sceneMgr->clearHighlightStatus();
    m_sceneMgr->clearPickedHoles();
    // Holes have no pick signal, so a change only requests a repaint.
    if (picked || hovered)
        emit sceneUpdated();
}

void GraphMgr::clearSupportPickState()
{
    // Checks nothing and emits no pick signal, unlike clearPickedSupports; it always repaints.
    m_sceneMgr->clearPickedSupports();
    emit sceneUpdated();
}
