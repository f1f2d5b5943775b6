/*
 * Turns supports kept from an earlier run into supported area on the part graph, with lengths in
 * 0.0001 mm. initVals must run first, since the radius scale, margin and layer step are set there.
 * preProcOldSupPoints moves each top point down to the lowest node under it. procOldSupPolys then
 * goes layer by layer from layer 1: it unites a 16-sided circle per point into the node's
 * supportedArea. Through excludeOvercloseOverhang it also erases overhang lines inside a cone that
 * shrinks by one layer step per layer below.
 */
#include "SupportProcOld.h"

#include <cmath>

#include "BoostGeo.h"

namespace support {

using ClipperLib::IntPoint;
using ClipperLib::Paths;

void SupportProcOld::initVals(const SupportParam& param, int a, int b)
{
    m_a = a;
    m_b = b;
    // s is the spacing in 0.0001 mm. With space 1 mm and tipSize 0.5, s = 10000, m_radiusScale =
    // 18000 and m_margin = 900. A non-finite or huge scale, as from a zero tipSize, gives a radius
    // scale of 0.
    const float s = static_cast<float>(std::llround(static_cast<double>(param.space) * 10000.0));
    const float scale = s / param.structure.tipSize * 0.9f;
    m_radiusScale = std::isfinite(scale) && std::fabs(scale) < 1.0e9f ? static_cast<int32_t>(scale) : 0;
    m_margin = static_cast<int32_t>(s * 0.09f);
    m_layerStep = static_cast<int32_t>(std::llround(static_cast<double>(param.layerHeight) * 10000.0));
}

void SupportProcOld::setProgressCallback(ProgressCallback callback, void* context, int begin, int end)
{
    m_callback = callback;
    m_context = context;
    m_progressBegin = begin;
    m_progressRange = end - begin;
}

void SupportProcOld::preProcOldSupPoints(const support_part_garph_t& graph, const std::vector<OldSupport>& existing,
                                         std::vector<OldSupport>& placed) const
{
    for (const OldSupport& old : existing) {
        const SupportPoint& p = old.first;
        // Points whose layer lies outside the graph are skipped.
        if (p.layer < 0 || static_cast<size_t>(p.layer) >= graph.size())
            continue;
        const IntPoint pt(p.X, p.Y);
        // A point that lies inside several nodes of its layer is emitted once per node.
        for (const part_graph_node_t& node : graph[static_cast<size_t>(p.layer)]) {
            if (!Polygon::isPointInPolygons(node.polygons, pt))
                continue;
            // Down the solid column under the point, to where the tip meets the underside.
            const part_graph_node_t* current = &node;
            // Follows the first lower contact that holds the point, until none does; the result
            // takes the layer of the last node reached.
            for (bool moved = true; moved;) {
                moved = false;
                for (const part_intersection_t& contact : current->lowers)
                    if (Polygon::isPointInPolygons(contact.polygons, pt)) {
                        current = contact.lower;
                        moved = true;
                        break;
                    }
            }
            SupportPoint down = p;
            down.layer = current->layer;
            placed.emplace_back(down, old.second);
        }
    }
}

Paths SupportProcOld::makeSupPolys(const IntPoint& centre, float tipDiameter) const
{
    // With the numbers above and a 0.5 mm tip, r = 18000 × 0.5 + 900 = 9900, so vertex 0 lies at
    // (centre.X + 9900, centre.Y).
    const float r = static_cast<float>(m_radiusScale) * tipDiameter + static_cast<float>(m_margin);
    ClipperLib::Path circle;
    for (int j = 0; j < 16; ++j) {
        const float angle = static_cast<float>(j) * 6.2831855f / 16.0f;
        circle.emplace_back(centre.X + static_cast<ClipperLib::cInt>(std::roundf(std::cos(angle) * r)),
                            centre.Y + static_cast<ClipperLib::cInt>(std::roundf(std::sin(angle) * r)));
    }
    return Paths{circle};
}

void SupportProcOld::excludeOvercloseOverhang(part_graph_node_t& node, const Paths& supported) const
{
    // Each layer down the held region shrinks by one layer step: a 45-degree cone under the support.
    std::vector<std::pair<part_graph_node_t*, Paths>> stack{{&node, supported}};
    while (!stack.empty()) {
        auto [m, area] = std::move(stack.back());
        stack.pop_back();
        Paths shrunk;
        // The shrink comes before use, so even the node passed in sees the area one layer step
        // smaller. Because each pass shrinks again, the walk ends once the area vanishes.
        Polygon::offset(area, -m_layerStep, shrunk);
        Polygon::optimizePolygons(shrunk, m_a, m_b, 179.9f);
        if (shrunk.empty())
            continue;
        // Part by part: several supports give several separate regions, which
        // must not be read as one boundary with holes.
        std::vector<Paths> parts;
        Polygon::split(shrunk, parts);
        for (part_overhang_t& o : m->overhangs) {
            for (const Paths& part : parts) BoostGeo::diffLinestrsPolys(o.lines, part, o.lines);
            Polygon::removeInvalidPath(o.lines, 2);
        }
        // There is no visited set, so a node reached along two paths is processed once per path.
        for (part_intersection_t& contact : m->lowers) stack.emplace_back(contact.lower, shrunk);
    }
}

void SupportProcOld::procOldSupPolys(support_part_garph_t& graph, const std::vector<OldSupport>& placed)
{
    const int count = static_cast<int>(graph.size());
    // Layer 0 is never processed, and the progress below divides by count - 1, which needs at
    // least two layers.
    if (count < 2)
        return;
    for (int j = 1; j < count; ++j) {
        for (part_graph_node_t& node : graph[static_cast<size_t>(j)]) {
            Paths circles;
            for (const OldSupport& old : placed) {
                if (old.first.layer != j)
                    continue;
                const IntPoint pt(old.first.X, old.first.Y);
                if (!Polygon::isPointInPolygons(node.polygons, pt))
                    continue;
                const Paths c = makeSupPolys(pt, old.second);
                circles.insert(circles.end(), c.begin(), c.end());
            }
            if (circles.empty())
                continue;
            Polygon::union_(circles, node.supportedArea);
            // Taking the margin back off leaves roughly radius scale × tip diameter around each
            // point once the circles are united.
            Polygon::offset(node.supportedArea, -m_margin, node.supportedArea);
            for (part_intersection_t& contact : node.lowers) excludeOvercloseOverhang(*contact.lower, node.supportedArea);
        }
        // Progress runs from begin and reaches end exactly at the last layer.
        if (m_callback)
            m_callback(m_progressBegin + j * m_progressRange / (count - 1), m_context);
    }
}

} // namespace support
