/*
 * Runs one child program through posix_spawn, with its standard output and error on one
 * non-blocking pipe, and turns what it writes into lines. ChildProcess holds the child's id, the
 * pipe's read end and a process descriptor. isRunning reaps the child without blocking,
 * waitForOutputOrEnd polls the pipe and the descriptor, and kill sends SIGKILL and then waits.
 * Caller drives it: launch starts the child, and isRunning, wait and messages pull output through
 * readAvailable into consumeOutput. consumeOutput cuts the output into lines for takeLine, which
 * offers each line to parseProgress and keeps the rest as messages. Output must be read while the
 * child runs; only a read with atEnd set, after the end, turns an unterminated last piece into a
 * line.
 */
#include "Caller.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <QFile>

extern char** environ;

namespace engine {

namespace {

// SIGKILL cannot be refused; this only bounds a child stuck in the kernel.
constexpr int kKillWaitMs = 5000;
// Without a process descriptor (an old kernel), a child that has closed its
// output but not yet ended is looked at this often.
constexpr int kReapLookMs = 2;

using Clock = std::chrono::steady_clock;

// Clamped at 0, because a deadline that has passed would otherwise give poll a negative timeout,
// which means no limit.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Gives the label, a colon and strerror's locale text, e.g. "pipe: " followed by the text for
// errno.
QString systemError(const char* what, int error)
{
    return QString("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

// Kills before closing the pipe, waiting at most kKillWaitMs for the child to be reaped.
ChildProcess::~ChildProcess()
{
    if (m_pid)
        kill(kKillWaitMs);
    closeOutput();
}

bool ChildProcess::start(const QString& program, const QStringList& arguments)
{
    m_error.clear();
    if (m_pid) {
        m_error = "a child still runs";
        return false;
    }
    // Clears the previous child's pipe and exit state, so normalExit and exitCode describe only
    // the new child once it is reaped.
    closeOutput();
    m_outputEnded = false;
    m_normalExit = false;
    m_exitCode = -1;

    int pipe[2];
    // O_CLOEXEC keeps both ends out of other programs this process starts; the dup2 copies onto 1
    // and 2 do not carry the flag, so the child still writes to the pipe.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        m_error = systemError("pipe", errno);
        return false;
    }
    // argv points into the bytes that words owns, so words must outlive the posix_spawnp call.
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // closefrom 3 also closes the child's copies of both original pipe descriptors, leaving it
    // only 0, 1 and 2.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with no signal blocked and every signal at its default action; SIGKILL and
    // SIGSTOP are left out of the set because their action cannot be changed.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // A name without a slash is looked up in PATH, as a shell would.
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of setting errno, which is why that number goes
    // straight to systemError.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // The write end is closed above in both cases: while this process held a writer, reads would
    // never see end of file.
    if (spawned != 0) {
        ::close(pipe[0]);
        m_error = systemError("cannot run it", spawned);
        return false;
    }
    m_pid = pid;
    // The next line makes the read end non-blocking so readAvailable can drain it until EAGAIN.
    m_output = pipe[0];
    ::fcntl(m_output, F_SETFL, ::fcntl(m_output, F_GETFL) | O_NONBLOCK);
    // The child is not reaped before its descriptor is taken, so the id
    // cannot have passed to another process.
    // (The C library's own wrapper lacks C linkage in this release.)
    m_pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    // m_pidfd is -1 when pidfd_open fails; the wait loops then look again every kReapLookMs.
    return true;
}

// Retries on EINTR; with WNOHANG, a result of 0 means the child still runs and nothing changes.
void ChildProcess::reap(bool block)
{
    if (!m_pid)
        return;
    int status = 0;
    pid_t got;
    do
        got = ::waitpid(pid_t(m_pid), &status, block ? 0 : WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == 0)
        return;
    // ECHILD: someone else reaped it (SIGCHLD ignored); how it ended is lost.
    m_normalExit = got > 0 && WIFEXITED(status);
    // E.g. exit(3) gives normalExit true and exitCode 3; death by SIGKILL gives false and -1.
    m_exitCode = got > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Clearing the id makes processId() 0 and isRunning false from now on; the descriptor belongs
    // to this child only, so it is closed too.
    m_pid = 0;
    if (m_pidfd >= 0) {
        ::close(m_pidfd);
        m_pidfd = -1;
    }
}

bool ChildProcess::isRunning()
{
    reap(false);
    return m_pid != 0;
}

// Also marks the output as ended, so later reads and polls skip it; a second call only repeats the
// marking.
void ChildProcess::closeOutput()
{
    if (m_output >= 0)
        ::close(m_output);
    m_output = -1;
    m_outputEnded = true;
}

QByteArray ChildProcess::readAvailable()
{
    QByteArray out;
    // Returns empty once the pipe has ended or was never opened.
    if (m_output < 0 || m_outputEnded)
        return out;
    char piece[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(m_output, piece, sizeof(piece));
        if (n > 0) {
            out.append(piece, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // End of output (every writer gone) or a read error: nothing more
        // will come. EAGAIN: nothing for now.
        if (n == 0 || errno != EAGAIN)
            closeOutput();
        return out;
    }
}

// Polls the pipe while it is open and the process descriptor when there is one. Any event on the
// pipe, including a hang-up, counts as output, and the next read then sees the end.
bool ChildProcess::waitForOutputOrEnd(int ms)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    for (;;) {
        if (!isRunning())
            return true;
        pollfd fds[2];
        nfds_t n = 0;
        if (!m_outputEnded && m_output >= 0)
            fds[n++] = pollfd{m_output, POLLIN, 0};
        if (m_pidfd >= 0)
            fds[n++] = pollfd{m_pidfd, POLLIN, 0};
        int wait = ms < 0 ? -1 : msLeft(deadline);
        // Output closed and no descriptor for the end: look again shortly.
        if (n == 0 && (wait < 0 || wait > kReapLookMs))
            wait = kReapLookMs;
        // With no descriptors, poll only sleeps for the timeout.
        const int ready = ::poll(fds, n, wait);
        // An interrupted poll just goes round again.
        if (ready < 0 && errno != EINTR)
            return false;
        for (nfds_t i = 0; ready > 0 && i < n; ++i)
            if (fds[i].fd == m_output && fds[i].revents != 0)
                return true;
        // The process descriptor's readiness is not read from revents; the reap here notices the
        // end instead.
        if (!isRunning())
            return true;
        // With ms 0, one poll with timeout 0 runs, then false unless something was ready.
        if (ms >= 0 && msLeft(deadline) == 0)
            return false;
    }
}

bool ChildProcess::kill(int ms)
{
    if (!isRunning())
        return true;
    ::kill(pid_t(m_pid), SIGKILL);
    // A negative ms blocks in waitpid until the child is gone.
    if (ms < 0) {
        reap(true);
        return true;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    // Each pass reaps without blocking, then waits on the process descriptor or sleeps briefly. If
    // the deadline passes first, false is returned and the id stays set.
    while (isRunning()) {
        if (msLeft(deadline) == 0)
            return false;
        if (m_pidfd >= 0) {
            pollfd fd{m_pidfd, POLLIN, 0};
            ::poll(&fd, 1, msLeft(deadline));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(kReapLookMs));
        }
    }
    return true;
}

Caller::Caller() = default;

Caller::~Caller() { m_process.kill(kKillWaitMs); }

// Stores the copy first, because launch reads the program path from m_request.
int Caller::start(const QString& path, const SliceProfile& request)
{
    m_request = request;
    return launch(m_request.programPath, getCommandParameter(path));
}

int Caller::launch(const QString& program, const QStringList& arguments)
{
    if (m_process.isRunning()) {
        std::printf("program (%s) is already running\n", program.toUtf8().constData());
        return -1;
    }
    // m_started stays false after a failed start, so isNormalExit is false.
    m_started = false;
    m_pending.clear();
    m_messages.clear();
    if (!m_process.start(program, arguments)) {
        std::printf("cannot start program (%s): %s\n", program.toUtf8().constData(),
                    m_process.errorString().toUtf8().constData());
        return -1;
    }
    m_started = true;
    // Progress restarts at 0 for each child; subclasses may reset more.
    beginParseProgress();
    return 0;
}

// Returns 0 even when the child outlives the kill wait.
int Caller::terminal()
{
    m_process.kill(kKillWaitMs);
    return 0;
}

int Caller::wait()
{
    // Read while waiting: a child whose pipe is full would never end.
    while (m_process.isRunning()) {
        m_process.waitForOutputOrEnd(-1);
        readAvailable(false);
    }
    // After the end, atEnd makes an unterminated last piece a line.
    readAvailable(true);
    return 0;
}

// Neither pause nor resume affects the child; both return 0.
int Caller::pause() { return 0; }

int Caller::resume() { return 0; }

bool Caller::isRunning(float& progress)
{
    // An ended child's output is read out to the end before the last progress is given.
    if (!m_process.isRunning()) {
        readAvailable(true);
        progress = m_progress;
        return false;
    }
    readAvailable(false);
    // Waits only when no complete line is pending, so a polling caller does not spin; with the
    // default 1000 ms, a silent child makes each call last about a second.
    if (!m_pending.contains('\n')) {
        m_process.waitForOutputOrEnd(m_lineWait);
        readAvailable(false);
    }
    progress = m_progress;
    return true;
}

bool Caller::isNormalExit() const
{
    // processId() 0 means reaped; a child stopped by terminal() fails normalExit.
    return m_started && m_process.processId() == 0 && m_process.normalExit() && m_process.exitCode() == 0;
}

QStringList Caller::getCommandParameter(const QString& path) { return QStringList{path}; }

void Caller::beginParseProgress() { m_progress = 0.0f; }

// The default claims no line, so every non-blank line becomes a message.
bool Caller::parseProgress(const QByteArray&) { return false; }

QStringList Caller::messages()
{
    // While the child runs, only what earlier calls read is included.
    if (!m_process.isRunning())
        readAvailable(true);
    return m_messages;
}

void Caller::readAvailable(bool atEnd)
{
    consumeOutput(m_process.readAvailable(), atEnd);
}

// E.g. "ab\ncd" with atEnd false takes "ab" and keeps "cd". A 150000-byte run without a newline
// gives two 65536-byte pieces and keeps 18928 bytes.
void Caller::consumeOutput(const QByteArray& chunk, bool atEnd)
{
    m_pending += chunk;
    int from = 0;
    for (;;) {
        const int end = m_pending.indexOf('\n', from);
        if (end < 0) {
            if (m_pending.size() - from < kMaxLineBytes)
                break;
            takeLine(m_pending.mid(from, kMaxLineBytes));
            from += kMaxLineBytes;
            continue;
        }
        takeLine(m_pending.mid(from, end - from));
        from = end + 1;
    }
    // Consumed bytes are removed once per call rather than once per line.
    m_pending.remove(0, from);
    if (atEnd && !m_pending.isEmpty()) {
        takeLine(m_pending);
        m_pending.clear();
    }
}

// Drops one trailing carriage return so CRLF lines parse like LF lines; blank lines are dropped,
// and only the newest kKeptMessages messages are kept.
void Caller::takeLine(const QByteArray& raw)
{
    QByteArray line = raw;
    if (line.endsWith('\r'))
        line.chop(1);
    if (parseProgress(line))
        return;
    const QByteArray text = line.trimmed();
    if (text.isEmpty())
        return;
    m_messages.append(QString::fromUtf8(text));
    while (m_messages.size() > kKeptMessages) m_messages.removeFirst();
}

} // namespace engine
