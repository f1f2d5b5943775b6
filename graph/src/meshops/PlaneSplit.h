#pragma once

#include <cstdint>
#include <vector>

#include "CutRecords.h"
#include "Mesh.h"

namespace graph {

// First stage of a plane cut: sorts the triangles into the half the normal
// points to (signed distance >= 0, the plane included) and the other half,
// splits every crossing triangle, welds each half's vertices by exact
// position and records one cut segment per crossed triangle.
class PlaneSplit {
public:
    // Point → index in one half, keyed by exact coordinates (float
    // equality, so -0.0 and +0.0 are one key). A flat table: one probe
    // sequence per lookup and no allocation per point.
    class VertexMap {
    public:
        void reserve(size_t points);
        // The point's index; a new point gets the current size.
        int findOrInsert(const zqmesh::Vector3& p);
        size_t size() const { return m_size; }
        // out[index] = point for every entry.
        void writeTo(std::vector<zqmesh::Vector3>& out) const;
        void clear();

    private:
        struct Slot {
            zqmesh::Vector3 key;
            int value = -1; // -1: free
        };
        size_t slotOf(const zqmesh::Vector3& p) const;
        void grow();

        std::vector<Slot> m_slots;
        size_t m_mask = 0;
        size_t m_size = 0;
    };

    // Fills the vertex and index lists of both halves (not their normals)
    // and the segments. The mesh's indices must lie inside its vertex list.
    void splitMesh(const zqmesh::Mesh& mesh, const zqmesh::Vector3& point, const zqmesh::Vector3& normal,
                   zqmesh::Mesh& first, zqmesh::Mesh& second, cut_info_t& info);
    void clear();

    void getProjections(const zqmesh::Mesh& mesh, const zqmesh::Vector3& point, const zqmesh::Vector3& normal);
    void intersectFaces(const zqmesh::Mesh& mesh);
    // A is the lone vertex; the triangle's winding is A, B, C when A is
    // non-negative and A, C, B when A is negative.
    void intersectFace(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c, float da,
                       float db, float dc, int face);
    static void addFace(std::vector<uint32_t>& indices, VertexMap& map, const zqmesh::Vector3& a,
                        const zqmesh::Vector3& b, const zqmesh::Vector3& c);
    // Reports the indices of b and c; appends the triangle only when its
    // three indices differ.
    static void addFace(std::vector<uint32_t>& indices, VertexMap& map, const zqmesh::Vector3& a,
                        const zqmesh::Vector3& b, const zqmesh::Vector3& c, int& ib, int& ic);
    static void getVertexs(const VertexMap& map, std::vector<zqmesh::Vector3>& out);

private:
    // Splits one crossing triangle; corner(half, k) gives the index of
    // corner k (0 = A, 1 = B, 2 = C) in half 0 (first) or 1 (second).
    template <class Corner>
    void splitFace(const zqmesh::Vector3& a, const zqmesh::Vector3& b, const zqmesh::Vector3& c, float da,
                   float db, float dc, int face, Corner&& corner);
    // Index of input vertex i in a half: looked up by position once, then
    // remembered, so most corners cost no hash lookup.
    int inputVertex(int half, const zqmesh::Mesh& mesh, uint32_t i);

    std::vector<float> m_dists;
    std::vector<int> m_remap1;
    std::vector<int> m_remap2;
    std::vector<uint32_t> m_indices1;
    std::vector<uint32_t> m_indices2;
    VertexMap m_map1;
    VertexMap m_map2;
    cut_info_t* m_info = nullptr;
};

} // namespace graph
