// The update server's answers as any bytes: the version file, a change log
// and version texts are read without a crash; a download address is kept
// only when it is a web address, and the change log shown holds no markup of
// its own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QUrl>

#include "CheckUpdateThd.h"
#include "HttpFetch.h"
#include "UpdateInfoDlg.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QString g_dir;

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
    const std::string dir = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-update-" +
                            std::to_string(getpid());
    g_dir = QString::fromStdString(dir);
    QDir().mkpath(g_dir);
    setenv("TMPDIR", dir.c_str(), 1);
    std::atexit([] { QDir(g_dir).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    CheckUpdateThd::VersionFile file;
    if (CheckUpdateThd::parseVersionFile(bytes, "mac64", file)) {
        CheckUpdateThd::isNewVersion(file.ver, "1.2.3");
        CheckUpdateThd::isNewVersion("1.2.3", file.ver);
        check(!CheckUpdateThd::isNewVersion(file.ver, file.ver));
    }

    // The same bytes as a change log, with and without its head.
    for (const QByteArray& body : {bytes, CheckUpdateThd::m_introHead + bytes}) {
        QString intro;
        if (!CheckUpdateThd::parseIntro(body, intro))
            continue;
        const QString html = UpdateInfoDlg::introHtml(intro);
        // Only our own line breaks are markup.
        QString rest = html;
        rest.remove("<br/>");
        check(!rest.contains('<') && !rest.contains('>'));
    }

    const QString text = QString::fromUtf8(bytes);
    if (HttpFetch::isWebAddress(QUrl(text))) {
        const QString scheme = QUrl(text).scheme().toLower();
        check(scheme == "http" || scheme == "https");
    }
    return 0;
}
