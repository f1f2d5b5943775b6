/*
 * Lists the contour vertices of another layer that are not vertices of the layer being filled,
 * sorts them by X, and for each contour edge of the filled layer scans only the X window around
 * that edge. Points whose squared distance to the edge is below kOnEdge2 are stored as
 * HollowPointInfo with the edge index and their position ratio. insertNewPoints drives the work:
 * one getNewPoints call per layer pair, then insertEdgePoints per edge, which measures through
 * segmentDistPoint2.
 */
#include "InsertPolyPoints.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace support {

namespace {

struct PointHash {
    // Coordinates are cast to unsigned first, so negative values and overflow wrap instead of
    // being undefined.
    size_t operator()(const ClipperLib::IntPoint& p) const
    {
        // X·31 + Y with 64-bit wrap.
        return static_cast<size_t>(static_cast<uint64_t>(p.X) * 31u + static_cast<uint64_t>(p.Y));
    }
};

struct PointEq {
    bool operator()(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) const
    {
        return a.X == b.X && a.Y == b.Y;
    }
};

// Lies on the edge: integer points on a segment come out exact up to rounding.
constexpr double kOnEdge2 = 1e-12;

} // namespace

void InsertPolyPoints::insertNewPoints(HollowLayer& a, bool lower, const HollowLayer& other)
{
    // Built once and shared by every edge of every part in this layer.
    const std::vector<ClipperLib::IntPoint> sorted = getNewPoints(a, other);
    for (HollowPart& part : a.parts) {
        HollowPointLists& lists = lower ? part.lowerPoints : part.upperPoints;
        // The lists mirror interiors, then contours, and are sized even when nothing is found so
        // later code can index them by interior and contour.
        lists.resize(part.interiors.size());
        for (size_t j = 0; j < part.interiors.size(); ++j) {
            const ClipperLib::Paths& polys = part.interiors[j].polys;
            lists[j].resize(polys.size());
            if (sorted.empty())
                continue;
            for (size_t k = 0; k < polys.size(); ++k) {
                const ClipperLib::Path& contour = polys[k];
                const size_t count = contour.size();
                for (size_t m = 0; m < count; ++m) {
                    // Edge m runs from the previous vertex to vertex m, wrapping for m = 0: in a
                    // 4-vertex contour edge 0 is 3→0, so edgeIndex names the edge's end vertex.
                    const ClipperLib::IntPoint& start = contour[m == 0 ? count - 1 : m - 1];
                    insertEdgePoints(sorted, start, contour[m], lists[j][k], static_cast<int>(m));
                }
            }
        }
    }
}

std::vector<ClipperLib::IntPoint> InsertPolyPoints::getNewPoints(const HollowLayer& a, const HollowLayer& other)
{
    std::unordered_set<ClipperLib::IntPoint, PointHash, PointEq> seen;
    seen.max_load_factor(1.0f);
    for (const HollowPart& part : a.parts)
        for (const HollowPoly& interior : part.interiors)
            for (const ClipperLib::Path& contour : interior.polys) seen.insert(contour.begin(), contour.end());
    std::vector<ClipperLib::IntPoint> found;
    for (const HollowPart& part : other.parts)
        for (const HollowPoly& interior : part.interiors)
            for (const ClipperLib::Path& contour : interior.polys)
                for (const ClipperLib::IntPoint& p : contour)
                    if (seen.insert(p).second)
                        found.push_back(p);
    // Y breaks ties so the order does not depend on the hash set.
    std::sort(found.begin(), found.end(), [](const ClipperLib::IntPoint& p, const ClipperLib::IntPoint& q) {
        return p.X < q.X || (p.X == q.X && p.Y < q.Y);
    });
    return found;
}

void InsertPolyPoints::insertEdgePoints(const std::vector<ClipperLib::IntPoint>& sorted,
                                        const ClipperLib::IntPoint& start, const ClipperLib::IntPoint& end,
                                        std::vector<HollowPointInfo>& points, int edgeIndex)
{
    // The window is widened by one unit each side; a point further out in X is at least one unit
    // from the edge and could never pass kOnEdge2. For an edge with X from 10 to 20, candidates
    // have X in [9, 21].
    const double lo = static_cast<double>(std::min(start.X, end.X)) - 1.0;
    const double hi = static_cast<double>(std::max(start.X, end.X)) + 1.0;
    auto first = std::lower_bound(sorted.begin(), sorted.end(), lo, [](const ClipperLib::IntPoint& p, double x) {
        return static_cast<double>(p.X) < x;
    });
    // The search starts at `first`, so only the window is scanned.
    auto last = std::upper_bound(first, sorted.end(), hi, [](double x, const ClipperLib::IntPoint& p) {
        return x < static_cast<double>(p.X);
    });
    for (auto it = first; it != last; ++it) {
        const ClipperLib::IntPoint& q = *it;
        double ratio = 0.0;
        const double d2 = segmentDistPoint2(start, end, q, ratio);
        // For integer coordinates this accepts only points lying on the segment; the negated test
        // also rejects a NaN distance.
        if (!(d2 < kOnEdge2))
            continue;
        const double qx = static_cast<double>(q.X);
        const double qy = static_cast<double>(q.Y);
        // A point already recorded for this contour is replaced only by a strictly closer match,
        // so on a tie the earlier edge keeps it.
        auto same = std::find_if(points.begin(), points.end(),
                                 [qx, qy](const HollowPointInfo& e) { return e.x == qx && e.y == qy; });
        if (same != points.end()) {
            if (!(d2 < same->distance2))
                continue;
            points.erase(same);
        }
        points.push_back({qx, qy, edgeIndex, ratio, d2});
    }
}

double InsertPolyPoints::segmentDistPoint2(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                                           const ClipperLib::IntPoint& p, double& ratio)
{
    const double ax = static_cast<double>(a.X), ay = static_cast<double>(a.Y);
    const double dx = static_cast<double>(b.X) - ax, dy = static_cast<double>(b.Y) - ay;
    const double px = static_cast<double>(p.X) - ax, py = static_cast<double>(p.Y) - ay;
    const double len2 = dx * dx + dy * dy;
    // A zero-length edge is measured from its start with ratio 0.
    if (len2 == 0.0) {
        ratio = 0.0;
        return px * px + py * py;
    }
    // For a=(0,0), b=(10,0), p=(4,3): ratio = 40/100 = 0.4, the error vector is (0, -3), and d2 =
    // 9.
    ratio = (dx * px + dy * py) / len2;
    // Beyond either end the distance is to that end, although ratio keeps its unclamped value.
    if (ratio <= 0.0)
        return px * px + py * py;
    if (ratio >= 1.0) {
        const double qx = px - dx, qy = py - dy;
        return qx * qx + qy * qy;
    }
    const double ex = ratio * dx - px, ey = ratio * dy - py;
    return ex * ex + ey * ey;
}

} // namespace support
