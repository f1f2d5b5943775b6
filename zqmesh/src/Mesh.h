#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AABB.h"
#include "Matrix4.h"
#include "Plane.h"
#include "Triangle.h"
#include "Vector3.h"

namespace zqmesh {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;
// Meshes to write or combine, each placed by its matrix (a point transform).
using MeshList = std::vector<std::pair<MeshPtr, Matrix4>>;
using DestroyCallback = void (*)(Mesh*);

// Indexed triangle mesh with one unit normal per triangle. Always owned
// through a shared pointer; duplicated models share one mesh.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(const std::string& name) : m_name(name) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    virtual ~Mesh();

    std::string& name() { return m_name; }
    const std::string& name() const { return m_name; }
    AABB& box() { return m_box; }
    const AABB& box() const { return m_box; }
    std::vector<Vector3>& vertices() { return m_vertices; }
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    std::vector<Vector3>& normals() { return m_normals; }
    const std::vector<Vector3>& normals() const { return m_normals; }
    std::vector<uint32_t>& indices() { return m_indices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    std::vector<uint32_t>& displayLists() { return m_displayLists; }
    const std::vector<uint32_t>& displayLists() const { return m_displayLists; }
    const Plane& maxPlane() const { return m_maxPlane; }
    DestroyCallback destoryCB() const { return m_destoryCB; }

    size_t triangleCount() const { return m_indices.size() / 3; }

    // Releases the geometry and its storage; name, box, lists, callback and
    // plane stay.
    void clear();
    // The stored normal is taken, not recomputed.
    Triangle getTriangle(unsigned i) const;
    void getTriangle(unsigned i, Vector3& a, Vector3& b, Vector3& c) const;
    void generateNormal();
    void updateBoundingBox();
    // Moves the centre of the current box (not recomputed) to the origin.
    void centerModel();
    bool isValid() const;
    void setMaxPlane(const Plane& plane);
    void setMaxPlane(const Vector3& normal, float d);
    void setDestoryCB(DestroyCallback cb) { m_destoryCB = cb; }

private:
    std::string m_name;
    AABB m_box;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<uint32_t> m_indices;
    std::vector<uint32_t> m_displayLists;
    DestroyCallback m_destoryCB = nullptr;
    Plane m_maxPlane;
};

} // namespace zqmesh
