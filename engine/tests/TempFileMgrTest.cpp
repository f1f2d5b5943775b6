// The temporary folder, the file names and the clean-up of files that other
// instances left behind, with real processes and real markers.

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QThread>

#include "EngineSingleton.h"
#include "EngineTestKit.h"
#include "TempFileMgr.h"

using engine::TempFileMgr;
using namespace enginetest;

namespace {

QString own() { return QString::number(QCoreApplication::applicationPid()); }

QString marker(qint64 pid) { return QString("QJ_%1").arg(pid); }

// The id of a process that has ended and been reaped.
qint64 deadPid()
{
    QProcess p;
    p.start("true", QStringList());
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

// A process that ended without releasing its marker, as a crash leaves it:
// the segment named after it stays.
qint64 crashedInstance(const QString& keyOf = QString())
{
    const pid_t child = ::fork();
    if (child == 0) {
        QSharedMemory m(keyOf.isEmpty() ? marker(::getpid()) : keyOf);
        m.create(1);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

struct Sleeper {
    Sleeper()
    {
        process.start("sleep", QStringList{"60"});
        process.waitForStarted();
    }
    ~Sleeper()
    {
        process.kill();
        process.waitForFinished();
    }
    qint64 pid() const { return process.processId(); }
    QProcess process;
};

bool touch(const QString& path) { return writeBytes(path, "x"); }

// These cases are about the first use in a process. ctest runs every test in a
// process of its own; a run of the whole program in one process has made the
// instance before them (the driver's tests do).
#define SKIP_UNLESS_FIRST_USE()                                                                          \
    if (engine::Singleton<TempFileMgr>::made())                                                          \
    GTEST_SKIP() << "the process-wide manager exists already; run this test in a process of its own"

} // namespace

TEST(TempFileMgr, TempFileNames)
{
    QTemporaryDir dir;
    TempFileMgr mgr(dir.path());
    const QString pid = own();
    struct Row {
        const char* name;
        QString expected;
    };
    const Row rows[] = {
        {"ZQTemp.svg", "ZQTemp_" + pid + ".svg"},
        {"ZQTempConf.cfg", "ZQTempConf_" + pid + ".cfg"},
        {"ZQTempSlcL0.slc", "ZQTempSlcL0_" + pid + ".slc"},
        {"model.part.zqm", "model_" + pid + ".zqm"},
        {"ZQTemp", "ZQTemp_" + pid},
    };
    for (const Row& row : rows) EXPECT_EQ(mgr.getTempFile(row.name), dir.path() + '/' + row.expected) << row.name;
}

TEST(TempFileMgr, SetPathMakesAPrivateFolder)
{
    QTemporaryDir dir;
    TempFileMgr mgr;
    EXPECT_TRUE(mgr.path().isEmpty());
    EXPECT_FALSE(mgr.setPath(""));
    EXPECT_TRUE(mgr.path().isEmpty());

    const QString nested = dir.filePath("a/b/Quendralix");
    ASSERT_TRUE(mgr.setPath(dir.filePath("a/b/./Quendralix/")));
    EXPECT_EQ(mgr.path(), nested);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(nested).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(mgr.getTempFile("ZQTemp.svg").startsWith(nested + '/'));

    // An existing folder keeps its mode; a file is no folder.
    ASSERT_TRUE(mgr.setPath(dir.path()));
    EXPECT_EQ(mgr.path(), QDir(dir.path()).canonicalPath());
    ASSERT_TRUE(touch(dir.filePath("file")));
    EXPECT_FALSE(mgr.setPath(dir.filePath("file")));
    EXPECT_EQ(mgr.path(), QDir(dir.path()).canonicalPath());
}

TEST(TempFileMgr, RemovesOnlyFilesOfProcessesGone)
{
    QTemporaryDir dir;
    TempFileMgr mgr(dir.path());
    ASSERT_TRUE(mgr.isMarked());

    Sleeper instance; // another instance: running and marked
    QSharedMemory instanceMarker(marker(instance.pid()));
    ASSERT_TRUE(instanceMarker.create(1));
    Sleeper stranger; // running, but no instance of ours
    const qint64 dead = deadPid();
    const qint64 crashed = crashedInstance();
    // Held for the test: the segment the crash left must stay while looked at.
    QSharedMemory crashedMarker(marker(crashed));
    ASSERT_TRUE(crashedMarker.attach()) << "the crashed instance left its marker";

    struct Row {
        QString name;
        bool kept;
    };
    const std::vector<Row> rows = {
        {"ZQTemp_" + own() + ".svg", true},
        {"ZQTemp0_" + own() + ".zqm", true},
        {QString("ZQTemp_%1.svg").arg(instance.pid()), true},
        {QString("ZQTempConf_%1.cfg").arg(stranger.pid()), false},
        {QString("ZQTemp_%1.svg").arg(dead), false},
        {QString("ZQTempThumb0_%1.bmp").arg(crashed), false},
        {"ZQTempfoo.svg", false},
        {"ZQTemp_0.svg", false},
        {"ZQTemp_-1.svg", false},
        {"ZQTemp_99999999999.svg", false},
        {"ZQTemp_" + own() + ".part.svg", true},
        {QString("Other_%1.svg").arg(dead), true},
    };
    for (const Row& row : rows) ASSERT_TRUE(touch(dir.filePath(row.name))) << row.name.toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString("ZQTemp_%1").arg(dead)));

    mgr.removeTempFiles("ZQTemp");
    for (const Row& row : rows)
        EXPECT_EQ(QFile::exists(dir.filePath(row.name)), row.kept) << row.name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QString("ZQTemp_%1").arg(dead))).isDir());

    // The crashed instance's id may come back in a new process: the marker
    // counts only with its process.
    EXPECT_FALSE(TempFileMgr::isLock(QString::number(crashed)));
    EXPECT_TRUE(TempFileMgr::isLock(QString::number(instance.pid())));
    EXPECT_TRUE(TempFileMgr::isLock(own()));
    EXPECT_FALSE(TempFileMgr::isLock(QString::number(stranger.pid())));
}

TEST(TempFileMgr, NothingRemovedBeforeAFolderIsSet)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString stale = QString("ZQTemp_%1.svg").arg(deadPid());
    ASSERT_TRUE(touch(dir.filePath(stale)));
    {
        TempFileMgr mgr;
        mgr.removeTempFiles("ZQTemp");
        mgr.removeTempFiles("");
    }
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(dir.filePath(stale)));
}

TEST(TempFileMgr, TakesOverTheMarkerOfItsOwnIdLeftByACrash)
{
    SKIP_UNLESS_FIRST_USE();
    // An earlier process with this process's id crashed and left its marker.
    crashedInstance(marker(QCoreApplication::applicationPid()));
    {
        TempFileMgr mgr;
        EXPECT_TRUE(mgr.isMarked());
        EXPECT_TRUE(TempFileMgr::isLock(own()));
    }
    // Released with the manager: nothing of it is left.
    EXPECT_FALSE(TempFileMgr::isLock(own()));
    QSharedMemory probe(marker(QCoreApplication::applicationPid()));
    EXPECT_FALSE(probe.attach());
}

TEST(TempFileMgr, OneInstancePerProcess)
{
    SKIP_UNLESS_FIRST_USE();
    // The interface thread and the task thread may both be first.
    std::vector<TempFileMgr*> seen(8, nullptr);
    std::vector<std::unique_ptr<QThread>> threads;
    for (size_t k = 0; k < seen.size(); ++k)
        threads.emplace_back(QThread::create([&seen, k] { seen[k] = engine::Singleton<TempFileMgr>::getInstance(); }));
    for (auto& t : threads) t->start();
    for (auto& t : threads) t->wait();
    EXPECT_EQ(std::set<TempFileMgr*>(seen.begin(), seen.end()).size(), 1u);
    ASSERT_NE(seen[0], nullptr);
    EXPECT_TRUE(seen[0]->isMarked());
    EXPECT_TRUE(seen[0]->path().isEmpty());
}
