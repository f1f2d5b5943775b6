#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Mesh.h"
#include "SupportRecords.h"

namespace support {

// Process-wide cache of the unit shapes support pieces are drawn with
// (Singleton<SupportMesh>): each shape is built once and shared by every
// piece of that shape and size.
class SupportMesh {
public:
    // Two keys within 0.001 in both radii name the same frustum.
    struct FrustumKey {
        float top = 0.0f;
        float bottom = 0.0f;

        bool operator<(const FrustumKey& o) const;
        bool sameAs(const FrustumKey& o) const;
    };

    SupportMesh() = default;
    ~SupportMesh();
    SupportMesh(const SupportMesh&) = delete;
    SupportMesh& operator=(const SupportMesh&) = delete;

    // The cached unit shape of the piece type, built on first request.
    std::shared_ptr<zqmesh::Mesh> getMesh(const SupportMeshType& type, const SupportStructureParam& param) const;
    // Empties the cache; pieces still holding a shape keep it alive.
    void destory();

    // Frustum of height 1 between the bottom radius at z = 0 and the top radius at z = 1.
    static std::shared_ptr<zqmesh::Mesh> createShape(float topRadius, float bottomRadius);
    // Box of half-width h from z = 0 to z = 1.
    static std::shared_ptr<zqmesh::Mesh> createCuboid(float halfWidth);

private:
    std::shared_ptr<zqmesh::Mesh> frustum(float top, float bottom) const;

    // Pieces are rebuilt on the interface thread while generation runs on the task thread.
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<zqmesh::Mesh> m_cuboid;
    mutable std::shared_ptr<zqmesh::Mesh> m_cylinder;
    mutable std::shared_ptr<zqmesh::Mesh> m_sphere;
    mutable std::shared_ptr<zqmesh::Mesh> m_halfSphere;
    // A short list searched in order rather than a map: the tolerant key
    // equality is not transitive, so it cannot order a tree.
    mutable std::vector<std::pair<FrustumKey, std::shared_ptr<zqmesh::Mesh>>> m_frustums;
};

} // namespace support
