#pragma once

#include <cstdint>
#include <vector>

#include "Vector3.h"

namespace zqmesh {

// Adjacency over an indexed triangle mesh: every triangle corner becomes a
// directed half-edge (3f + i leaves corner i of triangle f) that knows its
// target vertex, its opposite half-edge, its triangle and the next half-edge
// of its triangle. The members are public: the shell split walks them.
class HalfEdgeMesh {
public:
    static constexpr uint32_t none = 0xFFFFFFFFu;

    struct HalfEdge {
        uint32_t vertex = none; // target; none once the triangle is removed
        uint32_t pair = none;   // opposite half-edge, none on a border
        uint32_t facet = none;
        uint32_t next = none;   // next half-edge of the same triangle
    };

    // Keeps a pointer to `vertices`, which must outlive the structure.
    // A triangle with a corner outside the vertex list is not built (it
    // stays removed), so bad indices cannot reach the per-vertex lists.
    HalfEdgeMesh(const std::vector<Vector3>& vertices, const std::vector<unsigned>& indices);

    void makeEdge(unsigned edge, unsigned next, unsigned facet, unsigned from, unsigned to);
    // First half-edge from `from` to `to` that has no pair yet, or none.
    unsigned getPairEdge(unsigned from, unsigned to) const;
    // No border and no directed edge used twice.
    bool isClosedAndOriented() const;
    // (B − A) × (C − A) of the triangle of e, A being the target of e.
    Vector3 getFacetRawNormal(unsigned e) const;
    // Live triangles in triangle order; a built triangle (a, b, c) comes back
    // as (b, c, a), the same winding.
    void getTriIndexs(std::vector<unsigned>& out) const;
    // Appends the vertices that have outgoing half-edges to `out`, renumbers
    // the half-edges to match and points `vertices` at `out`.
    void shrinkVertexs(std::vector<Vector3>& out);
    // Adds the triangle X, V, Y against the consecutive border half-edges
    // a (X to Y) and b (Y to V); returns firstEdge.
    unsigned addFacet(unsigned a, unsigned b, unsigned& firstEdge, unsigned& facet);
    // Removes the triangle of half-edge e; returns its index.
    unsigned removeFacet(unsigned e);

    const std::vector<Vector3>* vertices;
    std::vector<std::vector<uint32_t>> vertexEdges;
    std::vector<HalfEdge> edges;
    std::vector<uint32_t> facets;

private:
    void eraseOutgoing(uint32_t vertex, uint32_t edge);
};

} // namespace zqmesh
