/*
 * Places the support points for one node's overhangs and fits their count to a demand n. addPoints
 * resets the shared tally m_info, places points on the overhang areas through m_poly, and turns to
 * the thin lines only when the areas fall short. iterativeAddPoints then sorts the lines, places
 * them at the base spacing, and re-places them at a wider spacing while the total overshoots n by
 * 10% or more. The line points are always the last ones appended to out, which is what lets a pass
 * be undone by truncating out.
 */
#include "SupportAddPointOverhang.h"

#include <algorithm>

#include "BoostGeo.h"

namespace support {

using ClipperLib::Paths;

void SupportAddPointOverhang::initVals(const SupportParam& param, int a, int b)
{
    m_a = a;
    m_b = b;
    m_ascending = false;
    m_poly.initVals(param, a, b);
}

// Lines are sorted through keys paired with their indices and then copied, so lines is never
// changed and may be the same object as sorted. An empty line sorts as if its centroid were the
// origin. The first call after initVals sorts descending.
void SupportAddPointOverhang::sortByCentorid(const Paths& lines, Paths& sorted)
{
    const AABB2i box = Polygon::aabb(lines);
    // Example: a box 500 wide and 200 tall keys on x; a square box, or an empty one, keys on y.
    const bool byX = !box.isEmpty() && (box.maxX - box.minX) > (box.maxY - box.minY);
    std::vector<std::pair<ClipperLib::cInt, size_t>> keys(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const ClipperLib::IntPoint c =
            lines[i].empty() ? ClipperLib::IntPoint(0, 0) : BoostGeo::getLinestrCentroid(lines[i]);
        keys[i] = {byX ? c.X : c.Y, i};
    }
    // A strict order on the coordinate alone; equal keys keep their order.
    if (m_ascending)
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    m_ascending = !m_ascending;
    Paths result;
    result.reserve(lines.size());
    for (const auto& k : keys) result.push_back(lines[k.second]);
    sorted.swap(result);
}

void SupportAddPointOverhang::iterativeAddPoints(const Paths& lines, int n, support_add_info_t& info,
                                                 std::vector<SupportPath>& out)
{
    if (lines.empty() || n <= 0)
        return;
    Paths sorted;
    sortByCentorid(lines, sorted);
    m_poly.addThinPolysPoints(sorted, info, out, 1.0f);
    auto ratioToDemand = [&] { return static_cast<float>(info.areaPoints + info.linePoints) / static_cast<float>(n); };
    // A first pass under 110% of n is kept as it is, even one that falls short of n; only an
    // overshoot is refined.
    if (ratioToDemand() < 1.1f)
        return;
    float ratio = 1.0f, lower = 1.0f, upper = 1.0f;
    for (int round = 0; round < 5; ++round) {
        // Drops the previous pass's line points, which are the last linePoints entries of out; the
        // estimate below still reads that pass's tally.
        out.resize(out.size() - static_cast<size_t>(info.linePoints));
        // Example: n = 10 with 4 area and 12 line points gives lower = 1 and a ratio of 16 / 10 =
        // 1.6; if that pass yields 8 points in all, the next ratio is (1.6 + 1) / 2 = 1.3.
        ratio = SupportAddPointPoly::estimateSpaceRatio(info, ratio, lower, upper, n);
        SupportAddPointPoly::resetSupportAddInfo(info, false);
        m_poly.addThinPolysPoints(sorted, info, out, ratio);
        // There are at most five re-placements; if none lands in [n, 1.1·n), the last one is kept.
        if (info.areaPoints + info.linePoints >= n && ratioToDemand() < 1.1f)
            break;
    }
}

int SupportAddPointOverhang::addPoints(const std::list<part_overhang_t>& overhangs, int n, Paths& covered,
                                       std::vector<SupportPath>& out)
{
    SupportAddPointPoly::resetSupportAddInfo(m_info, true);
    // Lines get points only when n is at least 1 and the areas alone give fewer than n; with n
    // below 1 the lines are ignored.
    if (n >= 1) {
        Paths lines;
        for (const part_overhang_t& o : overhangs) lines.insert(lines.end(), o.lines.begin(), o.lines.end());
        for (const part_overhang_t& o : overhangs) m_poly.addWidePolysPoints(o.polygons, m_info, out);
        if (m_info.areaPoints + m_info.linePoints < n)
            iterativeAddPoints(lines, n, m_info, out);
    } else {
        for (const part_overhang_t& o : overhangs) m_poly.addWidePolysPoints(o.polygons, m_info, out);
    }
    // covered lists the area paths first, then the trimmed line paths that received points.
    covered = m_info.areaPaths;
    covered.insert(covered.end(), m_info.linePaths.begin(), m_info.linePaths.end());
    return m_info.areaPoints + m_info.linePoints;
}

} // namespace support
