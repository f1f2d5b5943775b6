#pragma once

// Offers to save the project when the user leaves the support mode for the
// model mode with changed supports. Shows no window of its own, only the
// question over the main window.

#include <QObject>

class UiStateDlg : public QObject {
public:
    UiStateDlg();

    // From the interface state: the new UI mode, then the one left.
    void onUiModeChanged(int mode, int lastMode);
};
