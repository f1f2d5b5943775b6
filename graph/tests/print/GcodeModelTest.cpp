// The G-code preview model built from parsed layers and from bare moves:
// segments and their beads, layers found from heights, the box, the current
// layer, and the time and material record.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GcodeConsume.h"
#include "GcodeModel.h"
#include "GcodeParser.h"
#include "PrintFileTestKit.h"

using graph::G1Command;
using graph::GcodeModel;
using graph::GcodePath;
using graph::LayerCommand;
using graph::PathCommand;
using zqmesh::Vector3;

namespace {

// Builds a move to (x, y, z) at feed 1800 with absolute extrusion e. Tool defaults to 2 and the
// model flag to 1. The Segments cases show that the tool values 1 and 2 pick the extruder the
// segment reports.
G1Command move(float x, float y, float z, double e, uint8_t tool = 2, uint8_t model = 1)
{
    return G1Command(Vector3(x, y, z), 1800.0f, e, tool, model);
}

// A square of side 10 at height z, extruding 0.5 per side, starting at E e0.
graph::MoveList square(float z, double e0, uint8_t model = 1)
{
    return {move(0, 0, z, e0, 2, model), move(10, 0, z, e0 + 0.5, 2, model), move(10, 10, z, e0 + 1.0, 2, model),
            move(0, 10, z, e0 + 1.5, 2, model), move(0, 0, z, e0 + 2.0, 2, model)};
}

// A layer holding one path whose bead height is lineHeight and whose moves are the given list.
LayerCommand layerOf(float lineHeight, graph::MoveList moves)
{
    LayerCommand layer;
    layer.paths.emplace_back(lineHeight);
    layer.paths.back().moves = std::move(moves);
    return layer;
}

// Squares at z 0.2, 0.4 and 0.6. Each starts at the E where the previous one ended (0, 2, 4), so
// the climb between squares extrudes nothing and every side extrudes 0.5.
std::vector<LayerCommand> threeLayers()
{
    return {layerOf(0.2f, square(0.2f, 0)), layerOf(0.2f, square(0.4f, 2)), layerOf(0.2f, square(0.6f, 4))};
}

} // namespace

// Each case feeds two moves to setPath with a bead height. kept says whether a segment results,
// and drawn says whether it is a bead rather than travel. Worked width: 0.1 E over 10 mm at height
// 0.2 gives 0.1·filamentArea/(0.2·10). The 0.05 mm case gives 0.1·2.4/(0.2·0.05) = 24 mm, which is
// kept but shown as travel. With height 0 the width is 1.5 times the height, with width × height
// matching the volume per mm. The tool cases shift the start by ±34 in x and stay travel even
// though E rises.
TEST(GcodePreview, Segments)
{
    const float k = float(GcodePath::filamentArea);
    struct Case {
        const char* name;
        G1Command a, b;
        float height;
        bool kept;
        bool drawn;
        float width;   // when drawn
        float startX;  // where the segment starts
        int extruder;
    };
    const Case cases[] = {
        {"0.0005 mm apart", move(0, 0, 0.2f, 0), move(0.0005f, 0, 0.2f, 0.1), 0.2f, false, false, 0, 0, 2},
        {"0.1 over 10 mm", move(0, 0, 0.2f, 1), move(10, 0, 0.2f, 1.1), 0.2f, true, true, 0.1f * k / (0.2f * 10), 0, 2},
        {"no extrusion: travel", move(0, 0, 0.2f, 1), move(10, 0, 0.2f, 1), 0.2f, true, false, 0, 0, 2},
        {"retraction: travel", move(0, 0, 0.2f, 1), move(10, 0, 0.2f, 0.5), 0.2f, true, false, 0, 0, 2},
        {"too wide for 0.05 mm", move(0, 0, 0.2f, 0), move(0.05f, 0, 0.2f, 0.1), 0.2f, true, false, 0, 0, 2},
        {"flat bead", move(0, 0, 0.2f, 0), move(10, 0, 0.2f, 0.1), 0.0f, true, true,
         1.5f * std::sqrt(0.1f * k / (1.5f * 10)), 0, 2},
        {"to tool 0: +34", move(0, 0, 0.2f, 0, 1), move(50, 0, 0.2f, 1, 2), 0.2f, true, false, 34, 34, 2},
        {"to tool 1: -34", move(0, 0, 0.2f, 0, 2), move(-50, 0, 0.2f, 1, 1), 0.2f, true, false, 34, -34, 1},
        {"tool change onto itself", move(0, 0, 0.2f, 0, 1), move(34, 0, 0.2f, 1, 2), 0.2f, false, false, 0, 34, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GcodePath path;
        EXPECT_EQ(path.setPath(c.a, c.b, c.height), c.kept);
        if (!c.kept)
            continue;
        EXPECT_EQ(path.isTravel(), !c.drawn);
        EXPECT_FLOAT_EQ(path.start.x, c.startX);
        // The end is always the second move's position; only the start is moved when the tool
        // changes.
        EXPECT_EQ(path.end, c.b.position);
        EXPECT_EQ(int(path.extruder), c.extruder);
        if (c.drawn) {
            EXPECT_NEAR(path.width, c.width, 1e-6);
        }
    }
    // Pins filamentArea near 2.40: 0.1 · 2.40 / 2 = 0.120.
    EXPECT_NEAR(0.1 * GcodePath::filamentArea / 2, 0.120, 0.001);
}

TEST(GcodePreview, BeadBoxCornersAndNormals)
{
    // Along +y at height 1, 0.5 wide and 0.2 high.
    GcodePath path;
    // With width 0.5 and height 0.2, the box spans x 1.75 to 2.25 and z 0.8 to 1.0, from the
    // path's z down by the height. It reaches 0.2 past each end in y.
    path.generateMesh(Vector3(2, 0, 1), Vector3(2, 10, 1), 0.5f, 0.2f);
    const Vector3 expected[8] = {{2.25f, -0.2f, 0.8f}, {2.25f, 10.2f, 0.8f}, {1.75f, -0.2f, 0.8f},
                                 {1.75f, 10.2f, 0.8f}, {1.75f, -0.2f, 1.0f}, {1.75f, 10.2f, 1.0f},
                                 {2.25f, -0.2f, 1.0f}, {2.25f, 10.2f, 1.0f}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(path.corner(i).x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(path.corner(i).y, expected[i].y, 1e-5) << i;
        EXPECT_NEAR(path.corner(i).z, expected[i].z, 1e-5) << i;
    }
    // Side normals in order: +x, −z, −x, +z.
    EXPECT_EQ(path.normal(0), Vector3(1, 0, 0));
    EXPECT_EQ(path.normal(1), Vector3(0, 0, -1));
    EXPECT_EQ(path.normal(2), Vector3(-1, 0, 0));
    EXPECT_EQ(path.normal(3), Vector3(0, 0, 1));
    // A bead on the plate does not reach below it.
    path.generateMesh(Vector3(0, 0, 0.1f), Vector3(5, 0, 0.1f), 0.5f, 0.3f);
    // This bead would reach down to 0.1 − 0.3 = −0.2, but its bottom is clamped to the plate at z
    // 0.
    EXPECT_EQ(path.corner(0).z, 0.0f);
}

TEST(GcodePreview, MarkedLayersAndTheCurrentLayer)
{
    GcodeModel model("three.gcode");
    std::vector<LayerCommand> layers = threeLayers();
    // An empty marked layer is skipped; a support path makes groups of its own.
    layers.insert(layers.begin() + 1, LayerCommand());
    layers[2].paths.emplace_back(0.2f);
    layers[2].paths.back().moves = square(0.4f, 10, 0);
    ASSERT_EQ(model.setCommands(layers, true, 0, 0, 0), 0);
    ASSERT_EQ(model.layerCount(), 3);
    // The current layer starts at the layer count, which shows every layer; the draw test shows
    // layer 1 alone and 0 showing nothing.
    EXPECT_EQ(model.currentLayer(), 3);
    for (const auto& layer : model.layers()) EXPECT_FALSE(layer.hasNoVisibleSegment());
    ASSERT_EQ(model.layers()[1].modelGroups().size(), 2u);
    EXPECT_EQ(model.layers()[1].modelGroups()[0].paths.size(), 4u);
    EXPECT_EQ(model.layers()[1].modelGroups()[1].paths.size(), 0u);
    EXPECT_EQ(model.layers()[1].supportGroups()[1].paths.size(), 4u);
    // The per-layer counts are 2, 4 and 2. An argument of −1, or one past the count, gives the
    // sum, a count of n sums the first n layers, and other negatives give 0.
    EXPECT_EQ(model.getPathCount(-1), 2 + 4 + 2);
    EXPECT_EQ(model.getPathCount(1), 2);
    EXPECT_EQ(model.getPathCount(2), 6);
    EXPECT_EQ(model.getPathCount(99), 8);
    EXPECT_EQ(model.getPathCount(-5), 0);
    // setCurrentLayer clamps into [0, layerCount] and returns the value kept: 5 becomes 3 and −4
    // becomes 0.
    EXPECT_EQ(model.setCurrentLayer(2), 2);
    EXPECT_EQ(model.setCurrentLayer(5), 3);
    EXPECT_EQ(model.currentLayer(), 3);
    EXPECT_EQ(model.setCurrentLayer(-4), 0);
    EXPECT_EQ(model.currentLayer(), 0);
    // The box spans the drawn segments' ends.
    EXPECT_EQ(model.aabb(), zqmesh::AABB(Vector3(0, 0, 0.2f), Vector3(10, 10, 0.6f)));
    // Merging appends the other layer's groups; the box covers both.
    graph::GcodeLayer merged = model.layers()[0];
    // The copy of layer 0 (one model and one support group) gains layer 1's two of each.
    merged.merge(model.layers()[1]);
    EXPECT_EQ(merged.modelGroups().size(), 3u);
    EXPECT_EQ(merged.supportGroups().size(), 3u);
    EXPECT_EQ(merged.getAABB(), zqmesh::AABB(Vector3(0, 0, 0.2f), Vector3(10, 10, 0.4f)));
    graph::GcodeLayer travelOnly;
    // Both moves have E 0, so the layer holds travel only: nothing is visible and the box stays
    // invalid until a drawn layer is merged in.
    travelOnly.setPath(layerOf(0.2f, {move(0, 0, 1, 0), move(5, 0, 1, 0)}).paths);
    EXPECT_TRUE(travelOnly.hasNoVisibleSegment());
    EXPECT_EQ(travelOnly.getAABB(), zqmesh::AABB::invalid);
    travelOnly.merge(model.layers()[2]);
    EXPECT_FALSE(travelOnly.hasNoVisibleSegment());
    model.clearLayerList();
    EXPECT_EQ(model.layerCount(), 0);
}

TEST(GcodePreview, LayersFoundFromHeights)
{
    // Chains squares at the given heights, carrying E on so each square continues the previous
    // one's extrusion.
    const auto at = [](std::vector<float> heights) {
        graph::MoveList moves;
        double e = 0;
        for (float z : heights)
            for (const G1Command& m : square(z, e)) {
                moves.push_back(m);
                e = m.extrusion;
            }
        return moves;
    };
    struct Case {
        const char* name;
        graph::MoveList moves;
        std::vector<float> heights; // bead height of each built layer's first segment
        std::vector<size_t> groups; // model groups per layer
    };
    graph::MoveList raised = at({0.2f, 0.4f, 0.6f});
    // Travel moves first, then the print.
    raised.insert(raised.begin(), {move(50, 50, 5, 0), move(0, 0, 5, 0)});
    graph::MoveList descending = at({0.0f, -0.3f, 0.2f, 0.4f});
    const Case cases[] = {
        {"0.2, 0.4, 0.6", at({0.2f, 0.4f, 0.6f}), {0.2f, 0.2f, 0.2f}, {1, 1, 1}},
        {"first run on the plate dropped", at({0.0f, 0.2f, 0.4f}), {0.2f, 0.2f}, {1, 1}},
        {"travel above the print first", raised, {0.2f, 0.2f, 0.2f}, {1, 1, 1}},
        // A first run below the plate has no layer to join: it starts one,
        // which draws nothing and is trimmed.
        {"descending first run", descending, {0.5f, 0.2f}, {1, 1}},
        // A thicker second layer (over a raft's base) joins the first.
        {"thick layer joins the first", at({0.3f, 0.6f, 0.7f, 0.8f, 0.9f}), {0.3f, 0.1f, 0.1f, 0.1f}, {2, 1, 1, 1}},
        {"one height only", at({0.25f}), {0.25f}, {1}},
        {"no extrusion at all", {move(0, 0, 0.2f, 0), move(10, 0, 0.2f, 0)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GcodeModel model("auto.gcode");
        // initlize takes one flat list and splits it into layers where z changes. The first
        // segment's bead height is the rise from the layer below: −0.3 to 0.2 gives 0.5. With the
        // 0.3, 0.6 start, both runs land in one layer of two groups.
        model.initlize(c.moves);
        ASSERT_EQ(model.layerCount(), int(c.heights.size()));
        // After building, every layer is shown.
        EXPECT_EQ(model.currentLayer(), model.layerCount());
        for (size_t j = 0; j < c.heights.size(); ++j) {
            const graph::GcodeLayer& layer = model.layers()[j];
            ASSERT_EQ(layer.modelGroups().size(), c.groups[j]) << j;
            ASSERT_FALSE(layer.modelGroups()[0].paths.empty()) << j;
            EXPECT_NEAR(layer.modelGroups()[0].paths[0].height, c.heights[j], 1e-5) << j;
            EXPECT_FALSE(layer.hasNoVisibleSegment());
        }
    }
    // Through setCommands: one marked layer is layered by its heights.
    GcodeModel model("one.gcode");
    // The path's 0.1 bead height does not decide the layering; its three heights give three
    // layers.
    model.setCommands({layerOf(0.1f, at({0.2f, 0.4f, 0.6f}))}, true, 0, 0, 0);
    EXPECT_EQ(model.layerCount(), 3);
    EXPECT_EQ(model.aabb(), zqmesh::AABB(Vector3(0, 0, 0.2f), Vector3(10, 10, 0.6f)));
}

TEST(GcodePreview, PrintRangeFixesTheBox)
{
    // A model built with a print range keeps a fixed box from (−x, −y, 0) to (x, y, z) instead of
    // computing one from the segments.
    GcodeModel model("ranged.gcode", Vector3(100, 80, 150));
    EXPECT_FALSE(model.computesBox());
    model.setCommands(threeLayers(), true, 0, 0, 0);
    EXPECT_EQ(model.layerCount(), 3);
    EXPECT_EQ(model.aabb(), zqmesh::AABB(Vector3(-100, -80, 0), Vector3(100, 80, 150)));
    GcodeModel empty("none.gcode");
    EXPECT_EQ(empty.aabb(), zqmesh::AABB::invalid);
}

TEST(GcodePreview, TimeAndMaterial)
{
    // Before the commands there is no record: nothing is printed.
    GcodeModel fresh("fresh.gcode");
    EXPECT_EQ(fresh.getTimeConsume(), 0.0f);
    EXPECT_EQ(fresh.getExtrusionConsume(graph::ET_SECOND), 0.0f);

    // A file read by the G-code reader: the model's figures are the record's.
    printfiles::ScratchDir dir;
    std::string text = "G90\nM82\nG92 E0\nG1 F1800\n";
    for (int l = 1; l <= 3; ++l) {
        text += ";layer:0.2\n";
        text += "G1 X0 Y0 Z" + printfiles::number(0.2 * l) + "\n";
        for (int i = 1; i <= 4; ++i)
            text += "G1 X" + std::to_string(i % 2 ? 10 : 0) + " Y" + std::to_string(i > 1 && i < 4 ? 10 : 0) +
                    " E" + printfiles::number(l * 2 + i * 0.5) + "\n";
    }
    const std::string path = dir.write("three.gcode", text);
    graph::GcodeParser parser;
    std::vector<LayerCommand> layers;
    ASSERT_EQ(parser.loadGcode(path, layers, nullptr, nullptr), 0);
    // Figures estimated directly from the parsed layers, to compare with the model's.
    const graph::GcodeConsume record(layers);
    ASSERT_GT(record.getTimeConsume(), 0.0f);
    GcodeModel model(path);
    // With true, the model takes the estimate and ignores the 99, 98 and 97 passed in.
    ASSERT_EQ(model.setCommands(layers, true, 99, 98, 97), 0);
    EXPECT_EQ(model.getTimeConsume(), record.getTimeConsume());
    EXPECT_EQ(model.getExtrusionConsume(graph::ET_SECOND), record.getExtrusionConsume(2));
    EXPECT_EQ(model.getExtrusionConsume(graph::ET_FIRST), record.getExtrusionConsume(1));
    EXPECT_GT(model.getExtrusionConsume(graph::ET_SECOND), 0.0f);
    EXPECT_GE(model.layerCount(), 3);

    // Given figures (a "gx" header) come back unchanged.
    GcodeModel given(path);
    // With false, the three figures are kept as passed. ET_SECOND maps to record tool 2, ET_FIRST
    // to tool 1, and ET_DEFAULT reads the ET_SECOND figure.
    given.setCommands(layers, false, 12.5f, 3.25f, 1.75f);
    EXPECT_EQ(given.getTimeConsume(), 12.5f);
    EXPECT_EQ(given.getExtrusionConsume(graph::ET_SECOND), 3.25f);
    EXPECT_EQ(given.getExtrusionConsume(graph::ET_FIRST), 1.75f);
    EXPECT_EQ(given.getExtrusionConsume(graph::ET_DEFAULT), 3.25f);
}
