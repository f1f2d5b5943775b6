/*
 * Stores the menu's mode as the bracket edit mode. applyMode casts the int it receives straight to
 * BracketEditMode and passes it to UiStateMgr, with the menu as the caller.
 */
#include "StackMenu.h"

#include "UiStateMgr.h"

// Captions on one line and without tips, all of one width.
StackMenu::StackMenu(QWidget* parent)
    : ModeMenu({{BEM_ADD, "addBtn", ":/menu-add", ":/menu-addPress", ":/menu-addHover", ":/menu-addDisable",
                 QKeySequence(Qt::SHIFT + Qt::Key_A), TI_104_ADD, TI_104_ADD, false},
                {BEM_DELETE, "deleteBtn", ":/menu-del", ":/menu-delPress", ":/menu-delHover", "",
                 QKeySequence(Qt::SHIFT + Qt::Key_D), TI_105_DELETE, TI_105_DELETE, false}},
               false, false, parent)
{
}

void StackMenu::applyMode(int mode)
{
    Singleton<UiStateMgr>::instance()->setBracketEditMode(static_cast<BracketEditMode>(mode), this);
}
