/*
 * Checks the full slicing pipeline with the raft off. Meshes from the test kit are written as STL
 * or zqm files, or as SLC stacks, and then run through the engine. The stage lines, progress lines
 * and SVG layers are compared with cross-sections computed independently from the triangles, with
 * closed-form polygon areas, and with exact messages and exit codes for bad command lines. Layers
 * are cut at mid-height, z = 0.09 + 0.18 i mm. SVG areas are multiplied by 100, perimeters by 10
 * and volume by 1000 to compare with mm-based values.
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

// Signed area (mm²) and perimeter (mm) of one cut.
struct Section {
    double area = 0, perimeter = 0;
};

// The exact cross-section of a closed mesh at height z, from the triangles
// alone: each cut segment oriented with the material on its left.
Section meshSection(const testkit::IndexedMesh& m, double z)
{
    Section s;
    // Indices are read as consecutive triples; the t + 2 guard skips a trailing partial triple.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const testkit::Vec3* v[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + 1]],
                                     &m.vertices[m.indices[t + 2]]};
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k < 3; ++k) {
            const auto& a = *v[k];
            const auto& b = *v[(k + 1) % 3];
            // An edge is cut when exactly one end lies below z. With the strict comparison, a
            // vertex exactly at z counts as above, so a closed triangle yields either 0 or 2
            // crossings.
            if ((a[2] < z) != (b[2] < z)) {
                // The denominator is non-zero because the ends lie on opposite sides of z.
                double f = (z - a[2]) / (b[2] - a[2]);
                pts.push_back({a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f});
            }
        }
        if (pts.size() != 2)
            continue;
        // The face normal follows the vertex winding.
        auto n = testkit::cross(testkit::sub(*v[1], *v[0]), testkit::sub(*v[2], *v[0]));
        double dx = pts[1].first - pts[0].first, dy = pts[1].second - pts[0].second;
        // This is the dot product of the segment with the normal's horizontal part rotated a
        // quarter turn. If it is negative, the normal points to the segment's left, so the ends
        // are swapped to put the material on the left.
        if (dx * -n[1] + dy * n[0] < 0)
            std::swap(pts[0], pts[1]);
        // Shoelace term of one segment. Summed over closed loops, it gives the enclosed area, with
        // holes counted negatively.
        s.area += (pts[0].first * pts[1].second - pts[1].first * pts[0].second) / 2;
        s.perimeter += std::hypot(dx, dy);
    }
    return s;
}

struct Solid {
    const char* name;
    testkit::IndexedMesh mesh;
};

// The value is parsed after the 10-character "progress: " prefix.
std::vector<double> progressValues(const zqtest::RunResult& r)
{
    std::vector<double> v;
    for (const auto& l : r.lines)
        if (l.rfind("progress: ", 0) == 0)
            v.push_back(std::atof(l.c_str() + 10));
    return v;
}

} // namespace

TEST(SlicerE2E, SlicesSolidsAgainstTheirCrossSections)
{
    TempDir dir;
    const Solid solids[] = {
        {"cube", testkit::box({-10, -7, 0}, {10, 7, 12})},
        {"cylinder", testkit::cylinder(5, -3, 0, 8, 10, 48)},
        {"sphere", testkit::uvSphere({-4, 6, 9}, 9, 96, 48)},
    };
    // One raft-free config is shared by every run.
    const std::string cfg = writeConfig(dir, configWithoutRaft());
    for (const auto& s : solids) {
        // Each solid is sliced from both file formats; "*format:" selects the loader.
        for (const char* format : {"stl", "zqm"}) {
            SCOPED_TRACE(std::string(s.name) + "." + format);
            std::string model = dir.file(std::string(s.name) + "." + format);
            if (std::string(format) == "stl")
                ASSERT_TRUE(testkit::writeBinaryStl(model, s.mesh));
            else
                zqtest::writeFile(model, zqtest::zqmBytes(s.mesh));
            auto r = zqtest::runEngine({"-C", cfg, "-M", "file:" + model + "*format:" + format, "-S",
                                        dir.file("out.svg")});
            ASSERT_EQ(r.status, 0) << r.out;

            // Stages in order, progress never falling, ending at 1.
            std::vector<std::string> stages;
            // Stage names are read from the lines ending in " start!".
            for (const auto& l : r.lines)
                if (l.size() > 7 && l.compare(l.size() - 7, 7, " start!") == 0)
                    stages.push_back(l.substr(0, l.size() - 7));
            EXPECT_EQ(stages, (std::vector<std::string>{"load", "slice", "sliceSlc", "space", "infill", "makeHole",
                                                        "raft", "export"}));
            auto prog = progressValues(r);
            ASSERT_FALSE(prog.empty());
            EXPECT_TRUE(std::is_sorted(prog.begin(), prog.end()));
            EXPECT_NEAR(prog.back(), 1.0, 1e-5);
            EXPECT_NEAR(prog.front(), 10.0 / 161.0, 1e-6);

            zqtest::SvgDoc doc = zqtest::parseSvg(zqtest::readFile(dir.file("out.svg")));
            // The top and the x/y bounding box of the mesh, used for the layer count and the point
            // bounds.
            double top = 0, mn[2] = {1e9, 1e9}, mx[2] = {-1e9, -1e9};
            for (const auto& v : s.mesh.vertices) {
                top = std::max(top, v[2]);
                for (int k = 0; k < 2; ++k) {
                    mn[k] = std::min(mn[k], v[k]);
                    mx[k] = std::max(mx[k], v[k]);
                }
            }
            // Layer height in micrometres.
            const int t = 180;
            // The top is converted to whole micrometres in float, then half a layer is added and
            // the sum divided by the layer height. For example, the cube's 12 mm gives (90 +
            // 12000) / 180 = 67.2, so 67 layers; the sphere's 18 mm top gives 100.
            const int expectedLayers = int((float(t / 2) + float(int32_t((float(top) + 0.00005f) * 1000.0f))) / float(t));
            EXPECT_EQ(doc.layerCount, expectedLayers);
            ASSERT_EQ(int(doc.layers.size()), expectedLayers);
            double volume = 0;
            for (int i = 0; i < expectedLayers; ++i) {
                const auto& L = doc.layers[size_t(i)];
                EXPECT_EQ(L.id, i);
                EXPECT_TRUE(L.closed);
                // Mid-layer cut height: layer 0 sits at 0.09 mm.
                const double h = (t / 2 + i * t) / 1000.0;
                Section want = meshSection(s.mesh, h);
                // Whole micrometres and point reduction at 0.1 mm stay far below 1 %.
                EXPECT_NEAR(L.area * 100, want.area, want.area * 0.01 + 0.05) << "layer " << i;
                EXPECT_NEAR(L.perimeter * 10, want.perimeter, want.perimeter * 0.01 + 0.05) << "layer " << i;
                double pathArea = 0;
                for (const auto& path : L.paths) {
                    ASSERT_FALSE(path.empty());
                    EXPECT_GT(path[0].area(), 0);
                    // In every path the first ring is the outline with positive area, and the rest
                    // are holes with negative area.
                    for (size_t k = 1; k < path.size(); ++k) EXPECT_LT(path[k].area(), 0);
                    for (const auto& ring : path) {
                        pathArea += ring.area();
                        for (const auto& p : ring.pts) {
                            // Points stay within the mesh's bounding box, allowing 2 µm for
                            // rounding.
                            EXPECT_GE(p.first, mn[0] - 0.002);
                            EXPECT_LE(p.first, mx[0] + 0.002);
                            EXPECT_GE(p.second, mn[1] - 0.002);
                            EXPECT_LE(p.second, mx[1] + 0.002);
                        }
                    }
                }
                // The signed ring areas add up to the area the layer reports.
                EXPECT_NEAR(pathArea, L.area * 100, 0.01);
                // Each layer counts as a slab of its area times 0.18 mm.
                volume += L.area * 100 * t / 1000.0;
            }
            const double meshVolume = testkit::signedVolume(s.mesh);
            EXPECT_NEAR(doc.volume * 1000, volume, volume * 1e-4);
            // Midpoint layers against the solid: within a layer's worth of the top slab.
            EXPECT_NEAR(volume, meshVolume, meshVolume * 0.02);
        }
    }
}

TEST(SlicerE2E, AnalyticSectionsOfCylinderAndSphere)
{
    TempDir dir;
    const std::string cfg = writeConfig(dir, configWithoutRaft());
    const double r = 10;
    // A 64-sided cylinder of radius 10 and height 5. The sphere's centre sits at z = r, so it
    // rests on the platform.
    auto cyl = testkit::cylinder(0, 0, 0, r, 5, 64);
    auto sph = testkit::uvSphere({0, 0, r}, r, 128, 64);
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), cyl));
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("s.stl"), sph));
    auto rc = zqtest::runEngine({"-C", cfg, "-M", "file:" + dir.file("c.stl"), "-S", dir.file("c.svg")});
    auto rs = zqtest::runEngine({"-C", cfg, "-M", "file:" + dir.file("s.stl"), "-S", dir.file("s.svg")});
    ASSERT_EQ(rc.status, 0);
    ASSERT_EQ(rs.status, 0);
    auto dc = zqtest::parseSvg(zqtest::readFile(dir.file("c.svg")));
    auto ds = zqtest::parseSvg(zqtest::readFile(dir.file("s.svg")));
    // A 64-gon inscribed in the circle.
    const double polyArea = 32 * r * r * std::sin(2 * kPi / 64);
    for (const auto& L : dc.layers) EXPECT_NEAR(L.area * 100, polyArea, polyArea * 0.002);
    // πr²h ≈ 1570.8 mm³, within 1 %.
    EXPECT_NEAR(dc.volume * 1000, kPi * r * r * 5, kPi * r * r * 5 * 0.01);
    // Sphere sections within the faceting error of a circle.
    const double facet = 1 - std::cos(kPi / 64);
    for (size_t i = 0; i < ds.layers.size(); ++i) {
        double h = (90 + 180 * double(i)) / 1000.0;
        // The squared radius of the exact sphere section at height h.
        double rr = r * r - (h - r) * (h - r);
        // Skips sections of radius below 5 mm.
        if (rr < 25)
            continue; // near the poles the latitude bands dominate
        EXPECT_NEAR(ds.layers[i].area * 100, kPi * rr, kPi * rr * (4 * facet + 0.01)) << i;
    }
    EXPECT_NEAR(ds.volume * 1000, 4.0 / 3.0 * kPi * r * r * r, 4.0 / 3.0 * kPi * r * r * r * 0.01);
}

TEST(SlicerE2E, HolesAreWoundAgainstOutlines)
{
    TempDir dir;
    // Flipping the cylinder turns its faces inward, so merging it bores a radius-4 hole through
    // the block.
    auto tube = testkit::merged(testkit::box({-10, -10, 0}, {10, 10, 6}),
                                testkit::flipped(testkit::cylinder(0, 0, 0, 4, 6, 32)));
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("t.stl"), tube));
    auto r = zqtest::runEngine({"-C", writeConfig(dir, configWithoutRaft()), "-M", "file:" + dir.file("t.stl"), "-S",
                                dir.file("t.svg")});
    ASSERT_EQ(r.status, 0) << r.out;
    auto doc = zqtest::parseSvg(zqtest::readFile(dir.file("t.svg")));
    // (90 + 6000) / 180 = 33.8 truncates to 33 layers.
    ASSERT_EQ(doc.layers.size(), 33u);
    // The area of a 32-gon of radius 4: 16 · 4² · sin(2π/32).
    const double hole = 16 * 16 * std::sin(2 * kPi / 32);
    for (const auto& L : doc.layers) {
        ASSERT_EQ(L.paths.size(), 1u);
        ASSERT_EQ(L.paths[0].size(), 2u);
        EXPECT_NEAR(L.paths[0][0].area(), 400, 0.05);
        EXPECT_NEAR(L.paths[0][1].area(), -hole, hole * 0.005);
        EXPECT_NEAR(L.area * 100, 400 - hole, hole * 0.005);
    }
}

TEST(SlicerE2E, SlitMeshIsLinkedOrDropped)
{
    TempDir dir;
    // A cylinder wall with one column of faces missing: every layer is an open chain.
    auto cyl = testkit::cylinder(0, 0, 0, 10, 3, 40);
    testkit::IndexedMesh slit = cyl;
    // Removes the first two triangles (six indices) from the cylinder mesh.
    slit.indices.erase(slit.indices.begin(), slit.indices.begin() + 6);
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("slit.stl"), slit));
    slicer_config_t c = configWithoutRaft();
    auto linked = zqtest::runEngine({"-C", writeConfig(dir, c, "on.cfg"), "-M", "file:" + dir.file("slit.stl"), "-S",
                                     dir.file("on.svg")});
    ASSERT_EQ(linked.status, 0) << linked.out;
    auto on = zqtest::parseSvg(zqtest::readFile(dir.file("on.svg")));
    // A 3 mm height gives 17 layers.
    ASSERT_EQ(on.layers.size(), 17u);
    // The area of the closed 40-gon of radius 10.
    const double full = 20 * 100 * std::sin(2 * kPi / 40);
    for (const auto& L : on.layers) {
        ASSERT_EQ(L.paths.size(), 1u);
        // Bridging the gap with a straight chord restores the polygon exactly.
        EXPECT_NEAR(L.area * 100, full, full * 0.005);
    }
    // With open-chain linking off, every layer is dropped. The run still succeeds but has no
    // layers.
    c.fixOpenPoly.enable = false;
    auto dropped = zqtest::runEngine({"-C", writeConfig(dir, c, "off.cfg"), "-M", "file:" + dir.file("slit.stl"),
                                      "-S", dir.file("off.svg")});
    ASSERT_EQ(dropped.status, 0);
    auto off = zqtest::parseSvg(zqtest::readFile(dir.file("off.svg")));
    EXPECT_EQ(off.layerCount, 0);
    EXPECT_TRUE(off.layers.empty());
    c.fixOpenPoly.enable = true;
    // A maximum gap smaller than the gap leaves the chains open, so they are dropped again.
    c.fixOpenPoly.maxGapDist = 1; // the gap is 1.56 mm wide
    auto narrow = zqtest::runEngine({"-C", writeConfig(dir, c, "n.cfg"), "-M", "file:" + dir.file("slit.stl"), "-S",
                                     dir.file("n.svg")});
    EXPECT_EQ(zqtest::parseSvg(zqtest::readFile(dir.file("n.svg"))).layerCount, 0);
}

TEST(SlicerE2E, SlcStacksShareTheLayerStack)
{
    TempDir dir;
    // Stack layers of 0.05 mm whose squares grow with their index.
    std::vector<zqtest::SlcLayerIn> layers;
    // 40 stack layers of 0.05 mm (2.0 mm in all); layer i is a square of side 1 + 0.1 i mm.
    for (int i = 0; i < 40; ++i) layers.push_back({zqtest::slcSquare(0, 0, 1.0f + 0.1f * float(i))});
    zqtest::writeFile(dir.file("s.slc"), zqtest::slcBytes(layers, 0, 0.05f));
    // A 10 x 10 x 1 mm cube placed away from the stack, sliced into the same layers.
    auto cube = testkit::box({-20, -20, 0}, {-10, -10, 1});
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("c.stl"), cube));
    auto r = zqtest::runEngine({"-C", writeConfig(dir, configWithoutRaft()), "-M", "file:" + dir.file("s.slc") + "*format:slc",
                                "-M", "file:" + dir.file("c.stl"), "-S", dir.file("o.svg")});
    ASSERT_EQ(r.status, 0) << r.out;
    auto doc = zqtest::parseSvg(zqtest::readFile(dir.file("o.svg")));
    // Stack top 2.0 mm: 11 layers cut at 0.09, 0.27, ... use stack layers 1, 5, 9, ...
    ASSERT_EQ(doc.layers.size(), 11u);
    for (size_t i = 0; i < doc.layers.size(); ++i) {
        // The stack layer used is floor(z / 0.05). For example, i = 1 gives z = 0.27, so layer 5
        // with side 1.5 and area 2.25.
        int k = int((float(90 + 180 * int(i)) / 1000 - 0.0f) / 0.05f);
        double side = 1.0 + 0.1 * k;
        // The 1 mm cube appears only in layers 0..5, whose cut heights reach at most 0.99 mm.
        double cubeArea = i < 6 ? 100.0 : 0.0;
        EXPECT_NEAR(doc.layers[i].area * 100, side * side + cubeArea, 0.01) << i;
    }
}

TEST(SlicerE2E, OptionFileAndMessages)
{
    TempDir dir;
    auto cube = testkit::box({0, 0, 0}, {5, 5, 1});
    ASSERT_TRUE(testkit::writeBinaryStl(dir.file("my cube.stl"), cube));
    const std::string cfg = writeConfig(dir, configWithoutRaft());
    // The option file holds the program name first, quoted paths containing spaces, and options
    // split across a line break.
    zqtest::writeFile(dir.file("cmd.txt"), "\"/x/zqslicer-dlp\" -S \"" + dir.file("o u t.svg") + "\" --config \"" + cfg +
                                               "\" --maxsize 192x120x200 --material-name \"A&B\"\n --model file:\"" +
                                               dir.file("my cube.stl") + "\"*type:model*format:stl");
    // A lone argument is read as an option file.
    auto r = zqtest::runEngine({dir.file("cmd.txt")});
    ASSERT_EQ(r.status, 0) << r.out;
    auto doc = zqtest::parseSvg(zqtest::readFile(dir.file("o u t.svg")));
    // A 1 mm cube: (90 + 1000) / 180 = 6.05 gives 6 layers.
    EXPECT_EQ(doc.layerCount, 6);
    // The material name appears in the SVG parameters as given, including the '&'.
    EXPECT_NE(doc.params.find("materialname=\"A&B\""), std::string::npos);
    EXPECT_EQ(doc.head, "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
                        "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" "
                        "version=\"1.1\">\n");

    const std::string model = "file:" + dir.file("my cube.stl");
    const std::string out = dir.file("x.svg");
    // Each case holds the arguments, the expected exit status and the exact full output of the
    // run.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string output;
    } cases[] = {
        {{}, 255, "not specify any stl models.\n"},
        {{"-V"}, 0, "zqslicer vesion: 1.3.1\n"},
        {{"-M", model, "--version"}, 0, "zqslicer vesion: 1.3.1\n"},
        {{"--svg=out.svg"}, 255, "can't open file --svg=out.svg\n"},
        {{"-C", cfg, "-M", model}, 255, "not specify any output.\n"},
        {{"-M", model, "-S", out, "--maxsize", "192x120"}, 255, ""},
        {{"-M", model, "-S", out, "--maxsize", "192X120X200"}, 255, ""},
        {{"-M", model, "-S", out, "--maxsize", "0x120x200"}, 255, ""},
        {{"-S", out, "--maxsize", "0x120x200"}, 255, ""},
        {{"-M", model, "-S", out, "--plat-holes", "10,20"}, 255, "unrecognised platform hole option: 10,20\n"},
        {{"-M", "*" + model, "-S", out}, 255, "unrecognised model option: \n"},
        {{"-M", model + "*color:red", "-S", out}, 255, "unrecognised model option: color:red\n"},
        {{"-M", model + "*type:support", "-S", out}, 255, "unrecognised part type: support\n"},
        {{"-M", model + "*format:STL", "-S", out}, 255, "unrecognised part format type: STL\n"},
        {{"-M", "type:model", "-S", out}, 255, "model file not specified: type:model\n"},
        {{"-C", cfg, "-M", "file:" + dir.file("none.stl"), "-S", out}, 255,
         "load start!\nfail to open file " + dir.file("none.stl") + "\n"},
        {{"-C", dir.file("none.cfg"), "-M", model, "-S", out}, 255, "fail to open file " + dir.file("none.cfg") + "\n"},
    };
    // Every case is run separately and must match both its status and its output exactly.
    for (const auto& c : cases) {
        auto res = zqtest::runEngine(c.args);
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(res.status, c.status) << joined;
        EXPECT_EQ(res.out, c.output) << joined;
    }
    // Errors of the option library end the same way, with its own message.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"-M", model, "-S", out, "-S", out}, {"--bogus"}, {"-M", model, "-S", out, "extra"},
          {"-M"}}) {
        // Covers a repeated -S, an unknown option, a stray positional argument and a missing
        // value.
        auto res = zqtest::runEngine(bad);
        EXPECT_EQ(res.status, 255);
        EXPECT_FALSE(res.out.empty());
    }
    // A job that fails before the export leaves an existing output untouched.
    zqtest::writeFile(out, "keep");
    zqtest::runEngine({"-C", cfg, "-M", "file:" + dir.file("none.stl"), "-S", out});
    EXPECT_EQ(zqtest::readFile(out), "keep");
    // A valid abbreviation of a long option is accepted.
    auto abbr = zqtest::runEngine({"--conf", cfg, "--mod", model, "--sv", out});
    EXPECT_EQ(abbr.status, 0) << abbr.out;
}

TEST(SlicerE2E, StagesWithoutWorkKeepTheirLines)
{
    TempDir dir;
    // 20 stack layers of 0.1 mm, each a 5 mm square; the 2 mm top gives 11 layers.
    std::vector<zqtest::SlcLayerIn> layers(20, {zqtest::slcSquare(0, 0, 5)});
    zqtest::writeFile(dir.file("s.slc"), zqtest::slcBytes(layers, 0, 0.1f));
    auto r = zqtest::runEngine({"-C", writeConfig(dir, configWithoutRaft()), "-M", "file:" + dir.file("s.slc") + "*format:slc",
                                "-S", dir.file("o.svg")});
    ASSERT_EQ(r.status, 0) << r.out;
    // Only SLC input: the slice stage has no weight, its only progress line
    // repeats the value reached after loading (10 / 41).
    auto at = [&](const std::string& line) {
        // Gives lines.size() when the line is missing; the next assertion then stops the test.
        return size_t(std::find(r.lines.begin(), r.lines.end(), line) - r.lines.begin());
    };
    const size_t s = at("slice start!");
    ASSERT_LT(s + 2, r.lines.size());
    EXPECT_EQ(r.lines[s + 1], "progress: 0.243902");
    EXPECT_EQ(r.lines[s - 2], "progress: 0.243902");
    EXPECT_EQ(r.lines[s + 2].rfind("slice finished! ", 0), 0u);
    EXPECT_EQ(r.lines.back().rfind("export finished! ", 0), 0u);
    EXPECT_NEAR(progressValues(r).back(), 1.0, 1e-5);
    auto doc = zqtest::parseSvg(zqtest::readFile(dir.file("o.svg")));
    // Every layer cuts the same 5 x 5 = 25 mm² square.
    EXPECT_EQ(doc.layerCount, 11);
    for (const auto& L : doc.layers) EXPECT_NEAR(L.area * 100, 25, 0.01);
}
