#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <sys/mman.h>

namespace zqread {

// Asks for huge pages under a large array that is about to be filled. On a
// big load, touching fresh memory one small page at a time costs more than
// the work done in it; huge pages take a five-hundredth of the faults. Only
// a hint: without them the memory works the same.
inline void adviseHugePages(const void* data, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t kPage = 4096;
    constexpr size_t kWorthIt = size_t(4) << 20;
    if (bytes < kWorthIt)
        return;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Reserves room for `count` elements in an empty vector, on huge pages where
// the system has them.
template <class T>
void reserveBulk(std::vector<T>& v, size_t count)
{
    v.reserve(count);
    adviseHugePages(v.data(), v.capacity() * sizeof(T));
}

} // namespace zqread
