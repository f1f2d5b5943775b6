// A drain hole through a fine model: a 200,000-triangle sphere minus a
// 64-segment cylinder, through the binding and the module loaded by path.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "MeshBoolean.h"
#include "TestMeshes.h"

namespace {

std::shared_ptr<zqmesh::Mesh> toMesh(const testkit::IndexedMesh& im)
{
    auto m = std::make_shared<zqmesh::Mesh>("operand");
    for (const auto& v : im.vertices) m->vertices().emplace_back(float(v[0]), float(v[1]), float(v[2]));
    m->indices().assign(im.indices.begin(), im.indices.end());
    return m;
}

void BM_SphereMinusCylinder(benchmark::State& state)
{
    if (!zqmesh::MeshBoolean::init(ZQ_BOOLEAN_MODULE)) {
        state.SkipWithError("the boolean module did not load");
        return;
    }
    // 2 x 400 x 250 = 200,000 triangles.
    const auto sphere = toMesh(testkit::uvSphere({0, 0, 0}, 10, 400, 251));
    // Off the axis, so the cut crosses many sphere faces at odd angles.
    const auto drill = toMesh(testkit::cylinder(2.3, 1.7, -12, 1.5, 24, 64));
    size_t resultTriangles = 0;
    for (auto _ : state) {
        zqmesh::MeshBoolean boolean;
        boolean.addMesh({sphere, zqmesh::Matrix4::identity}, zqmesh::BooleanChannel0);
        boolean.addMesh({drill, zqmesh::Matrix4::identity}, zqmesh::BooleanChannel1);
        auto out = std::make_shared<zqmesh::Mesh>();
        if (!boolean.doBoolean(zqmesh::BooleanModeDifference) || !boolean.getMesh(out)) {
            state.SkipWithError("the difference failed");
            break;
        }
        resultTriangles = out->triangleCount();
    }
    state.counters["sphere_triangles"] = double(sphere->triangleCount());
    state.counters["cylinder_triangles"] = double(drill->triangleCount());
    state.counters["result_triangles"] = double(resultTriangles);
    state.counters["input_triangles/s"] = benchmark::Counter(
        double(sphere->triangleCount() + drill->triangleCount()), benchmark::Counter::kIsIterationInvariantRate);
    zqmesh::MeshBoolean::uninit();
}
BENCHMARK(BM_SphereMinusCylinder)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
