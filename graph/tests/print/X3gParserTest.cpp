/*
 * Tests X3gParser by building X3g byte streams with X3gWriter, writing them to a scratch file and
 * reading them with loadX3g into a list of LayerCommand, whose dump text is then compared with the
 * expected layers. loadX3g returns 0 when the whole file was read and -1 when it stops at an
 * unknown or cut-short command. On -1, the points read before that command stay in the list.
 * Further tests cover the payload size tables, appending a second read to the same list, progress
 * reports, a missing file, and the string, move and message helpers called on their own.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GcodeConsume.h"
#include "PrintFileTestKit.h"
#include "PrintFileWriters.h"
#include "X3gParser.h"

namespace {

using graph::LayerCommand;
using graph::X3gParser;
using printfiles::dump;
using printfiles::ProgressLog;
using printfiles::ScratchDir;
using testkit::X3gWriter;

// Bit masks for the move's relative-axis argument. In the cases below, bit 3 makes the first
// extruder's steps add to its last value and bit 4 does the same for the second extruder.
constexpr uint8_t relA = 1 << 3;
constexpr uint8_t relB = 1 << 4;

TEST(X3gParser, ReadsMovesLayersAndMessages)
{
    // Z steps are 400 per mm, so whole millimetres read back exactly; the
    // extruder axes count -96.2752 steps per mm.
    struct Case {
        const char* name;
        std::string bytes;
        // Expected return of loadX3g: 0 for a file read to its end, -1 for one that stops early.
        int result;
        // Expected dump. Each bracket is one LayerCommand and each h<height>{...} is one path.
        // Each point is x,y,z with feed f and extruded length e, plus t1 for the second tool and s
        // inside a support region.
        const char* layers;
    };
    // Exactly 64 bytes: the 9 of "layer:0.3" and 55 padding marks. Written without its zero, it
    // fills the longest text the reader takes, and it is still read as a layer of 0.3.
    const std::string text64 = "layer:0.3" + std::string(64 - 9, '#');
    // Worked numbers: -9627 steps at -96.2752 per mm give 99.9946 mm and -962 give 9.99219. 400 Z
    // steps give 1 mm. A feed field of 640 is 10 mm/s, shown as f600 per minute. An e_ratio
    // multiplies the layer height: 0.2 × 1.5 = 0.3 and 0.2 × 2 = 0.4. A payload of 4 bytes is
    // whole for code 133 and 2 bytes is short.
    const Case cases[] = {
        {"an empty file is one layer with one empty path", "", 0, "[h0.2{}]"},
        {"the moving axis names the extruder",
         X3gWriter().move(0, 0, 400, -9627, 0).move(0, 0, 800, -9627, -962).bytes(), 0,
         "[h0.2{0,0,1 f600 e99.9946; 0,0,2 f600 e9.99219 t1}]"},
        {"without an extruder move the tool decides",
         X3gWriter().move(0, 0, 0, 0, -962).setTool(0).move(0, 0, 400, 0, -962).setTool(1).move(0, 0, 800, 0, -962)
             .bytes(),
         0, "[h0.2{0,0,0 f600 e9.99219 t1; 0,0,1 f600 e0; 0,0,2 f600 e9.99219 t1}]"},
        {"relative extruder steps add up",
         X3gWriter().move(0, 0, 0, -9627, 0, relA).move(0, 0, 0, -9627, 0, relA | relB).move(0, 0, 0, 0, -962, relB)
             .bytes(),
         0, "[h0.2{0,0,0 f600 e99.9946; 0,0,0 f600 e199.989; 0,0,0 f600 e9.99219 t1}]"},
        {"the feed field is mm/s times 64", X3gWriter().move(0, 0, 0, 0, 0, 0, 640).move(0, 0, 0, 0, 0, 0, 64).bytes(),
         0, "[h0.2{0,0,0 f600 e0; 0,0,0 f60 e0}]"},
        {"the first layer message keeps the first layer, the next starts one",
         X3gWriter().move(0, 0, 0, 0, 0).message("layer:0.3").move(0, 0, 400, 0, 0).message("layer:0.25")
             .move(0, 0, 800, 0, 0).bytes(),
         0, "[h0.2{0,0,0 f600 e0}h0.3{0,0,1 f600 e0}][h0.25{0,0,2 f600 e0}]"},
        {"an extrude ratio goes on from the last point",
         X3gWriter().message("layer:0.2").move(0, 0, 400, 0, 0).message("e_ratio:1.5").move(0, 0, 800, 0, 0)
             .message("e_ratio:1").message("e_ratio:2").bytes(),
         0, "[h0.2{}h0.2{0,0,1 f600 e0}h0.3{0,0,1 f600 e0; 0,0,2 f600 e0}h0.2{0,0,2 f600 e0}h0.4{0,0,2 f600 e0}]"},
        {"support messages", X3gWriter().message(";support-start").move(0, 0, 0, 0, 0).message(";support-end")
             .move(0, 0, 400, 0, 0).message("other").bytes(),
         0, "[h0.2{0,0,0 f600 e0 s; 0,0,1 f600 e0}]"},
        {"build start, a known tool command and other commands are skipped",
         X3gWriter().buildStart("name").toolCommand(0, 3, std::string("\x02\xd2\x00", 3)).command(133, "abcd")
             .command(1).move(0, 0, 400, 0, 0).bytes(),
         0, "[h0.2{0,0,1 f600 e0}]"},
        {"an unknown command fails; what was read stays",
         X3gWriter().move(0, 0, 400, 0, 0).command(138).move(0, 0, 800, 0, 0).bytes(), -1, "[h0.2{0,0,1 f600 e0}]"},
        {"an unknown tool command fails", X3gWriter().toolCommand(0, 1, "").move(0, 0, 400, 0, 0).bytes(), -1,
         "[h0.2{}]"},
        {"a text of 64 bytes without its zero ends there",
         X3gWriter().message(text64, false).move(0, 0, 400, 0, 0).bytes(), 0, "[h0.2{}h0.3{0,0,1 f600 e0}]"},
        // A file that ends inside a command is broken, not finished.
        {"a move cut short", X3gWriter().move(0, 0, 400, 0, 0).move(0, 0, 800, 0, 0).bytes().substr(0, 32 + 20), -1,
         "[h0.2{0,0,1 f600 e0}]"},
        {"a text cut short", X3gWriter().message("layer:0.3").bytes().substr(0, 8), -1, "[h0.2{}]"},
        {"a skipped payload cut short", X3gWriter().command(133, "ab").bytes(), -1, "[h0.2{}]"},
        {"a tool command cut short", X3gWriter().toolCommand(0, 3, "\x02").bytes(), -1, "[h0.2{}]"},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        // A fresh parser and an empty list for every case, since a read appends to the list it is
        // given.
        X3gParser parser;
        std::vector<LayerCommand> layers;
        // Both progress arguments are null, so the read reports no progress.
        EXPECT_EQ(parser.loadX3g(dir.write("case.x3g", c.bytes), layers, nullptr, nullptr), c.result) << c.name;
        EXPECT_EQ(dump(layers), c.layers) << c.name;
    }
}

TEST(X3gParser, PayloadSizeTables)
{
    X3gParser parser;
    struct Size {
        uint8_t code;
        uint8_t size;
    };
    // Expected commandSize per code. 255 marks the codes the parser does not know, such as 138,
    // which makes a read fail.
    const Size commands[] = {{0, 2},    {1, 0},   {12, 3},  {25, 0},  {129, 16}, {131, 7}, {134, 1},
                             {136, 2},  {139, 24}, {142, 25}, {149, 4}, {153, 4},  {155, 31}, {156, 1},
                             {2, 255},  {138, 255}, {146, 255}, {157, 255}, {255, 255}};
    for (const Size& s : commands) EXPECT_EQ(parser.commandSize(s.code), s.size) << int(s.code);
    const Size tools[] = {{3, 3}, {6, 5}, {10, 2}, {27, 2}, {31, 3}, {0, 255}, {1, 255}, {8, 255}, {32, 255}};
    for (const Size& s : tools) EXPECT_EQ(parser.toolCommandSize(s.code), s.size) << int(s.code);

    // Every known command of the table is skipped whole: one read of all of
    // them, each with a zero payload, ends with the move behind them.
    X3gWriter w;
    // Writes every code once with a zero-filled payload of its listed size. Unknown codes would
    // end the read with -1, so they are left out, and so are the four codes named below.
    for (int code = 0; code < 256; ++code) {
        const uint8_t size = parser.commandSize(static_cast<uint8_t>(code));
        if (size == X3gParser::unknownSize || code == 136 || code == 149 || code == 153 || code == 155)
            continue;
        w.command(static_cast<uint8_t>(code), std::string(size, '\0'));
    }
    // The closing move shows the reader is still aligned after every skipped payload; one misread
    // size would shift it and lose or change the 1 mm point.
    w.move(0, 0, 400, 0, 0);
    ScratchDir dir;
    std::vector<LayerCommand> layers;
    ASSERT_EQ(parser.loadX3g(dir.write("all.x3g", w.bytes()), layers, nullptr, nullptr), 0);
    EXPECT_EQ(dump(layers), "[h0.2{0,0,1 f600 e0}]");
}

TEST(X3gParser, ReadsAppendAndStartAfresh)
{
    ScratchDir dir;
    X3gParser parser;
    std::vector<LayerCommand> layers;
    // The first file leaves a support region open and tool 1 active.
    const std::string first = X3gWriter().message("layer:0.3").message("e_ratio:2").message(";support-start")
                                  .setTool(1).move(0, 0, 400, -96, 0).bytes();
    ASSERT_EQ(parser.loadX3g(dir.write("a.x3g", first), layers, nullptr, nullptr), 0);
    // layer:0.3 then e_ratio:2 gives a height of 0.3 × 2 = 0.6. The -96 steps give 96 / 96.2752 =
    // 0.997142 mm, inside the open support region.
    EXPECT_EQ(dump(layers), "[h0.2{}h0.3{}h0.6{0,0,1 f600 e0.997142 s}]");
    // The next read appends, with positions, tool, ratio and the support
    // flag back at their start values.
    const std::string second = X3gWriter().move(0, 0, 800, -96, 0).message("layer:0.3").bytes();
    // The same -96 steps give 0.997142 again because the extruder position starts from zero. The
    // path is h0.2 without s, and the first layer message stays inside this new LayerCommand.
    ASSERT_EQ(parser.loadX3g(dir.write("b.x3g", second), layers, nullptr, nullptr), 0);
    EXPECT_EQ(dump(layers), "[h0.2{}h0.3{}h0.6{0,0,1 f600 e0.997142 s}][h0.2{0,0,2 f600 e0.997142}h0.3{}]");
}

TEST(X3gParser, ProgressAndFailures)
{
    ScratchDir dir;
    X3gParser parser;
    std::vector<LayerCommand> layers;
    ProgressLog log;
    const std::string bytes = testkit::sampleX3g();
    // ProgressLog::record receives each progress value with &log as its context pointer.
    ASSERT_EQ(parser.loadX3g(dir.write("sample.x3g", bytes), layers, &ProgressLog::record, &log), 0);
    ASSERT_FALSE(log.values.empty());
    EXPECT_TRUE(log.strictlyIncreasing());
    EXPECT_EQ(log.values.back(), 100);
    EXPECT_GT(log.values.front(), 0);
    ASSERT_EQ(layers.size(), 2u);
    // The sample as a print: both tools extrude, and its time is positive.
    graph::GcodeConsume record(layers);
    EXPECT_GT(record.getTimeConsume(), 0.0f);
    EXPECT_NEAR(record.getExtrusionConsume(2), 9.0 * 0.001, 2e-5);
    EXPECT_GT(record.getExtrusionConsume(1), 0.0f);

    const std::string missing = dir.file("missing.x3g");
    // Two entries put in beforehand show that a failed open leaves the caller's list as it was.
    layers.assign(2, LayerCommand());
    // The open failure is printed to standard output; capturing it checks the exact text with the
    // path.
    testing::internal::CaptureStdout();
    EXPECT_EQ(parser.loadX3g(missing, layers, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail To Open x3g File(" + missing + ")!\n");
    EXPECT_EQ(layers.size(), 2u); // the list is only appended to
}

TEST(X3gParser, HelpersAlone)
{
    X3gParser parser;
    std::string text;
    // Reading stops at the zero, so only the three bytes before it are kept.
    std::istringstream zero(std::string("abc\0def", 7));
    EXPECT_TRUE(parser.parseString(zero, text));
    EXPECT_EQ(text, "abc");
    // 70 bytes and no zero: the reader takes 64 and returns true, leaving the rest in the stream.
    std::istringstream full(std::string(70, 'x'));
    EXPECT_TRUE(parser.parseString(full, text));
    EXPECT_EQ(text.size(), 64u);
    EXPECT_EQ(full.get(), 'x'); // the 65th byte is the next command's
    // Fewer than 64 bytes and no zero: the stream ends inside the text, so the read fails.
    std::istringstream cut("abc");
    EXPECT_FALSE(parser.parseString(cut, text));

    // Outside a read the commands are read and dropped.
    std::istringstream move(X3gWriter().move(0, 0, 400, 0, 0).message("layer:0.3").bytes().substr(1));
    EXPECT_TRUE(parser.parseQueuePoint(move));
    // The next byte is the command code the message was written with, so the move payload was
    // consumed exactly.
    EXPECT_EQ(move.get(), 149);
    EXPECT_TRUE(parser.parseShowMsg(move));
    EXPECT_EQ(move.get(), std::char_traits<char>::eof());
    std::istringstream unknown("\x02");
    // 138 has no size in the table, so parseCmd cannot skip its payload and returns false.
    EXPECT_FALSE(parser.parseCmd(unknown, 138));
}

} // namespace
