#include "RingRuns.h"

#include <algorithm>

namespace support {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

using Wide = __int128;

// Within this every difference of coordinates and every product of two fits.
constexpr cInt kLimit = cInt(1) << 60;
// Run pairs are compared where their boxes overlap; past this many runs the
// clipper is the better tool.
constexpr size_t kMaxRuns = 256;

bool inRange(const IntPoint& p)
{
    return p.X > -kLimit && p.X < kLimit && p.Y > -kLimit && p.Y < kLimit;
}

int orient(const IntPoint& p, const IntPoint& q, const IntPoint& s)
{
    const Wide v = Wide(q.X - p.X) * (s.Y - p.Y) - Wide(q.Y - p.Y) * (s.X - p.X);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Closed segments a-b and c-d (a.X <= b.X, c.X <= d.X) share a point.
bool meet(const IntPoint& a, const IntPoint& b, const IntPoint& c, const IntPoint& d)
{
    if (b.X < c.X || d.X < a.X || std::max(a.Y, b.Y) < std::min(c.Y, d.Y) ||
        std::max(c.Y, d.Y) < std::min(a.Y, b.Y))
        return false;
    const int o1 = orient(a, b, c), o2 = orient(a, b, d);
    if (o1 * o2 > 0)
        return false;
    const int o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o3 * o4 > 0)
        return false;
    // A crossing or an end point on the other edge; collinear edges whose
    // boxes overlap share a point.
    return true;
}

// Inside (odd crossings of a ray to +x) of one ring; p on none of its edges.
bool crossesOdd(const Path& ring, const IntPoint& p)
{
    bool odd = false;
    for (size_t k = 0, prev = ring.size() - 1; k < ring.size(); prev = k++) {
        const IntPoint& a = ring[prev];
        const IntPoint& b = ring[k];
        if ((a.Y > p.Y) != (b.Y > p.Y) && orient(a, b, p) == (b.Y > a.Y ? 1 : -1))
            odd = !odd;
    }
    return odd;
}

} // namespace

RingRuns::RingRuns(const Paths& paths) : m_paths(paths)
{
    size_t total = 0;
    for (const Path& ring : paths)
        total += ring.size();
    m_edges.reserve(total);
    m_boxes.reserve(paths.size());
    for (size_t r = 0; r < paths.size(); ++r) {
        const Path& ring = paths[r];
        const size_t n = ring.size();
        if (n < 3)
            return;
        Box box{ring[0].X, ring[0].Y, ring[0].X, ring[0].Y};
        size_t runStart = m_edges.size();
        int runDir = 0;
        auto closeRun = [&] {
            if (m_edges.size() == runStart)
                return;
            if (runDir < 0)
                std::reverse(m_edges.begin() + static_cast<std::ptrdiff_t>(runStart), m_edges.end());
            Run run{runStart, m_edges.size(), m_edges[runStart].a.X, kLimit, m_edges.back().b.X, -kLimit};
            for (size_t e = runStart; e < m_edges.size(); ++e) {
                run.minY = std::min({run.minY, m_edges[e].a.Y, m_edges[e].b.Y});
                run.maxY = std::max({run.maxY, m_edges[e].a.Y, m_edges[e].b.Y});
            }
            m_runs.push_back(run);
            runStart = m_edges.size();
            runDir = 0;
        };
        for (size_t k = 0; k < n; ++k) {
            const IntPoint& a = ring[k == 0 ? n - 1 : k - 1];
            const IntPoint& b = ring[k];
            const IntPoint& c = ring[k + 1 == n ? 0 : k + 1];
            if (!inRange(b) || a == b || orient(a, b, c) == 0)
                return;
            const int dir = b.X < c.X ? 1 : (b.X > c.X ? -1 : 0);
            if (dir != 0 && runDir != 0 && dir != runDir)
                closeRun();
            if (dir != 0)
                runDir = dir;
            m_edges.push_back(b.X <= c.X ? Edge{b, c, r, k} : Edge{c, b, r, k});
            box.minX = std::min(box.minX, b.X);
            box.minY = std::min(box.minY, b.Y);
            box.maxX = std::max(box.maxX, b.X);
            box.maxY = std::max(box.maxY, b.Y);
        }
        closeRun();
        if (m_runs.size() > kMaxRuns)
            return;
        m_boxes.push_back(box);
    }
    m_usable = true;
}

bool RingRuns::runsMeet(const Run& u, const RingRuns& other, const Run& v) const
{
    if (u.maxX < v.minX || v.maxX < u.minX || u.maxY < v.minY || v.maxY < u.minY)
        return false;
    const bool same = &other == this;
    size_t j0 = v.first;
    for (size_t i = u.first; i < u.last; ++i) {
        const Edge& e = m_edges[i];
        while (j0 < v.last && other.m_edges[j0].b.X < e.a.X)
            ++j0;
        for (size_t j = j0; j < v.last && other.m_edges[j].a.X <= e.b.X; ++j) {
            const Edge& f = other.m_edges[j];
            if (same && e.ring == f.ring) {
                const size_t n = m_paths[e.ring].size();
                if ((e.index + 1) % n == f.index || (f.index + 1) % n == e.index)
                    continue;
            }
            if (meet(e.a, e.b, f.a, f.b))
                return true;
        }
    }
    return false;
}

bool RingRuns::oddInside(const IntPoint& p) const
{
    bool odd = false;
    for (size_t r = 0; r < m_paths.size(); ++r)
        if (m_boxes[r].holds(p) && crossesOdd(m_paths[r], p))
            odd = !odd;
    return odd;
}

bool RingRuns::plain() const
{
    if (!m_usable)
        return false;
    for (size_t u = 0; u < m_runs.size(); ++u)
        for (size_t v = u + 1; v < m_runs.size(); ++v)
            if (runsMeet(m_runs[u], *this, m_runs[v]))
                return false;
    // No ring touches another, so one point tells where a ring lies: holes
    // are inside an odd number of other rings.
    for (size_t r = 0; r < m_paths.size(); ++r) {
        bool hole = false;
        for (size_t s = 0; s < m_paths.size(); ++s)
            if (s != r && m_boxes[s].holds(m_paths[r].front()) && crossesOdd(m_paths[s], m_paths[r].front()))
                hole = !hole;
        const double area = ClipperLib::Area(m_paths[r]);
        if (hole ? !(area < 0) : !(area > 0))
            return false;
    }
    return true;
}

bool RingRuns::strictlyInside(const RingRuns& outer) const
{
    if (!m_usable || !outer.m_usable || m_paths.empty())
        return false;
    for (const Run& u : m_runs)
        for (const Run& v : outer.m_runs)
            if (runsMeet(u, outer, v))
                return false;
    // The boundaries are apart, so each ring lies wholly on one side of the
    // other area: these rings inside it, and no ring of it (a hole, or an
    // island in a hole) within these.
    for (const Path& ring : m_paths)
        if (!outer.oddInside(ring.front()))
            return false;
    for (const Path& ring : outer.m_paths)
        if (!ring.empty() && oddInside(ring.front()))
            return false;
    return true;
}

} // namespace support
