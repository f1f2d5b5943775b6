/*
 * Draws one move-gizmo arrow with immediate-mode GL and a GLU quadric. render sets up state
 * through beginRender, draws the shaft line and the cone, and a scope guard calls endRender to
 * restore the matrix and attributes. The arrow owns the quadric and frees it in the destructor.
 */
#include "Arrow.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "GlMaterial.h"
#include "GlScope.h"

namespace graph {

namespace {

constexpr double kConeRadius = 1.0;
constexpr double kConeHeight = 2.0;
constexpr int kConeSlices = 16;

} // namespace

Arrow::Arrow(double length) : m_length(static_cast<float>(length)) {}

Arrow::~Arrow()
{
    if (m_quadric)
        gluDeleteQuadric(m_quadric);
}

void Arrow::setRotation(float x, float y, float z)
{
    m_rotation[0] = x;
    m_rotation[1] = y;
    m_rotation[2] = z;
}

void Arrow::beginRender()
{
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glPushMatrix();
    glTranslatef(m_position.x, m_position.y, m_position.z);
    glRotatef(m_rotation[0], 1.0f, 0.0f, 0.0f);
    glRotatef(m_rotation[1], 0.0f, 1.0f, 0.0f);
    glRotatef(m_rotation[2], 0.0f, 0.0f, 1.0f);
    // The highlight flag picks the colour again at each draw.
    setColor(m_highlighted ? m_highlightColor : m_normalColor);
    glLineWidth(3.0f);
}

void Arrow::endRender()
{
    glPopMatrix();
    popAttributes();
}

void Arrow::render()
{
    if (!m_visible)
        return;
    if (!m_quadric)
        m_quadric = gluNewQuadric();
    beginRender();
    const auto end = onScopeExit([this] { endRender(); });
    // Example: length 10 gives a line from 0 to 8 and a cone whose 1 mm base sits at z = 8, with
    // its tip at 10.
    const float shaft = m_length - static_cast<float>(kConeHeight);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, shaft);
    glEnd();
    // If gluNewQuadric gave no quadric, only the shaft is drawn.
    if (!m_quadric)
        return;
    // This translation sits inside the matrix pushed in beginRender, so endRender undoes it.
    glTranslatef(0.0f, 0.0f, shaft);
    gluCylinder(m_quadric, kConeRadius, 0.0, kConeHeight, kConeSlices, 1);
}

} // namespace graph
