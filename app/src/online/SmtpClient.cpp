/*
 * Drives one SMTP dialogue as a state machine on the socket's signals. connectToServer() resets
 * everything and connects. Replies collected by SmtpReplyReader go through handleReply(), which
 * checks the expected code and sends the next command: EHLO, then STARTTLS and a second EHLO when
 * used, AUTH LOGIN with user and password, MAIL FROM, RCPT TO and DATA. After DATA, each
 * bytesWritten pulls the next block from getNextData(): first the headers with the HTML part, then
 * the attachments in base64, then the closing boundary. Each step restarts the single-shot timer.
 * fail(), finish() and onFileError() set ST_IDLE, which makes the handlers ignore later socket
 * signals, and each emits done() once.
 */
#include "SmtpClient.h"

#include <cstdio>

#include <QFileInfo>
#include <QSslError>
#include <QSslSocket>

const char* const SmtpClient::kBoundary = "EA540C9998614F799F2D086C8B937BF9";

namespace {

// Control characters and angle brackets are refused because the address is placed inside "<...>"
// on a command line. A CR or LF would end that line and start another.
bool isAddress(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == '<' || c == '>')
            return false;
    }
    return true;
}

// The HTML body as mail data: CR LF line ends, a leading dot doubled.
QByteArray bodyLines(const QString& body)
{
    QByteArray text = body.toUtf8();
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    // A line holding only "." would end the DATA section early, so every line starting with a dot
    // gets one more. For example, "a\r.b" becomes "a\r\n..b".
    for (const QByteArray& line : text.split('\n')) {
        if (!out.isEmpty())
            out += "\r\n";
        if (line.startsWith('.'))
            out += '.';
        out += line;
    }
    return out;
}

} // namespace

SmtpClient::SmtpClient(const QString& user, const QString& password, const QString& host, int port, int timeout,
                       bool allowPlainLogin, QObject* parent)
    : QObject(parent),
      m_user(user),
      m_password(password),
      m_host(host),
      m_port(quint16(port)),
      m_timeout(timeout),
      m_allowPlainLogin(allowPlainLogin)
{
    // Registered so that Errno can travel in done() over queued connections.
    qRegisterMetaType<SmtpClient::Errno>("SmtpClient::Errno");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SmtpClient::onTimeout);
}

// Setting ST_IDLE first makes the signals from the abort fall through the ST_IDLE checks, so no
// done() is emitted while the object is destroyed.
SmtpClient::~SmtpClient()
{
    m_state = ST_IDLE;
    if (m_socket)
        m_socket->abort();
}

QSslSocket* SmtpClient::socket()
{
    // Made at the first use: the TLS library's set-up held up the program's start.
    if (!m_socket) {
        m_socket = new QSslSocket(this);
        connect(m_socket, &QSslSocket::readyRead, this, &SmtpClient::onReadyRead);
        connect(m_socket, &QAbstractSocket::errorOccurred, this, &SmtpClient::onSocketError);
        connect(m_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                &SmtpClient::onSslErrors);
        connect(m_socket, &QSslSocket::encrypted, this, &SmtpClient::onEncrypted);
        connect(m_socket, &QSslSocket::bytesWritten, this, &SmtpClient::onBytesWritten);
    }
    return m_socket;
}

// Port values wrap in the quint16 cast, so 65536 becomes 0 and is refused here. The reply buffer
// is cleared so that bytes left from an earlier dialogue are not taken as this greeting.
bool SmtpClient::connectToServer(State first)
{
    if (m_host.isEmpty() || m_port == 0)
        return false;
    m_timer.stop();
    socket()->abort();
    m_file.close();
    m_replies.clear();
    m_sslErrors.clear();
    m_sending = false;
    m_state = first;
    // This one timer covers both the connection and the greeting.
    m_timer.start(m_timeout);
    socket()->connectToHost(m_host, m_port);
    return true;
}

bool SmtpClient::testHost()
{
    return connectToServer(ST_TEST);
}

bool SmtpClient::sendMail(const QString& to, const QString& subject, const QString& body, QStringList files)
{
    if (!isAddress(m_user) || !isAddress(to))
        return false;
    m_to = to;
    m_subject = subject;
    m_body = body;
    m_files = files;
    m_sentBytes = 0;
    m_lastPercent = 0;
    m_headerSent = false;
    m_lastBlockSent = false;
    // Each attachment is estimated at 80 bytes per 57 of file, since readFileBlock writes 57 bytes
    // as 76 base64 characters plus four line-end bytes. For example, a 57000-byte file counts
    // 80000 plus its name and 171.
    m_totalBytes = m_user.size() + to.size() + subject.size() + body.size() + 571;
    for (const QString& f : files) {
        const QFileInfo info(f);
        m_totalBytes += info.size() * 80 / 57 + info.fileName().size() + 171;
    }
    return connectToServer(ST_GREETING);
}

// Unlike fail(), this uses close(), which lets the written QUIT leave before the socket shuts. The
// state is set to ST_IDLE first, so nothing is emitted.
void SmtpClient::stopSend()
{
    if (m_state == ST_IDLE)
        return;
    m_state = ST_IDLE;
    m_sending = false;
    m_timer.stop();
    m_file.close();
    if (socket()->state() == QAbstractSocket::ConnectedState) {
        socket()->write("\r\n\r\nQUIT\r\n");
        socket()->flush();
    }
    socket()->close();
}

void SmtpClient::logLine(const QByteArray& line) const
{
    // While logging in, the code alone: nothing of what a server returns
    // there (its prompts, or an echo of what it was sent) reaches the log.
    const bool login = m_state == ST_AUTH || m_state == ST_USER || m_state == ST_PASSWORD;
    // Outside the login, a line is capped at 512 bytes, and control bytes become '?' so that one
    // server line stays one log line.
    QByteArray shown = login ? line.left(3) : line.left(512);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    std::printf("SmtpClient: %s\n", shown.constData());
}

bool SmtpClient::getResponse(QByteArray& code, QList<QByteArray>& lines)
{
    return m_replies.next(code, lines, [this](const QByteArray& line) { logLine(line); });
}

void SmtpClient::onReadyRead()
{
    // After an end, late bytes are read and dropped so that they cannot pile up in the reader.
    if (m_state == ST_IDLE) {
        socket()->readAll();
        return;
    }
    m_replies.feed(socket()->readAll());
    QByteArray code;
    QList<QByteArray> lines;
    while (m_state != ST_IDLE && getResponse(code, lines)) handleReply(code, lines);
    if (m_state != ST_IDLE && m_replies.overlong())
        fail(ERRNO_SOCKET, QStringLiteral("the server's reply line is too long"));
}

void SmtpClient::command(const QByteArray& line)
{
    socket()->write(line + "\r\n");
    socket()->flush();
    // Each command restarts the wait. handleReply stops it on every reply.
    m_timer.start(m_timeout);
}

void SmtpClient::handleReply(const QByteArray& code, const QList<QByteArray>& lines)
{
    m_timer.stop();
    const State state = State(m_state);
    // Any code other than the expected one ends the dialogue, and the code itself becomes the
    // error text.
    auto expect = [&](const char* wanted) {
        if (code == wanted)
            return true;
        fail(ERRNO_SOCKET, QString::fromLatin1(code));
        return false;
    };
    switch (state) {
    case ST_TEST:
        if (expect("220")) {
            socket()->close();
            finish();
        }
        break;
    case ST_GREETING:
        if (expect("220")) {
            m_state = ST_EHLO;
            command("EHLO localhost");
        }
        break;
    case ST_EHLO:
        if (expect("250")) {
            bool offersTls = false;
            // Each line's text after the code is matched, so "250-STARTTLS" counts as an offer.
            for (const QByteArray& l : lines) offersTls = offersTls || l.mid(4).trimmed().toUpper() == "STARTTLS";
            // STARTTLS is used whenever it is offered, even if a plain login is allowed. The plain
            // login is taken only when the server offers no STARTTLS.
            if (socket()->isEncrypted() || (!offersTls && m_allowPlainLogin)) {
                m_state = ST_AUTH;
                command("AUTH LOGIN");
            } else if (offersTls) {
                m_state = ST_STARTTLS;
                command("STARTTLS");
            } else {
                fail(ERRNO_SOCKET, QStringLiteral("the server offers no encryption (STARTTLS) for the login"));
            }
        }
        break;
    case ST_STARTTLS:
        if (expect("220")) {
            m_state = ST_HANDSHAKE;
            // The socket sends no reply for the handshake, so the timer bounds it until
            // onEncrypted.
            m_timer.start(m_timeout);
            socket()->startClientEncryption();
        }
        break;
    case ST_HANDSHAKE:
        // Any reply during the handshake is unexpected.
        fail(ERRNO_SOCKET, QString::fromLatin1(code));
        break;
    case ST_AUTH:
        if (expect("334")) {
            m_state = ST_USER;
            command(m_user.toUtf8().toBase64());
        }
        break;
    case ST_USER:
        if (expect("334")) {
            m_state = ST_PASSWORD;
            command(m_password.toUtf8().toBase64());
        }
        break;
    case ST_PASSWORD:
        if (expect("235")) {
            m_state = ST_MAIL_FROM;
            command("MAIL FROM:<" + m_user.toLatin1() + ">");
        }
        break;
    case ST_MAIL_FROM:
        if (expect("250")) {
            m_state = ST_RCPT_TO;
            command("RCPT TO:<" + m_to.toLatin1() + ">");
        }
        break;
    case ST_RCPT_TO:
        if (expect("250")) {
            m_state = ST_DATA;
            command("DATA");
        }
        break;
    case ST_DATA:
        if (expect("354")) {
            m_state = ST_DATA_SENT;
            sendData();
        }
        break;
    case ST_DATA_SENT:
        // While m_sending is true, blocks are still being written. A 250 then would belong to no
        // completed message.
        if (m_sending) // the server spoke before the message ended
            fail(ERRNO_SOCKET, QString::fromLatin1(code));
        else if (expect("250")) {
            m_state = ST_QUIT;
            command("QUIT");
        }
        break;
    case ST_QUIT:
        // Any reply to QUIT ends the dialogue as a success, whatever its code.
        socket()->close();
        finish();
        break;
    case ST_IDLE:
        break;
    }
}

void SmtpClient::onEncrypted()
{
    if (m_state != ST_HANDSHAKE)
        return;
    // The server's offers may differ once the line is private: ask again.
    m_state = ST_EHLO;
    command("EHLO localhost");
}

void SmtpClient::onSslErrors()
{
    // The handshake fails after this signal; its socket error reports these.
    QStringList texts;
    for (const QSslError& e : socket()->sslHandshakeErrors()) texts << e.errorString();
    m_sslErrors = texts.join("; ");
}

void SmtpClient::onSocketError()
{
    if (m_state == ST_IDLE)
        return;
    // After a 250 for the data, the server closing without answering QUIT still counts as success.
    if (m_state == ST_QUIT && socket()->error() == QAbstractSocket::RemoteHostClosedError) {
        finish(); // the mail was accepted; the server just did not say goodbye
        return;
    }
    // When certificate errors were recorded, they explain the failure better than the socket's
    // generic handshake error.
    const QString text = m_sslErrors.isEmpty() ? socket()->errorString() : m_sslErrors;
    std::printf("SmtpClient:: %s\n", qPrintable(text));
    fail(ERRNO_SOCKET, text);
}

void SmtpClient::onTimeout()
{
    if (m_state == ST_IDLE)
        return;
    QString text;
    // The text tells which wait ran out: a block being written, the connection, or a reply.
    if (m_sending) {
        std::printf("SmtpClient: sendData timeout\n");
        text = QStringLiteral("sending the message timed out");
    } else if (socket()->state() != QAbstractSocket::ConnectedState) {
        text = QStringLiteral("no connection to the server in time");
    } else {
        text = QStringLiteral("no reply from the server in time");
    }
    fail(ERRNO_SOCKET, text);
}

void SmtpClient::sendData()
{
    m_sending = true;
    onBytesWritten();
}

void SmtpClient::onBytesWritten()
{
    // Work waits until the socket's buffer is empty, so at most one block is queued. Writing that
    // block brings the next bytesWritten, which pulls the block after it.
    if (!m_sending || socket()->bytesToWrite() > 0)
        return;
    if (m_sentBytes > 0 && m_totalBytes > 0) {
        // The estimate can fall short of the real size, so the result is capped at 100. For
        // example, 30000 bytes sent of an estimated 120000 gives 25.
        const int percent = int(qMin<qint64>(100, m_sentBytes * 100 / m_totalBytes));
        if (percent != m_lastPercent) {
            m_lastPercent = percent;
            emit progressUpdated(percent);
        }
    }
    if (m_lastBlockSent) {
        m_sending = false;
        // The last block always reports 100, even when the estimate was too large.
        if (m_lastPercent != 100) {
            m_lastPercent = 100;
            emit progressUpdated(100);
        }
        m_timer.start(m_timeout); // for the server's "250"
        return;
    }
    const QByteArray block = getNextData();
    if (m_state == ST_IDLE)
        return; // an attachment failed
    socket()->write(block);
    m_timer.start(m_timeout);
}

QByteArray SmtpClient::getNextData()
{
    QByteArray block;
    if (m_lastBlockSent)
        return block;
    // Each delimiter line is "--" and the boundary. The last one also ends with "--".
    const QByteArray boundary = QByteArray("--") + kBoundary;
    if (!m_headerSent) {
        m_headerSent = true;
        block += "To: " + m_to.toUtf8() + "\r\n";
        block += "From: " + m_user.toUtf8() + "\r\n";
        block += "Subject: =?utf-8?B?" + m_subject.toUtf8().toBase64() + "?=\r\n";
        block += "MIME-Version: 1.0\r\n";
        block += QByteArray("Content-Type: multipart/mixed; boundary=") + kBoundary + "\r\n\r\n";
        block += boundary + "\r\n";
        block += "Content-Type: text/html; charset=\"utf-8\"\r\n\r\n";
        block += bodyLines(m_body) + "\r\n\r\n";
    }
    // Attachments are taken from the end of the list, one open file at a time. The next one opens
    // only after readFileBlock has closed the current one.
    if (!m_file.isOpen() && !m_files.isEmpty()) {
        m_file.setFileName(m_files.last());
        if (!m_file.open(QIODevice::ReadOnly)) {
            onFileError();
            return QByteArray();
        }
        block += boundary + "\r\n";
        block += "Content-Type: application/octet-stream\r\n";
        block += "Content-Disposition: attachment; filename==?utf-8?B?" +
                 QFileInfo(m_files.last()).fileName().toUtf8().toBase64() + "?=;\r\n";
        block += "Content-Transfer-Encoding: base64\r\n\r\n";
        m_files.removeLast();
    }
    if (m_file.isOpen()) {
        if (!readFileBlock(block))
            return QByteArray();
    } else {
        block += boundary + "--\r\n";
        // A lone "." on its own line ends the DATA section.
        block += "\r\n.\r\n";
        m_lastBlockSent = true;
    }
    // Counts the bytes actually handed out, which the progress compares with the estimate.
    m_sentBytes += block.size();
    return block;
}

bool SmtpClient::readFileBlock(QByteArray& block)
{
    // A block holds at most 256 reads of 57 bytes, which is 14592 bytes of the file. Closing the
    // file at its end makes the next getNextData move on.
    for (int line = 0; line < 256; ++line) {
        const QByteArray data = m_file.read(57);
        if (m_file.error() != QFileDevice::NoError) {
            onFileError();
            return false;
        }
        block += data.toBase64() + "\r\n\r\n";
        if (m_file.atEnd()) {
            m_file.close();
            break;
        }
    }
    return true;
}

void SmtpClient::onFileError()
{
    // Both texts are taken before close().
    const QString error = m_file.errorString();
    const QString path = m_file.fileName();
    std::printf("SmtpClient:: %s\n", qPrintable(error));
    m_file.close();
    m_timer.stop();
    m_sending = false;
    m_state = ST_IDLE;
    // The QUIT is written and the socket closed rather than aborted, so the server is told to quit
    // before done() reports ERRNO_FILE.
    socket()->write("\r\n\r\nQUIT\r\n");
    socket()->flush();
    socket()->close();
    emit done(ERRNO_FILE, QString("%1: %2").arg(error, path));
}

void SmtpClient::fail(Errno code, const QString& msg)
{
    m_timer.stop();
    m_file.close();
    m_sending = false;
    m_state = ST_IDLE;
    // abort() drops any unsent bytes, unlike close() in stopSend and onFileError.
    socket()->abort();
    emit done(code, msg);
}

// Callers close the socket themselves before this is called.
void SmtpClient::finish()
{
    m_timer.stop();
    m_state = ST_IDLE;
    emit done(ERRNO_SUCCESS, QString());
}
