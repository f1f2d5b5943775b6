#include "Mesh.h"

#include "BulkMemory.h"

namespace zqmesh {

using zqread::reserveBulk;

Mesh::~Mesh()
{
    // The callback (the renderer freeing its display lists) must see the
    // lists, name, box and plane intact and the geometry already gone.
    clear();
    if (m_destoryCB)
        m_destoryCB(this);
}

void Mesh::clear()
{
    std::vector<Vector3>().swap(m_vertices);
    std::vector<uint32_t>().swap(m_indices);
    std::vector<Vector3>().swap(m_normals);
}

Triangle Mesh::getTriangle(unsigned i) const
{
    return Triangle(m_normals[i], m_vertices[m_indices[3 * i]], m_vertices[m_indices[3 * i + 1]],
                    m_vertices[m_indices[3 * i + 2]]);
}

void Mesh::getTriangle(unsigned i, Vector3& a, Vector3& b, Vector3& c) const
{
    a = m_vertices[m_indices[3 * i]];
    b = m_vertices[m_indices[3 * i + 1]];
    c = m_vertices[m_indices[3 * i + 2]];
}

void Mesh::generateNormal()
{
    const size_t n = m_indices.size() / 3;
    // Filled as they are computed, on fresh huge pages when the list is
    // large, rather than zeroed first and overwritten.
    std::vector<Vector3> normals;
    reserveBulk(normals, n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = m_vertices[m_indices[3 * i]];
        const Vector3& b = m_vertices[m_indices[3 * i + 1]];
        const Vector3& c = m_vertices[m_indices[3 * i + 2]];
        Vector3 normal = (b - a).crossProduct(c - a);
        normal.normalise();
        normals.push_back(normal);
    }
    m_normals.swap(normals);
}

void Mesh::updateBoundingBox()
{
    m_box = AABB::invalid;
    for (const auto& v : m_vertices) m_box.merge(v);
}

void Mesh::centerModel()
{
    Vector3 c = m_box.getCenter();
    for (auto& v : m_vertices) v -= c;
    m_box.translate(-c);
}

bool Mesh::isValid() const
{
    return !m_vertices.empty() && !m_indices.empty() && !m_normals.empty();
}

void Mesh::setMaxPlane(const Plane& plane)
{
    m_maxPlane.normal = plane.normal;
    m_maxPlane.d = plane.d;
}

void Mesh::setMaxPlane(const Vector3& normal, float d)
{
    m_maxPlane.normal = normal;
    m_maxPlane.d = d;
}

} // namespace zqmesh
