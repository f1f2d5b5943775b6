#pragma once

#include <cstddef>
#include <functional>

namespace support {

// Runs body(i) for every i in [0, n) on a process-wide set of worker threads
// and the calling thread. Each item must be independent of the others, so the
// result does not depend on the order they run in. progress(k) is called on
// the calling thread for k = 1 … n, in order, as items complete. The first
// exception of any item is rethrown here after all items have stopped.
// Nested calls, and calls while another thread uses the workers, run their
// items on the calling thread alone.
void parallelFor(size_t n, const std::function<void(size_t)>& body,
                 const std::function<void(size_t)>& progress = {});

// The number of threads parallelFor uses (workers and the caller).
unsigned parallelThreads();

} // namespace support
