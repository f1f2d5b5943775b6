// Cap and shell contours come from model files: any coordinates and contour
// lists must triangulate or fail cleanly, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GluPoly2Tri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: winding rule and how coordinates are read; then either
    // small integer grid points (many coincident and collinear points) or
    // raw doubles; contour ends come from bytes marked in the stream.
    const unsigned rule = 100130 + data[0] % 5;
    const bool raw = data[1] & 1;
    std::vector<double> coords;
    std::vector<int> ends;
    size_t i = 2;
    while (i < size && coords.size() < 3 * 400) {
        if (raw) {
            if (i + 16 > size)
                break;
            double xy[2];
            std::memcpy(xy, data + i, sizeof(xy));
            coords.insert(coords.end(), {xy[0], xy[1], 0.0});
            i += 16;
        } else {
            if (i + 2 > size)
                break;
            coords.insert(coords.end(), {double(data[i] % 16), double(data[i + 1] % 16), double(data[i] >> 6)});
            i += 2;
        }
        if (i < size && data[i] == 0xFF) {
            ends.push_back(int(coords.size() / 3));
            ++i;
        }
    }
    ends.push_back(int(coords.size() / 3));

    zqmesh::GluPoly2Tri tess(rule);
    std::vector<double> newVex;
    std::vector<int> tris;
    tess.getIndex(coords.data(), coords.size() / 3, ends, newVex, tris);
    const size_t total = coords.size() / 3 + newVex.size() / 3;
    for (int t : tris)
        if (t < 0 || size_t(t) >= total)
            __builtin_trap();
    return 0;
}
