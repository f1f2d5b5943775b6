/*
 * Chooses the server base URL by probing each configured host on its own thread with a GET of base
 * plus "hello". The first probe to succeed decides, and the other probes are stopped. When every
 * probe fails, or no host is configured, every URL becomes "error". Callers block in getAndWait()
 * on the condition variable until a decision is made. s_ready is published last in the
 * constructor, so wakeWaiters() and stopProbes() only reach a manager that is fully built.
 */
#include "UrlMgr.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrl>

#include "DeploySettings.h"
#include "HttpFetch.h"

namespace {

std::atomic<int> g_probeTimeout{10000};

const char* const kBasePath = "/3dapp/public/Quendralix/";

} // namespace

std::atomic<UrlMgr*> UrlMgr::s_ready{nullptr};

SpeedTestThd::SpeedTestThd(QString serverUrl, int timeoutMs)
    : m_serverUrl(serverUrl), m_helloUrl(serverUrl + "hello"), m_timeout(timeoutMs)
{
}

SpeedTestThd::~SpeedTestThd()
{
    stop();
    wait();
}

// The flag is set before the lock. run() checks it under the same lock before publishing its
// fetch, so a stop that comes before the fetch exists still ends the probe.
void SpeedTestThd::stop()
{
    m_stopped = true;
    QMutexLocker lock(&m_fetchMutex);
    if (m_fetch)
        m_fetch->abort();
}

void SpeedTestThd::run()
{
    // The fetch is made inside run(), so it belongs to the probe thread, the one that calls get().
    HttpFetch fetch;
    {
        QMutexLocker lock(&m_fetchMutex);
        if (m_stopped)
            return;
        m_fetch = &fetch;
    }
    FetchLimits limits;
    limits.idleMs = m_timeout;
    limits.totalMs = m_timeout;
    limits.maxBytes = -1; // the body is dropped; the time-out bounds it
    const bool ok = fetch.get(QUrl(m_helloUrl), limits, nullptr) == HttpFetch::FO_OK;
    {
        QMutexLocker lock(&m_fetchMutex);
        m_fetch = nullptr;
    }
    // An empty string reports failure. A stopped probe emits nothing, so it is not counted as a
    // failure.
    if (!m_stopped)
        emit testFinished(ok ? m_serverUrl : QString());
}

UrlMgr::UrlMgr()
{
    // Made by whichever worker thread asks first; results are taken on the
    // probe threads under the lock, so the manager needs no event loop.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    const DeploySettings deploy = DeploySettings::read();
    const int timeout = g_probeTimeout;
    // Ports 80 and 20080 are used only when the host gives none.
    for (const auto& host : {std::make_pair(deploy.updateHost1, 80), std::make_pair(deploy.updateHost2, 20080)}) {
        const QString base = baseOf(host.first, host.second);
        if (!base.isEmpty())
            m_testThds.push_back(new SpeedTestThd(base, timeout));
    }
    for (SpeedTestThd* t : m_testThds) t->moveToThread(thread());
    if (m_testThds.empty()) {
        QMutexLocker lock(&m_mutex);
        // decide() expects the lock to be held.
        decide(QString()); // nothing configured: no contact at all
    } else {
        startTest();
    }
    s_ready = this;
}

UrlMgr::~UrlMgr()
{
    s_ready = nullptr;
    for (SpeedTestThd* t : m_testThds) delete t; // stops and waits
}

void UrlMgr::startTest()
{
    for (SpeedTestThd* t : m_testThds) {
        // Direct, so the slot runs on the probe thread under m_mutex and needs no event loop here.
        connect(t, &SpeedTestThd::testFinished, this, &UrlMgr::onTestFinished, Qt::DirectConnection);
        t->start(QThread::InheritPriority);
    }
}

void UrlMgr::onTestFinished(QString serverUrl)
{
    QMutexLocker lock(&m_mutex);
    // URL_BASE is non-empty after either decision, whether it is a base or "error".
    if (!m_urls[URL_BASE].isEmpty())
        return; // decided already: a later answer changes nothing
    if (!serverUrl.isEmpty()) {
        for (SpeedTestThd* t : m_testThds) {
            if (t->m_serverUrl != serverUrl)
                t->stop();
        }
        decide(serverUrl);
        return;
    }
    // With two probes, the second failure decides "error".
    if (++m_failCount >= int(m_testThds.size()))
        decide(QString());
}

void UrlMgr::decide(const QString& base)
{
    if (base.isEmpty()) {
        for (QString& url : m_urls) url = QStringLiteral("error");
    } else {
        m_urls[URL_BASE] = base;
        m_urls[URL_AD_INFO] = base + "adInfo";
        m_urls[URL_FIRMWARE_INFO] = base + "firmwareInfo";
        m_urls[URL_APP_INFO] = base + "appInfo";
    }
    // Waiters in getAndWait re-check their URL, which is now non-empty.
    m_decided.wakeAll();
    emit urlSetted();
}

QString UrlMgr::getAndWait(UrlId id, const std::atomic<bool>* cancel)
{
    UrlMgr* m = Singleton<UrlMgr>::instance();
    QMutexLocker lock(&m->m_mutex);
    // The loop covers spurious wakeups. The cancel flag is checked on each wake, so wakeWaiters()
    // lets a cancelled caller return an empty string.
    while (m->m_urls[id].isEmpty()) {
        if (cancel && cancel->load())
            return QString();
        m->m_decided.wait(&m->m_mutex);
    }
    return m->m_urls[id];
}

void UrlMgr::wakeWaiters()
{
    if (UrlMgr* m = s_ready.load()) {
        QMutexLocker lock(&m->m_mutex);
        m->m_decided.wakeAll();
    }
}

bool UrlMgr::stopProbes(int ms)
{
    UrlMgr* m = s_ready.load();
    if (!m)
        return true;
    // One deadline is shared by all waits, so the whole call takes about ms at most.
    QDeadlineTimer deadline(ms);
    for (SpeedTestThd* t : m->m_testThds) t->stop();
    bool ended = true;
    // wait() is written first so that every thread is waited on even after one has timed out.
    for (SpeedTestThd* t : m->m_testThds) ended = t->wait(deadline) && ended;
    return ended;
}

QString UrlMgr::baseOf(const QString& host, int defaultPort)
{
    if (host.isEmpty())
        return QString();
    QUrl url(QStringLiteral("http://") + host);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || !url.userInfo().isEmpty())
        return QString();
    if (url.port() < 0 && defaultPort != 80)
        url.setPort(defaultPort);
    url.setPath(QString::fromLatin1(kBasePath));
    return url.toString();
}

// The constructor reads this value, so it only affects a manager made afterwards.
void UrlMgr::setProbeTimeout(int ms)
{
    g_probeTimeout = ms;
}
