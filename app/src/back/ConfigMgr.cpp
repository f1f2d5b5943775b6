/*
 * Reads the program's INI settings file from the user folder into the one ConfigMgr instance,
 * checks the values read, and writes each group back through static sync functions that flush to
 * disk at once. The constructor runs in a fixed order: rescue of an unreadable file, version
 * detection, the general, history and ad groups, range checks, a reset when the version differs,
 * and then the tool groups and edited solutions. Defaults, languages, machines and built-in
 * solutions come from the DataMgr singleton and the folders from PathMgr, so both are used while
 * the settings load. Edited solutions are stored as one text per record, and a record that cannot
 * be read is replaced whole by its built-in counterpart. The static accessors and sync functions
 * all work on the singleton instance.
 */
#include "ConfigMgr.h"
#include "GraphTrace.h"

#include <cstdio>
#include <stdexcept>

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
#include "SettingsFile.h"

// Compared with the file's "version" key. Any difference, including a missing key, clears the file
// in checkResetConfig.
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
    // At most 32 characters are kept, and anything but letters, digits, '.', '-' and '_' becomes
    // '_'. For example "1.2/beta 3" gives "1.2_beta_3", and an empty text gives "unversioned".
    QString out;
    for (const QChar c : text.left(32)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        out += plain ? c : QChar('_');
    }
    return out.isEmpty() ? QStringLiteral("unversioned") : out;
}

// How many exposure solutions the machine offers for the resin (0 for none).
int builtInCount(int machineId, int materialId)
{
    // A machine and resin pair for which solutionDLP throws std::runtime_error is counted as
    // offering no solutions.
    try {
        return DataMgr::solutionDLP(machineId, materialId).size();
    } catch (const std::runtime_error&) {
        return 0;
    }
}

// The settings file, moved aside first when Qt cannot read it: a damaged
// file must not stop the program at every start.
QString readableConfig()
{
    const QString path = Utils::joinPath(Singleton<PathMgr>::instance()->m_userDir, "config");
    if (settingsfile::readable(path))
        return path;
    // When the rename fails the file is deleted instead. If that fails too, the damaged file stays
    // and the same path is still returned.
    const QString aside = settingsfile::freeAsideName(path + "-damaged");
    if (QFile::rename(path, aside))
        std::printf("settings file %s cannot be read; kept as %s\n", qPrintable(path), qPrintable(aside));
    else if (QFile::remove(path))
        std::printf("settings file %s cannot be read; removed\n", qPrintable(path));
    std::fflush(stdout);
    return path;
}

} // namespace

ConfigMgr::ConfigMgr()
    : m_version(kSettingsVersion), m_settings(readableConfig(), QSettings::IniFormat)
{
    // Taken before anything writes the file. With no file, the found version is empty, so
    // m_versionChanged is true and the file is cleared and filled with defaults, but no copy is
    // kept.
    m_noConfigFile = !QFileInfo(m_settings.fileName()).exists();
    m_foundVersion = m_settings.value("version").toString();
    m_versionChanged = m_foundVersion != m_version;
    // Order matters: the range checks and the reset work on what these three read, and the reset
    // rewrites only the general and history groups.
    initGeneral();
    initHistory();
    initAd();
    checkValid();
    checkResetConfig();
    // After the version check: a foreign file leaves these at their defaults.
    initSliceDLP();
    initSupportDLP();
    initMakeHole();
    initBracket();
    initExtractShell();
    initSolutionDLP();
    initSolutionSupport();
    graph::trace("settings");
}

void ConfigMgr::initGeneral()
{
    m_settings.beginGroup("general_");
    m_imaginaryVer = m_settings.value("imaginaryVer", "1.2.3").toString();
    // The default language also needs DataMgr's language list, and QSettings::value evaluates each
    // default even when the key exists.
    m_language = m_settings.value("language", defaultLanguage()).toString();
    m_autoLayout = m_settings.value("autoLayout", false).toBool();
    m_autoCheckUpdate = m_settings.value("autoCheckUpdate", true).toBool();
    m_showOpenGLExcept = m_settings.value("showOpenGLExcept", true).toBool();
    m_overhangThresh = m_settings.value("overhangThresh", 45.0f).toFloat();
    // A font class from 0 to 2; checkValid resets any other value.
    m_fontSize = m_settings.value("fontSize", defaultFontSize()).toInt();
    m_disabledAds = m_settings.value("disabledAds", QStringList()).toStringList();
    m_settings.endGroup();
}

void ConfigMgr::initHistory()
{
    m_settings.beginGroup("history");
    // defaultWindowRect asks the screens and style each time, even when a stored rectangle is
    // used.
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
        // Keys are read as base-10 numbers, so a key that is not a number becomes id 0.
        const int id = it.key().toInt(nullptr, 10);
        if (!m_lastShowTimeMap.contains(id))
            m_lastShowTimeMap.insert(id, it.value().toDateTime());
    }
    m_disabledList.clear();
    for (const QVariant& v : m_settings.value("disabledList").toList()) m_disabledList.append(v.toInt());
    m_settings.endGroup();
}

void ConfigMgr::initSliceDLP()
{
    // Resin 1000 is the default resin, and its name is used when no name is stored.
    const QString grey = DataMgr::materialDLP(1000).name;
    // Every machine id from DM_VANDREL through kMachineCount gets an entry.
    for (int m = DM_VANDREL; m <= kMachineCount; ++m) {
        // The default custom height is the layer height of the first entry in the list that
        // solutionDLP returns for this machine with resin -2, so that list must not be empty.
        const double customHeight = double(DataMgr::solutionDLP(m, -2).at(0).layerHeight);
        m_settings.beginGroup(QString("slice%1").arg(m));
        CfgSlice& s = m_slice[m];
        s.previewAfterSlice = m_settings.value("previewAfterSlice", true).toBool();
        s.printAfterSlice = m_settings.value("printAfterSlice", false).toBool();
        s.material = m_settings.value("material", 1000).toInt();
        s.materialName = m_settings.value("materialName", grey).toString();
        s.solution = m_settings.value("solution", 0).toInt();
        s.customHeight = m_settings.value("customHeight", customHeight).toDouble();
        m_settings.endGroup();
        // The slice panel indexes the resin's list with it: an edited file
        // must not point outside. User profiles check theirs when read.
        if (s.material != -1) {
            // For instance, a resin with 3 solutions and a stored solution of 5 gives 0. An
            // unknown resin has a count of 0, so any stored solution falls back to 0.
            const int size = builtInCount(m, s.material);
            if (s.solution < 0 || s.solution >= size)
                s.solution = 0;
        }
    }
}

void ConfigMgr::initSupportDLP()
{
    m_settings.beginGroup("supportDLP");
    for (int m = DM_VANDREL; m <= kMachineCount; ++m) {
        // The machine's first support solution supplies the default id and name, so every machine
        // needs at least one.
        const DatSupportSln& first = DataMgr::machine(m).solution.support.at(0);
        CfgSupportDLP& s = m_supportDLP[m];
        s.slnId = m_settings.value(QString("slnId_%1").arg(m), first.id).toInt();
        s.slnName = m_settings.value(QString("slnName_%1").arg(m), first.name).toString();
    }
    m_settings.endGroup();
}

void ConfigMgr::initMakeHole()
{
    const CfgMakeHole& d = Singleton<DataMgr>::instance()->m_cfgMakeHole;
    m_settings.beginGroup("makeHole");
    m_makeHole.holeShape = m_settings.value("holeShape", d.holeShape).toInt();
    m_makeHole.holeSize = m_settings.value("holeSize", d.holeSize).toDouble();
    m_makeHole.holeBottomSize = m_settings.value("holeBottomSize", d.holeBottomSize).toDouble();
    m_makeHole.holeDepth = m_settings.value("holeDepth", d.holeDepth).toDouble();
    m_makeHole.holeDirection = m_settings.value("holeDirection", d.holeDirection).toInt();
    m_settings.endGroup();
}

void ConfigMgr::initBracket()
{
    const CfgBracket& d = Singleton<DataMgr>::instance()->m_cfgBracket;
    m_settings.beginGroup("bracket");
    m_bracket.platformHeight = m_settings.value("platformHeight", d.platformHeight).toDouble();
    m_bracket.platformThickness = m_settings.value("platformThickness", d.platformThickness).toDouble();
    m_bracket.platformShape = m_settings.value("platformShape", d.platformShape).toInt();
    m_bracket.postDiameter = m_settings.value("postDiameter", d.postDiameter).toDouble();
    m_bracket.postTopDiameter = m_settings.value("postTopDiameter", d.postTopDiameter).toDouble();
    m_bracket.postTopHeight = m_settings.value("postTopHeight", d.postTopHeight).toDouble();
    m_bracket.postBottomDiameter = m_settings.value("postBottomDiameter", d.postBottomDiameter).toDouble();
    m_bracket.postBottomHeight = m_settings.value("postBottomHeight", d.postBottomHeight).toDouble();
    m_settings.endGroup();
}

void ConfigMgr::initExtractShell()
{
    const CfgExtractShell& d = Singleton<DataMgr>::instance()->m_cfgExtractShell;
    m_settings.beginGroup("extractShell");
    m_extractShell.shellThickness = m_settings.value("shellThickness", d.shellThickness).toDouble();
    m_extractShell.precision = m_settings.value("precision", d.precision).toDouble();
    m_settings.endGroup();
}

void ConfigMgr::initSolutionDLP()
{
    m_settings.beginGroup("solution");
    // Only built-in pairs of machine and resin are read, so stored keys for other pairs are
    // ignored.
    for (const DatMachine& machine : Singleton<DataMgr>::instance()->m_machines) {
        for (const DatDLPSln& builtIn : machine.solution.dlp) {
            QVector<SlicePrefDLP>& list = m_solutionDLP[machine.id][builtIn.materialId];
            // Sized to the built-in list, so stored entries beyond it are dropped and missing ones
            // take the built-in values.
            list.resize(builtIn.prefs.size());
            for (int j = 0; j < list.size(); ++j) {
                // For example, machine 1, resin 1000, entry 0 gives "DLP1_1000_0".
                const QString key = QString("DLP%1_%2_%3").arg(machine.id).arg(builtIn.materialId).arg(j);
                // A damaged text may have changed part of the record: never keep a mix.
                if (!m_settings.contains(key) || !list[j].fromString(m_settings.value(key).toString()))
                    list[j] = builtIn.prefs[j];
            }
        }
    }
    m_settings.endGroup();
}

void ConfigMgr::initSolutionSupport()
{
    m_settings.beginGroup("solutionSupport");
    for (const DatMachine& machine : Singleton<DataMgr>::instance()->m_machines) {
        for (const DatSupportSln& builtIn : machine.solution.support) {
            // For example, machine 1 and support solution 3 give "1_3".
            const QString key = QString("%1_%2").arg(machine.id).arg(builtIn.id);
            SupportPref& pref = m_solutionSupport[machine.id][builtIn.id];
            if (!m_settings.contains(key) || !pref.fromString(m_settings.value(key).toString()))
                pref = builtIn.pref;
        }
    }
    m_settings.endGroup();
}

void ConfigMgr::checkValid()
{
    const DataMgr* data = Singleton<DataMgr>::instance();
    bool known = false;
    // The language must equal one of DataMgr's language codes; otherwise the locale-based default
    // is used.
    for (const DatLanguage& l : data->m_languages) known = known || l.code == m_language;
    if (!known)
        m_language = defaultLanguage();
    // 15 to 60 inclusive is kept; anything else becomes 45.
    if (m_overhangThresh < 15 || m_overhangThresh > 60)
        m_overhangThresh = 45;
    // Casting to unsigned turns a negative value into a huge one, so one test keeps only 0, 1 and
    // 2.
    if (unsigned(m_fontSize) >= 3)
        m_fontSize = defaultFontSize();
    // Only modes 0 and 1 are kept.
    if (unsigned(m_connectMode) >= 2)
        m_connectMode = 0;
    known = false;
    for (const DatMachine& m : data->m_machines) known = known || m.id == m_machineId;
    if (!known)
        m_machineId = DM_VANDREL;
}

// Runs before the tool groups and solutions are read, so after a clear they load their defaults.
void ConfigMgr::checkResetConfig()
{
    if (!m_versionChanged)
        return;
    // These display values are reset even when the file held them, while the other general and
    // history values read earlier are kept.
    m_showOpenGLExcept = true;
    m_windowRect = defaultWindowRect();
    m_fileListDlgRect = QRect();
    // Clearing drops every tool setting and edited solution of the old
    // layout: keep the old file beside the new one.
    if (!m_noConfigFile)
        keepForeignFile(m_foundVersion);
    // Removes every group, then writes the new version and the kept general and history values, so
    // only those two groups survive a version change.
    m_settings.clear();
    m_settings.setValue("version", m_version);
    syncGeneral();
    syncHistory();
}

void ConfigMgr::keepForeignFile(const QString& foreignVersion)
{
    const QString file = m_settings.fileName();
    // Copied rather than renamed, because the file is then cleared in place and goes on being
    // used.
    const QString kept = settingsfile::freeAsideName(file + "-" + fileNamePart(foreignVersion));
    if (QFile::copy(file, kept))
        std::printf("settings of version \"%s\" kept as %s\n", qPrintable(foreignVersion), qPrintable(kept));
    else
        std::printf("cannot keep the old settings file as %s\n", qPrintable(kept));
    std::fflush(stdout);
}

// Writes every pending change, not just the named group; the group name is only used in the
// message. On failure the values stay in memory and false is returned.
bool ConfigMgr::flush(const QString& group)
{
    QSettings& s = cfg().m_settings;
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    // Any failure other than an access error is reported as a format error.
    const char* reason = s.status() == QSettings::AccessError ? "the file cannot be written" : "format error";
    std::printf("settings group \"%s\" not saved to %s: %s\n", qPrintable(group), qPrintable(s.fileName()), reason);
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
    // Ids are stored as decimal text keys, which initAd parses back.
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

bool ConfigMgr::syncSlice(int machineId)
{
    ConfigMgr& c = cfg();
    const CfgSlice& v = c.m_slice[machineId];
    QSettings& s = c.m_settings;
    s.beginGroup(QString("slice%1").arg(machineId));
    s.setValue("previewAfterSlice", v.previewAfterSlice);
    s.setValue("printAfterSlice", v.printAfterSlice);
    s.setValue("material", v.material);
    s.setValue("materialName", v.materialName);
    s.setValue("solution", v.solution);
    s.setValue("customHeight", v.customHeight);
    s.endGroup();
    return flush(QString("slice%1").arg(machineId));
}

bool ConfigMgr::syncSupportDLP()
{
    ConfigMgr& c = cfg();
    QSettings& s = c.m_settings;
    s.beginGroup("supportDLP");
    // Writes a pair of keys for every machine in m_supportDLP.
    for (auto it = c.m_supportDLP.cbegin(); it != c.m_supportDLP.cend(); ++it) {
        s.setValue(QString("slnId_%1").arg(it.key()), it.value().slnId);
        s.setValue(QString("slnName_%1").arg(it.key()), it.value().slnName);
    }
    s.endGroup();
    return flush("supportDLP");
}

bool ConfigMgr::syncMakeHole()
{
    ConfigMgr& c = cfg();
    const CfgMakeHole& v = c.m_makeHole;
    QSettings& s = c.m_settings;
    s.beginGroup("makeHole");
    s.setValue("holeShape", v.holeShape);
    s.setValue("holeSize", v.holeSize);
    s.setValue("holeBottomSize", v.holeBottomSize);
    s.setValue("holeDepth", v.holeDepth);
    s.setValue("holeDirection", v.holeDirection);
    s.endGroup();
    // Flushed like every other group, so a crash cannot lose it.
    return flush("makeHole");
}

bool ConfigMgr::syncBracket()
{
    ConfigMgr& c = cfg();
    const CfgBracket& v = c.m_bracket;
    QSettings& s = c.m_settings;
    s.beginGroup("bracket");
    s.setValue("platformHeight", v.platformHeight);
    s.setValue("platformThickness", v.platformThickness);
    s.setValue("platformShape", v.platformShape);
    s.setValue("postDiameter", v.postDiameter);
    s.setValue("postTopDiameter", v.postTopDiameter);
    s.setValue("postTopHeight", v.postTopHeight);
    s.setValue("postBottomDiameter", v.postBottomDiameter);
    s.setValue("postBottomHeight", v.postBottomHeight);
    s.endGroup();
    return flush("bracket");
}

bool ConfigMgr::syncExtractShell()
{
    ConfigMgr& c = cfg();
    QSettings& s = c.m_settings;
    s.beginGroup("extractShell");
    s.setValue("shellThickness", c.m_extractShell.shellThickness);
    s.setValue("precision", c.m_extractShell.precision);
    s.endGroup();
    return flush("extractShell");
}

bool ConfigMgr::syncSolutionDLP(int machineId, int materialId, int index)
{
    // Throws std::out_of_range for a bad index before anything is written.
    const SlicePrefDLP& pref = solutionDLP(machineId, materialId, index);
    QSettings& s = cfg().m_settings;
    s.beginGroup("solution");
    s.setValue(QString("DLP%1_%2_%3").arg(machineId).arg(materialId).arg(index), pref.toString());
    s.endGroup();
    return flush("solution");
}

bool ConfigMgr::syncSolutionSupport(int machineId, SupportSlnId id)
{
    const SupportPref& pref = solutionSupport(machineId, id);
    QSettings& s = cfg().m_settings;
    s.beginGroup("solutionSupport");
    s.setValue(QString("%1_%2").arg(machineId).arg(int(id)), pref.toString());
    s.endGroup();
    return flush("solutionSupport");
}

SlicePrefDLP& ConfigMgr::solutionDLP(int machineId, int materialId, int index)
{
    QVector<SlicePrefDLP>& list = solutionDLP(machineId, materialId);
    // A negative index or one past the end throws with the three numbers in the message, rather
    // than indexing outside the list.
    if (index < 0 || index >= list.size())
        throw std::out_of_range(QString("no exposure solution %1 for machine %2 and resin %3")
                                    .arg(index)
                                    .arg(machineId)
                                    .arg(materialId)
                                    .toStdString());
    return list[index];
}

QVector<SlicePrefDLP>& ConfigMgr::solutionDLP(int machineId, int materialId)
{
    return cfg().m_solutionDLP[machineId][materialId];
}

SupportPref& ConfigMgr::solutionSupport(int machineId, SupportSlnId id)
{
    return cfg().m_solutionSupport[machineId][int(id)];
}

int ConfigMgr::mixedMaterialId(int a, int b)
{
    // a goes in the high 16 bits and b in the low ones: a 2 and b 1000 give 131072 + 1000 =
    // 132072. Shifting as unsigned avoids signed overflow, and a b above 65535 spills into a's
    // bits.
    return int((unsigned(a) << 16) + unsigned(b));
}

QString ConfigMgr::defaultLanguage()
{
    return defaultLanguage(QLocale::system().name());
}

QString ConfigMgr::defaultLanguage(const QString& localeName)
{
    QStringList codes;
    for (const DatLanguage& l : Singleton<DataMgr>::instance()->m_languages) codes << l.code;
    // With no prefix or suffix the locale name itself is matched: "de_AT" tries "de_AT", then
    // "de_DE", then any code starting "de_", then "en_US", and gives a null string if none is
    // found.
    return Utils::matchLanStr(codes, "", localeName, "");
}

int ConfigMgr::defaultFontSize()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Without any screen, 96 dots per inch is assumed, which gives class 0.
    return defaultFontSize(screens.isEmpty() ? 96.0 : screens.first()->logicalDotsPerInch());
}

int ConfigMgr::defaultFontSize(qreal logicalDpi)
{
    // The limits are exclusive: 144 gives 1, 145 gives 2, and 96 gives 0.
    if (logicalDpi > 144)
        return 2;
    if (logicalDpi > 96)
        return 1;
    return 0;
}

QRect ConfigMgr::defaultWindowRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a 1920 by 1080 area is assumed. The style is asked only under a
    // QApplication, and otherwise the title bar counts as 0.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    const int titleBar = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    return defaultWindowRect(area, titleBar, defaultFontSize());
}

QRect ConfigMgr::defaultWindowRect(const QRect& available, int titleBarHeight, int fontClass)
{
    static const QSize preferred[] = {{960, 720}, {1440, 1080}, {1920, 1440}};
    // A font class outside 0 to 2 is clamped to the nearest end.
    const QSize size = preferred[fontClass < 0 ? 0 : fontClass > 2 ? 2 : fontClass];
    const int W = available.width();
    const int H = available.height();
    // For an area of 1366 by 728 at 0, 0 with a 30-pixel title bar and class 1: w = min(1440,
    // 1350) = 1350 and h = min(1080, 668) = 668, so the window sits at 8, 30.
    const int w = std::min(size.width(), W - 16);
    const int h = std::min(size.height(), H - 2 * titleBarHeight);
    // Placed in the area itself, which need not start at 0, 0.
    return QRect(available.x() + (W - w) / 2, available.y() + (H - h) / 2, w, h);
}

QStringList ConfigMgr::fromDoubleVec(const QVector<double>& values)
{
    QStringList out;
    // Six significant digits, so 0.1234567 is written as "0.123457".
    for (double v : values) out << QString::number(v, 'g', 6);
    return out;
}

QVector<double> ConfigMgr::toDoubleVec(const QStringList& texts)
{
    QVector<double> out;
    // Parsed through toFloat, so only float precision comes back, and a text that does not parse
    // gives 0.
    for (const QString& t : texts) out << double(t.toFloat());
    return out;
}
