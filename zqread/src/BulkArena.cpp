#include "BulkArena.h"

#include <cstdint>
#include <mutex>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZQREAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define ZQREAD_SANITIZED 1
#endif
#endif

namespace zqread {

namespace {

constexpr size_t kNone = size_t(-1);
#ifndef ZQREAD_SANITIZED
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kRegion = size_t(32) << 20;
constexpr size_t kAlign = 64;

size_t roundUp(size_t n, size_t to)
{
    return (n + to - 1) / to * to;
}
#endif

struct Region {
    char* base;
    size_t size;
    size_t used;   // bytes cut so far
    size_t blocks; // blocks not yet released
};

struct Arena {
    std::mutex mutex;
    std::vector<Region> regions; // a few at a time
    size_t current = kNone;      // the region blocks are cut from
};

// Never destroyed: blocks may be released by static objects at exit.
Arena& arena()
{
    static Arena* a = new Arena;
    return *a;
}

#ifndef ZQREAD_SANITIZED
// Sanitizer builds take every block from operator new, so that each is checked.
// A region aligned on huge pages, or null.
char* mapRegion(size_t size)
{
    void* raw = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    char* start = static_cast<char*>(raw);
    char* base = reinterpret_cast<char*>(roundUp(reinterpret_cast<uintptr_t>(start), kHugePage));
    if (base > start)
        munmap(start, size_t(base - start));
    char* end = start + size + kHugePage;
    if (end > base + size)
        munmap(base + size, size_t(end - (base + size)));
#ifdef MADV_HUGEPAGE
    madvise(base, size, MADV_HUGEPAGE); // a hint: without it the region works the same
#endif
    return base;
}

void* cut(Region& r, size_t size)
{
    void* block = r.base + r.used;
    r.used += size;
    ++r.blocks;
    return block;
}
#endif

} // namespace

void* bulkAllocate(size_t bytes)
{
#ifndef ZQREAD_SANITIZED
    if (bytes >= bulkSmallest && bytes <= size_t(-1) / 2) {
        const size_t size = roundUp(bytes, kAlign);
        Arena& a = arena();
        std::lock_guard<std::mutex> lock(a.mutex);
        if (a.current != kNone && a.regions[a.current].size - a.regions[a.current].used >= size)
            return cut(a.regions[a.current], size);
        // A block larger than a region gets one of its own; the current
        // region keeps its room for the next ones.
        const bool own = size > kRegion / 2;
        const size_t regionSize = own ? roundUp(size, kHugePage) : kRegion;
        if (char* base = mapRegion(regionSize)) {
            try {
                a.regions.push_back(Region{base, regionSize, 0, 0});
            } catch (const std::bad_alloc&) {
                munmap(base, regionSize);
                return ::operator new(bytes);
            }
            if (!own)
                a.current = a.regions.size() - 1;
            return cut(a.regions.back(), size);
        }
    }
#endif
    return ::operator new(bytes);
}

void bulkRelease(void* block, size_t bytes) noexcept
{
    if (!block)
        return;
#ifndef ZQREAD_SANITIZED
    if (bytes >= bulkSmallest) {
        Arena& a = arena();
        std::lock_guard<std::mutex> lock(a.mutex);
        char* p = static_cast<char*>(block);
        for (size_t i = 0; i < a.regions.size(); ++i) {
            Region& r = a.regions[i];
            if (p < r.base || p >= r.base + r.size)
                continue;
            if (--r.blocks == 0) {
                munmap(r.base, r.size);
                a.regions.erase(a.regions.begin() + std::ptrdiff_t(i));
                if (a.current == i)
                    a.current = kNone;
                else if (a.current != kNone && a.current > i)
                    --a.current;
            }
            return;
        }
    }
#endif
    (void)bytes;
    ::operator delete(block);
}

size_t bulkMappedBytes()
{
    Arena& a = arena();
    std::lock_guard<std::mutex> lock(a.mutex);
    size_t bytes = 0;
    for (const Region& r : a.regions) bytes += r.size;
    return bytes;
}

} // namespace zqread
