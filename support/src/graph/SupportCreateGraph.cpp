/*
 * Builds the per-layer part graph for support. Each slice part is opened and split into nodes, and
 * each node is linked to the nodes of the layer below through contact records. What the lower
 * layer does not cover becomes overhang pieces, kept either as polygons or as MedialAxis centre
 * lines when nearby grown contacts cover a piece entirely. createGraph runs node creation, the
 * contact and overhang search, and removal of thin unsupported stubs, in that order. When lines
 * are deferred, pieces are queued per layer, entries of removed or rebuilt nodes are dropped, and
 * makeLines(i) computes entry i of the flattened list.
 */
#include "SupportCreateGraph.h"

#include <algorithm>
#include <cmath>

#include "BoostGeo.h"
#include "MedialAxis.h"
#include "SupportParallel.h"

namespace support {

using ClipperLib::Paths;

void SupportCreateGraph::initVals(const SupportParam& param, int a, int b, int startLayer)
{
    m_a = a;
    m_b = b;
    // Lengths are scaled by 10000 and rounded: a space of 2.0 gives 20000 and an m_reach of 15000.
    const float s = static_cast<float>(std::llround(static_cast<double>(param.space) * 10000.0));
    m_reach = static_cast<int32_t>(s * 0.75f);
    m_outlineOpen = 500;
    const float h = static_cast<float>(std::llround(static_cast<double>(param.layerHeight) * 10000.0));
    // A layerHeight of 0.1 gives h = 1000, and at 45 degrees tan is 1, so m_overhangOpen is 500.
    const float open = std::tan(param.overhangAngle / 180.0f * 3.1415927f) * h * 0.5f;
    // An angle at or past 90 degrees would open everything away; keep the value defined.
    m_overhangOpen = std::isfinite(open) && std::fabs(open) < 1.0e9f ? static_cast<int32_t>(open) : 0;
    m_minContactArea = 1000000;
    m_minOverhangArea = 250000;
    // Left unset in the design this follows; the overhang threshold is what it is meant to be.
    m_minRemainingArea = 250000;
    const double d = static_cast<double>(std::llround(static_cast<double>(param.structure.tipSize) * 10000.0));
    // A tipSize of 1.0 gives d = 10000 and an m_tipArea of 78,540,000, the bound below which an
    // unsupported bottom node may be removed.
    m_tipArea = static_cast<int64_t>(0.7854 * d * d);
    m_startLayer = startLayer;
}

void SupportCreateGraph::setProgressCallback(ProgressCallback callback, void* context, int begin, int end)
{
    m_callback = callback;
    m_context = context;
    m_progressBegin = begin;
    // createLayerNodes reports the first 20% of this range, and calcIntersectionAndOverhang
    // reports the remaining 80%.
    m_progressRange = end - begin;
}

void SupportCreateGraph::createGraph(const SliceData& slices, support_part_garph_t& graph)
{
    clearPendingLines();
    createLayerNodes(slices, graph);
    // Queue slots exist before overhangs are computed, because addOverhangs defers only pieces
    // whose layer has a slot and builds the rest at once.
    if (m_deferLines)
        m_pendingByLayer.resize(graph.size());
    calcIntersectionAndOverhang(graph);
    removeThinBottomNodes(graph);
    // Pointers are taken only after removal has finished, because erasing from or appending to a
    // layer's queue moves its entries.
    for (auto& layer : m_pendingByLayer)
        for (PendingLines& p : layer) m_pendingList.push_back(&p);
}

void SupportCreateGraph::makeLines(size_t i)
{
    PendingLines& p = *m_pendingList[i];
    MedialAxis axis;
    // The prune length is half of m_reach, and the lines go into the overhang record that the
    // entry points to.
    axis.construct(p.part, static_cast<int>(m_reach * 0.5), p.overhang->lines);
}

void SupportCreateGraph::clearPendingLines()
{
    m_pendingList.clear();
    m_pendingByLayer.clear();
}

// Drops queued centre-line work for a node that is being removed or whose overhangs are rebuilt; a
// layer without a slot has nothing to drop.
void SupportCreateGraph::dropPendingLines(const part_graph_node_t& node)
{
    if (static_cast<size_t>(node.layer) >= m_pendingByLayer.size())
        return;
    auto& layer = m_pendingByLayer[static_cast<size_t>(node.layer)];
    layer.erase(std::remove_if(layer.begin(), layer.end(), [&](const PendingLines& p) { return p.node == &node; }),
                layer.end());
}

// Layers below the start stay empty. Progress counts layers skipped by a negative start as done:
// with start -2, count 10 and 5 layers done, it reports begin + 7 × 0.2 × range / 12.
void SupportCreateGraph::createLayerNodes(const SliceData& slices, support_part_garph_t& graph)
{
    const int count = static_cast<int>(slices.layers.size());
    graph.clear();
    graph.resize(slices.layers.size());
    const int first = std::max(0, m_startLayer);
    if (first >= count)
        return;
    // Each layer fills its own list.
    parallelFor(
        static_cast<size_t>(count - first),
        [&](size_t i) {
            const int layer = first + static_cast<int>(i);
            for (const SliceRecord& record : slices.layers[static_cast<size_t>(layer)].parts) {
                Paths opened;
                // One record can yield several nodes, each with its own bounding box, once the
                // opened outline is split.
                Polygon::offset2AndOptimize(record.polygons, m_outlineOpen, opened, m_a, m_b);
                std::vector<Paths> parts;
                Polygon::split(opened, parts);
                for (Paths& part : parts) {
                    part_graph_node_t node;
                    node.layer = layer;
                    node.modelIndex = record.id;
                    node.box = Polygon::aabb(part);
                    node.polygons = std::move(part);
                    graph[static_cast<size_t>(layer)].push_back(std::move(node));
                }
            }
        },
        [&](size_t done) {
            if (m_callback)
                m_callback(static_cast<int>(static_cast<float>(m_progressBegin) +
                                            static_cast<float>(done + static_cast<size_t>(first - m_startLayer)) *
                                                (0.2f * m_progressRange) / static_cast<float>(count - m_startLayer)),
                           m_context);
        });
}

// rest is the part of the upper node not yet found over lower nodes, and the box test rejects
// distant nodes cheaply. Contact below m_minContactArea counts as none and leaves rest unchanged.
// Otherwise lower's whole outline leaves rest, tiny leftovers are dropped, the remainder is opened
// by m_overhangOpen, and box shrinks so the next lower node is tested only against what is still
// unsupported.
bool SupportCreateGraph::intersectAndDiffLower(Paths& rest, AABB2i& box, const part_graph_node_t& lower,
                                               Paths& contact) const
{
    if (!box.overlaps(lower.box))
        return false;
    Polygon::intersect(rest, lower.polygons, contact);
    Polygon::removeTinyPolygon(contact, m_minContactArea);
    if (contact.empty())
        return false;
    Polygon::difference(rest, lower.polygons, rest);
    Polygon::removeTinyPolygon(rest, m_minOverhangArea);
    if (!rest.empty())
        Polygon::offset2AndOptimize(rest, m_overhangOpen, rest, m_a, m_b);
    box = Polygon::aabb(rest);
    return true;
}

// Each separate contact piece gets its own record, grown by m_reach for the overhang test;
// upper.lowers owns the record, and the lower node keeps its address.
void SupportCreateGraph::addIntersection(part_graph_node_t& upper, part_graph_node_t& lower,
                                         const Paths& contact) const
{
    std::vector<Paths> parts;
    Polygon::split(contact, parts);
    for (Paths& part : parts) {
        part_intersection_t record;
        record.lower = &lower;
        record.upper = &upper;
        Polygon::offset(part, m_reach, record.grownPolygons);
        Polygon::optimizePolygons(record.grownPolygons, m_a, m_b, 179.9f);
        record.polygons = std::move(part);
        upper.lowers.push_back(std::move(record));
        lower.uppers.push_back(&upper.lowers.back());
    }
}

// Only contacts closer than m_a to a piece are subtracted, using their grown outlines. If anything
// is left, the whole piece, not the leftover, is stored as overhang polygons. If nothing is left,
// centre lines replace it, either queued or built at once.
void SupportCreateGraph::addOverhangs(part_graph_node_t& node, const Paths& overhang)
{
    std::vector<Paths> parts;
    Polygon::split(overhang, parts);
    for (Paths& part : parts) {
        Paths rest = part;
        for (const part_intersection_t& contact : node.lowers) {
            if (rest.empty())
                break;
            if (BoostGeo::getPolysPolysDist(rest, contact.polygons) < m_a) {
                Polygon::difference(rest, contact.grownPolygons, rest);
                Polygon::removeTinyPolygon(rest, m_minRemainingArea);
            }
        }
        node.overhangs.emplace_back();
        part_overhang_t& o = node.overhangs.back();
        if (!rest.empty()) {
            o.polygons = std::move(part);
        } else if (m_deferLines && static_cast<size_t>(node.layer) < m_pendingByLayer.size()) {
            m_pendingByLayer[static_cast<size_t>(node.layer)].push_back({&node, &o, std::move(part)});
        } else {
            // The whole rim lies within reach of the contacts it touches: its centre lines.
            MedialAxis axis;
            axis.construct(part, static_cast<int>(m_reach * 0.5), o.lines);
        }
    }
}

void SupportCreateGraph::calcIntersectionAndOverhang(support_part_garph_t& graph)
{
    const int count = static_cast<int>(graph.size());
    // Layer 0 has no layer below, so this pass starts at layer 1 (or at the start layer if that is
    // higher) and gives layer-0 nodes no contacts or overhangs.
    const int bottom = std::max(1, m_startLayer);
    if (bottom >= count)
        return;
    // A layer writes its own nodes' contacts and overhangs and the upper
    // lists of the layer below, and only reads the polygons of that layer, so
    // layers run side by side; each layer keeps its node order. Bottom layers
    // first: overhangs (and their centre lines, the slow part) gather low on
    // a model, and started early they do not hold up the end.
    parallelFor(
        static_cast<size_t>(count - bottom),
        [&](size_t i) {
            const int layer = bottom + static_cast<int>(i);
            auto& below = graph[static_cast<size_t>(layer - 1)];
            for (part_graph_node_t& node : graph[static_cast<size_t>(layer)]) {
                Paths rest = node.polygons;
                AABB2i box = node.box;
                for (part_graph_node_t& lower : below) {
                    Paths contact;
                    if (intersectAndDiffLower(rest, box, lower, contact))
                        addIntersection(node, lower, contact);
                }
                if (!rest.empty())
                    addOverhangs(node, rest);
            }
        },
        [&](size_t done) {
            if (m_callback)
                m_callback(static_cast<int>(static_cast<float>(m_progressBegin) + 0.2f * m_progressRange +
                                            static_cast<float>(done) * (0.8f * m_progressRange) /
                                                static_cast<float>(count - bottom)),
                           m_context);
        });
}

// Depth 1 sums the areas of the nodes directly above, once per contact record, so a node touching
// through two records counts twice. Deeper calls step two layers before recursing, so depth 2 sums
// nodes three layers up and depth 3 sums nodes five layers up.
double SupportCreateGraph::getUpperArea(const part_graph_node_t& node, int depth)
{
    double sum = 0;
    if (depth <= 1) {
        for (const part_intersection_t* u : node.uppers) sum += Polygon::area(u->upper->polygons);
        return sum;
    }
    for (const part_intersection_t* u : node.uppers)
        for (const part_intersection_t* v : u->upper->uppers) sum += getUpperArea(*v->upper, depth - 1);
    return sum;
}

// Subtracts each remaining contact piece rather than the lower nodes' whole outlines; the queued
// lines of the old overhangs are dropped before the list is cleared.
void SupportCreateGraph::recalcOverhangs(part_graph_node_t& node)
{
    Paths rest = node.polygons;
    for (const part_intersection_t& contact : node.lowers) {
        Polygon::difference(rest, contact.polygons, rest);
        Polygon::removeTinyPolygon(rest, m_minOverhangArea);
        Polygon::offset2AndOptimize(rest, m_overhangOpen, rest, m_a, m_b);
    }
    dropPendingLines(node);
    node.overhangs.clear();
    addOverhangs(node, rest);
}

void SupportCreateGraph::removeThinBottomNodes(support_part_garph_t& graph)
{
    const int count = static_cast<int>(graph.size());
    // Layers go upward, so an upper node that has just lost its last contact is itself tested when
    // its layer comes up and can be removed in turn.
    for (int layer = std::max(0, m_startLayer); layer < count; ++layer) {
        auto& nodes = graph[static_cast<size_t>(layer)];
        for (auto it = nodes.begin(); it != nodes.end();) {
            part_graph_node_t& node = *it;
            const float area = static_cast<float>(Polygon::area(node.polygons));
            bool remove = false;
            // Qualifying nodes go when the area above outweighs them 3, 9 or 27 times at depths 1,
            // 2 or 3. Example: a contactless node of area 100 under m_tipArea, with 400 of area
            // directly above, is removed.
            if (node.lowers.empty() && area < static_cast<float>(m_tipArea)) {
                remove = getUpperArea(node, 1) > 3.0 * area || getUpperArea(node, 2) > 9.0 * area ||
                         getUpperArea(node, 3) > 27.0 * area;
            }
            if (!remove) {
                ++it;
                continue;
            }
            // The shape above gets supported instead of this stub.
            for (part_intersection_t* record : node.uppers) {
                part_graph_node_t* upper = record->upper;
                // The matching record is found by address in the upper node's list and erased, and
                // that node's overhangs are rebuilt without it.
                for (auto l = upper->lowers.begin(); l != upper->lowers.end(); ++l)
                    if (&*l == record) {
                        upper->lowers.erase(l);
                        break;
                    }
                recalcOverhangs(*upper);
            }
            dropPendingLines(node);
            it = nodes.erase(it);
        }
    }
}

} // namespace support
