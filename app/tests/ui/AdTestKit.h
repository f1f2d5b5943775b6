#pragma once

// The advertisement tests' server and files: a loopback update server with a
// description and its pictures, and the local copy as an earlier cycle left it.

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

#include <unistd.h>

#include "AdMgr.h"
#include "HttpTestServer.h"
#include "OnlineTestKit.h"
#include "PathMgr.h"

namespace adtest {

inline QByteArray png(int w, int h, QColor color)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return out;
}

// A picture that looks like an advertisement: a gradient and a line of text.
inline QByteArray adPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 90, 170));
    g.setColorAt(1, QColor(200, 60, 80));
    p.fillRect(img.rect(), g);
    QFont f = p.font();
    f.setPixelSize(qMax(8, h / 8));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, "Spring resin week");
    p.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return out;
}

inline QString isoDays(int days)
{
    return QDateTime::currentDateTime().addDays(days).toString(Qt::ISODate);
}

struct Item {
    int id;
    QString link;        // url_en_US
    QByteArray picture;  // path of img_en_US on the server
    bool canDisable = true;
    qint64 interval = 3600;
    QStringList extra;   // more key=value lines
};

// A description in the server's form; picture addresses on listener 0.
inline QByteArray description(const apptest::HttpTestServer& http, const QString& updateTime,
                              const QList<Item>& items, const QString& version = "2.0")
{
    QByteArray out = "version=" + version.toUtf8() + "\nupdateTime=" + updateTime.toUtf8() +
                     "\nitemCount=" + QByteArray::number(items.size()) + "\n";
    for (int i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        out += "\n[item" + QByteArray::number(i) + "]\nid=" + QByteArray::number(it.id) + "\nbeginTime=" +
               isoDays(-30).toUtf8() + "\nendTime=" + isoDays(30).toUtf8() + "\nshowInterval=" +
               QByteArray::number(it.interval) + "\ncanDisable=" + (it.canDisable ? "true" : "false") +
               "\nurl_en_US=" + it.link.toUtf8() + "\nimg_en_US=" + http.url(0, it.picture).toUtf8() + "\n";
        for (const QString& e : it.extra) out += e.toUtf8() + "\n";
    }
    return out;
}

// The update server of the advertisements.
struct AdServer {
    apptest::HttpTestServer http;
    AdServer() { http.route(-1, "/3dapp/public/Quendralix/hello", apptest::httpBody("hi")); }
    void info(const QByteArray& text, int delayMs = 0)
    {
        http.route(-1, "/3dapp/public/Quendralix/adInfo", apptest::httpBody(text, delayMs));
    }
    void picture(const QByteArray& path, const QByteArray& bytes) { http.route(-1, path, apptest::httpBody(bytes)); }
    QByteArray deploy() const { return onlinetest::updateHosts(http.host(0), QString()); }
    int infoRequests() const { return http.count("/3dapp/public/Quendralix/adInfo"); }
};

inline QString adDir()
{
    return Singleton<PathMgr>::instance()->m_adDir;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Every file of the advertisement folder with its bytes.
inline QMap<QString, QByteArray> folderContents()
{
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(adDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        out.insert(name, readFile(adDir() + "/" + name));
    return out;
}

// Test seams for one test: short waits, a semaphore of this process.
struct AdTiming {
    explicit AdTiming(int showWindowMs = 1000, qint64 maxImageBytes = 8 << 20)
    {
        AdMgr::Timing t;
        t.idleMs = 2000;
        t.totalMs = 5000;
        t.showWindowMs = showWindowMs;
        t.maxImageBytes = maxImageBytes;
        AdMgr::setTiming(t);
        AdMgr::setSemaphoreKey(QString("QJ2copyADFiles-test-%1").arg(getpid()));
    }
    ~AdTiming()
    {
        AdMgr::setTiming(AdMgr::Timing());
        AdMgr::setSemaphoreKey("QJ2copyADFiles");
        AdMgr::setCopyHook(nullptr);
    }
};

// Waits for the manager's thread to end `n` cycles.
inline bool waitCycles(AdMgr* m, int n, int ms = 10000)
{
    return onlinetest::waitUntil([&] { return m->m_cyclesDone.load() >= n; }, ms);
}

} // namespace adtest
