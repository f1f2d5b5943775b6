#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

#include "RepairVector.h"

namespace zqrepair {

// Allocator of the repair mesh's large blocks (record pools, point, index and
// record lists). Blocks of 2 MiB and more are aligned to 2 MiB and marked for
// transparent huge pages: a repair of a big mesh touches a few hundred
// megabytes of fresh memory once, and on virtual machines first-touch page
// faults of 4 KiB pages would take longer than the repair itself.
struct RepairBlockAllocator {
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    static char* malloc(size_type bytes);
    static void free(char* block);
};

template <class T>
struct RepairAllocator {
    using value_type = T;

    RepairAllocator() = default;
    template <class U>
    RepairAllocator(const RepairAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_alloc();
        char* p = RepairBlockAllocator::malloc(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return reinterpret_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { RepairBlockAllocator::free(reinterpret_cast<char*>(p)); }

    template <class U>
    bool operator==(const RepairAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const RepairAllocator<U>&) const noexcept
    {
        return false;
    }
};

template <class T>
using RepairArray = std::vector<T, RepairAllocator<T>>;

// Points of a mesh; the repair records index it by vertex id.
using PointArray = RepairArray<Vector3>;

} // namespace zqrepair
