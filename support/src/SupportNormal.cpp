/*
 * Gives automatic support paths a surface normal and moves their top point onto the model surface.
 * A vertical ray cast upward from ten layers below the path's first point finds the nearest
 * triangle within ten layers either side; its stored or computed normal is carried into world
 * space. Per mesh entry, the world-space vertices, normal matrix and a TriangleGrid are built
 * lazily, once per run, and shared by all paths of that entry. pointPick does the same test by
 * scanning every triangle, and paths on slice-only entries get a straight-down normal.
 */
#include "SupportNormal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Maths.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Ray.h"

namespace support {

using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

// Millimetres to 0.0001 mm, rounded: 1.23456 mm gives 12346. NaN fails v == v and gives 0; the
// clamp keeps the cast to int64 defined for huge or infinite values.
int64_t toUnits(float mm)
{
    const double v = std::round(static_cast<double>(mm) * 10000.0);
    const double limit = 4.0e15; // far outside any build volume
    if (!(v == v))
        return 0;
    return static_cast<int64_t>(std::max(-limit, std::min(limit, v)));
}

// One triangle against the upward ray from `low`. Triangles wholly below
// `low` or above `high` are not tested; neither are those that name a vertex
// the mesh does not have.
bool pickTriangle(const Mesh& mesh, const std::vector<Vector3>& world, size_t tri, const zqmesh::Ray& ray, float low,
                  float high, float& t)
{
    const auto& idx = mesh.indices();
    const size_t n = world.size();
    const uint32_t i0 = idx[3 * tri], i1 = idx[3 * tri + 1], i2 = idx[3 * tri + 2];
    if (i0 >= n || i1 >= n || i2 >= n)
        return false;
    const Vector3& a = world[i0];
    const Vector3& b = world[i1];
    const Vector3& c = world[i2];
    // Cheap rejection by z before the exact ray test.
    if (a.z < low && b.z < low && c.z < low)
        return false;
    if (a.z > high && b.z > high && c.z > high)
        return false;
    // The hit's second value is the ray parameter later fed to getPoint, so the smallest is the
    // lowest hit.
    const auto hit = zqmesh::Math::intersects(ray, a, b, c);
    if (!hit.first)
        return false;
    t = hit.second;
    return true;
}

// Normals are stored one per triangle. The fallback uses the mesh's own vertices, not world ones,
// so it stays in the same space as stored normals; bad indices give a zero vector.
Vector3 storedNormal(const Mesh& mesh, size_t tri)
{
    if (tri < mesh.normals().size())
        return mesh.normals()[tri];
    // A mesh without stored normals: the face normal of its own vertices.
    const auto& idx = mesh.indices();
    const auto& v = mesh.vertices();
    const uint32_t i0 = idx[3 * tri], i1 = idx[3 * tri + 1], i2 = idx[3 * tri + 2];
    if (i0 >= v.size() || i1 >= v.size() || i2 >= v.size())
        return Vector3::zero;
    return zqmesh::Math::calculateFaceNormal(v[i0], v[i1], v[i2]).normalisedCopy();
}

// Uniform grid over the plan boxes of a mesh's triangles. A vertical ray can
// only meet triangles whose box holds its foot, so a query visits one cell;
// the triangles come out in index order, which keeps the nearest-hit choice
// (first of equal hits) the same as a walk over all triangles.
class TriangleGrid {
public:
    void build(const Mesh& mesh, const std::vector<Vector3>& world)
    {
        const auto& idx = mesh.indices();
        const size_t tris = idx.size() / 3;
        const size_t n = world.size();
        // extent is at least 1, so the margin m_eps is never below 1e-4.
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300, extent = 1.0;
        for (const Vector3& v : world) {
            minX = std::min(minX, double(v.x));
            minY = std::min(minY, double(v.y));
            maxX = std::max(maxX, double(v.x));
            maxY = std::max(maxY, double(v.y));
            extent = std::max(extent, std::max(std::fabs(double(v.x)), std::fabs(double(v.y))));
        }
        // An unbuilt grid answers every query with nothing, so a mesh with no triangles or
        // non-finite vertices gets no picks.
        if (tris == 0 || !(minX <= maxX) || !std::isfinite(minX + minY + maxX + maxY))
            return;
        // Rounding in the ray test must never reach a triangle the grid left out.
        m_eps = extent * 1e-4;
        m_minX = minX - m_eps;
        m_minY = minY - m_eps;
        const double w = maxX - minX + 2 * m_eps;
        const double h = maxY - minY + 2 * m_eps;
        // 10000 triangles give side 100; a 200 by 50 plan then gets 100 by 25 cells.
        const int side = std::max(1, std::min(1024, static_cast<int>(std::sqrt(double(tris)))));
        m_nx = w >= h ? side : std::max(1, static_cast<int>(side * w / h));
        m_ny = w >= h ? std::max(1, static_cast<int>(side * h / w)) : side;
        m_cw = w / m_nx;
        m_ch = h / m_ny;
        // Cells as one array of triangle indices with offsets (two passes):
        // far cheaper to build than a list per cell on big meshes.
        const size_t cells = size_t(m_nx) * size_t(m_ny);
        // A triangle covering more cells than this (156 for 2500 cells) goes to m_big, checked on
        // every query, which bounds the item array on meshes with large faces.
        const size_t bigLimit = std::max<size_t>(64, cells / 16);
        m_offsets.assign(cells + 1, 0);
        struct Span {
            int cx0, cx1, cy0, cy1;
        };
        // The default span is empty (cx1 < cx0), so skipped and big triangles add nothing in the
        // second pass.
        std::vector<Span> spans(tris, Span{0, -1, 0, -1});
        for (size_t t = 0; t < tris; ++t) {
            const uint32_t i0 = idx[3 * t], i1 = idx[3 * t + 1], i2 = idx[3 * t + 2];
            if (i0 >= n || i1 >= n || i2 >= n)
                continue;
            const Vector3* p[3] = {&world[i0], &world[i1], &world[i2]};
            double x0 = p[0]->x, x1 = p[0]->x, y0 = p[0]->y, y1 = p[0]->y;
            for (int k = 1; k < 3; ++k) {
                x0 = std::min(x0, double(p[k]->x));
                x1 = std::max(x1, double(p[k]->x));
                y0 = std::min(y0, double(p[k]->y));
                y1 = std::max(y1, double(p[k]->y));
            }
            const Span sp{cellX(x0 - m_eps), cellX(x1 + m_eps), cellY(y0 - m_eps), cellY(y1 + m_eps)};
            if (size_t(sp.cx1 - sp.cx0 + 1) * size_t(sp.cy1 - sp.cy0 + 1) > bigLimit) {
                m_big.push_back(static_cast<uint32_t>(t));
                continue;
            }
            spans[t] = sp;
            for (int cy = sp.cy0; cy <= sp.cy1; ++cy)
                for (int cx = sp.cx0; cx <= sp.cx1; ++cx) ++m_offsets[size_t(cy) * size_t(m_nx) + size_t(cx) + 1];
        }
        for (size_t c = 1; c <= cells; ++c) m_offsets[c] += m_offsets[c - 1];
        m_items.resize(m_offsets[cells]);
        std::vector<size_t> fill(m_offsets.begin(), m_offsets.end() - 1);
        // Writing in ascending t keeps every cell's list in index order.
        for (size_t t = 0; t < tris; ++t) {
            const Span& sp = spans[t];
            for (int cy = sp.cy0; cy <= sp.cy1; ++cy)
                for (int cx = sp.cx0; cx <= sp.cx1; ++cx)
                    m_items[fill[size_t(cy) * size_t(m_nx) + size_t(cx)]++] = static_cast<uint32_t>(t);
        }
        m_built = true;
    }

    bool built() const { return m_built; }

    // Triangles that may lie above or below (x, y), in index order.
    void query(double x, double y, std::vector<uint32_t>& out) const
    {
        out.clear();
        // Outside the grid box, even big triangles are not returned.
        if (!m_built || x < m_minX || y < m_minY || x > m_minX + m_cw * m_nx || y > m_minY + m_ch * m_ny)
            return;
        const size_t c = size_t(cellY(y)) * size_t(m_nx) + size_t(cellX(x));
        const auto first = m_items.begin() + static_cast<long>(m_offsets[c]);
        const auto last = m_items.begin() + static_cast<long>(m_offsets[c + 1]);
        out.resize(static_cast<size_t>(last - first) + m_big.size());
        // m_big is filled in ascending order too, so merging two sorted lists keeps the index
        // order the nearest-hit tie rule needs.
        std::merge(first, last, m_big.begin(), m_big.end(), out.begin());
    }

private:
    // Clamped, so a point on the far edge lands in the last cell.
    int cellX(double x) const { return std::max(0, std::min(m_nx - 1, static_cast<int>(std::floor((x - m_minX) / m_cw)))); }
    int cellY(double y) const { return std::max(0, std::min(m_ny - 1, static_cast<int>(std::floor((y - m_minY) / m_ch)))); }

    bool m_built = false;
    double m_eps = 0, m_minX = 0, m_minY = 0, m_cw = 1, m_ch = 1;
    int m_nx = 1, m_ny = 1;
    std::vector<size_t> m_offsets;  // per cell, into m_items
    std::vector<uint32_t> m_items;  // triangle indices, ascending within a cell
    // Triangles spanning too many cells, ascending, added to every query.
    std::vector<uint32_t> m_big;
};

// Per mesh entry, computed once per run and only for entries that have tips.
struct MeshPick {
    bool ready = false;
    std::vector<Vector3> world;
    // Carries the mesh's stored normals into world space.
    Matrix3 normalMatrix;
    TriangleGrid grid;
};

bool pickIndexed(const Vector3& point, const Mesh& mesh, const MeshPick& pick, float range, Vector3& hitPoint,
                 Vector3& hitNormal, std::vector<uint32_t>& candidates)
{
    if (mesh.indices().size() < 3)
        return false;
    // The ray starts `range` below the point and rises, so the smallest parameter is the lowest
    // surface in the window.
    const zqmesh::Ray ray(Vector3(point.x, point.y, point.z - range), Vector3::unitZ);
    const float low = point.z - range;
    const float high = point.z + range;
    pick.grid.query(point.x, point.y, candidates);
    bool found = false;
    float best = 0.0f;
    size_t bestTri = 0;
    for (uint32_t tri : candidates) {
        float t = 0.0f;
        if (!pickTriangle(mesh, pick.world, tri, ray, low, high, t))
            continue;
        // Strictly smaller keeps the first of equal hits, the lowest triangle index.
        if (!found || t < best) {
            found = true;
            best = t;
            bestTri = tri;
        }
    }
    if (!found)
        return false;
    hitPoint = ray.getPoint(best);
    hitNormal = storedNormal(mesh, bestTri);
    return true;
}

} // namespace

// worldVertices must be the mesh vertices in world space, in vertex order, since triangle indices
// address them directly.
bool SupportNormal::pointPick(const Vector3& point, const std::shared_ptr<Mesh>& mesh,
                              const std::vector<Vector3>& worldVertices, float range, Vector3& hitPoint,
                              Vector3& hitNormal)
{
    if (!mesh || mesh->indices().size() < 3)
        return false;
    const zqmesh::Ray ray(Vector3(point.x, point.y, point.z - range), Vector3::unitZ);
    const float low = point.z - range;
    const float high = point.z + range;
    const size_t tris = mesh->indices().size() / 3;
    bool found = false;
    float best = 0.0f;
    size_t bestTri = 0;
    for (size_t tri = 0; tri < tris; ++tri) {
        float t = 0.0f;
        if (!pickTriangle(*mesh, worldVertices, tri, ray, low, high, t))
            continue;
        if (!found || t < best) {
            found = true;
            best = t;
            bestTri = tri;
        }
    }
    if (!found)
        return false;
    hitPoint = ray.getPoint(best);
    hitNormal = storedNormal(*mesh, bestTri);
    return true;
}

// path.id counts mesh entries first, then slice entries. Only paths whose normal is zero in all
// three parts are changed; always returns 0.
int SupportNormal::generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& models,
                                      const SupportParam& param)
{
    if (models.meshes.empty() && models.slcs.empty())
        return 0;
    const float h = param.layerHeight;
    const size_t meshCount = models.meshes.size();
    const size_t total = meshCount + models.slcs.size();
    std::vector<MeshPick> picks(meshCount);
    std::vector<uint32_t> candidates;
    for (SupportPath& path : paths) {
        // Paths placed by hand never come here; one that does is left without
        // a normal and dropped by the tip step instead of stopping the run.
        if (path.id < 0 || static_cast<size_t>(path.id) >= total)
            continue;
        const Vector3& n = path.normal;
        if (!(std::fabs(n.x) <= 1e-6f && std::fabs(n.y) <= 1e-6f && std::fabs(n.z) <= 1e-6f))
            continue;
        const size_t id = static_cast<size_t>(path.id);
        // Slice-only entries have no triangles to pick, so they point straight down.
        if (id >= meshCount) {
            path.normal = Vector3::negativeUnitZ;
            continue;
        }
        const auto& entry = models.meshes[id].model;
        if (!entry.first || path.points.empty())
            continue;
        MeshPick& pick = picks[id];
        if (!pick.ready) {
            const Matrix4& m = entry.second;
            // World vertices stay in vertex order so the mesh indices apply to them unchanged.
            pick.world.reserve(entry.first->vertices().size());
            for (const Vector3& v : entry.first->vertices()) pick.world.push_back(m * v);
            // The transpose of the orthonormalized inverse of the model matrix's linear part maps
            // model-space normals into world space.
            Matrix3 inv = m.inverse().extract3x3Matrix();
            inv.orthonormalize();
            pick.normalMatrix = inv.transpose();
            pick.grid.build(*entry.first, pick.world);
            pick.ready = true;
        }
        SupportPoint& first = path.points.front();
        // Points are stored in 0.0001 mm with a layer index; z is layer times layer height, with
        // no offset.
        const Vector3 p(static_cast<float>(static_cast<double>(first.X) / 10000.0),
                        static_cast<float>(static_cast<double>(first.Y) / 10000.0),
                        static_cast<float>(first.layer) * h);
        Vector3 hit, hitNormal;
        // A miss leaves the normal zero and the point unmoved.
        if (!pickIndexed(p, *entry.first, pick, 10.0f * h, hit, hitNormal, candidates))
            continue;
        // Only X and Y follow the hit; the layer is kept.
        first.X = toUnits(hit.x);
        first.Y = toUnits(hit.y);
        path.normal = pick.normalMatrix * hitNormal;
    }
    return 0;
}

} // namespace support
