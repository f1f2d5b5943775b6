// The SMTP client against a scripted loopback server: the dialogue, the
// message as a strict reader sees it, time-outs, TLS and the log.

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "EmailValidator.h"
#include "MailReader.h"
#include "OnlineTestKit.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"
#include "StdoutCapture.h"

using apptest::SmtpReply;
using apptest::SmtpTestServer;
using namespace mailreader;

namespace {

// The same address is the login, the sender and the recipient, so the expected dialogue sends its
// base64 form at the user prompt and its plain form in MAIL FROM and RCPT TO.
const QString kUser = "feedback@example.org";
// The password's plain form appears in the dialogue's base64 line, and the log test checks that
// neither form is ever logged.
const QString kPassword = "s3cret, pass";

// Flattens recorded lines into one string so a failed comparison prints the whole dialogue at
// once. For example, {"EHLO localhost", "STARTTLS"} becomes "EHLO localhost | STARTTLS", the exact
// text checked in the untrusted-certificate block. An empty list gives an empty array.
QByteArray joined(const QList<QByteArray>& lines)
{
    return lines.isEmpty() ? QByteArray() : [&] {
        QByteArray out;
        for (const QByteArray& l : lines) out += (out.isEmpty() ? "" : " | ") + l;
        return out;
    }();
}

// UTF-8 first, then base64 with no line breaks: the form the login lines take in the scripted
// dialogue.
QByteArray b64(const QString& s)
{
    return s.toUtf8().toBase64();
}

// What one run saw. When done never arrives, finished stays false and code and msg keep their
// defaults, so callers assert finished before reading them.
struct Outcome {
    bool finished = false;
    SmtpClient::Errno code = SmtpClient::ERRNO_SUCCESS;
    QString msg;
    // Every progressUpdated value, in emission order.
    QList<int> progress;
};

// One mail (or, with test set, one server test) through a fresh client. The
// default reply time-out is generous: it is waited out only when a test fails.
Outcome run(SmtpTestServer& server, const QStringList& files = {}, bool allowPlain = true, bool test = false,
            const QString& subject = "Suggestion: hello", const QString& body = "<p>body</p>", int timeout = 10000)
{
    // A fresh client for each run, so no connection or state carries over between rows. The
    // time-out argument is the per-reply limit that the silent rows wait out.
    SmtpClient client(kUser, kPassword, "127.0.0.1", server.port(), timeout, allowPlain);
    // The spy exists before the call below, so any done emission after this point is recorded.
    QSignalSpy done(&client, &SmtpClient::done);
    Outcome out;
    QObject::connect(&client, &SmtpClient::progressUpdated, [&](int p) { out.progress << p; });
    // Both calls only start the work and return true on a successful start. The result arrives
    // later through done.
    EXPECT_TRUE(test ? client.testHost() : client.sendMail(kUser, subject, body, files));
    // The 20 s wait is longer than the default 10 s reply time-out, so a client that times out
    // still reports within the wait.
    out.finished = done.wait(20000);
    if (out.finished) {
        // done carries the Errno first and the text second. Only the first emission is read.
        out.code = done.at(0).at(0).value<SmtpClient::Errno>();
        out.msg = done.at(0).at(1).toString();
    }
    // Lets a late second done be delivered before the count check below.
    QCoreApplication::processEvents();
    // A run must end with at most one done.
    EXPECT_LE(done.size(), 1);
    return out;
}

// The server's record of a complete mail. The message text itself stands as the single "<END OF
// DATA>" line. Failing rows compare a prefix: with dialogueLines 4 (the 535 row), the expected
// dialogue is EHLO, AUTH LOGIN, the user line and the password line.
QList<QByteArray> normalDialogue()
{
    return {"EHLO localhost",
            "AUTH LOGIN",
            b64(kUser),
            b64(kPassword),
            "MAIL FROM:<" + kUser.toLatin1() + ">",
            "RCPT TO:<" + kUser.toLatin1() + ">",
            "DATA",
            "<END OF DATA>",
            "QUIT"};
}

// Creates or truncates the file under the test temp directory. The QFile closes when it leaves
// scope, so the bytes are on disk before the client opens the path.
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = apptest::testTemp() + "/" + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A fixed seed gives the same bytes on every run, so a failing attachment comparison repeats.
// bounded(256) yields 0 to 255, so the data covers every byte value.
QByteArray randomBytes(int n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) out[i] = char(gen.bounded(256));
    return out;
}

// The trusted certificates of new sockets, for the TLS rows.
class TrustForTest {
public:
    // Adds the certificate to the default CA list, which sockets created afterwards take up. The
    // destructor restores the saved configuration, so the trust ends with the scope. The
    // untrusted-certificate block relies on this because it runs outside any such scope.
    explicit TrustForTest(const QSslCertificate& cert) : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration conf = m_saved;
        conf.setCaCertificates(conf.caCertificates() << cert);
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    ~TrustForTest() { QSslConfiguration::setDefaultConfiguration(m_saved); }

private:
    QSslConfiguration m_saved;
};

} // namespace

TEST(SmtpClient, DialogueScriptsAndTheirOutcomes)
{
    const QByteArray b64pass = b64(kPassword);
    struct Row {
        const char* name;
        QList<QPair<QByteArray, SmtpReply>> script;
        bool allowPlain;
        bool ok;
        const char* msg;       // the start of done's text on failure
        int dialogueLines;     // how many of the normal dialogue's lines were sent (-1: all)
    };
    // With dialogueLines 6, the expected lines run through RCPT. The silence row sends 5 lines
    // (through MAIL) and expects text starting "no reply" once the 600 ms limit passes. With plain
    // login forbidden and no STARTTLS offered, only EHLO is sent. A 554 greeting allows no command
    // at all.
    const Row rows[] = {
        {"a normal server", {}, true, true, "", -1},
        {"EHLO with many continuation lines",
         {{"EHLO", apptest::smtpAnswer("250-a\r\n250-b\r\n250-c\r\n250-d\r\n250-8BITMIME\r\n250 AUTH LOGIN\r\n")}},
         true, true, "", -1},
        {"EHLO reply split over two writes",
         {{"EHLO", apptest::smtpSplit("250-test.local\r\n250-SI", "ZE 100\r\n250 AUTH LOGIN\r\n", 150)}}, true, true,
         "", -1},
        {"a final line of the code alone", {{"MAIL", apptest::smtpAnswer("250\r\n")}}, true, true, "", -1},
        {"a code alone split from its line end", {{"RCPT", apptest::smtpSplit("250", "\r\n", 100)}}, true, true, "",
         -1},
        {"535 to the password", {{"PASS", apptest::smtpAnswer("535 5.7.8 Authentication failed\r\n")}}, true, false,
         "535", 4},
        {"550 to the recipient", {{"RCPT", apptest::smtpAnswer("550 5.1.1 no such user\r\n")}}, true, false, "550",
         6},
        {"silence after the sender", {{"MAIL", apptest::smtpSilent()}}, true, false, "no reply", 5},
        {"connection dropped at DATA", {{"DATA", apptest::smtpDrop()}}, true, false, "", 7},
        {"no STARTTLS and no plain login allowed", {}, false, false, "the server offers no encryption", 1},
        {"554 greeting", {{"greeting", apptest::smtpAnswer("554 5.3.2 go away\r\n")}}, true, false, "554", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmtpTestServer server;
        for (const auto& step : row.script) server.setReply(step.first, step.second);
        // A 600 ms reply limit keeps the silent row short.
        const Outcome out = run(server, {}, row.allowPlain, false, "Suggestion: hello", "<p>body</p>", 600);
        ASSERT_TRUE(out.finished);
        // Every failure here, whether a server refusal, silence or a drop, is expected as
        // ERRNO_SOCKET.
        EXPECT_EQ(out.code, row.ok ? SmtpClient::ERRNO_SUCCESS : SmtpClient::ERRNO_SOCKET) << out.msg.toStdString();
        // rfind(prefix, 0) == 0 is a starts-with test. An empty prefix matches any text, so the
        // success rows and the drop row leave the message free.
        EXPECT_EQ(out.msg.toStdString().rfind(row.msg, 0), 0u) << out.msg.toStdString();
        const QList<QByteArray> expected =
            row.dialogueLines < 0 ? normalDialogue() : normalDialogue().mid(0, row.dialogueLines);
        EXPECT_EQ(joined(server.dialogue()).toStdString(), joined(expected).toStdString());
        // Besides the prefix match, this checks that a refused plain login never reaches the login
        // command.
        if (!row.allowPlain) {
            EXPECT_FALSE(server.dialogue().contains("AUTH LOGIN"));
        }
    }
}

TEST(SmtpClient, TestOfTheServerTakesTheGreetingOnly)
{
    struct Row {
        const char* name;
        SmtpReply greeting;
        bool ok;
        const char* msg;
    } rows[] = {
        {"220", apptest::smtpAnswer("220 hello\r\n"), true, ""},
        {"220 in two writes", apptest::smtpSplit("22", "0 hello\r\n", 100), true, ""},
        {"554", apptest::smtpAnswer("554 5.3.2 go away\r\n"), false, "554"},
        {"silence", apptest::smtpSilent(), false, "no reply"},
        {"dropped", apptest::smtpDrop(), false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmtpTestServer server;
        server.setReply("greeting", row.greeting);
        // Plain login is forbidden and the subject and body are empty because testHost uses
        // neither. The reply limit is 500 ms.
        const Outcome out = run(server, {}, false, true, QString(), QString(), 500);
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(out.code, row.ok ? SmtpClient::ERRNO_SUCCESS : SmtpClient::ERRNO_SOCKET);
        EXPECT_EQ(out.msg.toStdString().rfind(row.msg, 0), 0u) << out.msg.toStdString();
        // testHost sends no command, not even after a 220, so the server records nothing.
        EXPECT_TRUE(server.dialogue().isEmpty());
    }
}

TEST(SmtpClient, NobodyListeningEndsWithASocketError)
{
    // The server is made and destroyed only to obtain a loopback port that nobody listens on
    // afterwards.
    quint16 port;
    {
        SmtpTestServer gone;
        port = gone.port();
    }
    SmtpClient client(kUser, kPassword, "127.0.0.1", port, 2000, true);
    QSignalSpy done(&client, &SmtpClient::done);
    // The connection failure is not seen at the call. It arrives later through done.
    EXPECT_TRUE(client.testHost());
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(done.at(0).at(0).value<SmtpClient::Errno>(), SmtpClient::ERRNO_SOCKET);
    EXPECT_FALSE(done.at(0).at(1).toString().isEmpty());

    // With an empty host, testHost refuses at once, so no done is awaited.
    SmtpClient nowhere(kUser, kPassword, QString(), 25, 2000, true);
    EXPECT_FALSE(nowhere.testHost());
}

TEST(SmtpClient, StartTlsComesBeforeTheLoginAndChecksTheCertificate)
{
    const apptest::TestTls tls = apptest::TestTls::make(apptest::testTemp());
    // A null certificate means the helper could not create one, and the TLS rows cannot run.
    ASSERT_FALSE(tls.certificate.isNull()) << "the openssl program made no certificate";
    ASSERT_TRUE(QSslSocket::supportsSsl());
    {
        SCOPED_TRACE("trusted certificate");
        TrustForTest trust(tls.certificate);
        SmtpTestServer server;
        server.offerStartTls(tls);
        // With plain login forbidden, the client logs in only after encryption.
        const Outcome out = run(server, {}, false);
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(out.code, SmtpClient::ERRNO_SUCCESS) << out.msg.toStdString();
        // After inserting "<TLS>" and then "STARTTLS" at index 1 and "EHLO localhost" at index 3,
        // the list reads EHLO, STARTTLS, <TLS>, EHLO, AUTH LOGIN, and so on. The client repeats
        // EHLO after the handshake.
        QList<QByteArray> expected = normalDialogue();
        expected.insert(1, "<TLS>");
        expected.insert(1, "STARTTLS");
        expected.insert(3, "EHLO localhost");
        EXPECT_EQ(joined(server.dialogue()).toStdString(), joined(expected).toStdString());
    }
    {
        SCOPED_TRACE("certificate nobody vouches for");
        SmtpTestServer server;
        server.offerStartTls(tls);
        // Plain login is allowed here, yet an offered STARTTLS is still taken. The failed
        // handshake ends the run instead of falling back, so the dialogue stops after STARTTLS.
        const Outcome out = run(server, {}, true);
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(out.code, SmtpClient::ERRNO_SOCKET);
        EXPECT_FALSE(out.msg.isEmpty());
        EXPECT_EQ(joined(server.dialogue()).toStdString(), "EHLO localhost | STARTTLS");
    }
}

TEST(SmtpClient, TheMessageAsAStrictReaderSeesIt)
{
    const QByteArray a = randomBytes(1000, 1);
    const QByteArray b = QByteArray();
    // 57 × 256 × 2 + 10 = 29194 bytes. Because 57 bytes make one 76-character base64 line, that is
    // two spans of 256 lines each plus 10 bytes.
    const QByteArray c = randomBytes(57 * 256 * 2 + 10, 3); // three blocks
    const QString pathA = writeFile("A.bin", a);
    // A zero-byte attachment, checked at the end for its single empty encoded line.
    const QString pathB = writeFile("B-leer.txt", b);
    const QString pathC = writeFile(QString::fromUtf8("C-\xe5\x9b\xbe.dat"), c);
    const QString subject = QString::fromUtf8("Problem: \xe6\x89\x93\xe5\x8d\xb0 f\xc3\xa4ilt");
    // The body mixes LF, CRLF and a lone CR, and has lines that start with one or two dots. The
    // check below expects every line to end in CRLF, with the dot lines read back as written.
    const QString body = "<p>first</p>\n.hidden line\n..two dots\r\nlast\rline";

    SmtpTestServer server;
    const Outcome out = run(server, {pathA, pathB, pathC}, true, false, subject, body);
    ASSERT_TRUE(out.finished);
    ASSERT_EQ(out.code, SmtpClient::ERRNO_SUCCESS) << out.msg.toStdString();

    // The strict reader parses the raw data the server received. An empty error means it accepted
    // the whole message.
    const Mail mail = readMail(server.data());
    ASSERT_TRUE(mail.error.isEmpty()) << mail.error.toStdString();
    EXPECT_EQ(mail.headers.value("to"), kUser.toUtf8());
    EXPECT_EQ(mail.headers.value("from"), kUser.toUtf8());
    EXPECT_EQ(encodedWord(mail.headers.value("subject")), subject);
    EXPECT_EQ(mail.headers.value("mime-version"), "1.0");

    // One body part plus the three attachments.
    ASSERT_EQ(mail.parts.size(), 4);
    EXPECT_EQ(mail.parts[0].headers.value("content-type"), "text/html; charset=\"utf-8\"");
    EXPECT_EQ(mail.parts[0].content, "<p>first</p>\r\n.hidden line\r\n..two dots\r\nlast\r\nline\r\n");

    const struct {
        QString name;
        QByteArray bytes;
    } expected[] = {{QString::fromUtf8("C-\xe5\x9b\xbe.dat"), c}, {"B-leer.txt", b}, {"A.bin", a}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        const Part& p = mail.parts[i + 1];
        EXPECT_EQ(p.headers.value("content-type"), "application/octet-stream");
        EXPECT_EQ(p.headers.value("content-transfer-encoding"), "base64");
        QByteArray disposition = p.headers.value("content-disposition");
        ASSERT_TRUE(disposition.startsWith("attachment; filename=") && disposition.endsWith(";"));
        // Cuts the 21 characters of "attachment; filename=" and the closing semicolon, which is 22
        // characters in all, leaving only the encoded name.
        disposition = disposition.mid(21, disposition.size() - 22);
        EXPECT_EQ(encodedWord(disposition), expected[i].name);
        QString error;
        EXPECT_EQ(decodeBase64(p.content, error), expected[i].bytes);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    // An empty file: its headers and one empty encoded line (the line end
    // before a delimiter belongs to the delimiter).
    EXPECT_EQ(mail.parts[2].content, "\r\n");
}

TEST(SmtpClient, ProgressRisesToAHundredForTenMebibytes)
{
    // 10 << 20 is 10,485,760 bytes.
    const QString path = writeFile("big.bin", randomBytes(10 << 20, 7));
    SmtpTestServer server;
    const Outcome out = run(server, {path});
    ASSERT_TRUE(out.finished);
    ASSERT_EQ(out.code, SmtpClient::ERRNO_SUCCESS) << out.msg.toStdString();
    ASSERT_GE(out.progress.size(), 10);
    // Strictly rising, so no value is repeated, and the last value must be exactly 100.
    for (int i = 1; i < out.progress.size(); ++i) EXPECT_GT(out.progress[i], out.progress[i - 1]);
    EXPECT_EQ(out.progress.last(), 100);
    const Mail mail = readMail(server.data());
    ASSERT_TRUE(mail.error.isEmpty()) << mail.error.toStdString();
    QString error;
    // value(1) yields an empty part if the attachment is missing, so the size check fails instead
    // of indexing out of range.
    EXPECT_EQ(decodeBase64(mail.parts.value(1).content, error).size(), 10 << 20);
}

TEST(SmtpClient, FailuresDuringTheData)
{
    {
        SCOPED_TRACE("connection dropped during the data");
        // A 2 MiB attachment, so the data is still flowing when the server drops the connection.
        const QString path = writeFile("big.bin", randomBytes(2 << 20, 9));
        SmtpTestServer server;
        server.dropDuringData(100000);
        const Outcome out = run(server, {path});
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(out.code, SmtpClient::ERRNO_SOCKET);
        // The data never ended, so the end mark was never recorded.
        EXPECT_FALSE(server.dialogue().contains("<END OF DATA>"));
    }
    {
        SCOPED_TRACE("an attachment that cannot be opened");
        SmtpTestServer server;
        const QString missing = apptest::testTemp() + "/missing.bin";
        const Outcome out = run(server, {missing});
        ASSERT_TRUE(out.finished);
        // A file that cannot be opened gives ERRNO_FILE, with a text ending in ": " followed by
        // the path.
        EXPECT_EQ(out.code, SmtpClient::ERRNO_FILE);
        EXPECT_TRUE(out.msg.endsWith(": " + missing)) << out.msg.toStdString();
        EXPECT_FALSE(server.dialogue().contains("<END OF DATA>"));
    }
    {
        SCOPED_TRACE("no 250 after the data");
        SmtpTestServer server;
        // "END" is the step after the data. A silent reply there must run into the 500 ms limit.
        server.setReply("END", apptest::smtpSilent());
        const Outcome out = run(server, {}, true, false, "s", "b", 500);
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(out.code, SmtpClient::ERRNO_SOCKET);
    }
}

TEST(SmtpClient, StopSendEndsTheMailWithoutAResult)
{
    const QString path = writeFile("big.bin", randomBytes(4 << 20, 11));
    SmtpTestServer server;
    SmtpClient client(kUser, kPassword, "127.0.0.1", server.port(), 5000, true);
    QSignalSpy done(&client, &SmtpClient::done);
    int progress = 0;
    // stopSend is called from inside the progress handler once progress reaches 20. Any later
    // update at 20 or above calls it again.
    QObject::connect(&client, &SmtpClient::progressUpdated, [&](int p) {
        progress = p;
        if (p >= 20)
            client.stopSend();
    });
    ASSERT_TRUE(client.sendMail(kUser, "s", "b", {path}));
    ASSERT_TRUE(onlinetest::waitUntil([&] { return progress >= 20; }, 10000));
    // Gives a late done or a late end mark time to appear.
    QTest::qWait(300);
    EXPECT_TRUE(done.isEmpty());
    EXPECT_FALSE(server.dialogue().contains("<END OF DATA>"));
    // QUIT shows up in the server's data, not as a command, because the data was never ended: the
    // server still takes every line as message text.
    EXPECT_TRUE(server.data().contains("\r\n\r\nQUIT\r\n"));
}

TEST(SmtpClient, TheLogHoldsNeitherThePasswordNorTheLoginStrings)
{
    const apptest::TestTls tls = apptest::TestTls::make(apptest::testTemp());
    ASSERT_FALSE(tls.certificate.isNull());
    // The trust is needed only for the STARTTLS run below. The other two runs stay plain.
    TrustForTest trust(tls.certificate);
    QByteArray log;
    {
        // Captures standard output across all three runs, so every logged reply lands in one text.
        apptest::StdoutCapture capture;
        SmtpTestServer plain;
        // A server that echoes the login strings in its prompts.
        plain.setReply("USER", apptest::smtpAnswer("334 " + b64(kUser) + "\r\n"));
        // The reply repeats the password in both base64 and plain form, so the log check covers
        // secrets that arrive from the server, not only those the client sends.
        plain.setReply("PASS", apptest::smtpAnswer("235 ok " + b64(kPassword) + " " + kPassword.toUtf8() + "\r\n"));
        EXPECT_EQ(run(plain).code, SmtpClient::ERRNO_SUCCESS);
        SmtpTestServer secure;
        secure.offerStartTls(tls);
        EXPECT_EQ(run(secure, {}, false).code, SmtpClient::ERRNO_SUCCESS);
        SmtpTestServer refusing;
        refusing.setReply("PASS", apptest::smtpAnswer("535 bad " + kPassword.toUtf8() + "\r\n"));
        EXPECT_EQ(run(refusing).code, SmtpClient::ERRNO_SOCKET);
        log = capture.text();
    }
    EXPECT_TRUE(log.contains("SmtpClient: 250 2.1.0 Ok")) << log.toStdString(); // the replies are logged
    EXPECT_TRUE(log.contains("SmtpClient: 235"));
    // Replies are logged, yet none of these three strings may appear, including those the servers
    // echoed.
    for (const QByteArray& secret : {kPassword.toUtf8(), b64(kPassword), b64(kUser)})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST(EmailValidator, TypedAddresses)
{
    const struct {
        const char* typed;
        const char* becomes;
        QValidator::State state;
    } rows[] = {
        {"  Foo@Bar.COM ", "foo@bar.com", QValidator::Acceptable},
        {"a.b-c+d%e_f@host-1.example.org", "a.b-c+d%e_f@host-1.example.org", QValidator::Acceptable},
        {"foo@bar.c", "foo@bar.c", QValidator::Intermediate},
        {"foo@bar.museum", "foo@bar.museum", QValidator::Intermediate},
        {"foo@", "foo@", QValidator::Intermediate},
        {"foo", "foo", QValidator::Intermediate},
        {"", "", QValidator::Intermediate},
        {"foo@@bar.com", "foo@@bar.com", QValidator::Invalid},
        {"f o@bar.com", "f o@bar.com", QValidator::Invalid},
        {"foo@bar.com.", "foo@bar.com.", QValidator::Intermediate},
        {"foo@bar,com", "foo@bar,com", QValidator::Invalid},
        {"f\xc3\xb6@bar.com", "f\xc3\xb6@bar.com", QValidator::Invalid},
    };
    EmailValidator v;
    // Each row gives the typed text, the text the validator leaves and the expected state. The
    // first row shows trimming and lower-casing. A one-letter or six-letter top-level part, a
    // missing domain or a trailing dot stays Intermediate, while a doubled @, a blank, a comma or
    // a non-ASCII letter is Invalid.
    for (const auto& r : rows) {
        QString s = QString::fromUtf8(r.typed);
        // The cursor starts at the end, as after typing. It must still lie within the text once
        // trimming has shortened it.
        int pos = s.size();
        EXPECT_EQ(v.validate(s, pos), r.state) << r.typed;
        EXPECT_EQ(s, QString::fromUtf8(r.becomes));
        EXPECT_LE(pos, s.size());
    }
}

// The loopback server itself: the final dot line may reach it split over two
// reads (a client's last block ends anywhere); the data still ends there.
TEST(SmtpTestServer, EndMarkSplitOverTwoWritesEndsTheData)
{
    SmtpTestServer server;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    // One whole reply: up to a line whose code is followed by a blank.
    auto reply = [&socket] {
        QByteArray text;
        for (;;) {
            for (const QByteArray& line : text.split('\n')) {
                if (line.endsWith('\r') && line.size() >= 4 && line[3] == ' ')
                    return text;
            }
            // On a time-out, the text is returned with a marker so the failing expectation shows
            // what did arrive.
            if (!socket.waitForReadyRead(5000))
                return text + "(nothing more)";
            text += socket.readAll();
        }
    };
    EXPECT_TRUE(reply().startsWith("220"));
    for (const QByteArray& cmd : {QByteArray("EHLO x"), QByteArray("MAIL FROM:<a@b.c>"), QByteArray("RCPT TO:<a@b.c>"),
                                 QByteArray("DATA")}) {
        socket.write(cmd + "\r\n");
        const QByteArray answer = reply();
        EXPECT_TRUE(answer.startsWith("250") || answer.startsWith("354")) << cmd.data() << ": " << answer.data();
    }
    const QByteArray body = "Subject: x\r\n\r\nline\r\n";
    // The first piece ends in "\r\n." without its line end, and the second piece supplies the
    // "\r\n".
    for (const QByteArray& piece : {body + "\r\n.", QByteArray("\r\n")}) {
        socket.write(piece);
        socket.flush();
        // The pause keeps the two writes from arriving in a single read.
        QTest::qWait(200); // two reads on the server
    }
    EXPECT_TRUE(server.waitFor("<END OF DATA>", 5000));
    EXPECT_TRUE(server.waitFor("<END OF DATA>", 5000)) << server.dialogue().join("|").constData();
    // The server's data is exactly the body followed by the joined end mark.
    EXPECT_EQ(server.data(), body + "\r\n.\r\n");
}
