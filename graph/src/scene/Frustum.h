#pragma once

#include "GraphDefs.h"
#include "Matrix4.h"
#include "Rect.h"
#include "Vector2.h"

namespace graph {

// The projection: a perspective (45 degrees vertically) or orthographic view
// volume from the window size, times a view transform that zooms and pans in
// normalised device coordinates.
class Frustum {
public:
    explicit Frustum(ProjectionMode mode);

    // Bottom -5, top 5, the sides by the aspect ratio, near 5 / tan 22.5 degrees.
    void setWindowSize(float width, float height);
    void setFar(float value);
    void setProjectMode(ProjectionMode mode);
    ProjectionMode projectMode() const { return m_mode; }
    void needUpdate() { m_dirty = true; }
    void updateMatrix() const;

    // View transform x base projection.
    zqmesh::Matrix4 projectMatrix() const;
    // The same, column-major for OpenGL.
    void projectMatrix(double* out) const;
    const zqmesh::Matrix4& viewTransform() const { return m_viewTransform; }
    zqmesh::Vector2 center() const;
    float viewportToLogical(float v, float size) const { return 2.0f * v / size - 1.0f; }

    // A pan by the drag from (x1, y1) to (x2, y2) in window pixels.
    void translate(float x1, float y1, float x2, float y2);
    // A zoom about the window point (x, y).
    void mouseScale(float x, float y, float factor);
    // The rectangle (window pixels) centred and filling the window in its
    // tighter direction. An empty or flat rectangle leaves the view as it is.
    void zoomToFit(const zqmesh::Rect& rect);

    float left() const { return m_left; }
    float right() const { return m_right; }
    float bottom() const { return m_bottom; }
    float top() const { return m_top; }
    float nearPlane() const { return m_near; }
    float farPlane() const { return m_far; }
    float windowWidth() const { return m_width; }
    float windowHeight() const { return m_height; }

private:
    mutable bool m_dirty = false;
    ProjectionMode m_mode;
    float m_left = 1.0f, m_right = 1.0f, m_bottom = 1.0f, m_top = 1.0f, m_near = 0.1f, m_far = 1.0f;
    float m_width = 1.0f, m_height = 1.0f;
    mutable zqmesh::Matrix4 m_base = zqmesh::Matrix4::identity;
    zqmesh::Matrix4 m_viewTransform = zqmesh::Matrix4::identity;
};

} // namespace graph
