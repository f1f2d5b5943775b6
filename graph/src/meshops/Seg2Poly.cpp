/*
 * Turns the segments of a plane cut into closed polygons with 2D points. genPolys runs the steps
 * in order: it builds the triangle adjacency of `mesh`, uses it to walk segments face to face into
 * loops, and then frees it. Next it chains the paths left open by their end points. Last, it
 * projects every polygon's vertices, read from `first` through start1/end1, into one frame in the
 * cut plane. m_adjacents is the only state kept between these steps, and it is empty again after a
 * genPolys call that had segments.
 */
#include "Seg2Poly.h"

#include <functional>

#include "EdgeMap.h"

namespace graph {

using zqmesh::Vector3;

bool Seg2Poly::genPolys(const zqmesh::Mesh& mesh, const zqmesh::Mesh& first, const Vector3& normal,
                        const cut_info_t& info, cut_poly_data_t& data)
{
    // With no segments there is nothing to cap; this counts as success and leaves data untouched.
    if (info.segs.empty())
        return true;
    findAdjacents(mesh);
    std::vector<Path> unclosed;
    linkPolys(info.segIndex, info.segs, unclosed, data.polys);
    // Only linkPolys needs the adjacency; swapping with an empty vector releases its memory, so
    // adjacents() is empty afterwards.
    std::vector<std::array<int, 3>>().swap(m_adjacents);
    const size_t open = linkUnclosedPaths(first, info.segs, unclosed, data.polys);
    // Points are built for every polygon that closed, even when some paths stayed open; the return
    // value reports only the open ones.
    genPoint2(first, normal, data);
    return open == 0;
}

void Seg2Poly::findAdjacents(const zqmesh::Mesh& mesh)
{
    const auto& idx = mesh.indices();
    const size_t triCount = idx.size() / 3;
    m_adjacents.assign(triCount, {-1, -1, -1});
    // The third slot is overwritten when a triangle meets more neighbours.
    auto enter = [](std::array<int, 3>& slots, int n) {
        if (slots[0] == -1)
            slots[0] = n;
        else if (slots[1] == -1)
            slots[1] = n;
        else
            slots[2] = n;
    };
    zqmesh::EdgeMap edges;
    for (size_t f = 0; f < triCount; ++f) {
        const uint32_t tri = static_cast<uint32_t>(f);
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = idx[3 * f + k];
            const uint32_t to = idx[3 * f + (k + 1) % 3];
            uint32_t other = 0;
            // Two triangles count as neighbours only when one holds the edge from→to and the other
            // holds to→from, so adjacency follows consistently wound faces; an edge shared with
            // the same winding is never matched.
            if (edges.take(to, from, other)) {
                // A triangle whose own edges reverse each other would match itself, so such pairs
                // are skipped.
                if (other != tri) {
                    enter(m_adjacents[f], int(other));
                    enter(m_adjacents[other], int(f));
                }
            } else {
                edges.insert(from, to, tri);
            }
        }
    }
}

void Seg2Poly::linkPolys(const std::unordered_map<int, int>& segIndex, const std::vector<cut_seg_t>& segs,
                         std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys)
{
    std::vector<bool> visited(segs.size(), false);
    Path path;
    // Each unvisited segment starts a walk: from the face of the last segment, the next one is a
    // segment on a neighbouring face (segIndex maps face to segment) whose start1 equals the last
    // end1.
    for (size_t j = 0; j < segs.size(); ++j) {
        if (visited[j])
            continue;
        path.clear();
        int current = static_cast<int>(j);
        bool walking = true;
        while (walking) {
            path.push_back(current);
            visited[size_t(current)] = true;
            const cut_seg_t& last = segs[size_t(path.back())];
            walking = false;
            bool closed = false;
            // A face outside the adjacency table ends the walk, and the path so far goes to
            // unclosed.
            if (last.face < 0 || size_t(last.face) >= m_adjacents.size())
                break;
            for (int n : m_adjacents[size_t(last.face)]) {
                if (n < 0)
                    continue;
                auto it = segIndex.find(n);
                if (it == segIndex.end())
                    continue;
                const int s = it->second;
                if (segs[size_t(s)].start1 != last.end1)
                    continue;
                if (!visited[size_t(s)]) {
                    current = s;
                    walking = true;
                    break;
                }
                // Reaching the first segment again closes the loop; if makePoly rejects it, the
                // path is kept as unclosed instead.
                if (s == int(j) && makePoly(path, segs, polys)) {
                    path.clear();
                    closed = true;
                    break;
                }
            }
            if (closed)
                break;
        }
        if (!path.empty())
            unclosed.push_back(path);
    }
}

bool Seg2Poly::makePoly(const Path& path, const std::vector<cut_seg_t>& segs, std::vector<cut_poly_t>& polys)
{
    if (path.empty())
        return false;
    cut_poly_t poly;
    poly.indices1.push_back(segs[size_t(path.front())].start1);
    poly.indices2.push_back(segs[size_t(path.front())].start2);
    // Consecutive equal end points are skipped, so a zero-length step adds nothing; the loop a→b,
    // b→c, c→a gives a, b, c, a, with the first point repeated at the end.
    for (int s : path) {
        const cut_seg_t& seg = segs[size_t(s)];
        if (seg.end1 != poly.indices1.back()) {
            poly.indices1.push_back(seg.end1);
            poly.indices2.push_back(seg.end2);
        }
    }
    // Counting the closing repeat, fewer than four entries leaves at most two corners, which
    // encloses no area.
    if (poly.indices1.size() < 4)
        return false;
    polys.push_back(std::move(poly));
    return true;
}

size_t Seg2Poly::linkUnclosedPaths(const zqmesh::Mesh& first, const std::vector<cut_seg_t>& segs,
                                   std::vector<Path>& paths, std::vector<cut_poly_t>& polys)
{
    const auto& verts = first.vertices();
    auto startOf = [&](const Path& p) { return segs[size_t(p.front())].start1; };
    auto endOf = [&](const Path& p) { return segs[size_t(p.back())].end1; };
    auto squaredDistance = [&](int x, int y) {
        const Vector3& a = verts[size_t(x)];
        const Vector3& b = verts[size_t(y)];
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz;
    };
    // The passes use a growing tolerance: same vertex index, then squared distance below 0.000001
    // (within 0.001), then below 0.01 (within 0.1). The looser passes only see the paths the
    // stricter ones left open.
    const std::function<bool(int, int)> passes[3] = {
        [](int x, int y) { return x == y; },
        [&](int x, int y) { return squaredDistance(x, y) < 0.000001f; },
        [&](int x, int y) { return squaredDistance(x, y) < 0.01f; },
    };

    for (const auto& match : passes) {
        // visited is reset each pass, so a path that joined a chain that never closed can start or
        // join a chain in the next pass.
        std::vector<bool> visited(paths.size(), false);
        for (size_t j = 0; j < paths.size(); ++j) {
            if (paths[j].empty() || visited[j])
                continue;
            std::deque<ChainLink> chain{{int(j), false}};
            int chainStart = startOf(paths[j]);
            int chainEnd = endOf(paths[j]);
            if (match(chainStart, chainEnd)) {
                makePoly(chain, paths, segs, polys);
                continue;
            }
            size_t k = j + 1;
            while (k < paths.size()) {
                if (paths[k].empty() || visited[k]) {
                    ++k;
                    continue;
                }
                const int ks = startOf(paths[k]);
                const int ke = endOf(paths[k]);
                bool added = true;
                // Path k goes before or after the chain. It is walked backwards when its start
                // meets the chain's start or its end meets the chain's end, so the whole chain
                // keeps one direction.
                if (match(ke, chainStart)) {
                    chain.push_front({int(k), false});
                    chainStart = ks;
                } else if (match(ks, chainStart)) {
                    chain.push_front({int(k), true});
                    chainStart = ke;
                } else if (match(ks, chainEnd)) {
                    chain.push_back({int(k), false});
                    chainEnd = ke;
                } else if (match(ke, chainEnd)) {
                    chain.push_back({int(k), true});
                    chainEnd = ks;
                } else {
                    added = false;
                }
                if (!added) {
                    ++k;
                    continue;
                }
                visited[k] = true;
                if (match(chainStart, chainEnd)) {
                    makePoly(chain, paths, segs, polys);
                    break;
                }
                // After a join the scan restarts at j + 1, because paths skipped earlier may now
                // fit the new ends.
                k = j + 1;
            }
        }
    }

    // makePoly clears every path it uses, so the non-empty paths are those no pass could close; a
    // chain that closed into too few points is dropped and not counted.
    size_t open = 0;
    for (const auto& p : paths)
        open += !p.empty();
    return open;
}

bool Seg2Poly::makePoly(const std::deque<ChainLink>& chain, std::vector<Path>& paths,
                        const std::vector<cut_seg_t>& segs, std::vector<cut_poly_t>& polys)
{
    cut_poly_t poly;
    auto append = [&poly](int i1, int i2) {
        // Repeats are checked on indices1 only; indices2 is pushed in step, so both lists keep the
        // same length.
        if (poly.indices1.empty() || poly.indices1.back() != i1) {
            poly.indices1.push_back(i1);
            poly.indices2.push_back(i2);
        }
    };
    for (const ChainLink& link : chain) {
        Path& path = paths[size_t(link.path)];
        if (path.empty())
            continue;
        if (!link.reversed) {
            append(segs[size_t(path.front())].start1, segs[size_t(path.front())].start2);
            for (int s : path)
                append(segs[size_t(s)].end1, segs[size_t(s)].end2);
        } else {
            // A reversed path starts at its last segment's end and steps back through each
            // segment's start.
            append(segs[size_t(path.back())].end1, segs[size_t(path.back())].end2);
            for (auto it = path.rbegin(); it != path.rend(); ++it)
                append(segs[size_t(*it)].start1, segs[size_t(*it)].start2);
        }
        path.clear();
    }
    if (poly.indices1.empty())
        return false;
    // A chain joined within a tolerance can end on a different index than it starts with, so the
    // first point is repeated to close the ring.
    if (poly.indices1.front() != poly.indices1.back()) {
        poly.indices1.push_back(poly.indices1.front());
        poly.indices2.push_back(poly.indices2.front());
    }
    if (poly.indices1.size() < 4)
        return false;
    polys.push_back(std::move(poly));
    return true;
}

void Seg2Poly::getAxis(const zqmesh::Mesh& first, const Vector3& normal, cut_poly_data_t& data)
{
    const auto& verts = first.vertices();
    // The frame comes from the first polygon: the origin is its first vertex, x points toward its
    // second, and y is normal × x; makePoly keeps only polygons of four or more entries, so both
    // indices exist.
    const cut_poly_t& poly = data.polys.front();
    data.origin = verts[size_t(poly.indices1[0])];
    data.xAxis = verts[size_t(poly.indices1[1])] - data.origin;
    data.xAxis.normalise();
    data.yAxis = normal.crossProduct(data.xAxis);
    data.yAxis.normalise();
}

void Seg2Poly::genPoint2(const zqmesh::Mesh& first, const Vector3& normal, cut_poly_data_t& data)
{
    if (data.polys.empty())
        return;
    getAxis(first, normal, data);
    const auto& verts = first.vertices();
    const double xa[3] = {data.xAxis.x, data.xAxis.y, data.xAxis.z};
    const double ya[3] = {data.yAxis.x, data.yAxis.y, data.yAxis.z};
    // Each 2D point is the dot product, in double, of the vertex's offset from the origin with the
    // x and y axes; all polygons share this one frame.
    for (cut_poly_t& poly : data.polys) {
        poly.points.resize(poly.indices1.size());
        for (size_t i = 0; i < poly.indices1.size(); ++i) {
            const Vector3 d = verts[size_t(poly.indices1[i])] - data.origin;
            const double dx = d.x, dy = d.y, dz = d.z;
            poly.points[i].x = dx * xa[0] + dy * xa[1] + dz * xa[2];
            poly.points[i].y = dx * ya[0] + dy * ya[1] + dz * ya[2];
        }
    }
}

} // namespace graph

