#include "PathMgr.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "AppUtils.h"

namespace {

QString& appDirOverride()
{
    static QString dir;
    return dir;
}

// True when `path` is a real folder (not a link) of this user, now mode 0700.
bool ownPrivateFolder(const QByteArray& path)
{
    struct stat st;
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & 0777) != 0700 && chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

// Makes `path` as a new 0700 folder, or accepts it when it already is one of ours.
bool claimFolder(const QByteArray& path)
{
    if (mkdir(path.constData(), 0700) == 0)
        return ownPrivateFolder(path); // the umask may have narrowed, never widened
    return errno == EEXIST && ownPrivateFolder(path);
}

} // namespace

void PathMgr::setAppDir(const QString& dir)
{
    appDirOverride() = dir;
}

QString PathMgr::privateFolder(const QString& parent, const QString& name)
{
    const QString uid = QString::number(geteuid());
    for (const QString& candidate : {name, name + "-" + uid}) {
        const QByteArray path = QFile::encodeName(Utils::joinPath(parent, candidate));
        if (claimFolder(path))
            return QFile::decodeName(path);
    }
    // Both names are taken by someone else: a fresh, unguessable one.
    QByteArray pattern = QFile::encodeName(Utils::joinPath(parent, name + "-" + uid + "-XXXXXX"));
    if (mkdtemp(pattern.data()))
        return QFile::decodeName(pattern);
    std::printf("cannot make a private temporary folder in %s: %s\n", qPrintable(parent), std::strerror(errno));
    return QString();
}

PathMgr::PathMgr()
{
    const QString app = appDirOverride().isEmpty() ? QCoreApplication::applicationDirPath() : appDirOverride();
    const QString home = QDir::homePath();
    const QString temp = QDir::tempPath();
    const QString user = Utils::joinPath(home, ".Quendralix");

    m_adDir = Utils::joinPath(user, "ad");
    m_userDir = user;
    m_sliceProfileDir = Utils::joinPath(user, "slice_profile");
    m_supportProfileDir = Utils::joinPath(user, "support_resolution");
    m_dataDir = Utils::joinPath(app, "data");
    m_docDir = Utils::joinPath(app, "doc");
    m_engineDir = Utils::joinPath(app, "engine");
    m_exampleDir = Utils::joinPath(app, "example");
    m_firmwareDir = Utils::joinPath(app, "firmware");
    m_userFirmwareDir = Utils::joinPath(user, "firmware1.0.0");
    m_homeDir = home;
    m_appDir = app;
    m_documentsDir = Utils::joinPath(home, "Documents", "Quendralix");
    m_booleanModulePath = Utils::joinPath(app, "vodizaveduz.so");

    // One level each: the sub-folders only when the user folder could be
    // made, the documents folder only when "Documents" exists. A folder that
    // cannot be made shows up where it is written into.
    QDir dir;
    for (const QString& path : {m_userDir, m_adDir, m_sliceProfileDir, m_supportProfileDir, m_userFirmwareDir}) {
        if (!dir.exists(path))
            dir.mkdir(path);
    }
    // Logs and slicing files: never a folder another local user could have
    // made or linked in the shared temporary folder.
    m_tempDir = privateFolder(temp, ".Quendralix");
    if (m_tempDir.isEmpty())
        m_tempDir = privateFolder(m_userDir, "tmp");
    if (!dir.exists(m_documentsDir))
        dir.mkdir(m_documentsDir);
}
