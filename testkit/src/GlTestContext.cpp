/*
 * Gives tests an offscreen OpenGL 2.1 compatibility context that renders into a framebuffer
 * object, and writes what was drawn to PNG files. A single QGuiApplication is created on first
 * need, and processContext makes one process-wide context that instances may share resources with.
 * The constructor creates the surface and context, optionally shares with the process context,
 * makes it current and binds the FBO. Any failing step records an error and leaves the object
 * invalid. The GlTest fixture builds one context per test and asserts that it is valid.
 */
#include "GlTestContext.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>
#include <GL/gl.h>

#include "SessionBus.h"

#include <cctype>
#include <cstring>

namespace testkit {

namespace {

void ensureApplication()
{
    // An application that already exists is reused rather than replaced.
    if (QCoreApplication::instance())
        return;
    // Kept static because Qt requires argc and argv to stay valid for the whole lifetime of the
    // application object.
    static int argc = 1;
    static char name[] = "quendralix-tests";
    static char* argv[] = {name, nullptr};
    noSessionBusLauncher();
    // Desktop GL is what the application selects too; set before the app exists.
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    // The application is never deleted and lives until the process ends.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

QSurfaceFormat testFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

} // namespace

QOpenGLContext* GlTestContext::processContext()
{
    // The lambda runs once. A failed create caches nullptr, so later calls do not retry.
    static QOpenGLContext* shared = [] {
        ensureApplication();
        auto* context = new QOpenGLContext;
        context->setFormat(testFormat());
        if (!context->create()) {
            delete context;
            return static_cast<QOpenGLContext*>(nullptr);
        }
        return context;
    }();
    return shared;
}

GlTestContext::GlTestContext(int width, int height, Sharing sharing) : m_width(width), m_height(height)
{
    ensureApplication();

    const QSurfaceFormat format = testFormat();

    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(format);
    m_surface->create();
    // Each early return leaves m_valid false, with m_error naming the step that failed.
    if (!m_surface->isValid()) {
        m_error = "offscreen surface could not be created (is there an X display?)";
        return;
    }
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (sharing == Sharing::Process) {
        QOpenGLContext* shared = processContext();
        if (!shared) {
            m_error = "the process-wide OpenGL context could not be created";
            return;
        }
        // The share context must be set before create, because sharing is fixed when the context
        // is created.
        m_context->setShareContext(shared);
    }
    if (!m_context->create()) {
        m_error = "OpenGL context could not be created";
        return;
    }
    if (!m_context->makeCurrent(m_surface.get())) {
        m_error = "OpenGL context could not be made current";
        return;
    }
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
    if (!m_fbo->isValid() || !m_fbo->bind()) {
        m_error = "framebuffer object could not be bound";
        return;
    }
    // The viewport is set to the FBO size so drawing fills exactly the buffer that readPixels
    // reads.
    glViewport(0, 0, width, height);
    m_valid = true;
}

GlTestContext::~GlTestContext()
{
    // The context is made current before the FBO is reset, so the framebuffer is released on its
    // own context.
    if (m_context && m_surface && m_surface->isValid())
        m_context->makeCurrent(m_surface.get());
    m_fbo.reset();
    if (m_context)
        m_context->doneCurrent();
}

std::vector<unsigned char> GlTestContext::readPixels() const
{
    // The multiply is done in size_t so large sizes do not overflow int. Each pixel takes 4 bytes:
    // RGBA.
    std::vector<unsigned char> pixels(static_cast<size_t>(m_width) * m_height * 4);
    // An alignment of 1 packs rows tightly, so each row is exactly width × 4 bytes at any width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::string GlTestContext::saveScreen(const std::string& name) const
{
    const std::vector<unsigned char> pixels = readPixels();
    // Opaque: what a translucent draw over the cleared view looks like on screen.
    QImage image(m_width, m_height, QImage::Format_RGBX8888);
    for (int y = 0; y < m_height; ++y) {
        // OpenGL rows start at the bottom, so GL row y is written to image row height - 1 - y.
        uchar* row = image.scanLine(m_height - 1 - y);
        std::memcpy(row, pixels.data() + static_cast<size_t>(y) * m_width * 4, static_cast<size_t>(m_width) * 4);
        for (int x = 0; x < m_width; ++x) row[4 * x + 3] = 255;
    }
    return saveImage(image, name);
}

std::string GlTestContext::saveImage(const QImage& image, const std::string& name)
{
    const QString folder = QStringLiteral(ZQ_SCREENS_DIR);
    // An empty string means nothing was saved, either because the image is null or the folder
    // could not be made.
    if (image.isNull() || !QDir().mkpath(folder))
        return std::string();
    std::string file = name;
    // Every character other than a letter, digit, '-' or '_' becomes '_'; for example, "a b/c"
    // becomes "a_b_c".
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(file) + QStringLiteral(".png");
    return image.save(path) ? path.toStdString() : std::string();
}

void GlTestContext::doneCurrent()
{
    if (m_context)
        m_context->doneCurrent();
}

bool GlTestContext::makeCurrent()
{
    if (!m_context || !m_context->makeCurrent(m_surface.get()))
        return false;
    // Returns true only when the context is current and the FBO exists and binds.
    return m_fbo && m_fbo->bind();
}

void GlTest::SetUp()
{
    gl = std::make_unique<GlTestContext>();
    // On failure the test stops here and prints the recorded error.
    ASSERT_TRUE(gl->isValid()) << gl->error().toStdString();
}

void GlTest::TearDown()
{
    gl.reset();
}

} // namespace testkit
