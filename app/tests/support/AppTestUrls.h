#pragma once

// Addresses the program asks the desktop to open. The test main installs a
// handler for "http", "https" and "file" before the first test, so no test
// starts a browser or a viewer (on Linux the desktop's opener is xdg-open);
// the list starts empty for every test.

#include <QList>
#include <QUrl>

namespace apptest {

QList<QUrl> openedUrls();

// The test main's part: install once, clear before each test.
void installUrlRecorder();
void clearOpenedUrls();

} // namespace apptest
