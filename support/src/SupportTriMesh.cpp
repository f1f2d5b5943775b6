/*
 * Turns a model mesh and its matrix into an integer triangle mesh. Each vertex is transformed,
 * divided by the matrix's fourth row and stored in 0.0001 mm units. Facets are then copied from
 * the index list, the bounding box is taken, and facets sharing an edge are linked as neighbours.
 * The constructor's order matters: vertices must exist before indices are checked against their
 * count, and facets before adjacency. A null mesh leaves everything but the id empty.
 */
#include "SupportTriMesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace support {

namespace {

// Millimetres to 0.0001 mm, rounded half away from zero; values outside the
// int32 range (or not numbers) are clamped so that hostile input stays defined.
int32_t toUnits(float mm)
{
    // For example, 1.23456 mm scales to 12345.6 and rounds to 12346 units.
    const double v = std::round(static_cast<double>(mm) * 10000.0);
    // Only NaN compares unequal to itself; it maps to 0.
    if (!(v == v))
        return 0;
    // Infinities land here too and clamp to the int32 limits.
    if (v >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (v <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

} // namespace

TriMesh::TriMesh(const std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& model, int meshId) : id(meshId)
{
    if (!model.first)
        return;
    const zqmesh::Mesh& mesh = *model.first;
    convertVertices(mesh, model.second);
    const auto& idx = mesh.indices();
    const size_t count = vertices.size();
    facets.reserve(idx.size() / 3);
    // The t + 2 bound ignores a trailing incomplete triple of indices.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        // A facet naming a vertex that does not exist is dropped.
        if (idx[t] >= count || idx[t + 1] >= count || idx[t + 2] >= count)
            continue;
        TriFacet f;
        f.vertices[0] = static_cast<int32_t>(idx[t]);
        f.vertices[1] = static_cast<int32_t>(idx[t + 1]);
        f.vertices[2] = static_cast<int32_t>(idx[t + 2]);
        facets.push_back(f);
    }
    generateAABB();
    generateAdjacents();
}

void TriMesh::convertVertices(const zqmesh::Mesh& mesh, const zqmesh::Matrix4& m)
{
    const auto& src = mesh.vertices();
    vertices.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const zqmesh::Vector3& p = src[i];
        // With an affine matrix w is 1, so the divide leaves the point unchanged.
        const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
        const float x = (m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w;
        const float y = (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w;
        const float z = (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w;
        vertices[i] = Point3i{toUnits(x), toUnits(y), toUnits(z)};
    }
}

void TriMesh::generateAABB()
{
    // With no vertices, min and max keep the values they already had.
    for (const Point3i& v : vertices) {
        min.x = std::min(min.x, v.x);
        min.y = std::min(min.y, v.y);
        min.z = std::min(min.z, v.z);
        max.x = std::max(max.x, v.x);
        max.y = std::max(max.y, v.y);
        max.z = std::max(max.z, v.z);
    }
}

void TriMesh::generateAdjacents()
{
    // Unmatched directed edges; an edge pairs with the first later facet that
    // runs through it the other way.
    std::unordered_map<uint64_t, int32_t> open;
    open.reserve(facets.size() * 2);
    // The key puts from in the high 32 bits and to in the low 32, casting through uint32_t so that
    // the high half is not sign-extended; from 1 and to 2 give (1 << 32) | 2.
    auto key = [](int32_t from, int32_t to) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to);
    };
    for (size_t f = 0; f < facets.size(); ++f) {
        const int32_t a = facets[f].vertices[0];
        const int32_t b = facets[f].vertices[1];
        const int32_t c = facets[f].vertices[2];
        // Each directed edge is looked up reversed. Facet (0,1,2) opens 0→2, 1→0 and 2→1, and
        // facet (0,2,3) contributes edge 2→0, which matches the open 0→2.
        const int32_t edges[3][2] = {{a, c}, {b, a}, {c, b}};
        for (const auto& e : edges) {
            auto it = open.find(key(e[1], e[0]));
            if (it != open.end()) {
                makeAdjacent(it->second, static_cast<int32_t>(f));
                open.erase(it);
            } else {
                // emplace does not replace an existing entry, so a repeated edge in the same
                // direction stays paired with the earlier facet.
                open.emplace(key(e[0], e[1]), static_cast<int32_t>(f));
            }
        }
    }
}

void TriMesh::makeAdjacent(int32_t a, int32_t b)
{
    // Fills the first of slots 0 and 1 still holding kNoNeighbour; otherwise slot 2 is
    // overwritten, so any extra neighbour replaces the one stored there.
    auto add = [](TriFacet& f, int32_t other) {
        for (int k = 0; k < 2; ++k)
            if (f.neighbours[k] == TriFacet::kNoNeighbour) {
                f.neighbours[k] = other;
                return;
            }
        f.neighbours[2] = other;
    };
    add(facets[a], b);
    add(facets[b], a);
}

} // namespace support
