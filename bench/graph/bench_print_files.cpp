// Print-file reading and the time estimate on a large generated print: a
// G-code file of a million short extruding moves along circles (about 40
// MB), the same as an x3g stream, and the estimate over the parsed layers.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "GcodeConsume.h"
#include "GcodeParser.h"
#include "PrintFileWriters.h"
#include "X3gParser.h"

namespace {

// 500 layers of 2,000 moves gives the 1,000,000 moves that both generated files hold.
constexpr int layerCount = 500;
constexpr int movesPerLayer = 2000;

// The process id keeps concurrent runs apart, and the same extension always gives the same path,
// so Cleanup can rebuild the names at exit.
std::string scratch(const char* ext)
{
    return "/tmp/zq-bench-print-" + std::to_string(getpid()) + "." + ext;
}

void write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string& gcodeFile()
{
    // The static lambda runs only on the first call, so the 40 MB file is written once and every
    // later benchmark reuses the same path.
    static const std::string path = [] {
        // Absolute positioning, absolute extrusion and E zeroed; the per-layer blocks below rely
        // on this header alone.
        std::string text = "G90\nM82\nG92 E0\n";
        // E keeps growing across all layers, as absolute extrusion needs; after 1,000,000 moves of
        // 0.02 it ends at 20,000.
        double e = 0.0;
        std::vector<testkit::GcodeMove> layer;
        for (int l = 0; l < layerCount; ++l) {
            layer.clear();
            for (int i = 0; i < movesPerLayer; ++i) {
                // The angle steps by 2π/2000, so each layer is one full circle of radius 20 about
                // (50, 50), with chords of about 0.063 mm.
                const double a = 2 * M_PI * i / movesPerLayer;
                e += 0.02;
                // Z is 0.05 × (l + 1): layer 0 sits at 0.05 and layer 499 at 25.0, one 0.05 step
                // per layer as the marker says.
                layer.push_back({50 + 20 * std::cos(a), 50 + 20 * std::sin(a), 0.05 * (l + 1), e, 1800});
            }
            text += ";layer:0.05\n";
            std::string moves = testkit::gcodeMoves(layer, testkit::GcodeMode::Absolute);
            // Skipping past the second newline drops the first two lines of each layer's output,
            // so the mode lines appear once, in the header.
            text += moves.substr(moves.find('\n', moves.find('\n') + 1) + 1); // without its G90/M82
        }
        const std::string p = scratch("gcode");
        write(p, text);
        return p;
    }();
    return path;
}

const std::string& x3gFile()
{
    // The same lazy build as the G-code file, with identical points, heights and extrusion, so the
    // two readers parse equivalent prints.
    static const std::string path = [] {
        testkit::X3gWriter w;
        double e = 0.0;
        for (int l = 0; l < layerCount; ++l) {
            w.message("layer:0.05");
            for (int i = 0; i < movesPerLayer; ++i) {
                const double a = 2 * M_PI * i / movesPerLayer;
                e += 0.02;
                w.moveMm(50 + 20 * std::cos(a), 50 + 20 * std::sin(a), 0.05 * (l + 1), e, 0, 1920);
            }
        }
        const std::string p = scratch("x3g");
        write(p, w.bytes());
        return p;
    }();
    return path;
}

long fileSize(const std::string& path)
{
    // Opening at the end makes tellg return the file size in bytes.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
}

void BM_ReadGcode(benchmark::State& state)
{
    const std::string& path = gcodeFile();
    size_t moves = 0;
    // A fresh parser and an empty vector each iteration, so every iteration times a whole read
    // from scratch.
    for (auto _ : state) {
        graph::GcodeParser parser;
        std::vector<graph::LayerCommand> layers;
        if (parser.loadGcode(path, layers, nullptr, nullptr) != 0)
            state.SkipWithError("read failed");
        // Reset each pass, so the counter reports one read's moves rather than a sum over
        // iterations.
        moves = 0;
        for (const auto& l : layers)
            for (const auto& p : l.paths) moves += p.moves.size();
        benchmark::DoNotOptimize(layers.data());
    }
    // Bytes processed is iterations × file size, which the library turns into a read rate.
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_ReadGcode)->Unit(benchmark::kMillisecond);

void BM_ReadX3g(benchmark::State& state)
{
    const std::string& path = x3gFile();
    for (auto _ : state) {
        graph::X3gParser parser;
        std::vector<graph::LayerCommand> layers;
        if (parser.loadX3g(path, layers, nullptr, nullptr) != 0)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(layers.data());
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
}
BENCHMARK(BM_ReadX3g)->Unit(benchmark::kMillisecond);

void BM_EstimateTime(benchmark::State& state)
{
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    // The file is parsed once outside the loop, so only the estimate is timed.
    parser.loadGcode(gcodeFile(), layers, nullptr, nullptr);
    size_t moves = 0;
    for (const auto& l : layers)
        for (const auto& p : l.paths) moves += p.moves.size();
    float minutes = 0.0f;
    for (auto _ : state) {
        graph::GcodeConsume record(layers);
        minutes = record.getTimeConsume();
        // Through memory: a float kept in a register by the barrier comes back wrong.
        benchmark::DoNotOptimize(&minutes);
        benchmark::ClobberMemory();
    }
    // Items per second counts estimated moves, one full set of moves per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(moves));
    state.counters["minutes"] = minutes;
}
BENCHMARK(BM_EstimateTime)->Unit(benchmark::kMillisecond);

// Its destructor runs at program exit and removes both scratch files by rebuilding their names
// from the same process id.
struct Cleanup {
    ~Cleanup()
    {
        std::remove(scratch("gcode").c_str());
        std::remove(scratch("x3g").c_str());
    }
} cleanup;

} // namespace
