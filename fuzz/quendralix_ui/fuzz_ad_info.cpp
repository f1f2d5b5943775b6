// An advertisement description as any bytes, as the server sends it and as
// the local copy holds it: read without a crash; every item index comes from
// a group the file holds, every local picture name stays a plain name inside
// the advertisement folder, and the item chosen is one that was read.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "AdMgr.h"
#include "PathMgr.h"
#include "SettingsFile.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QString g_root;

} // namespace

extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const std::string base = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-ad-" +
                             std::to_string(getpid());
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    static long count = 0;
    const QString path = QString("%1/tmp/adInfo-%2").arg(g_root).arg(++count);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 0;
    }
    if (settingsfile::readable(path)) {
        // As the server sends it: the items and the local picture names.
        const QSettings info(path, QSettings::IniFormat);
        const QList<int> indexes = AdMgr::itemIndexes(info);
        check(indexes.size() <= info.childGroups().size());
        for (int i : indexes) {
            check(info.childGroups().contains(QString("item%1").arg(i)));
            for (const QString& key : info.childGroups()) {
                const QString name = AdMgr::pictureName(i, info.value(key + "/img_en_US").toString());
                check(name.startsWith(QString::number(i) + "_") && !name.contains('/') && !name.contains('\\') &&
                      name.size() <= 76);
            }
        }
    }
    QFile::remove(path);

    // As the local copy.
    AdMgr* mgr = Singleton<AdMgr>::instance();
    const QString local = Singleton<PathMgr>::instance()->m_adDir + "/adInfo";
    {
        QFile f(local);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 0;
    }
    mgr->readAdInfo();
    const int n = int(mgr->m_items.size());
    mgr->readAdInfo(); // a second reading replaces the first
    check(int(mgr->m_items.size()) == n);
    const int chosen = mgr->getShowItem();
    check(chosen >= -1 && chosen < n);
    return 0;
}
