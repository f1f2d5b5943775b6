#pragma once

// The 3D view: a graphics view whose viewport is an OpenGL widget. It makes
// the program's OpenGL context and starts the task thread with a context
// shared with it, so build it before any task runs. Files dropped on it go to
// the file-opening flow; its size is the scene library's drawing area.

#include <QGraphicsView>
#include <QStringList>

class GraphicsScene;
class QGLWidget;
class QOpenGLContext;

class GraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    // `shareWith`: a context whose objects the view's context shares, so
    // that OpenGL objects made in an earlier view stay usable (tests make
    // one view after another; the program makes one).
    explicit GraphicsView(QWidget* parent = nullptr, QOpenGLContext* shareWith = nullptr);
    ~GraphicsView() override;

    GraphicsScene* graphicsScene() const { return m_scene; }
    QGLWidget* glWidget() const { return m_glWidget; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The dragged files the file-opening flow accepts.
    QStringList m_dropFiles;
    QGLWidget* m_glWidget = nullptr;
    GraphicsScene* m_scene = nullptr;
};
