#pragma once

// One advertisement: its picture in a frameless window over the main window;
// a press anywhere opens its web link, the close button closes it, and
// "Don't show this message again" switches it off for good.

#include <QDialog>
#include <QPixmap>
#include <QString>

#include "AdItem.h"

class ImgPushBtn;
class QCheckBox;

class AdDlg : public QDialog {
    Q_OBJECT
public:
    explicit AdDlg(QWidget* parent);

    // Shows the advertisement modally and returns the dialog's result; 0
    // without showing (and without recording a show) when it has no link or
    // no picture that loads.
    int exec(const AdItem& item);
    using QDialog::exec;
    // The link and the picture file for the interface language ("url_"/"img_"
    // + language, else the English ones); whether there is something to show.
    static bool matchLanLoc(const AdItem& item, QString& url, QString& img);

    // Pictures larger than this many pixels are not shown.
    static constexpr qint64 kMaxPixels = 8192LL * 8192LL;

    QString m_url;
    QPixmap m_pixmap;
    AdItem m_item;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void adjustWndSize(int size, int* pixels);
    void onDisableChanged(int state);

private:
    void translate();

    ImgPushBtn* m_closeBtn;
    QCheckBox* m_checkBox;
};
