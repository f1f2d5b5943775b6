// Arranging boxes on a 120 x 68 mm plate with 3 mm spacing: the default and
// the high-centre layouts of 100 and 1,000 boxes, and a free place for a group
// beside 100 placed boxes. Reports the footprint fill of the default block
// (sum of footprints over the block's area). In the same run, the time
// PrusaSlicer adds for arranging 100 copies of a 10 mm cube (--duplicate 100
// minus --duplicate 1, both exporting an STL), as the reference.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "Model.h"
#include "ModelLayout.h"
#include "PublicFunc.h"
#include "TestMeshes.h"

namespace {

using zqmesh::AABB;
using zqmesh::Vector3;

// These three values feed every ModelLayout and makeLayout call below, including the 100-cube run
// that is set against the PrusaSlicer reference.
constexpr float kWidth = 120.0f;
constexpr float kDepth = 68.0f;
constexpr float kSpacing = 3.0f;

// The arrangement reads nothing of a model but its box with supports.
class BoxModel : public graph::Model {
public:
    explicit BoxModel(const AABB& box) : m_box(box) { needUpdateAABB(); }
    // Caches the box mapped through fullTransformedMatrix(false) and recomputes it only while
    // m_aabbStale is set, so repeated reads during one arrangement cost a single transform.
    const AABB& aabb() const override
    {
        if (m_aabbStale) {
            m_aabb = graph::PublicFunc::transformBox(fullTransformedMatrix(false), m_box);
            m_aabbStale = false;
        }
        return m_aabb;
    }
    // Drawing and picking are empty stubs that report no hit, since these benchmarks only arrange.
    void render(graph::ModelRenderMode, const AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const zqmesh::Ray&, float) override { return false; }
    bool rectanglePick(const zqmesh::Vector2&, const zqmesh::Vector2&, const zqmesh::Matrix4&, const double*,
                       const int*) override
    {
        return false;
    }
    // The centre of the untransformed box, so it does not follow the model's placement the way
    // aabb() does.
    Vector3 modelCenter() const override { return m_box.getCenter(); }

private:
    // The box in the model's own coordinates; aabb() derives the placed box from it.
    AABB m_box;
};

// Boxes of 5 to 30 mm footprint and 1 to 40 mm height, scattered.
graph::ModelPtrs boxes(int count, unsigned seed)
{
    // A fixed seed gives every run the same boxes, and the callers use seeds 1, 2 and 3 so each
    // benchmark gets its own set. Width and depth are drawn separately, so footprints are rarely
    // square, and each box has its lower corner on z = 0 somewhere in -100..100.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> size(5.0f, 30.0f);
    std::uniform_real_distribution<float> height(1.0f, 40.0f);
    std::uniform_real_distribution<float> where(-100.0f, 100.0f);
    graph::ModelPtrs models;
    for (int i = 0; i < count; ++i) {
        const Vector3 min(where(rng), where(rng), 0.0f);
        models.push_back(std::make_shared<BoxModel>(AABB(min, min + Vector3(size(rng), size(rng), height(rng)))));
    }
    return models;
}

// Sums each box's footprint after its offset and divides by the footprint of the merged block. For
// example, two 10 x 10 boxes with a 3 mm gap give 200 / (23 x 10), about 0.87. offsets needs one
// entry per model, and overlapping boxes are counted twice.
double fill(const graph::ModelPtrs& models, const std::vector<Vector3>& offsets)
{
    AABB block = AABB::invalid;
    double footprints = 0.0;
    for (size_t i = 0; i < models.size(); ++i) {
        AABB b = models[i]->allAABB();
        b.translate(offsets[i]);
        block.merge(b);
        const Vector3 s = b.getSize();
        footprints += double(s.x) * s.y;
    }
    const Vector3 s = block.getSize();
    return footprints / (double(s.x) * s.y);
}

void BM_Layout(benchmark::State& state)
{
    // range(0) is the LayoutType taken from Args, and range(1) is the box count.
    const auto type = static_cast<graph::LayoutType>(state.range(0));
    const graph::ModelPtrs models = boxes(static_cast<int>(state.range(1)), 1);
    const graph::ModelLayout layout(kWidth, kDepth);
    std::vector<Vector3> offsets;
    for (auto _ : state) {
        // Cleared before each call, so fill after the loop reads only the offsets of the last
        // makeLayout.
        offsets.clear();
        layout.makeLayout(offsets, models, type, kSpacing);
        benchmark::DoNotOptimize(offsets.data());
    }
    state.counters["models"] = double(models.size());
    state.counters["fill"] = fill(models, offsets);
}
BENCHMARK(BM_Layout)
    ->ArgNames({"type", "models"})
    ->Args({graph::LT_DEFAULT, 100})
    ->Args({graph::LT_DEFAULT, 1000})
    ->Args({graph::LT_HIGH_CENTER, 100})
    ->Args({graph::LT_HIGH_CENTER, 1000})
    ->Unit(benchmark::kMillisecond);

void BM_GroupBesidePlacedModels(benchmark::State& state)
{
    // Before timing, 100 boxes are laid out and moved to their offsets with translate. The timed
    // call then looks for one offset for a group of three more boxes beside them.
    const graph::ModelPtrs placed = boxes(100, 2);
    const graph::ModelLayout layout(kWidth, kDepth);
    std::vector<Vector3> offsets;
    layout.makeLayout(offsets, placed, graph::LT_DEFAULT, kSpacing);
    for (size_t i = 0; i < placed.size(); ++i) placed[i]->translate(offsets[i], true);
    const graph::ModelPtrs group = boxes(3, 3);
    Vector3 offset;
    for (auto _ : state) {
        layout.getOptimalPos(offset, placed, group, kSpacing);
        benchmark::DoNotOptimize(offset);
    }
}
BENCHMARK(BM_GroupBesidePlacedModels)->Unit(benchmark::kMicrosecond);

// Wall time of a shell command, or -1 when its status is nonzero, so callers can tell a failure
// from a time.
double runSeconds(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? s : -1.0;
}

// The reference, timed once per run: each export starts the whole program, so
// the best of five runs of each count is taken.
void BM_PrusaSlicerArrangeReference(benchmark::State& state)
{
    if (std::system("command -v prusa-slicer >/dev/null 2>&1") != 0) {
        state.SkipWithError("prusa-slicer is not installed (apt-get install prusa-slicer)");
        for (auto _ : state) {
        }
        return;
    }
    char dir[] = "/tmp/zq_bench_layoutXXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        for (auto _ : state) {
        }
        return;
    }
    const std::string folder = dir;
    const std::string stl = folder + "/cube.stl";
    testkit::writeBinaryStl(stl, testkit::box({0, 0, 0}, {10, 10, 10}));
    // The fastest of five runs, starting from 1e9 so the first run always replaces it. Returns -1
    // as soon as any run fails.
    auto best = [&](int copies) {
        double t = 1e9;
        for (int run = 0; run < 5; ++run) {
            const double s = runSeconds("prusa-slicer --duplicate " + std::to_string(copies) + " --export-stl -o '" +
                                        folder + "/out.stl' '" + stl + "' >/dev/null 2>&1");
            if (s < 0)
                return -1.0;
            t = std::min(t, s);
        }
        return t;
    };
    double one = 0, hundred = 0;
    for (auto _ : state) {
        one = best(1);
        hundred = best(100);
        // Under UseManualTime this difference is the reported time. It is clamped at zero because
        // noise can make 100 copies finish faster than one.
        state.SetIterationTime(std::max(0.0, hundred - one));
    }
    // The folder is removed before the failure check, so it goes away even when a run failed.
    std::system(("rm -rf '" + folder + "'").c_str());
    if (one < 0 || hundred < 0) {
        state.SkipWithError("prusa-slicer failed");
        return;
    }
    // Our own time for the same job, 100 copies of the cube, measured here.
    graph::ModelPtrs cubes;
    // 100 identical 10 mm cubes, all at the origin, arranged by a single untimed-loop makeLayout
    // call measured with steady_clock.
    for (int i = 0; i < 100; ++i) cubes.push_back(std::make_shared<BoxModel>(AABB({0, 0, 0}, {10, 10, 10})));
    const graph::ModelLayout layout(kWidth, kDepth);
    std::vector<Vector3> offsets;
    const auto start = std::chrono::steady_clock::now();
    layout.makeLayout(offsets, cubes, graph::LT_DEFAULT, kSpacing);
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Kept at least 1e-9 so the ratio stays finite when the two PrusaSlicer times are equal or
    // reversed.
    const double reference = std::max(1e-9, hundred - one);
    state.counters["prusa_1_s"] = one;
    state.counters["prusa_100_s"] = hundred;
    state.counters["prusa_arrange_s"] = hundred - one;
    state.counters["ours_s"] = ours;
    state.counters["ours/reference"] = ours / reference;
    std::printf("arranging 100 cubes: ours %.3f ms (fill %.2f), PrusaSlicer adds %.1f ms (%.3f - %.3f s), ratio %.4f\n",
                ours * 1e3, fill(cubes, offsets), reference * 1e3, hundred, one, ours / reference);
}
BENCHMARK(BM_PrusaSlicerArrangeReference)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
