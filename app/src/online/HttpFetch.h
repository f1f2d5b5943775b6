#pragma once

// One HTTP GET at a time on a worker thread (the thread that made the object),
// bounded in time and in size, and abortable from any thread. Every download
// of the online services goes through it, so that no server can hold a thread
// past its time-outs or fill the memory or the disk.

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <atomic>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;

struct FetchLimits {
    int idleMs = 10000;        // no byte for this long fails, the connection included
    int totalMs = 60000;       // the whole answer
    qint64 maxBytes = 1 << 20; // a longer body fails (-1: no limit)
};

class HttpFetch {
public:
    enum Outcome { FO_OK, FO_FAILED, FO_TOO_LARGE, FO_TIMED_OUT, FO_ABORTED };

    HttpFetch();
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    // GETs an http or https address; the body goes into `body` or is written
    // to `sink` (neither: it is read and dropped). FO_OK only for a finished
    // answer with a 2xx status, no network error and, with a sink, every byte
    // written.
    Outcome get(const QUrl& url, const FetchLimits& limits, QByteArray* body, QIODevice* sink = nullptr);
    // What went wrong in the last get (empty after FO_OK).
    QString errorText() const { return m_error; }

    // Any thread: ends the running get and makes every later one fail at once.
    void abort();
    bool aborted() const { return m_aborted.load(); }

    // Whether an address may be fetched or handed to a browser: http or https
    // with a host.
    static bool isWebAddress(const QUrl& url);

private:
    QNetworkAccessManager* m_nam;
    QObject* m_relay; // lives in the worker thread; carries aborts to it
    std::atomic<bool> m_aborted{false};
    QMutex m_mutex;             // guards m_reply against abort()
    QNetworkReply* m_reply = nullptr;
    QString m_error;
};
