#pragma once

// One page of the first-run tour: its picture (per language, from the data
// folder's "wizard" folder) with a close button at the top right and, except
// on the last page, "Continue" at the bottom right. The widget is exactly as
// large as the picture at the font size class's scale (1, 1.5 or 2).

#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ImgPushBtn.h"

class WizardWgt : public QWidget {
    Q_OBJECT
public:
    // Page `index` (1 to 3); `cropTop` rows are cut from the picture's top.
    WizardWgt(int index, int cropTop);

    // Picks the picture of the current language (reloading only another
    // file) and re-texts "Continue".
    void translate();

    QPushButton* nextBtn() { return &m_nextBtn; }
    ImgPushBtn* closeBtn() { return &m_closeBtn; }
    const QPixmap& pixmap() const;
    const QString& imgPath() const { return m_imgPath; }
    QSize imgSize() const { return m_imgSize; }

signals:
    void indexChanged(int index);

public slots:
    void onBtnClicked();
    void onFontSizeChanged(int sizeClass);

protected:
    void setupLayout();
    void connectEvent();
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index;
    int m_cropTop;
    QSize m_imgSize{100, 100};
    QString m_imgPath;
    // Decoded when the page is first drawn: the tour is rarely shown, and
    // only the picture's size is needed to lay the page out.
    mutable QPixmap m_pixmap;
    mutable bool m_decoded = true;
    QPushButton m_nextBtn;
    ImgPushBtn m_closeBtn{24, 24, QStringLiteral(":/menu-close"), QStringLiteral(":/menu-closePress"),
                          QStringLiteral(":/menu-closeHover"), QString()};
};
