/*
 * Tests ConfigParser against real files in a temporary directory. An empty file yields
 * set_default's values, saving the defaults reproduces the shipped profiles byte for byte, and a
 * save-load round trip keeps every field. It also checks that text is converted and clamped key by
 * key, that syntax and open errors throw, and that the colour list is filled once.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "TestFiles.h"

using namespace zqslicer;
using zqtest::TempDir;

namespace {

// Every call rewrites the same c.cfg, so cases within one test replace each other's file.
slicer_config_t loadText(const TempDir& dir, const std::string& text)
{
    zqtest::writeFile(dir.file("c.cfg"), text);
    slicer_config_t c;
    ConfigParser().load(std::make_shared<DiskFile>(dir.file("c.cfg")), c);
    return c;
}

slicer_config_t defaults()
{
    slicer_config_t c;
    ConfigParser::set_default(c);
    return c;
}

// Every one of the 38 settings, compared one by one.
void expectSame(const slicer_config_t& a, const slicer_config_t& b)
{
// Streams the member's name into each failure message, so a mismatch names the field.
#define SAME(m) EXPECT_EQ(a.m, b.m) << #m
    SAME(precision); SAME(layerHeight); SAME(outlineOfs);
    SAME(fixOpenPoly.enable); SAME(fixOpenPoly.maxGapDist); SAME(fixOpenPoly.maxGapRatio);
    SAME(printParam.baseTime); SAME(printParam.attachLayer); SAME(printParam.attachTime);
    SAME(printParam.gradualTimeLayer); SAME(printParam.lightIntensity); SAME(printParam.adjustX);
    SAME(printParam.adjustY); SAME(printParam.color);
    SAME(raft.enable); SAME(raft.margin); SAME(raft.thickness); SAME(raft.squareOutline); SAME(raft.bevelEdge);
    SAME(raft.edgeAngle); SAME(raft.edgeHeight); SAME(raft.edgeThickness);
    SAME(raftName.enable); SAME(raftName.lineHeight); SAME(raftName.thickness); SAME(raftName.maxMargin);
    SAME(infill.enable); SAME(infill.hollowTouchPlat); SAME(infill.topSolidCnt); SAME(infill.bottomSolidCnt);
    SAME(infill.shellThickness); SAME(infill.infillThickness); SAME(infill.density); SAME(infill.zPrecision);
    SAME(supportSpace.space); SAME(supportSpace.tipTopHeight); SAME(supportSpace.maxSpaceAngle);
    SAME(supportSpace.maxSpliceDist);
#undef SAME
}

} // namespace

TEST(ConfigParser, EmptyFileGivesDefaults)
{
    TempDir dir;
    expectSame(loadText(dir, ""), defaults());
}

TEST(ConfigParser, SavedDefaultsMatchShippedBaseProfile)
{
    TempDir dir;
    ConfigParser().save(std::make_shared<DiskFile>(dir.file("d.cfg")), defaults());
    std::string written = zqtest::readFile(dir.file("d.cfg"));
    // Top-level keys come first, with floats in shortest form, e.g. 0.0f as 0.
    const std::string head = "precision = 0.1\nlayerHeight = 0.18\noutlineOfs = 0\n\n[fixOpenPoly]\nenable";
    EXPECT_EQ(written.substr(0, head.size()), head);
    // 22 is the length of "\nmaxSpliceDist = 0.05\n": 1 + 13 + 3 + 4 + 1.
    EXPECT_EQ(written.substr(written.size() - 22), "\nmaxSpliceDist = 0.05\n");
    // Both shipped profile copies must equal the saved defaults exactly.
    EXPECT_EQ(written, zqtest::readFile(ZQ_DEFAULT_CFG));
    EXPECT_EQ(written, zqtest::readFile(ZQ_BIN_DEFAULT_CFG));
}

TEST(ConfigParser, RoundTripKeepsAll38Values)
{
    TempDir dir;
    slicer_config_t c = defaults();
    // Each value lies inside set_range's bounds and prints back to the same float with six
    // significant digits, so nothing is clamped or rounded on the way.
    c.precision = 0.05f; c.layerHeight = 0.025f; c.outlineOfs = -0.125f;
    c.fixOpenPoly = {false, 2.5f, 0.25f};
    c.printParam.baseTime = 7.5f; c.printParam.attachLayer = 6; c.printParam.attachTime = 45.5f;
    c.printParam.gradualTimeLayer = 12; c.printParam.lightIntensity = 1.5f; c.printParam.adjustX = 101.25f;
    c.printParam.adjustY = 99.5f; c.printParam.color = "white";
    c.raft = {false, 7.5f, 1.25f, false, true, 45, 3.5f, 2.25f};
    // A lineHeight of 500 stays, since the raftName fields are not clamped.
    c.raftName = {false, 500.0f, 0.3f, 2.5f};
    // A bottomSolidCnt of 300 sits on the upper count bound.
    c.infill = {true, true, 12, 300, 2.5f, 0.75f, 0.35f, 0.05f};
    c.supportSpace = {0.3f, 1.2f, 60, 0.075f};
    auto file = std::make_shared<DiskFile>(dir.file("r.cfg"));
    ConfigParser p;
    p.save(file, c);
    slicer_config_t back;
    p.load(file, back);
    expectSame(back, c);
}

TEST(ConfigParser, ValuesAreConvertedAndClamped)
{
    TempDir dir;
    struct Case {
        const char* text;
        float layerHeight;
    } cases[] = {
        {"layerHeight = 0.5", 0.4f},      {"layerHeight = 0.005", 0.01f},  {"layerHeight = abc", 0.18f},
        {"layerHeight = 0.05 # thin", 0.05f}, {"layerHeight = 0.05;", 0.18f}, {"layerHeight = inf", 0.18f},
        {"layerHeight = nan", 0.18f},     {"[x]\nlayerHeight = 0.05", 0.18f},
    };
    for (const auto& k : cases) EXPECT_EQ(loadText(dir, k.text).layerHeight, k.layerHeight) << k.text;

    // "1" and "TRUE" are false, while an empty value keeps the default true.
    EXPECT_FALSE(loadText(dir, "[raft]\nenable = 1").raft.enable);
    EXPECT_FALSE(loadText(dir, "[raft]\nenable = TRUE").raft.enable);
    EXPECT_TRUE(loadText(dir, "[raft]\nenable = true").raft.enable);
    EXPECT_TRUE(loadText(dir, "[raft]\nenable =").raft.enable);
    EXPECT_TRUE(loadText(dir, "[infill]\nenable = true # on").infill.enable);

    // 12.5 is not an integer, so the default 40 stays; 0 and -5 clamp to 1, and 301 to 300.
    const std::pair<const char*, int> counts[] = {{"0", 1}, {"-5", 1}, {"301", 300}, {"12.5", 40}, {"77", 77}};
    for (const auto& k : counts)
        EXPECT_EQ(loadText(dir, std::string("[infill]\ntopSolidCnt = ") + k.first).infill.topSolidCnt, k.second);

    EXPECT_EQ(loadText(dir, "[printParam]\ncolor = white").printParam.color, "white");
    EXPECT_EQ(loadText(dir, "[printParam]\ncolor = blue").printParam.color, "red");
    EXPECT_EQ(loadText(dir, "[printParam]\ncolor = White").printParam.color, "red");
    EXPECT_EQ(loadText(dir, "[raft]\nedgeAngle = 90").raft.edgeAngle, 75);
    EXPECT_EQ(loadText(dir, "[supportSpace]\nmaxSpaceAngle = 10").supportSpace.maxSpaceAngle, 15);
    EXPECT_EQ(loadText(dir, "[raftName]\nlineHeight = 500").raftName.lineHeight, 500.0f);
    // The dot makes the lookup a path into a fixOpenPoly section, so this top-level key is never
    // found and the default true stays.
    EXPECT_EQ(loadText(dir, "fixOpenPoly.enable = false").fixOpenPoly.enable, true);
}

TEST(ConfigParser, SaveClampsACopy)
{
    TempDir dir;
    slicer_config_t c = defaults();
    // layerHeight exceeds its 0.4 bound, while lineHeight has no bound.
    c.layerHeight = 0.5f;
    c.raftName.lineHeight = 500;
    auto file = std::make_shared<DiskFile>(dir.file("s.cfg"));
    ConfigParser().save(file, c);
    EXPECT_EQ(c.layerHeight, 0.5f);
    std::string text = zqtest::readFile(dir.file("s.cfg"));
    EXPECT_NE(text.find("layerHeight = 0.4\n"), std::string::npos);
    EXPECT_NE(text.find("lineHeight = 500\n"), std::string::npos);
}

TEST(ConfigParser, SyntaxAndOpenErrorsAreThrown)
{
    TempDir dir;
    // A line without '=', an unclosed header, a repeated section and a repeated key.
    const char* bad[] = {"precision 0.1", "[raft\nenable = true", "[raft]\nmargin=1\n[raft]\nthickness=1", "[raft]\nmargin=1\nmargin=2"};
    for (const char* text : bad) {
        zqtest::writeFile(dir.file("b.cfg"), text);
        slicer_config_t c;
        EXPECT_ANY_THROW(ConfigParser().load(std::make_shared<DiskFile>(dir.file("b.cfg")), c)) << text;
    }
    slicer_config_t c;
    // A missing file fails in DiskFile::open.
    EXPECT_THROW(ConfigParser().load(std::make_shared<DiskFile>(dir.file("none.cfg")), c), std::runtime_error);
}

TEST(ConfigParser, ColourListIsFilledOnce)
{
    // Two constructions must not add the colours twice.
    ConfigParser a, b;
    ASSERT_EQ(g_svgColors.size(), 2u);
    EXPECT_EQ(g_svgColors[0], "red");
    EXPECT_EQ(g_svgColors[1], "white");
}
