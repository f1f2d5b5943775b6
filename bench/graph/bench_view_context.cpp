// What the OpenGL driver alone charges for a window context like the 3D
// view's (double buffer, depth buffer, four samples per pixel) against one
// without multisampling: making the context, its first makeCurrent on a
// window of the view's size and one clear. The start-up pays this once for
// the view; a software driver builds its multisample code and buffers for
// each context, which no code of ours can shorten. The driver itself is
// loaded before the first measured iteration.
// Run under a display (xvfb-run -a build/bench/bench_view_context).
#include <chrono>
#include <memory>

#include <GL/gl.h>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_view_context";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

QSurfaceFormat viewFormat(int samples)
{
    QSurfaceFormat format;
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(24);
    format.setSamples(samples);
    return format;
}

// One window and context of that format; false when the driver has none.
bool makeAndClear(int samples, double* seconds)
{
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(viewFormat(samples));
    window.resize(1198, 797);
    window.create();
    QOpenGLContext context;
    context.setFormat(window.format());
    const auto start = Clock::now();
    if (!context.create() || !context.makeCurrent(&window))
        return false;
    glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    *seconds = std::chrono::duration<double>(Clock::now() - start).count();
    context.doneCurrent();
    return true;
}

void BM_ViewContext(benchmark::State& state)
{
    application();
    const int samples = static_cast<int>(state.range(0));
    static bool driverLoaded = false;
    double ignored = 0;
    if (!driverLoaded && !makeAndClear(0, &ignored)) {
        state.SkipWithError("no OpenGL context on this display");
        return;
    }
    driverLoaded = true;
    for (auto _ : state) {
        double seconds = 0;
        if (!makeAndClear(samples, &seconds)) {
            state.SkipWithError("no context of this format");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel(samples > 0 ? "multisampled, as the 3D view" : "no multisampling");
}
BENCHMARK(BM_ViewContext)->Arg(0)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
