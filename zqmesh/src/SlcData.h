#pragma once

#include <string>
#include <vector>

#include "Vector2.h"

namespace zqmesh {

// A stack of closed 2D contours, one set per layer, bottom first. Layer i
// lies at minZ + i * thickness (millimetres); a contour is the point list of
// one boundary as the file holds it. Always held through a shared pointer.
struct slc_data_t {
    float minZ = 0.0f;
    float thickness = 0.0f;
    std::string name; // the path it was read from
    std::vector<std::vector<std::vector<Vector2>>> layers;
};

} // namespace zqmesh
