/*
 * Runs a small HTTP server on its own thread. A Core object moved to that thread listens on local
 * ports picked by the system and answers the first request of each connection from routes the test
 * sets. The routes and the request log are shared with the test's thread under one mutex, and each
 * logged request wakes waitForRequests. Each reply waits until the log reaches its afterRequests
 * count, then goes out after its delay in the way its mode chooses. The constructor and destructor
 * block until listen, and later the Core's deletion, have run on the server thread.
 */
#include "HttpTestServer.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWaitCondition>

namespace apptest {

HttpRoute httpBody(const QByteArray& body, int delayMs)
{
    HttpRoute r;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

HttpRoute httpStatus(int status, int delayMs)
{
    HttpRoute r;
    r.status = status;
    // A route made by httpStatus(500) answers with the body "status 500".
    r.body = "status " + QByteArray::number(status);
    r.delayMs = delayMs;
    return r;
}

struct HttpTestServer::Core : QObject {
    QList<QTcpServer*> servers;
    QList<quint16> ports;

    mutable QMutex mutex; // routes and log, shared with the test's thread
    mutable QWaitCondition logged;
    QMap<QPair<int, QByteArray>, HttpRoute> routes;
    QList<HttpSeen> log;
    // Answers waiting for their afterRequests (server thread only).
    QList<QPair<QPointer<QTcpSocket>, HttpRoute>> held;

    void listen(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* server = new QTcpServer(this);
            // Port 0 lets the system pick a free port, read back just after.
            server->listen(QHostAddress::LocalHost, 0);
            ports << server->serverPort();
            servers << server;
            // The index i tags every request this server accepts, for routing and the log.
            QObject::connect(server, &QTcpServer::newConnection, this, [this, server, i] {
                while (QTcpSocket* s = server->nextPendingConnection()) serve(i, s);
            });
        }
    }

    void serve(int listener, QTcpSocket* socket)
    {
        // One request per connection: the answers say "Connection: close".
        auto buffer = std::make_shared<QByteArray>();
        auto taken = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes gather until the blank line that ends the headers; the first line then splits on
        // spaces, so "GET /a HTTP/1.1" gives method "GET" and path "/a". Whatever arrives later on
        // that socket is read and dropped.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, listener, socket, buffer, taken] {
            if (*taken) {
                socket->readAll();
                return;
            }
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            *taken = true;
            // A first line of fewer than two words is neither logged nor answered.
            if (words.size() < 2)
                return;
            HttpRoute reply = httpStatus(404);
            int seen = 0;
            {
                QMutexLocker lock(&mutex);
                log.append({listener, words[0], words[1]});
                seen = log.size();
                logged.wakeAll();
                // A route for this listener wins, then one set for listener -1, which serves every
                // listener; with neither, the reply is 404.
                auto it = routes.find({listener, words[1]});
                if (it == routes.end())
                    it = routes.find({-1, words[1]});
                if (it != routes.end())
                    reply = *it;
            }
            // Every reply passes through held: one with afterRequests 3 is sent only once three
            // requests are logged, this one included.
            held.append({QPointer<QTcpSocket>(socket), reply});
            releaseHeld(seen);
        });
    }

    void releaseHeld(int loggedCount)
    {
        // i moves on only past entries still waiting, because takeAt shifts the rest down.
        for (int i = 0; i < held.size();) {
            if (held[i].second.afterRequests > loggedCount) {
                ++i;
                continue;
            }
            const auto entry = held.takeAt(i);
            QTcpSocket* socket = entry.first;
            if (!socket)
                continue; // the caller gave up and its socket went
            const HttpRoute reply = entry.second;
            // The socket is the timer's context, so nothing fires after it is deleted.
            QTimer::singleShot(reply.delayMs, socket, [socket, reply] { answer(socket, reply); });
        }
    }

    static QByteArray head(const HttpRoute& r)
    {
        // Statuses other than 200 and 404 get the reason "Status".
        const QByteArray reason = r.status == 200 ? "OK" : r.status == 404 ? "Not Found" : "Status";
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " " + reason + "\r\n";
        // Content-Length counts the whole body in Trickle mode too, so the client waits for every
        // byte.
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        out += "Connection: close\r\n";
        for (const auto& h : r.headers) out += h.first + ": " + h.second + "\r\n";
        return out + "\r\n";
    }

    static void answer(QTcpSocket* socket, const HttpRoute& r)
    {
        switch (r.mode) {
        case HttpRoute::Answer:
            socket->write(head(r) + r.body);
            socket->disconnectFromHost();
            break;
        case HttpRoute::Close:
            socket->disconnectFromHost();
            break;
        // Nothing is sent and the connection stays open until the client closes it.
        case HttpRoute::Silent:
            break;
        case HttpRoute::Trickle: {
            auto* timer = new QTimer(socket);
            socket->write(head(r));
            auto rest = std::make_shared<QByteArray>(r.body);
            // Each tick sends one byte; a 3-byte body with trickleMs 10 ends at the fourth tick,
            // about 40 ms, when the timer stops and the connection closes.
            QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, rest] {
                if (rest->isEmpty()) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(rest->left(1));
                rest->remove(0, 1);
            });
            timer->start(r.trickleMs);
            break;
        }
        }
    }
};

HttpTestServer::HttpTestServer(int listeners)
{
    // The thread runs first so the blocking call has an event loop to run listen on; the ports are
    // known once the constructor returns.
    m_thread.start();
    m_core = new Core;
    m_core->moveToThread(&m_thread);
    Core* core = m_core;
    QMetaObject::invokeMethod(core, [core, listeners] { core->listen(listeners); }, Qt::BlockingQueuedConnection);
}

HttpTestServer::~HttpTestServer()
{
    Core* core = m_core;
    // Deleting Core on its own thread also deletes its servers, its children, before the thread
    // stops.
    QMetaObject::invokeMethod(core, [core] { delete core; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

quint16 HttpTestServer::port(int listener) const
{
    // An unknown listener gives port 0.
    return m_core->ports.value(listener);
}

QString HttpTestServer::host(int listener) const
{
    return QString("127.0.0.1:%1").arg(port(listener));
}

QString HttpTestServer::url(int listener, const QByteArray& path) const
{
    return QString("http://%1%2").arg(host(listener), QString::fromLatin1(path));
}

void HttpTestServer::route(int listener, const QByteArray& path, const HttpRoute& reply)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->routes[{listener, path}] = reply;
}

void HttpTestServer::close(int listener)
{
    Core* core = m_core;
    QMetaObject::invokeMethod(
        core, [core, listener] { core->servers.value(listener)->close(); }, Qt::BlockingQueuedConnection);
}

QList<HttpSeen> HttpTestServer::requests() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->log;
}

int HttpTestServer::count(const QByteArray& path, int listener) const
{
    QMutexLocker lock(&m_core->mutex);
    int n = 0;
    // A listener of -1 counts the path on every listener.
    for (const HttpSeen& s : m_core->log) n += s.path == path && (listener < 0 || s.listener == listener);
    return n;
}

void HttpTestServer::clearRequests()
{
    QMutexLocker lock(&m_core->mutex);
    m_core->log.clear();
}

bool HttpTestServer::waitForRequests(int n, int ms) const
{
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_core->mutex);
    while (m_core->log.size() < n) {
        // All wake-ups share one deadline; on time-out the result still tells whether n were
        // reached.
        if (!m_core->logged.wait(&m_core->mutex, deadline))
            return m_core->log.size() >= n;
    }
    return true;
}

} // namespace apptest
