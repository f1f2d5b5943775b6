// Contour stacks come from SLC files written by other slicers: contours of
// any length (none, one or two points, unclosed, crossing), any coordinates
// (NaN and infinities included) and any layer heights. Grouping them into
// polygons, boxing and picking them must give an answer, never a crash. No
// OpenGL context here, so no display lists are made.
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Model.h"
#include "RenderSlcData.h"
#include "SlcModel.h"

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
    // The objects say goodbye on standard output; not millions of times here.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    // Header: minZ, thickness, a ray (6 floats), two window corners (4
    // floats); then per contour a byte (layer in the low 3 bits, point count
    // in the high 5) and its points as float pairs.
    if (size < 48)
        return 0;
    float head[12];
    for (int k = 0; k < 12; ++k) head[k] = readFloat(data + 4 * k);
    auto stack = std::make_shared<zqmesh::slc_data_t>();
    stack->minZ = head[0];
    stack->thickness = head[1];
    stack->layers.resize(8);
    size_t i = 48;
    while (i < size) {
        const uint8_t tag = data[i++];
        std::vector<zqmesh::Vector2> contour;
        for (int n = tag >> 3; n > 0 && i + 8 <= size; --n, i += 8)
            contour.emplace_back(readFloat(data + i), readFloat(data + i + 4));
        stack->layers[tag & 7].push_back(contour);
    }

    auto display = std::make_shared<graph::RenderSlcData>(stack);
    graph::SlcModel model;
    model.setData(display);
    model.aabb();
    graph::PickInfo info;
    const zqmesh::Ray ray(zqmesh::Vector3(head[2], head[3], head[4]), zqmesh::Vector3(head[5], head[6], head[7]));
    model.pointPick(info, ray, -1e9f);
    for (int layer = -1; layer <= 8; ++layer) model.isPointInPolygons(zqmesh::Vector2(head[2], head[3]), layer);

    const int viewport[4] = {0, 0, 640, 480};
    const double projection[16] = {0.02, 0, 0, 0, 0, 0.02, 0, 0, 0, 0, -0.01, 0, 0, 0, 0, 1};
    model.rectanglePick(zqmesh::Vector2(head[8], head[9]), zqmesh::Vector2(head[10], head[11]),
                        zqmesh::Matrix4::identity, projection, viewport);
    model.projectionRect(zqmesh::Matrix4::identity, projection, viewport, false);
    return 0;
}
