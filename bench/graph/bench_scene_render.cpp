// One frame of the scene (Scene::render) holding one 1,000,000-triangle mesh
// model, at 1280 x 800 in the default view, beside a bare frame that clears,
// loads the same matrices and light and calls the same display lists. The
// "ratio" counters are scene / bare frame time; the outline view (stencil
// ring, every list drawn twice) is measured as well.
// Run under a display (xvfb-run -a build/bench/bench_scene_render).
#include <chrono>
#include <memory>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "Mesh.h"
#include "MeshModel.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

testkit::GlTestContext& context()
{
    static testkit::GlTestContext* gl = new testkit::GlTestContext(1280, 800);
    return *gl;
}

// The scene with one sphere of 2 x 1000 x 500 triangles on the plate.
std::shared_ptr<graph::MeshModel> sceneWithSphere()
{
    static std::shared_ptr<graph::MeshModel> model = [] {
        graph::Singleton<graph::ShaderManager>::instance()->initialize();
        auto mesh = testkit::toMesh<zqmesh::Mesh>(testkit::uvSphere({0, 0, 50}, 50, 1000, 501));
        mesh->generateNormal();
        mesh->updateBoundingBox();
        mesh->name() = "sphere";
        auto m = std::make_shared<graph::MeshModel>(mesh);
        graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
        scene->initialize(zqmesh::Vector3(200, 200, 200));
        scene->setViewPort(0, 0, 1280, 800);
        scene->setView(graph::VM_DEFAULT);
        scene->addModel(m);
        return m;
    }();
    return model;
}

// What a frame needs at the least: clear, the same projection, light and
// view, the lists.
void bareFrame(const graph::MeshModel& model)
{
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    scene->setFrustum();
    glLoadIdentity();
    scene->initLight();
    scene->transformCamera();
    scene->transform();
    double m[16];
    graph::PublicFunc::toGLMatrix(model.fullTransformedMatrix(false), m);
    glMultMatrixd(m);
    for (unsigned id : model.getModelMesh()->displayLists()) glCallList(id);
    glFinish();
}

void measure(benchmark::State& state, bool outline)
{
    if (!context().isValid() || !context().makeCurrent()) {
        state.SkipWithError(context().error().toStdString().c_str());
        return;
    }
    auto model = sceneWithSphere();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    scene->showOutline(outline);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bareFrame(*model);
        auto t1 = Clock::now();
        scene->render();
        glFinish();
        auto t2 = Clock::now();
        bare += seconds(t0, t1);
        ours += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    state.counters["scene_fps"] = state.iterations() / ours;
    state.counters["bare_fps"] = state.iterations() / bare;
    state.counters["ratio"] = ours / bare;
}

void BM_SceneFrame(benchmark::State& state) { measure(state, false); }
void BM_SceneFrameOutlined(benchmark::State& state) { measure(state, true); }

BENCHMARK(BM_SceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SceneFrameOutlined)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
