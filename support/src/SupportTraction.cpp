#include "SupportTraction.h"

#include <algorithm>
#include <cmath>

#include "SupportParallel.h"

namespace support {

using ClipperLib::Paths;

void SupportTraction::initVals(const SupportParam& param, int, int, int startLayer)
{
    m_minTractionArea = 1000000;
    m_startLayer = startLayer;
    const float range = std::roundf(std::min(std::max(param.space, 5.0f), 10.0f) / param.layerHeight);
    // A zero layer height would make the range infinite; one layer keeps it defined.
    m_nearRange = std::isfinite(range) && range < 1.0e6f ? std::max(1, static_cast<int32_t>(range)) : 1;
    m_fineRange = m_nearRange / 3;
    const int n = m_nearRange - m_fineRange;
    m_table.assign(static_cast<size_t>(std::max(0, n)), 0);
    const int e = static_cast<int>(std::ceil(static_cast<float>(n) / 5.0f));
    int value = 0, position = 0, groupLength = 2, groupStart = 0;
    while (position < n) {
        for (int i = 0; i < groupLength && position < n; ++i) m_table[static_cast<size_t>(position++)] = value;
        value += groupLength;
        if (position - groupStart >= e) {
            value = position;
            groupStart = position;
            ++groupLength;
        }
    }
}

void SupportTraction::setProgressCallback(ProgressCallback callback, void* context, int begin, int end)
{
    m_callback = callback;
    m_context = context;
    m_progressBegin = begin;
    m_progressRange = end - begin;
}

Paths SupportTraction::unsupported(const part_graph_node_t& node, const Paths& polygons)
{
    if (node.supportedArea.empty())
        return polygons;
    Paths rest;
    Polygon::difference(polygons, node.supportedArea, rest);
    return rest;
}

void SupportTraction::addLowersTraction(part_graph_node_t& node, int layer, const Paths& polygons) const
{
    const Paths pull = unsupported(node, polygons);
    for (part_intersection_t& contact : node.lowers) {
        Paths x;
        Polygon::intersect(contact.grownPolygons, pull, x);
        Polygon::removeTinyPolygon(x, m_minTractionArea);
        if (x.empty())
            continue;
        auto it = contact.tractions.find(layer);
        if (it == contact.tractions.end())
            contact.tractions.emplace(layer, std::move(x));
        else
            Polygon::union_(it->second, x, it->second);
    }
}

void SupportTraction::addDistantTraction(part_graph_node_t& node, const Paths& polygons) const
{
    const Paths pull = unsupported(node, polygons);
    const int key = node.layer + m_nearRange;
    for (part_intersection_t& contact : node.lowers) {
        Paths x;
        Polygon::intersect(contact.grownPolygons, pull, x);
        Polygon::removeTinyPolygon(x, m_minTractionArea);
        if (x.empty())
            continue;
        auto it = contact.tractions.find(key);
        if (it == contact.tractions.end())
            contact.tractions.emplace(key, std::move(x));
        else if (Polygon::area(x) > Polygon::area(it->second))
            it->second = std::move(x);
    }
}

void SupportTraction::mergeTractions(part_intersection_t& record, int b) const
{
    if (m_table.empty())
        return;
    auto& entries = record.tractions;
    int holder = -1;
    bool hasHolder = false;
    for (auto it = entries.begin(); it != entries.end();) {
        const int c = it->first;
        if (c - b < m_fineRange) {
            ++it;
            continue;
        }
        const size_t index = std::min(static_cast<size_t>(c - b - m_fineRange), m_table.size() - 1);
        const int bucket = b + m_fineRange + m_table[index];
        if (bucket == c) {
            holder = c;
            hasHolder = true;
            ++it;
            continue;
        }
        if (hasHolder && holder == bucket) {
            Paths& kept = entries[bucket];
            if (Polygon::area(it->second) > Polygon::area(kept))
                kept = std::move(it->second);
        } else {
            entries[bucket] = std::move(it->second);
            holder = bucket;
            hasHolder = true;
        }
        it = entries.erase(it);
    }
}

void SupportTraction::analyzeTraction(support_part_garph_t& graph)
{
    // One pull handed to the node's contacts: its own cross-section, a near
    // entry of a contact above, or a distant one.
    struct Pull {
        int layer;
        bool distant;
        const Paths* polygons;
    };
    const int count = static_cast<int>(graph.size());
    for (int layer = count - 1; layer >= std::max(0, m_startLayer); --layer) {
        for (part_graph_node_t& node : graph[static_cast<size_t>(layer)]) {
            std::vector<Pull> pulls{{layer, false, &node.polygons}};
            for (part_intersection_t* up : node.uppers)
                for (const auto& entry : up->tractions)
                    pulls.push_back({entry.first, entry.first - layer >= m_nearRange, &entry.second});
            // The cuts are independent of each other; they are computed side by
            // side and then stored in the order the pulls come in. A pull equal
            // to an earlier one (chains cut down to the same contact) is cut
            // once; the largest pulls start first, so that no long cut is left
            // for the end of the layer.
            const size_t contacts = node.lowers.size();
            std::vector<std::vector<Paths>> cut(pulls.size(), std::vector<Paths>(contacts));
            std::vector<const part_intersection_t*> lowers;
            for (const part_intersection_t& c : node.lowers) lowers.push_back(&c);
            std::vector<size_t> sameAs(pulls.size());
            std::vector<std::pair<size_t, size_t>> work; // (points, pull)
            for (size_t i = 0; i < pulls.size(); ++i) {
                sameAs[i] = i;
                for (size_t e = 0; e < i; ++e)
                    if (sameAs[e] == e && *pulls[e].polygons == *pulls[i].polygons) {
                        sameAs[i] = e;
                        break;
                    }
                if (sameAs[i] == i) {
                    size_t points = 0;
                    for (const auto& path : *pulls[i].polygons) points += path.size();
                    work.emplace_back(points, i);
                }
            }
            std::stable_sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            parallelFor(work.size(), [&](size_t w) {
                const size_t i = work[w].second;
                const Paths* pull = pulls[i].polygons;
                Paths rest;
                if (!node.supportedArea.empty()) {
                    rest = unsupported(node, *pull);
                    pull = &rest;
                }
                for (size_t k = 0; k < contacts; ++k) {
                    Polygon::intersect(lowers[k]->grownPolygons, *pull, cut[i][k]);
                    Polygon::removeTinyPolygon(cut[i][k], m_minTractionArea);
                }
            });
            for (size_t i = 0; i < pulls.size(); ++i)
                if (sameAs[i] != i)
                    cut[i] = cut[sameAs[i]];
            for (size_t i = 0; i < pulls.size(); ++i) {
                size_t k = 0;
                for (part_intersection_t& contact : node.lowers) {
                    Paths& x = cut[i][k++];
                    if (x.empty())
                        continue;
                    const int key = pulls[i].distant ? node.layer + m_nearRange : pulls[i].layer;
                    auto it = contact.tractions.find(key);
                    if (it == contact.tractions.end())
                        contact.tractions.emplace(key, std::move(x));
                    else if (!pulls[i].distant)
                        Polygon::union_(it->second, x, it->second);
                    else if (Polygon::area(x) > Polygon::area(it->second))
                        it->second = std::move(x);
                }
            }
            for (part_intersection_t* up : node.uppers) mergeTractions(*up, layer + 1);
        }
        if (m_callback)
            m_callback(m_progressBegin + (count - layer) * m_progressRange / (count - m_startLayer), m_context);
    }
}

} // namespace support
