#pragma once

// Generated meshes with known areas and volumes, plus the measures tests use
// on any indexed triangle mesh (no dependency on the project's own types).

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

using Vec3 = std::array<double, 3>;

struct IndexedMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices; // three per triangle, counter-clockwise seen from outside

    size_t triangleCount() const { return indices.size() / 3; }
};

inline Vec3 sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double norm(const Vec3& a) { return std::sqrt(dot(a, a)); }

// Axis-aligned box, 12 triangles, outward normals.
inline IndexedMesh box(const Vec3& mn, const Vec3& mx)
{
    IndexedMesh m;
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({(i & 1) ? mx[0] : mn[0], (i & 2) ? mx[1] : mn[1], (i & 4) ? mx[2] : mn[2]});
    const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (auto& t : f) m.indices.insert(m.indices.end(), {t[0], t[1], t[2]});
    return m;
}

// A straight bar of rectangular section from a to b: `width` across and
// `height` up (the section turned by `roll` radians about the bar's axis),
// 12 triangles, outward normals. A vertical bar takes x for across.
inline IndexedMesh beam(const Vec3& a, const Vec3& b, double width, double height, double roll = 0)
{
    const Vec3 d = sub(b, a);
    const double len = norm(d);
    const Vec3 u{d[0] / len, d[1] / len, d[2] / len};
    Vec3 v = cross(Vec3{0, 0, 1}, u);
    if (norm(v) < 1e-9)
        v = cross(u, Vec3{0, 1, 0});
    const double vl = norm(v);
    v = {v[0] / vl, v[1] / vl, v[2] / vl};
    const Vec3 w = cross(u, v); // (u, v, w) right-handed, w up
    const double c = std::cos(roll), s = std::sin(roll);
    const Vec3 across{v[0] * c + w[0] * s, v[1] * c + w[1] * s, v[2] * c + w[2] * s};
    const Vec3 up{w[0] * c - v[0] * s, w[1] * c - v[1] * s, w[2] * c - v[2] * s};
    IndexedMesh m;
    for (int i = 0; i < 8; ++i) {
        const Vec3& o = (i & 1) ? b : a;
        const double sv = (i & 2) ? 0.5 * width : -0.5 * width, sw = (i & 4) ? 0.5 * height : -0.5 * height;
        m.vertices.push_back(
            {o[0] + across[0] * sv + up[0] * sw, o[1] + across[1] * sv + up[1] * sw, o[2] + across[2] * sv + up[2] * sw});
    }
    const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (auto& t : f) m.indices.insert(m.indices.end(), {t[0], t[1], t[2]});
    return m;
}

// Sphere from latitude bands; closed and outward, with poles shared.
inline IndexedMesh uvSphere(const Vec3& c, double r, int slices = 32, int stacks = 16)
{
    IndexedMesh m;
    const double pi = 3.14159265358979323846;
    m.vertices.push_back({c[0], c[1], c[2] + r});
    for (int i = 1; i < stacks; ++i) {
        double phi = pi * i / stacks;
        for (int j = 0; j < slices; ++j) {
            double th = 2 * pi * j / slices;
            m.vertices.push_back({c[0] + r * std::sin(phi) * std::cos(th), c[1] + r * std::sin(phi) * std::sin(th),
                                  c[2] + r * std::cos(phi)});
        }
    }
    m.vertices.push_back({c[0], c[1], c[2] - r});
    const uint32_t south = static_cast<uint32_t>(m.vertices.size() - 1);
    auto ring = [&](int i, int j) { return static_cast<uint32_t>(1 + (i - 1) * slices + (j % slices)); };
    for (int j = 0; j < slices; ++j) m.indices.insert(m.indices.end(), {0u, ring(1, j), ring(1, j + 1)});
    for (int i = 1; i < stacks - 1; ++i)
        for (int j = 0; j < slices; ++j) {
            m.indices.insert(m.indices.end(), {ring(i, j), ring(i + 1, j), ring(i + 1, j + 1)});
            m.indices.insert(m.indices.end(), {ring(i, j), ring(i + 1, j + 1), ring(i, j + 1)});
        }
    for (int j = 0; j < slices; ++j)
        m.indices.insert(m.indices.end(), {ring(stacks - 1, j), south, ring(stacks - 1, j + 1)});
    return m;
}

// Closed cylinder standing on z = z0, axis along z.
inline IndexedMesh cylinder(double cx, double cy, double z0, double r, double h, int slices = 32)
{
    IndexedMesh m;
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < slices; ++j) {
            double th = 2 * pi * j / slices;
            m.vertices.push_back({cx + r * std::cos(th), cy + r * std::sin(th), z0 + k * h});
        }
    const uint32_t bc = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({cx, cy, z0});
    m.vertices.push_back({cx, cy, z0 + h});
    const uint32_t tc = bc + 1;
    const uint32_t n = static_cast<uint32_t>(slices);
    for (uint32_t j = 0; j < n; ++j) {
        uint32_t j1 = (j + 1) % n;
        m.indices.insert(m.indices.end(), {j, j1, n + j1});
        m.indices.insert(m.indices.end(), {j, n + j1, n + j});
        m.indices.insert(m.indices.end(), {bc, j1, j});
        m.indices.insert(m.indices.end(), {tc, n + j, n + j1});
    }
    return m;
}

// Torus around the vertical axis through c: tube radius r at distance R,
// nu segments around the axis and nv around the tube; closed and outward.
inline IndexedMesh torus(const Vec3& c, double R, double r, int nu = 48, int nv = 24)
{
    IndexedMesh m;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double a = 2 * pi * i / nu, b = 2 * pi * j / nv;
            const double d = R + r * std::cos(b);
            m.vertices.push_back({c[0] + d * std::cos(a), c[1] + d * std::sin(a), c[2] + r * std::sin(b)});
        }
    auto id = [&](int i, int j) { return static_cast<uint32_t>((i % nu) * nv + j % nv); };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            m.indices.insert(m.indices.end(),
                             {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j), id(i + 1, j + 1), id(i, j + 1)});
    return m;
}

// Axis-aligned box whose sides are n × n grids of square pairs of
// triangles, points shared; closed and outward.
inline IndexedMesh gridBox(const Vec3& mn, const Vec3& mx, int n)
{
    IndexedMesh m;
    std::map<Vec3, uint32_t> ids;
    auto point = [&](const Vec3& p) {
        auto it = ids.find(p);
        if (it == ids.end()) {
            it = ids.emplace(p, static_cast<uint32_t>(m.vertices.size())).first;
            m.vertices.push_back(p);
        }
        return it->second;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto at = [&](int i, int j) {
                Vec3 p;
                p[axis] = side ? mx[axis] : mn[axis];
                // The ends exactly, so that the sides share their edge points.
                p[u] = i == n ? mx[u] : mn[u] + (mx[u] - mn[u]) * i / n;
                p[v] = j == n ? mx[v] : mn[v] + (mx[v] - mn[v]) * j / n;
                return point(p);
            };
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    // (u, v, axis) is right-handed: counter-clockwise in (u, v)
                    // faces +axis.
                    const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                    if (side)
                        m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
                    else
                        m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
                }
        }
    return m;
}

inline IndexedMesh merged(const IndexedMesh& a, const IndexedMesh& b)
{
    IndexedMesh m = a;
    const uint32_t off = static_cast<uint32_t>(a.vertices.size());
    m.vertices.insert(m.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (uint32_t i : b.indices) m.indices.push_back(i + off);
    return m;
}

// A top 2 mm thick, 2 halfX by 2 halfY mm, at height z, on four legs 3 mm
// square centred at (+-legX, +-legY) that stop 0.05 mm below it.
inline IndexedMesh topOnLegs(double halfX, double halfY, double z, double legX, double legY)
{
    IndexedMesh m = box({-halfX, -halfY, z}, {halfX, halfY, z + 2});
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            m = merged(m, box({sx * legX - 1.5, sy * legY - 1.5, 0}, {sx * legX + 1.5, sy * legY + 1.5, z - 0.05}));
    return m;
}

// A 60 x 40 mm top 2 mm thick at z = 20 on four legs (0.05 mm below it),
// with bars 1 mm square (some thinner, some turned, some sloping) crossing
// beneath it at several heights: pillars from the top must find their way
// between the bars.
inline IndexedMesh thinBarTable()
{
    IndexedMesh m = topOnLegs(30, 20, 20, 26, 16);
    for (int i = 0; i < 7; ++i) {
        const double y = -13.5 + 4.5 * i, z = 4.0 + 2.2 * i;
        m = merged(m, beam({-24, y, z}, {24, y, z + (i % 3 == 2 ? 1.5 : 0)}, i % 2 ? 1.0 : 0.6, i % 2 ? 1.0 : 0.5,
                           i % 4 == 3 ? 0.785 : 0));
    }
    for (int i = 0; i < 5; ++i) {
        const double x = -20 + 10 * i, z = 5.1 + 2.2 * i + 1.1;
        m = merged(m, beam({x, -14.5, z}, {x, 14.5, z}, 0.8, 0.8));
    }
    return m;
}

// A 40 x 30 mm top 2 mm thick at z = 16 on four legs, over a grid of bars
// 0.8 mm square in two layers (along x at z = 9, along y at z = 9.85), 4 mm
// apart: most cells of the grid are wider than a post, few by much.
inline IndexedMesh barGridTable()
{
    IndexedMesh m = topOnLegs(20, 15, 16, 17.5, 12.5);
    for (int i = 0; i < 6; ++i)
        m = merged(m, beam({-15.5, -10.0 + 4 * i, 9}, {15.5, -10.0 + 4 * i, 9}, 0.8, 0.8));
    for (int i = 0; i < 8; ++i)
        m = merged(m, beam({-14.0 + 4 * i, -10.6, 9.85}, {-14.0 + 4 * i, 10.6, 9.85}, 0.8, 0.8));
    return m;
}

// Merges points with equal coordinates, keeping the first of each; the
// triangles keep their order and winding.
inline IndexedMesh welded(const IndexedMesh& m)
{
    IndexedMesh out;
    std::map<Vec3, uint32_t> seen;
    std::vector<uint32_t> remap(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        auto it = seen.find(m.vertices[i]);
        if (it == seen.end()) {
            it = seen.emplace(m.vertices[i], static_cast<uint32_t>(out.vertices.size())).first;
            out.vertices.push_back(m.vertices[i]);
        }
        remap[i] = it->second;
    }
    for (uint32_t i : m.indices) out.indices.push_back(remap[i]);
    return out;
}

// Turns every triangle inside out (for cavities).
inline IndexedMesh flipped(IndexedMesh m)
{
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
    return m;
}

inline double surfaceArea(const IndexedMesh& m)
{
    double a = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3& p = m.vertices[m.indices[t]];
        a += 0.5 * norm(cross(sub(m.vertices[m.indices[t + 1]], p), sub(m.vertices[m.indices[t + 2]], p)));
    }
    return a;
}

// Positive for a closed mesh whose faces point outwards.
inline double signedVolume(const IndexedMesh& m)
{
    double v = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        v += dot(m.vertices[m.indices[t]], cross(m.vertices[m.indices[t + 1]], m.vertices[m.indices[t + 2]])) / 6.0;
    return v;
}

// Every edge used by exactly two triangles, once in each direction.
inline bool isWatertight(const IndexedMesh& m)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++directed[{m.indices[t + k], m.indices[t + (k + 1) % 3]}];
    for (const auto& e : directed) {
        if (e.second != 1)
            return false;
        auto back = directed.find({e.first.second, e.first.first});
        if (back == directed.end() || back->second != 1)
            return false;
    }
    return !m.indices.empty();
}

// Binary STL with the 80-byte header, the count and 50 bytes per triangle.
inline bool writeBinaryStl(const std::string& path, const IndexedMesh& m, const char* header = "testkit")
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    char head[80] = {};
    std::snprintf(head, sizeof(head), "%s", header);
    std::fwrite(head, 1, 80, f);
    uint32_t count = static_cast<uint32_t>(m.triangleCount());
    std::fwrite(&count, 4, 1, f);
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3& a = m.vertices[m.indices[t]];
        const Vec3& b = m.vertices[m.indices[t + 1]];
        const Vec3& c = m.vertices[m.indices[t + 2]];
        Vec3 n = cross(sub(b, a), sub(c, a));
        double len = norm(n);
        float rec[12];
        for (int k = 0; k < 3; ++k) {
            rec[k] = static_cast<float>(len > 0 ? n[k] / len : 0);
            rec[3 + k] = static_cast<float>(a[k]);
            rec[6 + k] = static_cast<float>(b[k]);
            rec[9 + k] = static_cast<float>(c[k]);
        }
        std::fwrite(rec, 4, 12, f);
        uint16_t attr = 0;
        std::fwrite(&attr, 2, 1, f);
    }
    return std::fclose(f) == 0;
}

} // namespace testkit
