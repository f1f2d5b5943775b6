// The main() of the application's test programs: one QApplication for the
// whole run, and per test a fresh HOME and TMPDIR and fresh managers.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestState.h"
#include "PathMgr.h"
#include "Singleton.h"

namespace apptest {

State& state()
{
    static State s;
    return s;
}

namespace {

class FreshEnvironment : public testing::EmptyTestEventListener {
public:
    explicit FreshEnvironment(const QString& root) : m_root(root) {}

    void OnTestStart(const testing::TestInfo& info) override
    {
        const QString dir = QString("%1/%2-%3.%4").arg(m_root).arg(++m_count).arg(info.test_suite_name(), info.name());
        State& s = state();
        s.home = dir + "/home";
        s.temp = dir + "/tmp";
        QDir().mkpath(s.home);
        QDir().mkpath(s.temp);
        setenv("HOME", QFile::encodeName(s.home).constData(), 1);
        setenv("TMPDIR", QFile::encodeName(s.temp).constData(), 1);
        // Qt's standard folders follow HOME when these are unset.
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) unsetenv(var);
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        SingletonRegistry::resetAll();
        PathMgr::setAppDir(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString dir = QFileInfo(state().home).path();
        if (info.result()->Passed())
            QDir(dir).removeRecursively();
        else
            std::fprintf(stderr, "test folder kept: %s\n", qPrintable(dir));
    }

private:
    QString m_root;
    int m_count = 0;
};

// Only suites ending in "Gl" need the X display (an OpenGL context through
// GLX); the rest run on the offscreen platform, so they never depend on the X
// server. CTest runs one test per process, named exactly in the filter.
bool needsDisplay()
{
    if (!std::getenv("DISPLAY"))
        return false;
    const std::string filter = testing::GTEST_FLAG(filter);
    const std::string positive = filter.substr(0, filter.find('-'));
    if (positive.empty() || positive.find_first_of("*?") != std::string::npos)
        return true;
    size_t start = 0;
    while (start <= positive.size()) {
        size_t end = positive.find(':', start);
        if (end == std::string::npos)
            end = positive.size();
        const std::string pattern = positive.substr(start, end - start);
        const std::string suite = pattern.substr(0, pattern.find('.'));
        if (suite.size() >= 2 && suite.compare(suite.size() - 2, 2, "Gl") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace
} // namespace apptest

// Qt reports a failed allocation by throwing std::bad_alloc, and the back end
// handles it for damaged files. Under the address sanitizer a failed
// allocation returns null as in a normal build, so the tests see what users see.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM") && !apptest::needsDisplay())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    QTemporaryDir root(QDir::tempPath() + "/quendralix-tests-XXXXXX");
    if (!root.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    const QString originalHome = QDir::homePath();
    testing::UnitTest::GetInstance()->listeners().Append(new apptest::FreshEnvironment(root.path()));
    const int result = RUN_ALL_TESTS();
    SingletonRegistry::resetAll();
    setenv("HOME", QFile::encodeName(originalHome).constData(), 1);
    if (result != 0)
        root.setAutoRemove(false);
    return result;
}
