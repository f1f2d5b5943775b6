/*
 * Lets the settings readers detect INI files that Qt cannot parse, and picks free names for moving
 * a file aside.
 */
#include "SettingsFile.h"

#include <new>

#include <QFileInfo>
#include <QSettings>

namespace settingsfile {

bool readable(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    try {
        // Both the constructor and allKeys run inside the try, so a throw from either makes the
        // file unreadable.
        QSettings probe(path, QSettings::IniFormat);
        probe.allKeys();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

QString freeAsideName(const QString& base)
{
    QString name = base + ".old";
    // isSymLink makes a dangling link count as taken, because exists() follows links. For example,
    // "s.ini" gives "s.ini.old", then "s.ini-2.old".
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = QString("%1-%2.old").arg(base).arg(n);
    return name;
}

} // namespace settingsfile
