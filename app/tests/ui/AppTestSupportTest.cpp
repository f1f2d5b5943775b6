// The test support itself: where the interface tests draw, the folders each
// test gets, and where its screenshots go.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include "AppTestEnv.h"

namespace {

QString s_earlierHome;

// The first of the two tests leaves a file behind; the second, run after it
// in the same process, must not see it (CTest runs each alone, where the
// check still holds).
TEST(AppTestSupport, RunsOffscreenInItsOwnHomeAndTemporaryFolder)
{
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    const QString home = apptest::testHome();
    EXPECT_EQ(QDir::homePath(), home);
    EXPECT_EQ(QDir::tempPath(), apptest::testTemp());
    EXPECT_TRUE(QDir(home).isEmpty());
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home + "/"));
    QFile left(home + "/left-behind");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    s_earlierHome = home;
}

TEST(AppTestSupport, NextTestStartsInAnotherEmptyHome)
{
    EXPECT_NE(apptest::testHome(), s_earlierHome);
    EXPECT_TRUE(QDir(apptest::testHome()).isEmpty());
    EXPECT_TRUE(QDir(apptest::testTemp()).isEmpty());
    if (!s_earlierHome.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(s_earlierHome)) << "a passed test's folders are removed";
    }
}

TEST(AppTestSupport, SaveScreenNamesTheShotAfterTheTest)
{
    QWidget widget;
    widget.setFixedSize(40, 30);
    widget.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(10, 120, 200));
    widget.setPalette(palette);

    const QString path = apptest::saveScreen(&widget, "swatch");
    EXPECT_EQ(path, apptest::screensDir() + "/AppTestSupport.SaveScreenNamesTheShotAfterTheTest-swatch.png");
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull()) << qPrintable(path);
    EXPECT_EQ(shot.size(), QSize(40, 30) * widget.devicePixelRatioF());
    EXPECT_EQ(shot.pixelColor(20, 15), QColor(10, 120, 200));
    EXPECT_TRUE(apptest::saveScreen(nullptr, "none").isEmpty());
}

} // namespace
