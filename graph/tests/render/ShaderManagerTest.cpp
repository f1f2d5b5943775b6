/*
 * Renders flat quads through each of ShaderManager's programs and reads the pixels back to check
 * the colours, cut-offs and uniform values they produce. The fixture takes the process-wide
 * ShaderManager and ColorManager singletons, initializes the shaders only if no earlier test has,
 * and resets the view scale and height colour that some tests change. It also sets up a flat
 * light, so a lit face shows exactly its material's ambient colour. Tests then pick a top or side
 * orthographic view and read the 64 x 64 framebuffer. Other tests build their own ShaderManager to
 * check initialization, rebuilding for a new context group, and a broken source. Every use call
 * here is paired with its unuse call, so no program stays bound into the next draw.
 */
#include <cmath>
#include <string>
#include <vector>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "ColorManager.h"
#include "GlTestContext.h"
#include "GraphSingleton.h"
#include "Matrix4.h"
#include "ShaderManager.h"

namespace {

using graph::Color;
using graph::ColorManager;
using graph::ShaderManager;
using graph::Singleton;
using zqmesh::Matrix4;

const Color kModel(0.5f, 0.5f, 0.5f, 1);
const Color kFloor(0, 0, 1, 1);
const Color kOverhang(1, 0, 0, 1);
// Passed as the overhang threshold: OverhangsTurnRed expects red at 44 degrees from straight down
// but not at 60.
const float kSin45 = std::sqrt(0.5f);

struct Pixel {
    int r, g, b, a;
};

// 64 x 64 pixels; every program finds the same shared objects in each
// test's fresh context.
class ShaderGl : public testkit::GlTest {
protected:
    void SetUp() override
    {
        testkit::GlTest::SetUp();
        shaders = Singleton<ShaderManager>::instance();
        if (!shaders->isInitialized()) {
            ASSERT_TRUE(shaders->initialize());
        }
        // Zoom 1 in perspective gives a line width of 0.5 (see LineWidthHasAFloor); it is reset
        // here because that test changes the shared singleton.
        shaders->setViewScale(1.0f, graph::PROJ_PERSPECTIVE);
        colors = Singleton<ColorManager>::instance();
        // Restores the height line to the default that the ColorManager Defaults test reads,
        // undoing HeightLineCrossesSlopesOnly's change on the shared singleton.
        colors->setModelCurrentHeightColor(graph::FLOAT_MIN, Color(0.7f, 0, 0, 1));

        // Flat light: a face shows its material's ambient colour (or the
        // overhang colour) unchanged.
        const float one[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 1}, direction[4] = {0, 0, 1, 0};
        glLightfv(GL_LIGHT0, GL_AMBIENT, one);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        // A w of 0 makes the light directional.
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        // With the global ambient at zero, only the light's ambient times the material's ambient
        // reaches the pixel, which gives exactly kModel.
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        const float model[4] = {kModel.r, kModel.g, kModel.b, kModel.a};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, model);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, model);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glDisable(GL_BLEND);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Looking down at the plate: window x, y = scene x, y over [-h, h].
    void topView(float h)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The ±100 depth range holds every quad drawn here, up to z = 12.
        glOrtho(-h, h, -h, h, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // Looking along +y: window x = scene x over [-h, h], window y = scene z
    // over [z0, z0 + 2h].
    void sideView(float h, float z0)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-h, h, z0, z0 + 2 * h, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Column-major: scene (x, y, z) becomes eye (x, z, -y), so scene z points up the window
        // and scene +y points into the screen.
        const float toSide[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glMultMatrixf(toSide);
    }

    static void horizontalQuad(float z, float h, const float* normal)
    {
        // One normal for all four corners, covering [-h, h] squared at height z.
        glBegin(GL_QUADS);
        glNormal3fv(normal);
        glVertex3f(-h, -h, z);
        glVertex3f(h, -h, z);
        glVertex3f(h, h, z);
        glVertex3f(-h, h, z);
        glEnd();
    }

    bool useColorOnFloor(bool overhang = false, bool clip = false, float clipZ = 0, bool clipDown = false,
                         bool height = false)
    {
        // Only the flags and clipZ vary between tests. The fixed 0.3 matches the alpha 77 (0.3 ×
        // 255 = 76.5) that ClipHeightCutsAndFades expects on faces kept when clipDown is false.
        return shaders->useColorOnFloorShader(kFloor, overhang, kOverhang, kSin45, Matrix4::identity, clip, 0.3f,
                                              clipZ, clipDown, height);
    }

    Pixel pixel(int x, int y) const
    {
        // glFinish makes sure drawing is complete before the pixels are read back.
        glFinish();
        const auto px = gl->readPixels();
        // Four bytes per pixel, rows of width pixels each.
        const size_t i = 4 * (static_cast<size_t>(y) * gl->width() + x);
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    ShaderManager* shaders = nullptr;
    ColorManager* colors = nullptr;
};

// Alpha is ignored here; the tolerance is in 0–255 steps, against the colour rounded to bytes.
bool near(const Pixel& p, const Color& c, int tolerance = 2)
{
    return std::abs(p.r - int(std::lround(c.r * 255))) <= tolerance &&
           std::abs(p.g - int(std::lround(c.g * 255))) <= tolerance &&
           std::abs(p.b - int(std::lround(c.b * 255))) <= tolerance;
}

::testing::AssertionResult colorIs(const Pixel& p, const Color& c)
{
    // Returning an AssertionResult puts both colours into the failure message.
    if (near(p, c))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << ", " << p.a
                                         << ") is not (" << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255 << ")";
}

const float kUp[3] = {0, 0, 1};

TEST_F(ShaderGl, EveryProgramBuildsWithAllItsUniforms)
{
    // A fresh manager in this context: every program compiles, links and
    // finds each of its uniforms (a uniform the GLSL compiler dropped would fail).
    ShaderManager fresh;
    // stdout is captured so the success message that initialize prints can be checked.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(fresh.initialize());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Success Initialize Shader!"), std::string::npos) << out;
    EXPECT_TRUE(fresh.useGridFloorShader(10));
    fresh.unuseGridFloorShader();
    EXPECT_TRUE(fresh.useFloorClipShader(Matrix4::identity));
    fresh.unuseFloorClipShader();
    EXPECT_TRUE(fresh.useGradualShader(Matrix4::identity, 0, 10));
    fresh.unuseGradualShader();
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // After the unuse calls no program is current and no GL error is pending.
    EXPECT_EQ(program, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Programs built in a context that is gone, or of another group (a window
// closed before the next one opened), are built anew for the current one:
// each use then binds, and no GL error is left.
TEST_F(ShaderGl, ANewContextGroupGetsProgramsOfItsOwn)
{
    ShaderManager manager;
    ASSERT_TRUE(manager.initialize());
    const auto usable = [&manager] {
        const bool grid = manager.useGridFloorShader(10);
        manager.unuseGridFloorShader();
        const bool gradual = manager.useGradualShader(Matrix4::identity, 0, 10);
        manager.unuseGradualShader();
        return grid && gradual && glGetError() == static_cast<GLenum>(GL_NO_ERROR);
    };
    EXPECT_TRUE(usable());
    // Each pass creates a fresh context outside gl's group. In the second pass, the programs from
    // the first pass belong to a context that no longer exists, and initialize must still build
    // working ones.
    for (const char* step : {"a live context of its own", "after that context went"}) {
        SCOPED_TRACE(step);
        testkit::GlTestContext own(64, 64, testkit::GlTestContext::Sharing::Own);
        ASSERT_TRUE(own.isValid()) << own.error().toStdString();
        ASSERT_TRUE(own.makeCurrent());
        testing::internal::CaptureStdout();
        const bool built = manager.initialize();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(built) << out;
        EXPECT_TRUE(usable());
    }
    // Back in the fixture's context, initialize must again yield programs that bind there.
    ASSERT_TRUE(gl->makeCurrent());
    EXPECT_TRUE(manager.initialize());
    EXPECT_TRUE(usable());
}

TEST_F(ShaderGl, FloorBandIsThinnerThanFiveMicrons)
{
    struct Case {
        float z;
        Color expected;
    };
    // On both sides of zero, |z| = 0.004 still counts as floor and 0.005 no longer does; z = 3 is
    // plainly off the floor.
    const Case cases[] = {{0.004f, kFloor}, {-0.004f, kFloor}, {0.005f, kModel}, {-0.005f, kModel}, {3.0f, kModel}};
    topView(10);
    for (const Case& c : cases) {
        // Clearing for each case means the sampled pixel comes only from this case's quad.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ASSERT_TRUE(useColorOnFloor());
        horizontalQuad(c.z, 20, kUp);
        shaders->unuseColorOnFloorShader();
        EXPECT_TRUE(colorIs(pixel(32, 32), c.expected)) << "z = " << c.z;
    }
}

TEST_F(ShaderGl, OverhangsTurnRed)
{
    struct Case {
        float degreesFromDown;
        bool show;
        Color expected;
    };
    const Case cases[] = {
        {0, true, kOverhang}, {30, true, kOverhang}, {44, true, kOverhang},
        {60, true, kModel},   {30, false, kModel},   {180, true, kModel},
    };
    topView(10);
    for (const Case& c : cases) {
        const float a = c.degreesFromDown * 3.14159265f / 180;
        // The normal is tilted from straight down (0, 0, -1) by a, within the xz plane; at 180
        // degrees it points straight up.
        const float normal[3] = {std::sin(a), 0, -std::cos(a)};
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ASSERT_TRUE(useColorOnFloor(c.show));
        horizontalQuad(5, 20, normal);
        shaders->unuseColorOnFloorShader();
        // The 30-degree face with show false stays grey, so the overhang flag controls the red.
        EXPECT_TRUE(colorIs(pixel(32, 32), c.expected)) << c.degreesFromDown << " degrees, shown " << c.show;
    }
}

TEST_F(ShaderGl, ClipHeightCutsAndFades)
{
    struct Case {
        bool down;
        float z;
        bool drawn;
        int alpha;
    };
    // Clip height 10. With down true, 10.004 and 5 are cut while 10.006 is drawn opaque. With down
    // false, 9.996 and 12 are cut while 9.994 and 1 are drawn at alpha 77. The cut therefore sits
    // about 0.005 from the clip height.
    const Case cases[] = {
        {true, 10.004f, false, 0},   {true, 10.006f, true, 255}, {true, 5.0f, false, 0},
        {false, 9.996f, false, 0},   {false, 9.994f, true, 77},  {false, 12.0f, false, 0},
        {false, 1.0f, true, 77},
    };
    topView(10);
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ASSERT_TRUE(useColorOnFloor(false, true, 10, c.down));
        horizontalQuad(c.z, 20, kUp);
        shaders->unuseColorOnFloorShader();
        const Pixel p = pixel(32, 32);
        SCOPED_TRACE(testing::Message() << "clip down " << c.down << ", z = " << c.z);
        if (c.drawn) {
            EXPECT_TRUE(colorIs(p, kModel));
            EXPECT_NEAR(p.a, c.alpha, 1);
        } else {
            // A cut face leaves the cleared transparent black pixel.
            EXPECT_EQ(p.a, 0);
            EXPECT_EQ(p.r, 0);
        }
    }
}

// Rows of the side view (window y) whose middle pixel shows the line colour.
std::vector<int> lineRows(const std::vector<unsigned char>& px, int width, int height)
{
    std::vector<int> rows;
    for (int y = 0; y < height; ++y) {
        const size_t i = 4 * (static_cast<size_t>(y) * width + width / 2);
        // The line colour 0.7 red reads about 179 in red, while grey kModel reads 128 and fails
        // red > 140, so only line pixels pass.
        if (px[i] > 140 && px[i + 1] < 60 && px[i + 2] < 60)
            rows.push_back(y);
    }
    return rows;
}

TEST_F(ShaderGl, HeightLineCrossesSlopesOnly)
{
    colors->setModelCurrentHeightColor(10.0f, Color(0.7f, 0, 0, 1));
    // A 45-degree slope z = y + 10 for y in [-10, 10], seen from the side:
    // the line lies at z = 10, in the middle rows.
    sideView(10, 0);
    // The upward normal of the plane z = y + 10. In the side view, window y covers z from 0 to 20
    // over 64 rows, 3.2 rows per unit, so z = 10 falls on row 32.
    const float slopeNormal[3] = {0, -std::sqrt(0.5f), std::sqrt(0.5f)};
    auto drawSlope = [&](bool show) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        EXPECT_TRUE(useColorOnFloor(false, false, 0, false, show));
        glBegin(GL_QUADS);
        glNormal3fv(slopeNormal);
        glVertex3f(-10, -10, 0);
        glVertex3f(10, -10, 0);
        glVertex3f(10, 10, 20);
        glVertex3f(-10, 10, 20);
        glEnd();
        shaders->unuseColorOnFloorShader();
        glFinish();
        return lineRows(gl->readPixels(), gl->width(), gl->height());
    };
    const std::vector<int> rows = drawSlope(true);
    ASSERT_FALSE(rows.empty());
    // Band half-width sin 45 * 0.5 mm, 3.2 pixels per mm: about 2 rows around row 32.
    EXPECT_LE(rows.size(), 4u);
    for (int y : rows) EXPECT_NEAR(y, 32, 2);
    // Row 10 is z ≈ 3.1, well below the line, so it shows plain model grey.
    EXPECT_TRUE(colorIs(pixel(32, 10), kModel));
    // With the height flag off, no line is drawn.
    EXPECT_TRUE(drawSlope(false).empty());

    // A flat top face at the line's height shows no line.
    topView(10);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ASSERT_TRUE(useColorOnFloor(false, false, 0, false, true));
    horizontalQuad(10, 20, kUp);
    shaders->unuseColorOnFloorShader();
    glFinish();
    const auto px = gl->readPixels();
    int reddish = 0;
    // Counts every pixel that reads as the line colour; the flat face at z = 10 must have none.
    for (size_t i = 0; i < px.size(); i += 4) reddish += px[i] > 140 && px[i + 1] < 60;
    EXPECT_EQ(reddish, 0);
}

TEST_F(ShaderGl, LineWidthHasAFloor)
{
    struct Case {
        float zoom;
        graph::ProjectionMode mode;
        float width;
    };
    // Perspective gives 0.5 / zoom (1 → 0.5, 2 → 0.25) and orthographic at zoom 1 gives 0.2. Both
    // stop at the 0.01 floor, reached at zoom 1e6 in perspective and 30 in orthographic.
    const Case cases[] = {
        {1, graph::PROJ_PERSPECTIVE, 0.5f}, {2, graph::PROJ_PERSPECTIVE, 0.25f}, {1, graph::PROJ_ORTHOGRAPHIC, 0.2f},
        {1e6f, graph::PROJ_PERSPECTIVE, 0.01f}, {30, graph::PROJ_ORTHOGRAPHIC, 0.01f},
    };
    QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
    for (const Case& c : cases) {
        shaders->setViewScale(c.zoom, c.mode);
        EXPECT_FLOAT_EQ(shaders->lineWidth(), c.width);
        // What the program really receives.
        ASSERT_TRUE(useColorOnFloor());
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        float value = 0;
        // Reads the LineWidth uniform back from the bound program, so the check covers the value
        // GLSL receives, not just the getter.
        f->glGetUniformfv(static_cast<GLuint>(program), f->glGetUniformLocation(program, "LineWidth"), &value);
        shaders->unuseColorOnFloorShader();
        EXPECT_FLOAT_EQ(value, c.width) << "zoom " << c.zoom;
    }
}

TEST_F(ShaderGl, FloorClipHidesWhatLiesBelowThePlate)
{
    // A cube from z = -5 to 5 seen from the side over z in [-10, 10].
    sideView(10, -10);
    ASSERT_TRUE(shaders->useFloorClipShader(Matrix4::identity));
    glBegin(GL_QUADS);
    glNormal3f(0, -1, 0);
    glVertex3f(-5, -5, -5);
    glVertex3f(5, -5, -5);
    glVertex3f(5, -5, 5);
    glVertex3f(-5, -5, 5);
    glEnd();
    shaders->unuseFloorClipShader();
    glFinish();
    const auto px = gl->readPixels();
    int below = 0, above = 0;
    for (int y = 0; y < gl->height(); ++y)
        for (int x = 0; x < gl->width(); ++x)
            if (px[4 * (y * gl->width() + x) + 3] != 0)
                (y < 32 ? below : above)++;
    EXPECT_EQ(below, 0);
    // 10 x 5 units above the plate at 3.2 pixels per unit.
    EXPECT_EQ(above, 32 * 16);
}

Color palette(int k)
{
    const int rgb[10][3] = {{140, 20, 0},   {205, 44, 0},   {251, 85, 4},   {246, 151, 24}, {220, 203, 39},
                            {179, 236, 80}, {104, 248, 146}, {66, 227, 190}, {35, 196, 225}, {14, 117, 254}};
    // Entry k of the table scaled to 0–1, with full alpha.
    return Color(rgb[k][0] / 255.0f, rgb[k][1] / 255.0f, rgb[k][2] / 255.0f, 1);
}

TEST_F(ShaderGl, GradualColoursFollowTheLayers)
{
    // Two stops: ratio 0.2 at the bottom, 0.6 at the top (height 10).
    colors->setModelGradualColors({{0.2f, 0.0f}, {0.6f, 1.0f}});
    const Color half((palette(3).r + palette(4).r) / 2, (palette(3).g + palette(4).g) / 2,
                     (palette(3).b + palette(4).b) / 2, 1);
    struct Case {
        float z;
        Color expected;
    };
    // z 6.25: t 0.625, h = 10 (0.2 + 0.625 * 0.4) = 4.5: halfway from palette 3 to 4.
    const Case cases[] = {{-0.01f, palette(9)}, {12.0f, palette(9)}, {5.0f, palette(3)}, {6.25f, half}};
    topView(10);
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ASSERT_TRUE(shaders->useGradualShader(Matrix4::identity, 3, 10));
        horizontalQuad(c.z, 20, kUp);
        shaders->unuseGradualShader();
        EXPECT_TRUE(colorIs(pixel(32, 32), c.expected)) << "z = " << c.z;
    }
    colors->setModelGradualColors({});
}

TEST_F(ShaderGl, GradualShaderOwnsTextureUnitZero)
{
    QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
    GLuint other = 0;
    glGenTextures(1, &other);
    // other is bound on unit 0 and unit 1 is left active, so the test can show that the shader
    // switches to unit 0 and afterwards restores both the active unit and unit 0's binding.
    f->glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_1D, other);
    f->glActiveTexture(GL_TEXTURE1);

    // Layers that arrived while no context was current are uploaded now.
    gl->doneCurrent();
    // Set while no context is current; the texture contents checked below come from the upload
    // that happens on the way into useGradualShader.
    colors->setModelGradualColors({{0.9f, 1.0f}});
    ASSERT_TRUE(gl->makeCurrent());
    ASSERT_TRUE(shaders->useGradualShader(Matrix4::identity, 0, 10));
    GLint active = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &bound);
    EXPECT_EQ(active, GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(bound), colors->gradualTexture());
    float texel[4] = {0, 0, 0, 0};
    // Reads the gradual texture, which is bound now: its only texel holds 0.9 in red.
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_FLOAT, texel);
    EXPECT_NEAR(texel[0], 0.9f, 1.0f / 255);
    shaders->unuseGradualShader();

    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE1);
    f->glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), other);
    glDeleteTextures(1, &other);
    colors->setModelGradualColors({});
}

TEST_F(ShaderGl, GridFadesOutAtItsRadius)
{
    // 40 x 40 units on 64 pixels; radius 10.
    topView(20);
    ASSERT_TRUE(shaders->useGridFloorShader(10));
    glColor4f(1, 1, 1, 1);
    horizontalQuad(0, 20, kUp);
    shaders->unuseGridFloorShader();
    glFinish();
    const auto px = gl->readPixels();
    // 0.625 units per pixel. Pixel centres are measured from the view centre (20, 20 in window
    // units), which is the scene origin.
    const float unitsPerPixel = 40.0f / 64;
    int checked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot((x + 0.5f) * unitsPerPixel - 20, (y + 0.5f) * unitsPerPixel - 20);
            const int alpha = px[4 * (y * 64 + x) + 3];
            if (d >= 10) {
                EXPECT_EQ(alpha, 0) << x << ", " << y;
            } else {
                // Alpha falls linearly from 255 at the centre to 0 at radius 10.
                EXPECT_NEAR(alpha, 255 * (1 - d / 10), 2) << x << ", " << y;
                ++checked;
            }
        }
    // A radius of 10 units is 16 pixels, so about π × 16² ≈ 804 pixels fall inside; more than 700
    // shows the fade was really checked.
    EXPECT_GT(checked, 700);
}

TEST_F(ShaderGl, BrokenSourceIsReportedOnceAndNeverBinds)
{
    const QString saved = ShaderManager::modelFragmentShader;
    // The static source is replaced before the manager is built and restored before any assertion
    // runs, so later managers, including the shared singleton, build from the real source.
    ShaderManager::modelFragmentShader = QStringLiteral("#version 120\nvoid main() { gl_FragColor = nothing; }\n");
    ShaderManager broken;
    testing::internal::CaptureStdout();
    const bool ok = broken.initialize();
    const std::string out = testing::internal::GetCapturedStdout();
    ShaderManager::modelFragmentShader = saved;
    EXPECT_FALSE(ok);
    EXPECT_FALSE(broken.isInitialized());

    size_t reports = 0;
    // Exactly one "Fail To" report is expected, and it must name ColorOnFloor.
    for (size_t at = out.find("Fail To"); at != std::string::npos; at = out.find("Fail To", at + 1)) ++reports;
    EXPECT_EQ(reports, 1u) << out;
    EXPECT_NE(out.find("ColorOnFloor"), std::string::npos) << out;

    testing::internal::CaptureStdout();
    EXPECT_FALSE(broken.useColorOnFloorShader(kFloor, false, kOverhang, kSin45, Matrix4::identity, false, 1, 0, false,
                                              false));
    broken.unuseColorOnFloorShader();
    EXPECT_FALSE(broken.useGridFloorShader(10));
    broken.unuseGridFloorShader();
    EXPECT_FALSE(broken.useFloorClipShader(Matrix4::identity));
    broken.unuseFloorClipShader();
    EXPECT_FALSE(broken.useGradualShader(Matrix4::identity, 0, 1));
    broken.unuseGradualShader();
    // The failed use calls print nothing and leave no program bound.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);

    // Drawing goes on with the programs that did build.
    EXPECT_TRUE(shaders->useFloorClipShader(Matrix4::identity));
    shaders->unuseFloorClipShader();
}

} // namespace
