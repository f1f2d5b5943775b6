/*
 * Slices triangle meshes into closed integer outlines per layer. doSlice files each facet under
 * the first and last planes it crosses, then sweeps the layers in contiguous ranges with a sorted
 * set of active facets per mesh. For each layer and mesh, intersectFacets cuts facets into
 * oriented segments and generatePolygons links them through facet neighbours into loops.
 * connectUnclosedPaths joins the leftovers end to end, and sliceMeshLayer cleans the result into
 * the mesh's record. Workers only count finished layers; the calling thread alone invokes the
 * progress callback.
 */
#include "StlSlicer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "PolyOrderFix.h"
#include "SupportPolygon.h"

namespace support {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

constexpr float kStraightAngle = 179.9f;
// Second joining pass: ends closer than 0.05 mm (squared, in units²) meet.
constexpr int64_t kJoinDistance2 = 250000;

// Division rounded toward negative infinity, unlike C++ truncation: floorDiv(-7, 2) first gives q
// = -3; the remainder is nonzero and the signs differ, so the result is -4.
int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Crossing of the plane z with the edge p-q, measured from the lower end.
int64_t crossAt(int64_t pLow, int64_t qHigh, int64_t zLow, int64_t zHigh, int64_t z)
{
    // 128-bit product: hostile coordinates near the int32 limits must not overflow.
    const __int128 num = static_cast<__int128>(qHigh - pLow) * (z - zLow);
    // Linear interpolation along the edge, and integer division truncates toward zero. Example:
    // pLow 0, qHigh 1000, zLow 0, zHigh 200 and z 50 give 1000·50/200 = 250.
    return pLow + static_cast<int64_t>(num / (zHigh - zLow));
}

IntPoint crossing(const Point3i& a, const Point3i& b, int z)
{
    // Both ends are ordered low to high before interpolating, so two facets sharing an edge
    // compute the identical crossing whatever their winding. generatePolygons relies on that exact
    // equality to link segments.
    if (a.z < b.z)
        return IntPoint(crossAt(a.x, b.x, a.z, b.z, z), crossAt(a.y, b.y, a.z, b.z, z));
    return IntPoint(crossAt(b.x, a.x, b.z, a.z, z), crossAt(b.y, a.y, b.z, a.z, z));
}

bool samePoint(const IntPoint& a, const IntPoint& b, bool near)
{
    if (!near)
        return a == b;
    const double dx = static_cast<double>(a.X - b.X);
    const double dy = static_cast<double>(a.Y - b.Y);
    return dx * dx + dy * dy < static_cast<double>(kJoinDistance2);
}

// Per mesh: facets ordered by the first layer that cuts them, for the sweep.
struct MeshSpans {
    std::vector<int32_t> firstLayer; // per facet; -1 when no layer cuts it
    std::vector<int32_t> lastLayer;
    std::vector<int32_t> byStart;    // facet indices grouped by first layer, ascending within a group
    std::vector<size_t> startOffset; // per layer + 1
};

// Counting sort of facets by first cut layer: byStart[startOffset[k] .. startOffset[k+1]) holds
// the facets first cut by plane k.
MeshSpans makeSpans(const TriMesh& mesh, int64_t h, int layers)
{
    MeshSpans s;
    const size_t nf = mesh.facets.size();
    s.firstLayer.assign(nf, -1);
    s.lastLayer.assign(nf, -1);
    s.startOffset.assign(static_cast<size_t>(layers) + 1, 0);
    const int64_t half = h / 2;
    for (size_t f = 0; f < nf; ++f) {
        const auto& v = mesh.facets[f].vertices;
        int64_t zmin = mesh.vertices[v[0]].z, zmax = zmin;
        for (int k = 1; k < 3; ++k) {
            zmin = std::min<int64_t>(zmin, mesh.vertices[v[k]].z);
            zmax = std::max<int64_t>(zmax, mesh.vertices[v[k]].z);
        }
        // Cut by plane k when zmin < k·h + h/2 <= zmax.
        int64_t first = std::max<int64_t>(0, floorDiv(zmin - half, h) + 1);
        int64_t last = std::min<int64_t>(layers - 1, floorDiv(zmax - half, h));
        // With h = 1000, zmin 1200 and zmax 2500 give first = floorDiv(700, 1000) + 1 = 1 and last
        // = floorDiv(2000, 1000) = 2, which are the planes at 1500 and 2500. A facet between two
        // planes gets first > last and is skipped.
        if (first > last)
            continue;
        s.firstLayer[f] = static_cast<int32_t>(first);
        s.lastLayer[f] = static_cast<int32_t>(last);
        ++s.startOffset[static_cast<size_t>(first) + 1];
    }
    // The prefix sum turns counts into start offsets. byStart is filled in ascending facet order,
    // so each group stays sorted.
    for (size_t k = 1; k < s.startOffset.size(); ++k) s.startOffset[k] += s.startOffset[k - 1];
    s.byStart.resize(s.startOffset.back());
    std::vector<size_t> fill(s.startOffset.begin(), s.startOffset.end() - 1);
    for (size_t f = 0; f < nf; ++f)
        if (s.firstLayer[f] >= 0)
            s.byStart[fill[s.firstLayer[f]]++] = static_cast<int32_t>(f);
    return s;
}

} // namespace

StlSlicer::StlSlicer(int areaTolerance, int distanceTolerance)
    : m_areaTolerance(areaTolerance), m_distanceTolerance(distanceTolerance)
{
}

void StlSlicer::setProgressCallback(ProgressCallback callback, void* context, int begin, int end)
{
    m_callback = callback;
    m_context = context;
    m_begin = begin;
    m_end = end;
}

StlSlicer::Segment StlSlicer::instrectFace(const Point3i& a, const Point3i& b, const Point3i& c, int z)
{
    Segment s;
    s.start = crossing(a, b, z);
    s.end = crossing(a, c, z);
    return s;
}

void StlSlicer::intersectFacets(const TriMesh& mesh, const std::vector<int32_t>& facets, int z,
                                std::vector<Segment>& segments, FacetSegmentMap& map)
{
    for (int32_t f : facets) {
        const auto& v = mesh.facets[f].vertices;
        const Point3i* p[3] = {&mesh.vertices[v[0]], &mesh.vertices[v[1]], &mesh.vertices[v[2]]};
        // A vertex exactly on the plane counts as above, matching the half-open rule in makeSpans,
        // so each crossed facet has one vertex alone on its side.
        const bool below[3] = {p[0]->z < z, p[1]->z < z, p[2]->z < z};
        const int nBelow = below[0] + below[1] + below[2];
        if (nBelow == 0 || nBelow == 3)
            continue;
        // The vertex alone on its side; its neighbours follow in the facet's
        // order when it lies above, in reverse order when it lies below.
        const bool aloneBelow = nBelow == 1;
        int ai = 0;
        while (below[ai] != aloneBelow) ++ai;
        const int bi = aloneBelow ? (ai + 2) % 3 : (ai + 1) % 3;
        const int ci = aloneBelow ? (ai + 1) % 3 : (ai + 2) % 3;
        Segment s = instrectFace(*p[ai], *p[bi], *p[ci], z);
        s.facet = f;
        map[f] = static_cast<int32_t>(segments.size());
        segments.push_back(s);
    }
}

bool StlSlicer::makePolygon(const std::vector<Segment>& segments, const std::vector<int32_t>& chain,
                            Paths& polygons) const
{
    if (chain.empty())
        return false;
    Path path;
    path.reserve(chain.size() + 1);
    // The first start is taken, then each end, with consecutive repeats dropped. Fewer than three
    // points is no polygon, and the caller then treats the chain as open.
    path.push_back(segments[chain.front()].start);
    for (int32_t s : chain)
        if (!(segments[s].end == path.back()))
            path.push_back(segments[s].end);
    if (path.size() < 3)
        return false;
    Polygon::optimizePolygon(path, m_areaTolerance, m_distanceTolerance, kStraightAngle);
    polygons.push_back(std::move(path));
    return true;
}

bool StlSlicer::makePolygon(const std::vector<Segment>& segments, const std::vector<std::vector<int32_t>>& chains,
                            const std::vector<ChainRef>& sequence, Paths& polygons) const
{
    Path path;
    auto add = [&](const IntPoint& p) {
        if (path.empty() || !(path.back() == p))
            path.push_back(p);
    };
    // A reversed chain is walked from its last end back through each start, so its points continue
    // from the previous chain.
    for (size_t i = 0; i < sequence.size(); ++i) {
        const auto& chain = chains[sequence[i].chain];
        if (chain.empty())
            continue;
        if (sequence[i].forward) {
            if (path.empty())
                add(segments[chain.front()].start);
            for (int32_t s : chain) add(segments[s].end);
        } else {
            if (path.empty())
                add(segments[chain.back()].end);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) add(segments[*it].start);
        }
    }
    if (path.size() < 3)
        return false;
    Polygon::optimizePolygon(path, m_areaTolerance, m_distanceTolerance, kStraightAngle);
    polygons.push_back(std::move(path));
    return true;
}

void StlSlicer::connectUnclosedPaths(const std::vector<Segment>& segments, std::vector<std::vector<int32_t>>& chains,
                                     Paths& polygons) const
{
    auto headOf = [&](size_t c) { return segments[chains[c].front()].start; };
    auto tailOf = [&](size_t c) { return segments[chains[c].back()].end; };
    // Pass 0 joins only exactly matching ends, and pass 1 retries the chains still uncleared
    // within 0.05 mm. Chains of a closed polygon are cleared, so later passes skip them; chains
    // that never close add no polygon.
    for (int pass = 0; pass < 2; ++pass) {
        const bool near = pass == 1;
        std::vector<bool> used(chains.size(), false);
        for (size_t j = 0; j < chains.size(); ++j) {
            if (chains[j].empty() || used[j])
                continue;
            used[j] = true;
            // The sequence grows at the front for chains attached at the head and at the back for
            // those attached at the tail, so reading it in order walks the joined loop.
            std::deque<ChainRef> sequence{{j, true}};
            IntPoint head = headOf(j);
            IntPoint tail = tailOf(j);
            auto finish = [&]() {
                std::vector<ChainRef> seq(sequence.begin(), sequence.end());
                if (makePolygon(segments, chains, seq, polygons))
                    for (const ChainRef& r : seq) chains[r.chain].clear();
            };
            if (samePoint(head, tail, near)) {
                finish();
                continue;
            }
            // Later chains are scanned once in index order, so a chain that fits only after a
            // later attachment is not revisited in this pass.
            for (size_t g = j + 1; g < chains.size(); ++g) {
                if (chains[g].empty() || used[g])
                    continue;
                const IntPoint gs = headOf(g);
                const IntPoint ge = tailOf(g);
                if (samePoint(ge, head, near)) {
                    sequence.push_front({g, true});
                    head = gs;
                } else if (samePoint(gs, head, near)) {
                    sequence.push_front({g, false});
                    head = ge;
                } else if (samePoint(gs, tail, near)) {
                    sequence.push_back({g, true});
                    tail = ge;
                } else if (samePoint(ge, tail, near)) {
                    sequence.push_back({g, false});
                    tail = gs;
                } else {
                    continue;
                }
                used[g] = true;
                // In pass 1 the near-matched gaps stay in the path as short edges, since
                // makePolygon drops only exact repeats.
                if (samePoint(head, tail, near)) {
                    finish();
                    break;
                }
            }
        }
    }
}

void StlSlicer::generatePolygons(const TriMesh& mesh, const std::vector<Segment>& segments, const FacetSegmentMap& map,
                                 Paths& polygons) const
{
    std::vector<bool> visited(segments.size(), false);
    std::vector<std::vector<int32_t>> unclosed;
    std::vector<int32_t> chain;
    for (size_t s = 0; s < segments.size(); ++s) {
        if (visited[s])
            continue;
        chain.assign(1, static_cast<int32_t>(s));
        visited[s] = true;
        // Each step extends the chain through the neighbour facet whose segment starts exactly
        // where the current one ends. The walk stops on reaching the chain's first segment or
        // running out of matches.
        for (;;) {
            const Segment& t = segments[chain.back()];
            const TriFacet& facet = mesh.facets[t.facet];
            bool extended = false;
            bool closed = false;
            for (int slot = 0; slot < 3 && !extended && !closed; ++slot) {
                const int32_t nf = facet.neighbours[slot];
                if (nf == TriFacet::kNoNeighbour)
                    continue;
                const int32_t u = map[nf];
                if (u < 0 || !(segments[u].start == t.end))
                    continue;
                if (!visited[u]) {
                    visited[u] = true;
                    chain.push_back(u);
                    extended = true;
                } else if (u == chain.front() && makePolygon(segments, chain, polygons)) {
                    closed = true;
                }
            }
            if (closed)
                break;
            // A walk that starts partway along an open run leaves the earlier segments to form
            // another open chain later, and connectUnclosedPaths rejoins them.
            if (!extended) {
                unclosed.push_back(chain);
                break;
            }
        }
    }
    if (unclosed.empty())
        return;
    const size_t before = polygons.size();
    connectUnclosedPaths(segments, unclosed, polygons);
    // PolyOrderFix runs only when joining added at least one polygon.
    if (polygons.size() != before) {
        PolyOrderFix fix;
        fix.fixPointOrder(polygons);
    }
}

void StlSlicer::sliceMeshLayer(const TriMesh& mesh, const std::vector<int32_t>& facets, int z,
                               FacetSegmentMap& map, std::vector<Segment>& segments, SliceRecord& record) const
{
    record.id = mesh.id;
    record.polygons.clear();
    segments.clear();
    intersectFacets(mesh, facets, z, segments, map);
    generatePolygons(mesh, segments, map, record.polygons);
    // Clearing just the entries set for this layer keeps map all -1 without an O(facets) reset, so
    // one map serves every layer.
    for (const Segment& seg : segments) map[seg.facet] = -1;
    Polygon::removeInvalidPath(record.polygons, 3);
    Polygon::union_(record.polygons, record.polygons);
    Polygon::optimizePolygons(record.polygons, m_areaTolerance, m_distanceTolerance, kStraightAngle);
}

void StlSlicer::sliceLayer(const std::vector<TriMesh>& meshes, int z, LayerData& layer)
{
    layer.parts.resize(meshes.size());
    std::vector<Segment> segments;
    for (size_t j = 0; j < meshes.size(); ++j) {
        const TriMesh& mesh = meshes[j];
        std::vector<int32_t> all(mesh.facets.size());
        for (size_t f = 0; f < all.size(); ++f) all[f] = static_cast<int32_t>(f);
        FacetSegmentMap map(mesh.facets.size(), -1);
        sliceMeshLayer(mesh, all, z, map, segments, layer.parts[j]);
    }
}

void StlSlicer::doSlice(const std::vector<TriMesh>& meshes, float layerHeight, SliceData& out)
{
    int32_t zTop = INT32_MIN;
    for (const TriMesh& m : meshes) zTop = std::max(zTop, m.max.z);
    // Converts the layer height to units, so 0.05 mm gives 500. Heights that round to zero or
    // exceed int32 clear the output.
    const int64_t hUnits = std::llround(static_cast<double>(layerHeight) * 10000.0);
    if (meshes.empty() || hUnits <= 0 || hUnits > INT32_MAX) {
        out.layers.clear();
        return;
    }
    const float count = (static_cast<float>(zTop) + 0.5f * static_cast<float>(hUnits)) / static_cast<float>(hUnits);
    // Layers reach the highest mesh top: zTop 100000 (10 mm) with h 500 gives (100000 + 250) / 500
    // = 200.5, so 200 layers. A count below one gives none.
    const int n = count >= 1.0f ? static_cast<int>(std::min(count, static_cast<float>(INT32_MAX / 2))) : 0;
    out.layers.resize(static_cast<size_t>(n));
    if (n == 0)
        return;

    std::vector<MeshSpans> spans;
    spans.reserve(meshes.size());
    size_t work = 0;
    for (const TriMesh& m : meshes) {
        spans.push_back(makeSpans(m, hUnits, n));
        // work counts the facets crossed by at least one layer and sizes the thread pool.
        work += spans.back().byStart.size();
    }

    int threads = m_threads;
    if (threads <= 0) {
        // Small jobs are not worth a thread.
        threads = static_cast<int>(std::thread::hardware_concurrency());
        // Allows at most one thread per four layers, and one per 20000 crossed facets plus one.
        // For example, 8 hardware threads, 200 layers and 50000 facets give min(8, 50, 3) = 3.
        threads = std::min({threads, n / 4, static_cast<int>(work / 20000) + 1});
    }
    // hardware_concurrency may return 0, so the count is clamped to between 1 and n.
    threads = std::max(1, std::min(threads, n));

    std::mutex mutex;
    std::condition_variable cv;
    int done = 0;
    std::exception_ptr failure;
    // Each range owns its maps, segments and active lists. Threads share only the read-only meshes
    // and spans, disjoint entries of out.layers, and the done counter under the mutex.
    auto runRange = [&](int first, int last, bool report) {
        std::vector<FacetSegmentMap> maps(meshes.size());
        for (size_t j = 0; j < meshes.size(); ++j) maps[j].assign(meshes[j].facets.size(), -1);
        std::vector<Segment> segments;
        std::vector<std::vector<int32_t>> active(meshes.size());
        std::vector<int32_t> merged;
        // Seeds the active set with facets that started before the range and still reach its first
        // layer, so a range begun midway holds what a full sweep would hold there.
        for (size_t j = 0; j < meshes.size(); ++j) {
            const MeshSpans& s = spans[j];
            for (size_t f = 0; f < s.firstLayer.size(); ++f)
                if (s.firstLayer[f] >= 0 && s.firstLayer[f] < first && s.lastLayer[f] >= first)
                    active[j].push_back(static_cast<int32_t>(f));
        }
        for (int k = first; k < last; ++k) {
            const int z = static_cast<int>(k * hUnits + hUnits / 2);
            LayerData& layer = out.layers[static_cast<size_t>(k)];
            layer.parts.resize(meshes.size());
            for (size_t j = 0; j < meshes.size(); ++j) {
                const MeshSpans& s = spans[j];
                auto& act = active[j];
                // Drops facets already past their last layer, then merges in those starting at k.
                // Both inputs are sorted by facet index, so segment order matches sliceLayer's
                // full scan and the result is independent of the thread split.
                act.erase(std::remove_if(act.begin(), act.end(), [&](int32_t f) { return s.lastLayer[f] < k; }),
                          act.end());
                merged.clear();
                std::merge(act.begin(), act.end(), s.byStart.begin() + static_cast<long>(s.startOffset[k]),
                           s.byStart.begin() + static_cast<long>(s.startOffset[k + 1]), std::back_inserter(merged));
                act.swap(merged);

                sliceMeshLayer(meshes[j], act, z, maps[j], segments, layer.parts[j]);
            }
            if (report) {
                // Example: begin 0, end 90 and n 200 give 0 + 90·100/200 = 45 after layer 99.
                if (m_callback)
                    m_callback(m_begin + (m_end - m_begin) * (k + 1) / n, m_context);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++done;
            }
            cv.notify_one();
        }
    };

    if (threads == 1) {
        runRange(0, n, true);
        return;
    }
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        // Contiguous ranges are computed in 64 bits: n = 10 over 3 threads gives [0,3), [3,6) and
        // [6,10).
        const int first = static_cast<int>(static_cast<int64_t>(n) * t / threads);
        const int last = static_cast<int>(static_cast<int64_t>(n) * (t + 1) / threads);
        pool.emplace_back([&, first, last] {
            try {
                runRange(first, last, false);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                cv.notify_one();
            }
        });
    }
    // Progress is reported from the calling thread only, one step per layer.
    int reported = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waits until more layers are done or a worker failed. It then reports outside the lock,
        // so a slow callback does not block workers.
        while (reported < n && !failure) {
            cv.wait(lock, [&] { return done > reported || failure; });
            const int target = done;
            lock.unlock();
            for (; reported < target; ++reported)
                if (m_callback)
                    m_callback(m_begin + (m_end - m_begin) * (reported + 1) / n, m_context);
            lock.lock();
        }
    }
    // Every thread is joined before rethrowing, even after a failure, so none outlives the locals
    // it references.
    for (auto& t : pool) t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace support
