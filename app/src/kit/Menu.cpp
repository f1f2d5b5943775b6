/*
 * Masks the menu so only a square strip along the top and a rectangle rounded by 5 pixels stay
 * visible.
 */
#include "Menu.h"

#include <QBitmap>
#include <QPainter>

Menu::Menu(QWidget* parent) : QMenu(parent) {}

Menu::Menu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

void Menu::resizeEvent(QResizeEvent*)
{
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    // Rows 0 to 4 across the full width cover the top rounding, so the top corners stay square.
    p.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, 4)));
    p.drawRoundedRect(rect(), 5, 5);
    p.end();
    setMask(mask);
}
