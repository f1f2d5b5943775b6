// The mesh handed to the repair entry comes from files: any points and any
// indices must give either a clean refusal or a well-formed result.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "RepairModel.h"

// Layout: flags, point count, then the points (raw floats when flags & 1,
// else three grid bytes each, which makes coincident and coplanar points
// likely), then the indices (raw 32-bit words when flags & 2, else one byte
// each taken modulo the point count + 1, so that an index may equal the
// point count).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The repair logs its steps on standard output.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, 1);
        close(null);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t flags = data[0];
    const size_t points = data[1];
    size_t pos = 2;
    zqrepair::_s_mesh_data in;
    for (size_t i = 0; i < points * 3; ++i) {
        if (flags & 1) {
            if (pos + 4 > size)
                break;
            float f;
            std::memcpy(&f, data + pos, 4);
            in.vertices.push_back(f);
            pos += 4;
        } else {
            if (pos >= size)
                break;
            in.vertices.push_back(float(data[pos++]) / 16.0f);
        }
    }
    while (pos < size) {
        if (flags & 2) {
            if (pos + 4 > size)
                break;
            uint32_t v;
            std::memcpy(&v, data + pos, 4);
            in.indices.push_back(v);
            pos += 4;
        } else {
            in.indices.push_back(uint32_t(data[pos++] % (points + 1)));
        }
    }
    in.normals.assign(in.indices.size(), 0.0f);

    zqrepair::RepairModel repair(in);
    zqrepair::_s_mesh_data out;
    int calls = 0;
    const int rc = repair.repairAuto(out, [](int, void* user) { ++*static_cast<int*>(user); }, &calls);
    if (rc == 0 || rc == zqrepair::RepairModel::kWindingFailure) {
        // Points are never dropped or renumbered; every index is one of them.
        if (out.vertices.size() != in.vertices.size() / 3 * 3 || calls != 7)
            __builtin_trap();
        if (out.indices.size() % 3 != 0 || out.normals.size() != out.indices.size() || out.indices.empty())
            __builtin_trap();
        for (uint32_t i : out.indices)
            if (i >= out.vertices.size() / 3)
                __builtin_trap();
    } else if (rc != -1 || calls != 0) {
        __builtin_trap();
    }
    std::vector<float> lines;
    if (repair.checkModel(lines) < 0 || lines.size() % 6 != 0)
        __builtin_trap();
    return 0;
}
