/*
 * Builds and edits half-edge adjacency over an indexed triangle list. The constructor calls
 * makeEdge for each corner, which lists the half-edge under its source vertex and links it to an
 * unpaired reverse half-edge found by getPairEdge. Removing a triangle marks its half-edges dead
 * and its facet none, and adding one appends three half-edges and a facet, so existing numbers
 * never shift. shrinkVertexs drops vertices without outgoing half-edges; getTriIndexs reads the
 * live triangles.
 */
#include "HalfEdgeMesh.h"

#include <algorithm>

namespace zqmesh {

HalfEdgeMesh::HalfEdgeMesh(const std::vector<Vector3>& verts, const std::vector<unsigned>& indices)
    : vertices(&verts)
{
    const size_t vertexCount = verts.size();
    vertexEdges.resize(vertexCount);
    for (auto& list : vertexEdges)
        list.reserve(3);
    // One slot per index; a trailing partial triangle or a skipped one leaves its slots dead, with
    // vertex none.
    edges.resize(indices.size());
    const size_t triCount = indices.size() / 3;
    facets.assign(triCount, none);
    for (size_t f = 0; f < triCount; ++f) {
        const uint32_t k = static_cast<uint32_t>(3 * f);
        const unsigned a = indices[k], b = indices[k + 1], c = indices[k + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        const uint32_t fi = static_cast<uint32_t>(f);
        makeEdge(k, k + 1, fi, a, b);
        makeEdge(k + 1, k + 2, fi, b, c);
        makeEdge(k + 2, k, fi, c, a);
        // facets holds each triangle's first half-edge; skipped triangles keep none.
        facets[f] = k;
    }
}

void HalfEdgeMesh::makeEdge(unsigned edge, unsigned next, unsigned facet, unsigned from, unsigned to)
{
    vertexEdges[from].push_back(edge);
    HalfEdge& e = edges[edge];
    e.vertex = to;
    // Only unpaired reverse half-edges match, so a third triangle on one edge stays a border: if
    // T1 has 1→2 and T2 and T3 both have 2→1, T2 pairs with T1 and T3 finds none.
    const unsigned partner = getPairEdge(to, from);
    e.pair = partner;
    e.facet = facet;
    e.next = next;
    if (partner != none)
        edges[partner].pair = edge;
}

unsigned HalfEdgeMesh::getPairEdge(unsigned from, unsigned to) const
{
    if (from >= vertexEdges.size())
        return none;
    for (uint32_t e : vertexEdges[from])
        if (edges[e].vertex == to && edges[e].pair == none)
            return e;
    return none;
}

bool HalfEdgeMesh::isClosedAndOriented() const
{
    // A live half-edge without a pair is a border.
    for (const HalfEdge& e : edges)
        if (e.vertex != none && e.pair == none)
            return false;
    std::vector<uint32_t> targets;
    for (const auto& list : vertexEdges) {
        targets.clear();
        for (uint32_t e : list)
            if (edges[e].vertex != none)
                targets.push_back(edges[e].vertex);
        // Two outgoing half-edges to one target, such as 4→7 twice, mean two triangles run that
        // edge the same way; sorting puts them side by side.
        std::sort(targets.begin(), targets.end());
        if (std::adjacent_find(targets.begin(), targets.end()) != targets.end())
            return false;
    }
    return true;
}

Vector3 HalfEdgeMesh::getFacetRawNormal(unsigned e) const
{
    const HalfEdge& e0 = edges[e];
    const HalfEdge& e1 = edges[e0.next];
    const HalfEdge& e2 = edges[e1.next];
    const Vector3& a = (*vertices)[e0.vertex];
    const Vector3& b = (*vertices)[e1.vertex];
    const Vector3& c = (*vertices)[e2.vertex];
    // Starting at a triangle's first half-edge gives corners (b, c, a), a rotation, so the sign
    // keeps the built winding; the length is twice the area.
    return (b - a).crossProduct(c - a);
}

void HalfEdgeMesh::getTriIndexs(std::vector<unsigned>& out) const
{
    for (uint32_t e : facets) {
        if (e == none)
            continue;
        const uint32_t e1 = edges[e].next;
        const uint32_t e2 = edges[e1].next;
        // Appends without clearing out.
        out.insert(out.end(), {edges[e].vertex, edges[e1].vertex, edges[e2].vertex});
    }
}

void HalfEdgeMesh::shrinkVertexs(std::vector<Vector3>& out)
{
    std::vector<uint32_t> newIndex(vertexEdges.size(), 0);
    for (size_t j = 0; j < vertexEdges.size(); ++j) {
        if (vertexEdges[j].empty())
            continue;
        // New numbers count on from out.size(), so out may already hold vertices.
        newIndex[j] = static_cast<uint32_t>(out.size());
        out.push_back((*vertices)[j]);
    }
    for (HalfEdge& e : edges)
        if (e.vertex != none)
            e.vertex = newIndex[e.vertex];
    // Later lookups read out, which must stay alive.
    vertices = &out;
}

unsigned HalfEdgeMesh::addFacet(unsigned a, unsigned b, unsigned& firstEdge, unsigned& facet)
{
    const uint32_t p = static_cast<uint32_t>(edges.size());
    const uint32_t q = static_cast<uint32_t>(facets.size());
    firstEdge = p;
    facet = q;
    const uint32_t v = edges[b].vertex;
    const uint32_t y = edges[a].vertex;
    // X is the source of a: the target of the half-edge two steps after a, the one before it.
    const uint32_t x = edges[edges[edges[a].next].next].vertex;

    // The new half-edges run X→V (a new border), V→Y (paired with b) and Y→X (paired with a); with
    // 30 half-edges they are 30, 31 and 32.
    HalfEdge h0{v, none, q, p + 1};
    HalfEdge h1{y, b, q, p + 2};
    HalfEdge h2{x, a, q, p};
    edges.push_back(h0);
    edges.push_back(h1);
    edges.push_back(h2);
    edges[b].pair = p + 1;
    edges[a].pair = p + 2;
    facets.push_back(p);
    return firstEdge;
}

void HalfEdgeMesh::eraseOutgoing(uint32_t vertex, uint32_t edge)
{
    if (vertex >= vertexEdges.size())
        return;
    auto& list = vertexEdges[vertex];
    auto it = std::find(list.begin(), list.end(), edge);
    if (it != list.end())
        list.erase(it);
}

unsigned HalfEdgeMesh::removeFacet(unsigned e)
{
    const uint32_t e1 = edges[e].next;
    const uint32_t e2 = edges[e1].next;
    // Neighbours lose their pair first, so the edges around the hole become borders.
    for (uint32_t h : {uint32_t(e), e1, e2})
        if (edges[h].pair != none)
            edges[edges[h].pair].pair = none;
    // Each half-edge leaves the target of the one before it.
    eraseOutgoing(edges[e2].vertex, e);
    eraseOutgoing(edges[e].vertex, e1);
    eraseOutgoing(edges[e1].vertex, e2);
    const uint32_t facet = edges[e].facet;
    // Slots stay in place, marked dead, so other half-edge and facet numbers remain valid.
    edges[e].vertex = edges[e1].vertex = edges[e2].vertex = none;
    facets[facet] = none;
    return facet;
}

} // namespace zqmesh
