/*
 * Drives support-point placement over the sliced model. makeLayout sets up every stage, builds the
 * part graph, handles existing supports, analyses traction, places points and frees the graph at
 * the end. Without existing supports, the graph's centre-line jobs are left pending, and
 * BackgroundLines runs them on a separate thread while placement proceeds; placement blocks on a
 * node until its jobs are done. Failures from those jobs are rethrown on the calling thread.
 * setProgressCallback splits one progress range across the four stages.
 */
#include "SupportLayoutProj.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "SupportParallel.h"

namespace support {

namespace {
// std::round sends halves away from zero, e.g. 2.5 becomes 3 and −2.5 becomes −3.
int roundHalfAway(double v)
{
    return static_cast<int>(std::round(v));
}

// The deferred centre lines, made on the workers by a thread of their own
// while the calling thread places points (whose own parallel steps then run
// on that thread alone); placement waits for a node's lines before reading
// them.
class BackgroundLines {
  public:
    // The per-node job lists and the pending set are filled before the thread starts and are only
    // read after that. With no jobs there is no thread, and waitFor returns at once.
    explicit BackgroundLines(SupportCreateGraph& graph) : m_graph(graph), m_done(graph.pendingLines(), 0)
    {
        for (size_t i = 0; i < m_done.size(); ++i) {
            m_jobsOf[graph.pendingNode(i)].push_back(i);
            m_pending.insert(graph.pendingOverhang(i));
        }
        if (m_done.empty())
            m_finished = true;
        else
            m_thread = std::thread([this] { run(); });
    }
    // m_stop makes jobs not yet begun return at once, so leaving the scope early, for instance
    // when placement throws, skips the remaining centre lines.
    ~BackgroundLines()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    BackgroundLines(const BackgroundLines&) = delete;
    BackgroundLines& operator=(const BackgroundLines&) = delete;

    bool empty() const { return m_done.empty(); }
    bool pending(const part_overhang_t& overhang) const { return m_pending.count(&overhang) > 0; }
    // A node without jobs returns at once. Otherwise this blocks until all the node's jobs are
    // marked done or the run is over. A finished run that left them undone rethrows the recorded
    // failure, or throws logic_error if there is none.
    void waitFor(const part_graph_node_t& node)
    {
        const auto jobs = m_jobsOf.find(&node);
        if (jobs == m_jobsOf.end())
            return;
        auto made = [&] {
            return std::all_of(jobs->second.begin(), jobs->second.end(),
                               [&](size_t i) { return m_done[i] != 0; });
        };
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_finished || made(); });
        if (made())
            return;
        if (m_failure)
            std::rethrow_exception(m_failure);
        throw std::logic_error("centre lines not made");
    }
    // Rethrows what a job threw.
    void finish()
    {
        // After the join every job has ended, so when this returns without throwing, all centre
        // lines have been made.
        if (m_thread.joinable())
            m_thread.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

  private:
    void run()
    {
        std::exception_ptr failure;
        try {
            // Each job marks itself done under the lock and wakes every waiter; an exception
            // escaping parallelFor is kept for waitFor and finish.
            parallelFor(m_done.size(), [&](size_t i) {
                if (m_stop)
                    return;
                m_graph.makeLines(i);
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_done[i] = 1;
                }
                m_changed.notify_all();
            });
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failure = failure;
            m_finished = true;
        }
        m_changed.notify_all();
    }

    SupportCreateGraph& m_graph;
    // One flag per pending job, indexed as the graph indexes its jobs.
    std::vector<char> m_done; // under the lock
    // Used by waitFor; one node may own several jobs.
    std::unordered_map<const part_graph_node_t*, std::vector<size_t>> m_jobsOf;
    std::unordered_set<const part_overhang_t*> m_pending;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_finished = false; // under the lock
    // The worker writes this under the lock; waitFor reads it under the lock and finish reads it
    // after the join.
    std::exception_ptr m_failure;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
} // namespace

void SupportLayoutProj::setProgressCallback(ProgressCallback callback, void* context, int begin, int end,
                                            bool hasExisting)
{
    // Example with begin 0 and end 100, with existing supports: graph 0–36, existing 38–43,
    // traction 43–75, points 75–100, and 36–38 goes to no stage. Without them: graph 0–35, an
    // empty existing range at 35, traction 35–75, points 75–100.
    const double delta = end - begin;
    int g, e, d, m;
    if (hasExisting) {
        g = roundHalfAway(0.36 * delta + begin);
        e = roundHalfAway(0.02 * delta + g);
        d = roundHalfAway(0.05 * delta + e);
        m = roundHalfAway(0.32 * delta + d);
    } else {
        d = roundHalfAway(0.35 * delta + begin);
        g = e = d;
        m = roundHalfAway(0.4 * delta + d);
    }
    m_createGraph.setProgressCallback(callback, context, begin, g);
    m_procOld.setProgressCallback(callback, context, e, d);
    m_traction.setProgressCallback(callback, context, d, m);
    m_addPoint.setProgressCallback(callback, context, m, end);
}

int SupportLayoutProj::getBottomLayer(const SliceData& slices)
{
    // Returns the first layer with any non-empty part, and 0 also when no layer has one.
    for (size_t k = 0; k < slices.layers.size(); ++k)
        for (const SliceRecord& r : slices.layers[k].parts)
            if (!r.polygons.empty())
                return static_cast<int>(k);
    return 0;
}

std::map<int32_t, int32_t> SupportLayoutProj::getEndLayerMap(const SliceData& slices,
                                                             const SupportParam& param,
                                                             const std::vector<zqmesh::AABB>& modelBoxes)
{
    // Box i goes with part i of layer 0. Only the first min(boxes, parts) pairs get entries, keyed
    // by that part's id, and a repeated id keeps its first value.
    std::map<int32_t, int32_t> ends;
    if (slices.layers.empty() || modelBoxes.empty())
        return ends;
    const auto& records = slices.layers[0].parts;
    for (size_t i = 0; i < modelBoxes.size() && i < records.size(); ++i) {
        // Without bottom support, the end is the layer count.
        int32_t value = static_cast<int32_t>(slices.layers.size());
        if (param.bottomSupport) {
            // Example: bottomThickness 1, min.z 2 and layerHeight 0.05 give 60 layers. A
            // non-finite quotient, as from a zero layer height, gives 0, and the count is capped
            // at 2e9 before the cast.
            const float layers =
                std::roundf((param.bottomThickness + modelBoxes[i].min.z) / param.layerHeight);
            value = std::isfinite(layers) ? std::max(0, static_cast<int32_t>(std::min(layers, 2.0e9f))) : 0;
        }
        ends.emplace(records[i].id, value);
    }
    return ends;
}

void SupportLayoutProj::initVals(const SliceData& slices, const SupportParam& param,
                                 const std::vector<zqmesh::AABB>& modelBoxes)
{
    const int bottom = getBottomLayer(slices);
    const auto ends = getEndLayerMap(slices, param, modelBoxes);
    // Every stage gets the same two tolerances.
    m_areaTolerance = 250;
    m_distanceTolerance = 50;
    m_createGraph.initVals(param, m_areaTolerance, m_distanceTolerance, bottom);
    m_traction.initVals(param, m_areaTolerance, m_distanceTolerance, bottom);
    m_procOld.initVals(param, m_areaTolerance, m_distanceTolerance);
    m_addPoint.initVals(param, m_areaTolerance, m_distanceTolerance, bottom, ends);
}

void SupportLayoutProj::makeLayout(const SliceData& slices, const SupportParam& param,
                                   const std::vector<zqmesh::AABB>& modelBoxes,
                                   std::vector<SupportPath>& paths, const ExistingPoints& existing)
{
    initVals(slices, param, modelBoxes);
    // The centre lines of thin rims are read first by the existing-support
    // step, else only by placement: without existing supports they are made
    // while points are placed, each before placement reaches its node.
    m_createGraph.setDeferLines(existing.empty());
    // Graph building must follow setDeferLines, and BackgroundLines must be built after both,
    // since it reads the jobs the graph recorded.
    m_createGraph.createGraph(slices, m_graph);
    ExistingPoints placed;
    m_procOld.preProcOldSupPoints(m_graph, existing, placed);
    m_procOld.procOldSupPolys(m_graph, placed);
    m_traction.analyzeTraction(m_graph);
    {
        // The scope ends the worker before the pending jobs are cleared; if placement throws, the
        // destructor stops and joins in place of finish.
        BackgroundLines lines(m_createGraph);
        const SupportAddPoint::PendingLines view{[&](const part_overhang_t& o) { return lines.pending(o); },
                                                 [&](const part_graph_node_t& node) { lines.waitFor(node); }};
        // Placement gets no view when nothing is pending.
        m_addPoint.addSupportPoints(m_graph, paths, lines.empty() ? nullptr : &view);
        lines.finish();
    }
    m_createGraph.clearPendingLines();
    // Swapping with an empty graph releases its memory, so the graph is empty between calls.
    support_part_garph_t().swap(m_graph);
}

} // namespace support
