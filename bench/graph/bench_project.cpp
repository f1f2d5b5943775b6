// Project files under an OpenGL context, as the task thread saves and opens
// them: one 1,000,000-triangle model, and 100 models over 10 shared meshes
// with 2,000 supports. Save, decode (the reader alone, no scene objects) and
// the whole open (with display lists). In the same run the same mesh as a
// binary STL through zqmesh::MeshLoader::loadMesh, and Debian's prusa-slicer
// exporting it as 3MF and reading that back with --info.
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "MeshLoader.h"
#include "MeshModel.h"
#include "ProjectManagerImpl.h"
#include "ProjectReader.h"
#include "Scene.h"
#include "Support.h"
#include "SupportGenerator.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds elapsed from `from` to now, as a double.
double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Normals and the bounding box are computed here, so callers get a mesh that is ready to save,
// render and pick.
std::shared_ptr<zqmesh::Mesh> sphere(double radius, int slices, int stacks, const std::string& name)
{
    auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, radius}, radius, slices, stacks));
    mesh->generateNormal();
    mesh->updateBoundingBox();
    mesh->name() = name;
    return mesh;
}

// The three points run straight down from the top on the model, through half height, to z = 0,
// which makes a vertical pillar.
graph::SupportPtr pillar(const graph::ModelPtr& model, float x, float y, float top)
{
    support::SupportStructure structure;
    structure.data.topOnModel = true;
    structure.data.bottomEnd = true;
    structure.data.points = {{x, y, top}, {x, y, top * 0.5f}, {x, y, 0.0f}};
    support::SupportStructureParam param;
    // The pillar's meshes are generated from the points, using default structure parameters.
    structure.meshes = support::SupportGenerator().getSupportMeshInfo(support::ST_PILLAR, structure.data, param);
    auto s = std::make_shared<graph::Support>(structure, support::ST_PILLAR, param);
    // The model and the support are linked both ways: the model holds the support, and the support
    // names its parent.
    model->addSupport(s);
    s->setParentModel(model, true);
    return s;
}

struct Figures {
    // Each figure starts at 1e30 so the first std::min takes any real time; after that it holds
    // the best (smallest) time over the iterations.
    double save = 1e30, decode = 1e30, open = 1e30;
};

// Save, decode and open the scene as it stands, `state`'s iterations long.
bool measure(benchmark::State& state, const std::string& file, Figures& f)
{
    auto keep = [](double& best, double value) { best = std::min(best, value); };
    graph::ProjectManagerImpl manager;
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    for (auto _ : state) {
        // Marking the scene dirty before each save means every iteration hands saveProject a
        // changed scene.
        scene->setDirty(true);
        auto start = Clock::now();
        if (manager.saveProject(QString::fromStdString(file), QImage(), QImage(), nullptr, nullptr) != 0) {
            state.SkipWithError("saving failed");
            return false;
        }
        keep(f.save, seconds(start));

        start = Clock::now();
        {
            std::ifstream in(file, std::ios::binary);
            // The size is found by seeking to the end and then rewinding, because decode takes the
            // byte count explicitly.
            in.seekg(0, std::ios::end);
            const uint64_t size = static_cast<uint64_t>(in.tellg());
            in.seekg(0);
            graph::ProjectRecords records;
            int version = 0;
            if (graph::ProjectReader::decode(records, version, in, size, nullptr, nullptr) != 0) {
                state.SkipWithError("decoding failed");
                return false;
            }
            benchmark::DoNotOptimize(records.levels.size());
        }
        keep(f.decode, seconds(start));

        start = Clock::now();
        {
            // The opened project is destroyed at the end of this block, so its release counts
            // toward the open time.
            graph::ProjectPtr project;
            if (manager.openProject(project, QString::fromStdString(file), nullptr, nullptr) != 0) {
                state.SkipWithError("opening failed");
                return false;
            }
            benchmark::DoNotOptimize(project->scaffolds.size());
        }
        keep(f.open, seconds(start));
    }
    // A false result after SkipWithError tells the caller not to write counters from incomplete
    // figures.
    return true;
}

void BM_ProjectOneMillionTriangles(benchmark::State& state)
{
    testkit::GlTestContext gl;
    if (!gl.isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    // The temporary directory and every file written under it are deleted when `dir` leaves scope.
    QTemporaryDir dir;
    const std::string project = QDir(dir.path()).filePath("sphere.qdx").toStdString();
    const std::string stl = QDir(dir.path()).filePath("sphere.stl").toStdString();
    const std::string mf = QDir(dir.path()).filePath("sphere.3mf").toStdString();
    // 1000 slices and 501 stacks: 2 * 1000 * 500 = 1,000,000 triangles.
    auto mesh = sphere(20.0, 1000, 501, "sphere");
    if (zqmesh::MeshLoader::saveMesh(stl, {{mesh, zqmesh::Matrix4::identity}}, true, nullptr, nullptr) != 0) {
        state.SkipWithError("writing the STL failed");
        return;
    }
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    graph::ScaffoldInfo level;
    level.models = {std::make_shared<graph::MeshModel>(mesh)};
    // The scene is replaced by a single level holding this model; measure saves whatever the scene
    // holds.
    scene->resetScaffold({level});

    Figures f;
    if (!measure(state, project, f))
        return;
    double stlLoad = 1e30;
    // Best of three STL loads, timed separately from the library's iterations.
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        auto loaded = zqmesh::MeshLoader::loadMesh(stl, nullptr, nullptr);
        stlLoad = std::min(stlLoad, seconds(start));
        benchmark::DoNotOptimize(loaded->triangleCount());
    }
    state.counters["triangles"] = double(mesh->triangleCount());
    state.counters["save_s"] = f.save;
    state.counters["decode_s"] = f.decode;
    state.counters["open_s"] = f.open;
    state.counters["stl_load_s"] = stlLoad;
    // Above 1, the project decode is slower than loading the same mesh from STL.
    state.counters["decode_per_stl"] = f.decode / stlLoad;

    // `command -v` exits with 0 only when prusa-slicer is on the PATH, so the reference figures
    // are optional.
    if (std::system("command -v prusa-slicer >/dev/null 2>&1") == 0) {
        const std::string exportCmd = "prusa-slicer --export-3mf -o '" + mf + "' '" + stl + "' >/dev/null 2>&1";
        const std::string infoCmd = "prusa-slicer --info '" + mf + "' >/dev/null 2>&1";
        if (std::system(exportCmd.c_str()) != 0) {
            state.SkipWithError("prusa-slicer --export-3mf failed");
            return;
        }
        double info = 1e30;
        // Best of three runs; each time includes process start-up as well as reading the 3MF.
        for (int i = 0; i < 3; ++i) {
            const auto start = Clock::now();
            if (std::system(infoCmd.c_str()) != 0) {
                state.SkipWithError("prusa-slicer --info failed");
                return;
            }
            info = std::min(info, seconds(start));
        }
        state.counters["prusa_3mf_info_s"] = info;
        state.counters["open_per_prusa"] = f.open / info;
    } else {
        std::printf("prusa-slicer is missing: apt-get install prusa-slicer for the reference figures\n");
    }
    // The scene is reset to one empty level so that later benchmarks do not inherit this model.
    scene->resetScaffold({graph::ScaffoldInfo()});
}

void BM_ProjectHundredModels(benchmark::State& state)
{
    testkit::GlTestContext gl;
    if (!gl.isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    QTemporaryDir dir;
    const std::string project = QDir(dir.path()).filePath("many.qdx").toStdString();
    // Ten meshes of 20,000 triangles, each placed ten times with 20 supports.
    std::vector<std::shared_ptr<zqmesh::Mesh>> meshes;
    // 200 slices and 51 stacks give 2 × 200 × 50 = 20,000 triangles, with radii from 4.0 to 4.9.
    for (int i = 0; i < 10; ++i) meshes.push_back(sphere(4.0 + 0.1 * i, 200, 51, "part" + std::to_string(i)));
    graph::ScaffoldInfo level;
    size_t supports = 0;
    for (int m = 0; m < 100; ++m) {
        // m % 10 picks the mesh, so models 0, 10, 20, … share mesh 0, and every mesh is shared by
        // ten models.
        auto model = std::make_shared<graph::MeshModel>(meshes[static_cast<size_t>(m % 10)]);
        // A 10 × 10 grid 12 mm apart, running from -60 to 48 in x and in y, at z = 3.
        model->setTranslation({float(m % 10) * 12.0f - 60.0f, float(m / 10) * 12.0f - 60.0f, 3.0f}, false);
        for (int s = 0; s < 20; ++s) {
            // s % 5 and s / 5 give a 5 × 4 grid of pillars under each model, x from -2 to 2 and y
            // from -2 to 1; 100 × 20 = 2,000 in all.
            pillar(model, float(s % 5) - 2.0f, float(s / 5) - 2.0f, 3.0f);
            ++supports;
        }
        level.models.push_back(model);
    }
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    scene->resetScaffold({level});

    Figures f;
    if (!measure(state, project, f))
        return;
    state.counters["models"] = 100;
    state.counters["supports"] = double(supports);
    state.counters["save_s"] = f.save;
    state.counters["decode_s"] = f.decode;
    state.counters["open_s"] = f.open;
    scene->resetScaffold({graph::ScaffoldInfo()});
}

// A fixed three iterations in real time, because the work is disk and GL rather than CPU alone.
BENCHMARK(BM_ProjectOneMillionTriangles)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ProjectHundredModels)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
