/*
 * Converts the user's support and shell preferences into the generator's parameter records, and
 * builds the text of a failed scene operation.
 */
#include "SceneTaskParams.h"

#include "DataMgr.h"
#include "SupportPref.h"
#include "TaskBase.h"
#include "TextMgr.h"

support::SupportParam supportParamOf(const SupportPref& pref)
{
    support::SupportParam p;
    // The support type is always pillar and reserved is always false, whatever the preferences
    // hold.
    p.type = support::ST_PILLAR;
    p.overhangAngle = float(pref.overhagThresh);
    p.space = float(pref.space);
    p.layerHeight = 0.1f;
    p.reserved = false;
    p.exteriorSupport = pref.exteriorSupport;
    p.linkPosts = pref.linkPosts;
    p.bottomSupport = pref.bottomSupport;
    p.yConnection = pref.yConnection;
    p.bottomThickness = float(pref.bottomThickness);
    p.raiseHeight = float(pref.raiseHeight);
    p.yReachFactor = 1.5f;
    // A ball tip in the preferences gives tipKind 1; otherwise the kind is 2.
    p.structure.tipKind = pref.tipBall ? 1 : 2;
    p.structure.postSize = float(pref.postSize);
    p.structure.tipSize = float(pref.tipSize);
    p.structure.tipAngle = float(pref.tipAngle);
    p.structure.tipBallSize = float(pref.tipBallSize);
    p.structure.baseSize = float(pref.baseSize);
    p.structure.baseHeight = float(pref.baseHeight);
    return p;
}

support::SimpleHollowParam hollowParamOf(const CfgExtractShell& cfg)
{
    support::SimpleHollowParam p;
    p.precision = float(cfg.precision);
    p.shellThickness = float(cfg.shellThickness);
    return p;
}

QString sceneOpErrorText(TextId text, int result)
{
    // Only SOR_OUT_OF_MEMORY turns on the out-of-memory advice; any other nonzero result gets the
    // task's plain text.
    return taskErrorText(TextMgr::text(text), result == SOR_OUT_OF_MEMORY);
}
