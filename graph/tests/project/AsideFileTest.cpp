/*
 * Tests AsideFile, which opens a temporary file in the target's folder for writers to fill. commit
 * renames it over the target, keeping the replaced file's permissions. Without commit, the target
 * is untouched and the temporary file is gone once the object is destroyed. A target whose folder
 * does not exist gives nothing open and nothing to commit. A target reached through a symbolic
 * link is replaced where the link points, and the link stays.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "AsideFile.h"

namespace {

using graph::AsideFile;

// Lists hidden and system entries as well, so a leftover dot-named temporary file would show in
// the comparison.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// An ASSERT inside this void helper ends only the helper on failure, not the calling test.
void write(const std::string& path, const char* text)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AsideFile, WrittenBesideAndRenamedOverTheTarget)
{
    QTemporaryDir dir;
    const std::string target = QDir(dir.path()).filePath("part.STL").toStdString();
    write(target, "old");
    // A mode that is not the default, so the check after commit shows it was carried over.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    {
        AsideFile aside(target);
        ASSERT_TRUE(aside.isOpen());
        const QFileInfo info(QString::fromStdString(aside.path()));
        EXPECT_EQ(info.absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_TRUE(info.fileName().startsWith(".part.STL."));
        EXPECT_EQ(info.suffix(), "STL") << "the writers choose the format by it";
        write(aside.path(), "new");
        EXPECT_EQ(read(QString::fromStdString(target)), "old");
        EXPECT_TRUE(aside.commit());
    }
    EXPECT_EQ(read(QString::fromStdString(target)), "new");
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's permissions are kept";
    EXPECT_EQ(entries(dir.path()), QStringList{"part.STL"});

    // Not committed: the target stays, the temporary goes.
    {
        AsideFile aside(target);
        write(aside.path(), "lost");
    }
    EXPECT_EQ(read(QString::fromStdString(target)), "new");
    EXPECT_EQ(entries(dir.path()), QStringList{"part.STL"});

    // A folder that is not there: nothing open, nothing to commit.
    AsideFile nowhere(QDir(dir.path()).filePath("missing/part.stl").toStdString());
    EXPECT_FALSE(nowhere.isOpen());
    EXPECT_FALSE(nowhere.commit());
}

TEST(AsideFile, ALinkedTargetIsReplacedWhereTheLinkPoints)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const std::string real = QDir(dir.path()).filePath("real/model.obj").toStdString();
    const std::string link = QDir(dir.path()).filePath("model.obj").toStdString();
    write(real, "old");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    AsideFile aside(link);
    ASSERT_TRUE(aside.isOpen());
    write(aside.path(), "new");
    ASSERT_TRUE(aside.commit());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_EQ(read(QString::fromStdString(real)), "new");
    // Nothing is left beside the real file, so the temporary file was made in the folder the link
    // points into.
    EXPECT_EQ(entries(QDir(dir.path()).filePath("real")), QStringList{"model.obj"});
}

} // namespace
