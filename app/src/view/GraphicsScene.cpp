#include "GraphicsScene.h"

#include <cmath>
#include <new>

#include <QAbstractButton>
#include <QGraphicsProxyWidget>
#include <QPainter>

#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "SupportEditDlg.h"
#include "SupportSlnMgr.h"
#include "TextMgr.h"

GraphicsScene::GraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
    m_supportEditDlg = new SupportEditDlg(MainWndPtr::s_ptr);
    connect(GraphMgr::instance(), SIGNAL(sceneUpdated()), this, SLOT(update()));
}

QGraphicsProxyWidget* GraphicsScene::addOverlay(QWidget* widget)
{
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->focusPolicy() & Qt::ClickFocus)
            button->setFocusPolicy(Qt::TabFocus);
    }
    QGraphicsProxyWidget* proxy = addWidget(widget);
    // Drawn through the OpenGL paint engine, a view-sized widget would be
    // rendered and uploaded every frame.
    proxy->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return proxy;
}

GraphicsScene::~GraphicsScene()
{
    // The main window owns the dialog; without one (a view on its own) the scene does.
    if (m_supportEditDlg && !m_supportEditDlg->parent())
        delete m_supportEditDlg;
}

QPoint GraphicsScene::toWindow(const QPointF& scenePos) const
{
    // Rows of the picture run 0 (bottom) to height - 1 (top); a mouse
    // position names the pixel whose top-left corner it is.
    const int h = static_cast<int>(sceneRect().height());
    return QPoint(static_cast<int>(scenePos.x()), h - 1 - static_cast<int>(std::floor(scenePos.y())));
}

QPointF GraphicsScene::toWindowF(const QPointF& scenePos) const
{
    // The pixel's centre; truncated it gives the row of toWindow.
    return QPointF(scenePos.x(), sceneRect().height() - 0.5 - scenePos.y());
}

support::SupportParam GraphicsScene::getSupportParam() const
{
    const SupportPref& s = SupportSlnMgr::currentSupportSln();
    support::SupportParam p;
    p.type = support::ST_PILLAR;
    p.overhangAngle = static_cast<float>(s.overhagThresh);
    p.space = static_cast<float>(s.space);
    p.layerHeight = 0.1f;
    p.reserved = false;
    p.exteriorSupport = s.exteriorSupport;
    p.linkPosts = s.linkPosts;
    p.bottomSupport = s.bottomSupport;
    p.yConnection = s.yConnection;
    p.bottomThickness = static_cast<float>(s.bottomThickness);
    p.raiseHeight = static_cast<float>(s.raiseHeight);
    p.yReachFactor = 1.5f;
    p.structure.tipKind = s.tipBall ? 1 : 2;
    p.structure.postSize = static_cast<float>(s.postSize);
    p.structure.tipSize = static_cast<float>(s.tipSize);
    p.structure.tipAngle = static_cast<float>(s.tipAngle);
    p.structure.tipBallSize = static_cast<float>(s.tipBallSize);
    p.structure.baseSize = static_cast<float>(s.baseSize);
    p.structure.baseHeight = static_cast<float>(s.baseHeight);
    return p;
}

graph::HoleParam GraphicsScene::getMakeHoleParam() const
{
    const CfgMakeHole& c = Singleton<ConfigMgr>::instance()->m_makeHole;
    graph::HoleParam p;
    p.shape = c.holeShape;
    p.size = static_cast<float>(c.holeSize);
    p.bottomSize = static_cast<float>(c.holeBottomSize);
    p.depth = static_cast<float>(c.holeDepth);
    p.direction = c.holeDirection;
    return p;
}

graph::ScaffoldSupportParam GraphicsScene::getBracketSupportParam() const
{
    const CfgBracket& c = Singleton<ConfigMgr>::instance()->m_bracket;
    graph::ScaffoldSupportParam p;
    p.height = static_cast<float>(c.platformHeight);
    p.capDiameter = static_cast<float>(c.postTopDiameter);
    p.capHeight = 0.5f;
    p.postDiameter = static_cast<float>(c.postDiameter);
    p.topDiameter = static_cast<float>(c.postTopDiameter);
    p.topHeight = static_cast<float>(c.postTopHeight);
    p.bottomDiameter = static_cast<float>(c.postBottomDiameter);
    p.bottomHeight = static_cast<float>(c.postBottomHeight);
    return p;
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    Q_UNUSED(rect);
    // The scene library draws with OpenGL straight into the viewport.
    painter->beginNativePainting();
    try {
        if (m_failRenders > 0) {
            --m_failRenders;
            throw std::bad_alloc();
        }
        GraphMgr::instance()->render();
    } catch (const std::bad_alloc&) {
        painter->endNativePainting();
        GraphMgr::instance()->removeUnrenderableModel();
        // The box runs its own event loop: open it once this paint is over,
        // not while the viewport's painter is active.
        QMetaObject::invokeMethod(
            this, [] { MsgDlg::critical(MainWndPtr::s_ptr, TextMgr::text(TI_344_OUT_OF_MEMORY)); },
            Qt::QueuedConnection);
        return;
    }
    painter->endNativePainting();
}

void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect) { m_painter.draw(painter, rect); }
