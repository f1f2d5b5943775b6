// Loading a binary STL of a million triangles (read, weld, normals, box),
// measured beside admesh reading and checking the same file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "MeshLoader.h"
#include "TestMeshes.h"

namespace {

// A closed sphere of 1000 slices and 501 stacks: 1,000,000 triangles.
const std::string& stlPath()
{
    // The static local is built once, on the first call, and both benchmarks then share the same
    // file.
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp. The process id in the name keeps runs that
        // happen at the same time from writing over each other's file.
        std::string p = std::string(tmp && *tmp ? tmp : "/tmp") + "/zq-bench-sphere-" + std::to_string(getpid()) + ".stl";
        const auto sphere = testkit::uvSphere({10, 20, 30}, 25.0, 1000, 501);
        // A failed write is only reported on stderr, and the path is still returned.
        if (!testkit::writeBinaryStl(p, sphere))
            std::fprintf(stderr, "cannot write %s\n", p.c_str());
        // The cleanup runs at exit, long after the initializer has finished, so calling stlPath()
        // there returns the stored path and does not build it again.
        std::atexit([] { std::remove(stlPath().c_str()); });
        return p;
    }();
    return path;
}

// These globals pass the average load time and the triangle count from BM_LoadBinaryStl to
// BM_AdmeshReadAndCheck. For that to work, the load benchmark has to run first, which it does in
// registration order.
double g_loadSeconds = 0.0;
size_t g_triangles = 0;

void BM_LoadBinaryStl(benchmark::State& state)
{
    const std::string& path = stlPath();
    size_t triangles = 0;
    double total = 0.0;
    for (auto _ : state) {
        // Only the loadMesh call falls between the two clock reads, so the null check and
        // DoNotOptimize are not counted.
        const auto start = std::chrono::steady_clock::now();
        auto mesh = zqmesh::MeshLoader::loadMesh(path, nullptr, nullptr);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!mesh) {
            state.SkipWithError("load failed");
            return;
        }
        triangles = mesh->triangleCount();
        benchmark::DoNotOptimize(mesh->vertices().data());
    }
    // The average seconds per iteration. It is stored only when every iteration loaded, because a
    // failure returns first.
    g_loadSeconds = total / static_cast<double>(state.iterations());
    g_triangles = triangles;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["triangles/s"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadBinaryStl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// admesh with its default checks (exact and nearby matching, unconnected
// facets, holes, normal directions and values), output thrown away.
bool runAdmesh(const std::string& path)
{
    pid_t pid = fork();
    if (pid == 0) {
        // In the child, admesh's output is thrown away. If the redirect itself fails, the child
        // exits with 126, which the parent sees as a failure.
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        // execlp looks up admesh on PATH and returns only if it could not start, so the 127 exit
        // marks a missing or unrunnable program.
        execlp("admesh", "admesh", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    // This is true only if fork succeeded, the child was reaped, and it exited normally with
    // status 0.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_AdmeshReadAndCheck(benchmark::State& state)
{
    const std::string& path = stlPath();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The time spent in a failing run is never added, because the benchmark stops here.
        if (!runAdmesh(path)) {
            state.SkipWithError("admesh is not installed or failed (apt-get install admesh)");
            return;
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The average wall time per admesh run, including fork and exec.
    const double admeshSeconds = total / static_cast<double>(state.iterations());
    state.counters["triangles/s"] =
        benchmark::Counter(static_cast<double>(g_triangles), benchmark::Counter::kIsIterationInvariantRate);
    // A zero load time means the load benchmark did not run or did not finish, so the ratio is
    // skipped instead of dividing by zero.
    if (g_loadSeconds > 0.0) {
        // A value above 1 means admesh took longer. For example, 900 ms against 300 ms gives 3.
        state.counters["admesh/zqmesh"] = admeshSeconds / g_loadSeconds;
        std::fprintf(stderr, "binary STL of %zu triangles: zqmesh load %.1f ms, admesh %.1f ms, zqmesh is %.2fx faster\n",
                    g_triangles, g_loadSeconds * 1e3, admeshSeconds * 1e3, admeshSeconds / g_loadSeconds);
    }
}
BENCHMARK(BM_AdmeshReadAndCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
