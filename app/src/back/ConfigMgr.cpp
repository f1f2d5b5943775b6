#include "ConfigMgr.h"

#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QVariant>

#include "AppUtils.h"
#include "DataMgr.h"
#include "PathMgr.h"

const char* const ConfigMgr::kSettingsVersion = "1.2.1";

namespace {

// The address a printer with its own wireless access point answers on.
const char* const kDefaultIpPort = "10.10.100.254:8899";

ConfigMgr& cfg()
{
    return *Singleton<ConfigMgr>::instance();
}

// A version text from the file, made safe to stand in a file name.
QString fileNamePart(const QString& text)
{
    QString out;
    for (const QChar c : text.left(32)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        out += plain ? c : QChar('_');
    }
    return out.isEmpty() ? QStringLiteral("unversioned") : out;
}

} // namespace

ConfigMgr::ConfigMgr()
    : m_version(kSettingsVersion),
      m_settings(Utils::joinPath(Singleton<PathMgr>::instance()->m_userDir, "config"), QSettings::IniFormat)
{
    m_noConfigFile = !QFileInfo(m_settings.fileName()).exists();
    m_foundVersion = m_settings.value("version").toString();
    m_versionChanged = m_foundVersion != m_version;
    initGeneral();
    initHistory();
    initAd();
    checkValid();
    checkResetConfig();
}

void ConfigMgr::initGeneral()
{
    m_settings.beginGroup("general_");
    m_imaginaryVer = m_settings.value("imaginaryVer", "1.2.3").toString();
    m_language = m_settings.value("language", defaultLanguage()).toString();
    m_autoLayout = m_settings.value("autoLayout", false).toBool();
    m_autoCheckUpdate = m_settings.value("autoCheckUpdate", true).toBool();
    m_showOpenGLExcept = m_settings.value("showOpenGLExcept", true).toBool();
    m_overhangThresh = m_settings.value("overhangThresh", 45.0f).toFloat();
    m_fontSize = m_settings.value("fontSize", defaultFontSize()).toInt();
    m_disabledAds = m_settings.value("disabledAds", QStringList()).toStringList();
    m_settings.endGroup();
}

void ConfigMgr::initHistory()
{
    m_settings.beginGroup("history");
    m_windowRect = m_settings.value("windowRect", defaultWindowRect()).toRect();
    m_fileListDlgRect = m_settings.value("fileListDlgRect", QRect()).toRect();
    m_loadFileDir = m_settings.value("loadFileDir", Singleton<PathMgr>::instance()->m_documentsDir).toString();
    m_recentFile = m_settings.value("recentFile", QStringList()).toStringList();
    m_connectMode = m_settings.value("connectMode", 0).toInt();
    m_connectUsb = m_settings.value("connectUsb", "Talvick 3D Printer").toString();
    m_connectIpPort = m_settings.value("connectIpPort", kDefaultIpPort).toString();
    m_machineId = m_settings.value("machineId", 1).toInt();
    m_orthographicView = m_settings.value("orthographicView", false).toBool();
    m_showOutline = m_settings.value("showOutline", false).toBool();
    m_showSliceOutline = m_settings.value("showSliceOutline", true).toBool();
    m_showSteepOverhang = m_settings.value("showSteepOverhang", false).toBool();
    m_showSupportPointsOnly = m_settings.value("showSupportPointsOnly", false).toBool();
    m_autoLayoutSpace = m_settings.value("autoLayoutSpace", 2.0f).toFloat();
    m_autoLayoutCenterHighModel = m_settings.value("autoLayoutCenterHighModel", false).toBool();
    m_settings.endGroup();
}

void ConfigMgr::initAd()
{
    m_settings.beginGroup("ad");
    // Keys in text order: of "07" and "7" the first one wins.
    const QVariantMap times = m_settings.value("lastShowTimeMap").toMap();
    m_lastShowTimeMap.clear();
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        const int id = it.key().toInt(nullptr, 10);
        if (!m_lastShowTimeMap.contains(id))
            m_lastShowTimeMap.insert(id, it.value().toDateTime());
    }
    m_disabledList.clear();
    for (const QVariant& v : m_settings.value("disabledList").toList()) m_disabledList.append(v.toInt());
    m_settings.endGroup();
}

void ConfigMgr::checkValid()
{
    const DataMgr* data = Singleton<DataMgr>::instance();
    bool known = false;
    for (const DatLanguage& l : data->m_languages) known = known || l.code == m_language;
    if (!known)
        m_language = defaultLanguage();
    if (m_overhangThresh < 15 || m_overhangThresh > 60)
        m_overhangThresh = 45;
    if (unsigned(m_fontSize) >= 3)
        m_fontSize = defaultFontSize();
    if (unsigned(m_connectMode) >= 2)
        m_connectMode = 0;
    known = false;
    for (const DatMachine& m : data->m_machines) known = known || m.id == m_machineId;
    if (!known)
        m_machineId = DM_VANDREL;
}

void ConfigMgr::checkResetConfig()
{
    if (!m_versionChanged)
        return;
    m_showOpenGLExcept = true;
    m_windowRect = defaultWindowRect();
    m_fileListDlgRect = QRect();
    // Clearing drops every tool setting and edited solution of the old
    // layout: keep the old file beside the new one.
    if (!m_noConfigFile)
        keepForeignFile(m_foundVersion);
    m_settings.clear();
    m_settings.setValue("version", m_version);
    syncGeneral();
    syncHistory();
}

void ConfigMgr::keepForeignFile(const QString& foreignVersion)
{
    const QString file = m_settings.fileName();
    const QString base = file + "-" + fileNamePart(foreignVersion);
    QString kept = base + ".old";
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = QString("%1-%2.old").arg(base).arg(n);
    if (QFile::copy(file, kept))
        std::printf("settings of version \"%s\" kept as %s\n", qPrintable(foreignVersion), qPrintable(kept));
    else
        std::printf("cannot keep the old settings file as %s\n", qPrintable(kept));
    std::fflush(stdout);
}

bool ConfigMgr::flush(const char* group)
{
    QSettings& s = cfg().m_settings;
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    const char* reason = s.status() == QSettings::AccessError ? "the file cannot be written" : "format error";
    std::printf("settings group \"%s\" not saved to %s: %s\n", group, qPrintable(s.fileName()), reason);
    std::fflush(stdout);
    return false;
}

bool ConfigMgr::syncGeneral()
{
    ConfigMgr& c = cfg();
    QSettings& s = c.m_settings;
    s.beginGroup("general_");
    s.setValue("imaginaryVer", c.m_imaginaryVer);
    s.setValue("language", c.m_language);
    s.setValue("autoLayout", c.m_autoLayout);
    s.setValue("autoCheckUpdate", c.m_autoCheckUpdate);
    s.setValue("showOpenGLExcept", c.m_showOpenGLExcept);
    s.setValue("overhangThresh", c.m_overhangThresh);
    s.setValue("fontSize", c.m_fontSize);
    s.setValue("disabledAds", c.m_disabledAds);
    s.endGroup();
    return flush("general_");
}

bool ConfigMgr::syncHistory()
{
    ConfigMgr& c = cfg();
    QSettings& s = c.m_settings;
    s.beginGroup("history");
    s.setValue("windowRect", c.m_windowRect);
    s.setValue("fileListDlgRect", c.m_fileListDlgRect);
    s.setValue("loadFileDir", c.m_loadFileDir);
    s.setValue("recentFile", c.m_recentFile);
    s.setValue("connectMode", c.m_connectMode);
    s.setValue("connectUsb", c.m_connectUsb);
    s.setValue("connectIpPort", c.m_connectIpPort);
    s.setValue("machineId", c.m_machineId);
    s.setValue("orthographicView", c.m_orthographicView);
    s.setValue("showOutline", c.m_showOutline);
    s.setValue("showSliceOutline", c.m_showSliceOutline);
    s.setValue("showSteepOverhang", c.m_showSteepOverhang);
    s.setValue("showSupportPointsOnly", c.m_showSupportPointsOnly);
    s.setValue("autoLayoutSpace", c.m_autoLayoutSpace);
    s.setValue("autoLayoutCenterHighModel", c.m_autoLayoutCenterHighModel);
    s.endGroup();
    return flush("history");
}

bool ConfigMgr::syncAd()
{
    ConfigMgr& c = cfg();
    QSettings& s = c.m_settings;
    QVariantMap times;
    for (auto it = c.m_lastShowTimeMap.cbegin(); it != c.m_lastShowTimeMap.cend(); ++it)
        times.insert(QString::number(it.key()), it.value());
    QVariantList disabled;
    for (int id : qAsConst(c.m_disabledList)) disabled.append(id);
    s.beginGroup("ad");
    s.setValue("lastShowTimeMap", times);
    s.setValue("disabledList", disabled);
    s.endGroup();
    return flush("ad");
}

QString ConfigMgr::defaultLanguage()
{
    return defaultLanguage(QLocale::system().name());
}

QString ConfigMgr::defaultLanguage(const QString& localeName)
{
    QStringList codes;
    for (const DatLanguage& l : Singleton<DataMgr>::instance()->m_languages) codes << l.code;
    return Utils::matchLanStr(codes, "", localeName, "");
}

int ConfigMgr::defaultFontSize()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return defaultFontSize(screens.isEmpty() ? 96.0 : screens.first()->logicalDotsPerInch());
}

int ConfigMgr::defaultFontSize(qreal logicalDpi)
{
    if (logicalDpi > 144)
        return 2;
    if (logicalDpi > 96)
        return 1;
    return 0;
}

QRect ConfigMgr::defaultWindowRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    const int titleBar = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    return defaultWindowRect(area, titleBar, defaultFontSize());
}

QRect ConfigMgr::defaultWindowRect(const QRect& available, int titleBarHeight, int fontClass)
{
    static const QSize preferred[] = {{960, 720}, {1440, 1080}, {1920, 1440}};
    const QSize size = preferred[fontClass < 0 ? 0 : fontClass > 2 ? 2 : fontClass];
    const int W = available.width();
    const int H = available.height();
    const int w = std::min(size.width(), W - 16);
    const int h = std::min(size.height(), H - 2 * titleBarHeight);
    // Placed in the area itself, which need not start at 0, 0.
    return QRect(available.x() + (W - w) / 2, available.y() + (H - h) / 2, w, h);
}

QStringList ConfigMgr::fromDoubleVec(const QVector<double>& values)
{
    QStringList out;
    for (double v : values) out << QString::number(v, 'g', 6);
    return out;
}

QVector<double> ConfigMgr::toDoubleVec(const QStringList& texts)
{
    QVector<double> out;
    for (const QString& t : texts) out << double(t.toFloat());
    return out;
}
