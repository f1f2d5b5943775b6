#pragma once

// Integer layer slices shared by the stages of support generation: x and y in
// 0.0001 mm, layer k cut at the mid-height of layer k.

#include <cstdint>
#include <vector>

#include "clipper.hpp"

namespace support {

// One model in one layer: closed outlines, outer boundaries and holes.
struct SliceRecord {
    int32_t id = 0;
    ClipperLib::Paths polygons;
};

// One record per model, in model-index order, so a record's position is the
// same in every layer.
struct LayerData {
    std::vector<SliceRecord> parts;
};

struct SliceData {
    std::vector<LayerData> layers;
};

} // namespace support
