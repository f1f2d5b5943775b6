/*
 * Shows a cutting plane as a thin disc sized to the models' box. setCutAABB remakes the disc when
 * its radius changes and records the box's centre; update stores a new plane. Both mark the
 * transform stale, and transform() rebuilds it on next use. Each visible change asks the scene for
 * a UT_CUT_PLANE redraw. The same transform places the disc for drawing and carries pick rays into
 * the disc's frame.
 */
#include "CutPlane.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColorManager.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "Model.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "Simple3DObject.h"

namespace graph {

using zqmesh::Matrix4;
using zqmesh::Vector3;

CutPlane::CutPlane(const Vector3& normal, float d) : m_plane(normal, d) {}

CutPlane::~CutPlane()
{
    // The scene's pointer is cleared only when it still refers to this plane.
    if (m_scene && m_scene->cutPlane() == this)
        m_scene->setCutPlane(nullptr);
}

void CutPlane::show()
{
    if (m_visible)
        return;
    m_visible = true;
    needRerender();
}

void CutPlane::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    needRerender();
}

void CutPlane::needRerender()
{
    if (m_scene)
        m_scene->needRerender(UT_CUT_PLANE);
}

void CutPlane::update(const zqmesh::Plane& plane)
{
    update(plane.normal, plane.d);
}

void CutPlane::update(const Vector3& normal, float d)
{
    // An unchanged plane causes no rebuild and no redraw.
    if (normal == m_plane.normal && d == m_plane.d)
        return;
    // A zero normal is no plane: placing the disc would divide by zero.
    if (normal.dotProduct(normal) == 0.0f)
        return;
    m_plane = zqmesh::Plane(normal, d);
    m_transformStale = true;
    needRerender();
}

void CutPlane::needUpdate()
{
    m_transformStale = true;
    needRerender();
}

void CutPlane::setCutAABB(const zqmesh::AABB& box)
{
    // The radius is the box's half-diagonal plus 5, never below 5. Example: half-size (30, 40, 0)
    // gives 50 + 5 = 55.
    const float r = std::max(5.0f, box.getHalfSize().length() + 5.0f);
    m_center = box.getCenter();
    // The cylinder is remade only when the radius moves by more than 0.001.
    if (std::fabs(r - m_radius) > 0.001f) {
        m_disc.setMesh(zqmesh::Simple3DObject::makeCylinder(r, 0.2f, 64));
        m_radius = r;
    }
    m_transformStale = true;
    needRerender();
}

void CutPlane::updateTransform()
{
    const auto& mesh = m_disc.mesh();
    const Vector3 c = mesh ? mesh->box().getCenter() : Vector3::zero;
    const Vector3& n = m_plane.normal;
    const float nn = n.dotProduct(n);
    const Matrix4 r = nn > 0.0f ? Matrix4(PublicFunc::rotationFromZ(n)) : Matrix4::identity;
    // b turns the disc about its own mesh centre c with rotationFromZ(n), leaving c in place.
    const Matrix4 b = Matrix4::translation(c) * r * Matrix4::translation(-c);
    // The point of the plane nearest to the disc centre.
    const Vector3 p = nn > 0.0f ? m_center + n * (-(n.dotProduct(m_center) + m_plane.d) / nn) : m_center;
    m_transform = Matrix4::translation(p) * b;
    m_transformStale = false;
}

const Matrix4& CutPlane::transform()
{
    if (m_transformStale)
        updateTransform();
    return m_transform;
}

void CutPlane::render()
{
    if (!m_visible || !m_disc.mesh())
        return;
    beginRender();
    const auto end = onScopeExit([this] { endRender(); });
    m_disc.render();
}

void CutPlane::beginRender()
{
    const Matrix4& m = transform();
    glPushMatrix();
    // All attributes are pushed, so endRender undoes the material changes made here.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    const ColorManager* colors = Singleton<ColorManager>::instance();
    setAmbientAndDiffuse(GL_FRONT_AND_BACK, m_picked ? colors->getCutPlanePickedColor() : colors->getCutPlaneColor());
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, black);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
    double gl[16];
    PublicFunc::toGLMatrix(m, gl);
    glMultMatrixd(gl);
}

void CutPlane::endRender()
{
    popAttributes();
    glPopMatrix();
    m_drawFlag = false;
}

bool CutPlane::pointPick(PickInfo& info, const zqmesh::Ray& ray)
{
    if (!m_disc.mesh())
        return false;
    const Matrix4& m = transform();
    std::vector<RenderMesh::PickResult> hits;
    // The pick ray is carried into the disc's own frame by the inverse transform.
    if (!m_disc.pointPick(PublicFunc::transformRay(ray, m.inverse()), hits))
        return false;
    // The transform is rigid: the disc's distances are scene distances.
    const RenderMesh::PickResult& first = hits.front();
    info.distance = first.distance;
    info.point = m * first.point;
    info.normal = m.extract3x3Matrix() * first.normal;
    return true;
}

void CutPlane::setPicked(bool picked)
{
    // Setting the same state again asks for no redraw.
    if (m_picked == picked)
        return;
    m_picked = picked;
    needRerender();
}

} // namespace graph
