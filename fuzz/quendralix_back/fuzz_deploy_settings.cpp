// The deployment file as any bytes: read without a crash, and every value
// that builds an address or a connection stays within its form.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "DeploySettings.h"

namespace {

// Holds the per-process scratch directory, not a file; each run writes its own file inside it.
QString g_file;

void check(bool ok)
{
    // Aborting turns any broken rule into a crash that the fuzzer records with its input.
    if (!ok)
        std::abort();
}

bool hostForm(const QString& h)
{
    // Accepts either a name of letters, digits, dots and hyphens that starts and ends with a
    // letter or digit, or a bracketed address of hex digits, colons and dots, with an optional 1
    // to 5 digit port. "a.b:8080" matches, "-x" and "a/b" do not.
    static const QRegularExpression form(
        QStringLiteral("^(?:[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]{1,5})?$"));
    // An empty host counts as valid.
    return h.isEmpty() || form.match(h).hasMatch();
}

} // namespace

extern "C" const char* __asan_default_options()
{
    // Huge allocations return null instead of stopping the run.
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    // An empty handler drops every Qt warning a damaged file would raise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const std::string dir = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zq-fuzz-deploy-" +
                            std::to_string(getpid());
    QDir().mkpath(QString::fromStdString(dir));
    g_file = QString::fromStdString(dir);
    // The scratch directory is removed when the process exits.
    std::atexit([] { QDir(g_file).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
        return 0;
    // A fresh name each run: Qt's settings cache never serves an older file.
    static long count = 0;
    // The counter gives deploy-1.ini, deploy-2.ini and so on.
    const QString path = QString("%1/deploy-%2.ini").arg(g_file).arg(++count);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }
    const DeploySettings d = DeploySettings::readFile(path);
    QFile::remove(path);
    check(hostForm(d.updateHost1));
    check(hostForm(d.updateHost2));
    // The feedback host holds neither a slash nor an at sign, so it cannot add a path or a user
    // part to an address.
    check(!d.feedbackHost.contains('/') && !d.feedbackHost.contains('@'));
    check(d.feedbackPort >= 1);
    // The prefix needs 1 to 32 letters, digits or underscores; an empty one fails.
    static const QRegularExpression keyForm(QStringLiteral("^[A-Za-z0-9_]{1,32}$"));
    check(keyForm.match(d.versionKeyPrefix).hasMatch());
    return 0;
}
