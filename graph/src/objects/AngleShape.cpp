/*
 * Draws the angle sector of the rotation ring with immediate-mode GL. beginRender saves the line,
 * enable and current-colour state and the matrix, render draws, and endRender restores them;
 * render ties the pair with a scope guard, so the state is restored on every path out. The setters
 * only store values, and a new radius or degree raises the changed flag.
 */
#include "AngleShape.h"

#include <GL/gl.h>

#include <cmath>

#include "GlScope.h"
#include "Maths.h"

namespace graph {

namespace {

// Radius of the arc between the two lines, whatever the sector's radius.
constexpr float kArcRadius = 5.0f;
constexpr float kArcStep = 2.0f; // degrees between arc vertices

} // namespace

AngleShape::AngleShape(float radius, float degree) : m_radius(radius), m_degree(degree) {}

void AngleShape::setRadius(float radius)
{
    // !(radius > 0) also rejects NaN.
    if (!(radius > 0.0f) || std::fabs(radius - m_radius) <= 0.001)
        return;
    m_radius = radius;
    m_changed = true;
}

void AngleShape::setDegree(float degree)
{
    if (!std::isfinite(degree) || std::fabs(degree - m_degree) <= 0.001)
        return;
    m_degree = degree;
    m_changed = true;
}

void AngleShape::setRotation(float x, float y, float z)
{
    m_rotation[0] = x;
    m_rotation[1] = y;
    m_rotation[2] = z;
}

void AngleShape::setColor(const Color& color)
{
    m_color[0] = color.r;
    m_color[1] = color.g;
    m_color[2] = color.b;
    m_color[3] = color.a;
}

void AngleShape::beginRender()
{
    glPushAttrib(GL_LINE_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    // With the depth test off, the sector is drawn over the model.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glLineWidth(3.0f);
    glColor4fv(m_color);
    // The turns act on the vertices about z first, then y, then x, then the translation, since GL
    // applies the matrices to vertices in reverse order.
    glTranslatef(m_position.x, m_position.y, m_position.z);
    glRotatef(m_rotation[0], 1.0f, 0.0f, 0.0f);
    glRotatef(m_rotation[1], 0.0f, 1.0f, 0.0f);
    glRotatef(m_rotation[2], 0.0f, 0.0f, 1.0f);
}

void AngleShape::endRender()
{
    glPopMatrix();
    popAttributes();
}

void AngleShape::render()
{
    if (!m_visible)
        return;
    beginRender();
    const auto end = onScopeExit([this] { endRender(); });
    const double a = m_degree * zqmesh::Math::deg2Rad;
    const double r = m_radius;
    glBegin(GL_LINES);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(r, 0.0, 0.0);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(r * std::cos(a), r * std::sin(a), 0.0);
    glEnd();
    // The arc runs up from the smaller angle and ends exactly at the other.
    const double from = a > 0.001 ? 0.0 : a;
    const double to = a > 0.001 ? a : 0.0;
    const double step = kArcStep * zqmesh::Math::deg2Rad;
    glBegin(GL_LINE_STRIP);
    for (double t = from; t < to; t += step) glVertex3d(kArcRadius * std::cos(t), kArcRadius * std::sin(t), 0.0);
    glVertex3d(kArcRadius * std::cos(to), kArcRadius * std::sin(to), 0.0);
    glEnd();
}

} // namespace graph
