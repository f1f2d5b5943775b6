// A 1,000,000-triangle binary STL sphere loaded by the model manager under
// an OpenGL context, as the task thread loads it, with the load split into
// its steps: the read, the lay-flat search, the mesh check and the display
// lists. Debian's prusa-slicer reads the same file with --info in the same
// run as the reference.
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GlTestContext.h"
#include "MeshLevel.h"
#include "MeshLoader.h"
#include "MeshModel.h"
#include "ModelManagerImpl.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_LoadSphereStl(benchmark::State& state)
{
    testkit::GlTestContext gl;
    if (!gl.isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("sphere.stl").toStdString();
    {
        // 1000 slices and 501 stacks: 2 * 1000 * 500 = 1,000,000 triangles.
        auto sphere = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 20}, 20, 1000, 501));
        sphere->generateNormal();
        if (zqmesh::MeshLoader::saveMesh(file, {{sphere, zqmesh::Matrix4::identity}}, true, nullptr, nullptr) != 0) {
            state.SkipWithError("writing the sphere failed");
            return;
        }
    }
    const bool havePrusa = std::system("command -v prusa-slicer >/dev/null 2>&1") == 0;
    const std::string prusa = "prusa-slicer --info '" + file + "' >/dev/null 2>&1";

    // The fastest of the runs: other work on the machine only adds.
    double load = 1e30, read = 1e30, level = 1e30, check = 1e30, lists = 1e30, reference = 1e30;
    auto keep = [](double& best, double value) { best = std::min(best, value); };
    size_t triangles = 0;
    for (auto _ : state) {
        // The whole load, as the back end calls it.
        graph::ModelManagerImpl manager;
        graph::ModelPtrs models;
        bool meshError = true;
        auto start = Clock::now();
        if (manager.loadModel(models, meshError, QString::fromStdString(file), nullptr, nullptr) != 0 ||
            models.size() != 1 || meshError) {
            state.SkipWithError("loading failed");
            return;
        }
        keep(load, seconds(start));

        // The same load step by step.
        start = Clock::now();
        auto mesh = zqmesh::MeshLoader::loadMesh(file, nullptr, nullptr);
        keep(read, seconds(start));
        triangles = mesh->triangleCount();
        zqmesh::Plane plane;
        start = Clock::now();
        zqmesh::MeshLevel::getLevelPlane(*mesh, plane);
        keep(level, seconds(start));
        start = Clock::now();
        benchmark::DoNotOptimize(graph::ModelManagerImpl::isMeshError(mesh));
        keep(check, seconds(start));
        start = Clock::now();
        graph::MeshModel model(mesh);
        keep(lists, seconds(start));

        if (havePrusa) {
            start = Clock::now();
            if (std::system(prusa.c_str()) != 0) {
                state.SkipWithError("prusa-slicer --info failed");
                return;
            }
            keep(reference, seconds(start));
        }
    }
    state.counters["triangles"] = double(triangles);
    state.counters["load_s"] = load;
    state.counters["read_s"] = read;
    state.counters["lay_flat_s"] = level;
    state.counters["check_s"] = check;
    state.counters["lists_s"] = lists;
    if (havePrusa) {
        state.counters["prusa_info_s"] = reference;
        state.counters["load_per_prusa"] = load / reference;
    } else {
        std::printf("prusa-slicer is missing: apt-get install prusa-slicer for the reference figures\n");
    }
}

BENCHMARK(BM_LoadSphereStl)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
