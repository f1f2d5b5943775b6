#include <GL/gl.h>
#include <QImage>
#include <QOpenGLContext>

#include "GlTestContext.h"

namespace {

using TestkitGl = testkit::GlTest;

TEST_F(TestkitGl, ContextIsCompatibilityProfile)
{
    const QSurfaceFormat f = gl->context()->format();
    const bool legacy = f.majorVersion() < 3 || (f.majorVersion() == 3 && f.minorVersion() == 0) ||
                        f.profile() == QSurfaceFormat::CompatibilityProfile;
    EXPECT_TRUE(legacy) << f.majorVersion() << "." << f.minorVersion();
    // Display lists only exist in a compatibility context.
    GLuint list = glGenLists(1);
    EXPECT_NE(list, 0u);
    glDeleteLists(list, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TestkitGl, ImmediateModeTriangleCoversHalfTheView)
{
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Lower-left half of the view, split along the diagonal.
    glColor3f(0.0f, 1.0f, 0.0f);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glFinish();

    const auto px = gl->readPixels();
    int green = 0, red = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        if (px[i] == 0 && px[i + 1] == 255 && px[i + 2] == 0) ++green;
        if (px[i] == 255 && px[i + 1] == 0 && px[i + 2] == 0) ++red;
    }
    const int total = gl->width() * gl->height();
    EXPECT_EQ(green + red, total);
    // The diagonal's pixels fall on one side by the fill rule: between 1/2 of
    // the view and 1/2 plus one diagonal row of pixels.
    EXPECT_GE(green, total / 2 - gl->width());
    EXPECT_LE(green, total / 2 + gl->width());
    // Bottom-left pixel is inside, top-right outside.
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[px.size() - 4], 255);
}

TEST_F(TestkitGl, ScreenshotIsTheFramebufferTopRowFirst)
{
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The lower half of the view red.
    glColor3f(1.0f, 0.0f, 0.0f);
    glRectf(-1.0f, -1.0f, 1.0f, 0.0f);
    glFinish();

    const std::string path = gl->saveScreen("testkit_screenshot");
    ASSERT_FALSE(path.empty());
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.width(), gl->width());
    ASSERT_EQ(image.height(), gl->height());
    // An image's first row is the top of the view.
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(3, gl->height() - 3), qRgb(255, 0, 0));
}

} // namespace

namespace {

TEST(TestkitShareGl, TestContextsShareObjectsUnlessOwn)
{
    GLuint texture = 0;
    {
        testkit::GlTestContext first;
        ASSERT_TRUE(first.isValid()) << first.error().toStdString();
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glFinish();
    }
    {
        testkit::GlTestContext second;
        ASSERT_TRUE(second.isValid());
        EXPECT_TRUE(glIsTexture(texture));
    }
    {
        testkit::GlTestContext own(16, 16, testkit::GlTestContext::Sharing::Own);
        ASSERT_TRUE(own.isValid());
        EXPECT_FALSE(glIsTexture(texture));
    }
    testkit::GlTestContext last;
    glDeleteTextures(1, &texture);
}

} // namespace
