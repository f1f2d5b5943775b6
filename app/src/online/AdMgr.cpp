/*
 * Keeps a local copy of the advertisement description and its pictures fresh, and shows one item
 * from it. doProcess runs on the GUI thread: it reads the copy, shows the least recently shown
 * eligible item or keeps the dialog pending, and starts the thread once. run() loops on m_event or
 * cycleMs, calling cycle each time. A cycle fetches a newer 2.x description, downloads its
 * pictures under safe names and swaps in a new folder under a system semaphore. It then queues
 * onDownloadReady, which shows a pending dialog if still within showWindowMs. m_mutex guards
 * m_updateTime and m_fetch between the threads, and m_exit is atomic.
 */
#include "AdMgr.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include "AdDlg.h"
#include "AppUtils.h"
#include "ConfigMgr.h"
#include "HttpFetch.h"
#include "PathMgr.h"
#include "SettingsFile.h"
#include "UrlMgr.h"

namespace {

// One mutex guards the three test seams, which both threads read.
QMutex g_seamMutex;
AdMgr::Timing g_timing;
// All running programs share this semaphore name, so their copies never overlap.
QString g_semaphoreKey = QStringLiteral("QJ2copyADFiles");
std::function<void(const QString&, const QString&)> g_copyHook;

QString semaphoreKey()
{
    QMutexLocker lock(&g_seamMutex);
    return g_semaphoreKey;
}

// An INI file read through a private copy: Qt caches settings files by
// name, and a file replaced within the same moment could be read stale.
class IniCopy {
public:
    // Fails on a read error, a short write, a file settingsfile::readable rejects, or a QSettings
    // error.
    bool open(const QString& path)
    {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly) || !m_file.open())
            return false;
        const QByteArray bytes = in.readAll();
        if (m_file.write(bytes) != bytes.size() || !m_file.flush())
            return false;
        m_file.close();
        if (!settingsfile::readable(m_file.fileName()))
            return false;
        m_ini.reset(new QSettings(m_file.fileName(), QSettings::IniFormat));
        return m_ini->status() == QSettings::NoError;
    }
    QSettings& operator*() { return *m_ini; }
    QSettings* operator->() { return m_ini.get(); }

private:
    // Each IniCopy gets a unique temporary name, and the file is deleted with the object.
    QTemporaryFile m_file{QDir::tempPath() + "/adInfo-XXXXXX"};
    std::unique_ptr<QSettings> m_ini;
};

bool removeFolder(const QString& path)
{
    // A folder that does not exist counts as removed.
    return !QFileInfo::exists(path) || QDir(path).removeRecursively();
}

} // namespace

void AdMgr::setTiming(const Timing& timing)
{
    QMutexLocker lock(&g_seamMutex);
    g_timing = timing;
}

void AdMgr::setSemaphoreKey(const QString& key)
{
    QMutexLocker lock(&g_seamMutex);
    g_semaphoreKey = key;
}

void AdMgr::setCopyHook(std::function<void(const QString&, const QString&)> hook)
{
    QMutexLocker lock(&g_seamMutex);
    g_copyHook = std::move(hook);
}

AdMgr::AdMgr()
{
    {
        QMutexLocker lock(&g_seamMutex);
        // The timing is copied once, so setTiming after construction does not change this
        // instance.
        m_timing = g_timing;
    }
    // The request comes as a queued call naming the type "AdDlg*".
    qRegisterMetaType<AdDlg*>("AdDlg*");
}

AdMgr::~AdMgr()
{
    // With -1 the wait has no limit.
    exit(-1);
}

void AdMgr::doProcess(AdDlg* adDlg)
{
    // This start time anchors the showWindowMs check in onDownloadReady.
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    readAdInfo();
    const int i = getShowItem();
    // When nothing is shown, the dialog waits in a QPointer, which becomes null if the dialog is
    // destroyed.
    if (i < 0)
        m_pendingDlg = adDlg;
    else if (adDlg)
        adDlg->exec(m_items[size_t(i)]);
    // Only the first request starts the thread; later ones only re-read and show.
    if (!m_started) {
        m_started = true;
        start(QThread::InheritPriority);
    }
}

bool AdMgr::exit(int timeout)
{
    m_exit = true;
    // Setting the event wakes run's wait. The abort is done under the mutex so run cannot clear
    // m_fetch meanwhile, and wakeWaiters frees UrlMgr::getAndWait.
    m_event.set(true);
    {
        QMutexLocker lock(&m_mutex);
        if (m_fetch)
            m_fetch->abort();
    }
    UrlMgr::wakeWaiters();
    return timeout < 0 ? wait() : wait(unsigned(timeout));
}

QList<int> AdMgr::itemIndexes(const QSettings& info)
{
    const qlonglong count = info.value("itemCount").toLongLong();
    // The pattern allows no leading zeros and at most nine digits, so every index fits an int. For
    // example, with itemCount 3 and groups item0, item2, item5 and item01, the result is [0, 2].
    static const QRegularExpression form(QStringLiteral("^item(0|[1-9][0-9]{0,8})$"));
    QList<int> out;
    for (const QString& group : info.childGroups()) {
        const QRegularExpressionMatch m = form.match(group);
        // The comparison uses 64-bit values, so a negative or missing count yields no items.
        if (m.hasMatch() && m.captured(1).toLongLong() < count)
            out << m.captured(1).toInt();
    }
    std::sort(out.begin(), out.end());
    return out;
}

void AdMgr::readAdInfo()
{
    // Every reading replaces the items: a fresh copy is read whole.
    m_items.clear();
    IniCopy ini;
    if (!ini.open(Utils::joinPath(Singleton<PathMgr>::instance()->m_adDir, "adInfo")))
        return;
    // Any other version leaves m_items empty.
    if (!ini->value("version").toString().startsWith("2."))
        return;
    {
        QMutexLocker lock(&m_mutex);
        // cycle reads m_updateTime from the thread, hence the lock.
        m_updateTime = ini->value("updateTime").toDateTime();
    }
    for (int i : itemIndexes(*ini)) {
        ini->beginGroup(QString("item%1").arg(i));
        AdItem item;
        item.id = ini->value("id").toInt();
        item.beginTime = ini->value("beginTime").toDateTime();
        item.endTime = ini->value("endTime").toDateTime();
        item.showInterval = ini->value("showInterval").toLongLong();
        item.canDisable = ini->value("canDisable").toBool();
        // Every url_ and img_ key is kept, whatever its language.
        for (const QString& key : ini->childKeys()) {
            if (key.startsWith("url_"))
                item.urls.insert(key, ini->value(key).toString());
            else if (key.startsWith("img_"))
                item.imgs.insert(key, ini->value(key).toString());
        }
        ini->endGroup();
        m_items.push_back(item);
    }
}

int AdMgr::getShowItem() const
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    const QDateTime now = QDateTime::currentDateTime();
    int best = -1;
    QDateTime bestTime;
    for (size_t j = 0; j < m_items.size(); ++j) {
        const AdItem& item = m_items[j];
        if (cfg->m_disabledList.contains(item.id))
            continue;
        if (!(item.beginTime <= now && now <= item.endTime))
            continue;
        const auto shown = cfg->m_lastShowTimeMap.constFind(item.id);
        if (shown != cfg->m_lastShowTimeMap.constEnd() && shown->secsTo(now) < item.showInterval)
            continue;
        QString url;
        QString img;
        if (!AdDlg::matchLanLoc(item, url, img))
            continue;
        // An item never shown counts as shown at epoch 0. The oldest show wins, and on ties the
        // strict < keeps the earlier index.
        const QDateTime key =
            shown != cfg->m_lastShowTimeMap.constEnd() ? *shown : QDateTime::fromMSecsSinceEpoch(0);
        if (best < 0 || key < bestTime) {
            best = int(j);
            bestTime = key;
        }
    }
    return best;
}

void AdMgr::onDownloadReady()
{
    // There is work only when doProcess found nothing to show and the dialog still exists.
    if (!m_pendingDlg)
        return;
    readAdInfo();
    const int i = getShowItem();
    // For example, with the default 1000 ms, a copy ready 800 ms after the request is shown, while
    // one ready after 1500 ms is not.
    if (i >= 0 && QDateTime::currentMSecsSinceEpoch() - m_startMs <= m_timing.showWindowMs)
        m_pendingDlg->exec(m_items[size_t(i)]);
}

void AdMgr::run()
{
    // The fetcher lives on run's stack. It is published under the mutex so exit can abort it, and
    // unpublished before it is destroyed.
    HttpFetch fetch;
    {
        QMutexLocker lock(&m_mutex);
        // If exit came before the thread began, no fetch is made.
        if (m_exit)
            return;
        m_fetch = &fetch;
    }
    while (!m_exit) {
        // A wake by the event clears it again; a timeout leaves it as it is.
        if (m_event.waitTrue(ulong(m_timing.cycleMs)))
            m_event.set(false);
        if (m_exit)
            break;
        cycle();
        ++m_cyclesDone;
    }
    QMutexLocker lock(&m_mutex);
    m_fetch = nullptr;
}

void AdMgr::cycle()
{
    // Passing m_exit lets exit end this wait.
    const QString url = UrlMgr::getAndWait(URL_AD_INFO, &m_exit);
    if (m_exit)
        return;
    // A fresh name per cycle: Qt's settings cache never sees an older file.
    QTemporaryFile download(Utils::joinPath(Singleton<PathMgr>::instance()->m_tempDir, "adInfo-XXXXXX"));
    if (!download.open())
        return;
    // Opening only creates a file with a unique name. It is closed so QFile can rewrite it, and it
    // is deleted when this cycle returns.
    download.close();
    QFile info(download.fileName());
    if (!downloadFile(info, url, m_timing.maxInfoBytes) || !settingsfile::readable(info.fileName()))
        return;
    std::unique_ptr<QSettings> ini(new QSettings(info.fileName(), QSettings::IniFormat));
    if (ini->status() != QSettings::NoError || !ini->value("version").toString().startsWith("2."))
        return;
    const QDateTime time = ini->value("updateTime").toDateTime();
    {
        QMutexLocker lock(&m_mutex);
        // A description no newer than the local copy already read is dropped.
        if (m_updateTime.isValid() && time <= m_updateTime)
            return;
    }
    // A copy this thread wrote and nobody read yet is not fetched again.
    if (m_copiedTime.isValid() && time <= m_copiedTime)
        return;
    QStringList names;
    std::list<QTemporaryFile> files;
    if (!downloadImgs(names, files, *ini))
        return;
    // downloadImgs has already synced the rewritten names, so the file is released before copying.
    ini.reset();
    if (m_exit || !copyFiles(names, files, info))
        return;
    m_copiedTime = time;
    // The queued call runs in the thread AdMgr belongs to, not in run()'s thread.
    QMetaObject::invokeMethod(this, "onDownloadReady", Qt::QueuedConnection);
}

bool AdMgr::downloadFile(QFile& file, const QString& url, qint64 maxBytes)
{
    HttpFetch* fetch;
    {
        QMutexLocker lock(&m_mutex);
        fetch = m_fetch;
    }
    const QUrl address(url);
    // Without a running fetcher, or for an address that is not a web address, nothing is
    // downloaded.
    if (!fetch || !HttpFetch::isWebAddress(address))
        return false; // "error": no server
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    FetchLimits limits;
    limits.idleMs = m_timing.idleMs;
    limits.totalMs = m_timing.totalMs;
    limits.maxBytes = maxBytes;
    const HttpFetch::Outcome outcome = fetch->get(address, limits, nullptr, &file);
    // Success needs an OK outcome, a non-empty file and a successful flush.
    const bool ok = outcome == HttpFetch::FO_OK && file.size() > 0 && file.flush();
    file.close();
    // An abort by exit is not reported.
    if (outcome != HttpFetch::FO_OK && outcome != HttpFetch::FO_ABORTED)
        std::printf("advertisements: %s: %s\n", qPrintable(address.toDisplayString(QUrl::RemoveUserInfo)),
                    qPrintable(fetch->errorText()));
    return ok;
}

QString AdMgr::pictureName(int index, const QString& address)
{
    QString name = QUrl(address).fileName();
    // Letters, digits, "-", "_" and inner dots; nothing that names a folder.
    for (QChar& c : name) {
        // QUrl::fileName decodes the name, so an address ending in "pic%201.png" with index 3
        // becomes "3_pic_1.png". Leading dots are then replaced, so no hidden name or ".."
        // remains.
        if (!(c.isLetterOrNumber() || c == '-' || c == '_' || c == '.') || c.unicode() > 0x7e)
            c = '_';
    }
    while (name.startsWith('.')) name[0] = '_';
    // The last 64 characters are kept, so the extension survives.
    if (name.size() > 64)
        name = name.right(64);
    if (name.isEmpty())
        name = QStringLiteral("img");
    return QString("%1_%2").arg(index).arg(name);
}

bool AdMgr::downloadImgs(QStringList& names, std::list<QTemporaryFile>& files, QSettings& info)
{
    const QString temp = Singleton<PathMgr>::instance()->m_tempDir;
    qint64 total = 0;
    for (int i : itemIndexes(info)) {
        info.beginGroup(QString("item%1").arg(i));
        const QStringList keys = info.childKeys();
        for (const QString& key : keys) {
            if (!key.startsWith("img_"))
                continue;
            const QString address = info.value(key).toString();
            const QString plain = pictureName(i, address);
            QString name = plain;
            // Two pictures whose addresses end alike keep their own files.
            for (int n = 2; names.contains(name); ++n) {
                // For example, a second "1_a.png" becomes "1_a-2.png", and a second "1_img"
                // without a dot becomes "1_img-2".
                const int dot = plain.lastIndexOf('.');
                name = dot > plain.indexOf('_') ? plain.left(dot) + QString("-%1").arg(n) + plain.mid(dot)
                                                : plain + QString("-%1").arg(n);
            }
            // std::list keeps earlier files in place as more are added, and its order matches
            // names.
            files.emplace_back(Utils::joinPath(temp, "adImg-XXXXXX"));
            QTemporaryFile& file = files.back();
            if (!file.open()) {
                info.endGroup();
                return false;
            }
            file.close();
            QFile out(file.fileName());
            if (!downloadFile(out, address, m_timing.maxImageBytes)) {
                info.endGroup();
                return false;
            }
            total += out.size();
            // The total covers every picture of the cycle; going over drops the whole cycle.
            if (total > m_timing.maxCycleImageBytes) {
                std::printf("advertisements: the pictures exceed %lld bytes\n", m_timing.maxCycleImageBytes);
                info.endGroup();
                return false;
            }
            names << name;
            // The description copied into the folder then names the local file instead of the
            // address.
            info.setValue(key, name);
        }
        info.endGroup();
    }
    // This writes the rewritten keys to the downloaded file that copyFiles copies.
    info.sync();
    return info.status() == QSettings::NoError;
}

bool AdMgr::copyFiles(QStringList& names, std::list<QTemporaryFile>& files, QFile& info)
{
    // With an initial count of 1 the semaphore works as a lock across programs. Release frees it
    // on every return below.
    QSystemSemaphore semaphore(semaphoreKey(), 1, QSystemSemaphore::Open);
    if (!semaphore.acquire())
        return false;
    struct Release {
        QSystemSemaphore& s;
        ~Release() { s.release(); }
    } release{semaphore};

    // The staging and set-aside folders are siblings of the advertisement folder, in the same
    // parent.
    const QString adDir = Singleton<PathMgr>::instance()->m_adDir;
    const QFileInfo where(adDir);
    const QString parent = where.absolutePath();
    const QString base = where.fileName();
    // Left-overs of a copy that was cut short (no other copy runs now).
    for (const QString& old : QDir(parent).entryList({base + ".new-*", base + ".old-*"}, QDir::AllEntries | QDir::Hidden))
        removeFolder(Utils::joinPath(parent, old));

    // The new copy is written whole beside the old one, then swapped in.
    QTemporaryDir staging(Utils::joinPath(parent, base + ".new-XXXXXX"));
    if (!staging.isValid())
        return false;
    std::function<void(const QString&, const QString&)> hook;
    {
        QMutexLocker lock(&g_seamMutex);
        hook = g_copyHook;
    }
    // The hook sees the staging folder and the file name before each copy.
    auto copy = [&](const QString& from, const QString& name) {
        if (hook)
            hook(staging.path(), name);
        return QFile::copy(from, Utils::joinPath(staging.path(), name));
    };
    if (!copy(info.fileName(), "adInfo"))
        return false;
    auto file = files.begin();
    for (const QString& name : names) {
        // names and files advance together; fewer files than names fails.
        if (file == files.end() || !copy(file->fileName(), name))
            return false;
        ++file;
    }

    const QString aside = Utils::joinPath(parent, base + ".old-" + QString::number(QDateTime::currentMSecsSinceEpoch()));
    const bool hadOld = QFileInfo::exists(adDir);
    // The old folder is moved aside first, and put back if the new one cannot take its place.
    if (hadOld && !QDir().rename(adDir, aside))
        return false;
    if (!QDir().rename(staging.path(), adDir)) {
        if (hadOld)
            QDir().rename(aside, adDir);
        return false;
    }
    // The staging folder is now the advertisement folder, so QTemporaryDir must not delete it.
    staging.setAutoRemove(false);
    // If this removal fails, the next copy's clean-up deletes the leftover.
    removeFolder(aside);
    return true;
}
