/*
 * Checks that drawing a MeshModel through OpenGL gives the expected pixels for colours, pick
 * states, highlight types, display and render modes and clip heights, and that each draw restores
 * the GL state and raises no GL error. Three builders give test models: a cube lifted to z 1 to
 * 11, the same cube with its top face removed and its rim as defect edges, and the closed cube
 * carrying the same defect edges. The fixture's draw wraps render between two GL state snapshots.
 * The tests set a top or side view, draw into a cleared frame, then probe pixels whose scene
 * positions follow from the view's fixed scale of four pixels per millimetre. Also covered are the
 * cached display list of the defect edges, drawing without working shaders, and an allocation
 * failure while the display lists are built.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FailingAllocation.h"
#include "GraphDrawTest.h"

namespace {

using graph::Color;
using graph::MeshModel;
using graphtest::Pixel;
using graphtest::scene;
using zqmesh::Vector3;

// A 10 mm cube raised 1 mm off the plate (z 1 to 11), so that no face lies in
// the floor band.
std::shared_ptr<MeshModel> raisedCube()
{
    auto model = graphtest::cubeModel();
    // Lifting by 1 gives the z span 1 to 11 that the defect rims at z 11 in openBox and
    // defectiveCube line up with.
    model->translate(Vector3(0, 0, 1), false);
    return model;
}

// The same cube without its top face, with the four open rim edges as its
// defect edges.
std::shared_ptr<MeshModel> openBox()
{
    testkit::IndexedMesh im = testkit::box({-5, -5, 1}, {5, 5, 11});
    // Dropping the six indices 6 to 11 removes two triangles, which leaves the rim at z 11 open.
    im.indices.erase(im.indices.begin() + 6, im.indices.begin() + 12);
    auto model = std::make_shared<MeshModel>(graphtest::meshOf(im));
    const Vector3 c[4] = {{-5, -5, 11}, {5, -5, 11}, {5, 5, 11}, {-5, 5, 11}};
    // The list holds point pairs, so eight points make the four rim edges c0-c1, c1-c2, c2-c3 and
    // c3-c0; both the edges and EF_DEFECTS are set, since the defect cases draw from them.
    model->setErrorEdges({c[0], c[1], c[1], c[2], c[2], c[3], c[3], c[0]});
    model->setErrorFlag(graph::EF_DEFECTS);
    return model;
}

// The closed cube with defects, its top rim as the defect edges.
std::shared_ptr<MeshModel> defectiveCube()
{
    auto model = raisedCube();
    const Vector3 c[4] = {{-5, -5, 11}, {5, -5, 11}, {5, 5, 11}, {-5, 5, 11}};
    // The mesh itself is closed here, so any defect drawing the tests see comes from these edges
    // and the flag, not from a hole.
    model->setErrorEdges({c[0], c[1], c[1], c[2], c[2], c[3], c[3], c[0]});
    model->setErrorFlag(graph::EF_DEFECTS);
    return model;
}

class MeshModelDrawGl : public graphtest::DrawGlTest {
protected:
    // Passes the model's own bounding box to render and compares GL state snapshots taken before
    // and after, so any state the draw leaves changed, or any GL error, fails the calling test;
    // line feeds SCOPED_TRACE so failures name the caller, and it stays 0 where a case name is
    // traced instead.
    void draw(MeshModel& model, graph::ModelRenderMode mode, float clip, float opacity, int line = 0)
    {
        SCOPED_TRACE(line);
        const zqmesh::AABB box = model.aabb();
        const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
        model.render(mode, box, clip, opacity);
        const graphtest::GlStateSnapshot after = graphtest::GlStateSnapshot::take();
        EXPECT_EQ(after.describe(), before.describe());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
};

// Pixel (x, y) of the top view over [-8, 8]: scene x = x / 4 - 8. The cube
// covers pixels 12 to 51; 52 and 11 lie just outside it.
TEST_F(MeshModelDrawGl, ColoursStatesAndDisplayModes)
{
    const Color model = colors->getModelColor(graph::ET_DEFAULT);
    const Color error = colors->getModelErrorColor();
    const Color lines(1.0f, 0.0f, 1.0f, 1.0f);
    struct Probe {
        int x, y;
        const Color* colour; // null: nothing drawn there
    };
    struct Case {
        const char* name;
        std::function<std::shared_ptr<MeshModel>()> make;
        graph::HighlightType highlight;
        int status;
        graph::DisplayMode display;
        graph::ModelRenderMode mode;
        float clip;
        std::vector<Probe> probes;
    };
    // No layers: the gradual colouring gives its last palette colour everywhere.
    const Color palette9(14 / 255.0f, 117 / 255.0f, 254 / 255.0f, 1.0f);
    colors->setModelGradualColors({});
    // The smallest float as clip height, for the cases that are not to be cut.
    const float noClip = graph::FLOAT_MIN;
    // Probe positions follow the mapping above: pixel 32 is scene x 32 / 4 - 8 = 0, the cube's
    // centre; the defect ring shows at 52 and 11 just outside the cube, the rim edges at 51 and 12
    // just inside it, and 2, 2 is a corner away from everything.
    const Case cases[] = {
        {"plain", raisedCube, graph::HT_ALL, 0, graph::DISPLAY_NORMAL, graph::MRM_NORMAL, noClip,
         {{32, 32, &model}, {52, 32, nullptr}, {11, 32, nullptr}, {2, 2, nullptr}}},
        {"picked", raisedCube, graph::HT_ALL, graph::RS_PICKED, graph::DISPLAY_NORMAL, graph::MRM_NORMAL, noClip,
         {{32, 32, &kPicked}}},
        {"hovered", raisedCube, graph::HT_ALL, graph::RS_HOVERED, graph::DISPLAY_NORMAL, graph::MRM_NORMAL, noClip,
         {{32, 32, &kHover}}},
        {"picked and hovered, models highlighted", raisedCube, graph::HT_MODEL, graph::RS_PICKED | graph::RS_HOVERED,
         graph::DISPLAY_NORMAL, graph::MRM_NORMAL, noClip, {{32, 32, &kPickedHover}}},
        {"picked, only supports highlighted", raisedCube, graph::HT_SUPPORT, graph::RS_PICKED, graph::DISPLAY_NORMAL,
         graph::MRM_NORMAL, noClip, {{32, 32, &model}}},
        {"defects: ring and edges in the error colour", openBox, graph::HT_ALL, 0, graph::DISPLAY_NORMAL,
         graph::MRM_NORMAL, noClip,
         {{32, 32, &model}, {52, 32, &error}, {11, 32, &error}, {32, 52, &error}, {32, 11, &error},
          {51, 32, &error}, {32, 12, &error}, {2, 2, nullptr}}},
        {"defects in gradual colouring: the palette, no ring", defectiveCube, graph::HT_ALL, 0,
         graph::DISPLAY_NORMAL, graph::MRM_GRADUAL, noClip, {{32, 32, &palette9}, {51, 32, &palette9}, {52, 32, nullptr}}},
        {"defects reaching below the clip height: no ring, no edges", defectiveCube, graph::HT_ALL, 0,
         graph::DISPLAY_NORMAL, graph::MRM_NORMAL, 6.0f, {{32, 32, &model}, {51, 32, &model}, {52, 32, nullptr}}},
        {"outline display", raisedCube, graph::HT_ALL, 0, graph::DISPLAY_OUTLINE, graph::MRM_NORMAL, noClip,
         {{32, 32, &model}, {52, 32, &kOutline}, {11, 32, &kOutline}, {32, 52, &kOutline}}},
        {"edges only", raisedCube, graph::HT_ALL, 0, graph::DISPLAY_EDGES, graph::MRM_NORMAL, noClip,
         {{12, 32, &lines}, {51, 32, &lines}, {20, 32, nullptr}, {44, 32, nullptr}}},
        {"background lying wholly above the clip height", raisedCube, graph::HT_ALL, 0, graph::DISPLAY_NORMAL,
         graph::MRM_BACKGROUND, 1.0005f, {{32, 32, nullptr}}},
        {"outline display in the preview pass: plain", raisedCube, graph::HT_ALL, 0, graph::DISPLAY_OUTLINE,
         graph::MRM_PREVIEW, noClip, {{32, 32, &model}, {52, 32, nullptr}}},
    };
    // Each case gets its own model, which joins the scene before its state is set and is removed
    // at the end, so every case draws with only its own model in the scene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = c.make();
        scene()->addModel(m);
        scene()->setHighlightType(c.highlight);
        m->resetStatus(c.status);
        m->setDisplayMode(c.display);
        clear();
        topView(8);
        // The current GL colour is set to magenta before the draw; the edges-only case expects its
        // edge pixels in this colour.
        glColor4f(lines.r, lines.g, lines.b, lines.a);
        draw(*m, c.mode, c.clip, 0.3f);
        const auto px = frame();
        // A probe with a colour needs that RGB; a probe with a null colour needs an empty pixel.
        for (const Probe& p : c.probes) {
            const Pixel got = pixelOf(px, p.x, p.y);
            if (p.colour)
                EXPECT_TRUE(graphtest::sameRgb(got, *p.colour)) << p.x << "," << p.y << " " << got;
            else
                EXPECT_TRUE(graphtest::isEmpty(got)) << p.x << "," << p.y << " " << got;
        }
        // Saved under mesh_model_ plus the case name, such as mesh_model_plain.
        save(std::string("mesh_model_") + c.name);
        scene()->removeModel(m);
    }
}

TEST_F(MeshModelDrawGl, NothingWithoutAScene)
{
    // The model never joins a scene, so the draw must cover no pixel; __LINE__ names this call in
    // any failure.
    auto m = raisedCube();
    topView(8);
    draw(*m, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    EXPECT_EQ(countDrawn(frame()), 0);
}

// Side view over x in [-8, 8] and z in [0, 16]: pixel row y is z = y / 4. The
// cube spans rows 4 to 43; the clip height 6 is row 24.
TEST_F(MeshModelDrawGl, ClipHeightCutsInNormalAndFadesInBackground)
{
    auto m = raisedCube();
    scene()->addModel(m);
    const Color c = colors->getModelColor(graph::ET_DEFAULT);

    sideView(8, 0);
    // Normal mode with clip 6 drops what lies below it: rows 6, 12 and 22 (z 1.5, 3 and 5.5) stay
    // empty, while rows 26, 36 and 42 (z 6.5, 9 and 10.5) show the model colour.
    draw(*m, graph::MRM_NORMAL, 6.0f, 0.3f);
    auto px = frame();
    save("mesh_model_clip_normal");
    for (int y : {6, 12, 22}) EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, y))) << y;
    for (int y : {26, 36, 42}) EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, y), c)) << y;

    // The background keeps what lies below, its two walls (front and back)
    // blended over the cleared view at the given opacity.
    clear();
    const float a = 0.3f;
    draw(*m, graph::MRM_BACKGROUND, 6.0f, a);
    px = frame();
    save("mesh_model_clip_background");
    // Each wall blends as src * a + dst * (1 - a) over a cleared frame of zeros: once = c.r * a,
    // and the second wall over the first gives twice; if c.r were 1, that is 0.3 and then 0.3 +
    // 0.3 * 0.7 = 0.51.
    const float once = c.r * a, twice = c.r * a + once * (1 - a);
    // Alpha blends the same way with source alpha a, so one wall leaves 0.3 * 0.3 = 0.09 and two
    // leave 0.09 + 0.09 * 0.7 = 0.153.
    const float alphaOnce = a * a, alphaTwice = a * a + alphaOnce * (1 - a);
    for (int y : {6, 12, 22}) {
        const Pixel p = pixelOf(px, 32, y);
        // A tolerance of 2 allows for byte rounding in the blend.
        EXPECT_NEAR(p.r, graphtest::toByte(twice), 2) << y << " " << p;
        EXPECT_NEAR(p.a, graphtest::toByte(alphaTwice), 2) << y << " " << p;
    }
    // Above the clip height the background draws nothing.
    for (int y : {26, 36, 42}) EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, y))) << y;
}

TEST_F(MeshModelDrawGl, PictureLeavesOutWhatLiesBelowThePlate)
{
    auto m = graphtest::cubeModel();
    m->translate(Vector3(0, 0, -5), false); // z from -5 to 5
    const Color c = colors->getModelColor(graph::ET_DEFAULT);
    // With the cube at z -5 to 5, rows 14, 20 and 30 are z -4.5, -3 and -0.5, below the plate, and
    // rows 34, 40 and 50 are z 0.5, 2 and 4.5.
    sideView(8, -8); // row y is z = y / 4 - 8
    const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
    m->renderForImage();
    // The picture path must restore the GL state as well.
    EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
    const auto px = frame();
    save("mesh_model_picture");
    for (int y : {14, 20, 30}) EXPECT_TRUE(graphtest::isEmpty(pixelOf(px, 32, y))) << y;
    for (int y : {34, 40, 50}) EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, y), c)) << y;
    // Hidden: nothing.
    clear();
    m->hide();
    m->renderForImage();
    EXPECT_EQ(countDrawn(frame()), 0);
}

TEST_F(MeshModelDrawGl, ErrorEdgeListIsBuiltOnceAndRebuiltForNewEdges)
{
    auto m = openBox();
    scene()->addModel(m);
    topView(8);
    // Before any draw the model holds no list, which shows as id 0.
    EXPECT_EQ(m->errorEdgeList(), 0u);
    draw(*m, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    const unsigned first = m->errorEdgeList();
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(glIsList(first));
    // A second draw reuses the compiled list rather than compiling a new one.
    draw(*m, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    EXPECT_EQ(m->errorEdgeList(), first);

    // New edges: the old list goes, the next draw compiles the new ones.
    m->setErrorEdges({Vector3(-5, 0, 11), Vector3(5, 0, 11)});
    EXPECT_EQ(m->errorEdgeList(), 0u);
    // The old id is no longer a GL list, so setErrorEdges deletes it at once rather than at the
    // next draw.
    EXPECT_FALSE(glIsList(first));
    clear();
    draw(*m, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    EXPECT_NE(m->errorEdgeList(), 0u);
    EXPECT_TRUE(graphtest::sameRgb(pixel(32, 32), colors->getModelErrorColor())); // the new edge crosses the middle

    // A duplicate shares the mesh but has no edges, and draws none until given some.
    auto copy = std::dynamic_pointer_cast<MeshModel>(m->duplicate());
    ASSERT_TRUE(copy);
    // The same mesh pointer, so the duplicate shares the mesh.
    EXPECT_EQ(copy->getModelMesh(), m->getModelMesh());
    EXPECT_TRUE(copy->errorEdges().empty());
    scene()->removeModel(m);
    scene()->addModel(copy);
    clear();
    draw(*copy, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    // With no edges, no list is compiled and the id stays 0.
    EXPECT_EQ(copy->errorEdgeList(), 0u);
    EXPECT_FALSE(graphtest::sameRgb(pixel(32, 32), colors->getModelErrorColor()));
    copy->setErrorEdges({Vector3(-5, 0, 11), Vector3(5, 0, 11)});
    clear();
    draw(*copy, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    EXPECT_NE(copy->errorEdgeList(), 0u);
    EXPECT_TRUE(graphtest::sameRgb(pixel(32, 32), colors->getModelErrorColor()));
}

TEST_F(MeshModelDrawGl, WithoutShadersModelsStillCoverTheirPixels)
{
    auto m = raisedCube();
    scene()->addModel(m);
    const Color c = colors->getModelColor(graph::ET_DEFAULT);
    // While broken lives, the shader manager reports itself uninitialised, so every draw below
    // goes without shaders.
    BrokenShaders broken(shaders);
    ASSERT_FALSE(shaders->isInitialized());
    topView(8);
    for (graph::ModelRenderMode mode : {graph::MRM_NORMAL, graph::MRM_PREVIEW, graph::MRM_GRADUAL}) {
        clear();
        draw(*m, mode, graph::FLOAT_MIN, 1.0f);
        const auto px = frame();
        EXPECT_TRUE(graphtest::sameRgb(pixelOf(px, 32, 32), c)) << mode << " " << pixelOf(px, 32, 32);
        // The 10 mm cube at four pixels per millimetre covers 40 by 40 pixels, and all of them
        // must be in the model colour in each of the three modes.
        EXPECT_EQ(countRgb(px, c), 40 * 40) << mode;
    }
    m->setDisplayMode(graph::DISPLAY_OUTLINE);
    clear();
    draw(*m, graph::MRM_NORMAL, graph::FLOAT_MIN, 1.0f, __LINE__);
    EXPECT_TRUE(graphtest::sameRgb(pixel(32, 32), c));
    // The outline still shows at pixel 52, just outside the cube.
    EXPECT_TRUE(graphtest::sameRgb(pixel(52, 32), kOutline));
    clear();
    // The picture path also covers the whole square without shaders.
    m->renderForImage();
    EXPECT_EQ(countRgb(frame(), c), 40 * 40);
}

// Running out of memory while the lists are built: the exception reaches the
// caller and the draw has popped what it pushed.
TEST_F(MeshModelDrawGl, AllocationFailureInsideADrawLeavesTheStacks)
{
    // Made with no context current, the mesh has no lists: the draw builds them.
    gl->doneCurrent();
    // Whatever building the model prints without a context is captured and dropped.
    testing::internal::CaptureStdout();
    auto m = raisedCube();
    testing::internal::GetCapturedStdout();
    // The context comes back before any drawing.
    ASSERT_TRUE(gl->makeCurrent());
    ASSERT_TRUE(m->getModelMesh()->displayLists().empty());
    scene()->addModel(m);
    topView(8);
    const zqmesh::AABB box = m->aabb();

    // The failing draw is tried with each display mode in turn.
    for (graph::DisplayMode display : {graph::DISPLAY_NORMAL, graph::DISPLAY_OUTLINE, graph::DISPLAY_EDGES}) {
        SCOPED_TRACE(display);
        m->setDisplayMode(display);
        const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
        bool thrown = false;
        try {
            // While failing is in scope, the render is expected to throw std::bad_alloc, and the
            // catch records that it did.
            graphtest::FailingAllocation failing;
            m->render(graph::MRM_NORMAL, box, graph::FLOAT_MIN, 1.0f);
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
        // After the exception the GL state equals the snapshot, and no display list is left on the
        // mesh.
        EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
        EXPECT_TRUE(m->getModelMesh()->displayLists().empty());
    }

    // With memory back, the same model builds its lists and then draws.
    m->setDisplayMode(graph::DISPLAY_NORMAL);
    // With allocation working again, this render builds the lists.
    m->render(graph::MRM_NORMAL, box, graph::FLOAT_MIN, 1.0f);
    EXPECT_FALSE(m->getModelMesh()->displayLists().empty());
    clear();
    // A second draw on a cleared frame must then cover all 1600 pixels of the cube.
    m->render(graph::MRM_NORMAL, box, graph::FLOAT_MIN, 1.0f);
    EXPECT_EQ(countRgb(frame(), colors->getModelColor(graph::ET_DEFAULT)), 40 * 40);
}

} // namespace
