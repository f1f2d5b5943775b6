// Self-intersection removal on spheres of growing size, each with ten faces
// that dive through the sphere: the sweep should stay near linear.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "ModelRepairData.h"
#include "TestMeshes.h"

namespace {

zqrepair::_s_mesh_data divedSphere(int slices, int stacks)
{
    zqrepair::_s_mesh_data d;
    const testkit::IndexedMesh s = testkit::uvSphere({0, 0, 0}, 50.0, slices, stacks);
    for (const auto& v : s.vertices) d.vertices.insert(d.vertices.end(), {float(v[0]), float(v[1]), float(v[2])});
    d.indices = s.indices;
    auto add = [&](double x, double y, double z) {
        d.vertices.insert(d.vertices.end(), {float(x), float(y), float(z)});
        return uint32_t(d.vertices.size() / 3 - 1);
    };
    auto ring = [&](int i, int j) { return uint32_t(1 + (i - 1) * slices + (j % slices)); };
    // Ten faces hanging on sphere edges whose far corner lies just outside
    // the opposite side: each crosses the surface there.
    for (int k = 0; k < 10; ++k) {
        const int i = stacks / 4 + k * (stacks / 40), j = k * slices / 10;
        const uint32_t a = ring(i, j), b = ring(i, j + 1);
        const float* pa = &d.vertices[3 * a];
        const uint32_t far = add(-pa[0] * 1.05, -pa[1] * 1.05, -pa[2] * 1.05);
        d.indices.insert(d.indices.end(), {a, b, far});
    }
    d.normals.assign(d.indices.size(), 0.0f);
    return d;
}

void BM_RemoveSelfIntersections(benchmark::State& state)
{
    const int slices = int(state.range(0)), stacks = int(state.range(1));
    const zqrepair::_s_mesh_data mesh = divedSphere(slices, stacks);
    std::fflush(stdout);
    const int savedOut = dup(1);
    const int devNull = open("/dev/null", O_WRONLY);
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dup2(devNull, 1);
        auto* repair = new zqrepair::ModelRepairData(mesh);
        state.ResumeTiming();
        removed = repair->removeSelfInterSectFace();
        state.PauseTiming();
        delete repair;
        std::fflush(stdout);
        dup2(savedOut, 1);
        state.ResumeTiming();
    }
    close(devNull);
    close(savedOut);
    const double triangles = double(mesh.indices.size() / 3);
    state.counters["triangles"] = triangles;
    state.counters["removed"] = removed;
    state.counters["ns_per_triangle"] =
        benchmark::Counter(triangles * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// About 100k, 200k and 400k triangles.
BENCHMARK(BM_RemoveSelfIntersections)
    ->Args({250, 201})
    ->Args({354, 283})
    ->Args({500, 401})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
