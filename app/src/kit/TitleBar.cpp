/*
 * Draws a frameless window's title bar and moves the window. The picture buttons go through
 * onClicked(), which acts on the parent window. The press, move and release handlers share
 * m_pressed and m_dragOffset to drag the parent. The painted shape is m_path, rebuilt on every
 * resize. The bar only takes its title from events it filters, so the window must install it as an
 * event filter first.
 */
#include "TitleBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ImgPushBtn.h"

namespace {

// The title style; %1 is the font size in pixels.
const char* const kTitleStyle = "color: white; margin-left: 0px; font:bold %1px;";

} // namespace

TitleBar::TitleBar(bool rounded, QWidget* parent)
    : QWidget(parent),
      m_rounded(rounded),
      m_logo(new QWidget(this)),
      m_title(new QLabel(this)),
      m_minBtn(new ImgPushBtn(16, 16, ":/title-min", ":/title-min-hover", ":/title-min-hover", ":/title-min-disable")),
      m_maxBtn(new ImgPushBtn(16, 16, ":/title-max", ":/title-max-hover", ":/title-max-hover", ":/title-max-disable")),
      m_closeBtn(
          new ImgPushBtn(16, 16, ":/title-close", ":/title-close-hover", ":/title-close-hover", ":/title-close-disable"))
{
    // Children of the bar before their visibility is set: a parentless button
    // made visible would open as a window of its own.
    // The keyboard stays with the window's fields: a focused close button
    // would close the window at the first space typed.
    for (ImgPushBtn* b : {m_minBtn, m_maxBtn, m_closeBtn}) {
        b->setParent(this);
        b->setFocusPolicy(Qt::NoFocus);
    }
    setFixedHeight(32);
    // Reads the parent's flags as they are now. If the flags change later, this must be called
    // again.
    updateWindowFlags();

    // Replaced at once by setTitleFontSize(16), which sets the full style.
    m_title->setStyleSheet("color: white; margin-left: 0px; font:bold");
    m_logo->setFixedSize(24, 24);
    m_logo->setStyleSheet("background: url(:/title-logo);");
    setTitleFontSize(16);

    m_layout = new QHBoxLayout(this);
    m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // A 5-pixel right margin keeps the close button off the edge.
    m_layout->setContentsMargins(0, 0, 5, 0);
    m_layout->addWidget(m_logo);
    m_layout->addWidget(m_title);
    m_layout->addStretch(1);
    m_layout->addWidget(m_minBtn);
    m_layout->addWidget(m_maxBtn);
    m_layout->addWidget(m_closeBtn);

    for (ImgPushBtn* b : {m_minBtn, m_maxBtn, m_closeBtn})
        connect(b, SIGNAL(clicked()), this, SLOT(onClicked()));
}

void TitleBar::updateWindowFlags()
{
    const QWidget* owner = parentWidget();
    // Without a parent the buttons keep their current visibility.
    if (!owner)
        return;
    const Qt::WindowFlags flags = owner->windowFlags();
    m_minBtn->setVisible(flags.testFlag(Qt::WindowMinimizeButtonHint));
    m_maxBtn->setVisible(flags.testFlag(Qt::WindowMaximizeButtonHint));
    m_closeBtn->setVisible(true);
    // The close button is always shown; the close hint only decides whether it is enabled.
    m_closeBtn->setEnabled(flags.testFlag(Qt::WindowCloseButtonHint));
}

void TitleBar::setTitleFontSize(int pixels)
{
    m_title->setStyleSheet(QString(kTitleStyle).arg(pixels));
}

void TitleBar::showLogo(bool show)
{
    m_logo->setVisible(show);
    update();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // The first title change also widens the side margins to 10 pixels.
            m_layout->setContentsMargins(10, 0, 10, 0);
            m_title->setText(w->windowTitle());
            // Returning true consumes the title-change event, so the watched window does not
            // handle it further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::onClicked()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    // sender() tells which of the three buttons was clicked.
    if (sender() == m_minBtn)
        owner->showMinimized();
    else if (sender() == m_maxBtn)
        owner->isMaximized() ? owner->showNormal() : owner->showMaximized();
    else if (sender() == m_closeBtn)
        owner->close();
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    // The offset is the window position minus the pointer's screen position. With the window at
    // (100,50) and a press at (130,60) it is (-30,-10), so moving the pointer to (200,100) puts
    // the window at (170,90).
    m_dragOffset = (QPointF(window()->pos()) - event->screenPos()).toPoint();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    // Emits the maximise button's own signal, so onClicked() sees it as the sender and toggles
    // maximised and normal. A hidden or disabled button means no toggle.
    if (m_maxBtn->isVisible() && m_maxBtn->isEnabled())
        emit m_maxBtn->clicked();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // Moves only while the left button is held, and only if there is a parent.
    if (m_pressed && parentWidget())
        parentWidget()->move(event->globalPos() + m_dragOffset);
}

void TitleBar::focusOutEvent(QFocusEvent* event)
{
    // Clears the drag when focus leaves, so a release the bar never gets cannot leave the window
    // following the pointer.
    m_pressed = false;
    QWidget::focusOutEvent(event);
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 34, 34));
    if (m_rounded) {
        // Builds the path if painting comes before the first resize.
        if (m_path.isEmpty())
            buildPath();
        p.drawPath(m_path);
    } else {
        p.fillRect(rect(), QColor(34, 34, 34));
    }
}

void TitleBar::resizeEvent(QResizeEvent* event)
{
    // The corners depend on the width, so the path is rebuilt on every resize.
    buildPath();
    QWidget::resizeEvent(event);
}

void TitleBar::buildPath()
{
    const qreal w = width();
    const qreal h = height();
    QPainterPath path;
    // The path runs along the top from x 6 to x w-7, then a 6-pixel arc to (w-1,6), down the right
    // side, along the bottom, and up the left side to y 12. The last arcTo adds a line up to (0,6)
    // and then the arc back to (6,0).
    path.moveTo(6, 0);
    path.lineTo(w - 7, 0);
    path.arcTo(QRectF(w - 13, 0, 12, 12), 90, -90);
    path.lineTo(w - 1, h - 1);
    path.lineTo(0, h - 1);
    path.lineTo(0, 12);
    path.arcTo(QRectF(0, 0, 12, 12), 180, -90);
    m_path = path;
}
