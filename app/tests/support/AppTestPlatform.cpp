#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>

#include <gtest/gtest.h>

#include "AppTestState.h"
#include "AppUtils.h"

#ifdef ZQ_APP_RESOURCES
#include "AppResources.h"
#endif

namespace apptest {

namespace {

ApplicationFactory s_factory = nullptr;

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// gtest's filter patterns: '*' any run of characters, '?' one character.
bool globMatch(const char* pattern, const char* name)
{
    if (*pattern == '\0')
        return *name == '\0';
    if (*pattern == '*')
        return globMatch(pattern + 1, name) || (*name != '\0' && globMatch(pattern, name + 1));
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && globMatch(pattern + 1, name + 1);
}

bool matchesAny(const std::string& patterns, const std::string& name)
{
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(':', start);
        if (end == std::string::npos)
            end = patterns.size();
        if (globMatch(patterns.substr(start, end - start).c_str(), name.c_str()))
            return true;
        start = end + 1;
    }
    return false;
}

// Whether the run selects a test of a suite ending in Gl or E2E.
bool selectsDisplaySuite()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    if (positive.empty())
        positive = "*";
    const testing::UnitTest* unit = testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const testing::TestSuite* suite = unit->GetTestSuite(i);
        const std::string suiteName = suite->name();
        if (!endsWith(suiteName, "Gl") && !endsWith(suiteName, "E2E"))
            continue;
        for (int j = 0; j < suite->total_test_count(); ++j) {
            const std::string name = suiteName + "." + suite->GetTestInfo(j)->name();
            if (matchesAny(positive, name) && !matchesAny(negative, name))
                return true;
        }
    }
    return false;
}

} // namespace

void selectPlatform()
{
    // An explicit QT_QPA_PLATFORM wins, to watch the tests on a screen.
    if (std::getenv("QT_QPA_PLATFORM"))
        return;
    if (!selectsDisplaySuite()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "no X display: the suites ending in Gl or E2E will fail; run the tests under "
                             "xvfb-run -a -s \"-screen 0 1280x1024x24\", as scripts/test.sh does\n");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    Utils::selectGuiAttributes(); // as the program does
}

void startApplication(int argc, char** argv)
{
    // Never destroyed: Qt 5's platform plugins free their screens and OpenGL
    // drivers only with the process. A destroyed application leaves the
    // offscreen screen behind as a leak and unloads the driver before the leak
    // check, whose reports then name no library a suppression could match.
    static int s_argc = argc;
    if (s_factory)
        s_factory(s_argc, argv);
    else
        new QApplication(s_argc, argv);
#ifdef ZQ_APP_RESOURCES
    AppResources::init();
#endif
}

void setApplicationFactory(ApplicationFactory factory)
{
    s_factory = factory;
}

} // namespace apptest
