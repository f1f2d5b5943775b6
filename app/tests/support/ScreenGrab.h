#pragma once

// Pictures of what a widget shows on the display, OpenGL content included:
// QWidget::grab renders the widget again through its paint events and misses
// what OpenGL drew into a viewport. A widget that is (or shows through its
// viewport) a QGLWidget is read from the buffer OpenGL drew into, after a
// repaint: CTest runs Gl tests side by side on one X display, where another
// test's window may lie over this one on the screen. A widget holding such a
// view (the main window) is rendered, with each view's buffer drawn in its
// place. Any other widget is painted again into the picture, as QWidget::grab
// does. Needs a real display (the X server of the Gl suites); the widget must
// be shown.

#include <QImage>
#include <QString>

class QWidget;

namespace apptest {

// The widget's picture, after pending repaints.
QImage grabScreen(QWidget* widget);

// grabScreen of a window with another top-level window (a menu, a dialog)
// drawn over it where it stands on the screen; `over` may be null.
QImage grabScreenWith(QWidget* window, QWidget* over);

// The menu, dialog or other window open over `window` as a user sees it:
// the open popup, else the modal dialog, else the active window when it is
// another one; null when none.
QWidget* openOver(QWidget* window);

// grabScreenWith saved as build/screens/<Suite>.<Test>-<name>.png; returns
// the path (empty when nothing could be grabbed or written).
QString saveScreenGrab(QWidget* widget, const QString& name, QWidget* over = nullptr);

} // namespace apptest
