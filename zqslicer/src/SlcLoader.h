#pragma once

#include <istream>
#include <memory>
#include <vector>

#include "AABB3i.h"
#include "IVirtualFile.h"

namespace zqslicer {

struct SlcPoint {
    float x, y;
};
using SlcBoundary = std::vector<SlcPoint>;
using SlcLayer = std::vector<SlcBoundary>;

// A stack of contour layers in millimetres; layer i lies at min_z + i * thickness.
struct SlcData {
    float min_z = 0;
    float thickness = 0;
    std::vector<SlcLayer> layers;

    SlcData() = default;
    SlcData(SlcData&&) = default;
    SlcData& operator=(SlcData&&) = default;
    SlcData(const SlcData&) = delete;
    SlcData& operator=(const SlcData&) = delete;

    AABB3i calcAabb() const;
};

// Reads SLC 2.0 contour stacks.
class SlcLoader {
public:
    static SlcData load(const std::shared_ptr<IVirtualFile>& file);

    // Returns true when the file's unit is inches.
    static bool readHeader(std::istream& in);
    static void readSampleTable(std::istream& in, SlcData& data);
    // False at the end marker.
    static bool readLayer(std::istream& in, SlcLayer& layer);
    static void convertInchToMm(SlcData& data);
};

} // namespace zqslicer
