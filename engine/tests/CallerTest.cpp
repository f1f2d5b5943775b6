// The runner against small shell scripts standing in for the program: quiet,
// noisy, slow and failing children.

#include <signal.h>

#include <cerrno>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "Caller.h"
#include "RunnerTestKit.h"
#include "ZQCaller.h"

using engine::Caller;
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
