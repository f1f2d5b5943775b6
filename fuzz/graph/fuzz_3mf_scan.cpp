// The package scan that measures a 3MF file's components before lib3mf
// reads it, alone (lib3mf's reading makes the whole load slow to fuzz). The
// first byte picks the size of the pieces the parts are fed in; the rest,
// split at NUL bytes, are the parts. Fed whole or in pieces, the scan must
// measure the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "_3mfPackageScan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t piece = 1 + data[0] % 13;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::pair<std::string, std::string>> parts;
    const char* const names[] = {"3D/3dmodel.model", "3D/other.model", "/3d/B.model"};
    size_t start = 0;
    for (size_t k = 0; start <= input.size(); ++k) {
        const size_t end = std::min(input.find('\0', start), input.size());
        parts.push_back({k < 3 ? names[k] : "3D/part" + std::to_string(k) + ".model", input.substr(start, end - start)});
        start = end + 1;
    }

    graph::_3mfPackageScan whole(4, 1000), pieces(4, 1000);
    const auto a = whole.scanParts(parts);
    const auto b = pieces.scanParts(parts, piece);
    if (a != b || whole.depth() != pieces.depth() || whole.objectPaths() != pieces.objectPaths() ||
        whole.itemPaths() != pieces.itemPaths())
        __builtin_trap();
    if (a == graph::_3mfPackageScan::SCAN_FITS && (whole.depth() > 4 || whole.itemPaths() > 1000))
        __builtin_trap();
    return 0;
}
