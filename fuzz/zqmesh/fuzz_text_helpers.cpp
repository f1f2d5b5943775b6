// The text helpers see every line of every text mesh file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
    return 0;
}
