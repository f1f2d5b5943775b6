// Hole subtraction of a fine model: a 200,000-triangle sphere with five
// drain holes, drilled (splitModelHoles), put into the scene with its parts
// placed (replaceSplitedHoleModels) and taken out again (undo, and the
// results freed). The same booleans are also timed alone, through the
// binding and the module loaded by path, so that the counters show what the
// work around them (the split into parts, the models, their names and
// places) costs: around_share should stay below 0.1. Shares are of the
// thread's processor time; the benchmark's own time holds both runs.
#include <QString>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "CommandManager.h"
#include "EditManagerImpl.h"
#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "MeshBoolean.h"
#include "MeshModel.h"
#include "Scene.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

// The thread's own processor time: the machine is shared, and wall time
// would count the other processes' turns.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// The booleans splitModelHoles runs for one model, alone.
bool booleansAlone(const std::shared_ptr<zqmesh::Mesh>& mesh, const zqmesh::Matrix4& placement,
                   const graph::HolePtrs& holes)
{
    std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> united = holes.front()->getMeshInfo();
    for (size_t k = 1; k < holes.size(); ++k) {
        zqmesh::MeshBoolean b;
        auto out = std::make_shared<zqmesh::Mesh>();
        if (!b.addMesh(united, zqmesh::BooleanChannel0) || !b.addMesh(holes[k]->getMeshInfo(), zqmesh::BooleanChannel1) ||
            !b.doBoolean(zqmesh::BooleanModeUnion) || !b.getMesh(out))
            return false;
        united = {out, zqmesh::Matrix4::identity};
    }
    zqmesh::MeshBoolean b;
    auto drilled = std::make_shared<zqmesh::Mesh>();
    auto plug = std::make_shared<zqmesh::Mesh>();
    return b.addMesh({mesh, placement}, zqmesh::BooleanChannel0) && b.addMesh(united, zqmesh::BooleanChannel1) &&
           b.doBoolean(zqmesh::BooleanModeDifference) && b.getMesh(drilled) &&
           b.doBoolean(zqmesh::BooleanModeIntersection) && b.getMesh(plug);
}

void BM_SplitModelHoles(benchmark::State& state)
{
    graph::EditManagerImpl edit;
    if (!edit.initialize(QString::fromUtf8(ZQ_BOOLEAN_MODULE))) {
        state.SkipWithError("the boolean module did not load");
        return;
    }
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    graph::CommandManager* history = graph::Singleton<graph::CommandManager>::instance();

    // 2 x 400 x 250 = 200,000 triangles, radius 20 mm, standing on the plate.
    auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 20}, 20, 400, 251));
    mesh->generateNormal();
    mesh->updateBoundingBox();
    mesh->name() = "sphere";
    auto sphere = std::make_shared<graph::MeshModel>(mesh);
    scene->setModelFileInfo(sphere, "sphere", -1);
    scene->addModel(sphere);
    // Five drain holes, 3 mm wide and 4 mm deep, on the lower half and the sides.
    const zqmesh::Vector3 directions[5] = {{0, 0, -1}, {1, 0, -0.3f}, {-1, 0, -0.3f}, {0, 1, 0}, {0.3f, -1, 0.2f}};
    for (zqmesh::Vector3 d : directions) {
        d.normalise();
        graph::HoleParam param;
        param.size = param.bottomSize = 3.0f;
        param.depth = 4.0f;
        auto hole = std::make_shared<graph::HoleStructure>(zqmesh::Vector3(0, 0, 20) + d * 20.0f, d, param);
        hole->setParentModel(sphere);
        sphere->addHole(hole);
    }

    // The two runs take turns going first, so that neither always finds the
    // heap warmed by the other.
    double total = 0.0, booleans = 0.0;
    size_t parts = 0;
    bool aloneFirst = false;
    auto timeAlone = [&]() -> bool {
        const double alone = threadSeconds();
        const bool ok = booleansAlone(mesh, sphere->fullTransformedMatrix(false), sphere->holes());
        booleans += threadSeconds() - alone;
        return ok;
    };
    // One untimed round of each: the module's first run pays for its pages.
    {
        std::vector<graph::ModelPtrs> out;
        if (edit.splitModelHoles({sphere}, out, nullptr, nullptr) != 0 ||
            !booleansAlone(mesh, sphere->fullTransformedMatrix(false), sphere->holes())) {
            state.SkipWithError("the subtraction failed");
            return;
        }
    }
    for (auto _ : state) {
        if (aloneFirst && !timeAlone()) {
            state.SkipWithError("the booleans alone failed");
            break;
        }
        {
            const double start = threadSeconds();
            std::vector<graph::ModelPtrs> out;
            if (edit.splitModelHoles({sphere}, out, nullptr, nullptr) != 0) {
                state.SkipWithError("the subtraction failed");
                break;
            }
            edit.replaceSplitedHoleModels({sphere}, out);
            total += threadSeconds() - start;
            parts = out[0].size() - 1;
            // Back to the sphere with its holes; the results go with the history.
            history->undo();
            history->clearAllCommand();
        }
        if (!aloneFirst && !timeAlone()) {
            state.SkipWithError("the booleans alone failed");
            break;
        }
        aloneFirst = !aloneFirst;
    }
    const double n = double(state.iterations());
    state.counters["sphere_triangles"] = double(mesh->triangleCount());
    state.counters["parts"] = double(parts);
    state.counters["total_ms"] = 1000.0 * total / n;
    state.counters["boolean_ms"] = 1000.0 * booleans / n;
    state.counters["boolean_share"] = total > 0.0 ? booleans / total : 0.0;
    state.counters["around_share"] = total > 0.0 ? (total - booleans) / total : 0.0;
    scene->clearModel();
    edit.uninitialize();
}
BENCHMARK(BM_SplitModelHoles)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
