#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Mesh.h"
#include "Plane.h"
#include "Vector3.h"

namespace zqmesh {

// Search for the plane a model can rest on: the largest flat region of its
// surface with the whole model behind it, favouring regions that already
// face down.
class MeshLevel {
public:
    static constexpr uint32_t kNoNeighbour = 0x7fffffffu;
    // Per triangle, the triangles across its edges in the order found.
    using Adjacents = std::vector<std::array<uint32_t, 3>>;

    struct PlaneInfo {
        Plane plane;
        float area = 0.0f;
    };

    // True with `plane` filled when a resting plane exists; false leaves it
    // untouched (no triangles, no qualifying region, or a mesh that cannot be
    // searched: missing normals, indices outside the vertex list, or a
    // non-finite coordinate or area, which no plane could have behind it).
    static bool getLevelPlane(const Mesh& mesh, Plane& plane);

    static void getAdjacents(const Mesh& mesh, Adjacents& adjacents);
    static void getPlanes(const Mesh& mesh, const Adjacents& adjacents, std::vector<PlaneInfo>& planes);
    static void selLargePlanes(std::vector<PlaneInfo>& planes);
    static void mergePlanes(std::vector<PlaneInfo>& planes);
    // Index of the chosen region in the reordered list, or -1.
    static int findLevelPlane(const Mesh& mesh, std::vector<PlaneInfo>& planes);
    static void makeAdjacent(Adjacents& adjacents, uint32_t a, uint32_t b);
    static float getTriArea(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                            uint32_t triangle);
};

} // namespace zqmesh
