#pragma once

// Sends one e-mail with attachments to a mail server (SMTP with AUTH LOGIN),
// driven by the server's replies on the GUI thread. The login goes over TLS
// when the server offers STARTTLS; without it, only when the deployment allows
// a plain login. Every wait for the server is bounded by the time-out, and
// every end of a test or a mail is one done(). The password and the login
// strings never reach the log.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "SmtpReplyReader.h"

class QSslSocket;

class SmtpClient : public QObject {
    Q_OBJECT
public:
    enum Errno {
        ERRNO_SUCCESS = 0,
        ERRNO_SOCKET = 1, // a socket error, a time-out or an unexpected reply
        ERRNO_FILE = 2,   // an attachment could not be opened or read
    };
    Q_ENUM(Errno)

    // The boundary between the parts of the message.
    static const char* const kBoundary;

    SmtpClient(const QString& user, const QString& password, const QString& host, int port, int timeout,
               bool allowPlainLogin = false, QObject* parent = nullptr);
    ~SmtpClient() override;

    // Connects and waits for the greeting without blocking; the outcome comes
    // as done(): ERRNO_SUCCESS for "220". False when there is nothing to
    // connect to (then nothing is emitted).
    bool testHost();
    // Recipient, subject, HTML body, attachment paths (sent last first). The
    // outcome comes as done(). False when nothing was started.
    bool sendMail(const QString& to, const QString& subject, const QString& body, QStringList files);
    // Ends a running test or mail: the server is told to quit, nothing is emitted.
    void stopSend();

    // The message's size as estimated for the progress.
    qint64 totalBytes() const { return m_totalBytes; }

signals:
    void done(SmtpClient::Errno code, const QString& msg = QString());
    void progressUpdated(int percent);

private slots:
    void onReadyRead();
    void onSocketError();
    void onEncrypted();
    void onBytesWritten();
    void onTimeout();
    void onSslErrors();

private:
    QSslSocket* socket();

    enum State {
        ST_IDLE = -1,
        ST_TEST = 0,
        ST_GREETING = 1,
        ST_EHLO = 2,
        ST_AUTH = 3,
        ST_USER = 4,
        ST_PASSWORD = 5,
        ST_MAIL_FROM = 6,
        ST_RCPT_TO = 7,
        ST_DATA = 8,
        ST_DATA_SENT = 9,
        ST_QUIT = 10,
        ST_STARTTLS = 11,  // waiting for "220" to STARTTLS
        ST_HANDSHAKE = 12, // TLS handshake running
    };

    bool connectToServer(State first);
    // Takes one whole reply: its code and its lines.
    bool getResponse(QByteArray& code, QList<QByteArray>& lines);
    void handleReply(const QByteArray& code, const QList<QByteArray>& lines);
    void command(const QByteArray& line);
    void sendData();
    QByteArray getNextData();
    bool readFileBlock(QByteArray& block);
    void onFileError();
    // Ends the dialogue with an error: the socket is aborted, done() emitted.
    void fail(Errno code, const QString& msg);
    void finish(); // success
    void logLine(const QByteArray& line) const;

    QString m_user;
    QString m_password;
    QString m_host;
    quint16 m_port;
    int m_timeout;
    bool m_allowPlainLogin;

    QString m_to;
    QString m_subject;
    QString m_body;
    QStringList m_files;
    int m_state = ST_IDLE;
    qint64 m_totalBytes = 0;
    qint64 m_sentBytes = 0;
    int m_lastPercent = 0;
    bool m_lastBlockSent = false;
    bool m_sending = false;
    QFile m_file;
    QSslSocket* m_socket = nullptr; // see socket()
    SmtpReplyReader m_replies;
    QString m_sslErrors;             // why the certificate was refused
    bool m_headerSent = false;
    QTimer m_timer;     // the wait for a reply, a connection or a block
};
