#include "GraphicsView.h"

#include <cstdio>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGLWidget>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

#include "GraphMgr.h"
#include "GraphicsScene.h"
#include "TaskMgr.h"

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    setStyleSheet("border: 0px;");
    m_glWidget = new QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::SampleBuffers));
    TaskMgr::instance()->init(m_glWidget->context());
    m_glWidget->makeCurrent();
    setViewport(m_glWidget);
    m_scene = new GraphicsScene(this);
    setScene(m_scene);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAcceptDrops(true);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::dragEnterEvent(QDragEnterEvent* event) { QGraphicsView::dragEnterEvent(event); }

void GraphicsView::dragMoveEvent(QDragMoveEvent* event) { QGraphicsView::dragMoveEvent(event); }

void GraphicsView::dragLeaveEvent(QDragLeaveEvent* event) { QGraphicsView::dragLeaveEvent(event); }

void GraphicsView::dropEvent(QDropEvent* event) { QGraphicsView::dropEvent(event); }

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    std::printf("graphics view width: %d, height: %d\n", width(), height());
    std::fflush(stdout);
    m_scene->setSceneRect(0, 0, event->size().width(), event->size().height());
    const QRectF r = m_scene->sceneRect();
    GraphMgr::instance()->setViewport(0, 0, static_cast<int>(r.width()), static_cast<int>(r.height()));
    QGraphicsView::resizeEvent(event);
}

bool GraphicsView::viewportEvent(QEvent* event) { return QGraphicsView::viewportEvent(event); }
