#pragma once

// Every user setting, held in memory and kept in the INI file "config" of the
// user folder. The file is read once, when the object is built; afterwards a
// user changes a member and calls the writer of its group, which writes that
// group at once. GUI thread only.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>

#include "DataMgr.h"
#include "Singleton.h"

// The slicing choices of one machine.
struct CfgSlice {
    bool previewAfterSlice = false;
    bool printAfterSlice = false;
    int material = 0;     // resin id (-2 custom) or -1 for a user slicing profile
    QString materialName; // the resin's or the user profile's name
    int solution = 0;     // index into the resin's or profile's solution list
    double customHeight = 0; // layer height with the custom resin, mm
};

// The chosen support solution of one machine.
struct CfgSupportDLP {
    int slnId = 0; // a built-in support solution id, or -1 for a user profile
    QString slnName;
};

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

    // Per machine: slicing and support choices; for all machines: hole,
    // bracket and shell options.
    QMap<int, CfgSlice> m_slice;
    QMap<int, CfgSupportDLP> m_supportDLP;
    CfgMakeHole m_makeHole;
    CfgBracket m_bracket;
    CfgExtractShell m_extractShell;

    // Working copies of the built-in solutions, with the user's edits.
    QHash<int, QHash<int, QVector<SlicePrefDLP>>> m_solutionDLP;
    QHash<int, QHash<int, SupportPref>> m_solutionSupport;

    QSettings m_settings;

    static const char* const kSettingsVersion;

    void initGeneral();
    void initHistory();
    void initAd();
    void initSliceDLP();
    void initSupportDLP();
    void initMakeHole();
    void initBracket();
    void initExtractShell();
    void initSolutionDLP();
    void initSolutionSupport();
    void checkValid();
    void checkResetConfig();

    // Each writes its whole group and flushes the file; false (with the reason
    // printed) when the file could not be written. The members keep their
    // values either way.
    static bool syncGeneral();
    static bool syncHistory();
    static bool syncAd();
    static bool syncSlice(int machineId);
    static bool syncSupportDLP();
    static bool syncMakeHole();
    static bool syncBracket();
    static bool syncExtractShell();
    // Throws std::out_of_range for an index outside the solution list.
    static bool syncSolutionDLP(int machineId, int materialId, int index);
    static bool syncSolutionSupport(int machineId, SupportSlnId id);

    // The working copy of one exposure solution, for reading and changing in
    // place; throws std::out_of_range for an index outside the list.
    static SlicePrefDLP& solutionDLP(int machineId, int materialId, int index);
    // The whole list of a machine and resin (empty for a pair the machine
    // does not offer; it is then kept).
    static QVector<SlicePrefDLP>& solutionDLP(int machineId, int materialId);
    // The working copy of a support solution; an id the machine does not have
    // gets the record defaults.
    static SupportPref& solutionSupport(int machineId, SupportSlnId id);

    // a in the high 16 bits, b in the low ones.
    static int mixedMaterialId(int a, int b);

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
    static bool flush(const QString& group);
    QString m_foundVersion;
};
