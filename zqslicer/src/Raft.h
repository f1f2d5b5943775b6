#pragma once

#include "SliceTypes.h"

namespace zqslicer {

// Builds the raft under the models.
class Raft {
public:
    explicit Raft(const opt_data_t& opts) : m_opts(opts) {}
    void doCraft(slice_data_t& slice);

private:
    const opt_data_t& m_opts;
};

} // namespace zqslicer
