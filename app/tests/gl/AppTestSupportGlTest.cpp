// The display test program: it runs on the X display with desktop OpenGL, and
// its screenshots hold what OpenGL drew.

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"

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

} // namespace
