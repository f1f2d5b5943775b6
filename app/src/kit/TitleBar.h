#pragma once

// The dark title strip of a frameless window: optional logo, the window title
// in white bold text, and minimise, maximise and close picture buttons shown
// after the window's flags. Pressing and dragging it moves the window; a
// double click maximises or restores it. The owner window installs the bar as
// its event filter, so the bar follows every change of the window title.

#include <QPainterPath>
#include <QPoint>
#include <QWidget>

class ImgPushBtn;
class QHBoxLayout;
class QLabel;

class TitleBar : public QWidget {
    Q_OBJECT
public:
    // `rounded`: the top corners are rounded (a dialog's bar), else square.
    TitleBar(bool rounded, QWidget* parent);

    // Shows, hides, enables and disables the buttons from the parent's flags.
    void updateWindowFlags();
    void setTitleFontSize(int pixels);
    void showLogo(bool show);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPath();

    bool m_rounded;
    bool m_pressed = false;
    QWidget* m_logo;
    QLabel* m_title;
    ImgPushBtn* m_minBtn;
    ImgPushBtn* m_maxBtn;
    ImgPushBtn* m_closeBtn;
    QHBoxLayout* m_layout;
    QPoint m_dragOffset;
    QPainterPath m_path;
};
