#pragma once

// Shared between the test main and the helpers of AppTestEnv.h.

#include <QString>

class QApplication;

namespace apptest {

struct State {
    QString home;
    QString temp;
};

State& state();

// Before the QApplication: the run gets the X display (Xvfb under
// scripts/test.sh) when it selects a test of a suite ending in Gl (OpenGL) or
// E2E (the built programs), and the offscreen platform otherwise, so that
// widget tests draw alike everywhere and never depend on the X server.
void selectPlatform();

// Makes the QApplication, for the rest of the process, and does what the
// program's main does for the windows (the picture bundle).
void startApplication(int argc, char** argv);

// A test program may make its application object itself (the program's own
// subclass, for the tests of what that handles); set before main runs, from
// a static initialiser. Without one, a plain QApplication.
using ApplicationFactory = QApplication* (*)(int& argc, char** argv);
void setApplicationFactory(ApplicationFactory factory);

} // namespace apptest
