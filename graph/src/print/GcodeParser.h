#pragma once

#include <istream>
#include <string>
#include <vector>

#include "GcodeCommands.h"
#include "Progress.h"
#include "TextWindows.h"
#include "Vector3.h"

namespace graph {

struct GcodeLine; // one line read apart from the reader's state (internal)

// Reads a G-code text file, or a "gx" file (the same text behind a 58-byte
// binary header), into layers of moves for the preview and the time
// estimate. Only what the preview needs is read: moves, positioning modes,
// tool changes, position resets, the print range and a few comment markers;
// every other line is skipped. One parser per file; loadGcode may be called
// again and starts afresh.
class GcodeParser {
public:
    static constexpr int gxHeaderSize = 58;
    static constexpr int maxLineText = 1023; // longer lines are skipped

    GcodeParser();

    // 0 on success, -1 on failure (reason printed on standard output; the
    // layers completed before a stream error stay in `layers`).
    int loadGcode(const std::string& path, std::vector<LayerCommand>& layers, zqmesh::ProgressCallback callback,
                  void* user);

    // Print time in minutes from a "gx" header; 0 otherwise.
    float getPrintTime() const { return m_headerTime; }
    // Material of a "gx" header: tool 0's for extruder type 2, tool 1's for
    // any other type; 0 otherwise.
    double getExtrusionConsume(int extruderType) const;
    // The range set by M118; true when some component is not about 0.
    bool hasPrintRange(zqmesh::Vector3& range) const;

    void reset();
    // How the text is cut for the threads that read it (one thread and
    // windows of 256 KB unless set); any split reads the same layers.
    void setSplit(const zqread::TextSplit& split) { m_split = split; }

    // The steps of loadGcode, each usable alone. Commands begin in the first
    // column (after a line number); comments are cut before parseLine.
    void parseLine(const char* line, MoveList& moves);
    void parseG1(const char* text, MoveList& moves);
    void parseG92(const char* text);
    void parseM108(const char* text);
    void parseM118(const char* text);
    // Reads the 58-byte "gx" header from the stream's start and leaves the
    // stream at the text. False when the header is short or the text offset
    // lies at or past the end: there is no text to read.
    bool parseHeader(std::istream& stream);
    // Lines from the current position that fit the line buffer; stops at the
    // end or at a stream error.
    unsigned getLineCount(std::istream& stream);
    // The text behind a leading "N<number> "; the empty text when the line
    // number runs to the end; the line itself when it has none.
    static const char* trimLineNumber(const char* line);
    // The number behind the first occurrence of the letter (0 when no number
    // follows); false when the letter is absent.
    static bool parseValue(const char* text, char letter, float& value);
    static bool parseValue(const char* text, char letter, double& value);

private:
    struct Walk;
    void apply(Walk& walk, const GcodeLine& record);
    void applyCommand(const GcodeLine& record, MoveList& moves);
    void applyG1(const GcodeLine& record, MoveList& moves);
    void applyG92(const GcodeLine& record);
    void applyM118(const GcodeLine& record);
    G1Command currentMove() const;
    uint8_t activeExtruder() const { return m_tool == 0 ? 2 : 1; }
    bool extrusionRelative() const { return m_relativeXyz || m_relativeE; }

    float m_position[3];
    float m_offset[3];
    bool m_seen[3];
    bool m_isModel;
    double m_e[2];
    double m_eOffset[2];
    int m_tool;
    bool m_feedSeen;
    float m_feed;
    // G91 makes X, Y, Z and E relative until G90; M83 makes E relative until M82.
    bool m_relativeXyz;
    bool m_relativeE;
    float m_headerTime;
    double m_headerMaterial[2];
    zqmesh::Vector3 m_printRange;
    zqread::TextSplit m_split;
};

} // namespace graph
