#pragma once

#include <memory>
#include <utility>

#include "GraphDefs.h"
#include "Matrix3.h"
#include "Ray.h"
#include "RenderMesh.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

// One ring of the rotation gizmo: a torus lying in its local xy plane about
// the origin, turned by a rotation vector (its length in degrees about its
// direction). Each draw keeps the matrices and viewport it was drawn with, so
// a window point can later be carried onto the ring's plane.
class Circle {
public:
    Circle(float radius, float size);

    // Kept when they differ by 0.001 or less; otherwise the torus is remade
    // at the next draw.
    void setRadius(float radius);
    void setSize(float size);
    float radius() const { return m_radius; }
    float size() const { return m_size; }

    void setRotation(float x, float y, float z);
    zqmesh::Vector3 rotationVector() const { return zqmesh::Vector3(m_rotation[0], m_rotation[1], m_rotation[2]); }
    void setColor(const Color& color);
    Color color() const { return Color(m_color[0], m_color[1], m_color[2], m_color[3]); }

    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isShown() const { return m_visible; }

    // The torus, remade first when stale.
    const RenderMesh& circleMesh();

    // Nothing while hidden.
    void render();
    void beginRender();
    void renderMesh();
    void endRender();

    // Where the line through the window point meets the ring's plane, as the
    // point of the ring in that direction (local coordinates, z = 0). False
    // when there is no such point: the line (nearly) parallel to the plane,
    // meeting it at the ring's centre, or the ring never drawn.
    bool getIntersectPointOnPlane(const zqmesh::Vector2& point, zqmesh::Vector3& out) const;
    // The ring point under the window point, turned as the ring is drawn,
    // and its angle in degrees (0 to 360 from the local x axis). False, with
    // both left as they were, when the window point gives no ring point.
    bool getIntersectPointAndDegree(const zqmesh::Vector2& point, zqmesh::Vector3& ringPoint, float& angle) const;
    // Degrees from the local x axis: 0 up to 360, straight up 90 and straight
    // down -90.
    static float getDegreeValue(const zqmesh::Vector3& q);

    // The ring's point at the angle (degrees), turned as the ring is drawn.
    zqmesh::Vector3 pointAt(float degrees) const;
    // The turn that lays the local xy plane into the ring's plane.
    zqmesh::Matrix3 rotationMatrix() const;

    // Ray in the gizmo's frame (the ring's centre at the origin); the hit's
    // distance from the ray's origin.
    std::pair<bool, float> pointPick(const zqmesh::Ray& ray) const;

private:
    float m_radius;
    float m_size;
    float m_rotation[3] = {0.0f, 0.0f, 0.0f};
    float m_color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool m_visible = true;
    bool m_meshStale = true;
    bool m_drawn = false;
    double m_modelView[16] = {};
    double m_projection[16] = {};
    int m_viewport[4] = {0, 0, 0, 0};
    RenderMesh m_torus;
};

} // namespace graph
