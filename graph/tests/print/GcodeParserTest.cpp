/*
 * Checks the G-code reader: loadGcode turns a .gcode or .gx file into layers of paths of moves,
 * and dump renders them as text to compare against. In that text, brackets enclose a layer and h
 * gives a path's bead height (0.2 until a marker sets one). Braces hold moves with position, feed
 * f and absolute extrusion e, plus t1 for the second tool and s for support. Further cases cover
 * relative coding, progress reporting, failures that print one line and leave the list empty, the
 * .gx header's time and material figures, and the parser's helpers called one at a time.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GcodeConsume.h"
#include "GcodeParser.h"
#include "PrintFileTestKit.h"
#include "PrintFileWriters.h"
#include "X3gParser.h"

namespace {

using graph::GcodeParser;
using graph::LayerCommand;
using printfiles::dump;
using printfiles::ProgressLog;
using printfiles::ScratchDir;

// Writes the text to case.gcode and loads it with the given parser or a fresh one. It hands back
// loadGcode's return value through result and returns the dumped layers. Passing a parser keeps
// its state from earlier reads.
std::string readGcode(const ScratchDir& dir, const std::string& text, int* result = nullptr,
                      GcodeParser* parser = nullptr)
{
    GcodeParser own;
    GcodeParser& p = parser ? *parser : own;
    std::vector<LayerCommand> layers;
    const int r = p.loadGcode(dir.write("case.gcode", text), layers, nullptr, nullptr);
    if (result)
        *result = r;
    return dump(layers);
}

TEST(GcodeParser, ReadsMovesLayersAndMarkers)
{
    // Exactly 1023 and 1024 characters before the line feed; the first is read and the second
    // skipped whole.
    const std::string line1023 = "G1 X9" + std::string(1023 - 5, ' ');
    const std::string line1024 = "G1 X9" + std::string(1024 - 5, ' ');
    struct Case {
        const char* name;
        std::string text;
        const char* layers;
    };
    // Notes on two cases: an extrude ratio of 1.5 on a 0.2 layer starts a path of height 0.3. A
    // ratio of 10 on a 3e38 height overflows, and the path's height reads 0.
    const Case cases[] = {
        {"no move before the position and a feed are known; E waits too",
         "G1 X10 Y10 Z0.2 E1\nG1 F1200\nG1 X20\n", "[h0.2{10,10,0.2 f1200 e0; 20,10,0.2 f1200 e0}]"},
        {"the comment is cut before parsing", "G1 X0 Y0 Z0 F100\nG1 X5 ; E9\n",
         "[h0.2{0,0,0 f100 e0; 5,0,0 f100 e0}]"},
        {"T1 alone keeps the tool, M108 T1 changes it",
         "G1 X0 Y0 Z0 F100\nT1\nG1 X1 E1\nM108 T1\nG1 X2 E1\nM108 T0\nG1 X3 E2\n",
         "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e1; 2,0,0 f100 e1 t1; 3,0,0 f100 e2}]"},
        {"G92 E0 keeps the extrusion continuous", "G1 X0 Y0 Z0 F100 E50\nG92 E0\nG1 X1 E2\n",
         "[h0.2{0,0,0 f100 e50; 1,0,0 f100 e52}]"},
        {"without a marker everything is one layer", "G1 X0 Y0 Z0 F100\nG1 Z5\nG1 Z10\n",
         "[h0.2{0,0,0 f100 e0; 0,0,5 f100 e0; 0,0,10 f100 e0}]"},
        {"markers are case-sensitive and start the line", ";LAYER:0.3\n; layer:0.3\nG1 X0 Y0 Z0 F100\n",
         "[h0.2{0,0,0 f100 e0}]"},
        {"a marker sets the height; the first extruding move of a later layer starts where the last ended",
         ";layer:0.3\nG1 X0 Y0 Z0 F100\n;layer:0.25\nG1 X1 E1\n",
         "[h0.3{0,0,0 f100 e0}][h0.25{0,0,0 f100 e0; 1,0,0 f100 e1}]"},
        {"a travel first in a layer gets no start point", ";layer:0.3\nG1 X0 Y0 Z0 F100\n;layer:0.3\nG1 X1\n",
         "[h0.3{0,0,0 f100 e0}][h0.3{1,0,0 f100 e0}]"},
        {"a marker without ':' starts nothing", ";layer:0.3\nG1 X0 Y0 Z0 F100\n;layer\nG1 X1\n",
         "[h0.3{0,0,0 f100 e0; 1,0,0 f100 e0}]"},
        {"moves before the first marker belong to the first layer", "G1 X0 Y0 Z0 F100\n;layer:0.3\nG1 X1\n",
         "[h0.2{0,0,0 f100 e0}h0.3{1,0,0 f100 e0}]"},
        {"support markers", ";support-start\nG1 X0 Y0 Z0 F100\n;support-end\nG1 X1\n",
         "[h0.2{0,0,0 f100 e0 s; 1,0,0 f100 e0}]"},
        {"an extrude ratio starts a path at the current position",
         ";layer:0.2\nG1 X0 Y0 Z0 F100\n;extrude_ratio:1.5\nG1 X1 E1\n",
         "[h0.2{0,0,0 f100 e0}h0.3{0,0,0 f100 e0; 1,0,0 f100 e1}]"},
        {"a line number is skipped", "N12 G1 X1 Y1 Z1 F100\n", "[h0.2{1,1,1 f100 e0}]"},
        {"a line of 1023 characters is read", "G1 X0 Y0 Z0 F100\n" + line1023 + "\n",
         "[h0.2{0,0,0 f100 e0; 9,0,0 f100 e0}]"},
        {"a line of 1024 characters is skipped", "G1 X0 Y0 Z0 F100\n" + line1024 + "\nG1 X1\n",
         "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e0}]"},
        {"the last line needs no line feed", "G1 X0 Y0 Z0 F100\nG1 X1", "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e0}]"},
        {"windows line ends", "G1 X0 Y0 Z0 F100\r\nG1 X1 E1\r\n", "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e1}]"},
        {"commands start in the first column", "G1 X0 Y0 Z0 F100\n G1 X1\n", "[h0.2{0,0,0 f100 e0}]"},
        {"numbers that do not parse read as 0", "G1 Xab Y1 Z1 Fx\nG1 X2 F100 E-\n",
         "[h0.2{0,1,1 f0 e0; 2,1,1 f100 e0}]"},
        {"infinite and NaN numbers read as 0", "G1 X1e39 Y1 Z1 F100\nG1 Xnan Einf\n",
         "[h0.2{0,1,1 f100 e0; 0,1,1 f100 e0}]"},
        {"a bead height that overflows is 0", ";layer:3e38\nG1 X0 Y0 Z0 F100\n;extrude_ratio:10\n",
         "[h3e+38{0,0,0 f100 e0}h0{0,0,0 f100 e0}]"},
        // Only G0 and G1 (also written G00, G01) are moves.
        {"G10, G11, G17 are not moves", "G10\nG17\nG1 X0 Y0 Z0 F100\nG11 X5\nG10 X7 Y7\nG1.5 X6\nG1 X1\n",
         "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e0}]"},
        {"G0, G00, G01 and a word without a blank are moves",
         "G0 X0 Y0 Z0 F100\nG00 X1\nG01 X2\nG1X3\nG0\n",
         "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e0; 2,0,0 f100 e0; 3,0,0 f100 e0; 3,0,0 f100 e0}]"},
        // G92 sets where the machine is: an axis left out of the next move stays put.
        {"G92 X keeps the position of moves that leave X out",
         "G1 X100 Y0 Z0 F100\nG92 X0\nG1 Y5\nG1 X10\n", "[h0.2{100,0,0 f100 e0; 100,5,0 f100 e0; 110,5,0 f100 e0}]"},
        {"G92 E5 keeps the extrusion of moves without E",
         "G1 X0 Y0 Z0 F100 E10\nG92 E5\nG1 X1\nG1 X2 E6\n", "[h0.2{0,0,0 f100 e10; 1,0,0 f100 e10; 2,0,0 f100 e11}]"},
        // The start point is compared with where the move really goes, offsets included.
        {"no start point where the previous layer ended after a G92",
         ";layer:0.3\nG1 X10 Y0 Z0 F100\nG92 X0\n;layer:0.3\nG1 X0 E1\n",
         "[h0.3{10,0,0 f100 e0}][h0.3{10,0,0 f100 e1}]"},
        {"a Z hop in relative mode", "G1 X1 Y1 Z0.2 F100 E1\nG91\nG1 Z1\nG90\nG1 X2 E2\n",
         "[h0.2{1,1,0.2 f100 e1; 1,1,1.2 f100 e1; 2,1,1.2 f100 e2}]"},
        {"relative extrusion of each tool",
         "M83\nG1 X0 Y0 Z0 F100 E1\nG1 X1 E1\nM108 T1\nG1 X2 E0.5\nM108 T0\nG1 X3 E1\nM82\nG1 X4 E7\n",
         "[h0.2{0,0,0 f100 e1; 1,0,0 f100 e2; 2,0,0 f100 e0.5 t1; 3,0,0 f100 e3; 4,0,0 f100 e7}]"},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        // Starts at −2 so a call that never stores a result does not pass as 0.
        int result = -2;
        EXPECT_EQ(readGcode(dir, c.text, &result), c.layers) << c.name;
        EXPECT_EQ(result, 0) << c.name;
    }
}

TEST(GcodeParser, RelativeFilesGiveTheMovesOfTheirAbsoluteTwin)
{
    // Quarter millimetres and eighths of E: exact in float, so the relative
    // sums must land exactly on the absolute values.
    std::vector<testkit::GcodeMove> moves;
    double e = 0.0;
    for (int i = 0; i < 40; ++i) {
        // Every fifth move retracts 0.75; the others extrude 0.125, 0.25 or 0.375.
        e += (i % 5 == 4) ? -0.75 : 0.125 * (i % 3 + 1);
        // x swings by quarter millimetres on alternating sides and z rises 0.25 every ten moves.
        // The feed is 600 on every third move (i % 3 == 0) and 1800 otherwise.
        moves.push_back({10.0 + 0.25 * (i % 7) * (i % 2 ? -1 : 1), 20.0 + 0.5 * (i % 4), 0.25 * (1 + i / 10), e,
                         i % 3 ? 1800.0 : 600.0});
    }
    ScratchDir dir;
    const std::string absolute = readGcode(dir, testkit::gcodeMoves(moves, testkit::GcodeMode::Absolute));
    // E reaches 0.125 + 0.25 = 0.375 at the second move, so finding it shows the absolute read
    // kept the extrusion.
    ASSERT_NE(absolute.find("e0.375"), std::string::npos) << absolute; // the twin does extrude
    EXPECT_EQ(readGcode(dir, testkit::gcodeMoves(moves, testkit::GcodeMode::RelativeAll)), absolute);
    EXPECT_EQ(readGcode(dir, testkit::gcodeMoves(moves, testkit::GcodeMode::RelativeE)), absolute);

    // And so do the estimates made from them.
    GcodeParser parser;
    std::vector<LayerCommand> a, r;
    ASSERT_EQ(parser.loadGcode(dir.write("a.gcode", testkit::gcodeMoves(moves, testkit::GcodeMode::Absolute)), a,
                               nullptr, nullptr),
              0);
    ASSERT_EQ(parser.loadGcode(dir.write("r.gcode", testkit::gcodeMoves(moves, testkit::GcodeMode::RelativeAll)), r,
                               nullptr, nullptr),
              0);
    // Estimates from the two reads must match exactly, since their moves do.
    graph::GcodeConsume fromAbsolute(a), fromRelative(r);
    EXPECT_GT(fromAbsolute.getTimeConsume(), 0.0f);
    EXPECT_EQ(fromAbsolute.getTimeConsume(), fromRelative.getTimeConsume());
    EXPECT_EQ(fromAbsolute.getExtrusionConsume(2), fromRelative.getExtrusionConsume(2));
}

TEST(GcodeParser, SamplePrintHasItsLayersPathsAndRange)
{
    ScratchDir dir;
    GcodeParser parser;
    std::vector<LayerCommand> layers;
    // Four layers of the sample print, each 0.25 thick.
    ASSERT_EQ(parser.loadGcode(dir.write("sample.gcode", testkit::samplePrint(4, 0.25)), layers, nullptr, nullptr), 0);
    ASSERT_EQ(layers.size(), 4u);
    for (size_t l = 0; l < layers.size(); ++l) {
        // The first layer also holds the path of the lines before its marker.
        const auto& paths = layers[l].paths;
        // Lines before layer 0's marker form a path of their own, so that layer has four paths and
        // later layers three.
        ASSERT_EQ(paths.size(), l == 0 ? 4u : 3u) << l;
        const auto& perimeter = paths[paths.size() - 3];
        const auto& wider = paths[paths.size() - 2];
        const auto& rest = paths.back();
        EXPECT_FLOAT_EQ(perimeter.lineHeight, 0.25f);
        EXPECT_EQ(perimeter.moves.size(), 5u);
        EXPECT_FLOAT_EQ(wider.lineHeight, 0.375f);
        EXPECT_EQ(wider.moves.size(), 2u);
        EXPECT_FLOAT_EQ(rest.lineHeight, 0.25f);
        int support = 0, second = 0;
        for (const auto* path : {&perimeter, &wider, &rest}) {
            for (const auto& m : path->moves) {
                support += m.isModel ? 0 : 1;
                second += m.extruder == 1 ? 1 : 0;
                // Every move sits at its layer's top: 0.25, 0.5, 0.75, 1.0.
                EXPECT_FLOAT_EQ(m.position.z, 0.25f * (l + 1));
            }
        }
        EXPECT_EQ(support, 2);
        EXPECT_EQ(second, 2);
    }
    zqmesh::Vector3 range;
    // The sample carries an M118 range of 120 × 60 × 1.
    ASSERT_TRUE(parser.hasPrintRange(range));
    EXPECT_FLOAT_EQ(range.x, 120.0f);
    EXPECT_FLOAT_EQ(range.y, 60.0f);
    EXPECT_FLOAT_EQ(range.z, 1.0f);
    // A plain G-code file gives no time or material figures, so both read 0.
    EXPECT_EQ(parser.getPrintTime(), 0.0f);
    EXPECT_EQ(parser.getExtrusionConsume(2), 0.0);

    // A file without M118 has no range, also after a read of one that had it.
    ASSERT_EQ(parser.loadGcode(dir.write("plain.gcode", "G1 X0 Y0 Z0 F10\n"), layers, nullptr, nullptr), 0);
    EXPECT_FALSE(parser.hasPrintRange(range));
    EXPECT_EQ(layers.size(), 1u);
}

TEST(GcodeParser, ProgressEndsAt100AndStrictlyIncreases)
{
    ScratchDir dir;
    const std::string longLine(2000, 'x');
    struct Case {
        const char* name;
        std::string text;
    };
    std::string many;
    // 250 lines, five of them (i % 50 == 7) of 2000 characters, which are too long to count.
    for (int i = 0; i < 250; ++i) many += i % 50 == 7 ? longLine + "\n" : "G1 X" + std::to_string(i) + "\n";
    const Case cases[] = {
        {"three lines", "G1 X0 Y0 Z0 F10\nG1 X1\nG1 X2\n"},
        {"one line", "G1 X0"},
        {"many lines, some too long and not counted", many},
        {"seven lines", "a\nb\nc\nd\ne\nf\ng\n"},
    };
    for (const Case& c : cases) {
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        ProgressLog log;
        // ProgressLog::record receives &log and collects each reported percentage.
        ASSERT_EQ(parser.loadGcode(dir.write("p.gcode", c.text), layers, &ProgressLog::record, &log), 0) << c.name;
        ASSERT_FALSE(log.values.empty()) << c.name;
        EXPECT_EQ(log.values.back(), 100) << c.name;
        // Even seven lines with no commands must end at 100, with each report above the previous
        // one.
        EXPECT_TRUE(log.strictlyIncreasing()) << c.name;
        EXPECT_GT(log.values.front(), 0) << c.name;
    }
}

TEST(GcodeParser, FailuresAreReportedAndLeaveNoLayers)
{
    ScratchDir dir;
    struct Case {
        const char* name;
        std::string path;
        const char* printed;
    };
    const std::string missing = dir.file("missing.gcode");
    const Case cases[] = {
        {"missing file", missing, "Fail To Open Gcode File(%s)!\n"},
        {"a folder", dir.file(""), "Fail To Open Gcode File(%s)!\n"},
        {"empty file", dir.write("empty.gcode", ""), "Fail To Load Gcode File(%s)!\n"},
        {"only lines too long", dir.write("long.g", std::string(5000, ';') + "\n" + std::string(1024, 'G')),
         "Fail To Load Gcode File(%s)!\n"},
    };
    for (const Case& c : cases) {
        GcodeParser parser;
        // Starts with three layers so the check at the end shows that a failure empties the list.
        std::vector<LayerCommand> layers(3);
        testing::internal::CaptureStdout();
        EXPECT_EQ(parser.loadGcode(c.path, layers, nullptr, nullptr), -1) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        char expected[512];
        // Fills the case's path into the expected message. Opening failures and loading failures
        // print different text.
        std::snprintf(expected, sizeof(expected), c.printed, c.path.c_str());
        EXPECT_EQ(out, expected) << c.name;
        EXPECT_TRUE(layers.empty()) << c.name;
    }
}

TEST(PrintFileReaders, UnreadableFileFailsWithoutThrowing)
{
    // Opens, but neither seeks to its end nor reads from its start.
    const std::string path = "/proc/self/mem";
    GcodeParser gcode;
    graph::X3gParser x3g;
    std::vector<LayerCommand> layers;
    testing::internal::CaptureStdout();
    EXPECT_EQ(gcode.loadGcode(path, layers, nullptr, nullptr), -1);
    EXPECT_EQ(x3g.loadX3g(path, layers, nullptr, nullptr), -1);
    // Only the G-code reader prints; the X3g reader fails silently.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail To Load Gcode File(" + path + ")!\n");
}

TEST(GcodeParser, GxHeaderGivesTimeAndMaterials)
{
    ScratchDir dir;
    const std::string text = "G1 X0 Y0 Z0 F100\nG1 X1 E1\n";
    // The header is 58 bytes. It records time 5430, read as 5430 / 60 = 90.5, and materials 1234
    // and 5678, read in thousandths.
    const std::string gx = testkit::gxFile(text, 5430, 1234, 5678);
    ASSERT_EQ(gx.size(), 58 + text.size());
    // The .gx extension is matched without regard to case.
    for (const char* name : {"print.gx", "PRINT.GX", "print.Gx"}) {
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        ASSERT_EQ(parser.loadGcode(dir.write(name, gx), layers, nullptr, nullptr), 0) << name;
        EXPECT_FLOAT_EQ(parser.getPrintTime(), 90.5f) << name;
        EXPECT_DOUBLE_EQ(parser.getExtrusionConsume(2), 1.234) << name; // tool 0
        EXPECT_DOUBLE_EQ(parser.getExtrusionConsume(1), 5.678) << name;
        // Tool 1 and tool 0 both read the second material figure, 5.678.
        EXPECT_DOUBLE_EQ(parser.getExtrusionConsume(0), 5.678) << name;
        EXPECT_EQ(dump(layers), "[h0.2{0,0,0 f100 e0; 1,0,0 f100 e1}]") << name;
    }

    // The text starts where the header says, not right behind it.
    {
        // The last argument puts the text at offset 200, past the header's 58 bytes. A time of 60
        // reads as 1.0.
        const std::string padded = testkit::gxFile("G1 X5 Y5 Z5 F10\n", 60, 0, 0, 200);
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        ASSERT_EQ(parser.loadGcode(dir.write("padded.gx", padded), layers, nullptr, nullptr), 0);
        EXPECT_EQ(dump(layers), "[h0.2{5,5,5 f10 e0}]");
        EXPECT_FLOAT_EQ(parser.getPrintTime(), 1.0f);
    }

    // The same bytes in a G-code file are text from the first byte: the
    // header joins the first line, which is no command, and gives no figures.
    {
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        ASSERT_EQ(parser.loadGcode(dir.write("print.gcode", gx + "G1 X2 Y0 Z0 F100\n"), layers, nullptr, nullptr), 0);
        EXPECT_EQ(parser.getPrintTime(), 0.0f);
        EXPECT_EQ(parser.getExtrusionConsume(2), 0.0);
        // "G1 X1 E1" came before a whole position was known.
        EXPECT_EQ(dump(layers), "[h0.2{2,0,0 f100 e0}]");
    }
}

TEST(GcodeParser, BrokenGxHeadersFail)
{
    ScratchDir dir;
    const std::string text = "G1 X0 Y0 Z0 F100\n";
    const std::string whole = testkit::gxFile(text, 60, 1, 2);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Every case must fail with the load message and leave no layers: a short header, a header
    // with no text, or a text offset at or past the file's end.
    const Case cases[] = {
        {"empty", ""},
        {"header cut at 30 bytes", whole.substr(0, 30)},
        {"header cut at 57 bytes", whole.substr(0, 57)},
        {"header alone", whole.substr(0, 58)},
        {"text offset at the end", testkit::gxFile("", 60, 1, 2, 300) },
        {"text offset at the file size", [&] {
             std::string b = whole;
             // Writes the file length (58 + 17 = 75) into byte 24, where the offset sits in these
             // cases.
             b[24] = static_cast<char>(b.size());
             return b;
         }()},
        {"text offset far past the end", [&] {
             std::string b = whole;
             // Fills all four offset bytes with 0xff.
             b[24] = b[25] = b[26] = b[27] = '\xff';
             return b;
         }()},
    };
    for (const Case& c : cases) {
        GcodeParser parser;
        std::vector<LayerCommand> layers;
        const std::string path = dir.write("broken.gx", c.bytes);
        testing::internal::CaptureStdout();
        EXPECT_EQ(parser.loadGcode(path, layers, nullptr, nullptr), -1) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail To Load Gcode File(" + path + ")!\n") << c.name;
        EXPECT_TRUE(layers.empty()) << c.name;
    }
}

TEST(GcodeParser, HelpersAlone)
{
    GcodeParser parser;
    // Line count: lines that fit, the last one without a line feed too.
    struct Count {
        std::string text;
        unsigned lines;
    };
    // Lines of 1024 characters or more are not counted; a lone 4000-character line gives 0.
    const Count counts[] = {
        {"", 0},
        {"a", 1},
        {"a\n", 1},
        {"\n\n\n", 3},
        {"a\n" + std::string(1023, 'b') + "\nc", 3},
        {"a\n" + std::string(1024, 'b') + "\nc", 2},
        {std::string(4000, 'b'), 0},
    };
    for (const Count& c : counts) {
        std::istringstream in(c.text);
        EXPECT_EQ(parser.getLineCount(in), c.lines) << c.text.size();
    }

    // Only a leading N word is removed, along with the blank after it.
    EXPECT_STREQ(GcodeParser::trimLineNumber("N12 G1 X1"), "G1 X1");
    EXPECT_STREQ(GcodeParser::trimLineNumber("N12"), "");
    EXPECT_STREQ(GcodeParser::trimLineNumber("G1 N12 X1"), "G1 N12 X1");

    float f = -1.0f;
    double d = -1.0;
    EXPECT_TRUE(GcodeParser::parseValue(" X1.5 Y2", 'X', f));
    EXPECT_FLOAT_EQ(f, 1.5f);
    // The first occurrence of the letter wins.
    EXPECT_TRUE(GcodeParser::parseValue("X1 X2", 'X', f));
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_TRUE(GcodeParser::parseValue(" E-0.25", 'E', d));
    EXPECT_DOUBLE_EQ(d, -0.25);
    // A letter with no number still succeeds and reads 0.
    EXPECT_TRUE(GcodeParser::parseValue(" E", 'E', d));
    EXPECT_DOUBLE_EQ(d, 0.0);
    EXPECT_FALSE(GcodeParser::parseValue(" X1", 'Y', f));

    // The G1 step alone, then a reset that forgets the position.
    graph::MoveList moves;
    // G92 X0 E0 re-bases the axes. The next G1 leaves X at 1 and adds its E of 1 to the 4 already
    // reached, giving 5.
    parser.parseG1(" X1 Y2 Z3 F60 E4", moves);
    parser.parseG92(" X0 E0");
    parser.parseG1(" Y5 E1", moves);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].position, zqmesh::Vector3(1, 5, 3));
    EXPECT_DOUBLE_EQ(moves[1].extrusion, 5.0);
    // reset forgets the position, so a move giving only Y adds nothing.
    parser.reset();
    parser.parseG1(" Y5", moves);
    EXPECT_EQ(moves.size(), 2u);
}

} // namespace
