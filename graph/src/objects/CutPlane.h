#pragma once

#include <memory>

#include "AABB.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Ray.h"
#include "RenderMesh.h"
#include "Vector3.h"

namespace graph {

struct PickInfo;
class Scene;

// The plane along which the picked models are cut, shown as a large thin disc
// lying in it. The edit manager owns it, places it (`update`), sizes it to
// the models (`setCutAABB`) and drags it; the scene draws and picks it. Every
// visible change asks the scene for a redraw of the cut plane.
class CutPlane {
public:
    CutPlane() = default;
    CutPlane(const zqmesh::Vector3& normal, float d);
    // A scene still pointing at the plane lets go of it.
    ~CutPlane();
    CutPlane(const CutPlane&) = delete;
    CutPlane& operator=(const CutPlane&) = delete;

    void show();
    void hide();
    bool isShown() const { return m_visible; }
    void needRerender();

    // Nothing for the plane already held, and nothing for a zero normal (no
    // plane): the disc stays where it was.
    void update(const zqmesh::Plane& plane);
    void update(const zqmesh::Vector3& normal, float d);
    const zqmesh::Plane& plane() const { return m_plane; }
    void needUpdate();

    // Sizes the disc to cover the box (5 mm beyond its half diagonal, at
    // least 5 mm) and centres it on the box's projection onto the plane.
    void setCutAABB(const zqmesh::AABB& box);
    float radius() const { return m_radius; }
    const zqmesh::Vector3& center() const { return m_center; }
    const RenderMesh& disc() const { return m_disc; }

    // Nothing while hidden or before `setCutAABB` gave the disc a mesh.
    void render();
    void beginRender();
    void endRender();
    // Set at creation, cleared by every draw.
    bool drawFlag() const { return m_drawFlag; }

    void updateTransform();
    bool isTransformStale() const { return m_transformStale; }
    // Places the disc mesh; recomputed first when stale.
    const zqmesh::Matrix4& transform();

    // The nearest hit on the disc: its distance, and point and normal in
    // scene coordinates. Other fields of info are left as they are.
    bool pointPick(PickInfo& info, const zqmesh::Ray& ray);
    void setPicked(bool picked);
    bool isPicked() const { return m_picked; }

    Scene* scene() const { return m_scene; }
    void setScene(Scene* scene) { m_scene = scene; }

private:
    bool m_visible = true;
    bool m_transformStale = true;
    bool m_drawFlag = true;
    bool m_picked = false;
    zqmesh::Plane m_plane; // no plane (a zero normal) until one is given
    float m_radius = 1.0f;
    zqmesh::Vector3 m_center = zqmesh::Vector3::zero;
    RenderMesh m_disc;
    zqmesh::Matrix4 m_transform = zqmesh::Matrix4::identity;
    Scene* m_scene = nullptr;
};

} // namespace graph
