// The G-code preview on a large generated print: a 40 mm cylinder shell at
// 0.1 mm layers with zig-zag infill, about 1.5 million moves in about 50 MB.
// Stages: reading, the time estimate, building the tubes; beside them a bare
// line count of the same file (the floor of any reader that reads it line
// by line) and one full-stack draw in an offscreen context (for information).
#include <ctime>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "GcodeConsume.h"
#include "GcodeModel.h"
#include "GcodeParser.h"
#include "GlTestContext.h"

namespace {

constexpr int kLayers = 420;
constexpr int kShellSegments = 720;
constexpr int kInfillLines = 100;
constexpr int kPiecesPerLine = 20;

std::string scratch() { return "/tmp/zq-bench-gcode-preview-" + std::to_string(getpid()) + ".gcode"; }

const std::string& gcodeFile()
{
    static const std::string path = [] {
        std::string text = "G90\nM82\nG92 E0\nG1 F1800\n";
        text.reserve(60u << 20);
        char line[96];
        double e = 0.0;
        double x = 0, y = 0;
        const auto moveTo = [&](double nx, double ny, bool extrude) {
            if (extrude)
                e += std::hypot(nx - x, ny - y) * 0.033;
            std::snprintf(line, sizeof(line), "G1 X%.3f Y%.3f E%.5f\n", nx, ny, e);
            text += line;
            x = nx;
            y = ny;
        };
        for (int l = 0; l < kLayers; ++l) {
            text += ";layer:0.1\n";
            std::snprintf(line, sizeof(line), "G1 Z%.3f\n", 0.1 * (l + 1));
            text += line;
            for (int ring = 0; ring < 2; ++ring) {
                const double r = 20.0 - 0.4 * ring;
                for (int i = 0; i <= kShellSegments; ++i) {
                    const double a = 2 * M_PI * i / kShellSegments;
                    moveTo(r * std::cos(a), r * std::sin(a), i > 0);
                }
            }
            // Zig-zag lines across the inner disc, alternating direction by layer.
            for (int k = 0; k < kInfillLines; ++k) {
                const double v = -19.0 + 38.0 * (k + 0.5) / kInfillLines;
                const double half = std::sqrt(19.0 * 19.0 - v * v);
                for (int p = 0; p <= kPiecesPerLine; ++p) {
                    const double t = k % 2 ? 1.0 - double(p) / kPiecesPerLine : double(p) / kPiecesPerLine;
                    const double u = -half + 2 * half * t;
                    if (l % 2)
                        moveTo(v, u, p > 0);
                    else
                        moveTo(u, v, p > 0);
                }
            }
        }
        std::ofstream out(scratch(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return scratch();
    }();
    return path;
}

// The stages are timed in this thread's CPU time: on a machine shared with
// other builds, wall time mostly measures the others.
double cpuNow()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double seconds(double from) { return cpuNow() - from; }

long fileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
}

size_t countLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char buffer[1024];
    size_t lines = 0;
    while (in.getline(buffer, sizeof(buffer)) || in.gcount() > 0) {
        ++lines;
        if (in.fail() && !in.eof())
            in.clear(); // a line longer than the buffer: go on with its rest
    }
    return lines;
}

// Each stage once per iteration: read, estimate, build; and the bare line
// count of the same file. Reported per stage in CPU seconds, with the rates.
void BM_PreviewStages(benchmark::State& state)
{
    const std::string& path = gcodeFile();
    const double mb = double(fileSize(path)) / (1 << 20);
    double lines = 0, read = 0, estimate = 0, build = 0;
    size_t moves = 0, count = 0;
    int layers = 0;
    for (auto _ : state) {
        double t = cpuNow();
        count = countLines(path);
        lines += seconds(t);

        t = cpuNow();
        graph::GcodeParser parser;
        std::vector<graph::LayerCommand> commands;
        if (parser.loadGcode(path, commands, nullptr, nullptr) != 0)
            state.SkipWithError("read failed");
        read += seconds(t);
        moves = 0;
        for (const auto& l : commands)
            for (const auto& p : l.paths) moves += p.moves.size();

        t = cpuNow();
        graph::GcodeConsume record(commands);
        float minutes = record.getTimeConsume();
        benchmark::DoNotOptimize(&minutes);
        estimate += seconds(t);

        t = cpuNow();
        graph::GcodeModel model(path);
        model.setCommands(commands, false, minutes, record.getExtrusionConsume(2), record.getExtrusionConsume(1));
        build += seconds(t);
        layers = model.layerCount();
    }
    const double n = double(state.iterations());
    state.counters["MB"] = mb;
    state.counters["moves"] = double(moves);
    state.counters["lines"] = double(count);
    state.counters["layers"] = layers;
    state.counters["s_linecount"] = lines / n;
    state.counters["s_read"] = read / n;
    state.counters["s_estimate"] = estimate / n;
    state.counters["s_build"] = build / n;
    state.counters["read_MB_per_s"] = mb * n / read;
    state.counters["read_vs_linecount"] = read / lines;
    state.counters["preview_moves_per_s"] = double(moves) * n / (read + estimate + build);
    state.counters["build_moves_per_s"] = double(moves) * n / build;
}
BENCHMARK(BM_PreviewStages)->Unit(benchmark::kSecond)->Iterations(2);

// One draw of the whole stack (for information: immediate-mode quads).
void BM_DrawFullStack(benchmark::State& state)
{
    testkit::GlTestContext gl(512, 512);
    if (!gl.isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> commands;
    parser.loadGcode(gcodeFile(), commands, nullptr, nullptr);
    graph::GcodeModel model(gcodeFile());
    model.setCommands(commands, false, 0, 0, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-25, 25, -25, 25, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        model.render();
        glFinish();
    }
    state.counters["layers"] = model.layerCount();
}
BENCHMARK(BM_DrawFullStack)->Unit(benchmark::kMillisecond)->Iterations(2);

struct Cleanup {
    ~Cleanup() { std::remove(scratch().c_str()); }
} cleanup;

} // namespace
