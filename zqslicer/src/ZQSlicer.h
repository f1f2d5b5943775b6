#pragma once

#include "ProgressMgr.h"
#include "SliceTypes.h"

namespace zqslicer {

// One slicing job: load, slice, run the crafts, write the layer SVG.
class ZQSlicer {
public:
    void do_slice(const opt_data_t& opts, const slicer_config_t& config, progress_callback_t callback,
                  void* callbackData);
    void slice_svg(const opt_data_t& opts, const slicer_config_t& config);
    void slice_porcess1(const opt_data_t& opts, slice_data_t& slice);
};

} // namespace zqslicer
