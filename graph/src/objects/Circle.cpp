/*
 * Draws one ring of the rotation gizmo and maps window points onto it. The torus mesh is remade
 * lazily from the radius and size. Each render records the projection, the model-view and the
 * viewport. The picking and angle methods then unproject through those stored matrices. The
 * rotation vector's length is an angle in degrees about its direction; beginRender applies it with
 * glRotatef, and rotationMatrix builds the same angle and axis for points computed in local space.
 */
#include "Circle.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "GlMaterial.h"
#include "GlScope.h"
#include "Maths.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "PublicFunc.h"
#include "Simple3DObject.h"

namespace graph {

using zqmesh::Matrix3;
using zqmesh::Matrix4;
using zqmesh::Vector3;

namespace {

constexpr int kTubeSegments = 16;
constexpr int kRingSegments = 48;

bool isFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

Circle::Circle(float radius, float size) : m_radius(radius), m_size(size) {}

void Circle::setRadius(float radius)
{
    // Non-finite values and changes of 0.001 or less are ignored, so repeated equal sets do not
    // remake the torus.
    if (!std::isfinite(radius) || std::fabs(radius - m_radius) <= 0.001f)
        return;
    m_radius = radius;
    m_meshStale = true;
}

void Circle::setSize(float size)
{
    if (!std::isfinite(size) || std::fabs(size - m_size) <= 0.001f)
        return;
    m_size = size;
    m_meshStale = true;
}

void Circle::setRotation(float x, float y, float z)
{
    m_rotation[0] = x;
    m_rotation[1] = y;
    m_rotation[2] = z;
}

void Circle::setColor(const Color& color)
{
    m_color[0] = color.r;
    m_color[1] = color.g;
    m_color[2] = color.b;
    m_color[3] = color.a;
}

const RenderMesh& Circle::circleMesh()
{
    if (m_meshStale) {
        m_torus.setMesh(zqmesh::Simple3DObject::makeTorus(m_radius, m_size, kTubeSegments, kRingSegments));
        m_meshStale = false;
    }
    return m_torus;
}

Matrix3 Circle::rotationMatrix() const
{
    const Vector3 v = rotationVector();
    const float degrees = v.length();
    Matrix3 r = Matrix3::identity;
    // A zero vector gives the identity. For example, (0, 0, 90) turns 90 degrees about z.
    if (degrees > 0.0f && std::isfinite(degrees))
        r.fromAngleAxis(v * (1.0f / degrees), degrees * zqmesh::Math::deg2Rad);
    return r;
}

void Circle::beginRender()
{
    glPushAttrib(GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    // With lighting on, the colour goes to the front material with alpha forced to 1; otherwise it
    // is the plain colour with its own alpha.
    if (glIsEnabled(GL_LIGHTING))
        setAmbientAndDiffuse(GL_FRONT, Color(m_color[0], m_color[1], m_color[2], 1.0f));
    else
        glColor4fv(m_color);
    const Vector3 v = rotationVector();
    const float degrees = v.length();
    if (degrees > 0.0f && std::isfinite(degrees))
        glRotatef(degrees, v.x / degrees, v.y / degrees, v.z / degrees);
}

void Circle::renderMesh()
{
    circleMesh().render();
}

void Circle::endRender()
{
    glPopMatrix();
    popAttributes();
}

void Circle::render()
{
    if (!m_visible)
        return;
    beginRender();
    const auto end = onScopeExit([this] { endRender(); });
    renderMesh();
    // Read before the scope guard pops the matrix, so the stored model-view includes the ring's
    // turn and unprojected points come out in local coordinates. m_drawn then lets
    // getIntersectPointOnPlane run.
    glGetDoublev(GL_PROJECTION_MATRIX, m_projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, m_modelView);
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    m_drawn = true;
}

bool Circle::getIntersectPointOnPlane(const zqmesh::Vector2& point, Vector3& out) const
{
    if (!m_drawn)
        return false;
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    // Window depths 0 and 1 give the near and far points of the line under the cursor.
    if (gluUnProject(point.x, point.y, 0.0, m_modelView, m_projection, m_viewport, &x0, &y0, &z0) != GL_TRUE ||
        gluUnProject(point.x, point.y, 1.0, m_modelView, m_projection, m_viewport, &x1, &y1, &z1) != GL_TRUE)
        return false;
    const double dx = x1 - x0, dy = y1 - y0, dz = z1 - z0;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A line (nearly) in the ring's plane meets it nowhere, or everywhere:
    // no angle can be read from it.
    if (!(length > 0.0) || std::fabs(dz) <= 1e-6 * length)
        return false;
    // t is where the line reaches the local plane z = 0.
    const double t = -z0 / dz;
    const double px = x0 + t * dx, py = y0 + t * dy;
    const double d = std::sqrt(px * px + py * py);
    // At the centre every direction is as good as another.
    if (!(d > 1e-6) || !std::isfinite(d))
        return false;
    // Example: radius 50 with a hit at (3, 4) gives d = 5 and the ring point (30, 40, 0).
    out = Vector3(static_cast<float>(px / d * m_radius), static_cast<float>(py / d * m_radius), 0.0f);
    return isFinite(out);
}

float Circle::getDegreeValue(const Vector3& q)
{
    if (std::fabs(q.x) <= 0.001f)
        return q.y > 0.001f ? 90.0f : -90.0f;
    // atan covers only -90 to 90. Example: (1, -1) gives -45, which the next step raises to 315;
    // (-1, -1) gives 45, and adding 180 makes 225.
    float angle = std::atan(q.y / q.x) * zqmesh::Math::rad2Deg;
    if (q.x > 0.001f && angle < -0.001f)
        angle += 360.0f;
    if (q.x < -0.001f)
        angle += 180.0f;
    return angle;
}

bool Circle::getIntersectPointAndDegree(const zqmesh::Vector2& point, Vector3& ringPoint, float& angle) const
{
    Vector3 q;
    if (!getIntersectPointOnPlane(point, q))
        return false;
    angle = getDegreeValue(q);
    // The angle is read in local coordinates, while the returned point is turned as drawn.
    ringPoint = rotationMatrix() * q;
    return true;
}

Vector3 Circle::pointAt(float degrees) const
{
    const float a = degrees * zqmesh::Math::deg2Rad;
    return rotationMatrix() * Vector3(m_radius * std::cos(a), m_radius * std::sin(a), 0.0f);
}

std::pair<bool, float> Circle::pointPick(const zqmesh::Ray& ray) const
{
    // There is no mesh until circleMesh has built one, so an undrawn ring cannot be picked.
    if (!m_torus.mesh())
        return {false, 0.0f};
    const Matrix4 r(rotationMatrix());
    std::vector<RenderMesh::PickResult> hits;
    // The ray is carried into the ring's local frame by the inverse turn. The first hit is turned
    // back, so its distance is measured in the gizmo's frame.
    if (!m_torus.pointPick(PublicFunc::transformRay(ray, r.inverse()), hits) || hits.empty())
        return {false, 0.0f};
    const Vector3 hit = r * hits.front().point;
    return {true, hit.distance(ray.origin)};
}

} // namespace graph
