// The settings file "config" as any bytes: the settings manager reads it at
// start without a crash, and every checked setting ends within its allowed
// values whatever the file held.
#include <unistd.h>
#include <utime.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>

#include "ConfigMgr.h"
#include "DataMgr.h"
#include "PathMgr.h"

namespace {

QString g_root;
long g_count = 0;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

// A failed allocation returns null, as in a normal build, where Qt turns it
// into std::bad_alloc for the readers to handle.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

// No application object: the screen-dependent defaults then take their
// fixed fallbacks, as they would in any program without screens.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    // Damaged typed values make Qt warn on every run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const std::string base = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                             "/zq-fuzz-settings-" + std::to_string(getpid());
    g_root = QString::fromStdString(base);
    QDir().mkpath(g_root + "/tmp");
    QDir().mkpath(g_root + "/home");
    setenv("TMPDIR", (base + "/tmp").c_str(), 1);
    setenv("HOME", (base + "/home").c_str(), 1);
    std::atexit([] { QDir(g_root).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
        return 0;
    const QString user = g_root + "/home/.Quendralix";
    QDir(user).removeRecursively();
    QDir().mkpath(user);
    const QByteArray config = QFile::encodeName(user + "/config");
    {
        QFile f(QFile::decodeName(config));
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }
    // The settings store skips reading a file whose size and time it knows.
    const utimbuf stamp{time_t(++g_count), time_t(g_count)};
    utime(config.constData(), &stamp);

    Singleton<ConfigMgr>::resetInstance();
    const ConfigMgr* c = Singleton<ConfigMgr>::instance();

    bool known = false;
    for (const DatLanguage& l : Singleton<DataMgr>::instance()->m_languages) known = known || l.code == c->m_language;
    check(known);
    check(c->m_overhangThresh >= 15 && c->m_overhangThresh <= 60);
    check(c->m_fontSize >= 0 && c->m_fontSize <= 2);
    check(c->m_connectMode == 0 || c->m_connectMode == 1);
    check(c->m_machineId >= 1 && c->m_machineId <= 4);
    if (c->m_versionChanged)
        check(c->m_showOpenGLExcept && c->m_fileListDlgRect.isNull());
    // A stored solution index always points into its resin's list, and every
    // working copy has the built-in list's shape.
    for (const DatMachine& m : Singleton<DataMgr>::instance()->m_machines) {
        const CfgSlice s = c->m_slice.value(m.id);
        if (s.material != -1 && s.solution != 0)
            check(s.solution > 0 && s.solution < DataMgr::solutionDLP(m.id, s.material).size());
        for (const DatDLPSln& b : m.solution.dlp)
            check(c->m_solutionDLP.value(m.id).value(b.materialId).size() == b.prefs.size());
        check(c->m_solutionSupport.value(m.id).contains(0));
    }
    Singleton<ConfigMgr>::resetInstance();
    return 0;
}
