#pragma once

// Shared between the test main and the helpers of AppTestEnv.h.

#include <QString>

namespace apptest {

struct State {
    QString home;
    QString temp;
};

State& state();

// Where a test program draws: offscreen, or on the X display (programs whose
// suites end in Gl or E2E). Each program links one of support/platform/.
enum class Platform { Offscreen, Display };
Platform programPlatform();

// Before the QApplication: checks that the program's suites suit its
// platform (Gl and E2E suites only, and all of them, on the display) and
// selects Qt's platform. Prints why and returns false when the run cannot go on.
bool checkSuites();
bool selectPlatform();
// Makes the QApplication, for the rest of the process, and does what the
// program's main does for the windows (the picture bundle).
void startApplication(int argc, char** argv);

} // namespace apptest
