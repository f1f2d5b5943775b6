#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphDrawTest.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "RenderSlcData.h"
#include "SlcModel.h"
#include "SlcStacks.h"

namespace {

using graph::PickInfo;
using graph::RenderSlcData;
using graph::SlcModel;
using graphtest::Contour;
using graphtest::scene;
using graphtest::square;
using graphtest::stackOf;
using zqmesh::Matrix4;
using zqmesh::Ray;
using zqmesh::Vector2;
using zqmesh::Vector3;

std::shared_ptr<SlcModel> slcModel(const std::shared_ptr<zqmesh::slc_data_t>& stack)
{
    auto model = std::make_shared<SlcModel>();
    model->setData(std::make_shared<RenderSlcData>(stack));
    return model;
}

using SlcModelGl = graphtest::DrawGlTest;

TEST_F(SlcModelGl, BoxFollowsTurnsAboutZMirrorsAndMoves)
{
    auto stack = stackOf({graphtest::rectangle(1, 2, 5, 3)}, 10, 1.0f, 0.5f); // z 1 to 6
    auto model = slcModel(stack);
    EXPECT_EQ(model->aabb(), zqmesh::AABB(Vector3(1, 2, 1), Vector3(5, 3, 6)));
    model->rotate(Vector3::unitZ, zqmesh::Math::deg2Rad * 30.0f, graph::RP_GIVEN_CENTER, Vector3::zero);
    model->mirror(graph::AT_X, Vector3(0, 0, 0));
    model->mirror(graph::AT_Z, Vector3(0, 0, 2));
    model->translate(Vector3(10, -4, 3), false);
    // Expected: every contour point and both stack ends through the full matrix.
    const Matrix4 f = model->fullTransformedMatrix(false);
    zqmesh::AABB expected = zqmesh::AABB::invalid;
    for (float z : {1.0f, 6.0f})
        for (const Vector2& p : stack->layers[0][0]) expected.merge(f * Vector3(p.x, p.y, z));
    const zqmesh::AABB box = model->aabb();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(box.min[k], expected.min[k], 1e-4f) << k;
        EXPECT_NEAR(box.max[k], expected.max[k], 1e-4f) << k;
    }
    EXPECT_LT(box.min.z, box.max.z);
    EXPECT_EQ(model->modelCenter(), Vector3(3, 2.5f, 3.5f));
}

// A column of 100 layers (0.1 mm each, z 0 to 10) of a 10 mm square with a
// 4 mm square hole, standing on a 2-layer-thin wider plate that covers it.
TEST_F(SlcModelGl, RayPicksHitLayerPlanes)
{
    auto stack = stackOf({square(0, 0, 5), square(0, 0, 2, false)}, 100, 0.0f, 0.1f);
    auto model = slcModel(stack);

    struct Case {
        const char* name;
        Ray ray;
        float minZ;
        bool hit;
        Vector3 point;
        Vector3 normal;
    };
    const Case cases[] = {
        {"straight down onto the top", Ray(Vector3(3.5f, 0, 50), Vector3::negativeUnitZ), graph::FLOAT_MIN, true,
         Vector3(3.5f, 0, 9.9f), Vector3::unitZ},
        {"straight up onto the bottom", Ray(Vector3(3.5f, 0, -50), Vector3::unitZ), graph::FLOAT_MIN, true,
         Vector3(3.5f, 0, 0), Vector3::negativeUnitZ},
        {"down the hole", Ray(Vector3(0, 0, 50), Vector3::negativeUnitZ), graph::FLOAT_MIN, false, {}, {}},
        {"horizontal", Ray(Vector3(-50, 3.5f, 5), Vector3::unitX), graph::FLOAT_MIN, false, {}, {}},
        {"almost horizontal", Ray(Vector3(-50, 3.5f, 5), Vector3(1, 0, 0.0005f)), graph::FLOAT_MIN, false, {}, {}},
        // Through the side wall x = -5 at z = 1.857: the nearest layer plane
        // inside is that of layer 18, with material five layers below and above.
        {"steeply into the side halfway up", Ray(Vector3(-5.5f, 3.5f, 9), Vector3(0.07f, 0, -1)), graph::FLOAT_MIN,
         true, Vector3(-4.996f, 3.5f, 1.8f), Vector3(1, 1, 0)},
        {"above minZ", Ray(Vector3(3.5f, 0, 50), Vector3::negativeUnitZ), 9.9f, true, Vector3(3.5f, 0, 9.9f),
         Vector3::unitZ},
        {"below minZ", Ray(Vector3(3.5f, 0, 50), Vector3::negativeUnitZ), 9.95f, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickInfo info;
        info.support = graphtest::makeSupport({{0, 0, 1}, {0, 0, 0}});
        ASSERT_EQ(model->pointPick(info, c.ray, c.minZ), c.hit);
        if (!c.hit)
            continue;
        EXPECT_FALSE(info.support);
        EXPECT_LT((info.point - c.point).length(), 1e-3f) << info.point.x << " " << info.point.y << " " << info.point.z;
        EXPECT_EQ(info.normal, c.normal);
    }

    // The normal rule near the ends of the column: a hit at layer i with the
    // material of layer i - 4 and none at i + 6 faces up.
    for (int top : {20, 40, 99}) {
        auto stepped = stackOf({}, top + 1, 0.0f, 0.1f);
        for (int i = 0; i <= top; ++i) stepped->layers[static_cast<size_t>(i)] = {square(0, 0, 5)};
        auto column = slcModel(stepped);
        PickInfo info;
        ASSERT_TRUE(column->pointPick(info, Ray(Vector3(1, 1, 50), Vector3::negativeUnitZ), graph::FLOAT_MIN));
        EXPECT_NEAR(info.point.z, top * 0.1f, 1e-4f) << top;
        EXPECT_EQ(info.normal, Vector3::unitZ) << top;
    }

    // Moved up and mirrored in z: points in the scene, the normal turned over.
    model->mirror(graph::AT_Z, Vector3(0, 0, 5));
    model->translate(Vector3(0, 0, 20), false); // z from 20 to 30, layer 0 on top
    PickInfo info;
    ASSERT_TRUE(model->pointPick(info, Ray(Vector3(3.5f, 0, 50), Vector3::negativeUnitZ), graph::FLOAT_MIN));
    EXPECT_NEAR(info.point.z, 30.0f, 1e-3f);
    EXPECT_EQ(info.normal, Vector3::unitZ);
}

TEST_F(SlcModelGl, InsideTheMaterialOfALayer)
{
    auto stack = stackOf({}, 3, 0.0f, 0.1f);
    stack->layers[0] = {square(0, 0, 5), square(0, 0, 2, false)};      // outer and hole
    stack->layers[1] = {square(0, 0, 5, false)};                        // one clockwise contour
    stack->layers[2] = {square(0, 0, 5, true, false), square(8, 0, 1)}; // unclosed, plus an island
    auto model = slcModel(stack);
    struct Case {
        Vector2 p;
        int layer;
        bool inside;
    };
    const Case cases[] = {
        {{3.5f, 0}, 0, true}, {{0, 0}, 0, false}, {{6, 0}, 0, false}, {{0, 0}, 1, true},
        {{3.5f, 0}, 2, true}, {{8, 0}, 2, true},  {{6.5f, 0}, 2, false}, {{0, 0}, 3, false}, {{0, 0}, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model->isPointInPolygons(c.p, c.layer), c.inside) << c.p.x << "," << c.p.y << " layer " << c.layer;
}

// Seen from above over [-8, 8]: the 10 mm square with its 4 mm hole.
TEST_F(SlcModelGl, RectanglesAndWindowRectangles)
{
    auto model = slcModel(stackOf({square(0, 0, 5), square(0, 0, 2, false)}, 20, 0.0f, 0.1f));
    topView(8);
    struct Case {
        Vector2 a, b;
        bool hit;
    };
    const Case cases[] = {
        {{14, 30}, {16, 34}, true},  // over the ring's left side
        {{16, 34}, {14, 30}, true},  // corners either way
        {{30, 30}, {34, 34}, false}, // inside the hole
        {{1, 1}, {6, 6}, false},     // off the stack's window box
        {{54, 30}, {60, 34}, false}, // beside it
        {{10, 10}, {54, 54}, true},  // around it all
    };
    for (const Case& c : cases)
        EXPECT_EQ(model->rectanglePick(c.a, c.b, view, projection, viewport), c.hit)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;

    const zqmesh::Rect rect = model->projectionRect(view, projection, viewport, false);
    EXPECT_NEAR(rect.min.x, 12, 1e-3);
    EXPECT_NEAR(rect.max.x, 52, 1e-3);
    EXPECT_NEAR(rect.min.y, 12, 1e-3);
    EXPECT_NEAR(rect.max.y, 52, 1e-3);
    graph::SupportPtr support = graphtest::attachSupport(model, {{7, 0, 5}, {7, 0, 0}});
    const zqmesh::Rect with = model->projectionRect(view, projection, viewport, true);
    EXPECT_GT(with.max.x, 52);
    EXPECT_EQ(graph::PublicFunc::getModelProjectRect({model}, view, projection, viewport), with);
}

TEST_F(SlcModelGl, NamesDuplicatesAndKinds)
{
    auto model = slcModel(stackOf({square(0, 0, 5)}, 2, 0.0f, 0.1f, "part"));
    model->setSequence(3);
    EXPECT_EQ(model->name(), "part(3)");
    EXPECT_EQ(model->pureName(), "part");
    graphtest::attachSupport(model, {{0, 0, 5}, {0, 0, 0}});
    auto copy = std::dynamic_pointer_cast<SlcModel>(model->duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data(), model->data());
    EXPECT_EQ(copy->supports().size(), 1u);
    EXPECT_EQ(copy->supports()[0]->parentModel(), copy);
    copy->setName("renamed");
    EXPECT_EQ(model->name(), "renamed(3)");
    scene()->setModelFileInfo(copy, "other", 7);
    EXPECT_EQ(copy->name(), "other(7)");
    EXPECT_EQ(model->pureName(), "other");

    EXPECT_TRUE(graph::PublicFunc::isSlcModel(model));
    EXPECT_FALSE(graph::PublicFunc::isMeshModel(model));
    EXPECT_EQ(graph::PublicFunc::modelToSlcModel(model), model);
    EXPECT_FALSE(graph::PublicFunc::modelToSlcModel(graphtest::cubeModel()));

    // No data: ignored, and the model answers without it.
    SlcModel empty;
    testing::internal::CaptureStdout();
    empty.setData(nullptr);
    testing::internal::GetCapturedStdout();
    PickInfo info;
    EXPECT_FALSE(empty.pointPick(info, Ray(Vector3(0, 0, 5), Vector3::negativeUnitZ), graph::FLOAT_MIN));
    EXPECT_FALSE(empty.rectanglePick({0, 0}, {64, 64}, view, projection, viewport));
    EXPECT_EQ(empty.name(), "");
}

// A stack from z = 10 to 12 seen from the side over z in [0, 16]: rows 40 to 47.
TEST_F(SlcModelGl, PictureDrawsWhereTheViewDraws)
{
    auto model = slcModel(stackOf({square(0, 0, 5)}, 20, 10.0f, 0.1f));
    scene()->addModel(model);
    sideView(8, 0);
    const graphtest::GlStateSnapshot before = graphtest::GlStateSnapshot::take();
    model->render(graph::MRM_NORMAL, model->aabb(), graph::FLOAT_MIN, 1.0f);
    EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
    const auto drawn = frame();
    save("slc_model_view");
    clear();
    model->renderForImage();
    EXPECT_EQ(graphtest::GlStateSnapshot::take().describe(), before.describe());
    const auto picture = frame();
    save("slc_model_picture");
    int rows = 0;
    for (int y = 0; y < kSize; ++y) {
        const bool inView = !graphtest::isEmpty(pixelOf(drawn, 32, y));
        EXPECT_EQ(!graphtest::isEmpty(pixelOf(picture, 32, y)), inView) << y;
        rows += inView;
    }
    EXPECT_EQ(rows, 8);
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(drawn, 32, 40)));
    EXPECT_FALSE(graphtest::isEmpty(pixelOf(drawn, 32, 47)));

    // Picked in model editing: the picked colour.
    model->setStatus(graph::RS_PICKED);
    topView(8);
    clear();
    model->render(graph::MRM_NORMAL, model->aabb(), graph::FLOAT_MIN, 1.0f);
    EXPECT_TRUE(graphtest::sameRgb(pixel(32, 32), kPicked)) << pixel(32, 32);
    scene()->removeModel(model);

    // One slab wholly below the clip height in the background pass: its two
    // caps blended at the opacity over the cleared view.
    auto thin = slcModel(stackOf({square(0, 0, 5)}, 1, 10.0f, 0.1f));
    scene()->addModel(thin);
    thin->setStatus(graph::RS_PICKED);
    clear();
    const float a = 0.1f;
    thin->render(graph::MRM_BACKGROUND, thin->aabb(), 20.0f, a);
    const graphtest::Pixel faint = pixel(32, 32);
    EXPECT_NEAR(faint.g, graphtest::toByte(kPicked.g * a * (2 - a)), 2) << faint;
    // Unlike a mesh model, a stack wholly above the clip height is still
    // drawn in the background pass, faint through its material's alpha.
    clear();
    thin->render(graph::MRM_BACKGROUND, thin->aabb(), 5.0f, a);
    const graphtest::Pixel above = pixel(32, 32);
    EXPECT_GT(above.g, 0) << above;
    EXPECT_LT(above.g, graphtest::toByte(kPicked.g) / 2) << above;
    scene()->removeModel(thin);
}

} // namespace
