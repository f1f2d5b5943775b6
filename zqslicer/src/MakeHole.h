#pragma once

#include "SliceTypes.h"

namespace zqslicer {

// Subtracts the make-hole models from the model parts of every layer.
class MakeHole {
public:
    explicit MakeHole(const opt_data_t& opts) : m_opts(opts) {}
    void doCraft(slice_data_t& slice);

private:
    const opt_data_t& m_opts;
};

} // namespace zqslicer
