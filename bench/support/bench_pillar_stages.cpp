// The pillar stages on up to 2,000 tips under a 200,000-triangle roof with a
// block below part of it (0.1 mm layers, Y joining and cross links on): the
// time of each stage, in milliseconds, per tip count. The tips keep one
// spacing, so more tips cover more of the roof; a stage whose pair searches
// are local grows about linearly, a quadratic one 16 times from 500 to 2,000.
// The "x500" counters of the 2,000-tip run give that growth for each stage.
// Run with --benchmark_counters_tabular=true.
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Mesh.h"
#include "ModelObstacles.h"
#include "ModelSliceData.h"
#include "PillarSupport.h"
#include "SupportCombination.h"
#include "SupportLink.h"
#include "SupportNormal.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using support::SupportPath;
using support::SupportPoint;

double roofUnderside(double x, double y) { return 20.0 + 0.6 * std::sin(x / 6.0) * std::cos(y / 4.5); }

// A 100 × 100 mm plate: wavy underside and flat top on an n × n grid, closed
// by side walls. 4·(n−1)² + 8·(n−1) triangles.
std::shared_ptr<zqmesh::Mesh> makeRoof(int n)
{
    auto m = std::make_shared<zqmesh::Mesh>("roof");
    auto& v = m->vertices();
    auto& idx = m->indices();
    const double step = 100.0 / (n - 1);
    for (int layer = 0; layer < 2; ++layer)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const double x = i * step, y = j * step;
                v.emplace_back(float(x), float(y), float(layer == 0 ? roofUnderside(x, y) : 24.0));
            }
    auto id = [n](int layer, int i, int j) { return uint32_t(layer * n * n + j * n + i); };
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            // Underside facing down, top facing up.
            idx.insert(idx.end(), {id(0, i, j), id(0, i, j + 1), id(0, i + 1, j + 1)});
            idx.insert(idx.end(), {id(0, i, j), id(0, i + 1, j + 1), id(0, i + 1, j)});
            idx.insert(idx.end(), {id(1, i, j), id(1, i + 1, j + 1), id(1, i, j + 1)});
            idx.insert(idx.end(), {id(1, i, j), id(1, i + 1, j), id(1, i + 1, j + 1)});
        }
    auto wall = [&](uint32_t a0, uint32_t a1) {
        // a0 → a1 along the rim with the outside on the right of the underside walk.
        const uint32_t b0 = a0 + uint32_t(n * n), b1 = a1 + uint32_t(n * n);
        idx.insert(idx.end(), {a0, a1, b1});
        idx.insert(idx.end(), {a0, b1, b0});
    };
    for (int i = 0; i + 1 < n; ++i) {
        wall(id(0, i, 0), id(0, i + 1, 0));
        wall(id(0, i + 1, n - 1), id(0, i, n - 1));
        wall(id(0, 0, i + 1), id(0, 0, i));
        wall(id(0, n - 1, i), id(0, n - 1, i + 1));
    }
    m->generateNormal();
    m->updateBoundingBox();
    return m;
}

std::shared_ptr<zqmesh::Mesh> makeBlock(float x0, float y0, float x1, float y1, float z1)
{
    auto m = std::make_shared<zqmesh::Mesh>("block");
    for (int i = 0; i < 8; ++i)
        m->vertices().emplace_back((i & 1) ? x1 : x0, (i & 2) ? y1 : y0, (i & 4) ? z1 : 0.0f);
    m->indices() = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    m->generateNormal();
    m->updateBoundingBox();
    return m;
}

support::SupportParam params()
{
    support::SupportParam p;
    p.layerHeight = 0.1f;
    p.reserved = false;
    p.yConnection = true;
    p.linkPosts = true;
    p.exteriorSupport = false;
    return p;
}

struct World {
    std::shared_ptr<zqmesh::Mesh> roof = makeRoof(224);
    std::shared_ptr<zqmesh::Mesh> block = makeBlock(60, 0, 100, 100, 6);
    support::ModelInfo models;
    support::ModelSliceData data;

    World()
    {
        for (auto& mesh : {roof, block}) {
            support::MeshInfo e;
            e.model = {mesh, zqmesh::Matrix4::identity};
            e.aabb = mesh->box();
            models.meshes.push_back(e);
        }
        models.aabb = roof->box();
        data.sliceModel(models, params(), nullptr, nullptr, 0, 98);
        data.optimizeData(params(), nullptr, nullptr, 99, 100);
    }
};

std::vector<SupportPath> tips(int count);

World& world()
{
    static World* w = [] {
        auto* made = new World;
        // One full run first: the slice cache grows its offset outlines on
        // first use and keeps them, as it does between generations.
        std::vector<SupportPath> paths = tips(2000);
        support::SupportNormal().generatePathNormal(paths, made->models, params());
        std::vector<support::PathNodePtr> out;
        support::PillarSupport(&made->data).generatePaths(out, paths, params(), nullptr, nullptr, 0, 100);
        support::SupportLink::releaseConnections(out);
        return made;
    }();
    return *w;
}

// Tips 2 mm apart on a square patch of the underside, about `count` of them.
std::vector<SupportPath> tips(int count)
{
    const int side = int(std::ceil(std::sqrt(double(count))));
    std::vector<SupportPath> out;
    for (int j = 0; j < side && int(out.size()) < count; ++j)
        for (int i = 0; i < side && int(out.size()) < count; ++i) {
            const double x = 5.0 + 2.0 * i, y = 5.0 + 2.0 * j;
            SupportPath p;
            p.points = {SupportPoint{std::llround(x * 1e4), std::llround(y * 1e4), int(roofUnderside(x, y) / 0.1)}};
            p.id = 0;
            out.push_back(p);
        }
    return out;
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::map<int, std::map<std::string, double>> g_times;

void BM_PillarStages(benchmark::State& state)
{
    World& w = world();
    const int count = int(state.range(0));
    const support::SupportParam p = params();
    std::map<std::string, double> sum;
    size_t pillars = 0, branches = 0, links = 0;
    for (auto _ : state) {
        std::vector<SupportPath> paths = tips(count);
        auto t = Clock::now();
        support::SupportNormal().generatePathNormal(paths, w.models, p);
        sum["normals"] += msSince(t);

        support::PillarSupport pillar(&w.data);
        std::vector<support::PathNodePtr> none;
        pillar.generatePaths(none, {}, p, nullptr, nullptr, 0, 100); // tip and base heights
        t = Clock::now();
        pillar.makeSupportTop(paths, p, 0, 100);
        pillar.makeSupportPath(paths, p, 0, 100);
        sum["descent"] += msSince(t);

        std::vector<SupportPath> ys;
        t = Clock::now();
        support::SupportCombination(&w.data, p).combinateSupports(paths, ys, 25.0f, nullptr, nullptr, 0, 100);
        sum["yjoin"] += msSince(t);

        t = Clock::now();
        pillar.makeSupportBase(paths, p, 0, 100);
        pillar.removeAttachedSupport(paths, p, 0, 100);
        support::PillarSupport::removeSamePoints(paths);
        sum["base"] += msSince(t);

        std::vector<support::PathNodePtr> nodes, out;
        for (const auto& path : paths)
            if (path.points.size() >= 2)
                nodes.push_back(std::make_shared<support::PathNode>(path));
        t = Clock::now();
        support::SupportLink link;
        link.init(&w.data, p);
        link.linkSupports(nodes, out);
        sum["links"] += msSince(t);

        pillars = nodes.size();
        branches = ys.size();
        links = out.size() - nodes.size();
        support::SupportLink::releaseConnections(out);
        benchmark::DoNotOptimize(out.data());
    }
    const double n = double(state.iterations());
    double total = 0;
    for (auto& s : sum) {
        s.second /= n;
        total += s.second;
        state.counters[s.first + "_ms"] = s.second;
    }
    state.counters["total_ms"] = total;
    state.counters["pillars"] = double(pillars);
    state.counters["branches"] = double(branches);
    state.counters["links"] = double(links);
    state.counters["triangles"] = double(w.roof->triangleCount() + w.block->triangleCount());
    sum["total"] = total;
    g_times[count] = sum;
    if (count == 2000 && g_times.count(500))
        for (const auto& s : sum) state.counters[s.first + "_x500"] = s.second / g_times[500][s.first];
}
BENCHMARK(BM_PillarStages)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The normal stage's question answered over every triangle, for scale.
void BM_NormalsOverAllTriangles(benchmark::State& state)
{
    World& w = world();
    std::vector<zqmesh::Vector3> vertices = w.roof->vertices();
    const std::vector<SupportPath> paths = tips(int(state.range(0)));
    for (auto _ : state) {
        int hits = 0;
        for (const auto& path : paths) {
            const auto& q = path.points[0];
            zqmesh::Vector3 hit, normal;
            hits += support::SupportNormal::pointPick(
                zqmesh::Vector3(float(q.X / 1e4), float(q.Y / 1e4), float(q.layer) * 0.1f), w.roof, vertices, 1.0f,
                hit, normal);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_NormalsOverAllTriangles)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

namespace {

// The exact obstacle tests on their own: the plan grid of a 500,000-triangle
// sphere's triangles, built once per generation (build_ms, the mean of the
// runs after the first; first_build_ms in fresh memory), then one post's column query and
// one foot's solid test per tip (queries_ms).
void BM_ObstacleGrid(benchmark::State& state)
{
    auto im = testkit::uvSphere({0, 0, 25}, 20, 500, 501);
    auto mesh = testkit::toMesh<zqmesh::Mesh>(im);
    support::ModelInfo models;
    support::MeshInfo entry;
    entry.model = {mesh, zqmesh::Matrix4::identity};
    models.meshes.push_back(entry);
    double build = 0, queries = 0, first = -1;
    const int tips = int(state.range(0));
    // One object for all runs, as the slice cache keeps it: its arrays are
    // refilled. The first build meets fresh memory.
    support::ModelObstacles obstacles;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        obstacles.build(models);
        const auto t1 = std::chrono::steady_clock::now();
        const bool firstRun = first < 0;
        if (firstRun)
            first = std::chrono::duration<double, std::milli>(t1 - t0).count();
        int hits = 0;
        for (int i = 0; i < tips; ++i) {
            // Posts under the lower half, just outside the sphere.
            const double a = 6.283185 * i / tips, r = 12.0 + 6.0 * (i % 7) / 7.0;
            const double x = r * std::cos(a), y = r * std::sin(a);
            const double z = 25.0 - std::sqrt(400.0 - r * r) - 2.0;
            support::ModelObstacles::Point hit;
            hits += obstacles.columnHit(x, y, 1.005, z, hit);
            using D = support::ModelObstacles::Disc;
            hits += obstacles.solidClear(D{{x, y, z}, {0, 0, 1}, 1.0}, D{{x, y, z - 1.9}, {0, 0, 1}, 0.3}, 0.005);
        }
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(hits);
        if (!firstRun)
            build += std::chrono::duration<double, std::milli>(t1 - t0).count();
        queries += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["first_build_ms"] = first;
    state.counters["build_ms"] = build / double(state.iterations() - 1);
    state.counters["queries_ms"] = queries / state.iterations();
    state.counters["triangles"] = double(mesh->triangleCount());
}
BENCHMARK(BM_ObstacleGrid)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
