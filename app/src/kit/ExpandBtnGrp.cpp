/*
 * Adds, removes and links ImgExpandBtn buttons in a Qt button group. The readyed signal of each
 * added button reaches onReady, which copies the armed state to the other expand buttons of the
 * group.
 */
#include "ExpandBtnGrp.h"

#include "ImgExpandBtn.h"

void ExpandBtnGrp::addButton(ImgExpandBtn* button)
{
    addButton(button, -1);
}

void ExpandBtnGrp::addButton(ImgExpandBtn* button, int id)
{
    // A button added checked starts armed, and one added unchecked starts disarmed.
    button->setReadyed(button->isChecked());
    connect(button, SIGNAL(readyed(bool)), this, SLOT(onReady(bool)));
    QButtonGroup::addButton(button, id);
}

void ExpandBtnGrp::removeButton(ImgExpandBtn* button)
{
    // Drops every connection from the button to this group, not only readyed.
    disconnect(button, nullptr, this, nullptr);
    QButtonGroup::removeButton(button);
}

void ExpandBtnGrp::onReady(bool ready)
{
    for (QAbstractButton* b : buttons()) {
        // The sender keeps the state it reported itself.
        if (b == sender())
            continue;
        if (auto* e = qobject_cast<ImgExpandBtn*>(b))
            e->setReadyed(ready);
    }
}
