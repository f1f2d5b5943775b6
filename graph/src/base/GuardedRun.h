#pragma once

// The edge of a long scene operation (a load, save, repair, cut or copy): every
// exception becomes a result code and a line on standard output.

#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace graph {

enum class GuardKind {
    Load, // another std::exception prints "Unknown Error: ..."
    Save  // the save and repair operations print "Exception: ..."
};

// Runs `work` (returning the int result) and maps what it throws:
// std::bad_alloc 2, std::runtime_error and other std::exception 3, anything
// else 1. `onThrow` runs after the message, for the caller's clean-up.
template <class Work, class OnThrow>
int guardedRun(GuardKind kind, Work&& work, OnThrow&& onThrow)
{
    int result = 1;
    try {
        return work();
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
        result = 2;
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
        result = 3;
    } catch (const std::exception& e) {
        std::printf(kind == GuardKind::Load ? "Unknown Error: %s\n" : "Exception: %s\n", e.what());
        result = 3;
    } catch (...) {
        std::printf("Unknown Error!\n");
        result = 1;
    }
    onThrow();
    return result;
}

template <class Work>
int guardedRun(GuardKind kind, Work&& work)
{
    return guardedRun(kind, std::forward<Work>(work), [] {});
}

} // namespace graph
