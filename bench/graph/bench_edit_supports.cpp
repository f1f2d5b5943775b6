// Automatic supports for a 100,000-triangle sphere (radius 20 mm) raised
// 5 mm: the generator's time, the conversion of its result into scene
// supports and the recording step (lift and attach, one undo step). Reports
// (conversion + recording) / generator, which is to stay under 0.1.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "CommandManager.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "MeshModel.h"
#include "Scene.h"
#include "SupportCommand.h"
#include "ShaderManager.h"
#include "SupportGenerator.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;
// Seconds from a to b, as a double.
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

testkit::GlTestContext& context()
{
    // Heap-allocated and never deleted, so the one context stays alive through every run until the
    // process ends.
    static testkit::GlTestContext* gl = new testkit::GlTestContext(640, 480);
    return *gl;
}

std::shared_ptr<graph::MeshModel> sphere()
{
    // 2 x 250 x 200 triangles, bottom at 5 mm.
    auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 25}, 20, 250, 201));
    mesh->generateNormal();
    mesh->updateBoundingBox();
    mesh->name() = "sphere";
    return std::make_shared<graph::MeshModel>(mesh);
}

void BM_AutomaticSupports(benchmark::State& state)
{
    // Without a valid OpenGL context the benchmark is skipped before any singleton is touched.
    if (!context().isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    graph::Singleton<graph::ShaderManager>::instance()->initialize();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    graph::DataCache* cache = graph::Singleton<graph::DataCache>::instance();
    graph::CommandManager* history = graph::Singleton<graph::CommandManager>::instance();
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    param.raiseHeight = 5.0f;
    double generator = 0, conversion = 0, recording = 0;
    size_t supports = 0;
    for (auto _ : state) {
        // Untimed setup: the history and the scene are emptied and a fresh sphere is added, so
        // every iteration starts from the same state.
        state.PauseTiming();
        history->clearAllCommand();
        scene->clearModel();
        auto model = sphere();
        scene->addModel(model);
        scene->setRenderMode(graph::RENDER_SUPPORT, true);
        cache->clearCachedSupport();
        cache->initCachedSupport();
        graph::EditManagerImpl edit;
        edit.prepareForSupport(param, nullptr, nullptr);
        graph::ModelPtrs models = cache->sceneModels();
        support::ModelInfo info;
        // The models are turned into the generator's input, lifted by the same 5 mm raise height.
        edit.convertModelToModelInfo(models, info, models, param.raiseHeight);
        state.ResumeTiming();

        const auto t0 = Clock::now();
        std::vector<std::vector<support::SupportStructurePtr>> result;
        support::SupportGenerator().generateSupport(result, {0}, info, param, {}, nullptr, nullptr);
        const auto t1 = Clock::now();
        graph::SupportPtrs out;
        edit.convertSupport(out, result, models, param);
        // Releasing the generator's links falls between t1 and t2, so it counts as conversion.
        support::releaseLinks(result);
        const auto t2 = Clock::now();
        // What addSupport records for a generation of `models`.
        cache->setSupportParam(param);
        const auto t3 = Clock::now();
        // The recording time is this one call, which runs the command and adds it to the history
        // as a single undo step.
        history->callCommand(new graph::SupportAddCommand(out, models, true), true);
        const auto t4 = Clock::now();
        generator += seconds(t0, t1);
        conversion += seconds(t1, t2);
        recording += seconds(t3, t4);
        supports = out.size();
        // With UseManualTime, the reported time is generator + conversion + recording; the
        // support-parameter step is left out.
        state.SetIterationTime(seconds(t0, t2) + seconds(t3, t4));
    }
    // The totals are divided by the iteration count (3) to give means per run.
    const double n = static_cast<double>(state.iterations());
    state.counters["supports"] = static_cast<double>(supports);
    state.counters["generator_ms"] = generator / n * 1e3;
    state.counters["conversion_ms"] = conversion / n * 1e3;
    state.counters["recording_ms"] = recording / n * 1e3;
    // A ratio of totals, which equals the ratio of the means.
    state.counters["ratio"] = (conversion + recording) / generator;
    std::printf("sphere of 100,000 triangles: generator %.1f ms, conversion %.2f ms, recording %.2f ms, "
                "(conversion + recording) / generator = %.4f (target < 0.1)\n",
                generator / n * 1e3, conversion / n * 1e3, recording / n * 1e3, (conversion + recording) / generator);
    // Clearing the history and the scene after the loop leaves the singletons empty for whatever
    // runs next.
    history->clearAllCommand();
    scene->clearModel();
}

BENCHMARK(BM_AutomaticSupports)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
