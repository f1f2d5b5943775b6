// Face normals and bounding box of a large generated mesh.
#include <cmath>

#include <benchmark/benchmark.h>

#include "Mesh.h"
#include "MeshUtils.h"

namespace {

// A wavy height-field sheet of n×n quads: 2n² triangles.
std::shared_ptr<zqmesh::Mesh> makeSheet(int n)
{
    // The sheet's vertices lie on a grid one point wider than the quads in each direction, so the
    // vertex store holds (n+1)² entries, e.g. 1,002,001 for n = 1000.
    auto m = std::make_shared<zqmesh::Mesh>("sheet");
    auto& v = m->vertices();
    v.reserve(size_t(n + 1) * (n + 1));
    // Rows are written in order, so grid point (x, y) ends up at index y·(n+1) + x, which the
    // triangle indices below rely on.
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            v.emplace_back(float(x) * 0.1f, float(y) * 0.1f, std::sin(x * 0.05f) * std::cos(y * 0.07f));
    auto& idx = m->indices();
    idx.reserve(size_t(n) * n * 6);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The four corners of quad (x, y): a is the lower left, b is to its right, c is one
            // row up, d is diagonal. For n = 2, x = 1, y = 0 this gives a = 1, b = 2, c = 4, d =
            // 5.
            uint32_t a = y * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
            // The two triangles share the diagonal a–d and run in the same order, giving 6 indices
            // per quad.
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    return m;
}

void BM_GenerateNormal(benchmark::State& state)
{
    // The sheet is built before the loop, so only generateNormal is timed, always on the same
    // mesh.
    auto m = makeSheet(int(state.range(0)));
    for (auto _ : state) {
        m->generateNormal();
        benchmark::DoNotOptimize(m->normals().data());
    }
    // The rate counter multiplies the triangle count by the iterations and divides by the time, so
    // n = 1000 counts 2,000,000 triangles per call.
    state.counters["triangles/s"] =
        benchmark::Counter(double(m->triangleCount()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GenerateNormal)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_UpdateBoundingBox(benchmark::State& state)
{
    auto m = makeSheet(int(state.range(0)));
    for (auto _ : state) {
        m->updateBoundingBox();
        benchmark::DoNotOptimize(m->box());
    }
    state.counters["vertices/s"] =
        benchmark::Counter(double(m->vertices().size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UpdateBoundingBox)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CalcAABBUnderMatrix(benchmark::State& state)
{
    auto m = makeSheet(int(state.range(0)));
    zqmesh::Matrix3 r;
    // A rotation about a tilted axis, with a translation and a scale of 1.5, so calcAABB works on
    // a matrix that is not the identity.
    r.fromAngleAxis(zqmesh::Vector3(1, 1, 0).normalisedCopy(), 0.5f);
    zqmesh::Matrix4 world;
    world.makeTransform(zqmesh::Vector3(10, 20, 0), zqmesh::Vector3(1.5f, 1.5f, 1.5f), r);
    for (auto _ : state) benchmark::DoNotOptimize(zqmesh::MeshUtils::calcAABB(m->vertices(), world));
    state.counters["vertices/s"] =
        benchmark::Counter(double(m->vertices().size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CalcAABBUnderMatrix)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
