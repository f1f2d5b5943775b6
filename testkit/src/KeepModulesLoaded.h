#pragma once

// Sanitizer builds only (testkit/src/KeepModulesLoaded.cpp): from this call
// on, dlclose leaves every module loaded, so LeakSanitizer's check at the exit
// still finds each leak's stack. Every test program of such a build does it
// once its tests have run; the application's test programs from the start,
// since their windows unload the boolean module whenever a scene goes.

namespace testkit {

void keepModulesLoaded();

} // namespace testkit
