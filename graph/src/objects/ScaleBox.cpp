/*
 * Draws an axis-aligned box as white lines; beginRender saves enable, line and colour state and
 * pushes the matrix, and endRender restores them in reverse order.
 */
#include "ScaleBox.h"

#include <GL/gl.h>

#include "GlScope.h"

namespace graph {

void ScaleBox::beginRender()
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void ScaleBox::endRender()
{
    glPopMatrix();
    popAttributes();
}

void ScaleBox::render()
{
    // The empty box (no models) has no edges.
    if (!m_visible || m_box.min.x > m_box.max.x)
        return;
    beginRender();
    // endRender runs on scope exit, so state is restored however render leaves.
    const auto end = onScopeExit([this] { endRender(); });
    const zqmesh::Vector3& a = m_box.min;
    const zqmesh::Vector3& b = m_box.max;
    const float x[2] = {a.x, b.x}, y[2] = {a.y, b.y}, z[2] = {a.z, b.z};
    glBegin(GL_LINES);
    // Each (i, j) gives one edge along x, one along y and one along z, so the four pairs draw all
    // twelve edges.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            glVertex3f(x[0], y[i], z[j]);
            glVertex3f(x[1], y[i], z[j]);
            glVertex3f(x[i], y[0], z[j]);
            glVertex3f(x[i], y[1], z[j]);
            glVertex3f(x[i], y[j], z[0]);
            glVertex3f(x[i], y[j], z[1]);
        }
    glEnd();
}

} // namespace graph
