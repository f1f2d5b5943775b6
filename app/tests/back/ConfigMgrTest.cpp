/*
 * Tests ConfigMgr's handling of the settings file as a whole: first start, version changes, the
 * general_, history and ad groups, checks on loaded values, the default language, font size and
 * window rectangle, the number-list helpers, and writes that fail. Each test prepares the file
 * with QSettings or storeOne, then builds the singleton or rebuilds it with backtest::restart. It
 * compares members, stored values or raw bytes. utime is used to show that a start with a current
 * file writes nothing at all, not even identical bytes.
 */
#include <utime.h>

#include <functional>

#include <QDateTime>
#include <QSettings>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "ConfigMgr.h"
#include "PathMgr.h"

using backtest::configPath;

namespace {

// Kept in sorted order because keysOf sorts before comparing.
const QStringList kGeneralKeys{"autoCheckUpdate", "autoLayout",     "disabledAds",      "fontSize",
                               "imaginaryVer",    "language",       "overhangThresh",   "showOpenGLExcept"};
const QStringList kHistoryKeys{"autoLayoutCenterHighModel", "autoLayoutSpace",   "connectIpPort",
                               "connectMode",               "connectUsb",        "fileListDlgRect",
                               "loadFileDir",               "machineId",         "orthographicView",
                               "recentFile",                "showOutline",       "showSliceOutline",
                               "showSteepOverhang",         "showSupportPointsOnly", "windowRect"};

QStringList keysOf(QSettings& s, const QString& group)
{
    // endGroup restores the root, so later value calls on the same QSettings can use full
    // "group/key" paths.
    s.beginGroup(group);
    QStringList keys = s.childKeys();
    s.endGroup();
    keys.sort();
    return keys;
}

// A settings file of the current layout with one stored value.
void storeOne(const QString& group, const QString& key, const QVariant& value)
{
    // Stamping the current version makes ConfigMgr read the value instead of treating the file as
    // foreign.
    QDir().mkpath(backtest::userDir());
    QSettings s(configPath(), QSettings::IniFormat);
    s.setValue("version", ConfigMgr::kSettingsVersion);
    s.setValue(group + "/" + key, value);
}

QVariant storedValue(const QString& group, const QString& key)
{
    QSettings s(configPath(), QSettings::IniFormat);
    return s.value(group + "/" + key);
}

} // namespace

TEST(ConfigMgr, FirstStartWritesVersionGeneralAndHistoryOnly)
{
    // With no file at all, both flags are set and only the version plus the general_ and history
    // groups are written. No other group reaches the file.
    const ConfigMgr* c = Singleton<ConfigMgr>::instance();
    EXPECT_TRUE(c->m_noConfigFile);
    EXPECT_TRUE(c->m_versionChanged);
    EXPECT_EQ(c->m_version, "1.2.1");
    EXPECT_TRUE(c->m_showOpenGLExcept);
    EXPECT_EQ(c->m_windowRect, ConfigMgr::defaultWindowRect());
    EXPECT_TRUE(c->m_fileListDlgRect.isNull());
    EXPECT_EQ(c->m_loadFileDir, Singleton<PathMgr>::instance()->m_documentsDir);
    EXPECT_EQ(c->m_machineId, 1);
    EXPECT_EQ(c->m_imaginaryVer, "1.2.3");
    EXPECT_EQ(c->m_connectUsb, "Talvick 3D Printer");
    EXPECT_TRUE(c->m_connectIpPort.endsWith(":8899"));
    EXPECT_EQ(c->m_autoLayoutSpace, 2.0f);
    EXPECT_TRUE(c->m_showSliceOutline);
    EXPECT_TRUE(c->m_autoCheckUpdate);
    EXPECT_EQ(c->m_overhangThresh, 45.0f);

    QSettings s(configPath(), QSettings::IniFormat);
    // childKeys at the root lists only ungrouped keys, so "version" must be the single top-level
    // key.
    EXPECT_EQ(s.childKeys(), QStringList{"version"});
    EXPECT_EQ(s.value("version").toString(), "1.2.1");
    QStringList groups = s.childGroups();
    groups.sort();
    EXPECT_EQ(groups, (QStringList{"general_", "history"}));
    EXPECT_EQ(keysOf(s, "general_"), kGeneralKeys);
    EXPECT_EQ(keysOf(s, "history"), kHistoryKeys);
    EXPECT_EQ(s.value("history/windowRect").toRect(), c->m_windowRect);
    EXPECT_EQ(s.value("general_/showOpenGLExcept").toBool(), true);

    // Nothing is written at the next start.
    const QByteArray bytes = backtest::readFile(configPath());
    // Sets the file time far in the past: a rewrite at the next start would move it even if the
    // bytes were identical.
    const utimbuf old{1000000000, 1000000000};
    ASSERT_EQ(utime(QFile::encodeName(configPath()).constData(), &old), 0);
    c = backtest::restart<ConfigMgr>();
    EXPECT_FALSE(c->m_noConfigFile);
    EXPECT_FALSE(c->m_versionChanged);
    EXPECT_EQ(backtest::readFile(configPath()), bytes);
    EXPECT_EQ(QFileInfo(configPath()).lastModified().toSecsSinceEpoch(), 1000000000);
    // Only the config file exists, so a start with a current file makes no ".old" copy.
    EXPECT_EQ(QDir(backtest::userDir()).entryList(QDir::Files), QStringList{"config"});
}

TEST(ConfigMgr, VersionChangeKeepsGeneralAndHistoryAndKeepsTheOldFileAside)
{
    // A file from version 1.2.0 with general_, history, ad, slice and solution values.
    const QDateTime shown(QDate(2020, 5, 6), QTime(7, 8, 9));
    {
        QDir().mkpath(backtest::userDir());
        QSettings s(configPath(), QSettings::IniFormat);
        s.setValue("version", "1.2.0");
        s.setValue("general_/language", "ja_JP");
        s.setValue("general_/showOpenGLExcept", false);
        s.setValue("general_/overhangThresh", 30.5f);
        s.setValue("general_/fontSize", 2);
        s.setValue("general_/autoLayout", true);
        s.setValue("general_/disabledAds", QStringList{"a", "b"});
        s.setValue("history/windowRect", QRect(1, 2, 300, 400));
        s.setValue("history/fileListDlgRect", QRect(5, 6, 70, 80));
        s.setValue("history/recentFile", QStringList{"/m/a.stl", "/m/b.obj"});
        s.setValue("history/machineId", 3);
        s.setValue("history/connectMode", 1);
        s.setValue("history/connectIpPort", "127.0.0.1:8899");
        s.setValue("history/autoLayoutSpace", 4.5f);
        s.setValue("ad/lastShowTimeMap", QVariantMap{{"12", shown}});
        s.setValue("ad/disabledList", QVariantList{3, 4});
        s.setValue("slice2/materialId", 1009);
        s.setValue("solution/DLP1_1000_0", "0.05 9 60 4 4 100 100 0 1 2 1 0 0 1 0.2 5 0");
    }
    const QByteArray old = backtest::readFile(configPath());

    const ConfigMgr* c = Singleton<ConfigMgr>::instance();
    EXPECT_FALSE(c->m_noConfigFile);
    EXPECT_TRUE(c->m_versionChanged);
    EXPECT_EQ(c->m_language, "ja_JP");
    EXPECT_EQ(c->m_overhangThresh, 30.5f);
    EXPECT_EQ(c->m_fontSize, 2);
    EXPECT_TRUE(c->m_autoLayout);
    EXPECT_EQ(c->m_machineId, 3);
    EXPECT_EQ(c->m_recentFile, (QStringList{"/m/a.stl", "/m/b.obj"}));
    // The three resets of a version change.
    EXPECT_TRUE(c->m_showOpenGLExcept);
    EXPECT_EQ(c->m_windowRect, ConfigMgr::defaultWindowRect());
    EXPECT_TRUE(c->m_fileListDlgRect.isNull());
    // "ad" stays in memory only, until its next writer.
    EXPECT_EQ(c->m_lastShowTimeMap.value(12), shown);
    EXPECT_EQ(c->m_disabledList, (QList<int>{3, 4}));

    {
        QSettings s(configPath(), QSettings::IniFormat);
        QStringList groups = s.childGroups();
        groups.sort();
        EXPECT_EQ(groups, (QStringList{"general_", "history"}));
        EXPECT_EQ(s.value("version").toString(), "1.2.1");
        EXPECT_EQ(s.value("general_/language").toString(), "ja_JP");
        EXPECT_EQ(s.value("general_/disabledAds").toStringList(), (QStringList{"a", "b"}));
        EXPECT_EQ(s.value("general_/showOpenGLExcept").toBool(), true);
        EXPECT_EQ(s.value("history/connectIpPort").toString(), "127.0.0.1:8899");
        EXPECT_EQ(s.value("history/autoLayoutSpace").toFloat(), 4.5f);
        EXPECT_TRUE(s.value("history/fileListDlgRect").toRect().isNull());
    }
    // The file as it was before the change is kept as "<config>-1.2.0.old".
    EXPECT_EQ(backtest::readFile(configPath() + "-1.2.0.old"), old);

    // syncAd is the writer that brings the ad group back into the file.
    ASSERT_TRUE(ConfigMgr::syncAd());
    EXPECT_EQ(storedValue("ad", "disabledList").toList(), (QVariantList{3, 4}));

    // A second foreign file of the same version does not overwrite the first copy.
    {
        // Restamping the old version makes the next restart treat the file as foreign again. The
        // second copy gets a "-2" suffix and the first copy stays as it was.
        QSettings s(configPath(), QSettings::IniFormat);
        s.setValue("version", "1.2.0");
    }
    const QByteArray second = backtest::readFile(configPath());
    backtest::restart<ConfigMgr>();
    EXPECT_EQ(backtest::readFile(configPath() + "-1.2.0.old"), old);
    EXPECT_EQ(backtest::readFile(configPath() + "-1.2.0-2.old"), second);
}

TEST(ConfigMgr, ForeignVersionTextNeverLeavesTheUserFolder)
{
    storeOne("general_", "language", "de_DE");
    {
        QSettings s(configPath(), QSettings::IniFormat);
        // Slashes in the version text are replaced by underscores in the copy's name, so
        // "../../escaped" gives "<config>-.._.._escaped.old" beside the config.
        s.setValue("version", "../../escaped");
    }
    Singleton<ConfigMgr>::instance();
    EXPECT_FALSE(QFileInfo::exists(apptest::testHome() + "/escaped.old"));
    EXPECT_TRUE(QFileInfo::exists(configPath() + "-.._.._escaped.old"));
}

// Each case loads one stored value. Out-of-range or unreadable values give the default in memory,
// while the file keeps the stored text. Accepted ranges: overhangThresh 15 to 60 (else 45),
// fontSize 0 to 2, connectMode 0 to 1 (else 0), machineId 1 to 4 (else 1).
TEST(ConfigMgr, StoredValuesAreCheckedButTheFileKeepsThem)
{
    const QString defaultLanguage = ConfigMgr::defaultLanguage();
    const int defaultFont = ConfigMgr::defaultFontSize();
    const struct {
        const char* group;
        const char* key;
        QVariant stored;
        std::function<QVariant(const ConfigMgr&)> member;
        QVariant expected;
    } cases[] = {
        {"general_", "overhangThresh", "14.9", [](const ConfigMgr& c) { return QVariant(c.m_overhangThresh); }, 45.0f},
        {"general_", "overhangThresh", "15", [](const ConfigMgr& c) { return QVariant(c.m_overhangThresh); }, 15.0f},
        {"general_", "overhangThresh", "60", [](const ConfigMgr& c) { return QVariant(c.m_overhangThresh); }, 60.0f},
        {"general_", "overhangThresh", "60.5", [](const ConfigMgr& c) { return QVariant(c.m_overhangThresh); }, 45.0f},
        {"general_", "overhangThresh", "70", [](const ConfigMgr& c) { return QVariant(c.m_overhangThresh); }, 45.0f},
        {"general_", "overhangThresh", "abc", [](const ConfigMgr& c) { return QVariant(c.m_overhangThresh); }, 45.0f},
        {"general_", "fontSize", "-1", [](const ConfigMgr& c) { return QVariant(c.m_fontSize); }, defaultFont},
        {"general_", "fontSize", "0", [](const ConfigMgr& c) { return QVariant(c.m_fontSize); }, 0},
        {"general_", "fontSize", "2", [](const ConfigMgr& c) { return QVariant(c.m_fontSize); }, 2},
        {"general_", "fontSize", "3", [](const ConfigMgr& c) { return QVariant(c.m_fontSize); }, defaultFont},
        {"history", "connectMode", "-1", [](const ConfigMgr& c) { return QVariant(c.m_connectMode); }, 0},
        {"history", "connectMode", "1", [](const ConfigMgr& c) { return QVariant(c.m_connectMode); }, 1},
        {"history", "connectMode", "2", [](const ConfigMgr& c) { return QVariant(c.m_connectMode); }, 0},
        {"history", "machineId", "0", [](const ConfigMgr& c) { return QVariant(c.m_machineId); }, 1},
        {"history", "machineId", "1", [](const ConfigMgr& c) { return QVariant(c.m_machineId); }, 1},
        {"history", "machineId", "4", [](const ConfigMgr& c) { return QVariant(c.m_machineId); }, 4},
        {"history", "machineId", "5", [](const ConfigMgr& c) { return QVariant(c.m_machineId); }, 1},
        {"history", "machineId", "x", [](const ConfigMgr& c) { return QVariant(c.m_machineId); }, 1},
        {"general_", "language", "en_GB", [](const ConfigMgr& c) { return QVariant(c.m_language); }, defaultLanguage},
        {"general_", "language", "en_US", [](const ConfigMgr& c) { return QVariant(c.m_language); }, "en_US"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.key) + "=" + c.stored.toString().toStdString();
        // Each case starts from a fresh current-version file, so versionChanged must stay false
        // and no reset interferes.
        QFile::remove(configPath());
        storeOne(c.group, c.key, c.stored);
        const ConfigMgr* cfg = backtest::restart<ConfigMgr>();
        EXPECT_FALSE(cfg->m_versionChanged) << what;
        EXPECT_EQ(c.member(*cfg), c.expected) << what;
        EXPECT_EQ(storedValue(c.group, c.key).toString(), c.stored.toString()) << what;
    }
    // The next writer of the group stores the checked value.
    QFile::remove(configPath());
    storeOne("general_", "overhangThresh", "70");
    backtest::restart<ConfigMgr>();
    // Only when the group is written again does the checked 45 replace the stored 70.
    ASSERT_TRUE(ConfigMgr::syncGeneral());
    EXPECT_EQ(storedValue("general_", "overhangThresh").toFloat(), 45.0f);
}

TEST(ConfigMgr, DefaultLanguageFromTheLocale)
{
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"de_AT", "de_DE"}, {"en_GB", "en_US"}, {"zh_HK", "zh_CN"}, {"ko_KR", "en_US"},
        {"ja_JP", "ja_JP"}, {"pt_PT", "pt_BR"}, {"C", "en_US"},     {"", "en_US"},
    };
    // Locales map to the supported code of their language, e.g. de_AT gives de_DE and pt_PT gives
    // pt_BR. Unsupported languages, "C" and the empty name give en_US.
    for (const auto& c : cases) EXPECT_EQ(ConfigMgr::defaultLanguage(c.locale), c.code) << c.locale;
}

TEST(ConfigMgr, DefaultFontSizeAndWindowRect)
{
    const struct {
        qreal dpi;
        int size;
    } fonts[] = {{72, 0}, {96, 0}, {97, 1}, {144, 1}, {145, 2}, {288, 2}};
    // The font class steps at the dpi limits: up to 96 gives 0, 97 to 144 gives 1, and 145 and
    // above gives 2.
    for (const auto& f : fonts) EXPECT_EQ(ConfigMgr::defaultFontSize(f.dpi), f.size) << f.dpi;

    const struct {
        QRect area;
        int titleBar, fontClass;
        QRect rect;
    } windows[] = {
        {QRect(0, 0, 1280, 800), 22, 0, QRect(160, 40, 960, 720)},
        {QRect(0, 0, 1440, 900), 22, 2, QRect(8, 22, 1424, 856)},
        {QRect(0, 0, 1440, 900), 22, 1, QRect(8, 22, 1424, 856)},
        {QRect(1920, 0, 1280, 800), 22, 0, QRect(2080, 40, 960, 720)},
        {QRect(0, 25, 1280, 775), 22, 0, QRect(160, 25 + 27, 960, 720)},
        {QRect(0, 0, 1921, 1601), 0, 2, QRect(8, 80, 1905, 1440)},
        {QRect(0, 0, 1283, 801), 22, 0, QRect(161, 40, 960, 720)},
    };
    // Class 0 centres a 960x720 window in the area and truncates halves: 1280x800 gives
    // x=(1280-960)/2=160, y=(800-720)/2=40. 1283x801 gives 161 and 40. An area starting at y=25
    // and 775 high gives 25+27.
    for (const auto& w : windows)
        EXPECT_EQ(ConfigMgr::defaultWindowRect(w.area, w.titleBar, w.fontClass), w.rect)
            << w.area.x() << "," << w.area.y() << " " << w.area.width() << "x" << w.area.height();
}

TEST(ConfigMgr, AdvertisementGroup)
{
    const QDateTime a(QDate(2021, 1, 2), QTime(3, 4, 5));
    const QDateTime b(QDate(2022, 6, 7), QTime(8, 9, 10));
    // "7" and "07" both parse to key 7, so only one of them can survive the load.
    storeOne("ad", "lastShowTimeMap", QVariantMap{{"7", a}, {"07", b}, {"12", a}});
    storeOne("ad", "disabledList", QVariantList{5, "6", 7.0});
    ConfigMgr* c = Singleton<ConfigMgr>::instance();
    ASSERT_EQ(c->m_lastShowTimeMap.size(), 2);
    EXPECT_EQ(c->m_lastShowTimeMap.value(7), b);
    EXPECT_EQ(c->m_lastShowTimeMap.value(12), a);
    // Integers, the text "6" and the double 7.0 all load as ints.
    EXPECT_EQ(c->m_disabledList, (QList<int>{5, 6, 7}));

    c->m_lastShowTimeMap.insert(3, a);
    c->m_disabledList.append(9);
    ASSERT_TRUE(ConfigMgr::syncAd());
    const QVariantMap stored = storedValue("ad", "lastShowTimeMap").toMap();
    // Keys are written back as decimal text, so "07" is gone, and QVariantMap orders the keys as
    // strings.
    EXPECT_EQ(stored.keys(), (QStringList{"12", "3", "7"}));
    EXPECT_EQ(stored.value("7").toDateTime(), b);
    EXPECT_EQ(storedValue("ad", "disabledList").toList(), (QVariantList{5, 6, 7, 9}));

    c = backtest::restart<ConfigMgr>();
    EXPECT_EQ(c->m_lastShowTimeMap.size(), 3);
    EXPECT_EQ(c->m_disabledList, (QList<int>{5, 6, 7, 9}));
}

TEST(ConfigMgr, NumberListConversions)
{
    // Numbers are written with six significant digits, so 1234567 becomes "1.23457e+06".
    EXPECT_EQ(ConfigMgr::fromDoubleVec({0.1, 1234567, 2.5e-7}), (QStringList{"0.1", "1.23457e+06", "2.5e-07"}));
    // Text is parsed through float precision, so "0.1" becomes double(0.1f), and unparsable text
    // gives 0.
    EXPECT_EQ(ConfigMgr::toDoubleVec({"0.1", "x", "-3"}), (QVector<double>{double(0.1f), 0.0, -3.0}));
}

TEST(ConfigMgr, WritersSaveAndReportAFileThatCannotBeWritten)
{
    ConfigMgr* c = Singleton<ConfigMgr>::instance();
    c->m_language = "fr_FR";
    c->m_recentFile = QStringList{"/a/b.stl"};
    EXPECT_TRUE(ConfigMgr::syncGeneral());
    EXPECT_TRUE(ConfigMgr::syncHistory());
    EXPECT_EQ(storedValue("general_", "language").toString(), "fr_FR");
    EXPECT_EQ(storedValue("history", "recentFile").toStringList(), QStringList{"/a/b.stl"});

    // Once the file cannot be written, each writer returns false and keeps the edited values in
    // memory.
    ASSERT_TRUE(backtest::makeUnwritable(configPath()));
    c->m_language = "de_DE";
    c->m_machineId = 2;
    EXPECT_FALSE(ConfigMgr::syncGeneral());
    EXPECT_FALSE(ConfigMgr::syncHistory());
    EXPECT_FALSE(ConfigMgr::syncAd());
    EXPECT_EQ(c->m_language, "de_DE");
    EXPECT_EQ(c->m_machineId, 2);
}

// A binary value whose list length cannot be allocated makes Qt give up
// reading the whole file: the program still starts, with defaults, and the
// damaged file is kept aside.
TEST(ConfigMgr, FileQtCannotReadIsMovedAside)
{
    // Although this file is stamped with the current version, it loads as a version change with
    // all defaults. The unreadable file is copied to "<config>-damaged.old" and a fresh file is
    // written.
    const QByteArray damaged = "version=1.2.1\n[general_]\nlanguage=de_DE\n[ad]\n"
                               "disabledList=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n";
    ASSERT_TRUE(backtest::writeFile(configPath(), damaged));
    const ConfigMgr* c = Singleton<ConfigMgr>::instance();
    EXPECT_TRUE(c->m_versionChanged);
    EXPECT_EQ(c->m_language, ConfigMgr::defaultLanguage());
    EXPECT_TRUE(c->m_disabledList.isEmpty());
    EXPECT_EQ(backtest::readFile(configPath() + "-damaged.old"), damaged);
    QSettings s(configPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value("version").toString(), "1.2.1");
    // The new file holds the default language, not the de_DE from the damaged file.
    EXPECT_TRUE(s.contains("general_/language"));
}
