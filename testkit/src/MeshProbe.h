#pragma once

// Inside and distance queries against a closed triangle mesh, for tests that
// check that generated geometry keeps clear of a model (or stays within it).
// Triangles are bucketed in a uniform grid, so a query looks at the few
// triangles near the point, or along the ray, only.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "TestMeshes.h"

namespace testkit {

class MeshProbe {
public:
    // `cell`: grid spacing in mesh units; about the size of a triangle.
    explicit MeshProbe(const IndexedMesh& mesh, double cell = 1.0) : m_mesh(mesh), m_cell(cell)
    {
        m_min = {1e300, 1e300, 1e300};
        Vec3 max{-1e300, -1e300, -1e300};
        for (const Vec3& v : mesh.vertices)
            for (int k = 0; k < 3; ++k) {
                m_min[k] = std::min(m_min[k], v[k]);
                max[k] = std::max(max[k], v[k]);
            }
        for (int k = 0; k < 3; ++k) m_count[k] = std::max(1, int(std::ceil((max[k] - m_min[k]) / m_cell)) + 1);
        m_cells.resize(size_t(m_count[0]) * m_count[1] * m_count[2]);
        m_rows.resize(size_t(m_count[1]) * m_count[2]);
        // A row holds the triangles within the ray's drift of it as well.
        const double drift = kTilt * (1.0 + max[0] - m_min[0]) * 2;
        for (size_t t = 0; t < mesh.triangleCount(); ++t) {
            int lo[3], hi[3], rowLo[3], rowHi[3];
            for (int k = 0; k < 3; ++k) {
                double a = 1e300, b = -1e300;
                for (int c = 0; c < 3; ++c) {
                    a = std::min(a, corner(t, c)[k]);
                    b = std::max(b, corner(t, c)[k]);
                }
                lo[k] = index(a, k);
                hi[k] = index(b, k);
                rowLo[k] = index(a - drift, k);
                rowHi[k] = index(b + drift, k);
            }
            for (int x = lo[0]; x <= hi[0]; ++x)
                for (int y = lo[1]; y <= hi[1]; ++y)
                    for (int z = lo[2]; z <= hi[2]; ++z) m_cells[cellAt(x, y, z)].push_back(uint32_t(t));
            for (int y = rowLo[1]; y <= rowHi[1]; ++y)
                for (int z = rowLo[2]; z <= rowHi[2]; ++z) m_rows[size_t(z) * m_count[1] + y].push_back(uint32_t(t));
        }
    }

    // Parity of the crossings of a ray from p towards +x (tilted a little,
    // so that it misses the edges and corners of axis-aligned meshes).
    bool inside(const Vec3& p) const
    {
        const Vec3 dir{1.0, 0.45 * kTilt, kTilt};
        const int y = index(p[1], 1), z = index(p[2], 2);
        int crossings = 0;
        for (uint32_t t : m_rows[size_t(z) * m_count[1] + y]) crossings += crosses(t, p, dir);
        return crossings % 2 == 1;
    }

    // The distance from p to the surface when it is below `limit`, else `limit`.
    double distance(const Vec3& p, double limit) const
    {
        double best = limit;
        int lo[3], hi[3];
        for (int k = 0; k < 3; ++k) {
            lo[k] = index(p[k] - limit, k);
            hi[k] = index(p[k] + limit, k);
        }
        // A large triangle sits in many cells: each is measured once.
        std::vector<uint32_t> near;
        for (int x = lo[0]; x <= hi[0]; ++x)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int z = lo[2]; z <= hi[2]; ++z) {
                    const auto& cell = m_cells[cellAt(x, y, z)];
                    near.insert(near.end(), cell.begin(), cell.end());
                }
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (uint32_t t : near) best = std::min(best, triangleDistance(t, p));
        return best;
    }

    // Signed: positive inside the mesh, negative outside, capped at ±limit.
    double depth(const Vec3& p, double limit) const
    {
        const double d = distance(p, limit);
        return inside(p) ? d : -d;
    }

private:
    const Vec3& corner(size_t t, int c) const { return m_mesh.vertices[m_mesh.indices[3 * t + c]]; }
    int index(double v, int k) const
    {
        return std::clamp(int(std::floor((v - m_min[k]) / m_cell)), 0, m_count[k] - 1);
    }
    size_t cellAt(int x, int y, int z) const { return (size_t(z) * m_count[1] + y) * m_count[0] + x; }

    bool crosses(uint32_t t, const Vec3& o, const Vec3& d) const
    {
        const Vec3& a = corner(t, 0);
        const Vec3 e1 = sub(corner(t, 1), a), e2 = sub(corner(t, 2), a);
        const Vec3 h = cross(d, e2);
        const double det = dot(e1, h);
        if (std::fabs(det) < 1e-300)
            return false;
        const Vec3 s = sub(o, a);
        const double u = dot(s, h) / det;
        if (u < 0 || u > 1)
            return false;
        const Vec3 q = cross(s, e1);
        const double v = dot(d, q) / det;
        if (v < 0 || u + v > 1)
            return false;
        return dot(e2, q) / det > 0;
    }

    // Closest point on a triangle by its Voronoi regions.
    double triangleDistance(uint32_t t, const Vec3& p) const
    {
        const Vec3& a = corner(t, 0);
        const Vec3& b = corner(t, 1);
        const Vec3& c = corner(t, 2);
        auto at = [](const Vec3& x, const Vec3& e, double s) { return Vec3{x[0] + e[0] * s, x[1] + e[1] * s, x[2] + e[2] * s}; };
        const Vec3 ab = sub(b, a), ac = sub(c, a), ap = sub(p, a);
        const double d1 = dot(ab, ap), d2 = dot(ac, ap);
        Vec3 q;
        if (d1 <= 0 && d2 <= 0) {
            q = a;
        } else {
            const Vec3 bp = sub(p, b);
            const double d3 = dot(ab, bp), d4 = dot(ac, bp);
            const Vec3 cp = sub(p, c);
            const double d5 = dot(ab, cp), d6 = dot(ac, cp);
            const double vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
            if (d3 >= 0 && d4 <= d3)
                q = b;
            else if (vc <= 0 && d1 >= 0 && d3 <= 0)
                q = at(a, ab, d1 / (d1 - d3));
            else if (d6 >= 0 && d5 <= d6)
                q = c;
            else if (vb <= 0 && d2 >= 0 && d6 <= 0)
                q = at(a, ac, d2 / (d2 - d6));
            else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
                q = at(b, sub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6)));
            else {
                const double den = 1 / (va + vb + vc);
                q = at(at(a, ab, vb * den), ac, vc * den);
            }
        }
        return norm(sub(p, q));
    }

    static constexpr double kTilt = 2.9e-7;

    const IndexedMesh& m_mesh;
    double m_cell;
    Vec3 m_min;
    int m_count[3];
    std::vector<std::vector<uint32_t>> m_cells; // by x, y and z
    std::vector<std::vector<uint32_t>> m_rows;  // by y and z, for rays along x
};

} // namespace testkit
