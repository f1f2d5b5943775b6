// The main() of the application's test programs: one QApplication for the
// whole run, and per test a fresh HOME and TMPDIR and fresh managers.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestModal.h"
#include "AppTestState.h"
#include "AppTestUrls.h"
#include "PathMgr.h"
#include "SessionBus.h"
#include "Singleton.h"

#ifdef __SANITIZE_ADDRESS__
#include "KeepModulesLoaded.h"
#endif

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
        clearOpenedUrls();
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        clearModalAnswers();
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
#ifdef __SANITIZE_ADDRESS__
    // The scene's boolean module goes with each window; kept, so that what it
    // leaves behind is reported with its stack.
    testkit::keepModulesLoaded();
#endif
    testkit::noSessionBusLauncher();
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application, nor display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    apptest::selectPlatform();
    apptest::startApplication(argc, argv);
    apptest::installUrlRecorder();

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
