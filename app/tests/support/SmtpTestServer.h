#pragma once

// A loopback SMTP server for the feedback tests, on its own thread. It answers
// each step of the dialogue by a script: by default as a normal server with
// AUTH LOGIN, and per step with other codes, multi-line replies, a reply split
// over two writes, silence or a dropped connection; it may offer STARTTLS with
// a test certificate. It records the commands it received (the TLS switch as
// "<TLS>") and the mail data.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QThread>

namespace apptest {

struct SmtpReply {
    enum Action {
        Answer, // writes each piece of `writes`, `gapMs` apart
        Silent, // says nothing and keeps the connection
        Drop    // closes the connection at once
    };
    QList<QByteArray> writes;
    int gapMs = 0;
    Action action = Answer;
};

SmtpReply smtpAnswer(const QByteArray& text);                             // one write
SmtpReply smtpSplit(const QByteArray& first, const QByteArray& second, int gapMs); // two writes
SmtpReply smtpSilent();
SmtpReply smtpDrop();

// A certificate and key for 127.0.0.1, made by the openssl program into
// `folder` (valid for two days); empty when that failed.
struct TestTls {
    QSslCertificate certificate;
    QSslKey key;
    static TestTls make(const QString& folder);
};

class SmtpTestServer {
public:
    SmtpTestServer();
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    quint16 port() const;

    // Steps: "greeting", "EHLO", "STARTTLS", "AUTH", "USER" (the line after
    // AUTH LOGIN), "PASS", "MAIL", "RCPT", "DATA", "END" (after the data's
    // final dot), "QUIT".
    void setReply(const QByteArray& step, const SmtpReply& reply);
    // Offers STARTTLS in its EHLO reply and switches with this certificate.
    void offerStartTls(const TestTls& tls);
    // Drops the connection once this many bytes of mail data have come.
    void dropDuringData(qint64 afterBytes);

    // The command lines received (without line ends), in order.
    QList<QByteArray> dialogue() const;
    // The mail data as received, up to and including the final "." line.
    QByteArray data() const;
    int connections() const;
    // Waits until `step` has been received; whether it came in time.
    bool waitFor(const QByteArray& command, int ms) const;

    struct Core;

private:
    QThread m_thread;
    Core* m_core = nullptr;
};

} // namespace apptest
