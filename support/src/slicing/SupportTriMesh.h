#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Matrix4.h"
#include "Mesh.h"

namespace support {

// x, y and z in 0.0001 mm.
struct Point3i {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    bool operator==(const Point3i& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct TriFacet {
    static constexpr int32_t kNoNeighbour = INT32_MAX;

    int32_t vertices[3] = {0, 0, 0};
    // Facets sharing an edge, in the order they were found (not by edge).
    int32_t neighbours[3] = {kNoNeighbour, kNoNeighbour, kNoNeighbour};
};

// Working memory of the facet joining. A caller that prepares meshes again
// and again keeps one, so that the tens of megabytes a big mesh needs are not
// handed back to the system and faulted in anew every time.
struct TriMeshScratch {
    std::vector<uint32_t> offset;
    std::vector<uint32_t> fill;
    std::vector<uint64_t> uses;
    std::vector<int32_t> joinWith;
};

// One mesh in world coordinates, prepared for slicing.
class TriMesh {
public:
    TriMesh(const std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& model, int id,
            TriMeshScratch* scratch = nullptr);

    int32_t id = 0;
    Point3i min{INT32_MAX, INT32_MAX, INT32_MAX};
    Point3i max{INT32_MIN, INT32_MIN, INT32_MIN};
    std::vector<Point3i> vertices;
    std::vector<TriFacet> facets;

private:
    void convertVertices(const zqmesh::Mesh& mesh, const zqmesh::Matrix4& matrix);
    void generateAABB();
    void generateAdjacents(TriMeshScratch& scratch);
    void makeAdjacent(int32_t a, int32_t b);
};

} // namespace support
