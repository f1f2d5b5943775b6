/*
 * Draws and picks one triangle mesh as a scene model under the model's full transform. render
 * chooses among normal shading, gradual colouring, a clipped translucent background, defect
 * highlighting, an outline ring and a wireframe, going by the render mode, display mode, error
 * flag and clip height; beginRender and endRender bracket each draw. The model program is used
 * when the shader manager provides it, and the fixed-function material stands in otherwise. Defect
 * edges are kept as points and compiled into a display list on their first draw; setting or
 * clearing them, or destroying the model, releases the list.
 */
#include "MeshModel.h"

#include <QOpenGLContext>

#include <cmath>
#include <cstdio>
#include <new>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "Maths.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "Support.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// The default steepness threshold handed to the model program.
float defaultSteepSin() { return std::sin(zqmesh::Math::deg2Rad * 45.0f); }

} // namespace

MeshModel::MeshModel(const std::shared_ptr<zqmesh::Mesh>& mesh) : m_steepSin(defaultSteepSin()), m_renderMesh(mesh)
{
    needUpdateAABB();
}

// The display-list id and the defect edges are not copied, so destroying either model never
// deletes a list the other still calls; the copy compiles its own once edges are set.
MeshModel::MeshModel(const MeshModel& other)
    : Model(other),
      m_steepShown(other.m_steepShown),
      m_steepSin(defaultSteepSin()),
      m_errorFlag(other.m_errorFlag),
      m_displayMode(other.m_displayMode),
      m_renderMesh(other.m_renderMesh)
{
}

MeshModel::~MeshModel()
{
    std::printf("~Model\n");
    releaseErrorEdgeList();
}

void MeshModel::showSteep(bool on)
{
    // The same value requests no update.
    if (m_steepShown == on)
        return;
    m_steepShown = on;
    needUpdate();
}

void MeshModel::setDisplayMode(DisplayMode mode)
{
    if (m_displayMode == mode)
        return;
    m_displayMode = mode;
    needUpdate();
}

void MeshModel::releaseErrorEdgeList()
{
    // The list lives in the view's context; with no context current its id
    // is forgotten rather than deleted in some other context.
    if (m_errorEdgeList != 0 && QOpenGLContext::currentContext() && glIsList(m_errorEdgeList))
        glDeleteLists(m_errorEdgeList, 1);
    // Reset in every case, so the next renderErrorEdge compiles a fresh list.
    m_errorEdgeList = 0;
}

void MeshModel::setErrorEdges(const std::vector<zqmesh::Vector3>& edges)
{
    // Dropping the list first makes the next draw compile the new edges instead of calling the old
    // list.
    releaseErrorEdgeList();
    m_errorEdges = edges;
}

void MeshModel::clearErrorEdges()
{
    releaseErrorEdgeList();
    m_errorEdges.clear();
}

void MeshModel::updateMesh()
{
    // Without a mesh, only the display list and the model box are redone.
    if (const auto& mesh = m_renderMesh.mesh())
        mesh->updateBoundingBox();
    m_renderMesh.generateDisplayList();
    needUpdateAABB();
}

void MeshModel::setModelMesh(const std::shared_ptr<zqmesh::Mesh>& mesh)
{
    m_renderMesh.setMesh(mesh);
}

void MeshModel::setName(const std::string& name)
{
    // Without a mesh, the name is dropped.
    if (const auto& mesh = m_renderMesh.mesh())
        mesh->name() = name;
}

std::string MeshModel::name() const
{
    std::string name = pureName();
    // Example: mesh name part with sequence 2 gives part(2); sequence 0 gives part.
    if (m_sequence != 0)
        name += "(" + std::to_string(m_sequence) + ")";
    return name;
}

std::string MeshModel::pureName() const
{
    const auto& mesh = m_renderMesh.mesh();
    return mesh ? mesh->name() : std::string();
}

zqmesh::Vector3 MeshModel::modelCenter() const
{
    const auto& mesh = m_renderMesh.mesh();
    // The centre of the mesh's own untransformed box; the zero vector without a mesh.
    return mesh ? mesh->box().getCenter() : zqmesh::Vector3::zero;
}

const zqmesh::AABB& MeshModel::aabb() const
{
    // Computed on demand as the box of every vertex under the full transform, or AABB::invalid
    // with no mesh.
    if (m_aabbStale) {
        const auto& mesh = m_renderMesh.mesh();
        m_aabb = mesh ? PublicFunc::calcAABB(mesh->vertices(), fullTransformedMatrix(false)) : zqmesh::AABB::invalid;
        m_aabbStale = false;
    }
    return m_aabb;
}

ModelPtr MeshModel::duplicate() const
{
    try {
        // Supports and holes are duplicated after the copy exists, so holes can take it as their
        // parent.
        auto copy = std::make_shared<MeshModel>(*this);
        duplicateSupports(copy);
        duplicateHoles(copy);
        return copy;
    } catch (...) {
        std::printf("Fail To Duplicate Model, May Be Not Enough Memory!\n");
        throw;
    }
}

// ---- Drawing ----

namespace {

ColorManager* colors() { return Singleton<ColorManager>::instance(); }
ShaderManager* shaders() { return Singleton<ShaderManager>::instance(); }

} // namespace

bool MeshModel::showsCurrentHeight() const
{
    // False without a scene; true only while the scene shows the visual slice in support mode.
    return m_scene && m_scene->isVisualSliceShown() && m_scene->renderMode() == RENDER_SUPPORT;
}

bool MeshModel::drawWithModelShader(bool clip, float transparentAlpha, float clipZ, bool clipDown,
                                    float fallbackAlpha)
{
    const ColorManager* table = colors();
    const bool shaded = shaders()->useColorOnFloorShader(
        table->getTouchFloorSurfaceColor(), m_steepShown, table->getSteepSurfaceColor(), m_steepSin,
        fullTransformedMatrix(false), clip, transparentAlpha, clipZ, clipDown, showsCurrentHeight());
    const auto release = onScopeExit([shaded] {
        if (shaded)
            shaders()->unuseColorOnFloorShader();
    });
    // With the program, or when full opacity is wanted, the plain model material is used;
    // otherwise only the material's own alpha can make the draw translucent.
    if (shaded || fallbackAlpha >= 1.0f) {
        prepareModelColor();
    } else {
        // Without the program only the material can make a background translucent.
        Color c = modelColor();
        c.a = fallbackAlpha;
        setShinyMaterial(GL_FRONT, c);
    }
    m_renderMesh.render();
    // The scope guard releases the program after the draw.
    return shaded;
}

void MeshModel::render(ModelRenderMode mode, const AABB& box, float clipHeight, float opacity)
{
    // A model that is not in a scene draws nothing.
    if (!m_scene)
        return;
    // The editing background shows only what lies below the clip height.
    if (mode == MRM_BACKGROUND && aabb().min.z - clipHeight >= -0.001f)
        return;

    beginRender(mode);
    const auto end = onScopeExit([this] { endRender(); });
    // True when the model reaches more than 0.01 under the clip height; it forces full shading
    // whatever the display mode.
    const bool below = aabb().min.z - clipHeight < -0.01f;

    // Preview, gradual and below-clip draws ignore the outline display modes.
    if (m_displayMode == DISPLAY_NORMAL || mode == MRM_PREVIEW || mode == MRM_GRADUAL || below) {
        if (mode == MRM_GRADUAL) {
            const bool shaded = shaders()->useGradualShader(fullTransformedMatrix(false), box.min.z, box.max.z);
            const auto release = onScopeExit([shaded] {
                if (shaded)
                    shaders()->unuseGradualShader();
            });
            if (!shaded)
                prepareModelColor();
            m_renderMesh.render();
        } else if (below || m_errorFlag != EF_DEFECTS) {
            drawWithModelShader(below, opacity, clipHeight, mode != MRM_BACKGROUND,
                                mode == MRM_BACKGROUND ? opacity : 1.0f);
        } else {
            // The error-coloured ring is drawn first, then the defect edges over it.
            renderShaderWithOutline(colors()->getModelErrorColor());
            renderErrorEdge();
        }
    } else if (m_displayMode == DISPLAY_OUTLINE) {
        renderShaderWithOutline(colors()->getModelOutlineColor());
    } else {
        renderOutline();
    }
}

void MeshModel::beginRender(ModelRenderMode mode)
{
    // State is pushed before the transform, so endRender drops the model matrix together with it.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // The background writes no depth and blends by alpha, so it does not hide geometry drawn after
    // it.
    if (mode == MRM_BACKGROUND) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
    }
    transform(fullTransformedMatrix(false));
}

void MeshModel::endRender()
{
    glDepthMask(GL_TRUE);
    glPopMatrix();
    popAttributes();
}

Color MeshModel::modelColor() const
{
    const ColorManager* table = colors();
    // The highlight forms apply only with a scene that highlights all objects or models.
    const bool lit = m_scene && (m_scene->highlightType() == HT_ALL || m_scene->highlightType() == HT_MODEL);
    return table->modelStateColor(m_extruder, lit && isPicked(), lit && isHovered());
}

void MeshModel::prepareModelColor()
{
    setShinyMaterial(GL_FRONT, modelColor());
}

void MeshModel::renderShaderWithOutline(const Color& color)
{
    GlStateScope state(GL_ALL_ATTRIB_BITS, false);
    glEnable(GL_LIGHTING);
    // The stencil is cleared to 0, then every pixel the filled mesh covers is set to 1, even where
    // the depth test fails.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFFFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Unclipped and fully opaque shading.
    drawWithModelShader(false, 0.0f, 0.0f, true, 1.0f);

    // Wide lines of the same mesh where the silhouette left the stencil clear:
    // a ring around the model.
    glDisable(GL_LIGHTING);
    // Lines are drawn only where the stencil is not 1, so the 3-pixel edges show only outside the
    // filled silhouette, and each drawn line pixel is then set to 1.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFFFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    setColor(color);
    m_renderMesh.render();
}

void MeshModel::renderErrorEdge()
{
    GlStateScope state(GL_ALL_ATTRIB_BITS, false);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    // The list is compiled once while edges exist and no valid list is held; glGenLists returns 0
    // on failure, which leaves nothing drawn.
    if (!m_errorEdges.empty() && (m_errorEdgeList == 0 || !glIsList(m_errorEdgeList))) {
        m_errorEdgeList = glGenLists(1);
        if (m_errorEdgeList != 0) {
            glNewList(m_errorEdgeList, GL_COMPILE);
            glBegin(GL_LINES);
            // Consecutive points pair into segments, in model coordinates under beginRender's
            // matrix.
            for (const Vector3& p : m_errorEdges) glVertex3f(p.x, p.y, p.z);
            glEnd();
            glEndList();
        }
    }
    if (m_errorEdgeList != 0 && glIsList(m_errorEdgeList)) {
        setColor(colors()->getModelErrorColor());
        glCallList(m_errorEdgeList);
    }
}

void MeshModel::renderOutline()
{
    GlStateScope state(GL_ALL_ATTRIB_BITS, false);
    // Back faces are culled, so only the edges of front-facing triangles are drawn, as unlit
    // 3-pixel lines with no fill.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_LIGHTING);
    glPolygonOffset(-2.5f, -2.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    m_renderMesh.render();
}

void MeshModel::renderForImage()
{
    if (!isShown())
        return;
    GlStateScope state(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    const Matrix4 f = fullTransformedMatrix(false);
    transform(f);
    const bool shaded = shaders()->useFloorClipShader(f);
    const auto release = onScopeExit([shaded] {
        if (shaded)
            shaders()->unuseFloorClipShader();
    });
    // The plain extruder colour, without the highlight forms.
    setShinyMaterial(GL_FRONT, colors()->getModelColor(m_extruder));
    m_renderMesh.render();
}

void MeshModel::renderSupportForImage()
{
    // Null supports are skipped.
    for (const SupportPtr& s : m_supports)
        if (s)
            s->renderForImage();
}

zqmesh::Rect MeshModel::projectionRect(const Matrix4& view, const double* projection, const int* viewport,
                                       bool withSupports) const
{
    zqmesh::Rect rect =
        PublicFunc::calcProjectRect(m_renderMesh.mesh(), view * fullTransformedMatrix(false), projection, viewport);
    // Support rectangles are merged into the mesh rectangle only when asked for.
    if (withSupports)
        for (const SupportPtr& s : m_supports) rect.merge(s->getProjectionRect(view, projection, viewport));
    return rect;
}

// ---- Picking ----

bool MeshModel::pointPick(PickInfo& info, const zqmesh::Ray& ray, float minZ)
{
    const auto& mesh = m_renderMesh.mesh();
    if (!mesh)
        return false;
    const Matrix4 f = fullTransformedMatrix(false);
    std::vector<RenderMesh::PickResult> hits;
    // The ray is taken into the mesh's local space; hits are mapped back with f.
    if (!m_renderMesh.pointPick(PublicFunc::transformRay(ray, f.inverse()), hits))
        return false;
    for (const RenderMesh::PickResult& hit : hits) {
        const Vector3 p = f * hit.point;
        // Hits are tried in order, and the first not more than 0.01 below minZ wins. Example with
        // minZ 0: a hit at z = -0.5 is skipped and one at z = -0.005 is kept.
        if (p.z - minZ < -0.01f)
            continue;
        // A model hit carries no support.
        info.support.reset();
        info.distance = hit.distance;
        info.point = p;
        info.normal = PublicFunc::getNormalMatrix(f) * hit.normal;
        // Normalised only when non-zero, which avoids a division by zero.
        if (info.normal.length() > 0.0f)
            info.normal.normalise();
        info.triangle = PublicFunc::meshTriangle(*mesh, hit.faceIndex, f);
        return true;
    }
    // When every hit lies under minZ, nothing is picked.
    return false;
}

bool MeshModel::rectanglePick(const zqmesh::Vector2& a, const zqmesh::Vector2& b, const Matrix4& view,
                              const double* projection, const int* viewport)
{
    // The mesh is tested under view × full transform.
    return m_renderMesh.rectanglePick(view * fullTransformedMatrix(false), projection, viewport, a, b);
}

} // namespace graph
