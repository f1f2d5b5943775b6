#pragma once

#include <ctime>

#include "SliceTypes.h"

namespace zqslicer {

using progress_callback_t = void (*)(float progress, void* data);

// Progress of a job as lines on standard output ("load start!",
// "progress: 0.0621118", "load finished! 3ms"), read by the slicing driver.
class ProgressMgr {
public:
    static void init(const opt_data_t& opts, const slicer_config_t& config);
    static void start(craft_type_t craft, const char* name);
    static void update(craft_type_t craft, const char* name, float fraction);
    static void finish(craft_type_t craft, const char* name);
    static void set_callback(progress_callback_t callback, void* data);

    static float s_timeFactor[8];
    static float s_totalFactor;
    static float s_progress;
    static float s_preOutput;
    static std::clock_t s_startTime;
    static progress_callback_t s_callback;
    static void* s_callbackData;
};

} // namespace zqslicer
