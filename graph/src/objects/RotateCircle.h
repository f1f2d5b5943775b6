#pragma once

#include "AngleShape.h"
#include "Circle.h"
#include "GraphDefs.h"
#include "Matrix4.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

// The rotation gizmo: three rings about a centre, turned into the planes
// across the x axis (1), the y axis (2) and the z axis (4), and the angle
// sector that shows the sweep of a drag in the picked ring's plane. Angles
// are degrees; a ring angle is measured in the ring's own plane from its
// local x axis.
class RotateCircle {
public:
    enum Axis { AXIS_NONE = 0, AXIS_X = 1, AXIS_Y = 2, AXIS_Z = 4 };

    explicit RotateCircle(float radius);

    // Base colours and turns of the rings; rings and sector hidden.
    void initRotateAxis();

    // 0 shows the three rings; otherwise the rings of the set bits, and the
    // others are hidden.
    void show(int flags);
    // Rings and sector.
    void hide();
    bool isShown() const;
    bool isAxisShown(Axis axis) const;

    void setRadius(float radius);
    float radius() const { return m_radius; }
    // The rings' tube radius.
    void setSize(float size);
    float size() const { return m_size; }
    void setCenter(const zqmesh::Vector3& centre);
    const zqmesh::Vector3& center() const { return m_center; }

    // Redraw asked for since the last draw.
    bool needRedraw() const { return m_redraw; }
    void setRedraw(bool redraw) { m_redraw = redraw; }

    // Nothing while no ring is shown.
    void render();
    void beginRender();
    void endRender();

    // The ring under the window point (1, 2, 4, or 0 for none), nearest
    // first; view, projection and viewport are the scene's.
    int pointPick(const zqmesh::Vector2& point, const zqmesh::Matrix4& view, const double* projection,
                  const int* viewport);
    int pickedAxis() const { return m_pickedAxis; }

    void showAngleArc();
    void hideAngleArc();
    bool isAngleArcShown() const { return m_sector.isShown(); }
    const AngleShape& angleArc() const { return m_sector; }

    // The sweep starts (and for now ends) at the angle.
    void setBeginAngleArc(float angle);
    // From the picked ring's point under the window point, which comes back
    // relative to the centre; the angle is returned. Where the point gives no
    // ring point the last end angle and point are taken.
    float setBeginAngleArc(const zqmesh::Vector2& point, zqmesh::Vector3& ringPoint);
    // The sector's sweep from the begin angle to the angle; the end angle stays.
    void setEndAngleArc(float angle);
    // The sweep follows the window point, carried on across the 0/360 seam
    // in the direction it goes; returns the new end angle. Where the point
    // gives no ring point the last end angle and point are kept.
    float setEndAngleArc(const zqmesh::Vector2& point, zqmesh::Vector3& ringPoint);
    float beginAngle() const { return m_beginAngle; }
    float endAngle() const { return m_endAngle; }

    // The picked ring's point under the window point and its angle; false
    // (both untouched) without a picked ring or a ring point.
    bool getIntersectPointAndDegree(const zqmesh::Vector2& point, zqmesh::Vector3& ringPoint, float& angle);
    // The picked ring's colour; white without one.
    Color getRotateAxisColor() const;
    static Color baseColor(Axis axis);

    const Circle& ring(Axis axis) const { return const_cast<RotateCircle*>(this)->ringOf(axis); }

private:
    Circle& ringOf(Axis axis);
    // Picked ring in its base colour, the others dimmed; the sector in the
    // picked ring's plane and colour.
    void applyPick();

    bool m_redraw = true;
    float m_radius;
    float m_size = 0.5f;
    zqmesh::Vector3 m_center = zqmesh::Vector3::zero;
    int m_pickedAxis = AXIS_NONE;
    AngleShape m_sector;
    Circle m_xRing;
    Circle m_yRing;
    Circle m_zRing;
    float m_beginAngle = 0.0f;
    float m_endAngle = 0.0f;
    zqmesh::Vector3 m_ringPoint = zqmesh::Vector3::zero;
};

} // namespace graph
