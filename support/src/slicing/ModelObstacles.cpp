#include "ModelObstacles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>

#include "SupportParallel.h"

namespace support {

namespace {

using Point = ModelObstacles::Point;

constexpr double kInf = std::numeric_limits<double>::infinity();
// Cells of the plan grid at most; a larger model gets larger cells.
constexpr double kMaxCells = 4.0e6;
// The first corner of a triangle left out.
constexpr uint32_t kNone = UINT32_MAX;

inline Point sub(const Point& a, const Point& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline double dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Point at(const Point& a, const Point& d, double s)
{
    return {a.x + d.x * s, a.y + d.y * s, a.z + d.z * s};
}

// Side of p against the edge a→b in plan, with ties broken as if p were
// moved by (e, e²) for a vanishing e: a point on a shared edge then lies in
// exactly one of the two triangles, so a ray through an edge counts once.
int edgeSide(double ax, double ay, double bx, double by, double px, double py)
{
    const double e = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    if (e > 0)
        return 1;
    if (e < 0)
        return -1;
    const double d1 = -(by - ay);
    if (d1 != 0)
        return d1 > 0 ? 1 : -1;
    const double d2 = bx - ax;
    return d2 > 0 ? 1 : (d2 < 0 ? -1 : 0);
}

inline Point add(const Point& a, const Point& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point scaled(const Point& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}

using Disc = ModelObstacles::Disc;

// The point of the disc farthest along d.
Point discSupport(const Disc& c, const Point& d)
{
    const Point inPlane = sub(d, scaled(c.normal, dot(d, c.normal)));
    const double len = std::sqrt(dot(inPlane, inPlane));
    return len > 1e-300 ? add(c.centre, scaled(inPlane, c.radius / len)) : c.centre;
}

// The closest point to the origin of the hull of w[0..n), n <= 4, by trying
// every face; w is reduced to the face that holds it. False when the origin
// lies in the hull (a tetrahedron holding it).
bool closestOnSimplex(Point* w, int& n, Point& v)
{
    double best = kInf;
    Point bestPoint;
    int bestMask = 0;
    for (int mask = 1; mask < (1 << n); ++mask) {
        int idx[4], k = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1 << i))
                idx[k++] = i;
        const Point& p0 = w[idx[0]];
        double mu[3] = {0, 0, 0};
        bool valid = true;
        if (k > 1) {
            // Normal equations of the closest point of the affine hull.
            Point e[3];
            for (int i = 1; i < k; ++i)
                e[i - 1] = sub(w[idx[i]], p0);
            const int m = k - 1;
            double G[3][4];
            for (int i = 0; i < m; ++i) {
                for (int j = 0; j < m; ++j)
                    G[i][j] = dot(e[i], e[j]);
                G[i][m] = -dot(p0, e[i]);
            }
            // Gaussian elimination with partial pivoting.
            for (int c = 0; c < m && valid; ++c) {
                int piv = c;
                for (int r = c + 1; r < m; ++r)
                    if (std::fabs(G[r][c]) > std::fabs(G[piv][c]))
                        piv = r;
                if (std::fabs(G[piv][c]) < 1e-24) {
                    valid = false;
                    break;
                }
                for (int j = 0; j <= m; ++j)
                    std::swap(G[c][j], G[piv][j]);
                for (int r = 0; r < m; ++r)
                    if (r != c) {
                        const double f = G[r][c] / G[c][c];
                        for (int j = c; j <= m; ++j)
                            G[r][j] -= f * G[c][j];
                    }
            }
            if (!valid)
                continue;
            double sum = 0;
            for (int i = 0; i < m; ++i) {
                mu[i] = G[i][m] / G[i][i];
                sum += mu[i];
                valid = valid && mu[i] >= 0;
            }
            valid = valid && sum <= 1;
        }
        if (!valid)
            continue;
        Point q = p0;
        for (int i = 1; i < k; ++i)
            q = add(q, scaled(sub(w[idx[i]], p0), mu[i - 1]));
        const double d = dot(q, q);
        if (d < best) {
            best = d;
            bestPoint = q;
            bestMask = mask;
        }
    }
    if (bestMask == 0) {
        // Degenerate simplex: keep the nearest vertex.
        int i0 = 0;
        for (int i = 1; i < n; ++i)
            if (dot(w[i], w[i]) < dot(w[i0], w[i0]))
                i0 = i;
        w[0] = w[i0];
        n = 1;
        v = w[0];
        return true;
    }
    Point kept[4];
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (bestMask & (1 << i))
            kept[k++] = w[i];
    for (int i = 0; i < k; ++i)
        w[i] = kept[i];
    n = k;
    v = bestPoint;
    // A full tetrahedron keeps all four points only when it holds the origin.
    return n < 4;
}

} // namespace

void ModelObstacles::build(const ModelInfo& models)
{
    // A large model's triangles are bucketed anew for every generation:
    // every pass below runs in slices side by side, and the buckets are
    // sorted at the end, so that the result does not depend on the threads.
    auto slices = [](size_t n, const std::function<void(size_t, size_t)>& body) {
        const size_t parts = std::min<size_t>(64, std::max<size_t>(1, n / 16384));
        if (parts == 1)
            body(0, n);
        else
            parallelFor(parts, [&](size_t p) { body(n * p / parts, n * (p + 1) / parts); });
    };
    size_t vertices = 0, triangles = 0;
    for (const MeshInfo& m : models.meshes)
        if (m.model.first) {
            vertices += m.model.first->vertices().size();
            triangles += m.model.first->indices().size() / 3;
        }
    m_xyz.resize(3 * vertices);
    m_triangles.resize(triangles);
    m_start.clear();
    m_items.clear();
    size_t base = 0, first = 0;
    for (const MeshInfo& m : models.meshes) {
        if (!m.model.first)
            continue;
        const zqmesh::Mesh& mesh = *m.model.first;
        const zqmesh::Matrix4& M = m.model.second;
        const auto& src = mesh.vertices();
        const size_t n = src.size();
        slices(n, [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) {
                const zqmesh::Vector3& p = src[i];
                const double w =
                    double(M[3][0]) * p.x + double(M[3][1]) * p.y + double(M[3][2]) * p.z + double(M[3][3]);
                float* out = &m_xyz[3 * (base + i)];
                for (int r = 0; r < 3; ++r)
                    out[r] = static_cast<float>((double(M[r][0]) * p.x + double(M[r][1]) * p.y +
                                                 double(M[r][2]) * p.z + double(M[r][3])) /
                                                w);
            }
        });
        const auto& idx = mesh.indices();
        const size_t count = idx.size() / 3;
        slices(count, [&](size_t from, size_t to) {
            for (size_t t = from; t < to; ++t) {
                Triangle& tri = m_triangles[first + t];
                tri.v[0] = kNone; // a corner that does not exist, or one not finite, drops the triangle
                if (idx[3 * t] >= n || idx[3 * t + 1] >= n || idx[3 * t + 2] >= n)
                    continue;
                bool finite = true;
                float zMin = INFINITY, zMax = -INFINITY;
                uint32_t v[3];
                for (int k = 0; k < 3; ++k) {
                    v[k] = static_cast<uint32_t>(base + idx[3 * t + static_cast<size_t>(k)]);
                    const float* p = &m_xyz[3 * size_t(v[k])];
                    finite = finite && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
                    zMin = std::min(zMin, p[2]);
                    zMax = std::max(zMax, p[2]);
                }
                if (!finite)
                    continue;
                tri.v[0] = v[0];
                tri.v[1] = v[1];
                tri.v[2] = v[2];
                tri.zMin = zMin;
                tri.zMax = zMax;
            }
        });
        base += n;
        first += count;
    }
    // Plan extent, per slice and then merged.
    std::mutex mutex;
    double minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
    bool any = false;
    slices(m_triangles.size(), [&](size_t from, size_t to) {
        double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
        bool some = false;
        for (size_t i = from; i < to; ++i) {
            const Triangle& t = m_triangles[i];
            if (t.v[0] == kNone)
                continue;
            some = true;
            for (int k = 0; k < 3; ++k) {
                const float* v = &m_xyz[3 * size_t(t.v[k])];
                x0 = std::min(x0, double(v[0]));
                x1 = std::max(x1, double(v[0]));
                y0 = std::min(y0, double(v[1]));
                y1 = std::max(y1, double(v[1]));
            }
        }
        std::lock_guard<std::mutex> lock(mutex);
        any = any || some;
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    });
    if (!any) {
        m_triangles.clear();
        return;
    }
    // About a few triangles of a closed surface per cell and layer of depth,
    // never finer than half a millimetre (a post's query spans a few cells).
    const double w = std::max(maxX - minX, 1e-3), h = std::max(maxY - minY, 1e-3);
    m_cell = std::clamp(2.0 * std::sqrt(w * h / double(m_triangles.size())), 0.5, 4.0);
    m_cell = std::max(m_cell, std::sqrt(w * h / kMaxCells));
    m_minX = minX;
    m_minY = minY;
    m_nx = static_cast<int>(w / m_cell) + 1;
    m_ny = static_cast<int>(h / m_cell) + 1;
    const size_t cells = static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny);
    m_start.assign(cells + 1, 0);
    // Both passes walk the same cells: each live triangle's plan box, clamped
    // to the grid, cell by cell.
    auto eachCell = [&](auto&& visit) {
        slices(m_triangles.size(), [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) {
                const Triangle& t = m_triangles[i];
                if (t.v[0] == kNone)
                    continue;
                const float* a = &m_xyz[3 * size_t(t.v[0])];
                const float* b = &m_xyz[3 * size_t(t.v[1])];
                const float* c = &m_xyz[3 * size_t(t.v[2])];
                const int x0 = std::clamp(static_cast<int>((std::min({a[0], b[0], c[0]}) - m_minX) / m_cell), 0, m_nx - 1);
                const int x1 = std::clamp(static_cast<int>((std::max({a[0], b[0], c[0]}) - m_minX) / m_cell), 0, m_nx - 1);
                const int y0 = std::clamp(static_cast<int>((std::min({a[1], b[1], c[1]}) - m_minY) / m_cell), 0, m_ny - 1);
                const int y1 = std::clamp(static_cast<int>((std::max({a[1], b[1], c[1]}) - m_minY) / m_cell), 0, m_ny - 1);
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        visit(static_cast<size_t>(y) * m_nx + x, i);
            }
        });
    };
    eachCell([&](size_t cell, size_t) { __atomic_fetch_add(&m_start[cell + 1], 1u, __ATOMIC_RELAXED); });
    for (size_t i = 1; i <= cells; ++i)
        m_start[i] += m_start[i - 1];
    m_items.resize(m_start[cells]);
    std::vector<uint32_t> fill(m_start.begin(), m_start.end() - 1);
    eachCell([&](size_t cell, size_t i) {
        m_items[__atomic_fetch_add(&fill[cell], 1u, __ATOMIC_RELAXED)] = static_cast<uint32_t>(i);
    });
    slices(cells, [&](size_t from, size_t to) {
        for (size_t c = from; c < to; ++c)
            std::sort(m_items.begin() + m_start[c], m_items.begin() + m_start[c + 1]);
    });
}

ModelObstacles::Corners ModelObstacles::corners(const Triangle& t) const
{
    Corners c;
    for (int k = 0; k < 3; ++k) {
        const float* v = &m_xyz[3 * size_t(t.v[k])];
        c.p[k] = {v[0], v[1], v[2]};
    }
    c.centre = {(c.p[0].x + c.p[1].x + c.p[2].x) / 3, (c.p[0].y + c.p[1].y + c.p[2].y) / 3,
                (c.p[0].z + c.p[1].z + c.p[2].z) / 3};
    double r2 = 0;
    for (int k = 0; k < 3; ++k) {
        const Point d = sub(c.p[k], c.centre);
        r2 = std::max(r2, dot(d, d));
    }
    c.radius = std::sqrt(r2) * (1 + 1e-12);
    return c;
}

template <class Visit>
void ModelObstacles::forCells(double x0, double y0, double x1, double y1, Visit&& visit) const
{
    if (m_triangles.empty() || !(x0 <= x1) || !(y0 <= y1))
        return;
    const double fx0 = (x0 - m_minX) / m_cell, fx1 = (x1 - m_minX) / m_cell;
    const double fy0 = (y0 - m_minY) / m_cell, fy1 = (y1 - m_minY) / m_cell;
    if (fx1 < 0 || fy1 < 0 || fx0 >= m_nx || fy0 >= m_ny)
        return;
    const int cx0 = std::max(0, static_cast<int>(fx0)), cx1 = std::min(m_nx - 1, static_cast<int>(fx1));
    const int cy0 = std::max(0, static_cast<int>(fy0)), cy1 = std::min(m_ny - 1, static_cast<int>(fy1));
    for (int y = cy0; y <= cy1; ++y)
        for (int x = cx0; x <= cx1; ++x) {
            const size_t cell = static_cast<size_t>(y) * m_nx + x;
            for (uint32_t i = m_start[cell]; i < m_start[cell + 1]; ++i) {
                const Triangle& t = m_triangles[m_items[i]];
                // A triangle spanning several cells of the query is visited
                // in the first of them only.
                if (x != cx0 || y != cy0) {
                    const float* a = &m_xyz[3 * size_t(t.v[0])];
                    const float* b = &m_xyz[3 * size_t(t.v[1])];
                    const float* c = &m_xyz[3 * size_t(t.v[2])];
                    const int tx = std::clamp(
                        static_cast<int>((std::min({a[0], b[0], c[0]}) - m_minX) / m_cell), 0, m_nx - 1);
                    const int ty = std::clamp(
                        static_cast<int>((std::min({a[1], b[1], c[1]}) - m_minY) / m_cell), 0, m_ny - 1);
                    if (std::max(tx, cx0) != x || std::max(ty, cy0) != y)
                        continue;
                }
                visit(t);
            }
        }
}

bool ModelObstacles::columnHit(double x, double y, double radius, double zTop, Point& hit) const
{
    bool found = false;
    double best = -kInf;
    const double r2 = radius * radius;
    forCells(x - radius, y - radius, x + radius, y + radius, [&](const Triangle& t) {
        if (t.zMin > zTop || t.zMax < best)
            return;
        const Corners tc = corners(t);
        const double cx = tc.centre.x - x, cy = tc.centre.y - y;
        if (cx * cx + cy * cy > (radius + tc.radius) * (radius + tc.radius))
            return;
        // Extremes of the height over the triangle's part inside the
        // cylinder: corners inside, edge crossings of the cylinder, and on a
        // sloped triangle the cylinder's points up and down its slope and the
        // axis (for a disc wholly within a flat triangle).
        Point P[3];
        for (int k = 0; k < 3; ++k)
            P[k] = {tc.p[k].x - x, tc.p[k].y - y, tc.p[k].z};
        double zHi = -kInf, zLo = kInf;
        Point pHi, pLo;
        // On a level stretch the point nearest the axis stands for it.
        auto add = [&](const Point& p) {
            if (p.z > zHi || (p.z == zHi && p.x * p.x + p.y * p.y < pHi.x * pHi.x + pHi.y * pHi.y)) {
                zHi = p.z;
                pHi = p;
            }
            if (p.z < zLo) {
                zLo = p.z;
                pLo = p;
            }
        };
        for (int k = 0; k < 3; ++k)
            if (P[k].x * P[k].x + P[k].y * P[k].y <= r2)
                add(P[k]);
        for (int k = 0; k < 3; ++k) {
            const Point& a = P[k];
            const Point d = sub(P[(k + 1) % 3], a);
            const double A = d.x * d.x + d.y * d.y;
            if (A <= 0)
                continue;
            const double B = 2 * (a.x * d.x + a.y * d.y);
            const double C = a.x * a.x + a.y * a.y - r2;
            const double D = B * B - 4 * A * C;
            if (D < 0)
                continue;
            const double q = std::sqrt(D);
            for (double s : {(-B - q) / (2 * A), (-B + q) / (2 * A)})
                if (s >= 0 && s <= 1)
                    add(at(a, d, s));
        }
        const double area = (P[1].x - P[0].x) * (P[2].y - P[0].y) - (P[1].y - P[0].y) * (P[2].x - P[0].x);
        const double scale = std::max({std::fabs(P[1].x - P[0].x), std::fabs(P[2].x - P[0].x),
                                       std::fabs(P[1].y - P[0].y), std::fabs(P[2].y - P[0].y), 1e-12});
        if (std::fabs(area) > 1e-12 * scale * scale) {
            // Height on the plane at a plan point, by barycentric weights.
            auto planeAt = [&](double px, double py, Point& out) {
                const double w0 = ((P[1].x - px) * (P[2].y - py) - (P[1].y - py) * (P[2].x - px)) / area;
                const double w1 = ((P[2].x - px) * (P[0].y - py) - (P[2].y - py) * (P[0].x - px)) / area;
                const double w2 = 1 - w0 - w1;
                if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9)
                    return false;
                out = {px, py, w0 * P[0].z + w1 * P[1].z + w2 * P[2].z};
                return true;
            };
            Point p;
            if (planeAt(0, 0, p)) {
                add(p);
            } else {
                // The triangle's point nearest the axis, in plan, when the
                // axis misses it.
                double bx = 0, by = 0, bd = kInf;
                for (int k = 0; k < 3; ++k) {
                    const Point& a = P[k];
                    const Point& b = P[(k + 1) % 3];
                    const double ex = b.x - a.x, ey = b.y - a.y, ee = ex * ex + ey * ey;
                    const double s = ee > 0 ? std::clamp(-(a.x * ex + a.y * ey) / ee, 0.0, 1.0) : 0.0;
                    const double qx = a.x + ex * s, qy = a.y + ey * s;
                    if (qx * qx + qy * qy < bd) {
                        bd = qx * qx + qy * qy;
                        bx = qx;
                        by = qy;
                    }
                }
                if (bd <= r2) {
                    // On an edge: its height from the edge itself.
                    Point q;
                    if (planeAt(bx, by, q))
                        add(q);
                }
            }
            const Point e1 = sub(P[1], P[0]), e2 = sub(P[2], P[0]);
            const Point n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
            const double g = std::hypot(n.x, n.y);
            if (g > 0) {
                const double ux = -n.x / g * (n.z > 0 ? 1 : -1), uy = -n.y / g * (n.z > 0 ? 1 : -1);
                if (planeAt(ux * radius, uy * radius, p))
                    add(p);
                if (planeAt(-ux * radius, -uy * radius, p))
                    add(p);
            }
        }
        if (zHi == -kInf || zLo > zTop)
            return;
        Point h = pHi;
        if (zHi > zTop) {
            const double s = (zTop - zLo) / (zHi - zLo);
            h = at(pLo, sub(pHi, pLo), s);
            h.z = zTop;
        }
        if (h.z > best || (found && h.z == best &&
                           h.x * h.x + h.y * h.y < (hit.x - x) * (hit.x - x) + (hit.y - y) * (hit.y - y))) {
            best = h.z;
            hit = {h.x + x, h.y + y, h.z};
            found = true;
        }
    });
    return found;
}

double ModelObstacles::triangleDistance(const Corners& t, const Point& p)
{
    const Point& a = t.p[0];
    const Point& b = t.p[1];
    const Point& c = t.p[2];
    const Point ab = sub(b, a), ac = sub(c, a), ap = sub(p, a);
    const double d1 = dot(ab, ap), d2 = dot(ac, ap);
    Point q;
    if (d1 <= 0 && d2 <= 0) {
        q = a;
    } else {
        const Point bp = sub(p, b);
        const double d3 = dot(ab, bp), d4 = dot(ac, bp);
        const Point cp = sub(p, c);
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
    const Point d = sub(p, q);
    return std::sqrt(dot(d, d));
}

double ModelObstacles::pieceClearance(const Corners& t, const Point& a, double ra, const Point& b, double rb,
                                      double from, double to, double stop)
{
    // The distance from a point running along a line to a convex triangle is
    // convex, the radius linear: their difference has one minimum, found by
    // golden-section search.
    const Point D = sub(b, a);
    auto f = [&](double s) { return triangleDistance(t, at(a, D, s)) - (ra + (rb - ra) * s); };
    const double len = std::sqrt(dot(D, D));
    constexpr double g = 0.6180339887498949;
    double lo = from, hi = to;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = f(x1), f2 = f(x2);
    double best = std::min({f(lo), f(hi), f1, f2});
    // To a ten-thousandth of a millimetre along the axis.
    while (best > stop && (hi - lo) * len > 1e-4) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
            best = std::min(best, f1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
            best = std::min(best, f2);
        }
    }
    return best;
}

bool ModelObstacles::piecesClear(const Point& a, double ra, const Point& b, double rb, double from, double to,
                                 double margin) const
{
    if (m_triangles.empty())
        return true;
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (!(from <= to))
        return true;
    const Point D = sub(b, a);
    const Point p0 = at(a, D, from), p1 = at(a, D, to);
    const double rmax = std::max(ra + (rb - ra) * from, ra + (rb - ra) * to) + margin;
    const double L2 = dot(D, D), L = std::sqrt(L2), dr = rb - ra;
    bool clear = true;
    forCells(std::min(p0.x, p1.x) - rmax, std::min(p0.y, p1.y) - rmax, std::max(p0.x, p1.x) + rmax,
             std::max(p0.y, p1.y) + rmax, [&](const Triangle& t) {
                 if (!clear || t.zMin > std::max(p0.z, p1.z) + rmax || t.zMax < std::min(p0.z, p1.z) - rmax)
                     return;
                 // Lower bound through the triangle's bounding sphere: the
                 // least of |axis(s) - centre| - radius(s), in closed form.
                 const Corners tc = corners(t);
                 const Point ac = sub(tc.centre, a);
                 double bound;
                 if (L2 <= 1e-18) {
                     bound = std::sqrt(dot(ac, ac)) - std::max(ra, rb);
                 } else {
                     const double ts = dot(ac, D) / L2;
                     const double h2 = std::max(0.0, dot(ac, ac) - ts * ts * L2);
                     auto g = [&](double s) {
                         return std::sqrt(h2 + L2 * (s - ts) * (s - ts)) - (ra + dr * s);
                     };
                     double s;
                     if (L2 > dr * dr)
                         s = ts + dr * std::sqrt(h2) / (L * std::sqrt(L2 - dr * dr));
                     else
                         s = g(from) < g(to) ? from : to;
                     bound = g(std::clamp(s, from, to));
                 }
                 if (bound - tc.radius >= margin)
                     return;
                 if (pieceClearance(tc, a, ra, b, rb, from, to, margin) < margin)
                     clear = false;
             });
    // Clear of every surface: the axis is wholly inside or wholly outside.
    return clear && !inside(p0);
}

bool ModelObstacles::solidTriangleClear(const Disc& a, const Disc& b, const Corners& t, double margin)
{
    const Point* T = t.p;
    // Support of (hull of the discs) minus (triangle) along d.
    auto support = [&](const Point& d) {
        const Point sa = discSupport(a, d), sb = discSupport(b, d);
        const Point s = dot(sa, d) >= dot(sb, d) ? sa : sb;
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (dot(T[i], d) < dot(T[k], d))
                k = i;
        return sub(s, T[k]);
    };
    Point w[4];
    int n = 0;
    Point v = sub(a.centre, T[0]);
    for (int iter = 0; iter < 64; ++iter) {
        const double vv = dot(v, v);
        if (vv < margin * margin)
            return false; // a point of the difference this near the origin
        const Point p = support(scaled(v, -1.0));
        const double vp = dot(v, p);
        // Every point x of the difference has x.v >= p.v: a lower bound.
        if (vp > 0 && vp * vp >= margin * margin * vv)
            return true;
        // No progress towards the origin: |v| is the distance.
        if (vv - vp <= 1e-12 * vv + 1e-18)
            return vv >= margin * margin;
        bool duplicate = false;
        for (int i = 0; i < n; ++i)
            duplicate = duplicate || (w[i].x == p.x && w[i].y == p.y && w[i].z == p.z);
        if (duplicate)
            return vv >= margin * margin;
        w[n++] = p;
        if (!closestOnSimplex(w, n, v))
            return false; // the origin lies inside: they overlap
    }
    // Not settled: take it as touching.
    return false;
}

bool ModelObstacles::solidClear(const Disc& a, const Disc& b, double margin) const
{
    if (m_triangles.empty())
        return true;
    // Bounding box of the hull: each disc's extent along an axis is its
    // radius times the sine between that axis and the disc's normal.
    double lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
        lo[d] = kInf;
        hi[d] = -kInf;
    }
    for (const Disc* c : {&a, &b}) {
        const double n[3] = {c->normal.x, c->normal.y, c->normal.z};
        const double p[3] = {c->centre.x, c->centre.y, c->centre.z};
        for (int d = 0; d < 3; ++d) {
            const double e = c->radius * std::sqrt(std::max(0.0, 1 - n[d] * n[d])) + margin;
            lo[d] = std::min(lo[d], p[d] - e);
            hi[d] = std::max(hi[d], p[d] + e);
        }
    }
    // The hull lies within the balls about its axis of the sections' radii:
    // a triangle clear of those by the margin is clear of the hull.
    const Point D = sub(b.centre, a.centre);
    const double L2 = dot(D, D), L = std::sqrt(L2), ra = a.radius, dr = b.radius - a.radius;
    // With both sections square to the axis the hull is a frustum of
    // revolution: the distance of a point to it is the distance, in the
    // plane of axis and point, to a trapezoid, and bounds the triangle's
    // much closer near the frustum's narrow end than the balls do.
    const Point u = L > 0 ? scaled(D, 1 / L) : Point{0, 0, 1};
    const bool round =
        L > 0 && std::fabs(dot(a.normal, u)) > 1 - 1e-9 && std::fabs(dot(b.normal, u)) > 1 - 1e-9;
    auto segment = [](double px, double py, double ax, double ay, double bx, double by) {
        const double ex = bx - ax, ey = by - ay, ee = ex * ex + ey * ey;
        const double t = ee > 0 ? std::clamp(((px - ax) * ex + (py - ay) * ey) / ee, 0.0, 1.0) : 0.0;
        return std::hypot(px - ax - ex * t, py - ay - ey * t);
    };
    auto frustumDistance = [&](const Point& q) {
        const Point aq = sub(q, a.centre);
        const double s = dot(aq, u), rho = std::sqrt(std::max(0.0, dot(aq, aq) - s * s));
        if (s >= 0 && s <= L && rho <= ra + dr * s / L)
            return 0.0;
        return std::min({segment(s, rho, 0, 0, 0, ra), segment(s, rho, L, 0, L, b.radius),
                         segment(s, rho, 0, ra, L, b.radius)});
    };
    bool clear = true;
    forCells(lo[0], lo[1], hi[0], hi[1], [&](const Triangle& t) {
        if (!clear || t.zMin > hi[2] || t.zMax < lo[2])
            return;
        const Corners tc = corners(t);
        const Point ac = sub(tc.centre, a.centre);
        double bound;
        if (L2 <= 1e-18) {
            bound = std::sqrt(dot(ac, ac)) - std::max(a.radius, b.radius);
        } else {
            const double ts = dot(ac, D) / L2;
            const double h2 = std::max(0.0, dot(ac, ac) - ts * ts * L2);
            auto g = [&](double s) { return std::sqrt(h2 + L2 * (s - ts) * (s - ts)) - (ra + dr * s); };
            double s;
            if (L2 > dr * dr)
                s = ts + dr * std::sqrt(h2) / (L * std::sqrt(L2 - dr * dr));
            else
                s = g(0) < g(1) ? 0 : 1;
            bound = g(std::clamp(s, 0.0, 1.0));
        }
        if (round)
            bound = std::max(bound, frustumDistance(tc.centre));
        if (bound - tc.radius >= margin)
            return;
        if (!solidTriangleClear(a, b, tc, margin))
            clear = false;
    });
    return clear && !inside(a.centre);
}

double ModelObstacles::distance(const Point& p, double limit) const
{
    double best = limit;
    forCells(p.x - limit, p.y - limit, p.x + limit, p.y + limit, [&](const Triangle& t) {
        if (t.zMin > p.z + best || t.zMax < p.z - best)
            return;
        const Corners tc = corners(t);
        const Point d = sub(tc.centre, p);
        if (std::sqrt(dot(d, d)) - tc.radius >= best)
            return;
        best = std::min(best, triangleDistance(tc, p));
    });
    return best;
}

bool ModelObstacles::inside(const Point& p) const
{
    // Winding number along the ray: faces turned up are left, faces turned
    // down entered; shells that overlap (as models often have) stay inside.
    int winding = 0;
    forCells(p.x, p.y, p.x, p.y, [&](const Triangle& t) {
        if (t.zMax <= p.z)
            return;
        const float* A = &m_xyz[3 * size_t(t.v[0])];
        const float* B = &m_xyz[3 * size_t(t.v[1])];
        const float* C = &m_xyz[3 * size_t(t.v[2])];
        const double ax = A[0], ay = A[1], bx = B[0], by = B[1], cx = C[0], cy = C[1];
        const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        if (area == 0)
            return;
        const int s = area > 0 ? 1 : -1;
        if (edgeSide(ax, ay, bx, by, p.x, p.y) != s || edgeSide(bx, by, cx, cy, p.x, p.y) != s ||
            edgeSide(cx, cy, ax, ay, p.x, p.y) != s)
            return;
        const double w0 = ((bx - p.x) * (cy - p.y) - (by - p.y) * (cx - p.x)) / area;
        const double w1 = ((cx - p.x) * (ay - p.y) - (cy - p.y) * (ax - p.x)) / area;
        const double z = w0 * A[2] + w1 * B[2] + (1 - w0 - w1) * C[2];
        if (z > p.z)
            winding += s;
    });
    return winding != 0;
}

} // namespace support
