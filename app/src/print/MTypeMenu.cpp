/*
 * Keeps a menu of checkable entries, one per machine in the data manager's list, in step with the
 * UI state's current machine in both directions. Each entry carries its machine id as data, and
 * one exclusive action group keeps a single entry checked. Checking an entry writes the id to the
 * UI state and passes this menu as the sender, so the change echoed back through machineIdChanged
 * is ignored. Changes made elsewhere re-check the matching entry, and the connection state enables
 * or disables every entry together.
 */
#include "MTypeMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

#include "ComMgr.h"
#include "DataMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

MTypeMenu::MTypeMenu(QWidget* parent) : QMenu(parent), m_group(new QActionGroup(this))
{
    setTitle(TextMgr::text(TI_65_MACHINE_TYPE));
    m_group->setExclusive(true);
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    for (const DatMachine& machine : Singleton<DataMgr>::instance()->m_machines) {
        QAction* action = addAction(machine.name);
        action->setData(machine.id);
        action->setCheckable(true);
        action->setChecked(machine.id == ui->getMachineId());
        connect(action, &QAction::toggled, this, &MTypeMenu::onActionToggled);
        m_group->addAction(action);
    }
    ComMgr* com = Singleton<ComMgr>::instance();
    connect(com, &ComMgr::connectChanged, this, &MTypeMenu::onConnectChanged);
    connect(ui, &UiStateMgr::machineIdChanged, this, &MTypeMenu::onMachineIdChanged);
    // Applies the current connection state now, since the signal reports only later changes.
    onConnectChanged(com->isConnect());
}

void MTypeMenu::onActionToggled(bool checked)
{
    // The exclusive group also fires toggled(false) on the entry that loses its check; only the
    // newly checked one reports.
    if (!checked)
        return;
    auto* action = qobject_cast<QAction*>(sender());
    if (action)
        Singleton<UiStateMgr>::instance()->setMachineId(DMachineId(action->data().toInt()), this);
}

void MTypeMenu::onConnectChanged(bool connected)
{
    for (QAction* action : m_group->actions())
        action->setEnabled(!connected);
}

void MTypeMenu::onMachineIdChanged(int id, QObject* sender)
{
    if (sender == this)
        return;
    for (QAction* action : m_group->actions()) {
        // Checking the entry also runs onActionToggled, which passes the same id back to the UI
        // state with this menu as sender.
        if (action->data().toInt() == id)
            action->setChecked(true);
    }
}

void MTypeMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTitle(TextMgr::text(TI_65_MACHINE_TYPE));
    QMenu::changeEvent(event);
}
