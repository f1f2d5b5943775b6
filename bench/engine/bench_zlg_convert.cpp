// Converting a layer SVG into a 2560 x 1440 sliced-layer file. The SVG comes
// from ZQ_BENCH_SVG (the engine's output, as bench/engine/slice_zlg_vs_prusa.sh
// passes it) or, without it, is a sphere of radius 20 mm in 800 layers of
// 500-point rings written here in the engine's form.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "ZQConverter.h"
#include "ZlgParser.h"

namespace {

// The projection area matches the build area, so each pixel covers 120 / 2560 = 0.046875 mm in X
// and 68 / 1440 ≈ 0.0472 mm in Y.
engine::SliceProfile request()
{
    engine::SliceProfile r;
    r.buildX = 120.0f;
    r.buildY = 68.0f;
    r.buildZ = 150.0f;
    r.projectionX = 120.0f;
    r.projectionY = 68.0f;
    r.resolutionX = 2560;
    r.resolutionY = 1440;
    return r;
}

std::string sphereSvg()
{
    // 800 layers of 0.05 mm make 40 mm, the full diameter 2 * r, so the layers cover the sphere
    // from bottom to top.
    const int layers = 800, points = 500;
    const double r = 20.0, h = 0.05;
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
                    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
                    "<printparams materialname=\"bench\" layerheight=\"0.05\" volume=\"33.5\" layercount=\"800\" "
                    "lightintensity=\"1\">\n<projectiontime attachlayer=\"4\" buildinlayer=\"8\" attachtime=\"5\" "
                    "basetime=\"3\"/>\n<projectionadjust x=\"100\" y=\"100\" />\n"
                    "<printrange minx=\"-20\" miny=\"-20\" minz=\"0\"  maxx=\"20\" maxy=\"20\" maxz=\"40\" />\n"
                    "</printparams>\n<g id=\"background\">\n</g>\n";
    // 128 bytes hold the longest piece written: a layer header with its index and two %g values,
    // or one "%.3f %.3f " pair of at most about 18 characters.
    char buf[128];
    for (int k = 0; k < layers; ++k) {
        // Each layer is sampled at its mid-height, measured from the sphere's centre: k = 0 gives
        // z = 0.025 - 20 = -19.975, k = 799 gives 19.975.
        const double z = (k + 0.5) * h - r;
        // The ring radius comes from Pythagoras; std::max keeps rounding near the poles from
        // passing a negative number to sqrt.
        const double rr = std::sqrt(std::max(0.0, r * r - z * z));
        // Area and perimeter are written divided by 100 and 10; at the equator, where rr ≈ 20,
        // both come to about 12.57.
        std::snprintf(buf, sizeof(buf), "<g id=\"layer-%d\" area=\"%g\" perimeter=\"%g\">\n<path d=\"", k,
                      M_PI * rr * rr / 100, 2 * M_PI * rr / 10);
        s += buf;
        for (int i = 0; i < points; ++i) {
            const double a = 2 * M_PI * i / points;
            // The first point opens the path with M and starts the L list; every later point adds
            // only its coordinate pair.
            std::snprintf(buf, sizeof(buf), i == 0 ? "M %.3f %.3f L " : "%.3f %.3f ", rr * std::cos(a), rr * std::sin(a));
            s += buf;
        }
        // Z closes each ring back to its first point.
        s += "Z \" style=\"fill:red\" fill-rule=\"evenodd\"/>\n</g>\n";
    }
    return s + "</svg>\n";
}

// The temporary directory lives as long as the Input, so the generated SVG and the output file
// stay in place for every run.
struct Input {
    QTemporaryDir dir;
    QString svg;
    unsigned layers = 0;
    Input()
    {
        // With ZQ_BENCH_SVG set, no sphere is written, but the directory is still used for
        // out.zlg.
        if (const char* given = std::getenv("ZQ_BENCH_SVG")) {
            svg = QString::fromLocal8Bit(given);
        } else {
            svg = dir.filePath("sphere.svg");
            QFile f(svg);
            const std::string text = sphereSvg();
            if (f.open(QIODevice::WriteOnly))
                f.write(text.data(), qint64(text.size()));
        }
        QFile f(svg);
        if (f.open(QIODevice::ReadOnly)) {
            // Only the first 4096 bytes are searched; if layercount is not there, layers stays 0
            // and the layers/s counter reports 0.
            const QByteArray head = f.read(4096);
            const int at = head.indexOf("layercount=\"");
            if (at >= 0)
                layers = unsigned(std::atoi(head.constData() + at + 12));
        }
    }
};

Input& input()
{
    // Built once, on the first call, and shared by every thread-count run, so the SVG is generated
    // and parsed only once.
    static Input in;
    return in;
}

void BM_ConvertZlg(benchmark::State& state)
{
    Input& in = input();
    const QString out = in.dir.filePath("out.zlg");
    engine::ZQConverter converter(nullptr, nullptr, nullptr, 60, 100);
    // state.range(0) is the thread count registered by threadArgs.
    converter.setThreadCount(int(state.range(0)));
    int result = 0;
    for (auto _ : state) {
        // Removing the output first makes each run write a new file, and the MB counter measures
        // the last run's file.
        QFile::remove(out);
        result = converter.convertGcode(out, in.svg, request(), QString(), QString());
    }
    // Only the last iteration's result is checked.
    if (result != 0)
        state.SkipWithError("conversion failed");
    // kIsIterationInvariantRate multiplies the layer count by the iterations and divides by the
    // elapsed time, giving layers converted per second.
    state.counters["layers/s"] = benchmark::Counter(double(in.layers), benchmark::Counter::kIsIterationInvariantRate);
    // Reports the count the converter uses, which may differ from the one requested.
    state.counters["threads"] = converter.threadCount();
    state.counters["MB"] = double(QFile(out).size()) / 1e6;
}

// 1, 4 and 8 threads, and the converter's default when it is another count.
void threadArgs(benchmark::internal::Benchmark* b)
{
    // A throwaway converter is built only to read its default thread count.
    const int fallback = engine::ZQConverter(nullptr, nullptr, nullptr, 0, 0).threadCount();
    benchmark::AddCustomContext("zq_default_threads", std::to_string(fallback));
    // The default is added only when it differs from all three fixed counts, so no thread count
    // runs twice.
    for (int threads : {1, 4, 8}) b->Arg(threads);
    if (fallback != 1 && fallback != 4 && fallback != 8)
        b->Arg(fallback);
}

// Real time is measured because the conversion runs on several threads.
BENCHMARK(BM_ConvertZlg)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.01);

} // namespace
