/*
 * Keeps one drain hole's shape, its placement and the model transforms gathered since, and turns
 * them into a mesh and a matrix for drawing, boxing and picking. updateMesh builds the shape's
 * mesh from the parameters. updateMatrix and getAABB cache the hole matrix and the scene box
 * behind two stale flags; position, normal and parameter changes mark both flags stale through
 * needUpdate and pass the change on to the parent model. Drawing, projection and picking all use
 * applied transform × hole matrix, so a model transform only premultiplies the applied transform
 * and leaves the hole matrix valid.
 */
#include "HoleStructure.h"

#include <algorithm>
#include <cmath>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "Maths.h"
#include "Model.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "Simple3DObject.h"

namespace graph {

using zqmesh::AABB;
using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

// Also the height added to the unit cylinder and box in updateMatrix, and the upper limit of the
// frustum's extension.
constexpr float kExtension = 2.0f; // how far a hole pokes out of the surface (mm)

} // namespace

// Starts as the default 0.5 mm cylinder; both stale flags start set, so the matrix and box are
// computed on first use.
HoleStructure::HoleStructure()
{
    updateMesh();
}

HoleStructure::HoleStructure(const Vector3& position, const Vector3& normal, const HoleParam& param)
    : m_position(position), m_normal(normal)
{
    // Assigned before updateMesh, which reads the shape and sizes from m_param.
    m_param = param;
    updateMesh();
}

// The box, both stale flags and the parent model keep their defaults, so the copy recomputes its
// matrix and box on first use and belongs to no model until duplicate or setParentModel gives it
// one.
HoleStructure::HoleStructure(const HoleStructure& other)
    : Object(other),
      m_position(other.m_position),
      m_normal(other.m_normal),
      m_param(other.m_param),
      m_mesh(other.m_mesh),
      m_holeMatrix(other.m_holeMatrix),
      m_appliedTransform(other.m_appliedTransform)
{
}

void HoleStructure::setPosition(const Vector3& position)
{
    m_position = position;
    needUpdate();
    needResave();
}

void HoleStructure::setNormal(const Vector3& normal)
{
    m_normal = normal;
    needUpdate();
    needResave();
}

// Exact float comparison of the four shape fields; a change of direction alone counts as no
// change.
bool HoleStructure::isParamChanged(const HoleParam& param) const
{
    return param.shape != m_param.shape || param.size != m_param.size || param.bottomSize != m_param.bottomSize ||
           param.depth != m_param.depth;
}

bool HoleStructure::setParam(const HoleParam& param)
{
    if (!isParamChanged(param))
        return false;
    // The mesh is rebuilt before needUpdate marks the matrix and box stale, and needResave then
    // flags the hole and its model as unsaved.
    m_param = param;
    updateMesh();
    needUpdate();
    needResave();
    return true;
}

void HoleStructure::updateMesh()
{
    const float s = m_param.size;
    const float b = m_param.bottomSize;
    const float d = m_param.depth;
    std::shared_ptr<zqmesh::Mesh> mesh;
    if (m_param.shape == HoleParam::FRUSTUM) {
        // Built at its real size, standing on z = 0 with the bottom size
        // there; the taper is carried on out of the surface, at most 2 mm and
        // never past the point where it closes.
        float e = kExtension;
        float top = s;
        // Example: surface 4, bottom 2, depth 2 gives e = min(4·2/2, 2) = 2 and top = 2·4/2 + 2 =
        // 6, so the diameter grows from 2 at the base to 4 at the surface and 6 at the top.
        // Surface 2, bottom 4, depth 2 gives e = 2 and top = 0, a cone that closes exactly 2 mm
        // out.
        if (d != 0.0f && b != s) {
            e = std::min(s * d / std::fabs(b - s), kExtension);
            top = std::max(0.0f, (s - b) * (d + e) / d + b);
        }
        // When the depth is 0 or the two sizes match, e stays 2 and the top keeps the surface
        // size.
        mesh = zqmesh::Simple3DObject::makeFrustum(top / 2, b / 2, d + e, 32, false, false);
    } else if (m_param.shape == HoleParam::BOX) {
        // Box and cylinder are unit shapes that updateMatrix scales to size × size × (depth + 2);
        // only the frustum is built at its real size.
        mesh = zqmesh::Simple3DObject::makeCube(1.0f);
    } else {
        mesh = zqmesh::Simple3DObject::makeCylinder(0.5f, 1.0f, 32);
    }
    // Only the box goes stale here; setParam covers the matrix, which also depends on the shape,
    // by calling needUpdate.
    m_mesh.setMesh(mesh);
    m_boxStale = true;
}

void HoleStructure::updateMatrix() const
{
    // r turns local +Z onto the normal, so the mesh's height runs outward along it.
    const Matrix4 r(PublicFunc::rotationFromZ(m_normal));
    // The base sits depth mm behind the surface point. Example: position (0,0,10), normal (0,0,1),
    // depth 3 puts the base at z = 7, and a cylinder 3 + 2 tall ends at z = 12.
    const Matrix4 t = Matrix4::translation(m_position - m_normal * m_param.depth);
    // Scaling acts first in local space, then the rotation, then the translation.
    if (m_param.shape == HoleParam::FRUSTUM)
        m_holeMatrix = t * r;
    else
        m_holeMatrix = t * r * Matrix4::scaling(Vector3(m_param.size, m_param.size, m_param.depth + kExtension));
    m_matrixStale = false;
}

const Matrix4& HoleStructure::holeMatrix() const
{
    if (m_matrixStale)
        updateMatrix();
    return m_holeMatrix;
}

Matrix4 HoleStructure::fullTransformedMatrix() const
{
    return m_appliedTransform * holeMatrix();
}

void HoleStructure::transform(const Matrix4& m)
{
    // The hole matrix is kept apart from model transforms, so it needs no recompute here.
    m_appliedTransform = m * m_appliedTransform;
    m_boxStale = true;
    needResave();
}

std::pair<std::shared_ptr<zqmesh::Mesh>, Matrix4> HoleStructure::getMeshInfo() const
{
    return {m_mesh.mesh(), fullTransformedMatrix()};
}

const AABB& HoleStructure::getAABB() const
{
    if (m_boxStale) {
        // The flag is cleared first; with no mesh the box stays AABB::invalid until the next stale
        // mark.
        m_boxStale = false;
        // The box of every mesh vertex under the full matrix, so it follows both the placement and
        // the model transforms.
        m_box = m_mesh.mesh() ? PublicFunc::calcAABB(m_mesh.mesh()->vertices(), fullTransformedMatrix())
                              : AABB::invalid;
    }
    return m_box;
}

zqmesh::Rect HoleStructure::getProjectionRect(const Matrix4& view, const double* projection, const int* viewport) const
{
    return PublicFunc::calcProjectRect(m_mesh.mesh(), view * fullTransformedMatrix(), projection, viewport);
}

// ---- Drawing ----

void HoleStructure::beginRender(bool background)
{
    // Matrix and all attributes are pushed so that endRender undoes the multiply in render and the
    // state changes below.
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    // The background pass is unlit, blended by alpha and writes no depth, so it does not hide what
    // is drawn after it.
    if (background) {
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
    }
}

void HoleStructure::endRender()
{
    popAttributes();
    glPopMatrix();
}

void HoleStructure::render(ModelRenderMode mode, const AABB& box, float clipHeight)
{
    if (!isShown())
        return;
    beginRender(mode == MRM_BACKGROUND);
    // Runs endRender on every return, including the early one of the gradual pass.
    const auto end = onScopeExit([this] { endRender(); });
    const Matrix4 m = fullTransformedMatrix();
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);

    ColorManager* table = Singleton<ColorManager>::instance();
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const Color& steep = table->getSteepSurfaceColor();
    const Color& floor = table->getTouchFloorSurfaceColor();
    const Color c = holeColor(mode);
    setShinyMaterial(GL_FRONT, c);
    // Passed as the steep-surface threshold.
    const float sin45 = std::sin(zqmesh::Math::deg2Rad * 45.0f);

    if (mode == MRM_GRADUAL) {
        // Gradual colouring over the z range of the given box; the material set above is the
        // fallback.
        const bool shaded = shaders->useGradualShader(m, box.min.z, box.max.z);
        const auto release = onScopeExit([shaded, shaders] {
            if (shaded)
                shaders->unuseGradualShader();
        });
        m_mesh.render();
        return;
    }
    bool shaded;
    float alpha;
    // Preview and support render mode pass the hole's own colour where the touch-floor colour
    // goes, with no clipping and alpha 0.3. Otherwise the floor colour is used with alpha 0.05,
    // only the background pass clips at clipHeight, and downward clipping is on outside the
    // background.
    if (mode == MRM_PREVIEW || Singleton<Scene>::instance()->renderMode() == RENDER_SUPPORT) {
        alpha = 0.3f;
        shaded = shaders->useColorOnFloorShader(c, false, steep, sin45, m, false, alpha, 0.0f, true, false);
    } else {
        alpha = 0.05f;
        shaded = shaders->useColorOnFloorShader(floor, false, steep, sin45, m, mode == MRM_BACKGROUND, alpha,
                                                clipHeight, mode != MRM_BACKGROUND, false);
    }
    const auto release = onScopeExit([shaded, shaders] {
        if (shaded)
            shaders->unuseColorOnFloorShader();
    });
    // Without the program, the fixed-function colour stands in.
    if (!shaded) {
        // Lighting is off in the background pass: the colour itself.
        Color flat = c;
        if (mode == MRM_BACKGROUND)
            flat.a = alpha;
        setColor(flat);
    }
    m_mesh.render();
}

Color HoleStructure::holeColor(ModelRenderMode mode) const
{
    const ColorManager* table = Singleton<ColorManager>::instance();
    // The one scene of the process: the preview hole may have no model yet.
    const Scene* scene = Singleton<Scene>::instance();
    // In hole render mode the hole shows its own picked and hovered state, except in the
    // background pass.
    if (mode != MRM_BACKGROUND && scene->renderMode() == RENDER_HOLE) {
        return table->supportStateColor(isPicked(), isHovered());
    }
    const ModelPtr model = parentModel();
    // A hole whose model no longer lives takes the default model colour.
    if (!model)
        return table->getModelColor(ET_DEFAULT);
    // The picked and hovered model forms show only when the scene highlights all objects or holes.
    const bool lit = scene->highlightType() == HT_ALL || scene->highlightType() == HT_HOLE;
    return table->modelStateColor(model->extruder(), lit && model->isPicked(), lit && model->isHovered());
}

void HoleStructure::renderForImage()
{
    if (!isShown())
        return;
    GlStateScope state(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    // Every hole is drawn in the second-extruder colour, whatever its model.
    setShinyMaterial(GL_FRONT, Singleton<ColorManager>::instance()->getModelColor(ET_SECOND));
    const Matrix4 m = fullTransformedMatrix();
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);
    ShaderManager* shaders = Singleton<ShaderManager>::instance();
    const bool shaded = shaders->useFloorClipShader(m);
    const auto release = onScopeExit([shaded, shaders] {
        if (shaded)
            shaders->unuseFloorClipShader();
    });
    m_mesh.render();
}

// ---- Picking ----

bool HoleStructure::pointPick(PickInfo& info, const zqmesh::Ray& ray)
{
    const auto& mesh = m_mesh.mesh();
    if (!mesh)
        return false;
    const Matrix4 m = fullTransformedMatrix();
    std::vector<RenderMesh::PickResult> hits;
    // The ray is taken into the mesh's local space, so the mesh is tested untransformed.
    if (!m_mesh.pointPick(PublicFunc::transformRay(ray, m.inverse()), hits))
        return false;
    // Only the first hit is used.
    const RenderMesh::PickResult& first = hits.front();
    // A hole hit carries no model.
    info.model.reset();
    info.distance = first.distance;
    info.point = m * first.point;
    // Normals go through the normal matrix and are normalised only when non-zero, which avoids a
    // division by zero.
    info.normal = PublicFunc::getNormalMatrix(m) * first.normal;
    if (info.normal.length() > 0.0f)
        info.normal.normalise();
    info.triangle = PublicFunc::meshTriangle(*mesh, first.faceIndex, m);
    return true;
}

bool HoleStructure::rectanglePick(const zqmesh::Vector2& a, const zqmesh::Vector2& b, const Matrix4& view,
                                  const double* projection, const int* viewport)
{
    // False without a mesh; otherwise the mesh is tested under view × full matrix.
    return m_mesh.mesh() && m_mesh.rectanglePick(view * fullTransformedMatrix(), projection, viewport, a, b);
}

// ---- Copies ----

void HoleStructure::copyFrom(const HolePtr& other)
{
    // A null pointer or the hole itself changes nothing. Unlike the copy constructor, this also
    // copies the caches, the stale flags and the parent model.
    if (!other || other.get() == this)
        return;
    Object::operator=(*other);
    m_boxStale = other->m_boxStale;
    m_box = other->m_box;
    m_position = other->m_position;
    m_normal = other->m_normal;
    m_param = other->m_param;
    m_parentModel = other->m_parentModel;
    m_mesh = other->m_mesh;
    m_matrixStale = other->m_matrixStale;
    m_holeMatrix = other->m_holeMatrix;
    m_appliedTransform = other->m_appliedTransform;
}

HolePtr HoleStructure::duplicate(const ModelPtr& model) const
{
    // The copy constructor leaves both stale flags set, so the copy rebuilds its matrix and box.
    auto copy = std::make_shared<HoleStructure>(*this);
    copy->m_parentModel = model;
    return copy;
}

void HoleStructure::needUpdate()
{
    // Both caches go stale, and the parent model, if it still lives, is told so its own state
    // updates.
    m_boxStale = true;
    m_matrixStale = true;
    if (ModelPtr model = parentModel())
        model->needUpdate();
}

void HoleStructure::needResave()
{
    // Hole and parent model are both marked unsaved; an expired model is skipped.
    setDirtyFlag();
    if (ModelPtr model = parentModel())
        model->setDirtyFlag();
}

} // namespace graph
