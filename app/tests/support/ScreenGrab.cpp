#include "ScreenGrab.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGLWidget>
#include <QPainter>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "AppTestEnv.h"

namespace apptest {

namespace {

// The OpenGL widget that fills `widget`, if any.
QGLWidget* glWidgetOf(QWidget* widget)
{
    if (auto* gl = qobject_cast<QGLWidget*>(widget))
        return gl;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        auto* gl = qobject_cast<QGLWidget*>(area->viewport());
        if (gl && gl->size() == widget->size())
            return gl;
    }
    return nullptr;
}

} // namespace

QImage grabScreen(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return {};
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (QGLWidget* gl = glWidgetOf(widget)) {
        // The back buffer keeps the frame just drawn (the swap copies it).
        gl->repaint();
        return gl->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    }
    // Painted again, not read from the screen, which may not show it yet or
    // show another program's window over it.
    QImage image = widget->grab().toImage();
    const QList<QGLWidget*> inner = widget->findChildren<QGLWidget*>();
    if (inner.isEmpty())
        return image;
    // A window around a 3D view: each shown OpenGL picture read from its
    // buffer into its place.
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    for (QGLWidget* gl : inner) {
        if (!gl->isVisible())
            continue;
        gl->repaint();
        painter.drawImage(gl->mapTo(widget, QPoint(0, 0)), gl->grabFrameBuffer());
    }
    return image;
}

QImage grabScreenWith(QWidget* window, QWidget* over)
{
    QImage image = grabScreen(window);
    if (image.isNull() || !over || !over->isVisible())
        return image;
    QPainter painter(&image);
    painter.drawPixmap(window->mapFromGlobal(over->mapToGlobal(QPoint(0, 0))), over->grab());
    return image;
}

QWidget* openOver(QWidget* window)
{
    for (QWidget* w : {QApplication::activePopupWidget(), QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w != window && w->isVisible())
            return w;
    return nullptr;
}

QString saveScreenGrab(QWidget* widget, const QString& name, QWidget* over)
{
    return saveScreenImage(grabScreenWith(widget, over), name);
}

} // namespace apptest
