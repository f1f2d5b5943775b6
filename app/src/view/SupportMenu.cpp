/*
 * Builds the support mode's four-button menu from one table of entries handed to ModeMenu. The
 * checked entry's value is passed on to the interface state as the support edit sub-mode.
 */
#include "SupportMenu.h"

#include "UiStateMgr.h"

// In the order of the sub-mode values.
SupportMenu::SupportMenu(QWidget* parent)
    : ModeMenu({{SEM_ADD, "addBtn", ":/menu-add", ":/menu-addPress", ":/menu-addHover", ":/menu-addDisable",
                 QKeySequence(Qt::Key_A), TI_104_ADD, TI_383_HOLD_CTRL_KEY_AND, true},
                {SEM_DELETE, "deleteBtn", ":/menu-del", ":/menu-delPress", ":/menu-delHover", "",
                 QKeySequence(Qt::Key_D), TI_105_DELETE, TI_384_PRESS_CTRL_BUTTON_AND, true},
                {SEM_EDIT, "editBtn", ":/menu-edit", ":/menu-editPress", ":/menu-editHover", "",
                 QKeySequence(Qt::Key_E), TI_106_EDIT, TI_385_CLICK_MOUSE_LEFT_TO, true},
                {SEM_MODEL_SELECT, "selectBtn", ":/menu-sel", ":/menu-selPress", ":/menu-selHover", "",
                 QKeySequence(Qt::Key_S), TI_107_MODEL_SELECT, TI_386_ONLY_ADD_AUTO_SUPPORTS, true}},
               true, true, parent)
{
}

// ModeMenu calls this with the checked entry's value. The cast relies on each value in the table
// being a SupportEditMode member, and the menu passes itself along with the mode.
void SupportMenu::applyMode(int mode)
{
    Singleton<UiStateMgr>::instance()->setSupportEditMode(static_cast<SupportEditMode>(mode), this);
}
