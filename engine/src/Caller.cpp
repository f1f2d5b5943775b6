#include "Caller.h"

#include <cstdio>

namespace engine {

namespace {

// SIGKILL cannot be refused; this only bounds a child stuck in the kernel.
constexpr int kKillWaitMs = 5000;

} // namespace

Caller::Caller() { m_process.setProcessChannelMode(QProcess::MergedChannels); }

Caller::~Caller()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
}

int Caller::start(const QString& path, const SliceProfile& request)
{
    m_request = request;
    return launch(m_request.programPath, getCommandParameter(path));
}

int Caller::launch(const QString& program, const QStringList& arguments)
{
    if (m_process.state() != QProcess::NotRunning) {
        std::printf("program (%s) is already running\n", program.toUtf8().constData());
        return -1;
    }
    m_started = false;
    m_pending.clear();
    m_messages.clear();
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.start(QIODevice::ReadWrite);
    if (!m_process.waitForStarted(m_startWait)) {
        std::printf("cannot start program (%s): %s\n", program.toUtf8().constData(),
                    m_process.errorString().toUtf8().constData());
        // A start that timed out may still come up later: do not leave it behind.
        terminal();
        return -1;
    }
    m_started = true;
    beginParseProgress();
    return 0;
}

int Caller::terminal()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kKillWaitMs);
    }
    return 0;
}

int Caller::wait()
{
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(-1);
    readAvailable(true);
    return 0;
}

int Caller::pause() { return 0; }

int Caller::resume() { return 0; }

bool Caller::isRunning(float& progress)
{
    if (m_process.state() == QProcess::NotRunning) {
        readAvailable(true);
        progress = m_progress;
        return false;
    }
    readAvailable(false);
    if (!m_pending.contains('\n')) {
        m_process.waitForReadyRead(m_lineWait);
        readAvailable(false);
    }
    progress = m_progress;
    return true;
}

bool Caller::isNormalExit() const
{
    return m_started && m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

QStringList Caller::getCommandParameter(const QString& path) { return QStringList{path}; }

void Caller::beginParseProgress() { m_progress = 0.0f; }

bool Caller::parseProgress(const QByteArray&) { return false; }

QStringList Caller::messages()
{
    if (m_process.state() == QProcess::NotRunning)
        readAvailable(true);
    return m_messages;
}

void Caller::readAvailable(bool atEnd)
{
    consumeOutput(m_process.isOpen() ? m_process.readAll() : QByteArray(), atEnd);
}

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
    m_pending.remove(0, from);
    if (atEnd && !m_pending.isEmpty()) {
        takeLine(m_pending);
        m_pending.clear();
    }
}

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
