#pragma once

// The update tests' server: a loopback update server offering a version with
// change logs per language.

#include <QStringList>

#include "CheckUpdateThd.h"
#include "HttpTestServer.h"
#include "OnlineTestKit.h"

namespace updatetest {

inline const QByteArray kBase = "/3dapp/public/Quendralix/";

inline QByteArray intro(const QByteArray& text)
{
    return CheckUpdateThd::m_introHead + text;
}

// An update server offering `ver` with change logs for the given languages
// (their text: "log <language>").
struct UpdateServer {
    apptest::HttpTestServer http;
    explicit UpdateServer(const QByteArray& ver = "1.2.4", const QStringList& languages = {"en_US", "de_DE"},
                          const QByteArray& prefix = "mac64")
    {
        http.route(-1, kBase + "hello", apptest::httpBody("hi"));
        QStringList urls;
        for (const QString& lan : languages) {
            const QByteArray path = "/intro/Quendralix_" + ver + "_" + lan.toUtf8() + ".intro";
            http.route(-1, path, apptest::httpBody(intro("log " + lan.toUtf8())));
            urls << http.url(0, path);
        }
        appInfo(prefix + "Ver=" + ver + "\n" + prefix + "Url=" + http.url(0, "/get/Quendralix.dmg").toUtf8() +
                "\nintroUrl=" + urls.join(", ").toUtf8() + "\n");
    }
    void appInfo(const QByteArray& text, int delayMs = 0)
    {
        http.route(-1, kBase + "appInfo", apptest::httpBody(text, delayMs));
    }
    QByteArray deploy(const QString& extra = QString()) const
    {
        return onlinetest::updateHosts(http.host(0), QString(), extra);
    }
};

} // namespace updatetest
