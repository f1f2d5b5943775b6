// The slicing driver's whole slice of a scene model into a 2560 x 1440
// ".zlg", and the two parts it waits on, measured alone on the same input:
// the slicing program run with the very command the driver writes, and the
// conversion of that program's layer SVG. What the driver adds (temporary
// model file, command, following the program, previews) is the difference.
// ZQ_BENCH_MODEL names the mesh (bench/engine/driver_vs_prusa.sh passes a
// 518,400-triangle sphere), ZQ_BENCH_ENGINE the slicing program.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "Caller.h"
#include "Engine.h"
#include "EngineSingleton.h"
#include "ModelManager.h"
#include "RunControl.h"
#include "Slicer.h"
#include "TempFileMgr.h"
#include "ZQConverter.h"
#include "ZQEngine.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Input {
    QTemporaryDir dir;
    graph::ModelPtrs models;
    engine::SliceProfile request;
    QString error;

    Input()
    {
        const char* model = std::getenv("ZQ_BENCH_MODEL");
        const char* program = std::getenv("ZQ_BENCH_ENGINE");
        if (!model || !program) {
            error = "set ZQ_BENCH_MODEL (a mesh file) and ZQ_BENCH_ENGINE (zqslicer-dlp)";
            return;
        }
        bool meshError = false;
        engine::Engine::processModelManager()->loadModel(models, meshError, QString::fromLocal8Bit(model), nullptr,
                                                         nullptr);
        if (models.empty()) {
            error = "the model did not load";
            return;
        }
        request.programPath = QString::fromLocal8Bit(program);
        request.configPath = dir.filePath("start.cfg");
        request.tempPath = dir.filePath("temp");
        request.buildX = 120.0f;
        request.buildY = 68.0f;
        request.buildZ = 150.0f;
        request.projectionX = 120.0f;
        request.projectionY = 68.0f;
        request.resolutionX = 2560;
        request.resolutionY = 1440;
        request.materialName = "bench";
        zqslicer::ConfigParser::set_default(request.config);
        // As the reference slices it: 0.05 mm layers, no raft.
        request.config.raft.enable = false;
        request.config.layerHeight = 0.05f;
        request.config.precision = 0.1f;
    }
};

Input& input()
{
    static Input in;
    return in;
}

QImage previewImage()
{
    QImage preview(240, 135, QImage::Format_ARGB32);
    preview.fill(Qt::gray);
    return preview;
}

struct Phases {
    Clock::time_point start;
    Clock::time_point programDone;
    Clock::time_point converted;
    bool seen = false;
    static void record(int percent, void* user)
    {
        auto* p = static_cast<Phases*>(user);
        if (percent >= 60 && !p->seen) {
            p->seen = true;
            p->programDone = Clock::now();
        }
        if (percent == 100)
            p->converted = Clock::now();
    }
};

// The whole slice as the application asks for it, previews included.
void BM_DriverSlice(benchmark::State& state)
{
    Input& in = input();
    if (!in.error.isEmpty()) {
        state.SkipWithError(in.error.toUtf8().constData());
        return;
    }
    const QString out = in.dir.filePath("sphere.zlg");
    const QImage preview = previewImage();
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    double programShare = 0, total = 0, cleanup = 0;
    int result = 0;
    for (auto _ : state) {
        QFile::remove(out);
        Phases phases;
        phases.start = Clock::now();
        result = slicer->slice(out, in.models, in.request, &preview, &preview, &Phases::record, &phases);
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(end - phases.start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        cleanup += std::chrono::duration<double>(end - phases.converted).count();
        if (phases.seen)
            programShare += std::chrono::duration<double>(phases.programDone - phases.start).count();
    }
    if (result != 0) {
        state.SkipWithError("the slice failed");
        return;
    }
    state.counters["until_program_done_s"] = programShare / double(state.iterations());
    state.counters["conversion_share_s"] = (total - programShare) / double(state.iterations());
    state.counters["after_100_s"] = cleanup / double(state.iterations());
    state.counters["MB"] = double(QFile(out).size()) / 1e6;
}

// The program alone: the driver's own temporary files and command, written
// once outside the clock, then the program run on them.
void BM_ProgramAlone(benchmark::State& state)
{
    Input& in = input();
    if (!in.error.isEmpty()) {
        state.SkipWithError(in.error.toUtf8().constData());
        return;
    }
    engine::ZQEngine run;
    engine::Singleton<engine::TempFileMgr>::getInstance()->setPath(in.request.tempPath);
    run.processTempFile(in.request);
    run.saveTempModel(in.models, in.request);
    // The driver's own start writes the configuration and command; that
    // first run is the warm-up, outside the clock.
    engine::SliceProfile request = in.request;
    request.configPath = run.configPath();
    if (run.caller().start(run.svgPath(), run.commandPath(), run.tempModels(), request, 0) != 0) {
        run.removeTempFile();
        state.SkipWithError("the program cannot be started");
        return;
    }
    float fraction = 0;
    while (run.caller().isRunning(fraction)) {
    }
    bool ok = true;
    for (auto _ : state) {
        // Started as the driver starts it (posix_spawn: no copy of this
        // process's memory map), its lines read as they come.
        engine::ChildProcess program;
        if (!program.start(request.programPath, {run.commandPath()})) {
            ok = false;
            break;
        }
        while (program.isRunning()) {
            program.waitForOutputOrEnd(-1);
            program.readAvailable();
        }
        ok = ok && program.normalExit() && program.exitCode() == 0;
    }
    // The conversion alone starts from this SVG.
    QFile::remove(in.dir.filePath("sphere.svg"));
    QFile::copy(run.svgPath(), in.dir.filePath("sphere.svg"));
    run.removeTempFile();
    if (!ok)
        state.SkipWithError("the program failed");
}

// The conversion alone, as the driver runs it: its default threads, two
// previews.
void BM_ConversionAlone(benchmark::State& state)
{
    Input& in = input();
    const QString svg = in.dir.filePath("sphere.svg");
    if (!in.error.isEmpty() || !QFile::exists(svg)) {
        state.SkipWithError("no layer SVG: run BM_ProgramAlone first");
        return;
    }
    const QString out = in.dir.filePath("alone.zlg");
    // The same previews as the driver hands over, saved outside the clock.
    const QString preview = in.dir.filePath("preview.png");
    previewImage().save(preview, "PNG");
    engine::RunControl control;
    int result = 0, threads = 0;
    for (auto _ : state) {
        // The driver's run starts with no output file either.
        state.PauseTiming();
        QFile::remove(out);
        state.ResumeTiming();
        // A converter per slice, as the driver makes one.
        engine::ZQConverter converter(&control, nullptr, nullptr, 60, 100);
        result = converter.convertGcode(out, svg, in.request, preview, preview);
        threads = converter.threadCount();
    }
    if (result != 0)
        state.SkipWithError("conversion failed");
    state.counters["threads"] = threads;
}

// The driver's first step alone: the plate's model written as the
// program's temporary file.
void BM_SaveTempModel(benchmark::State& state)
{
    Input& in = input();
    if (!in.error.isEmpty()) {
        state.SkipWithError(in.error.toUtf8().constData());
        return;
    }
    engine::Singleton<engine::TempFileMgr>::getInstance()->setPath(in.request.tempPath);
    for (auto _ : state) {
        engine::ZQEngine run;
        run.processTempFile(in.request);
        run.saveTempModel(in.models, in.request);
        run.removeTempFile();
    }
}

// The program's own files for the paired rounds, in a folder of their own
// (a slice clears the run files of its folder), made once per process: the
// driver's temporary model, configuration and command, and the program's
// SVG of a first run.
struct Alone {
    engine::ZQEngine run;
    engine::SliceProfile request;
    bool ready = false;

    Alone()
    {
        Input& in = input();
        if (!in.error.isEmpty() || !engine::Singleton<engine::TempFileMgr>::getInstance()->setPath(in.dir.filePath("alone")))
            return;
        run.processTempFile(in.request);
        run.saveTempModel(in.models, in.request);
        request = in.request;
        request.configPath = run.configPath();
        if (run.caller().start(run.svgPath(), run.commandPath(), run.tempModels(), request, 0) != 0)
            return;
        run.caller().wait();
        ready = run.caller().isNormalExit();
    }
    ~Alone() { run.removeTempFile(); }
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The driver's own share in pairs: each repetition runs the driver's whole
// slice, then the program alone on the driver's own command, then the
// conversion alone of that program's fresh SVG, back to back, so that the
// load of the machine falls on the three alike. The script takes the
// median over the repetitions of whole - program - conversion.
void BM_DriverShare(benchmark::State& state)
{
    Input& in = input();
    static Alone alone;
    if (!in.error.isEmpty() || !alone.ready) {
        state.SkipWithError("the model did not load or the program did not run");
        return;
    }
    const QString out = in.dir.filePath("share.zlg");
    const QString converted = in.dir.filePath("share-alone.zlg");
    const QImage preview = previewImage();
    const QString previewFile = in.dir.filePath("share-preview.png");
    preview.save(previewFile, "PNG");
    std::unique_ptr<engine::Slicer> slicer(engine::EngineFactory().createSlicer());
    engine::RunControl control;
    double whole = 0, program = 0, conversion = 0;
    bool ok = true;
    for (auto _ : state) {
        QFile::remove(out);
        QFile::remove(converted);
        Clock::time_point start = Clock::now();
        ok = slicer->slice(out, in.models, in.request, &preview, &preview, nullptr, nullptr) == 0;
        whole = secondsSince(start);

        start = Clock::now();
        engine::ChildProcess child;
        ok = ok && child.start(alone.request.programPath, {alone.run.commandPath()});
        while (child.isRunning()) {
            child.waitForOutputOrEnd(-1);
            child.readAvailable();
        }
        program = secondsSince(start);
        ok = ok && child.normalExit() && child.exitCode() == 0;

        start = Clock::now();
        engine::ZQConverter converter(&control, nullptr, nullptr, 60, 100);
        ok = ok && converter.convertGcode(converted, alone.run.svgPath(), in.request, previewFile, previewFile) == 0;
        conversion = secondsSince(start);
        state.SetIterationTime(whole);
    }
    if (!ok) {
        state.SkipWithError("a run failed");
        return;
    }
    state.counters["whole_s"] = whole;
    state.counters["program_s"] = program;
    state.counters["conversion_s"] = conversion;
}

// The driver's own steps timed inside one run, the road of Slicer::slice
// taken step by step: its own work is writing the files and starting the
// program (with the previews saved while the program runs), and removing
// the files at the end; between them it follows the program and converts.
// Less exposed to the machine's load than a difference of separate runs,
// though it cannot see what the driver would cost the program or the
// conversion indirectly (which the paired rounds do).
void BM_DriverSteps(benchmark::State& state)
{
    Input& in = input();
    if (!in.error.isEmpty()) {
        state.SkipWithError(in.error.toUtf8().constData());
        return;
    }
    const QString out = in.dir.filePath("steps.zlg");
    const QImage preview = previewImage();
    double begin = 0, follow = 0, convert = 0, end = 0;
    bool ok = true;
    for (auto _ : state) {
        QFile::remove(out);
        engine::ZQEngine run;
        Clock::time_point start = Clock::now();
        try {
            run.beginSlice(in.models, in.request, &preview, &preview);
            begin = secondsSince(start);
            start = Clock::now();
            ok = run.monitorSlice(1, 60) && run.caller().isNormalExit();
            follow = secondsSince(start);
            start = Clock::now();
            ok = ok && run.endSlice(out, in.request, 60, 100) == 0;
            convert = secondsSince(start);
        } catch (const std::exception&) {
            ok = false;
        }
        start = Clock::now();
        run.caller().terminal();
        run.removeTempFile();
        end = secondsSince(start);
        state.SetIterationTime(begin + follow + convert + end);
        if (!ok)
            break;
    }
    if (!ok) {
        state.SkipWithError("the slice failed");
        return;
    }
    state.counters["begin_s"] = begin;
    state.counters["follow_s"] = follow;
    state.counters["convert_s"] = convert;
    state.counters["end_s"] = end;
}

// In this order: the conversion uses the program's SVG.
BENCHMARK(BM_DriverSlice)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(BM_ProgramAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(BM_ConversionAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(BM_DriverShare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(BM_DriverSteps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);
BENCHMARK(BM_SaveTempModel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false);

} // namespace
