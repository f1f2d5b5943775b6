// The pieces of the program's start-up that run without a window: the
// message handler, the texts of the fatal-error box, the display check and
// the close on SIGINT and SIGTERM.

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "AppStartup.h"
#include "AppTestEnv.h"
#include "StdoutCapture.h"
#include "TextMgr.h"

namespace {

// What the handler wrote for one message, through Qt's own logging path.
QByteArray loggedFor(const QString& message)
{
    apptest::StdoutCapture capture;
    const QtMessageHandler previous = qInstallMessageHandler(onShowMsg);
    qWarning().noquote() << message;
    qInstallMessageHandler(previous);
    return capture.text();
}

TEST(StartupLog, MessageHandlerDropsOnlyTheLinkersNoErrorsReport)
{
    struct Case {
        QString message;
        QByteArray written; // empty: dropped
    };
    const std::vector<Case> cases = {
        {"QGLShader::link: \"No errors.\"", ""},
        {"QGLShader::link: \"No errors. (extra)\"", ""},
        // Another letter case, another program part, or a real report: written.
        {"QGLShader::link: \"no errors.\"", "QGLShader::link: \"no errors.\"\n"},
        {"QGLShader::link: \"NO ERRORS.\"", "QGLShader::link: \"NO ERRORS.\"\n"},
        {"qglshader::link: \"No errors.\"", "qglshader::link: \"No errors.\"\n"},
        {"QGLShader::link: No errors.", "QGLShader::link: No errors.\n"},
        {"QGLShader::compile: \"No errors.\"", "QGLShader::compile: \"No errors.\"\n"},
        {"QGLShader::link: \"error C5145: must write to gl_Position\"",
         "QGLShader::link: \"error C5145: must write to gl_Position\"\n"},
        {"graphics view width: 800, height: 600", "graphics view width: 800, height: 600\n"},
        // UTF-8, one line per message.
        {QString::fromUtf8("Bestätigt \xE2\x9C\x93"), "Best\xC3\xA4tigt \xE2\x9C\x93\n"},
        {"", "\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loggedFor(c.message), c.written) << c.message.toStdString();
}

TEST(StartupLog, EveryMessageTypeReachesTheLog)
{
    apptest::StdoutCapture capture;
    const QtMessageHandler previous = qInstallMessageHandler(onShowMsg);
    qDebug("one");
    qInfo("two");
    qWarning("three");
    qCritical("four");
    qInstallMessageHandler(previous);
    EXPECT_EQ(capture.text(), "one\ntwo\nthree\nfour\n");
}

// A type outside the standard hierarchy, as a library might throw.
struct NotStandard {};

// A subclass of std::bad_alloc that carries its own text.
struct BadAllocWithText : std::bad_alloc {
    const char* what() const noexcept override { return "pool exhausted"; }
};

TEST(StartupErrors, TheBoxTextFollowsTheExceptionType)
{
    const std::bad_alloc outOfMemory;
    const BadAllocWithText subclass;
    const std::bad_array_new_length length;
    const std::runtime_error runtime("Disk gone");
    const std::logic_error latin1("caf\xe9 au lait"); // Latin-1 bytes
    struct Case {
        const std::exception* e;
        QString text;
    };
    const std::vector<Case> cases = {
        {&outOfMemory, "Out of memory!"},
        // Only the exact type: a subclass has its own text.
        {&subclass, "pool exhausted"},
        {&length, QString::fromLatin1(length.what())},
        {&runtime, "Disk gone"},
        {&latin1, QString::fromUtf8("caf\xC3\xA9 au lait")},
        {nullptr, "Unknown error!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exceptionText(c.e), c.text) << (c.e ? c.e->what() : "null");

    // As main passes them on from its catch clauses.
    try {
        throw NotStandard{};
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a std::exception";
    } catch (...) {
        EXPECT_EQ(exceptionText(nullptr), "Unknown error!");
    }
}

TEST(StartupErrors, WithoutTheTextTableTheFallbacksAreUsed)
{
    TextMgr::setBuildHook([] { throw std::bad_alloc(); });
    const std::bad_alloc outOfMemory;
    EXPECT_EQ(exceptionText(&outOfMemory), "out of memory");
    EXPECT_EQ(exceptionText(nullptr), "unknown error");
    const std::runtime_error runtime("Disk gone");
    EXPECT_EQ(exceptionText(&runtime), "Disk gone");
    TextMgr::setBuildHook(nullptr);
}

// Sets environment variables for the life of the object.
class EnvScope {
public:
    void set(const char* name, const char* value)
    {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old ? std::string(old) : std::string(), old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvScope()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->had)
                setenv(it->name, it->value.c_str(), 1);
            else
                unsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> m_saved;
};

TEST(StartupDisplay, ADisplayIsNamedByTheEnvironmentOrTheOption)
{
    struct Case {
        const char* display;
        const char* wayland;
        const char* platform;
        std::vector<const char*> args;
        bool has;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, nullptr, {}, false},
        {"", "", "", {}, false}, // set but empty names nothing
        {":0", nullptr, nullptr, {}, true},
        {nullptr, "wayland-0", nullptr, {}, true},
        {nullptr, nullptr, "offscreen", {}, true},
        {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
        {nullptr, nullptr, nullptr, {"--platform", "xcb"}, true},
        // The option without a value, or a file of that name, names no platform.
        {nullptr, nullptr, nullptr, {"-platform"}, false},
        {nullptr, nullptr, nullptr, {"model.stl", "platform"}, false},
    };
    for (const Case& c : cases) {
        EnvScope env;
        env.set("DISPLAY", c.display);
        env.set("WAYLAND_DISPLAY", c.wayland);
        env.set("QT_QPA_PLATFORM", c.platform);
        std::vector<char*> argv{const_cast<char*>("Quendralix")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        EXPECT_EQ(hasDisplay(int(argv.size()) - 1, argv.data()), c.has)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.platform ? c.platform : "-") << " args " << c.args.size();
    }
}

// Runs the event loop until `done` or the time is up.
bool spin(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(StartupSignals, InterruptAndTerminateReachTheGuiThread)
{
    int calls = 0;
    {
        SignalCloser closer([&] { ++calls; });
        ASSERT_TRUE(closer.isActive());
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        ASSERT_TRUE(spin([&] { return calls == 1; }));
        ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
        ASSERT_TRUE(spin([&] { return calls == 2; }));
        // A second object while the first is in place takes nothing over.
        SignalCloser second([] {});
        EXPECT_FALSE(second.isActive());
    }
    // Gone: the handlers in place before come back.
    struct sigaction now;
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    ASSERT_EQ(sigaction(SIGINT, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    // And a new one works again.
    SignalCloser again([&] { ++calls; });
    ASSERT_TRUE(again.isActive());
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    EXPECT_TRUE(spin([&] { return calls == 3; }));
}

// Signals that come before the event loop wakes (a quick second Ctrl+C, or
// several during the start-up) are each heard, also while the call for the
// first one waits in an event loop of its own, as the save question does.
TEST(StartupSignals, SignalsThatComeTogetherAreEachHeard)
{
    {
        int calls = 0;
        SignalCloser closer([&] { ++calls; });
        ASSERT_TRUE(closer.isActive());
        for (int sig : {SIGTERM, SIGINT, SIGTERM})
            ASSERT_EQ(::kill(::getpid(), sig), 0);
        EXPECT_TRUE(spin([&] { return calls == 3; }, 2000)) << calls << " calls for 3 signals";
        spin([] { return false; }, 100);
        EXPECT_EQ(calls, 3);
    }
    {
        int calls = 0;
        bool nestedEnded = false;
        SignalCloser closer([&] {
            if (++calls > 1)
                return;
            // The first call waits for the next signal in a loop of its own.
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (calls > 1)
                    loop.quit();
            });
            poll.start(5);
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            loop.exec();
            nestedEnded = calls > 1;
        });
        ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
        ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
        ASSERT_TRUE(spin([&] { return calls >= 2 || nestedEnded; }, 5000));
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(spin([&] { return nestedEnded; }, 5000)) << "the second signal did not reach the waiting call";
    }
}

TEST(StartupSignals, TheWindowClosesOnceTheModalDialogsOverItAreGone)
{
    QDialog window;
    window.show();
    QDialog* outer = new QDialog(&window);
    QDialog* inner = new QDialog(outer);
    QStringList order;
    QObject::connect(outer, &QDialog::finished, [&] { order << "outer"; });
    QObject::connect(inner, &QDialog::finished, [&] { order << "inner"; });
    QObject::connect(&window, &QDialog::finished, [&] { order << "window"; });
    QTimer::singleShot(0, [&] {
        // The inner dialog over the outer one, both modal, as a question
        // asked from a dialog.
        QTimer::singleShot(0, [&] { closeWhenModalsGone(&window); });
        inner->exec();
    });
    outer->exec();
    ASSERT_TRUE(spin([&] { return !window.isVisible(); }));
    EXPECT_EQ(order, (QStringList{"inner", "outer", "window"}));
}

} // namespace
