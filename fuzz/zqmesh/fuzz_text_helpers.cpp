// The text helpers see every line of every text mesh file; the number
// conversions must read it as the C library does.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "MeshNumbers.h"
#include "MeshUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    zqmesh::MeshUtils::trim(buf.data());
    std::string copy = text;
    zqmesh::MeshUtils::trim(copy);
    auto words = zqmesh::MeshUtils::split(text);
    for (const auto& w : words)
        if (w.empty())
            __builtin_trap();
    zqmesh::MeshUtils::getFileExt(text);
    zqmesh::MeshUtils::getFilePath(text);
    zqmesh::MeshUtils::utf8ToWStr(text);

    // The readers' number conversions on text that ends at a bound are the
    // C library's on the same text as a C string, to the bit.
    const size_t line = std::min<size_t>(text.find('\0') == std::string::npos ? text.size() : text.find('\0'), 1000);
    const char* begin = text.data();
    const char* end = begin + line;
    const std::string c(begin, end);
    const float f1 = zqmesh::MeshNumbers::toFloat(begin, end), f2 = zqmesh::MeshNumbers::toFloat(c.c_str());
    const double d1 = zqmesh::MeshNumbers::toDouble(begin, end), d2 = zqmesh::MeshNumbers::toDouble(c.c_str());
    if (std::memcmp(&f1, &f2, sizeof f1) != 0 || std::memcmp(&d1, &d2, sizeof d1) != 0 ||
        zqmesh::MeshNumbers::toInt(begin, end) != zqmesh::MeshNumbers::toInt(c.c_str()))
        __builtin_trap();
    return 0;
}
