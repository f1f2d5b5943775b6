// Plane cut of a large sphere through its centre: the time must grow
// linearly with the triangle count (compare triangles/s of the three sizes).
#include <cmath>

#include <benchmark/benchmark.h>

#include "PlaneCut.h"
#include "Simple3DObject.h"

namespace {

void BM_PlaneCutSphere(benchmark::State& state)
{
    const int stacks = int(std::sqrt(double(state.range(0)) / 4.0)) + 1;
    zqmesh::MeshPtr sphere = zqmesh::Simple3DObject::makeSphere(50.0f, 2 * stacks, stacks);
    bool ok = true;
    for (auto _ : state) {
        zqmesh::Mesh first, second;
        ok = graph::PlaneCut().cutMesh(*sphere, zqmesh::Vector3(0, 0, 0.01f), zqmesh::Vector3(0, 0, 1), first,
                                       second) && ok;
        benchmark::DoNotOptimize(first.indices().data());
        benchmark::DoNotOptimize(second.indices().data());
    }
    if (!ok)
        state.SkipWithError("cut failed");
    state.counters["triangles"] = double(sphere->triangleCount());
    state.counters["triangles/s"] =
        benchmark::Counter(double(sphere->triangleCount()), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_PlaneCutSphere)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
