#pragma once

// The support mode's choice of what the mouse does on supports: add, delete,
// edit or select models. Four picture radio buttons with captions and the
// single-key shortcuts A, D, E and S; the checked one sets the support edit
// sub-mode of the interface state, and stays checked while the support mode
// is left and entered again.

#include "ModeMenu.h"

class SupportMenu : public ModeMenu {
    Q_OBJECT
public:
    explicit SupportMenu(QWidget* parent = nullptr);

protected:
    void applyMode(int mode) override;
};
