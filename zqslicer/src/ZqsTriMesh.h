#pragma once

#include <cstdint>
#include <memory>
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

private:
    void linkByVertexLists();
    void linkByEdgeTable();
};

// Welds points handed in piece by piece, three per triangle, exactly as the
// TriMesh constructor from points does, so that a reader needs no list of
// all the points of a file.
class TriMeshWelder {
public:
    // `expectedPoints` sizes the tables once; more points make them grow.
    explicit TriMeshWelder(size_t expectedPoints);
    ~TriMeshWelder();
    TriMeshWelder(const TriMeshWelder&) = delete;
    TriMeshWelder& operator=(const TriMeshWelder&) = delete;

    // Points in file order; a triangle may span two calls.
    void add(const Point3i32* points, size_t count);
    // The points handed in so far, those of an unfinished triangle included.
    size_t pointCount() const { return m_points; }
    // The mesh of the whole triangles; the points of an unfinished last
    // triangle are dropped.
    TriMesh finish();

private:
    class Table;

    std::unique_ptr<Table> m_table;
    std::vector<Point3i32> m_vertices;
    std::vector<tri_face_t> m_faces;
    Point3i32 m_open[2] = {}; // points of the triangle not yet complete
    size_t m_points = 0;
};

} // namespace zqslicer
