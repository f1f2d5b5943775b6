#pragma once

// What the two profile managers share: the file names of the user's
// profiles, "<machine>_<name><suffix>", the name made file-safe by replacing
// each of \ / : * ? " < > | and NUL by its decimal code (not reversible: a
// profile keeps its name inside the file); and reporting of file failures.

#include <QMap>
#include <QSettings>
#include <QString>

#include "MachineId.h"

namespace profilefiles {

QString escapeName(const QString& name);
QString fileName(int machineId, const QString& name, const QString& suffix);

// Flushes the settings file and reports whether it was written.
bool flush(QSettings& s, const char* what);
// Deletes a profile file; true when it is gone.
bool removeFile(const QString& path);

// Whether `path` is the file of a profile other than (machine, name): two
// names that escape alike ("a/" and "a47") must not share a file.
inline bool fileTakenByAnother(const QMap<DMachineId, QMap<QString, QString>>& files, DMachineId machine,
                               const QString& name, const QString& path)
{
    for (auto m = files.cbegin(); m != files.cend(); ++m) {
        for (auto f = m.value().cbegin(); f != m.value().cend(); ++f) {
            if (f.value() == path && !(m.key() == machine && f.key() == name))
                return true;
        }
    }
    return false;
}

} // namespace profilefiles
