/*
 * Checks BaseFrame, the build-volume box drawn in the scene. It covers how update() turns the
 * volume and the models' bounds into a drawn height, a grid spacing and per-side fence flags,
 * along with the fence colours and the corner order. In a live GL scene it also checks how
 * pointPick() chooses a side and asks the scene for a redraw. Every query here reads state left by
 * the last update() or pointPick() call, so each case calls one of them first. The GL tests use
 * the fixture scene, whose frame is 100 x 80 x 120.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseFrame.h"
#include "SceneViewFixture.h"

namespace {

using graph::BaseFrame;
using zqmesh::AABB;
using zqmesh::Ray;
using zqmesh::Vector3;

TEST(BaseFrame, DrawnHeightAndGrid)
{
    struct Case {
        Vector3 volume;
        AABB models;
        float drawn;
        int grid;
        bool full;
    };
    const AABB none = AABB::zero;
    // Going by the rows, a volume is tall once its height reaches 1.5 times the larger of x and y.
    // So 100 x 120 x 150 would need 180 and is drawn full, while 100 x 100 x 150 needs exactly 150
    // and is tall. A tall frame is drawn 5 mm above the models' top: a top of 40 gives 45, and 146
    // would give 151, which is capped at the build height of 150. Only the 60 x 99 base, whose
    // larger side is under 100, gets a 5 mm grid.
    const Case cases[] = {
        {{100, 80, 120}, none, 120, 10, true},                                 // not tall: the build height
        {{100, 120, 150}, none, 150, 10, true},                                // 1.5 x the width, not the depth
        {{100, 100, 150}, none, 5, 10, false},                                 // tall: 5 mm with no model
        {{100, 100, 150}, AABB(Vector3(0, 0, 0), Vector3(1, 1, 40)), 45, 10, false}, // 5 mm above the models
        {{100, 100, 150}, AABB(Vector3(0, 0, 0), Vector3(1, 1, 145)), 150, 10, true},
        {{100, 100, 150}, AABB(Vector3(0, 0, 0), Vector3(1, 1, 145.0005f)), 150.0005f, 10, true}, // within 0.001
        {{100, 100, 150}, AABB(Vector3(0, 0, 0), Vector3(1, 1, 146)), 150, 10, true},             // capped
        {{60, 99, 200}, AABB(Vector3(0, 0, 0), Vector3(1, 1, 0.0005f)), 5, 5, false},
        {{60, 100, 80}, none, 80, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume.x << "x" << c.volume.y << "x" << c.volume.z << " top "
                                        << c.models.max.z);
        // The frame is built with a null second argument, and update() then supplies the model
        // bounds that decide the drawn height.
        BaseFrame frame(c.volume, nullptr);
        frame.update(c.models);
        EXPECT_FLOAT_EQ(frame.size().z, c.drawn);
        EXPECT_EQ(frame.gridSpacing(), c.grid);
        EXPECT_EQ(frame.isFullHeight(), c.full);
        // The build height stays the volume's own height whatever height was drawn.
        EXPECT_EQ(frame.buildHeight(), c.volume.z);
        // The view box is a square around the origin with a half-side of 1.75 times the volume's
        // diagonal, running from the floor to the build height. For 100 x 80 x 120 the diagonal is
        // sqrt(30800), about 175.5, so e is about 307.
        const float e = 1.75f * c.volume.length();
        EXPECT_EQ(frame.viewBox(), AABB(Vector3(-e, -e, 0), Vector3(e, e, c.volume.z)));
    }
}

TEST(BaseFrame, FenceTolerances)
{
    // The half-sizes 50 and 40 put the side walls at x = +-50 and y = +-40, with the floor at 0
    // and the top at 120.
    BaseFrame frame(Vector3(100, 80, 120), nullptr);
    struct Case {
        const char* side;
        AABB box;
        bool out;
        bool (BaseFrame::*flag)() const;
    };
    const Vector3 lo(-10, -10, 0), hi(10, 10, 10);
    // Left, right, front and back tolerate an overshoot of 0.0025 but not 0.003; the floor and top
    // tolerate 0.005 but not 0.006.
    const Case cases[] = {
        {"left 0.0025", AABB(Vector3(-50.0025f, -10, 0), hi), false, &BaseFrame::isLeftOut},
        {"left 0.003", AABB(Vector3(-50.003f, -10, 0), hi), true, &BaseFrame::isLeftOut},
        {"right 0.0025", AABB(lo, Vector3(50.0025f, 10, 10)), false, &BaseFrame::isRightOut},
        {"right 0.003", AABB(lo, Vector3(50.003f, 10, 10)), true, &BaseFrame::isRightOut},
        {"front 0.0025", AABB(Vector3(-10, -40.0025f, 0), hi), false, &BaseFrame::isFrontOut},
        {"front 0.003", AABB(Vector3(-10, -40.003f, 0), hi), true, &BaseFrame::isFrontOut},
        {"back 0.003", AABB(lo, Vector3(10, 40.003f, 10)), true, &BaseFrame::isBackOut},
        {"bottom 0.005", AABB(Vector3(-10, -10, -0.005f), hi), false, &BaseFrame::isBottomOut},
        {"bottom 0.006", AABB(Vector3(-10, -10, -0.006f), hi), true, &BaseFrame::isBottomOut},
        {"top 0.005", AABB(lo, Vector3(10, 10, 120.005f)), false, &BaseFrame::isTopOut},
        {"top 0.006", AABB(lo, Vector3(10, 10, 120.006f)), true, &BaseFrame::isTopOut},
    };
    // One frame serves every row, and a row expected inside follows one that is out, so each
    // update() must recompute the flags rather than add to them.
    for (const Case& c : cases) {
        frame.update(c.box);
        EXPECT_EQ((frame.*c.flag)(), c.out) << c.side;
        EXPECT_EQ(frame.isOutofFrame(), c.out) << c.side;
    }
    // Fence checking off (the print-file preview): nothing is raised.
    frame.enableFenceCheck(false);
    // This box reaches 40 mm beyond the left wall at x = -50.
    frame.update(AABB(Vector3(-90, -10, 0), hi));
    EXPECT_FALSE(frame.isOutofFrame());
    frame.enableFenceCheck(true);
    frame.update(AABB(Vector3(-90, -10, 0), hi));
    EXPECT_TRUE(frame.isOutofFrame());
    // resetFenceFlag() clears the flags without a new update().
    frame.resetFenceFlag();
    EXPECT_FALSE(frame.isOutofFrame());

    // frameColor(out, picked): out alone is red at alpha 0.25, out and picked drops alpha to 0.1,
    // and picked alone is white at 0.1.
    EXPECT_EQ(BaseFrame::frameColor(true, false), graph::Color(0.5f, 0, 0, 0.25f));
    EXPECT_EQ(BaseFrame::frameColor(true, true), graph::Color(0.5f, 0, 0, 0.1f));
    EXPECT_EQ(BaseFrame::frameColor(false, true), graph::Color(1, 1, 1, 0.1f));

    // Corners: the floor's four from (-w/2, d/2) clockwise seen from above, then the top's.
    const std::vector<Vector3> v = frame.frameVertices();
    ASSERT_EQ(v.size(), 8u);
    // v[0] is the back-left floor corner and v[2] the front-right one diagonally across from it;
    // v[5] lies over v[1] at the top height.
    EXPECT_EQ(v[0], Vector3(-50, 40, 0));
    EXPECT_EQ(v[2], Vector3(50, -40, 0));
    EXPECT_EQ(v[5], Vector3(50, 40, 120));
}

using BaseFrameGl = graphtest::SceneViewTest;

TEST_F(BaseFrameGl, SidesArePickedFromOutside)
{
    BaseFrame* frame = s->baseFrame(); // 100 x 80 x 120
    struct Case {
        Ray ray;
        BaseFrame::FramePicked face;
    };
    // The diagonal ray from (-500, -500) reaches y = -40 at x = -40, inside the front face. At x =
    // -50 it is at y = -50, outside the left face, so the front is picked.
    const Case cases[] = {
        {Ray(Vector3(0, -500, 60), Vector3::unitY), BaseFrame::FP_FRONT},
        {Ray(Vector3(0, 500, 60), Vector3::negativeUnitY), BaseFrame::FP_BACK},
        {Ray(Vector3(-500, 0, 60), Vector3::unitX), BaseFrame::FP_LEFT},
        {Ray(Vector3(500, 0, 60), Vector3::negativeUnitX), BaseFrame::FP_RIGHT},
        {Ray(Vector3(10, 5, 500), Vector3::negativeUnitZ), BaseFrame::FP_TOP},
        {Ray(Vector3(10, 5, -500), Vector3::unitZ), BaseFrame::FP_BOTTOM},
        {Ray(Vector3(-500, -500, 60), Vector3(1, 1, 0)), BaseFrame::FP_FRONT}, // enters by the front-left edge
        {Ray(Vector3(0, 0, 60), Vector3::unitY), BaseFrame::FP_BACK},          // from inside: the side ahead
    };
    for (const Case& c : cases) {
        // needRerender(UT_NONE) clears the scene's pending update, so updateType() afterwards
        // shows only what this pick asked for.
        s->needRerender(graph::UT_NONE);
        // Without this reset, a row picking the same side as the row before would not count as a
        // change.
        frame->resetPickedFrame();
        BaseFrame::FramePicked face = BaseFrame::FP_NONE;
        EXPECT_TRUE(frame->pointPick(face, c.ray));
        EXPECT_EQ(face, c.face);
        EXPECT_EQ(frame->pickedFrame(), c.face);
        EXPECT_EQ(s->updateType(), graph::UT_FRAME_SIDE);
    }
    // The same side again asks for nothing.
    s->needRerender(graph::UT_NONE);
    BaseFrame::FramePicked face = BaseFrame::FP_NONE;
    frame->pointPick(face, cases[0].ray);
    frame->pointPick(face, cases[0].ray);
    s->needRerender(graph::UT_NONE);
    // The third pick of the front finds it already picked and leaves the pending update at
    // UT_NONE.
    frame->pointPick(face, cases[0].ray);
    EXPECT_EQ(s->updateType(), graph::UT_NONE);
    // A miss clears the side and asks for a redraw, once.
    EXPECT_FALSE(frame->pointPick(face, Ray(Vector3(0, -500, 500), Vector3::unitY)));
    EXPECT_EQ(face, BaseFrame::FP_NONE);
    EXPECT_EQ(s->updateType(), graph::UT_FRAME_SIDE);
    s->needRerender(graph::UT_NONE);
    // A second miss finds no side left to clear and asks for nothing.
    EXPECT_FALSE(frame->pointPick(face, Ray(Vector3(0, -500, 500), Vector3::unitY)));
    EXPECT_EQ(s->updateType(), graph::UT_NONE);
    // resetPickedFrame() answers false when no side was picked.
    EXPECT_FALSE(frame->resetPickedFrame());
}

// Seen from the front, the front fence covers the frame: its colour blended
// once over the cleared view.
TEST_F(BaseFrameGl, FencesLightUpInTheirColours)
{
    // In the front view the front wall faces the camera, so a pixel inside it shows the fence
    // drawn over the cleared background.
    s->setView(graph::VM_FRONT);
    auto cube = graphtest::cubeModel();
    cube->translate(Vector3(0, -45, 0), false); // 5 mm out at the front
    s->addModel(cube);
    BaseFrame* bf = s->baseFrame();
    // The point (20, -40, 60) lies on the front wall, and its viewport position fixes the pixel
    // read in every pass.
    const Vector3 inside = s->sceneToViewport(Vector3(20, -40, 60));
    const int x = static_cast<int>(inside.x), y = static_cast<int>(inside.y);

    // Each pass sets the picked side and clears colour and depth to transparent black. It then
    // rebuilds the projection and model-view matrices, renders only the frame and returns that one
    // pixel.
    auto fenceAt = [&](bool picked) {
        bf->resetPickedFrame();
        if (picked) {
            BaseFrame::FramePicked face;
            bf->pointPick(face, Ray(Vector3(20, -500, 60), Vector3::unitY));
        }
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        s->setFrustum();
        glLoadIdentity();
        s->transformCamera();
        s->transform();
        const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
        bf->render();
        // render() must leave the GL state as it found it, so the snapshot descriptions taken
        // before and after must match.
        EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
        return pixelOf(frame(), x, y);
    };
    const graphtest::Pixel out = fenceAt(false);
    EXPECT_TRUE(bf->isFrontOut());
    // Blended once over black, red 0.5 at alpha 0.25 leaves 0.5 x 0.25 in red and 0.25 x 0.25 in
    // alpha, each checked within one byte.
    EXPECT_NEAR(out.r, graphtest::toByte(0.5f * 0.25f), 1) << out;
    EXPECT_EQ(out.g, 0);
    EXPECT_NEAR(out.a, graphtest::toByte(0.25f * 0.25f), 1) << out;
    save("frame_fence_out");
    // Out and picked together use alpha 0.1 instead of 0.25.
    const graphtest::Pixel both = fenceAt(true);
    EXPECT_NEAR(both.r, graphtest::toByte(0.5f * 0.1f), 1) << both;
    EXPECT_NEAR(both.a, graphtest::toByte(0.1f * 0.1f), 1) << both;

    // Back inside: only the picked side shows, faint white.
    cube->translate(Vector3(0, 45, 0), false);
    // With the cube back inside, the picked side is white at 0.1, which gives 0.1 in both red and
    // green.
    const graphtest::Pixel picked = fenceAt(true);
    EXPECT_NEAR(picked.r, graphtest::toByte(0.1f), 1) << picked;
    EXPECT_NEAR(picked.g, graphtest::toByte(0.1f), 1) << picked;
    // Neither out nor picked, the front draws nothing at that pixel.
    EXPECT_TRUE(graphtest::isEmpty(fenceAt(false)));
    // Leaves no side picked once the test ends.
    bf->resetPickedFrame();
}

} // namespace
