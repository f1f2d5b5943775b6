#pragma once

// The offer of a newer version: a question, its change log in a scroll area,
// and "Yes" (download), "No" and, for the silent start-up check only, "Skip
// This Version".

#include <QString>

#include "TitleDlg.h"

class QLabel;
class QPushButton;
class QScrollArea;

class UpdateInfoDlg : public TitleDlg {
    Q_OBJECT
public:
    // `intro` becomes the change log as shown (see introHtml); an empty `ver`
    // leaves the skip button out.
    UpdateInfoDlg(QWidget* parent, QString& intro, const QString& ver);

    // The server's plain-text change log as rich text: escaped, so that it
    // brings no markup, links or pictures of its own, with its line breaks
    // as "<br/>".
    static QString introHtml(const QString& intro);

    QString m_ver;

public slots:
    void onSkipVersion();

private:
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
    QPushButton* m_yesBtn;
    QPushButton* m_noBtn;
    QPushButton* m_skipBtn;
    QScrollArea* m_scrollArea;
};
