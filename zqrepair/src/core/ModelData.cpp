/*
 * Holds a triangle mesh as points, one unit normal per face and three point indices per face, with
 * a bounding box that updateBoundingBox rebuilds on request. Drawing uses OpenGL display lists
 * built lazily by the getters: filled triangles go in chunks and outlines in one list. Every
 * failing path deletes the lists built so far, so the getters rebuild on the next call. merge
 * appends another mesh under a transform, and pickFace casts a ray against the faces. The GL
 * calls, including those from clear in the destructor, need a current context.
 */
#include "ModelData.h"

#include <cassert>
#include <cfloat>
#include <cstdio>
#include <stdexcept>

#include <GL/gl.h>

#include "RepairMath.h"

#ifndef GL_INVALID_FRAMEBUFFER_OPERATION
#define GL_INVALID_FRAMEBUFFER_OPERATION 0x0506
#endif

namespace zqrepair {

namespace {

constexpr size_t kFacesPerList = 10000;

void logCritical(const char* text) { std::printf("%s\n", text); }

} // namespace

ModelData::ModelData() : m_aabb(AABB::invalidAABB) {}

ModelData::~ModelData() { clear(); }

// Ids of 0 and names that are no longer display lists are skipped; the vector is emptied either
// way.
void ModelData::deleteLists(std::vector<unsigned>& lists)
{
    for (unsigned id : lists)
        if (id != 0 && glIsList(id))
            glDeleteLists(id, 1);
    lists.clear();
}

void ModelData::clear()
{
    deleteLists(m_normalDisplayLists);
    deleteLists(m_outlineDisplayLists);
    // Swapping with empty containers frees their capacity, which clearing alone would keep.
    std::vector<unsigned>().swap(m_normalDisplayLists);
    std::vector<unsigned>().swap(m_outlineDisplayLists);
    PointArray().swap(m_points);
    RepairArray<Vector3>().swap(m_normals);
    RepairArray<unsigned>().swap(m_indices);
}

void ModelData::updateBoundingBox()
{
    // Starts from the invalid box, so with no points the box stays invalid.
    m_aabb = AABB::invalidAABB;
    for (const Vector3& p : m_points) m_aabb.merge(p);
}

// Uses m_aabb as it stands, so the box must be current. Points and box move by the same offset,
// and face normals need no change under a translation.
void ModelData::centerModel()
{
    Vector3 c = m_aabb.getCenter();
    for (Vector3& p : m_points) p -= c;
    m_aabb.setMin(m_aabb.getMin() - c);
    m_aabb.setMax(m_aabb.getMax() - c);
}

Vector3 ModelData::pointOrZero(unsigned index) const
{
    // Out-of-range indices draw at the origin instead of reading past the array.
    return index < m_points.size() ? m_points[index] : Vector3::ZERO;
}

Vector3 ModelData::normalOrZero(size_t face) const
{
    return face < m_normals.size() ? m_normals[face] : Vector3::ZERO;
}

unsigned ModelData::getGLError(std::string& text) const
{
    // glGetError returns and clears one recorded flag. Codes not listed leave text untouched, and
    // 0 means no error.
    GLenum code = glGetError();
    switch (code) {
    case GL_INVALID_ENUM:
        text = "OpenGL Error:  GL_INVALID_ENUM";
        break;
    case GL_INVALID_VALUE:
        text = "OpenGL Error:  GL_INVALID_VALUE";
        break;
    case GL_STACK_OVERFLOW:
        text = "OpenGL Error:  GL_STACK_OVERFLOW";
        break;
    case GL_STACK_UNDERFLOW:
        text = "OpenGL Error:  GL_STACK_UNDERFLOW";
        break;
    case GL_OUT_OF_MEMORY:
        text = "OpenGL Error:  GL_OUT_OF_MEMORY\nModel is too large to render on your graphics card.\n"
               "Attemping To Draw Sparse Triangles.";
        break;
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        text = "OpenGL Error:  GL_INVALID_FRAMEBUFFER_OPERATION";
        break;
    default:
        break;
    }
    return code;
}

void ModelData::logGLError(unsigned code, const std::string& text) const
{
    std::printf("GL Error: Error Code( %u ), Error Message( %s )\n", code, text.c_str());
}

bool ModelData::startLists(std::vector<unsigned>& lists)
{
    // Old lists are deleted first, so every build replaces the previous set.
    deleteLists(lists);
    const GLuint id = glGenLists(1);
    if (id == 0) {
        logCritical("ModelData: Failed to Gen Display List.");
        return false;
    }
    lists.push_back(id);
    glNewList(id, GL_COMPILE);
    return true;
}

bool ModelData::endLists(std::vector<unsigned>& lists) const
{
    glEnd();
    glEndList();
    std::string text;
    const unsigned err = getGLError(text);
    if (err != 0) {
        logGLError(err, text);
        deleteLists(lists);
        return false;
    }
    return true;
}

bool ModelData::formNormalDisplayLists()
{
    if (!startLists(m_normalDisplayLists))
        return false;
    glBegin(GL_TRIANGLES);

    const size_t faces = faceCount();
    size_t counter = 0;
    for (size_t f = 0; f < faces; ++f) {
        Vector3 n = normalOrZero(f);
        for (int k = 0; k < 3; ++k) {
            Vector3 p = pointOrZero(m_indices[3 * f + k]);
            glNormal3f(n.x, n.y, n.z);
            glVertex3f(p.x, p.y, p.z);
        }
        // The first list takes one face more than the later ones.
        if (counter == kFacesPerList) {
            glEnd();
            glEndList();
            const GLuint id = glGenLists(1);
            if (id == 0) {
                logCritical("ModelData: Failed to Gen Display List.");
                deleteLists(m_normalDisplayLists);
                return false;
            }
            std::string text;
            // Checked after glGenLists, so the new id is released along with the rest if the
            // closed list raised an error.
            unsigned err = getGLError(text);
            if (err != 0) {
                logGLError(err, text);
                glDeleteLists(id, 1);
                deleteLists(m_normalDisplayLists);
                return false;
            }
            m_normalDisplayLists.push_back(id);
            glNewList(id, GL_COMPILE);
            glBegin(GL_TRIANGLES);
            // counter restarts at 1 because the face that triggered the split is already in the
            // closed list. Traced: faces 0–10000 (10001 faces) fill the first list, then faces
            // 10001–19999 and 20000–29998 fill 9999 each.
            counter = 0;
        }
        ++counter;
    }
    return endLists(m_normalDisplayLists);
}

bool ModelData::formNormalOutlineDisplayLists()
{
    if (!startLists(m_outlineDisplayLists))
        return false;
    // Each face as its own closed loop of three segments.
    glBegin(GL_LINES);
    const size_t faces = faceCount();
    for (size_t f = 0; f < faces; ++f) {
        Vector3 n = normalOrZero(f);
        glNormal3f(n.x, n.y, n.z);
        Vector3 p[3] = {pointOrZero(m_indices[3 * f]), pointOrZero(m_indices[3 * f + 1]),
                        pointOrZero(m_indices[3 * f + 2])};
        // Edges shared by two faces are drawn twice, once per face.
        for (int k = 0; k < 3; ++k) {
            const Vector3& a = p[k];
            const Vector3& b = p[(k + 1) % 3];
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
    }
    return endLists(m_outlineDisplayLists);
}

void ModelData::clearNormalDisplayList() { deleteLists(m_normalDisplayLists); }

void ModelData::clearNormalOutlineDisplayList() { deleteLists(m_outlineDisplayLists); }

const std::vector<unsigned>& ModelData::getNormalDisplayIndex()
{
    // An empty vector also follows a failed build, so the next call tries again.
    if (m_normalDisplayLists.empty())
        formNormalDisplayLists();
    return m_normalDisplayLists;
}

const std::vector<unsigned>& ModelData::getNormalOutlineDisplayIndex()
{
    if (m_outlineDisplayLists.empty())
        formNormalOutlineDisplayLists();
    return m_outlineDisplayLists;
}

int ModelData::merge(const ModelDataInfo& info)
{
    assert(info.data);
    const ModelData& src = *info.data;
    // base is this mesh's point count before the append. Example: with 100 points, a source face
    // (0, 1, 2) becomes (100, 101, 102).
    const size_t base = m_points.size();
    PointArray moved;
    moved.reserve(src.m_points.size());
    for (const Vector3& p : src.m_points) moved.push_back(info.matrix * p);
    const size_t faces = src.faceCount();
    // Indices are checked before anything is appended, so a bad mesh leaves
    // this one as it was.
    for (size_t i = 0; i < faces * 3; ++i)
        if (src.m_indices[i] >= moved.size())
            throw std::out_of_range("ModelData::merge: index outside the point array");
    // A copy, so the loop below still reads fixed indices when info.data is this mesh, whose
    // m_indices grows as faces are appended.
    RepairArray<unsigned> srcIndices(src.m_indices.begin(), src.m_indices.begin() + faces * 3);
    m_points.insert(m_points.end(), moved.begin(), moved.end());
    for (size_t f = 0; f < faces; ++f) {
        const Vector3& a = moved[srcIndices[3 * f]];
        const Vector3& b = moved[srcIndices[3 * f + 1]];
        const Vector3& c = moved[srcIndices[3 * f + 2]];
        // Normals are recomputed from the transformed corners; the source normals are not used.
        // m_aabb is left as it was.
        Vector3 n = Math::calculateFaceNormal(a, b, c);
        n.normalise();
        m_normals.push_back(n);
        for (int k = 0; k < 3; ++k) m_indices.push_back(static_cast<unsigned>(srcIndices[3 * f + k] + base));
    }
    return static_cast<int>(faces);
}

bool ModelData::pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal) const
{
    distance = FLT_MAX;
    bool hit = false;
    if (Math::intersects(ray, m_aabb).first) {
        const size_t faces = faceCount();
        for (size_t f = 0; f < faces; ++f) {
            Vector3 n = normalOrZero(f);
            // Faces turned away from the ray or nearly edge-on are skipped, and so is any face
            // with a zero normal.
            if (n.dotProduct(ray.direction) >= -1e-4)
                continue;
            auto r = Math::intersects(ray, pointOrZero(m_indices[3 * f]), pointOrZero(m_indices[3 * f + 1]),
                                      pointOrZero(m_indices[3 * f + 2]));
            if (!r.first)
                continue;
            hit = true;
            // The nearest hit wins; distance and hitNormal both come from that face.
            if (r.second < distance) {
                distance = r.second;
                hitNormal = n;
            }
        }
    } else {
        return false;
    }
    // hitPoint is written even when no face was hit, from a distance of FLT_MAX.
    hitPoint = ray.origin + ray.direction * distance;
    return hit;
}

} // namespace zqrepair
