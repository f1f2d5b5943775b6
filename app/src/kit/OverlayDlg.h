#pragma once

// The base of the panels floating over the 3D view and of the status bar: a
// frameless, translucent dialog painted in one colour (with its alpha), as a
// rectangle with corners rounded by 10 pixels or as a plain rectangle. The
// owner places and shows it.

#include <QColor>
#include <QDialog>

class OverlayDlg : public QDialog {
public:
    OverlayDlg(QColor color, bool rounded);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_rounded;
    QColor m_color;
};
