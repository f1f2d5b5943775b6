/*
 * Runs a scripted SMTP server on a thread of its own, so it answers while the test's thread waits.
 * The constructor moves Core and its listener to that thread and calls start() there. Each
 * accepted socket gets its own Session. readyRead feeds read(), which cuts the input into CRLF
 * lines, maps each line to a step, takes the scripted or default reply and passes it to send();
 * after a 354 reply to DATA it takes input as mail data instead. The mutex guards the script, the
 * settings, the recorded dialogue and data, and the connection count, which the public getters
 * read from the test's thread.
 */
#include "SmtpTestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QWaitCondition>

#include <memory>

namespace apptest {

SmtpReply smtpAnswer(const QByteArray& text)
{
    SmtpReply r;
    r.writes << text;
    return r;
}

// The second write goes out gapMs later on the server's thread, and read() takes no further input
// until then.
SmtpReply smtpSplit(const QByteArray& first, const QByteArray& second, int gapMs)
{
    SmtpReply r;
    r.writes << first << second;
    r.gapMs = gapMs;
    return r;
}

SmtpReply smtpSilent()
{
    SmtpReply r;
    r.action = SmtpReply::Silent;
    return r;
}

SmtpReply smtpDrop()
{
    SmtpReply r;
    r.action = SmtpReply::Drop;
    return r;
}

TestTls TestTls::make(const QString& folder)
{
    TestTls tls;
    const QString cert = folder + "/test-cert.pem";
    const QString key = folder + "/test-key.pem";
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    // waitForFinished also returns false when the program could not be started, so a missing
    // openssl gives the empty result too.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return tls;
    QFile c(cert);
    QFile k(key);
    if (c.open(QIODevice::ReadOnly) && k.open(QIODevice::ReadOnly)) {
        tls.certificate = QSslCertificate(c.readAll(), QSsl::Pem);
        tls.key = QSslKey(k.readAll(), QSsl::Ec, QSsl::Pem);
    }
    return tls;
}

namespace {

// Hands each accepted descriptor to onSocket as a QSslSocket, not the plain socket QTcpServer
// would make, so a session can switch to TLS on the same connection later. Each socket is a child
// of the server and is deleted with it.
class TlsServer : public QTcpServer {
public:
    std::function<void(QSslSocket*)> onSocket;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            onSocket(socket);
        else
            delete socket;
    }
};

} // namespace

struct SmtpTestServer::Core : QObject {
    TlsServer server;
    mutable QMutex mutex;
    mutable QWaitCondition changed;
    QMap<QByteArray, SmtpReply> script;
    bool tls = false;
    TestTls cert;
    // Negative means never. Otherwise read() aborts a session once that session's mail data
    // reaches this many bytes.
    qint64 dropAfter = -1;
    // Every command line, plus the markers "<TLS>" and "<END OF DATA>", in arrival order across
    // all connections.
    QList<QByteArray> dialogue;
    // The mail data of all sessions appended together, end marks included.
    QByteArray data;
    int connections = 0;

    // Runs on the core's thread, so the listener's notifications come through that thread's event
    // loop. Port 0 lets the system pick a free port, which port() reads later.
    void start()
    {
        server.onSocket = [this](QSslSocket* s) { serve(s); };
        server.listen(QHostAddress::LocalHost, 0);
    }

    // A scripted reply wins over the default one. The lock is needed because setReply may change
    // the script from the test's thread while a session is running.
    SmtpReply replyFor(const QByteArray& step)
    {
        QMutexLocker lock(&mutex);
        if (script.contains(step))
            return script.value(step);
        return smtpAnswer(defaultReply(step));
    }

    // Called only under replyFor's lock. The EHLO reply lists STARTTLS only after offerStartTls,
    // and any step not named here gets a 500.
    QByteArray defaultReply(const QByteArray& step) const
    {
        if (step == "greeting")
            return "220 test.local ESMTP ready\r\n";
        if (step == "EHLO")
            return "250-test.local\r\n250-SIZE 35882577\r\n" + QByteArray(tls ? "250-STARTTLS\r\n" : "") +
                   "250 AUTH LOGIN PLAIN\r\n";
        if (step == "STARTTLS")
            return "220 2.0.0 Ready to start TLS\r\n";
        if (step == "AUTH")
            return "334 VXNlcm5hbWU6\r\n";
        if (step == "USER")
            return "334 UGFzc3dvcmQ6\r\n";
        if (step == "PASS")
            return "235 2.7.0 Authentication successful\r\n";
        if (step == "MAIL")
            return "250 2.1.0 Ok\r\n";
        if (step == "RCPT")
            return "250 2.1.5 Ok\r\n";
        if (step == "DATA")
            return "354 End data with <CR><LF>.<CR><LF>\r\n";
        if (step == "END")
            return "250 2.0.0 Ok: queued\r\n";
        if (step == "QUIT")
            return "221 2.0.0 Bye\r\n";
        return "500 5.5.2 Error: command not recognized\r\n";
    }

    // State for one connection. The readyRead lambda holds it through a shared_ptr, so it lives as
    // long as that connection does.
    struct Session {
        QByteArray input;
        QByteArray last; // the previous command's step
        // True from an accepted DATA until the end mark. While it is set, input is taken as mail
        // data, not as command lines.
        bool inData = false;
        // Set when STARTTLS is answered with 220, and cleared as soon as the switch is handed to
        // send().
        bool startTls = false;
        qint64 dataBytes = 0;
        QByteArray dataTail; // the last bytes of the data, for an end mark split over two reads
    };

    // Counts the connection, then connects the socket's signals with the socket as context, so the
    // handlers stop when the socket goes. Finally it sends the greeting at once. A disconnect
    // deletes the socket later, and that also frees the session.
    void serve(QSslSocket* socket)
    {
        {
            QMutexLocker lock(&mutex);
            ++connections;
        }
        auto session = std::make_shared<Session>();
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, session] { read(socket, *session); });
        // The end of the TLS handshake shows in the dialogue as "<TLS>", after the STARTTLS line.
        QObject::connect(socket, &QSslSocket::encrypted, socket, [this] { record("<TLS>"); });
        send(socket, replyFor("greeting"), nullptr);
    }

    void record(const QByteArray& line)
    {
        QMutexLocker lock(&mutex);
        dialogue << line;
        changed.wakeAll();
    }

    void read(QSslSocket* socket, Session& s)
    {
        s.input += socket->readAll();
        // Every line that came is recorded, also after the client left (a
        // reply written then fails and changes the socket's state).
        for (;;) {
            if (s.inData) {
                // The end mark may be split over two reads: it is looked for
                // from the last bytes of the data already taken on.
                const QByteArray seen = s.dataTail + s.input;
                const int mark = seen.indexOf("\r\n.\r\n");
                // Example: the tail is "xt\r\n" and the new input is ".\r\nQUIT\r\n". seen is
                // "xt\r\n.\r\nQUIT\r\n", mark = 2, and end = 2 + 5 − 4 = 3. So ".\r\n" counts as
                // data, and "QUIT\r\n" stays in the input for the line loop below.
                const int end = mark < 0 ? -1 : mark + 5 - s.dataTail.size();
                const qint64 take = end < 0 ? s.input.size() : end;
                s.dataBytes += take;
                // Keeps the last four bytes taken. That covers any way the five-byte mark can be
                // split, because its final byte is always in the new read.
                s.dataTail = seen.left(s.dataTail.size() + int(take)).right(4);
                {
                    QMutexLocker lock(&mutex);
                    data += s.input.left(int(take));
                    changed.wakeAll();
                }
                s.input.remove(0, int(take));
                // Checked after the bytes are stored, so data() holds everything up to the end of
                // the read that crossed the limit. The abort leaves END unanswered.
                if (dropAfter >= 0 && s.dataBytes >= dropAfter) {
                    socket->abort();
                    return;
                }
                if (end < 0)
                    return;
                s.inData = false;
                // Any value other than AUTH or USER will do here: it keeps the next line from
                // being taken as a USER or PASS answer.
                s.last = "END";
                record("<END OF DATA>");
                send(socket, replyFor("END"), nullptr);
                continue;
            }
            // A partial line stays in the input until a later read brings its CRLF.
            const int nl = s.input.indexOf("\r\n");
            if (nl < 0)
                return;
            const QByteArray line = s.input.left(nl);
            s.input.remove(0, nl + 2);
            record(line);
            const int space = line.indexOf(' ');
            const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
            QByteArray step;
            // The two lines after AUTH are taken as the USER and PASS steps whatever they hold,
            // even when the AUTH reply was scripted as a refusal.
            if (s.last == "AUTH")
                step = "USER";
            else if (s.last == "USER")
                step = "PASS";
            else if (verb == "EHLO" || verb == "HELO")
                step = "EHLO";
            else if (verb == "MAIL" || verb == "RCPT" || verb == "DATA" || verb == "QUIT" || verb == "STARTTLS" ||
                     verb == "AUTH")
                step = verb;
            else
                step = "unknown";
            s.last = step;
            const SmtpReply reply = replyFor(step);
            // Data mode starts only if the first piece of the reply accepts with 354. A scripted
            // error, silence or a drop leaves the session reading commands.
            if (step == "DATA" && reply.action == SmtpReply::Answer && reply.writes.value(0).startsWith("354")) {
                s.inData = true;
                s.dataTail = "\r\n"; // the line end of the DATA command
            }
            if (step == "STARTTLS" && reply.action == SmtpReply::Answer && reply.writes.value(0).startsWith("220"))
                s.startTls = true;
            std::function<void()> after;
            if (step == "QUIT")
                after = [socket] { socket->disconnectFromHost(); };
            // The switch runs as send()'s after-callback, once the 220 has been flushed, so the
            // client reads the plain reply before the handshake starts. The certificate is copied
            // into the lambda when the switch is set up.
            if (s.startTls) {
                s.startTls = false;
                const TestTls c = cert;
                after = [socket, c] {
                    socket->setLocalCertificate(c.certificate);
                    socket->setPrivateKey(c.key);
                    socket->startServerEncryption();
                };
            }
            send(socket, reply, after);
            if (reply.action != SmtpReply::Answer || reply.gapMs > 0)
                return; // later input waits for this reply
        }
    }

    // Writes the first piece at once and schedules the rest gapMs later, with the socket as the
    // timer's context, so deleting the socket cancels the rest. after runs only once the last
    // piece is written. A silent reply, an empty reply or a socket that is no longer connected
    // writes nothing, and after is skipped as well.
    void send(QSslSocket* socket, const SmtpReply& reply, std::function<void()> after)
    {
        if (reply.action == SmtpReply::Silent || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (reply.action == SmtpReply::Drop) {
            socket->abort();
            return;
        }
        QList<QByteArray> pieces = reply.writes;
        if (pieces.isEmpty())
            return;
        socket->write(pieces.takeFirst());
        socket->flush();
        if (pieces.isEmpty()) {
            if (after)
                after();
            return;
        }
        SmtpReply rest = reply;
        rest.writes = pieces;
        QTimer::singleShot(reply.gapMs, socket, [this, socket, rest, after] { send(socket, rest, after); });
    }
};

// The thread is started before the move, so the blocking call to start() has an event loop to run
// in. server is moved on its own because it is a member of Core, not a child, and moveToThread
// carries only children along.
SmtpTestServer::SmtpTestServer()
{
    m_thread.start();
    m_core = new Core;
    m_core->moveToThread(&m_thread);
    m_core->server.moveToThread(&m_thread);
    Core* core = m_core;
    QMetaObject::invokeMethod(core, [core] { core->start(); }, Qt::BlockingQueuedConnection);
}

// Deletes the core on its own thread, so the server and its sockets are destroyed there, and only
// then stops the thread.
SmtpTestServer::~SmtpTestServer()
{
    Core* core = m_core;
    QMetaObject::invokeMethod(core, [core] { delete core; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

quint16 SmtpTestServer::port() const
{
    return m_core->server.serverPort();
}

void SmtpTestServer::setReply(const QByteArray& step, const SmtpReply& reply)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->script[step] = reply;
}

// Takes effect for EHLO replies given after the call, because defaultReply checks the flag each
// time it answers.
void SmtpTestServer::offerStartTls(const TestTls& tls)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->tls = true;
    m_core->cert = tls;
}

void SmtpTestServer::dropDuringData(qint64 afterBytes)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->dropAfter = afterBytes;
}

QList<QByteArray> SmtpTestServer::dialogue() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->dialogue;
}

QByteArray SmtpTestServer::data() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->data;
}

int SmtpTestServer::connections() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->connections;
}

// Matches by prefix against every line recorded so far, so a command that has already come returns
// true at once. Each record() or data arrival wakes the wait and starts a new scan. The single
// deadline covers all the waits, so wakes for unrelated lines do not lengthen it.
bool SmtpTestServer::waitFor(const QByteArray& command, int ms) const
{
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_core->mutex);
    for (;;) {
        for (const QByteArray& line : m_core->dialogue) {
            if (line.startsWith(command))
                return true;
        }
        if (!m_core->changed.wait(&m_core->mutex, deadline))
            return false;
    }
}

} // namespace apptest
