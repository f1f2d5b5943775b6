#include "ImgViewWgt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kMaxScale = 2.0f;

// The edge snap of a drag: near 0, and not moving away from it.
int snapped(int pos, int moved)
{
    if ((pos >= -4 && pos <= 9 && moved <= 0) || (pos >= -9 && pos <= 4 && moved >= 0))
        return 0;
    return pos;
}

// The new corner that keeps the picture point under the cursor in place when
// the scale goes from s to n; `size` is the picture's size in pixels.
int keptCorner(int cursor, int corner, float s, float n, float size)
{
    float drawn = std::trunc(s * size);
    if (drawn <= 0) // a picture drawn smaller than a pixel: use the exact size
        drawn = s * size;
    if (drawn <= 0)
        return corner;
    return int((cursor - corner) * (s - n) / drawn * size + corner);
}

} // namespace

ImgViewWgt::ImgViewWgt(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

void ImgViewWgt::setImage(const QImage& image)
{
    const bool sameSize = image.width() == m_image.width() && image.height() == m_image.height();
    m_image = image;
    if (sameSize)
        update();
    else
        fitImage();
}

void ImgViewWgt::fitImage()
{
    if (m_image.isNull())
        return;
    std::printf("width: %d, height: %d\n", width(), height());
    m_imgW = float(m_image.width());
    m_imgH = float(m_image.height());
    m_fitScale = m_scale = std::min(width() / m_imgW, height() / m_imgH);
    m_x = int((width() - m_imgW * m_scale) * 0.5f);
    m_y = int((height() - m_imgH * m_scale) * 0.5f);
    update();
}

void ImgViewWgt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setBrush(Qt::black);
    p.drawRect(rect());
    if (!m_image.isNull())
        p.drawImage(QRect(m_x, m_y, int(m_imgW * m_scale), int(m_imgH * m_scale)), m_image);
}

void ImgViewWgt::resizeEvent(QResizeEvent* event)
{
    fitImage();
    QWidget::resizeEvent(event);
}

void ImgViewWgt::enterEvent(QEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QWidget::enterEvent(event);
}

void ImgViewWgt::mousePressEvent(QMouseEvent* event)
{
    setCursor(Qt::ClosedHandCursor);
    m_lastPos = event->localPos().toPoint();
}

void ImgViewWgt::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::OpenHandCursor);
}

void ImgViewWgt::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint pos = event->localPos().toPoint();
    const QPoint moved = pos - m_lastPos;
    m_x += moved.x();
    m_y += moved.y();
    if (std::fabs(m_imgW * m_scale - width()) < 2)
        m_x = snapped(m_x, moved.x());
    if (std::fabs(m_imgH * m_scale - height()) < 2)
        m_y = snapped(m_y, moved.y());
    m_lastPos = pos;
    update();
}

void ImgViewWgt::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || m_image.isNull())
        return;
    const float candidate = m_scale * std::pow(1.1f, delta / 120.0f);
    // A picture so small that it fits only above the largest zoom keeps its
    // fitting scale as the largest one, so zooming in never shrinks it.
    const float largest = std::max(kMaxScale, m_fitScale);
    float next;
    if (candidate >= m_fitScale)
        next = std::min(candidate, largest);
    else
        next = m_scale >= m_fitScale ? m_fitScale : std::max(candidate, m_scale);
    if (next == m_scale)
        return;
    const QPoint cursor = event->position().toPoint();
    m_x = keptCorner(cursor.x(), m_x, m_scale, next, m_imgW);
    m_y = keptCorner(cursor.y(), m_y, m_scale, next, m_imgH);
    m_scale = next;
    update();
}
