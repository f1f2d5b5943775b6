#pragma once

#include <cstdint>
#include <vector>

#include "AABB3i.h"

namespace zqslicer {

struct tri_face_t {
    static constexpr int32_t kNone = 2147483647;
    int32_t v[3];
    // Neighbours in the order they were found; entry k is not tied to edge k.
    int32_t adj[3];
};

// Triangle mesh in micrometres with shared vertices and face adjacency.
class TriMesh {
public:
    TriMesh() = default;
    // Three points per triangle; equal points are welded into one vertex.
    explicit TriMesh(std::vector<Point3i32>&& points);
    TriMesh(std::vector<Point3i32>&& vertices, std::vector<tri_face_t>&& faces);
    TriMesh(TriMesh&&) = default;
    TriMesh& operator=(TriMesh&&) = default;
    TriMesh(const TriMesh&) = delete;
    TriMesh& operator=(const TriMesh&) = delete;

    void generateAABB();
    void generateAdjacents();
    static void makeAdjacent(std::vector<tri_face_t>& faces, int32_t a, int32_t b);

    AABB3i box;
    std::vector<Point3i32> vertices;
    std::vector<tri_face_t> faces;
};

} // namespace zqslicer
