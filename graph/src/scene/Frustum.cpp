/*
 * Builds the projection as a view transform times a base matrix. The setters only store their
 * inputs and mark the frustum dirty. projectMatrix rebuilds the base lazily when needed. Pan, zoom
 * and fit each premultiply the view transform, so their effects stack in normalised device
 * coordinates. setWindowSize leaves the far plane as it was, so setFar supplies it.
 */
#include "Frustum.h"

#include <algorithm>
#include <cmath>

#include "PublicFunc.h"

namespace graph {

using zqmesh::Matrix4;
using zqmesh::Vector3;

Frustum::Frustum(ProjectionMode mode) : m_mode(mode) {}

void Frustum::setWindowSize(float width, float height)
{
    m_width = width;
    m_height = height;
    m_bottom = -5.0f;
    m_top = 5.0f;
    // The sides follow the aspect ratio: an 800 by 600 window gives -6.667 to 6.667. The height
    // must not be zero.
    m_left = -5.0f * width / height;
    m_right = 5.0f * width / height;
    m_near = 12.071068f;
    m_dirty = true;
}

void Frustum::setFar(float value)
{
    m_far = value;
    m_dirty = true;
}

void Frustum::setProjectMode(ProjectionMode mode)
{
    m_mode = mode;
    m_dirty = true;
}

void Frustum::updateMatrix() const
{
    m_base = Matrix4::identity;
    // Reciprocals of the three extents; equal far and near planes would divide by zero.
    const float a = 1.0f / (m_right - m_left), b = 1.0f / (m_top - m_bottom), c = 1.0f / (m_far - m_near);
    if (m_mode == PROJ_ORTHOGRAPHIC) {
        m_base[0][0] = 2 * a;
        m_base[0][3] = -(m_right + m_left) * a;
        m_base[1][1] = 2 * b;
        m_base[1][3] = -(m_top + m_bottom) * b;
        m_base[2][2] = -2 * c;
        m_base[2][3] = -(m_far + m_near) * c;
        m_base[3][3] = 1;
    } else if (m_mode == PROJ_PERSPECTIVE) {
        // Frustum layout with row 3 holding -1, so clip w equals -z for the perspective divide.
        m_base[0][0] = 2 * m_near * a;
        m_base[0][2] = (m_right + m_left) * a;
        m_base[1][1] = 2 * m_near * b;
        m_base[1][2] = (m_top + m_bottom) * b;
        m_base[2][2] = -(m_far + m_near) * c;
        m_base[2][3] = -2 * m_far * m_near * c;
        m_base[3][2] = -1;
        m_base[3][3] = 0;
    }
}

Matrix4 Frustum::projectMatrix() const
{
    if (m_dirty)
        updateMatrix();
    // The view transform is applied after the base, so pans and zooms act on device coordinates,
    // not on the scene.
    return m_viewTransform * m_base;
}

void Frustum::projectMatrix(double* out) const
{
    PublicFunc::toGLMatrix(projectMatrix(), out);
}

zqmesh::Vector2 Frustum::center() const
{
    return zqmesh::Vector2((m_left + m_right) / 2, (m_bottom + m_top) / 2);
}

void Frustum::translate(float x1, float y1, float x2, float y2)
{
    // Pixels map linearly to -1 to 1. With a width of 800, a drag from 400 to 600 gives 0 to 0.5,
    // so dx is 0.5. The y axis is not flipped here.
    const float dx = viewportToLogical(x2, m_width) - viewportToLogical(x1, m_width);
    const float dy = viewportToLogical(y2, m_height) - viewportToLogical(y1, m_height);
    m_viewTransform = Matrix4::translation(Vector3(dx, dy, 0)) * m_viewTransform;
    m_dirty = true;
}

void Frustum::mouseScale(float x, float y, float factor)
{
    const Vector3 c(viewportToLogical(x, m_width), viewportToLogical(y, m_height), 0.0f);
    // Translating to c, scaling and translating back keeps the point under the cursor fixed.
    m_viewTransform =
        Matrix4::translation(c) * Matrix4::scaling(Vector3(factor, factor, 1)) * Matrix4::translation(-c) *
        m_viewTransform;
    m_dirty = true;
}

void Frustum::zoomToFit(const zqmesh::Rect& rect)
{
    const float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
    // Nothing to fit (no points, a click without a drag, a flat model seen
    // edge-on): a scale from it would be infinite or negative.
    if (!(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h))
        return;
    // Takes the tighter ratio: an 800 by 600 window and a 200 by 100 rectangle give min(4, 6) = 4.
    const float s = std::min(m_width / w, m_height / h);
    if (!(s > 0.0f) || !std::isfinite(s))
        return;
    const zqmesh::Vector2 centre = rect.getCenter();
    const float ux = viewportToLogical(centre.x, m_width), uy = viewportToLogical(centre.y, m_height);
    Matrix4 m = Matrix4::identity;
    m[0][0] = s;
    m[1][1] = s;
    // After scaling, these terms move the rectangle's centre to the origin: ux*s - ux*s = 0.
    m[0][3] = -ux * s;
    m[1][3] = -uy * s;
    m_viewTransform = m * m_viewTransform;
    m_dirty = true;
}

} // namespace graph
