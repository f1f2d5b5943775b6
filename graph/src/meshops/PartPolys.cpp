/*
 * Nests the closed loops of a cut cap and groups them into parts. genParts runs the stages in
 * order over shared members: sortByArea fills m_areas, getAabbs fills m_boxes and resets the ring
 * cache, and genPolyTree uses both to set m_parents and m_children. tree2parts then turns each
 * root's subtree into parts, and clear frees everything, so each call starts empty.
 */
#include "PartPolys.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// Boost's integer rescaling predates its current robust predicates (later
// releases drop it) and only adds cost for the cover test.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>

namespace graph {

namespace bg = boost::geometry;

namespace {

using BgPoint = bg::model::d2::point_xy<double>;
using BgRing = bg::model::ring<BgPoint>; // clockwise, closed

} // namespace

struct PartPolys::Rings {
    std::vector<BgRing> rings;
    std::vector<bool> made;
};

PartPolys::PartPolys() : m_rings(std::make_unique<Rings>()) {}
// Defaulted in this file because unique_ptr<Rings> needs Rings complete wherever it is destroyed.
PartPolys::~PartPolys() = default;

void PartPolys::genParts(const std::vector<cut_poly_t>& polys, std::vector<std::vector<int>>& parts)
{
    sortByArea(polys);
    getAabbs(polys);
    genPolyTree(polys);
    // Only loops that no other loop covers start a walk; every other loop is reached through the
    // children lists.
    for (size_t p = 0; p < polys.size(); ++p)
        if (m_parents[p] < 0)
            tree2parts(static_cast<int>(p), parts);
    clear();
}

double PartPolys::polyArea(const cut_poly_t& poly)
{
    const auto& pts = poly.points;
    // The sum does not wrap from the last point back to the first, so a loop must repeat its first
    // point at the end, and fewer than four points means fewer than three corners. Example:
    // (0,0),(1,0),(1,1),(0,1),(0,0) sums 0 − 1 − 1 + 0 = −2, giving area 1 for either winding.
    if (pts.size() < 4)
        return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        sum += pts[i + 1].x * pts[i].y - pts[i].x * pts[i + 1].y;
    return std::fabs(sum) * 0.5;
}

void PartPolys::sortByArea(const std::vector<cut_poly_t>& polys)
{
    m_areas.clear();
    m_areas.reserve(polys.size());
    for (size_t i = 0; i < polys.size(); ++i)
        m_areas.push_back({static_cast<int>(i), polyArea(polys[i])});
    // NaN areas (never from a finite cut) sort first instead of breaking the order.
    std::sort(m_areas.begin(), m_areas.end(), [](const AreaInfo& a, const AreaInfo& b) {
        if (std::isnan(a.area) || std::isnan(b.area))
            return std::isnan(a.area) && !std::isnan(b.area);
        return a.area < b.area;
    });
}

void PartPolys::getAabbs(const std::vector<cut_poly_t>& polys)
{
    // Boxes start inverted so the first point sets each bound; a loop with no points keeps an
    // inverted box, and its empty ring later fails the size check.
    m_boxes.assign(polys.size(), Box{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX});
    m_rings->rings.assign(polys.size(), {});
    m_rings->made.assign(polys.size(), false);
    for (size_t i = 0; i < polys.size(); ++i) {
        Box& box = m_boxes[i];
        for (const Point2d& p : polys[i].points) {
            box[0] = std::min(box[0], p.x);
            box[1] = std::min(box[1], p.y);
            box[2] = std::max(box[2], p.x);
            box[3] = std::max(box[3], p.y);
        }
    }
}

void PartPolys::genPolyTree(const std::vector<cut_poly_t>& polys)
{
    m_parents.assign(polys.size(), -1);
    m_children.assign(polys.size(), {});
    // A loop's candidate parents are only the loops after it in area order, tried from the
    // smallest, so the first that covers it is its nearest enclosing loop; two loops of equal area
    // can nest only in the direction the sort happened to give.
    for (size_t o = 0; o < m_areas.size(); ++o) {
        const int child = m_areas[o].index;
        for (size_t q = o + 1; q < m_areas.size(); ++q) {
            if (isParent(polys, m_areas[q].index, child)) {
                m_parents[size_t(child)] = m_areas[q].index;
                break;
            }
        }
    }
    for (size_t i = 0; i < polys.size(); ++i)
        if (m_parents[i] >= 0)
            m_children[size_t(m_parents[i])].push_back(static_cast<int>(i));
}

bool PartPolys::isParent(const std::vector<cut_poly_t>& polys, int parent, int child)
{
    const Box& p = m_boxes[size_t(parent)];
    const Box& c = m_boxes[size_t(child)];
    // Box containment is necessary for covering, so most pairs are rejected before any ring is
    // built.
    if (!(c[0] >= p[0] && p[2] >= c[2] && c[1] >= p[1] && p[3] >= c[3]))
        return false;
    // Cap loops run either way round; the cover test needs rings in the
    // declared orientation, so each ring is corrected once and kept.
    auto ringOf = [&](int i) -> const BgRing& {
        BgRing& ring = m_rings->rings[size_t(i)];
        if (!m_rings->made[size_t(i)]) {
            m_rings->made[size_t(i)] = true;
            for (const Point2d& pt : polys[size_t(i)].points)
                ring.push_back(BgPoint(pt.x, pt.y));
            bg::correct(ring);
        }
        return ring;
    };
    const BgRing& parentRing = ringOf(parent);
    const BgRing& childRing = ringOf(child);
    // Checked after correct, which also closes an open ring, so a loop with fewer than three
    // corners is never a parent or a child.
    if (parentRing.size() < 4 || childRing.size() < 4)
        return false;
    try {
        return bg::covered_by(childRing, parentRing);
    } catch (const std::exception&) {
        // Self-crossing loops from a broken mesh: no nesting rather than a failed cut.
        return false;
    }
}

void PartPolys::tree2parts(int poly, std::vector<std::vector<int>>& parts)
{
    // A part is this loop followed by its direct children as holes; each hole's children are
    // islands, handed to recursive calls that push their parts first. Example: A holds B, which
    // holds C, gives [C] then [A, B].
    std::vector<int> part{poly};
    for (int hole : m_children[size_t(poly)]) {
        part.push_back(hole);
        for (int island : m_children[size_t(hole)])
            tree2parts(island, parts);
    }
    parts.push_back(std::move(part));
}

void PartPolys::clear()
{
    // Swapping with empty vectors frees their storage, not just their contents.
    std::vector<AreaInfo>().swap(m_areas);
    std::vector<Box>().swap(m_boxes);
    std::vector<int>().swap(m_parents);
    std::vector<std::vector<int>>().swap(m_children);
    m_rings = std::make_unique<Rings>();
}

} // namespace graph
