// Display lists and picks of a 1,000,000-triangle sphere in a 1280 x 800
// offscreen context, each measured beside a bare reference in the same
// iterations: lists compiled straight from the arrays, and a plain
// ray-triangle loop. The "ratio" counters are ours / bare.
// Run under a display (xvfb-run -a build/bench/bench_render_mesh).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "GlTestContext.h"
#include "Mesh.h"
#include "RenderMesh.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"

namespace {

using Clock = std::chrono::steady_clock;
using zqmesh::Mesh;
using zqmesh::Vector3;

// With the ortho box from -80 to 80 by -50 to 50, a radius of 50 makes the sphere fill the view's
// full height.
constexpr float kRadius = 50.0f;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

testkit::GlTestContext& context()
{
    // Created once on the first call and shared by every benchmark in the file.
    static testkit::GlTestContext* gl = new testkit::GlTestContext(1280, 800);
    return *gl;
}

// 2 x 1000 x 500 = 1,000,000 triangles.
const std::shared_ptr<Mesh>& sphere()
{
    // Built once; all four benchmarks use the same mesh.
    static std::shared_ptr<Mesh> mesh = [] {
        auto m = testkit::toMesh<Mesh>(testkit::uvSphere({0, 0, 0}, kRadius, 1000, 501));
        m->generateNormal();
        m->updateBoundingBox();
        return m;
    }();
    return mesh;
}

// n[t] is indexed by triangle, so normals() must hold one entry per triangle; glFinish makes the
// compile finish before the caller's clock stops.
GLuint bareList(const Mesh& mesh)
{
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& idx = mesh.indices();
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    // i advances three indices per triangle, while t counts triangles for the normal lookup.
    for (size_t i = 0, t = 0; i < idx.size(); i += 3, ++t) {
        glNormal3fv(&n[t].x);
        glVertex3fv(&v[idx[i]].x);
        glVertex3fv(&v[idx[i + 1]].x);
        glVertex3fv(&v[idx[i + 2]].x);
    }
    glEnd();
    glEndList();
    glFinish();
    return list;
}

// When makeCurrent fails, this returns false without SkipWithError, and the benchmark then ends
// with no iterations timed.
bool ready(benchmark::State& state)
{
    if (!context().isValid()) {
        state.SkipWithError(context().error().toStdString().c_str());
        return false;
    }
    return context().makeCurrent();
}

void setView()
{
    glViewport(0, 0, 1280, 800);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A box of 160 × 100 keeps the 1280 × 800 aspect of 1.6; a depth of ±100 encloses the sphere's
    // ±50.
    glOrtho(-80, 80, -50, 50, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void BM_BuildLists(benchmark::State& state)
{
    if (!ready(state))
        return;
    const auto& mesh = sphere();
    graph::RenderMesh render(mesh);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        GLuint list = bareList(*mesh);
        auto t1 = Clock::now();
        glDeleteLists(list, 1);
        // Both builds start from a mesh without lists.
        for (GLuint id : mesh->displayLists()) glDeleteLists(id, 1);
        mesh->displayLists().clear();
        auto t2 = Clock::now();
        if (render.generateDisplayList() != 0)
            state.SkipWithError("list build failed");
        auto t3 = Clock::now();
        bare += seconds(t0, t1);
        ours += seconds(t2, t3);
        // The manual time reported is our build alone; the bare time goes only into the counters.
        state.SetIterationTime(seconds(t2, t3));
    }
    state.counters["ours_s"] = ours / state.iterations();
    state.counters["bare_s"] = bare / state.iterations();
    // The ratio is taken over the totals, so above 1 means our build is slower.
    state.counters["ratio"] = ours / bare;
    state.counters["lists"] = double(mesh->displayLists().size());
}

void BM_Render(benchmark::State& state)
{
    if (!ready(state))
        return;
    const auto& mesh = sphere();
    graph::RenderMesh render(mesh);
    // The bare list is compiled once, before the loop, so only drawing is timed.
    GLuint list = bareList(*mesh);
    setView();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(list);
        // glFinish makes each interval cover the GPU work, not just submitting the calls.
        glFinish();
        auto t1 = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        render.render();
        glFinish();
        auto t2 = Clock::now();
        bare += seconds(t0, t1);
        ours += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    glDeleteLists(list, 1);
    // Frames per second is iterations over total seconds.
    state.counters["ours_fps"] = state.iterations() / ours;
    state.counters["bare_fps"] = state.iterations() / bare;
    state.counters["ratio"] = ours / bare;
}

// Möller-Trumbore over the arrays, every hit kept and sorted.
size_t plainPick(const Mesh& mesh, const zqmesh::Ray& ray, std::vector<float>& hits)
{
    // u and w are barycentric coordinates, a det near 0 means the ray runs parallel to the
    // triangle, and t > 0 keeps only hits ahead of the origin.
    hits.clear();
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vector3& a = v[idx[i]];
        const Vector3 e1 = v[idx[i + 1]] - a, e2 = v[idx[i + 2]] - a;
        const Vector3 p = ray.direction.crossProduct(e2);
        const float det = e1.dotProduct(p);
        if (std::fabs(det) < 1e-9f)
            continue;
        const float inv = 1.0f / det;
        const Vector3 s = ray.origin - a;
        const float u = s.dotProduct(p) * inv;
        if (u < 0 || u > 1)
            continue;
        const Vector3 q = s.crossProduct(e1);
        const float w = ray.direction.dotProduct(q) * inv;
        if (w < 0 || u + w > 1)
            continue;
        const float t = e2.dotProduct(q) * inv;
        if (t > 0)
            hits.push_back(t);
    }
    // Sorted ascending, so the nearest hit comes first.
    std::sort(hits.begin(), hits.end());
    return hits.size();
}

void BM_RayPick(benchmark::State& state)
{
    if (!ready(state))
        return;
    const auto& mesh = sphere();
    graph::RenderMesh render(mesh);
    // Seed 7 gives the same rays on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> offset(-30.0f, 30.0f);
    std::vector<graph::RenderMesh::PickResult> results;
    std::vector<float> plain;
    double ours = 0, bare = 0;
    size_t mismatches = 0;
    for (auto _ : state) {
        // The ray points straight down from z = 200 with offsets within ±30, inside radius 50, so
        // each ray crosses the sphere; entry and exit make two hits.
        const zqmesh::Ray ray(Vector3(offset(random), offset(random), 200.0f), Vector3(0, 0, -1));
        auto t0 = Clock::now();
        plainPick(*mesh, ray, plain);
        auto t1 = Clock::now();
        render.pointPick(ray, results);
        auto t2 = Clock::now();
        // Only hit counts are compared, not distances.
        if (results.size() != plain.size())
            ++mismatches;
        bare += seconds(t0, t1);
        ours += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    state.counters["ours_picks/s"] = state.iterations() / ours;
    state.counters["bare_picks/s"] = state.iterations() / bare;
    state.counters["ratio"] = ours / bare;
    state.counters["hit_count_mismatches"] = double(mismatches);
}

void BM_RectanglePickMiss(benchmark::State& state)
{
    if (!ready(state))
        return;
    const auto& mesh = sphere();
    graph::RenderMesh render(mesh);
    // The sphere fills a circle of 400 pixels radius at the window centre;
    // the rectangle sits in its box's corner, outside the circle.
    const int viewport[4] = {0, 0, 1280, 800};
    // An orthographic projection for x in ±80, y in ±50 and depth in ±100 (-2/200 = -0.01). Radius
    // 50 maps to 400 px about (640, 400). The rectangle's nearest corner (300, 60) lies 340 px off
    // in x and in y, about 481 px, outside the circle.
    const double projection[16] = {2.0 / 160, 0, 0, 0, 0, 2.0 / 100, 0, 0, 0, 0, -0.01, 0, 0, 0, 0, 1};
    const zqmesh::Vector2 a(250, 10), b(300, 60);
    bool hit = false;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The OR keeps `hit` true once any iteration reports one.
        hit = render.rectanglePick(zqmesh::Matrix4::identity, projection, viewport, a, b) || hit;
        state.SetIterationTime(seconds(t0, Clock::now()));
    }
    // Any hit fails the benchmark, since every iteration must measure a miss.
    if (hit)
        state.SkipWithError("the rectangle touched the sphere");
}

// Fixed iteration counts with manual time, so only our side of each pair is reported as the
// benchmark time.
BENCHMARK(BM_BuildLists)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RayPick)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectanglePickMiss)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
