#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <vector>

#include "IVirtualFile.h"
#include "ZqsPolygon.h"

namespace zqslicer {

// One character of a raft name: its advance and outline rings, in micrometres.
struct name_char_t {
    int64_t advance = 0;
    std::vector<Path> contours;
};

// A whole raft name as read from its glyph file.
struct NameData {
    int64_t length = 0;
    int64_t height = 0;
    std::vector<name_char_t> chars;

    NameData() = default;
    NameData(NameData&&) = default;
    NameData& operator=(NameData&&) = default;
    NameData(const NameData&) = default;
    NameData& operator=(const NameData&) = default;

    bool isEmpty() const { return chars.empty(); }
};

// Reads the raft-name glyph file (magic "name1.0").
class NameLoader {
public:
    static NameData load(const std::shared_ptr<IVirtualFile>& file);
    static void loadChar(std::istream& in, name_char_t& ch);
};

} // namespace zqslicer
