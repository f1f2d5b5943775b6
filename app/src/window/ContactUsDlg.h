#pragma once

// Where users get help: the web site, the support e-mail address and
// telephone number of whoever ships the program (shown only when its
// deployment settings name them), and the video and social channels. Which
// channels show depends on the interface language.

#include "TitleDlg.h"

class QLabel;

class ContactUsDlg : public TitleDlg {
    Q_OBJECT
public:
    explicit ContactUsDlg(QWidget* parent = nullptr);

    void translate();

public slots:
    void onFontSizeChanged(int size);
    void onShowUrl(const QString& url);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Row { WEBSITE, EMAIL, TELEPHONE, FACEBOOK, YOUTUBE, YOUKU, ROW_COUNT };

    void setupLayout();
    void showRow(Row row, bool shown);

    QLabel* m_headerLbl;
    QLabel* m_captions[ROW_COUNT];
    QLabel* m_values[ROW_COUNT];
    QString m_email;
    QString m_telephone;
    bool m_needAdjust = true;
};
