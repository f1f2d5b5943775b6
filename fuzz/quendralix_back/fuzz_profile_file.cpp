// A user profile file of either kind as any bytes (the first byte chooses the
// kind): the profile managers read it at start without a crash, and saving
// the profile read back, under whatever name the file gave, writes only
// inside the profile folder.
#include <unistd.h>
#include <utime.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CustomSlnMgrDLP.h"
#include "CustomSupSlnMgr.h"
#include "PathMgr.h"

namespace {

QString g_root;
long g_count = 0;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void empty(const QString& dir)
{
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
}

// Every entry under `dir`, with its path relative to it.
QStringList entriesUnder(const QString& dir)
{
    QStringList out;
    const QDir root(dir);
    for (const QFileInfo& e : root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        out << e.fileName();
        if (e.isDir() && !e.isSymLink())
            for (const QString& sub : entriesUnder(e.filePath())) out << e.fileName() + "/" + sub;
    }
    return out;
}

template <class Mgr, class Value>
void readAndSave(const QString& dir, const QString& input)
{
    Singleton<Mgr>::resetInstance();
    Mgr* mgr = Singleton<Mgr>::instance();
    int profiles = 0;
    for (const auto& machine : mgr->m_slnMap) profiles += machine.size();
    check(profiles == 1);
    const DMachineId machine = mgr->m_slnMap.firstKey();
    const QString name = mgr->m_slnMap.first().firstKey();
    check(mgr->m_fileMap.value(machine).value(name) == input);

    const QString path = Mgr::getSlnFileName(machine, name);
    check(QFileInfo(path).absolutePath() == dir);
    const Value value = mgr->m_slnMap.first().first();
    if constexpr (std::is_same_v<Mgr, CustomSlnMgrDLP>)
        Mgr::saveNewSln(machine, name, DatDLPSln{-1, value});
    else
        Mgr::saveNewSln(machine, name, value);
    Singleton<Mgr>::resetInstance();
}

} // namespace

// A failed allocation returns null, as in a normal build, where Qt turns it
// into std::bad_alloc for the readers to handle.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const std::string base = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                             "/zq-fuzz-profile-" + std::to_string(getpid());
    g_root = QString::fromStdString(base);
    QDir().mkpath(g_root + "/home");
    QDir().mkpath(g_root + "/tmp");
    setenv("HOME", (base + "/home").c_str(), 1);
    setenv("TMPDIR", (base + "/tmp").c_str(), 1);
    std::atexit([] { QDir(g_root).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 16))
        return 0;
    const PathMgr* paths = Singleton<PathMgr>::instance();
    empty(paths->m_sliceProfileDir);
    empty(paths->m_supportProfileDir);
    const bool support = data[0] & 1;
    const QString dir = support ? paths->m_supportProfileDir : paths->m_sliceProfileDir;
    const QString input = dir + (support ? "/1_fuzz.sprofile" : "/1_fuzz.profile_dlp");
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) != qint64(size - 1))
            return 0;
    }
    // The settings store skips reading a file whose size and time it knows.
    const utimbuf stamp{time_t(++g_count), time_t(g_count)};
    utime(QFile::encodeName(input).constData(), &stamp);

    if (support)
        readAndSave<CustomSupSlnMgr, SupportPref>(dir, input);
    else
        readAndSave<CustomSlnMgrDLP, QVector<SlicePrefDLP>>(dir, input);

    // Nothing was written anywhere but the profile folder.
    const QStringList home = entriesUnder(g_root + "/home");
    for (const QString& entry : home) {
        const QString folder = QFileInfo(g_root + "/home/" + entry).absolutePath();
        const bool allowed = entry == ".Quendralix" || folder == g_root + "/home/.Quendralix" || folder == dir;
        check(allowed);
    }
    check(entriesUnder(g_root + "/home/.Quendralix").size() <= 4 + 2);
    return 0;
}
