#pragma once

// The choice of the update server. The first online service that asks for an
// address makes the manager, which probes every configured server at once
// (one SpeedTestThd each); the first server to answer gives the base of every
// address for the rest of the run. When none answers (or none is configured:
// then nothing is contacted at all) every address reads "error", and each
// download from it fails at once.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <vector>

#include "Singleton.h"

class HttpFetch;

enum UrlId {
    URL_BASE = 0,
    URL_AD_INFO = 1,       // base + "adInfo"
    URL_APP_INFO = 2,      // base + "appInfo"
    URL_FIRMWARE_INFO = 3, // base + "firmwareInfo"
};

// Probes one server: GET base + "hello"; any answer without an error counts.
class SpeedTestThd : public QThread {
    Q_OBJECT
public:
    SpeedTestThd(QString serverUrl, int timeoutMs);
    ~SpeedTestThd() override;

    // Any thread: ends the probe at once; it then reports nothing.
    void stop();

    QString m_serverUrl;
    QString m_helloUrl;

signals:
    // The base on success, an empty text on failure; not emitted once stopped.
    void testFinished(QString serverUrl);

protected:
    void run() override;

private:
    int m_timeout;
    std::atomic<bool> m_stopped{false};
    QMutex m_fetchMutex;
    HttpFetch* m_fetch = nullptr; // while run() probes
};

class UrlMgr : public QObject {
    Q_OBJECT
public:
    // The bases of the deployment's update hosts, first then second.
    UrlMgr();
    // Test resets only: the probes are stopped and waited for.
    ~UrlMgr() override;

    void startTest();

    // The address, once decided: a full address or "error". Waits for the
    // decision (at most about the probe time-out). A set `cancel`, followed by
    // wakeWaiters(), ends the wait early with an empty text. Never call it on
    // the GUI thread.
    static QString getAndWait(UrlId id, const std::atomic<bool>* cancel = nullptr);
    // Wakes every waiting caller, so that those whose cancel flag is set return.
    static void wakeWaiters();
    // Stops the probes of the manager, if one was made, and waits at most `ms`
    // for their threads; whether they ended. The close of the program calls it.
    static bool stopProbes(int ms);

    // "http://" + host + "/3dapp/public/Quendralix/", with the default port
    // when the host gives none; empty for an unusable host.
    static QString baseOf(const QString& host, int defaultPort);

    // Test seam: the probe time-out for managers made from now on (10000 ms).
    static void setProbeTimeout(int ms);

    int m_failCount = 0;
    std::vector<SpeedTestThd*> m_testThds;
    QString m_urls[4];

public slots:
    void onTestFinished(QString serverUrl);

signals:
    void urlSetted();

private:
    void decide(const QString& base); // under m_mutex; empty: failed

    QMutex m_mutex; // guards m_urls, m_failCount and the decision
    QWaitCondition m_decided;
    static std::atomic<UrlMgr*> s_ready;
};
