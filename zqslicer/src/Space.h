#pragma once

#include "SliceTypes.h"

namespace zqslicer {

// Cuts a clearance between models and the post supports beside them.
class Space {
public:
    void doCraft(slice_data_t& slice);
};

} // namespace zqslicer
