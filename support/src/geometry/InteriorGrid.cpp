#include "InteriorGrid.h"

#include <algorithm>
#include <cmath>

namespace support {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// About this many cells along the longer side.
constexpr int64_t kCells = 64;
// Coordinates beyond this are left to the clipper (which range-checks them);
// within it every difference and product below is exact.
constexpr cInt kLimit = cInt(1) << 60;

using Wide = __int128;

bool inRange(const IntPoint& p)
{
    return p.X > -kLimit && p.X < kLimit && p.Y > -kLimit && p.Y < kLimit;
}

// -1 outside, 1 inside, 0 on the ring; even-odd over the ring's edges.
int sideOf(const Path& ring, const IntPoint& v)
{
    bool inside = false;
    const size_t n = ring.size();
    for (size_t k = 0, prev = n - 1; k < n; prev = k++) {
        const IntPoint& a = ring[prev];
        const IntPoint& b = ring[k];
        if (a.Y == v.Y && b.Y == v.Y) {
            if (std::min(a.X, b.X) <= v.X && v.X <= std::max(a.X, b.X))
                return 0;
            continue;
        }
        if ((a.Y > v.Y) == (b.Y > v.Y)) {
            // Not crossing the ray's line half-open; may still hold v.
            if ((a.Y == v.Y && a.X == v.X) || (b.Y == v.Y && b.X == v.X))
                return 0;
            continue;
        }
        const Wide num = Wide(a.X - v.X) * (b.Y - a.Y) + Wide(v.Y - a.Y) * (b.X - a.X);
        if (num == 0)
            return 0;
        if ((num > 0) == (b.Y > a.Y))
            inside = !inside;
    }
    return inside ? 1 : -1;
}

struct Box {
    cInt minX, minY, maxX, maxY;
    bool holds(const IntPoint& p) const { return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY; }
};

} // namespace

InteriorGrid::InteriorGrid(const Paths& area)
{
    bool any = false;
    cInt minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Path& ring : area) {
        if (ring.empty())
            continue;
        m_ringStarts.push_back(ring.front());
        for (const IntPoint& p : ring) {
            if (!inRange(p))
                return;
            if (!any) {
                minX = maxX = p.X;
                minY = maxY = p.Y;
                any = true;
            }
            minX = std::min(minX, p.X);
            minY = std::min(minY, p.Y);
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
    }
    if (!any)
        return;
    m_x0 = minX;
    m_y0 = minY;
    while (((maxX - minX) >> m_shift) >= kCells || ((maxY - minY) >> m_shift) >= kCells)
        ++m_shift;
    m_nx = ((maxX - minX) >> m_shift) + 1;
    m_ny = ((maxY - minY) >> m_shift) + 1;
    m_cells.assign(static_cast<size_t>(m_nx * m_ny), kOutside);

    for (const Path& ring : area)
        for (size_t k = 0, prev = ring.size() - 1; k < ring.size(); prev = k++)
            markEdge(ring[prev], ring[k]);

    // Inside or outside of the cells no edge comes near: the parity of the
    // edges crossing the row's lower line left of the cell's lower left
    // corner. A crossing lies in an edge cell, whose neighbours in the row
    // are edge cells too, so rounding its position cannot misplace it
    // relative to any other cell.
    std::vector<uint8_t> flips(static_cast<size_t>(m_nx * m_ny), 0);
    const double size = std::ldexp(1.0, m_shift);
    for (const Path& ring : area) {
        for (size_t k = 0, prev = ring.size() - 1; k < ring.size(); prev = k++) {
            const cInt ax = ring[prev].X - m_x0, ay = ring[prev].Y - m_y0;
            const cInt bx = ring[k].X - m_x0, by = ring[k].Y - m_y0;
            if (ay == by)
                continue;
            const cInt lo = std::min(ay, by), hi = std::max(ay, by);
            const cInt step = cInt(1) << m_shift;
            // Rows whose line y = j·step has lo <= y < hi.
            for (int64_t j = (lo + step - 1) >> m_shift; j <= ((hi - 1) >> m_shift) && j < m_ny; ++j) {
                const double y = static_cast<double>(j << m_shift);
                const double x = static_cast<double>(ax) + (y - static_cast<double>(ay)) *
                                                               static_cast<double>(bx - ax) /
                                                               static_cast<double>(by - ay);
                const int64_t c = std::min<int64_t>(
                    m_nx - 1, std::max<int64_t>(0, static_cast<int64_t>(std::floor(x / size))));
                for (int64_t i = std::max<int64_t>(0, c - 1); i <= std::min(m_nx - 1, c + 1); ++i)
                    cell(i, j) = kEdge;
                if (c + 1 < m_nx)
                    flips[static_cast<size_t>(j * m_nx + c + 1)] ^= 1;
            }
        }
    }
    for (int64_t j = 0; j < m_ny; ++j) {
        uint8_t parity = 0;
        for (int64_t i = 0; i < m_nx; ++i) {
            parity ^= flips[static_cast<size_t>(j * m_nx + i)];
            uint8_t& c = cell(i, j);
            if (c != kEdge)
                c = parity ? kInside : kOutside;
        }
    }
    m_valid = true;
}

void InteriorGrid::markEdge(const IntPoint& a, const IntPoint& b)
{
    // Every cell holding a point of the edge, widened by a row either way
    // against rounding.
    const cInt ax = a.X - m_x0, ay = a.Y - m_y0, bx = b.X - m_x0, by = b.Y - m_y0;
    const double size = std::ldexp(1.0, m_shift);
    auto markColumn = [&](int64_t i, double ylo, double yhi) {
        const int64_t lo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(ylo / size)) - 1);
        const int64_t hi = std::min<int64_t>(m_ny - 1, static_cast<int64_t>(std::floor(yhi / size)) + 1);
        for (int64_t j = lo; j <= hi; ++j)
            cell(i, j) = kEdge;
    };
    const cInt minX = std::min(ax, bx), maxX = std::max(ax, bx);
    const int64_t i0 = minX >> m_shift, i1 = maxX >> m_shift;
    if (i0 == i1) {
        markColumn(i0, static_cast<double>(std::min(ay, by)), static_cast<double>(std::max(ay, by)));
        return;
    }
    const double slope = static_cast<double>(by - ay) / static_cast<double>(bx - ax);
    for (int64_t i = i0; i <= i1; ++i) {
        const cInt xl = std::max(minX, cInt(i) << m_shift);
        const cInt xr = std::min(maxX, cInt(i + 1) << m_shift);
        const double yl = static_cast<double>(ay) + static_cast<double>(xl - ax) * slope;
        const double yr = static_cast<double>(ay) + static_cast<double>(xr - ax) * slope;
        markColumn(i, std::min(yl, yr), std::max(yl, yr));
    }
}

bool InteriorGrid::cellOf(const IntPoint& p, int64_t& i, int64_t& j) const
{
    if (p.X < m_x0 || p.Y < m_y0 || !inRange(p))
        return false;
    i = (p.X - m_x0) >> m_shift;
    j = (p.Y - m_y0) >> m_shift;
    return i < m_nx && j < m_ny;
}

bool InteriorGrid::holdsInside(const Paths& paths) const
{
    if (!m_valid || paths.empty())
        return false;
    Box box{kLimit, kLimit, -kLimit, -kLimit};
    for (const Path& ring : paths) {
        if (ring.size() < 3)
            return false;
        int64_t pi = 0, pj = 0;
        if (!cellOf(ring.back(), pi, pj))
            return false;
        for (const IntPoint& p : ring) {
            int64_t i = 0, j = 0;
            if (!cellOf(p, i, j))
                return false;
            // The edge lies in the box of its end points, whose cells must
            // all be inside.
            for (int64_t jj = std::min(j, pj); jj <= std::max(j, pj); ++jj)
                for (int64_t ii = std::min(i, pi); ii <= std::max(i, pi); ++ii)
                    if (cell(ii, jj) != kInside)
                        return false;
            pi = i;
            pj = j;
            box.minX = std::min(box.minX, p.X);
            box.minY = std::min(box.minY, p.Y);
            box.maxX = std::max(box.maxX, p.X);
            box.maxY = std::max(box.maxY, p.Y);
        }
    }
    // No edge of `paths` meets the area's boundary and all of them are
    // inside; the area is then held unless a ring of the area lies within
    // `paths` (a hole, or an island within a hole), and such a ring lies
    // there with all its points.
    for (const IntPoint& v : m_ringStarts) {
        if (!box.holds(v))
            continue;
        bool inside = false;
        for (const Path& ring : paths) {
            const int side = sideOf(ring, v);
            if (side == 0)
                return false;
            if (side > 0)
                inside = !inside;
        }
        if (inside)
            return false;
    }
    return true;
}

} // namespace support
