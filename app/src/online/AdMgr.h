#pragma once

// The advertisements: at the main window's request (after its first show) one
// advertisement may be shown from the local copy; then a thread fetches the
// description from the update server at once and every hour, downloads its
// pictures and replaces the local copy whole. A fresh copy that is ready
// within a second of the request is shown then. Downloads are bounded in
// time and size, picture names are made safe for the local folder, and only
// web links are ever opened.

#include <QDateTime>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <list>
#include <vector>

#include "AdItem.h"
#include "Singleton.h"
#include "WaitEvent.h"

class AdDlg;
class HttpFetch;
class QFile;
class QSettings;
class QTemporaryFile;

class AdMgr : public QThread, public Singleton<AdMgr> {
    Q_OBJECT
public:
    struct Timing {
        int cycleMs = 3600000;               // between two fetches
        int showWindowMs = 1000;             // a fresh copy is shown this soon after the request
        int idleMs = 10000;                  // a download without a byte for this long fails
        int totalMs = 120000;                // a download longer than this fails
        qint64 maxInfoBytes = 1 << 20;       // the description
        qint64 maxImageBytes = 8 << 20;      // one picture
        qint64 maxCycleImageBytes = 64 << 20; // every picture of one description
    };
    // Test seams: the waits and limits, the name of the system semaphore that
    // keeps two running programs from copying at once, and a call made before
    // each file is copied into the new local copy (its folder and file name).
    static void setTiming(const Timing& timing);
    static void setSemaphoreKey(const QString& key);
    static void setCopyHook(std::function<void(const QString& folder, const QString& name)> hook);

    AdMgr();
    // Test resets only: ends the thread first.
    ~AdMgr() override;

    // The request of the main window after its first show (GUI thread).
    Q_INVOKABLE void doProcess(AdDlg* adDlg);
    // Ends the thread; waits at most `timeout` ms (-1: until it ended);
    // whether it ended.
    bool exit(int timeout);

    // GUI thread: the local copy and the item to show (-1: none).
    void readAdInfo();
    int getShowItem() const;

    // The thread's steps, public for the tests.
    bool downloadFile(QFile& file, const QString& url, qint64 maxBytes);
    bool downloadImgs(QStringList& names, std::list<QTemporaryFile>& files, QSettings& info);
    static bool copyFiles(QStringList& names, std::list<QTemporaryFile>& files, QFile& info);
    // "<index>_<last part of the address>", reduced to a name that is safe
    // in the advertisement folder.
    static QString pictureName(int index, const QString& address);
    // The indexes of the groups "item<i>" of a description with i < itemCount,
    // in order: never more than the file holds.
    static QList<int> itemIndexes(const QSettings& info);

    QDateTime m_updateTime;     // "updateTime" of the last local copy read
    std::vector<AdItem> m_items;
    WaitEvent m_event{true};
    qint64 m_startMs = 0;
    QPointer<AdDlg> m_pendingDlg;
    std::atomic<bool> m_exit{false};
    std::atomic<int> m_cyclesDone{0}; // fetch cycles ended, whatever their outcome

protected:
    void run() override;

private:
    Q_INVOKABLE void onDownloadReady();
    void cycle();

    Timing m_timing;
    bool m_started = false;
    QDateTime m_copiedTime; // "updateTime" of the last copy this thread wrote
    QMutex m_mutex;         // guards m_updateTime against the thread, and m_fetch
    HttpFetch* m_fetch = nullptr;
};
