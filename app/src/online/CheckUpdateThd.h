#pragma once

// The update check's worker thread. Requests are queued with their own
// language, silent flag and skipped version, and run one after another; each
// ends with one checkDone carrying the request and its result. Downloads are
// bounded in time and size, and exit() ends a running one at once.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class HttpFetch;

struct UpdateRequest {
    QString language;   // chooses the change log
    bool silent = false; // the start-up check: report only a newer version
    QString skippedVer; // "imaginaryVer" when the request was made
};

struct UpdateResult {
    bool updated = false; // a newer version with a download address
    bool errored = false;
    QString ver;   // the server's version (when it could be read)
    QString url;   // its download address, http or https
    QString intro; // its change log (plain text)
    UpdateRequest request;
};
Q_DECLARE_METATYPE(UpdateResult)

class CheckUpdateThd : public QThread {
    Q_OBJECT
public:
    // Time-outs of each download: no byte for idleMs, or the whole answer
    // longer than totalMs.
    struct Timing {
        int idleMs = 10000;
        int totalMs = 60000;
    };
    static void setTiming(const Timing& timing); // test seam, for threads made later
    static constexpr qint64 kMaxBody = 1 << 20;  // version file and change log

    // Starts the thread at once; it first waits for the server choice.
    CheckUpdateThd();
    // Only once the thread has ended (exit() returned true).
    ~CheckUpdateThd() override;

    // Queues a check; a running check keeps its own request.
    void startCheck(const QString& language, bool silent, const QString& skippedVer);
    // Ends the thread: the running download is aborted, queued checks are
    // dropped, nothing more is reported. Waits at most `timeout` ms (-1: until
    // it ended); whether it ended.
    bool exit(int timeout);

    // The steps of one check, on the worker thread, for the request being run.
    bool readData(const QByteArray& data, QString& ver);
    static bool isNewVersion(const QString& a, const QString& b);
    bool readIntro(const QStringList& urls, const QString& prefix);

    // Readers of the server's answers.
    struct VersionFile {
        QString ver;
        QString url;
        QStringList introUrls;
    };
    // The INI version file with "<prefix>Ver", "<prefix>Url" and "introUrl";
    // false when one is missing or the file cannot be read.
    static bool parseVersionFile(const QByteArray& data, const QString& keyPrefix, VersionFile& out);
    // A change-log file: m_introHead, then UTF-8 text up to the end or the first zero byte.
    static bool parseIntro(const QByteArray& body, QString& intro);

    QString m_url;
    QString m_intro;
    QString m_language;
    bool m_silent = false;
    static const QByteArray m_introHead;

signals:
    void checkDone(UpdateResult result);

protected:
    void run() override;

private:
    UpdateResult check(const QString& appInfoUrl, const UpdateRequest& request);
    bool download(const QString& url, QByteArray& body);

    Timing m_timing;
    QString m_keyPrefix;
    QString m_skippedVer;
    std::atomic<bool> m_exit{false};
    QMutex m_mutex; // guards the queue and m_fetch
    QWaitCondition m_wake;
    QList<UpdateRequest> m_queue;
    HttpFetch* m_fetch = nullptr; // while run() runs
};
