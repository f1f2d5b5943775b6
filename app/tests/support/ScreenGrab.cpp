#include "ScreenGrab.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "AppTestEnv.h"

namespace apptest {

QImage grabScreen(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return {};
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QScreen* screen = widget->screen();
    if (!screen)
        return {};
    // Screen pixels of the widget's area, read from the root window.
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    return screen->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height()).toImage();
}

QString saveScreenGrab(QWidget* widget, const QString& name)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString dir = screensDir();
    if (!test || !QDir().mkpath(dir))
        return {};
    const QImage image = grabScreen(widget);
    if (image.isNull())
        return {};
    const QString path = QString("%1/%2.%3-%4.png").arg(dir, test->test_suite_name(), test->name(), name);
    return image.save(path, "PNG") ? path : QString();
}

} // namespace apptest
