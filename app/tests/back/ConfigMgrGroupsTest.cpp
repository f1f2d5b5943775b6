/*
 * Checks how ConfigMgr reads, checks and writes the per-machine slice groups, the support, hole,
 * bracket and shell option groups, and the stored exposure and support solution records. Each test
 * writes a config file directly with QSettings, builds the ConfigMgr singleton or rebuilds it with
 * backtest::restart, and then compares members or file sections. The store helper stamps the
 * current settings version, so the stored value is read and not dropped by a version change.
 * expectBuiltInExcept compares every working solution copy with DataMgr's built-in one, so one
 * test can show that exactly one record changed.
 */
#include <csignal>
#include <stdexcept>

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "ConfigMgr.h"
#include "DataMgr.h"

using backtest::configPath;

namespace {

// Writes one key, together with the current settings version, into the test user's config file.
// The folder is created first so that the write also works on an empty test home.
void store(const QString& key, const QVariant& value)
{
    QDir().mkpath(backtest::userDir());
    QSettings s(configPath(), QSettings::IniFormat);
    // Without the current version the groups under test are dropped at load (see
    // VersionChangeDropsTheseGroups), so the stored value would never be read.
    s.setValue("version", ConfigMgr::kSettingsVersion);
    s.setValue(key, value);
}

// Every working copy equals its built-in solution, but for the listed ones.
void expectBuiltInExcept(const ConfigMgr& c, const QString& exceptDlp, int exceptSupportMachine)
{
    // Walks every machine and every built-in DLP solution list, and compares the list entry by
    // entry with ConfigMgr's working copy for the same machine and material.
    for (const DatMachine& m : Singleton<DataMgr>::instance()->m_machines) {
        for (const DatDLPSln& b : m.solution.dlp) {
            const QVector<SlicePrefDLP> list = c.m_solutionDLP.value(m.id).value(b.materialId);
            // A size mismatch aborts only this helper call, because ASSERT in a void function
            // returns from that function and not from the test.
            ASSERT_EQ(list.size(), b.prefs.size()) << m.id << " " << b.materialId;
            for (int j = 0; j < list.size(); ++j) {
                // Builds the same key form that the config file uses for one record, e.g. machine
                // 1, material 1000, entry 0 gives "DLP1_1000_0". Passing an empty exceptDlp checks
                // every entry.
                const QString key = QString("DLP%1_%2_%3").arg(m.id).arg(b.materialId).arg(j);
                if (key != exceptDlp) {
                    EXPECT_EQ(list[j].toString(), b.prefs[j].toString()) << qPrintable(key);
                }
            }
        }
        // Only support record 0 is compared. Machine ids start at 1, so passing 0 checks every
        // machine.
        if (m.id != exceptSupportMachine) {
            EXPECT_EQ(c.m_solutionSupport.value(m.id).value(0).toString(), m.solution.support[0].pref.toString());
        }
    }
}

} // namespace

// With none of these groups stored, each of machines 1 to 4 gets the same slice and support
// defaults.
TEST(ConfigMgrGroups, DefaultsWithoutTheseGroups)
{
    const ConfigMgr* c = Singleton<ConfigMgr>::instance();
    ASSERT_EQ(c->m_slice.keys(), (QList<int>{1, 2, 3, 4}));
    ASSERT_EQ(c->m_supportDLP.keys(), (QList<int>{1, 2, 3, 4}));
    for (int m = 1; m <= 4; ++m) {
        const CfgSlice& s = c->m_slice[m];
        EXPECT_TRUE(s.previewAfterSlice);
        EXPECT_FALSE(s.printAfterSlice);
        EXPECT_EQ(s.material, 1000);
        EXPECT_EQ(s.materialName, "Quorane Standard Grey");
        EXPECT_EQ(s.solution, 0);
        // The custom height defaults to the first layer height of the list for material -2 on that
        // machine, widened from float to double.
        EXPECT_EQ(s.customHeight, double(DataMgr::solutionDLP(m, -2)[0].layerHeight));
        EXPECT_EQ(c->m_supportDLP[m].slnId, 0);
        EXPECT_EQ(c->m_supportDLP[m].slnName, "General");
    }
    EXPECT_EQ(c->m_slice[1].customHeight, 0.05000000074505806);
    EXPECT_EQ(c->m_makeHole.holeShape, 0);
    EXPECT_EQ(c->m_makeHole.holeSize, 1.0);
    EXPECT_EQ(c->m_makeHole.holeBottomSize, 1.3);
    EXPECT_EQ(c->m_makeHole.holeDepth, 3.0);
    EXPECT_EQ(c->m_makeHole.holeDirection, 0);
    const CfgBracket& b = c->m_bracket;
    // The eight bracket fields are packed into one vector so that a failure shows all of them at
    // once.
    EXPECT_EQ(QVector<double>({b.platformHeight, b.platformThickness, double(b.platformShape), b.postDiameter,
                               b.postTopDiameter, b.postTopHeight, b.postBottomDiameter, b.postBottomHeight}),
              QVector<double>({48, 2, 1, 3, 25, 4, 6, 4}));
    EXPECT_EQ(c->m_extractShell.shellThickness, 2.5);
    EXPECT_EQ(c->m_extractShell.precision, 0.20000000298023224);
    expectBuiltInExcept(*c, QString(), 0);
}

TEST(ConfigMgrGroups, WritersRoundTripAndSliceWritesOnlyItsMachine)
{
    ConfigMgr* c = Singleton<ConfigMgr>::instance();
    // All four slice groups are synced first, so the before snapshot already holds every section
    // and only a change to slice2 can differ.
    for (int m = 1; m <= 4; ++m) ASSERT_TRUE(ConfigMgr::syncSlice(m));
    const QByteArray before = backtest::readFile(configPath());

    CfgSlice& s = c->m_slice[2];
    s.previewAfterSlice = false;
    s.printAfterSlice = true;
    s.material = 1009;
    s.materialName = "Quorane Washable Beige";
    s.solution = 1;
    s.customHeight = 0.025;
    ASSERT_TRUE(ConfigMgr::syncSlice(2));
    const QByteArray after = backtest::readFile(configPath());
    // Byte-wise section comparison: syncing machine 2 must leave the other machines' sections and
    // the general_ and history groups untouched.
    for (const char* group : {"slice1", "slice3", "slice4", "general_", "history"})
        EXPECT_EQ(backtest::sectionOf(after, group), backtest::sectionOf(before, group)) << group;
    EXPECT_NE(backtest::sectionOf(after, "slice2"), backtest::sectionOf(before, "slice2"));

    // -1 is a user profile id. It is stored as given and not replaced by a built-in one.
    c->m_supportDLP[1] = {-1, "My fine supports"};
    c->m_makeHole = {2, 1.5, 2.0, 4.0, 3};
    c->m_bracket.platformShape = 0;
    c->m_bracket.postTopDiameter = 20;
    c->m_extractShell = {3.0, 0.1};
    ASSERT_TRUE(ConfigMgr::syncSupportDLP());
    ASSERT_TRUE(ConfigMgr::syncMakeHole());
    ASSERT_TRUE(ConfigMgr::syncBracket());
    ASSERT_TRUE(ConfigMgr::syncExtractShell());
    {
        QSettings f(configPath(), QSettings::IniFormat);
        f.beginGroup("supportDLP");
        QStringList keys = f.childKeys();
        keys.sort();
        // syncSupportDLP writes the id and name for all four machines, not only for the one that
        // changed.
        EXPECT_EQ(keys, (QStringList{"slnId_1", "slnId_2", "slnId_3", "slnId_4", "slnName_1", "slnName_2",
                                     "slnName_3", "slnName_4"}));
    }

    // Restarting rebuilds the singleton from the file, so every value below has made a full
    // write-and-read round trip.
    c = backtest::restart<ConfigMgr>();
    const CfgSlice& r = c->m_slice[2];
    EXPECT_FALSE(r.previewAfterSlice);
    EXPECT_TRUE(r.printAfterSlice);
    EXPECT_EQ(r.material, 1009);
    EXPECT_EQ(r.materialName, "Quorane Washable Beige");
    EXPECT_EQ(r.solution, 1);
    EXPECT_EQ(r.customHeight, 0.025);
    // A user profile is read as stored: its name is checked where profiles are read.
    EXPECT_EQ(c->m_supportDLP[1].slnId, -1);
    EXPECT_EQ(c->m_supportDLP[1].slnName, "My fine supports");
    EXPECT_EQ(c->m_supportDLP[2].slnName, "General");
    EXPECT_EQ(c->m_makeHole.holeShape, 2);
    EXPECT_EQ(c->m_makeHole.holeDirection, 3);
    EXPECT_EQ(c->m_makeHole.holeBottomSize, 2.0);
    EXPECT_EQ(c->m_bracket.platformShape, 0);
    EXPECT_EQ(c->m_bracket.postTopDiameter, 20.0);
    EXPECT_EQ(c->m_extractShell.precision, 0.1);
}

// Each case starts from a file holding a single stored record. A record is accepted only if it has
// 17 valid fields and names an existing entry of a material the machine offers. Otherwise the
// built-in value stays.
TEST(ConfigMgrGroups, StoredSolutions)
{
    const QString edited = "0.05 9.5 60 4 4 100 100 0 1 2 1 0 0 1 0.2 5 0";
    const QString general = DataMgr::solutionSupport(1, 0).toString();
    const struct {
        const char* what;
        QString key;
        QString text;
        QString dlpKey;    // the one exposure solution that differs from its built-in one
        QString dlpText;   // its text then
        QString support1;  // machine 1's "General" afterwards
    } cases[] = {
        {"edited exposure", "solution/DLP1_1000_0", edited, "DLP1_1000_0", edited, general},
        {"16 values", "solution/DLP1_1000_0", "0.05 9.5 60 4 4 100 100 0 1 2 1 0 0 1 0.2 5", "", "", general},
        {"raft mode 3", "solution/DLP1_1000_0", "0.05 9.5 60 4 4 100 100 0 1 2 1 0 3 1 0.2 5 0", "", "", general},
        {"index outside the list", "solution/DLP1_1000_9", edited, "", "", general},
        {"resin not offered", "solution/DLP1_1009_0", edited, "", "", general},
        {"custom resin", "solution/DLP2_-2_0", "0.035 2 20 8 4 100 100 0 1 2 1 0 0 1 0.2 5 0", "DLP2_-2_0",
         "0.035 2 20 8 4 100 100 0 1 2 1 0 0 1 0.2 5 0", general},
        {"support record", "solutionSupport/1_0", "30 4 0 1 1 0 0.4 25 1.5 2 1 2 3 2 1 0.8 0 1", "", "",
         "30 4 0 1 1 0 0.4 25 1.5 2 1 2 3 2 1 0.8 0 1"},
        {"damaged support record", "solutionSupport/1_0", "30 4 0 1 1 0 0.4 25 1.5 2 1 2 3 2 yes 0.8 0 1", "", "",
         general},
    };
    // Removing the file first keeps the records of earlier cases out of this case.
    for (const auto& c : cases) {
        QFile::remove(configPath());
        store(c.key, c.text);
        const ConfigMgr* cfg = backtest::restart<ConfigMgr>();
        EXPECT_EQ(cfg->m_solutionSupport.value(1).value(0).toString(), c.support1) << c.what;
        // When the support record was accepted, machine 1 is left out of the built-in support
        // comparison. Otherwise every machine is checked.
        expectBuiltInExcept(*cfg, c.dlpKey, c.support1 == general ? 0 : 1);
        if (!c.dlpKey.isEmpty()) {
            // mid(3) drops the "DLP" prefix and the rest splits into machine, material and index,
            // e.g. "DLP2_-2_0" gives 2, -2, 0.
            const QStringList p = c.dlpKey.mid(3).split('_');
            EXPECT_EQ(ConfigMgr::solutionDLP(p[0].toInt(), p[1].toInt(), p[2].toInt()).toString(), c.dlpText);
        }
        // Whatever is stored, machine 1 keeps exactly one entry for 1000 and none for 1009, so a
        // stored record never adds list entries.
        EXPECT_EQ(cfg->m_solutionDLP.value(1).value(1000).size(), 1) << c.what;
        EXPECT_FALSE(cfg->m_solutionDLP.value(1).contains(1009)) << c.what;
    }
}

TEST(ConfigMgrGroups, EditedSolutionsAreWrittenAndComeBack)
{
    // Builds the singleton so that the static accessors below have an instance to work on.
    Singleton<ConfigMgr>::instance();
    EXPECT_EQ(ConfigMgr::solutionDLP(2, 1009).size(), 2);
    EXPECT_EQ(ConfigMgr::solutionDLP(2, 1009)[1].baseTime, 5.0f);

    // The three-argument solutionDLP returns a writable entry: it is edited in place and then
    // written with the matching sync call.
    ConfigMgr::solutionDLP(1, 1000, 0).baseTime = 9.5f;
    ASSERT_TRUE(ConfigMgr::syncSolutionDLP(1, 1000, 0));
    ConfigMgr::solutionSupport(3, SSI_GENERAL).tipBall = true;
    ASSERT_TRUE(ConfigMgr::syncSolutionSupport(3, SSI_GENERAL));
    {
        QSettings f(configPath(), QSettings::IniFormat);
        EXPECT_EQ(f.value("solution/DLP1_1000_0").toString(), "0.05 9.5 60 4 4 100 100 0 1 2 1 0 0 1 0.2 5 0");
        // A record is always stored as 17 space-separated numbers, and field 14 of the support
        // record holds the tipBall flag as "1".
        EXPECT_EQ(f.value("solution/DLP1_1000_0").toString().split(' ').size(), 17);
        EXPECT_TRUE(f.value("solutionSupport/3_0").toString().split(' ').at(14) == "1");
    }

    const ConfigMgr* c = backtest::restart<ConfigMgr>();
    EXPECT_EQ(ConfigMgr::solutionDLP(1, 1000, 0).baseTime, 9.5f);
    EXPECT_TRUE(ConfigMgr::solutionSupport(3, SSI_GENERAL).tipBall);
    // Machine 2's records of resin 1000 keep their built-in values, so editing machine 1 touched
    // nothing else.
    EXPECT_EQ(c->m_solutionDLP.value(2).value(1000).at(0).baseTime, 2.7f);

    // An id the machine does not have: the record defaults, nothing written.
    const QByteArray file = backtest::readFile(configPath());
    // Reading an id the machine lacks returns a default-constructed record and leaves the file
    // byte for byte unchanged.
    EXPECT_EQ(ConfigMgr::solutionSupport(2, SupportSlnId(5)).toString(), SupportPref().toString());
    EXPECT_EQ(backtest::readFile(configPath()), file);
}

TEST(ConfigMgrGroups, IndexOutsideASolutionList)
{
    store("slice2/solution", 7);  // resin 1000 has two entries on machine 2
    store("slice3/material", 1001);
    store("slice3/solution", 1);  // inside
    store("slice4/material", -1); // a user profile: checked where profiles are read
    store("slice4/solution", 7);
    store("slice1/material", 1009); // not offered on machine 1
    store("slice1/solution", 1);
    const ConfigMgr* c = Singleton<ConfigMgr>::instance();
    // Out-of-range indexes fall back to 0, except for user profiles. A material the machine does
    // not offer is kept, but its index is reset.
    EXPECT_EQ(c->m_slice[2].solution, 0);
    EXPECT_EQ(c->m_slice[3].solution, 1);
    EXPECT_EQ(c->m_slice[4].solution, 7);
    EXPECT_EQ(c->m_slice[1].material, 1009);
    EXPECT_EQ(c->m_slice[1].solution, 0);

    // The indexed accessor and the indexed writer throw std::out_of_range for any index outside
    // the list. Machine 1 has one entry for 1000, so only 0 is valid.
    EXPECT_THROW(ConfigMgr::solutionDLP(1, 1000, 5), std::out_of_range);
    EXPECT_THROW(ConfigMgr::solutionDLP(1, 1000, -1), std::out_of_range);
    EXPECT_THROW(ConfigMgr::syncSolutionDLP(1, 1000, 1), std::out_of_range);
    EXPECT_NO_THROW(ConfigMgr::solutionDLP(1, 1000, 0));
}

TEST(ConfigMgrGroups, VersionChangeDropsTheseGroups)
{
    {
        QDir().mkpath(backtest::userDir());
        QSettings s(configPath(), QSettings::IniFormat);
        s.setValue("version", "1.1.0");
        s.setValue("slice1/material", 1001);
        s.setValue("supportDLP/slnId_1", -1);
        s.setValue("makeHole/holeDepth", 9.0);
        s.setValue("bracket/platformHeight", 30.0);
        s.setValue("extractShell/shellThickness", 1.0);
        s.setValue("solution/DLP1_1000_0", "0.05 9.5 60 4 4 100 100 0 1 2 1 0 0 1 0.2 5 0");
        s.setValue("solutionSupport/1_0", "30 4 0 1 1 0 0.4 25 1.5 2 1 2 3 2 1 0.8 0 1");
    }
    const QByteArray old = backtest::readFile(configPath());
    const ConfigMgr* c = Singleton<ConfigMgr>::instance();
    EXPECT_EQ(c->m_slice[1].material, 1000);
    EXPECT_EQ(c->m_supportDLP[1].slnId, 0);
    EXPECT_EQ(c->m_makeHole.holeDepth, 3.0);
    EXPECT_EQ(c->m_bracket.platformHeight, 48.0);
    EXPECT_EQ(c->m_extractShell.shellThickness, 2.5);
    expectBuiltInExcept(*c, QString(), 0);
    // The old file is kept byte for byte beside the config, named after its version.
    EXPECT_EQ(backtest::readFile(configPath() + "-1.1.0.old"), old);
}

TEST(ConfigMgrGroups, MixedMaterialId)
{
    // The first id fills the upper 16 bits: 1*65536+2 = 65538, and a zero first id leaves the
    // second unchanged.
    EXPECT_EQ(ConfigMgr::mixedMaterialId(1, 2), 65538);
    EXPECT_EQ(ConfigMgr::mixedMaterialId(0, 7), 7);
    EXPECT_EQ(ConfigMgr::mixedMaterialId(4, 1009), 4 * 65536 + 1009);
}

TEST(ConfigMgrGroups, WritersReportAFileThatCannotBeWritten)
{
    ConfigMgr* c = Singleton<ConfigMgr>::instance();
    // After this, every writer must report failure and must keep the edited in-memory values.
    ASSERT_TRUE(backtest::makeUnwritable(configPath()));
    c->m_slice[3].material = 1002;
    c->m_makeHole.holeSize = 2.5;
    ConfigMgr::solutionDLP(3, 1002, 1).attachTime = 45;
    EXPECT_FALSE(ConfigMgr::syncSlice(3));
    EXPECT_FALSE(ConfigMgr::syncSupportDLP());
    EXPECT_FALSE(ConfigMgr::syncMakeHole());
    EXPECT_FALSE(ConfigMgr::syncBracket());
    EXPECT_FALSE(ConfigMgr::syncExtractShell());
    EXPECT_FALSE(ConfigMgr::syncSolutionDLP(3, 1002, 1));
    EXPECT_FALSE(ConfigMgr::syncSolutionSupport(3, SSI_GENERAL));
    EXPECT_EQ(c->m_slice[3].material, 1002);
    EXPECT_EQ(c->m_makeHole.holeSize, 2.5);
    EXPECT_EQ(ConfigMgr::solutionDLP(3, 1002, 1).attachTime, 45.0f);
}

// The hole options reach the disk before syncMakeHole returns: a process
// killed right after it loses nothing. The test runs itself as that process.
TEST(ConfigMgrGroups, HoleOptionsSurviveAKilledProcess)
{
    // The variable is set only by the parent run below. In the child, HOME points at a fresh
    // folder, the options are written, and SIGKILL ends the process before any exit handling can
    // flush anything.
    const QByteArray childHome = qgetenv("ZQ_KILLED_CHILD_HOME");
    if (!childHome.isEmpty()) {
        qputenv("HOME", childHome);
        ConfigMgr* c = Singleton<ConfigMgr>::instance();
        c->m_makeHole = {1, 2.25, 3.5, 4.75, 2};
        ConfigMgr::syncMakeHole();
        std::raise(SIGKILL);
    }
    const QString home = apptest::testTemp() + "/child-home";
    ASSERT_TRUE(QDir().mkpath(home));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZQ_KILLED_CHILD_HOME", home);
    child.setProcessEnvironment(env);
    // Runs this same test binary, filtered to this one test, as the child process.
    child.start(ZQ_TEST_PROGRAM,
                {"--gtest_filter=ConfigMgrGroups.HoleOptionsSurviveAKilledProcess"});
    // Waits up to 60 seconds. A crash exit confirms that the child really died by the signal and
    // not by a normal return.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // Reads the file left in the child's home directly, without ConfigMgr.
    QSettings f(home + "/.Quendralix/config", QSettings::IniFormat);
    f.beginGroup("makeHole");
    EXPECT_EQ(f.value("holeShape").toInt(), 1);
    EXPECT_EQ(f.value("holeSize").toDouble(), 2.25);
    EXPECT_EQ(f.value("holeBottomSize").toDouble(), 3.5);
    EXPECT_EQ(f.value("holeDepth").toDouble(), 4.75);
    EXPECT_EQ(f.value("holeDirection").toInt(), 2);
}
