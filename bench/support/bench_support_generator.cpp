// Automatic supports for a 500,000-triangle sphere of radius 20 mm raised
// 5 mm (argument 500) and for a table with thin bars under its top (argument
// 0): total time and the time of each stage (from the progress reports),
// and, in the same run, PrusaSlicer's SLA support generation on the same mesh
// (export with supports minus export without, pad off) as the reference.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "Mesh.h"
#include "SupportGenerator.h"
#include "TestMeshConvert.h"
#include "TestMeshes.h"
#include "../../support/tests/SupportResultHash.h"

namespace {

using Clock = std::chrono::steady_clock;

// Our total per model, for the ratio printed with the reference.
double g_ourTotal[2] = {0, 0};

// 2·side² triangles: side 500 gives 500,000.
testkit::IndexedMesh sphereMesh(int side) { return testkit::uvSphere({0, 0, 25}, 20, side, side + 1); }

testkit::IndexedMesh benchMesh(int arg) { return arg > 0 ? sphereMesh(arg) : testkit::thinBarTable(); }

std::shared_ptr<zqmesh::Mesh> toMesh(const testkit::IndexedMesh& im)
{
    auto m = testkit::toMesh<zqmesh::Mesh>(im);
    m->generateNormal();
    m->updateBoundingBox();
    return m;
}

struct Timeline {
    Clock::time_point start;
    std::vector<std::pair<int, double>> reports; // percent, seconds since start
    static void record(int percent, void* ctx)
    {
        auto* t = static_cast<Timeline*>(ctx);
        t->reports.emplace_back(percent, std::chrono::duration<double>(Clock::now() - t->start).count());
    }
    // Time of the first report at or above the percentage (the end when none).
    double at(int percent, double end) const
    {
        for (const auto& r : reports)
            if (r.first >= percent)
                return r.second;
        return end;
    }
};

void BM_AutomaticSupports(benchmark::State& state)
{
    const auto im = benchMesh(int(state.range(0)));
    auto mesh = toMesh(im);
    support::ModelInfo models;
    support::MeshInfo entry;
    entry.model = {mesh, zqmesh::Matrix4::identity};
    entry.aabb = mesh->box();
    models.meshes.push_back(entry);
    models.aabb = mesh->box();
    support::SupportParam param;
    param.layerHeight = 0.1f;
    param.reserved = false;

    // The fastest of the runs counts: the machine may be shared.
    Timeline t, best;
    size_t supports = 0, dropped = 0;
    uint64_t hash = 0;
    double total = 1e30;
    for (auto _ : state) {
        support::SupportGenerator().clearup();
        std::vector<std::vector<support::SupportStructurePtr>> out;
        std::vector<support::UnsupportedPoint> left;
        t.reports.clear();
        t.start = Clock::now();
        support::SupportGenerator().generateSupport(out, {0}, models, param, {}, &Timeline::record, &t, &left);
        const double run = std::chrono::duration<double>(Clock::now() - t.start).count();
        supports = out.empty() ? 0 : out[0].size();
        dropped = left.size();
        hash = supporttest::hashResult(out);
        support::releaseLinks(out);
        state.SetIterationTime(run);
        if (run < total) {
            total = run;
            best = t;
        }
    }
    t = best;
    state.counters["triangles"] = double(mesh->triangleCount());
    state.counters["supports"] = double(supports);
    state.counters["dropped"] = double(dropped); // tips left without a pillar
    // Speed work must not change what is generated.
    char label[40];
    std::snprintf(label, sizeof label, "result %016llx", static_cast<unsigned long long>(hash));
    state.SetLabel(label);
    state.counters["total_s"] = total;
    g_ourTotal[state.range(0) > 0 ? 0 : 1] = total;
    // Stage boundaries as the pipeline reports them.
    const struct {
        const char* name;
        int from, to;
    } stages[] = {{"slice_s", 0, 9},     {"outlines_s", 9, 11}, {"graph_s", 11, 37}, {"traction_s", 37, 66},
                  {"points_s", 66, 85},  {"normals_s", 85, 88}, {"pillars_s", 88, 99}, {"structures_s", 99, 100}};
    for (const auto& s : stages) state.counters[s.name] = t.at(s.to, total) - t.at(s.from, 0.0);
    support::SupportGenerator().clearup();
}
BENCHMARK(BM_AutomaticSupports)->Arg(500)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);

double timeCommand(const std::string& command)
{
    const auto start = Clock::now();
    const int rc = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return rc == 0 ? seconds : -1.0;
}

// Seconds from the first log line naming `from` to the first naming `to`
// (PrusaSlicer's info lines start with "[YYYY-MM-DD HH:MM:SS.ffffff]"); -1
// when either is missing.
double logSpan(const std::string& file, const char* from, const char* to)
{
    std::ifstream in(file);
    std::string line;
    double start = -1;
    while (std::getline(in, line)) {
        const bool isFrom = start < 0 && line.find(from) != std::string::npos;
        const bool isTo = start >= 0 && line.find(to) != std::string::npos;
        if (!isFrom && !isTo)
            continue;
        int h = 0, m = 0;
        double sec = 0;
        if (line.size() < 27 || std::sscanf(line.c_str() + 12, "%d:%d:%lf", &h, &m, &sec) != 3)
            continue;
        const double t = h * 3600.0 + m * 60.0 + sec;
        if (isFrom)
            start = t;
        else
            return t - start;
    }
    return -1;
}

// PrusaSlicer (Debian package) on the same mesh: SLA export with supports and
// without, pad off; the difference is its support generation. Its own log
// also times the support steps alone (support points and support tree), a
// figure free of the noise of two whole exports.
void BM_PrusaSlicerReference(benchmark::State& state)
{
    if (std::system("command -v prusa-slicer > /dev/null 2>&1") != 0) {
        state.SkipWithError("prusa-slicer is not installed");
        return;
    }
    char dir[] = "/tmp/zq_support_bench_XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = dir;
    const std::string stl = folder + "/model.stl";
    testkit::writeBinaryStl(stl, benchMesh(int(state.range(0))));
    const std::string log = folder + "/log.txt";
    auto command = [&](const char* supports) {
        return std::string("prusa-slicer --export-sla --printer-technology SLA --no-pad-enable --loglevel=3 ") +
               supports + " " + stl + " -o " + folder + "/out.sl1 > " + log + " 2>&1";
    };
    // Alternating runs, the fastest of each: the difference of single runs
    // drowns in the noise of a shared machine.
    double with = 1e30, without = 1e30, steps = 1e30;
    for (auto _ : state) {
        const double w0 = timeCommand(command("--no-supports-enable"));
        const double w1 = timeCommand(command("--supports-enable"));
        if (w0 < 0 || w1 < 0) {
            with = without = -1;
            break;
        }
        const double span = logSpan(log, "Generating support points", "Generating pad");
        if (span >= 0)
            steps = std::min(steps, span);
        without = std::min(without, w0);
        with = std::min(with, w1);
        state.SetIterationTime(std::max(w1 - w0, 1e-9));
    }
    std::system(("rm -rf " + folder).c_str());
    if (with < 0 || without < 0) {
        state.SkipWithError("prusa-slicer failed");
        return;
    }
    state.counters["with_supports_s"] = with;
    state.counters["without_supports_s"] = without;
    state.counters["support_generation_s"] = with - without;
    if (steps < 1e30)
        state.counters["support_steps_s"] = steps;
    const double ours = g_ourTotal[state.range(0) > 0 ? 0 : 1];
    if (ours > 0)
        state.counters["reference_over_ours"] = (with - without) / ours;
    if (ours > 0 && steps < 1e30)
        state.counters["steps_over_ours"] = steps / ours;
}
BENCHMARK(BM_PrusaSlicerReference)->Arg(500)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
