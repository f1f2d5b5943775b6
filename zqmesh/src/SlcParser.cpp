/*
 * Reads and writes SLC 2.0 byte by byte in host byte order: a text header ending in CR LF SUB, 256
 * reserved bytes, a one-entry sample table giving minZ and thickness, then layer records until one
 * whose boundary count is the end mark. Every count read is checked against the bytes still unread
 * before anything is sized from it, using m_fileSize set at the start of loadSlc. m_scratch is a
 * single point buffer reused for each contour, on reading and on writing. Inch files are turned
 * into millimetres as they are read.
 */
#include "SlcParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>

#include "MeshUtils.h"

namespace zqmesh {

static_assert(sizeof(Vector2) == 8, "points are read and written as two packed floats");

namespace {

// The header is given up once this many bytes pass without its terminator.
constexpr size_t maxHeader = 2048;
constexpr size_t reservedSize = 256;
// A boundary count of this value ends the layer list, so no real layer may carry it.
constexpr uint32_t endMark = 0xFFFFFFFFu;
constexpr float inch = 25.4f;

// Copies raw bytes in host order; false when the stream cannot supply all sizeof(T) bytes.
template <typename T>
bool readValue(std::istream& stream, T& value)
{
    return static_cast<bool>(stream.read(reinterpret_cast<char*>(&value), sizeof(T)));
}

template <typename T>
void writeValue(std::ostream& stream, const T& value)
{
    stream.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

} // namespace

uint64_t SlcParser::remaining(std::istream& stream) const
{
    const int64_t pos = static_cast<int64_t>(stream.tellg());
    // A failed tellg gives −1, and a position past the recorded size would underflow, so both
    // count as nothing left.
    return pos >= 0 && pos <= m_fileSize ? static_cast<uint64_t>(m_fileSize - pos) : 0;
}

bool SlcParser::readHeader(std::istream& stream, bool& millimetres)
{
    millimetres = false;
    std::string text;
    for (;;) {
        if (text.size() >= maxHeader)
            return false;
        const int c = stream.get();
        if (c == std::char_traits<char>::eof())
            return false;
        text.push_back(static_cast<char>(c));
        const size_t n = text.size();
        // Reading stops right after the terminator, leaving the stream at the reserved block.
        if (n >= 3 && text[n - 3] == '\x0D' && text[n - 2] == '\x0A' && text[n - 1] == '\x1A')
            break;
    }
    const std::vector<std::string> tokens = MeshUtils::split(text);
    if (tokens.size() < 2)
        return false;
    // Each token is tested as a key against the token after it; unknown keys are skipped, and a
    // header without -UNIT is read as inches.
    for (size_t k = 1; k < tokens.size(); ++k) {
        const std::string& key = tokens[k - 1];
        const std::string& value = tokens[k];
        if (key == "-SLCVER") {
            if (value != "2.0")
                return false;
        } else if (key == "-UNIT") {
            if (value == "MM")
                millimetres = true;
            else if (value == "INCH")
                millimetres = false;
            else
                return false;
        } else if (key == "-TYPE") {
            if (value != "PART" && value != "SUPPORT")
                return false;
        }
    }
    return true;
}

int SlcParser::readSampleTable(std::istream& stream, float& minZ, float& thickness)
{
    uint8_t entries = 0;
    float entry[4] = {};
    if (!readValue(stream, entries))
        return SLC_TRUNCATED;
    // Only a single-entry table is accepted; its last two floats are read and dropped.
    if (entries != 1)
        return SLC_BAD_SAMPLE_TABLE;
    if (!stream.read(reinterpret_cast<char*>(entry), sizeof(entry)))
        return SLC_TRUNCATED;
    minZ = entry[0];
    thickness = entry[1];
    return SLC_OK;
}

int SlcParser::readLayer(std::istream& stream, Layer& layer, bool millimetres, bool& end)
{
    end = false;
    float z = 0.0f;
    uint32_t boundaries = 0;
    // The layer's own z keeps the stream in step but is not stored: heights come from minZ and
    // thickness.
    if (!readValue(stream, z) || !readValue(stream, boundaries))
        return SLC_TRUNCATED;
    if (boundaries == endMark) {
        end = true;
        return SLC_OK;
    }
    // Every boundary needs its two counts, so the file bounds the count.
    if (uint64_t(boundaries) * 8 > remaining(stream))
        return SLC_TRUNCATED;
    for (uint32_t b = 0; b < boundaries; ++b) {
        uint32_t vertices = 0;
        uint32_t gaps = 0;
        if (!readValue(stream, vertices) || !readValue(stream, gaps))
            return SLC_TRUNCATED;
        if (gaps != 0)
            return SLC_GAPS;
        // Example: with 1,000 bytes left, a count of 200 points asks for 1,600 bytes and is
        // refused before m_scratch is resized.
        if (uint64_t(vertices) * sizeof(Vector2) > remaining(stream))
            return SLC_TRUNCATED;
        m_scratch.resize(vertices);
        if (!stream.read(reinterpret_cast<char*>(m_scratch.data()), std::streamsize(vertices) * sizeof(Vector2)))
            return SLC_TRUNCATED;
        // A short contour is still read first, so the next boundary starts at the right byte.
        if (vertices < 2)
            continue;
        // Scales both coordinates by 25.4, inches to millimetres.
        if (!millimetres)
            for (auto& p : m_scratch) p *= inch;
        layer.emplace_back(m_scratch.begin(), m_scratch.end());
    }
    return SLC_OK;
}

int SlcParser::loadSlc(slc_data_t& data, const std::string& path, ProgressCallback progress, void* user)
{
    std::fstream stream;
    if (!MeshUtils::openFileStream(stream, path, true, false)) {
        std::printf("Fail To Open slc File(%s)!\n", path.c_str());
        return SLC_OPEN_FAILED;
    }
    // The size is taken once here; remaining() and the progress percentage both rest on it.
    stream.seekg(0, std::ios::end);
    m_fileSize = static_cast<int64_t>(stream.tellg());
    stream.seekg(0, std::ios::beg);

    bool millimetres = false;
    if (!readHeader(stream, millimetres))
        return SLC_BAD_HEADER;
    char reserved[reservedSize];
    if (!stream.read(reserved, sizeof(reserved)))
        return SLC_TRUNCATED;
    int result = readSampleTable(stream, data.minZ, data.thickness);
    if (result != SLC_OK)
        return result;
    if (!millimetres) {
        data.minZ *= inch;
        data.thickness *= inch;
    }

    ProgressSteps steps(progress, user, 0.0);
    for (;;) {
        Layer layer;
        bool end = false;
        result = readLayer(stream, layer, millimetres, end);
        if (result != SLC_OK)
            return result;
        if (end)
            break;
        // Layers are appended to whatever `data` already holds; the name is set only once the end
        // mark is reached.
        data.layers.push_back(std::move(layer));
        if (m_fileSize > 0)
            steps.reportIfGrown(static_cast<int>(static_cast<float>(stream.tellg()) * 100.0f /
                                                 static_cast<float>(m_fileSize)));
    }
    data.name = path;
    return SLC_OK;
}

void SlcParser::writeHeader(std::ostream& stream, bool millimetres)
{
    // Always written as PART in millimetres, so written points need no scaling.
    stream << "-SLCVER 2.0 " << (millimetres ? "-UNIT MM " : "-UNIT INCH ") << "-TYPE PART" << ' ' << "\x0D\x0A\x1A";
}

void SlcParser::writeSampleTable(std::ostream& stream, float minZ, float thickness)
{
    const uint8_t entries = 1;
    // The two unused floats are written as zero.
    const float entry[4] = {minZ, thickness, 0.0f, 0.0f};
    writeValue(stream, entries);
    stream.write(reinterpret_cast<const char*>(entry), sizeof(entry));
}

void SlcParser::writeLayer(std::ostream& stream, const Layer& layer, const Matrix4& m, float z)
{
    writeValue(stream, z);
    writeValue(stream, static_cast<uint32_t>(layer.size()));
    for (const auto& contour : layer) {
        writeValue(stream, static_cast<uint32_t>(contour.size()));
        writeValue(stream, uint32_t(0));
        m_scratch.resize(contour.size());
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vector2& p = contour[i];
            // Uses only rows 0 and 1, columns 0, 1 and 3: x' = m00·x + m01·y + m03, y' = m10·x +
            // m11·y + m13.
            m_scratch[i] = Vector2(m[0][0] * p.x + m[0][1] * p.y + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][3]);
        }
        stream.write(reinterpret_cast<const char*>(m_scratch.data()), std::streamsize(m_scratch.size()) * sizeof(Vector2));
    }
}

int SlcParser::saveSlc(const std::string& path, const slc_data_t& data, const Matrix4& m, ProgressCallback progress,
                       void* user)
{
    // Checked before the file is opened, so an oversized layer leaves no file: a layer count equal
    // to the end mark would end the list on reading, and each contour size must fit its 32-bit
    // field.
    for (const auto& layer : data.layers) {
        if (layer.size() >= endMark)
            return -1;
        for (const auto& contour : layer)
            if (contour.size() > UINT32_MAX)
                return -1;
    }
    std::fstream stream;
    if (!MeshUtils::openFileStream(stream, path, true, true)) {
        std::printf("Fail To Open slc File(%s)!\n", path.c_str());
        return -1;
    }
    writeHeader(stream, true);
    const char reserved[reservedSize] = {};
    stream.write(reserved, sizeof(reserved));

    const size_t n = data.layers.size();
    // Only the z row's scale s and translation t move the stack. Example: minZ 0, thickness 0.05,
    // 100 layers, s = −1, t = 10 give zBottom 10, zTop 5, z0 5 and h 0.05.
    const float s = m[2][2];
    const float t = m[2][3];
    const float zBottom = s * data.minZ + t;
    const float zTop = s * (data.minZ + static_cast<float>(n) * data.thickness) + t;
    const float z0 = std::min(zBottom, zTop);
    const float h = std::fabs(s * data.thickness);
    writeSampleTable(stream, z0, h);

    // A negative scale flips the stack, so its layers go out last first and z still rises from z0
    // by h; in the example layer 99 is written at z 5.
    const bool reversed = zBottom > zTop;
    ProgressSteps steps(progress, user, 0.0);
    float z = z0;
    // Writing stops at the first stream error; the check after closing reports it.
    for (size_t k = 0; k < n && stream.good(); ++k) {
        writeLayer(stream, data.layers[reversed ? n - 1 - k : k], m, z);
        z += h;
        steps.reportIfGrown(static_cast<int>((k + 1) * 100 / n));
    }
    // The end record carries the z one step above the last layer, then the end mark as its
    // boundary count.
    writeValue(stream, z);
    writeValue(stream, endMark);

    // Closing can itself fail while flushing, so the state both before and after closing counts.
    stream.flush();
    bool ok = stream.good();
    stream.close();
    ok = ok && !stream.fail();
    return ok ? 0 : -1;
}

} // namespace zqmesh
