#pragma once

#include <cstdint>
#include <vector>

namespace zqrepair {

// The mesh the repair library exchanges with its caller: x, y, z per point,
// x, y, z of the normal per face, three point indices per face in winding
// order.
struct _s_mesh_data {
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<uint32_t> indices;
};

} // namespace zqrepair
