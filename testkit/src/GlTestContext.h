#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

class QOpenGLContext;
class QOffscreenSurface;
class QOpenGLFramebufferObject;

namespace testkit {

// An OpenGL compatibility-profile context current on an offscreen surface,
// rendering into a framebuffer object of the given size. Creates the
// QGuiApplication when none exists yet.
//
// By default every context of the test program shares its objects (lists,
// textures, programs) with one process-wide context, as the application's
// view and task thread share theirs: process-wide singletons that hold OpenGL
// objects then stay valid from one test to the next, while each test still
// starts from fresh context state. Sharing::Own makes a context of its own group.
class GlTestContext {
public:
    enum class Sharing { Process, Own };

    GlTestContext(int width = 64, int height = 64, Sharing sharing = Sharing::Process);
    ~GlTestContext();

    bool isValid() const { return m_valid; }
    const QString& error() const { return m_error; }
    QOpenGLContext* context() const { return m_context.get(); }
    // The context all shared test contexts share with; made on first use and
    // never freed (null when no context can be made).
    static QOpenGLContext* processContext();
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Reads the framebuffer back as RGBA bytes, bottom row first.
    std::vector<unsigned char> readPixels() const;
    // Saves the framebuffer as <build>/screens/<name>.png for people to look
    // at (the folder is made when missing; characters other than letters,
    // digits, '-' and '_' become '_'); returns the path, empty on failure.
    std::string saveScreen(const std::string& name) const;
    // Saves a picture the code under test made, the same way.
    static std::string saveImage(const QImage& image, const std::string& name);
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
