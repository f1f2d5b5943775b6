/*
 * Keeps the user's named slicing profiles in two maps keyed by machine and name: m_slnMap holds
 * each profile's list of exposure entries, and m_fileMap holds the INI file behind it. The
 * singleton's constructor reads every matching entry of the slicing-profile folder through
 * loadSlnSetting. Callers edit the lists that slnMap and sln return in place, then write them back
 * with saveSlnPref or saveSlnSetting. Each file holds machineId and profileName at top level, plus
 * one group profile0, profile1, ... per entry, written by writeEntry and read by readEntry.
 */
#include "CustomSlnMgrDLP.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

#include "AppUtils.h"
#include "PathMgr.h"
#include "ProfileFiles.h"
#include "SettingsFile.h"

namespace {

// Every static member goes through this, so the first call builds the singleton and reads the
// whole folder.
CustomSlnMgrDLP& mgr()
{
    return *Singleton<CustomSlnMgrDLP>::instance();
}

// Entries read from a file start from the file's own defaults.
SlicePrefDLP readEntry(QSettings& s)
{
    SlicePrefDLP p;
    p.layerHeight = s.value("layerHeight", 0.05f).toFloat();
    p.baseTime = s.value("baseTime", 3.0f).toFloat();
    p.attachTime = s.value("attachTime", 6.0f).toFloat();
    // Counts are read as integers and held as float, so a stored 8 comes back as 8.0f.
    p.gradualTimeLayer = float(s.value("gradualTimeLayer", 8).toInt());
    p.attachLayer = float(s.value("attachLayer", 4).toInt());
    p.xAdjust = s.value("xAdjust", 100.0f).toFloat();
    p.yAdjust = s.value("yAdjust", 100.0f).toFloat();
    p.xyCompensation = s.value("xyCompensation", 0.0f).toFloat();
    p.fillDensity = s.value("fillDensity", 1.0f).toFloat();
    p.shellThickness = s.value("shellThickness", 2.0f).toFloat();
    p.fillThickness = s.value("fillThickness", 1.0f).toFloat();
    // The stored flag becomes 1.0f or 0.0f; a missing key gives 0.0f.
    p.hollowTouchPlat = s.value("hollowTouchPlat", false).toBool() ? 1.0f : 0.0f;
    p.raftMode = static_cast<SvgRaftMode>(s.value("raftMode", 0).toInt());
    p.raftSquared = s.value("raftSquared", true).toBool();
    p.raftThickness = s.value("raftThickness", 0.2f).toFloat();
    p.raftMargin = s.value("raftMargin", 10.0f).toFloat();
    p.supportSpace = s.value("supportSpace", 0.0f).toFloat();
    return p;
}

// Writes the same keys readEntry reads, into the caller's current group; raftMode goes out as its
// integer value.
void writeEntry(QSettings& s, const SlicePrefDLP& p)
{
    s.setValue("layerHeight", p.layerHeight);
    s.setValue("baseTime", p.baseTime);
    s.setValue("attachTime", p.attachTime);
    s.setValue("gradualTimeLayer", p.gradualTimeLayer);
    s.setValue("attachLayer", p.attachLayer);
    s.setValue("xAdjust", p.xAdjust);
    s.setValue("yAdjust", p.yAdjust);
    s.setValue("xyCompensation", p.xyCompensation);
    s.setValue("fillDensity", p.fillDensity);
    s.setValue("shellThickness", p.shellThickness);
    s.setValue("fillThickness", p.fillThickness);
    s.setValue("hollowTouchPlat", p.hollowTouchPlat);
    s.setValue("raftMode", int(p.raftMode));
    s.setValue("raftSquared", p.raftSquared);
    s.setValue("raftThickness", p.raftThickness);
    s.setValue("raftMargin", p.raftMargin);
    s.setValue("supportSpace", p.supportSpace);
}

} // namespace

// Entries come in name order ignoring case, so when two files give the same machine and name, the
// later one's list and path win.
CustomSlnMgrDLP::CustomSlnMgrDLP()
{
    const QDir dir(Singleton<PathMgr>::instance()->m_sliceProfileDir);
    const QFileInfoList entries = dir.entryInfoList(QStringList{"*.profile_dlp"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        DMachineId machine = DM_NONE;
        QString name;
        QVector<SlicePrefDLP> list;
        loadSlnSetting(entry.absoluteFilePath(), machine, name, list);
        m_slnMap[machine][name] = list;
    }
}

QMap<QString, QVector<SlicePrefDLP>>& CustomSlnMgrDLP::slnMap(DMachineId machine)
{
    return mgr().m_slnMap[machine];
}

QVector<SlicePrefDLP>& CustomSlnMgrDLP::sln(DMachineId machine, const QString& name)
{
    // operator[] on the outer map means even a failing lookup leaves an empty map for the machine.
    auto& profiles = mgr().m_slnMap[machine];
    auto it = profiles.find(name);
    if (it == profiles.end())
        throw std::runtime_error("invalid DLP profile name");
    return it.value();
}

bool CustomSlnMgrDLP::saveSlnPref(DMachineId machine, const QString& name, int index)
{
    const QVector<SlicePrefDLP>& list = sln(machine, name);
    return mgr().saveSlnSetting(machine, name, list, index);
}

bool CustomSlnMgrDLP::saveSlnSetting(DMachineId machine, const QString& name, const QVector<SlicePrefDLP>& list,
                                     int index)
{
    // The file is chosen from machine and name alone.
    const QString path = getSlnFileName(machine, name);
    QSettings s(path, QSettings::IniFormat);
    // Only a full write records the path and the header keys; a single-entry write leaves those as
    // the file has them.
    if (index == -1) {
        m_fileMap[machine][name] = path;
        s.setValue("machineId", int(machine));
        s.setValue("profileName", name);
    }
    // Example: index 1 on a list of three rewrites only group profile1. An index outside the list
    // writes nothing, but the flush still runs.
    for (int i = 0; i < list.size(); ++i) {
        if (index != -1 && i != index)
            continue;
        s.beginGroup(QString("profile%1").arg(i));
        writeEntry(s, list[i]);
        s.endGroup();
    }
    return profilefiles::flush(s, "slicing profile");
}

bool CustomSlnMgrDLP::saveNewSln(DMachineId machine, const QString& name, const DatDLPSln& sln)
{
    CustomSlnMgrDLP& m = mgr();
    // A clash is refused before either map changes; on success the map is set first, so a failed
    // write still leaves the new list in memory.
    if (profilefiles::fileTakenByAnother(m.m_fileMap, machine, name, getSlnFileName(machine, name)))
        return false;
    m.m_slnMap[machine][name] = sln.prefs;
    return m.saveSlnSetting(machine, name, sln.prefs, -1);
}

bool CustomSlnMgrDLP::removeSln(DMachineId machine, const QString& name)
{
    CustomSlnMgrDLP& m = mgr();
    // An unknown name counts as done and no file is touched.
    if (!m.m_slnMap[machine].contains(name))
        return true;
    // take drops the path entry; memory is updated before the delete, so a failed delete still
    // leaves the profile gone from both maps.
    const QString path = m.m_fileMap[machine].take(name);
    m.m_slnMap[machine].remove(name);
    return profilefiles::removeFile(path);
}

QString CustomSlnMgrDLP::getSlnFileName(DMachineId machine, const QString& name)
{
    return Utils::joinPath(Singleton<PathMgr>::instance()->m_sliceProfileDir,
                           profilefiles::fileName(int(machine), name, ".profile_dlp"));
}

void CustomSlnMgrDLP::loadSlnSetting(const QString& path, DMachineId& machine, QString& name,
                                     QVector<SlicePrefDLP>& list)
{
    // Cleared first, so an unreadable file yields a profile with no entries.
    list.clear();
    if (!settingsfile::readable(path)) {
        // What an unreadable file gives.
        machine = DM_VANDREL;
        name = QFileInfo(path).completeBaseName();
        m_fileMap[machine][name] = path;
        return;
    }
    QSettings s(path, QSettings::IniFormat);
    // A missing machineId gives 1; a missing profileName gives the file's base name.
    machine = static_cast<DMachineId>(s.value("machineId", 1).toInt());
    name = s.value("profileName", QFileInfo(path).completeBaseName()).toString();
    m_fileMap[machine][name] = path;
    const QStringList groups = s.childGroups();
    // Groups are read from profile0 upward and stop at the first missing index: profile0, profile1
    // and profile3 give a list of two.
    for (int i = 0; groups.contains(QString("profile%1").arg(i), Qt::CaseSensitive); ++i) {
        s.beginGroup(QString("profile%1").arg(i));
        list.append(readEntry(s));
        s.endGroup();
    }
}
