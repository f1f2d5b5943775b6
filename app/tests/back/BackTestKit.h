#pragma once

// Small helpers of the back end's tests: files under the test's HOME and
// fresh managers after a simulated restart.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "AppTestEnv.h"
#include "Singleton.h"

namespace backtest {

inline QString userDir()
{
    return apptest::testHome() + "/.Quendralix";
}

inline QString configPath()
{
    return userDir() + "/config";
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The text of one "[group]" section of an INI file ("General" holds the keys
// outside any group).
inline QByteArray sectionOf(const QByteArray& file, const QByteArray& group)
{
    const QByteArray head = "[" + group + "]\n";
    const int start = file.indexOf(head);
    if (start < 0)
        return {};
    const int end = file.indexOf("\n[", start + head.size());
    return file.mid(start, end < 0 ? -1 : end - start);
}

// A manager built anew, as at the next start of the program.
template <class T>
T* restart()
{
    Singleton<T>::resetInstance();
    return Singleton<T>::instance();
}

// Makes a file impossible to write for this process. Root ignores file
// modes, so there the file becomes a folder of the same name.
inline bool makeUnwritable(const QString& path)
{
    if (geteuid() != 0)
        return QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::remove(path);
    return QDir().mkdir(path);
}

} // namespace backtest
