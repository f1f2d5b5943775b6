/*
 * Turns mouse drags on the picked models into undoable move, rotate and scale commands, and draws
 * the matching gizmo: an axis arrow, a rotation ring or a scale box. beginDrag records any
 * leftover command and creates a new one for the current mode. Each drag step cancels that
 * command, sets its total change measured from the drag start, and starts it again, so the models
 * always show one change rather than a sum of steps. endDrag hands the pending command to the
 * CommandManager through record and clears the per-axis labels. The picked models and their box
 * are read afresh from the PickContainer singleton on each use.
 */
#include "ModelManipulation.h"

#include <algorithm>
#include <cmath>

#include "BaseFrame.h"
#include "ColorManager.h"
#include "CommandManager.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "Model.h"
#include "MoveCommand.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "RotateCommand.h"
#include "ScaleCommand.h"
#include "Scene.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Vector2;
using zqmesh::Vector3;

namespace {

bool isEmpty(const AABB& box) { return box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z; }

int axisIndex(int ring)
{
    switch (ring) {
    case RotateCircle::AXIS_X: return AT_X;
    case RotateCircle::AXIS_Y: return AT_Y;
    case RotateCircle::AXIS_Z: return AT_Z;
    // Any other ring value, including no ring, gives -1, which updateRotateText treats as "no
    // label".
    default: return -1;
    }
}

QString millimetres(const char* axis, float value)
{
    // For example, ("X", 3.5f) gives "X = 3.50mm".
    return QString("%1 = %2mm").arg(QLatin1String(axis)).arg(static_cast<double>(value), 0, 'f', 2);
}

Vector3 windowOf(const Scene* scene, const Vector3& p)
{
    // Without a scene every label is anchored at the window origin.
    return scene ? scene->sceneToViewport(p) : Vector3::zero;
}

} // namespace

ModelManipulation::ModelManipulation(Scene* scene)
    : m_mainScene(scene), m_axisArrow(Vector3::zero, Vector3::zero), m_rotateCircle(0.0f)
{
    m_scaleBox.hide();
}

ModelManipulation::~ModelManipulation()
{
    // Pending commands are deleted without being recorded, and the scene is told to forget this
    // object only if it still points here.
    delete m_moveCommand;
    delete m_rotateCommand;
    delete m_scaleCommand;
    if (m_mainScene && m_mainScene->modelManipulation() == this)
        m_mainScene->setModelManipulation(nullptr);
}

const ModelPtrs& ModelManipulation::pickedModels() const
{
    return Singleton<PickContainer>::instance()->getModel();
}

bool ModelManipulation::hasPickedModels() const
{
    return !pickedModels().empty();
}

AABB ModelManipulation::pickedBox() const
{
    return layeredAABB(Singleton<PickContainer>::instance()->getModelAABB());
}

template <class C>
void ModelManipulation::record(C*& command)
{
    if (!command)
        return;
    // The member is set to null before anything else, so a second record call on the same member
    // does nothing. The live preview is undone before the command is handed to the manager.
    C* done = command;
    command = nullptr;
    done->cancel();
    Singleton<CommandManager>::instance()->callCommand(done, true);
}

void ModelManipulation::setDraggingMode(const DraggingMode& mode)
{
    const DraggingMode previous = m_draggingMode;
    // The mode is stored even when nothing is picked; the ring is only shown or hidden while
    // something is picked.
    m_draggingMode = mode;
    if (!hasPickedModels())
        return;
    if (mode == DM_ROTATE)
        showRotateCircle();
    else if (previous == DM_ROTATE)
        m_rotateCircle.hide();
}

void ModelManipulation::update()
{
    if (m_draggingMode == DM_ROTATE)
        showRotateCircle();
}

void ModelManipulation::hideRotateCircle()
{
    if (m_draggingMode == DM_ROTATE)
        m_rotateCircle.hide();
}

void ModelManipulation::showRotateCircle()
{
    if (m_draggingMode != DM_ROTATE)
        return;
    const AABB box = pickedBox();
    // Nothing picked: no ring to size or place.
    if (isEmpty(box)) {
        m_rotateCircle.hide();
        return;
    }
    const ModelPtrs& models = pickedModels();
    const bool contours = std::any_of(models.begin(), models.end(), [](const ModelPtr& m) {
        return PublicFunc::isSlcModel(m);
    });
    float frame = 0.0f;
    if (m_mainScene && m_mainScene->baseFrame()) {
        const Vector3& size = m_mainScene->baseFrame()->size();
        // A sixth of the larger plate side sets a minimum ring size.
        frame = std::max(size.x, size.y) / 6.0f;
    }
    const float ball = Singleton<ColorManager>::instance()->getRotationBallRadius();
    // The ring covers the selection: half its diagonal plus the ball radius, but never below the
    // plate minimum. For example, a 120 by 68 plate gives 20, and a 10 mm cube gives 8.66 + ball,
    // so with a ball of 2 the radius is 20.
    m_rotateCircle.setRadius(std::max(frame, box.getSize().length() / 2.0f + ball));
    m_rotateCircle.setCenter(box.getCenter());
    m_rotateCircle.setRedraw(true);
    // A contour stack turns only about the vertical: its layers must stay flat.
    m_rotateCircle.show(contours ? RotateCircle::AXIS_Z : 0);
}

bool ModelManipulation::needRereaderRotateCircle() const
{
    return m_draggingMode == DM_ROTATE && m_rotateCircle.needRedraw();
}

// ---- Drags ----

void ModelManipulation::beginDrag(const Vector2& point)
{
    // A drag whose end never came is recorded as it stands.
    record(m_moveCommand);
    record(m_rotateCommand);
    record(m_scaleCommand);
    if (!hasPickedModels())
        return;
    // Taken before any drag step changes the models, so it is the centre at the start of the drag.
    m_dragCenter = pickedBox().getCenter();
    m_lastPoint = point;
    m_beginPoint = point;
    switch (m_draggingMode) {
    case DM_MOVE: beginTranslating(point); break;
    case DM_ROTATE: beginRotating(point); break;
    case DM_SCALE: beginScaling(); break;
    default: break;
    }
}

void ModelManipulation::drag(const Vector2& point, bool vertical)
{
    switch (m_draggingMode) {
    case DM_MOVE: dragTranslating(point, vertical); break;
    case DM_ROTATE: dragRotating(point); break;
    case DM_SCALE: dragScaling(point); break;
    default: break;
    }
}

void ModelManipulation::endDrag()
{
    // Whatever is pending is recorded, also when the selection went meanwhile:
    // the models keep the change, so it must be undoable.
    endScaling();
    // Each end call records only if its command exists, so the order only decides the order of the
    // entries in the undo history.
    endRotating();
    endTranslating();
    clearDragText();
}

void ModelManipulation::beginTranslating(const Vector2& point)
{
    record(m_moveCommand);
    m_moveCommand = new MoveCommand(pickedModels(), Vector3::zero);
    const AABB box = pickedBox();
    const Vector3 p = get3DPositionOnXYPlane(point);
    // Only x and y are kept. z starts at 0 and is set from the XZ plane the first time the drag
    // goes vertical.
    m_moveStart = Vector3(p.x, p.y, 0.0f);
    m_moveCurrent = m_moveStart;
    m_verticalAnchor = false;
    const Vector3 centre = box.getCenter();
    m_axisArrow.setOrigin(Vector3(centre.x, centre.y, box.min.z));
    m_axisArrow.setLengths(Vector3::zero);
    m_axisArrow.show();
}

void ModelManipulation::dragTranslating(const Vector2& point, bool vertical)
{
    Vector3& s = m_moveStart;
    Vector3& c = m_moveCurrent;
    Vector3 n, d;
    if (!vertical) {
        const Vector3 p = get3DPositionOnXYPlane(point);
        // A horizontal step keeps the current height, so an earlier vertical move is held while
        // moving across.
        n = Vector3(p.x, p.y, c.z);
        d = Vector3(n.x - s.x, n.y - s.y, c.z - s.z);
    } else {
        const Vector3 q = get3DPositionOnXZPlane(point);
        // The first vertical step places both start and current z on the XZ plane, so the height
        // offset starts at zero rather than jumping.
        if (!m_verticalAnchor) {
            s.z = q.z;
            c.z = q.z;
            m_verticalAnchor = true;
        }
        n = Vector3(c.x, c.y, q.z);
        const float rise = std::fabs(q.z - c.z);
        // The size of the step comes from the XZ plane and its sign from the screen y change since
        // the last point. For example, with start and current z at 5, q.z at 7 and y rising, d.z
        // is 2.
        d = Vector3(c.x - s.x, c.y - s.y, c.z - s.z + (point.y - m_lastPoint.y > 0.001f ? rise : -rise));
    }
    // The offset is replaced rather than added to, because the command was cancelled first and so
    // always applies the total from the drag start.
    if (m_moveCommand && n.length() > 0.001f) {
        m_moveCommand->cancel();
        m_moveCommand->m_offset = d;
        m_moveCommand->start();
        updateTranslateText(d);
    }
    // Updated even when the command was not applied, so the next step measures from here.
    c = n;
    m_lastPoint = point;
    m_axisArrow.setLengths(d);
}

void ModelManipulation::endTranslating()
{
    record(m_moveCommand);
    m_axisArrow.hide();
}

void ModelManipulation::beginRotating(const Vector2& point)
{
    // A rotation only starts after pickRotateAxis has found a ring under the pointer.
    if (m_pickedAxis == RotateCircle::AXIS_NONE)
        return;
    record(m_rotateCommand);
    m_rotateCircle.showAngleArc();
    Vector3 ringPoint;
    m_beginAngle = m_rotateCircle.setBeginAngleArc(point, ringPoint);
    Vector3 axis = Vector3::unitZ;
    if (m_pickedAxis == RotateCircle::AXIS_X)
        axis = Vector3(-1.0f, 0.0f, 0.0f);
    else if (m_pickedAxis == RotateCircle::AXIS_Y)
        axis = Vector3::unitY;
    // Starts at angle 0; dragRotating sets the real angle on each step.
    m_rotateCommand = new RotateCommand(pickedModels(), axis, 0.0f, m_rotatingMode);
}

void ModelManipulation::dragRotating(const Vector2& point)
{
    if (!m_rotateCommand)
        return;
    Vector3 ringPoint;
    const float end = m_rotateCircle.setEndAngleArc(point, ringPoint);
    float a = end - m_beginAngle;
    // Brings the difference within one turn either way. For example, a start angle of 350 and an
    // end angle of 10 give -340, which is kept as it is.
    if (a > 360.0f)
        a -= 360.0f;
    if (a < -360.0f)
        a += 360.0f;
    m_rotateCommand->cancel();
    // The ring works in degrees and the command in radians.
    m_rotateCommand->m_angle = a * zqmesh::Math::deg2Rad;
    m_rotateCommand->start();
    updateRotateText(m_rotateCircle.center() + ringPoint, a);
}

void ModelManipulation::endRotating()
{
    record(m_rotateCommand);
    m_rotateCircle.hideAngleArc();
}

void ModelManipulation::beginScaling()
{
    record(m_scaleCommand);
    // Set before the command exists, so the box shows the size before scaling.
    m_scaleBox.setBox(pickedBox());
    m_scaleCommand = new ScaleCommand(pickedModels(), Vector3::unitScale);
    m_scaleBox.show();
}

void ModelManipulation::dragScaling(const Vector2& point)
{
    if (!m_scaleCommand)
        return;
    m_scaleCommand->cancel();
    // 100 pixels up doubles the size, 100 pixels down halves it.
    const float dy = point.y - m_beginPoint.y;
    // Measured from the drag start, not the last point, so the factor is always a total. For
    // example, dy of 100 gives 2, dy of 50 gives 1.5, and dy of -100 gives 1/2.
    const float f = dy >= -0.001f ? 1.0f + 0.01f * dy : 1.0f / (1.0f - 0.01f * dy);
    // The clamp keeps the factor positive so that a scale can never reach zero or flip the model.
    const float s = std::max(0.001f, f);
    m_scaleCommand->m_factors = Vector3(s, s, s);
    m_scaleCommand->start();
    // Re-read after the command has run, so the box and labels show the new size.
    m_scaleBox.setBox(pickedBox());
    updateScalingText();
}

void ModelManipulation::endScaling()
{
    record(m_scaleCommand);
    m_scaleBox.hide();
}

// ---- Drawing and rings ----

void ModelManipulation::render()
{
    if (!hasPickedModels())
        return;
    switch (m_draggingMode) {
    case DM_MOVE: m_axisArrow.render(); break;
    case DM_ROTATE:
        // The ball size is read again on every frame, so a change in the colour settings shows at
        // once.
        m_rotateCircle.setSize(Singleton<ColorManager>::instance()->getRotationBallRadius());
        m_rotateCircle.render();
        break;
    case DM_SCALE: m_scaleBox.render(); break;
    default: break;
    }
}

int ModelManipulation::pickRotateAxis(const Vector2& point)
{
    // The early return leaves m_pickedAxis as it was.
    if (m_draggingMode != DM_ROTATE || !m_rotateCircle.isShown() || !m_mainScene)
        return 0;
    double projection[16];
    int viewport[4];
    m_mainScene->getProjection(projection);
    m_mainScene->getViewport(viewport);
    // Combines the camera and scene matrices into the view the ring's picking expects.
    const zqmesh::Matrix4 view = m_mainScene->getCameraViewMatrix() * m_mainScene->getViewMatrix();
    m_pickedAxis = m_rotateCircle.pointPick(point, view, projection, viewport);
    return m_pickedAxis;
}

void ModelManipulation::beginArc(const Vector2& point)
{
    // Shows only an angle arc; no command is made, so the models are not changed.
    m_rotateCircle.showAngleArc();
    Vector3 ringPoint;
    m_rotateCircle.setBeginAngleArc(point, ringPoint);
}

void ModelManipulation::updateArc(const Vector2& point, Vector3& ringPoint)
{
    m_rotateCircle.setEndAngleArc(point, ringPoint);
}

void ModelManipulation::endArc()
{
    m_rotateCircle.hideAngleArc();
}

// ---- Scene points ----

AABB ModelManipulation::layeredAABB(const AABB& box) const
{
    if (isEmpty(box) || !m_mainScene)
        return box;
    const float h = m_mainScene->topScaffoldHeight();
    AABB raised = box;
    // Both ends are raised by the top scaffold height, so the box sits on the level where the
    // models are drawn. An empty box is returned unchanged.
    raised.min.z += h;
    raised.max.z += h;
    return raised;
}

Vector3 ModelManipulation::get3DPositionOnXYPlane(const Vector2& point) const
{
    if (!m_mainScene)
        return Vector3::zero;
    const AABB box = pickedBox();
    // The plane passes through the bottom of the picked box, so a horizontal drag follows the
    // models' base.
    const float height = isEmpty(box) ? 0.0f : box.min.z;
    // Kept within the view box: a line that misses the plane would otherwise
    // throw the models to the far end of the view.
    return m_mainScene->getPointOnXYPlane(point, height, true).point;
}

Vector3 ModelManipulation::get3DPositionOnXZPlane(const Vector2& point) const
{
    if (!m_mainScene)
        return Vector3::zero;
    const AABB box = pickedBox();
    const Vector3 centre = isEmpty(box) ? Vector3::zero : box.getCenter();
    // Unprojects at the screen depth of the selection centre, so a vertical drag moves in a plane
    // through the models.
    const float depth = m_mainScene->sceneToViewport(centre).z;
    return m_mainScene->viewportToScene(static_cast<int>(point.x), static_cast<int>(point.y), depth);
}

// ---- Texts ----

void ModelManipulation::setText(AxisType axis, const QString& text, const Vector3& anchor, const Color& color)
{
    // There is one label slot per axis, and a later text for the same axis replaces the earlier
    // one.
    TextInfo& t = m_texts[static_cast<size_t>(axis)];
    t.text = text;
    t.x = static_cast<int>(anchor.x);
    t.y = static_cast<int>(anchor.y);
    t.color[0] = color.r;
    t.color[1] = color.g;
    t.color[2] = color.b;
}

void ModelManipulation::updateTranslateText(const Vector3& offset)
{
    static const char* const names[3] = {"X", "Y", "Z"};
    const Vector3 units[3] = {Vector3::unitX, Vector3::unitY, Vector3::unitZ};
    const float values[3] = {offset.x, offset.y, offset.z};
    for (int i = 0; i < 3; ++i) {
        // Axes with almost no offset are skipped and keep any earlier label until clearDragText.
        // The negated form also skips NaN.
        if (!(std::fabs(values[i]) > 0.001f))
            continue;
        const AxisType axis = static_cast<AxisType>(i);
        // Each label sits at the arrow tip along its own axis and is drawn in that axis's colour.
        setText(axis, millimetres(names[i], values[i]),
                windowOf(m_mainScene, m_axisArrow.origin() + units[i] * values[i]), m_axisArrow.axisColor(axis));
    }
}

void ModelManipulation::updateRotateText(const Vector3& position, float angle)
{
    const int axis = axisIndex(m_pickedAxis);
    if (axis < 0)
        return;
    // For example, 45 gives "45.00" followed by a degree sign.
    setText(static_cast<AxisType>(axis),
            QString("%1").arg(static_cast<double>(angle), 0, 'f', 2) + QChar(0x00B0), windowOf(m_mainScene, position),
            m_rotateCircle.getRotateAxisColor());
}

void ModelManipulation::updateScalingText()
{
    const AABB& b = m_scaleBox.box();
    if (isEmpty(b))
        return;
    const Vector3 size = b.getSize();
    const Vector3 c = b.getCenter();
    // X is labelled at the middle of the front top edge, Y at the middle of the left top edge, and
    // Z halfway up the front left edge.
    setText(AT_X, millimetres("X", size.x), windowOf(m_mainScene, Vector3(c.x, b.min.y, b.max.z)),
            m_axisArrow.axisColor(AT_X));
    setText(AT_Y, millimetres("Y", size.y), windowOf(m_mainScene, Vector3(b.min.x, c.y, b.max.z)),
            m_axisArrow.axisColor(AT_Y));
    setText(AT_Z, millimetres("Z", size.z), windowOf(m_mainScene, Vector3(b.min.x, b.min.y, c.z)),
            m_axisArrow.axisColor(AT_Z));
}

void ModelManipulation::clearDragText()
{
    // Resets every slot, including those for axes this drag never touched.
    for (TextInfo& t : m_texts) t = TextInfo();
}

} // namespace graph
