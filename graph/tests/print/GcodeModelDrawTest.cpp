// A generated two-layer print drawn from above into an offscreen buffer:
// model beads in the model colour, the support run in the support colour,
// layer by layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GcodeModel.h"
#include "GcodeParser.h"
#include "GraphDrawTest.h"
#include "PrintFileTestKit.h"

namespace {

// Beads 2 mm wide and 0.2 mm high: E advance per mm of a 2 mm bead.
double advance(double length) { return 2.0 * 0.2 * length / graph::GcodePath::filamentArea; }

class GcodePreviewGl : public graphtest::DrawGlTest {
protected:
    void SetUp() override
    {
        DrawGlTest::SetUp();
        saved = {colors->getGcodeModelColor(graph::ET_SECOND), colors->getGcodeSupportColor(graph::ET_SECOND)};
        colors->setGcodeModelColor(graph::ET_SECOND, kModel);
        colors->setGcodeSupportColor(graph::ET_SECOND, kSupport);
    }
    void TearDown() override
    {
        colors->setGcodeModelColor(graph::ET_SECOND, saved[0]);
        colors->setGcodeSupportColor(graph::ET_SECOND, saved[1]);
        DrawGlTest::TearDown();
    }

    // Layer 1 (z 0.2): a model bead along x at y = -5 and a support run
    // along x at y = 8. Layer 2 (z 0.4): a model bead along y at x = -12.
    std::string writeFile()
    {
        const double e1 = advance(20), e2 = e1 + advance(20), e3 = e2 + advance(20);
        const std::string text = "G90\nM82\nG92 E0\n;layer:0.2\nG0 X-10 Y-5 Z0.2 F3000\nG1 X10 Y-5 E" +
                                 printfiles::number(e1) + " F1800\n;support-start\nG0 X-10 Y8\nG1 X10 Y8 E" +
                                 printfiles::number(e2) + "\n;support-end\n;layer:0.2\nG0 X-12 Y-10 Z0.4\nG1 X-12 Y10 E" +
                                 printfiles::number(e3) + "\n";
        return dir.write("two.gcode", text);
    }

    // Pixels whose centres lie in the rectangle, looking down on [-16, 16] mm.
    static int pixelsIn(float x0, float y0, float x1, float y1)
    {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float sx = -16 + (x + 0.5f) * 0.5f, sy = -16 + (y + 0.5f) * 0.5f;
                n += sx > x0 && sx < x1 && sy > y0 && sy < y1;
            }
        return n;
    }

    const graph::Color kModel{0.2f, 0.7f, 0.3f, 1.0f};
    const graph::Color kSupport{0.8f, 0.2f, 0.6f, 1.0f};
    std::vector<graph::Color> saved;
    printfiles::ScratchDir dir;
};

} // namespace

TEST_F(GcodePreviewGl, BeadsInTheirColoursLayerByLayer)
{
    const std::string path = writeFile();
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    ASSERT_EQ(parser.loadGcode(path, layers, nullptr, nullptr), 0);
    graph::GcodeModel model(path);
    ASSERT_EQ(model.setCommands(layers, true, 0, 0, 0), 0);
    ASSERT_EQ(model.layerCount(), 2);

    // The beads' boxes run 0.2 mm past their ends and are 2 mm wide.
    const int firstModel = pixelsIn(-10.2f, -6, 10.2f, -4);
    const int support = pixelsIn(-10.2f, 7, 10.2f, 9);
    const int secondModel = pixelsIn(-13, -10.2f, -11, 10.2f);
    topView(16);
    const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
    model.render();
    EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
    save("gcode-two-layers-top");
    std::vector<unsigned char> px = frame();
    EXPECT_EQ(countRgb(px, kModel), firstModel + secondModel);
    EXPECT_EQ(countRgb(px, kSupport), support);
    EXPECT_EQ(countDrawn(px), firstModel + secondModel + support);
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, 21), kModel));   // (0, -5)
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, 48), kSupport)); // (0, 8)
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 8, 32), kModel));    // (-12, 0)

    model.setCurrentLayer(1);
    clear();
    model.render();
    save("gcode-first-layer-top");
    px = frame();
    EXPECT_EQ(countRgb(px, kModel), firstModel);
    EXPECT_EQ(countRgb(px, kSupport), support);
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 8, 32)));

    model.setCurrentLayer(0);
    clear();
    model.render();
    EXPECT_EQ(countDrawn(frame()), 0);
}
