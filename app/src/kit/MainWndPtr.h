#pragma once

// The main window, the usual parent of message boxes and dialogs; null until
// the main window's constructor sets it, first thing.

class QWidget;

struct MainWndPtr {
    static QWidget* s_ptr;
    // Whether its close is under way (asking, or stopping the threads): a
    // task that ends meanwhile leads to nothing new, such as a slice's
    // preview or print.
    static bool s_closing;
};
