/*
 * End-to-end and unit tests of the raft built under sliced models. Each end-to-end test writes box
 * meshes, glyph files and a config into a temporary folder, runs the engine through the local run
 * helper, and reads the SVG back to check layer counts and areas. Parsed areas are multiplied by
 * 100 to compare with mm² values: a 20 x 14 mm box layer shows as 280. Raft layers come first in
 * the stack, then the model layers. The last test calls RaftHoles and RaftName directly on integer
 * micrometre coordinates.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "EngineRun.h"
#include "ModelWriters.h"
#include "Raft.h"

using namespace zqslicer;
using zqtest::TempDir;
using zqtest::writeConfig;

namespace {

// Used for the rounded raft corners and the polygonal hole areas.
const double kPi = 3.14159265358979323846;

// Starts from the parser's defaults so each test changes only the fields it checks. Under these
// defaults the raft is on, since switching it off removes two layers.
slicer_config_t defaults()
{
    slicer_config_t c;
    ConfigParser::set_default(c);
    return c;
}

// Appends the SVG output option and runs the engine. A non-zero status is reported together with
// the engine output, and the file is still parsed.
zqtest::SvgDoc run(const TempDir& dir, const std::vector<std::string>& args, const std::string& out)
{
    std::vector<std::string> all = args;
    all.push_back("-S");
    all.push_back(dir.file(out));
    auto r = zqtest::runEngine(all);
    EXPECT_EQ(r.status, 0) << r.out;
    return zqtest::parseSvg(zqtest::readFile(dir.file(out)));
}

// Corners at negative coordinates convert one micrometre short, hence the
// 0.1 mm² tolerance on raft areas.

// Block letters of our own 5 x 7 design, one millimetre per cell.
std::vector<zqtest::GlyphChar> blockLetters(const std::string& text)
{
    // Each row has 5 cells, '#' meaning filled, with row 0 at the top of the letter.
    static const char* A[7] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const char* B[7] = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
    static const char* C[7] = {".####", "#....", "#....", "#....", "#....", "#....", ".####"};
    std::vector<zqtest::GlyphChar> out;
    for (char ch : text) {
        // Any character other than A or B is drawn as C.
        const char** rows = ch == 'A' ? A : ch == 'B' ? B : C;
        zqtest::GlyphChar g{6.0f, {}};
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c)
                if (rows[r][c] == '#') {
                    // Rows are flipped so that row 0 lands highest. For example, r = 0 gives a
                    // cell from y = 6 to y = 7.
                    float x = float(c), y = float(6 - r);
                    // Each filled cell becomes a unit square listed counter-clockwise.
                    g.contours.push_back({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}});
                }
        out.push_back(g);
    }
    return out;
}


} // namespace

TEST(RaftE2E, SquareRaftLayersAndPlatformClip)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), testkit::box({-10, -7, 0}, {10, 7, 3})));
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("e.stl"), testkit::box({88, -7, 0}, {94, 7, 3})));
    slicer_config_t c = defaults();
    auto doc = run(dir, {"-C", writeConfig(dir, c, "d.cfg"), "-M", "file:" + dir.file("c.stl")}, "a.svg");
    // ceil(0.2 / 0.18) = ceil(1.11) = 2.
    const int raftLayers = int(std::ceil(0.2f / 0.18f));
    ASSERT_EQ(raftLayers, 2);
    // The 3 mm box adds 17 layers of 0.18 mm, since (90 + 3000) / 180 = 17.17 truncates to 17.
    ASSERT_EQ(doc.layerCount, raftLayers + 17);
    ASSERT_EQ(int(doc.layers.size()), raftLayers + 17);
    // The raft layers are 30 x 24 = 720 mm². This is the 20 x 14 box grown by 5 mm on every side,
    // with square corners.
    for (int k = 0; k < raftLayers; ++k) EXPECT_NEAR(doc.layers[size_t(k)].area * 100, 30.0 * 24.0, 0.1);
    for (size_t k = size_t(raftLayers); k < doc.layers.size(); ++k) EXPECT_NEAR(doc.layers[k].area * 100, 280, 0.05);
    // The stack height is 19 layers x 0.18 = 3.42 mm.
    EXPECT_NEAR(doc.range[5], 2 * 0.18 + 17 * 0.18, 1e-4);
    // The raft stops at the platform's edge (x = 96 mm).
    auto edge = run(dir, {"-C", writeConfig(dir, c, "d.cfg"), "-M", "file:" + dir.file("e.stl")}, "e.svg");
    // The raft around x 88..94 would span 83..99. Clipped at 96, it is 13 mm wide and 14 + 10 = 24
    // mm deep.
    EXPECT_NEAR(edge.layers[0].area * 100, (96.0 - 83.0) * 24.0, 0.05);
    // No raft at all when it is switched off.
    c.raft.enable = false;
    auto none = run(dir, {"-C", writeConfig(dir, c, "n.cfg"), "-M", "file:" + dir.file("c.stl")}, "n.svg");
    // Only the 17 model layers remain.
    EXPECT_EQ(none.layerCount, 17);
}

TEST(RaftE2E, FootprintRaftFollowsOverhangs)
{
    TempDir dir;
    // A T shape: a narrow foot and a wide top that overhangs it.
    auto t = testkit::merged(testkit::box({-2, -2, 0}, {2, 2, 2}), testkit::box({-10, -2, 2}, {10, 2, 3}));
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("t.stl"), t));
    slicer_config_t c = defaults();
    // The raft follows the part's footprint instead of a rectangle.
    c.raft.squareOutline = false;
    auto doc = run(dir, {"-C", writeConfig(dir, c, "f.cfg"), "-M", "file:" + dir.file("t.stl")}, "f.svg");
    // The footprint (20 x 4 mm) grown by 5 mm with round corners.
    const double want = 30.0 * 14.0 - (4 - kPi) * 25.0;
    // The 1 % tolerance covers the arcs being polygons.
    EXPECT_NEAR(doc.layers[0].area * 100, want, want * 0.01);
}

TEST(RaftE2E, BevelledRimWidensAndContinues)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), testkit::box({-10, -7, 0}, {10, 7, 3})));
    slicer_config_t c = defaults();
    // At 0.05 mm there are ceil(0.2 / 0.05) = 4 raft layers and 3 / 0.05 = 60 model layers.
    c.layerHeight = 0.05f;
    c.raft.bevelEdge = true;
    auto doc = run(dir, {"-C", writeConfig(dir, c, "b.cfg"), "-M", "file:" + dir.file("c.stl")}, "b.svg");
    // The rim spans 40 layers counted from the bottom raft layer, so 36 of them lie above the
    // raft.
    const int R = 4, rim = 40 - 4;
    ASSERT_EQ(doc.layerCount, R + 60);
    const double A = 30 - 0.001, B = 24 - 0.001; // the box corners at -10 and -7 convert to -9.999 and -6.999
    for (int k = 0; k < R; ++k) {
        // Each layer widens every side by a further 0.086 mm. For example, k = 3 gives 0.258 mm,
        // so the area is (29.999 + 0.516) x (23.999 + 0.516).
        double g = 0.086 * k;
        EXPECT_NEAR(doc.layers[size_t(k)].area * 100, (A + 2 * g) * (B + 2 * g), 0.05) << k;
    }
    const double model = (20 - 0.001) * (14 - 0.001);
    for (int b = 0; b < 60; ++b) {
        const auto& L = doc.layers[size_t(R + b)];
        double ring = 0;
        if (b < rim) {
            // The rim keeps widening with the overall layer index b + R. It is a band W = 2 mm
            // wide inside that outline.
            double g = 0.086 * (b + R), W = 2.0;
            // This is the outer rectangle minus the same rectangle shrunk by W on every side.
            ring = (A + 2 * g) * (B + 2 * g) - (A + 2 * g - 2 * W) * (B + 2 * g - 2 * W);
        }
        // Above the rim, only the model's own area remains.
        EXPECT_NEAR(L.area * 100, model + ring, 0.1) << b;
    }
}

TEST(RaftE2E, PlatformHolesOnlyBesideParts)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), testkit::box({-10, -7, 0}, {10, 7, 3})));
    slicer_config_t c = defaults();
    // The holes are given as x,y,radius triples (compare make_hole_path below). The one at the
    // origin lies under the model, and the one at x = 40 lies beyond the raft's 15 mm half-width.
    // Only the radius-1 hole at x = 12.5, spanning 11.5..13.5, is cut.
    auto doc = run(dir,
                   {"-C", writeConfig(dir, c, "h.cfg"), "-M", "file:" + dir.file("c.stl"), "--plat-holes",
                    "0,0,2;12.5,0,1;40,0,3;"},
                   "h.svg");
    const double hole = 16 * std::sin(2 * kPi / 32); // a 32-gon of radius 1 mm
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(doc.layers[size_t(k)].area * 100, 30.0 * 24.0 - hole, 0.1) << k;
        // The single raft path is the outline plus exactly one hole ring of 32 points.
        ASSERT_EQ(doc.layers[size_t(k)].paths.size(), 1u);
        ASSERT_EQ(doc.layers[size_t(k)].paths[0].size(), 2u);
        EXPECT_EQ(doc.layers[size_t(k)].paths[0][1].pts.size(), 32u);
    }
    // Model layers are not touched by platform holes.
    for (size_t k = 2; k < doc.layers.size(); ++k) EXPECT_NEAR(doc.layers[k].area * 100, 280, 0.05);
}

TEST(RaftE2E, NamesStandOnTheRaft)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), testkit::box({-10, -7, 0}, {10, 7, 3})));
    zqtest::writeFile(dir.file("abc.name"), zqtest::glyphBytes(7.0f, blockLetters("ABC")));
    slicer_config_t c = defaults();
    // A 10 mm margin makes the raft 20 + 20 by 14 + 20 mm.
    c.raft.margin = 10;
    // Model options are joined with '*', here a mesh file plus a name file.
    const std::string model = "file:" + dir.file("c.stl") + "*name:" + dir.file("abc.name");
    auto doc = run(dir, {"-C", writeConfig(dir, c, "n.cfg"), "-M", model}, "n.svg");
    const double raft = 40.0 * 34.0;
    // The name adds no layers: 2 raft layers plus 17 model layers.
    ASSERT_EQ(doc.layerCount, 2 + 17);
    EXPECT_NEAR(doc.layers[0].area * 100, raft, 0.1);
    EXPECT_NEAR(doc.layers[1].area * 100, raft, 0.1);
    // Two name layers (0.2 / 0.18), standing beside the model and inside the raft.
    for (int i = 0; i < 2; ++i) {
        const auto& L = doc.layers[size_t(2 + i)];
        // Whatever exceeds the 280 mm² box is letter area.
        const double letters = L.area * 100 - 280;
        EXPECT_GT(letters, 20) << i;
        EXPECT_GT(L.paths.size(), 10u);
        for (const auto& path : L.paths)
            for (const auto& ring : path)
                for (const auto& p : ring.pts) {
                    // Every point stays within the raft's half-extents of 20 and 17 mm, plus 1 µm.
                    EXPECT_GE(p.first, -20.001);
                    EXPECT_LE(p.first, 20.001);
                    EXPECT_GE(p.second, -17.001);
                    EXPECT_LE(p.second, 17.001);
                }
    }
    // The third model layer is back to the bare box, so the letters occupy exactly two layers.
    EXPECT_NEAR(doc.layers[4].area * 100, 280, 0.05);
    // The letters keep 250 µm from the model: no piece other than the model touches it.
    const auto& first = doc.layers[2];
    for (const auto& path : first.paths) {
        double a = 0;
        for (const auto& r : path) a += r.area();
        // Only the box path exceeds 200 mm²; the letter pieces are far smaller.
        if (a > 200)
            continue; // the model itself
        for (const auto& r : path)
            for (const auto& p : r.pts) {
                // The box half-sizes 10 and 7 are grown by 0.2 mm. A letter point inside that zone
                // would sit closer than the required 250 µm.
                const bool inside = std::fabs(p.first) < 10.2 && std::fabs(p.second) < 7.2;
                EXPECT_FALSE(inside) << p.first << "," << p.second;
            }
    }
    // Without the name setting, nothing is added.
    c.raftName.enable = false;
    auto off = run(dir, {"-C", writeConfig(dir, c, "o.cfg"), "-M", model}, "o.svg");
    EXPECT_NEAR(off.layers[2].area * 100, 280, 0.05);
}

TEST(RaftE2E, TinyNameSettingsEnd)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), testkit::box({-10, -7, 0}, {10, 7, 3})));
    zqtest::writeFile(dir.file("a.name"), zqtest::glyphBytes(7.0f, blockLetters("A")));
    // The same letter, written with 0 as the glyph file's leading value.
    zqtest::writeFile(dir.file("flat.name"), zqtest::glyphBytes(0.0f, blockLetters("A")));
    // Line heights that are tiny, negative and zero.
    for (float line : {0.005f, -5.0f, 0.0f}) {
        slicer_config_t c = defaults();
        c.raft.margin = 10;
        c.raftName.lineHeight = line;
        for (const char* name : {"a.name", "flat.name"}) {
            auto doc = run(dir, {"-C", writeConfig(dir, c, "t.cfg"), "-M", "file:" + dir.file("c.stl") + "*name:" + dir.file(name)},
                           "t.svg");
            // Every combination still exits with status 0 (checked inside run). The layer count
            // stays at 2 raft + 17 model.
            EXPECT_EQ(doc.layerCount, 19) << line << " " << name;
        }
    }
}

TEST(Raft, HolePolygonAndNameLayout)
{
    // A hole at (10, 20) mm with radius 1.5 mm, returned as a 32-point polygon in micrometres.
    Path p = RaftHoles::make_hole_path(10, 20, 1.5f);
    ASSERT_EQ(p.size(), 32u);
    EXPECT_EQ(p[0], IntPoint(11500, 20000));
    // The quarter-turn point lands at x = 9999, one micrometre short, because of the cosine's
    // rounding.
    EXPECT_EQ(p[8], IntPoint(9999, 21500));
    EXPECT_EQ(p[16], IntPoint(8500, 19999));
    EXPECT_GT(Polygon::area(p), 0);

    slicer_config_t c = defaults();
    RaftName n;
    // The default config gives a band offset of -2500 and a ring distance of 2500. A 10 mm margin
    // raises the ring distance to 3000 and leaves the band offset unchanged.
    n.init_vals(c);
    EXPECT_EQ(n.m_bandOffset, -2500);
    EXPECT_EQ(n.m_ringDistance, 2500);
    c.raft.margin = 10;
    n.init_vals(c);
    EXPECT_EQ(n.m_bandOffset, -2500);
    EXPECT_EQ(n.m_ringDistance, 3000);

    // Walking a square ring of side 10 mm.
    RaftName::ring_t ring{Path{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, 40000.0f};
    // Positions count edges: the integer part is the start vertex and the fraction is how far
    // along its edge. For example, 2500 µm from 0 is a quarter of the first edge, giving 0.25.
    EXPECT_DOUBLE_EQ(n.get_next_ring_pos(ring, 0, 5), 0);
    EXPECT_DOUBLE_EQ(n.get_next_ring_pos(ring, 0, 2500), 0.25);
    // From 0.5, one full side of 10000 µm reaches 1.5.
    EXPECT_DOUBLE_EQ(n.get_next_ring_pos(ring, 0.5, 10000), 1.5);
    EXPECT_DOUBLE_EQ(n.get_next_ring_pos(ring, 0, 9995), 1);      // within 10 µm of the corner
    // 5 lies past the last edge of this 4-point ring and marks the end.
    EXPECT_DOUBLE_EQ(n.get_next_ring_pos(ring, 3.5, 6000), 5);     // past the start: the end
    EXPECT_DOUBLE_EQ(n.get_next_ring_pos(ring, 3.5, 5000), 5);     // reaching point 0 ends the ring
    // The last argument sets the length of the returned vector, here 1000000.
    auto normal = RaftName::get_ring_pos_normal(std::get<0>(ring), IntPoint(5000, 0), 0.5f, 1000000);
    EXPECT_EQ(normal, std::make_pair(int64_t(0), int64_t(-1000000))); // pointing out of the ring
}
