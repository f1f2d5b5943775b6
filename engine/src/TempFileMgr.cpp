#include "TempFileMgr.h"

#include <cerrno>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Utils.h"

namespace engine {

namespace {

QString markerKey(const QString& pid) { return QStringLiteral("QJ_") + pid; }

QString ownPid() { return QString::number(QCoreApplication::applicationPid()); }

bool processExists(qint64 pid)
{
    // EPERM: it exists, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

TempFileMgr::TempFileMgr() { lock(); }

TempFileMgr::TempFileMgr(const QString& folder)
{
    lock();
    setPath(folder);
}

TempFileMgr::~TempFileMgr()
{
    if (m_marker.isAttached())
        m_marker.detach();
}

void TempFileMgr::lock()
{
    if (m_marker.isAttached())
        return;
    m_marker.setKey(markerKey(ownPid()));
    // System V segments outlive a process that crashed; one of our own id
    // was left by a process now gone, so it is ours to hold.
    if (!m_marker.create(1, QSharedMemory::ReadWrite) && m_marker.error() == QSharedMemory::AlreadyExists)
        m_marker.attach(QSharedMemory::ReadWrite);
}

bool TempFileMgr::setPath(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(absolute).isDir()) {
        const QString parent = QFileInfo(absolute).path();
        if (!QDir().mkpath(parent))
            return false;
        // Other users have no business with what is being sliced here.
        if (::mkdir(Utils::toNativeStdFilePath(absolute).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (!QFileInfo(absolute).isDir())
            return false;
    }
    m_path = absolute;
    return true;
}

QString TempFileMgr::getTempFile(const QString& name) const
{
    const QFileInfo info(name);
    QString file = (m_path.isEmpty() ? QStringLiteral(".") : m_path) + '/' + info.baseName() + '_' + ownPid();
    const QString suffix = info.suffix();
    if (!suffix.isEmpty())
        file += '.' + suffix;
    return file;
}

void TempFileMgr::removeTempFiles(const QString& prefix) const
{
    // Before a folder is set this would sweep the working folder.
    if (m_path.isEmpty())
        return;
    QDir dir(m_path);
    const QStringList names =
        dir.entryList(QStringList{prefix + '*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString base = QFileInfo(name).baseName();
        const int underscore = base.lastIndexOf('_');
        const QString pid = underscore < 0 ? base : base.mid(underscore + 1);
        if (!isLock(pid))
            QFile::remove(dir.filePath(name));
    }
}

bool TempFileMgr::isLock(const QString& pid)
{
    bool ok = false;
    const qint64 id = pid.toLongLong(&ok);
    // 0 and negative ids would name process groups, not a process.
    if (!ok || id <= 0 || id > std::numeric_limits<pid_t>::max() || !processExists(id))
        return false;
    QSharedMemory marker(markerKey(pid));
    if (!marker.attach(QSharedMemory::ReadWrite))
        return false;
    marker.detach();
    return true;
}

} // namespace engine
