#pragma once

// The environment of the application's tests. The test main (AppTestMain.cpp)
// creates the QApplication (on the "offscreen" platform, or on the X display
// when the run selects a suite ending in Gl or E2E: see AppTestState.h),
// registers the picture bundle, and gives every test a fresh, empty HOME and
// temporary folder (HOME and TMPDIR point at them while the test runs); after
// each test every manager made through Singleton is destroyed, so the next
// test starts from scratch. Modal dialogs are answered through
// AppTestModal.h; addresses the program opens are recorded (AppTestUrls.h).

#include <QString>

#include <ostream>

class QImage;
class QWidget;

// Readable QString values in test failure messages.
void PrintTo(const QString& s, std::ostream* os);
class QRect;
void PrintTo(const QRect& r, std::ostream* os);

namespace apptest {

// The current test's home and temporary folders.
QString testHome();
QString testTemp();

// The folder of the screenshots, build/screens/.
QString screensDir();

// Saves the picture as build/screens/<Suite>.<Test>-<name>.png, named after
// the running test, and returns the path (empty when it could not be
// written).
QString saveScreenImage(const QImage& image, const QString& name);

// saveScreenImage of the widget as it paints itself.
QString saveScreen(QWidget* widget, const QString& name);

} // namespace apptest
