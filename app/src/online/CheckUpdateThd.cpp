/*
 * Runs update checks on a worker thread. The constructor starts the thread, and run() waits once
 * for the app-info address from UrlMgr. It then takes queued requests one at a time: each check
 * downloads the version file, compares versions, and if the server's is newer fetches the change
 * log. The queue and the pointer to run()'s HttpFetch are shared with the GUI thread under
 * m_mutex, and m_exit is the atomic stop flag tested at each step. exit() must have returned true
 * before the object is destroyed, and results leave only through checkDone.
 */
#include "CheckUpdateThd.h"

#include <cstdio>

#include <QDir>
#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

#include "AppUtils.h"
#include "AppVersion.h"
#include "DeploySettings.h"
#include "HttpFetch.h"
#include "SettingsFile.h"
#include "UrlMgr.h"

namespace {

// Shared timing for the whole process. Each new thread object copies it at construction, so
// setTiming affects only objects made afterwards.
QMutex g_timingMutex;
CheckUpdateThd::Timing g_timing;

CheckUpdateThd::Timing currentTiming()
{
    QMutexLocker lock(&g_timingMutex);
    return g_timing;
}

} // namespace

// The marker every change-log body must begin with: three fixed bytes followed by the ASCII tag.
const QByteArray CheckUpdateThd::m_introHead = QByteArray("\xEF\xBB\xBF") + "APP_INTRO:";

void CheckUpdateThd::setTiming(const Timing& timing)
{
    QMutexLocker lock(&g_timingMutex);
    g_timing = timing;
}

CheckUpdateThd::CheckUpdateThd() : m_timing(currentTiming()), m_keyPrefix(DeploySettings::read().versionKeyPrefix)
{
    // The registration must come before checkDone can be queued to another thread.
    qRegisterMetaType<UpdateResult>("UpdateResult");
    // The thread starts at once; run() then blocks in UrlMgr::getAndWait until an address is
    // chosen or m_exit is set.
    start(QThread::InheritPriority);
}

CheckUpdateThd::~CheckUpdateThd()
{
    // Meant to run only after the thread has ended, in which case the unbounded wait returns at
    // once.
    exit(-1);
}

void CheckUpdateThd::startCheck(const QString& language, bool silent, const QString& skippedVer)
{
    QMutexLocker lock(&m_mutex);
    // Requests run in arrival order, each with its own language, silent flag and skipped version.
    // wakeAll releases run() from its wait for work.
    m_queue.append({language, silent, skippedVer});
    m_wake.wakeAll();
}

bool CheckUpdateThd::exit(int timeout)
{
    // The flag is set before the lock is taken, so run() sees it at each of its checks, including
    // inside getAndWait, which watches &m_exit.
    m_exit = true;
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
        m_wake.wakeAll();
        // The abort happens under the lock, so run() cannot clear m_fetch and destroy the fetcher
        // between this test and the call.
        if (m_fetch)
            m_fetch->abort();
    }
    // Wakes getAndWait so it can notice m_exit.
    UrlMgr::wakeWaiters();
    // A negative timeout waits until the thread ends; otherwise it waits up to timeout ms. The
    // result tells whether the thread finished.
    return timeout < 0 ? wait() : wait(unsigned(timeout));
}

void CheckUpdateThd::run()
{
    // The fetcher lives on the worker's stack and is published through m_fetch under the lock, so
    // exit() can abort it.
    HttpFetch fetch;
    {
        QMutexLocker lock(&m_mutex);
        // If exit() came before this point, run() returns without ever publishing the fetcher.
        if (m_exit)
            return;
        m_fetch = &fetch;
    }
    // The address is fetched once per thread, and every queued check uses it. If exit() interrupts
    // the wait, the loop below breaks on its first test.
    const QString appInfoUrl = UrlMgr::getAndWait(URL_APP_INFO, &m_exit);
    for (;;) {
        UpdateRequest request;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_exit) m_wake.wait(&m_mutex);
            if (m_exit)
                break;
            request = m_queue.takeFirst();
        }
        const UpdateResult result = check(appInfoUrl, request);
        // A check cut short by exit() is not reported, so no checkDone follows exit().
        if (m_exit)
            break;
        emit checkDone(result);
    }
    // m_fetch is cleared under the lock before the stack fetcher is destroyed, so exit() never
    // aborts a destroyed object.
    QMutexLocker lock(&m_mutex);
    m_fetch = nullptr;
}

UpdateResult CheckUpdateThd::check(const QString& appInfoUrl, const UpdateRequest& request)
{
    // The request is copied into members because readData and readIntro read them. The url and
    // intro are cleared so that the previous check's result cannot leak into this one.
    m_language = request.language;
    m_silent = request.silent;
    m_skippedVer = request.skippedVer;
    m_url.clear();
    m_intro.clear();

    UpdateResult result;
    result.request = request;
    QByteArray body;
    // A failed download gives an errored result with an empty version.
    if (!download(appInfoUrl, body)) {
        result.errored = true;
        return result;
    }
    QString ver;
    if (readData(body, ver)) {
        // A newer version without an address counts as not updated. readData also returns true
        // with an empty address when the server's version is not newer.
        result.updated = !m_url.isEmpty();
        result.url = m_url;
        result.intro = m_intro;
    } else {
        result.errored = true;
    }
    result.ver = ver;
    return result;
}

bool CheckUpdateThd::download(const QString& url, QByteArray& body)
{
    FetchLimits limits;
    limits.idleMs = m_timing.idleMs;
    limits.totalMs = m_timing.totalMs;
    limits.maxBytes = kMaxBody;
    HttpFetch* fetch;
    {
        QMutexLocker lock(&m_mutex);
        fetch = m_fetch;
    }
    // No fetcher means run() has stopped, so nothing is downloaded.
    if (!fetch)
        return false;
    const HttpFetch::Outcome outcome = fetch->get(QUrl(url), limits, &body);
    // Aborts come from exit() and are not logged. The address is printed without its user info.
    if (outcome != HttpFetch::FO_OK && outcome != HttpFetch::FO_ABORTED)
        std::printf("update check: %s: %s\n", qPrintable(QUrl(url).toDisplayString(QUrl::RemoveUserInfo)),
                    qPrintable(fetch->errorText()));
    return outcome == HttpFetch::FO_OK;
}

bool CheckUpdateThd::parseVersionFile(const QByteArray& data, const QString& keyPrefix, VersionFile& out)
{
    // QSettings reads INI data only from a file, so the body is written to a temporary file. That
    // file is removed when `file` goes out of scope.
    QTemporaryFile file(QDir::tempPath() + "/appInfo-XXXXXX");
    // A partial write or a failed flush makes the whole file unreadable.
    if (!file.open() || file.write(data) != data.size() || !file.flush())
        return false;
    file.close();
    if (!settingsfile::readable(file.fileName()))
        return false;
    const QSettings ini(file.fileName(), QSettings::IniFormat);
    const QString verKey = keyPrefix + "Ver";
    const QString urlKey = keyPrefix + "Url";
    // All three keys are required. For example, prefix "x" needs "xVer", "xUrl" and "introUrl".
    if (!ini.contains(verKey) || !ini.contains(urlKey) || !ini.contains("introUrl"))
        return false;
    out.ver = ini.value(verKey).toString();
    out.url = ini.value(urlKey).toString();
    // A comma-separated INI value yields several addresses.
    out.introUrls = ini.value("introUrl").toStringList();
    return true;
}

bool CheckUpdateThd::parseIntro(const QByteArray& body, QString& intro)
{
    if (!body.startsWith(m_introHead))
        return false;
    QByteArray text = body.mid(m_introHead.size());
    // The text ends at the first zero byte, if any. For example, the head followed by "abc\0xyz"
    // gives "abc".
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    intro = QString::fromUtf8(text);
    return true;
}

bool CheckUpdateThd::readData(const QByteArray& data, QString& ver)
{
    VersionFile file;
    if (!parseVersionFile(data, m_keyPrefix, file))
        return false;
    ver = file.ver;
    // The version to beat starts as the program's own. On silent checks a newer skipped version
    // replaces it. For example, own 1.2.0, skipped 1.3.0, server 1.3.0 gives no offer, while
    // server 1.3.1 gives an offer.
    QString beat = QString::fromLatin1(kAppVersion);
    if (m_silent && isNewVersion(m_skippedVer, beat))
        beat = m_skippedVer;
    // Not newer counts as success with no update, with the url and intro left empty.
    if (!isNewVersion(ver, beat)) {
        m_url.clear();
        m_intro.clear();
        return true;
    }
    m_url = file.url;
    // The address goes to the desktop's opener: a web page and nothing else.
    if (!m_url.isEmpty() && !HttpFetch::isWebAddress(QUrl(m_url))) {
        std::printf("update check: the download address is not an http or https address\n");
        m_url.clear();
        return false;
    }
    // The change log is chosen from introUrls by the request's language, using the server version
    // plus "_" as part of the name.
    return readIntro(file.introUrls, ver + "_");
}

// Compares dot-separated parts numerically from the left, and the first difference decides. For
// example, "1.10" versus "1.9" is true, and "1.2.1" versus "1.2" is true because a still has a
// part when b has run out. Equal versions are false.
bool CheckUpdateThd::isNewVersion(const QString& a, const QString& b)
{
    const QStringList pa = a.split('.', Qt::KeepEmptyParts);
    const QStringList pb = b.split('.', Qt::KeepEmptyParts);
    for (int i = 0; i < pa.size(); ++i) {
        if (i >= pb.size())
            return true;
        const qlonglong x = pa[i].toLongLong(); // no number: 0
        const qlonglong y = pb[i].toLongLong();
        if (x != y)
            return x > y;
    }
    return false;
}

bool CheckUpdateThd::readIntro(const QStringList& urls, const QString& prefix)
{
    const QString url = Utils::matchLanStr(urls, "Quendralix_" + prefix, m_language, ".intro");
    // No matching change-log address makes the check fail.
    if (url.isEmpty())
        return false;
    QByteArray body;
    if (!download(url, body))
        return false;
    // The change log goes into m_intro, which check() copies into the result.
    return parseIntro(body, m_intro);
}
