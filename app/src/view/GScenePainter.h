#pragma once

// The 2D overlay painted over the 3D picture of the view: the texts the scene
// reports beside the gizmo during a drag, the free cut line being drawn and
// the rubber-band pick rectangle. Points are in OpenGL window coordinates
// (origin at the bottom left, y up), unrounded; `draw` turns them back into
// widget coordinates with the exposed rectangle's height.

#include <QPointF>
#include <QRectF>
#include <QVector>

#include "ModelManipulation.h"

class QFontMetrics;
class QPainter;

class GScenePainter {
public:
    void draw(QPainter* painter, const QRectF& rect);

    void beginDrawCutLine(const QPointF& point);
    void moveCutLine(const QPointF& point);
    // True when the line has a length.
    bool endDrawCutLine();
    bool isDrawingCutLine() const { return m_drawingCutLine; }
    QPointF cutLineStart() const { return m_cutLineStart; }
    QPointF cutLineEnd() const { return m_cutLineEnd; }

    void beginDrawPickRect(const QPointF& point);
    void movePickRect(const QPointF& point);
    // True when the rectangle's corners differ.
    bool endDrawPickRect();
    bool isDrawingPickRect() const { return m_drawingPickRect; }
    QPointF pickRectStart() const { return m_pickRectStart; }
    QPointF pickRectEnd() const { return m_pickRectEnd; }

    void drawText(QPainter* painter, const QRectF& rect);
    void drawCutLine(QPainter* painter, const QRectF& rect);
    void drawPickRect(QPainter* painter, const QRectF& rect);
    // Moves texts apart vertically where their boxes overlap.
    static void adjustText(QVector<graph::TextInfo>& texts, const QFontMetrics& metrics);

    // Widget y of a window y, in a picture `height` pixels high; the inverse
    // of the scene's mapping of mouse positions.
    static qreal toWidgetY(qreal windowY, qreal height);

private:
    QPointF m_cutLineStart;
    QPointF m_cutLineEnd;
    bool m_drawingCutLine = false;
    QPointF m_pickRectStart;
    QPointF m_pickRectEnd;
    bool m_drawingPickRect = false;
};
