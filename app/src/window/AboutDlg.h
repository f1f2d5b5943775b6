#pragma once

// The product's logo, name, version and word size, its rights line, a link
// to the web site and one that opens the change log in the interface
// language. Sizes follow the font size class at the next show.

#include "TitleDlg.h"

class QLabel;

class AboutDlg : public TitleDlg {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);

    void translate();

public slots:
    void onFontSizeChanged(int size);
    void onShowChangeLogs();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_logo;
    QLabel* m_nameLbl;
    QLabel* m_versionLbl;
    QLabel* m_rightsLbl;
    QLabel* m_webLbl;
    QLabel* m_changeLogLbl;
    bool m_needAdjust = true;
};
