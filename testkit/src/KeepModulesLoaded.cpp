// Linked into every test program of a sanitizer build (cmake/Quendralix.cmake).
//
// LeakSanitizer looks for leaks when the process exits, after the program's
// own exit work: by then Qt, Mesa and the boolean binding may have unloaded
// the modules they opened (plugins, the OpenGL driver, vodizaveduz.so), and a
// leak whose stack runs through an unloaded module is reported without any
// stack, so it can be neither found nor named. Once the tests have run (in
// the application's test programs from the start, see KeepModulesLoaded.h),
// dlclose leaves every module where it is; before that it works as always,
// so the tests of loading and unloading see what users see.

#include <dlfcn.h>

#include <atomic>

#include <gtest/gtest.h>

#include "KeepModulesLoaded.h"

namespace {

std::atomic<bool> s_keepModules{false};

class KeepModulesAfterTheTests : public testing::Environment {
public:
    void TearDown() override { testkit::keepModulesLoaded(); }
};

// Before main, so even a test main of its own gets it.
const testing::Environment* const s_environment = testing::AddGlobalTestEnvironment(new KeepModulesAfterTheTests);

} // namespace

void testkit::keepModulesLoaded()
{
    s_keepModules = true;
}

// The process's dlclose (exported from the program, so that the libraries'
// calls reach it too; see -Wl,--export-dynamic-symbol=dlclose).
extern "C" int dlclose(void* handle)
{
    if (s_keepModules)
        return 0;
    using Close = int (*)(void*);
    static const Close real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    return real(handle);
}
