// The engine's model loaders on a UV sphere of radius 20 mm, 720 slices by
// 361 stacks (518,400 triangles): ASCII STL, binary STL and ZQM, each read,
// welded and linked (StlLoader::load, ZqmLoader::load), and the ASCII parse
// alone on 1, 4 and 8 threads. The files come from ZQ_BENCH_MODELS (a folder
// holding sphere.stl, sphere-ascii.stl and sphere.zqm, as
// bench/zqslicer/slice_vs_prusa.sh writes them) or are written here.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "DiskFile.h"
#include "StlLoader.h"
#include "TestMeshes.h"
#include "TestModelFiles.h"
#include "ZqmLoader.h"

namespace {

// Either uses a folder it was given or creates a temporary one with the three files. own records
// which case applies, so that only a created folder is deleted.
struct Models {
    std::string dir;
    bool own = false;

    Models()
    {
        // A given folder is used as is: nothing is written to it or removed from it.
        if (const char* given = std::getenv("ZQ_BENCH_MODELS")) {
            dir = given;
            return;
        }
        const char* tmp = std::getenv("TMPDIR");
        // The process id keeps runs that happen at the same time apart.
        dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/zq-bench-models-" + std::to_string(getpid());
        own = true;
        // If the folder cannot be made, no files are written. own is already set, so the
        // destructor still runs its removal.
        if (std::system(("mkdir -p '" + dir + "'").c_str()) != 0)
            return;
        // 2 × 720 × 360 = 518,400 triangles.
        const testkit::IndexedMesh sphere = testkit::uvSphere({0, 0, 20}, 20.0, 720, 361);
        testkit::writeBinaryStl(path("sphere.stl"), sphere);
        testkit::TriangleSoup soup;
        testkit::IndexedSoup indexed;
        // The points are copied to float once. The soup then repeats each triangle's three
        // corners, for 1,555,200 entries.
        for (const auto& v : sphere.vertices)
            indexed.points.push_back({float(v[0]), float(v[1]), float(v[2])});
        indexed.indices = sphere.indices;
        for (uint32_t i : sphere.indices) soup.corners.push_back(indexed.points[i]);
        write(path("sphere-ascii.stl"), testkit::asciiStlText(soup, testkit::NS_SHORT));
        write(path("sphere.zqm"), testkit::zqmFileBytes(indexed));
    }
    // models() holds a function-static, so this runs at program exit, after every benchmark.
    ~Models()
    {
        if (own)
            std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string path(const char* name) const { return dir + "/" + name; }
    static void write(const std::string& p, const std::string& bytes)
    {
        // A temporary stream that is flushed and closed at the end of the statement.
        std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    static double megabytes(const std::string& p)
    {
        // Opening at the end makes tellg the file size in bytes.
        std::ifstream in(p, std::ios::binary | std::ios::ate);
        return double(in.tellg()) / 1e6;
    }
};

const Models& models()
{
    // This is built on the first call, which happens in a benchmark's setup before its timed loop,
    // so writing the files is never timed.
    static const Models m;
    return m;
}

template <class Load>
void loadBench(benchmark::State& state, const char* name, Load load)
{
    const std::string path = models().path(name);
    size_t triangles = 0;
    for (auto _ : state) {
        try {
            // A new DiskFile each iteration, so opening the file is part of the timed load.
            zqslicer::TriMesh mesh = load(std::make_shared<zqslicer::DiskFile>(path));
            triangles = mesh.faces.size();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["triangles"] = double(triangles);
    // The file size in MB times the iterations, divided by the time, gives MB/s.
    state.counters["MB/s"] = benchmark::Counter(Models::megabytes(path), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoadAsciiStl(benchmark::State& state) { loadBench(state, "sphere-ascii.stl", zqslicer::StlLoader::load); }
void BM_LoadBinaryStl(benchmark::State& state) { loadBench(state, "sphere.stl", zqslicer::StlLoader::load); }
void BM_LoadZqm(benchmark::State& state) { loadBench(state, "sphere.zqm", zqslicer::ZqmLoader::load); }

// The ASCII text to points alone, on a given number of threads.
void BM_ParseAsciiStl(benchmark::State& state)
{
    const std::string path = models().path("sphere-ascii.stl");
    zqslicer::TextSplit split;
    split.threads = int(state.range(0));
    size_t points = 0;
    for (auto _ : state) {
        // The file is opened inside the loop, so its open is timed along with the parse.
        zqslicer::DiskFile file(path);
        file.open(zqslicer::IVirtualFile::OM_READ);
        std::istream in(file.rdbuf());
        std::vector<zqslicer::Point3i32> out;
        zqslicer::StlLoader::loadAscii(in, out, split);
        // This counts points rather than triangles, three per facet in the text.
        points = out.size();
    }
    state.counters["points"] = double(points);
    state.counters["MB/s"] = benchmark::Counter(Models::megabytes(path), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_LoadAsciiStl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_LoadBinaryStl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_LoadZqm)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
// Each thread count is a separate run on the same file, so their MB/s can be compared directly.
BENCHMARK(BM_ParseAsciiStl)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace
