/*
 * Builds the rotation gizmo from three Circle rings and one AngleShape sector sharing a radius,
 * drawn with the GL fixed pipeline translated to the centre. Picking casts the window point's ray
 * in the centre's frame and keeps the nearest shown ring, recolouring the rings when the pick
 * changes. A drag then calls setBeginAngleArc with the window point, followed by setEndAngleArc
 * calls that widen or narrow the sector's sweep; both need a picked ring to find a ring point.
 * Most changes set the redraw flag, which endRender clears.
 */
#include "RotateCircle.h"

#include <GL/gl.h>

#include <cmath>

#include "GlScope.h"
#include "PublicFunc.h"

namespace graph {

using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

constexpr float kRingSize = 0.5f;

// Colours for rings other than the picked one: each base colour with its other two channels raised
// to 0.3. Any axis but x and y falls to the z colour.
Color dimmedColor(RotateCircle::Axis axis)
{
    switch (axis) {
    case RotateCircle::AXIS_X: return Color(1.0f, 0.3f, 0.3f, 1.0f);
    case RotateCircle::AXIS_Y: return Color(0.3f, 1.0f, 0.3f, 1.0f);
    default: return Color(0.3f, 0.3f, 1.0f, 1.0f);
    }
}

// The sweep from begin to a, within one turn either way.
float sweep(float a, float begin)
{
    float d = a - begin;
    // Differences of nearly a full turn fold back once: begin -10 with angle 350 gives 360, which
    // folds to 0; begin 0 with angle 370 gives 10.
    if (d >= 360.0f - 0.001f)
        d -= 360.0f;
    if (d <= -360.0f + 0.001f)
        d += 360.0f;
    return d;
}

} // namespace

// The sector gets the radius and zero size. After initRotateAxis nothing is visible until show is
// called.
RotateCircle::RotateCircle(float radius)
    : m_radius(radius), m_sector(radius, 0.0f), m_xRing(radius, kRingSize), m_yRing(radius, kRingSize),
      m_zRing(radius, kRingSize)
{
    initRotateAxis();
}

Color RotateCircle::baseColor(Axis axis)
{
    switch (axis) {
    case AXIS_X: return Color(1.0f, 0.0f, 0.0f, 1.0f);
    case AXIS_Y: return Color(0.0f, 1.0f, 0.0f, 1.0f);
    case AXIS_Z: return Color(0.0f, 0.0f, 1.0f, 1.0f);
    default: return Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

Circle& RotateCircle::ringOf(Axis axis)
{
    if (axis == AXIS_X)
        return m_xRing;
    if (axis == AXIS_Y)
        return m_yRing;
    return m_zRing;
}

void RotateCircle::initRotateAxis()
{
    m_xRing.setColor(baseColor(AXIS_X));
    m_xRing.setRotation(0.0f, -90.0f, 0.0f);
    m_yRing.setColor(baseColor(AXIS_Y));
    m_yRing.setRotation(-90.0f, 0.0f, 0.0f);
    m_zRing.setColor(baseColor(AXIS_Z));
    m_zRing.setRotation(0.0f, 0.0f, 0.0f);
    m_xRing.hide();
    m_yRing.hide();
    m_zRing.hide();
    m_sector.hide();
}

void RotateCircle::show(int flags)
{
    const Axis axes[3] = {AXIS_X, AXIS_Y, AXIS_Z};
    for (Axis axis : axes) {
        // Flags 0 means all three rings; for example, flags 5 shows x and z and hides y.
        if (flags == 0 || (flags & axis))
            ringOf(axis).show();
        else
            ringOf(axis).hide();
    }
    m_redraw = true;
}

void RotateCircle::hide()
{
    m_xRing.hide();
    m_yRing.hide();
    m_zRing.hide();
    m_sector.hide();
    m_redraw = true;
}

bool RotateCircle::isShown() const
{
    return m_xRing.isShown() || m_yRing.isShown() || m_zRing.isShown();
}

bool RotateCircle::isAxisShown(Axis axis) const
{
    return axis != AXIS_NONE && ring(axis).isShown();
}

void RotateCircle::setRadius(float radius)
{
    // Non-finite values and changes of 0.001 or less are ignored, so they cause no redraw.
    if (!std::isfinite(radius) || std::fabs(radius - m_radius) <= 0.001f)
        return;
    m_radius = radius;
    m_xRing.setRadius(radius);
    m_yRing.setRadius(radius);
    m_zRing.setRadius(radius);
    m_sector.setRadius(radius);
    m_redraw = true;
}

void RotateCircle::setSize(float size)
{
    if (!std::isfinite(size) || std::fabs(size - m_size) <= 0.001f)
        return;
    m_size = size;
    m_xRing.setSize(size);
    m_yRing.setSize(size);
    m_zRing.setSize(size);
    m_redraw = true;
}

void RotateCircle::setCenter(const Vector3& centre)
{
    // Unlike the other setters, this asks for no redraw.
    m_center = centre;
}

void RotateCircle::applyPick()
{
    const Axis axes[3] = {AXIS_X, AXIS_Y, AXIS_Z};
    for (Axis axis : axes) ringOf(axis).setColor(m_pickedAxis == axis ? baseColor(axis) : dimmedColor(axis));
    m_sector.setColor(getRotateAxisColor());
    // The sector takes the same first two turn values as the picked ring's setup in
    // initRotateAxis, with the begin angle as the third. A z pick, or no pick, leaves the sector's
    // turn as setBeginAngleArc set it.
    if (m_pickedAxis == AXIS_X)
        m_sector.setRotation(0.0f, -90.0f, m_beginAngle);
    else if (m_pickedAxis == AXIS_Y)
        m_sector.setRotation(-90.0f, 0.0f, m_beginAngle);
}

void RotateCircle::beginRender()
{
    // Lighting and depth test on, blending off. The matrix pushed here is popped in endRender,
    // which also clears the redraw flag.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glTranslatef(m_center.x, m_center.y, m_center.z);
}

void RotateCircle::endRender()
{
    glPopMatrix();
    popAttributes();
    m_redraw = false;
}

void RotateCircle::render()
{
    if (!isShown())
        return;
    beginRender();
    // The guard runs endRender even if drawing throws, keeping the GL matrix and attribute stacks
    // balanced.
    const auto end = onScopeExit([this] { endRender(); });
    applyPick();
    m_sector.render();
    m_xRing.render();
    m_yRing.render();
    m_zRing.render();
}

int RotateCircle::pointPick(const zqmesh::Vector2& point, const Matrix4& view, const double* projection,
                            const int* viewport)
{
    if (!isShown())
        return AXIS_NONE;
    // The centre is folded into the view, matching the translation render applies, so rings are
    // tested where they are drawn.
    const Matrix4 m = view * Matrix4::translation(m_center);
    const zqmesh::Ray ray = PublicFunc::getRay(point, m, viewport, projection);
    int picked = AXIS_NONE;
    float best = FLOAT_MAX;
    const Axis axes[3] = {AXIS_X, AXIS_Y, AXIS_Z};
    for (Axis axis : axes) {
        const Circle& r = ringOf(axis);
        if (!r.isShown())
            continue;
        const auto hit = r.pointPick(ray);
        // When rings overlap, the nearest hit wins; hidden rings and misses are skipped.
        if (hit.first && hit.second < best) {
            best = hit.second;
            picked = axis;
        }
    }
    // Recolours and asks for a redraw only when the pick changes; picking nothing dims all three
    // rings.
    if (picked != m_pickedAxis) {
        m_pickedAxis = picked;
        applyPick();
        m_redraw = true;
    }
    return picked;
}

void RotateCircle::showAngleArc()
{
    m_sector.show();
    m_redraw = true;
}

void RotateCircle::hideAngleArc()
{
    m_sector.hide();
    m_redraw = true;
}

void RotateCircle::setBeginAngleArc(float angle)
{
    m_sector.setRotation(0.0f, 0.0f, angle);
    m_beginAngle = angle;
    m_endAngle = angle;
    applyPick();
    m_redraw = true;
}

float RotateCircle::setBeginAngleArc(const zqmesh::Vector2& point, Vector3& ringPoint)
{
    float angle = m_endAngle;
    // Starts from the last end angle and the ring's point at that angle, or the kept point without
    // a picked ring. A failed intersection therefore leaves these values as the begin.
    Vector3 p = m_pickedAxis != AXIS_NONE ? ringOf(static_cast<Axis>(m_pickedAxis)).pointAt(angle) : m_ringPoint;
    getIntersectPointAndDegree(point, p, angle);
    setBeginAngleArc(angle);
    // A new drag starts with an empty sector even though begin and end were just set equal.
    m_sector.setDegree(0.0f);
    m_ringPoint = p;
    ringPoint = p;
    return angle;
}

void RotateCircle::setEndAngleArc(float angle)
{
    m_sector.setDegree(sweep(angle, m_beginAngle));
    m_redraw = true;
}

float RotateCircle::setEndAngleArc(const zqmesh::Vector2& point, Vector3& ringPoint)
{
    float a = 0.0f;
    Vector3 p;
    if (!getIntersectPointAndDegree(point, p, a)) {
        // No ring point under the window point: the sweep stays where it was.
        ringPoint = m_ringPoint;
        return m_endAngle;
    }
    const float b = m_beginAngle, c = m_endAngle;
    // Carries the angle across the seam. While the sweep goes up and the new angle lies more than
    // half a turn behind the end, a turn is added; going down, one is subtracted. For example,
    // begin 0, end 170 and new angle -175 give 180 - 175 - 170 = -165, so the angle becomes 185.
    if (c - b > 0.001f && 180.0f + a - c < -0.001f)
        a += 360.0f;
    if (c - b < -0.001f && a - (c + 180.0f) > 0.001f)
        a -= 360.0f;
    m_endAngle = a;
    m_sector.setDegree(sweep(a, b));
    m_redraw = true;
    m_ringPoint = p;
    ringPoint = p;
    return a;
}

bool RotateCircle::getIntersectPointAndDegree(const zqmesh::Vector2& point, Vector3& ringPoint, float& angle)
{
    if (m_pickedAxis == AXIS_NONE)
        return false;
    m_redraw = false;
    return ringOf(static_cast<Axis>(m_pickedAxis)).getIntersectPointAndDegree(point, ringPoint, angle);
}

Color RotateCircle::getRotateAxisColor() const
{
    if (m_pickedAxis == AXIS_NONE)
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    return ring(static_cast<Axis>(m_pickedAxis)).color();
}

} // namespace graph
