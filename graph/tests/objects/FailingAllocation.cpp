/*
 * Replaces the global operator new and delete so that allocation fails on a thread while a
 * FailingAllocation lives there, and otherwise goes to malloc and free.
 */
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_failing = false;

void* allocate(std::size_t size)
{
    if (t_failing)
        return nullptr;
    // malloc of zero bytes may return null, which would read as a failure, so a zero-size request
    // asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

} // namespace

graphtest::FailingAllocation::FailingAllocation() { t_failing = true; }
graphtest::FailingAllocation::~FailingAllocation() { t_failing = false; }

// The replaceable forms that pair with each other; array forms call these.
void* operator new(std::size_t size)
{
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
