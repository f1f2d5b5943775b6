/*
 * Maps machine ids 1 to 4 to their names and back through one table indexed by id minus one.
 */
#include "MachineId.h"

namespace {

// Entry i belongs to id i + 1, so the order must follow the DMachineId values.
const char* const kNames[kMachineCount] = {
    "Quorane Vandrel",
    "Quorane Sembrot 6.0",
    "Quorane Sembrot 8.9",
    "Quorane Sembrot 8.9Pro",
};

} // namespace

QString machineName(int id)
{
    if (id < DM_VANDREL || id > kMachineCount)
        return QString();
    return QString::fromLatin1(kNames[id - 1]);
}

DMachineId machineIdOfName(const QString& name)
{
    // The comparison is exact, so "quorane vandrel" or a name with trailing blanks gives DM_NONE.
    for (int i = 0; i < kMachineCount; ++i) {
        if (name == QLatin1String(kNames[i]))
            return static_cast<DMachineId>(i + 1);
    }
    return DM_NONE;
}
