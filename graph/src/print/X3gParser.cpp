/*
 * Reads an x3g binary stream as a sequence of command codes, each a byte followed by a payload.
 * Five codes are interpreted: moves, tool selection, tool commands, messages and the build start.
 * Every other code is skipped by the payload size in a table, and an unknown one stops the read.
 * loadX3g resets the per-file state, seeds a first layer and path, and points m_layers at the
 * caller's list. Only while that pointer is set do moves and markers land in it. Every byte read
 * adds to m_consumed, which drives the progress callback.
 */
#include "X3gParser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "PrintNumbers.h"
#include "PublicFunc.h"

namespace graph {

namespace {

// Steps per mm of the machine the files are written for; the extruder axes
// count backwards.
constexpr double stepsPerMmXy = 94.1397;
constexpr double stepsPerMmZ = 400.0;
constexpr double stepsPerMmAb = -96.2752;
// The feed field is mm/s times 64; moves keep mm/min.
constexpr float feedToMmPerMin = 60.0f / 64.0f;

// Bits in the move payload's flag byte that mark the A or B step count as relative.
constexpr uint8_t relativeA = 1 << 3;
constexpr uint8_t relativeB = 1 << 4;

// Codes with their own parser; all others go through the size table.
enum Code : uint8_t {
    CMD_SET_EXTRUDER = 134,
    CMD_TOOL = 136,
    CMD_SHOW_MESSAGE = 149,
    CMD_BUILD_START = 153,
    CMD_MOVE = 155,
};

// The move payload length matches code 155's table entry; messages skip 4 bytes before their text.
constexpr int movePayload = 31;
constexpr int messageHeader = 4;

// The bytes are combined as unsigned, so no shift reaches the sign bit, then reinterpreted: four
// 0xFF bytes give -1.
int32_t littleEndianInt(const unsigned char* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// compare clamps to the text's length, so a text shorter than the prefix does not match.
bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

} // namespace

// A short read still counts its bytes, so the progress stays accurate, but returns false.
bool X3gParser::readBytes(std::istream& stream, void* out, std::streamsize count)
{
    stream.read(static_cast<char*>(out), count);
    m_consumed += stream.gcount();
    return stream.gcount() == count;
}

// A zero-length payload needs no stream call.
bool X3gParser::skipBytes(std::istream& stream, std::streamsize count)
{
    if (count == 0)
        return true;
    stream.ignore(count);
    m_consumed += stream.gcount();
    return stream.gcount() == count;
}

// Only real bytes are counted; EOF is passed on to the caller.
int X3gParser::readByte(std::istream& stream)
{
    const int c = stream.get();
    if (c != std::char_traits<char>::eof())
        ++m_consumed;
    return c;
}

X3gParser::X3gParser()
{
    // Every code starts out as unknown; only the listed codes get a payload size.
    std::memset(m_commandSize, unknownSize, sizeof(m_commandSize));
    std::memset(m_toolCommandSize, unknownSize, sizeof(m_toolCommandSize));
    static const uint8_t commands[][2] = {
        {0, 2},    {1, 0},    {4, 0},    {7, 0},    {8, 0},    {11, 0},   {12, 3},   {15, 0},   {17, 0},
        {18, 1},   {20, 2},   {22, 1},   {25, 0},   {129, 16}, {130, 12}, {131, 7},  {132, 7},  {133, 4},
        {134, 1},  {135, 5},  {136, 2},  {137, 1},  {139, 24}, {140, 20}, {141, 5},  {142, 25}, {143, 1},
        {144, 1},  {145, 2},  {149, 4},  {150, 2},  {151, 1},  {153, 4},  {154, 1},  {155, 31}, {156, 1},
    };
    for (const auto& c : commands) m_commandSize[c[0]] = c[1];
    static const uint8_t toolCommands[][2] = {
        {3, 3}, {4, 2}, {5, 2}, {6, 5}, {7, 5}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}, {27, 2}, {31, 3},
    };
    for (const auto& c : toolCommands) m_toolCommandSize[c[0]] = c[1];
    resetRead();
}

// Per-file defaults, restored at the start of every loadX3g.
void X3gParser::resetRead()
{
    m_positionA = 0.0f;
    m_positionB = 0.0f;
    m_layerHeight = 0.2f;
    m_extrudeRatio = 1.0f;
    m_tool = 0;
    m_firstLayer = true;
    // A support region left open by one file must not colour the next.
    m_isModel = true;
}

// Null outside a read, and also when the list has no layer or the last layer has no path.
PathCommand* X3gParser::lastPath()
{
    if (!m_layers || m_layers->empty() || m_layers->back().paths.empty())
        return nullptr;
    return &m_layers->back().paths.back();
}

int X3gParser::loadX3g(const std::string& path, std::vector<LayerCommand>& layers, zqmesh::ProgressCallback callback,
                       void* user)
{
    std::fstream stream;
    if (!PublicFunc::openFileStream(stream, path, true, false)) {
        std::printf("Fail To Open x3g File(%s)!\n", path.c_str());
        return -1;
    }
    // The size is used only for progress; a failed seek or tell counts as an error.
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    stream.seekg(0, std::ios::beg);
    if (size < 0 || !stream)
        return -1;

    resetRead();
    m_layers = &layers;
    // A layer and path exist before any move, so moves before the first layer marker are kept;
    // m_firstLayer lets that marker reuse them.
    layers.emplace_back();
    layers.back().paths.emplace_back(printnum::beadHeight(m_layerHeight, m_extrudeRatio));

    m_consumed = 0;
    int result = 0;
    int reported = 0;
    for (;;) {
        const int code = readByte(stream);
        // EOF at a command boundary is the normal end; only a bad stream turns it into an error.
        if (code == std::char_traits<char>::eof()) {
            if (stream.bad())
                result = -1;
            break;
        }
        if (!parseCmd(stream, static_cast<uint8_t>(code))) {
            result = -1;
            break;
        }
        // Bytes counted rather than asked of the stream: a file position
        // costs a system call per command.
        if (callback && size > 0) {
            // With 512 of 1024 bytes read the percentage is 50; the callback fires only when it
            // rises, so at most once per percent.
            const int percent = static_cast<int>(std::min<std::streamoff>(100, m_consumed * 100 / size));
            if (percent > reported) {
                reported = percent;
                callback(percent, user);
            }
        }
    }
    // Cleared so that parseCmd calls outside a read drop their moves.
    m_layers = nullptr;
    return result;
}

bool X3gParser::parseCmd(std::istream& stream, uint8_t code)
{
    switch (code) {
    case CMD_SET_EXTRUDER:
        return parseSetExtruder(stream);
    case CMD_TOOL:
        return parseToolCmd(stream);
    case CMD_SHOW_MESSAGE:
        return parseShowMsg(stream);
    case CMD_BUILD_START:
        return parseStartNotification(stream);
    case CMD_MOVE:
        return parseQueuePoint(stream);
    default:
        // An unknown code has no known length, so the stream cannot be followed past it.
        if (m_commandSize[code] == unknownSize)
            return false;
        return skipBytes(stream, m_commandSize[code]);
    }
}

bool X3gParser::parseQueuePoint(std::istream& stream)
{
    unsigned char payload[movePayload];
    // x, y, z, A and B are 32-bit values at offsets 0 to 16, the flag byte is at 24, and the feed
    // is 16 bits at 29.
    if (!readBytes(stream, payload, movePayload))
        return false;
    const int32_t x = littleEndianInt(payload);
    const int32_t y = littleEndianInt(payload + 4);
    const int32_t z = littleEndianInt(payload + 8);
    const int32_t stepsA = littleEndianInt(payload + 12);
    const int32_t stepsB = littleEndianInt(payload + 16);
    const uint8_t relative = payload[24];
    const unsigned feed = unsigned(payload[29]) | unsigned(payload[30]) << 8;

    G1Command move;
    // Positions are always absolute.
    move.position = zqmesh::Vector3(static_cast<float>(x / stepsPerMmXy), static_cast<float>(y / stepsPerMmXy),
                                    static_cast<float>(z / stepsPerMmZ));
    // Divided by the negative steps-per-mm, so the sign of the extruder steps is flipped.
    const float a = static_cast<float>(stepsA / stepsPerMmAb);
    const float b = static_cast<float>(stepsB / stepsPerMmAb);
    // The axis that moves names the extruder; when neither moves, the
    // active tool does.
    int axis = -1; // 0 A, 1 B
    // If either relative bit is set, the first axis with nonzero steps, A before B, advances. If
    // neither is set, the first absolute value that differs from the stored one is taken.
    if (relative & (relativeA | relativeB)) {
        if (stepsA != 0) {
            m_positionA += a;
            axis = 0;
        } else if (stepsB != 0) {
            m_positionB += b;
            axis = 1;
        }
    } else {
        if (a != m_positionA) {
            m_positionA = a;
            axis = 0;
        } else if (b != m_positionB) {
            m_positionB = b;
            axis = 1;
        }
    }
    if (axis < 0)
        axis = m_tool == 0 ? 0 : 1;
    // The A axis maps to extruder 2 and B to extruder 1; the extrusion is the running position of
    // that axis.
    move.extruder = axis == 0 ? 2 : 1;
    move.extrusion = axis == 0 ? m_positionA : m_positionB;
    // A feed field of 1280 gives 1280 × 60/64 = 1200 mm/min, which is 20 mm/s.
    move.feedrate = static_cast<float>(feed) * feedToMmPerMin;
    move.isModel = m_isModel ? 1 : 0;
    // Without a path to take it, the move is read and dropped.
    if (PathCommand* path = lastPath())
        path->moves.push_back(move);
    return true;
}

bool X3gParser::parseShowMsg(std::istream& stream)
{
    std::string text;
    if (!skipBytes(stream, messageHeader) || !parseString(stream, text))
        return false;
    if (startsWith(text, "layer:")) {
        // The number follows the prefix directly.
        m_layerHeight = printnum::toFloat(text.c_str() + 6);
        if (m_layers) {
            // The first layer marker fills the seeded layer; every later one opens a new layer.
            if (!m_firstLayer)
                m_layers->emplace_back();
            m_layers->back().paths.emplace_back(printnum::beadHeight(m_layerHeight, m_extrudeRatio));
        }
        m_firstLayer = false;
    } else if (startsWith(text, "e_ratio:")) {
        m_extrudeRatio = printnum::toFloat(text.c_str() + 8);
        if (m_layers) {
            // The new path goes on from the last point of the one before.
            PathCommand* last = lastPath();
            const bool carry = last && !last->moves.empty();
            const G1Command from = carry ? last->moves.back() : G1Command();
            m_layers->back().paths.emplace_back(printnum::beadHeight(m_layerHeight, m_extrudeRatio));
            if (carry)
                m_layers->back().paths.back().moves.push_back(from);
        }
    } else if (startsWith(text, ";support-start")) {
        m_isModel = false;
    } else if (startsWith(text, ";support-end")) {
        m_isModel = true;
    }
    return true;
}

bool X3gParser::parseSetExtruder(std::istream& stream)
{
    unsigned char tool = 0;
    if (!readBytes(stream, &tool, 1))
        return false;
    m_tool = tool;
    return true;
}

bool X3gParser::parseToolCmd(std::istream& stream)
{
    unsigned char head[2]; // tool, tool command
    if (!readBytes(stream, head, 2))
        return false;
    // The tool command code is the second byte; the first, the tool, is not used.
    const uint8_t size = m_toolCommandSize[head[1]];
    return size != unknownSize && skipBytes(stream, size);
}

bool X3gParser::parseStartNotification(std::istream& stream)
{
    std::string text;
    return skipBytes(stream, messageHeader) && parseString(stream, text);
}

// If maxText bytes pass without a zero, the text is returned whole and the next byte is read as a
// command code.
bool X3gParser::parseString(std::istream& stream, std::string& text)
{
    text.clear();
    for (int i = 0; i < maxText; ++i) {
        const int c = readByte(stream);
        if (c == std::char_traits<char>::eof())
            return false;
        if (c == 0)
            return true;
        text.push_back(static_cast<char>(c));
    }
    return true;
}

} // namespace graph
