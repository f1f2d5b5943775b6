/*
 * Builds and draws the six-arrow gizmo. The constructor makes six unit arrows and gives each its
 * axis colour and turn. render recomputes which arrows show only while m_stale is set, then draws
 * all six between beginRender and endRender. Arrow i belongs to axis i / 2; an even index is the
 * positive direction and an odd index the negative one.
 */
#include "AxisArrow.h"

#include <GL/gl.h>

#include <cmath>

#include "GlScope.h"

namespace graph {

using zqmesh::Vector3;

AxisArrow::AxisArrow(const Vector3& lengths, const Vector3& origin) : m_origin(origin), m_lengths(lengths)
{
    for (auto& arrow : m_arrows) arrow = std::make_unique<Arrow>(1.0);
    initArrows();
}

void AxisArrow::initArrows()
{
    // An arrow points along +z before it is turned.
    static const float turns[6][3] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {180, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        // i / 2 gives x for arrows 0 and 1, y for 2 and 3, and z for 4 and 5. The turns table
        // follows the Direction order, so index 3 (NEGATIVE_Y) takes {90, 0, 0}.
        const Color& c = axisColor(static_cast<AxisType>(i / 2));
        m_arrows[i]->setNormalColor(c);
        m_arrows[i]->setRotation(turns[i][0], turns[i][1], turns[i][2]);
    }
}

const Color& AxisArrow::axisColor(AxisType axis) const
{
    if (axis == AT_X)
        return m_xColor;
    if (axis == AT_Y)
        return m_yColor;
    return m_zColor;
}

void AxisArrow::setLengths(const Vector3& lengths)
{
    m_lengths = lengths;
    m_stale = true;
}

void AxisArrow::updateArrows()
{
    const float c[3] = {m_lengths.x, m_lengths.y, m_lengths.z};
    for (int axis = 0; axis < 3; ++axis) {
        Arrow& positive = *m_arrows[2 * axis];
        Arrow& negative = *m_arrows[2 * axis + 1];
        // Both arrows are hidden first, so an axis whose sign flips does not leave its old arrow
        // showing.
        positive.hide();
        negative.hide();
        // A length within ±0.001 shows neither arrow. For example, lengths (5, -3, 0) show +x at 5
        // long, -y at 3 long and nothing on z.
        if (c[axis] > 0.001f) {
            positive.setLength(std::fabs(c[axis]));
            positive.show();
        } else if (c[axis] < -0.001f) {
            negative.setLength(std::fabs(c[axis]));
            negative.show();
        }
    }
}

void AxisArrow::beginRender()
{
    // The pushed bits let endRender undo the line width, the colour and the disabled lighting,
    // depth test and blending.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glLineWidth(2.0f);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glTranslatef(m_origin.x, m_origin.y, m_origin.z);
}

void AxisArrow::endRender()
{
    // Popped in the reverse order of beginRender's pushes.
    glPopMatrix();
    popAttributes();
}

void AxisArrow::render()
{
    if (!m_visible)
        return;
    if (m_stale) {
        updateArrows();
        m_stale = false;
    }
    beginRender();
    // The scope guard runs endRender when render returns, so the matrix and attribute pushes are
    // always matched.
    const auto end = onScopeExit([this] { endRender(); });
    for (auto& arrow : m_arrows) arrow->render();
}

} // namespace graph
