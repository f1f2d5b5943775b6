/*
 * Keeps the user's named support profiles: m_slnMap holds one SupportPref per machine and name,
 * and m_fileMap holds the INI file behind each. The singleton's constructor reads every *.sprofile
 * file of the support-profile folder through loadSlnSetting. Callers edit the references that
 * slnMap and sln return, then write them back with saveSln. A file holds machineId, slnName and
 * one top-level key per SupportPref field, so saveSlnSetting and loadSlnSetting must list the same
 * keys.
 */
#include "CustomSupSlnMgr.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

#include "AppUtils.h"
#include "PathMgr.h"
#include "ProfileFiles.h"
#include "SettingsFile.h"

namespace {

// The first call builds the singleton and so reads the whole folder.
CustomSupSlnMgr& mgr()
{
    return *Singleton<CustomSupSlnMgr>::instance();
}

} // namespace

CustomSupSlnMgr::CustomSupSlnMgr()
{
    const QDir dir(Singleton<PathMgr>::instance()->m_supportProfileDir);
    // Only files are listed, in name order ignoring case; a later file with the same machine and
    // name replaces the earlier one in both maps.
    const QFileInfoList files =
        dir.entryInfoList(QStringList{"*.sprofile"}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        DMachineId machine = DM_NONE;
        QString name;
        // Default-constructed, so keys missing from the file, or an unreadable file, leave
        // SupportPref's own defaults.
        SupportPref pref;
        loadSlnSetting(file.absoluteFilePath(), machine, name, pref);
        m_slnMap[machine][name] = pref;
    }
}

QMap<QString, SupportPref>& CustomSupSlnMgr::slnMap(DMachineId machine)
{
    return mgr().m_slnMap[machine];
}

SupportPref& CustomSupSlnMgr::sln(DMachineId machine, const QString& name)
{
    // operator[] adds an empty map for an unknown machine even when the lookup then throws.
    auto& profiles = mgr().m_slnMap[machine];
    auto it = profiles.find(name);
    if (it == profiles.end())
        throw std::runtime_error("invalid profile name");
    return it.value();
}

bool CustomSupSlnMgr::saveSln(DMachineId machine, const QString& name)
{
    // Resolving first means an unknown name throws before any file is opened.
    const SupportPref& pref = sln(machine, name);
    return mgr().saveSlnSetting(machine, name, pref);
}

bool CustomSupSlnMgr::saveSlnSetting(DMachineId machine, const QString& name, const SupportPref& p)
{
    const QString path = getSlnFileName(machine, name);
    // Every save records the derived path and rewrites the header and every field, so there is no
    // partial write as with slicing profiles.
    m_fileMap[machine][name] = path;
    QSettings s(path, QSettings::IniFormat);
    s.setValue("machineId", int(machine));
    s.setValue("slnName", name);
    s.setValue("overhagThresh", p.overhagThresh);
    s.setValue("space", p.space);
    s.setValue("raiseHeight", p.raiseHeight);
    s.setValue("linkPosts", p.linkPosts);
    s.setValue("yConnection", p.yConnection);
    s.setValue("exteriorSupport", p.exteriorSupport);
    s.setValue("tipSize", p.tipSize);
    s.setValue("tipAngle", p.tipAngle);
    s.setValue("postSize", p.postSize);
    s.setValue("baseSize", p.baseSize);
    s.setValue("baseHeight", p.baseHeight);
    s.setValue("trunkSize", p.trunkSize);
    s.setValue("trunkBaseSize", p.trunkBaseSize);
    s.setValue("trunkBaseHeight", p.trunkBaseHeight);
    s.setValue("tipBall", p.tipBall);
    s.setValue("tipBallSize", p.tipBallSize);
    s.setValue("bottomSupport", p.bottomSupport);
    s.setValue("bottomThickness", p.bottomThickness);
    return profilefiles::flush(s, "support profile");
}

bool CustomSupSlnMgr::saveNewSln(DMachineId machine, const QString& name, const SupportPref& pref)
{
    CustomSupSlnMgr& m = mgr();
    // A clash is refused before either map changes; on success memory is set before the write, so
    // a failed write keeps the new values.
    if (profilefiles::fileTakenByAnother(m.m_fileMap, machine, name, getSlnFileName(machine, name)))
        return false;
    m.m_slnMap[machine][name] = pref;
    return m.saveSlnSetting(machine, name, pref);
}

bool CustomSupSlnMgr::removeSln(DMachineId machine, const QString& name)
{
    CustomSupSlnMgr& m = mgr();
    // An unknown name is reported as success with no file touched.
    if (!m.m_slnMap[machine].contains(name))
        return true;
    // Memory is updated before the delete, so a failed delete still leaves the profile gone from
    // both maps.
    const QString path = m.m_fileMap[machine].take(name);
    m.m_slnMap[machine].remove(name);
    return profilefiles::removeFile(path);
}

QString CustomSupSlnMgr::getSlnFileName(DMachineId machine, const QString& name)
{
    return Utils::joinPath(Singleton<PathMgr>::instance()->m_supportProfileDir,
                           profilefiles::fileName(int(machine), name, ".sprofile"));
}

void CustomSupSlnMgr::loadSlnSetting(const QString& path, DMachineId& machine, QString& name, SupportPref& p)
{
    if (!settingsfile::readable(path)) {
        // What an unreadable file gives: the values stay as they came.
        machine = DM_VANDREL;
        name = QFileInfo(path).completeBaseName();
        m_fileMap[machine][name] = path;
        return;
    }
    QSettings s(path, QSettings::IniFormat);
    // A missing machineId gives 1; a missing slnName gives the file's base name.
    machine = static_cast<DMachineId>(s.value("machineId", 1).toInt());
    name = s.value("slnName", QFileInfo(path).completeBaseName()).toString();
    m_fileMap[machine][name] = path;
    p.overhagThresh = s.value("overhagThresh", p.overhagThresh).toDouble();
    p.space = s.value("space", p.space).toDouble();
    p.raiseHeight = s.value("raiseHeight", p.raiseHeight).toDouble();
    p.linkPosts = s.value("linkPosts", p.linkPosts).toBool();
    p.yConnection = s.value("yConnection", p.yConnection).toBool();
    p.exteriorSupport = s.value("exteriorSupport", p.exteriorSupport).toBool();
    p.tipSize = s.value("tipSize", p.tipSize).toDouble();
    p.tipAngle = s.value("tipAngle", p.tipAngle).toDouble();
    p.postSize = s.value("postSize", p.postSize).toDouble();
    p.baseSize = s.value("baseSize", p.baseSize).toDouble();
    p.baseHeight = s.value("baseHeight", p.baseHeight).toDouble();
    p.trunkSize = s.value("trunkSize", p.trunkSize).toDouble();
    p.trunkBaseSize = s.value("trunkBaseSize", p.trunkBaseSize).toDouble();
    p.trunkBaseHeight = s.value("trunkBaseHeight", p.trunkBaseHeight).toDouble();
    p.tipBall = s.value("tipBall", p.tipBall).toBool();
    p.tipBallSize = s.value("tipBallSize", p.tipBallSize).toDouble();
    p.bottomSupport = s.value("bottomSupport", p.bottomSupport).toBool();
    p.bottomThickness = s.value("bottomThickness", p.bottomThickness).toDouble();
}
