#pragma once

// The environment of the application's tests. The test main (AppTestMain.cpp)
// creates the QApplication (platform "offscreen", unless a display is set and
// the tests selected may include a suite ending in "Gl", which gets the X
// display for its OpenGL context) and
// gives every test a fresh, empty HOME and temporary folder (HOME and TMPDIR
// point at them while the test runs); after each test every manager made
// through Singleton is destroyed, so the next test starts from scratch.

#include <QString>

#include <ostream>

class QWidget;

// Readable QString values in test failure messages.
void PrintTo(const QString& s, std::ostream* os);
class QRect;
void PrintTo(const QRect& r, std::ostream* os);

namespace apptest {

// The current test's home and temporary folders.
QString testHome();
QString testTemp();

// Saves a picture of the widget as build/screens/<name>.png and returns the
// path (empty when it could not be written).
QString saveScreenshot(QWidget* widget, const QString& name);

} // namespace apptest
