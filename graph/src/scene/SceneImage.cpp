// Pictures of the whole plate for project files and the interface.
#include "Scene.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "GlScope.h"
#include "Maths.h"
#include "Model.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"

namespace graph {

namespace {

// Pushes both matrix stacks; pops them and goes back to the model view.
class MatrixStacks {
public:
    MatrixStacks()
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    ~MatrixStacks()
    {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    // Copying is removed so that only one object pops what the constructor pushed; a copy would
    // pop each stack a second time.
    MatrixStacks(const MatrixStacks&) = delete;
    MatrixStacks& operator=(const MatrixStacks&) = delete;
};

// Turns the engine matrix into 16 doubles with PublicFunc::toGLMatrix and multiplies it onto
// whichever stack glMatrixMode last selected; getModelImage calls it with the model view selected.
void multiply(const zqmesh::Matrix4& m)
{
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);
}

} // namespace

// Builds the camera for the picture. The scene's bounding box is widened by each level's columns
// and plate, raised by the level's height. The view then puts that box's centre in front of the
// eye. imageFrameRect and the drawing both use this one result, so framing and drawing agree.
zqmesh::Matrix4 Scene::getImageMatrix(bool withSupports) const
{
    if (m_levels.empty())
        return zqmesh::Matrix4::identity;
    zqmesh::AABB box = getBoundingBox(withSupports, false, false);
    for (const ScaffoldInfo& level : m_levels) {
        const zqmesh::Vector3 up(0, 0, level.height);
        ModelPtrs parts(level.supports.begin(), level.supports.end());
        if (level.plane)
            parts.push_back(level.plane);
        for (const ModelPtr& part : parts) {
            zqmesh::AABB partBox = part->aabb();
            if (partBox == zqmesh::AABB::invalid)
                continue;
            partBox.translate(up);
            box.merge(partBox);
        }
    }
    if (box == zqmesh::AABB::invalid)
        return zqmesh::Matrix4::identity;
    zqmesh::Matrix3 r;
    r.fromEulerAnglesXYZ(-63.0f * zqmesh::Math::deg2Rad, 0.0f, 30.0f * zqmesh::Math::deg2Rad);
    const float d = box.getSize().length();
    // Read right to left: the box centre moves to the origin, the fixed rotation (-63 degrees
    // about x, 30 about z) turns the scene, and the scene moves d back along -z. A box of 30 by 40
    // by 0 gives d = 50, so the centre lands at (0, 0, -50), inside gluPerspective's range of 1 to
    // 1000.
    return zqmesh::Matrix4::translation(zqmesh::Vector3(0, 0, -d)) * zqmesh::Matrix4(r) *
           zqmesh::Matrix4::translation(-box.getCenter());
}

// Projects every level's plate, columns and models through the view and the given projection and
// merges their screen rectangles; with no levels the result stays the invalid rectangle.
zqmesh::Rect Scene::imageFrameRect(const zqmesh::Matrix4& view, const double* projection, bool withSupports) const
{
    // With this viewport the window rectangle is in normalised device coordinates.
    static const int unit[4] = {-1, -1, 2, 2};
    // The window mapping with {-1, -1, 2, 2} is -1 + (x_ndc + 1) * 2 / 2, which is x_ndc itself,
    // so a device x of 0.5 stays 0.5.
    zqmesh::Rect rect = zqmesh::Rect::invalid;
    for (const ScaffoldInfo& level : m_levels) {
        // Plates and columns place themselves at their level's height; the
        // models are framed where they are drawn, raised by it.
        if (level.plane)
            rect.merge(level.plane->projectionRect(view, projection, unit, withSupports));
        for (const auto& column : level.supports)
            rect.merge(column->projectionRect(view, projection, unit, withSupports));
        const zqmesh::Matrix4 raised = view * zqmesh::Matrix4::translation(zqmesh::Vector3(0, 0, level.height));
        for (const ModelPtr& model : level.models)
            rect.merge(model->projectionRect(raised, projection, unit, withSupports));
    }
    return rect;
}

// Draws the plate into a multisampled offscreen framebuffer of width by height pixels and returns
// it as a QImage. Each failure logs one line and returns a null QImage. The caller's framebuffer
// bindings and viewport are put back on every way out once they have been read.
QImage Scene::getModelImage(int width, int height, bool withSupports, bool withHoles, float zoom, bool transparent)
{
    if (width <= 0 || height <= 0) {
        PublicFunc::printLog("SceneImage.cpp", __LINE__, "No picture of %d x %d pixels\n", width, height);
        return QImage();
    }
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || !QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        PublicFunc::printLog("SceneImage.cpp", __LINE__, "No picture: %s\n",
                             context ? "no framebuffer objects" : "no OpenGL context current");
        return QImage();
    }

    // Whatever the caller draws into (the view's own framebuffer object, say)
    // is bound again afterwards, with its viewport.
    GLint drawBinding = 0, readBinding = -1, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    // Without separate read and draw bindings there is one binding.
    if (readBinding < 0) {
        // Where the separate read binding is not supported the query raises a GL error; glGetError
        // clears it so a later check does not report it.
        glGetError();
        readBinding = drawBinding;
    }
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Declared before fbo, so at return fbo.toImage() is taken first, fbo is destroyed next and
    // the bindings are restored last.
    const auto restore = onScopeExit([&] {
        QOpenGLFunctions* f = context->functions();
        f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    });

    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(4);
    QOpenGLFramebufferObject fbo(width, height, format);
    if (!fbo.isValid() || !fbo.bind()) {
        PublicFunc::printLog("SceneImage.cpp", __LINE__, "No picture: no framebuffer object of %d x %d pixels\n",
                             width, height);
        return QImage();
    }

    {
        GlStateScope attributes(GL_ALL_ATTRIB_BITS, false);
        MatrixStacks matrices;
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_MULTISAMPLE);
        glShadeModel(GL_SMOOTH);
        // With transparent the cleared alpha is 0, so pixels nothing is drawn on come out fully
        // transparent; otherwise they are opaque black.
        glClearColor(0.0f, 0.0f, 0.0f, transparent ? 0.0f : 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glViewport(0, 0, width, height);

        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, static_cast<double>(width) / height, 1.0, 1000.0);
        double perspective[16];
        // Saved as it is now, so imageFrameRect measures the content with the bare perspective
        // before the scale and shift are put in front of it.
        glGetDoublev(GL_PROJECTION_MATRIX, perspective);

        const zqmesh::Matrix4 view = getImageMatrix(withSupports);
        const zqmesh::Rect rect = imageFrameRect(view, perspective, withSupports);
        // The content fills the picture along its longer side; a flat
        // rectangle is framed by the side it has. Nothing to frame (no
        // levels, no models, a single point) leaves the picture cleared.
        const zqmesh::Vector2 size = rect.getSize();
        float s = FLOAT_MAX;
        // The rectangle is in device units, where the picture spans 2, so 2 / size fits a side
        // exactly and the smaller value keeps both sides inside. For 0.5 by 0.25 this gives min(4,
        // 8) = 4, and a zoom of 0.9 makes 3.6. A side whose size is not positive sets no limit.
        if (size.x > 0.0f)
            s = std::min(s, 2.0f / size.x);
        if (size.y > 0.0f)
            s = std::min(s, 2.0f / size.y);
        s *= zoom;
        // A zero or negative zoom, or a scale still at FLOAT_MAX or beyond, draws nothing and
        // leaves only the cleared background.
        if (std::isfinite(s) && s > 0.0f && s < FLOAT_MAX) {
            const zqmesh::Vector2 centre = rect.getCenter();
            glLoadIdentity();
            glScalef(s, s, 1.0f);
            glTranslatef(-centre.x, -centre.y, 0.0f);
            // The projection becomes scale * shift * perspective, which acts after the perspective
            // divide. With s = 4, a centre x of 0.2 and a point at device x 0.45, the point lands
            // at (0.45 - 0.2) * 4 = 1, the picture's edge.
            glMultMatrixd(perspective);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            initLight();
            multiply(view);
            // Models come first, then the blended supports and holes when asked for, then the
            // bracket columns, which are drawn whether or not withSupports is set.
            renderModelForImage();
            if (withSupports)
                renderSupportForImage();
            if (withHoles)
                renderHoleForImage();
            renderScaffoldSupports();
        }
        glFinish();
    }
    return fbo.toImage();
}

// Each level's models are drawn raised by that level's height, the same raise imageFrameRect uses
// when framing them.
void Scene::renderModelForImage()
{
    for (const ScaffoldInfo& level : m_levels) {
        GlStateScope matrix(0, true);
        glTranslatef(0.0f, 0.0f, level.height);
        for (const ModelPtr& model : level.models) model->renderForImage();
    }
}

void Scene::renderSupportForImage()
{
    GlStateScope blending(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const ScaffoldInfo& level : m_levels) {
        GlStateScope matrix(0, true);
        glTranslatef(0.0f, 0.0f, level.height);
        for (const ModelPtr& model : level.models) model->renderSupportForImage();
    }
}

void Scene::renderHoleForImage()
{
    GlStateScope blending(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const ScaffoldInfo& level : m_levels) {
        GlStateScope matrix(0, true);
        glTranslatef(0.0f, 0.0f, level.height);
        for (const ModelPtr& model : level.models) model->renderHoleForImage();
    }
}

void Scene::renderScaffoldSupports()
{
    for (const ScaffoldInfo& level : m_levels) {
        GlStateScope matrix(0, true);
        glTranslatef(0.0f, 0.0f, level.height);
        for (const auto& column : level.supports) column->render(MRM_NORMAL, zqmesh::AABB::invalid, FLOAT_MAX, 1.0f);
    }
}

} // namespace graph
