#pragma once

// Which support values are in force for the current machine: the settings'
// copy of a built-in support solution, or a user profile when the settings
// name one. GUI thread only.

#include "SupportPref.h"

class SupportSlnMgr {
public:
    // The record stays valid until its settings entry is replaced or the
    // profile removed. A user profile named by the settings but gone (its
    // file deleted) gives the machine's first built-in solution instead; that
    // choice goes into the settings in memory and is written with the next
    // ConfigMgr::syncSupportDLP.
    static SupportPref& currentSupportSln();
};
