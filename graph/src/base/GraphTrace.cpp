/*
 * Writes time-stamped milestone lines to standard error when the trace switch is on;
 * traceNextFrame stores a label that the next traceFrame call prints and clears.
 */
#include "GraphTrace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace graph {

bool traceOn()
{
    // The environment is read once, on the first call; a later change to QUENDRALIX_TRACE has no
    // effect on this process.
    static const bool on = [] {
        const char* value = std::getenv("QUENDRALIX_TRACE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return on;
}

void trace(const char* what, const char* detail)
{
    if (!traceOn())
        return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[512];
    int n = std::snprintf(line, sizeof(line), "quendralix-trace %ld.%06ld %s%s%s\n", long(now.tv_sec),
                          long(now.tv_nsec / 1000), what, detail ? " " : "", detail ? detail : "");
    if (n < 0)
        return;
    // snprintf returns the length it would have needed, so an over-long line is cut to 511 bytes,
    // and byte 510 becomes the newline the cut removed.
    if (n >= int(sizeof(line))) {
        n = int(sizeof(line)) - 1;
        line[n - 1] = '\n';
    }
    // One write per line: the task thread's lines never split the GUI thread's.
    const ssize_t written = ::write(STDERR_FILENO, line, size_t(n));
    (void)written;
}

void trace(const char* what) { trace(what, nullptr); }

namespace {

// Atomic so that traceNextFrame may be called from a thread other than the one calling traceFrame;
// the exchange clears it, so each label prints at most once.
std::atomic<const char*> nextFrame{nullptr};
bool framed = false; // the GUI thread's own

} // namespace

void traceNextFrame(const char* what)
{
    if (traceOn())
        nextFrame = what;
}

void traceFrame()
{
    if (!traceOn())
        return;
    if (!framed) {
        framed = true;
        trace("first frame");
    }
    if (const char* what = nextFrame.exchange(nullptr))
        trace(what);
}

} // namespace graph
