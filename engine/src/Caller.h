#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "SliceProfile.h"

namespace engine {

// One child program whose standard output and error come through one pipe.
// It is started with posix_spawn, which does not copy this process's memory
// map: a fork of a process holding a plate would copy its page tables and
// then pay a page fault for every page this process writes afterwards,
// which on the virtual machines here costs more than the slice itself.
// Standard input is /dev/null; descriptors beyond the three standard ones
// are not inherited; signal handling starts at the defaults.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills and reaps a child that still runs.
    ~ChildProcess();

    // False, with errorString(), when the program cannot be run (missing,
    // not executable) or another child still runs.
    bool start(const QString& program, const QStringList& arguments);
    const QString& errorString() const { return m_error; }

    // Whether the child runs; reaps it, without waiting, once it has ended.
    bool isRunning();
    // The child's process id while it runs (not yet reaped), else 0.
    qint64 processId() const { return m_pid; }
    // Of the last child, once reaped: ended by itself (not by a signal),
    // and its exit status.
    bool normalExit() const { return m_normalExit; }
    int exitCode() const { return m_exitCode; }

    // What the child has written and this process not yet read; never
    // blocks.
    QByteArray readAvailable();
    // Waits up to `ms` (negative: without limit) until the child writes or
    // ends; true when either happened.
    bool waitForOutputOrEnd(int ms);
    // Kills the child and waits up to `ms` for it to end; true when it has.
    bool kill(int ms);

private:
    // Reaps the child if it has ended; `block` waits for that.
    void reap(bool block);
    void closeOutput();

    qint64 m_pid = 0;
    int m_output = -1;   // read end of the pipe; open after the end until read out
    int m_pidfd = -1;    // becomes readable when the child ends
    bool m_outputEnded = false;
    bool m_normalExit = false;
    int m_exitCode = -1;
    QString m_error;
};

// Runs one child program and follows its output line by line. Standard
// error is merged into standard output, so a child that writes much to it
// never blocks on a full pipe and its complaints are kept with the rest.
// Used from one thread; the waits need no event loop.
class Caller {
public:
    static constexpr int kLineWaitMs = 1000;
    // Lines kept of what the child said besides its progress.
    static constexpr int kKeptMessages = 16;
    // A line longer than this is taken in pieces of this size.
    static constexpr int kMaxLineBytes = 64 * 1024;

    Caller();
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    // Kills a child that still runs.
    virtual ~Caller();

    // Starts the request's program with getCommandParameter(path); 0 once it
    // runs, -1 when it cannot be started.
    virtual int start(const QString& path, const SliceProfile& request);
    // Kills the child and reaps it; 0.
    virtual int terminal();
    // Waits without limit for the child to end; 0.
    virtual int wait();
    virtual int pause();
    virtual int resume();
    // False once the child has ended (or never started); its last output is
    // then read to the end. Otherwise waits up to the line wait for a
    // complete line when none is waiting, parses every complete line, and
    // gives the latest progress fraction.
    virtual bool isRunning(float& progress);
    // True when the child ended by itself with status 0.
    virtual bool isNormalExit() const;
    virtual QStringList getCommandParameter(const QString& path);
    virtual void beginParseProgress();
    // One complete line of output without its line end. True when the line
    // belongs to the progress report; other lines are kept as messages.
    virtual bool parseProgress(const QByteArray& line);

    // The last lines the child wrote that were not progress lines (its own
    // failure text, say), oldest first.
    QStringList messages();

    // The wait for a line, in milliseconds, for tests.
    void setLineWait(int ms) { m_lineWait = ms; }

    const SliceProfile& request() const { return m_request; }
    // The child's process id while it runs, else 0.
    qint64 processId() const { return m_process.processId(); }

protected:
    // Starts `program` with `arguments`; 0 once it runs, -1 when it cannot.
    int launch(const QString& program, const QStringList& arguments);
    // Takes a piece of the child's output; `atEnd` when no more will come,
    // so an unterminated last piece counts as a line.
    void consumeOutput(const QByteArray& chunk, bool atEnd);

    float m_progress = 0.0f;
    ChildProcess m_process;
    SliceProfile m_request;

private:
    void readAvailable(bool atEnd);
    void takeLine(const QByteArray& line);

    bool m_started = false;
    QByteArray m_pending;
    QStringList m_messages;
    int m_lineWait = kLineWaitMs;
};

} // namespace engine
