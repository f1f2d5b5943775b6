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

// The most moves the first path gets room for before they are read.
constexpr size_t kMostMovesGuessed = size_t(8) << 20;

bool differs(const Vector3& a, const Vector3& b)
{
    return std::fabs(a.x - b.x) > 0.001f || std::fabs(a.y - b.y) > 0.001f || std::fabs(a.z - b.z) > 0.001f;
}

} // namespace

GcodeParser::GcodeParser()
{
    // Windows small enough that the text and its records stay in the cache
    // between the reading and the applying, on one thread: on the shared
    // machines here more threads lost more waiting for each other at every
    // window than they won (bench_gcode_load); setSplit gives them back.
    m_split.threads = 1;
    m_split.windowBytes = size_t(256) << 10;
    m_split.pieceBytes = size_t(256) << 10;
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

// What one line of a print file says, read without the reader's state, so
// that threads can read the lines of a large file side by side; the state
// (modes, offsets, tool, layers) is then applied in file order.
struct GcodeLine {
    uint8_t kind = 0; // LineKind
    // Letters given; for a layer or ratio marker 1 when it has a value; for M108 the tool.
    uint8_t given = 0;
    float v[4] = {}; // X, Y, Z, F (a marker's value in v[0])
    double e = 0.0;
};

namespace {

enum LineKind : uint8_t {
    LK_TEXT, // anything the reader does not take: comments, other commands, blank lines
    LK_LAYER,
    LK_SUPPORT_START,
    LK_SUPPORT_END,
    LK_RATIO,
    LK_G1,
    LK_G90,
    LK_G91,
    LK_G92,
    LK_M82,
    LK_M83,
    LK_M108,
    LK_M118,
};

// The letters a line gives, as bits of GcodeLine::given.
enum : uint8_t { kGivenX = 1, kGivenY = 2, kGivenZ = 4, kGivenF = 8, kGivenE = 16 };

void decodeG1(const char* text, GcodeLine& r)
{
    r.kind = LK_G1;
    // One pass finds what parseValue would find for each letter: the text
    // behind its first occurrence.
    const char* at[kMoveLetters] = {};
    for (const char* p = text; *p; ++p) {
        const int letter = kMoveLetter[static_cast<unsigned char>(*p)];
        if (letter >= 0 && !at[letter])
            at[letter] = p + 1;
    }
    for (int i = X; i <= F; ++i)
        if (at[i]) {
            r.v[i] = printnum::toFloat(at[i]);
            r.given |= uint8_t(1 << i);
        }
    if (at[E]) {
        r.e = printnum::toDouble(at[E]);
        r.given |= kGivenE;
    }
}

void decodeG92(const char* text, GcodeLine& r)
{
    r.kind = LK_G92;
    static const char axes[3] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i)
        if (GcodeParser::parseValue(text, axes[i], r.v[i]))
            r.given |= uint8_t(1 << i);
    if (GcodeParser::parseValue(text, 'E', r.e))
        r.given |= kGivenE;
}

void decodeM108(const char* text, GcodeLine& r)
{
    r.kind = LK_M108;
    const char* t = std::strchr(text, 'T');
    r.given = t && t[1] == '1' ? 1 : 0;
}

void decodeM118(const char* text, GcodeLine& r)
{
    r.kind = LK_M118;
    static const char axes[3] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i)
        if (GcodeParser::parseValue(text, axes[i], r.v[i]))
            r.given |= uint8_t(1 << i);
}

// A command line, its comment already cut.
void decodeCommand(const char* line, GcodeLine& r)
{
    const char* text = GcodeParser::trimLineNumber(line);
    const char* rest = nullptr;
    switch (commandNumber(text, 'G', rest)) {
    case 0:
    case 1:
        decodeG1(rest, r);
        return;
    case 90:
        r.kind = LK_G90;
        return;
    case 91:
        r.kind = LK_G91;
        return;
    case 92:
        decodeG92(rest, r);
        return;
    default:
        break;
    }
    switch (commandNumber(text, 'M', rest)) {
    case 82:
        r.kind = LK_M82;
        return;
    case 83:
        r.kind = LK_M83;
        return;
    case 108:
        decodeM108(rest, r);
        return;
    case 118:
        decodeM118(rest, r);
        return;
    default:
        return;
    }
}

// A whole line, zero-terminated, at most maxText characters.
void decodeLine(char* text, GcodeLine& r)
{
    r = GcodeLine();
    if (text[0] != ';') {
        if (char* comment = std::strchr(text, ';'))
            *comment = '\0';
        decodeCommand(text, r);
        return;
    }
    // A marker, or a comment the reader does not take.
    if (startsWith(text, ";layer")) {
        r.kind = LK_LAYER;
        if (const char* colon = std::strchr(text + 6, ':')) {
            r.given = 1;
            r.v[0] = printnum::toFloat(colon + 1);
        }
    } else if (startsWith(text, ";support-start")) {
        r.kind = LK_SUPPORT_START;
    } else if (startsWith(text, ";support-end")) {
        r.kind = LK_SUPPORT_END;
    } else if (startsWith(text, ";extrude_ratio")) {
        r.kind = LK_RATIO;
        if (const char* colon = std::strchr(text + 14, ':')) {
            r.given = 1;
            r.v[0] = printnum::toFloat(colon + 1);
        }
    }
}

// The common move line ("G0 " or "G1 " and plain decimals behind its
// letters) read where it lies, in one pass that also finds the line's end,
// without the copy and the comment search of decodeLine; the same record.
// The line must end in a line feed before `end`. Returns the line feed, or
// nullptr for anything else (a sign, a blank or an exponent behind a
// letter, another command): decodeLine takes it.
const char* decodeMoveInPlace(const char* p, const char* end, GcodeLine& r)
{
    if (p[0] != 'G' || (p[1] != '0' && p[1] != '1') || p[2] != ' ')
        return nullptr;
    GcodeLine g;
    g.kind = LK_G1;
    for (p += 3;; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const int letter = kMoveLetter[c];
        if (letter >= 0) {
            // A letter's first occurrence gives its value; the number's
            // characters are no letters, so the scan goes on behind it.
            const uint8_t bit = uint8_t(1 << letter);
            if (g.given & bit)
                continue;
            const char* after = letter == E ? printnum::scanPlainDecimal(p + 1, g.e)
                                            : printnum::scanPlainDecimal(p + 1, g.v[letter]);
            if (!after)
                return nullptr;
            g.given |= bit;
            p = after - 1;
        } else if (c == '\n') {
            break;
        } else if (c == ';' || c == '\0') {
            // No letter counts from here on.
            p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            break;
        }
    }
    r = g;
    return p;
}

// The lines of a piece (each ending in a line feed) into records; lines
// longer than the reader takes are skipped and not counted. A run of lines
// the reader does not take gives one record: after the first, they change
// nothing.
void decodePiece(const char* begin, const char* end, std::vector<GcodeLine>& out, size_t& lines)
{
    out.clear();
    lines = 0;
    // Only the last text of a file may lack its line feed; the in-place
    // reading needs one to stop at.
    const bool closed = begin < end && end[-1] == '\n';
    char text[GcodeParser::maxLineText + 1];
    while (begin < end) {
        GcodeLine r;
        const char* lf = closed ? decodeMoveInPlace(begin, end, r) : nullptr;
        const bool decoded = lf != nullptr;
        if (!decoded) {
            lf = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)));
            if (!lf)
                lf = end;
        }
        const size_t length = size_t(lf - begin);
        if (length <= size_t(GcodeParser::maxLineText)) {
            ++lines;
            if (!decoded) {
                std::memcpy(text, begin, length);
                text[length] = '\0';
                decodeLine(text, r);
            }
            if (r.kind != LK_TEXT || out.empty() || out.back().kind != LK_TEXT)
                out.push_back(r);
        }
        begin = lf + 1;
    }
}

} // namespace

// The state of one read in file order: the reader's own state lives in the
// parser; this is the layer being built and its markers.
struct GcodeParser::Walk {
    std::vector<LayerCommand>& layers;
    LayerCommand layer;
    G1Command lastPoint{Vector3(0.0f, 0.0f, 0.0f), 0.0f, 0.0, 2, 1};
    float layerHeight = 0.2f;
    float extrudeRatio = 1.0f;
    bool firstMarker = true;
    size_t expectedMoves = 0;

    explicit Walk(std::vector<LayerCommand>& out) : layers(out) {}
};

void GcodeParser::apply(Walk& w, const GcodeLine& r)
{
    switch (r.kind) {
    case LK_LAYER:
        if (r.given) {
            w.layerHeight = r.v[0];
            if (w.firstMarker || w.layer.paths.empty()) {
                // Moves before the first marker belong to the first layer.
                w.layer.paths.emplace_back(printnum::beadHeight(w.layerHeight, w.extrudeRatio));
            } else {
                w.layers.push_back(std::move(w.layer));
                const PathCommand& last = w.layers.back().paths.back();
                if (!last.moves.empty())
                    w.lastPoint = last.moves.back();
                // Layers of a print are much alike: the next first path
                // gets the room the last one took, instead of growing
                // through a dozen copies.
                w.expectedMoves = last.moves.size();
                w.layer = LayerCommand();
            }
        }
        w.firstMarker = false;
        return;
    case LK_SUPPORT_START:
        m_isModel = false;
        return;
    case LK_SUPPORT_END:
        m_isModel = true;
        return;
    case LK_RATIO: {
        bool newPath = true;
        if (!w.layer.paths.empty()) {
            if (r.given)
                w.extrudeRatio = r.v[0];
            else
                newPath = false;
        }
        if (newPath) {
            PathCommand path(printnum::beadHeight(w.layerHeight, w.extrudeRatio));
            path.moves.push_back(currentMove());
            w.lastPoint = path.moves.back();
            w.layer.paths.push_back(std::move(path));
        }
        return;
    }
    default:
        break;
    }
    if (w.layer.paths.empty()) {
        w.layer.paths.emplace_back(printnum::beadHeight(w.layerHeight, w.extrudeRatio));
        w.layer.paths.back().moves.reserve(w.expectedMoves);
    }
    MoveList& moves = w.layer.paths.back().moves;
    const int tool = m_tool;
    const float eBefore = static_cast<float>(m_e[tool]);
    applyCommand(r, moves);
    // The first extruding move of a later layer starts where the previous
    // layer ended, or its first bead would not be drawn.
    if (!w.layers.empty() && moves.size() == 1 && std::fabs(static_cast<float>(m_e[tool]) - eBefore) > 0.001f &&
        differs(w.lastPoint.position, moves.back().position))
        moves.insert(moves.begin(), w.lastPoint);
}

void GcodeParser::applyCommand(const GcodeLine& r, MoveList& moves)
{
    switch (r.kind) {
    case LK_G1:
        applyG1(r, moves);
        return;
    case LK_G90:
        m_relativeXyz = false;
        return;
    case LK_G91:
        m_relativeXyz = true;
        return;
    case LK_G92:
        applyG92(r);
        return;
    case LK_M82:
        m_relativeE = false;
        return;
    case LK_M83:
        m_relativeE = true;
        return;
    case LK_M108:
        m_tool = r.given;
        return;
    case LK_M118:
        applyM118(r);
        return;
    default:
        return;
    }
}

void GcodeParser::applyG1(const GcodeLine& r, MoveList& moves)
{
    for (int i = X; i <= Z; ++i) {
        if (r.given & (1 << i)) {
            m_position[i] = m_relativeXyz ? m_position[i] + r.v[i] : r.v[i];
            m_seen[i] = true;
        }
    }
    if (r.given & kGivenF) {
        m_feed = r.v[F];
        m_feedSeen = true;
    }
    // Nothing is recorded before the whole position and a feed are known.
    if (!m_seen[0] || !m_seen[1] || !m_seen[2] || !m_feedSeen)
        return;
    if (r.given & kGivenE)
        m_e[m_tool] = extrusionRelative() ? m_e[m_tool] + r.e : r.e;
    moves.push_back(currentMove());
}

void GcodeParser::applyG92(const GcodeLine& r)
{
    // The offsets keep the recorded positions and extrusion continuous; the
    // read position takes the given value, so an axis the next move leaves
    // out stays where it was.
    for (int i = 0; i < 3; ++i) {
        if (r.given & (1 << i)) {
            m_offset[i] += m_position[i] - r.v[i];
            m_position[i] = r.v[i];
        }
    }
    if (r.given & kGivenE) {
        m_eOffset[m_tool] += m_e[m_tool] - r.e;
        m_e[m_tool] = r.e;
    }
}

void GcodeParser::applyM118(const GcodeLine& r)
{
    if (r.given & kGivenX)
        m_printRange.x = r.v[0];
    if (r.given & kGivenY)
        m_printRange.y = r.v[1];
    if (r.given & kGivenZ)
        m_printRange.z = r.v[2];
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
    stream.seekg(0, std::ios::end);
    const std::streamoff fileEnd = stream.tellg();
    stream.clear();
    stream.seekg(textStart);
    if (!hasText || textStart < 0 || fileEnd <= textStart || !stream) {
        std::printf("Fail To Load Gcode File(%s)!\n", path.c_str());
        return -1;
    }
    const double total = double(fileEnd - textStart);

    // Threads read the lines of each window into records; the records are
    // applied in file order on this thread, so any number of threads gives
    // the same layers.
    Walk walk(layers);
    // A file without layer markers is one path of all its moves: room for
    // them from the size of the text (a move line is rarely shorter than
    // 20 bytes), so that the list is not copied through a dozen doublings.
    // Room not filled is never touched; the guess is capped.
    walk.expectedMoves = std::min(static_cast<size_t>(total / 20), kMostMovesGuessed);
    size_t lines = 0;
    double done = 0.0;
    int reported = 0;
    const auto report = [&](double bytes) {
        done += bytes;
        const int percent = std::min(100, static_cast<int>(100.0 * done / total));
        if (callback && percent > reported) {
            reported = percent;
            callback(percent, user);
        }
    };
    try {
        zqread::TextWindows windows(*stream.rdbuf(), m_split);
        zqread::JobThreads threads;
        std::vector<zqread::TextWindows::Piece> pieces;
        std::vector<std::vector<GcodeLine>> records;
        std::vector<size_t> counts;
        while (windows.next(pieces)) {
            if (records.size() < pieces.size()) {
                records.resize(pieces.size());
                counts.resize(pieces.size());
            }
            threads.run(int(pieces.size()), [&](int k) {
                decodePiece(pieces[size_t(k)].begin, pieces[size_t(k)].end, records[size_t(k)], counts[size_t(k)]);
            });
            for (size_t k = 0; k < pieces.size(); ++k) {
                for (const GcodeLine& r : records[k]) apply(walk, r);
                lines += counts[k];
                report(double(pieces[k].end - pieces[k].begin));
            }

        }
        // The last line, when it has no line feed.
        const std::string& tail = windows.tail();
        if (!windows.tailTooLong() && !tail.empty() && tail.size() <= size_t(maxLineText)) {
            std::vector<GcodeLine> last;
            size_t one = 0;
            decodePiece(tail.data(), tail.data() + tail.size(), last, one);
            for (const GcodeLine& r : last) apply(walk, r);
            lines += one;
        }
    } catch (const std::ios_base::failure&) {
        // The file buffer throws on a failed read; the layers completed
        // before it stay.
        std::printf("Fail To Load Gcode File(%s)!\n", path.c_str());
        return -1;
    }
    if (lines == 0) {
        layers.clear();
        std::printf("Fail To Load Gcode File(%s)!\n", path.c_str());
        return -1;
    }
    layers.push_back(std::move(walk.layer));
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
    GcodeLine r;
    decodeCommand(line, r);
    applyCommand(r, moves);
}

void GcodeParser::parseG1(const char* text, MoveList& moves)
{
    GcodeLine r;
    decodeG1(text, r);
    applyG1(r, moves);
}

void GcodeParser::parseG92(const char* text)
{
    GcodeLine r;
    decodeG92(text, r);
    applyG92(r);
}

void GcodeParser::parseM108(const char* text)
{
    GcodeLine r;
    decodeM108(text, r);
    m_tool = r.given;
}

void GcodeParser::parseM118(const char* text)
{
    GcodeLine r;
    decodeM118(text, r);
    applyM118(r);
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
