#pragma once

// The main window, the usual parent of message boxes and dialogs; null until
// the main window's constructor sets it, first thing.

class QWidget;

struct MainWndPtr {
    static QWidget* s_ptr;
};
