/*
 * Paints the whole dialog in its one colour, either as a rectangle rounded by 10 pixels or as a
 * plain fill.
 */
#include "OverlayDlg.h"

#include <QPainter>

OverlayDlg::OverlayDlg(QColor color, bool rounded) : QDialog(nullptr), m_rounded(rounded), m_color(color)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // With a translucent background, the area outside the rounded shape stays see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void OverlayDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_rounded) {
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(m_color, Qt::SolidPattern));
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(QRectF(0, 0, width(), height()), 10, 10, Qt::AbsoluteSize);
    } else {
        // A plain fill also keeps the colour's alpha.
        p.fillRect(rect(), m_color);
    }
}
