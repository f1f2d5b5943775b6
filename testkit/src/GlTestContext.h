#pragma once

#include <memory>

#include <QString>
#include <gtest/gtest.h>

class QOpenGLContext;
class QOffscreenSurface;
class QOpenGLFramebufferObject;

namespace testkit {

// An OpenGL compatibility-profile context current on an offscreen surface,
// rendering into a framebuffer object of the given size. Creates the
// QGuiApplication when none exists yet.
class GlTestContext {
public:
    GlTestContext(int width = 64, int height = 64);
    ~GlTestContext();

    bool isValid() const { return m_valid; }
    const QString& error() const { return m_error; }
    QOpenGLContext* context() const { return m_context.get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Reads the framebuffer back as RGBA bytes, bottom row first.
    std::vector<unsigned char> readPixels() const;
    // Releases the context from this thread, or makes it current again
    // (rebinding the framebuffer object).
    void doneCurrent();
    bool makeCurrent();

private:
    int m_width;
    int m_height;
    bool m_valid = false;
    QString m_error;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

// Fixture for suites named "...Gl": every test starts with a current context.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<GlTestContext> gl;
};

} // namespace testkit
