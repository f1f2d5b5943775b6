// Picking faces along a ray and vertices near a window point.
#include <cfloat>
#include <cstdio>
#include <stdexcept>

#include <GL/gl.h>
#include <GL/glu.h>

#include "ModelRepairData.h"
#include "RepairMath.h"

namespace zqrepair {

// Deleted faces stay in m_faces with FACE_DELETED set, so the live count comes from a scan rather
// than the container size.
int ModelRepairData::getFacesCount() const
{
    int n = 0;
    for (const Face* f : m_faces) n += !f->is(FACE_DELETED);
    return n;
}

std::string ModelRepairData::getPickedFaceInfo() const
{
    if (!m_pickedFace)
        return "no picked";
    char buf[160];
    const Face* f = m_pickedFace;
    std::snprintf(buf, sizeof(buf), "ID:%d Vid: %d, %d, %d, Eid: %d, %d, %d", f->id, f->vertexIds[0], f->vertexIds[1],
                  f->vertexIds[2], f->edgeIds[0], f->edgeIds[1], f->edgeIds[2]);
    return buf;
}

// Rejects the ray early against the mesh box, then tests every face that is neither deleted nor
// hidden and keeps the smallest distance; on equal distances the earlier face stays.
bool ModelRepairData::pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal)
{
    distance = FLT_MAX;
    // The repair mesh never sets its box while it is built; an empty box
    // would make every pick miss.
    if (m_aabb.getMin().x > m_aabb.getMax().x)
        updateBoundingBox();
    if (!Math::intersects(ray, m_aabb).first)
        return false;
    bool hit = false;
    Face* nearest = nullptr;
    for (Face* f : m_faces) {
        if (f->is(FACE_DELETED) || f->is(FACE_HIDDEN))
            continue;
        auto r = Math::intersects(ray, m_points.at(static_cast<size_t>(f->vertexIds[0])),
                                  m_points.at(static_cast<size_t>(f->vertexIds[1])),
                                  m_points.at(static_cast<size_t>(f->vertexIds[2])));
        if (!r.first)
            continue;
        hit = true;
        if (r.second < distance) {
            distance = r.second;
            hitNormal = f->normal;
            nearest = f;
        }
    }
    // A miss leaves the previous pick in m_pickedFace.
    if (nearest)
        m_pickedFace = nearest;
    // On a miss distance is still FLT_MAX, so hitPoint lies far along the ray and only the return
    // value tells a hit.
    hitPoint = ray.origin + ray.direction * distance;
    return hit;
}

bool ModelRepairData::pickFacePnt(const Vector2& screenPoint, Vector3& point, float aspect, float zNear, float zFar,
                                  const Matrix4& modelView)
{
    // If the records do not fit in these 1024 entries, glRenderMode returns a negative count and
    // no vertex is picked.
    GLuint buffer[1024] = {};
    glSelectBuffer(1024, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName replaces the top of the name stack, so a placeholder name is pushed first.
    glPushName(30000);

    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The mode read above is selected again before the matching pop, so the pop works on the stack
    // this push saved.
    glPushMatrix();

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(screenPoint.x, screenPoint.y, 10, 10, viewport);
    gluPerspective(45, aspect, zNear, zFar);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    double gl[16];
    Util::toGLMatrix(modelView, gl);
    glMultMatrixd(gl);

    glPointSize(5);
    for (const Vertex* v : m_vertices) {
        // The name is the vertex id, and the chosen name indexes m_vertices below, so ids must
        // match positions in m_vertices.
        glLoadName(static_cast<GLuint>(v->id));
        const Vector3& p = m_points.at(v->pointIndex);
        glBegin(GL_POINTS);
        glVertex3f(p.x, p.y, p.z);
        glEnd();
    }
    glPopName();
    glMatrixMode(static_cast<GLenum>(mode));
    glPopMatrix();
    glFlush();
    const GLint hits = glRenderMode(GL_RENDER);
    if (hits < 1)
        return false;

    // Records: name count, minimum depth, maximum depth, names. The nearest
    // record by its minimum depth wins, the first one on ties.
    GLuint* rec = buffer;
    GLuint* const end = buffer + 1024;
    long chosen = -1;
    GLuint best = 0;
    for (GLint h = 0; h < hits && rec + 3 <= end; ++h) {
        const GLuint names = rec[0];
        if (rec + 3 + names > end)
            break;
        // rec[3] is the single name loaded per point. Example: records {1, 500, 900, 7} then {1,
        // 300, 400, 2} choose vertex 2 with depth 300.
        if (names > 0 && (chosen < 0 || rec[1] < best)) {
            best = rec[1];
            chosen = static_cast<long>(static_cast<int32_t>(rec[3]));
        }
        rec += 3 + names;
    }
    if (chosen < 0)
        return false;
    const Vertex* v = m_vertices.at(static_cast<size_t>(chosen));
    point = m_points.at(v->pointIndex);
    // appendUnique keeps a vertex picked twice from appearing twice.
    appendUnique(m_pickedVertices, static_cast<int32_t>(chosen));
    return true;
}

} // namespace zqrepair
