/*
 * End-to-end tests that write STL and ZQM models, run the slicing engine on them with a generated
 * config and check the layer SVG it produces. The helpers measure SVG geometry: segDist and
 * pieceDist give distances between outlines, and pieceArea gives the area of one piece. With
 * these, support clearance, hollowing with infill and make-hole subtraction are checked against
 * numbers derived from the models' sizes.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "EngineRun.h"
#include "ModelWriters.h"

using namespace zqslicer;
using zqtest::TempDir;
using zqtest::configWithoutRaft;
using zqtest::writeConfig;

namespace {

const double kPi = 3.14159265358979323846;

// Distance from p to segment ab: t projects p onto the line and is clamped to [0, 1] to stay on
// the segment. Example: p = (0, 1), a = (-1, 0), b = (1, 0) gives dx = 2, len2 = 4, t = 0.5,
// nearest point (0, 0) and distance 1. A zero-length segment uses a.
double segDist(std::pair<double, double> p, std::pair<double, double> a, std::pair<double, double> b)
{
    double dx = b.first - a.first, dy = b.second - a.second;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.first - a.first) * dx + (p.second - a.second) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

// Smallest distance between two pieces, found by checking every vertex of each against every edge
// of the other in both passes, with the modulo closing each ring. Disjoint polygons are nearest at
// a vertex of one of them, so this finds the gap; 1e9 remains if a piece has no rings.
double pieceDist(const std::vector<zqtest::SvgRing>& a, const std::vector<zqtest::SvgRing>& b)
{
    double d = 1e9;
    for (const auto& ra : a)
        for (const auto& rb : b)
            for (int pass = 0; pass < 2; ++pass) {
                const auto& from = pass ? rb : ra;
                const auto& to = pass ? ra : rb;
                for (const auto& p : from.pts)
                    for (size_t k = 0; k < to.pts.size(); ++k)
                        d = std::min(d, segDist(p, to.pts[k], to.pts[(k + 1) % to.pts.size()]));
            }
    return d;
}

double pieceArea(const std::vector<zqtest::SvgRing>& piece)
{
    double a = 0;
    for (const auto& r : piece) a += r.area();
    return a;
}

// Runs the engine with -C config, -S output and one -M per model, failing the test on a nonzero
// status with the engine's output shown.
zqtest::SvgDoc slice(const TempDir& dir, const std::string& cfg, const std::vector<std::string>& models,
                     const std::string& out)
{
    std::vector<std::string> args{"-C", cfg, "-S", dir.file(out)};
    for (const auto& m : models) {
        args.push_back("-M");
        args.push_back(m);
    }
    auto r = zqtest::runEngine(args);
    EXPECT_EQ(r.status, 0) << r.out;
    return zqtest::parseSvg(zqtest::readFile(dir.file(out)));
}

} // namespace

TEST(CraftsE2E, SupportClearance)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("model.stl"), testkit::box({-5, -5, 0}, {5, 5, 3})));
    // One post 0.3 mm beside the model, one cutting 0.5 mm into it.
    auto posts = testkit::merged(testkit::cylinder(6.3, 0, 0, 1, 3, 24), testkit::cylinder(-5.5, 0, 0, 1, 3, 24));
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("posts.stl"), posts));
    const std::vector<std::string> models{"file:" + dir.file("model.stl"),
                                          "file:" + dir.file("posts.stl") + "*type:post-support"};
    slicer_config_t c = configWithoutRaft();
    auto plain = slice(dir, writeConfig(dir, c, "a.cfg"), models, "a.svg");
    c.supportSpace.space = 0.5f;
    auto spaced = slice(dir, writeConfig(dir, c, "b.cfg"), models, "b.svg");
    ASSERT_EQ(plain.layers.size(), 17u);
    ASSERT_EQ(spaced.layers.size(), 17u);
    for (size_t i = 0; i < plain.layers.size(); ++i) {
        // Without clearance the cutting post fuses with the model.
        ASSERT_EQ(plain.layers[i].paths.size(), 2u) << i;
        ASSERT_EQ(spaced.layers[i].paths.size(), 3u) << i;
        const auto& pieces = spaced.layers[i].paths;
        size_t modelPiece = 0;
        // The largest piece is taken as the model and the others as posts.
        for (size_t k = 1; k < pieces.size(); ++k)
            if (pieceArea(pieces[k]) > pieceArea(pieces[modelPiece]))
                modelPiece = k;
        // The 10 × 10 box keeps an area of 100, because clearance is cut from the posts and not
        // from the model.
        EXPECT_NEAR(pieceArea(pieces[modelPiece]), 100, 0.03);
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (k != modelPiece) {
                EXPECT_GE(pieceDist(pieces[k], pieces[modelPiece]), 0.5 - 0.002) << i;
            }
        }
        // The cut-away clearance lowers the layer's total area.
        EXPECT_LT(spaced.layers[i].area, plain.layers[i].area);
    }
}

TEST(CraftsE2E, HollowingKeepsShellAndSkins)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("cube.stl"), testkit::box({-10, -10, 0}, {10, 10, 20})));
    const std::vector<std::string> models{"file:" + dir.file("cube.stl")};
    slicer_config_t c = configWithoutRaft();
    c.infill.enable = true;
    c.infill.topSolidCnt = 5;
    c.infill.bottomSolidCnt = 5;
    c.infill.shellThickness = 2;
    c.infill.density = 0;
    auto empty = slice(dir, writeConfig(dir, c, "e.cfg"), models, "e.svg");
    const size_t N = 111;
    ASSERT_EQ(empty.layers.size(), N);
    for (size_t i = 0; i < N; ++i) {
        // The first and last five layers are the solid bottom and top skins.
        const bool hollow = i >= 5 && i < N - 5;
        // Scaled by 100, a layer compares with the 20 × 20 = 400 section. Hollow layers lose the
        // 16 × 16 = 256 interior left by a 2 mm shell on each side, since 20 - 2 × 2 = 16.
        EXPECT_NEAR(empty.layers[i].area * 100, hollow ? 400 - 256 : 400, 0.1) << i;
        if (hollow) {
            ASSERT_EQ(empty.layers[i].paths.size(), 1u);
            // Two rings: the outer wall and the cavity.
            EXPECT_EQ(empty.layers[i].paths[0].size(), 2u);
        }
    }
    // With walls of 1 mm taking a fifth of the interior.
    c.infill.density = 0.2f;
    auto lattice = slice(dir, writeConfig(dir, c, "l.cfg"), models, "l.svg");
    for (size_t i = 5; i < N - 5; ++i) {
        const double removed = 400 - lattice.layers[i].area * 100;
        // Walls taking 0.2 of the interior leave 256 × 0.8 removed, within 15%.
        EXPECT_NEAR(removed, 256 * 0.8, 256 * 0.8 * 0.15) << i;
    }
    EXPECT_NEAR(lattice.layers[0].area * 100, 400, 0.1);
    EXPECT_NEAR(lattice.layers[N - 1].area * 100, 400, 0.1);
    // Hollowing down to the platform opens the bottom.
    c.infill.density = 0;
    c.infill.hollowTouchPlat = true;
    auto open = slice(dir, writeConfig(dir, c, "o.cfg"), models, "o.svg");
    // Only the top five skin layers stay solid; all others, down to the platform, lose the 256
    // interior.
    for (size_t i = 0; i < N; ++i) EXPECT_NEAR(open.layers[i].area * 100, i < N - 5 ? 144 : 400, 0.1) << i;
    // A density above 0.995 leaves the model solid.
    c.infill.density = 0.996f;
    auto solid = slice(dir, writeConfig(dir, c, "s.cfg"), models, "s.svg");
    for (const auto& L : solid.layers) EXPECT_NEAR(L.area * 100, 400, 0.1);
}

TEST(CraftsE2E, MakeHoleSubtractsAndIsNeverWritten)
{
    TempDir dir;
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("cube.stl"), testkit::box({-10, -10, 0}, {10, 10, 10})));
    zqtest::writeFile(dir.file("hole.zqm"), zqtest::zqmBytes(testkit::cylinder(2, 3, -1, 3, 13, 32)));
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("post.stl"), testkit::cylinder(2, 3, 0, 1, 5, 16)));
    slicer_config_t c = configWithoutRaft();
    auto doc = slice(dir, writeConfig(dir, c, "c.cfg"),
                     {"file:" + dir.file("cube.stl"), "file:" + dir.file("hole.zqm") + "*type:make-hole*format:zqm"},
                     "h.svg");
    // Area of a regular 32-gon of radius 3: (32 / 2) × 3² × sin(2π / 32).
    const double hole = 16 * 9 * std::sin(2 * kPi / 32);
    // The stack reaches the hole's top at 12 mm, but only layers with the model are written.
    ASSERT_EQ(doc.layers.size(), 56u);
    EXPECT_EQ(doc.layerCount, 56);
    for (const auto& L : doc.layers) {
        EXPECT_NEAR(L.area * 100, 400 - hole, hole * 0.005);
        ASSERT_EQ(L.paths.size(), 1u);
        EXPECT_EQ(L.paths[0].size(), 2u);
    }
    EXPECT_NEAR(doc.range[5], 12.06, 1e-3); // the print range still counts every model layer
    // Supports are not cut by make-hole parts.
    auto sup = slice(dir, writeConfig(dir, c, "c.cfg"),
                     {"file:" + dir.file("cube.stl"), "file:" + dir.file("hole.zqm") + "*type:make-hole*format:zqm",
                      "file:" + dir.file("post.stl") + "*type:post-support"},
                     "s.svg");
    // A 16-gon of radius 1: (16 / 2) × 1² × sin(2π / 16).
    const double post = 8 * std::sin(2 * kPi / 16);
    // The post's section is added back inside the hole, since supports are not cut.
    EXPECT_NEAR(sup.layers[10].area * 100, 400 - hole + post, 0.2);
}
