// The sliced-layer codec on a 2560 x 1440 layer of a realistic slice (filled
// discs with anti-aliased edges), beside memcpy of the same buffer.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "Maths.h"
#include "ZlgTestImages.h"

namespace {

// The layer dimensions. The throughput in report counts width·height = 3,686,400 bytes per pass.
constexpr int width = 2560;
constexpr int height = 1440;

const zlgimages::Image& layer()
{
    // This static is built on first use and shared by every benchmark, so all of them work on the
    // same pixels.
    static const zlgimages::Image img = zlgimages::discs(
        width, height,
        {{{400, 400, 250}}, {{1100, 700, 320.5}}, {{1900, 500, 180.25}}, {{2200, 1100, 260}}, {{700, 1150, 140.75}}});
    return img;
}

const std::vector<uint8_t>& code()
{
    // The encoded layer is made once for the decode benchmark. The buffer is sized to the codec's
    // bound and then shrunk to the n bytes actually written.
    static const std::vector<uint8_t> c = [] {
        std::vector<uint8_t> out(size_t(zqmesh::Math::zlgCompressBound(int64_t(width) * height)));
        int n = 0;
        zqmesh::Math::compressZlgData(out.data(), n, layer().pixels.data(), width * height, width, true);
        out.resize(size_t(n));
        return out;
    }();
    return c;
}

// Rates of the last (reported) run of each benchmark, summed up at exit.
struct Summary {
    // Each slot holds a rate in bytes per second. report overwrites it on every run of its
    // benchmark, so the last run's figure is the one that stays.
    double memcpy = 0, encode = 0, decode = 0, scramble = 0;
    // g_summary is a global, so this destructor runs once at program exit, after all benchmarks
    // have finished.
    ~Summary()
    {
        // With no memcpy figure, the shares cannot be computed, so nothing is printed.
        if (memcpy <= 0)
            return;
        std::printf("2560x1440 layer: memcpy %.0f MB/s; grey encode %.0f MB/s (%.0f %%), grey decode %.0f MB/s (%.0f %%), "
                    "scramble %.0f MB/s (%.0f %%)\n",
                    memcpy / 1e6, encode / 1e6, 100 * encode / memcpy, decode / 1e6, 100 * decode / memcpy,
                    scramble / 1e6, 100 * scramble / memcpy);
    }
} g_summary;

// Bytes per second of the layer image, and the share of memcpy's figure.
void report(benchmark::State& state, double seconds, double& slot)
{
    // The total bytes over all iterations. For example, 1,000 iterations give 3,686,400,000 bytes.
    const double bytes = double(width) * height * double(state.iterations());
    state.SetBytesProcessed(int64_t(bytes));
    // The rate is in bytes per second, and a zero time gives 0 rather than dividing by zero.
    slot = seconds > 0 ? bytes / seconds : 0.0;
    // Comparing addresses keeps memcpy from reporting a share of itself. The share appears only if
    // BM_Memcpy, which is registered first, has already run.
    if (&slot != &g_summary.memcpy && g_summary.memcpy > 0)
        state.counters["of_memcpy"] = slot / g_summary.memcpy;
}

// Sums the time of f alone, leaving the loop's own overhead out of the rate.
template <typename F>
double timed(benchmark::State& state, F f)
{
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds;
}

void BM_Memcpy(benchmark::State& state)
{
    const auto& img = layer().pixels;
    // The destination is allocated outside the timed loop, so only the copy is measured.
    std::vector<uint8_t> out(img.size());
    const double s = timed(state, [&] {
        std::memcpy(out.data(), img.data(), img.size());
        benchmark::ClobberMemory();
    });
    report(state, s, g_summary.memcpy);
}
BENCHMARK(BM_Memcpy)->UseRealTime()->MinTime(1.0);

void BM_GreyEncode(benchmark::State& state)
{
    const auto& img = layer().pixels;
    // The output buffer is allocated once, at the codec's worst-case size for this input.
    std::vector<uint8_t> out(size_t(zqmesh::Math::zlgCompressBound(int64_t(img.size()))));
    int n = 0;
    const double s = timed(state, [&] {
        zqmesh::Math::compressZlgData(out.data(), n, img.data(), int(img.size()), width, true);
        benchmark::DoNotOptimize(n);
    });
    // This is the encoded size from the last iteration.
    state.counters["code_bytes"] = n;
    report(state, s, g_summary.encode);
}
BENCHMARK(BM_GreyEncode)->UseRealTime()->MinTime(1.0);

void BM_GreyDecode(benchmark::State& state)
{
    const auto& c = code();
    // Decoding writes into a buffer of one byte per pixel.
    std::vector<uint8_t> out(size_t(width) * height);
    const double s = timed(state, [&] {
        zqmesh::Math::decompressZlgData(out.data(), c.data(), int(c.size()), int(out.size()));
        benchmark::ClobberMemory();
    });
    report(state, s, g_summary.decode);
}
BENCHMARK(BM_GreyDecode)->UseRealTime()->MinTime(1.0);

void BM_Scramble(benchmark::State& state)
{
    // A private copy, so the shared layer image stays unchanged. Each iteration scrambles this
    // copy in place.
    std::vector<uint8_t> buf = layer().pixels;
    const double s = timed(state, [&] {
        zqmesh::Math::encrypteDecrypteData(buf.data(), int(buf.size()), zqmesh::Math::zlgScrambleKey, 7, 76);
        benchmark::ClobberMemory();
    });
    report(state, s, g_summary.scramble);
}
BENCHMARK(BM_Scramble)->UseRealTime()->MinTime(1.0);

} // namespace
