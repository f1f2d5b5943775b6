#pragma once

namespace graph {

// Milestones of the start-up and of a load, for measuring what a user waits
// for. With QUENDRALIX_TRACE=1 in the environment each call writes one line
// to standard error: "quendralix-trace <seconds> <what>", the seconds read
// from the monotonic clock (the one a launching script reads too), so the
// lines of both threads fall in order. Otherwise a call costs one test.
bool traceOn();
void trace(const char* what);
// The same with a detail behind the text (a file name, a count).
void trace(const char* what, const char* detail);
// Frames: traceFrame is called when a frame is on screen; it traces the
// first frame of the process, and the next one after traceNextFrame(what)
// (a text that lives for the program, e.g. a literal) as `what`.
void traceNextFrame(const char* what);
void traceFrame();

} // namespace graph
