// Pictures of the whole plate, drawn with the real scene into their own
// framebuffer object and measured pixel by pixel. Each picture is saved
// under build/screens/ as well.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "SceneViewFixture.h"

namespace {

using graph::ScaffoldInfo;
using zqmesh::Matrix4;
using zqmesh::Vector3;

// The pixels that differ from the cleared background, and their bounds.
struct Coverage {
    int count = 0;
    int left = 0, right = -1, top = 0, bottom = -1; // inclusive; right < left when empty
    float centreX() const { return (left + right + 1) / 2.0f; }
    float centreY() const { return (top + bottom + 1) / 2.0f; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

bool isBackground(QRgb p, bool transparent)
{
    return transparent ? qAlpha(p) == 0 : (qAlpha(p) == 255 && qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0);
}

Coverage coverage(const QImage& image, bool transparent)
{
    Coverage c;
    c.left = image.width();
    c.top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (isBackground(image.pixel(x, y), transparent))
                continue;
            ++c.count;
            c.left = std::min(c.left, x);
            c.right = std::max(c.right, x);
            c.top = std::min(c.top, y);
            c.bottom = std::max(c.bottom, y);
        }
    if (c.count == 0)
        c = Coverage();
    return c;
}

std::shared_ptr<graph::MeshModel> cubeAt(const Vector3& at, const std::string& name = "part")
{
    auto cube = graphtest::cubeModel(name);
    cube->translate(at, false);
    return cube;
}

std::shared_ptr<graph::ScaffoldSupport> columnAt(float x, float y)
{
    auto column = std::make_shared<graph::ScaffoldSupport>();
    column->setSupportParam(graph::ScaffoldSupportParam());
    column->setPosition(Vector3(x, y, 0));
    return column;
}

std::shared_ptr<graph::ScaffoldPlane> plateOf(float width, float depth)
{
    auto plate = std::make_shared<graph::ScaffoldPlane>(width, depth);
    graph::ScaffoldPlaneParam param;
    param.thickness = 2.0f;
    plate->setPlaneParam(param);
    return plate;
}

class SceneImageGl : public graphtest::SceneViewTest {
protected:
    static ScaffoldInfo levelOf(float height, const graph::ModelPtrs& models)
    {
        ScaffoldInfo level;
        level.height = height;
        level.models = models;
        return level;
    }

    QImage picture(int width, int height, float zoom, bool transparent, const std::string& name)
    {
        QImage image = s->getModelImage(width, height, false, false, zoom, transparent);
        if (!image.isNull()) {
            EXPECT_FALSE(testkit::GlTestContext::saveImage(image, name).empty());
        }
        return image;
    }
};

// One cube: the background is see-through or opaque black, the cube is not.
TEST_F(SceneImageGl, BackgroundIsTransparentOrOpaqueBlack)
{
    s->addModel(cubeAt(Vector3(10, 5, 0)));
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        const QImage image = picture(96, 96, 0.8f, transparent, transparent ? "thumbnail-transparent" : "thumbnail-opaque");
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(96, 96));
        for (const QPoint& corner : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 95), QPoint(95, 95)}) {
            const QRgb p = image.pixel(corner);
            EXPECT_EQ(qAlpha(p), transparent ? 0 : 255);
            EXPECT_EQ(qRed(p) + qGreen(p) + qBlue(p), 0);
        }
        const QRgb centre = image.pixel(48, 48);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_GT(qRed(centre) + qGreen(centre) + qBlue(centre), 0);
        const Coverage c = coverage(image, transparent);
        EXPECT_GT(c.count, 96 * 96 / 10);
    }
}

// No levels, an empty level, or only a bracket plate: nothing to draw, so
// the picture is the cleared background at the size asked for.
TEST_F(SceneImageGl, NothingToShowGivesAClearedPicture)
{
    struct Case {
        const char* name;
        std::vector<ScaffoldInfo> levels;
    };
    ScaffoldInfo plateOnly = levelOf(0, {});
    plateOnly.plane = plateOf(60, 40);
    const Case cases[] = {{"no-levels", {}}, {"empty-level", {ScaffoldInfo()}}, {"plate-only", {plateOnly}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.levels.empty())
            s->clearScaffolds();
        else
            s->resetScaffold(c.levels);
        for (bool transparent : {true, false}) {
            const QImage image = picture(80, 50, 1.0f, transparent, std::string("thumbnail-") + c.name);
            ASSERT_EQ(image.size(), QSize(80, 50));
            EXPECT_EQ(coverage(image, transparent).count, 0);
        }
    }
    // The plate alone is still framed: the picture's view is centred on it.
    const Matrix4 view = s->getImageMatrix(false);
    EXPECT_NE(view, Matrix4::identity);
    EXPECT_NEAR((view * plateOnly.plane->aabb().getCenter()).length(), plateOnly.plane->aabb().getSize().length(),
                1e-3f);
}

// A single cube in a wide and in a tall picture: centred, touching two
// opposite edges at zoom 1, half as large at zoom 0.5.
TEST_F(SceneImageGl, SingleModelIsCentredAndFillsThePictureAtZoomOne)
{
    s->addModel(cubeAt(Vector3(-25, 15, 0)));
    for (const QSize& size : {QSize(200, 120), QSize(90, 160)}) {
        SCOPED_TRACE(size.width());
        const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
        const QImage whole = picture(size.width(), size.height(), 1.0f, true, "thumbnail-zoom1-" + tag);
        const QImage half = picture(size.width(), size.height(), 0.5f, true, "thumbnail-zoom05-" + tag);
        ASSERT_FALSE(whole.isNull());
        ASSERT_FALSE(half.isNull());
        const Coverage a = coverage(whole, true), b = coverage(half, true);
        ASSERT_GT(a.count, 0);
        ASSERT_GT(b.count, 0);
        for (const Coverage& c : {a, b}) {
            EXPECT_NEAR(c.centreX(), size.width() / 2.0f, 1.5f);
            EXPECT_NEAR(c.centreY(), size.height() / 2.0f, 1.5f);
        }
        // Filled along the side that binds, inside along the other.
        const bool byWidth = a.width() >= size.width() - 1;
        const bool byHeight = a.height() >= size.height() - 1;
        EXPECT_TRUE(byWidth || byHeight) << a.width() << " x " << a.height();
        EXPECT_LE(a.width(), size.width());
        EXPECT_LE(a.height(), size.height());
        EXPECT_NEAR(b.width(), a.width() / 2.0f, 2.0f);
        EXPECT_NEAR(b.height(), a.height() / 2.0f, 2.0f);
        EXPECT_NEAR(static_cast<float>(b.count) / a.count, 0.25f, 0.03f);
    }
}

// A level with a wide plate in the middle and one column at its edge: the
// column is drawn, the plate under the picture's centre is not.
TEST_F(SceneImageGl, BracketsShowTheirColumnsButNotTheirPlates)
{
    ScaffoldInfo level = levelOf(0, {});
    level.plane = plateOf(80, 60);
    level.supports = {columnAt(30, 20)};
    s->resetScaffold({level});
    const QImage image = picture(128, 128, 1.0f, true, "thumbnail-bracket");
    ASSERT_FALSE(image.isNull());
    const Coverage c = coverage(image, true);
    EXPECT_GT(c.count, 20);
    EXPECT_TRUE(isBackground(image.pixel(64, 64), true));
    // All that is drawn lies on one side of the centre: the column's.
    EXPECT_TRUE(c.right < 64 || c.left > 64) << c.left << ".." << c.right;
}

// Levels at 0 and 20: the picture's view centres the content where it is
// drawn, and shows its front, top and left sides.
TEST_F(SceneImageGl, ImageMatrixCentresEveryLevelAndFacesFrontTopLeft)
{
    EXPECT_EQ(s->getImageMatrix(true), Matrix4::identity); // one empty level
    auto lower = cubeAt(Vector3(-20, 0, 0), "lower");
    auto upper = cubeAt(Vector3(20, 10, 0), "upper");
    ScaffoldInfo top = levelOf(20, {upper});
    top.supports = {columnAt(20, 10)};
    s->resetScaffold({levelOf(0, {lower}), top});
    zqmesh::AABB box = lower->aabb();
    zqmesh::AABB raised = upper->aabb();
    raised.merge(top.supports[0]->aabb());
    raised.translate(Vector3(0, 0, 20));
    box.merge(raised);
    const Matrix4 view = s->getImageMatrix(false);
    const Vector3 centre = view * box.getCenter();
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.z, -box.getSize().length(), 1e-3f);
    // Sides facing the eye have normals pointing towards +z in eye space.
    const zqmesh::Matrix3 turn = view.extract3x3Matrix();
    for (const Vector3& side : {Vector3(0, -1, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0)})
        EXPECT_GT((turn * side).z, 0.1f);
    for (const Vector3& side : {Vector3(0, 1, 0), Vector3(0, 0, -1), Vector3(1, 0, 0)})
        EXPECT_LT((turn * side).z, -0.1f);
}

// The caller's framebuffer, viewport, matrices and switches are as before,
// and a frame drawn next lands in the fixture's framebuffer.
TEST_F(SceneImageGl, CallersFramebufferAndStateAreKept)
{
    s->addModel(cubeAt(Vector3(0, 0, 0)));
    GLint before = -1;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &before);
    ASSERT_NE(before, 0); // the fixture draws into a framebuffer object
    glViewport(10, 20, 300, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3, 3, -2, 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    GLdouble projection[16], modelView[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);

    ASSERT_FALSE(picture(64, 48, 1.0f, false, "thumbnail-kept-state").isNull());

    GLint after = -1, read = -1, viewportAfter[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &after);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_VIEWPORT, viewportAfter);
    EXPECT_EQ(after, before);
    EXPECT_EQ(read, before);
    EXPECT_EQ(std::vector<GLint>(viewportAfter, viewportAfter + 4), std::vector<GLint>({10, 20, 300, 200}));
    GLdouble projectionAfter[16], modelViewAfter[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelViewAfter);
    EXPECT_TRUE(std::equal(projection, projection + 16, projectionAfter));
    EXPECT_TRUE(std::equal(modelView, modelView + 16, modelViewAfter));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), std::vector<GLfloat>({0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The scene's next frame is in the fixture's pixels, the cube where it stands.
    glDisable(GL_BLEND);
    s->setViewPort(0, 0, kWidth, kHeight);
    s->render();
    const std::vector<unsigned char> px = frame();
    save("thumbnail-then-view");
    const Vector3 w = s->sceneToViewport(Vector3(0, 0, 5));
    const int x = static_cast<int>(w.x), y = static_cast<int>(w.y);
    ASSERT_TRUE(x > 0 && x < kWidth && y > 0 && y < kHeight);
    const auto onCube = pixelOf(px, x, y);
    const auto corner = pixelOf(px, 2, kHeight - 3);
    EXPECT_TRUE(onCube.r != corner.r || onCube.g != corner.g || onCube.b != corner.b) << onCube << " " << corner;
    const std::vector<float> d = depths();
    EXPECT_LT(d[static_cast<size_t>(y) * kWidth + x], 1.0f);
    EXPECT_EQ(d[static_cast<size_t>(kHeight - 3) * kWidth + 2], 1.0f);
}

// Sizes below one pixel, and no context: a null picture, and nothing drawn.
TEST_F(SceneImageGl, BadSizesAndNoContextGiveANullPicture)
{
    s->addModel(cubeAt(Vector3(0, 0, 0)));
    const QSize sizes[] = {{0, 64}, {64, 0}, {-1, 64}, {64, -3}, {0, 0}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width() * 1000 + size.height());
        EXPECT_TRUE(s->getModelImage(size.width(), size.height(), true, true, 1.0f, true).isNull());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    gl->doneCurrent();
    EXPECT_TRUE(s->getModelImage(64, 64, true, true, 1.0f, true).isNull());
    ASSERT_TRUE(gl->makeCurrent());
    // A zoom that frames nothing leaves the picture cleared.
    for (float zoom : {0.0f, -1.0f, std::nanf("")}) {
        const QImage image = s->getModelImage(32, 32, false, false, zoom, true);
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(coverage(image, true).count, 0);
    }
}

// Supports and holes join the picture only when asked for.
TEST_F(SceneImageGl, SupportsAndHolesOnlyWhenAsked)
{
    auto cube = cubeAt(Vector3(0, 0, 10));
    graph::SupportPtr post = graphtest::makeSupport({Vector3(0, 0, 10), Vector3(0, 0, 0)}, true, true);
    post->updateData();
    cube->addSupport(post);
    post->setParentModel(cube, true);
    s->addModel(cube);
    const QImage without = s->getModelImage(120, 120, false, false, 1.0f, true);
    const QImage with = s->getModelImage(120, 120, true, true, 1.0f, true);
    testkit::GlTestContext::saveImage(without, "thumbnail-without-supports");
    testkit::GlTestContext::saveImage(with, "thumbnail-with-supports");
    const Coverage a = coverage(without, true), b = coverage(with, true);
    ASSERT_GT(a.count, 0);
    // The pillar under the cube makes the content taller for its width.
    EXPECT_GT(static_cast<float>(b.height()) / b.width(), 1.1f * a.height() / a.width())
        << a.width() << " x " << a.height() << ", " << b.width() << " x " << b.height();
}

} // namespace
