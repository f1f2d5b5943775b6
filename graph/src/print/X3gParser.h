#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "GcodeCommands.h"
#include "Progress.h"

namespace graph {

// Reads an x3g file, a binary command stream, into the same layers of moves
// as the G-code reader. Moves come from the move command; layers, extrude
// ratio and support regions from display messages that carry the G-code
// marker words. One parser per file; every read starts afresh and appends to
// the list it is given.
class X3gParser {
public:
    static constexpr int maxText = 64; // bytes of a text, its zero included
    static constexpr uint8_t unknownSize = 255;

    X3gParser();

    // 0 on success; -1 when the file cannot be opened (reason printed on
    // standard output), holds an unknown command, ends inside a command or
    // breaks while read. The layers read before a failure stay in the list.
    int loadX3g(const std::string& path, std::vector<LayerCommand>& layers, zqmesh::ProgressCallback callback,
                void* user);

    // One command's payload, read and interpreted; false for an unknown
    // command or tool command and for a payload cut short by the end of the
    // stream. Moves and markers go to the list of the running read; outside
    // a read they are read and dropped.
    bool parseCmd(std::istream& stream, uint8_t code);
    bool parseQueuePoint(std::istream& stream);
    bool parseShowMsg(std::istream& stream);
    bool parseSetExtruder(std::istream& stream);
    bool parseToolCmd(std::istream& stream);
    bool parseStartNotification(std::istream& stream);
    // A text up to and including its zero, at most maxText bytes; `text`
    // gets the characters before the zero (all of them when the text fills
    // the maxText bytes). False when the stream ends first.
    bool parseString(std::istream& stream, std::string& text);

    // Payload sizes by command code and by tool command code.
    uint8_t commandSize(uint8_t code) const { return m_commandSize[code]; }
    uint8_t toolCommandSize(uint8_t code) const { return m_toolCommandSize[code]; }

private:
    void resetRead();
    PathCommand* lastPath();
    bool readBytes(std::istream& stream, void* out, std::streamsize count);
    bool skipBytes(std::istream& stream, std::streamsize count);
    int readByte(std::istream& stream);

    float m_positionA;
    float m_positionB;
    float m_layerHeight;
    float m_extrudeRatio;
    int m_tool;
    bool m_firstLayer;
    bool m_isModel;
    std::vector<LayerCommand>* m_layers = nullptr;
    std::streamoff m_consumed = 0; // bytes read since the read began
    uint8_t m_commandSize[256];
    uint8_t m_toolCommandSize[256];
};

} // namespace graph
