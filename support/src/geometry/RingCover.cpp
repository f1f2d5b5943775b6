#include "RingCover.h"

#include <algorithm>

namespace support {

using ClipperLib::IntPoint;
using ClipperLib::Path;

// How the test works: along the line of each path segment, the ring's points
// on that line (vertices, crossings, edges lying on it) split the segment into
// open pieces. A piece lying on a ring edge is covered; any other piece is
// covered when the points just left of it are wound around an odd number of
// times. That parity flips at each ring piece leaving a contact to the left,
// so it is carried along the segment without placing a single point, and from
// one segment to the next by counting the ring pieces at the shared vertex
// between the incoming and the outgoing side. Only the first segment needs the
// whole line (the parity is 0 far away); the others look at the ring edges
// near them.

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

constexpr ClipperLib::cInt kMaxCoord = 0x3FFFFFFFFFFFFFFFLL; // ClipperLib's largest coordinate

bool inRange(const IntPoint& p)
{
    return p.X >= -kMaxCoord && p.X <= kMaxCoord && p.Y >= -kMaxCoord && p.Y <= kMaxCoord;
}

// Differences of coordinates in range fit in 64 bits; their products in 127.
struct Vec {
    int64_t x, y;
};

Vec sub(const IntPoint& a, const IntPoint& b) { return {a.X - b.X, a.Y - b.Y}; }
Vec neg(Vec v) { return {-v.x, -v.y}; }
i128 cross(Vec a, Vec b) { return static_cast<i128>(a.x) * b.y - static_cast<i128>(a.y) * b.x; }
i128 dot(Vec a, Vec b) { return static_cast<i128>(a.x) * b.x + static_cast<i128>(a.y) * b.y; }
int sign(i128 v) { return (v > 0) - (v < 0); }

u128 magnitude(i128 v) { return v < 0 ? u128(0) - static_cast<u128>(v) : static_cast<u128>(v); }

// Sign of a·b − c·d, on 256-bit magnitudes.
int compareProducts(i128 a, i128 b, i128 c, i128 d)
{
    const int s1 = sign(a) * sign(b), s2 = sign(c) * sign(d);
    if (s1 != s2)
        return s1 > s2 ? 1 : -1;
    if (s1 == 0)
        return 0;
    auto mul = [](u128 x, u128 y, u128& hi, u128& lo) {
        const uint64_t x0 = static_cast<uint64_t>(x), x1 = static_cast<uint64_t>(x >> 64);
        const uint64_t y0 = static_cast<uint64_t>(y), y1 = static_cast<uint64_t>(y >> 64);
        const u128 p00 = u128(x0) * y0, p01 = u128(x0) * y1, p10 = u128(x1) * y0, p11 = u128(x1) * y1;
        const u128 mid = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
        lo = (mid << 64) | static_cast<uint64_t>(p00);
        hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    };
    u128 phi, plo, qhi, qlo;
    mul(magnitude(a), magnitude(b), phi, plo);
    mul(magnitude(c), magnitude(d), qhi, qlo);
    const int m = phi != qhi ? (phi > qhi ? 1 : -1) : plo != qlo ? (plo > qlo ? 1 : -1) : 0;
    return s1 > 0 ? m : -m;
}

// A position num/den (den > 0) along a segment: 0 at its start, 1 at its end.
struct Ratio {
    i128 num, den;
};

int compare(const Ratio& a, const Ratio& b) { return compareProducts(a.num, b.den, b.num, a.den); }

const Ratio kZero{0, 1};
const Ratio kOne{1, 1};

// A ring point on the line; flips counts the ring pieces leaving it to the left.
struct Contact {
    Ratio t;
    int flips;
};

// A ring edge lying on the line.
struct Overlap {
    Ratio from, to;
};

// What ring edge p-q puts on the line through a with direction d (len2 = |d|²).
void meetEdge(const IntPoint& a, Vec d, i128 len2, const IntPoint& p, const IntPoint& q, std::vector<Contact>& contacts,
              std::vector<Overlap>& overlaps)
{
    const Vec ap = sub(p, a), aq = sub(q, a);
    const int sp = sign(cross(d, ap)), sq = sign(cross(d, aq));
    if (sp == 0 && sq == 0) {
        Ratio tp{dot(ap, d), len2}, tq{dot(aq, d), len2};
        contacts.push_back({tp, 0});
        contacts.push_back({tq, 0});
        if (compare(tq, tp) < 0)
            std::swap(tp, tq);
        overlaps.push_back({tp, tq});
    } else if (sp == 0) {
        contacts.push_back({{dot(ap, d), len2}, sq > 0});
    } else if (sq == 0) {
        contacts.push_back({{dot(aq, d), len2}, sp > 0});
    } else if (sp != sq) {
        const Vec e = sub(q, p);
        i128 num = cross(ap, e), den = cross(d, e);
        if (den < 0) {
            num = -num;
            den = -den;
        }
        contacts.push_back({{num, den}, 1});
    }
}

bool onRing(const Ratio& from, const Ratio& to, const std::vector<Overlap>& overlaps)
{
    for (const Overlap& o : overlaps)
        if (compare(o.from, from) <= 0 && compare(o.to, to) >= 0)
            return true;
    return false;
}

// Checks the open pieces of the segment (0, 1). parity is the parity just left
// of the line: on entry at 0+ (or, with fromFar, computed from far before the
// segment), on return at 1-.
bool walk(std::vector<Contact>& contacts, const std::vector<Overlap>& overlaps, bool fromFar, int& parity)
{
    std::sort(contacts.begin(), contacts.end(),
              [](const Contact& x, const Contact& y) { return compare(x.t, y.t) < 0; });
    size_t k = 0;
    if (fromFar)
        parity = 0;
    for (; k < contacts.size() && compare(contacts[k].t, kZero) <= 0; ++k)
        if (fromFar)
            parity ^= contacts[k].flips;
    Ratio from = kZero;
    for (;;) {
        const bool end = k == contacts.size() || compare(contacts[k].t, kOne) >= 0;
        const Ratio to = end ? kOne : contacts[k].t;
        if (!(parity & 1) && !onRing(from, to, overlaps))
            return false;
        if (end)
            return true;
        from = to;
        for (; k < contacts.size() && compare(contacts[k].t, from) == 0; ++k) parity ^= contacts[k].flips;
    }
}

// Whether direction h lies in the closed arc swept counter-clockwise from a to b.
bool inArc(Vec a, Vec b, Vec h)
{
    auto secondHalf = [&](Vec v) {
        const i128 c = cross(a, v);
        return c < 0 || (c == 0 && dot(a, v) < 0);
    };
    const bool hh = secondHalf(h), hb = secondHalf(b);
    if (hh != hb)
        return !hh;
    return cross(h, b) >= 0;
}

// Pieces of ring edge p-q that leave point a in the arc from `from` to `to`.
int piecesInArc(const IntPoint& a, const IntPoint& p, const IntPoint& q, Vec from, Vec to)
{
    if (a == p)
        return inArc(from, to, sub(q, a));
    if (a == q)
        return inArc(from, to, sub(p, a));
    const Vec pa = sub(a, p), pq = sub(q, p);
    if (cross(pq, pa) != 0 || dot(pa, pq) <= 0 || dot(pa, pq) >= dot(pq, pq))
        return 0;
    return inArc(from, to, sub(q, a)) + inArc(from, to, sub(p, a));
}

} // namespace

RingCover::RingCover(const Path& ring)
{
    m_points.reserve(ring.size());
    for (const IntPoint& p : ring) {
        if (!inRange(p)) {
            m_valid = false;
            m_points.clear();
            return;
        }
        if (m_points.empty() || !(m_points.back() == p))
            m_points.push_back(p);
    }
    while (m_points.size() > 1 && m_points.back() == m_points.front()) m_points.pop_back();
    const int n = static_cast<int>(m_points.size());
    if (n < 2)
        return;
    for (int i = 0; i < n;) {
        Chain c;
        c.first = i;
        c.minX = c.maxX = m_points[i].X;
        c.minY = c.maxY = m_points[i].Y;
        int dir = 0;
        for (; i < n; ++i) {
            const IntPoint& q = m_points[(i + 1) % n];
            const int s = (q.X > m_points[i].X) - (q.X < m_points[i].X);
            if (s != 0 && dir != 0 && s != dir)
                break;
            if (dir == 0)
                dir = s;
            ++c.count;
            c.minX = std::min(c.minX, q.X);
            c.maxX = std::max(c.maxX, q.X);
            c.minY = std::min(c.minY, q.Y);
            c.maxY = std::max(c.maxY, q.Y);
        }
        c.decreasing = dir < 0;
        m_chains.push_back(c);
    }
}

template <class Visit>
void RingCover::edgesNear(const IntPoint& a, const IntPoint& b, Visit&& visit) const
{
    const int n = static_cast<int>(m_points.size());
    const ClipperLib::cInt x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
    const ClipperLib::cInt y0 = std::min(a.Y, b.Y), y1 = std::max(a.Y, b.Y);
    for (const Chain& c : m_chains) {
        if (c.maxX < x0 || c.minX > x1 || c.maxY < y0 || c.minY > y1)
            continue;
        // x of the chain's vertex k, made non-decreasing in k.
        auto xAt = [&](int k) {
            const ClipperLib::cInt x = m_points[(c.first + k) % n].X;
            return c.decreasing ? -x : x;
        };
        const ClipperLib::cInt lo = c.decreasing ? -x1 : x0, hi = c.decreasing ? -x0 : x1;
        // First edge whose end reaches lo, last edge whose start is not past hi.
        int from = 0, count = c.count;
        while (count > 0) {
            const int step = count / 2;
            if (xAt(from + step + 1) < lo) {
                from += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        for (int k = from; k < c.count && xAt(k) <= hi; ++k) {
            const int e = (c.first + k) % n;
            const IntPoint& p = m_points[e];
            const IntPoint& q = m_points[(e + 1) % n];
            if (std::max(p.Y, q.Y) >= y0 && std::min(p.Y, q.Y) <= y1)
                visit(e);
        }
    }
}

bool RingCover::pointCovered(const IntPoint& a) const
{
    const int n = static_cast<int>(m_points.size());
    std::vector<Contact> contacts;
    std::vector<Overlap> overlaps;
    for (int e = 0; e < n; ++e) meetEdge(a, {1, 0}, 1, m_points[e], m_points[(e + 1) % n], contacts, overlaps);
    int parity = 0;
    for (const Contact& c : contacts) {
        const int at = compare(c.t, kZero);
        if (at == 0)
            return true;
        if (at < 0)
            parity ^= c.flips;
    }
    for (const Overlap& o : overlaps)
        if (compare(o.from, kZero) <= 0 && compare(o.to, kZero) >= 0)
            return true;
    return parity & 1;
}

bool RingCover::covers(const Path& path) const
{
    if (path.empty())
        return true;
    if (!m_valid)
        return false;
    std::vector<IntPoint> pts;
    pts.reserve(path.size());
    for (const IntPoint& p : path) {
        if (!inRange(p))
            return false;
        if (pts.empty() || !(pts.back() == p))
            pts.push_back(p);
    }
    while (pts.size() > 1 && pts.back() == pts.front()) pts.pop_back();

    const int n = static_cast<int>(m_points.size());
    if (n == 0)
        return false;
    if (n == 1)
        return pts.size() == 1 && pts[0] == m_points[0];
    if (pts.size() == 1)
        return pointCovered(pts[0]);

    std::vector<Contact> contacts;
    std::vector<Overlap> overlaps;
    int parity = 0;
    const size_t m = pts.size();
    for (size_t s = 0; s < m; ++s) {
        const IntPoint& a = pts[s];
        const IntPoint& b = pts[(s + 1) % m];
        const Vec d = sub(b, a);
        const i128 len2 = dot(d, d);
        contacts.clear();
        overlaps.clear();
        if (s == 0) {
            for (int e = 0; e < n; ++e) meetEdge(a, d, len2, m_points[e], m_points[(e + 1) % n], contacts, overlaps);
        } else {
            // From the left of the incoming segment to the left of this one.
            const Vec back = neg(sub(a, pts[s - 1]));
            int turned = 0;
            edgesNear(a, b, [&](int e) {
                const IntPoint& p = m_points[e];
                const IntPoint& q = m_points[(e + 1) % n];
                meetEdge(a, d, len2, p, q, contacts, overlaps);
                turned += piecesInArc(a, p, q, back, d);
            });
            parity ^= turned & 1;
        }
        if (!walk(contacts, overlaps, s == 0, parity))
            return false;
    }
    return true;
}

} // namespace support
