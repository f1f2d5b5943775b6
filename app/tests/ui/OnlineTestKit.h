#pragma once

// Helpers of the online services' tests: a deployment file of the test's own,
// and short waits that keep the GUI thread's events flowing.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <cstdlib>
#include <functional>

#include "AppTestEnv.h"

namespace onlinetest {

// Writes `content` as the deployment file and points QUENDRALIX_DEPLOY at it
// while the object lives.
class ScopedDeploy {
public:
    explicit ScopedDeploy(const QByteArray& content)
    {
        const QString path = apptest::testTemp() + "/deploy.ini";
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        setenv("QUENDRALIX_DEPLOY", QFile::encodeName(path).constData(), 1);
    }
    ~ScopedDeploy() { unsetenv("QUENDRALIX_DEPLOY"); }
    ScopedDeploy(const ScopedDeploy&) = delete;
    ScopedDeploy& operator=(const ScopedDeploy&) = delete;
};

// "[update]" with the given hosts (an empty one is left out).
inline QByteArray updateHosts(const QString& host1, const QString& host2, const QString& extra = QString())
{
    QByteArray out = "[update]\n";
    if (!host1.isEmpty())
        out += "host1=" + host1.toUtf8() + "\n";
    if (!host2.isEmpty())
        out += "host2=" + host2.toUtf8() + "\n";
    return out + extra.toUtf8();
}

// Processes the GUI thread's events until `done` holds or `ms` pass; whether it held.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace onlinetest
