#include "SupportTraction.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <stdexcept>
#include <thread>

#include "InteriorGrid.h"
#include "RingRuns.h"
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
        for (int i = 0; i < groupLength && position < n; ++i)
            m_table[static_cast<size_t>(position++)] = value;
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

void SupportTraction::store(part_intersection_t& contact, int key, Paths&& x, bool distant)
{
    auto it = contact.tractions.find(key);
    if (it == contact.tractions.end())
        contact.tractions.emplace(key, std::move(x));
    else if (!distant)
        Polygon::union_(it->second, x, it->second);
    else if (Polygon::area(x) > Polygon::area(it->second))
        it->second = std::move(x);
}

void SupportTraction::addLowersTraction(part_graph_node_t& node, int layer, const Paths& polygons) const
{
    for (part_intersection_t& contact : node.lowers) {
        Paths x;
        cutPull(node, contact, polygons, false, x);
        if (!x.empty())
            store(contact, layer, std::move(x), false);
    }
}

void SupportTraction::addDistantTraction(part_graph_node_t& node, const Paths& polygons) const
{
    for (part_intersection_t& contact : node.lowers) {
        Paths x;
        cutPull(node, contact, polygons, false, x);
        if (!x.empty())
            store(contact, node.layer + m_nearRange, std::move(x), true);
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

void SupportTraction::cutNode(part_graph_node_t& node, int layer) const
{
    // One pull handed to the node's contacts: its own cross-section, a near
    // entry of a contact above, or a distant one.
    struct Pull {
        int layer;
        bool distant;
        const Paths* polygons;
    };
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
    for (const part_intersection_t& c : node.lowers)
        lowers.push_back(&c);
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
            for (const auto& path : *pulls[i].polygons)
                points += path.size();
            work.emplace_back(points, i);
        }
    }
    std::stable_sort(work.begin(), work.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    parallelFor(work.size(), [&](size_t w) {
        const size_t i = work[w].second;
        for (size_t k = 0; k < contacts; ++k)
            cutPull(node, *lowers[k], *pulls[i].polygons, false, cut[i][k]);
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
            store(contact, key, std::move(x), pulls[i].distant);
        }
    }
    for (part_intersection_t* up : node.uppers)
        mergeTractions(*up, layer + 1);
}

struct SupportTraction::ContactShape {
    explicit ContactShape(const Paths& polygons) : grid(polygons), runs(polygons), plain(runs.plain()) {}

    InteriorGrid grid;
    RingRuns runs;
    bool plain;
};

bool SupportTraction::cutPull(const part_graph_node_t& node, const part_intersection_t& contact,
                              const Paths& pull, bool plain, Paths& out) const
{
    if (!node.supportedArea.empty()) {
        Paths rest;
        Polygon::difference(pull, node.supportedArea, rest);
        Polygon::intersect(contact.grownPolygons, rest, out);
        Polygon::removeTinyPolygon(out, m_minTractionArea);
        return false;
    }
    // Clipping a plain area to one that holds it gives the same rings: a
    // plain pull inside its contact, or a plain contact inside its pull, is
    // the cut without the clipper. (Where a ring starts and the order of the
    // rings may differ from the clipper's choice; what reads the entries
    // reads areas and clips again, so the result is the same.)
    const auto shape = m_contactShapes.find(&contact);
    bool done = false;
    if (shape != m_contactShapes.end()) {
        const ContactShape& c = *shape->second;
        if (c.grid.holdsInside(pull)) {
            if (plain || RingRuns(pull).plain()) {
                out = pull;
                done = true;
            }
        } else {
            const RingRuns runs(pull);
            if (runs.strictlyInside(c.runs)) {
                if (plain || runs.plain()) {
                    out = pull;
                    done = true;
                }
            } else if (c.plain && c.runs.strictlyInside(runs)) {
                out = contact.grownPolygons;
                done = true;
            }
        }
    }
    if (!done)
        Polygon::intersect(contact.grownPolygons, pull, out);
    Polygon::removeTinyPolygon(out, m_minTractionArea);
    return done;
}

bool SupportTraction::isChainLayer(const support_part_garph_t& graph, int layer)
{
    const auto& nodes = graph[static_cast<size_t>(layer)];
    return nodes.size() == 1 && nodes.front().lowers.size() == 1 && nodes.front().uppers.size() <= 1;
}

void SupportTraction::analyzeTraction(support_part_garph_t& graph)
{
    // The contacts entries reach, prepared side by side; dropped at the end.
    struct Drop {
        std::unordered_map<const part_intersection_t*, std::shared_ptr<ContactShape>>& shapes;
        ~Drop() { shapes.clear(); }
    } drop{m_contactShapes};
    {
        std::vector<const part_intersection_t*> contacts;
        for (int layer = static_cast<int>(graph.size()) - 1; layer >= std::max(0, m_startLayer); --layer)
            for (const part_graph_node_t& node : graph[static_cast<size_t>(layer)])
                if (!node.uppers.empty())
                    for (const part_intersection_t& contact : node.lowers)
                        contacts.push_back(&contact);
        std::vector<std::shared_ptr<ContactShape>> shapes(contacts.size());
        parallelFor(contacts.size(), [&](size_t i) {
            shapes[i] = std::make_shared<ContactShape>(contacts[i]->grownPolygons);
        });
        m_contactShapes.clear();
        for (size_t i = 0; i < contacts.size(); ++i)
            m_contactShapes.emplace(contacts[i], std::move(shapes[i]));
    }
    const int count = static_cast<int>(graph.size());
    const int bottom = std::max(0, m_startLayer);
    auto report = [&](int layer) {
        if (m_callback)
            m_callback(m_progressBegin + (count - layer) * m_progressRange / (count - m_startLayer),
                       m_context);
    };
    for (int layer = count - 1; layer >= bottom;) {
        // Layers of one node resting on one contact form chains of cuts that
        // run down the layers side by side; any other layer goes node by node.
        int low = layer;
        while (low > bottom && isChainLayer(graph, low) && isChainLayer(graph, low - 1))
            --low;
        if (low < layer) {
            cutChain(graph, layer, low, report);
            layer = low - 1;
            continue;
        }
        for (part_graph_node_t& node : graph[static_cast<size_t>(layer)])
            cutNode(node, layer);
        report(layer);
        --layer;
    }
}

void SupportTraction::cutChain(support_part_garph_t& graph, int top, int bottom,
                               const std::function<void(int)>& report) const
{
    // What cutNode does layer by layer, cut along the chains instead. Every
    // layer has one node, one contact below and one above (the top layer may
    // have none), so a near key is one chain of cuts running down the layers,
    // each cut needing only the one before; a thread follows a chain to its
    // end by itself. The distant entry of a layer is the larger of two
    // candidates cut in key order: the near chain turning distant there, and
    // the distant entry of the layer above; whichever thread supplies the last
    // of them cuts them and goes on down as far as the candidates are known.
    const int n = top - bottom + 1;
    const int range = m_nearRange;
    auto nodeOf = [&](int layer) -> part_graph_node_t& { return graph[static_cast<size_t>(layer)].front(); };
    static const std::map<int32_t, Paths> kNothing;
    const std::map<int32_t, Paths>& above =
        nodeOf(top).uppers.empty() ? kNothing : nodeOf(top).uppers.front()->tractions;

    // Entries of each layer's contact below: near ones by key - layer, then
    // the distant one. A slot is written by one thread only and read by
    // others after the lock has handed it over.
    const size_t width = static_cast<size_t>(range) + 1;
    std::vector<Paths> slots(static_cast<size_t>(n) * width);
    std::vector<char> filled(slots.size(), 0);
    auto slotOf = [&](int layer, int32_t key) {
        return static_cast<size_t>(top - layer) * width + static_cast<size_t>(std::min(key - layer, range));
    };

    struct Distant {
        // Candidates in key order. Below the top layer: slot 0 the near
        // chain turning distant here, slot 1 the distant entry of the layer
        // above; null when nothing comes from there.
        std::vector<const Paths*> candidates;
        int sources = 2;
    };
    std::vector<Distant> distant(static_cast<size_t>(n));
    auto at = [&](int layer) -> Distant& { return distant[static_cast<size_t>(top - layer)]; };
    for (int layer = top - 1; layer >= bottom; --layer)
        at(layer).candidates.assign(2, nullptr);

    struct Chain {
        int layer;
        int32_t key;
        const Paths* input;
    };
    std::vector<Chain> chains;
    Distant& first = at(top);
    first.sources = 0;
    for (const auto& [key, value] : above) {
        if (key - top >= range)
            first.candidates.push_back(&value);
        else
            chains.push_back({top, key, &value});
    }
    for (int layer = top; layer >= bottom; --layer)
        chains.push_back({layer, layer, &nodeOf(layer).polygons});

    std::mutex mutex;
    bool failed = false;
    std::exception_ptr failure;
    size_t nextChain = 0;
    int decidedDown = top + 1; // every distant entry from here up is decided
    int reported = top + 1;

    // Under the lock, which it lets go while cutting.
    auto decide = [&](int layer, std::unique_lock<std::mutex>& lock) {
        for (;;) {
            Distant& d = at(layer);
            lock.unlock();
            std::vector<Paths> cuts(d.candidates.size());
            part_graph_node_t& node = nodeOf(layer);
            for (size_t i = 0; i < d.candidates.size(); ++i)
                if (d.candidates[i])
                    cutPull(node, node.lowers.front(), *d.candidates[i], false, cuts[i]);
            // The first non-empty candidate, replaced by any later larger one.
            Paths* best = nullptr;
            for (Paths& c : cuts) {
                if (c.empty())
                    continue;
                if (!best || Polygon::area(c) > Polygon::area(*best))
                    best = &c;
            }
            const Paths* stored = nullptr;
            const size_t slot = slotOf(layer, layer + range);
            if (best) {
                slots[slot] = std::move(*best);
                filled[slot] = 1;
                stored = &slots[slot];
            }
            lock.lock();
            decidedDown = layer;
            if (--layer < bottom)
                return;
            Distant& below = at(layer);
            below.candidates[1] = stored;
            if (--below.sources > 0)
                return;
        }
    };
    // slot 0 of `layer`: the near chain turning distant there.
    auto resolveNear = [&](int layer, const Paths* value, std::unique_lock<std::mutex>& lock) {
        if (layer < bottom)
            return;
        Distant& d = at(layer);
        d.candidates[0] = value;
        if (--d.sources == 0)
            decide(layer, lock);
    };

    {
        std::unique_lock<std::mutex> lock(mutex);
        decide(top, lock);
        // Near chains that would turn distant in the run but start above it
        // and are not among the top layer's entries.
        for (int layer = top - 1; layer >= bottom; --layer) {
            const int32_t key = layer + range;
            if (key > top && above.find(key) == above.end())
                resolveNear(layer, nullptr, lock);
        }
    }

    // One chain, down to where it ends; outside the lock.
    auto follow = [&](Chain c, std::unique_lock<std::mutex>& lock) {
        const Paths* input = c.input;
        bool plain = false;
        for (int layer = c.layer;; --layer) {
            part_graph_node_t& node = nodeOf(layer);
            const size_t slot = slotOf(layer, c.key);
            plain = cutPull(node, node.lowers.front(), *input, plain, slots[slot]);
            const Paths* stored = nullptr;
            if (!slots[slot].empty()) {
                filled[slot] = 1;
                stored = &slots[slot];
            }
            // The chain goes on one layer down, near or distant there; one
            // that ends while near will not turn up as a distant candidate.
            const int next = layer - 1;
            if (c.key - next >= range) {
                lock.lock();
                resolveNear(next, stored, lock);
                lock.unlock();
                return;
            }
            if (stored && next >= bottom) {
                input = stored;
                continue;
            }
            if (!stored) {
                lock.lock();
                resolveNear(c.key - range, nullptr, lock);
                lock.unlock();
            }
            return;
        }
    };

    const auto caller = std::this_thread::get_id();
    auto reportDone = [&](std::unique_lock<std::mutex>& lock) {
        while (reported > decidedDown) {
            --reported;
            const int layer = reported;
            lock.unlock();
            report(layer);
            lock.lock();
        }
    };
    const int threads = static_cast<int>(std::max(1u, parallelThreads()));
    parallelFor(static_cast<size_t>(threads), [&](size_t) {
        const bool isCaller = std::this_thread::get_id() == caller;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (isCaller)
                reportDone(lock);
            if (failed || nextChain == chains.size())
                break;
            const size_t job = nextChain++;
            lock.unlock();
            try {
                follow(chains[job], lock);
            } catch (...) {
                if (!lock.owns_lock())
                    lock.lock();
                if (!failed)
                    failure = std::current_exception();
                failed = true;
                break;
            }
            lock.lock();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (decidedDown > bottom)
            throw std::logic_error("traction cuts stalled"); // cannot happen: every chain leads to the bottom
        reportDone(lock);
    }
    // Store the entries, then merge the contacts above each layer as cutNode
    // does after each node; every layer on its own.
    parallelFor(static_cast<size_t>(n), [&](size_t i) {
        const int layer = top - static_cast<int>(i);
        std::map<int32_t, Paths> out;
        for (int32_t offset = 0; offset <= range; ++offset) {
            const size_t slot = slotOf(layer, layer + offset);
            if (filled[slot])
                out.emplace(layer + offset, std::move(slots[slot]));
        }
        nodeOf(layer).lowers.front().tractions = std::move(out);
    });
    parallelFor(static_cast<size_t>(n), [&](size_t i) {
        const int layer = top - static_cast<int>(i);
        for (part_intersection_t* up : nodeOf(layer).uppers)
            mergeTractions(*up, layer + 1);
    });
}
} // namespace support
