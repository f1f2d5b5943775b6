// The display test program: it runs on the X display with desktop OpenGL, and
// its screenshots hold what OpenGL drew.

#include <QGLWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "ScreenGrab.h"

namespace {

// As the main window's 3D view: a native OpenGL widget in a window of
// raster widgets.
class ClearGlWidget : public QGLWidget {
protected:
    void paintGL() override
    {
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        gl->glClearColor(0.8f, 0.2f, 0.1f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        ++painted;
    }

public:
    int painted = 0;
};

// Test programs share the display: the picture of a window holding a 3D view
// is its own, whatever lies over it on the screen.
TEST(AppTestSupportGl, WindowGrabIgnoresWindowsOnTop)
{
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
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
    ASSERT_TRUE(view->isValid()) << "no OpenGL context";
    const QGLFormat format = view->format();
    EXPECT_GE(format.majorVersion() * 10 + format.minorVersion(), 21);
    EXPECT_GT(view->painted, 0);
    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setStyleSheet("background: rgb(0, 0, 255);");
    cover.setGeometry(window.geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.raise();

    const QString path = apptest::saveScreenGrab(&window, "cleared");
    const QImage shot(path);
    ASSERT_EQ(shot.size(), window.size()) << qPrintable(path);
    const QColor inLabel = shot.pixelColor(label->geometry().center());
    const QColor inView = shot.pixelColor(view->geometry().center());
    EXPECT_EQ(inLabel, QColor(250, 220, 0));
    EXPECT_NEAR(inView.red(), 204, 2);
    EXPECT_NEAR(inView.green(), 51, 2);
    EXPECT_NEAR(inView.blue(), 26, 2);

    // A window without OpenGL under the cover: its own picture too.
    QLabel plain;
    plain.setStyleSheet("background: rgb(0, 160, 80);");
    plain.setGeometry(window.geometry());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    cover.raise();
    // Until the screen shows the cover there.
    const QPoint middle = plain.geometry().center();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return plain.screen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0) == QColor(0, 0, 255);
    }));
    const QImage plainShot = apptest::grabScreen(&plain);
    ASSERT_EQ(plainShot.size(), plain.size());
    EXPECT_EQ(plainShot.pixelColor(plain.rect().center()), QColor(0, 160, 80));
}

} // namespace
