// The engine program slices generated meshes; its layer SVG is converted and
// the sliced-layer file read back with the mesh library's reader and codec.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigParser.h"
#include "DiskFile.h"
#include "EngineTestKit.h"
#include "ProgramRun.h"
#include "TestMeshes.h"
#include "ZQConverter.h"

using engine::ZQConverter;
using namespace enginetest;

namespace {

// The engine's log (standard output and error) comes back in `out`.
testkit::ProgramRun runEngine(const std::vector<std::string>& args)
{
    // The third argument asks for the program's log back in `out`, which `slice` prints when the
    // run fails.
    return testkit::runProgram(ZQSLICER_DLP, args, true);
}

// Starts from the parser's defaults and then fixes the values the checks below rely on. These are
// 0.1 mm layers, no raft, 3 attach layers at 40 s, 4 ramp layers and an 8 s base time.
zqslicer::slicer_config_t config(const std::string& colour)
{
    zqslicer::slicer_config_t c;
    zqslicer::ConfigParser::set_default(c);
    c.raft.enable = false;
    c.layerHeight = 0.1f;
    c.printParam.attachLayer = 3;
    c.printParam.gradualTimeLayer = 4;
    c.printParam.attachTime = 40;
    c.printParam.baseTime = 8;
    c.printParam.color = colour;
    return c;
}

// Slices the mesh with the engine into `<name>.svg` in the folder.
QString slice(const QTemporaryDir& dir, const std::string& name, const testkit::IndexedMesh& mesh,
              const std::string& colour = "white")
{
    // The STL, config and SVG are all named after `name` in the same folder, so each solid of a
    // test needs a distinct name.
    const std::string stl = dir.filePath(qs(name + ".stl")).toStdString();
    const std::string cfg = dir.filePath(qs(name + ".cfg")).toStdString();
    const QString svg = dir.filePath(qs(name + ".svg"));
    // An empty path on any failure makes the caller's ASSERT_FALSE(svg.isEmpty()) end that case.
    if (!testkit::writeBinaryStl(stl, mesh))
        return QString();
    zqslicer::ConfigParser().save(std::make_shared<zqslicer::DiskFile>(cfg), config(colour));
    // The mesh is passed with a `file:` prefix, and the SVG path goes after -S.
    const testkit::ProgramRun r = runEngine({"-C", cfg, "-M", "file:" + stl, "-S", svg.toStdString()});
    EXPECT_EQ(r.status, 0) << r.out;
    return r.status == 0 ? svg : QString();
}

struct SvgLayerInfo {
    double area = 0;      // mm2
    double perimeter = 0; // mm
};

// Scans each `<g id="layer-` opening tag up to its `>`. The area attribute is multiplied by 100
// and the perimeter by 10 to get mm² and mm, so area="2.8" reads as 280 mm², the 20 by 14 mm cube.
// Stepping `pos` by one makes the next search pass the tag just read.
std::vector<SvgLayerInfo> svgLayers(const std::string& text)
{
    std::vector<SvgLayerInfo> out;
    size_t pos = 0;
    while ((pos = text.find("<g id=\"layer-", pos)) != std::string::npos) {
        const std::string tag = text.substr(pos, text.find('>', pos) - pos);
        SvgLayerInfo info;
        info.area = std::atof(tag.c_str() + tag.find("area=\"") + 6) * 100.0;
        info.perimeter = std::atof(tag.c_str() + tag.find("perimeter=\"") + 11) * 10.0;
        out.push_back(info);
        ++pos;
    }
    return out;
}

// Layers 0 to 2 take the 40 s attach time. Layers 3 to 6 step down by a fifth of the 32 s gap:
// 33.6, 27.2, 20.8 and 14.4. So the ramp ends one step short of 8 s, and from layer 7 on every
// layer takes 8 s.
float expectedExposure(unsigned j)
{
    if (j < 3)
        return 40.0f;
    if (j < 7)
        return 40.0f + float(j - 3 + 1) * (8.0f - 40.0f) / 5.0f;
    return 8.0f;
}

} // namespace

TEST(ConverterE2E, SlicedSolidsReadBackWithTheirAreas)
{
    QTemporaryDir dir;
    struct Solid {
        const char* name;
        testkit::IndexedMesh mesh;
        const char* colour;
    };
    const Solid solids[] = {
        {"cube", testkit::box({-10, -7, 0}, {10, 7, 6}), "white"},
        {"redcube", testkit::box({-10, -7, 0}, {10, 7, 3}), "red"},
        {"cylinder", testkit::cylinder(5, -3, 0, 8, 5, 48), "white"},
        {"sphere", testkit::uvSphere({-4, 6, 9}, 9, 96, 48), "white"},
    };
    // 10 pixels per mm on a landscape machine: drawn without turning.
    const auto req = request(640, 360, 64.0f, 36.0f, 120.0f, 68.0f, 150.0f);
    // The side of one pixel in mm at 10 pixels per mm, so pixel * pixel is the 0.01 mm² area of
    // one pixel.
    const double pixel = 0.1;
    for (const auto& s : solids) {
        SCOPED_TRACE(s.name);
        const QString svg = slice(dir, s.name, s.mesh, s.colour);
        ASSERT_FALSE(svg.isEmpty());
        const std::vector<SvgLayerInfo> layers = svgLayers(readBytes(svg));
        ASSERT_FALSE(layers.empty());

        const QString out = dir.filePath(qs(std::string(s.name) + ".zlg"));
        // No stop control and no progress callback here, so nothing can stop the conversion.
        ZQConverter converter(nullptr, nullptr, nullptr, 60, 100);
        ASSERT_EQ(converter.convertGcode(out, svg, req, "", ""), 0);
        zqmesh::ZlgData data;
        ASSERT_EQ(zqmesh::ZlgParser::loadZlg(out.toStdString(), data), 0);

        // Attach count, exposures and layer height come from the engine config. Resolution,
        // projection size and build height come from the request.
        const zqmesh::ZlgHeader& h = data.header;
        ASSERT_EQ(h.layerCount, int(layers.size()));
        EXPECT_EQ(h.attachLayerCount, 3u);
        EXPECT_EQ(h.resolutionX, 640u);
        EXPECT_EQ(h.resolutionY, 360u);
        EXPECT_FLOAT_EQ(h.layerHeight, 0.1f);
        EXPECT_FLOAT_EQ(h.baseExposure, 8.0f);
        EXPECT_FLOAT_EQ(h.attachExposure, 40.0f);
        EXPECT_FLOAT_EQ(h.projectionX, 64.0f);
        EXPECT_FLOAT_EQ(h.projectionY, 36.0f);
        EXPECT_FLOAT_EQ(h.buildHeight, 150.0f);
        ASSERT_EQ(data.layers.size(), layers.size());

        // A fixed time of about 8.08 s, added to every layer's exposure to give the expected print
        // time.
        const float motion = ((5.0f - 0.1f) / 150.0f + 5.0f / 65.0f) * 60.0f + 1.5f;
        float time = 0;
        double full = 0;
        for (size_t j = 0; j < layers.size(); ++j) {
            // The first layer sits at 0.1 mm, not at 0.
            EXPECT_FLOAT_EQ(data.layers[j].z, float(j + 1) * 0.1f);
            EXPECT_NEAR(data.layers[j].exposure, expectedExposure(unsigned(j)), 1e-5);
            time = time + expectedExposure(unsigned(j)) + motion;
        }
        // For the 60-layer cube the expected total is 120 + 96 + 53 × 8 + 60 × 8.075, about 1124.5
        // s, and the header's time must fall within 1 s of it.
        EXPECT_NEAR(double(h.printTime), double(time), 1.0);

        // Full coverage is the fill colour's grey as the codec keeps it.
        for (size_t j = 0; j < layers.size(); ++j) {
            const auto pixels = decodeLayer(data, j);
            for (uint8_t v : pixels) full = std::max(full, double(v));
        }
        // `full` is the brightest grey anywhere in the file. A white fill keeps 255 and the red
        // fill comes back as 86.
        EXPECT_EQ(full, std::string(s.colour) == "white" ? 255.0 : 86.0);
        const bool white = std::string(s.colour) == "white";
        double worst = 0;
        for (size_t j = 0; j < layers.size(); ++j) {
            const auto pixels = decodeLayer(data, j);
            // Pixels at least half lit, within half a pixel along the outline.
            const double lit = litCount(pixels, full / 2) * pixel * pixel;
            // The allowed error is half a pixel along the whole outline plus one pixel's area. The
            // cube's 280 mm² layer with a 68 mm outline may be off by 3.41 mm².
            EXPECT_NEAR(lit, layers[j].area, 0.5 * layers[j].perimeter * pixel + 0.01) << "layer " << j;
            // White layers keep their anti-aliased edges through the codec, so
            // their grey sum is far closer. (A dim fill loses up to 2 grey
            // levels of 87 where the codec merges near values into runs.)
            const double grey = litPixels(pixels, full) * pixel * pixel;
            // The error is measured in outline widths of one pixel. Red layers and layers without
            // an outline are left out, the latter so there is no division by zero.
            if (white && layers[j].perimeter > 0)
                worst = std::max(worst, std::abs(grey - layers[j].area) / (layers[j].perimeter * pixel));
        }
        // Every white layer's grey area must lie within a tenth of that strip; for the cube that
        // is 0.68 mm².
        EXPECT_LT(worst, 0.1);
    }
}

TEST(ConverterE2E, PortraitImageIsTurned)
{
    QTemporaryDir dir;
    // An off-centre block: x 5..15 mm, y -3..3 mm.
    const QString svg = slice(dir, "block", testkit::box({5, -3, 0}, {15, 3, 1}));
    ASSERT_FALSE(svg.isEmpty());
    struct Case {
        const char* name;
        int w, h;
        float px, py;
        int x0, x1, y0, y1;
    };
    // 10 pixels per mm; turned, (x, y) lands at (W/2 - 10 y, H/2 + 10 x).
    const Case cases[] = {
        {"landscape image", 640, 360, 64, 36, 320 + 50, 320 + 150 - 1, 180 - 30, 180 + 30 - 1},
        {"portrait image", 360, 640, 36, 64, 180 - 30, 180 + 30 - 1, 320 + 50, 320 + 150 - 1},
    };
    // Both cases use the same SVG. Only the image shape and projection size swap, so any
    // difference in the lit box comes from the turn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = dir.filePath(qs(std::string(c.name) + ".zlg"));
        ZQConverter converter(nullptr, nullptr, nullptr, 60, 100);
        ASSERT_EQ(converter.convertGcode(out, svg, request(c.w, c.h, c.px, c.py, 192, 120), "", ""), 0);
        zqmesh::ZlgData data;
        ASSERT_EQ(zqmesh::ZlgParser::loadZlg(out.toStdString(), data), 0);
        ASSERT_EQ(data.layers.size(), 10u);
        for (size_t j = 0; j < data.layers.size(); ++j) {
            const auto pixels = decodeLayer(data, j);
            const PixelBox b = litBox(pixels, c.w);
            EXPECT_EQ(b.x0, c.x0);
            EXPECT_EQ(b.x1, c.x1);
            EXPECT_EQ(b.y0, c.y0);
            EXPECT_EQ(b.y1, c.y1);
            // A 10 by 6 mm block at 10 pixels per mm is 6000 full pixels, and the grey sum may
            // differ by 16.
            EXPECT_NEAR(litPixels(pixels, 255), 100 * 60, 0.5 * 320 * 0.1);
        }
    }
}

TEST(ConverterE2E, ContainerStopsFailuresAndThreads)
{
    QTemporaryDir dir;
    const QString svg = slice(dir, "sphere", testkit::uvSphere({0, 0, 6}, 6, 64, 32));
    ASSERT_FALSE(svg.isEmpty());
    const std::string svgBytes = readBytes(svg);
    const auto req = request(640, 360, 64.0f, 36.0f, 120.0f, 68.0f, 150.0f);

    // The container holds the engine's SVG byte for byte.
    const QString svgx = dir.filePath("sphere.svgx");
    // Written to a .svgx path, the output is a container rather than a sliced-layer file.
    ASSERT_EQ(ZQConverter(nullptr, nullptr, nullptr, 99, 100).convertGcode(svgx, svg, req, "", ""), 0);
    const std::string container = readBytes(svgx);
    // The little-endian word at 24 holds 28, which is where the SVG bytes start in the container.
    EXPECT_EQ(wordAt(container, 24), 28u);
    EXPECT_TRUE(container.substr(28) == svgBytes);

    // A stop half-way gives 1 and no file.
    struct Stopper {
        engine::RunControl run;
        // The converter calls this with the percent reached and the user pointer. From 30 on it
        // asks the run control to stop, which the converter must then notice.
        static void callback(int percent, void* user)
        {
            if (percent >= 30)
                static_cast<Stopper*>(user)->run.terminal();
        }
    } stopper;
    const QString stopped = dir.filePath("stopped.zlg");
    ZQConverter halting(&stopper.run, &Stopper::callback, &stopper, 0, 100);
    EXPECT_EQ(halting.convertGcode(stopped, svg, req, "", ""), 1);
    EXPECT_FALSE(QFile::exists(stopped));

    // The document cut in the middle of a layer gives 2 and no file.
    const QString cut = dir.filePath("cut.svg");
    // The cut falls 20 bytes into the first path tag past the document's midpoint, so the last
    // layer read is unfinished.
    const size_t half = svgBytes.find("<path", svgBytes.size() / 2) + 20;
    writeBytes(cut, svgBytes.substr(0, half));
    const QString broken = dir.filePath("broken.zlg");
    EXPECT_EQ(ZQConverter(nullptr, nullptr, nullptr, 60, 100).convertGcode(broken, cut, req, "", ""), 2);
    EXPECT_FALSE(QFile::exists(broken));

    // Any number of drawing threads writes the same file.
    std::string first;
    // The output must not depend on how layers are shared among threads, so each count is compared
    // byte for byte with the single-thread file.
    for (int threads : {1, 2, 5}) {
        const QString out = dir.filePath(qs("t" + std::to_string(threads) + ".zlg"));
        ZQConverter converter(nullptr, nullptr, nullptr, 60, 100);
        converter.setThreadCount(threads);
        ASSERT_EQ(converter.convertGcode(out, svg, req, "", ""), 0);
        const std::string bytes = readBytes(out);
        if (first.empty())
            first = bytes;
        EXPECT_TRUE(bytes == first) << threads << " threads";
    }
    EXPECT_GT(first.size(), 280u + 120u * 36u);
}
