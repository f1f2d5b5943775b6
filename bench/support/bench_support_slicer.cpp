// Slicing a UV sphere of radius 20 mm into 0.1 mm layers for support
// generation, at 125k, 250k and 500k triangles: the time should grow about
// linearly with triangles + layers. Run with --benchmark_counters_tabular=true.
#include <chrono>
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "Mesh.h"
#include "SliceData.h"
#include "StlSlicer.h"
#include "SupportTriMesh.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

// slices × stacks quads with shared poles: 2·slices·(stacks − 1) triangles.
std::shared_ptr<zqmesh::Mesh> makeSphere(float r, int slices, int stacks)
{
    return testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, r}, r, slices, stacks));
}

void BM_SliceSphere(benchmark::State& state)
{
    const int side = int(state.range(0));
    const int threads = int(state.range(1));
    auto mesh = makeSphere(20.0f, side, side + 1);
    size_t layers = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<support::TriMesh> meshes;
        meshes.emplace_back(std::make_pair(mesh, zqmesh::Matrix4::identity), 0);
        support::StlSlicer slicer(250, 50);
        slicer.setThreadCount(threads);
        support::SliceData out;
        slicer.doSlice(meshes, 0.1f, out);
        layers = out.layers.size();
        benchmark::DoNotOptimize(out.layers.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double tris = double(mesh->triangleCount());
    state.counters["triangles"] = tris;
    state.counters["layers"] = double(layers);
    state.counters["triangles/s"] = benchmark::Counter(tris, benchmark::Counter::kIsIterationInvariantRate);
    // Time per (triangle + layer): flat when the slicer is linear in both.
    state.counters["ns_per_item"] = seconds * 1e9 / double(state.iterations()) / (tris + double(layers));
}
// side 250 → 125,000 triangles, 354 → 250,632, 500 → 500,000; threads 1 (serial) and 0 (all cores).
BENCHMARK(BM_SliceSphere)
    ->Args({250, 1})
    ->Args({354, 1})
    ->Args({500, 1})
    ->Args({250, 0})
    ->Args({354, 0})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The per-plane scan of every facet, for comparison: time grows with triangles × layers.
void BM_SliceSpherePlaneScan(benchmark::State& state)
{
    auto mesh = makeSphere(20.0f, int(state.range(0)), int(state.range(0)) + 1);
    std::vector<support::TriMesh> meshes;
    meshes.emplace_back(std::make_pair(mesh, zqmesh::Matrix4::identity), 0);
    support::StlSlicer slicer(250, 50);
    for (auto _ : state) {
        support::LayerData layer;
        for (int k = 0; k < 400; ++k) slicer.sliceLayer(meshes, k * 1000 + 500, layer);
        benchmark::DoNotOptimize(layer.parts.data());
    }
    state.counters["triangles"] = double(mesh->triangleCount());
}
BENCHMARK(BM_SliceSpherePlaneScan)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
