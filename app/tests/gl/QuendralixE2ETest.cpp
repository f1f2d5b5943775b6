// The program itself, run as a child process under the test display with a
// fresh home and temporary folder: its log, the files named on its command
// line, its close on SIGTERM, its refusal to start without a display and its
// trace of milestones.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QThread>

#include <signal.h>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "ConfigMgr.h"
#include "HttpTestServer.h"
#include "OnlineTestKit.h"
#include "TestMeshes.h"

namespace {

const QString kProgram = QStringLiteral(ZQ_BIN_DIR "/Quendralix");

class QuendralixE2E : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << kProgram.toStdString();
        home = apptest::testHome();
        temp = apptest::testTemp();
        log = temp + "/.Quendralix/ui.log";
        config = home + "/.Quendralix/config";
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    // The program's environment: this test's folders, the test display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("TMPDIR", temp);
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM"})
            env.remove(var);
        // Under the address sanitizer: Qt's network bearer plugins keep a few
        // hundred bytes for the life of the process and are unloaded before
        // the leak check, so no suppression can name them; the program's
        // other errors still end it.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        return env;
    }
    void start(const QStringList& args, const QProcessEnvironment& env)
    {
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(temp);
        program.start(kProgram, args);
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    QByteArray logText() const
    {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Polls (the child runs on its own) until `done` holds or the time is up.
    static bool waitFor(const std::function<bool()>& done, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
        return true;
    }
    bool viewShown() const { return logText().contains("graphics view width: "); }
    // Asks for the close as a desktop logout does; the code once it has ended.
    int terminate()
    {
        program.terminate(); // SIGTERM
        EXPECT_TRUE(program.waitForFinished(30000)) << "still running after SIGTERM";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return program.exitCode();
    }
    // Whether the signal waits for the process to take it (SigPnd/ShdPnd).
    static bool signalPending(pid_t pid, int signal)
    {
        QFile status(QString("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const quint64 bit = quint64(1) << (signal - 1);
        for (const QByteArray& line : status.readAll().split('\n')) {
            if ((line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit))
                return true;
        }
        return false;
    }
    QVariant setting(const QString& key) const { return QSettings(config, QSettings::IniFormat).value(key); }
    QString output() { return QString::fromLocal8Bit(program.readAllStandardError()); }

    QString home, temp, log, config;
    QProcess program;
};

// The first start of a new user with a model and a file of no known kind on
// the command line: the log, and the model loaded through the file flows.
TEST_F(QuendralixE2E, LogsAndLoadsTheModelsOfTheCommandLine)
{
    const QString model = temp + "/cube.stl";
    ASSERT_TRUE(testkit::writeBinaryStl(model.toStdString(), testkit::box({-5, -5, 0}, {5, 5, 10})));
    QFile notes(temp + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a model\n");
    notes.close();

    // Relative names, as typed in a terminal in the folder of the files.
    start({"notes.txt", "cube.stl"}, environment());
    ASSERT_TRUE(waitFor([&] { return viewShown(); })) << logText().toStdString();
    ASSERT_TRUE(waitFor([&] { return setting("history/recentFile").toStringList().contains(model); }))
        << "recent files: " << setting("history/recentFile").toStringList().join(", ").toStdString();
    EXPECT_EQ(setting("history/recentFile").toStringList(), QStringList{model}) << "the text file was left out";
    const QByteArray text = logText();
    EXPECT_TRUE(text.startsWith("Quendralix version 1.2.3\n")) << text.left(200).toStdString();
    // A changed project: the close asks to save it first, as File > Quit does,
    // which a test cannot answer in another process.
    program.kill();
    program.waitForFinished(10000);
}

// The machine question of the first start is open when the close is asked
// for: the close goes on all the same, and writes the window history.
TEST_F(QuendralixE2E, TerminateClosesTheProgramWithCodeZero)
{
    start({}, environment());
    ASSERT_TRUE(waitFor([&] { return viewShown(); })) << logText().toStdString();
    EXPECT_EQ(terminate(), 0) << output().toStdString();
    const QRect rect = setting("history/windowRect").toRect();
    EXPECT_TRUE(rect.isValid()) << "history/windowRect";
    EXPECT_GT(rect.width(), 100);
}

// Signals that ask for the close, with a model loaded (unsaved changes) or
// none: the first closes as File > Quit does, which asks whether to save;
// one more while the question waits ends the program as "No" would, with
// code 0 within 5 s and no project written. Also at a first start, whose
// machine question the first signal closes, with Ctrl+C's SIGINT, and with
// one or two that come during the start-up, before the window exists (two
// close it without the question).
TEST_F(QuendralixE2E, ASecondSignalWhileTheSaveQuestionWaitsClosesWithoutSaving)
{
    const QString model = temp + "/cube.stl";
    ASSERT_TRUE(testkit::writeBinaryStl(model.toStdString(), testkit::box({-5, -5, 0}, {5, 5, 10})));
    const struct Case {
        const char* what;
        bool firstStart; // no settings: the machine question opens first
        bool withModel;
        int signal;
        enum { Apart, BeforeTheWindow, TwiceBeforeTheWindow } when = Apart;
    } cases[] = {
        {"a changed plate", false, true, SIGTERM},
        {"a changed plate at a first start", true, true, SIGTERM},
        {"a changed plate, Ctrl+C", false, true, SIGINT},
        {"nothing to save", false, false, SIGTERM},
        {"Ctrl+C before the window", false, true, SIGINT, Case::BeforeTheWindow},
        {"Ctrl+C twice before the window", false, true, SIGINT, Case::TwiceBeforeTheWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        QFile::remove(log);
        if (!c.firstStart) {
            QSettings file(config, QSettings::IniFormat);
            file.setValue("version", ConfigMgr::kSettingsVersion);
            file.sync();
        }
        start(c.withModel ? QStringList{"cube.stl"} : QStringList{}, environment());
        const pid_t pid = pid_t(program.processId());
        if (c.when == Case::Apart) {
            const QByteArray shown = c.withModel ? "task ended: TaskLoadFile" : "graphics view width: ";
            ASSERT_TRUE(waitFor([&] { return logText().contains(shown); })) << logText().toStdString();
            ::kill(pid, c.signal);
            if (c.withModel) {
                ASSERT_TRUE(waitFor([&] { return logText().contains("the close waits on "); }))
                    << logText().toStdString();
                EXPECT_FALSE(program.waitForFinished(200)) << "the question waits for an answer";
                ::kill(pid, c.signal);
            }
        } else {
            // The log is opened once the handlers are in place, seconds
            // before the window is built.
            ASSERT_TRUE(waitFor([&] { return QFile::exists(log); })) << "no log";
            ::kill(pid, c.signal);
            if (c.when == Case::TwiceBeforeTheWindow) {
                // Once the first has reached the handler: two signals still
                // pending together are one for the kernel.
                ASSERT_TRUE(waitFor([&] { return !signalPending(pid, c.signal); }));
                ::kill(pid, c.signal);
                ASSERT_TRUE(waitFor([&] { return !signalPending(pid, c.signal); }));
            }
            ASSERT_FALSE(logText().contains("graphics view width: ")) << "the window came first";
            // Each is heard once the event loop runs, the window being there
            // by then. After one, the close asks to save the plate if the
            // model is in by then, and a second signal answers; after two it
            // ends by itself.
            ASSERT_TRUE(waitFor([&] {
                return logText().contains("the close waits on ") || program.waitForFinished(10);
            })) << logText().toStdString();
            if (c.when == Case::TwiceBeforeTheWindow) {
                // Without a further signal (waitForFinished is false once it has ended).
                EXPECT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(10000))
                    << logText().toStdString();
                // The first may close it before the second is read; a close
                // that waited on a dialog was ended by the second.
                if (logText().contains("the close waits on ")) {
                    EXPECT_TRUE(logText().contains("second close signal")) << logText().toStdString();
                }
            } else if (program.state() != QProcess::NotRunning) {
                ::kill(pid, c.signal);
            }
        }
        EXPECT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(5000))
            << "still running 5 s after the last signal";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << output().toStdString();
        program.kill();
        program.waitForFinished(5000);
        QStringList projects;
        for (const QString& root : {home, temp}) {
            QDirIterator it(root, {"*.qdx", "*.mgp"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                projects << it.next();
        }
        EXPECT_TRUE(projects.isEmpty()) << projects.join(' ').toStdString();
        EXPECT_TRUE(setting("history/windowRect").toRect().isValid()) << "the close wrote the history";
    }
}

TEST_F(QuendralixE2E, ASecondStartBeginsANewLog)
{
    start({}, environment());
    ASSERT_TRUE(waitFor([&] { return viewShown(); })) << logText().toStdString();
    ASSERT_EQ(terminate(), 0);
    const QByteArray first = logText();
    ASSERT_TRUE(first.contains("graphics view width: "));
    // What the first run left, and more.
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("left from the first run\n");
    f.close();

    start({}, environment());
    // Once the new run has shown its view, the log is this run's alone.
    ASSERT_TRUE(waitFor([&] {
        const QByteArray now = logText();
        return now.count("graphics view width: ") == 1 && !now.contains("left from the first run");
    })) << logText().toStdString();
    const QByteArray second = logText();
    EXPECT_TRUE(second.startsWith("Quendralix version 1.2.3\n"));
    EXPECT_FALSE(second.contains("left from the first run"));
    EXPECT_EQ(second.count("Quendralix version"), 1);
    EXPECT_EQ(terminate(), 0);
}

// A second copy started while the first runs, the first closed before it:
// the log holds both copies' lines, each whole, the first copy's from its
// start on, and no hole of zero bytes where the first wrote on after the
// second had started.
TEST_F(QuendralixE2E, TwoCopiesAtOnceKeepEachOthersLinesWhole)
{
    QSettings file(config, QSettings::IniFormat);
    file.setValue("version", ConfigMgr::kSettingsVersion); // no machine question
    file.sync();
    start({}, environment());
    ASSERT_TRUE(waitFor([&] { return viewShown(); })) << logText().toStdString();
    QProcess second;
    second.setProcessEnvironment(environment());
    second.setWorkingDirectory(temp);
    second.start(kProgram, QStringList{});
    ASSERT_TRUE(second.waitForStarted(10000));
    const auto count = [&](const char* line) { return logText().count(line); };
    ASSERT_TRUE(waitFor([&] { return count("graphics view width: ") == 2; })) << logText().toStdString();
    const int secondStart = logText().lastIndexOf("Quendralix version ");

    EXPECT_EQ(terminate(), 0);
    ASSERT_EQ(count("closed on signal\n"), 1) << logText().toStdString();
    EXPECT_GT(logText().indexOf("closed on signal\n"), secondStart) << "the first copy's close comes after";
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);

    const QByteArray text = logText();
    EXPECT_FALSE(text.contains('\0')) << "a hole of " << text.count('\0') << " zero bytes";
    EXPECT_TRUE(text.startsWith("Quendralix version 1.2.3\n")) << text.left(200).toStdString();
    EXPECT_TRUE(text.endsWith('\n'));
    for (const char* line : {"Quendralix version 1.2.3\n", "graphics view width: ",
                             "close signal: closing the window\n", "closed on signal\n"})
        EXPECT_EQ(text.count(line), 2) << line << "\n" << text.toStdString();
    // Whole lines: each copy's lines start where a line ends.
    for (const char* line : {"Quendralix version", "graphics view width", "close signal", "closed on signal"}) {
        for (int at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1))
            EXPECT_TRUE(at == 0 || text.at(at - 1) == '\n') << line << " in the middle of a line";
    }
}

// Closed right after its start while the silent update check waits on two
// update servers that never answer: the check's threads end with the close
// and the program ends normally with code 0.
TEST_F(QuendralixE2E, ClosedDuringAHungUpdateCheckItEndsWithZero)
{
    apptest::HttpTestServer servers;
    apptest::HttpRoute silent;
    silent.mode = apptest::HttpRoute::Silent;
    servers.route(-1, "/3dapp/public/Quendralix/hello", silent);
    const QString deploy = temp + "/deploy.ini";
    QFile file(deploy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(onlinetest::updateHosts(servers.host(0), servers.host(1)));
    file.close();
    QProcessEnvironment env = environment();
    env.insert("QUENDRALIX_DEPLOY", deploy);

    start({}, env);
    // Both servers are being asked: the check is under way.
    ASSERT_TRUE(servers.waitForRequests(2, 60000)) << logText().toStdString();
    EXPECT_EQ(servers.count("/3dapp/public/Quendralix/hello"), 2);
    const int code = terminate(); // also: a normal exit, not an abort
    const QString err = output();
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_FALSE(logText().contains("QThread: Destroyed")) << logText().toStdString();
}

TEST_F(QuendralixE2E, WithoutADisplayItSaysSoAndExitsWithTwo)
{
    QProcessEnvironment env = environment();
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(var);
    start({"cube.stl"}, env);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()),
              "No display: set DISPLAY (or run under xvfb-run) to start build/bin/Quendralix\n");
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    // Nothing was started: no log, no settings.
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_FALSE(QFile::exists(config));
}

} // namespace

// With QUENDRALIX_TRACE=1 the program writes its start-up and load
// milestones to standard error, each with a time of the monotonic clock, in
// the order they happen; without it, none.
TEST_F(QuendralixE2E, TraceWritesTheMilestonesWhenAsked)
{
    const QString model = temp + "/cube.stl";
    ASSERT_TRUE(testkit::writeBinaryStl(model.toStdString(), testkit::box({-5, -5, 0}, {5, 5, 10})));
    QProcessEnvironment env = environment();
    env.insert("QUENDRALIX_TRACE", "1");
    const QString errFile = temp + "/stderr.txt";
    program.setStandardErrorFile(errFile);
    start({model}, env);
    QString err;
    const auto readErr = [&] {
        QFile f(errFile);
        err = f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    };
    ASSERT_TRUE(waitFor([&] {
        readErr();
        return err.contains(" first frame after load\n");
    })) << err.toStdString();
    program.kill();
    program.waitForFinished(10000);
    readErr();

    QMap<QString, double> at; // the first time of each milestone
    for (const QString& line : err.split('\n')) {
        if (!line.startsWith("quendralix-trace "))
            continue;
        const int space = line.indexOf(' ', 17);
        ASSERT_GT(space, 17) << line.toStdString();
        bool number = false;
        const double seconds = line.mid(17, space - 17).toDouble(&number);
        EXPECT_TRUE(number) << line.toStdString();
        const QString what = line.mid(space + 1);
        const QString key = what.startsWith("load start ") ? QString("load start") : what;
        if (!at.contains(key))
            at[key] = seconds;
    }
    EXPECT_TRUE(err.contains("quendralix-trace ") && err.contains(" load start " + model + "\n")) << err.toStdString();
    const QList<QStringList> orders = {
        {"main", "picture bundle", "application", "settings", "translations", "OpenGL context",
         "scene and shaders", "main window built", "main window shown", "first frame"},
        {"main window shown", "load start", "read", "mesh check", "display lists", "lay-flat search",
         "model in scene", "first frame after load"},
    };
    for (const QStringList& order : orders)
        for (int i = 0; i < order.size(); ++i) {
            ASSERT_TRUE(at.contains(order[i])) << order[i].toStdString() << "\n" << err.toStdString();
            if (i > 0) {
                EXPECT_LE(at[order[i - 1]], at[order[i]]) << order[i - 1].toStdString() << " before "
                                                          << order[i].toStdString();
            }
        }

    // Not asked: not a line.
    QuendralixE2E::TearDown();
    QFile::remove(errFile);
    program.setStandardErrorFile(errFile);
    start({}, environment());
    ASSERT_TRUE(waitFor([&] { return viewShown(); })) << logText().toStdString();
    program.kill();
    program.waitForFinished(10000);
    readErr();
    EXPECT_FALSE(err.contains("quendralix-trace")) << err.toStdString();
}
