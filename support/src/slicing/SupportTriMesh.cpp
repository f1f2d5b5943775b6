#include "SupportTriMesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "SupportParallel.h"

namespace support {

namespace {

// body(first, last) over [0, n) in slices side by side; small counts stay on
// the calling thread.
template <class Body> void forSlices(size_t n, Body&& body)
{
    const size_t parts = std::min<size_t>(64, std::max<size_t>(1, n / 8192));
    if (parts == 1) {
        body(size_t(0), n);
        return;
    }
    parallelFor(parts, [&](size_t p) { body(n * p / parts, n * (p + 1) / parts); });
}

inline void countUp(uint32_t& counter)
{
    __atomic_fetch_add(&counter, 1u, __ATOMIC_RELAXED);
}
inline uint32_t takeSlot(uint32_t& counter)
{
    return __atomic_fetch_add(&counter, 1u, __ATOMIC_RELAXED);
}

// Millimetres to 0.0001 mm, rounded half away from zero; values outside the
// int32 range (or not numbers) are clamped so that hostile input stays defined.
int32_t toUnits(float mm)
{
    const double v = std::round(static_cast<double>(mm) * 10000.0);
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (v <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

} // namespace

TriMesh::TriMesh(const std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& model, int meshId,
                 TriMeshScratch* scratch)
    : id(meshId)
{
    if (!model.first)
        return;
    const zqmesh::Mesh& mesh = *model.first;
    convertVertices(mesh, model.second);
    const auto& idx = mesh.indices();
    const size_t count = vertices.size();
    const size_t triangles = idx.size() / 3;
    // A facet naming a vertex that does not exist is dropped; when none
    // does, the facets are filled side by side.
    std::atomic<bool> dropped{false};
    forSlices(triangles, [&](size_t first, size_t last) {
        for (size_t t = first; t < last; ++t)
            if (idx[3 * t] >= count || idx[3 * t + 1] >= count || idx[3 * t + 2] >= count) {
                dropped = true;
                return;
            }
    });
    if (!dropped) {
        facets.resize(triangles);
        forSlices(triangles, [&](size_t first, size_t last) {
            for (size_t t = first; t < last; ++t)
                for (int k = 0; k < 3; ++k)
                    facets[t].vertices[k] = static_cast<int32_t>(idx[3 * t + static_cast<size_t>(k)]);
        });
    } else {
        facets.reserve(triangles);
        for (size_t t = 0; t < triangles; ++t) {
            if (idx[3 * t] >= count || idx[3 * t + 1] >= count || idx[3 * t + 2] >= count)
                continue;
            TriFacet f;
            for (int k = 0; k < 3; ++k)
                f.vertices[k] = static_cast<int32_t>(idx[3 * t + static_cast<size_t>(k)]);
            facets.push_back(f);
        }
    }
    generateAABB();
    if (scratch) {
        generateAdjacents(*scratch);
    } else {
        TriMeshScratch own;
        generateAdjacents(own);
    }
}

void TriMesh::convertVertices(const zqmesh::Mesh& mesh, const zqmesh::Matrix4& m)
{
    const auto& src = mesh.vertices();
    vertices.resize(src.size());
    forSlices(src.size(), [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            const zqmesh::Vector3& p = src[i];
            const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
            const float x = (m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w;
            const float y = (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w;
            const float z = (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w;
            vertices[i] = Point3i{toUnits(x), toUnits(y), toUnits(z)};
        }
    });
}

void TriMesh::generateAABB()
{
    for (const Point3i& v : vertices) {
        min.x = std::min(min.x, v.x);
        min.y = std::min(min.y, v.y);
        min.z = std::min(min.z, v.z);
        max.x = std::max(max.x, v.x);
        max.y = std::max(max.y, v.y);
        max.z = std::max(max.z, v.z);
    }
}

void TriMesh::generateAdjacents(TriMeshScratch& scratch)
{
    // The rule: visit the directed edges A→C, B→A, C→B of every facet in
    // order; an edge whose reverse is waiting joins that facet and removes it,
    // otherwise it waits (unless the same directed edge already waits). A hash
    // map of waiting edges states it directly; grouping the edge uses by their
    // undirected edge (a counting sort by the lower vertex) gives the same
    // joins in the same order without hashing, which matters on big meshes.
    const size_t nf = facets.size();
    const size_t ne = nf * 3;
    const size_t nv = vertices.size();
    if (nf == 0)
        return;
    auto edge = [&](size_t q, int32_t& from, int32_t& to) {
        const int32_t* v = facets[q / 3].vertices;
        switch (q % 3) {
        case 0:
            from = v[0];
            to = v[2];
            break;
        case 1:
            from = v[1];
            to = v[0];
            break;
        default:
            from = v[2];
            to = v[1];
            break;
        }
    };
    // Counted and filled side by side: the order within a lower vertex does
    // not matter, its uses are sorted below.
    std::vector<uint32_t>& offset = scratch.offset;
    offset.assign(nv + 1, 0);
    forSlices(ne, [&](size_t first, size_t last) {
        for (size_t q = first; q < last; ++q) {
            int32_t a, b;
            edge(q, a, b);
            countUp(offset[static_cast<size_t>(std::min(a, b)) + 1]);
        }
    });
    for (size_t i = 1; i <= nv; ++i)
        offset[i] += offset[i - 1];
    // Per lower vertex: (upper vertex, use index).
    std::vector<uint64_t>& uses = scratch.uses;
    uses.resize(ne);
    {
        std::vector<uint32_t>& fill = scratch.fill;
        fill.assign(offset.begin(), offset.end() - 1);
        forSlices(ne, [&](size_t first, size_t last) {
            for (size_t q = first; q < last; ++q) {
                int32_t a, b;
                edge(q, a, b);
                const uint32_t hi = static_cast<uint32_t>(std::max(a, b));
                uses[takeSlot(fill[static_cast<size_t>(std::min(a, b))])] =
                    (static_cast<uint64_t>(hi) << 32) | q;
            }
        });
    }
    // joinWith[q]: the waiting facet that use q pairs with, or -1. Lower
    // vertices are independent of each other.
    std::vector<int32_t>& joinWith = scratch.joinWith;
    joinWith.assign(ne, -1);
    forSlices(nv, [&](size_t firstVertex, size_t lastVertex) {
        for (size_t lo = firstVertex; lo < lastVertex; ++lo) {
            auto first = uses.begin() + offset[lo];
            auto last = uses.begin() + offset[lo + 1];
            if (last - first > 1)
                std::sort(first, last); // by upper vertex, then by use order
            for (auto run = first; run != last;) {
                auto runEnd = run;
                while (runEnd != last && (*runEnd >> 32) == (*run >> 32))
                    ++runEnd;
                int32_t waiting[2] = {-1, -1}; // per direction
                for (auto it = run; it != runEnd; ++it) {
                    const size_t q = static_cast<size_t>(*it & 0xffffffffu);
                    int32_t a, b;
                    edge(q, a, b);
                    const int32_t f = static_cast<int32_t>(q / 3);
                    const int dir = a < b ? 0 : 1;
                    const int rev = a == b ? dir : 1 - dir; // a degenerate edge is its own reverse
                    if (waiting[rev] >= 0) {
                        joinWith[q] = waiting[rev];
                        waiting[rev] = -1;
                    } else if (waiting[dir] < 0) {
                        waiting[dir] = f;
                    }
                }
                run = runEnd;
            }
        }
    });
    for (size_t q = 0; q < ne; ++q)
        if (joinWith[q] >= 0)
            makeAdjacent(joinWith[q], static_cast<int32_t>(q / 3));
}

void TriMesh::makeAdjacent(int32_t a, int32_t b)
{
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
