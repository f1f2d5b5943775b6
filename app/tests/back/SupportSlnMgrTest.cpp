/*
 * Checks which support solution SupportSlnMgr::currentSupportSln hands back for the fixed machine.
 * Each case writes a settings file that names the machine and its chosen solution, then resets all
 * singletons so the managers read it as they would at a restart. The result is either the user
 * profile object held by CustomSupSlnMgr or the General copy held by ConfigMgr, and the tests
 * compare addresses to tell the two apart. A deleted profile falls back to the first built-in
 * solution and prints its name once. ConfigMgr's entry changes in memory, and the file changes
 * only with syncSupportDLP.
 */
#include <QSettings>

#include <functional>

#include <gtest/gtest.h>

#include "BackTestKit.h"
#include "ConfigMgr.h"
#include "CustomSupSlnMgr.h"
#include "DataMgr.h"
#include "StdoutCapture.h"
#include "SupportSlnMgr.h"
#include "UiStateMgr.h"

using backtest::configPath;

namespace {

// Every settings key and solution lookup in these tests uses this one machine.
constexpr DMachineId kMachine = DM_SEMBROT_89;

// A fixed set of values that is saved as the user profile and compared through toString.
SupportPref fine()
{
    SupportPref p;
    p.space = 3.5;
    p.tipSize = 0.35;
    p.bottomSupport = true;
    return p;
}

// The settings file before the start: the machine and its support choice.
void storeChoice(int slnId, const QString& slnName)
{
    QDir().mkpath(backtest::userDir());
    QSettings s(configPath(), QSettings::IniFormat);
    s.setValue("version", ConfigMgr::kSettingsVersion);
    s.setValue("history/machineId", int(kMachine));
    s.setValue(QString("supportDLP/slnId_%1").arg(int(kMachine)), slnId);
    s.setValue(QString("supportDLP/slnName_%1").arg(int(kMachine)), slnName);
}

QString builtInName()
{
    return DataMgr::machine(kMachine).solution.support.at(0).name;
}

} // namespace

// What is in force for the current machine, by what the settings name.
TEST(SupportSlnMgr, CurrentSolutionByTheSettings)
{
    // Raising the lift by 2.5 and flipping tipBall makes the edited General differ from the
    // built-in one, so getting it back shows the user's edits are kept.
    SupportPref edited = DataMgr::solutionSupport(kMachine, SSI_GENERAL);
    edited.raiseHeight += 2.5;
    edited.tipBall = !edited.tipBall;

    struct Case {
        const char* name;
        std::function<void()> prepare; // before the managers start
        std::function<void()> change;  // after
        SupportPref expected;
        bool fromProfile;
    };
    const std::vector<Case> cases = {
        {"user profile",
         [] {
             storeChoice(SSI_USER, "Fine?");
             ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "Fine?", fine()));
         },
         [] {}, fine(), true},
        {"General with the user's edits",
         [&] {
             storeChoice(SSI_GENERAL, builtInName());
             ConfigMgr::solutionSupport(kMachine, SSI_GENERAL) = edited;
             ASSERT_TRUE(ConfigMgr::syncSolutionSupport(kMachine, SSI_GENERAL));
         },
         [] {}, edited, false},
        {"no entry for the machine", [] { storeChoice(SSI_USER, "Fine?"); },
         [] { Singleton<ConfigMgr>::instance()->m_supportDLP.remove(kMachine); },
         DataMgr::solutionSupport(kMachine, SSI_GENERAL), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first reset and the folder removal make each case start with no managers and no
        // settings file.
        SingletonRegistry::resetAll();
        QDir(backtest::userDir()).removeRecursively();
        c.prepare();
        SingletonRegistry::resetAll(); // as at the next start
        ASSERT_EQ(Singleton<UiStateMgr>::instance()->getMachineId(), kMachine);
        // Only the third case acts here: it removes the machine's entry after start, so no choice
        // is left to follow.
        c.change();

        const SupportPref& got = SupportSlnMgr::currentSupportSln();
        EXPECT_EQ(got.toString(), c.expected.toString());
        // Comparing addresses shows that the returned reference is the stored object itself, not a
        // copy.
        if (c.fromProfile)
            EXPECT_EQ(&got, &CustomSupSlnMgr::sln(kMachine, "Fine?")) << "the profile itself, for editing";
        else
            EXPECT_EQ(&got, &ConfigMgr::solutionSupport(kMachine, SSI_GENERAL)) << "the settings' copy";
    }
}

// A chosen profile whose file was deleted must not end the program on
// entering the support mode: the first built-in solution stands in, and the
// settings take that choice with their next write.
TEST(SupportSlnMgr, RemovedProfileFallsBackToTheFirstBuiltInSolution)
{
    storeChoice(SSI_USER, "Gone");
    ASSERT_TRUE(CustomSupSlnMgr::saveNewSln(kMachine, "Gone", fine()));
    // Deleting the file after saving leaves the settings choosing a profile that no longer exists.
    ASSERT_TRUE(QFile::remove(CustomSupSlnMgr::getSlnFileName(kMachine, "Gone")));
    SingletonRegistry::resetAll();
    // The file's bytes are kept so the test can show that the fallback itself writes nothing.
    const QByteArray before = backtest::readFile(configPath());

    QByteArray log;
    const SupportPref* got = nullptr;
    {
        apptest::StdoutCapture out;
        EXPECT_NO_THROW(got = &SupportSlnMgr::currentSupportSln());
        log = out.text();
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got, &ConfigMgr::solutionSupport(kMachine, SSI_GENERAL));
    EXPECT_EQ(got->toString(), DataMgr::solutionSupport(kMachine, SSI_GENERAL).toString());
    // The printed message names the missing profile in quotes.
    EXPECT_TRUE(log.contains("\"Gone\"")) << log.constData();

    const CfgSupportDLP& entry = Singleton<ConfigMgr>::instance()->m_supportDLP.value(kMachine);
    EXPECT_EQ(entry.slnId, int(SSI_GENERAL));
    EXPECT_EQ(entry.slnName, builtInName());
    EXPECT_EQ(backtest::readFile(configPath()), before) << "written with the next sync only";

    ASSERT_TRUE(ConfigMgr::syncSupportDLP());
    QSettings s(configPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QString("supportDLP/slnId_%1").arg(int(kMachine))).toInt(), int(SSI_GENERAL));
    EXPECT_EQ(s.value(QString("supportDLP/slnName_%1").arg(int(kMachine))).toString(), builtInName());

    // Once fallen back, it stays quiet.
    apptest::StdoutCapture again;
    EXPECT_EQ(&SupportSlnMgr::currentSupportSln(), got);
    EXPECT_TRUE(again.text().isEmpty()) << again.text().constData();
}
