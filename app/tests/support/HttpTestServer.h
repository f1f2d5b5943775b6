#pragma once

// A loopback HTTP server for the online services' tests. It runs on its own
// thread, so it answers while the test's thread waits, and listens on
// 127.0.0.1 with several listeners (two update servers). Each listener answers
// by scripted routes: a status and a body, after a delay, or it closes the
// connection without an answer, stays silent, or sends its body one byte at
// a time. Requests are logged in arrival order. A path without a route gets 404.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QThread>

#include <memory>

namespace apptest {

struct HttpRoute {
    enum Mode {
        Answer, // status line, headers and body
        Close,  // closes the connection without a byte
        Silent, // keeps the connection open and never answers
        Trickle // status and headers, then the body one byte every trickleMs
    };
    int status = 200;
    QByteArray body;
    int delayMs = 0; // before anything happens
    Mode mode = Answer;
    int trickleMs = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // extra header lines
    // The answer waits until the server has logged this many requests in
    // all (then the delay runs): callers racing to several servers all get
    // their request in before any of them hears back.
    int afterRequests = 0;
};

// Short forms: an answer with a body, and a bare status.
HttpRoute httpBody(const QByteArray& body, int delayMs = 0);
HttpRoute httpStatus(int status, int delayMs = 0);

struct HttpSeen {
    int listener;
    QByteArray method;
    QByteArray path;
};

class HttpTestServer {
public:
    explicit HttpTestServer(int listeners = 2);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    quint16 port(int listener) const;
    // "127.0.0.1:<port>", as a deployment file names a host.
    QString host(int listener) const;
    // "http://127.0.0.1:<port>" + path.
    QString url(int listener, const QByteArray& path) const;

    // Answers `path` on one listener (-1: on every one) this way from now on.
    void route(int listener, const QByteArray& path, const HttpRoute& reply);
    // Stops listening: new connections are refused.
    void close(int listener);

    QList<HttpSeen> requests() const;
    // Requests for `path` (on any listener when listener is -1).
    int count(const QByteArray& path, int listener = -1) const;
    void clearRequests();
    // Waits until at least n requests have come; whether they did in time.
    bool waitForRequests(int n, int ms) const;

    struct Core;

private:
    QThread m_thread;
    Core* m_core = nullptr; // lives in m_thread
};

} // namespace apptest
