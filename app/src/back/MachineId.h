#pragma once

// The four printer models. Their names are also the machine types that a
// connected printer reports, so the built-in table and the printer link both
// take them from here.

#include <QString>

enum DMachineId : int {
    DM_NONE = 0,
    DM_VANDREL = 1,
    DM_SEMBROT = 2,
    DM_SEMBROT_89 = 3,
    DM_SEMBROT_89PRO = 4,
};

constexpr int kMachineCount = 4;

// The name of a machine, or a null string for an id outside 1 to 4.
QString machineName(int id);
// The machine whose name is exactly `name` (case-sensitive), or DM_NONE.
DMachineId machineIdOfName(const QString& name);
