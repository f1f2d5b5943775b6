#pragma once

// Broken meshes made in code and the measures the repair tests take on them.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ModelRepairData.h"
#include "RepairMeshData.h"
#include "TestMeshes.h"

namespace repairtest {

using testkit::IndexedMesh;
using testkit::Vec3;

inline zqrepair::_s_mesh_data toMeshData(const IndexedMesh& m)
{
    zqrepair::_s_mesh_data d;
    for (const Vec3& v : m.vertices)
        for (int k = 0; k < 3; ++k) d.vertices.push_back(static_cast<float>(v[k]));
    d.indices = m.indices;
    for (size_t t = 0; t < m.triangleCount(); ++t)
        d.normals.insert(d.normals.end(), {0.0f, 0.0f, 1.0f});
    return d;
}

inline IndexedMesh fromMeshData(const zqrepair::_s_mesh_data& d)
{
    IndexedMesh m;
    for (size_t i = 0; i + 2 < d.vertices.size(); i += 3)
        m.vertices.push_back({d.vertices[i], d.vertices[i + 1], d.vertices[i + 2]});
    m.indices = d.indices;
    return m;
}

// How many faces of a repair mesh are not deleted.
inline int liveFaces(const zqrepair::ModelRepairData& r)
{
    int n = 0;
    for (const zqrepair::Face* f : r.faces()) n += !f->is(zqrepair::FACE_DELETED);
    return n;
}

// The unit box with a fin, one face on its edge (1,1,0)–(1,1,1) reaching
// out to `tip` (point 8).
inline IndexedMesh boxWithFin(const Vec3& tip = {1.5, 1.5, 0.5})
{
    IndexedMesh fin = testkit::box({0, 0, 0}, {1, 1, 1});
    fin.vertices.push_back(tip);
    fin.indices.insert(fin.indices.end(), {3u, 8u, 7u});
    return fin;
}

// The first face with `point` among its corners, or nullptr.
inline const zqrepair::Face* faceOnPoint(const zqrepair::ModelRepairData& r, int32_t point)
{
    for (const zqrepair::Face* f : r.faces())
        if (f->cornerOf(point) >= 0)
            return f;
    return nullptr;
}

// The live faces of a repair mesh as an indexed mesh over all its points.
inline IndexedMesh liveMesh(const zqrepair::ModelRepairData& r)
{
    IndexedMesh m;
    for (const auto& p : r.points()) m.vertices.push_back({p.x, p.y, p.z});
    for (const zqrepair::Face* f : r.faces())
        if (!f->is(zqrepair::FACE_DELETED))
            for (int k = 0; k < 3; ++k) m.indices.push_back(static_cast<uint32_t>(f->vertexIds[k]));
    return m;
}

inline std::vector<std::pair<uint32_t, uint32_t>> edgeUses(const IndexedMesh& m,
                                                            std::map<std::pair<uint32_t, uint32_t>, int>* dir = nullptr)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++directed[{m.indices[t + k], m.indices[t + (k + 1) % 3]}];
    if (dir)
        *dir = directed;
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (auto& e : directed) out.push_back(e.first);
    return out;
}

struct EdgeCensus {
    int open = 0;         // undirected edges with one face
    int nonManifold = 0;  // undirected edges with three or more faces
    int sameDirection = 0; // undirected edges used twice the same way
    int edges = 0;
    int usedVertices = 0;
    int faces = 0;
    int euler() const { return usedVertices - edges + faces; }
};

inline EdgeCensus census(const IndexedMesh& m)
{
    std::map<std::pair<uint32_t, uint32_t>, std::pair<int, int>> und; // forward, backward uses
    std::set<uint32_t> used;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = m.indices[t + k], b = m.indices[t + (k + 1) % 3];
            used.insert(a);
            if (a < b)
                ++und[{a, b}].first;
            else
                ++und[{b, a}].second;
        }
    EdgeCensus c;
    c.faces = static_cast<int>(m.triangleCount());
    c.usedVertices = static_cast<int>(used.size());
    c.edges = static_cast<int>(und.size());
    for (auto& e : und) {
        int n = e.second.first + e.second.second;
        if (n == 1)
            ++c.open;
        else if (n >= 3)
            ++c.nonManifold;
        else if (e.second.first != 1)
            ++c.sameDirection;
    }
    return c;
}

// A strip of n triangles along x: one loose piece of exactly n faces.
inline IndexedMesh strip(int n, double y0 = 0, double z0 = 0)
{
    IndexedMesh m;
    for (int i = 0; i < n / 2 + 2; ++i) {
        m.vertices.push_back({double(i), y0, z0});
        m.vertices.push_back({double(i), y0 + 1, z0 + 0.1 * i});
    }
    for (int t = 0; t < n; ++t) {
        uint32_t a = t, b = t + 1, c = t + 2;
        if (t % 2 == 0)
            m.indices.insert(m.indices.end(), {a, b, c});
        else
            m.indices.insert(m.indices.end(), {b, a, c});
    }
    return m;
}

// Removes the faces at the given positions (the points stay).
inline IndexedMesh withoutFaces(IndexedMesh m, std::vector<size_t> faces)
{
    std::sort(faces.rbegin(), faces.rend());
    for (size_t f : faces) m.indices.erase(m.indices.begin() + 3 * f, m.indices.begin() + 3 * f + 3);
    return m;
}

// Removes the `count` faces whose centres lie nearest to `seed`: a patch
// cut out around that point.
inline IndexedMesh withoutPatch(const IndexedMesh& m, const Vec3& seed, size_t count)
{
    std::vector<std::pair<double, size_t>> byDistance;
    for (size_t t = 0; t < m.triangleCount(); ++t) {
        Vec3 c{0, 0, 0};
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a) c[a] += m.vertices[m.indices[3 * t + k]][a] / 3;
        byDistance.push_back({testkit::norm(testkit::sub(c, seed)), t});
    }
    std::sort(byDistance.begin(), byDistance.end());
    std::vector<size_t> faces;
    for (size_t i = 0; i < count && i < byDistance.size(); ++i) faces.push_back(byDistance[i].second);
    return withoutFaces(m, faces);
}

// Keeps the faces whose centres lie below the height z.
inline IndexedMesh facesBelow(IndexedMesh m, double z)
{
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        double cz = 0;
        for (int k = 0; k < 3; ++k) cz += m.vertices[m.indices[t + k]][2] / 3;
        if (cz < z)
            kept.insert(kept.end(), m.indices.begin() + t, m.indices.begin() + t + 3);
    }
    m.indices = kept;
    return m;
}

// Removes every face around one vertex: a hole bounded by its neighbours.
inline IndexedMesh withoutFan(IndexedMesh m, uint32_t vertex)
{
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        if (m.indices[t] != vertex && m.indices[t + 1] != vertex && m.indices[t + 2] != vertex)
            kept.insert(kept.end(), m.indices.begin() + t, m.indices.begin() + t + 3);
    m.indices = kept;
    return m;
}

inline IndexedMesh withFlippedFace(IndexedMesh m, size_t face)
{
    std::swap(m.indices[3 * face + 1], m.indices[3 * face + 2]);
    return m;
}

using testkit::welded;

// A mesh written point by point and face by face.
struct RawMesh {
    std::vector<zqrepair::Vector3> pts;
    std::vector<uint32_t> idx;

    uint32_t add(float x, float y, float z)
    {
        pts.emplace_back(x, y, z);
        return static_cast<uint32_t>(pts.size() - 1);
    }
    uint32_t add(const zqrepair::Vector3& p)
    {
        pts.push_back(p);
        return static_cast<uint32_t>(pts.size() - 1);
    }
    size_t face(uint32_t a, uint32_t b, uint32_t c)
    {
        idx.insert(idx.end(), {a, b, c});
        return idx.size() / 3 - 1;
    }
    zqrepair::_s_mesh_data data() const
    {
        zqrepair::_s_mesh_data d;
        for (const auto& p : pts) d.vertices.insert(d.vertices.end(), {p.x, p.y, p.z});
        d.indices = idx;
        return d;
    }
    IndexedMesh indexed() const
    {
        IndexedMesh m;
        for (const auto& p : pts) m.vertices.push_back({p.x, p.y, p.z});
        m.indices = idx;
        return m;
    }

    // Gives each edge of the listed faces, except the edge a–b, a neighbour
    // face outside it, so that no listed face hangs on a single edge.
    void skirt(const std::vector<size_t>& faces, uint32_t a, uint32_t b)
    {
        for (size_t f : faces) {
            uint32_t t[3] = {idx[3 * f], idx[3 * f + 1], idx[3 * f + 2]};
            for (int k = 0; k < 3; ++k) {
                uint32_t u = t[k], w = t[(k + 1) % 3], o = t[(k + 2) % 3];
                if ((u == a && w == b) || (u == b && w == a))
                    continue;
                zqrepair::Vector3 mid = (pts[u] + pts[w]) * 0.5f;
                zqrepair::Vector3 out = mid - pts[o];
                float h = out.length();
                out = out * (1.0f / h);
                float half = (pts[w] - pts[u]).length() * 0.5f;
                uint32_t x = add(mid + out * std::max(h, half));
                face(w, u, x);
            }
        }
    }
};

// Checks that every list of the repair mesh agrees with every other.
inline void expectConsistent(const zqrepair::ModelRepairData& r)
{
    using namespace zqrepair;
    const auto& faces = r.faces();
    const auto& edges = r.edges();
    const auto& verts = r.vertices();
    ASSERT_EQ(verts.size(), r.points().size());
    for (size_t i = 0; i < faces.size(); ++i) ASSERT_EQ(faces[i]->id, int(i));
    for (size_t i = 0; i < edges.size(); ++i) ASSERT_EQ(edges[i]->id, int(i));
    for (size_t i = 0; i < verts.size(); ++i) ASSERT_EQ(verts[i]->id, int(i));
    for (const Face* f : faces) {
        if (f->is(FACE_DELETED))
            continue;
        std::set<uint32_t> adj;
        for (int j = 0; j < 3; ++j) {
            const Edge* e = edges.at(f->edgeIds[j]);
            EXPECT_TRUE(e->joins(f->vertexIds[j], f->vertexIds[(j + 1) % 3])) << "face " << f->id << " edge " << j;
            EXPECT_FALSE(e->is(EDGE_DELETED));
            EXPECT_TRUE(listContains(e->faceIds, uint32_t(f->id)));
            EXPECT_TRUE(listContains(verts.at(f->vertexIds[j])->faceIds, uint32_t(f->id)));
            for (uint32_t h : e->faceIds)
                if (h != uint32_t(f->id))
                    adj.insert(h);
        }
        std::set<uint32_t> listed(f->adjFaceIds.begin(), f->adjFaceIds.end());
        EXPECT_EQ(listed, adj) << "face " << f->id;
        EXPECT_EQ(listed.size(), f->adjFaceIds.size());
    }
    for (const Edge* e : edges) {
        if (e->is(EDGE_DELETED)) {
            EXPECT_TRUE(e->faceIds.empty());
            continue;
        }
        for (uint32_t fid : e->faceIds) {
            const Face* f = faces.at(fid);
            EXPECT_FALSE(f->is(FACE_DELETED));
            EXPECT_GE(f->edgeSlot(e->id), 0);
        }
        for (int k = 0; k < 2; ++k) EXPECT_TRUE(listContains(verts.at(e->vertexIds[k])->edgeIds, e->id));
    }
    for (const Vertex* v : verts) {
        for (uint32_t fid : v->faceIds) {
            EXPECT_FALSE(faces.at(fid)->is(FACE_DELETED));
            EXPECT_GE(faces.at(fid)->cornerOf(v->id), 0);
        }
        for (int32_t eid : v->edgeIds) {
            const Edge* e = edges.at(eid);
            EXPECT_FALSE(e->is(EDGE_DELETED));
            EXPECT_TRUE(e->vertexIds[0] == v->id || e->vertexIds[1] == v->id);
        }
    }
}

} // namespace repairtest
