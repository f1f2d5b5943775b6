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
#include "GraphTrace.h"
#include "GraphicsScene.h"
#include "LoadDlgMgr.h"
#include "TaskMgr.h"

GraphicsView::GraphicsView(QWidget* parent, QOpenGLContext* shareWith)
    : QGraphicsView(parent)
{
    setStyleSheet("border: 0px;");
    const QGLFormat format(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::SampleBuffers);
    m_glWidget = new QGLWidget(format);
    if (shareWith)
        m_glWidget->setContext(new QGLContext(format, m_glWidget), QGLContext::fromOpenGLContext(shareWith));
    TaskMgr::instance()->init(m_glWidget->context());
    m_glWidget->makeCurrent();
    setViewport(m_glWidget);
    // Taking the widget in may have created its window anew; the scene's
    // construction builds the scene library's shader programs in this context.
    m_glWidget->makeCurrent();
    graph::trace("OpenGL context");
    m_scene = new GraphicsScene(this);
    graph::trace("scene");
    setScene(m_scene);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The scene is always the view's own size: a scroll bar shown while the
    // overlay is laid out would only shrink the picture for a moment.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAcceptDrops(true);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    m_dropFiles.clear();
    if (const QMimeData* mime = event->mimeData())
        for (const QUrl& url : mime->urls())
            m_dropFiles << url.toLocalFile();
    m_dropFiles = LoadDlgMgr::instance()->getAcceptedFileList(m_dropFiles);
    // Left ignored, the drop is shown as refused.
    if (!m_dropFiles.isEmpty())
        event->acceptProposedAction();
}

void GraphicsView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_dropFiles.isEmpty())
        event->acceptProposedAction();
}

void GraphicsView::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    m_dropFiles.clear();
}

void GraphicsView::dropEvent(QDropEvent* event)
{
    if (m_dropFiles.isEmpty())
        return;
    event->acceptProposedAction();
    LoadDlgMgr::instance()->loadFile(m_dropFiles);
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    std::printf("graphics view width: %d, height: %d\n", width(), height());
    std::fflush(stdout);
    m_scene->setSceneRect(0, 0, event->size().width(), event->size().height());
    const QRectF r = m_scene->sceneRect();
    GraphMgr::instance()->setViewport(0, 0, static_cast<int>(r.width()), static_cast<int>(r.height()));
    QGraphicsView::resizeEvent(event);
}

bool GraphicsView::viewportEvent(QEvent* event)
{
    const bool handled = QGraphicsView::viewportEvent(event);
    // The viewport's painter has ended and swapped the buffers.
    if (event->type() == QEvent::Paint)
        graph::traceFrame();
    return handled;
}
