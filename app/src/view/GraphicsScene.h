#pragma once

// The scene of the 3D view: its background is the 3D picture of the scene
// library, its foreground the 2D overlay, and its mouse, wheel and key
// handlers turn input into scene facade calls by UI mode. Its only items are
// the proxy widgets the main window puts into it (the overlay of buttons and
// the first-run wizard), each as large as the view.
//
// Every position handed to the scene library is in OpenGL window coordinates:
// origin at the bottom-left pixel, y up, rows 0 to height - 1.

#include <QGraphicsScene>
#include <QPoint>
#include <QPointF>

#include "GScenePainter.h"
#include "HoleStructure.h"
#include "ScaffoldSupport.h"
#include "SupportRecords.h"

class QFocusEvent;
class QGraphicsProxyWidget;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QKeyEvent;
class SupportEditDlg;

class GraphicsScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit GraphicsScene(QObject* parent = nullptr);
    ~GraphicsScene() override;

    // Records for the scene library, built from the settings at each call, so
    // a change of the support profile or the options counts at the next event.
    support::SupportParam getSupportParam() const;
    graph::HoleParam getMakeHoleParam() const;
    graph::ScaffoldSupportParam getBracketSupportParam() const;

    // A scene position in window coordinates: truncated for picks and edits,
    // unrounded for the cut line, the cut-plane drag and the pick rectangle.
    QPoint toWindow(const QPointF& scenePos) const;
    QPointF toWindowF(const QPointF& scenePos) const;

    // Puts a widget over the view (the overlay, the first-run tour), kept as
    // a picture until it changes. Its buttons take no keyboard focus from a
    // click: a button focused under the view would be pressed again by the
    // next Space or Return typed over the view. Tab still reaches them.
    QGraphicsProxyWidget* addOverlay(QWidget* widget);

    GScenePainter& painter() { return m_painter; }
    SupportEditDlg* supportEditDlg() const { return m_supportEditDlg; }
    // Test seam: the next `count` draws of the background fail as if the
    // scene had run out of memory.
    void failNextRenders(int count) { m_failRenders = count; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

    // Input handling (GraphicsSceneInput.cpp).
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A move as a drag; true when it was one.
    bool doDrag(QGraphicsSceneMouseEvent* event);

private:
    bool m_dragModel = false;     // the picked models are being dragged
    bool m_dragCutPlane = false;  // the cut plane is being dragged
    bool m_addSupport = false;    // a support is being drawn out from a model point
    bool m_pickedAtPress = false; // the last left press in modes 0 and 2 hit something
    GScenePainter m_painter;
    // Edits the picked supports; owned by the main window.
    SupportEditDlg* m_supportEditDlg = nullptr;
    int m_failRenders = 0;

    // ---- Input state (GraphicsSceneInput.cpp) ----
    // The hover step of a move that was not a drag.
    void hover(QGraphicsSceneMouseEvent* event);
    void leftRelease(QGraphicsSceneMouseEvent* event);
    void rightRelease(QGraphicsSceneMouseEvent* event);
};
