#include "SupportAddPoint.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "BoostGeo.h"
#include "RingRuns.h"
#include "SupportParallel.h"

namespace support {

using ClipperLib::Path;
using ClipperLib::Paths;

namespace {
constexpr float kStraight = 179.9f;
}

void SupportAddPoint::initVals(const SupportParam& param, int a, int b, int startLayer,
                               const std::map<int32_t, int32_t>& endLayers)
{
    m_a = a;
    m_b = b;
    const int64_t s = std::llround(static_cast<double>(param.space) * 10000.0);
    m_reach = static_cast<int32_t>(static_cast<float>(s) * 0.75f);
    const float t = static_cast<float>(std::llround(static_cast<double>(param.structure.tipSize) * 10000.0));
    const float tipArea = 0.7854f * t * t;
    m_areaPerPoint = std::min(static_cast<float>(s * s), 65.0f * tipArea);
    m_areaRatio = tipArea > 0.0f ? std::max(15.0f, m_areaPerPoint / tipArea) : 15.0f;
    m_startLayer = startLayer;
    m_endLayers = endLayers;
    m_maxEndLayer = 0;
    for (const auto& e : endLayers)
        m_maxEndLayer = std::max(m_maxEndLayer, e.second);
    m_overhang.initVals(param, a, b);
}

void SupportAddPoint::setProgressCallback(ProgressCallback callback, void* context, int begin, int end)
{
    m_callback = callback;
    m_context = context;
    m_progressBegin = begin;
    m_progressRange = end - begin;
}

void SupportAddPoint::updateBottomSupportPolys(support_part_garph_t& graph) const
{
    if (graph.empty())
        return;
    // Nodes on the platform are carried in full, and so is their reach.
    for (part_graph_node_t& node : graph[0]) {
        Polygon::offset(node.polygons, m_reach, node.supportedArea);
        Polygon::optimizePolygons(node.supportedArea, m_a, m_b, kStraight);
    }
}

int SupportAddPoint::addSupportPoints(support_part_garph_t& graph, std::vector<SupportPath>& out,
                                      const PendingLines* lines)
{
    const size_t before = out.size();
    updateBottomSupportPolys(graph);
    const int first = std::max(1, m_startLayer);
    const int last = std::min(static_cast<int>(graph.size()), m_maxEndLayer);
    // A node's supported area matters only to its own overhangs and, carried
    // up, to the nodes above it; a node with neither gets no points and its
    // area is never read, so it is left out.
    std::unordered_set<const part_graph_node_t*> needed;
    for (int j = last - 1; j >= first; --j) {
        for (const part_graph_node_t& node : graph[static_cast<size_t>(j)]) {
            if (j >= m_endLayers[node.modelIndex])
                continue;
            // Lines still being made count as there: a node they turn out
            // not to need gets no points, the same as when left out.
            const bool own =
                std::any_of(node.overhangs.begin(), node.overhangs.end(), [&](const part_overhang_t& o) {
                    return (lines && lines->pending(o)) || !o.lines.empty() || !o.polygons.empty();
                });
            const bool above =
                std::any_of(node.uppers.begin(), node.uppers.end(),
                            [&](const part_intersection_t* up) { return needed.count(up->upper) > 0; });
            if (own || above)
                needed.insert(&node);
        }
    }
    for (int j = first; j < last; ++j) {
        for (part_graph_node_t& node : graph[static_cast<size_t>(j)]) {
            const int32_t end = m_endLayers[node.modelIndex]; // a missing model ends at layer 0
            if (j >= end || !needed.count(&node))
                continue;
            if (lines)
                lines->waitFor(node);
            // diffSupportedPolys, except that the pulls from above are cut only
            // when their size matters: the demand n steers the points on centre
            // lines only; wide areas get the same points whatever n is.
            carrySupportedArea(node);
            trimOverhangs(node);
            const bool onLines = std::any_of(node.overhangs.begin(), node.overhangs.end(),
                                             [](const part_overhang_t& o) { return !o.lines.empty(); });
            float traction = 0.0f;
            if (onLines) {
                cutTractions(node);
                traction = getMaxTractionValue(node);
            }
            const int n = static_cast<int>(std::roundf(traction / m_areaPerPoint + 0.25f));
            Paths covered;
            const int k = m_overhang.addPoints(node.overhangs, n, covered, out);
            for (size_t i = out.size() - static_cast<size_t>(k); i < out.size(); ++i) {
                out[i].id = node.modelIndex;
                out[i].points[0].layer = j;
            }
            updateSupportPolys(node, covered);
        }
        if (m_callback && m_maxEndLayer > first)
            m_callback(m_progressBegin + m_progressRange * (j + 1 - first) / (m_maxEndLayer - first),
                       m_context);
    }
    return static_cast<int>(out.size() - before);
}

void SupportAddPoint::diffSupportedPolys(part_graph_node_t& node) const
{
    carrySupportedArea(node);
    cutTractions(node);
    trimOverhangs(node);
}

void SupportAddPoint::carrySupportedArea(part_graph_node_t& node) const
{
    for (const part_intersection_t& contact : node.lowers) {
        Paths carried;
        Polygon::intersect(contact.lower->supportedArea, contact.grownPolygons, carried);
        Polygon::union_(node.supportedArea, carried, node.supportedArea);
    }
    limitThinNodeSupportPolys(node);
}

void SupportAddPoint::cutTractions(part_graph_node_t& node) const
{
    // The pulls from above lose what is now carried; each entry on its own.
    std::vector<Paths*> entries;
    for (part_intersection_t* up : node.uppers)
        for (auto& entry : up->tractions)
            entries.push_back(&entry.second);
    // Only the areas of the cut entries are read from here on. Where the
    // supported area lies wholly inside a plain entry it becomes holes in it:
    // the rings clipping gives, without the clipper.
    const RingRuns supported(node.supportedArea);
    const bool plain = supported.plain();
    parallelFor(entries.size(), [&](size_t i) {
        Paths& entry = *entries[i];
        if (plain) {
            const RingRuns runs(entry);
            if (supported.strictlyInside(runs) && runs.plain()) {
                for (const Path& ring : node.supportedArea)
                    entry.emplace_back(ring.rbegin(), ring.rend());
                return;
            }
        }
        Polygon::difference(entry, node.supportedArea, entry);
    });
}

void SupportAddPoint::trimOverhangs(part_graph_node_t& node) const
{
    std::vector<Paths> parts;
    Polygon::split(node.supportedArea, parts);
    for (part_overhang_t& o : node.overhangs) {
        for (const Paths& part : parts)
            BoostGeo::diffLinestrsPolys(o.lines, part, o.lines);
        Polygon::difference(o.polygons, node.supportedArea, o.polygons);
        Polygon::removeTinyPolygon(o.polygons, static_cast<int64_t>(m_a) * m_a);
    }
}

void SupportAddPoint::limitThinNodeSupportPolys(part_graph_node_t& node) const
{
    // A narrow node passes on at most area-ratio times its own area as support.
    const float limit = m_areaRatio * static_cast<float>(Polygon::area(node.polygons));
    for (int round = 0; round < 5 && !node.supportedArea.empty(); ++round) {
        const float area = static_cast<float>(Polygon::area(node.supportedArea));
        if (!(area > limit))
            break;
        const float length = Polygon::length(node.supportedArea[0], true);
        if (!(length > 0.0f))
            break;
        const int d = static_cast<int>(std::min((area - limit) / length, 1.0e9f));
        Polygon::offset(node.supportedArea, -d, node.supportedArea);
        Polygon::optimizePolygons(node.supportedArea, m_a, m_b, kStraight);
    }
}

float SupportAddPoint::getMaxTractionValue(const part_graph_node_t& node)
{
    if (node.lowers.empty())
        return 0.0f;
    std::map<int32_t, float> perLayer;
    for (const part_intersection_t* up : node.uppers)
        for (const auto& entry : up->tractions)
            perLayer[entry.first] += static_cast<float>(Polygon::area(entry.second));
    float best = 0.0f;
    for (const auto& e : perLayer)
        best = std::max(best, e.second);
    return best;
}

void SupportAddPoint::updateSupportPolys(part_graph_node_t& node, const Paths& covered) const
{
    if (covered.empty())
        return;
    const int extra = static_cast<int>(static_cast<float>(m_reach) * 0.1f);
    Paths all;
    for (const Path& p : covered) {
        Paths band;
        Polygon::offset(p, false, m_reach + extra, band);
        Polygon::optimizePolygons(band, m_a, m_b, kStraight);
        all.insert(all.end(), band.begin(), band.end());
    }
    Paths united;
    Polygon::union_(all, united);
    Polygon::offset(united, -extra, united);
    Polygon::optimizePolygons(united, m_a, m_b, kStraight);
    Polygon::union_(node.supportedArea, united, node.supportedArea);
}

} // namespace support
