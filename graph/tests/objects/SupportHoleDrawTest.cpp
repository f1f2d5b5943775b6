/*
 * Draws supports and drain holes attached to a cube model into the test OpenGL frame, then checks
 * the colour each object reports, the colour of the pixels it covers, and that each draw leaves
 * the OpenGL state and error flag as it found them. The fixture replaces the scheme's five support
 * colours with distinct test colours in SetUp and puts the saved ones back in TearDown, so each
 * expected colour can be told apart in a pixel. Each test adds a cube to the scene, attaches
 * supports or holes, sets a view, draws through drawChecked and reads pixels, saving a picture of
 * the frame.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphDrawTest.h"

namespace {

using graph::Color;
using graphtest::Pixel;
using graphtest::scene;
using zqmesh::Vector3;

class SupportHoleDrawGl : public graphtest::DrawGlTest {
protected:
    // The base set-up runs first, then the five current colours are saved in a fixed order before
    // being overwritten.
    void SetUp() override
    {
        graphtest::DrawGlTest::SetUp();
        // TearDown restores by index from 0 to 4, so this order must match the setters there; a
        // new colour has to be added to all three lists.
        supportColours = {colors->getSupportColor(), colors->getPickedSupportColor(), colors->getSupportHoverColor(),
                          colors->getPickedSupportHoverColor(), colors->getSupportPreviewErrorColor()};
        colors->setSupportColor(kSupport);
        colors->setPickedSupportColor(kPickedSupport);
        colors->setSupportHoverColor(kSupportHover);
        colors->setPickedSupportHoverColor(kPickedSupportHover);
        colors->setSupportPreviewErrorColor(kSupportError);
    }

    void TearDown() override
    {
        // The saved colours go back before the base tear-down, so the changed scheme does not
        // reach later tests.
        colors->setSupportColor(supportColours[0]);
        colors->setPickedSupportColor(supportColours[1]);
        colors->setSupportHoverColor(supportColours[2]);
        colors->setPickedSupportHoverColor(supportColours[3]);
        colors->setSupportPreviewErrorColor(supportColours[4]);
        graphtest::DrawGlTest::TearDown();
    }

    // Draws and checks that the OpenGL state came back.
    void drawChecked(const std::function<void()>& draw)
    {
        // The snapshot is compared through describe(), so a failure prints the state that changed
        // rather than only that something did.
        const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
        draw();
        EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
        // This also catches an error raised anywhere inside draw, since nothing reads the error
        // flag in between.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // Five colours that differ in at least one channel, so sameRgb can tell which one was drawn.
    const Color kSupport{0.1f, 0.8f, 0.1f, 1.0f};
    const Color kPickedSupport{0.1f, 0.1f, 0.8f, 1.0f};
    const Color kSupportHover{0.8f, 0.8f, 0.1f, 1.0f};
    const Color kPickedSupportHover{0.8f, 0.1f, 0.8f, 1.0f};
    const Color kSupportError{0.9f, 0.3f, 0.1f, 1.0f};
    std::vector<Color> supportColours;
};

// A pillar from z = 8 down to the plate under a cube model, and a drain hole
// on top of another model: seen from above over [-4, 4], both centre pixels.
TEST_F(SupportHoleDrawGl, ColoursFollowTheEditingModeOrTheModel)
{
    // Read before any case runs; it is the expected colour wherever a support or hole follows the
    // model rather than its own status.
    const Color model = colors->getModelColor(graph::ET_DEFAULT);
    auto cube = graphtest::cubeModel();
    scene()->addModel(cube);
    graph::SupportPtr pillar = graphtest::attachSupport(cube, {{0, 0, 8}, {0, 0, 0}});
    graph::HolePtr hole = graphtest::attachHole(cube, {0, 0, 10}, {0, 0, 1}, {graph::HoleParam::CYLINDER, 4, 4, 2});
    // Never attached to the cube: it shows which colours a support takes on its own status alone.
    graph::SupportPtr loose = graphtest::makeSupport({{0, 0, 8}, {0, 0, 0}});

    enum Target { PILLAR, LOOSE, HOLE };
    struct Case {
        const char* name;
        Target target;
        graph::RenderMode renderMode;
        graph::HighlightType highlight;
        // Status flags for the drawn support or hole and for the cube; they combine with | as in
        // the picked-and-hovered cases.
        int ownStatus;
        int modelStatus;
        // Written into the support's data().reserved; with a picked support it turns the colour
        // into the preview error colour.
        bool invalid;
        graph::ModelRenderMode mode;
        // A pointer because the model colour is a local while the others are fixture members.
        const Color* expected;
    };
    // In support or hole editing an object takes its own status colour; in model editing it takes
    // the model's picked or hover colour only when the highlight type covers it, and otherwise the
    // model colour.
    const Case cases[] = {
        {"support editing", PILLAR, graph::RENDER_SUPPORT, graph::HT_ALL, 0, 0, false, graph::MRM_NORMAL, &kSupport},
        {"support editing, picked", PILLAR, graph::RENDER_SUPPORT, graph::HT_ALL, graph::RS_PICKED, 0, false,
         graph::MRM_NORMAL, &kPickedSupport},
        {"support editing, hovered", PILLAR, graph::RENDER_SUPPORT, graph::HT_ALL, graph::RS_HOVERED, 0, false,
         graph::MRM_NORMAL, &kSupportHover},
        {"support editing, picked and hovered", PILLAR, graph::RENDER_SUPPORT, graph::HT_ALL,
         graph::RS_PICKED | graph::RS_HOVERED, 0, false, graph::MRM_NORMAL, &kPickedSupportHover},
        {"support editing, invalid and picked", PILLAR, graph::RENDER_SUPPORT, graph::HT_ALL, graph::RS_PICKED, 0,
         true, graph::MRM_NORMAL, &kSupportError},
        {"support editing, preview pass", PILLAR, graph::RENDER_SUPPORT, graph::HT_ALL, 0, 0, false,
         graph::MRM_PREVIEW, &kSupport},
        {"model editing: the model's colour", PILLAR, graph::RENDER_MODEL, graph::HT_ALL, graph::RS_PICKED, 0, false,
         graph::MRM_NORMAL, &model},
        {"model editing, model picked", PILLAR, graph::RENDER_MODEL, graph::HT_ALL, 0, graph::RS_PICKED, false,
         graph::MRM_NORMAL, &kPicked},
        {"model editing, model hovered, supports highlighted", PILLAR, graph::RENDER_MODEL, graph::HT_SUPPORT, 0,
         graph::RS_HOVERED, false, graph::MRM_NORMAL, &kHover},
        {"model editing, model picked, only models highlighted", PILLAR, graph::RENDER_MODEL, graph::HT_MODEL, 0,
         graph::RS_PICKED, false, graph::MRM_NORMAL, &model},
        {"loose support in hole editing", LOOSE, graph::RENDER_HOLE, graph::HT_ALL, graph::RS_PICKED, 0, false,
         graph::MRM_NORMAL, &model},
        {"loose support in support editing", LOOSE, graph::RENDER_SUPPORT, graph::HT_ALL, graph::RS_HOVERED, 0, false,
         graph::MRM_NORMAL, &kSupportHover},
        {"hole editing", HOLE, graph::RENDER_HOLE, graph::HT_ALL, 0, 0, false, graph::MRM_NORMAL, &kSupport},
        {"hole editing, picked", HOLE, graph::RENDER_HOLE, graph::HT_ALL, graph::RS_PICKED, 0, false,
         graph::MRM_NORMAL, &kPickedSupport},
        {"hole editing, picked and hovered", HOLE, graph::RENDER_HOLE, graph::HT_ALL,
         graph::RS_PICKED | graph::RS_HOVERED, 0, false, graph::MRM_NORMAL, &kPickedSupportHover},
        {"holes in support editing: the model's colour", HOLE, graph::RENDER_SUPPORT, graph::HT_ALL,
         graph::RS_PICKED, 0, false, graph::MRM_NORMAL, &model},
        {"holes, model picked, holes highlighted", HOLE, graph::RENDER_MODEL, graph::HT_HOLE, 0, graph::RS_PICKED,
         false, graph::MRM_NORMAL, &kPicked},
        {"holes, model hovered, only supports highlighted", HOLE, graph::RENDER_MODEL, graph::HT_SUPPORT, 0,
         graph::RS_HOVERED, false, graph::MRM_NORMAL, &model},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Render mode, highlight and cube status are set again in every case because the previous
        // case leaves its own values behind.
        scene()->setRenderMode(c.renderMode, true);
        scene()->setHighlightType(c.highlight);
        cube->resetStatus(c.modelStatus);
        clear();
        // Over [-4, 4] on 64 pixels, pixel 32 is x = 0, where the pillar, the loose support and
        // the hole all stand.
        topView(4);
        if (c.target == HOLE) {
            hole->resetStatus(c.ownStatus);
            // The reported colour is checked first, then the drawn centre pixel must match that
            // same colour.
            EXPECT_EQ(hole->holeColor(c.mode), *c.expected);
            drawChecked([&] { hole->render(c.mode, cube->aabb(), graph::FLOAT_MIN); });
        } else {
            graph::SupportPtr s = c.target == PILLAR ? pillar : loose;
            s->resetStatus(c.ownStatus);
            // Set in every support case, so the invalid flag of one case does not carry into the
            // next.
            s->data().reserved = c.invalid;
            EXPECT_EQ(s->getSupportColor(c.mode), *c.expected);
            drawChecked([&] { s->render(c.mode, cube->aabb(), graph::FLOAT_MIN); });
        }
        const Pixel p = pixel(32, 32);
        EXPECT_TRUE(graphtest::sameRgb(p, *c.expected)) << p;
        save(std::string("support_hole_") + c.name);
    }
}

// Side view over x in [-8, 8], z in [0, 16]: the parent stands at x = -2
// (pixel 24), its nested child at x = 2 (pixel 40); z = 6 is row 24.
TEST_F(SupportHoleDrawGl, ChildrenAreNotClippedWithTheirParent)
{
    // A white model colour makes the red channel a measure of opacity: 255 where drawn solid,
    // small where blended faint.
    colors->setModelColor(graph::ET_DEFAULT, Color(1, 1, 1, 1));
    auto cube = graphtest::cubeModel();
    scene()->addModel(cube);
    // In hole editing supports are drawn in the model colour, here white.
    scene()->setRenderMode(graph::RENDER_HOLE, true);
    graph::SupportPtr parent = graphtest::attachSupport(cube, {{-2, 0, 8}, {-2, 0, 0}});
    graph::SupportPtr child = graphtest::makeSupport({{2, 0, 8}, {2, 0, 0}});
    // The nest is linked both ways, parent to child and child to parent, and the child also gets
    // the cube as its model.
    parent->addChild(child);
    child->setParentSupport(parent);
    child->setParentModel(cube, true);

    sideView(8, 0);
    // Background pass with clip height 4: with z = 6 at row 24, row 8 is z = 2, below the clip
    // height.
    drawChecked([&] { parent->render(graph::MRM_BACKGROUND, cube->aabb(), 4.0f); });
    const auto px = frame();
    save("support_child_unclipped");
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 24, 24))) << pixelOf(px, 24, 24); // parent above the clip height
    EXPECT_GT(pixelOf(px, 24, 8).r, 0) << pixelOf(px, 24, 8);                    // parent below it, faint
    // The child is drawn whole, faint everywhere.
    EXPECT_GT(pixelOf(px, 40, 24).r, 0) << pixelOf(px, 40, 24);
    EXPECT_GT(pixelOf(px, 40, 8).r, 0) << pixelOf(px, 40, 8);
    // Below 64 confirms the child is blended faint rather than drawn solid at 255.
    EXPECT_LT(pixelOf(px, 40, 24).r, 64) << pixelOf(px, 40, 24);

    // In a normal pass both are drawn solid, and hiding the parent hides the nest.
    clear();
    drawChecked([&] { parent->render(graph::MRM_NORMAL, cube->aabb(), 4.0f); });
    // In the normal pass the clip height of 4 does not cut the parent at z = 6.
    EXPECT_EQ(pixel(24, 24).r, 255);
    EXPECT_EQ(pixel(40, 24).r, 255);
    clear();
    // Only the parent is hidden; the empty frame shows its child is skipped with it.
    parent->hide();
    drawChecked([&] { parent->render(graph::MRM_NORMAL, cube->aabb(), 4.0f); });
    EXPECT_EQ(countDrawn(frame()), 0);
}

TEST_F(SupportHoleDrawGl, SphereAtTheTopAndPictures)
{
    auto cube = graphtest::cubeModel();
    scene()->addModel(cube);
    const Color model = colors->getModelColor(graph::ET_DEFAULT);
    graph::SupportPtr pillar = graphtest::attachSupport(cube, {{2, 0, 8}, {2, 0, 0}});

    // The scene's small sphere at the top point, x = 2 (pixel 48 of [-4, 4]).
    topView(4);
    // Pixel 48 is x = 2 at 8 pixels per mm (32 + 2 × 8); the centre stays empty because only the
    // sphere is drawn, not the pillar.
    drawChecked([&] { cube->renderSupportMesh(scene()->supportSphere()); });
    auto px = frame();
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 48, 32), model)) << pixelOf(px, 48, 32);
    EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, 32)));
    // 0.8 mm at 8 pixels per mm is about 6.4 pixels across, so fewer than 7 × 7 pixels may be
    // drawn.
    EXPECT_LT(countDrawn(px), 7 * 7); // a 0.8 mm ball: about 6 pixels across

    // Pictures: the pillar whole, the hole in the model colour of extruder 2.
    clear();
    drawChecked([&] { cube->renderSupportForImage(); });
    EXPECT_TRUE(graphtest::sameRgb(pixel(48, 32), model));
    // The hole is attached only after the support picture, so that picture holds the pillar alone.
    graph::HolePtr hole = graphtest::attachHole(cube, {0, 0, 10}, {0, 0, 1}, {graph::HoleParam::CYLINDER, 4, 4, 2});
    clear();
    drawChecked([&] { cube->renderHoleForImage(); });
    EXPECT_TRUE(graphtest::sameRgb(pixel(32, 32), colors->getModelColor(graph::ET_SECOND)));
    save("support_hole_pictures");
}

TEST_F(SupportHoleDrawGl, WithoutShadersSupportsAndHolesStillCoverTheirPixels)
{
    auto cube = graphtest::cubeModel();
    scene()->addModel(cube);
    graph::SupportPtr pillar = graphtest::attachSupport(cube, {{-2, 0, 8}, {-2, 0, 0}});
    graph::HolePtr hole = graphtest::attachHole(cube, {2, 0, 10}, {0, 0, 1}, {graph::HoleParam::CYLINDER, 2, 2, 2});
    const Color model = colors->getModelColor(graph::ET_DEFAULT);

    // Reference coverage with the programs.
    topView(4);
    // Clears, draws every support and hole of the cube in the given mode, and returns the frame.
    auto draw = [&](graph::ModelRenderMode mode) {
        clear();
        drawChecked([&] {
            cube->renderSupport(mode, cube->aabb(), graph::FLOAT_MIN);
            cube->renderHole(mode, cube->aabb(), graph::FLOAT_MIN);
        });
        return frame();
    };
    // (The programs show the rim of the pillar's base, within 0.005 mm of the
    // plate, in the floor colour: count every drawn pixel.)
    const int shadedCount = countDrawn(draw(graph::MRM_NORMAL));
    ASSERT_GT(shadedCount, 0);

    // From here on the shaders are wrapped in BrokenShaders; all three modes must still match the
    // reference coverage and draw in the model colour.
    BrokenShaders broken(shaders);
    for (graph::ModelRenderMode mode : {graph::MRM_NORMAL, graph::MRM_PREVIEW, graph::MRM_GRADUAL}) {
        const auto px = draw(mode);
        EXPECT_EQ(countDrawn(px), shadedCount) << mode;
        // Pixel 16 is x = -2 (32 - 2 × 8) and pixel 48 is x = 2.
        EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 16, 32), model)) << mode; // the pillar at x = -2
        EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 48, 32), model)) << mode; // the hole at x = 2
    }
    // Switching to support editing shows the support colour, not the model colour, is still chosen
    // without the programs.
    scene()->setRenderMode(graph::RENDER_SUPPORT, true);
    const auto px = draw(graph::MRM_NORMAL);
    EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 16, 32), kSupport));
    save("support_hole_without_shaders");
}

} // namespace
