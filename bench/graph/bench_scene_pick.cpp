// The hover path and the plate picture on a scene holding one
// 1,000,000-triangle model, each beside the least that does the same work:
// - model point picks (Scene::pointPickModel) at window points over the
//   model, beside a plain loop of ray-triangle tests over the same mesh with
//   the same rays;
// - a 256 x 256 picture (Scene::getModelImage), beside a bare draw of the
//   same display lists into a 4-sample framebuffer object of that size read
//   back with toImage.
// The "ratio" counters are ours / the bare work.
// Run under a display (xvfb-run -a build/bench/bench_scene_pick).
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <QOpenGLFramebufferObject>
#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "Mesh.h"
#include "MeshModel.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;
using zqmesh::Vector2;
using zqmesh::Vector3;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

constexpr int kWidth = 1280, kHeight = 800;

testkit::GlTestContext& context()
{
    static testkit::GlTestContext* gl = new testkit::GlTestContext(kWidth, kHeight);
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
        scene->initialize(Vector3(200, 200, 200));
        scene->setViewPort(0, 0, kWidth, kHeight);
        scene->setView(graph::VM_DEFAULT);
        scene->addModel(m);
        scene->render(); // makes the display lists
        glFinish();
        return m;
    }();
    return model;
}

// Window points over the sphere: projections of points on its surface.
std::vector<Vector2> hoverPoints()
{
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), lift(-0.8f, 0.8f);
    std::vector<Vector2> points;
    for (int i = 0; i < 64; ++i) {
        const float a = angle(random), z = lift(random), r = std::sqrt(1.0f - z * z);
        const Vector3 w = scene->sceneToViewport(Vector3(50 * r * std::cos(a), 50 * r * std::sin(a), 50 + 50 * z));
        points.emplace_back(w.x, w.y);
    }
    return points;
}

// Every triangle against the ray, the nearest hit kept.
float plainLoop(const zqmesh::Mesh& mesh, const zqmesh::Ray& ray)
{
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<uint32_t>& index = mesh.indices();
    float nearest = graph::FLOAT_MAX;
    for (size_t i = 0; i + 2 < index.size(); i += 3) {
        const auto hit = zqmesh::Math::intersects(ray, v[index[i]], v[index[i + 1]], v[index[i + 2]]);
        if (hit.first && hit.second > 0.0f && hit.second < nearest)
            nearest = hit.second;
    }
    return nearest;
}

bool ready(benchmark::State& state)
{
    if (!context().isValid() || !context().makeCurrent()) {
        state.SkipWithError(context().error().toStdString().c_str());
        return false;
    }
    return true;
}

void BM_ModelPointPick(benchmark::State& state)
{
    if (!ready(state))
        return;
    auto model = sceneWithSphere();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    const std::vector<Vector2> points = hoverPoints();
    const zqmesh::Mesh& mesh = *model->getModelMesh();
    double ours = 0, bare = 0;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Vector2& p = points[i++ % points.size()];
        auto t0 = Clock::now();
        graph::PickInfo info;
        hits += scene->pointPickModel(info, p) ? 1 : 0;
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(plainLoop(mesh, scene->getSceneRay(p)));
        auto t2 = Clock::now();
        ours += seconds(t0, t1);
        bare += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t1));
    }
    state.counters["picks_per_s"] = state.iterations() / ours;
    state.counters["loop_per_s"] = state.iterations() / bare;
    state.counters["ratio"] = ours / bare;
    state.counters["hit_share"] = static_cast<double>(hits) / state.iterations();
}

// The same lists, matrices and light into a picture of the same kind.
QImage bareImage(const graph::MeshModel& model, int size)
{
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(4);
    QOpenGLFramebufferObject fbo(size, size, format);
    fbo.bind();
    glViewport(0, 0, size, size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.0, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    scene->initLight();
    double m[16];
    graph::PublicFunc::toGLMatrix(scene->getImageMatrix(false) * model.fullTransformedMatrix(false), m);
    glMultMatrixd(m);
    for (unsigned id : model.getModelMesh()->displayLists()) glCallList(id);
    glFinish();
    QImage image = fbo.toImage();
    fbo.release();
    return image;
}

void BM_Thumbnail256(benchmark::State& state)
{
    if (!ready(state))
        return;
    auto model = sceneWithSphere();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    // The first picture makes the shaders and the driver's buffers.
    scene->getModelImage(256, 256, false, false, 1.0f, false);
    bareImage(*model, 256);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        QImage a = scene->getModelImage(256, 256, false, false, 1.0f, false);
        auto t1 = Clock::now();
        QImage b = bareImage(*model, 256);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
        ours += seconds(t0, t1);
        bare += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t1));
    }
    state.counters["thumbnail_ms"] = 1000.0 * ours / state.iterations();
    state.counters["bare_ms"] = 1000.0 * bare / state.iterations();
    state.counters["ratio"] = ours / bare;
}

BENCHMARK(BM_ModelPointPick)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Thumbnail256)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
