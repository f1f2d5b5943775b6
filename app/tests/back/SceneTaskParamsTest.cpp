/*
 * Checks the free functions that turn the app's settings into records for the support code.
 * supportParamOf maps a SupportPref to a support::SupportParam, hollowParamOf maps a
 * CfgExtractShell to a support::SimpleHollowParam, and sceneOpErrorText builds the message shown
 * when a scene operation ends with a given result code.
 */
#include <functional>

#include <gtest/gtest.h>

#include "AppTestEnv.h"
#include "DataMgr.h"
#include "SceneTaskParams.h"
#include "SupportPref.h"
#include "TextMgr.h"

namespace {

// Every field of the generator's record, for comparing two of them.
std::vector<double> fieldsOf(const support::SupportParam& p)
{
    // Booleans and enums are widened to double so that one vector comparison covers every field;
    // only both calls using the same order matters.
    return {double(p.type), p.overhangAngle, p.space, p.layerHeight, double(p.reserved),
            double(p.exteriorSupport), double(p.linkPosts), double(p.bottomSupport), double(p.yConnection),
            p.bottomThickness, p.raiseHeight, p.yReachFactor, double(p.structure.tipKind),
            p.structure.postSize, p.structure.tipSize, p.structure.tipAngle, p.structure.tipBallSize,
            p.structure.baseSize, p.structure.baseHeight};
}

} // namespace

// Each case changes a default SupportPref. Its tipKind is 1 when tipBall is set and 2 otherwise,
// whatever else changes.
TEST(SceneTaskParams, SupportSettingsBecomeGeneratorParameters)
{
    const struct {
        const char* what;
        std::function<void(SupportPref&)> change;
        int tipKind;
    } cases[] = {
        {"defaults", [](SupportPref&) {}, 2},
        {"ball tips", [](SupportPref& p) { p.tipBall = true; p.tipBallSize = 1.3; }, 1},
        {"every value changed, plain tips",
         [](SupportPref& p) {
             p.overhagThresh = 62.5;
             p.space = 3.25;
             p.raiseHeight = 7.5;
             p.linkPosts = !p.linkPosts;
             p.yConnection = !p.yConnection;
             p.exteriorSupport = !p.exteriorSupport;
             p.tipSize = 0.35;
             p.tipAngle = 33.0;
             p.postSize = 1.7;
             p.baseSize = 4.2;
             p.baseHeight = 0.9;
             p.tipBallSize = 0.65;
             p.bottomSupport = !p.bottomSupport;
             p.bottomThickness = 2.75;
         },
         2},
        {"every value changed, ball tips",
         [](SupportPref& p) {
             p.overhagThresh = 12.0;
             p.space = 8.5;
             p.tipBall = true;
             p.tipBallSize = 2.2;
             p.bottomThickness = 0.05;
         },
         1},
    };
    for (const auto& c : cases) {
        SupportPref pref;
        c.change(pref);
        const support::SupportParam p = supportParamOf(pref);
        SCOPED_TRACE(c.what);
        // The type, layerHeight 0.1, reserved false and yReachFactor 1.5 are fixed values that no
        // setting reaches.
        EXPECT_EQ(p.type, support::ST_PILLAR);
        // Doubles are narrowed to float by the mapping, so the exact comparison is against the
        // same narrowing.
        EXPECT_EQ(p.overhangAngle, float(pref.overhagThresh));
        EXPECT_EQ(p.space, float(pref.space));
        EXPECT_EQ(p.layerHeight, 0.1f);
        EXPECT_FALSE(p.reserved);
        EXPECT_EQ(p.exteriorSupport, pref.exteriorSupport);
        EXPECT_EQ(p.linkPosts, pref.linkPosts);
        EXPECT_EQ(p.bottomSupport, pref.bottomSupport);
        EXPECT_EQ(p.yConnection, pref.yConnection);
        EXPECT_EQ(p.bottomThickness, float(pref.bottomThickness));
        EXPECT_EQ(p.raiseHeight, float(pref.raiseHeight));
        EXPECT_EQ(p.yReachFactor, 1.5f);
        EXPECT_EQ(p.structure.tipKind, c.tipKind);
        EXPECT_EQ(p.structure.postSize, float(pref.postSize));
        EXPECT_EQ(p.structure.tipSize, float(pref.tipSize));
        EXPECT_EQ(p.structure.tipAngle, float(pref.tipAngle));
        EXPECT_EQ(p.structure.tipBallSize, float(pref.tipBallSize));
        EXPECT_EQ(p.structure.baseSize, float(pref.baseSize));
        EXPECT_EQ(p.structure.baseHeight, float(pref.baseHeight));

        // The trunk values are not the generator's: changing them changes nothing.
        SupportPref trunks = pref;
        trunks.trunkSize += 1.5;
        trunks.trunkBaseSize *= 2.0;
        trunks.trunkBaseHeight += 0.75;
        // Any trunk field reaching the generator would make the two field lists differ.
        EXPECT_EQ(fieldsOf(supportParamOf(trunks)), fieldsOf(p));
    }
}

TEST(SceneTaskParams, ShellSettingsBecomeHollowParameters)
{
    // The default configuration and two others; each double is expected narrowed to float.
    const CfgExtractShell cases[] = {CfgExtractShell{}, CfgExtractShell{1.25, 0.05}, CfgExtractShell{0.4, 1.0}};
    for (const auto& cfg : cases) {
        const support::SimpleHollowParam p = hollowParamOf(cfg);
        EXPECT_EQ(p.shellThickness, float(cfg.shellThickness));
        EXPECT_EQ(p.precision, float(cfg.precision));
    }
}

TEST(SceneTaskParams, ErrorTextOfAFailedOperation)
{
    const QString ownText = TextMgr::text(TI_308_SOMETHING_WENT_WRONG_DURING);
    const QString advice = TextMgr::text(TI_345_OUT_OF_MEMORY_YOU);
    // Both texts must exist, or the out-of-memory case could not be told apart from the others.
    ASSERT_FALSE(ownText.isEmpty());
    ASSERT_FALSE(advice.isEmpty());
    const struct {
        int result;
        QString text;
    } cases[] = {
        {1, ownText},
        {-1, ownText},
        {3, ownText},
        {SOR_OUT_OF_MEMORY, ownText + "\n" + advice},
    };
    // Only SOR_OUT_OF_MEMORY adds the advice after a newline. Every other code, whether 1, 3 or
    // -1, gives just the text named by the id.
    for (const auto& c : cases)
        EXPECT_EQ(sceneOpErrorText(TI_308_SOMETHING_WENT_WRONG_DURING, c.result), c.text) << c.result;
}
