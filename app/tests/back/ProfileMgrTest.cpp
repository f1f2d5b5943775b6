/*
 * Checks CustomSlnMgrDLP, whose slicing profiles are lists of SlicePrefDLP stored in .profile_dlp
 * INI files with one group per entry (profile0, profile1, …). It also checks CustomSupSlnMgr,
 * whose support profiles are one SupportPref in a .sprofile file. Each manager keeps per-machine
 * maps from profile name to data (m_slnMap) and to file path (m_fileMap), filled from its folder
 * when the singleton is built; the static calls save, look up and remove through those maps. A
 * file is named machine number, "_" and the profile name with some characters replaced by their
 * decimal codes. backtest::restart rebuilds a manager to show what the files alone bring back.
 */
#include <unistd.h>

#include <stdexcept>

#include <QSettings>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "CustomSlnMgrDLP.h"
#include "CustomSupSlnMgr.h"
#include "PathMgr.h"

namespace {

QString sliceDir()
{
    // Both profile folders come from PathMgr, so they lie inside the test's user folder.
    return Singleton<PathMgr>::instance()->m_sliceProfileDir;
}

QString supportDir()
{
    return Singleton<PathMgr>::instance()->m_supportProfileDir;
}

// An exposure list of `n` entries that differ from each other and from the defaults.
QVector<SlicePrefDLP> exposures(int n)
{
    // The entries differ through layerHeight 0.025·(i+1), baseTime 2.5+i and attachTime 30+i. The
    // remaining fields are non-default, so a read that fell back to defaults would show.
    QVector<SlicePrefDLP> list(n);
    for (int i = 0; i < n; ++i) {
        list[i].layerHeight = 0.025f * float(i + 1);
        list[i].baseTime = 2.5f + float(i);
        list[i].attachTime = 30.0f + float(i);
        list[i].gradualTimeLayer = 5;
        list[i].raftMode = SRM_BEVELLED;
        list[i].raftMargin = 7.5f;
        list[i].hollowTouchPlat = 1.0f;
    }
    return list;
}

SupportPref supports()
{
    // Values that differ from SupportPref's defaults, so a round trip that lost them would show.
    SupportPref p;
    p.overhagThresh = 33;
    p.tipBall = true;
    p.tipBallSize = 0.75;
    p.yConnection = true;
    return p;
}

// Makes a profile file impossible to write for this process. Root ignores
// folder modes, so there a folder takes the file's name.
bool blockFile(const QString& path)
{
    // As root, mkpath turns the file's path into a folder. Otherwise the containing folder becomes
    // read and search only, so no file can be created or replaced in it.
    if (geteuid() == 0)
        return QDir().mkpath(path + "/occupied");
    return QFile::setPermissions(QFileInfo(path).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

} // namespace

TEST(ProfileMgr, NamesBecomeFilesInsideTheFolderAndComeBack)
{
    // Reading the file names, ':' becomes 58, '?' 63, '/' 47, '\\' 92, '*' 42, '"' 34, '<' 60, '>'
    // 62, '|' 124 and NUL 0, while '.', spaces and non-ASCII letters are kept. So "/../.." becomes
    // "47..47.." and no name reaches outside the folder. The prefixes give DM_VANDREL 1,
    // DM_SEMBROT 2, DM_SEMBROT_89 3 and DM_SEMBROT_89PRO 4.
    const struct {
        bool support;
        DMachineId machine;
        QString name, file;
    } cases[] = {
        {false, DM_SEMBROT_89, "x:y", "3_x58y.profile_dlp"},
        {true, DM_SEMBROT, "Fine?", "2_Fine63.sprofile"},
        {false, DM_SEMBROT, "a/b", "2_a47b.profile_dlp"},
        {false, DM_VANDREL, "..", "1_...profile_dlp"},
        {true, DM_VANDREL, "..", "1_...sprofile"},
        {true, DM_SEMBROT_89PRO, "/../..", "4_47..47...sprofile"},
        {false, DM_VANDREL, QString::fromUtf8("\\/:*?\"<>|") + QChar(0), "1_9247584263346062124" "0.profile_dlp"},
        {false, DM_SEMBROT, "", "2_.profile_dlp"},
        {true, DM_SEMBROT, "", "2_.sprofile"},
        {true, DM_VANDREL, QString::fromUtf8("Feine Stützen"), QString::fromUtf8("1_Feine Stützen.sprofile")},
    };
    for (const auto& c : cases) {
        const QString dir = c.support ? supportDir() : sliceDir();
        const QString path = c.support ? CustomSupSlnMgr::getSlnFileName(c.machine, c.name)
                                       : CustomSlnMgrDLP::getSlnFileName(c.machine, c.name);
        // The path is computed before any save, from the machine and the name alone.
        EXPECT_EQ(path, dir + "/" + c.file);
        if (c.support)
            ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(c.machine, c.name, supports()));
        else
            ASSERT_TRUE(CustomSlnMgrDLP::saveNewSln(c.machine, c.name, DatDLPSln{-1, exposures(2)}));
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(c.file);
        // Even names made of dots and slashes end up directly in the profile folder.
        EXPECT_EQ(QFileInfo(path).absolutePath(), dir);
    }
    // Nothing was made beside the folders.
    EXPECT_EQ(QDir(backtest::userDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"ad", "firmware1.0.0", "slice_profile", "support_resolution"}));

    // Rebuilt managers read the profiles back from the files alone.
    backtest::restart<CustomSlnMgrDLP>();
    backtest::restart<CustomSupSlnMgr>();
    for (const auto& c : cases) {
        if (c.support) {
            EXPECT_EQ(CustomSupSlnMgr::sln(c.machine, c.name).toString(), supports().toString()) << qPrintable(c.file);
        } else {
            const QVector<SlicePrefDLP> back = CustomSlnMgrDLP::sln(c.machine, c.name);
            ASSERT_EQ(back.size(), 2) << qPrintable(c.file);
            for (int i = 0; i < 2; ++i) EXPECT_EQ(back[i].toString(), exposures(2)[i].toString());
        }
    }
    // Names come back from what the file stores, not from its encoded name: "2_a47b.profile_dlp"
    // gives "a/b". "Fine?" is a support profile, so DM_SEMBROT's slicing map has only "" and
    // "a/b".
    EXPECT_EQ(CustomSlnMgrDLP::slnMap(DM_SEMBROT).keys(), (QStringList{"", "a/b"}));
    EXPECT_TRUE(CustomSlnMgrDLP::slnMap(DM_SEMBROT_89PRO).isEmpty());
}

TEST(ProfileMgr, ReadingFilesWithMissingKeys)
{
    // No machine id, no name; groups 0 and 2 but not 1; group 0 without "baseTime".
    ASSERT_TRUE(backtest::writeFile(sliceDir() + "/loose.profile_dlp",
                                    "[profile0]\nlayerHeight=0.1\nattachTime=45\ngradualTimeLayer=6.7\n"
                                    "[profile2]\nlayerHeight=0.2\n"));
    // The upper-case extension is still read, and machineId=3 files the profile under
    // DM_SEMBROT_89 with the stored name "Named".
    ASSERT_TRUE(backtest::writeFile(sliceDir() + "/3_named.PROFILE_DLP",
                                    "machineId=3\nprofileName=Named\n[profile0]\nbaseTime=4.5\n"));
    // Missing keys take SupportPref's defaults; machineId=4 puts it under DM_SEMBROT_89PRO and the
    // base name becomes its name.
    ASSERT_TRUE(backtest::writeFile(supportDir() + "/partial.sprofile", "machineId=4\ntipSize=0.3\nlinkPosts=false\n"));
    ASSERT_TRUE(QDir().mkpath(supportDir() + "/x.sprofile"));
    ASSERT_TRUE(backtest::writeFile(supportDir() + "/notes.txt", "slnName=no"));

    const QVector<SlicePrefDLP>& loose = CustomSlnMgrDLP::sln(DM_VANDREL, "loose");
    // Group profile1 is missing, so reading stops after profile0, and profile2 is never reached.
    ASSERT_EQ(loose.size(), 1);
    EXPECT_EQ(loose[0].layerHeight, 0.1f);
    EXPECT_EQ(loose[0].baseTime, 3.0f); // the file's own default, not the record's 2.0
    EXPECT_EQ(loose[0].attachTime, 45.0f);
    EXPECT_EQ(loose[0].raftMargin, 10.0f);
    EXPECT_EQ(loose[0].attachLayer, 4.0f);
    EXPECT_EQ(loose[0].gradualTimeLayer, 0.0f); // a fraction as text is no integer
    EXPECT_EQ(CustomSlnMgrDLP::sln(DM_SEMBROT_89, "Named")[0].baseTime, 4.5f);

    const SupportPref& partial = CustomSupSlnMgr::sln(DM_SEMBROT_89PRO, "partial");
    SupportPref expected;
    expected.tipSize = 0.3;
    expected.linkPosts = false;
    EXPECT_EQ(partial.toString(), expected.toString());
    // The manager's map holds one machine and DM_VANDREL has no entries, so neither the folder
    // named x.sprofile nor notes.txt produced a profile.
    EXPECT_EQ(Singleton<CustomSupSlnMgr>::instance()->m_slnMap.size(), 1);
    EXPECT_EQ(CustomSupSlnMgr::slnMap(DM_VANDREL).size(), 0);
}

TEST(ProfileMgr, SlicingProfileEntriesWrittenOneByOne)
{
    // Saved whole with three entries, so the file holds General, profile0, profile1 and profile2.
    ASSERT_TRUE(CustomSlnMgrDLP::saveNewSln(DM_SEMBROT, "Three", DatDLPSln{1000, exposures(3)}));
    const QString path = CustomSlnMgrDLP::getSlnFileName(DM_SEMBROT, "Three");
    const QByteArray before = backtest::readFile(path);

    QVector<SlicePrefDLP>& list = CustomSlnMgrDLP::sln(DM_SEMBROT, "Three");
    list[0].baseTime = 99;
    list[1].baseTime = 7.25f;
    list[1].gradualTimeLayer = 6.5f;
    // Only entry 1 is written, so the in-memory change to entry 0 never reaches the file.
    ASSERT_TRUE(CustomSlnMgrDLP::saveSlnPref(DM_SEMBROT, "Three", 1));
    const QByteArray after = backtest::readFile(path);
    // Every group but profile1 must come out byte for byte as before.
    for (const char* group : {"General", "profile0", "profile2"})
        EXPECT_EQ(backtest::sectionOf(after, group), backtest::sectionOf(before, group)) << group;
    EXPECT_NE(backtest::sectionOf(after, "profile1"), backtest::sectionOf(before, "profile1"));

    backtest::restart<CustomSlnMgrDLP>();
    const QVector<SlicePrefDLP>& back = CustomSlnMgrDLP::sln(DM_SEMBROT, "Three");
    ASSERT_EQ(back.size(), 3);
    // Entry 0 comes back with its saved value, not the unsaved 99.
    EXPECT_EQ(back[0].baseTime, exposures(3)[0].baseTime);
    EXPECT_EQ(back[1].baseTime, 7.25f);
    EXPECT_EQ(back[1].gradualTimeLayer, 7.0f); // read back through an integer: 6.5 rounds
    EXPECT_EQ(back[1].hollowTouchPlat, 1.0f);
    EXPECT_EQ(back[1].raftMode, SRM_BEVELLED);
    // Writing one entry of a profile that does not exist throws instead of returning false.
    EXPECT_THROW(CustomSlnMgrDLP::saveSlnPref(DM_SEMBROT, "Four", 0), std::runtime_error);
}

TEST(ProfileMgr, WritingGoesToTheComputedFile)
{
    // Hand-written files whose names differ from the computed ones for the same machine and name.
    ASSERT_TRUE(backtest::writeFile(sliceDir() + "/odd.profile_dlp", "machineId=2\nprofileName=nice\n[profile0]\nbaseTime=4\n"));
    ASSERT_TRUE(backtest::writeFile(supportDir() + "/odd.sprofile", "machineId=2\nslnName=nice\nspace=3\n"));
    const QByteArray oddSlice = backtest::readFile(sliceDir() + "/odd.profile_dlp");
    const QByteArray oddSupport = backtest::readFile(supportDir() + "/odd.sprofile");

    CustomSlnMgrDLP::sln(DM_SEMBROT, "nice")[0].baseTime = 5;
    // Saving writes the computed 2_nice files, and the checks below show the odd files untouched.
    ASSERT_TRUE(CustomSlnMgrDLP::saveSlnPref(DM_SEMBROT, "nice", 0));
    CustomSupSlnMgr::sln(DM_SEMBROT, "nice").space = 6;
    ASSERT_TRUE(CustomSupSlnMgr::saveSln(DM_SEMBROT, "nice"));

    EXPECT_EQ(backtest::readFile(sliceDir() + "/odd.profile_dlp"), oddSlice);
    EXPECT_EQ(backtest::readFile(supportDir() + "/odd.sprofile"), oddSupport);
    QSettings slice(sliceDir() + "/2_nice.profile_dlp", QSettings::IniFormat);
    EXPECT_EQ(slice.value("profile0/baseTime").toFloat(), 5.0f);
    EXPECT_FALSE(slice.contains("profileName")); // only a whole write sets the top-level keys
    // A support profile is always written whole: all 20 keys.
    QSettings support(supportDir() + "/2_nice.sprofile", QSettings::IniFormat);
    EXPECT_EQ(support.allKeys().size(), 20);
    EXPECT_EQ(support.value("space").toDouble(), 6.0);
    EXPECT_EQ(support.value("slnName").toString(), "nice");
    // The slicing profile's file is still the one it was read from, the support
    // profile's the computed one.
    EXPECT_EQ(Singleton<CustomSlnMgrDLP>::instance()->m_fileMap[DM_SEMBROT]["nice"], sliceDir() + "/odd.profile_dlp");
    EXPECT_EQ(Singleton<CustomSupSlnMgr>::instance()->m_fileMap[DM_SEMBROT]["nice"], supportDir() + "/2_nice.sprofile");
}

TEST(ProfileMgr, RemovingDeletesTheFile)
{
    // Both kinds are saved so both removals can be checked.
    ASSERT_TRUE(CustomSlnMgrDLP::saveNewSln(DM_SEMBROT_89, "Gone", DatDLPSln{-1, exposures(1)}));
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(DM_SEMBROT_89, "Gone", supports()));
    const QString slicePath = CustomSlnMgrDLP::getSlnFileName(DM_SEMBROT_89, "Gone");
    const QString supportPath = CustomSupSlnMgr::getSlnFileName(DM_SEMBROT_89, "Gone");
    ASSERT_TRUE(QFileInfo::exists(slicePath));

    EXPECT_TRUE(CustomSlnMgrDLP::removeSln(DM_SEMBROT_89, "Gone"));
    EXPECT_TRUE(CustomSupSlnMgr::removeSln(DM_SEMBROT_89, "Gone"));
    EXPECT_FALSE(QFileInfo::exists(slicePath));
    EXPECT_FALSE(QFileInfo::exists(supportPath));
    EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DM_SEMBROT_89).contains("Gone"));
    // Removing a name that is no longer there still returns true.
    EXPECT_TRUE(CustomSlnMgrDLP::removeSln(DM_SEMBROT_89, "Gone")); // nothing there: nothing to do
    try {
        // Looking up a removed name throws std::runtime_error with each manager's own message.
        CustomSlnMgrDLP::sln(DM_SEMBROT_89, "Gone");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid DLP profile name");
    }
    try {
        CustomSupSlnMgr::sln(DM_SEMBROT_89, "Gone");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid profile name");
    }
    EXPECT_FALSE(CustomSupSlnMgr::slnMap(DM_SEMBROT_89).contains("Gone"));
}

TEST(ProfileMgr, NamesSharingAFileAreRefused)
{
    // "a/" is stored in "2_a47", the same file that "a47" maps to.
    ASSERT_TRUE(CustomSlnMgrDLP::saveNewSln(DM_SEMBROT, "a/", DatDLPSln{-1, exposures(2)}));
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(DM_SEMBROT, "a/", supports()));
    const QByteArray slice = backtest::readFile(CustomSlnMgrDLP::getSlnFileName(DM_SEMBROT, "a/"));
    const QByteArray support = backtest::readFile(CustomSupSlnMgr::getSlnFileName(DM_SEMBROT, "a/"));

    // Another name that would take an existing file is refused, and the file and both maps keep
    // the first profile.
    EXPECT_FALSE(CustomSlnMgrDLP::saveNewSln(DM_SEMBROT, "a47", DatDLPSln{-1, exposures(1)}));
    EXPECT_FALSE(CustomSupSlnMgr::saveNewSln(DM_SEMBROT, "a47", SupportPref()));
    EXPECT_EQ(backtest::readFile(CustomSlnMgrDLP::getSlnFileName(DM_SEMBROT, "a47")), slice);
    EXPECT_EQ(backtest::readFile(CustomSupSlnMgr::getSlnFileName(DM_SEMBROT, "a47")), support);
    EXPECT_EQ(CustomSlnMgrDLP::slnMap(DM_SEMBROT).keys(), QStringList{"a/"});
    EXPECT_EQ(CustomSupSlnMgr::slnMap(DM_SEMBROT).keys(), QStringList{"a/"});

    // The same name again replaces its own profile.
    EXPECT_TRUE(CustomSlnMgrDLP::saveNewSln(DM_SEMBROT, "a/", DatDLPSln{-1, exposures(3)}));
    EXPECT_EQ(CustomSlnMgrDLP::sln(DM_SEMBROT, "a/").size(), 3);
    // Another machine's file has another name.
    EXPECT_TRUE(CustomSupSlnMgr::saveNewSln(DM_VANDREL, "a47", SupportPref()));
}

TEST(ProfileMgr, FailedWritesAndDeletesAreReported)
{
    // Built first: a folder in a profile's place is itself read as a profile.
    Singleton<CustomSlnMgrDLP>::instance();
    Singleton<CustomSupSlnMgr>::instance();
    // The computed paths are blocked only now, after both managers have read their folders.
    ASSERT_TRUE(blockFile(CustomSlnMgrDLP::getSlnFileName(DM_SEMBROT, "Blocked")));
    ASSERT_TRUE(blockFile(CustomSupSlnMgr::getSlnFileName(DM_SEMBROT, "Blocked")));
    EXPECT_FALSE(CustomSlnMgrDLP::saveNewSln(DM_SEMBROT, "Blocked", DatDLPSln{-1, exposures(2)}));
    EXPECT_FALSE(CustomSupSlnMgr::saveNewSln(DM_SEMBROT, "Blocked", supports()));
    // A failed save still keeps the profile in memory, with its two entries and its threshold of
    // 33.
    EXPECT_EQ(CustomSlnMgrDLP::sln(DM_SEMBROT, "Blocked").size(), 2);
    EXPECT_EQ(CustomSupSlnMgr::sln(DM_SEMBROT, "Blocked").overhagThresh, 33.0);
    EXPECT_FALSE(CustomSlnMgrDLP::saveSlnPref(DM_SEMBROT, "Blocked", 0));
    EXPECT_FALSE(CustomSupSlnMgr::saveSln(DM_SEMBROT, "Blocked"));

    if (geteuid() != 0) {
        // Gives the owner write access to both folders again.
        QFile::setPermissions(sliceDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(supportDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        // The folder in place of the file cannot be deleted as a file.
        EXPECT_FALSE(CustomSlnMgrDLP::removeSln(DM_SEMBROT, "Blocked"));
        EXPECT_FALSE(CustomSupSlnMgr::removeSln(DM_SEMBROT, "Blocked"));
        EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DM_SEMBROT).contains("Blocked"));
        EXPECT_FALSE(CustomSupSlnMgr::slnMap(DM_SEMBROT).contains("Blocked"));
    }
}

// Profile files Qt cannot read give what an unreadable file gives: machine 1,
// the file's base name and default values.
TEST(ProfileMgr, FilesQtCannotReadGiveDefaults)
{
    // The tipSize value is one Qt cannot read, and that is enough to make the whole file
    // unreadable for QSettings.
    const QByteArray damaged = "machineId=2\nprofileName=odd\nslnName=odd\n"
                               "tipSize=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
                               "[profile0]\nbaseTime=4\n";
    ASSERT_TRUE(backtest::writeFile(sliceDir() + "/2_odd.profile_dlp", damaged));
    ASSERT_TRUE(backtest::writeFile(supportDir() + "/2_odd.sprofile", damaged));
    // Despite machineId=2 the profile lands under machine 1, named by its base name "2_odd", with
    // no slicing entries and a default support record.
    EXPECT_TRUE(CustomSlnMgrDLP::sln(DM_VANDREL, "2_odd").isEmpty());
    EXPECT_EQ(CustomSupSlnMgr::sln(DM_VANDREL, "2_odd").toString(), SupportPref().toString());
    EXPECT_TRUE(CustomSlnMgrDLP::slnMap(DM_SEMBROT).isEmpty());
    // The unreadable file is left exactly as it was written.
    EXPECT_EQ(backtest::readFile(sliceDir() + "/2_odd.profile_dlp"), damaged);
}
