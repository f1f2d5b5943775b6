// The feedback dialog as a user meets it, against the loopback SMTP server:
// the server check, the form and its limits, the attachments and logs in the
// mail, and cancelling the progress.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppTestModal.h"
#include "FeedbackDlg.h"
#include "FeedbackProgDlg.h"
#include "MailReader.h"
#include "OnlineTestKit.h"
#include "PathMgr.h"
#include "SmtpTestServer.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalAction;
using apptest::SmtpTestServer;
using onlinetest::ScopedDeploy;
using namespace mailreader;

namespace {

const QString kMailbox = "feedback@example.org";

// This is a shorthand for the current language's text of an id, so the expected strings follow the
// installed language.
QString text(TextId id)
{
    return TextMgr::text(id);
}

// The password holds a comma and a space, so it is quoted. allowPlainLogin permits plain login
// against the loopback server.
QByteArray feedbackDeploy(const SmtpTestServer& server, const QString& mailbox = kMailbox)
{
    return "[feedback]\nmailbox=" + mailbox.toUtf8() + "\npassword=\"pw, 1\"\nhost=127.0.0.1\nport=" +
           QByteArray::number(server.port()) + "\nallowPlainLogin=true\n";
}

// Waits for the mail server a moment, so the boxes that wait for it are seen.
apptest::SmtpReply slowly(const QByteArray& reply)
{
    // The 3-byte reply code is sent first and the rest 300 ms later. Boxes that wait on the server
    // stay open long enough to be seen.
    return apptest::smtpSplit(reply.left(3), reply.mid(3), 300);
}

// Runs an action after the answering timer's slot returned, so that a dialog
// it opens gets its own answers.
ModalAction later(ModalAction action)
{
    // The QPointer skips the action when the dialog is destroyed before the zero-delay timer
    // fires.
    return [action](QWidget* d) {
        QPointer<QWidget> dialog(d);
        QTimer::singleShot(0, [action, dialog] {
            if (dialog)
                action(dialog);
        });
    };
}

// This answer does nothing. It lets a box pass while still taking its place in the answer queue.
void leave(QWidget*) {}

// Clicks `button` in the next box other than `form`: the form, the active
// window again for a moment once the progress closes, is passed over.
ModalAction clickPassingOver(const QWidget* form, const QString& button)
{
    // When the form comes up again, the action registers itself anew, so the click lands on the
    // next box that is not the form.
    return [form, button](QWidget* d) {
        if (d == form)
            answerModal(clickPassingOver(form, button));
        else
            clickButton(button)(d);
    };
}

// Open and write errors are not checked. The path is returned so calls can be nested in lists.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray pattern(int n, int seed)
{
    QByteArray out(n, Qt::Uninitialized);
    // Bytes i * 7 + seed, wrapped to 0–255. The i / 997 term shifts the sequence every 997 bytes,
    // so tails of different length differ.
    for (int i = 0; i < n; ++i) out[i] = char((i * 7 + seed + i / 997) & 0xff);
    return out;
}

// Typed as a user would: plain letters by key, other scripts through the
// input method, which commits them as text.
void type(QWidget* field, const QString& s)
{
    // Focus goes first so that both key clicks and input-method events reach this field.
    field->setFocus();
    for (const QChar c : s) {
        if (c == '\n') {
            QTest::keyClick(field, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            // The commit goes to the focus proxy when there is one, since that widget takes the
            // text for a compound field.
            QCoreApplication::sendEvent(field->focusProxy() ? field->focusProxy() : field, &commit);
        }
    }
}

// A click on a check box's or radio button's mark (the widget may be wider
// than its mark and text).
void clickMark(QAbstractButton* b)
{
    // The click point (h/2, h/2) lies on the mark, which sits at the left in a square as tall as
    // the widget. This holds even when the widget is much wider.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->height() / 2, b->height() / 2));
}

// Long texts come in through the clipboard, as a user would bring them.
void paste(QWidget* field, const QString& s)
{
    QApplication::clipboard()->setText(s);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Fills the form as a user would.
void fill(FeedbackDlg* form, const QString& title, const QString& content, const QString& email = QString())
{
    // All three fields are cleared first, so rows run on one dialog do not add to each other's
    // text.
    form->m_titleEdit->clear();
    form->m_contentEdit->clear();
    form->m_emailEdit->clear();
    type(form->m_titleEdit, title);
    // Content over 100 characters is pasted, e.g. the 3000 and 3001 character rows, since typing
    // them key by key would be slow.
    if (content.size() > 100)
        paste(form->m_contentEdit, content);
    else
        type(form->m_contentEdit, content);
    if (!email.isEmpty())
        type(form->m_emailEdit, email);
}

} // namespace

// With no mailbox configured, exec shows an information box, returns 0, and never connects to the
// server.
TEST(FeedbackDlg, WithoutAMailboxItSaysSoAndConnectsNowhere)
{
    SmtpTestServer server;
    ScopedDeploy deploy("[feedback]\nhost=127.0.0.1\nport=" + QByteArray::number(server.port()) + "\n");
    FeedbackDlg dlg(nullptr);
    auto box = answerModal(clickButton(text(TI_126_OK)));
    EXPECT_EQ(dlg.exec(), 0);
    ASSERT_TRUE(box->answered);
    // labels.value(1) is the message text of the box, and it is empty if the box has fewer labels.
    EXPECT_EQ(box->labels.value(1), "Feedback is not configured.");
    EXPECT_EQ(server.connections(), 0);
}

TEST(FeedbackDlg, AServerThatDoesNotGreetKeepsTheFormClosed)
{
    // The short 500 ms timeout makes the silent row fail quickly. The default of 30000 is restored
    // at the end.
    FeedbackDlg::setSmtpTimeout(500);
    struct Row {
        const char* name;
        apptest::SmtpReply greeting;
        const char* cause;
    } rows[] = {
        {"554", slowly("554 5.3.2 go away\r\n"), "554"},
        {"silence", apptest::smtpSilent(), "no reply from the server in time"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SmtpTestServer server;
        server.setReply("greeting", row.greeting);
        ScopedDeploy deploy(feedbackDeploy(server));
        FeedbackDlg dlg(nullptr);
        // The first box seen is the one shown while checking. Its labels are read after exec,
        // together with the error box's.
        auto checking = answerModal([](QWidget* d) { apptest::saveScreen(d, "checking"); });
        auto box = answerModal(clickButton(text(TI_126_OK)));
        EXPECT_EQ(dlg.exec(), 0);
        EXPECT_TRUE(checking->labels.join("|").contains(text(TI_288_CHECKING_NETWORK_CONNECTION)));
        ASSERT_TRUE(box->answered);
        // The message joins the generic error text and the cause: the server's code 554, or the
        // timeout text for silence.
        EXPECT_EQ(box->labels.value(1), text(TI_309_AN_ERROR_OCCURRED_WHILE) + " " + row.cause);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(server.connections(), 1);
        // Only the greeting was exchanged on the single connection, so no command was ever sent to
        // the server.
        EXPECT_TRUE(server.dialogue().isEmpty());
    }
    FeedbackDlg::setSmtpTimeout(30000);
}

TEST(FeedbackDlg, FormLimits)
{
    SmtpTestServer server;
    ScopedDeploy deploy(feedbackDeploy(server));
    FeedbackDlg dlg(nullptr);
    dlg.show();
    // Each character is 3 UTF-8 bytes: 27 × 3 = 81 is over the 80-byte title limit and 26 × 3 = 78
    // fits. The limit therefore counts bytes, not characters.
    const QString cjk27 = QString::fromUtf8("\xe6\x89\x93").repeated(27); // 81 bytes
    const QString cjk26 = QString::fromUtf8("\xe6\x89\x93").repeated(26); // 78 bytes
    struct Row {
        const char* name;
        QString title;
        QString content;
        QString warning; // empty: sent
    } rows[] = {
        {"blank title", "   ", "text", text(TI_369_FEEDBACK_TITLE_CAN_NOT)},
        {"27 CJK characters, 81 bytes", cjk27, "text", text(TI_371_FEEDBACK_TITLE_IS_TOO).arg(80)},
        {"blank content", "title", "  \n ", text(TI_370_FEEDBACK_CONTENT_CAN_NOT)},
        {"3001 bytes of content", "title", QString(3001, 'x'), text(TI_372_FEEDBACK_CONTENT_IS_TOO).arg(3000)},
        {"26 CJK characters, 78 bytes", cjk26, QString(3000, 'x'), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fill(&dlg, row.title, row.content);
        std::shared_ptr<apptest::ModalSeen> box;
        // A row that sends first shows the progress, which is left alone, then the thanks. The END
        // reply is slowed so the progress stays up.
        if (row.warning.isEmpty()) {
            answerModal(leave); // the progress
            box = answerModal(clickButton(text(TI_126_OK)));
            server.setReply("END", slowly("250 2.0.0 Ok\r\n"));
        } else {
            box = answerModal(clickButton(text(TI_126_OK)));
        }
        // The answers are registered before the click, because the click itself opens the boxes.
        QTest::mouseClick(dlg.m_submitBtn, Qt::LeftButton);
        ASSERT_TRUE(box->answered);
        if (row.warning.isEmpty()) {
            EXPECT_EQ(box->labels.value(1), text(TI_376_THANK_YOU_FOR_YOUR));
            EXPECT_FALSE(dlg.isVisible());
            const Mail mail = readMail(server.data());
            ASSERT_TRUE(mail.error.isEmpty()) << mail.error.toStdString();
            // Without a chosen type the subject is prefixed "Suggestion: ".
            EXPECT_EQ(encodedWord(mail.headers.value("subject")), "Suggestion: " + cjk26);
        } else {
            EXPECT_EQ(box->labels.value(1), row.warning);
            EXPECT_EQ(box->title, text(TI_31_WARNING));
            EXPECT_TRUE(dlg.isVisible());
        }
    }
    // The four warning rows send nothing, and only the last row's mail reaches the server, over
    // one connection.
    EXPECT_EQ(server.connections(), 1);
}

TEST(FeedbackDlg, AttachmentsAtMostThreeAndTenMebibytesEach)
{
    SmtpTestServer server;
    ScopedDeploy deploy(feedbackDeploy(server));
    FeedbackDlg dlg(nullptr);
    dlg.show();
    QFile big(apptest::testTemp() + "/big.bin");
    // 10485761 is 10 MiB plus one byte, just over the 10 MiB limit.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(10485761));
    big.close();
    auto tooBig = answerModal(apptest::fileDialogAnswer(big.fileName()));
    auto warning = answerModal(clickButton(text(TI_126_OK)));
    QTest::mouseClick(dlg.m_addBtn, Qt::LeftButton);
    ASSERT_TRUE(warning->answered);
    EXPECT_EQ(warning->labels.value(1), text(TI_374_SIZE_OF_ATTACHED_FILE).arg(10));
    // The file that is too big is not added to the list.
    EXPECT_EQ(dlg.m_fileCombo->count(), 0);

    for (int i = 0; i < 3; ++i) {
        const QString path = writeFile(QString("%1/file%2.txt").arg(apptest::testTemp()).arg(i), "x");
        answerModal(apptest::fileDialogAnswer(path));
        QTest::mouseClick(dlg.m_addBtn, Qt::LeftButton);
        ASSERT_EQ(dlg.m_fileCombo->count(), i + 1);
        EXPECT_EQ(dlg.m_fileCombo->currentText(), QString("file%1.txt").arg(i));
        // Each added file becomes current, shown by its file name with its full path as the item
        // data.
        EXPECT_EQ(dlg.m_fileCombo->currentData().toString(), path);
    }
    // The fourth add is refused before any file dialog opens. The registered answer therefore
    // meets the program's own box.
    auto fourth = answerModal(clickButton(text(TI_126_OK)));
    QTest::mouseClick(dlg.m_addBtn, Qt::LeftButton);
    ASSERT_TRUE(fourth->answered);
    EXPECT_EQ(fourth->className, "TitleDlg"); // our box, not the file dialog
    EXPECT_EQ(fourth->labels.value(1), text(TI_373_CAN_NOT_ATTACH_MORE).arg(3));

    // Deleting file1 at index 1 leaves file0 and file2, so file2.txt moves to index 1.
    dlg.m_fileCombo->setCurrentIndex(1);
    QTest::mouseClick(dlg.m_deleteBtn, Qt::LeftButton);
    EXPECT_EQ(dlg.m_fileCombo->count(), 2);
    EXPECT_EQ(dlg.m_fileCombo->itemText(1), "file2.txt");
}

TEST(FeedbackDlg, TheTypeChoosesWhetherLogsGo)
{
    ScopedDeploy deploy("[feedback]\n");
    FeedbackDlg dlg(nullptr);
    dlg.show();
    EXPECT_TRUE(dlg.m_suggestionRdo->isChecked());
    EXPECT_FALSE(dlg.m_logCheck->isChecked());
    // Choosing the problem type ticks the log box. A manual untick lasts until the type changes
    // again, and the suggestion type clears it.
    clickMark(dlg.m_problemRdo);
    EXPECT_TRUE(dlg.m_logCheck->isChecked());
    clickMark(dlg.m_logCheck); // the user may change it
    EXPECT_FALSE(dlg.m_logCheck->isChecked());
    clickMark(dlg.m_suggestionRdo);
    EXPECT_FALSE(dlg.m_logCheck->isChecked());
    clickMark(dlg.m_problemRdo);
    EXPECT_TRUE(dlg.m_logCheck->isChecked());
}

// The whole way: the check, the form filled by the user with three files,
// the logs (the newest printer log cut to its last 4 MiB), the progress, the
// thanks; the mail as a strict reader sees it.
TEST(FeedbackDlg, TheMailCarriesTheFilesAndTheLogs)
{
    SmtpTestServer server;
    server.setReply("greeting", slowly("220 test.local ESMTP\r\n"));
    server.setReply("END", slowly("250 2.0.0 Ok\r\n"));
    ScopedDeploy deploy(feedbackDeploy(server));
    // The logs are written to the program's temp directory, where the dialog collects them.
    const QString temp = Singleton<PathMgr>::instance()->m_tempDir;
    const QByteArray uiLog = "Quendralix version 1.2.3\nview 800 600\n";
    writeFile(temp + "/ui.log", uiLog);
    writeFile(temp + "/libcom-1.log", "older log");
    QFile::setPermissions(temp + "/libcom-1.log", QFile::ReadOwner | QFile::WriteOwner);
    // The 20 ms pause gives libcom-2.log a later time than libcom-1.log, so it is the newest
    // printer log.
    QTest::qWait(20);
    // 5 << 20 is 5 MiB, so only its last 4 << 20 bytes are expected in the mail.
    const QByteArray comLog = pattern(5 << 20, 3);
    writeFile(temp + "/libcom-2.log", comLog);
    QStringList userFiles;
    for (int i = 0; i < 3; ++i)
        userFiles << writeFile(QString("%1/part%2.stl").arg(apptest::testTemp()).arg(i), pattern(1000 + i * 4000, i));

    FeedbackDlg dlg(nullptr);
    answerModal(leave); // "Checking network connection..."
    // The form is run from a zero-delay timer so that the boxes it opens itself (file dialogs,
    // progress, thanks) get the answers registered inside.
    answerModal(later([&](QWidget* d) {
        auto* form = qobject_cast<FeedbackDlg*>(d);
        ASSERT_NE(form, nullptr);
        fill(form, "Supports break", "Line one\n.starts with a dot\nthird", "  Foo@Bar.COM ");
        // The address is trimmed and lower-cased in the field itself while typing.
        EXPECT_EQ(form->m_emailEdit->text(), "foo@bar.com");
        clickMark(form->m_problemRdo);
        for (const QString& f : userFiles) {
            answerModal(apptest::fileDialogAnswer(f));
            QTest::mouseClick(form->m_addBtn, Qt::LeftButton);
        }
        apptest::saveScreen(form, "filled");
        answerModal([](QWidget* p) {
            EXPECT_EQ(p->windowTitle(), text(TI_287_SENDING_FEEDBACK_NOW));
            apptest::saveScreen(p, "progress");
        });
        answerModal(clickPassingOver(form, text(TI_126_OK)));
        QTest::mouseClick(form->m_submitBtn, Qt::LeftButton);
    }));
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    // Every registered answer was used: no box expected by the test failed to appear.
    EXPECT_EQ(apptest::pendingModalAnswers(), 0);

    const Mail mail = readMail(server.data());
    ASSERT_TRUE(mail.error.isEmpty()) << mail.error.toStdString();
    EXPECT_EQ(encodedWord(mail.headers.value("subject")), "Problem: Supports break");
    EXPECT_EQ(mail.headers.value("to"), kMailbox.toUtf8());
    // The six parts are the text body and five attachments: the log tail, ui.log and the three
    // files.
    ASSERT_EQ(mail.parts.size(), 6);
    const QByteArray body = mail.parts[0].content;
    EXPECT_TRUE(body.contains("<br/><br/>Email: foo@bar.com<br/>"));
    EXPECT_TRUE(body.endsWith("<br/>Quendralix 1.2.3<br/>\r\n"));
    // A line that begins with a dot reaches the body intact.
    EXPECT_TRUE(body.contains(".starts with a dot"));
    // Last first: the log tail, ui.log, then the user's files backwards.
    const QList<QByteArray> expected = {comLog.right(4 << 20), uiLog, pattern(9000, 2), pattern(5000, 1),
                                        pattern(1000, 0)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QString error;
        EXPECT_EQ(decodeBase64(mail.parts[i + 1].content, error), expected[i]);
    }
    const QByteArray disposition = mail.parts[2].headers.value("content-disposition");
    // The filename is taken out of the header by dropping its first 21 bytes and its last byte,
    // and is then decoded.
    EXPECT_EQ(encodedWord(disposition.mid(21, disposition.size() - 22)), "ui.log");
}

TEST(FeedbackDlg, NoEmailGivesNoEmailLine)
{
    SmtpTestServer server;
    server.setReply("END", slowly("250 2.0.0 Ok\r\n"));
    ScopedDeploy deploy(feedbackDeploy(server));
    FeedbackDlg dlg(nullptr);
    dlg.show();
    fill(&dlg, "Idea", "More resins, please");
    answerModal(leave);
    answerModal(clickButton(text(TI_126_OK)));
    QTest::mouseClick(dlg.m_submitBtn, Qt::LeftButton);
    const Mail mail = readMail(server.data());
    ASSERT_TRUE(mail.error.isEmpty()) << mail.error.toStdString();
    EXPECT_FALSE(mail.parts.value(0).content.contains("Email:"));
    // A suggestion carries no logs, so the body is the only part.
    EXPECT_EQ(mail.parts.size(), 1); // no logs for a suggestion
}

TEST(FeedbackDlg, ClosingTheProgressAsksAndOnlyYesStops)
{
    {
        SCOPED_TRACE("No keeps sending");
        SmtpTestServer server;
        // The END reply arrives in two pieces 800 ms apart, so the progress is still open when
        // Escape comes.
        server.setReply("END", apptest::smtpSplit("250 ", "2.0.0 Ok\r\n", 800));
        ScopedDeploy deploy(feedbackDeploy(server));
        FeedbackDlg dlg(nullptr);
        dlg.show();
        fill(&dlg, "Idea", "text");
        auto progress = answerModal(later(apptest::pressKey(Qt::Key_Escape)));
        auto question = answerModal(clickButton(text(TI_269_NO)));
        // After No the progress becomes the active window again and is let through before the
        // thanks.
        auto again = answerModal(leave); // the progress, active again and sending on
        auto thanks = answerModal(clickButton(text(TI_126_OK)));
        QTest::mouseClick(dlg.m_submitBtn, Qt::LeftButton);
        ASSERT_TRUE(question->answered);
        EXPECT_EQ(question->labels.value(1), text(TI_377_ARE_YOU_SURE_TO));
        EXPECT_EQ(again->className, "FeedbackProgDlg");
        ASSERT_TRUE(thanks->answered);
        EXPECT_EQ(thanks->labels.value(1), text(TI_376_THANK_YOU_FOR_YOUR));
        EXPECT_TRUE(server.dialogue().contains("QUIT"));
        EXPECT_FALSE(dlg.isVisible());
    }
    {
        SCOPED_TRACE("Yes stops and the form stays");
        SmtpTestServer server;
        // END is never answered, so sending can only end through Yes.
        server.setReply("END", apptest::smtpSilent());
        ScopedDeploy deploy(feedbackDeploy(server));
        FeedbackDlg dlg(nullptr);
        dlg.show();
        fill(&dlg, "Idea", "text");
        // Closed while the mail waits for the server's answer, so that QUIT
        // comes as a command rather than inside the cut-off data.
        answerModal(later([&server](QWidget* p) {
            // Escape waits until the whole mail has gone out, so the QUIT that follows is a
            // command of its own.
            EXPECT_TRUE(onlinetest::waitUntil([&] { return server.dialogue().contains("<END OF DATA>"); }));
            apptest::pressKey(Qt::Key_Escape)(p);
        }));
        auto question = answerModal(clickButton(text(TI_268_YES)));
        QTest::mouseClick(dlg.m_submitBtn, Qt::LeftButton);
        ASSERT_TRUE(question->answered);
        // After Yes the progress closes and the form stays open with its text, ready to send
        // again.
        EXPECT_FALSE(dlg.m_progDlg->isVisible());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.m_titleEdit->text(), "Idea");
        EXPECT_TRUE(server.waitFor("QUIT", 5000));
        EXPECT_EQ(apptest::pendingModalAnswers(), 0);
    }
}

TEST(FeedbackDlg, ALogTailThatCannotBeCopiedIsNamedInTheMail)
{
    ScopedDeploy deploy("[feedback]\n");
    const QString temp = Singleton<PathMgr>::instance()->m_tempDir;
    // The log is 4 MiB plus 10 bytes, just over the 4 MiB cut, so a tail copy is needed.
    writeFile(temp + "/libcom-9.log", pattern((4 << 20) + 10, 1));
    FeedbackDlg dlg(nullptr);
    QStringList files;
    // The folder does not exist, so the tail file cannot be opened. The note must name the log and
    // its size in bytes, and no file is listed.
    QTemporaryFile nowhere(apptest::testTemp() + "/missing-folder/tail-XXXXXX");
    const QString note = dlg.getLogFiles(files, nowhere);
    EXPECT_TRUE(files.isEmpty());
    EXPECT_TRUE(note.contains("libcom-9.log")) << note.toStdString();
    EXPECT_TRUE(note.contains(QString::number((4 << 20) + 10)));

    QTemporaryFile tail(apptest::testTemp() + "/tail-XXXXXX");
    // With a writable tail file the note is empty and the tail file itself is the one file listed.
    EXPECT_TRUE(dlg.getLogFiles(files, tail).isEmpty());
    EXPECT_EQ(files, QStringList{tail.fileName()});
}

TEST(FeedbackProgDlg, BarWidthFollowsTheFontSize)
{
    for (int font : {0, 1, 2}) {
        Singleton<UiStateMgr>::instance()->setFontSize(FontSize(font), nullptr);
        FeedbackProgDlg dlg(nullptr);
        // The bar width is 300 plus 150 per font step, i.e. 300, 450 or 600, and it follows a font
        // change made after the dialog was built.
        EXPECT_EQ(dlg.bar()->width(), 300 + 150 * font);
        Singleton<UiStateMgr>::instance()->setFontSize(FontSize((font + 1) % 3), nullptr);
        EXPECT_EQ(dlg.bar()->width(), 300 + 150 * ((font + 1) % 3));
    }
}
