// The ".svgx" layer stack drawn into an offscreen buffer: a 10 mm block with
// a 4 mm square hole, 50 layers of 0.2 mm, written as a container, read back
// and drawn from above and from the front.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GraphDrawTest.h"
#include "PrintFileTestKit.h"
#include "SvgModel.h"
#include "SvgxFiles.h"
#include "SvgxParser.h"

namespace {

constexpr int kLayers = 50;
constexpr float kLayerHeight = 0.2f;

class SvgxPreviewGl : public graphtest::DrawGlTest {
protected:
    void SetUp() override
    {
        DrawGlTest::SetUp();
        previous = colors->getGcodeModelColor(graph::ET_SECOND);
        colors->setGcodeModelColor(graph::ET_SECOND, kColour);
        glEnable(GL_LIGHTING);
    }
    void TearDown() override
    {
        colors->setGcodeModelColor(graph::ET_SECOND, previous);
        DrawGlTest::TearDown();
    }

    std::unique_ptr<graph::SvgModel> load()
    {
        svgxfiles::Params p;
        p.layerHeight = kLayerHeight;
        const std::string doc = svgxfiles::stack(
            p, kLayers, {svgxfiles::square(-5, -5, 5, 5) + svgxfiles::square(-2, -2, 2, 2, true)}, 0.84);
        const std::string path = dir.write("block.svgx", svgxfiles::container(doc, std::string(300, 'b')));
        graph::svg_file_t file;
        EXPECT_EQ(graph::SvgParser::parseSvgx(path, file, nullptr, nullptr), 0);
        return std::make_unique<graph::SvgModel>(path, file);
    }

    // Rows of the frame with any pixel of the preview colour: the drawn height.
    int rowsDrawn(const std::vector<unsigned char>& px) const
    {
        int rows = 0;
        for (int y = 0; y < kSize; ++y) {
            bool any = false;
            for (int x = 0; x < kSize && !any; ++x) any = graphtest::sameRgb(pixelOf(px, x, y), kColour);
            rows += any;
        }
        return rows;
    }

    // Pixels whose centres lie in the block's outline and not in its hole,
    // looking down on [-8, 8] mm.
    static int footprint()
    {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float sx = -8 + (x + 0.5f) * 0.25f, sy = -8 + (y + 0.5f) * 0.25f;
                const bool outer = sx > -5 && sx < 5 && sy > -5 && sy < 5;
                const bool hole = sx > -2 && sx < 2 && sy > -2 && sy < 2;
                n += outer && !hole;
            }
        return n;
    }

    const graph::Color kColour{0.9f, 0.45f, 0.1f, 1.0f};
    graph::Color previous;
    printfiles::ScratchDir dir;
};

} // namespace

TEST_F(SvgxPreviewGl, FootprintFromAbove)
{
    auto model = load();
    ASSERT_EQ(model->layerCount(), unsigned(kLayers));
    topView(8);
    const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
    model->render();
    EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
    save("svgx-block-top");
    const std::vector<unsigned char> px = frame();
    // The outline filled, the hole left open (odd winding), nothing else drawn.
    EXPECT_EQ(countRgb(px, kColour), footprint());
    EXPECT_EQ(countDrawn(px), footprint());
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 20, 32), kColour));
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, 32)));
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 5, 5)));
}

TEST_F(SvgxPreviewGl, HeightFromTheFrontFollowsTheCurrentLayer)
{
    auto model = load();
    sideView(8, -2);
    // 0.25 mm per pixel: the whole stack is layer count × layer height high.
    const struct {
        unsigned current;
        int rows;
        const char* screen;
    } cases[] = {
        {unsigned(kLayers), int(kLayers * kLayerHeight / 0.25f + 0.5f), "svgx-block-front"},
        {25, int(25 * kLayerHeight / 0.25f + 0.5f), "svgx-block-front-half"},
        {0, 0, "svgx-block-front-none"},
        {unsigned(kLayers) + 7, int(kLayers * kLayerHeight / 0.25f + 0.5f), "svgx-block-front-past-top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        clear();
        model->setCurrentLayer(c.current);
        model->render();
        save(c.screen);
        const std::vector<unsigned char> px = frame();
        EXPECT_EQ(rowsDrawn(px), c.rows);
        EXPECT_EQ(countDrawn(px), countRgb(px, kColour));
        if (c.rows > 0) {
            // Standing on the plate: the lowest row is z 0 (row 8 of [-2, 14]).
            EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, 8), kColour));
            EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, 7)));
            // 10 mm wide: columns 12 to 51.
            EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 12, 9), kColour));
            EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 11, 9)));
            EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 51, 9), kColour));
            EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 52, 9)));
        }
        EXPECT_EQ(model->layerCount(), unsigned(kLayers));
    }
}

TEST_F(SvgxPreviewGl, ListsBuiltOnceAndContoursFreed)
{
    auto model = load();
    EXPECT_FALSE(model->layers().empty());
    EXPECT_EQ(model->displayListBase(), 0u);
    sideView(8, -2);
    // The first draw builds every list but runs only those below the current layer.
    model->setCurrentLayer(10);
    model->render();
    const unsigned base = model->displayListBase();
    ASSERT_NE(base, 0u);
    EXPECT_TRUE(model->layers().empty());
    EXPECT_TRUE(model->polyIndex().empty());
    EXPECT_EQ(rowsDrawn(frame()), int(10 * kLayerHeight / 0.25f + 0.5f));
    for (unsigned j = 0; j < unsigned(kLayers); ++j) EXPECT_TRUE(glIsList(base + j)) << j;

    // With the contours gone the lists alone draw the whole stack, and again
    // the same: nothing is compiled a second time.
    model->setCurrentLayer(kLayers);
    clear();
    model->render();
    save("svgx-block-from-lists");
    const std::vector<unsigned char> first = frame();
    EXPECT_EQ(rowsDrawn(first), int(kLayers * kLayerHeight / 0.25f + 0.5f));
    clear();
    model->render();
    EXPECT_EQ(frame(), first);
    EXPECT_EQ(model->displayListBase(), base);

    model.reset();
    EXPECT_FALSE(glIsList(base));
    EXPECT_FALSE(glIsList(base + kLayers - 1));
}

TEST_F(SvgxPreviewGl, EmptyPreviewDrawsNothing)
{
    graph::SvgModel empty("none.svgx");
    topView(8);
    empty.render();
    EXPECT_EQ(countDrawn(frame()), 0);
    EXPECT_EQ(empty.aabb(), zqmesh::AABB::invalid);
    EXPECT_EQ(empty.displayListBase(), 0u);
}
