#pragma once

// Everything the application asks of a connected printer is one command
// object: made by any thread, queued with a priority, run once by the printer
// thread against the open link. Each command keeps its own result record.

#include <QObject>
#include <QString>

#include <atomic>
#include <string>

#include "Com.h"
#include "ComRet.h"

class ComCmd {
public:
    ComCmd() = default;
    ComCmd(const ComCmd&) = delete;
    ComCmd& operator=(const ComCmd&) = delete;
    virtual ~ComCmd();

    // Runs the command on the open link. The record returned lives in the
    // command. Failures are result codes; nothing is thrown.
    virtual ComRet* exec(com::Com* com) = 0;
    // Whether `other` is a command of the same kind (its arguments are not
    // compared): a poll already waiting is not queued twice.
    virtual bool isSameCmd(ComCmd* other);

    // Time-out of every command's exchange except the print start and the
    // reconnection, in milliseconds. Set again on every new connection.
    static std::atomic<int> defTimeout;
    static constexpr int kDefaultTimeout = 3000;
};

class ComAbortPrint : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComRet m_ret;
};

class ComContinuePrint : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComRet m_ret;
};

class ComPausePrint : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComRet m_ret;
};

class ComStopJog : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComRet m_ret;
};

class ComGetExtruderDist : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComExtruderDist m_ret;
};

// The printer's identity. A type that is not one of the four known machines
// gives ret 1, so such a printer never becomes connected.
class ComGetInfo : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComInfo m_ret;
};

class ComGetPos : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComPos m_ret;
};

class ComGetPrintInfo : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    // Percent of `done` bytes of `total`, truncated; 0 without a total. The
    // counts come from the printer, so the result is held to 0..100.
    static int percentOf(int done, int total);
    ComPrintInfo m_ret;
};

class ComGetStatus : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    // The ComState of the printer's machine status and move mode texts.
    static int stateOf(const std::string& machineStatus, const std::string& moveMode);
    ComStatus m_ret;
};

class ComGetTemp : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    ComTemp m_ret;
};

// Closes the link and opens it again (taking control); ret is the result of
// the new connection.
class ComReconnect : public QObject, public ComCmd {
    Q_OBJECT
public:
    explicit ComReconnect(int timeout);
    ComRet* exec(com::Com* com) override;
    int m_timeout; // ms
    ComRet m_ret;
};

// Uploads a print file and starts it. Every command of this kind ends with
// execStoped exactly once: after exec (preceded by execAborted, or by
// execErrored unless it succeeded), or from the destructor of a command that
// never ran (preceded by execErrored).
class ComStartPrint : public QObject, public ComCmd {
    Q_OBJECT
public:
    // Upload progress: percent, speed in KiB/s, the caller's context.
    using Callback = void (*)(int, float, void*);
    static constexpr int kTimeout = 10000; // ms

    ComStartPrint(const QString& file, Callback callback, void* context);
    ~ComStartPrint() override;

    ComRet* exec(com::Com* com) override;

    // Cancels the print start from any thread: before the upload begins
    // nothing is sent (ret 15); during the upload it is cancelled at its next
    // progress report. The printer thread also cancels the link itself.
    void cancel();
    bool isCanceled() const { return m_cancel.load(); }

    QString m_file;
    Callback m_callback;
    void* m_context;
    std::atomic<bool> m_executed{false};
    ComRet m_ret;

signals:
    void execAborted();
    void execErrored(QString description);
    void execStoped();

private:
    static void onProgress(int percent, float speed, void* self);

    std::atomic<bool> m_cancel{false};
    com::Com* m_link = nullptr; // set while exec uploads, printer thread only
};
