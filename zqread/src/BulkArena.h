#pragma once

#include <cstddef>
#include <new>

namespace zqread {

// Memory for the many mid-sized arrays of one big load (the moves of each
// layer of a print file): blocks cut one after the other from large regions
// on huge pages, where one fault brings in 2 MB instead of 4 KB. On the
// virtual machines here a fresh small page costs more than the parsing done
// in it; an array too large for huge pages to help alone gets them here with
// its neighbours.
//
// A region returns to the system when its last block is released; a block
// released earlier leaves a gap until then (a vector that grows leaves its
// old buffers: at most as much again as it holds). Blocks under
// `bulkSmallest` bytes, and every block when memory regions cannot be had or
// under a sanitizer (which must see each block), come from operator new.
// Thread-safe.
constexpr size_t bulkSmallest = size_t(16) << 10;

void* bulkAllocate(size_t bytes); // throws std::bad_alloc
void bulkRelease(void* block, size_t bytes) noexcept;
// Bytes of the regions mapped now (for tests and diagnostics).
size_t bulkMappedBytes();

template <class T>
struct BulkAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have the alignment of operator new");
    using value_type = T;

    BulkAllocator() noexcept = default;
    template <class U>
    BulkAllocator(const BulkAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(bulkAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { bulkRelease(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const BulkAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const BulkAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace zqread
