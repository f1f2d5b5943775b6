/*
 * Checks how PathMgr, reached through Singleton<PathMgr>::instance(), computes the program and
 * user folders, creates the user folders on first start and chooses a private temporary folder.
 * Each test prepares the file system before the first instance() call, because the folders are
 * decided and made when the singleton is built. backtest::restart rebuilds it to check what a
 * second start does. The temporary folder tests expect mode 0700. When the usual name cannot be
 * used, they expect the effective uid appended, and when that is also taken, a further "-" suffix.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "PathMgr.h"

namespace {

// Uses lstat, so a symlink reports its own mode and not its target's. Masks the permission,
// setuid, setgid and sticky bits (07777) and gives -1 when nothing is at the path.
int modeOf(const QString& path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The user folder comes first, then its four subfolders; callers use mid(1) to skip the user
// folder itself.
QStringList userFolders()
{
    const QString user = backtest::userDir();
    return {user, user + "/ad", user + "/slice_profile", user + "/support_resolution", user + "/firmware1.0.0"};
}

} // namespace

TEST(PathMgr, LayoutOfTheProgramAndUserFolders)
{
    // The program folders are derived from the folder set here, so this call must come before the
    // first instance().
    PathMgr::setAppDir("/opt/quendralix");
    const PathMgr* p = Singleton<PathMgr>::instance();
    const QString home = apptest::testHome();
    const QString user = home + "/.Quendralix";
    const struct {
        QString member, path;
    } rows[] = {
        {p->m_adDir, user + "/ad"},
        {p->m_userDir, user},
        {p->m_sliceProfileDir, user + "/slice_profile"},
        {p->m_supportProfileDir, user + "/support_resolution"},
        {p->m_dataDir, "/opt/quendralix/data"},
        {p->m_docDir, "/opt/quendralix/doc"},
        {p->m_engineDir, "/opt/quendralix/engine"},
        {p->m_exampleDir, "/opt/quendralix/example"},
        {p->m_firmwareDir, "/opt/quendralix/firmware"},
        {p->m_userFirmwareDir, user + "/firmware1.0.0"},
        {p->m_homeDir, home},
        {p->m_tempDir, apptest::testTemp() + "/.Quendralix"},
        {p->m_appDir, "/opt/quendralix"},
        {p->m_documentsDir, home + "/Documents/Quendralix"},
        {p->m_booleanModulePath, "/opt/quendralix/vodizaveduz.so"},
    };
    // Each row pairs a member with its expected path, so a mismatch names the member's value and
    // the expected text.
    for (const auto& r : rows) EXPECT_EQ(r.member, r.path);
    // The program folders are only computed: nothing is created under /opt/quendralix.
    EXPECT_FALSE(QFileInfo::exists("/opt/quendralix/data"));
}

TEST(PathMgr, FirstStartCreatesTheUserFoldersAndASecondChangesNothing)
{
    // Documents must exist before the singleton is built; the next test shows that without it no
    // documents folder is made.
    ASSERT_TRUE(QDir().mkpath(apptest::testHome() + "/Documents"));
    const PathMgr* p = Singleton<PathMgr>::instance();
    for (const QString& dir : userFolders()) EXPECT_TRUE(QFileInfo(dir).isDir()) << qPrintable(dir);
    EXPECT_TRUE(QFileInfo(p->m_documentsDir).isDir());
    EXPECT_TRUE(QFileInfo(p->m_tempDir).isDir());
    EXPECT_EQ(modeOf(p->m_tempDir), 0700);

    // The modification time and the entry list are taken so the restart can be shown to create and
    // touch nothing.
    const QDateTime before = QFileInfo(backtest::userDir()).lastModified();
    const QStringList entries = QDir(backtest::userDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    p = backtest::restart<PathMgr>();
    EXPECT_EQ(QFileInfo(backtest::userDir()).lastModified(), before);
    EXPECT_EQ(QDir(backtest::userDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    EXPECT_EQ(p->m_tempDir, apptest::testTemp() + "/.Quendralix");
}

TEST(PathMgr, NoDocumentsFolderAndAUserFolderThatIsAFile)
{
    // A plain file at the user folder's path blocks every subfolder under it, yet the temporary
    // folder is still made.
    ASSERT_TRUE(backtest::writeFile(backtest::userDir(), "not a folder"));
    const PathMgr* p = Singleton<PathMgr>::instance();
    EXPECT_FALSE(QFileInfo::exists(apptest::testHome() + "/Documents"));
    EXPECT_FALSE(QFileInfo::exists(p->m_documentsDir));
    for (const QString& dir : userFolders().mid(1)) EXPECT_FALSE(QFileInfo::exists(dir)) << qPrintable(dir);
    EXPECT_TRUE(QFileInfo(p->m_tempDir).isDir());
}

// Another local user can make or link the shared temporary folder's usual
// name first: it is never used then.
TEST(PathMgr, TemporaryFolderIsPrivateToThisUser)
{
    const QString temp = apptest::testTemp();
    const QString usual = temp + "/.Quendralix";
    const QString uid = QString::number(geteuid());

    // A link planted under the usual name is left alone.
    const QString elsewhere = temp + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(usual).constData()), 0);
    const PathMgr* p = Singleton<PathMgr>::instance();
    // The fallback is the usual name, "-" and the effective uid; for uid 1000 that is
    // ".Quendralix-1000".
    EXPECT_EQ(p->m_tempDir, usual + "-" + uid);
    EXPECT_EQ(modeOf(p->m_tempDir), 0700);
    EXPECT_TRUE(QFileInfo(usual).isSymLink());
    // Both folders were made by the same mkpath, so equal modes show that no chmod followed the
    // link.
    EXPECT_EQ(modeOf(elsewhere), modeOf(temp)); // the link's target was not touched

    // Both names taken: a fresh private folder.
    ASSERT_TRUE(QDir().rmdir(usual + "-" + uid));
    // A file now takes the uid name as well, so neither name can be used; its content is checked
    // again below.
    ASSERT_TRUE(backtest::writeFile(usual + "-" + uid, "planted"));
    p = backtest::restart<PathMgr>();
    // Only the prefix is fixed; what follows the last "-" is not checked.
    EXPECT_TRUE(p->m_tempDir.startsWith(usual + "-" + uid + "-")) << qPrintable(p->m_tempDir);
    EXPECT_EQ(modeOf(p->m_tempDir), 0700);
    EXPECT_EQ(backtest::readFile(usual + "-" + uid), "planted");
}

TEST(PathMgr, OwnTemporaryFolderIsNarrowedToThisUser)
{
    const QString usual = apptest::testTemp() + "/.Quendralix";
    // mkdir's mode is reduced by the umask, so chmod then sets 0777 exactly; a folder this user
    // owns is kept and narrowed, not replaced.
    ASSERT_EQ(mkdir(QFile::encodeName(usual).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(usual).constData(), 0777), 0);
    EXPECT_EQ(Singleton<PathMgr>::instance()->m_tempDir, usual);
    EXPECT_EQ(modeOf(usual), 0700);
}

TEST(PathMgr, TemporaryFolderOfAnotherUserIsRefused)
{
    // Only root can give a folder another owner, so elsewhere the test is skipped rather than
    // failed.
    if (geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user needs root";
    const QString usual = apptest::testTemp() + "/.Quendralix";
    ASSERT_EQ(mkdir(QFile::encodeName(usual).constData(), 0700), 0);
    ASSERT_EQ(chown(QFile::encodeName(usual).constData(), 65534, 65534), 0);
    const QString chosen = Singleton<PathMgr>::instance()->m_tempDir;
    EXPECT_NE(chosen, usual);
    EXPECT_EQ(chosen, usual + "-" + QString::number(geteuid()));
}
