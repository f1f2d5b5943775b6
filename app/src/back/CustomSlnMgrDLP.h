#pragma once

// The user's named slicing profiles: per machine, a copy of an exposure
// solution list saved under a name, one INI file each in the slicing-profile
// folder. The folder is read on first use; GUI thread only.

#include <QMap>
#include <QString>
#include <QVector>

#include "DataMgr.h"
#include "MachineId.h"
#include "Singleton.h"
#include "SlicePrefDLP.h"

class CustomSlnMgrDLP {
public:
    CustomSlnMgrDLP();

    QMap<DMachineId, QMap<QString, QString>> m_fileMap; // profile file by name
    QMap<DMachineId, QMap<QString, QVector<SlicePrefDLP>>> m_slnMap;

    // The machine's profiles (an empty map is added for a machine without any).
    static QMap<QString, QVector<SlicePrefDLP>>& slnMap(DMachineId machine);
    // Throws std::runtime_error "invalid DLP profile name" for an unknown name.
    static QVector<SlicePrefDLP>& sln(DMachineId machine, const QString& name);

    // The writers and removeSln return whether the file system did what was
    // asked (printing the reason when not); the maps follow either way.

    // Writes the one entry `index` of the named profile.
    static bool saveSlnPref(DMachineId machine, const QString& name, int index);
    // Writes the list to the profile's file: index -1 the whole profile,
    // otherwise only that entry.
    bool saveSlnSetting(DMachineId machine, const QString& name, const QVector<SlicePrefDLP>& list, int index);
    // Stores and writes a new profile (or replaces one of the same name).
    // False, with nothing changed, when its file name already belongs to
    // another profile.
    static bool saveNewSln(DMachineId machine, const QString& name, const DatDLPSln& sln);
    static bool removeSln(DMachineId machine, const QString& name);
    static QString getSlnFileName(DMachineId machine, const QString& name);
    // Reads one profile file; records its path under the machine and name read.
    void loadSlnSetting(const QString& path, DMachineId& machine, QString& name, QVector<SlicePrefDLP>& list);
};
