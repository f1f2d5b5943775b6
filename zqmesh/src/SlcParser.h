#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Matrix4.h"
#include "Progress.h"
#include "SlcData.h"

namespace zqmesh {

// Reads and writes SLC 2.0 contour files (millimetre or inch on reading,
// millimetre on writing).
class SlcParser {
public:
    using Layer = std::vector<std::vector<Vector2>>;

    enum Result {
        SLC_OK = 0,
        SLC_OPEN_FAILED = -1,
        SLC_BAD_HEADER = -2,
        SLC_BAD_SAMPLE_TABLE = -3,
        SLC_GAPS = -4,
        // The file ends inside a record, or a count asks for more than the
        // file holds.
        SLC_TRUNCATED = -5
    };

    // One of Result. Contours of fewer than two points enclose nothing and
    // are left out. On failure the layers read so far stay in `data`.
    int loadSlc(slc_data_t& data, const std::string& path, ProgressCallback progress, void* user);
    // 0 success, -1 when the file cannot be created or a write fails.
    // Points go through the in-plane part of `m`; z only through its z row's
    // scale and translation.
    int saveSlc(const std::string& path, const slc_data_t& data, const Matrix4& m, ProgressCallback progress,
                void* user);

private:
    bool readHeader(std::istream& stream, bool& millimetres);
    int readSampleTable(std::istream& stream, float& minZ, float& thickness);
    int readLayer(std::istream& stream, Layer& layer, bool millimetres, bool& end);
    void writeHeader(std::ostream& stream, bool millimetres);
    void writeSampleTable(std::ostream& stream, float minZ, float thickness);
    void writeLayer(std::ostream& stream, const Layer& layer, const Matrix4& m, float z);

    // Bytes of the file not read yet; counts are checked against it.
    uint64_t remaining(std::istream& stream) const;

    int64_t m_fileSize = 0;
    std::vector<Vector2> m_scratch;
};

} // namespace zqmesh
