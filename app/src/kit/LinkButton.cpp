/*
 * Opens its URL through the desktop services on every mouse press, before the base press handling
 * runs, and shows a pointing hand while the mouse is over it.
 */
#include "LinkButton.h"

#include <QDesktopServices>

LinkButton::LinkButton(QWidget* parent) : QPushButton(parent) {}

void LinkButton::setUrl(QString url)
{
    m_url = QUrl(url, QUrl::TolerantMode);
}

void LinkButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QPushButton::enterEvent(event);
}

void LinkButton::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QPushButton::leaveEvent(event);
}

void LinkButton::mousePressEvent(QMouseEvent* event)
{
    QDesktopServices::openUrl(m_url);
    QPushButton::mousePressEvent(event);
}
