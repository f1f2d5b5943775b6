#pragma once

#include <QString>

#include <array>

#include "AABB.h"
#include "AxisArrow.h"
#include "GraphDefs.h"
#include "RotateCircle.h"
#include "ScaleBox.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

class MoveCommand;
class RotateCommand;
class ScaleCommand;

// One text the view draws next to the gizmo during a drag: its anchor in
// window coordinates, the text and its colour. An empty text is not shown.
struct TextInfo {
    int x = 0;
    int y = 0;
    QString text;
    float color[3] = {0.0f, 0.0f, 0.0f};
};

// Turns mouse drags in the view into moves, turns and scalings of the picked
// models, shows the gizmo of the dragging mode (six arrows, three rings with
// the angle sector, the white box) and fills the texts shown beside it.
//
// A drag is begin, any number of drags, end. The begin makes the command of
// the mode, which the drags apply live (cancel, change its public member,
// start); the end hands it to the command manager, so one drag is one undo
// step. Until then the command belongs to the manipulation.
//
// Window points are the scene's (origin at the bottom left). GUI thread, with
// the view's context current.
class ModelManipulation {
public:
    explicit ModelManipulation(Scene* scene);
    // Frees a pending command (the models keep its change); a scene still
    // pointing at the manipulation lets go of it.
    ~ModelManipulation();
    ModelManipulation(const ModelManipulation&) = delete;
    ModelManipulation& operator=(const ModelManipulation&) = delete;

    Scene* scene() const { return m_mainScene; }
    void setScene(Scene* scene) { m_mainScene = scene; }

    // With models picked, rotate mode shows the rings and leaving it hides them.
    void setDraggingMode(const DraggingMode& mode);
    const DraggingMode& getDraggingMode() const { return m_draggingMode; }
    // Handed to the next rotate command.
    void setRotatingMode(const RotatingMode& mode) { m_rotatingMode = mode; }
    const RotatingMode& rotatingMode() const { return m_rotatingMode; }

    // In rotate mode: the rings follow the picked models.
    void update();
    void showRotateCircle();
    void hideRotateCircle();
    bool isRotateCircleShown() const { return m_rotateCircle.isShown(); }
    // In rotate mode, while the rings ask for a redraw.
    bool needRereaderRotateCircle() const;

    // ---- Drags ----
    void beginDrag(const zqmesh::Vector2& point);
    // `vertical` moves up and down instead of along the plate.
    void drag(const zqmesh::Vector2& point, bool vertical);
    // Records what is pending, also when the selection was cleared meanwhile.
    void endDrag();
    void beginTranslating(const zqmesh::Vector2& point);
    // Only on a picked ring.
    void beginRotating(const zqmesh::Vector2& point);
    void beginScaling();
    void dragTranslating(const zqmesh::Vector2& point, bool vertical);
    void dragRotating(const zqmesh::Vector2& point);
    void dragScaling(const zqmesh::Vector2& point);
    void endTranslating();
    void endRotating();
    void endScaling();

    // The gizmo of the mode; nothing while no model is picked.
    void render();
    void beginRender() {}
    void endRender() {}

    // The ring under the window point (1 x, 2 y, 4 z, 0 none), kept for the
    // next rotation; 0, and the kept ring unchanged, unless the rings are
    // shown in rotate mode.
    int pickRotateAxis(const zqmesh::Vector2& point);
    int pickedRotateAxis() const { return m_pickedAxis; }

    void beginArc(const zqmesh::Vector2& point);
    void updateArc(const zqmesh::Vector2& point, zqmesh::Vector3& ringPoint);
    void endArc();

    // The box raised by the top level's height: where the models are drawn.
    zqmesh::AABB layeredAABB(const zqmesh::AABB& box) const;
    // Where the window point's line meets the plane at the bottom of the
    // picked models (kept within the view box).
    zqmesh::Vector3 get3DPositionOnXYPlane(const zqmesh::Vector2& point) const;
    // The point under the window point on the plane facing the viewer through
    // the picked models' centre.
    zqmesh::Vector3 get3DPositionOnXZPlane(const zqmesh::Vector2& point) const;

    // ---- Texts (x, y, z) ----
    // "X = 12.00mm" for each axis moved by more than 0.001 mm, at the arrow's
    // end; the others keep their text.
    void updateTranslateText(const zqmesh::Vector3& offset);
    // The angle with a degree sign at the position, in the picked ring's text.
    void updateRotateText(const zqmesh::Vector3& position, float angle);
    // The sizes of the scale box along its edges.
    void updateScalingText();
    void clearDragText();
    const std::array<TextInfo, 3>& dragTexts() const { return m_texts; }
    const TextInfo& dragText(AxisType axis) const { return m_texts[static_cast<size_t>(axis)]; }

    // ---- What the drag holds ----
    const AxisArrow& moveGizmo() const { return m_axisArrow; }
    const RotateCircle& rotateGizmo() const { return m_rotateCircle; }
    const ScaleBox& scaleBox() const { return m_scaleBox; }
    const zqmesh::Vector3& dragCenter() const { return m_dragCenter; }
    float beginAngle() const { return m_beginAngle; }
    bool isDragPending() const { return m_moveCommand || m_rotateCommand || m_scaleCommand; }

private:
    bool hasPickedModels() const;
    const ModelPtrs& pickedModels() const;
    zqmesh::AABB pickedBox() const;
    // Hands a pending command to the command manager, which applies it again
    // and keeps it as one undo step.
    template <class C>
    static void record(C*& command);
    void setText(AxisType axis, const QString& text, const zqmesh::Vector3& anchor, const Color& color);

    Scene* m_mainScene;
    DraggingMode m_draggingMode = DM_NONE;
    RotatingMode m_rotatingMode = RM_GROUP;
    AxisArrow m_axisArrow;
    RotateCircle m_rotateCircle;
    ScaleBox m_scaleBox;
    zqmesh::Vector2 m_lastPoint{0.0f, 0.0f};
    zqmesh::Vector2 m_beginPoint{0.0f, 0.0f};
    MoveCommand* m_moveCommand = nullptr;
    RotateCommand* m_rotateCommand = nullptr;
    ScaleCommand* m_scaleCommand = nullptr;
    std::array<TextInfo, 3> m_texts;
    zqmesh::Vector3 m_dragCenter = zqmesh::Vector3::zero;
    bool m_verticalAnchor = false;
    zqmesh::Vector3 m_moveStart = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_moveCurrent = zqmesh::Vector3::zero;
    int m_pickedAxis = 0;
    float m_beginAngle = 0.0f;
};

} // namespace graph
