#pragma once

// Every user setting, held in memory and kept in the INI file "config" of the
// user folder. The file is read once, when the object is built; afterwards a
// user changes a member and calls the writer of its group, which writes that
// group at once. GUI thread only.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>

#include "Singleton.h"

class ConfigMgr {
public:
    ConfigMgr();

    bool m_noConfigFile = false;   // no settings file when the object was built
    bool m_versionChanged = false; // the file was of another layout (or missing)
    QString m_version;             // always kSettingsVersion

    // "general_"
    QString m_imaginaryVer;
    QString m_language;
    bool m_autoCheckUpdate = false;
    bool m_autoLayout = false;
    bool m_showOpenGLExcept = false;
    float m_overhangThresh = 0;
    int m_fontSize = 0;
    QStringList m_disabledAds;

    // "history"
    QRect m_windowRect;
    QRect m_fileListDlgRect;
    QString m_loadFileDir;
    QStringList m_recentFile;
    int m_connectMode = 0; // 0 USB, 1 network
    QString m_connectUsb;
    QString m_connectIpPort;
    int m_machineId = 0;
    bool m_orthographicView = false;
    bool m_showOutline = false;
    bool m_showSliceOutline = false;
    bool m_showSteepOverhang = false;
    bool m_showSupportPointsOnly = false;
    float m_autoLayoutSpace = 0;
    bool m_autoLayoutCenterHighModel = false;

    // "ad"
    QMap<int, QDateTime> m_lastShowTimeMap;
    QList<int> m_disabledList;

    QSettings m_settings;

    static const char* const kSettingsVersion;

    void initGeneral();
    void initHistory();
    void initAd();
    void checkValid();
    void checkResetConfig();

    // Each writes its whole group and flushes the file; false (with the reason
    // printed) when the file could not be written. The members keep their
    // values either way.
    static bool syncGeneral();
    static bool syncHistory();
    static bool syncAd();

    // The language table's code for the system locale (or for `localeName`).
    static QString defaultLanguage();
    static QString defaultLanguage(const QString& localeName);
    // Font size class 0 to 2 from the first screen's logical dots per inch.
    static int defaultFontSize();
    static int defaultFontSize(qreal logicalDpi);
    // The main window's first geometry, centred in the default screen's
    // available area (or in `available`, with the style's title-bar height
    // and a font size class).
    static QRect defaultWindowRect();
    static QRect defaultWindowRect(const QRect& available, int titleBarHeight, int fontClass);

    static QStringList fromDoubleVec(const QVector<double>& values);
    static QVector<double> toDoubleVec(const QStringList& texts);

private:
    // Keeps a copy of a file of another layout before it is cleared.
    void keepForeignFile(const QString& foreignVersion);
    // Flushes the file and reports whether the store could write it.
    static bool flush(const char* group);
    QString m_foundVersion;
};
