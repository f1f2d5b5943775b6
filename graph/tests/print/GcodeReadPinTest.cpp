// The reader's output pinned on generated files: moves, paths and layers of
// files written in many number styles and command forms, folded into one
// hash per file. The hashes were taken from the reader as it was before its
// fast paths; a change that moves one bit of one value shows here.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GcodeParser.h"
#include "MeshLineReader.h"
#include "PrintFileTestKit.h"
#include "PrintNumbers.h"

namespace {

using graph::GcodeParser;
using graph::LayerCommand;
using printfiles::ScratchDir;

// Folds bytes into one 64-bit value by XOR-ing each byte in and then multiplying by a fixed odd
// constant, so the result depends on every byte and on their order.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Hashes the bytes of a copy of v as stored, so for a floating field two values that compare
    // equal but differ in bits, such as 0 and -0, hash differently.
    template <typename T>
    void value(T v)
    {
        bytes(&v, sizeof(v));
    }
};

// The counts travel with the hash, so a failing case shows whether the structure changed or only
// the values.
struct Digest {
    uint64_t hash = 0;
    size_t layers = 0, paths = 0, moves = 0;
};

// Walks layers, paths and moves in order and feeds every move field into one running hash; layers
// is taken from the vector size, while paths and moves are summed during the walk.
Digest digest(const std::vector<LayerCommand>& layers)
{
    Fnv f;
    Digest d;
    d.layers = layers.size();
    for (const auto& layer : layers) {
        // A fixed word before each layer and each path keeps the grouping in the hash: the same
        // moves split into paths or layers differently give a different byte stream.
        f.value(uint32_t(0x4c4c4c4c));
        for (const auto& path : layer.paths) {
            ++d.paths;
            f.value(uint32_t(0x50505050));
            f.value(path.lineHeight);
            for (const auto& m : path.moves) {
                ++d.moves;
                f.value(m.position.x);
                f.value(m.position.y);
                f.value(m.position.z);
                f.value(m.feedrate);
                f.value(m.extrusion);
                f.value(m.extruder);
                f.value(m.isModel);
            }
        }
    }
    d.hash = f.h;
    return d;
}

// Numbers in the forms files hold: fixed with 1 to 5 decimals, %g, full
// precision, exponents, a '+', leading blanks, no leading zero, long
// mantissas, integers, and a few that read as 0 or stop early.
class Writer {
public:
    // The same seed always gives the same sequence of choices, so each file's text is fixed by its
    // seed and by the order of calls below.
    explicit Writer(uint32_t seed) : m_rng(seed) {}

    uint32_t next() { return static_cast<uint32_t>(m_rng()); }
    // Every helper draws from this one generator, so adding, removing or reordering a call changes
    // every later choice, and with it the generated files and their pinned hashes; n must be above
    // 0.
    uint32_t below(uint32_t n) { return next() % n; }

    // Picks one of 20 forms per call; cases 15 to 19 fall to the default, so "%.3f" comes up in a
    // quarter of calls, plus the variant in case 8.
    std::string number(double v)
    {
        char t[96];
        switch (below(20)) {
        case 0: std::snprintf(t, sizeof(t), "%g", v); break;
        case 1: std::snprintf(t, sizeof(t), "%.17g", v); break;
        case 2: std::snprintf(t, sizeof(t), "%e", v); break;
        case 3: std::snprintf(t, sizeof(t), "%+.2f", v); break;
        case 4: std::snprintf(t, sizeof(t), "  %.4f", v); break;
        case 5: std::snprintf(t, sizeof(t), "%d", int(v)); break;
        case 6: std::snprintf(t, sizeof(t), "%.25f", v); break;
        case 7: std::snprintf(t, sizeof(t), "%.12f", v); break;
        // Drops the leading zero: 0.125 gives ".125" and -0.125 gives "-.125"; values of size 1 or
        // more keep their text.
        case 8: {
            std::snprintf(t, sizeof(t), "%.3f", v);
            std::string s(t);
            if (s.rfind("0.", 0) == 0)
                s.erase(0, 1);
            else if (s.rfind("-0.", 0) == 0)
                s.erase(1, 1);
            return s;
        }
        // Ignores v and returns one fixed text from the table, chosen at random.
        case 9: {
            static const char* odd[] = {"", "-", ".", "-.", "+-1", "++1", "1.2.3", "0x10", "inf", "nan", "1e",
                                        "1e+", "1e400", "1e-50", "4E2", "00012.5", "-0", "1.", "9999999999999999999999",
                                        "0.00000000000000000000123", "16777217", "0.1e1", "3.4028236e38", "1e-40"};
            return odd[below(sizeof(odd) / sizeof(odd[0]))];
        }
        case 10: std::snprintf(t, sizeof(t), "%.1f", v); break;
        case 11: std::snprintf(t, sizeof(t), "%.2f", v); break;
        case 12: std::snprintf(t, sizeof(t), "%.4f", v); break;
        case 13: std::snprintf(t, sizeof(t), "%.5f", v); break;
        case 14: std::snprintf(t, sizeof(t), "%.9f", v); break;
        default: std::snprintf(t, sizeof(t), "%.3f", v); break;
        }
        return t;
    }

    // A value from -200 to 200 in thousandths, sometimes with more digits.
    double coordinate()
    {
        // below gives 0 to 400000, so the value runs from -200.000 to 200.000; a draw of 250123
        // gives 50.123.
        const double v = (int(below(400001)) - 200000) / 1000.0;
        // In one call of four, a fraction under 0.001 is added in billionths: 50.123 plus
        // 456789e-9 gives 50.123456789, more digits than "%.3f" keeps.
        return below(4) ? v : v + below(1000000) * 1e-9;
    }

    std::string word(char letter, double v) { return std::string(1, letter) + number(v); }

    // X and Y each appear in three lines of four, Z in one of five, E in two of three and F in one
    // of six, so a line may hold no words at all.
    std::string move()
    {
        std::vector<std::string> words;
        if (below(4))
            words.push_back(word('X', coordinate()));
        if (below(4))
            words.push_back(word('Y', coordinate()));
        if (!below(5))
            words.push_back(word('Z', below(500) * 0.05));
        if (below(3)) {
            // E grows by 0 to 1.999 per move, and in one draw of ten it also drops by 1.5, so the
            // absolute E value sometimes goes backwards.
            m_e += below(2000) * 0.001 - (below(10) ? 0.0 : 1.5);
            words.push_back(word('E', m_e));
        }
        if (!below(6))
            words.push_back(word('F', 60.0 * (1 + below(100))));
        // Shuffles the words in place, swapping each one, from the last down, with a random slot
        // at or before it, so the axis order varies from line to line.
        for (size_t i = words.size(); i > 1; --i) std::swap(words[i - 1], words[below(uint32_t(i))]);
        static const char* heads[] = {"G1", "G0", "G01", "G00", "G1 ", "G1\t"};
        // Two lines in three start with "G1"; the rest take one of six heads, some with a trailing
        // blank or tab, so the first word may follow two separators.
        std::string line = below(3) ? "G1" : heads[below(6)];
        // One line in eight glues the words to the head and to each other, as in "G1X1Y2".
        const bool tight = !below(8);
        for (const auto& w : words) line += (tight ? "" : " ") + w;
        // The trailing comment carries E and X words that must not be read as part of the move.
        if (!below(10))
            line += " ; E" + number(5.0) + " X1";
        // One line in twenty gets a line number before it and a "*" checksum after it, both
        // random.
        if (!below(20))
            line = "N" + std::to_string(below(100000)) + " " + line + "*" + std::to_string(below(256));
        return line;
    }

    // Of the 40 cases, 18 give special lines and the other 22 give a move, so moves make up just
    // over half of the file.
    std::string line()
    {
        switch (below(40)) {
        case 0: return ";layer:" + number(0.05 * (1 + below(6)));
        case 1: return ";layer";
        case 2: return ";extrude_ratio:" + number(0.5 + below(20) * 0.1);
        case 3: return ";extrude_ratio";
        case 4: return ";support-start";
        case 5: return ";support-end";
        case 6: return below(2) ? "G91" : "G90";
        case 7: return below(2) ? "M83" : "M82";
        case 8: return "G92" + std::string(below(2) ? " E" + number(below(10) * 0.5) : "") +
                       (below(3) ? "" : " X" + number(coordinate())) + (below(3) ? "" : " Z" + number(0.2));
        case 9: return below(2) ? "M108 T1" : "M108 T0";
        case 10: return "M118 X" + number(120) + " Y" + number(60) + " Z" + number(coordinate());
        case 11: return "; free comment G1 X5";
        case 12: return "g1 x1 y1";
        case 13: return "G10 X5";
        case 14: return "G92.1";
        case 15: return "M104 S210";
        case 16: return "";
        // Otherwise gives a single line of 1100 'G' characters with no blanks.
        case 17: return below(4) ? "T1" : std::string(1100, 'G');
        default: return move();
        }
    }

private:
    std::mt19937 m_rng;
    double m_e = 0.0;
};

std::string generated(uint32_t seed, int lines)
{
    Writer w(seed);
    std::string text = "G90\nM82\nG1 X0 Y0 Z0.2 F1800\n";
    for (int i = 0; i < lines; ++i) {
        text += w.line();
        // One line in 30 ends in "\r\n", so line ends are mixed within a file.
        text += w.below(30) ? "\n" : "\r\n";
    }
    return text;
}

// As slicers write them, like the preview benchmark's print: a ring and
// zig-zag lines per layer, "%.3f" positions and "%.5f" extrusion.
std::string slicerLike(int layers)
{
    std::string text = "G90\nM82\nG92 E0\nG1 F1800\n";
    char line[96];
    double e = 0.0, x = 0.0, y = 0.0;
    // Each move writes X and Y with three decimals and the running E total with five; a travel
    // move (extrude false) still prints E but leaves it unchanged.
    const auto moveTo = [&](double nx, double ny, bool extrude) {
        if (extrude)
            e += std::hypot(nx - x, ny - y) * 0.033;
        std::snprintf(line, sizeof(line), "G1 X%.3f Y%.3f E%.5f\n", nx, ny, e);
        text += line;
        x = nx;
        y = ny;
    };
    for (int l = 0; l < layers; ++l) {
        text += ";layer:0.1\n";
        std::snprintf(line, sizeof(line), "G1 Z%.3f\n", 0.1 * (l + 1));
        text += line;
        // 91 points from angle 0 to a full turn close a ring of radius 20; the first point is
        // reached without extrusion.
        for (int i = 0; i <= 90; ++i) {
            const double a = 2 * M_PI * i / 90;
            moveTo(20.0 * std::cos(a), 20.0 * std::sin(a), i > 0);
        }
        for (int k = 0; k < 30; ++k) {
            // Thirty chords across a circle of radius 19, each centred in an equal band: k 0 gives
            // v of about -18.367 and half of about 4.865, the chord's half length at that offset.
            const double v = -19.0 + 38.0 * (k + 0.5) / 30;
            const double half = std::sqrt(19.0 * 19.0 - v * v);
            for (int p = 0; p <= 6; ++p) {
                // Odd k run the chord backwards, so each line starts near where the last one
                // ended; odd layers lay the chords along Y and even layers along X.
                const double t = k % 2 ? 1.0 - p / 6.0 : p / 6.0;
                if (l % 2)
                    moveTo(v, -half + 2 * half * t, p > 0);
                else
                    moveTo(-half + 2 * half * t, v, p > 0);
            }
        }
    }
    return text;
}

TEST(GcodeParser, ReadOfGeneratedFilesIsPinned)
{
    struct Case {
        const char* name;
        std::string text;
        Digest expected;
    };
    // Each expected digest holds the hash, then the counts of layers, paths and moves, in Digest's
    // field order.
    const Case cases[] = {
        {"mixed forms, seed 1", generated(1, 20000), {0x8b38634a8bc4275aull, 469, 961, 11730}},
        {"mixed forms, seed 2", generated(2, 20000), {0xcc0b7f1652fb628eull, 449, 944, 11766}},
        {"mixed forms, seed 3", generated(3, 5000), {0x000e7040cbc2ef12ull, 130, 253, 2874}},
        {"slicer-like", slicerLike(40), {0xa2f2baa76311017bull, 40, 41, 12079}},
    };
    // The machine's split, and threads reading small windows cut into many
    // pieces, so that lines, markers and modes fall on every kind of edge.
    std::vector<zqread::TextSplit> splits(1);
    // Six more splits: 1, 3 or 8 threads, each with pieces of 64 or 997 bytes; every one must give
    // the same digest as the default split.
    for (int threads : {1, 3, 8})
        for (size_t piece : {size_t(64), size_t(997)}) {
            zqread::TextSplit split;
            split.threads = threads;
            // Gives windows of 4429, 5095 and 6760 bytes for 1, 3 and 8 threads.
            split.windowBytes = 4096 + 333 * size_t(threads);
            split.pieceBytes = piece;
            splits.push_back(split);
        }
    ScratchDir dir;
    for (const Case& c : cases) {
        // Each case rewrites the same file name; the write truncates it first.
        const std::string file = dir.write("pin.gcode", c.text);
        for (const zqread::TextSplit& split : splits) {
            SCOPED_TRACE(testing::Message() << "threads " << split.threads << ", window " << split.windowBytes
                                            << ", piece " << split.pieceBytes);
            // A new parser for each split, so no state from an earlier read carries over.
            GcodeParser parser;
            parser.setSplit(split);
            std::vector<LayerCommand> layers;
            // A result other than 0 ends the whole test at once, since the digest of a failed read
            // would say nothing.
            ASSERT_EQ(parser.loadGcode(file, layers, nullptr, nullptr), 0) << c.name;
            const Digest d = digest(layers);
            EXPECT_EQ(d.layers, c.expected.layers) << c.name;
            EXPECT_EQ(d.paths, c.expected.paths) << c.name;
            EXPECT_EQ(d.moves, c.expected.moves) << c.name;
            // Prints the actual hash in hex so it can be set beside the pinned value.
            EXPECT_EQ(d.hash, c.expected.hash) << c.name << std::hex << " 0x" << d.hash;
        }
    }
}

// Move lines as a file holds them against the same lines read one by one
// through parseLine (comment and anything behind a NUL cut first): edge words
// of the in-place reading (repeated letters, words behind a comment or a NUL,
// signs, blanks and exponents behind a letter, letters without a number,
// glued words, carriage returns), each after a start line, with and without
// a line feed after it, at a split that puts it on a piece's end.
TEST(GcodeParser, MoveLinesInAFileReadAsLineByLine)
{
    const std::string lines[] = {
        "G1 X1 Y2 E3",
        "G1 X1 X2 Y3 Y4",
        "G1 X1.5E2 Y3",
        "G1 X1e2 Y3",
        "G1 X-1 Y+2 Z 3",
        "G1 X Y2",
        "G1 X1 ; Y5 E9",
        "G1 X1 ;",
        "G1 X1;Y2",
        "G1 X1*45 Y2",
        "G1 X1Y2Z0.3E.5F1200",
        "G1 X-.5 Y1. Z-0 E-",
        "G1 X12345678901234567890 Y0.00000000001",
        "G1 X1.2.3 Y--1",
        "G1 X1 Y2\r",
        "G1\tX1",
        "G0 F600 X7 x8 e9 E-0.5",
        "G1 A5 B6 X2",
        std::string("G1 X1 Y2\0 Z7 E5", 16),
        std::string("G1 \0X5", 6),
        "G1 ",
        "G01 X3",
    };
    const std::string start = "G1 X0.5 Y0.5 Z0.25 F100 E0.125";
    ScratchDir dir;
    for (const std::string& line : lines) {
        // Cuts at the first ';' or NUL, whichever comes first; with neither, both finds give npos
        // and the whole line stays, while "G1 X1 ; Y5 E9" becomes "G1 X1 ".
        std::string cut = line.substr(0, std::min(line.find(';'), line.find('\0')));
        // One parser reads the start line and then the cut line into one list, so the second line
        // sees the position and modes set by the first.
        GcodeParser oneByOne;
        graph::MoveList expected;
        oneByOne.parseLine(start.c_str(), expected);
        oneByOne.parseLine(cut.c_str(), expected);
        // The line is followed by a line feed, by a line feed and another command, or by nothing,
        // so it may also be the file's last bytes.
        for (const char* end : {"\n", "\nG90\n", ""}) {
            // Window 0 keeps the default split; the other size covers the 30-byte start line, its
            // line feed, the tested line and one more byte, so for "G1 X1 Y2 E3" it is 30 + 1 + 11
            // + 1 = 43.
            for (size_t window : {size_t(0), start.size() + 1 + line.size() + 1}) {
                GcodeParser parser;
                if (window > 0) {
                    zqread::TextSplit split;
                    split.threads = 2;
                    split.windowBytes = 4096;
                    split.pieceBytes = window;
                    parser.setSplit(split);
                }
                std::vector<LayerCommand> layers;
                ASSERT_EQ(parser.loadGcode(dir.write("line.gcode", start + "\n" + line + end), layers, nullptr,
                                           nullptr),
                          0);
                // No layer markers are written, so every move must land in one layer with one
                // path.
                ASSERT_EQ(layers.size(), 1u);
                ASSERT_EQ(layers[0].paths.size(), 1u);
                const graph::MoveList& moves = layers[0].paths[0].moves;
                ASSERT_EQ(moves.size(), expected.size()) << line;
                for (size_t i = 0; i < moves.size(); ++i)
                    EXPECT_TRUE(moves[i] == expected[i]) << line << " (move " << i << ")";
            }
        }
    }
}

// The line count against the lines the reader hands over: short lines and
// lines of 1022 to 1025 characters and far longer, across the reader's
// blocks, with and without a last line feed.
TEST(GcodeParser, LineCountIsTheReadersCount)
{
    std::mt19937 rng(7);
    // Lengths just below and above 1024, and far beyond it, put line ends on both sides of those
    // sizes; 0 gives empty lines.
    static const size_t lengths[] = {0, 1, 30, 1022, 1023, 1024, 1025, 5000, 40000};
    unsigned total = 0;
    for (int t = 0; t < 60; ++t) {
        std::string text;
        const int lines = 1 + int(rng() % 200);
        for (int i = 0; i < lines; ++i) {
            text += std::string(lengths[rng() % 9], char('a' + i % 26));
            // The last line gets its line feed only half the time, so a file may end in the middle
            // of a line.
            if (i + 1 < lines || rng() % 2)
                text += '\n';
        }
        // Two streams over the same text, since each count reads its stream to the end.
        std::istringstream byLines(text), counted(text);
        unsigned expected = 0;
        // The expected count is how many lines MeshLineReader hands over; the callback counts each
        // one and returns true.
        zqmesh::MeshLineReader(byLines).forEachLine([&expected](const char*) {
            ++expected;
            return true;
        });
        GcodeParser parser;
        EXPECT_EQ(parser.getLineCount(counted), expected) << t;
        total += expected;
    }
    // Checks that the 60 rounds together held over a thousand lines, so the comparisons did not
    // pass on near-empty input.
    EXPECT_GT(total, 1000u);
}

// The number reader against from_chars on the same text (after the blanks
// and the '+' it skips): bit for bit, for plain decimals around the limits
// of the exact path and for random ones of 1 to 21 digits.
template <typename T>
T fromChars(const std::string& text)
{
    // Any error code maps to 0, so texts that from_chars rejects or finds out of range must also
    // read as 0; from_chars reads only a leading prefix, so "5Y" gives 5 and "1.2.3" gives 1.2.
    T value = 0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() ? value : T(0);
}

template <typename T>
bool sameBits(T a, T b)
{
    // Compares bytes rather than values, so -0 and 0 differ and the text "-0" must give negative
    // zero.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(PrintNumbers, DecimalsReadAsFromCharsReadsThem)
{
    const std::string edges[] = {
        "0", "-0", "0.0", "7", "1.", ".5", "-.5", "00012.5", "16777216", "16777217", "16777218", "-16777217",
        "1677721.7", "0.0000000001", "0.00000000001", "1.0000000000", "1.00000000000", "9007199254740992",
        "9007199254740993", "0.9007199254740993", "0.0000000000000000000001", "0.00000000000000000000001",
        "9999999999999999999", "99999999999999999999", "1234567890123456789.5", "0.1", "0.2", "0.3", "2.675",
        "340282356779733661637539395458142568448", "1.2.3", "5Y", "5 E1", "5e", "5E1", "5e-1", "3.14159265358979",
    };
    for (const std::string& e : edges) {
        // Each edge is read bare and also followed by a blank and a word, a tab, or a '*'
        // checksum, each of which must end the number.
        for (const char* tail : {"", " Y1", "\t", "*17"}) {
            const std::string text = e + tail;
            EXPECT_TRUE(sameBits(graph::printnum::parseNumber<float>(text.c_str()), fromChars<float>(text))) << text;
            EXPECT_TRUE(sameBits(graph::printnum::parseNumber<double>(text.c_str()), fromChars<double>(text))) << text;
        }
    }
    std::mt19937_64 rng(49);
    int mismatches = 0;
    for (int i = 0; i < 400000; ++i) {
        const uint64_t bits = rng();
        // Length, sign, point place and tail each come from separate bit ranges of one draw; there
        // are 1 to 21 digits, and a third of the texts are negative.
        const int digits = 1 + int(bits % 21);
        std::string text = (bits >> 8) % 3 == 0 ? "-" : "";
        // point runs from 0 to digits, and at digits the loop never reaches it, so no point is
        // written: with 3 digits, point 0 gives ".ddd" and point 3 gives "ddd".
        const int point = int((bits >> 16) % uint64_t(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += char('0' + rng() % 10);
        }
        // Half the texts end in " Y", so the reader must stop at the blank.
        text += (bits >> 24) % 2 ? " Y" : "";
        mismatches += !sameBits(graph::printnum::parseNumber<float>(text.c_str()), fromChars<float>(text));
        mismatches += !sameBits(graph::printnum::parseNumber<double>(text.c_str()), fromChars<double>(text));
        if (mismatches == 1)
            ADD_FAILURE() << text;
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
