// Lay-flat plane search on large meshes: time must grow linearly with the
// triangle count (compare the triangles/s of the three sizes).
#include <cmath>

#include <benchmark/benchmark.h>

#include "MeshLevel.h"
#include "Simple3DObject.h"

namespace {

// Sphere of about `triangles` triangles: every triangle is its own region,
// the worst case for region growing and the size filter.
zqmesh::MeshPtr sphere(long triangles)
{
    const int stacks = int(std::sqrt(double(triangles) / 4.0)) + 1;
    return zqmesh::Simple3DObject::makeSphere(50.0f, 2 * stacks, stacks);
}

// Box whose faces are n×n grids: six large regions, each
// grown across many triangles, and full vertex passes for the choice.
zqmesh::MeshPtr gridBox(long triangles)
{
    const int n = int(std::sqrt(double(triangles) / 12.0));
    auto m = std::make_shared<zqmesh::Mesh>();
    auto& v = m->vertices();
    auto& idx = m->indices();
    const float s = 40.0f;
    // Each face: origin and two edge directions (u × w points outwards).
    const float faces[6][9] = {{0, 0, 0, 0, s, 0, s, 0, 0}, {0, 0, s, s, 0, 0, 0, s, 0},
                               {0, 0, 0, s, 0, 0, 0, 0, s}, {0, s, 0, 0, 0, s, s, 0, 0},
                               {0, 0, 0, 0, 0, s, 0, s, 0}, {s, 0, 0, 0, s, 0, 0, 0, s}};
    for (const auto& f : faces) {
        const uint32_t base = uint32_t(v.size());
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                float a = float(i) / n, b = float(j) / n;
                v.emplace_back(f[0] + a * f[3] + b * f[6], f[1] + a * f[4] + b * f[7], f[2] + a * f[5] + b * f[8]);
            }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                uint32_t p = base + uint32_t(i * (n + 1) + j), q = p + uint32_t(n + 1);
                idx.insert(idx.end(), {p, q, q + 1, p, q + 1, p + 1});
            }
    }
    // Welding the shared face borders is not needed: each face stays one region.
    m->generateNormal();
    return m;
}

template <zqmesh::MeshPtr (*Make)(long)>
void BM_GetLevelPlane(benchmark::State& state)
{
    zqmesh::MeshPtr mesh = Make(state.range(0));
    for (auto _ : state) {
        zqmesh::Plane plane;
        benchmark::DoNotOptimize(zqmesh::MeshLevel::getLevelPlane(*mesh, plane));
        benchmark::DoNotOptimize(plane);
    }
    state.counters["triangles"] = double(mesh->triangleCount());
    state.counters["triangles/s"] =
        benchmark::Counter(double(mesh->triangleCount()), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_TEMPLATE(BM_GetLevelPlane, sphere)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GetLevelPlane, gridBox)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
