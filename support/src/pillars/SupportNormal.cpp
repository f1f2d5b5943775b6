#include "SupportNormal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Maths.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Ray.h"
#include "SupportParallel.h"

namespace support {

using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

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
    if (a.z < low && b.z < low && c.z < low)
        return false;
    if (a.z > high && b.z > high && c.z > high)
        return false;
    const auto hit = zqmesh::Math::intersects(ray, a, b, c);
    if (!hit.first)
        return false;
    t = hit.second;
    return true;
}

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

// The triangles that may lie above or below each of a few query points: one
// pass over the triangles, each tested against the queries within its plan
// box (widened so that rounding in the ray test never reaches a triangle left
// out). The lists come out in index order, which keeps the nearest-hit choice
// (first of equal hits) the same as a walk over all triangles.
void findCandidates(const Mesh& mesh, const std::vector<Vector3>& world, const std::vector<Vector3>& points,
                    std::vector<std::vector<uint32_t>>& candidates)
{
    candidates.assign(points.size(), {});
    const auto& idx = mesh.indices();
    const size_t tris = idx.size() / 3;
    const size_t n = world.size();
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300, extent = 1.0;
    for (const Vector3& v : world) {
        minX = std::min(minX, double(v.x));
        minY = std::min(minY, double(v.y));
        maxX = std::max(maxX, double(v.x));
        maxY = std::max(maxY, double(v.y));
        extent = std::max(extent, std::max(std::fabs(double(v.x)), std::fabs(double(v.y))));
    }
    if (tris == 0 || !(minX <= maxX) || !std::isfinite(minX + minY + maxX + maxY))
        return;
    const double eps = extent * 1e-4;
    // Queries by x, for a bisection per triangle.
    std::vector<std::pair<double, size_t>> byX;
    for (size_t q = 0; q < points.size(); ++q) byX.emplace_back(double(points[q].x), q);
    std::sort(byX.begin(), byX.end());
    // Blocks of triangles side by side, each with its own lists, joined in order.
    const size_t blocks = std::min<size_t>(std::max(1u, parallelThreads()), (tris + 65535) / 65536);
    std::vector<std::vector<std::vector<uint32_t>>> found(blocks, std::vector<std::vector<uint32_t>>(points.size()));
    parallelFor(blocks, [&](size_t b) {
        const size_t from = tris * b / blocks, to = tris * (b + 1) / blocks;
        for (size_t t = from; t < to; ++t) {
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
            x0 -= eps;
            x1 += eps;
            y0 -= eps;
            y1 += eps;
            auto it = std::lower_bound(byX.begin(), byX.end(), std::make_pair(x0, size_t(0)));
            for (; it != byX.end() && it->first <= x1; ++it) {
                const double y = double(points[it->second].y);
                if (y >= y0 && y <= y1)
                    found[b][it->second].push_back(static_cast<uint32_t>(t));
            }
        }
    });
    for (size_t q = 0; q < points.size(); ++q)
        for (size_t b = 0; b < blocks; ++b)
            candidates[q].insert(candidates[q].end(), found[b][q].begin(), found[b][q].end());
}

// The nearest hit of the upward ray from below the point, within range of
// the point's height, among the triangles that forEachTriangle visits.
template <typename ForEachTriangle>
bool pickNearest(const Vector3& point, const Mesh& mesh, const std::vector<Vector3>& world, float range,
                 ForEachTriangle forEachTriangle, Vector3& hitPoint, Vector3& hitNormal)
{
    const zqmesh::Ray ray(Vector3(point.x, point.y, point.z - range), Vector3::unitZ);
    const float low = point.z - range;
    const float high = point.z + range;
    bool found = false;
    float best = 0.0f;
    size_t bestTri = 0;
    forEachTriangle([&](size_t tri) {
        float t = 0.0f;
        if (!pickTriangle(mesh, world, tri, ray, low, high, t))
            return;
        if (!found || t < best) {
            found = true;
            best = t;
            bestTri = tri;
        }
    });
    if (!found)
        return false;
    hitPoint = ray.getPoint(best);
    hitNormal = storedNormal(mesh, bestTri);
    return true;
}

bool pickCandidates(const Vector3& point, const Mesh& mesh, const std::vector<Vector3>& world, float range,
                    const std::vector<uint32_t>& candidates, Vector3& hitPoint, Vector3& hitNormal)
{
    if (mesh.indices().size() < 3)
        return false;
    const auto candidatesOnly = [&](auto&& visit) {
        for (uint32_t tri : candidates)
            visit(tri);
    };
    return pickNearest(point, mesh, world, range, candidatesOnly, hitPoint, hitNormal);
}

} // namespace

bool SupportNormal::pointPick(const Vector3& point, const std::shared_ptr<Mesh>& mesh,
                              const std::vector<Vector3>& worldVertices, float range, Vector3& hitPoint,
                              Vector3& hitNormal)
{
    if (!mesh || mesh->indices().size() < 3)
        return false;
    const size_t tris = mesh->indices().size() / 3;
    const auto everyTriangle = [&](auto&& visit) {
        for (size_t tri = 0; tri < tris; ++tri)
            visit(tri);
    };
    return pickNearest(point, *mesh, worldVertices, range, everyTriangle, hitPoint, hitNormal);
}

int SupportNormal::generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& models,
                                      const SupportParam& param)
{
    if (models.meshes.empty() && models.slcs.empty())
        return 0;
    const float h = param.layerHeight;
    const size_t meshCount = models.meshes.size();
    const size_t total = meshCount + models.slcs.size();
    // The tips to look up, per mesh entry; every pick is independent of the others.
    std::vector<std::vector<size_t>> tips(meshCount);
    std::vector<std::vector<Vector3>> points(meshCount);
    for (size_t i = 0; i < paths.size(); ++i) {
        SupportPath& path = paths[i];
        // Paths placed by hand never come here; one that does is left without
        // a normal and dropped by the tip step instead of stopping the run.
        if (path.id < 0 || static_cast<size_t>(path.id) >= total)
            continue;
        const Vector3& n = path.normal;
        if (!(std::fabs(n.x) <= 1e-6f && std::fabs(n.y) <= 1e-6f && std::fabs(n.z) <= 1e-6f))
            continue;
        const size_t id = static_cast<size_t>(path.id);
        if (id >= meshCount) {
            path.normal = Vector3::negativeUnitZ;
            continue;
        }
        if (!models.meshes[id].model.first || path.points.empty())
            continue;
        const SupportPoint& first = path.points.front();
        tips[id].push_back(i);
        points[id].emplace_back(static_cast<float>(static_cast<double>(first.X) / 10000.0),
                                static_cast<float>(static_cast<double>(first.Y) / 10000.0),
                                static_cast<float>(first.layer) * h);
    }
    for (size_t id = 0; id < meshCount; ++id) {
        if (tips[id].empty())
            continue;
        const auto& entry = models.meshes[id].model;
        const Mesh& mesh = *entry.first;
        const Matrix4& m = entry.second;
        std::vector<Vector3> world;
        world.reserve(mesh.vertices().size());
        for (const Vector3& v : mesh.vertices()) world.push_back(m * v);
        Matrix3 inv = m.inverse().extract3x3Matrix();
        inv.orthonormalize();
        const Matrix3 normalMatrix = inv.transpose();
        std::vector<std::vector<uint32_t>> candidates;
        findCandidates(mesh, world, points[id], candidates);
        for (size_t q = 0; q < tips[id].size(); ++q) {
            SupportPath& path = paths[tips[id][q]];
            Vector3 hit, hitNormal;
            if (!pickCandidates(points[id][q], mesh, world, 10.0f * h, candidates[q], hit, hitNormal))
                continue;
            SupportPoint& first = path.points.front();
            first.X = toPointUnits(hit.x);
            first.Y = toPointUnits(hit.y);
            path.normal = normalMatrix * hitNormal;
        }
    }
    return 0;
}

} // namespace support
