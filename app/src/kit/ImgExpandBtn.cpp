/*
 * Turns clicks into a cycle of check, arm, open and close. toggled reaches onToggle, which sets
 * the look; clicked reaches onClick, which only arms a newly checked button and, on later clicks,
 * flips m_expanded and emits expanded and readyed. Every look change goes through setLook, which
 * repaints only when the look differs. paintEvent stretches the chosen lazily decoded picture over
 * the widget. Mouse tracking lets mouseMoveEvent swap hover looks with no button pressed, and
 * hitButton keeps clicks inside m_hitRect.
 */
#include "ImgExpandBtn.h"

#include <QMouseEvent>
#include <QPainter>

ImgExpandBtn::ImgExpandBtn(int w, int h, int hitW, int hitH, const QString& normal, const QString& checked,
                           const QString& hover, const QString& expanded, const QString& disabled)
    : m_hitRect(0, 0, hitW, hitH),
      m_pix{LazyPixmap(normal), LazyPixmap(checked), LazyPixmap(hover), LazyPixmap(expanded), LazyPixmap(disabled)}
{
    setFixedSize(w, h);
    // The looks follow the mouse over the button, not only while pressed.
    setMouseTracking(true);
    connect(this, SIGNAL(clicked()), this, SLOT(onClick()));
    connect(this, SIGNAL(toggled(bool)), this, SLOT(onToggle(bool)));
}

void ImgExpandBtn::setChecked(bool checked)
{
    if (checked) {
        m_ready = true;
        setLook(CheckedLook);
    } else {
        setLook(NormalLook);
    }
    // The base call emits toggled when the state changes, so onToggle also runs; unchecking here
    // disarms the button and closes an open panel with expanded(false).
    QRadioButton::setChecked(checked);
}

void ImgExpandBtn::setEnabled(bool enabled)
{
    // Without a disabled picture a disabled button keeps its current look, and enabling leaves an
    // open or checked button's look alone.
    if (!enabled && !m_pix[DisabledLook].isNull())
        setLook(DisabledLook);
    else if (!m_expanded && !isChecked())
        setLook(NormalLook);
    QRadioButton::setEnabled(enabled);
}

void ImgExpandBtn::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void ImgExpandBtn::setExpanded(bool open)
{
    if (open == m_expanded)
        return;
    if (open) {
        // Checking through the base skips this class's setChecked; toggled still reaches onToggle,
        // which shows the checked look just before the expanded look replaces it.
        QRadioButton::setChecked(true);
        m_ready = true;
        setLook(ExpandedLook);
    } else {
        setLook(CheckedLook);
    }
    m_expanded = open;
    // Only readyed is sent here, so listeners of expanded hear of clicks and unchecking alone.
    emit readyed(open);
    update();
}

void ImgExpandBtn::setReadyed(bool ready)
{
    m_ready = ready;
}

void ImgExpandBtn::setHitSize(int w, int h)
{
    m_hitRect = QRect(0, 0, w, h);
}

void ImgExpandBtn::updateExpandPix()
{
    if (!m_hover && m_look == ExpandedLook)
        setLook(CheckedLook);
}

void ImgExpandBtn::onToggle(bool on)
{
    if (on) {
        setLook(CheckedLook);
        return;
    }
    if (m_expanded) {
        m_expanded = false;
        emit expanded(false);
    }
    m_ready = false;
    setLook(NormalLook);
}

void ImgExpandBtn::onClick()
{
    if (m_expanded) {
        m_expanded = false;
        emit expanded(false);
        emit readyed(false);
    } else if (!m_ready) {
        // The click that checked the button already went through onToggle, so the button is
        // checked here and is only armed; the panel opens on the next click.
        if (isChecked())
            m_ready = true;
    } else {
        m_expanded = true;
        setLook(ExpandedLook);
        emit expanded(true);
        emit readyed(true);
    }
}

bool ImgExpandBtn::hitButton(const QPoint& pos) const
{
    return m_hitRect.contains(pos);
}

void ImgExpandBtn::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void ImgExpandBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pix[m_look].pixmap());
}

void ImgExpandBtn::mouseMoveEvent(QMouseEvent* event)
{
    m_hover = true;
    if (!m_expanded) {
        const bool inside = m_hitRect.contains(event->pos());
        // For example, a checked button with the mouse inside the hit area shows the expanded
        // picture, and outside it shows the checked one; an open panel keeps its look.
        setLook(inside ? (isChecked() ? ExpandedLook : HoverLook) : (isChecked() ? CheckedLook : NormalLook));
    }
    QRadioButton::mouseMoveEvent(event);
}

void ImgExpandBtn::leaveEvent(QEvent* event)
{
    m_hover = false;
    if (isEnabled() && !m_expanded)
        setLook(isChecked() ? CheckedLook : NormalLook);
    QRadioButton::leaveEvent(event);
}
