#pragma once

// Print > Machine Type: one checkable entry per machine, exactly one checked,
// always the current machine whoever changed it. While a printer is
// connected its machine is the one in use, and the entries are disabled.

#include <QMenu>

class QActionGroup;

class MTypeMenu : public QMenu {
    Q_OBJECT
public:
    explicit MTypeMenu(QWidget* parent = nullptr);

    QActionGroup* actionGroup() const { return m_group; }

public slots:
    void onActionToggled(bool checked);
    void onConnectChanged(bool connected);
    void onMachineIdChanged(int id, QObject* sender);

protected:
    void changeEvent(QEvent* event) override;

private:
    QActionGroup* m_group;
};
