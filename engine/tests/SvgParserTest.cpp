/*
 * Tests the block-wise SVG layer reader against generated documents. It checks that print
 * parameters are parsed and that every layer group comes back wrapped as a standalone SVG document
 * at many block sizes. Expected results are built independently, by plain string search for layers
 * and by changing a default DlpPrintParam for parameters, then compared field by field. Each case
 * writes its bytes through ParserFile, whose temporary folder lives as long as the object.
 * Degenerate and truncated documents, a missing file, the low-level read and search helpers,
 * splitString and XmlParser are covered too.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestKit.h"
#include "SvgParser.h"
#include "Utils.h"
#include "XmlParser.h"

using engine::DlpPrintParam;
using engine::SvgParser;
using namespace enginetest;

namespace {

// The layer groups of a document found by plain string search, as
// standalone documents: what the block reader must return.
std::vector<std::string> expectedLayers(const std::string& doc)
{
    std::vector<std::string> out;
    // Searching from the end of the parameter element skips anything inside it; if
    // "</printparams>" is absent, pos is npos, every find from there fails and the result is
    // empty.
    size_t pos = doc.find("</printparams>");
    for (;;) {
        size_t b = doc.find("<g ", pos);
        if (b == std::string::npos)
            break;
        size_t e = doc.find("</g>", b);
        // A group with no closing tag runs to the end of the document, the same way the reader
        // returns a group cut off by the end of the file; e + 4 - b includes the four characters
        // of "</g>".
        std::string group = doc.substr(b, e == std::string::npos ? std::string::npos : e + 4 - b);
        // Past the closing tag, or to the end of the document when there is none, so the next
        // search finds nothing and the loop stops.
        pos = e == std::string::npos ? doc.size() : e + 4;
        // Only groups containing "layer-" count, which drops the background group.
        if (group.find("layer-") != std::string::npos)
            out.push_back(SvgParser::svgFileBegin + group + SvgParser::svgFileEnd);
    }
    return out;
}

std::vector<std::string> allLayers(SvgParser& parser)
{
    std::vector<std::string> out;
    // An empty string from nextLayer marks the end, so the loop collects layers until the first
    // empty one.
    for (std::string layer = parser.nextLayer(); !layer.empty(); layer = parser.nextLayer()) out.push_back(layer);
    return out;
}

// The file lives inside dir and is removed with it, so a ParserFile must outlive every parser that
// reads its path.
struct ParserFile {
    QTemporaryDir dir;
    std::string path;
    explicit ParserFile(const std::string& bytes)
    {
        path = dir.filePath("layers.svg").toStdString();
        writeBytes(qs(path), bytes);
    }
};

} // namespace

TEST(SvgParser, ReadsEveryLayerAtAnyBlockSize)
{
    // Layers of very different lengths, so that tokens fall on every
    // position relative to the block edges.
    std::vector<std::vector<Rect>> layers;
    // 23 layers with k % 5 rectangles each (0 to 4), so some groups are empty. For example, k = 7
    // gives 2 rectangles, the second being {-1.07, -2, 2, 2.7}.
    for (int k = 0; k < 23; ++k) {
        std::vector<Rect> rects;
        for (int r = 0; r < k % 5; ++r) rects.push_back({-1.0 * r - k * 0.01, -2.0, 1.0 + r, 2.0 + k * 0.1});
        layers.push_back(rects);
    }
    DocParams p;
    // The ampersand must survive the parameter parse without breaking it.
    p.material = "Grey & Tough";
    const std::string doc = layerSvg(layers, p);
    const std::vector<std::string> want = expectedLayers(doc);
    ASSERT_EQ(want.size(), layers.size());
    ParserFile file(doc);

    std::vector<unsigned> sizes;
    // Every size from 16 to 90, then larger ones up to 1 << 20 = 1048576 bytes, which holds the
    // whole document in one block.
    for (unsigned b = 16; b <= 90; ++b) sizes.push_back(b);
    for (unsigned b : {127u, 512u, 4048u, 1u << 20}) sizes.push_back(b);
    for (unsigned block : sizes) {
        SCOPED_TRACE("block " + std::to_string(block));
        SvgParser parser(file.path, block);
        EXPECT_TRUE(parser.hasPrintParam());
        // The generated header states the number of layers, 23.
        EXPECT_EQ(parser.printParam().layerCount, layers.size());
        EXPECT_EQ(allLayers(parser), want);
        // Past the end it stays empty.
        EXPECT_EQ(parser.nextLayer(), "");
        EXPECT_EQ(parser.nextLayer(), "");
    }
    // Blocks too small for the tokens are raised to a workable size.
    SvgParser tiny(file.path, 1);
    // Even a requested block size of 1 must return exactly the same layers.
    EXPECT_EQ(allLayers(tiny), want);
}

TEST(SvgParser, PrintParameterCases)
{
    struct Case {
        const char* name;
        std::string printparams; // the element, from "<printparams " through "</printparams>"
        DlpPrintParam want;
    };
    // Starts from a default DlpPrintParam and applies only the change, so each case lists just the
    // fields that differ from the defaults.
    auto with = [](auto change) {
        DlpPrintParam p;
        change(p);
        return p;
    };
    const std::vector<Case> cases = {
        {"all attributes",
         "<printparams materialname=\"a\" layerheight=\"0.05\" volume=\"3\" layercount=\"7\" lightintensity=\"0.8\">\n"
         "<projectiontime attachlayer=\"3\" buildinlayer=\"4\" attachtime=\"40\" basetime=\"8\"/>\n"
         "<projectionadjust x=\"100\" y=\"95\" />\n</printparams>",
         with([](DlpPrintParam& p) {
             p.layerHeight = 0.05f;
             p.layerCount = 7;
             // lightintensity 0.8 is kept as given.
             p.lightIntensity = 0.8f;
             p.attachLayers = 3;
             // buildinlayer is read into rampLayers.
             p.rampLayers = 4;
             p.attachTime = 40;
             p.baseTime = 8;
             // projectionadjust is expected as a fraction of 100: x = 100 gives 1.0 and y = 95
             // gives 0.95.
             p.adjustX = 1.0f;
             p.adjustY = 0.95f;
         })},
        {"ampersand in the material name",
         "<printparams materialname=\"Grey & Black\" layerheight=\"0.1\" layercount=\"2\">\n</printparams>",
         with([](DlpPrintParam& p) { p.layerCount = 2; })},
        {"ramp layers default to 8 when missing",
         "<printparams layercount=\"1\">\n<projectiontime attachlayer=\"2\" attachtime=\"9\" basetime=\"3\"/>\n"
         "</printparams>",
         with([](DlpPrintParam& p) {
             // With no buildinlayer, rampLayers keeps its default.
             p.layerCount = 1;
             p.attachLayers = 2;
             p.attachTime = 9;
             p.baseTime = 3;
         })},
        {"negative light intensity reads as 1",
         "<printparams layercount=\"1\" lightintensity=\"-2\">\n</printparams>",
         with([](DlpPrintParam& p) { p.layerCount = 1; })},
        {"text that is not a number reads as 0",
         "<printparams layerheight=\"thin\" layercount=\"many\" lightintensity=\"nan\">\n"
         "<projectiontime attachlayer=\"-1\" buildinlayer=\"x\" attachtime=\"inf\" basetime=\"1e3\"/>\n"
         "</printparams>",
         with([](DlpPrintParam& p) {
             p.layerHeight = 0;
             p.layerCount = 0;
             p.lightIntensity = 0;
             p.attachLayers = 0;
             // A present but unreadable buildinlayer gives 0, unlike a missing one, which keeps
             // the default.
             p.rampLayers = 0;
             p.attachTime = 0;
             // "1e3" is read as 1000, so exponent notation is accepted, while "inf", "nan", "x",
             // "many" and "-1" all give 0.
             p.baseTime = 1000;
         })},
        {"extra attach times are kept",
         "<printparams layercount=\"1\">\n<projectiontime attachtime1=\"1.5\" attachtime4=\"4\"/>\n</printparams>",
         with([](DlpPrintParam& p) {
             p.layerCount = 1;
             // attachtime1 fills index 0 and attachtime4 fills index 3; the other slots keep their
             // defaults.
             p.attachTimes[0] = 1.5f;
             p.attachTimes[3] = 4.0f;
         })},
        {"missing elements keep the defaults", "<printparams >\n</printparams>", DlpPrintParam()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each element sits between the standard header and a background group followed by a
        // single layer group.
        const std::string doc = std::string(SvgParser::svgFileBegin) + c.printparams +
                                "\n<g id=\"background\">\n</g>\n<g id=\"layer-0\" area=\"0\" perimeter=\"0\">\n</g>\n</svg>\n";
        ParserFile file(doc);
        SvgParser parser(file.path, 64);
        ASSERT_TRUE(parser.hasPrintParam());
        const DlpPrintParam& got = parser.printParam();
        EXPECT_FLOAT_EQ(got.layerHeight, c.want.layerHeight);
        EXPECT_EQ(got.layerCount, c.want.layerCount);
        EXPECT_FLOAT_EQ(got.lightIntensity, c.want.lightIntensity);
        EXPECT_EQ(got.attachLayers, c.want.attachLayers);
        EXPECT_EQ(got.rampLayers, c.want.rampLayers);
        EXPECT_FLOAT_EQ(got.attachTime, c.want.attachTime);
        EXPECT_FLOAT_EQ(got.baseTime, c.want.baseTime);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(got.attachTimes[k], c.want.attachTimes[k]);
        EXPECT_FLOAT_EQ(got.adjustX, c.want.adjustX);
        EXPECT_FLOAT_EQ(got.adjustY, c.want.adjustY);
        // The layers are read from the start after the parameters.
        EXPECT_EQ(allLayers(parser).size(), 1u);
    }
}

TEST(SvgParser, DocumentsWithoutParametersOrLayers)
{
    const std::string head = SvgParser::svgFileBegin;
    struct Case {
        const char* name;
        std::string doc;
        bool params;
        size_t layers;
    };
    const std::vector<Case> cases = {
        {"no printparams", head + "<g id=\"background\">\n</g>\n<g id=\"layer-0\">\n</g>\n</svg>\n", false, 1},
        {"unparsable printparams", head + "<printparams materialname=\"6\" resin\" layercount=\"3\">\n</printparams>\n"
                                          "<g id=\"layer-0\">\n</g>\n</svg>\n", false, 1},
        {"printparams never closed", head + "<printparams layercount=\"3\">\n<g id=\"layer-0\">\n</g>\n", false, 1},
        {"only the background group", head + "<printparams layercount=\"0\">\n</printparams>\n<g id=\"background\">\n</g>\n</svg>\n",
         true, 0},
        {"empty file", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParserFile file(c.doc);
        SvgParser parser(file.path, 32);
        EXPECT_EQ(parser.hasPrintParam(), c.params);
        // parserPrintParam can be called again after construction and reports the same result: 0
        // when parameters were read, -1 otherwise.
        EXPECT_EQ(parser.parserPrintParam(), c.params ? 0 : -1);
        if (!c.params) {
            // On failure the defaults stay: layerCount 0 and rampLayers 8.
            EXPECT_EQ(parser.printParam().layerCount, 0u);
            EXPECT_EQ(parser.printParam().rampLayers, 8u);
        }
        // Layers are still found when the parameters are missing, malformed or never closed.
        EXPECT_EQ(allLayers(parser).size(), c.layers);
        EXPECT_EQ(parser.nextLayer(), "");
    }
}

TEST(SvgParser, GroupCutOffByTheEndOfTheFile)
{
    const std::string doc = std::string(SvgParser::svgFileBegin) +
                            "<printparams layercount=\"2\">\n</printparams>\n<g id=\"layer-0\">\n</g>\n"
                            "<g id=\"layer-1\" area=\"1\">\n<path d=\"M 0 0 L 1 0 1 1";
    // Small blocks near the minimum and one block larger than the whole document.
    for (unsigned block : {16u, 17u, 23u, 4048u}) {
        ParserFile file(doc);
        SvgParser parser(file.path, block);
        ASSERT_EQ(parser.nextLayer(), SvgParser::svgFileBegin + std::string("<g id=\"layer-0\">\n</g>") +
                                          SvgParser::svgFileEnd);
        const std::string cut = parser.nextLayer();
        // The cut group is returned from its opening tag to the end of the file, wrapped like a
        // complete layer.
        EXPECT_EQ(cut, SvgParser::svgFileBegin + doc.substr(doc.find("<g id=\"layer-1\"")) + SvgParser::svgFileEnd);
        EXPECT_EQ(parser.nextLayer(), "");
    }
}

TEST(SvgParser, MissingFileThrows)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("none.svg").toStdString();
    try {
        SvgParser parser(path, 4048);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The exact message text is part of the expected behaviour.
        EXPECT_STREQ(e.what(), "fail to open svg file");
    }
}

TEST(SvgParser, ReadBlockDataAndFindNodeText)
{
    ParserFile file(std::string(SvgParser::svgFileBegin) + "<a>1</a><a>22</a>");
    SvgParser parser(file.path, 16);
    // Each search continues from where the previous match ended.
    EXPECT_EQ(parser.findNodeText("<a>", "</a>"), "<a>1</a>");
    EXPECT_EQ(parser.findNodeText("<a>", "</a>"), "<a>22</a>");
    EXPECT_EQ(parser.findNodeText("<a>", "</a>"), "");
    // Tokens that cannot fit a block find nothing.
    EXPECT_EQ(parser.findNodeText(std::string(40, 'x'), "</a>"), "");

    // A fresh parser stands at the start after reading the parameters.
    SvgParser blocks(file.path, 16);
    char buffer[8];
    std::string read;
    int n;
    // readBlockData writes up to 7 bytes and a terminating '\0' at buffer[n], which is why the
    // buffer holds 8. The concatenated blocks must equal the whole file, so reading the parameters
    // in the constructor must leave the position at the start.
    while ((n = blocks.readBlockData(buffer, 7)) > 0) {
        EXPECT_EQ(buffer[n], '\0');
        read.append(buffer, size_t(n));
    }
    EXPECT_EQ(read, readBytes(qs(file.path)));
    // Once exhausted, further reads keep returning -1.
    EXPECT_EQ(blocks.readBlockData(buffer, 7), -1);
}

TEST(SvgParser, SplitString)
{
    struct Case {
        std::string text, separator;
        std::vector<std::string> want;
    };
    // According to these cases, empty pieces between separators are kept, a trailing empty piece
    // is dropped, and a lone "L" token is dropped.
    const std::vector<Case> cases = {
        {"M 1.000 2.000 L 3.000 4.000 Z ", " ", {"M", "1.000", "2.000", "3.000", "4.000", "Z"}},
        {"a,b,,c,", ",", {"a", "b", "", "c"}},
        {",a", ",", {"", "a"}},
        {"L", " ", {}},
        {"", " ", {}},
        {"one", " ", {"one"}},
        {"x::y::", "::", {"x", "y"}},
    };
    for (const auto& c : cases) {
        // Starting with "kept" shows that splitString appends to the vector rather than replacing
        // its contents.
        std::vector<std::string> out = {"kept"};
        SvgParser::splitString(c.text, out, c.separator);
        std::vector<std::string> want = {"kept"};
        want.insert(want.end(), c.want.begin(), c.want.end());
        EXPECT_EQ(out, want) << c.text;
    }
}

TEST(XmlParser, ReadsFromFileAndBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.xml");
    writeBytes(path, "<root><printparams layercount=\"12\" layerheight=\"0.025\"/></root>");
    engine::XmlParser fromFile(path);
    DlpPrintParam p;
    EXPECT_EQ(fromFile.getPrintParam(p), 0);
    EXPECT_EQ(p.layerCount, 12u);
    EXPECT_FLOAT_EQ(p.layerHeight, 0.025f);
    // folderPath is the absolute path of the folder holding the file.
    EXPECT_EQ(fromFile.folderPath(), QDir(dir.path()).absolutePath());

    DlpPrintParam untouched;
    // Malformed XML and a missing file both return -1.
    EXPECT_EQ(engine::XmlParser(QByteArray("<root><unclosed></root>")).getPrintParam(untouched), -1);
    EXPECT_EQ(engine::XmlParser(dir.filePath("missing.xml")).getPrintParam(untouched), -1);
    // A document without printparams returns 0 and leaves the structure at its defaults.
    EXPECT_EQ(engine::XmlParser(QByteArray("<root/>")).getPrintParam(untouched), 0);
    EXPECT_EQ(untouched.layerCount, 0u);
    EXPECT_EQ(untouched.rampLayers, 8u);
}
