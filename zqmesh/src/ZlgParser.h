#pragma once

#include <fstream>
#include <string>

#include "ZlgData.h"

namespace zqmesh {

// Reads sliced-layer files (.zlg), which the slicing driver writes: header,
// text block, the larger preview and every layer's code, unscrambled.
class ZlgParser {
public:
    // 0 success, -1 failure: no path, an unreadable file, or a header,
    // preview, table or layer that the file does not hold whole. A file
    // whose layer count is below 1 loads without layers.
    static int loadZlg(const std::string& path, ZlgData& data);
    // The same on an open stream (read from its start).
    static int parseZlg(std::fstream& stream, ZlgData& data);

private:
    static bool openStream(std::fstream& stream, const std::string& path, bool write);
    static void closeStream(std::fstream& stream);
};

} // namespace zqmesh
