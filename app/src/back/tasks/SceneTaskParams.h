#pragma once

// What the scene-operation tasks hand to the support generator: the user's
// support and shell settings turned into the generator's records, and the
// text of a failed operation.

#include <QString>

#include "SupportRecords.h"
#include "TextId.h"

struct CfgExtractShell;
struct SupportPref;

// Pillar supports from the user's settings. The layer height (0.1 mm) and the
// reach of Y-shaped connections (1.5) are fixed whatever the settings; the
// trunk values are not the generator's.
support::SupportParam supportParamOf(const SupportPref& pref);

// Slice precision and shell thickness of a hollowing.
support::SimpleHollowParam hollowParamOf(const CfgExtractShell& cfg);

// Result codes of the scene's long operations.
enum SceneOpResult : int {
    SOR_DONE = 0,
    SOR_OUT_OF_MEMORY = 2,
};

// The error text of an operation that returned `result` (nonzero): the
// task's own text, with a line break and the out-of-memory advice for
// SOR_OUT_OF_MEMORY.
QString sceneOpErrorText(TextId text, int result);
