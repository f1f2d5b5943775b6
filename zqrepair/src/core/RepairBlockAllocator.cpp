#include "RepairBlockAllocator.h"

#include <cstdlib>

#include <sys/mman.h>

namespace zqrepair {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

char* RepairBlockAllocator::malloc(size_type bytes)
{
    if (bytes < kHugePage)
        return static_cast<char*>(std::malloc(bytes ? bytes : 1));
    void* block = nullptr;
    if (posix_memalign(&block, kHugePage, bytes) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the block works the same.
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(block);
}

void RepairBlockAllocator::free(char* block) { std::free(block); }

} // namespace zqrepair
