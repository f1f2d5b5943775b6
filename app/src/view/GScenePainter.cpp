/*
 * Paints the view's 2D overlay on top of the 3D picture: first the drag texts, fetched from the
 * scene facade at every paint, then the cut line, then the pick rectangle. The cut line and the
 * pick rectangle are drawn only between their begin and end calls. The begin, move and end calls
 * only store window-space points and a flag, so the input handlers must call update for a change
 * to show. The end calls report whether the shape has any size, so a plain click makes no cut and
 * no pick. When two or three texts overlap, they are moved apart before painting.
 */
#include "GScenePainter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "GraphMgr.h"

// This inverts toWindowF. With height 600, window y 0 (the bottom row's centre) maps to widget y
// 599.5.
qreal GScenePainter::toWidgetY(qreal windowY, qreal height) { return height - 0.5 - windowY; }

void GScenePainter::draw(QPainter* painter, const QRectF& rect)
{
    drawText(painter, rect);
    drawCutLine(painter, rect);
    drawPickRect(painter, rect);
}

void GScenePainter::beginDrawCutLine(const QPointF& point)
{
    m_cutLineStart = point;
    m_cutLineEnd = point;
    m_drawingCutLine = true;
}

void GScenePainter::moveCutLine(const QPointF& point) { m_cutLineEnd = point; }

bool GScenePainter::endDrawCutLine()
{
    m_drawingCutLine = false;
    // The flag is cleared first, so the next paint no longer draws the line. The points stay, so
    // the caller can still read them with cutLineStart and cutLineEnd.
    return m_cutLineStart != m_cutLineEnd;
}

void GScenePainter::beginDrawPickRect(const QPointF& point)
{
    m_pickRectStart = point;
    m_pickRectEnd = point;
    m_drawingPickRect = true;
}

void GScenePainter::movePickRect(const QPointF& point) { m_pickRectEnd = point; }

bool GScenePainter::endDrawPickRect()
{
    m_drawingPickRect = false;
    return m_pickRectStart != m_pickRectEnd;
}

void GScenePainter::drawText(QPainter* painter, const QRectF& rect)
{
    QVector<graph::TextInfo> texts;
    GraphMgr::instance()->getDragText(texts);
    // Texts are sorted and spread only when there are at least two; a single text is painted where
    // the scene put it.
    if (texts.size() >= 2)
        adjustText(texts, painter->fontMetrics());
    painter->save();
    for (const graph::TextInfo& t : texts) {
        painter->setPen(QColor(static_cast<int>(t.color[0] * 255), static_cast<int>(t.color[1] * 255),
                               static_cast<int>(t.color[2] * 255), 255));
        painter->drawText(QPointF(t.x, toWidgetY(t.y, rect.height())), t.text);
    }
    painter->restore();
}

void GScenePainter::adjustText(QVector<graph::TextInfo>& texts, const QFontMetrics& metrics)
{
    // The texts are sorted by ascending window y, and each box is the font's bounding rectangle
    // offset by its text's y. With more than three texts, only the first three after sorting are
    // boxed or moved.
    std::sort(texts.begin(), texts.end(), [](const graph::TextInfo& a, const graph::TextInfo& b) { return a.y < b.y; });
    const int n = std::min(3, texts.size());
    QRect r[3];
    for (int i = 0; i < n; ++i) {
        r[i] = metrics.boundingRect(texts[i].text);
        r[i].setTop(r[i].top() + texts[i].y);
        r[i].setBottom(r[i].bottom() + texts[i].y);
    }
    if (texts.size() == 2) {
        if (r[0].intersects(r[1])) {
            // Each of the two texts moves half the overlap. For example, with r0 bottom 110 and r1
            // top 100, d is 5: text 0 goes down 5 and text 1 goes up 5.
            const int d = (r[0].bottom() - r[1].top()) / 2;
            texts[0].y -= d;
            texts[1].y += d;
        }
    } else if (n == 3) {
        if (r[0].intersects(r[1]))
            texts[0].y += r[1].top() - r[0].bottom();
        if (r[2].intersects(r[1]))
            texts[2].y += r[1].bottom() - r[2].top();
    }
}

void GScenePainter::drawCutLine(QPainter* painter, const QRectF& rect)
{
    if (!m_drawingCutLine)
        return;
    painter->save();
    QPen pen(QColor(0, 128, 255, 192));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const qreal h = rect.height();
    painter->drawLine(QPointF(m_cutLineStart.x(), toWidgetY(m_cutLineStart.y(), h)),
                      QPointF(m_cutLineEnd.x(), toWidgetY(m_cutLineEnd.y(), h)));
    painter->restore();
}

void GScenePainter::drawPickRect(QPainter* painter, const QRectF& rect)
{
    if (!m_drawingPickRect)
        return;
    painter->save();
    painter->setPen(QColor(30, 144, 255, 128));
    painter->setBrush(QBrush(QColor(30, 144, 255, 64), Qt::SolidPattern));
    const qreal h = rect.height();
    painter->drawRect(QRectF(m_pickRectStart.x(), toWidgetY(m_pickRectStart.y(), h),
                             m_pickRectEnd.x() - m_pickRectStart.x(), m_pickRectStart.y() - m_pickRectEnd.y()));
    painter->restore();
}
