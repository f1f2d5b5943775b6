/*
 * Paints a plain button from one of four lazily decoded pictures. setLook picks the picture from
 * enter, leave, press, move and release events and from setEnabled, and repaints only on a change.
 * paintEvent stretches the current picture over the whole fixed-size widget.
 */
#include "ImgPushBtn.h"

#include <QMouseEvent>
#include <QPainter>

ImgPushBtn::ImgPushBtn(int w, int h, const QString& normal, const QString& pressed, const QString& hover,
                       const QString& disabled)
{
    setFixedSize(w, h);
    resetImage(normal, pressed, hover, disabled);
}

void ImgPushBtn::setEnabled(bool enabled)
{
    // With no disabled picture a disabled button shows the normal picture; enabling always returns
    // to normal, even under the mouse.
    setLook(enabled || m_pix[DisabledLook].isNull() ? NormalLook : DisabledLook);
    QAbstractButton::setEnabled(enabled);
}

void ImgPushBtn::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void ImgPushBtn::resetImage(const QString& normal, const QString& pressed, const QString& hover,
                            const QString& disabled)
{
    m_pix[NormalLook] = LazyPixmap(normal);
    m_pix[PressedLook] = LazyPixmap(pressed);
    m_pix[HoverLook] = LazyPixmap(hover);
    m_pix[DisabledLook] = LazyPixmap(disabled);
    update();
}

void ImgPushBtn::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void ImgPushBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pix[m_look].pixmap());
}

void ImgPushBtn::enterEvent(QEvent* event)
{
    if (isEnabled())
        setLook(HoverLook);
    QAbstractButton::enterEvent(event);
}

void ImgPushBtn::leaveEvent(QEvent* event)
{
    if (isEnabled())
        setLook(NormalLook);
    QAbstractButton::leaveEvent(event);
}

void ImgPushBtn::mousePressEvent(QMouseEvent* event)
{
    setLook(PressedLook);
    QAbstractButton::mousePressEvent(event);
}

void ImgPushBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos()))
        setLook(NormalLook);
    QAbstractButton::mouseMoveEvent(event);
}

void ImgPushBtn::mouseReleaseEvent(QMouseEvent* event)
{
    // Released over the button the mouse is still on it, so hover follows; released outside,
    // normal.
    setLook(hitButton(event->pos()) ? HoverLook : NormalLook);
    QAbstractButton::mouseReleaseEvent(event);
}
