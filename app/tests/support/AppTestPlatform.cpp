#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>

#include <gtest/gtest.h>

#include "AppTestState.h"

#ifdef ZQ_APP_RESOURCES
#include "AppResources.h"
#endif

namespace apptest {

namespace {

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

bool checkSuites()
{
    // The suite name gives the CTest label; a program on the wrong platform
    // would run its tests without the context they need, or on a shared display.
    const bool display = programPlatform() == Platform::Display;
    const testing::UnitTest* unit = testing::UnitTest::GetInstance();
    bool ok = true;
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const std::string name = unit->GetTestSuite(i)->name();
        const bool needsDisplay = endsWith(name, "Gl") || endsWith(name, "E2E");
        if (needsDisplay != display) {
            std::fprintf(stderr, "suite %s belongs in the %s test program\n", name.c_str(),
                         needsDisplay ? "display (app_gl_tests)" : "offscreen (app_ui_tests)");
            ok = false;
        }
    }
    return ok;
}

bool selectPlatform()
{
    // An explicit QT_QPA_PLATFORM wins, to watch the tests on a screen.
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    if (programPlatform() == Platform::Offscreen) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "this test program needs an X display; run it under "
                             "xvfb-run -a -s \"-screen 0 1280x1024x24\", as scripts/test.sh does\n");
        return false;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Desktop OpenGL, as the program selects.
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    return true;
}

void startApplication(int argc, char** argv)
{
    // Never destroyed: Qt 5's platform plugins free their screens and OpenGL
    // drivers only with the process. A destroyed application leaves the
    // offscreen screen behind as a leak and unloads the driver before the leak
    // check, whose reports then name no library a suppression could match.
    static int s_argc = argc;
    new QApplication(s_argc, argv);
#ifdef ZQ_APP_RESOURCES
    AppResources::init();
#endif
}

} // namespace apptest
