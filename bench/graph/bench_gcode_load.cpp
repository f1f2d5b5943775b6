// A print file loaded into the preview as the task thread loads it, in wall
// time (the reader works on several threads): the reader alone, and the
// whole load (read, the layers' tubes, the time estimate) that the model
// manager runs before the preview is handed to the scene; beside them the
// medians of the tubes and the estimate alone, and the reader's median with
// other cuts of the text (threads, window). The file is named
// by ZQ_GCODE (bench/app/start_vs_peer.sh passes the 63 MB file prusa-slicer
// writes); without it, the generated print of bench_gcode_preview's shape.
// Best and median of the iterations, in MB/s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GcodeConsume.h"
#include "GcodeModel.h"
#include "GcodeParser.h"
#include "ModelLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

std::string generated()
{
    const std::string path = "/tmp/zq-bench-gcode-load-" + std::to_string(getpid()) + ".gcode";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "G90\nM82\nG92 E0\nG1 F1800\n";
    double e = 0.0;
    char line[96];
    for (int l = 0; l < 400; ++l) {
        out << ";layer:0.1\n";
        std::snprintf(line, sizeof(line), "G1 Z%.3f\n", 0.1 * (l + 1));
        out << line;
        for (int i = 0; i <= 3000; ++i) {
            const double a = 2 * M_PI * i / 3000;
            e += 0.0014;
            std::snprintf(line, sizeof(line), "G1 X%.3f Y%.3f E%.5f\n", 20 * std::cos(a), 20 * std::sin(a), e);
            out << line;
        }
    }
    return path;
}

const std::string& gcodeFile()
{
    static const std::string path = [] {
        const char* given = std::getenv("ZQ_GCODE");
        return given && *given ? std::string(given) : generated();
    }();
    return path;
}

struct Cleanup {
    ~Cleanup()
    {
        const char* given = std::getenv("ZQ_GCODE");
        if (!given || !*given)
            std::remove(gcodeFile().c_str());
    }
} cleanup;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_GcodeLoad(benchmark::State& state)
{
    const std::string& path = gcodeFile();
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    if (!probe) {
        state.SkipWithError("no print file");
        return;
    }
    const double mb = double(probe.tellg()) / 1e6;
    std::vector<double> reads, loads, builds, estimates;
    size_t moves = 0;
    int layers = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        t = Clock::now();
        {
            graph::GcodeParser parser;
            std::vector<graph::LayerCommand> commands;
            if (parser.loadGcode(path, commands, nullptr, nullptr) != 0)
                state.SkipWithError("read failed");
            reads.push_back(seconds(t));
            moves = 0;
            for (const auto& l : commands)
                for (const auto& p : l.paths) moves += p.moves.size();
            // The two halves of the model's build alone: the tubes, and the time estimate.
            t = Clock::now();
            {
                graph::GcodeModel tubes(path);
                tubes.setCommands(commands, false, 0.0f, 0.0f, 0.0f);
                builds.push_back(seconds(t));
            }
            t = Clock::now();
            graph::GcodeConsume estimate(commands);
            benchmark::DoNotOptimize(estimate.getTimeConsume());
            estimates.push_back(seconds(t));
        }
        t = Clock::now();
        std::unique_ptr<graph::GcodeModel> model(graph::ModelLoader::getGcodeModel(path, nullptr, nullptr,
                                                                                   graph::CCT_AUTO));
        loads.push_back(seconds(t));
        if (!model) {
            state.SkipWithError("load failed");
            break;
        }
        layers = model->layerCount();
    }
    if (reads.empty() || loads.empty())
        return;
    state.counters["MB"] = mb;
    state.counters["moves"] = double(moves);
    state.counters["layers"] = layers;
    state.counters["read_MB_per_s_best"] = mb / *std::min_element(reads.begin(), reads.end());
    state.counters["read_MB_per_s_median"] = mb / median(reads);
    state.counters["load_MB_per_s_best"] = mb / *std::min_element(loads.begin(), loads.end());
    state.counters["load_MB_per_s_median"] = mb / median(loads);
    state.counters["s_read"] = median(reads);
    state.counters["s_tubes"] = median(builds);
    state.counters["s_estimate"] = median(estimates);
    state.counters["s_load"] = median(loads);
}
BENCHMARK(BM_GcodeLoad)->Unit(benchmark::kSecond)->Iterations(5);

// The reader alone with other cuts of the text, after the loads above, so
// that the memory its many reads leave behind slows none of them.
void BM_GcodeReadSplits(benchmark::State& state)
{
    const std::string& path = gcodeFile();
    // Threads (0: the machine's cores), window and piece sizes in KB.
    struct Named {
        std::string name;
        zqread::TextSplit split;
    };
    std::vector<Named> splits;
    for (const auto& c : {std::array<int, 3>{1, 256, 256}, std::array<int, 3>{2, 256, 128},
                          std::array<int, 3>{2, 512, 256}, std::array<int, 3>{1, 1024, 1024},
                          std::array<int, 3>{1, 4096, 4096},
                          std::array<int, 3>{2, 1024, 512}, std::array<int, 3>{2, 4096, 2048},
                          std::array<int, 3>{0, 8192, 512}}) {
        zqread::TextSplit split;
        split.threads = c[0];
        split.windowBytes = size_t(c[1]) << 10;
        split.pieceBytes = size_t(c[2]) << 10;
        splits.push_back({"s_read_t" + std::to_string(split.threadCount()) + "_w" + std::to_string(c[1]) + "k", split});
    }
    std::vector<std::vector<double>> splitReads(splits.size());
    for (auto _ : state) {
        for (size_t k = 0; k < splits.size(); ++k) {
            // The reader with other cuts of the text, for comparison.
            const auto t = Clock::now();
            graph::GcodeParser other;
            other.setSplit(splits[k].split);
            std::vector<graph::LayerCommand> commands;
            other.loadGcode(path, commands, nullptr, nullptr);
            splitReads[k].push_back(seconds(t));
        }
    }
    for (size_t k = 0; k < splits.size(); ++k) state.counters[splits[k].name] = median(splitReads[k]);
}
BENCHMARK(BM_GcodeReadSplits)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
