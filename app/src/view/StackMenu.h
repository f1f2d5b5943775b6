#pragma once

// The multi-level mode's choice of what a click in the view does: add a
// column under the top level's platform or delete one. Two picture radio
// buttons with captions and the shortcuts Shift+A and Shift+D (the plain
// keys belong to the other modes' menus); the checked one sets the bracket
// sub-mode of the interface state.

#include "ModeMenu.h"

class StackMenu : public ModeMenu {
    Q_OBJECT
public:
    explicit StackMenu(QWidget* parent = nullptr);

protected:
    void applyMode(int mode) override;
};
