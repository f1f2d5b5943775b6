/*
 * Builds the feedback form and sends it as a mail through one SmtpClient made from the deployment
 * settings. exec() first runs checkConnection(), which shows a waiting box while testHost()
 * reaches the server and closes it from the client's done signal; the form opens only after a
 * success. onSubmit() validates the text with getMailText(), gathers the chosen files and, if
 * asked, the logs from getLogFiles(). It then starts sendMail() and runs FeedbackProgDlg modally
 * until done arrives or the user cancels. Both waits connect a temporary lambda to done and
 * disconnect it afterwards, so each done is read only by the wait that is running.
 */
#include "FeedbackDlg.h"

#include <atomic>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QVBoxLayout>

#include "AppUtils.h"
#include "AppVersion.h"
#include "EmailValidator.h"
#include "FeedbackProgDlg.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "PathMgr.h"
#include "SmtpClient.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// The value is read once for each dialog, when its SmtpClient is made.
std::atomic<int> g_smtpTimeout{30000};

} // namespace

void FeedbackDlg::setSmtpTimeout(int ms)
{
    g_smtpTimeout = ms;
}

FeedbackDlg::FeedbackDlg(QWidget* parent)
    : TitleDlg(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_titleEdit(new QLineEdit),
      m_suggestionRdo(new QRadioButton),
      m_problemRdo(new QRadioButton),
      m_contentEdit(new QTextEdit),
      m_attachLabel(new QLabel),
      m_fileCombo(new QComboBox),
      m_addBtn(new QPushButton("+")),
      m_deleteBtn(new QPushButton("-")),
      m_logCheck(new QCheckBox),
      m_emailLabel(new QLabel),
      m_emailEdit(new QLineEdit),
      m_submitBtn(new QPushButton),
      m_progDlg(new FeedbackProgDlg(this)),
      m_smtp(nullptr),
      m_grid(new QGridLayout),
      m_deploy(DeploySettings::read())
{
    // The client is made here and not in the initializer list, because m_deploy is declared after
    // m_smtp and is initialized only later in that list. The client is parented to the dialog.
    m_smtp = new SmtpClient(m_deploy.feedbackMailbox, m_deploy.feedbackPassword, m_deploy.feedbackHost,
                            m_deploy.feedbackPort, g_smtpTimeout, m_deploy.feedbackPlainLogin, this);
    m_progDlg->hide();
    m_fileCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The validator is parented to the edit, which owns it.
    m_emailEdit->setValidator(new EmailValidator(m_emailEdit));
    translate();
    setupLayout();
    connectEvent();
    // Applies the current font size once; later changes arrive through the signal.
    onFontSizeChanged(Singleton<UiStateMgr>::instance()->getFontSize());
    // This is set after connectEvent, so the toggled signal runs onTypeChanged and the log box
    // starts unchecked.
    m_suggestionRdo->setChecked(true);
}

void FeedbackDlg::translate()
{
    setWindowTitle(TextMgr::text(TI_29_FEEDBACK));
    m_titleEdit->setPlaceholderText(TextMgr::text(TI_279_TITLE));
    m_suggestionRdo->setText(TextMgr::text(TI_280_SUGGESTION));
    m_problemRdo->setText(TextMgr::text(TI_281_PROBLEM));
    m_contentEdit->setPlaceholderText(TextMgr::text(TI_282_FEEDBACK_CONTENT));
    m_attachLabel->setText(TextMgr::get_append_colon(TI_283_ATTACHMENTS));
    m_logCheck->setText(TextMgr::text(TI_284_SEND_LOG_FILES));
    m_emailLabel->setText(TextMgr::get_append_colon(TI_285_YOUR_EMAIL));
    m_submitBtn->setText(TextMgr::text(TI_131_SUBMIT));
}

void FeedbackDlg::setupLayout()
{
    // The grid rows are: title; type; content; attachment label, list and +/- buttons; e-mail; log
    // option; and Submit in the last two columns.
    mainLayout()->setContentsMargins(18, 11, 18, 11);
    m_grid->setSpacing(11);
    m_grid->addWidget(m_titleEdit, 0, 0, 1, 4);
    auto* types = new QHBoxLayout;
    types->setContentsMargins(0, 0, 0, 0);
    types->addWidget(m_suggestionRdo);
    types->addWidget(m_problemRdo);
    m_grid->addLayout(types, 1, 0, 1, 4);
    m_grid->addWidget(m_contentEdit, 2, 0, 1, 4);
    m_grid->addWidget(m_attachLabel, 3, 0);
    m_grid->addWidget(m_fileCombo, 3, 1);
    m_grid->addWidget(m_addBtn, 3, 2);
    m_grid->addWidget(m_deleteBtn, 3, 3);
    m_grid->addWidget(m_emailLabel, 4, 0);
    m_grid->addWidget(m_emailEdit, 4, 1, 1, 3);
    m_grid->addWidget(m_logCheck, 5, 0, 1, 4);
    m_grid->addWidget(m_submitBtn, 6, 2, 1, 2);
    mainLayout()->addLayout(m_grid);
}

void FeedbackDlg::connectEvent()
{
    connect(m_addBtn, &QPushButton::clicked, this, &FeedbackDlg::onAddFile);
    connect(m_deleteBtn, &QPushButton::clicked, this, &FeedbackDlg::onDeleteFile);
    connect(m_submitBtn, &QPushButton::clicked, this, &FeedbackDlg::onSubmit);
    connect(m_suggestionRdo, &QRadioButton::toggled, this, &FeedbackDlg::onTypeChanged);
    // The slot takes only the signal's first argument, which the string-based connection allows.
    connect(Singleton<UiStateMgr>::instance(), SIGNAL(fontSizeChanged(int, int*, QObject*)), this,
            SLOT(onFontSizeChanged(int)));
    // A rejected progress box stops the send; FeedbackProgDlg lets the rejection through only
    // after the user confirms.
    connect(m_progDlg, &QDialog::rejected, m_smtp, &SmtpClient::stopSend);
    connect(m_smtp, &SmtpClient::progressUpdated, m_progDlg, &FeedbackProgDlg::setProgerss);
}

void FeedbackDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    TitleDlg::changeEvent(event);
}

void FeedbackDlg::onFontSizeChanged(int size)
{
    // Small gives step 0, middle 1, anything else 2. For example, middle gives a 300 px file
    // column and 96 px buttons.
    const int step = size == FS_SMALL ? 0 : size == FS_MIDDLE ? 1 : 2;
    m_grid->setColumnMinimumWidth(1, 200 + 100 * step);
    m_addBtn->setFixedWidth(64 + 32 * step);
    m_deleteBtn->setFixedWidth(64 + 32 * step);
}

void FeedbackDlg::onTypeChanged()
{
    // toggled fires on either change of type, so problem reports default to including the logs;
    // the user can still untick the box.
    m_logCheck->setChecked(m_problemRdo->isChecked());
}

int FeedbackDlg::exec()
{
    // Without a mailbox, nothing is contacted and the form is not shown.
    if (!m_deploy.feedbackConfigured()) {
        MsgDlg::information(MainWndPtr::s_ptr, tr("Feedback is not configured."));
        return 0;
    }
    if (!checkConnection())
        return 0;
    return TitleDlg::exec();
}

bool FeedbackDlg::checkConnection()
{
    // The box shows first; the connection is made without blocking.
    TitleDlg box(MainWndPtr::s_ptr, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    box.mainLayout()->setContentsMargins(20, 20, 20, 20);
    box.mainLayout()->addWidget(
        new QLabel(QString("<font size=5>%1</font>").arg(TextMgr::text(TI_288_CHECKING_NETWORK_CONNECTION))));
    bool failed = false;
    QString cause;
    const QMetaObject::Connection conn =
        connect(m_smtp, &SmtpClient::done, &box, [&](SmtpClient::Errno code, const QString& msg) {
            if (code == SmtpClient::ERRNO_SUCCESS) {
                box.accept();
            } else {
                failed = true;
                cause = msg;
                box.reject();
            }
        });
    // If the test cannot start, no box is shown and the form stays closed.
    if (!m_smtp->testHost()) {
        disconnect(conn);
        return false;
    }
    // The box runs until the lambda accepts or rejects it, or until the user closes it, which
    // leaves failed false.
    const int result = box.exec();
    disconnect(conn);
    if (result == QDialog::Accepted)
        return true;
    // failed tells a server error apart from the user closing the box; on a close, the pending
    // test is stopped.
    if (failed)
        MsgDlg::critical(MainWndPtr::s_ptr,
                         QString("%1 %2").arg(TextMgr::text(TI_309_AN_ERROR_OCCURRED_WHILE), cause));
    else
        m_smtp->stopSend(); // the user closed the box
    return false;
}

void FeedbackDlg::onAddFile()
{
    // The file limit is checked before the file dialog opens.
    if (m_fileCombo->count() >= kMaxFiles) {
        MsgDlg::warning(this, TextMgr::text(TI_373_CAN_NOT_ATTACH_MORE).arg(kMaxFiles));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, TextMgr::text(TI_286_CHOOSE_ATTACHED_FILES));
    if (!path.isEmpty()) {
        // The message gives the limit in MiB: 10485760 / 1048576 = 10.
        if (QFileInfo(path).size() > kMaxFileBytes) {
            MsgDlg::warning(this, TextMgr::text(TI_374_SIZE_OF_ATTACHED_FILE).arg(kMaxFileBytes / 1048576));
            return;
        }
        // The name is shown and the full path is kept as item data, which onSubmit collects.
        m_fileCombo->addItem(QFileInfo(path).fileName(), path);
        m_fileCombo->setCurrentIndex(m_fileCombo->count() - 1);
    }
    // The combo adjusts to its contents, so resizing lets it fit the longest name.
    m_fileCombo->adjustSize();
}

void FeedbackDlg::onDeleteFile()
{
    // currentIndex is -1 when the list is empty, and then nothing is removed.
    if (m_fileCombo->currentIndex() >= 0)
        m_fileCombo->removeItem(m_fileCombo->currentIndex());
}

bool FeedbackDlg::getMailText(QString& subject, QString& body)
{
    subject = m_titleEdit->text().trimmed();
    if (subject.isEmpty()) {
        MsgDlg::warning(this, TextMgr::text(TI_369_FEEDBACK_TITLE_CAN_NOT));
        return false;
    }
    // The limit counts UTF-8 bytes, not characters. For example, 30 three-byte characters make 90
    // bytes, more than 80.
    if (subject.toUtf8().size() > kMaxTitleBytes) {
        MsgDlg::warning(this, TextMgr::text(TI_371_FEEDBACK_TITLE_IS_TOO).arg(kMaxTitleBytes));
        return false;
    }
    // The prefix is added after the length check, so it does not count toward the limit.
    subject.prepend(m_problemRdo->isChecked() ? "Problem: " : "Suggestion: ");
    const QString plain = m_contentEdit->toPlainText();
    // Whitespace-only content is refused, but the size check counts the untrimmed text.
    if (plain.trimmed().isEmpty()) {
        MsgDlg::warning(this, TextMgr::text(TI_370_FEEDBACK_CONTENT_CAN_NOT));
        return false;
    }
    if (plain.toUtf8().size() > kMaxContentBytes) {
        MsgDlg::warning(this, TextMgr::text(TI_372_FEEDBACK_CONTENT_IS_TOO).arg(kMaxContentBytes));
        return false;
    }
    // The mail is sent as HTML. The address is escaped so it cannot add markup, and the program
    // version is always appended.
    body = m_contentEdit->toHtml();
    const QString email = m_emailEdit->text().trimmed();
    if (!email.isEmpty())
        body += QString("<br/><br/>Email: %1<br/>").arg(email.toHtmlEscaped());
    body += QString("<br/>Quendralix %1<br/>").arg(QString::fromLatin1(kAppVersion));
    return true;
}

QString FeedbackDlg::getLogFiles(QStringList& files, QTemporaryFile& tail)
{
    const QDir temp(Singleton<PathMgr>::instance()->m_tempDir);
    if (QFileInfo(temp.filePath("ui.log")).isFile())
        files << temp.filePath("ui.log");
    QFileInfo newest;
    // The newest library log is picked by modification time.
    for (const QFileInfo& f : temp.entryInfoList({"libcom-*.log"}, QDir::Files)) {
        if (!newest.exists() || f.lastModified() > newest.lastModified())
            newest = f;
    }
    if (!newest.exists())
        return QString();
    // A log within the limit is attached as it is.
    if (newest.size() <= kMaxLogBytes) {
        files << newest.filePath();
        return QString();
    }
    QFile log(newest.filePath());
    QString error;
    // Starts the copy at the last kMaxLogBytes bytes. For example, a 5 MiB log is copied from
    // offset 1 MiB, in 1 MiB chunks.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(log.size() - kMaxLogBytes)) {
        error = log.errorString();
    } else if (!tail.open()) {
        error = tail.errorString();
    } else {
        qint64 written = 0;
        while (written < kMaxLogBytes) {
            const QByteArray chunk = log.read(qMin<qint64>(1 << 20, kMaxLogBytes - written));
            if (chunk.isEmpty() || tail.write(chunk) != chunk.size())
                break;
            written += chunk.size();
        }
        // The tail is attached only when exactly kMaxLogBytes were copied and flushed. Otherwise
        // the log's error is reported if it has one, else the tail's error.
        if (written == kMaxLogBytes && tail.flush())
            files << tail.fileName();
        else
            error = log.error() != QFileDevice::NoError ? log.errorString() : tail.errorString();
        // Closing keeps the temporary file on disk until the caller's QTemporaryFile is destroyed.
        tail.close();
    }
    if (error.isEmpty())
        return QString();
    // The maker should know the log was meant to come.
    return QString("<br/>The log file %1 (%2 bytes) could not be attached: %3<br/>")
        .arg(newest.fileName().toHtmlEscaped())
        .arg(newest.size())
        .arg(error.toHtmlEscaped());
}

void FeedbackDlg::onSubmit()
{
    QString subject;
    QString body;
    if (!getMailText(subject, body))
        return;
    QStringList files;
    for (int i = 0; i < m_fileCombo->count(); ++i) files << m_fileCombo->itemData(i).toString();
    // The tail copy is declared here, so it exists until onSubmit returns, after the progress box
    // has closed.
    QTemporaryFile tail(Utils::joinPath(Singleton<PathMgr>::instance()->m_tempDir, "libcom-tail-XXXXXX.log"));
    if (m_logCheck->isChecked())
        body += getLogFiles(files, tail);

    bool finished = false;
    SmtpClient::Errno code = SmtpClient::ERRNO_SUCCESS;
    QString message;
    const QMetaObject::Connection conn =
        connect(m_smtp, &SmtpClient::done, this, [&](SmtpClient::Errno c, const QString& msg) {
            finished = true;
            code = c;
            message = msg;
            m_progDlg->accept();
        });
    // If sendMail refuses the mailbox, that counts at once as a failed send, and the progress box
    // is not shown.
    if (m_smtp->sendMail(m_deploy.feedbackMailbox, subject, body, files)) {
        m_progDlg->setProgerss(0);
        m_progDlg->exec();
    } else {
        finished = true;
        code = SmtpClient::ERRNO_SOCKET;
        message = QStringLiteral("the feedback mailbox is not a mail address");
    }
    disconnect(conn);
    // Not finished means the progress box was rejected, and the rejected signal has already called
    // stopSend.
    if (!finished)
        return; // cancelled: the form stays open
    if (code != SmtpClient::ERRNO_SUCCESS) {
        MsgDlg::critical(MainWndPtr::s_ptr,
                         QString("%1 %2").arg(TextMgr::text(TI_375_ERRORS_OCCURRED_WHILE_SENDING), message));
        return;
    }
    MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_376_THANK_YOU_FOR_YOUR));
    // Only a successful send closes the form.
    accept();
}
