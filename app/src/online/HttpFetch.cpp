/*
 * Runs one bounded HTTP GET synchronously by spinning a local event loop in the calling thread
 * until the reply finishes, fails or is aborted. Two single-shot timers bound the wait: one is
 * restarted by every header or data arrival, and one covers the whole answer. Each chunk is
 * checked against the byte limit, then appended to the body or written to the sink. abort() only
 * sets a flag and posts a call to the relay, so the reply itself is only touched on the thread
 * that runs get(). Once the reply is gone, the flags set during the loop choose the outcome and
 * the error text.
 */
#include "HttpFetch.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpFetch::HttpFetch() : m_nam(new QNetworkAccessManager), m_relay(new QObject) {}

// The relay is deleted under the mutex so that abort(), which posts to it under the same lock,
// sees either the relay or null.
HttpFetch::~HttpFetch()
{
    {
        QMutexLocker lock(&m_mutex);
        // Aborts posted to the relay die with it.
        delete m_relay;
        m_relay = nullptr;
    }
    delete m_nam;
}

bool HttpFetch::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

// The flag is set before the lock so that a get() that has not yet published its reply still sees
// it at its second check.
void HttpFetch::abort()
{
    m_aborted = true;
    QMutexLocker lock(&m_mutex);
    if (m_relay) {
        // Queued to the relay, which lives in the thread that made the object, so the lambda runs
        // inside get()'s event loop, on the reply's own thread.
        QMetaObject::invokeMethod(
            m_relay,
            [this] {
                if (m_reply)
                    m_reply->abort();
            },
            Qt::QueuedConnection);
    }
}

HttpFetch::Outcome HttpFetch::get(const QUrl& url, const FetchLimits& limits, QByteArray* body, QIODevice* sink)
{
    m_error.clear();
    if (body)
        body->clear();
    if (m_aborted) {
        m_error = QStringLiteral("stopped");
        return FO_ABORTED;
    }
    if (!isWebAddress(url)) {
        m_error = QStringLiteral("not an http or https address");
        return FO_FAILED;
    }

    QNetworkRequest request(url);
    QNetworkReply* reply = m_nam->get(request);
    {
        QMutexLocker lock(&m_mutex);
        m_reply = reply;
    }

    QEventLoop loop;
    QTimer idle;
    QTimer total;
    idle.setSingleShot(true);
    total.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    bool writeFailed = false;
    qint64 received = 0;

    // A negative maxBytes means no limit. With the default 1048576, a running total of 1048577 is
    // too large.
    auto over = [&](qint64 n) { return limits.maxBytes >= 0 && n > limits.maxBytes; };
    auto take = [&] {
        idle.start(limits.idleMs);
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (over(received)) {
            tooLarge = true;
            // After abort() the reply ends and finished quits the loop, so the flag is what tells
            // this outcome apart from a plain network error.
            reply->abort();
            return;
        }
        if (body)
            body->append(chunk);
        else if (sink && sink->write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    // A Content-Length above the limit fails the fetch before any body arrives. The idle timer
    // restarts here because headers count as activity.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        idle.start(limits.idleMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && over(length.toLongLong())) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    auto expire = [&] {
        timedOut = true;
        reply->abort();
    };
    QObject::connect(&idle, &QTimer::timeout, &loop, expire);
    QObject::connect(&total, &QTimer::timeout, &loop, expire);
    idle.start(limits.idleMs);
    total.start(limits.totalMs);
    // This covers an abort() that came after the first m_aborted check but before m_reply was set,
    // when the posted lambda found no reply to abort.
    if (m_aborted)
        reply->abort(); // an abort() that came before the reply was published
    if (!reply->isFinished())
        loop.exec();
    // Takes bytes that were still buffered when finished quit the loop. It is skipped after any
    // failure, so a rejected answer adds nothing.
    if (!tooLarge && !writeFailed && !timedOut && reply->error() == QNetworkReply::NoError)
        take();

    {
        QMutexLocker lock(&m_mutex);
        m_reply = nullptr;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorString = reply->errorString();
    delete reply; // finished or aborted: nothing of it runs any more

    // The order matters. An abort caused by a limit, a time-out or abort() also sets the reply's
    // error to a cancel, so those flags must be tested before the network error.
    Outcome outcome = FO_OK;
    if (tooLarge) {
        m_error = QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBytes);
        outcome = FO_TOO_LARGE;
    } else if (timedOut) {
        m_error = QStringLiteral("no answer in time");
        outcome = FO_TIMED_OUT;
    } else if (m_aborted) {
        m_error = QStringLiteral("stopped");
        outcome = FO_ABORTED;
    } else if (writeFailed) {
        m_error = sink->errorString();
        outcome = FO_FAILED;
    } else if (error != QNetworkReply::NoError) {
        m_error = errorString;
        outcome = FO_FAILED;
    } else if (status < 200 || status > 299) {
        m_error = QStringLiteral("HTTP status %1").arg(status);
        outcome = FO_FAILED;
    }
    // On any failure the caller gets an empty body, never part of one.
    if (outcome != FO_OK && body)
        body->clear();
    return outcome;
}
