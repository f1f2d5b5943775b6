// Supports and drain holes are rebuilt from what project files hold: any
// polyline (NaN and infinities included), flags and shape parameters must
// give a support or hole, or leave it as it was, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "HoleStructure.h"
#include "Support.h"

namespace {

float readFloat(const uint8_t* p)
{
    float f;
    std::memcpy(&f, p, sizeof(f));
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Header: flags byte, tip kind byte, hole shape byte, then 6 support and
    // 3 hole floats; then the points as raw floats.
    if (size < 3 + 9 * 4)
        return 0;
    float head[9];
    for (int k = 0; k < 9; ++k) head[k] = readFloat(data + 3 + 4 * k);
    support::SupportStructureParam param;
    param.tipKind = data[1] % 3;
    param.postSize = head[0];
    param.tipSize = head[1];
    param.tipAngle = head[2];
    param.tipBallSize = head[3];
    param.baseSize = head[4];
    param.baseHeight = head[5];

    graph::Support support;
    support.setParam(param);
    support.data().topOnModel = data[0] & 1;
    support.data().bottomEnd = data[0] & 2;
    for (size_t i = 3 + 9 * 4; i + 12 <= size && support.data().points.size() < 16; i += 12)
        support.data().points.emplace_back(readFloat(data + i), readFloat(data + i + 4), readFloat(data + i + 8));
    support.updateData();
    support.updateParam();
    (void)support.getAABB();

    graph::HoleParam hole;
    hole.shape = static_cast<int8_t>(data[2]);
    hole.size = head[6];
    hole.bottomSize = head[7];
    hole.depth = head[8];
    // Sizes beyond a metre are no drain hole; they would only make huge meshes.
    if (!(std::fabs(hole.size) < 1000 && std::fabs(hole.bottomSize) < 1000 && std::fabs(hole.depth) < 1000))
        return 0;
    graph::HoleStructure drain(zqmesh::Vector3(1, 2, 3), zqmesh::Vector3(head[0], head[1], head[2]), hole);
    (void)drain.getAABB();
    return 0;
}
