// The runner against small shell scripts standing in for the program: quiet,
// noisy, slow and failing children.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "Caller.h"
#include "RunnerTestKit.h"
#include "ZQCaller.h"

using engine::Caller;
using engine::ChildProcess;
using engine::ZQCaller;
using namespace runnertest;

namespace {

// Far beyond any start, far below a test's time-out.
constexpr qint64 kHangMs = 15000;

bool processGone(qint64 pid) { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

} // namespace

TEST(CallerChild, NoisyStandardErrorDoesNotBlock)
{
    QTemporaryDir dir;
    // 1 MiB on standard error, in long lines and one short one, then progress.
    const QString program = script(dir.path(), "noisy.sh",
                                   "head -c 1048576 /dev/zero | tr '\\0' 'e' | fold -w 1000 >&2\n"
                                   "echo 'progress: 0.5'\necho 'disk is full' >&2\necho 'progress: 1'");
    ZQCaller caller;
    caller.setLineWait(50);
    ASSERT_EQ(caller.start(dir.filePath("job.txt"), programRequest(program)), 0);
    const std::vector<float> seen = follow(caller);
    EXPECT_TRUE(caller.isNormalExit());
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    const QStringList kept = caller.messages();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.last(), QString("disk is full"));
    EXPECT_LE(kept.size(), ZQCaller::kKeptMessages);
}

TEST(CallerChild, SplitLineIsReadWhole)
{
    QTemporaryDir dir;
    const QString program =
        script(dir.path(), "split.sh", "printf 'progress: 0.2'; sleep 0.3; printf '5\\n'; sleep 0.1; echo 'progress: 0.5'");
    ZQCaller caller;
    caller.setLineWait(20);
    ASSERT_EQ(caller.start("job", programRequest(program)), 0);
    const std::vector<float> seen = follow(caller);
    for (float p : seen) EXPECT_TRUE(p == 0.0f || p == 0.25f || p == 0.5f) << p;
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
    EXPECT_TRUE(caller.isNormalExit());
}

TEST(CallerChild, SilentChildKeepsTheLoopTurning)
{
    QTemporaryDir dir;
    const QString program = script(dir.path(), "silent.sh", "exec sleep 60");
    ZQCaller caller;
    caller.setLineWait(10);
    ASSERT_EQ(caller.start("job", programRequest(program)), 0);
    const qint64 pid = caller.processId();
    float p = -1;
    // Each look comes back after the line wait with the fraction so far.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(caller.isRunning(p));
        EXPECT_EQ(p, 0.0f);
    }
    EXPECT_EQ(caller.terminal(), 0);
    EXPECT_TRUE(processGone(pid));
    EXPECT_FALSE(caller.isRunning(p));
    EXPECT_FALSE(caller.isNormalExit());
}

TEST(CallerChild, HowTheChildEnded)
{
    QTemporaryDir dir;
    struct Row {
        const char* name;
        const char* body;
        bool normal;
        const char* lastMessage;
    };
    const Row rows[] = {
        {"status 0", "echo 'progress: 1'", true, nullptr},
        {"status 255", "echo 'read stl failed!'; exit 255", false, "read stl failed!"},
        {"status 1 after progress", "echo 'progress: 0.5'; echo 'no memory' >&2; exit 1", false, "no memory"},
        {"crash", "echo 'slice start!'; kill -SEGV $$", false, nullptr},
        {"the first argument", "echo \"$1\"; echo \"$#\"", true, "1"},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString program = script(dir.path(), QString("child%1.sh").arg(n++), row.body);
        Caller caller;
        caller.setLineWait(50);
        ASSERT_EQ(caller.start(dir.filePath("cmd file.txt"), programRequest(program)), 0);
        follow(caller);
        EXPECT_EQ(caller.isNormalExit(), row.normal);
        const QStringList kept = caller.messages();
        if (row.lastMessage) {
            ASSERT_FALSE(kept.isEmpty());
            EXPECT_EQ(kept.last(), QString(row.lastMessage));
        }
    }
    // The generic runner keeps every line, the path it was given among them.
    Caller caller;
    ASSERT_EQ(caller.start(dir.filePath("cmd file.txt"), programRequest(script(dir.path(), "echo.sh", "echo \"$1\""))), 0);
    caller.wait();
    EXPECT_EQ(caller.messages(), QStringList{dir.filePath("cmd file.txt")});
    EXPECT_TRUE(caller.isNormalExit());
}

TEST(CallerChild, MissingProgramFailsAtOnce)
{
    QTemporaryDir dir;
    struct Row {
        const char* name;
        QString program;
    };
    const QString notExecutable = dir.filePath("plain.txt");
    QFile f(notExecutable);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Row rows[] = {{"missing", dir.filePath("no-such-program")}, {"not executable", notExecutable}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZQCaller caller;
        QElapsedTimer clock;
        clock.start();
        testing::internal::CaptureStdout();
        const int result = caller.start(dir.filePath("out.svg"), dir.filePath("cmd.txt"),
                                        {{dir.filePath("m.zqm"), engine::MT_MODEL}}, requestIn(dir.path(), row.program), 0);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, -1);
        // Not a matter of speed: a failed start must not wait for a child.
        EXPECT_LT(clock.elapsed(), kHangMs);
        EXPECT_NE(printed.find("cannot start program"), std::string::npos) << printed;
        float p;
        EXPECT_FALSE(caller.isRunning(p));
        EXPECT_FALSE(caller.isNormalExit());
    }
}

// The child starts clean whatever this process holds: no input, none of its
// other descriptors, default signal handling.
TEST(CallerChild, WhatTheChildInherits)
{
    QTemporaryDir dir;
    const int held = ::open(QFile::encodeName(dir.filePath("held.txt")).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(held, 3);
    const std::string heldFd = std::to_string(held);
    struct Row {
        const char* name;
        std::string body;
        // Done around the start, and undone after it.
        std::function<void()> before, after;
        bool normal;
        const char* lastMessage;
    };
    sigset_t usr2;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    const Row rows[] = {
        {"input at its end at once", "if read line; then echo \"read $line\"; else echo 'no input'; fi", nullptr, nullptr,
         true, "no input"},
        {"a descriptor of this process", "if [ -e /proc/$$/fd/" + heldFd + " ]; then echo held; else echo closed; fi",
         nullptr, nullptr, true, "closed"},
        {"a signal this process ignores", "echo before; kill -USR1 $$; echo after",
         [] { ::signal(SIGUSR1, SIG_IGN); }, [] { ::signal(SIGUSR1, SIG_DFL); }, false, "before"},
        {"a signal this thread blocks", "echo before; kill -USR2 $$; echo after",
         [&] { ::pthread_sigmask(SIG_BLOCK, &usr2, nullptr); }, [&] { ::pthread_sigmask(SIG_UNBLOCK, &usr2, nullptr); },
         false, "before"},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString program = script(dir.path(), QString("inherit%1.sh").arg(n++), row.body);
        Caller caller;
        caller.setLineWait(50);
        if (row.before)
            row.before();
        const int started = caller.start("job", programRequest(program));
        if (row.after)
            row.after();
        ASSERT_EQ(started, 0);
        caller.wait();
        EXPECT_EQ(caller.isNormalExit(), row.normal);
        const QStringList kept = caller.messages();
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_EQ(kept.last(), QString(row.lastMessage));
    }
    ::close(held);
}

// The run follows the child itself, not its output: a child that closes its
// output is followed to its end, and a grandchild that keeps the output open
// does not keep the run waiting.
TEST(CallerChild, TheRunEndsWithTheChild)
{
    QTemporaryDir dir;
    {
        ChildProcess child;
        ASSERT_TRUE(child.start(script(dir.path(), "quiet.sh", "echo going; exec >&- 2>&-; sleep 0.3; exit 3"), {}));
        const qint64 pid = child.processId();
        EXPECT_GT(pid, 0);
        QByteArray said;
        int turns = 0;
        while (child.isRunning()) {
            // Each wait ends with output or the end: a closed output must
            // not make it return at once, over and over.
            ASSERT_LT(++turns, 100);
            child.waitForOutputOrEnd(5000);
            said += child.readAvailable();
        }
        said += child.readAvailable();
        EXPECT_EQ(said, QByteArray("going\n"));
        EXPECT_TRUE(child.normalExit());
        EXPECT_EQ(child.exitCode(), 3);
        EXPECT_EQ(child.processId(), 0);
        EXPECT_TRUE(processGone(pid));
    }
    {
        ZQCaller caller;
        caller.setLineWait(5000);
        ASSERT_EQ(caller.start("job", programRequest(script(dir.path(), "parent.sh",
                                                               "sleep 30 &\necho $!\necho 'progress: 1'"))),
                  0);
        const std::vector<float> seen = follow(caller);
        EXPECT_FLOAT_EQ(seen.back(), 1.0f);
        EXPECT_TRUE(caller.isNormalExit());
        const QStringList kept = caller.messages();
        ASSERT_EQ(kept.size(), 1);
        const qint64 grandchild = kept.first().toLongLong();
        ASSERT_GT(grandchild, 0);
        // Still there: the run did not wait for it.
        EXPECT_FALSE(processGone(grandchild));
        ::kill(pid_t(grandchild), SIGKILL);
    }
}
