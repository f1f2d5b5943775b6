// Repair of a large sphere with many holes, against admesh on the same mesh.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "RepairModel.h"
#include "TestMeshes.h"

namespace {

// Removes every face around `holes` random vertices, at least three rings apart.
testkit::IndexedMesh punchHoles(const testkit::IndexedMesh& in, int slices, int stacks, int holes, unsigned seed)
{
    // A fixed seed gives the same holes on every run, so timings stay comparable.
    std::mt19937 rng(seed);
    std::set<uint32_t> centres;
    std::vector<std::pair<int, int>> placed;
    // Rejected draws are redrawn, and the loop ends only once `holes` distinct centres are
    // accepted.
    while (int(centres.size()) < holes) {
        // i falls in [3, stacks − 4], which keeps centres at least three rings from the poles. For
        // 501 stacks that is 3 to 497. j can be any slice.
        int i = 3 + int(rng() % unsigned(stacks - 6)), j = int(rng() % unsigned(slices));
        bool farEnough = true;
        for (auto& p : placed)
            if (std::abs(p.first - i) < 4 && std::min(std::abs(p.second - j), slices - std::abs(p.second - j)) < 4)
                farEnough = false;
        if (!farEnough)
            continue;
        placed.push_back({i, j});
        // Turns ring i, slice j into a vertex index as 1 + (i−1)·slices + j. For example, i = 3, j
        // = 10 with 500 slices gives 1011.
        centres.insert(uint32_t(1 + (i - 1) * slices + j));
    }
    // Every vertex is kept, so removed faces leave their centre vertex unreferenced rather than
    // shifting indices.
    testkit::IndexedMesh out;
    out.vertices = in.vertices;
    for (size_t t = 0; t < in.indices.size(); t += 3)
        if (!centres.count(in.indices[t]) && !centres.count(in.indices[t + 1]) && !centres.count(in.indices[t + 2]))
            out.indices.insert(out.indices.end(), in.indices.begin() + long(t), in.indices.begin() + long(t) + 3);
    return out;
}

// Counts undirected edges that exactly one triangle uses.
size_t openEdges(const std::vector<uint32_t>& idx)
{
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = idx[t + k], b = idx[t + (k + 1) % 3];
            // Sorting the pair makes a→b and b→a the same key, so neighbours with opposite
            // windings share one entry.
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    size_t open = 0;
    for (auto& u : uses) open += u.second == 1;
    return open;
}

// Reads a binary STL and welds equal coordinates, as admesh does.
bool readStl(const std::string& path, testkit::IndexedMesh& m)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char head[80];
    uint32_t n = 0;
    // An 80-byte header followed by the triangle count, read in the host's byte order.
    bool ok = std::fread(head, 1, 80, f) == 80 && std::fread(&n, 4, 1, f) == 1;
    testkit::IndexedMesh soup;
    for (uint32_t t = 0; ok && t < n; ++t) {
        // Each record is 12 floats and a 2-byte attribute. The first three floats are skipped, and
        // the corners start at rec[3].
        float rec[12];
        uint16_t attr;
        if (std::fread(rec, 4, 12, f) != 12 || std::fread(&attr, 2, 1, f) != 1) {
            ok = false;
            break;
        }
        for (int k = 0; k < 3; ++k) {
            // Every corner becomes a new vertex, making a triangle soup that welded then merges.
            soup.indices.push_back(uint32_t(soup.vertices.size()));
            soup.vertices.push_back({rec[3 + 3 * k], rec[4 + 3 * k], rec[5 + 3 * k]});
        }
    }
    std::fclose(f);
    // Whatever was read is welded even after a short read, and the caller sees false.
    m = testkit::welded(soup);
    return ok;
}

// 2 × 500 × 500 = 500,000 triangles before the holes are cut.
constexpr int kSlices = 500, kStacks = 501; // 500,000 triangles

// Latitude-band sphere of radius 50 and 2·slices·(stacks−1) triangles.
const testkit::IndexedMesh& holedSphere()
{
    static const testkit::IndexedMesh m =
        punchHoles(testkit::uvSphere({0, 0, 0}, 50.0, kSlices, kStacks), kSlices, kStacks, 200, 12345);
    return m;
}

// Both repairs of the same mesh, alternating, so that both see the same
// machine load. The time reported is ours; the counters hold both times
// (best of the runs), their ratio and the open edges each leaves.
void BM_RepairVsAdmesh(benchmark::State& state)
{
    const testkit::IndexedMesh& m = holedSphere();
    zqrepair::_s_mesh_data in;
    for (const auto& v : m.vertices) in.vertices.insert(in.vertices.end(), {float(v[0]), float(v[1]), float(v[2])});
    in.indices = m.indices;
    // Zero-filled normals, one entry per index.
    in.normals.assign(m.indices.size(), 0.0f);
    zqrepair::_s_mesh_data out;

    // mkdtemp replaces the XXXXXX in place, so dir then holds the real folder name.
    char dir[] = "/tmp/zqrepair-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string inPath = std::string(dir) + "/in.stl", outPath = std::string(dir) + "/out.stl";
    if (!testkit::writeBinaryStl(inPath, m, "repair benchmark")) {
        state.SkipWithError("cannot write the STL");
        return;
    }
    // admesh reads inPath and writes its repaired binary STL to outPath, and its console output
    // goes to /dev/null.
    const std::string cmd = "admesh --fill-holes --normal-directions --remove-unconnected -b " + outPath + " " +
                            inPath + " > /dev/null 2>&1";
    // Our log lines would drown the table.
    std::fflush(stdout);
    // A copy of the real stdout, used to restore it after each repair.
    const int savedOut = dup(1);
    const int devNull = open("/dev/null", O_WRONLY);

    double best = 1e30, bestAdmesh = 1e30;
    bool admeshOk = true;
    for (auto _ : state) {
        // stdout is silenced only during our repair. admesh is silenced by the shell redirect in
        // cmd instead.
        dup2(devNull, 1);
        auto t0 = std::chrono::steady_clock::now();
        {
            zqrepair::RepairModel repair(in);
            repair.repairAuto(out, nullptr, nullptr);
        }
        double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Flushing before restoring sends any buffered log lines to /dev/null rather than into the
        // table.
        std::fflush(stdout);
        dup2(savedOut, 1);
        // With UseManualTime, this becomes the reported time, so admesh's run below is left out of
        // it.
        state.SetIterationTime(ours);
        best = std::min(best, ours);

        auto t1 = std::chrono::steady_clock::now();
        // A non-zero exit marks admesh as failed but does not stop the loop, so our times are
        // still collected.
        if (std::system(cmd.c_str()) != 0)
            admeshOk = false;
        // admesh's time includes starting the shell.
        bestAdmesh = std::min(bestAdmesh, std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count());
    }
    close(devNull);
    close(savedOut);

    state.counters["triangles"] = double(m.indices.size() / 3);
    state.counters["open_before"] = double(openEdges(m.indices));
    // out holds the result of the last iteration.
    state.counters["open_after"] = double(openEdges(out.indices));
    state.counters["best_s"] = best;
    testkit::IndexedMesh back;
    // admesh's output is read back and welded, so its open edges are counted the same way as ours.
    if (admeshOk && readStl(outPath, back)) {
        state.counters["admesh_best_s"] = bestAdmesh;
        state.counters["admesh_open_after"] = double(openEdges(back.indices));
        state.counters["ratio_to_admesh"] = best / bestAdmesh;
    } else {
        state.SetLabel("admesh not run (apt-get install admesh)");
    }
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    rmdir(dir);
}
BENCHMARK(BM_RepairVsAdmesh)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace
