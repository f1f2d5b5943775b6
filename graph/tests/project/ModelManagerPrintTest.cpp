// The model manager's shown-not-edited files, over files written here: print
// files into preview models by their extension, the scene's preview queries,
// sliced-layer files, and reliefs routed to their generators.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GcodeModel.h"
#include "GraphTestObjects.h"
#include "Image2Stl.h"
#include "MeshModel.h"
#include "ModelLoader.h"
#include "ModelManagerImpl.h"
#include "PrintFileTestKit.h"
#include "PrintFileWriters.h"
#include "PublicFunc.h"
#include "ReliefImage.h"
#include "SvgModel.h"
#include "SvgxFiles.h"
#include "ZlgTestFiles.h"

namespace {

using graph::GcodeId;
using graph::GcodeModel;
using graph::ModelManagerImpl;
using graph::SvgModel;
using graphtest::scene;
using zqmesh::Vector3;

// Tests drive ModelManagerImpl over print files written into a scratch directory. Each case writes
// bytes, loads them through the manager and checks what comes back: layer counts, boxes, times and
// materials, or the return codes and stdout messages of failures. Loaded models are handed back to
// the caller, who wraps them in unique_ptr. Only the scene-query test puts previews into the
// scene, and the fixture clears the scene's G-code preview before and after every test. Reliefs
// are checked by calling each generator directly and comparing the loader's mesh with its output
// vertex for vertex. captured runs a call and returns what it printed to stdout, for matching with
// contains.
std::string captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    // Flushed before reading back, so output still held in the C stdio buffer reaches the capture.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Shared by the print, sliced-layer and relief tests; clearing the scene's G-code preview on both
// ends keeps a preview left by one test from answering another test's queries.
class PrintFileGl : public graphtest::SceneGlTest {
protected:
    void SetUp() override
    {
        graphtest::SceneGlTest::SetUp();
        scene()->clearGcodeModel();
    }
    void TearDown() override
    {
        scene()->clearGcodeModel();
        graphtest::SceneGlTest::TearDown();
    }
    // Each test gets its own scratch directory as a fixture member, so file names can repeat
    // across tests.
    printfiles::ScratchDir dir;
};
using PrintPreviewGl = PrintFileGl;
using SlicedLayerGl = PrintFileGl;
using ReliefModelGl = PrintFileGl;

// `layers` squares of 20 mm, each reached by a travel, one per layer height.
struct SquarePrint {
    // Moves in order; the E value of each is the running total, not a per-move step.
    std::vector<testkit::GcodeMove> moves;
    double extruded = 0.0; // total E advance
    double length = 0.0;   // path length from the first move on
    double feed = 1200.0;  // mm/min
};

// Each layer adds a travel to (10,10) and four 20 mm edges of 0.8 E each. For 4 layers at 0.25 mm:
// extruded = 4·4·0.8 = 12.8, and length = 4·80 + 3·0.25 = 320.75 mm, since the very first travel
// is not counted.
SquarePrint squares(int layers, double layerHeight)
{
    SquarePrint p;
    testkit::GcodeMove at;
    double e = 0.0;
    bool first = true;
    // Appends one move at the running E and adds its straight-line distance from the previous move
    // to the path length.
    auto go = [&](double x, double y, double z, double de) {
        e += de;
        testkit::GcodeMove m{x, y, z, e, p.feed};
        // The first move only gives the planner its starting point.
        if (!first)
            p.length += std::sqrt((x - at.x) * (x - at.x) + (y - at.y) * (y - at.y) + (z - at.z) * (z - at.z));
        first = false;
        p.moves.push_back(m);
        // Kept as the start point for the next segment's length.
        at = m;
    };
    for (int l = 0; l < layers; ++l) {
        // Layers start one layer height up, so layer l sits at (l+1)·h; with 0.25 mm the four
        // layers are at 0.25, 0.5, 0.75 and 1.0.
        const double z = layerHeight * (l + 1);
        // A travel with no E; from the second layer on it is a pure Z step of one layer height,
        // which the length includes.
        go(10, 10, z, 0.0);
        go(30, 10, z, 0.8);
        go(30, 30, z, 0.8);
        go(10, 30, z, 0.8);
        go(10, 10, z, 0.8);
    }
    p.extruded = e;
    return p;
}

// One load case: a trace label, the file name whose extension picks the reader, and the file's
// bytes.
struct GcodeCase {
    const char* what;
    const char* name;
    std::string bytes;
    bool header; // time and material come from a "gx" header
};

TEST_F(PrintPreviewGl, GcodeFilesTakeTimeAndMaterialFromMovesOrHeader)
{
    // Four layers at 0.25 mm: 320.75 mm of path and 12.8 of E.
    const SquarePrint print = squares(4, 0.25);
    const std::string text = testkit::gcodeMoves(print.moves, testkit::GcodeMode::Absolute);
    // 15 min, 2.345 and 0.678 of material in the header.
    const std::string gx = testkit::gxFile(text, 900, 2345, 678);
    // Each reader is tried under a lower-case and an upper-case extension, so matching must ignore
    // case.
    const GcodeCase cases[] = {
        {"upper-case G", "part.G", text, false},
        {"gcode", "part.gcode", text, false},
        {"gx", "part.gx", gx, true},
        {"upper-case GX", "part.GX", gx, true},
    };

    // Physics bounds of the planned time: never faster than the feed, and
    // 20 mm edges lose little to acceleration.
    const double fastest = print.length / print.feed;
    ModelManagerImpl manager;
    for (const GcodeCase& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = dir.write(k.name, k.bytes);
        GcodeId id;
        // Seeded with the other kind, so the test shows that loadGcode sets the kind from the file
        // instead of keeping the incoming one.
        id.kind = GcodeId::SVG;
        ASSERT_EQ(manager.loadGcode(id, QString::fromStdString(path), nullptr, nullptr), 0);
        ASSERT_TRUE(id.model);
        EXPECT_EQ(id.kind, GcodeId::GCODE);
        // The manager hands over the model; the unique_ptr frees it before the next case.
        std::unique_ptr<GcodeModel> model(static_cast<GcodeModel*>(id.model));
        EXPECT_EQ(model->fileName(), path);
        EXPECT_EQ(model->layerCount(), 4);

        float time = -1.0f, material2 = -1.0f, material1 = -1.0f;
        // Queried by path, so the file is read again apart from the model just loaded. Outputs
        // start at -1, so any value left unwritten shows.
        ASSERT_EQ(manager.getPrintTimeAndMaterial(QString::fromStdString(path), time, material2, material1), 0);
        // Times are in minutes: 320.75 / 1200 ≈ 0.267, so the planned time must lie between about
        // 0.267 and 0.334 for every case, gx included.
        EXPECT_GE(time, fastest * 0.999);
        EXPECT_LE(time, fastest * 1.25);
        // The second material is the E total times 0.001: 12.8 gives 0.0128. Nothing goes to the
        // first material.
        EXPECT_NEAR(material2, print.extruded * 0.001, 1e-6);
        EXPECT_EQ(material1, 0.0f);

        // A header model reports the header's figures: 900 s becomes 15 minutes, and 2345 and 678
        // are divided by 1000. The path query above still matched the moves.
        if (k.header) {
            EXPECT_FLOAT_EQ(model->getTimeConsume(), 15.0f);
            EXPECT_FLOAT_EQ(model->getExtrusionConsume(graph::ET_SECOND), 2.345f);
            EXPECT_FLOAT_EQ(model->getExtrusionConsume(graph::ET_FIRST), 0.678f);
        } else {
            // Without a header, the model's own figures equal the path query's exactly.
            EXPECT_EQ(model->getTimeConsume(), time);
            EXPECT_EQ(model->getExtrusionConsume(graph::ET_SECOND), material2);
            EXPECT_EQ(model->getExtrusionConsume(graph::ET_FIRST), material1);
        }
    }
    EXPECT_EQ(scene()->gcodeModel(), nullptr) << "the loader hands models back, the scene is not touched";
}

TEST_F(PrintPreviewGl, X3gAndSvgxFilesBecomeTheirPreviews)
{
    ModelManagerImpl manager;
    {
        const std::string path = dir.write("part.X3G", testkit::sampleX3g());
        GcodeId id;
        // Seeded with SVG, as in the G-code cases, to show the kind is rewritten to GCODE.
        id.kind = GcodeId::SVG;
        ASSERT_EQ(manager.loadGcode(id, QString::fromStdString(path), nullptr, nullptr), 0);
        EXPECT_EQ(id.kind, GcodeId::GCODE);
        std::unique_ptr<GcodeModel> model(static_cast<GcodeModel*>(id.model));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->layerCount(), 2);
        EXPECT_GT(model->getTimeConsume(), 0.0f) << "planned from the moves";
        EXPECT_GT(model->getExtrusionConsume(graph::ET_SECOND), 0.0f);
        // The box is taken from the moves, as for G-code without a declared range.
        EXPECT_TRUE(model->computesBox());
    }
    {
        // Seven layers of a 10 mm square, 1 cm² each.
        svgxfiles::Params params;
        params.layerHeight = 0.1;
        const std::string doc = svgxfiles::stack(params, 7, {svgxfiles::square(0, 0, 10, 10)}, 1.0);
        const std::string path = dir.write("plate.svgx", svgxfiles::container(doc));
        // Left with its default kind; the svgx reader sets SVG.
        GcodeId id;
        printfiles::ProgressLog progress;
        // The only load here with a progress callback; each reported percentage is recorded in
        // progress.values.
        ASSERT_EQ(manager.loadGcode(id, QString::fromStdString(path), &printfiles::ProgressLog::record, &progress),
                  0);
        EXPECT_EQ(id.kind, GcodeId::SVG);
        std::unique_ptr<SvgModel> model(static_cast<SvgModel*>(id.model));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->layerCount(), 7u);
        // Volume in cm³: 1 cm² times 0.01 cm per layer times 7 layers is 0.07.
        EXPECT_NEAR(model->volume(), 0.1 * 0.1 * 7.0, 1e-5);
        // Progress is reported exactly twice, at 50 and at 100.
        EXPECT_EQ(progress.values, (std::vector<int>{50, 100}));
    }
}

TEST_F(PrintPreviewGl, DeclaredPrintRangeFixesTheBoxElseTheMovesDo)
{
    const SquarePrint print = squares(3, 0.2);
    const std::string text = testkit::gcodeMoves(print.moves, testkit::GcodeMode::Absolute);
    ModelManagerImpl manager;

    // An M118 line after the moves declares the print range.
    const std::string ranged = dir.write("ranged.g", text + "M118 X120 Y60 Z0.6\n");
    GcodeId id;
    ASSERT_EQ(manager.loadGcode(id, QString::fromStdString(ranged), nullptr, nullptr), 0);
    std::unique_ptr<GcodeModel> withRange(static_cast<GcodeModel*>(id.model));
    ASSERT_TRUE(withRange);
    EXPECT_FALSE(withRange->computesBox());
    // The declared X and Y become a box centred on the origin (±120 by ±60), and Z runs from 0 to
    // the declared 0.6, whatever the squares' real extent.
    EXPECT_EQ(withRange->aabb(), zqmesh::AABB(Vector3(-120, -60, 0), Vector3(120, 60, 0.6f)));

    const std::string plain = dir.write("plain.g", text);
    // The same id is reused. withRange already holds the first model, so overwriting id.model
    // frees nothing and loses nothing.
    ASSERT_EQ(manager.loadGcode(id, QString::fromStdString(plain), nullptr, nullptr), 0);
    std::unique_ptr<GcodeModel> withoutRange(static_cast<GcodeModel*>(id.model));
    ASSERT_TRUE(withoutRange);
    EXPECT_TRUE(withoutRange->computesBox());
    // The extruded edges' ends: the squares from the first layer to the last.
    const zqmesh::AABB& box = withoutRange->aabb();
    EXPECT_NEAR(box.min.x, 10.0f, 1e-4f);
    EXPECT_NEAR(box.min.y, 10.0f, 1e-4f);
    // Three layers at 0.2 mm put the lowest edges at 0.2 and the highest at 0.6.
    EXPECT_NEAR(box.min.z, 0.2f, 1e-4f);
    EXPECT_NEAR(box.max.x, 30.0f, 1e-4f);
    EXPECT_NEAR(box.max.y, 30.0f, 1e-4f);
    EXPECT_NEAR(box.max.z, 0.6f, 1e-4f);
}

struct FailureCase {
    const char* what;
    const char* name;
    std::string bytes; // not written when empty
    int code;
    std::string message; // "%s" stands for the path
    // True when id.model must keep its prior value, as for an unknown extension; false when it
    // must become null, as for a reader failure.
    bool handleUntouched;
};

TEST_F(PrintPreviewGl, FailuresAnswerByCodeAndLeaveTheHandleAsDocumented)
{
    // A payload-less byte no x3g command has.
    const std::string badX3g("\xfe\x01\x02", 3);
    // An unknown extension returns 4 and leaves the handle alone; a reader that fails returns 1
    // and nulls it.
    const FailureCase cases[] = {
        {"an STL file", "part.stl", "solid x\nendsolid x\n", 4, "Unknown File Type(stl)\n", true},
        {"no extension", "part", "G1 X1\n", 4, "Unknown File Type()\n", true},
        {"a missing G-code file", "absent.g", "", 1, "Fail To Load Gcode Model(%s)!\n", false},
        {"a gx file cut inside its header", "short.gx", "xgcode 1.0", 1, "Fail To Load Gcode Model(%s)!\n", false},
        {"an svgx file of text", "plate.svgx", "not a container", 1, "Fail To Load Svg Model(%s)!\n", false},
        {"an x3g file with an unknown command", "part.x3g", badX3g, 1, "Fail To Load X3G Model(%s)!\n", false},
    };
    ModelManagerImpl manager;
    for (const FailureCase& k : cases) {
        SCOPED_TRACE(k.what);
        // Empty bytes give a path with no file behind it, for the missing-file case.
        const std::string path = k.bytes.empty() ? dir.file(k.name) : dir.write(k.name, k.bytes);
        // The handle points at a local int, so the test can tell "left as it was" from "set to
        // null" without a real model.
        int sentinel = 0;
        // Both incoming kinds are tried, so neither the code nor the kept kind may depend on the
        // kind passed in.
        for (int kind : {GcodeId::GCODE, GcodeId::SVG}) {
            GcodeId id;
            id.model = &sentinel;
            id.kind = kind;
            int code = -1;
            const std::string out =
                captured([&] { code = manager.loadGcode(id, QString::fromStdString(path), nullptr, nullptr); });
            EXPECT_EQ(code, k.code);
            std::string message = k.message;
            // The expected message's single %s is replaced by the full path that was written.
            const size_t at = message.find("%s");
            if (at != std::string::npos)
                message.replace(at, 2, path);
            EXPECT_TRUE(contains(out, message)) << out;
            EXPECT_EQ(id.model, k.handleUntouched ? static_cast<void*>(&sentinel) : nullptr);
            EXPECT_EQ(id.kind, kind) << "the kind is kept";
        }
    }

    // Time and material of a file that is no G-code, or cannot be read:
    // the outputs stay as they were.
    float time = 7.0f, material2 = 8.0f, material1 = 9.0f;
    std::string out;
    int code = -1;
    // For this query svgx is not a print file and returns 4, although loadGcode accepts svgx.
    const std::string svgx = dir.write("t.svgx", "x");
    out = captured([&] { code = manager.getPrintTimeAndMaterial(QString::fromStdString(svgx), time, material2, material1); });
    EXPECT_EQ(code, 4);
    EXPECT_TRUE(contains(out, "Unknown File Type(svgx)\n")) << out;
    const std::string absent = dir.file("absent.gcode");
    // A missing .gcode file returns 1 with a generic "Model" message, unlike the loader's "Gcode
    // Model".
    out = captured([&] { code = manager.getPrintTimeAndMaterial(QString::fromStdString(absent), time, material2, material1); });
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(contains(out, "Fail To Load Model(" + absent + ")!\n")) << out;
    // The outputs were preset to 7, 8 and 9 and stay unchanged through both failures.
    EXPECT_EQ(time, 7.0f);
    EXPECT_EQ(material2, 8.0f);
    EXPECT_EQ(material1, 9.0f);
}

// Builds a 20 × 10 mm (2 cm²) square stacked over the given number of 0.05 mm layers and loads it
// through ModelLoader, not the manager. The file name is fixed, so a second call overwrites the
// first file.
SvgModel* svgPreview(const printfiles::ScratchDir& dir, int layers)
{
    svgxfiles::Params params;
    params.layerHeight = 0.05;
    const std::string doc = svgxfiles::stack(params, layers, {svgxfiles::square(0, 0, 20, 10)}, 2.0);
    const std::string path = dir.write("stack.svgx", svgxfiles::container(doc));
    return graph::ModelLoader::getSvgModel(path, nullptr, nullptr);
}

TEST_F(PrintPreviewGl, SceneQueriesAskTheGcodePreviewFirstThenTheSvgPreview)
{
    ModelManagerImpl manager;
    const graph::PrinterType printer = graph::PrinterType(1);

    // No preview at all.
    EXPECT_EQ(manager.getGcodeLayerCount(), 0);
    // With no preview the current layer reads -1, and setting a layer changes nothing.
    EXPECT_EQ(manager.getGcodeCurrentLayer(), -1);
    manager.setGcodeCurrentLayer(5);
    EXPECT_EQ(manager.getGcodeCurrentLayer(), -1);
    EXPECT_EQ(manager.getGcodePrintTime(printer), 0.0f);
    EXPECT_EQ(manager.getGcodePrintMaterial(graph::ET_SECOND), 0.0f);

    // A 120-layer G-code preview in the scene.
    const std::string path = dir.write("tall.g", testkit::samplePrint(120, 0.1));
    GcodeId id;
    ASSERT_EQ(manager.loadGcode(id, QString::fromStdString(path), nullptr, nullptr), 0);
    auto* gcode = static_cast<GcodeModel*>(id.model);
    ASSERT_TRUE(gcode);
    // From here on the scene holds the G-code preview; it is not freed here, and the fixture
    // clears the scene's preview afterwards.
    scene()->addGcodeModel(gcode);
    EXPECT_EQ(manager.getGcodeLayerCount(), 120);
    // A fresh model shows all 120 layers, and the query reports the last shown layer's index, 119.
    EXPECT_EQ(manager.getGcodeCurrentLayer(), 119) << "all layers drawn";
    struct LayerCase {
        unsigned asked;
        int stored;
    };
    // The G-code model clamps requests to its layer count: 500 and anything past INT_MAX become
    // 120, so values that would turn negative as int are caught too. 0 stays 0, which the query
    // reports as -1.
    for (const LayerCase& k : {LayerCase{500, 120}, LayerCase{7, 7}, LayerCase{0, 0}, LayerCase{120, 120},
                               LayerCase{UINT_MAX, 120}, LayerCase{unsigned(INT_MAX) + 1u, 120}}) {
        SCOPED_TRACE(k.asked);
        manager.setGcodeCurrentLayer(k.asked);
        EXPECT_EQ(gcode->currentLayer(), k.stored);
        EXPECT_EQ(manager.getGcodeCurrentLayer(), k.stored - 1);
    }
    EXPECT_EQ(manager.getGcodePrintTime(printer), 0.0f) << "a G-code preview's time is not consulted";
    EXPECT_GT(gcode->getExtrusionConsume(graph::ET_SECOND), 0.0f);
    // Material comes straight from the G-code model's own figures.
    EXPECT_EQ(manager.getGcodePrintMaterial(graph::ET_SECOND), gcode->getExtrusionConsume(graph::ET_SECOND));
    EXPECT_EQ(manager.getGcodePrintMaterial(graph::ET_FIRST), gcode->getExtrusionConsume(graph::ET_FIRST));

    // Both previews: the G-code model answers, the layer goes to both.
    SvgModel* svg = svgPreview(dir, 30);
    ASSERT_TRUE(svg);
    scene()->addGcodeModel(svg);
    // One request reaches both previews: the G-code model clamps it to 120, while the SVG model
    // stores 500 unclamped.
    manager.setGcodeCurrentLayer(500);
    EXPECT_EQ(gcode->currentLayer(), 120);
    EXPECT_EQ(svg->currentLayer(), 500u);
    EXPECT_EQ(manager.getGcodeLayerCount(), 120);
    EXPECT_EQ(manager.getGcodeCurrentLayer(), 119);

    // The SVG preview alone stores the layer as asked.
    scene()->addGcodeModel(static_cast<GcodeModel*>(nullptr));
    EXPECT_EQ(manager.getGcodeLayerCount(), 30);
    manager.setGcodeCurrentLayer(12);
    // The SVG preview reports the stored layer itself, not one less, and does not clamp: 500 of 30
    // layers comes back as 500.
    EXPECT_EQ(manager.getGcodeCurrentLayer(), 12);
    manager.setGcodeCurrentLayer(500);
    EXPECT_EQ(svg->currentLayer(), 500u);
    EXPECT_EQ(manager.getGcodeCurrentLayer(), 500);
    // With only the SVG preview, the time comes from that model for the given printer.
    const float expectedTime = svg->getTimeConsume(printer);
    EXPECT_GT(expectedTime, 0.0f);
    EXPECT_EQ(manager.getGcodePrintTime(printer), expectedTime);
    // Resin in ml: 30 layers of 2 cm² at 0.05 mm.
    EXPECT_NEAR(manager.getGcodePrintMaterial(graph::ET_SECOND), 0.05 * 0.1 * 2.0 * 30, 1e-5);
}

// ---- Sliced-layer files ----

TEST_F(SlicedLayerGl, LoadsByExtensionAndAnswersPerLayer)
{
    // Three layers built in memory and written under an upper-case extension.
    const zlgfiles::ZlgFile f = zlgfiles::threeDiscs();
    const std::string bytes = f.build();
    const std::string path = dir.write("plate.ZLG", bytes);

    ModelManagerImpl manager;
    graph::ZlgModelPtr model;
    ASSERT_EQ(manager.loadZlg(model, QString::fromStdString(path), nullptr, nullptr), 0);
    ASSERT_TRUE(model);

    zqmesh::ZlgHeader header;
    // Filled with 0x5A first, so any field left unwritten would fail the byte comparison.
    std::memset(&header, 0x5A, sizeof(header));
    manager.getZlgModelInfo(model, header);
    // The header must equal the file's first sizeof(header) bytes, so it is handed back exactly as
    // stored.
    EXPECT_EQ(std::memcmp(&header, bytes.data(), sizeof(header)), 0) << "the header as stored";
    ASSERT_EQ(manager.getZlgLayerCount(model), 3);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        graph::ZlgLayerInfo info;
        ASSERT_TRUE(manager.getZlgLayerInfo(model, j, info));
        // Layer j sits at (j+1) layer heights.
        EXPECT_FLOAT_EQ(info.z, float(j + 1) * f.layerHeight);
        // The first two layers carry exposure 40 and the third carries 8.
        EXPECT_FLOAT_EQ(info.exposure, j < 2 ? 40.0f : 8.0f);
        ASSERT_EQ(info.image.size(), QSize(int(f.resolutionX), int(f.resolutionY)));
        ASSERT_EQ(info.image.format(), QImage::Format_Grayscale8);
        // The reference decoder gives 64 × 40 grey bytes, compared in rows of 64, so the built
        // file's resolution must be 64 wide and 40 high.
        const std::vector<uint8_t> expected = zlgimages::referenceDecode(f.codes[size_t(j)], 64 * 40);
        for (int y = 0; y < info.image.height(); ++y)
            ASSERT_EQ(std::memcmp(info.image.constScanLine(y), &expected[size_t(y) * 64], 64), 0) << "row " << y;
    }
    QImage preview;
    ASSERT_TRUE(manager.getZlgPreviewImage(model, preview));
    EXPECT_EQ(preview.size(), QSize(f.preview2Width, f.preview2Height)) << "the larger preview is kept";

    // Indices outside the layers: false, nothing decoded.
    for (int index : {-1, 3, 4, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        graph::ZlgLayerInfo info;
        info.z = 42.0f;
        EXPECT_FALSE(manager.getZlgLayerInfo(model, index, info));
        EXPECT_EQ(info.z, 42.0f);
        EXPECT_TRUE(info.image.isNull());
    }
}

TEST_F(SlicedLayerGl, OtherFilesAndNullModels)
{
    ModelManagerImpl manager;
    // A live model that each failed load must leave in place.
    const auto kept = std::make_shared<graph::ZlgModel>();
    struct Case {
        const char* what;
        std::string path;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"an svgx file", dir.write("plate.svgx", "x"), 4, "Unknown ZLG Type(svgx)\n"},
        {"a missing file", dir.file("absent.zlg"), 1, "Fail To Load ZLG Model(" + dir.file("absent.zlg") + ")!\n"},
        {"a file that is no sliced-layer file", dir.write("text.zlg", std::string(300, 'z')), 1,
         "Fail To Load ZLG Model(" + dir.file("text.zlg") + ")!\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        graph::ZlgModelPtr model = kept;
        int code = -1;
        const std::string out =
            captured([&] { code = manager.loadZlg(model, QString::fromStdString(k.path), nullptr, nullptr); });
        EXPECT_EQ(code, k.code);
        EXPECT_TRUE(contains(out, k.message)) << out;
        EXPECT_EQ(model, kept) << "the pointer stays as it was";
    }

    // A null model: every query is a no-op.
    const graph::ZlgModelPtr none;
    zqmesh::ZlgHeader header;
    std::memset(&header, 0x5A, sizeof(header));
    // A copy of the 0x5A fill, so a null model must write no byte of the header.
    zqmesh::ZlgHeader before = header;
    manager.getZlgModelInfo(none, header);
    EXPECT_EQ(std::memcmp(&header, &before, sizeof(header)), 0);
    EXPECT_EQ(manager.getZlgLayerCount(none), 0);
    graph::ZlgLayerInfo info;
    EXPECT_FALSE(manager.getZlgLayerInfo(none, 0, info));
    QImage image;
    EXPECT_FALSE(manager.getZlgPreviewImage(none, image));
    EXPECT_TRUE(image.isNull());
}

// ---- Reliefs ----

// A picture with light and dark areas and a ramp, so that every shape has
// relief to show.
QImage reliefPicture()
{
    // Red, and green in the top eight rows, ramp from 0 to 255 across x as x·255/23 (x = 12 gives
    // 133). Green in the bottom rows runs the other way, and blue is fixed at 128.
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int v = (x * 255) / (image.width() - 1);
            image.setPixel(x, y, qRgb(v, (y < 8) ? v : 255 - v, 128));
        }
    QPainter painter(&image);
    // A white 8 × 6 block at (6,4) adds a flat light area.
    painter.fillRect(6, 4, 8, 6, Qt::white);
    return image;
}

// Every value different, so that a value routed to the wrong place shows.
graph::AnaglyphParam reliefValues(int kind)
{
    graph::AnaglyphParam p;
    p.kind = kind;
    p.width = 30.0f;
    p.length = 20.0f;
    p.height = 15.0f;
    p.range = 2.0f;
    p.sealRange = 1.5f;
    p.base = 3.0f;
    p.bottom3 = 1.25f;
    p.bottom2 = 2.5f;
    p.resolution = 0.5f;
    p.diameter1 = 30.0f;
    p.diameter2 = 24.0f;
    // With invert set, the compared meshes come from the inverted path of each generator.
    p.invert = true;
    return p;
}

struct Generated {
    std::vector<float> positions;
    std::vector<unsigned> indices;
};

// The generators called directly as each kind asks for them.
Generated direct(const QImage& image, const graph::AnaglyphParam& p)
{
    Generated g;
    // Short names for the fields, so each call below reads in the generator's argument order.
    const float f1 = p.width, f2 = p.length, f3 = p.height, f4 = p.range, f5 = p.sealRange, f6 = p.base,
                f7 = p.bottom3, f8 = p.bottom2, f9 = p.resolution, f10 = p.diameter1, f11 = p.diameter2;
    switch (p.kind) {
    case 0:
        graph::ReliefImage::makeReliefImage(g.positions, g.indices, image, f1, f2, f4, f6, f9, p.invert);
        break;
    case 1:
        // Kinds 1 to 3 are columns built from the halved diameters. Kind 1 passes 0 where kind 2
        // passes bottom2.
        graph::ReliefImage::makeReliefImagecolumn(g.positions, g.indices, image, f10 / 2, f11 / 2, f3, f4, f6, 0,
                                                  f9, p.invert, true);
        break;
    case 2:
        graph::ReliefImage::makeReliefImagecolumn(g.positions, g.indices, image, f10 / 2, f11 / 2, f3, f4, f6, f8,
                                                  f9, p.invert, true);
        break;
    case 3:
        // Kind 3 swaps the two radii, takes bottom3, and passes false as the last flag.
        graph::ReliefImage::makeReliefImagecolumn(g.positions, g.indices, image, f11 / 2, f10 / 2, f3, f4, f6, f7,
                                                  f9, p.invert, false);
        break;
    // Every other kind, negative ones included, is a seal using sealRange.
    default:
        graph::Image2Stl::makeSeal(g.positions, g.indices, image, f1, f2, f3, f5, f9, p.invert);
        break;
    }
    return g;
}

// Closed and outward once points that coincide are one vertex (the
// columns repeat their seam points): every edge used twice, once in each
// direction, and a positive volume.
bool closedSolid(const zqmesh::Mesh& mesh)
{
    testkit::IndexedMesh m;
    for (const Vector3& v : mesh.vertices()) m.vertices.push_back({v.x, v.y, v.z});
    m.indices = mesh.indices();
    m = testkit::welded(m);
    // A positive signed volume means the faces wind outward.
    return testkit::isWatertight(m) && testkit::signedVolume(m) > 0.0;
}

TEST_F(ReliefModelGl, EachKindIsTheMeshItsGeneratorMakes)
{
    const QImage image = reliefPicture();
    std::map<int, size_t> triangles;
    // 7 and -1 both fall to the default branch, so their triangle counts must match.
    for (int kind : {0, 1, 2, 3, 7, -1}) {
        SCOPED_TRACE(kind);
        const graph::AnaglyphParam p = reliefValues(kind);
        const std::shared_ptr<zqmesh::Mesh> mesh = graph::ModelLoader::getReliefImageMesh(image, p, nullptr, nullptr);
        ASSERT_TRUE(mesh);
        const Generated g = direct(image, p);
        ASSERT_GT(g.indices.size(), 0u) << "the values make a shape";

        // Positions are compared bit-exact, three floats per vertex, so the loader must keep the
        // generator's order and values.
        ASSERT_EQ(mesh->vertices().size() * 3, g.positions.size());
        for (size_t i = 0; i < mesh->vertices().size(); ++i) {
            const Vector3& v = mesh->vertices()[i];
            ASSERT_EQ(v.x, g.positions[3 * i]) << i;
            ASSERT_EQ(v.y, g.positions[3 * i + 1]) << i;
            ASSERT_EQ(v.z, g.positions[3 * i + 2]) << i;
        }
        EXPECT_EQ(mesh->indices(), g.indices);
        EXPECT_TRUE(closedSolid(*mesh));

        // One face normal per triangle, along the face's winding, unit or zero.
        ASSERT_EQ(mesh->normals().size(), g.indices.size() / 3);
        // Rebuilt from the vertices, starting from the invalid box so that the first merge sets
        // it.
        zqmesh::AABB box = zqmesh::AABB::invalid;
        for (const Vector3& v : mesh->vertices()) box.merge(v);
        EXPECT_EQ(mesh->box(), box);
        for (size_t t = 0; t < mesh->normals().size(); ++t) {
            const Vector3& n = mesh->normals()[t];
            const float length = n.length();
            // Zero length is allowed for degenerate triangles, whose normal cannot be normalised.
            ASSERT_TRUE(length == 0.0f || std::fabs(length - 1.0f) < 1e-5f) << t << " " << length;
            Vector3 a, b, c;
            a = mesh->vertices()[g.indices[3 * t]];
            b = mesh->vertices()[g.indices[3 * t + 1]];
            c = mesh->vertices()[g.indices[3 * t + 2]];
            const Vector3 cross = (b - a).crossProduct(c - a);
            // Only triangles with a non-negligible area have their direction checked; a near-zero
            // cross product has no reliable sign.
            if (cross.length() > 1e-6f) {
                ASSERT_GT(cross.dotProduct(n), 0.0f) << t;
            }
        }
        triangles[kind] = mesh->indices().size() / 3;
    }
    EXPECT_EQ(triangles[7], triangles[-1]) << "any other kind is a stamp";
}

TEST_F(ReliefModelGl, ReliefModelIsUnnamedSoundAndNamesTheLastFile)
{
    ModelManagerImpl manager;
    struct Case {
        const char* what;
        QImage image;
        bool geometry;
    };
    // A null picture still loads with code 0 and no mesh error, and gives an empty mesh.
    const Case cases[] = {
        {"a picture", reliefPicture(), true},
        {"a null picture", QImage(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Kind 0 is the flat relief, 2 a column, and 9 falls to the seal.
        for (int kind : {0, 2, 9}) {
            SCOPED_TRACE(kind);
            const QString name = QString("relief-%1.png").arg(kind);
            graph::ModelPtr model;
            // Starts true, so the test sees the call clear it.
            bool meshError = true;
            ASSERT_EQ(manager.loadAnaglyphImage(model, meshError, k.image, name, reliefValues(kind), nullptr, nullptr),
                      0);
            EXPECT_FALSE(meshError);
            // The name passed in becomes the last model file, although the mesh itself stays
            // unnamed.
            EXPECT_EQ(manager.getLastModelFile(), name);
            auto mesh = graph::PublicFunc::modelToMeshModel(model);
            ASSERT_TRUE(mesh);
            EXPECT_EQ(mesh->errorFlag(), graph::EF_SOUND);
            EXPECT_TRUE(mesh->name().empty());
            const auto& data = mesh->getModelMesh();
            ASSERT_TRUE(data);
            if (k.geometry) {
                EXPECT_TRUE(closedSolid(*data));
            } else {
                EXPECT_TRUE(data->vertices().empty());
                EXPECT_TRUE(data->indices().empty());
            }
            EXPECT_TRUE(scene()->getModel(false).empty()) << "handed back, not added";
        }
    }
}

} // namespace
