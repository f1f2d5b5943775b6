/*
 * Turns each craft's progress fraction into one overall job progress from 0 to 1, and reports it
 * on standard output and to an optional callback. init gives each craft_type_t a weight, and a
 * craft's share is its weight over s_totalFactor. Each craft then calls start, then update any
 * number of times, then finish. s_progress holds the sum of the finished crafts' shares, and
 * s_preOutput holds the last value reported.
 */
#include "ProgressMgr.h"

#include <algorithm>
#include <iostream>

namespace zqslicer {

// Indexed by craft_type_t. init overwrites all eight entries from its own base copy before they
// are used.
float ProgressMgr::s_timeFactor[8] = {10, 125, 5, 1, 150, 0, 0, 25};
float ProgressMgr::s_totalFactor = 1;
float ProgressMgr::s_progress = 0;
float ProgressMgr::s_preOutput = 0;
std::clock_t ProgressMgr::s_startTime = 0;
progress_callback_t ProgressMgr::s_callback = nullptr;
void* ProgressMgr::s_callbackData = nullptr;

void ProgressMgr::set_callback(progress_callback_t callback, void* data)
{
    s_callback = callback;
    s_callbackData = data;
}

// Zeroes the weights of crafts this job will not run and sizes the raft, space, infill and hole
// weights from the config. It also resets s_progress, so it must run before each job.
void ProgressMgr::init(const opt_data_t& opts, const slicer_config_t& c)
{
    const float base[8] = {10, 125, 5, 1, 150, 0, 0, 25};
    for (int k = 0; k < 8; ++k) s_timeFactor[k] = base[k];
    bool anyMesh = false, anySlc = false, anyName = false, anyPost = false;
    int makeHoles = 0;
    for (const auto& m : opts.models) {
        (m.format == OFT_SLC ? anySlc : anyMesh) = true;
        anyName |= bool(m.name);
        anyPost |= m.type == OT_POST_SUPPORT;
        makeHoles += m.type == OT_MAKE_HOLE;
    }
    float a = 135;
    if (!anyMesh) {
        s_timeFactor[CT_SLICE] = 0;
        a = 10;
    }
    float b = 5;
    if (!anySlc) {
        s_timeFactor[CT_SLICE_SLC] = 0;
        b = 0;
    }
    float cw = c.raft.squareOutline ? 1 : 51;
    if (c.raft.bevelEdge)
        cw += 15;
    if (c.raftName.enable && anyName)
        cw += c.raft.squareOutline ? 50 : 10;
    s_timeFactor[CT_RAFT] = cw;
    float d = 150;
    if (!(c.supportSpace.space != 0 && anyPost)) {
        s_timeFactor[CT_SPACE] = 0;
        d = 0;
    }
    float e = 0;
    // Example: zPrecision 0.1 over layerHeight 0.05 gives step 2, and 4 bottom plus 4 top solid
    // layers give n 4, so the weight is 7*4+70 = 98.
    if (c.infill.enable && c.infill.density <= 0.995f) {
        float f = c.infill.zPrecision / c.layerHeight;
        int step = int(std::max(1.0f, f));
        int n = (c.infill.bottomSolidCnt + c.infill.topSolidCnt) / step;
        e = float(7 * n + 70);
    }
    s_timeFactor[CT_INFILL] = e;
    float g = makeHoles >= 1 ? float(15 * makeHoles + 5) : 0;
    s_timeFactor[CT_MAKE_HOLE] = g;
    s_totalFactor = a + b + cw + d + e + g + 25;
    s_progress = 0;
}

void ProgressMgr::start(craft_type_t, const char* name)
{
    s_startTime = std::clock();
    std::cout << name << " start!" << std::endl;
}

void ProgressMgr::update(craft_type_t craft, const char*, float fraction)
{
    // Example: a weight of 50 out of a total of 400 at fraction 0.1 adds 0.0125 to the finished
    // share.
    float p = fraction * s_timeFactor[craft] / s_totalFactor + s_progress;
    // Reports only after a gain of at least 0.005 since the last output.
    if (double(p) - double(s_preOutput) >= 0.005) {
        if (s_callback)
            s_callback(p, s_callbackData);
        std::cout << "progress: " << p << std::endl;
        s_preOutput = p;
    }
}

void ProgressMgr::finish(craft_type_t craft, const char* name)
{
    // Adds the craft's whole share and always reports it. It then moves s_preOutput so that the
    // next craft's updates are measured from here.
    s_progress += s_timeFactor[craft] / s_totalFactor;
    if (s_callback)
        s_callback(s_progress, s_callbackData);
    std::cout << "progress: " << s_progress << std::endl;
    // Processor time in milliseconds, so the suffix tells the truth.
    unsigned long ms = (unsigned long)((std::clock() - s_startTime) * 1000.0 / CLOCKS_PER_SEC);
    std::cout << name << " finished! " << ms << "ms" << std::endl;
    s_preOutput = s_progress;
}

} // namespace zqslicer
