#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Frustum.h"
#include "PublicFunc.h"
#include "SceneViewFixture.h"

namespace {

using graph::Frustum;
using graphtest::scene;
using zqmesh::Matrix4;
using zqmesh::Vector2;
using zqmesh::Vector3;

bool finite(const Matrix4& m)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(m[r][c]))
                return false;
    return true;
}

// Normalised device x, y of a clip-space point.
Vector2 ndc(const Matrix4& m, const Vector3& p)
{
    const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return Vector2(x / w, y / w);
}

using FrustumGl = testkit::GlTest;

TEST_F(FrustumGl, MatricesAreThoseOfOpenGL)
{
    struct Case {
        graph::ProjectionMode mode;
        float width, height, far;
    };
    const Case cases[] = {
        {graph::PROJ_PERSPECTIVE, 800, 600, 2000}, {graph::PROJ_PERSPECTIVE, 300, 900, 500},
        {graph::PROJ_ORTHOGRAPHIC, 800, 600, 2000}, {graph::PROJ_ORTHOGRAPHIC, 1, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.width << "x" << c.height);
        Frustum f(c.mode);
        f.setFar(c.far);
        f.setWindowSize(c.width, c.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (c.mode == graph::PROJ_PERSPECTIVE)
            glFrustum(f.left(), f.right(), f.bottom(), f.top(), f.nearPlane(), f.farPlane());
        else
            glOrtho(f.left(), f.right(), f.bottom(), f.top(), f.nearPlane(), f.farPlane());
        double expected[16], ours[16];
        glGetDoublev(GL_PROJECTION_MATRIX, expected);
        glLoadIdentity();
        f.projectMatrix(ours);
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(ours[k], expected[k], 1e-6 * (1 + std::fabs(expected[k]))) << k;
    }

    Frustum f(graph::PROJ_PERSPECTIVE);
    f.setWindowSize(800, 600);
    EXPECT_NEAR(f.left(), -6.6667f, 1e-4f);
    EXPECT_NEAR(f.right(), 6.6667f, 1e-4f);
    EXPECT_EQ(f.bottom(), -5.0f);
    EXPECT_EQ(f.top(), 5.0f);
    EXPECT_NEAR(f.nearPlane(), 12.071068f, 1e-5f);
    EXPECT_EQ(f.center(), Vector2(0, 0));
}

TEST(Frustum, ZoomPanAndFit)
{
    Frustum f(graph::PROJ_ORTHOGRAPHIC);
    f.setFar(2000);
    f.setWindowSize(400, 400);
    const Vector3 centreOfView(0, 0, -10), corner(f.left(), f.bottom(), -10);
    const Matrix4 before = f.projectMatrix();

    // About the window centre: twice the scale, the centre stays.
    f.mouseScale(200, 200, 2);
    EXPECT_NEAR(f.viewTransform()[0][0], 2.0f, 1e-6f);
    EXPECT_NEAR(f.viewTransform()[1][1], 2.0f, 1e-6f);
    EXPECT_LT((ndc(f.projectMatrix(), centreOfView) - ndc(before, centreOfView)).length(), 1e-5f);
    // About a corner: that corner stays.
    Frustum g(graph::PROJ_PERSPECTIVE);
    g.setFar(2000);
    g.setWindowSize(400, 300);
    const Vector3 bottomLeft(g.left() * 100 / g.nearPlane(), g.bottom() * 100 / g.nearPlane(), -100);
    const Vector2 atCorner = ndc(g.projectMatrix(), bottomLeft);
    EXPECT_NEAR(atCorner.x, -1.0f, 1e-5f);
    g.mouseScale(0, 0, 3);
    EXPECT_LT((ndc(g.projectMatrix(), bottomLeft) - atCorner).length(), 1e-5f);

    // A pan moves by the drag.
    Frustum p(graph::PROJ_ORTHOGRAPHIC);
    p.setWindowSize(400, 400);
    p.translate(100, 100, 200, 150);
    EXPECT_NEAR(p.viewTransform()[0][3], 0.5f, 1e-6f);
    EXPECT_NEAR(p.viewTransform()[1][3], 0.25f, 1e-6f);

    // A rectangle twice as wide as high in a square window: fitted by its width.
    Frustum z(graph::PROJ_ORTHOGRAPHIC);
    z.setWindowSize(400, 400);
    z.zoomToFit(zqmesh::Rect(Vector2(100, 150), Vector2(300, 250)));
    EXPECT_NEAR(z.viewTransform()[0][0], 2.0f, 1e-6f);
    EXPECT_NEAR(z.viewTransform()[1][1], 2.0f, 1e-6f);
    EXPECT_NEAR(z.viewTransform()[0][3], 0.0f, 1e-6f);
    EXPECT_NEAR(z.viewTransform()[1][3], 0.0f, 1e-6f);

    // Nothing to fit leaves the view as it was.
    const Matrix4 kept = z.viewTransform();
    for (const zqmesh::Rect& r : {zqmesh::Rect::invalid, zqmesh::Rect(Vector2(5, 5), Vector2(5, 9)),
                                  zqmesh::Rect(Vector2(5, 5), Vector2(9, 5)), zqmesh::Rect(Vector2(9, 9), Vector2(5, 5))})
        z.zoomToFit(r);
    EXPECT_EQ(z.viewTransform(), kept);
}

using SceneViewGl = graphtest::SceneViewTest;

TEST_F(SceneViewGl, ViewportsAndPresetViews)
{
    // A collapsed view stays finite.
    s->setViewPort(0, 0, 0, 0);
    int vp[4];
    s->getViewport(vp);
    EXPECT_EQ(vp[2], 1);
    EXPECT_EQ(vp[3], 1);
    EXPECT_TRUE(finite(s->frustum()->projectMatrix()));
    s->setView(graph::VM_TOP);
    EXPECT_TRUE(finite(s->frustum()->projectMatrix()));
    s->setViewPort(0, 0, kWidth, kHeight);
    s->getViewport(vp);

    // setView starts from no turn at all.
    s->setView(graph::VM_DEFAULT);
    const Matrix4 first = s->getViewMatrix();
    s->rotate(Vector3(10, 20, 30), Vector3(5, 5, 5), graph::RSP_WORLD);
    s->rotate(Vector3(-40, 0, 5), Vector3::zero, graph::RSP_LOCAL);
    EXPECT_NE(s->getViewMatrix(), first);
    s->setView(graph::VM_DEFAULT);
    EXPECT_EQ(s->getViewMatrix(), first);

    // The top view looks down: scene +z towards the camera (-y in the world).
    s->setView(graph::VM_TOP);
    const Vector3 up = s->getViewMatrix().extract3x3Matrix() * Vector3::unitZ;
    EXPECT_LT((up - Vector3::negativeUnitY).length(), 1e-5f);

    // Each view fits the frame with a tenth of its size around it.
    for (int v = 0; v <= 6; ++v) {
        s->setView(static_cast<graph::ViewMode>(v));
        double projection[16];
        s->getProjection(projection);
        const zqmesh::Rect r = graph::PublicFunc::calcProjectRect(s->baseFrame()->frameVertices(), s->modelViewMatrix(),
                                                                   projection, vp);
        const Vector2 size = r.getSize();
        const bool byWidth = std::fabs(size.x * 1.2f - kWidth) < 0.5f;
        const bool byHeight = std::fabs(size.y * 1.2f - kHeight) < 0.5f;
        EXPECT_TRUE(byWidth || byHeight) << v << ": " << size.x << " x " << size.y;
        EXPECT_NEAR(r.getCenter().x, kWidth / 2.0f, 0.5f) << v;
        EXPECT_NEAR(r.getCenter().y, kHeight / 2.0f, 0.5f) << v;
        EXPECT_EQ(s->scaleFactor(), 1.0f);
    }
}

TEST_F(SceneViewGl, ZoomLimits)
{
    s->setView(graph::VM_FRONT);
    double projection[16];
    int vp[4];
    s->getProjection(projection);
    s->getViewport(vp);
    const zqmesh::Rect r =
        graph::PublicFunc::calcProjectRect(s->baseFrame()->frameVertices(), s->modelViewMatrix(), projection, vp);
    const float w = r.getSize().x, h = r.getSize().y;
    const float smallest = std::max(10.0f / w, 10.0f / h);
    EXPECT_FALSE(s->canScale(9.9f / std::min(w, h)));
    EXPECT_TRUE(s->canScale(smallest * 1.01f));
    EXPECT_TRUE(s->canScale(10000.0f * std::min(kWidth / w, kHeight / h) * 0.99f));
    EXPECT_FALSE(s->canScale(10000.0f * std::max(kWidth / w, kHeight / h) * 1.01f));

    // The wheel respects the limits, the plain scale does not.
    const Matrix4 before = s->frustum()->viewTransform();
    s->mouseScale(9.9f / std::min(w, h), 320, 240);
    EXPECT_EQ(s->frustum()->viewTransform(), before);
    EXPECT_EQ(s->scaleFactor(), 1.0f);
    s->mouseScale(2.0f, 320, 240);
    EXPECT_EQ(s->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(graph::Singleton<graph::ShaderManager>::instance()->lineWidth(), 0.25f);
    s->scale(0.001f);
    EXPECT_FLOAT_EQ(s->scaleFactor(), 0.002f);
    s->scaleToFit();
    EXPECT_EQ(s->scaleFactor(), 1.0f);

    // Fitting models: the empty list and a model without vertices change nothing.
    const Matrix4 fitted = s->frustum()->viewTransform();
    s->scaleToFit(graph::ModelPtrs());
    auto empty = std::make_shared<graph::MeshModel>(std::make_shared<zqmesh::Mesh>());
    s->scaleToFit(graph::ModelPtrs{empty});
    s->scaleToFitWindow(100, 100, 100, 100); // a click without a drag
    EXPECT_EQ(s->frustum()->viewTransform(), fitted);
    // A cube seen from the front fills the window's height, a fifth around it.
    auto cube = graphtest::cubeModel();
    s->addModel(cube);
    s->scaleToFit(graph::ModelPtrs{cube});
    s->getProjection(projection);
    const zqmesh::Rect c = cube->projectionRect(s->modelViewMatrix(), projection, vp, true);
    EXPECT_NEAR(c.getSize().y * 1.4f, kHeight, 1.0f);
    EXPECT_NEAR(c.getCenter().x, kWidth / 2.0f, 1.0f);

    // Orthographic: the height line gets its narrower width.
    s->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    EXPECT_EQ(s->frustum()->projectMode(), graph::PROJ_ORTHOGRAPHIC);
    EXPECT_FLOAT_EQ(graph::Singleton<graph::ShaderManager>::instance()->lineWidth(), 0.2f);
    EXPECT_EQ(s->updateType(), graph::UT_ALL);
    s->setProjectionMode(graph::PROJ_PERSPECTIVE);
}

TEST_F(SceneViewGl, WindowAndScenePoints)
{
    auto cube = graphtest::cubeModel();
    s->addModel(cube);
    s->render();
    save("scene_points");
    const std::vector<float> depth = depths();

    // Drawn pixels: the scene point under them projects back onto them, on the cube.
    int checked = 0;
    for (int y = 0; y < kHeight; y += 3)
        for (int x = 0; x < kWidth; x += 5) {
            if (depth[static_cast<size_t>(y) * kWidth + x] >= 1.0f)
                continue;
            const Vector3 p = s->viewportToScene(x, y);
            const Vector3 back = s->sceneToViewport(p);
            EXPECT_NEAR(back.x, x, 0.05f);
            EXPECT_NEAR(back.y, y, 0.05f);
            // On the cube, give or take the half pixel between the pixel's
            // corner (the window point) and its centre (where its depth was drawn).
            const float pixel = (s->viewportToScene(x + 1, y, s->sceneToViewport(p).z) - p).length();
            EXPECT_LE(std::fabs(p.x), 5.0f + pixel);
            EXPECT_LE(std::fabs(p.y), 5.0f + pixel);
            EXPECT_GE(p.z, -pixel);
            EXPECT_LE(p.z, 10.0f + pixel);
            ++checked;
        }
    EXPECT_GT(checked, 20);

    // A background pixel over the plate: a point of the plate in the view box.
    const Vector3 plate = s->viewportToScene(kWidth / 2, 20);
    EXPECT_NEAR(plate.z, 0.0f, 1e-3f);
    const zqmesh::AABB& box = s->baseFrame()->viewBox();
    EXPECT_GE(plate.x, box.min.x);
    EXPECT_LE(plate.x, box.max.x);
    EXPECT_GE(plate.y, box.min.y);
    EXPECT_LE(plate.y, box.max.y);

    // The plane z = h, clamped or not.
    for (float h : {0.0f, 7.5f, -3.0f}) {
        const graph::PointOnPlane on = s->getPointOnXYPlane(Vector2(300, 100), h, false);
        EXPECT_NEAR(on.point.z, h, 1e-3f) << h;
        const Vector3 window = s->sceneToViewport(on.point);
        EXPECT_NEAR(window.x, 300, 0.05f);
        EXPECT_NEAR(window.y, 100, 0.05f);
        const Vector3 nearPoint = s->viewportToScene(300, 100, 0.0f);
        EXPECT_NEAR(on.distance, nearPoint.distance(on.point), 1e-2f);
    }
    const graph::PointOnPlane far = s->getPointOnXYPlane(Vector2(0, kHeight - 1), 0.0f, true);
    EXPECT_LE(far.point.y, box.max.y);

    // The vertical through p: the view line above p is found again.
    const Vector3 p(12, -7, 3);
    const Vector3 above = s->sceneToViewport(p + Vector3(0, 0, 20));
    const Vector3 v = s->getVertical3DPoint(static_cast<int>(std::lround(above.x)), static_cast<int>(std::lround(above.y)), p);
    EXPECT_NEAR(v.x, p.x, 0.3f);
    EXPECT_NEAR(v.y, p.y, 0.3f);
    EXPECT_NEAR(v.z, 23.0f, 1.0f);

    // World and scene agree while the scene is not turned.
    s->setView(graph::VM_FRONT);
    const Vector3 w = s->worldToViewport(Vector3(1, 2, 3));
    const Vector3 sc = s->sceneToViewport(Vector3(1, 2, 3));
    EXPECT_LT((w - sc).length(), 1e-4f);
    EXPECT_LT((s->viewportToWorld(100, 120) - s->viewportToScene(100, 120, s->worldToViewport(Vector3::zero).z)).length(),
              1e-3f);
    // The pick ray passes through the window point.
    const zqmesh::Ray ray = s->getSceneRay(Vector2(200, 300));
    const Vector3 onRay = s->sceneToViewport(ray.getPoint(500));
    EXPECT_NEAR(onRay.x, 200, 0.05f);
    EXPECT_NEAR(onRay.y, 300, 0.05f);
}

} // namespace
