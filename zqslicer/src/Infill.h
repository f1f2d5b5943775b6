#pragma once

#include "SliceTypes.h"

namespace zqslicer {

// Hollows the models, leaving a shell, solid skins and a honeycomb inside.
class Infill {
public:
    void doCraft(slice_data_t& slice);
};

} // namespace zqslicer
