#pragma once

// The drain-hole mode's choice of what a click in the view does: add a hole
// or delete one. Two picture radio buttons with captions and the single-key
// shortcuts A and D; the checked one sets the hole sub-mode of the interface
// state, which stays as it is while the hole mode is left and entered again.

#include "ModeMenu.h"

class MakeHoleMenu : public ModeMenu {
    Q_OBJECT
public:
    explicit MakeHoleMenu(QWidget* parent = nullptr);

protected:
    void applyMode(int mode) override;
};
