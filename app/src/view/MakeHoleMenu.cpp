/*
 * Fills ModeMenu with the hole mode's add and delete buttons and hands the checked one's value to
 * the interface state.
 */
#include "MakeHoleMenu.h"

#include "UiStateMgr.h"

// The support menu's tips: users meet the same two words there.
MakeHoleMenu::MakeHoleMenu(QWidget* parent)
    : ModeMenu({{MHM_ADD, "addBtn", ":/menu-add", ":/menu-addPress", ":/menu-addHover", ":/menu-addDisable",
                 QKeySequence(Qt::Key_A), TI_104_ADD, TI_383_HOLD_CTRL_KEY_AND, true},
                {MHM_DELETE, "deleteBtn", ":/menu-del", ":/menu-delPress", ":/menu-delHover", "",
                 QKeySequence(Qt::Key_D), TI_105_DELETE, TI_384_PRESS_CTRL_BUTTON_AND, true}},
               true, true, parent)
{
}

void MakeHoleMenu::applyMode(int mode)
{
    // The int is the button's mode field, MHM_ADD or MHM_DELETE here, cast back to the enum.
    Singleton<UiStateMgr>::instance()->setMakeHoleMode(static_cast<MakeHoleMode>(mode), this);
}
