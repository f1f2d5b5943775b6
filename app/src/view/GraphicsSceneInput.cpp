// What the mouse, the wheel and the keys do in the 3D view: each event
// becomes scene facade calls chosen by the UI mode, the tool's sub-mode, the
// exact buttons held and the exact modifiers.

#include "GraphicsScene.h"

#include <cmath>

#include <QFocusEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>

#include "CutDlgMgr.h"
#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "SupportEditDlg.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// Modifiers and buttons count only as the whole set held: Ctrl with Shift is
// neither Ctrl nor Shift.
bool isCtrl(Qt::KeyboardModifiers m) { return m == Qt::ControlModifier; }
bool isShift(Qt::KeyboardModifiers m) { return m == Qt::ShiftModifier; }

GraphMgr* graphMgr() { return Singleton<GraphMgr>::instance(); }
UiStateMgr* uiState() { return Singleton<UiStateMgr>::instance(); }
bool taskBusy() { return Singleton<TaskMgr>::instance()->isBusy(); }

// The gizmo drags the picked models.
bool gizmoMode(const UiStateMgr* ui)
{
    if (ui->getUiMode() != UM_EDIT_MODEL)
        return false;
    switch (ui->getModelEditMode()) {
    case MEM_MOVE:
    case MEM_SCALE:
        return true;
    case MEM_ROTATE:
        return ui->getModelRotateMode() == MRM_GIZMO;
    default:
        return false;
    }
}

bool freeCut(const UiStateMgr* ui)
{
    return ui->getUiMode() == UM_EDIT_MODEL && ui->getModelEditMode() == MEM_CUT && ui->getModelCutDir() == MCD_FREE;
}

bool supportDragAdd(const UiStateMgr* ui, Qt::KeyboardModifiers m)
{
    return ui->getUiMode() == UM_SUPPORT && ui->getSupportEditMode() == SEM_ADD && isCtrl(m);
}

// A Shift move lifts the picked models, unless they stand on supports, which
// would be left behind: then it stays over the platform. Rotating and scaling
// ignore the flag.
bool verticalDrag(const UiStateMgr* ui, Qt::KeyboardModifiers m)
{
    // The support count is read from the facade at every drag step, so the check follows the
    // current pick.
    return isShift(m) && (graphMgr()->getPickedModelSupportCnt() <= 0 || ui->getModelEditMode() != MEM_MOVE);
}

} // namespace

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class runs first so the overlay's proxy widgets can take the press; an accepted
    // event belongs to them. Because buttons() includes the pressed one, a left press while
    // another button is held is ignored.
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted() || event->buttons() != Qt::LeftButton)
        return;
    UiStateMgr* ui = uiState();
    GraphMgr* g = graphMgr();
    const bool ctrl = isCtrl(event->modifiers());
    // The pick mode is set again at every left press: Ctrl toggles, anything else picks singly. A
    // gizmo drag later switches it to add.
    g->setPickMode(ctrl ? graph::PICK_TOGGLE : graph::PICK_SINGLE);
    const QPoint p = toWindow(event->scenePos());
    switch (ui->getUiMode()) {
    case UM_EDIT_MODEL:
        // Whether the press hit something decides, on release, whether picks are cleared. On a
        // double click it also decides whether the view mode changes.
        m_pickedAtPress = g->pointPick(p.x(), p.y(), false);
        if (ui->getModelEditMode() == MEM_ROTATE && ui->getModelRotateMode() == MRM_SNAP) {
            g->highlightPickedFacet(p.x(), p.y());
        } else if (m_pickedAtPress && ui->getModelEditMode() == MEM_CUT) {
            const QPointF f = toWindowF(event->scenePos());
            if (g->beginDragCutPlane(float(f.x()), float(f.y())))
                m_dragCutPlane = true;
        }
        break;
    case UM_SUPPORT:
        // No support changes under a running support task.
        if (taskBusy())
            break;
        switch (ui->getSupportEditMode()) {
        case SEM_ADD:
            // With Ctrl the drag draws the support instead.
            if (!ctrl)
                g->addSupport(p.x(), p.y(), getSupportParam(), false);
            break;
        case SEM_DELETE:
            if (!ctrl) {
                g->deleteSupport(p.x(), p.y());
                // This press deletes instead of picking, so it counts as a miss; a click here then
                // clears the picked supports on release.
                m_pickedAtPress = false;
            } else {
                m_pickedAtPress = g->pointPick(p.x(), p.y(), false);
            }
            break;
        case SEM_EDIT:
            m_pickedAtPress = g->pointPick(p.x(), p.y(), false);
            break;
        case SEM_MODEL_SELECT:
            m_pickedAtPress = g->pointPickModel(p.x(), p.y(), false);
            break;
        }
        break;
    case UM_MAKE_HOLE:
        if (ui->getMakeHoleMode() == MHM_DELETE)
            g->removeHole(p.x(), p.y());
        else if (ui->getMakeHoleMode() == MHM_ADD)
            g->addHole(p.x(), p.y(), getMakeHoleParam(), false);
        break;
    case UM_BRACKET:
        if (ui->getBracketEditMode() == BEM_ADD)
            g->addBracketSupport(p.x(), p.y(), getBracketSupportParam(), false);
        else if (ui->getBracketEditMode() == BEM_DELETE)
            g->removeBracketSupport(p.x(), p.y());
        break;
    default:
        break;
    }
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    // Moves over the overlay's widgets come back accepted; they still hover.
    if (!event->isAccepted() && doDrag(event))
        return;
    hover(event);
}

bool GraphicsScene::doDrag(QGraphicsSceneMouseEvent* event)
{
    UiStateMgr* ui = uiState();
    GraphMgr* g = graphMgr();
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const QPoint p = toWindow(event->scenePos());
    const QPoint last = toWindow(event->lastScenePos());
    const QPointF f = toWindowF(event->scenePos());
    const QPointF lastF = toWindowF(event->lastScenePos());

    if (m_dragModel) {
        g->dragPickedModel(p.x(), p.y(), verticalDrag(ui, mods));
        return true;
    }
    if (m_painter.isDrawingCutLine()) {
        m_painter.moveCutLine(f);
        update();
        return true;
    }
    if (m_painter.isDrawingPickRect()) {
        m_painter.movePickRect(f);
        update();
        return true;
    }
    if (m_dragCutPlane) {
        g->dragCutPlane(float(f.x()), float(f.y()));
        return true;
    }
    if (m_addSupport) {
        g->dragPreviewSupport(p.x(), p.y(), getSupportParam());
        return true;
    }
    // Each button counts only when it is the sole button held: left and right together match none
    // of these.
    const bool left = buttons == Qt::LeftButton;
    const bool right = buttons == Qt::RightButton;
    const bool middle = buttons == Qt::MiddleButton;
    const bool ctrl = isCtrl(mods);
    const bool shift = isShift(mods);
    const UiMode mode = ui->getUiMode();
    const SupportEditMode supportMode = ui->getSupportEditMode();
    if (left && ctrl &&
        (mode == UM_EDIT_MODEL || (mode == UM_SUPPORT && (supportMode == SEM_DELETE || supportMode == SEM_EDIT)))) {
        // The rectangle starts at the position the move came from, not at the press position.
        m_painter.beginDrawPickRect(lastF);
        m_painter.movePickRect(f);
        update();
        return true;
    }
    const bool gizmo = gizmoMode(ui);
    // The first step begins at the previous position and moves straight to the current one, so no
    // motion is lost.
    if (left && gizmo && (g->getPickedModelCnt() != 0 || g->hasSlc())) {
        g->setPickMode(graph::PICK_ADD);
        g->beginDragPickedModel(last.x(), last.y());
        // The first step obeys the same support check as the steps after it.
        g->dragPickedModel(p.x(), p.y(), verticalDrag(ui, mods));
        m_dragModel = true;
        return true;
    }
    const bool cut = freeCut(ui);
    if (left && cut && g->getPickedModelCnt() != 0) {
        m_painter.beginDrawCutLine(lastF);
        m_painter.moveCutLine(f);
        update();
        return true;
    }
    const bool dragAdd = supportDragAdd(ui, mods);
    // When a task is busy, a Ctrl-left move in support add matches no branch below and falls
    // through to hover.
    if (left && dragAdd && !taskBusy()) {
        // A start point off the models consumes the move and starts nothing.
        if (g->beginAddSupport(last.x(), last.y())) {
            g->dragPreviewSupport(p.x(), p.y(), getSupportParam());
            m_addSupport = true;
        }
        return true;
    }
    // This pans. It covers right with Shift, middle, and a plain left drag that no tool claims.
    // For example, a left drag in snap rotate is not a gizmo drag, so it pans.
    if ((right && shift) || (left && !shift && !gizmo && !cut && !dragAdd) || middle) {
        g->translate(p.x(), p.y(), last.x(), last.y());
        return true;
    }
    // This orbits. Because window y grows upward, moving the mouse 3 pixels right and 2 up gives
    // yaw 3 and pitch -2.
    if ((right && !shift) || (left && shift && !gizmo && !cut)) {
        g->yaw(float(p.x() - last.x()));
        g->pitch(float(last.y() - p.y()));
        return true;
    }
    // No drag matched; the caller treats the move as a hover.
    return false;
}

void GraphicsScene::hover(QGraphicsSceneMouseEvent* event)
{
    UiStateMgr* ui = uiState();
    GraphMgr* g = graphMgr();
    const QPoint p = toWindow(event->scenePos());
    switch (ui->getUiMode()) {
    case UM_EDIT_MODEL:
        g->pointPick(p.x(), p.y(), true);
        break;
    case UM_SUPPORT:
        switch (ui->getSupportEditMode()) {
        case SEM_DELETE:
        case SEM_EDIT:
            g->pointPick(p.x(), p.y(), true);
            break;
        case SEM_MODEL_SELECT:
            g->pointPickModel(p.x(), p.y(), true);
            break;
        case SEM_ADD:
            if (!taskBusy())
                g->mouseMoveForSupport(p.x(), p.y(), getSupportParam(), true, !isCtrl(event->modifiers()));
            break;
        }
        break;
    case UM_MAKE_HOLE:
        if (ui->getMakeHoleMode() == MHM_DELETE)
            g->pointPick(p.x(), p.y(), true);
        else if (ui->getMakeHoleMode() == MHM_ADD)
            g->addHole(p.x(), p.y(), getMakeHoleParam(), true);
        break;
    case UM_BRACKET:
        if (ui->getBracketEditMode() == BEM_ADD)
            g->addBracketSupport(p.x(), p.y(), getBracketSupportParam(), true);
        else
            g->pointPick(p.x(), p.y(), true);
        break;
    default:
        break;
    }
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->isAccepted())
        return;
    if (event->button() == Qt::LeftButton)
        leftRelease(event);
    else if (event->button() == Qt::RightButton)
        rightRelease(event);
}

void GraphicsScene::leftRelease(QGraphicsSceneMouseEvent* event)
{
    UiStateMgr* ui = uiState();
    GraphMgr* g = graphMgr();
    // QPointF's equality tolerates rounding noise only.
    const bool click = event->scenePos() == event->buttonDownScenePos(Qt::LeftButton);
    const bool ctrl = isCtrl(event->modifiers());
    const UiMode mode = ui->getUiMode();
    // A click on empty space clears models in model editing without Ctrl, and clears models in
    // support model-select even with Ctrl. In support mode, a click without Ctrl also clears the
    // picked supports.
    if (click && !m_pickedAtPress) {
        if (mode == UM_EDIT_MODEL && !ctrl)
            g->clearPickedModel();
        else if (mode == UM_SUPPORT && ui->getSupportEditMode() == SEM_MODEL_SELECT)
            g->clearPickedModel();
        if (mode == UM_SUPPORT && !ctrl)
            g->clearPickedSupports();
    }
    // Only one of these actions can be running, since doDrag starts at most one; each is ended
    // here and its flag reset.
    if (m_dragModel) {
        g->endDragPickedModel();
        m_dragModel = false;
    }
    // A zero-length line adds no plane. The cut panel is told a plane is ready only when the
    // facade accepts the line.
    if (m_painter.isDrawingCutLine() && m_painter.endDrawCutLine()) {
        const QPointF a = m_painter.cutLineStart();
        const QPointF b = m_painter.cutLineEnd();
        if (g->addCutPlane(float(a.x()), float(a.y()), float(b.x()), float(b.y())))
            Singleton<CutDlgMgr>::instance()->setReadyDrawPlane(true);
        update();
    }
    if (m_painter.isDrawingPickRect() && m_painter.endDrawPickRect()) {
        const QPointF a = m_painter.pickRectStart();
        const QPointF b = m_painter.pickRectEnd();
        // The unrounded corners are truncated to whole pixels for the pick.
        g->rectanglePick(int(a.x()), int(a.y()), int(b.x()), int(b.y()));
        update();
    }
    if (m_dragCutPlane) {
        g->endDragCutPlane();
        m_dragCutPlane = false;
    }
    if (m_addSupport) {
        const QPoint p = toWindow(event->scenePos());
        g->endAddSupport(p.x(), p.y(), getSupportParam());
        m_addSupport = false;
    }
}

void GraphicsScene::rightRelease(QGraphicsSceneMouseEvent* event)
{
    UiStateMgr* ui = uiState();
    GraphMgr* g = graphMgr();
    // A right release counts only when it ends where the right press began.
    if (event->scenePos() != event->buttonDownScenePos(Qt::RightButton))
        return;
    if (ui->getUiMode() != UM_SUPPORT || ui->getSupportEditMode() != SEM_EDIT || g->getPickedSupportCnt() == 0)
        return;
    g->clearHighlightStatus();
    // exec blocks until the dialog closes, so the highlight is cleared before it opens.
    supportEditDlg()->exec();
}

void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted() || event->buttons() != Qt::LeftButton)
        return;
    UiStateMgr* ui = uiState();
    GraphMgr* g = graphMgr();
    const QPoint p = toWindow(event->scenePos());
    const bool editing = ui->getUiMode() == UM_EDIT_MODEL;
    if (editing && ui->getModelEditMode() == MEM_ROTATE && ui->getModelRotateMode() == MRM_SNAP) {
        bool refused = false;
        g->snapModel(p.x(), p.y(), refused);
        if (refused)
            MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_366_MODLE_WITH_SUPPORTS_CANNOT));
    } else if (editing && ui->getModelEditMode() == MEM_CUT && g->getPickedModelCnt() != 0) {
        Singleton<CutDlgMgr>::instance()->processStartCut();
    }
    // The flag comes from the press that began the double click, so double-clicking a model while
    // editing leaves the view mode alone.
    if (!(editing && m_pickedAtPress))
        g->setViewMode(p.x(), p.y());
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
    if (!event->isAccepted() && event->orientation() == Qt::Vertical) {
        const QPoint p = toWindow(event->scenePos());
        // One notch (delta 120) scales by 1.1 and one notch back by about 0.909; a 240 delta gives
        // 1.21.
        graphMgr()->mouseScale(p.x(), p.y(), std::pow(1.1f, float(event->delta()) / 120.0f));
    }
    // Never scrolls the view.
    event->accept();
}

void GraphicsScene::keyPressEvent(QKeyEvent* event)
{
    // A Ctrl press drops the support previewed by hover, because with Ctrl held a left drag draws
    // the support out instead.
    if (event->key() == Qt::Key_Control)
        graphMgr()->resetPreviewedSupport();
    QGraphicsScene::keyPressEvent(event);
}

void GraphicsScene::keyReleaseEvent(QKeyEvent* event) { QGraphicsScene::keyReleaseEvent(event); }

void GraphicsScene::focusOutEvent(QFocusEvent* event)
{
    QGraphicsScene::focusOutEvent(event);
    // A model drag and a cut-plane drag end as they would on a release, so the facade is not left
    // in the middle of a drag.
    if (m_dragModel) {
        graphMgr()->endDragPickedModel();
        m_dragModel = false;
    }
    // A drawing cut short ends without a plane or a pick.
    if (m_painter.isDrawingCutLine()) {
        m_painter.endDrawCutLine();
        update();
    }
    if (m_painter.isDrawingPickRect()) {
        m_painter.endDrawPickRect();
        update();
    }
    if (m_dragCutPlane) {
        graphMgr()->endDragCutPlane();
        m_dragCutPlane = false;
    }
}
