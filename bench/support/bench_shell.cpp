// Hollowing a 500,000-triangle sphere of radius 20 mm with the default
// settings (precision 0.2 mm, wall 2.5 mm), and in the same run the time
// PrusaSlicer's SLA export needs for hollowing the same mesh (hollowing on
// minus hollowing off, supports and pad off), as the reference.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "HollowMesh.h"
#include "Mesh.h"
#include "ModelSliceData.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {


// The sphere standing on the plate: slices × (slices / 2) quads with shared poles.
testkit::IndexedMesh sphere500k()
{
    // The center 20 mm up with radius 20 puts the lowest point on z = 0, and 708 × 354 quads of
    // two triangles each come to about 500,000 triangles.
    return testkit::uvSphere({0, 0, 20}, 20, 708, 354);
}

void BM_HollowSphere500k(benchmark::State& state)
{
    const testkit::IndexedMesh model = sphere500k();
    auto mesh = testkit::toMesh<zqmesh::Mesh>(model);
    support::ModelInfo models;
    support::MeshInfo entry;
    entry.model = {mesh, zqmesh::Matrix4::identity};
    models.meshes.push_back(entry);
    const support::SimpleHollowParam param{0.2f, 2.5f};
    size_t innerTriangles = 0;
    int result = -1;
    // Each iteration builds a fresh cache, so the timed work includes everything makeInteriorShell
    // sets up, with nothing carried over from the run before.
    for (auto _ : state) {
        support::ModelSliceData cache;
        std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> out;
        result = cache.makeInteriorShell(models, out, param, nullptr, nullptr, 0, 99);
        // An empty result mesh counts as 0 inner triangles instead of being dereferenced.
        innerTriangles = out.first ? out.first->triangleCount() : 0;
    }
    // Only the result of the last iteration is checked, after the timing is done.
    if (result != support::SR_DONE)
        state.SkipWithError("hollowing failed");
    state.counters["triangles"] = double(model.triangleCount());
    state.counters["inner_triangles"] = double(innerTriangles);
    // An iteration-invariant rate multiplies the triangle count by the iterations and divides by
    // the elapsed time, giving triangles hollowed per second.
    state.counters["triangles/s"] =
        benchmark::Counter(double(model.triangleCount()), benchmark::Counter::kIsIterationInvariantRate);
}
// Wall-clock time is measured, and iterations repeat until at least 3 seconds have passed.
BENCHMARK(BM_HollowSphere500k)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

double runSeconds(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    // std::system blocks until the shell command ends, so the span covers the whole export.
    const int status = std::system(command.c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A nonzero exit status yields -1, which the caller treats as a failed export.
    return status == 0 ? s : -1.0;
}

// The reference, timed once per run (each export takes seconds). Reports
// ours / reference: below 1 means faster.
void BM_PrusaSlicerHollowingReference(benchmark::State& state)
{
    if (std::system("command -v prusa-slicer >/dev/null 2>&1") != 0) {
        state.SkipWithError("prusa-slicer is not installed (apt-get install prusa-slicer)");
        for (auto _ : state) {
        }
        return;
    }
    // mkdtemp fills in the XXXXXX in place and returns null on failure, so dir then holds the real
    // folder name.
    char dir[] = "/tmp/zq_bench_shellXXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        for (auto _ : state) {
        }
        return;
    }
    const std::string folder = dir;
    const std::string stl = folder + "/sphere.stl";
    testkit::writeBinaryStl(stl, sphere500k());
    const std::string common = "prusa-slicer --export-sla --no-supports-enable --no-pad-enable ";
    const std::string quiet = " >/dev/null 2>&1";
    double off = 0, on = 0;
    for (auto _ : state) {
        // The export without hollowing is the baseline, and the difference isolates the hollowing
        // step.
        off = runSeconds(common + "-o '" + folder + "/off.sl1' '" + stl + "'" + quiet);
        on = runSeconds(common + "--hollowing-enable --hollowing-min-thickness 2.5 -o '" + folder + "/on.sl1' '" + stl +
                        "'" + quiet);
        // Noise can make the hollowing run finish first, so the difference is clamped at zero for
        // the manual time.
        state.SetIterationTime(std::max(0.0, on - off));
    }
    // The folder is removed before the failure check so it goes in both cases.
    std::system(("rm -rf '" + folder + "'").c_str());
    if (off < 0 || on < 0) {
        state.SkipWithError("prusa-slicer failed");
        return;
    }
    // Our own time, measured again here so the ratio needs nothing else.
    const testkit::IndexedMesh model = sphere500k();
    support::ModelInfo models;
    support::MeshInfo entry;
    entry.model = {testkit::toMesh<zqmesh::Mesh>(model), zqmesh::Matrix4::identity};
    models.meshes.push_back(entry);
    // The clock starts after the mesh conversion, so only cache setup and hollowing count.
    const auto start = std::chrono::steady_clock::now();
    support::ModelSliceData cache;
    std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> out;
    cache.makeInteriorShell(models, out, support::SimpleHollowParam{0.2f, 2.5f}, nullptr, nullptr, 0, 99);
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["prusa_off_s"] = off;
    state.counters["prusa_on_s"] = on;
    state.counters["prusa_hollowing_s"] = on - off;
    state.counters["ours_s"] = ours;
    // The 1e-9 floor avoids a division by zero when the difference is zero or negative; for
    // example 1.2 s against 3.0 s gives 0.40.
    state.counters["ours/reference"] = ours / std::max(1e-9, on - off);
    std::printf("hollowing 500k-triangle sphere: ours %.3f s, PrusaSlicer %.3f s (on %.3f - off %.3f), ratio %.2f\n",
                ours, on - off, on, off, ours / std::max(1e-9, on - off));
}
BENCHMARK(BM_PrusaSlicerHollowingReference)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
