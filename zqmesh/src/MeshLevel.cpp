#include "MeshLevel.h"

#include <algorithm>
#include <cmath>

#include "EdgeMap.h"

namespace zqmesh {

namespace {

// Largest first; the comparison is a strict weak order for finite areas.
bool largerArea(const MeshLevel::PlaneInfo& a, const MeshLevel::PlaneInfo& b) { return a.area > b.area; }

// Insertion sort that stays inside the range whatever the comparator does:
// the choice order below is not a strict weak order, which std::sort must
// not be given. The lists it sorts hold at most a few hundred regions.
template <class T, class Less>
void guardedSort(std::vector<T>& v, Less less)
{
    for (size_t i = 1; i < v.size(); ++i) {
        T x = v[i];
        size_t j = i;
        while (j > 0 && less(x, v[j - 1])) {
            v[j] = v[j - 1];
            --j;
        }
        v[j] = x;
    }
}

bool searchable(const Mesh& mesh)
{
    const auto& verts = mesh.vertices();
    const auto& idx = mesh.indices();
    if (mesh.normals().size() < idx.size() / 3)
        return false;
    for (uint32_t i : idx)
        if (i >= verts.size())
            return false;
    for (const Vector3& v : verts)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return false;
    return true;
}

} // namespace

namespace {

float largeThreshold(float total) { return std::max(0.002f * total, std::min(25.0f, 0.01f * total)); }

// Grows the flat regions in triangle order and hands each to `sink`.
template <class Sink>
void growRegions(const Mesh& mesh, const MeshLevel::Adjacents& adjacents, Sink&& sink)
{
    const auto& verts = mesh.vertices();
    const auto& idx = mesh.indices();
    const auto& normals = mesh.normals();
    const size_t triCount = std::min(adjacents.size(), idx.size() / 3);
    std::vector<bool> visited(triCount, false);
    std::vector<uint32_t> stack;

    for (size_t j = 0; j < triCount; ++j) {
        if (visited[j])
            continue;
        // Growth is tested against the seed's normal, so a region cannot
        // drift around a slowly curving surface.
        const Vector3 seed = normals[j];
        visited[j] = true;
        stack.push_back(static_cast<uint32_t>(j));
        float sum = 0.0f;
        float largest = 0.0f;
        uint32_t best = static_cast<uint32_t>(j);
        while (!stack.empty()) {
            const uint32_t c = stack.back();
            stack.pop_back();
            const float area = MeshLevel::getTriArea(verts, idx, c);
            if (area > largest)
                best = c;
            for (uint32_t n : adjacents[c]) {
                if (n == MeshLevel::kNoNeighbour || n >= triCount || visited[n])
                    continue;
                if (seed.dotProduct(normals[n]) > 0.99999f) {
                    visited[n] = true;
                    stack.push_back(n);
                }
            }
            sum += area;
            largest = std::max(largest, area);
        }
        MeshLevel::PlaneInfo info;
        info.plane.normal = normals[best];
        info.plane.d = -normals[best].dotProduct(verts[idx[3 * size_t(best)]]);
        info.area = sum;
        sink(info);
    }
}

// Keeps the regions at or above the size threshold of `total`, largest
// first. Sorting all regions and cutting at the first small one keeps the
// same regions; filtering first keeps this linear.
void keepLarge(std::vector<MeshLevel::PlaneInfo>& planes, float total)
{
    // Coordinates so large that areas overflow leave nothing to compare.
    if (!std::isfinite(total)) {
        planes.clear();
        return;
    }
    const float threshold = largeThreshold(total);
    planes.erase(std::remove_if(planes.begin(), planes.end(),
                                [threshold](const MeshLevel::PlaneInfo& p) { return !(p.area >= threshold); }),
                 planes.end());
    std::sort(planes.begin(), planes.end(), largerArea);
}

} // namespace

bool MeshLevel::getLevelPlane(const Mesh& mesh, Plane& plane)
{
    if (mesh.triangleCount() == 0 || !searchable(mesh))
        return false;
    Adjacents adjacents;
    getAdjacents(mesh, adjacents);

    // A curved surface makes one region per triangle; keep only those that
    // can pass the size threshold. The threshold grows with the total, and
    // the direct sum of the triangle areas differs from the sum of the
    // region areas only by rounding, far less than half.
    float estimate = 0.0f;
    for (uint32_t t = 0; t < mesh.triangleCount(); ++t)
        estimate += getTriArea(mesh.vertices(), mesh.indices(), t);
    const float keepAbove = largeThreshold(0.5f * estimate);
    std::vector<PlaneInfo> planes;
    float total = 0.0f;
    growRegions(mesh, adjacents, [&](const PlaneInfo& p) {
        total += p.area;
        if (!(p.area < keepAbove))
            planes.push_back(p);
    });
    Adjacents().swap(adjacents);

    keepLarge(planes, total);
    mergePlanes(planes);
    const int index = findLevelPlane(mesh, planes);
    if (index < 0)
        return false;
    plane.normal = planes[size_t(index)].plane.normal;
    plane.d = planes[size_t(index)].plane.d;
    return true;
}

void MeshLevel::getAdjacents(const Mesh& mesh, Adjacents& adjacents)
{
    const auto& idx = mesh.indices();
    const size_t triCount = idx.size() / 3;
    adjacents.assign(triCount, {kNoNeighbour, kNoNeighbour, kNoNeighbour});
    EdgeMap edges;
    for (size_t t = 0; t < triCount; ++t) {
        const uint32_t tri = static_cast<uint32_t>(t);
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = idx[3 * t + k];
            const uint32_t to = idx[3 * t + (k + 1) % 3];
            uint32_t other = 0;
            if (edges.take(to, from, other)) {
                if (other != tri)
                    makeAdjacent(adjacents, tri, other);
            } else {
                edges.insert(from, to, tri);
            }
        }
    }
}

void MeshLevel::makeAdjacent(Adjacents& adjacents, uint32_t a, uint32_t b)
{
    auto enter = [](std::array<uint32_t, 3>& slots, uint32_t n) {
        for (auto& s : slots)
            if (s == kNoNeighbour) {
                s = n;
                return;
            }
    };
    enter(adjacents[a], b);
    enter(adjacents[b], a);
}

float MeshLevel::getTriArea(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                            uint32_t triangle)
{
    const Vector3& a = vertices[indices[3 * size_t(triangle)]];
    const Vector3& b = vertices[indices[3 * size_t(triangle) + 1]];
    const Vector3& c = vertices[indices[3 * size_t(triangle) + 2]];
    return 0.5f * (b - a).crossProduct(c - a).length();
}

void MeshLevel::getPlanes(const Mesh& mesh, const Adjacents& adjacents, std::vector<PlaneInfo>& planes)
{
    growRegions(mesh, adjacents, [&planes](const PlaneInfo& p) { planes.push_back(p); });
}

void MeshLevel::selLargePlanes(std::vector<PlaneInfo>& planes)
{
    float total = 0.0f;
    for (const auto& p : planes)
        total += p.area;
    keepLarge(planes, total);
}

void MeshLevel::mergePlanes(std::vector<PlaneInfo>& planes)
{
    for (size_t i = 0; i < planes.size(); ++i) {
        if (!(planes[i].area > 0.0f))
            continue;
        for (size_t k = i + 1; k < planes.size(); ++k) {
            if (!(planes[k].area > 0.0f))
                continue;
            if (planes[i].plane.normal.dotProduct(planes[k].plane.normal) > 0.99999f &&
                std::fabs(planes[i].plane.d - planes[k].plane.d) < 1e-4f) {
                planes[i].area += planes[k].area;
                planes[k].area = 0.0f;
            }
        }
    }
    planes.erase(std::remove_if(planes.begin(), planes.end(), [](const PlaneInfo& p) { return !(p.area > 0.0f); }),
                 planes.end());
    std::sort(planes.begin(), planes.end(), largerArea);
}

int MeshLevel::findLevelPlane(const Mesh& mesh, std::vector<PlaneInfo>& planes)
{
    for (auto& p : planes)
        if (p.plane.normal.z < -0.9999999f)
            p.area *= 1.5f;
    // Among regions within 5% of each other's area the one facing further
    // down comes first.
    guardedSort(planes, [](const PlaneInfo& a, const PlaneInfo& b) {
        return a.area > 1.05f * b.area || (b.area <= 1.05f * a.area && a.plane.normal.z < b.plane.normal.z);
    });
    const auto& verts = mesh.vertices();
    for (size_t i = 0; i < planes.size(); ++i) {
        const Plane& pl = planes[i].plane;
        bool behind = true;
        for (const Vector3& v : verts) {
            if (!(pl.normal.dotProduct(v) + pl.d <= 0.005f)) {
                behind = false;
                break;
            }
        }
        if (behind)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace zqmesh
