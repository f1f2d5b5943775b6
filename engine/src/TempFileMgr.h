#pragma once

#include <QSharedMemory>
#include <QString>

namespace engine {

// The temporary folder of the slicing runs and this process's marker in it.
// Every temporary file is named "<folder>/<base>_<pid>.<ext>"; the marker, a
// one-byte shared memory "QJ_<pid>", tells other instances of the
// application sharing the folder that this process still runs, so they
// leave its files alone. Reached through Singleton<TempFileMgr>.
class TempFileMgr {
public:
    // No folder: nothing is removed until one is set.
    TempFileMgr();
    explicit TempFileMgr(const QString& folder);
    TempFileMgr(const TempFileMgr&) = delete;
    TempFileMgr& operator=(const TempFileMgr&) = delete;
    ~TempFileMgr();

    // Marks this process as running. A marker of the same name left behind
    // by a crashed process that had this process id is taken over.
    void lock();
    // Creates the folder when missing (its parents as needed, the folder
    // itself readable by its owner only) and keeps its absolute path. False
    // for an empty name or a folder that cannot be made.
    bool setPath(const QString& folder);
    // The folder set, empty while none is.
    const QString& path() const { return m_path; }

    // "<folder>/<base>_<pid>[.<suffix>]": the base is the name up to its
    // first dot, the suffix what follows its last dot.
    QString getTempFile(const QString& name) const;
    // Removes the folder's files whose names start with `prefix` unless the
    // process whose id ends their base name (after its last "_") still runs.
    void removeTempFiles(const QString& prefix) const;
    // Whether the process with this id (decimal text) runs and holds its
    // marker. A marker without its process (left by a crash) does not count.
    static bool isLock(const QString& pid);

    // Whether this process holds its marker.
    bool isMarked() const { return m_marker.isAttached(); }

private:
    QSharedMemory m_marker;
    QString m_path;
};

} // namespace engine
