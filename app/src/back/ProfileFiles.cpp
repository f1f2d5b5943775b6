/*
 * Builds file-safe profile file names and reports failures to write or delete profile files on
 * standard output.
 */
#include "ProfileFiles.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>

namespace profilefiles {

QString escapeName(const QString& name)
{
    // The table ends with NUL, so NUL characters are escaped too. Each unsafe character becomes
    // its decimal code: "a/" gives "a47".
    static const char kUnsafe[] = {'\\', '/', ':', '*', '?', '"', '<', '>', '|', '\0'};
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        bool unsafe = false;
        for (char u : kUnsafe) unsafe = unsafe || c == QLatin1Char(u);
        if (unsafe)
            out += QString::number(c.unicode());
        else
            out += c;
    }
    return out;
}

QString fileName(int machineId, const QString& name, const QString& suffix)
{
    // For example, machine 2, name "x:y" and suffix ".ini" give "2_x58y.ini".
    return QString("%1_%2%3").arg(machineId).arg(escapeName(name), suffix);
}

bool flush(QSettings& s, const char* what)
{
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    std::printf("%s not saved to %s: the file cannot be written\n", what, qPrintable(s.fileName()));
    std::fflush(stdout);
    return false;
}

bool removeFile(const QString& path)
{
    // An empty path means there is no file, so there is nothing to delete.
    if (path.isEmpty())
        return true;
    QFile f(path);
    // Besides a real removal, a path that no longer exists also counts as gone. exists() follows
    // links, so a dangling link is checked on its own and still counts as present.
    if (f.remove() || (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()))
        return true;
    std::printf("cannot delete profile file %s: %s\n", qPrintable(path), qPrintable(f.errorString()));
    std::fflush(stdout);
    return false;
}

} // namespace profilefiles
