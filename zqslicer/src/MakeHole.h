#pragma once

#include <vector>

#include "SliceTypes.h"

namespace zqslicer {

// The "makeHole" craft: subtracts the make-hole models from the model parts of every layer.
class MakeHole {
public:
    struct holeInfo_t {
        const Paths* polys;
        AABB2i box;
    };

    explicit MakeHole(const opt_data_t& opts) : m_opts(opts) {}
    void doCraft(slice_data_t& slice);
    static std::vector<holeInfo_t> get_holes_info(const layer_data_t& layer);
    static void diff_holes(part_data_t& part, const std::vector<holeInfo_t>& holes);
    static void diff_holes(layer_data_t& layer, const std::vector<holeInfo_t>& holes);

private:
    const opt_data_t& m_opts;
};

} // namespace zqslicer
