#include "SupportSlnMgr.h"

#include <cstdio>

#include "ConfigMgr.h"
#include "CustomSupSlnMgr.h"
#include "DataMgr.h"

SupportPref& SupportSlnMgr::currentSupportSln()
{
    // The settings hold the current machine: the interface state writes its
    // choice there before it tells anyone, and reads it from there at start.
    const DMachineId machine = DMachineId(Singleton<ConfigMgr>::instance()->m_machineId);
    // A machine without an entry gets built-in solution 0, in memory only.
    CfgSupportDLP& chosen = Singleton<ConfigMgr>::instance()->m_supportDLP[machine];
    if (chosen.slnId == SSI_USER) {
        QMap<QString, SupportPref>& profiles = CustomSupSlnMgr::slnMap(machine);
        auto it = profiles.find(chosen.slnName);
        if (it != profiles.end())
            return it.value();
        // The profile's file was deleted since it was chosen: entering the
        // support mode must not fail on that.
        const DatSupportSln& first = DataMgr::machine(machine).solution.support.at(0);
        std::printf("support profile \"%s\" of machine %d is gone; using \"%s\"\n", qPrintable(chosen.slnName),
                    int(machine), qPrintable(first.name));
        chosen.slnId = first.id;
        chosen.slnName = first.name;
    }
    return ConfigMgr::solutionSupport(machine, SupportSlnId(chosen.slnId));
}
