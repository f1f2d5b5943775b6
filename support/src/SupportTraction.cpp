#include "SupportTraction.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <queue>
#include <stdexcept>
#include <thread>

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
        for (size_t k = 0; k < contacts; ++k) cutPull(node, *lowers[k], *pulls[i].polygons, i > 0, cut[i][k]);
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

void SupportTraction::cutPull(const part_graph_node_t& node, const part_intersection_t& contact, const Paths& pull,
                              bool clipped, Paths& out) const
{
    if (node.supportedArea.empty()) {
        // An entry inside the contact comes out as it went in: clipping gives
        // back the output of earlier clipping that it does not cut unchanged.
        const auto grid = m_interiors.find(&contact);
        if (clipped && grid != m_interiors.end() && grid->second.holdsInside(pull) &&
            InteriorGrid::isPlainArea(pull))
            out = pull;
        else
            Polygon::intersect(contact.grownPolygons, pull, out);
    } else {
        Paths rest;
        Polygon::difference(pull, node.supportedArea, rest);
        Polygon::intersect(contact.grownPolygons, rest, out);
    }
    Polygon::removeTinyPolygon(out, m_minTractionArea);
}

bool SupportTraction::isChainLayer(const support_part_garph_t& graph, int layer)
{
    const auto& nodes = graph[static_cast<size_t>(layer)];
    return nodes.size() == 1 && nodes.front().lowers.size() == 1 && nodes.front().uppers.size() <= 1;
}

struct SupportTraction::Extras {
    const std::function<void(size_t)>* job = nullptr;
    size_t count = 0;
    size_t next = 0;    // under the chain lock
    int running = 0;    // under the chain lock
};

void SupportTraction::analyzeTraction(support_part_garph_t& graph)
{
    analyzeTraction(graph, {}, 0);
}

void SupportTraction::analyzeTraction(support_part_garph_t& graph, const std::function<void(size_t)>& extra,
                                      size_t extras)
{
    // Grids of the contacts entries reach, built side by side; dropped at the end.
    struct Drop {
        std::unordered_map<const part_intersection_t*, InteriorGrid>& grids;
        ~Drop() { grids.clear(); }
    } drop{m_interiors};
    {
        std::vector<const part_intersection_t*> contacts;
        for (int layer = static_cast<int>(graph.size()) - 1; layer >= std::max(0, m_startLayer); --layer)
            for (const part_graph_node_t& node : graph[static_cast<size_t>(layer)])
                if (!node.uppers.empty())
                    for (const part_intersection_t& contact : node.lowers) contacts.push_back(&contact);
        std::vector<InteriorGrid> grids(contacts.size());
        parallelFor(contacts.size(), [&](size_t i) { grids[i] = InteriorGrid(contacts[i]->grownPolygons); });
        m_interiors.clear();
        for (size_t i = 0; i < contacts.size(); ++i) m_interiors.emplace(contacts[i], std::move(grids[i]));
    }
    Extras pending;
    pending.job = &extra;
    pending.count = extra ? extras : 0;
    const int count = static_cast<int>(graph.size());
    const int bottom = std::max(0, m_startLayer);
    auto report = [&](int layer) {
        if (m_callback)
            m_callback(m_progressBegin + (count - layer) * m_progressRange / (count - m_startLayer), m_context);
    };
    for (int layer = count - 1; layer >= bottom;) {
        // Layers of one node resting on one contact form chains of cuts that
        // run down the layers side by side; any other layer goes node by node.
        int low = layer;
        while (low > bottom && isChainLayer(graph, low) && isChainLayer(graph, low - 1)) --low;
        if (low < layer) {
            cutChain(graph, layer, low, report, pending);
            layer = low - 1;
            continue;
        }
        for (part_graph_node_t& node : graph[static_cast<size_t>(layer)]) cutNode(node, layer);
        report(layer);
        --layer;
    }
    if (pending.next < pending.count) {
        const size_t first = pending.next;
        parallelFor(pending.count - first, [&](size_t i) { extra(first + i); });
    }
}

void SupportTraction::cutChain(support_part_garph_t& graph, int top, int bottom,
                               const std::function<void(int)>& report, Extras& extras) const
{
    // What cutNode does layer by layer, as a set of tasks with their own
    // dependencies: an entry of a layer is cut as soon as the entry it comes
    // from is known, without waiting for the rest of the layer above. Every
    // layer has one node, one contact below and one above (the top layer may
    // have none), so every key has one source: the node's own cross-section,
    // the same key one layer up, or, for the distant key, the larger of the
    // distant candidates in key order.
    const int n = top - bottom + 1;
    auto nodeOf = [&](int layer) -> part_graph_node_t& { return graph[static_cast<size_t>(layer)].front(); };
    static const std::map<int32_t, Paths> kNothing;
    const std::map<int32_t, Paths>& above = nodeOf(top).uppers.empty() ? kNothing : nodeOf(top).uppers.front()->tractions;

    struct Task {
        int layer;
        int32_t key;
        const Paths* input;
        bool distant;
    };
    struct Layer {
        std::map<int32_t, Paths> out; // entries of the contact below
        int open = 0;                 // near and own cuts not finished
        // Distant candidates in key order. Below the top layer there are two
        // sources: the near chain turning distant here, then the distant
        // entry of the layer above; each is known once it has been cut (or
        // has ended) up there.
        std::vector<const Paths*> candidates;
        int sources = 2;
        std::vector<Paths> candidateCuts;
        int candidatesOpen = 0;
        bool distantDone = false;
        bool complete = false;
    };
    std::vector<Layer> layers(static_cast<size_t>(n));
    auto at = [&](int layer) -> Layer& { return layers[static_cast<size_t>(top - layer)]; };

    std::mutex mutex;
    std::condition_variable wake;
    auto later = [](const Task& a, const Task& b) { return a.layer != b.layer ? a.layer < b.layer : a.key > b.key; };
    std::priority_queue<Task, std::vector<Task>, decltype(later)> ready(later);
    int running = 0;
    bool failed = false;
    std::exception_ptr failure;
    int completeDown = top + 1; // every layer from here up is complete
    int reported = top + 1;

    // Everything below runs under the lock.
    auto tryComplete = [&] {
        // A layer is complete when its cuts are done and the layer above is
        // complete (no more entries can reach it).
        while (completeDown - 1 >= bottom) {
            Layer& l = at(completeDown - 1);
            if (l.open > 0 || !l.distantDone)
                return;
            l.complete = true;
            --completeDown;
        }
    };
    auto startDistant = [&](int layer) {
        Layer& l = at(layer);
        l.candidateCuts.assign(l.candidates.size(), Paths());
        for (size_t i = 0; i < l.candidates.size(); ++i)
            if (l.candidates[i]) {
                ++l.candidatesOpen;
                ready.push({layer, static_cast<int32_t>(i), l.candidates[i], true});
            }
        if (l.candidatesOpen == 0)
            l.distantDone = true;
        return l.candidatesOpen == 0;
    };
    // slot 0: the near chain turning distant at `layer`; slot 1: the distant
    // entry of the layer above. A null value: nothing comes from there.
    std::function<void(int, int, const Paths*)> resolveSource = [&](int layer, int slot, const Paths* value) {
        if (layer < bottom)
            return;
        Layer& l = at(layer);
        l.candidates[static_cast<size_t>(slot)] = value;
        if (--l.sources == 0 && startDistant(layer))
            resolveSource(layer - 1, 1, nullptr);
    };
    auto addTask = [&](const Task& t) {
        ++at(t.layer).open;
        ready.push(t);
    };

    for (int layer = top; layer >= bottom; --layer) {
        Layer& l = at(layer);
        if (layer < top)
            l.candidates.assign(2, nullptr);
    }
    // Seeds: every layer's own cross-section and the entries of the contact
    // above the top layer.
    for (int layer = top; layer >= bottom; --layer) addTask({layer, layer, &nodeOf(layer).polygons, false});
    {
        Layer& t = at(top);
        t.sources = 0;
        for (const auto& [key, value] : above) {
            if (key - top >= m_nearRange)
                t.candidates.push_back(&value);
            else
                addTask({top, key, &value, false});
        }
        if (startDistant(top))
            resolveSource(top - 1, 1, nullptr);
    }
    // Near chains that would turn distant in the run but start above it and
    // are not among the top layer's entries.
    for (int layer = top - 1; layer >= bottom; --layer) {
        const int32_t key = layer + m_nearRange;
        if (key > top && above.find(key) == above.end())
            resolveSource(layer, 0, nullptr);
    }

    auto finish = [&](const Task& t, Paths&& x) {
        Layer& l = at(t.layer);
        if (t.distant) {
            l.candidateCuts[static_cast<size_t>(t.key)] = std::move(x);
            if (--l.candidatesOpen > 0)
                return;
            // The first non-empty candidate, replaced by any later larger one.
            Paths* best = nullptr;
            for (Paths& c : l.candidateCuts) {
                if (c.empty())
                    continue;
                if (!best || Polygon::area(c) > Polygon::area(*best))
                    best = &c;
            }
            const Paths* stored = nullptr;
            if (best)
                stored = &l.out.emplace(t.layer + m_nearRange, std::move(*best)).first->second;
            l.candidateCuts.clear();
            l.distantDone = true;
            resolveSource(t.layer - 1, 1, stored);
        } else {
            const Paths* stored = nullptr;
            if (!x.empty())
                stored = &l.out.emplace(t.key, std::move(x)).first->second;
            --l.open;
            // The chain goes on one layer down, near or distant there; one
            // that ends while near will not turn up as a distant candidate.
            const int next = t.layer - 1;
            if (t.key - next >= m_nearRange)
                resolveSource(next, 0, stored);
            else if (stored && next >= bottom)
                addTask({next, t.key, stored, false});
            else if (!stored)
                resolveSource(t.key - m_nearRange, 0, nullptr);
        }
        tryComplete();
    };

    const auto caller = std::this_thread::get_id();
    auto reportDone = [&](std::unique_lock<std::mutex>& lock) {
        while (reported > completeDown) {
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
            if (failed || completeDown <= bottom)
                break;
            // Extra jobs on at most half the threads, so that the chains never
            // wait long for one.
            if (extras.next < extras.count && 2 * (extras.running + 1) <= threads) {
                const size_t i = extras.next++;
                ++extras.running;
                lock.unlock();
                try {
                    (*extras.job)(i);
                } catch (...) {
                    lock.lock();
                    --extras.running;
                    if (!failed)
                        failure = std::current_exception();
                    failed = true;
                    wake.notify_all();
                    break;
                }
                lock.lock();
                --extras.running;
                continue;
            }
            if (ready.empty()) {
                if (running == 0) {
                    failed = true; // cannot happen: every task leads to the bottom
                    failure = std::make_exception_ptr(std::logic_error("traction cuts stalled"));
                    wake.notify_all();
                    break;
                }
                wake.wait(lock);
                continue;
            }
            const Task t = ready.top();
            ready.pop();
            ++running;
            lock.unlock();
            Paths x;
            try {
                part_graph_node_t& node = nodeOf(t.layer);
                cutPull(node, node.lowers.front(), *t.input, t.input != &node.polygons, x);
            } catch (...) {
                lock.lock();
                --running;
                if (!failed)
                    failure = std::current_exception();
                failed = true;
                wake.notify_all();
                break;
            }
            lock.lock();
            --running;
            const size_t queued = ready.size();
            const int completed = completeDown;
            finish(t, std::move(x));
            // This thread takes the next task itself; others are woken for
            // any further new ones, all of them when a layer is complete (the
            // calling thread reports it, the others may be done).
            if (completeDown != completed) {
                wake.notify_all();
            } else {
                for (size_t i = queued + 1; i < ready.size(); ++i) wake.notify_one();
            }
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    {
        std::unique_lock<std::mutex> lock(mutex);
        reportDone(lock);
    }
    // Store the entries, then merge the contacts above each layer as cutNode
    // does after each node.
    for (int layer = top; layer >= bottom; --layer) nodeOf(layer).lowers.front().tractions = std::move(at(layer).out);
    for (int layer = top; layer >= bottom; --layer)
        for (part_intersection_t* up : nodeOf(layer).uppers) mergeTractions(*up, layer + 1);
}
} // namespace support
