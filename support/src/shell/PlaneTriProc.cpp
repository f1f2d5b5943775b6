/*
 * Builds an edge-adjacency table over one or two triangle lists and uses it in two ways: to
 * measure the largest edge-connected piece of a patch, and to flip connected pieces of horizontal
 * triangles whose winding disagrees with adjacent side triangles. getNeighbors pairs each directed
 * edge with the earlier face still holding it open. fixNeighborFaces and getSurfaceArea then walk
 * pieces with an explicit stack through that table, marking faces in a visited array shared across
 * calls so each face is handled once.
 */
#include "PlaneTriProc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace support {

namespace {

// A directed edge, so (a, b) and (b, a) are distinct keys.
struct EdgeKey {
    int from;
    int to;
    bool operator==(const EdgeKey& o) const { return from == o.from && to == o.to; }
};

struct EdgeHash {
    size_t operator()(const EdgeKey& e) const
    {
        // to + 3·from with 32-bit wrap, widened with its sign.
        const uint32_t h = static_cast<uint32_t>(e.to) + 3u * static_cast<uint32_t>(e.from);
        return static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(h)));
    }
};

// Writes into the first kNoNeighbour slot of the face; when all three slots are taken, the third
// is overwritten.
void putSlot(std::vector<int>& table, int face, int value)
{
    int* slots = &table[3 * size_t(face)];
    if (slots[0] == PlaneTriProc::kNoNeighbour)
        slots[0] = value;
    else if (slots[1] == PlaneTriProc::kNoNeighbour)
        slots[1] = value;
    else
        slots[2] = value;
}

// Plan area from x and y only, with z ignored; e.g. corners (0,0), (2,0), (0,2) give |2·2 −
// 0·0|·0.5 = 2.
double faceArea(const std::vector<int>& tris, const std::vector<double>& v, int f)
{
    const size_t i0 = 3 * size_t(tris[3 * size_t(f)]);
    const size_t i1 = 3 * size_t(tris[3 * size_t(f) + 1]);
    const size_t i2 = 3 * size_t(tris[3 * size_t(f) + 2]);
    const double x0 = v[i0], y0 = v[i0 + 1];
    return std::fabs((v[i1] - x0) * (v[i2 + 1] - y0) - (v[i2] - x0) * (v[i1 + 1] - y0)) * 0.5;
}

// Recovers the face index n from ±(n + 1); it must not be given kNoNeighbour.
int slotFace(int entry)
{
    return std::abs(entry) - 1;
}

} // namespace

std::vector<int> PlaneTriProc::getNeighbors(const std::vector<int>& a, const std::vector<int>& b)
{
    const size_t faceCount = a.size() / 3 + b.size() / 3;
    std::vector<int> table(3 * faceCount, kNoNeighbour);
    std::unordered_map<EdgeKey, int, EdgeHash> open;
    open.reserve(faceCount);
    // Face indices run over a first, then b, so a side face has an index of at least a.size()/3.
    auto vertexOf = [&a, &b](size_t f, int k) {
        const size_t aFaces = a.size() / 3;
        return f < aFaces ? a[3 * f + size_t(k)] : b[3 * (f - aFaces) + size_t(k)];
    };
    for (size_t f = 0; f < faceCount; ++f) {
        const int face = static_cast<int>(f);
        for (int k = 0; k < 3; ++k) {
            const int from = vertexOf(f, k);
            const int to = vertexOf(f, (k + 1) % 3);
            // A neighbour walking the edge backwards shares this face's orientation. Example: face
            // 0 (0,1,2) leaves 1→2 open; face 1 (2,1,3) looks up {1,2}, finds face 0, and each
            // gets the other's index plus one.
            auto it = open.find({to, from});
            if (it != open.end()) {
                putSlot(table, face, it->second + 1);
                putSlot(table, it->second, face + 1);
                // An edge is paired once and then leaves the map, so a third face on it opens it
                // again.
                open.erase(it);
                continue;
            }
            it = open.find({from, to});
            if (it != open.end()) {
                putSlot(table, face, -(it->second + 1));
                putSlot(table, it->second, -(face + 1));
                open.erase(it);
                continue;
            }
            open.emplace(EdgeKey{from, to}, face);
        }
    }
    return table;
}

void PlaneTriProc::fixPlaneTriWinding(std::vector<int>& plane, const std::vector<int>& side)
{
    const std::vector<int> table = getNeighbors(plane, side);
    const int planeCount = static_cast<int>(plane.size() / 3);
    std::vector<char> visited(size_t(planeCount), 0);
    for (int j = 0; j < planeCount; ++j) {
        if (visited[size_t(j)])
            continue;
        for (int k = 0; k < 3; ++k) {
            const int e = table[3 * size_t(j) + size_t(k)];
            // A single negative link to a side face decides the whole piece; pieces with no such
            // link are never visited and keep their winding.
            if (e != kNoNeighbour && e < 0 && slotFace(e) >= planeCount) {
                fixNeighborFaces(table, plane, visited, j, true);
                break;
            }
        }
    }
}

void PlaneTriProc::fixNeighborFaces(const std::vector<int>& table, std::vector<int>& faces,
                                    std::vector<char>& visited, int face, bool flip)
{
    const int planeCount = static_cast<int>(faces.size() / 3);
    std::vector<std::pair<int, bool>> stack{{face, flip}};
    visited[size_t(face)] = 1;
    while (!stack.empty()) {
        const auto [f, flag] = stack.back();
        stack.pop_back();
        if (flag)
            std::swap(faces[3 * size_t(f)], faces[3 * size_t(f) + 1]);
        for (int k = 0; k < 3; ++k) {
            const int e = table[3 * size_t(f) + size_t(k)];
            if (e == kNoNeighbour)
                continue;
            const int n = slotFace(e);
            if (n < planeCount && !visited[size_t(n)]) {
                // Relations refer to the original windings. Once f is flipped, a same-orientation
                // neighbour must flip too; while f is unflipped, only an opposite-orientation
                // neighbour flips. Only plane faces are followed.
                stack.emplace_back(n, flag ? e > 0 : e < 0);
                visited[size_t(n)] = 1;
            }
        }
    }
}

double PlaneTriProc::getMaxSurfaceArea(const std::vector<int>& tris, const std::vector<double>& vertices)
{
    // With no side list, every neighbour lies in tris, so each walk covers one connected
    // component.
    const std::vector<int> table = getNeighbors(tris, {});
    const int count = static_cast<int>(tris.size() / 3);
    std::vector<char> visited(size_t(count), 0);
    double best = 0.0;
    for (int f = 0; f < count; ++f)
        if (!visited[size_t(f)])
            best = std::max(best, getSurfaceArea(table, tris, vertices, visited, f));
    return best;
}

double PlaneTriProc::getSurfaceArea(const std::vector<int>& table, const std::vector<int>& tris,
                                    const std::vector<double>& vertices, std::vector<char>& visited, int face)
{
    double area = 0.0;
    std::vector<int> stack{face};
    visited[size_t(face)] = 1;
    while (!stack.empty()) {
        const int f = stack.back();
        stack.pop_back();
        area += faceArea(tris, vertices, f);
        for (int k = 0; k < 3; ++k) {
            const int e = table[3 * size_t(f) + size_t(k)];
            if (e == kNoNeighbour)
                continue;
            const int n = slotFace(e);
            // The link sign is ignored here; any shared edge joins the piece.
            if (!visited[size_t(n)]) {
                visited[size_t(n)] = 1;
                stack.push_back(n);
            }
        }
    }
    return area;
}

} // namespace support
