#pragma once

// Help's "Feedback": a check that the mail server answers, then a form (title,
// type, text, up to three files, the user's e-mail address, the program's log
// files) sent as a mail to the deployment's feedback mailbox while
// FeedbackProgDlg shows the progress. Without a mailbox in the deployment
// settings it says that feedback is not configured and contacts nothing.

#include <QString>
#include <QStringList>

#include "DeploySettings.h"
#include "TitleDlg.h"

class FeedbackProgDlg;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTemporaryFile;
class QTextEdit;
class SmtpClient;

class FeedbackDlg : public TitleDlg {
    Q_OBJECT
public:
    // Limits of the form and of the files.
    static constexpr int kMaxTitleBytes = 80;
    static constexpr int kMaxContentBytes = 3000;
    static constexpr int kMaxFiles = 3;
    static constexpr qint64 kMaxFileBytes = 10485760;
    static constexpr qint64 kMaxLogBytes = 4194304;

    explicit FeedbackDlg(QWidget* parent);

    // Checks the server first; the form opens only when it greeted.
    int exec() override;

    // Test seam: the time-out of every wait for the mail server (30000 ms),
    // for dialogs made later.
    static void setSmtpTimeout(int ms);

    // Appends the program's logs to `files` ("ui.log" and the newest printer
    // library log, or its last 4 MiB copied into `tail`); the text to add to
    // the mail when a log could not be attached.
    QString getLogFiles(QStringList& files, QTemporaryFile& tail);

    QLineEdit* m_titleEdit;
    QRadioButton* m_suggestionRdo;
    QRadioButton* m_problemRdo;
    QTextEdit* m_contentEdit;
    QLabel* m_attachLabel;
    QComboBox* m_fileCombo;
    QPushButton* m_addBtn;
    QPushButton* m_deleteBtn;
    QCheckBox* m_logCheck;
    QLabel* m_emailLabel;
    QLineEdit* m_emailEdit;
    QPushButton* m_submitBtn;
    FeedbackProgDlg* m_progDlg;
    SmtpClient* m_smtp;
    QGridLayout* m_grid;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onAddFile();
    void onDeleteFile();
    void onSubmit();
    void onTypeChanged();
    void onFontSizeChanged(int size);

private:
    bool checkConnection();
    bool getMailText(QString& subject, QString& body);
    void translate();
    void setupLayout();
    void connectEvent();

    DeploySettings m_deploy;
};
