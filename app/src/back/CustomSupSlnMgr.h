#pragma once

// The user's named support profiles: per machine, one set of support values
// saved under a name, one INI file each in the support-profile folder. The
// folder is read on first use; GUI thread only.

#include <QMap>
#include <QString>

#include "MachineId.h"
#include "Singleton.h"
#include "SupportPref.h"

class CustomSupSlnMgr {
public:
    CustomSupSlnMgr();

    QMap<DMachineId, QMap<QString, QString>> m_fileMap; // profile file by name
    QMap<DMachineId, QMap<QString, SupportPref>> m_slnMap;

    static QMap<QString, SupportPref>& slnMap(DMachineId machine);
    // Throws std::runtime_error "invalid profile name" for an unknown name.
    static SupportPref& sln(DMachineId machine, const QString& name);

    // The writers and removeSln return whether the file system did what was
    // asked (printing the reason when not); the maps follow either way.
    static bool saveSln(DMachineId machine, const QString& name);
    bool saveSlnSetting(DMachineId machine, const QString& name, const SupportPref& pref);
    // False, with nothing changed, when the profile's file name already
    // belongs to another profile.
    static bool saveNewSln(DMachineId machine, const QString& name, const SupportPref& pref);
    static bool removeSln(DMachineId machine, const QString& name);
    static QString getSlnFileName(DMachineId machine, const QString& name);
    // Reads one profile file into the out-parameters; `pref` gives the
    // values of missing keys. Records the path under the machine and name read.
    void loadSlnSetting(const QString& path, DMachineId& machine, QString& name, SupportPref& pref);
};
