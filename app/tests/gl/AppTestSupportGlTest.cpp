// The display test program: it runs on the X display with desktop OpenGL, and
// its screenshots hold what OpenGL drew.

#include <QGLWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "ScreenGrab.h"

namespace {

class ClearWidget : public QOpenGLWidget {
protected:
    void paintGL() override
    {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.8f, 0.2f, 0.1f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        ++painted;
    }

public:
    int painted = 0;
};

TEST(AppTestSupportGl, DrawsWithOpenGLOnTheDisplay)
{
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
    ClearWidget widget;
    widget.resize(64, 48);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(widget.isValid()) << "no OpenGL context";
    const QSurfaceFormat format = widget.context()->format();
    EXPECT_GE(format.majorVersion() * 10 + format.minorVersion(), 21);

    const QString path = apptest::saveScreen(&widget, "cleared");
    EXPECT_GT(widget.painted, 0);
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull()) << qPrintable(path);
    const QColor c = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_NEAR(c.red(), 204, 2);
    EXPECT_NEAR(c.green(), 51, 2);
    EXPECT_NEAR(c.blue(), 26, 2);
}

// As the main window around its 3D view.
class ClearGlWidget : public QGLWidget {
protected:
    void paintGL() override
    {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0.8f, 0.2f, 0.1f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
};

// Test programs share the display: the picture of a window holding a 3D view
// is its own, whatever lies over it on the screen.
TEST(AppTestSupportGl, WindowGrabIgnoresWindowsOnTop)
{
    QWidget window;
    auto* label = new QLabel;
    label->setAutoFillBackground(true);
    label->setStyleSheet("background: rgb(250, 220, 0);");
    auto* view = new ClearGlWidget;
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(view);
    window.setGeometry(40, 40, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setStyleSheet("background: rgb(0, 0, 255);");
    cover.setGeometry(window.geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.raise();

    const QImage shot = apptest::grabScreen(&window);
    ASSERT_EQ(shot.size(), window.size());
    const QColor inLabel = shot.pixelColor(label->geometry().center());
    const QColor inView = shot.pixelColor(view->geometry().center());
    EXPECT_EQ(inLabel, QColor(250, 220, 0));
    EXPECT_NEAR(inView.red(), 204, 2);
    EXPECT_NEAR(inView.green(), 51, 2);
    EXPECT_NEAR(inView.blue(), 26, 2);
}

} // namespace
