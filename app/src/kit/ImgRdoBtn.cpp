/*
 * Paints a radio button from one of four lazily decoded pictures. The look follows the checked
 * state through setChecked and through toggled routed to onToggle. Hover shows only on an
 * unchecked, enabled button. paintEvent stretches the chosen picture over the widget.
 */
#include "ImgRdoBtn.h"

#include <QPainter>

ImgRdoBtn::ImgRdoBtn(int w, int h, const QString& normal, const QString& checked, const QString& hover,
                     const QString& disabled)
    : m_pix{LazyPixmap(normal), LazyPixmap(checked), LazyPixmap(hover), LazyPixmap(disabled)}
{
    setFixedSize(w, h);
    connect(this, SIGNAL(toggled(bool)), this, SLOT(onToggle(bool)));
}

void ImgRdoBtn::setChecked(bool checked)
{
    setLook(checked ? CheckedLook : NormalLook);
    QRadioButton::setChecked(checked);
}

void ImgRdoBtn::setEnabled(bool enabled)
{
    // Enabling sets the normal look even on a checked button, until the next toggle changes it.
    setLook(enabled || m_pix[DisabledLook].isNull() ? NormalLook : DisabledLook);
    QRadioButton::setEnabled(enabled);
}

void ImgRdoBtn::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void ImgRdoBtn::onToggle(bool on)
{
    setLook(on ? CheckedLook : NormalLook);
}

bool ImgRdoBtn::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void ImgRdoBtn::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void ImgRdoBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pix[m_look].pixmap());
}

void ImgRdoBtn::enterEvent(QEvent* event)
{
    // A checked button keeps its checked look under the mouse, and leaving does not reset it.
    if (isEnabled() && !isChecked())
        setLook(HoverLook);
    QRadioButton::enterEvent(event);
}

void ImgRdoBtn::leaveEvent(QEvent* event)
{
    if (isEnabled() && !isChecked())
        setLook(NormalLook);
    QRadioButton::leaveEvent(event);
}
