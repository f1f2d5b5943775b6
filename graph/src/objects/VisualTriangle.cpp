/*
 * Draws a picked facet as a red outline, saving the GL matrix and every attribute before drawing
 * and restoring them afterwards.
 */
#include "VisualTriangle.h"

#include <GL/gl.h>

#include "GlScope.h"

namespace graph {

VisualTriangle::VisualTriangle(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c)
    : m_triangle(a, b, c)
{
}

VisualTriangle::VisualTriangle(const zqmesh::Vector3& normal, const zqmesh::Vector3& a, const zqmesh::Vector3& b,
                               const zqmesh::Vector3& c)
    : m_triangle(normal, a, b, c)
{
}

void VisualTriangle::setTriangle(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c)
{
    m_triangle = zqmesh::Triangle(a, b, c);
}

void VisualTriangle::beginRender()
{
    // Pushing the matrix and all attributes keeps the lighting, width and colour changes from
    // leaking into later drawing; endRender pops them in reverse order.
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // With lighting off, glColor3f alone sets the line colour.
    glDisable(GL_LIGHTING);
    glLineWidth(1.5f);
    glColor3f(1.0f, 0.0f, 0.0f);
}

void VisualTriangle::endRender()
{
    popAttributes();
    glPopMatrix();
}

void VisualTriangle::render()
{
    if (!m_visible)
        return;
    beginRender();
    glBegin(GL_LINE_LOOP);
    // GL_LINE_LOOP closes the third edge back to the first vertex.
    for (const zqmesh::Vector3& v : m_triangle.v) glVertex3f(v.x, v.y, v.z);
    glEnd();
    endRender();
}

} // namespace graph
