// The ".svgx" reader on containers written in the tests and on the layer
// documents of the real slicer, and the preview model's volume, box,
// triangulation and time estimates.

#include <QDomDocument>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "GluPoly2Tri.h"
#include "GraphDefs.h"
#include "PrintFileTestKit.h"
#include "SvgModel.h"
#include "SvgxFiles.h"
#include "SvgxParser.h"

using graph::SvgModel;
using graph::SvgParser;
using graph::svg_file_t;
using graph::svg_part_t;

namespace {

// One 10 by 10 outline shared by every generated group; the success checks in
// ContainersAndDocuments expect its four points in each layer's single part.
const std::string kSquare = svgxfiles::square(0, 0, 10, 10);

// Builds a layer document with `groups` groups while declaring `declared` layers, so the two can
// disagree on purpose; group i states area 1 + i. Only the count and the ramp are set in the print
// parameters, so every success case expects the same height, attach layer and times. The case
// passing -1 as the ramp still expects 8 back.
std::string stackOf(int groups, int declared, int buildInLayer = 8)
{
    svgxfiles::Params p;
    p.layerCount = declared;
    p.buildInLayer = buildInLayer;
    std::string body;
    for (int i = 0; i < groups; ++i) body += svgxfiles::group(i, 1.0 + i, {kSquare});
    return svgxfiles::document(svgxfiles::printParams(p), body);
}

// Replaces only the first match of `from`; `from` must occur, since std::string::replace throws
// std::out_of_range when find yields npos.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    return s.replace(s.find(from), from.size(), to);
}

// Writes `position` little-endian into bytes 24 to 27, the last field of the 28-byte header (27
// bytes fail as too short, 28 as header only). For 0x80000010u the bytes are 10 00 00 80, and the
// set top bit makes the value negative as a signed 32-bit number.
std::string withPosition(std::string bytes, uint32_t position)
{
    for (int i = 0; i < 4; ++i) bytes[size_t(24 + i)] = char((position >> (8 * i)) & 0xFF);
    return bytes;
}

// Shoelace area of the ring [begin, end), closing from the last point back to begin; positive when
// counterclockwise. For (0,0), (10,0), (10,10), (0,10) the terms are 0, 100, 100, 0, giving 200 /
// 2 = 100. An empty range gives 0.
double ringArea(const std::vector<graph::svg_point_t>& pts, int begin, int end)
{
    double a = 0;
    for (int k = begin; k < end; ++k) {
        const auto& p = pts[size_t(k)];
        const auto& q = pts[size_t(k + 1 < end ? k + 1 : begin)];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a / 2;
}

// Signed area of all contours of a part: holes run the other way round.
double contourArea(const svg_part_t& part)
{
    double a = 0;
    int begin = 0;
    // contourEnds holds exclusive end indices, each contour starting where the previous one ended:
    // ends {3, 6} give rings [0, 3) and [3, 6).
    for (int end : part.contourEnds) {
        a += ringArea(part.points, begin, end);
        begin = end;
    }
    return a;
}

// Sums the absolute areas of the part's triangles, so triangle winding does not matter; it equals
// the contour area only when the triangles cover the filled region once, without overlap.
double triangleArea(const svg_part_t& part, const SvgModel::PartIndex& index)
{
    // A copy, since the index is const and convertIndex rewrites its first argument; after the
    // call the list is read as plain index triples.
    std::vector<int> tris = index.triangles;
    zqmesh::GluPoly2Tri::convertIndex(tris, index.fans, index.strips);
    double a = 0;
    // t + 2 < size stops before a trailing incomplete triple.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const auto& p = part.points[size_t(tris[t])];
        const auto& q = part.points[size_t(tris[t + 1])];
        const auto& r = part.points[size_t(tris[t + 2])];
        a += std::fabs((double(q.x) - p.x) * (double(r.y) - p.y) - (double(r.x) - p.x) * (double(q.y) - p.y)) / 2;
    }
    return a;
}

} // namespace

// Each case is written to the same scratch path and parsed with no progress callback. It is either
// rejected with -1 or read with its expected layer count and ramp; everything else checked on
// success is common to all generated documents.
TEST(SvgxReader, ContainersAndDocuments)
{
    printfiles::ScratchDir dir;
    // Three declared and present layers behind a 500-byte and a 77-byte preview; the truncation
    // and position cases start from these bytes.
    const std::string good = svgxfiles::container(stackOf(3, 3), std::string(500, 'p'), std::string(77, 'q'));
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        size_t layers; // read layers on success
        // Expected ramp length on success.
        int buildInLayer;
    };
    // Groups beyond the declared count are left unread. Fewer groups than declared, a count that
    // is negative, not a number or INT_MAX, an unclosed or misordered block, and a missing
    // background group all fail. A position pointing into the preview bytes still reads all three
    // layers.
    const Case cases[] = {
        {"header and two previews", good, 0, 3, 8},
        {"no previews", svgxfiles::container(stackOf(3, 3, 5)), 0, 3, 5},
        {"lower-case magic", svgxfiles::container(stackOf(3, 3), "", "", "dlp-II 1.1\n"), -1, 0, 0},
        {"no ramp attribute", svgxfiles::container(stackOf(2, 2, -1)), 0, 2, 8},
        {"fewer groups than counted", svgxfiles::container(stackOf(2, 3)), -1, 0, 0},
        {"extra groups ignored", svgxfiles::container(stackOf(5, 2)), 0, 2, 8},
        {"no layers", svgxfiles::container(stackOf(0, 0)), 0, 0, 8},
        {"shorter than the header", good.substr(0, 27), -1, 0, 0},
        {"header only", good.substr(0, 28), -1, 0, 0},
        {"negative document position", withPosition(good, 0x80000010u), -1, 0, 0},
        {"document position past the end", withPosition(good, uint32_t(good.size() + 10)), -1, 0, 0},
        {"position in the previews", withPosition(good, 40), 0, 3, 8},
        {"negative count", svgxfiles::container(stackOf(2, -1)), -1, 0, 0},
        {"largest count", svgxfiles::container(stackOf(2, 2147483647)), -1, 0, 0},
        {"count that is no number", svgxfiles::container(replaced(stackOf(2, 2), "layercount=\"2\"", "layercount=\"x\"")),
         -1, 0, 0},
        {"unclosed group", svgxfiles::container(stackOf(2, 2).substr(0, stackOf(2, 2).rfind("</g>"))), -1, 0, 0},
        {"unclosed parameters",
         svgxfiles::container(svgxfiles::printParams({}).substr(0, svgxfiles::printParams({}).find("</printparams>"))), -1,
         0, 0},
        {"end before start", svgxfiles::container("</printparams>\n" + stackOf(1, 1)), -1, 0, 0},
        {"no projection times",
         svgxfiles::container(svgxfiles::document(
             "<printparams layerheight=\"0.1\" layercount=\"0\">\n</printparams>\n", "")),
         -1, 0, 0},
        {"no background group", svgxfiles::container(svgxfiles::printParams({})), -1, 0, 0},
        {"broken XML in a group",
         svgxfiles::container(svgxfiles::document(svgxfiles::printParams({1.0, 1}), "<g id=\"layer-0\" area=\"1\">\n<path d=\"M 1 1\">\n</g>\n")),
         -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the previous case's file.
        const std::string path = dir.write("case.svgx", c.bytes);
        svg_file_t file;
        EXPECT_EQ(SvgParser::parseSvgx(path, file, nullptr, nullptr), c.result);
        if (c.result != 0) {
            // A false count never sizes the list ahead of the groups read.
            EXPECT_LE(file.layers.capacity(), 16u);
            continue;
        }
        ASSERT_EQ(file.layers.size(), c.layers);
        EXPECT_EQ(file.buildInLayer, c.buildInLayer);
        EXPECT_FLOAT_EQ(file.layerHeight, 0.1f);
        EXPECT_EQ(file.attachLayer, 3);
        EXPECT_FLOAT_EQ(file.attachTime, 40.0f);
        EXPECT_FLOAT_EQ(file.baseTime, 8.0f);
        for (size_t i = 0; i < file.layers.size(); ++i) {
            // stackOf gave group i the area 1 + i, so layer order follows group order.
            EXPECT_FLOAT_EQ(file.layers[i].area, 1.0f + float(i));
            ASSERT_EQ(file.layers[i].parts.size(), 1u);
            EXPECT_EQ(file.layers[i].parts[0].points.size(), 4u);
        }
    }
    svg_file_t file;
    // A file that does not exist fails the same way as a malformed one.
    EXPECT_EQ(SvgParser::parseSvgx(dir.file("missing.svgx"), file, nullptr, nullptr), -1);
}

TEST(SvgxReader, ProgressOverTheLayers)
{
    printfiles::ScratchDir dir;
    const std::string path = dir.write("p.svgx", svgxfiles::container(stackOf(7, 7)));
    std::vector<int> seen;
    svg_file_t file;
    ASSERT_EQ(SvgParser::parseSvgx(
                  path, file, [](int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); },
                  &seen),
              0);
    std::vector<int> expected;
    // The callback gets a percentage and the user pointer. With seven layers it is called once per
    // layer with i * 60 / 7 in integer division: 0, 8, 17, 25, 34, 42, 51, never reaching 60.
    for (int i = 0; i < 7; ++i) expected.push_back(i * 60 / 7);
    EXPECT_EQ(seen, expected);
}

TEST(SvgxReader, PathData)
{
    struct Case {
        const char* d;
        std::vector<std::pair<float, float>> points;
        std::vector<int> ends;
    };
    // readPart returns the number of points. Z ends a contour without repeating its first point,
    // commas and any whitespace separate numbers, and a missing y reads as 0 (the "M 5" case).
    // Empty data still records one contour end of 0.
    const Case cases[] = {
        {"M 0 0 L 10 0 L 10 10 Z M 2 2 L 4 2 L 4 4 Z", {{0, 0}, {10, 0}, {10, 10}, {2, 2}, {4, 2}, {4, 4}}, {3, 6}},
        {"M 0,0 L 10,0", {{0, 0}, {10, 0}}, {2}},
        {"M0,0L10,0", {{0, 0}, {10, 0}}, {2}},
        {"M -1.5\t2.25 L .5 -3 Z", {{-1.5f, 2.25f}, {0.5f, -3}}, {2}},
        {"M 1\n2 L 3\r\n4", {{1, 2}, {3, 4}}, {2}},
        {"", {}, {0}},
        {"M Z M", {}, {0}},
        {"M 5 L 6 7", {{5, 0}, {6, 7}}, {2}},
        {"M -1e999 5", {{0, 0}, {999, 5}}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        svg_part_t part;
        EXPECT_EQ(SvgParser::readPart(c.d, part), int(c.points.size()));
        std::vector<std::pair<float, float>> got;
        for (const auto& p : part.points) got.emplace_back(p.x, p.y);
        EXPECT_EQ(got, c.points);
        EXPECT_EQ(part.contourEnds, c.ends);
    }
    // v starts at 1, so the "nan" case shows readCoord writes 0 even when it consumes nothing;
    // each call returns the text just after the number it read.
    float v = 1;
    EXPECT_STREQ(SvgParser::readCoord("12.5abc", v), "abc");
    EXPECT_EQ(v, 12.5f);
    EXPECT_STREQ(SvgParser::readCoord("-.25 3", v), " 3");
    EXPECT_EQ(v, -0.25f);
    EXPECT_STREQ(SvgParser::readCoord("nan", v), "nan");
    EXPECT_EQ(v, 0.0f);
}

// getXml reads the next block from a "<g" start to its "</g>" and parses it into the document. The
// leading text and the indented " <g indented>" line are passed over, and the bare ampersand in
// the attribute still reads back as "x & y".
TEST(SvgxReader, ElementBlocksOneAtATime)
{
    printfiles::ScratchDir dir;
    const std::string path =
        dir.write("blocks.xml", "skipped\n <g indented>\n<g id=\"a\" note=\"x & y\">\n<path d=\"M 1 1\"/>\n</g>\n"
                                "<g id=\"b\">\n</g>\n<g id=\"c\">\n");
    // The same open QFile is passed to each call, so every call resumes where the previous block
    // ended.
    QFile in(QString::fromStdString(path));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(SvgParser::getXml(in, doc, "<g", "</g>"));
    EXPECT_EQ(doc.documentElement().attribute("id"), "a");
    EXPECT_EQ(doc.documentElement().attribute("note"), "x & y");
    EXPECT_EQ(doc.elementsByTagName("path").count(), 1);
    ASSERT_TRUE(SvgParser::getXml(in, doc, "<g", "</g>"));
    EXPECT_EQ(doc.documentElement().attribute("id"), "b");
    // The last block is never closed.
    EXPECT_FALSE(SvgParser::getXml(in, doc, "<g", "</g>"));
}

TEST(SvgxModel, VolumeBoxAndTriangles)
{
    // Two layers: a 10 mm square with a 4 mm square hole, then two separate
    // squares in one path (both outlines the same way round).
    svg_file_t file;
    file.layerHeight = 0.2f;
    file.layers.resize(2);
    // Areas are given in cm²: 84 mm² is 0.84, and two 2 by 2 squares make 8 mm², 0.08.
    file.layers[0].area = 0.84f;
    SvgParser::readPart((svgxfiles::square(-5, -5, 5, 5) + svgxfiles::square(-2, -2, 2, 2, true)).c_str(),
                        file.layers[0].parts.emplace_back());
    file.layers[1].area = 0.08f;
    SvgParser::readPart((svgxfiles::square(-9, 1, -7, 3) + svgxfiles::square(6, -8, 8, -6)).c_str(),
                        file.layers[1].parts.emplace_back());
    SvgModel model("two.svgx", file);
    // The model takes the layers out of the file, leaving file.layers empty.
    EXPECT_TRUE(file.layers.empty());
    EXPECT_EQ(model.fileName(), "two.svgx");
    EXPECT_EQ(model.layerCount(), 2u);
    // currentLayer starts at the layer count, 2 here.
    EXPECT_EQ(model.currentLayer(), 2u);
    // Height in mm times 0.1 gives cm, times the summed cm² areas: 0.02 × 0.92 = 0.0184 cm³.
    EXPECT_FLOAT_EQ(model.volume(), 0.2f * 0.1f * (0.84f + 0.08f));
    const zqmesh::AABB box = model.aabb();
    EXPECT_EQ(box.min.x, -9.0f);
    EXPECT_EQ(box.min.y, -8.0f);
    EXPECT_EQ(box.max.x, 8.0f);
    EXPECT_EQ(box.max.y, 5.0f);
    // The box takes only x and y from the outlines; z keeps its initial extremes.
    EXPECT_EQ(box.min.z, graph::FLOAT_MAX);
    EXPECT_EQ(box.max.z, graph::FLOAT_MIN);
    // The hole's reversed winding subtracts: 100 − 16 = 84; layer 1's two squares run the same way
    // and add to 8.
    EXPECT_NEAR(contourArea(model.layers()[0].parts[0]), 100.0 - 16.0, 1e-4);
    EXPECT_NEAR(contourArea(model.layers()[1].parts[0]), 8.0, 1e-4);
    // The odd winding rule leaves the hole out whichever way it runs.
    ASSERT_EQ(model.polyIndex().size(), 2u);
    EXPECT_NEAR(triangleArea(model.layers()[0].parts[0], model.polyIndex()[0][0]), 100.0 - 16.0, 1e-4);
    EXPECT_NEAR(triangleArea(model.layers()[1].parts[0], model.polyIndex()[1][0]), 8.0, 1e-4);
    // clear drops the outlines and the triangle index but keeps the layer count.
    model.clear();
    EXPECT_TRUE(model.layers().empty());
    EXPECT_TRUE(model.polyIndex().empty());
    EXPECT_EQ(model.layerCount(), 2u);
}

TEST(SvgxModel, PrintTimeEstimates)
{
    // Layers stay empty: the estimates depend only on the count, the attach and ramp lengths, the
    // two times and the layer height.
    const auto makeModel = [](int layers, int attach, int ramp, float attachTime, float baseTime, float height) {
        svg_file_t file;
        file.layerHeight = height;
        file.attachLayer = attach;
        file.buildInLayer = ramp;
        file.attachTime = attachTime;
        file.baseTime = baseTime;
        file.layers.resize(size_t(layers));
        return std::make_unique<SvgModel>("t.svgx", file);
    };
    const auto kind = [](int k) { return static_cast<graph::PrinterType>(k); };
    // 100 layers, 5 attach layers at 40 s, a ramp of 8 down to 8 s: the ramp
    // adds step 4 × (8 + 1) × 8 / 2 over the base time.
    const float rampSeconds = 4.0f * 9.0f * 8.0f * 0.5f;
    // Per-layer seconds times 100 layers, plus 5 × 40 attach, the 144 s ramp, 95 layers at 8 s and
    // 59 s: 650 + 200 + 144 + 760 + 59 = 1813 s, divided by 60 for minutes. The slow figure has
    // 1070 in place of 650, 2233 s in all.
    const float fast = (6.5f * 100 + 5 * 40 + rampSeconds + 8 * 95 + 59) / 60;
    const float slow = (10.7f * 100 + 5 * 40 + rampSeconds + 8 * 95 + 59) / 60;
    auto model = makeModel(100, 5, 8, 40, 8, 0.1f);
    // Kinds 1 to 3 use 6.5 s per layer; kinds 4 and 0 use 10.7 s.
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(1)), 1813.0f / 60.0f);
    EXPECT_FLOAT_EQ(fast, 1813.0f / 60.0f);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(1)), fast);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(2)), fast);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(3)), fast);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(4)), slow);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(0)), slow);
    // The float overload takes the per-layer seconds directly; the kind(0) call after it shows it
    // has no effect on later estimates by kind.
    EXPECT_FLOAT_EQ(model->getTimeConsume(6.5f), fast);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(0)), slow);

    // The slow printer's motion per layer follows from the layer height.
    const float motor = std::max(0.0f, (19.9f * 1000 - 450.00003f - 3033.3333f - 1500 - 3033.3333f) / 10000) +
                        9.987861f + 0.46666667f + 0.9997982f;
    EXPECT_NEAR(model->getLayerMotorTime(), motor, 1e-4);
    // The ramp term 9 × (32 / 8) × 8 × 0.5 is 144 s, the same as rampSeconds, and 87 × 8 + 8 × 8
    // covers the 95 base layers at 8 s; each of the 100 layers adds the motor time plus 3 s.
    const float tolvane = (5 * 40 + (motor + 3) * 100 + 87 * 8 + 9 * (32.0f / 8) * 8 * 0.5f + 8 * 8 + 59) / 60;
    EXPECT_NEAR(model->getTimeConsumeTolvaneMax(), tolvane, 1e-3);
    // Asked on one model in turn, each estimate stays in minutes.
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(1)), fast);
    EXPECT_NEAR(model->getTimeConsumeTolvaneMax(), tolvane, 1e-3);
    EXPECT_FLOAT_EQ(model->getTimeConsume(kind(4)), slow);
    // A fresh model asked for getTimeConsumeTolvaneMax first gives the same figures, so neither
    // estimate depends on call order.
    auto fresh = makeModel(100, 5, 8, 40, 8, 0.1f);
    EXPECT_NEAR(fresh->getTimeConsumeTolvaneMax(), tolvane, 1e-3);
    EXPECT_FLOAT_EQ(fresh->getTimeConsume(kind(1)), fast);

    // No ramp layers: straight from the attach time to the base time.
    auto noRamp = makeModel(100, 5, 0, 40, 8, 0.1f);
    // 650 + 200 + 760 + 59 = 1669 s, with no ramp term.
    EXPECT_FLOAT_EQ(noRamp->getTimeConsume(kind(1)), (6.5f * 100 + 5 * 40 + 8 * 95 + 59) / 60);
    // With a ramp of 0, getTimeConsumeTolvaneMax is only checked to be finite.
    EXPECT_TRUE(std::isfinite(noRamp->getTimeConsumeTolvaneMax()));
    // No more layers than attach layers: every layer takes the attach time.
    auto shallow = makeModel(3, 5, 8, 40, 8, 0.1f);
    // Three layers, fewer than the five attach layers: 19.5 + 120 + 59 = 198.5 s, with no base or
    // ramp layers.
    EXPECT_FLOAT_EQ(shallow->getTimeConsume(kind(1)), (6.5f * 3 + 3 * 40 + 59) / 60);
    EXPECT_NEAR(shallow->getTimeConsumeTolvaneMax(), (3 * 40 + (motor + 3) * 3 + 59) / 60, 1e-3);
    // A tall layer leaves only the fixed motion.
    auto tall = makeModel(1, 0, 8, 40, 8, 25.0f);
    // At 25 mm the first motor term is negative and clamped to 0, leaving only the three fixed
    // terms.
    EXPECT_NEAR(tall->getLayerMotorTime(), 9.987861f + 0.46666667f + 0.9997982f, 1e-5);
}
