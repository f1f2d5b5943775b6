// The support editing hover on a 200,000-triangle sphere (radius 20 mm, its
// bottom 5 mm over the plate) seen from below: mouseMoveForSupport with the
// preview and the height band, after prepareForSupport, over a sweep of
// cursor points across the sphere. Prints the median and the 95th
// percentile per call (target: a median under 50 ms) and, for the same
// points, the generator's single-support call alone and its share.
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BaseFrame.h"
#include "CommandManager.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "MeshModel.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "SupportGenerator.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;
// Elapsed milliseconds from a to b, as a double.
double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int kWidth = 640;
constexpr int kHeight = 480;

testkit::GlTestContext& context()
{
    // Created once on the first call; the 640 × 480 size must match the viewport set below.
    static testkit::GlTestContext* gl = new testkit::GlTestContext(kWidth, kHeight);
    return *gl;
}

// Centre z = 25 with radius 20 puts the bottom 5 mm above the plate; 500 slices and 201 stacks
// give 2 × 500 × 200 = 200,000 triangles.
std::shared_ptr<graph::MeshModel> sphere()
{
    // 2 x 500 x 200 triangles.
    auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 25}, 20, 500, 201));
    mesh->generateNormal();
    mesh->updateBoundingBox();
    mesh->name() = "sphere";
    return std::make_shared<graph::MeshModel>(mesh);
}

// Takes v by value so the caller's order survives the sort. The index is round(p × (n − 1)): for n
// = 200 and p = 0.95 that is 189.05 + 0.5, cut to 189. An empty input returns 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_SupportHover(benchmark::State& state)
{
    if (!context().isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    graph::Singleton<graph::ShaderManager>::instance()->initialize();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    graph::DataCache* cache = graph::Singleton<graph::DataCache>::instance();
    const zqmesh::Vector3 volume(100, 80, 120);
    scene->initialize(volume);
    scene->addFrame(new graph::BaseFrame(volume, scene));
    scene->setProjectionMode(graph::PROJ_PERSPECTIVE);
    scene->setViewPort(0, 0, kWidth, kHeight);
    scene->setView(graph::VM_BOTTOM);
    // Any model left in the singleton scene is removed before the sphere is added.
    scene->clearModel();
    auto model = sphere();
    scene->addModel(model);
    scene->setRenderMode(graph::RENDER_SUPPORT, true);
    // The support cache is cleared before it is initialized, so cached supports do not carry over
    // into the run.
    cache->clearCachedSupport();
    cache->initCachedSupport();
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    graph::EditManagerImpl edit;
    edit.prepareForSupport(param, nullptr, nullptr);

    // A grid of cursor points over the sphere's disc on the screen.
    const zqmesh::Vector3 c = scene->sceneToViewport(zqmesh::Vector3(0, 0, 25));
    const zqmesh::Vector3 e = scene->sceneToViewport(zqmesh::Vector3(20, 0, 25));
    const float r = std::fabs(e.x - c.x) * 0.95f;
    std::vector<std::pair<int, int>> cursor;
    const int n = 16;
    // A 16 × 16 grid with steps of 2r/15 from -r to r; only points inside the disc are kept, so
    // the corners drop out.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float dx = (2.0f * i / (n - 1) - 1) * r, dy = (2.0f * j / (n - 1) - 1) * r;
            if (dx * dx + dy * dy <= r * r)
                cursor.emplace_back(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy));
        }

    std::vector<double> hover, generator;
    size_t previews = 0;
    for (auto _ : state) {
        // Cleared each iteration, so the figures describe only the last sweep.
        hover.clear();
        generator.clear();
        previews = 0;
        for (const auto& p : cursor) {
            const auto t0 = Clock::now();
            edit.mouseMoveForSupport(p.first, p.second, param, true, true);
            const auto t1 = Clock::now();
            hover.push_back(ms(t0, t1));
            // Counts the calls after which the scene holds a preview support.
            previews += scene->previewSupport() != nullptr;
        }
        // The generator measurement below is excluded from the benchmark's own time.
        state.PauseTiming();
        // The generator alone, at the points the hover picked.
        graph::ModelPtrs models = scene->getModel(true);
        support::ModelInfo info;
        edit.convertModelToModelInfo(models, info, {}, 0.0f);
        for (const auto& p : cursor) {
            graph::PickInfo pick;
            // Points that miss the model, or whose surface normal has z above 0.001, are skipped,
            // so only downward- or sideways-facing points are timed.
            if (!edit.pointPickModel(pick, zqmesh::Vector2(static_cast<float>(p.first), static_cast<float>(p.second)),
                                     false) ||
                pick.normal.z > 0.001f)
                continue;
            const auto t0 = Clock::now();
            auto result = support::SupportGenerator().generateSinglePillarSupport_1(info, {}, pick.point, pick.normal,
                                                                                   param);
            const auto t1 = Clock::now();
            // The result's links are released after t1, so releasing is not counted in the
            // generator time.
            support::releaseLinks(result);
            generator.push_back(ms(t0, t1));
        }
        state.ResumeTiming();
    }
    const double median = percentile(hover, 0.5), p95 = percentile(hover, 0.95);
    const double genMedian = percentile(generator, 0.5);
    state.counters["calls"] = static_cast<double>(hover.size());
    state.counters["previews"] = static_cast<double>(previews);
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["generator_median_ms"] = genMedian;
    std::printf("hover on %zu triangles, %zu cursor points (%zu previews): median %.2f ms, 95th percentile %.2f ms "
                "(target: median < 50 ms); generator alone: median %.2f ms, %.0f%% of the hover median\n",
                model->getModelMesh()->triangleCount(), hover.size(), previews, median, p95, genMedian,
                median > 0 ? 100.0 * genMedian / median : 0.0);
    // The preview, render mode, models and generator state are reset so the singletons do not
    // carry this run into later code.
    scene->setPreviewSupport(nullptr);
    scene->setRenderMode(graph::RENDER_MODEL, true);
    scene->clearModel();
    support::SupportGenerator().clearup();
}

// One iteration is enough, since each iteration already times every cursor point.
BENCHMARK(BM_SupportHover)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
