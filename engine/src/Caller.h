#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "SliceProfile.h"

namespace engine {

// Runs one child program and follows its output line by line. Standard
// error is merged into standard output, so a child that writes much to it
// never blocks on a full pipe and its complaints are kept with the rest.
// Used from one thread; the waits need no event loop.
class Caller {
public:
    static constexpr int kStartWaitMs = 30000;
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

    // The waits, in milliseconds, for tests.
    void setStartWait(int ms) { m_startWait = ms; }
    void setLineWait(int ms) { m_lineWait = ms; }

    const SliceProfile& request() const { return m_request; }
    // The child's process id while it runs, else 0.
    qint64 processId() const { return m_process.processId(); }

protected:
    // Starts `program` with `arguments` and waits for it to run.
    int launch(const QString& program, const QStringList& arguments);
    // Takes a piece of the child's output; `atEnd` when no more will come,
    // so an unterminated last piece counts as a line.
    void consumeOutput(const QByteArray& chunk, bool atEnd);

    float m_progress = 0.0f;
    QProcess m_process;
    SliceProfile m_request;

private:
    void readAvailable(bool atEnd);
    void takeLine(const QByteArray& line);

    bool m_started = false;
    QByteArray m_pending;
    QStringList m_messages;
    int m_startWait = kStartWaitMs;
    int m_lineWait = kLineWaitMs;
};

} // namespace engine
