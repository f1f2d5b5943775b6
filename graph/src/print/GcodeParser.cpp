#include "GcodeParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "MeshLineReader.h"
#include "PrintNumbers.h"
#include "PublicFunc.h"

namespace graph {

namespace {

using zqmesh::MeshLineReader;
using zqmesh::Vector3;

uint32_t littleEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The number of the command word at the start of the text ("G1", "G01",
// "M108"), with `rest` behind it; -1 when the text starts otherwise. A digit
// or a '.' behind the number makes it another command (G10, G92.1).
int commandNumber(const char* text, char letter, const char*& rest)
{
    if (text[0] != letter || !isDigit(text[1]))
        return -1;
    int number = 0;
    const char* p = text + 1;
    for (; isDigit(*p); ++p) {
        if (number > 100000)
            return -1;
        number = number * 10 + (*p - '0');
    }
    if (*p == '.')
        return -1;
    rest = p;
    return number;
}

// The letters a move reads, by character: X, Y, Z, F, E or -1.
enum { X, Y, Z, F, E, kMoveLetters };
constexpr std::array<signed char, 256> kMoveLetter = [] {
    std::array<signed char, 256> of{};
    for (auto& v : of) v = -1;
    of['X'] = X;
    of['Y'] = Y;
    of['Z'] = Z;
    of['F'] = F;
    of['E'] = E;
    return of;
}();

bool differs(const Vector3& a, const Vector3& b)
{
    return std::fabs(a.x - b.x) > 0.001f || std::fabs(a.y - b.y) > 0.001f || std::fabs(a.z - b.z) > 0.001f;
}

} // namespace

GcodeParser::GcodeParser()
{
    reset();
}

void GcodeParser::reset()
{
    for (int i = 0; i < 3; ++i) {
        m_position[i] = 0.0f;
        m_offset[i] = 0.0f;
        m_seen[i] = false;
    }
    m_isModel = true;
    m_e[0] = m_e[1] = 0.0;
    m_eOffset[0] = m_eOffset[1] = 0.0;
    m_tool = 0;
    m_feedSeen = false;
    m_feed = 0.0f;
    m_relativeXyz = false;
    m_relativeE = false;
    m_headerTime = 0.0f;
    m_headerMaterial[0] = m_headerMaterial[1] = 0.0;
    m_printRange = Vector3(0.0f, 0.0f, 0.0f);
}

double GcodeParser::getExtrusionConsume(int extruderType) const
{
    return extruderType == 2 ? m_headerMaterial[0] : m_headerMaterial[1];
}

bool GcodeParser::hasPrintRange(Vector3& range) const
{
    range = m_printRange;
    return std::fabs(range.x) > 0.001f || std::fabs(range.y) > 0.001f || std::fabs(range.z) > 0.001f;
}

int GcodeParser::loadGcode(const std::string& path, std::vector<LayerCommand>& layers,
                           zqmesh::ProgressCallback callback, void* user)
{
    reset();
    layers.clear();

    std::fstream stream;
    if (!PublicFunc::openFileStream(stream, path, true, false)) {
        std::printf("Fail To Open Gcode File(%s)!\n", path.c_str());
        return -1;
    }
    bool hasText = true;
    if (PublicFunc::getFileExt(path) == "gx")
        hasText = parseHeader(stream);
    const std::streamoff textStart = stream.tellg();
    const unsigned lineCount = hasText && textStart >= 0 ? getLineCount(stream) : 0;
    if (lineCount == 0) {
        std::printf("Fail To Load Gcode File(%s)!\n", path.c_str());
        return -1;
    }
    stream.clear();
    stream.seekg(textStart);

    LayerCommand layer;
    G1Command lastPoint(Vector3(0.0f, 0.0f, 0.0f), 0.0f, 0.0, 2, 1);
    float layerHeight = 0.2f;
    float extrudeRatio = 1.0f;
    bool firstMarker = true;
    size_t expectedMoves = 0;
    const double step = 100.0 / lineCount;
    double progress = 0.0;
    int reported = 0;

    MeshLineReader reader(stream);
    char text[MeshLineReader::maxText + 1];
    for (;;) {
        int length = 0;
        const MeshLineReader::Result result = reader.next(text, length);
        if (stream.bad()) {
            std::printf("Fail To Load Gcode File(%s)!\n", path.c_str());
            return -1;
        }
        if (result == MeshLineReader::LR_END)
            break;
        if (result == MeshLineReader::LR_TOO_LONG) {
            reader.skipLine();
        } else if (startsWith(text, ";layer")) {
            if (const char* colon = std::strchr(text + 6, ':')) {
                layerHeight = printnum::toFloat(colon + 1);
                if (firstMarker || layer.paths.empty()) {
                    // Moves before the first marker belong to the first layer.
                    layer.paths.emplace_back(printnum::beadHeight(layerHeight, extrudeRatio));
                } else {
                    layers.push_back(std::move(layer));
                    const PathCommand& last = layers.back().paths.back();
                    if (!last.moves.empty())
                        lastPoint = last.moves.back();
                    // Layers of a print are much alike: the next first path
                    // gets the room the last one took, instead of growing
                    // through a dozen copies.
                    expectedMoves = last.moves.size();
                    layer = LayerCommand();
                }
            }
            firstMarker = false;
        } else if (startsWith(text, ";support-start")) {
            m_isModel = false;
        } else if (startsWith(text, ";support-end")) {
            m_isModel = true;
        } else if (startsWith(text, ";extrude_ratio")) {
            bool newPath = true;
            if (!layer.paths.empty()) {
                const char* colon = std::strchr(text + 14, ':');
                if (colon)
                    extrudeRatio = printnum::toFloat(colon + 1);
                else
                    newPath = false;
            }
            if (newPath) {
                PathCommand path(printnum::beadHeight(layerHeight, extrudeRatio));
                path.moves.push_back(currentMove());
                lastPoint = path.moves.back();
                layer.paths.push_back(std::move(path));
            }
        } else {
            if (layer.paths.empty()) {
                layer.paths.emplace_back(printnum::beadHeight(layerHeight, extrudeRatio));
                layer.paths.back().moves.reserve(expectedMoves);
            }
            if (char* comment = std::strchr(text, ';'))
                *comment = '\0';
            MoveList& moves = layer.paths.back().moves;
            const int tool = m_tool;
            const float eBefore = static_cast<float>(m_e[tool]);
            parseLine(text, moves);
            // The first extruding move of a later layer starts where the
            // previous layer ended, or its first bead would not be drawn.
            if (!layers.empty() && moves.size() == 1 && std::fabs(static_cast<float>(m_e[tool]) - eBefore) > 0.001f &&
                differs(lastPoint.position, moves.back().position))
                moves.insert(moves.begin(), lastPoint);
        }

        progress += step;
        const int percent = std::min(100, static_cast<int>(progress));
        if (callback && percent > reported) {
            reported = percent;
            callback(percent, user);
        }
        if (result == MeshLineReader::LR_LAST)
            break;
    }
    layers.push_back(std::move(layer));
    if (callback && reported < 100)
        callback(100, user);
    return 0;
}

G1Command GcodeParser::currentMove() const
{
    return G1Command(Vector3(m_position[0] + m_offset[0], m_position[1] + m_offset[1], m_position[2] + m_offset[2]),
                     m_feed, m_e[m_tool] + m_eOffset[m_tool], activeExtruder(), m_isModel ? 1 : 0);
}

void GcodeParser::parseLine(const char* line, MoveList& moves)
{
    const char* text = trimLineNumber(line);
    const char* rest = nullptr;
    switch (commandNumber(text, 'G', rest)) {
    case 0:
    case 1:
        parseG1(rest, moves);
        return;
    case 90:
        m_relativeXyz = false;
        return;
    case 91:
        m_relativeXyz = true;
        return;
    case 92:
        parseG92(rest);
        return;
    default:
        break;
    }
    switch (commandNumber(text, 'M', rest)) {
    case 82:
        m_relativeE = false;
        return;
    case 83:
        m_relativeE = true;
        return;
    case 108:
        parseM108(rest);
        return;
    case 118:
        parseM118(rest);
        return;
    default:
        return;
    }
}

void GcodeParser::parseG1(const char* text, MoveList& moves)
{
    // One pass finds what parseValue would find for each letter: the text
    // behind its first occurrence.
    const char* at[kMoveLetters] = {};
    for (const char* p = text; *p; ++p) {
        const int letter = kMoveLetter[static_cast<unsigned char>(*p)];
        if (letter >= 0 && !at[letter])
            at[letter] = p + 1;
    }
    for (int i = X; i <= Z; ++i) {
        if (at[i]) {
            const float value = printnum::toFloat(at[i]);
            m_position[i] = m_relativeXyz ? m_position[i] + value : value;
            m_seen[i] = true;
        }
    }
    if (at[F]) {
        m_feed = printnum::toFloat(at[F]);
        m_feedSeen = true;
    }
    // Nothing is recorded before the whole position and a feed are known.
    if (!m_seen[0] || !m_seen[1] || !m_seen[2] || !m_feedSeen)
        return;
    if (at[E]) {
        const double e = printnum::toDouble(at[E]);
        m_e[m_tool] = extrusionRelative() ? m_e[m_tool] + e : e;
    }
    moves.push_back(currentMove());
}

void GcodeParser::parseG92(const char* text)
{
    // The offsets keep the recorded positions and extrusion continuous; the
    // read position takes the given value, so an axis the next move leaves
    // out stays where it was.
    static const char axes[3] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i) {
        float value = 0.0f;
        if (parseValue(text, axes[i], value)) {
            m_offset[i] += m_position[i] - value;
            m_position[i] = value;
        }
    }
    double e = 0.0;
    if (parseValue(text, 'E', e)) {
        m_eOffset[m_tool] += m_e[m_tool] - e;
        m_e[m_tool] = e;
    }
}

void GcodeParser::parseM108(const char* text)
{
    const char* t = std::strchr(text, 'T');
    m_tool = t && t[1] == '1' ? 1 : 0;
}

void GcodeParser::parseM118(const char* text)
{
    float value = 0.0f;
    if (parseValue(text, 'X', value))
        m_printRange.x = value;
    if (parseValue(text, 'Y', value))
        m_printRange.y = value;
    if (parseValue(text, 'Z', value))
        m_printRange.z = value;
}

bool GcodeParser::parseHeader(std::istream& stream)
{
    stream.clear();
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    stream.seekg(0, std::ios::beg);
    if (size < gxHeaderSize || !stream)
        return false;
    unsigned char header[gxHeaderSize];
    stream.read(reinterpret_cast<char*>(header), gxHeaderSize);
    if (stream.gcount() != gxHeaderSize)
        return false;
    const uint32_t textOffset = littleEndian32(header + 24);
    m_headerTime = static_cast<float>(littleEndian32(header + 28) / 60.0);
    m_headerMaterial[0] = littleEndian32(header + 32) * 0.001;
    m_headerMaterial[1] = littleEndian32(header + 36) * 0.001;
    if (textOffset >= size)
        return false;
    stream.seekg(textOffset, std::ios::beg);
    return bool(stream);
}

unsigned GcodeParser::getLineCount(std::istream& stream)
{
    MeshLineReader reader(stream);
    return static_cast<unsigned>(std::min<size_t>(reader.countLines(), UINT_MAX));
}

const char* GcodeParser::trimLineNumber(const char* line)
{
    if (line[0] != 'N')
        return line;
    const char* blank = std::strpbrk(line, " \t");
    return blank ? blank + 1 : line + std::strlen(line);
}

bool GcodeParser::parseValue(const char* text, char letter, float& value)
{
    const char* at = std::strchr(text, letter);
    if (!at || letter == '\0')
        return false;
    value = printnum::toFloat(at + 1);
    return true;
}

bool GcodeParser::parseValue(const char* text, char letter, double& value)
{
    const char* at = std::strchr(text, letter);
    if (!at || letter == '\0')
        return false;
    value = printnum::toDouble(at + 1);
    return true;
}

} // namespace graph
