/*
 * Builds and caches the unit meshes that support pieces are drawn with. getMesh takes the mutex,
 * then returns a shape already built or builds it once: frustums and the cylinder through
 * createShape, the box through createCuboid, and spheres through the shape library. Frustums are
 * kept per radius pair in a list that frustum() searches under the lock getMesh already holds, and
 * destory clears every cached shape under that same lock.
 */
#include "SupportMesh.h"

#include <cmath>

#include "Simple3DObject.h"

namespace support {

namespace {

// Radii closer than this count as equal, so float noise in the sizes does not build a second
// frustum.
constexpr float kKeyTolerance = 0.001f;

// Unit normal of the triangle a, b, c, pointing to the side from which the corners run
// counter-clockwise.
zqmesh::Vector3 faceNormal(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c)
{
    zqmesh::Vector3 n = (b - a).crossProduct(c - a);
    n.normalise();
    return n;
}

} // namespace

// Orders by top radius, and only among tops within the tolerance by bottom radius.
bool SupportMesh::FrustumKey::operator<(const FrustumKey& o) const
{
    if (top - o.top < -kKeyTolerance)
        return true;
    return std::fabs(o.top - top) <= kKeyTolerance && bottom - o.bottom < -kKeyTolerance;
}

bool SupportMesh::FrustumKey::sameAs(const FrustumKey& o) const
{
    return std::fabs(top - o.top) <= kKeyTolerance && std::fabs(bottom - o.bottom) <= kKeyTolerance;
}

SupportMesh::~SupportMesh()
{
    destory();
}

void SupportMesh::destory()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cuboid.reset();
    m_cylinder.reset();
    m_sphere.reset();
    m_halfSphere.reset();
    m_frustums.clear();
}

// Vertex 0 is the top centre, 1 to 16 are the top rim, 17 is the bottom centre and 18 to 33 are
// the bottom rim, with rim points 22.5 degrees apart. One normal is pushed per triangle, 64 in
// all.
std::shared_ptr<zqmesh::Mesh> SupportMesh::createShape(float topRadius, float bottomRadius)
{
    auto mesh = std::make_shared<zqmesh::Mesh>("Frustum");
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    auto& nrm = mesh->normals();
    const int segments = 16;
    v.reserve(34);
    v.emplace_back(0.0f, 0.0f, 1.0f);
    for (int k = 0; k < segments; ++k) {
        const float t = static_cast<float>(k) * 3.1415927f / 8.0f;
        v.emplace_back(topRadius * std::cos(t), topRadius * std::sin(t), 1.0f);
    }
    v.emplace_back(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < segments; ++k) {
        const float t = static_cast<float>(k) * 3.1415927f / 8.0f;
        v.emplace_back(bottomRadius * std::cos(t), bottomRadius * std::sin(t), 0.0f);
    }
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c, const zqmesh::Vector3& n) {
        idx.insert(idx.end(), {a, b, c});
        nrm.push_back(n);
    };
    const zqmesh::Vector3 up(0, 0, 1), down(0, 0, -1);
    for (uint32_t k = 1; k <= 15; ++k) tri(0, k, k + 1, up);
    tri(0, 16, 1, up);
    // The bottom fan is wound the other way so that it faces down.
    for (uint32_t k = 1; k <= 15; ++k) tri(17, 18 + k, 17 + k, down);
    tri(17, 18, 33, down);
    auto side = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f) {
        const zqmesh::Vector3 n = faceNormal(v[a], v[b], v[c]);
        tri(a, b, c, n);
        tri(d, e, f, n);
    };
    // Each side quad joins top rim points k and k+1 to bottom rim points 17+k and 18+k. Both of
    // its triangles take the first one's normal, so the sides are flat shaded, and the last quad
    // wraps from point 16 back to 1.
    for (uint32_t k = 1; k <= 15; ++k) side(k, 17 + k, 18 + k, k, 18 + k, k + 1);
    side(16, 33, 18, 16, 18, 1);
    mesh->updateBoundingBox();
    return mesh;
}

std::shared_ptr<zqmesh::Mesh> SupportMesh::createCuboid(float h)
{
    auto mesh = std::make_shared<zqmesh::Mesh>("Cuboid");
    auto& v = mesh->vertices();
    for (float z : {0.0f, 1.0f}) {
        v.emplace_back(h, -h, z);
        v.emplace_back(h, h, z);
        v.emplace_back(-h, h, z);
        v.emplace_back(-h, -h, z);
    }
    // Counter-clockwise seen from outside.
    const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& f : faces) {
        mesh->indices().insert(mesh->indices().end(), {f[0], f[1], f[2]});
        mesh->normals().push_back(faceNormal(v[f[0]], v[f[1]], v[f[2]]));
    }
    mesh->updateBoundingBox();
    return mesh;
}

// The caller must hold m_mutex, because the list is searched and grown without locking here. The
// first key within tolerance of both radii wins.
std::shared_ptr<zqmesh::Mesh> SupportMesh::frustum(float top, float bottom) const
{
    const FrustumKey key{top, bottom};
    for (const auto& entry : m_frustums)
        if (entry.first.sameAs(key))
            return entry.second;
    m_frustums.emplace_back(key, createShape(top, bottom));
    return m_frustums.back().second;
}

std::shared_ptr<zqmesh::Mesh> SupportMesh::getMesh(const SupportMeshType& type, const SupportStructureParam& s) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (type) {
    case SMT_TOP_TIP:
    case SMT_BOTTOM_TIP:
        // Both tip types share one frustum, with the post radius at z = 0 and the tip radius at z
        // = 1.
        return frustum(s.tipSize / 2, s.postSize / 2);
    case SMT_POST:
        if (!m_cylinder)
            m_cylinder = createShape(1.0f, 1.0f);
        return m_cylinder;
    case SMT_SPHERE:
    case SMT_TOP_BALL:
    case SMT_BOTTOM_BALL:
        if (!m_sphere)
            m_sphere = zqmesh::Simple3DObject::makeSphere(1.0f, 16, 16);
        return m_sphere;
    case SMT_JOINT:
        if (!m_halfSphere)
            m_halfSphere = zqmesh::Simple3DObject::makeSemiSphere(1.0f, 16, true);
        return m_halfSphere;
    case SMT_CUBE:
        if (!m_cuboid)
            m_cuboid = createCuboid(1.0f);
        return m_cuboid;
    case SMT_BASE:
    default:
        return frustum(s.postSize / 2, s.baseSize / 2);
    }
}

} // namespace support
