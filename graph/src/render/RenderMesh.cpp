/*
 * Compiles meshes into OpenGL display lists, draws them, and picks them by ray or window
 * rectangle. A process-wide registry, guarded by a mutex, records which context share group made
 * each mesh's lists. When lists are freed while that group is not current, releaseIds queues their
 * ids per group. The next build or draw in that group flushes the queue through
 * releasePendingLists, and a group's destroyed signal drops both its queue and its owner entries.
 * generateDisplayList splits the triangles into chunks of lists, then records the owner and
 * installs the mesh's destroy callback, which releases the lists through the same path.
 */
#include "RenderMesh.h"

#include <QObject>
#include <QOpenGLContext>
#include <GL/glu.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "Maths.h"
#include "PublicFunc.h"

namespace graph {

using zqmesh::Mesh;
using zqmesh::Vector3;

namespace {

// Which share group made each mesh's lists, and the ids of freed meshes that
// wait for a context of their group. Never freed: meshes may die at exit.
struct ListRegistry {
    // Guards the three containers below, since meshes may be built or freed on more than one
    // thread.
    std::mutex mutex;
    // One entry per mesh whose current lists exist. It is removed by takeOwner or when the group
    // is destroyed.
    std::unordered_map<const Mesh*, QOpenGLContextGroup*> owner;
    // Only groups in watched get ids queued, so each queue is cleared when its group goes.
    std::unordered_map<QOpenGLContextGroup*, std::vector<GLuint>> pending;
    // Groups that already have a destroyed connection. This keeps it to one connection per group.
    std::unordered_set<QOpenGLContextGroup*> watched;
    // Total of all queued ids. It is read without the lock so that releasePendingLists can return
    // early.
    std::atomic<size_t> pendingCount{0};
};

ListRegistry& registry()
{
    static ListRegistry* instance = new ListRegistry;
    return *instance;
}

QOpenGLContextGroup* currentGroup()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // Null without a current context. Contexts that share lists return the same group.
    return context ? context->shareGroup() : nullptr;
}

// With the registry locked: a group's lists vanish with it, so what waits for
// it is dropped then, and its address may be reused by a new group.
void watchGroup(ListRegistry& reg, QOpenGLContextGroup* group)
{
    if (!reg.watched.insert(group).second)
        return;
    // The lambda uses the pointer only as a map key and never dereferences it.
    QObject::connect(group, &QObject::destroyed, [group] {
        ListRegistry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.pending.find(group);
        if (it != r.pending.end()) {
            r.pendingCount -= it->second.size();
            r.pending.erase(it);
        }
        r.watched.erase(group);
        // Owner entries of the dead group are removed, so a mesh freed later finds no owner. Its
        // ids are then forgotten instead of being queued under an address that a new group may
        // reuse.
        for (auto o = r.owner.begin(); o != r.owner.end();)
            o = o->second == group ? r.owner.erase(o) : std::next(o);
    });
}

void deleteLists(const std::vector<GLuint>& ids)
{
    // Zero, and ids that the current context does not know as lists, are skipped.
    for (GLuint id : ids)
        if (id != 0 && glIsList(id))
            glDeleteLists(id, 1);
}

// Deletes the ids now when their group is current, queues them for it
// otherwise; ids of a group that is gone are dropped.
void releaseIds(QOpenGLContextGroup* group, std::vector<GLuint>& ids)
{
    if (ids.empty())
        return;
    if (group && group == currentGroup()) {
        deleteLists(ids);
    } else if (group) {
        ListRegistry& reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        // An unwatched group gets nothing queued, so its ids are only forgotten.
        if (reg.watched.count(group)) {
            auto& queue = reg.pending[group];
            queue.insert(queue.end(), ids.begin(), ids.end());
            reg.pendingCount += ids.size();
        }
    }
    // Cleared on every path, so the caller never keeps ids that may already be deleted or queued.
    ids.clear();
}

QOpenGLContextGroup* takeOwner(const Mesh* mesh)
{
    ListRegistry& reg = registry();
    // Erasing the entry means a second release of the same mesh gets a null group and queues
    // nothing twice.
    std::lock_guard<std::mutex> lock(reg.mutex);
    auto it = reg.owner.find(mesh);
    if (it == reg.owner.end())
        return nullptr;
    QOpenGLContextGroup* group = it->second;
    reg.owner.erase(it);
    return group;
}

} // namespace

RenderMesh::RenderMesh(const std::shared_ptr<Mesh>& mesh) : m_mesh(mesh)
{
    // Building only when the shared mesh has no lists lets every render mesh of that mesh reuse
    // one set of lists.
    if (m_mesh && m_mesh->displayLists().empty())
        generateDisplayList();
}

void RenderMesh::setMesh(const std::shared_ptr<Mesh>& mesh)
{
    if (!mesh || mesh == m_mesh)
        return;
    m_mesh = mesh;
    // A new mesh gets a new chance to build, even if the previous one ran out of OpenGL memory.
    m_unrenderable = false;
    if (m_mesh->displayLists().empty())
        generateDisplayList();
}

int RenderMesh::generateDisplayList() const
{
    if (!m_mesh)
        return 1;
    QOpenGLContextGroup* group = currentGroup();
    if (!group) {
        std::printf("[%s %d]: Unable To Generate Display List!\n", "RenderMesh.cpp", __LINE__);
        return 1;
    }
    // Queued lists of this group are deleted before new ones are compiled.
    releasePendingLists();
    // Drains stale errors, so that the glGetError checks below report only this build's errors.
    while (glGetError() != GL_NO_ERROR) {
    }

    // The old lists go; their ids are forgotten at once, so that a failed
    // build never leaves ids that a later list may reuse.
    std::vector<GLuint>& held = m_mesh->displayLists();
    releaseIds(takeOwner(m_mesh.get()), held);

    // Any allocation failure happens here, before OpenGL is in the middle
    // of a list.
    std::vector<GLuint> ids;
    // Example: 25,000 triangles reserve 25000 / 10000 + 2 = 4 slots, and the loop makes 3 lists
    // (10,001 + 10,000 + 4,999 triangles). So push_back never reallocates while a list is open.
    ids.reserve(m_mesh->indices().size() / 3 / kTrianglesPerList + 2);
    GLuint id = glGenLists(1);
    if (id == 0 || !glIsList(id)) {
        std::printf("[%s %d]: Unable To Generate Display List!\n", "RenderMesh.cpp", __LINE__);
        return 1;
    }
    ids.push_back(id);
    glNewList(id, GL_COMPILE);
    glBegin(GL_TRIANGLES);

    const std::vector<Vector3>& vertices = m_mesh->vertices();
    const std::vector<Vector3>& normals = m_mesh->normals();
    const std::vector<uint32_t>& indices = m_mesh->indices();
    const size_t vertexCount = vertices.size();
    const size_t triangles = indices.size() / 3;
    GLenum error = GL_NO_ERROR;
    int count = 0;
    for (size_t i = 0; i < triangles; ++i) {
        const uint32_t* tri = &indices[3 * i];
        // A triangle with an out-of-range index is skipped but still counted toward the list size.
        if (tri[0] < vertexCount && tri[1] < vertexCount && tri[2] < vertexCount) {
            // Normals are per face. A face without one inherits the last normal set.
            if (i < normals.size())
                glNormal3fv(&normals[i].x);
            glVertex3fv(&vertices[tri[0]].x);
            glVertex3fv(&vertices[tri[1]].x);
            glVertex3fv(&vertices[tri[2]].x);
        }
        // The first list closes after 10,001 triangles, because count starts at 0; each later list
        // starts at count 1 and holds 10,000.
        if (count >= kTrianglesPerList) {
            glEnd();
            glEndList();
            id = glGenLists(1);
            // glEnd and glEndList have already run, so breaking here leaves no list open.
            error = glGetError();
            if (error != GL_NO_ERROR)
                break;
            ids.push_back(id);
            glNewList(id, GL_COMPILE);
            glBegin(GL_TRIANGLES);
            count = 0;
        }
        ++count;
    }
    // Reached with an open list only when the loop did not break.
    if (error == GL_NO_ERROR) {
        glEnd();
        glEndList();
        error = glGetError();
    }

    if (error != GL_NO_ERROR) {
        std::printf("[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", "RenderMesh.cpp", __LINE__,
                    static_cast<int>(error), reinterpret_cast<const char*>(gluErrorString(error)));
        // The lists compiled so far are deleted, and the mesh keeps no ids.
        destoryDisplayList(ids);
        if (error == GL_OUT_OF_MEMORY) {
            m_unrenderable = true;
            throw std::bad_alloc();
        }
        // Errors other than out-of-memory are returned without throwing.
        return static_cast<int>(error);
    }

    // Another context of the group may draw these lists at once: they must be
    // complete before anyone learns their ids.
    glFinish();
    held = ids;
    // When the mesh is freed, the static overload releases its lists through the owner recorded
    // below.
    m_mesh->setDestoryCB(&RenderMesh::destoryDisplayList);
    ListRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    // The group is watched before the owner is recorded, so the group's destruction always erases
    // this entry.
    watchGroup(reg, group);
    reg.owner[m_mesh.get()] = group;
    return 0;
}

void RenderMesh::render() const
{
    if (!m_mesh)
        return;
    releasePendingLists();
    const std::vector<GLuint>& ids = m_mesh->displayLists();
    if (ids.empty()) {
        // Compilation uses GL_COMPILE, which does not execute, so the mesh appears from the next
        // call on.
        generateDisplayList();
        return;
    }
    for (GLuint id : ids) glCallList(id);
}

void RenderMesh::destoryDisplayList(Mesh* mesh)
{
    if (!mesh)
        return;
    releaseIds(takeOwner(mesh), mesh->displayLists());
}

void RenderMesh::destoryDisplayList(std::vector<unsigned int>& ids) const
{
    // Without a context, the ids are only forgotten.
    if (QOpenGLContext::currentContext())
        deleteLists(ids);
    ids.clear();
}

void RenderMesh::releasePendingLists()
{
    ListRegistry& reg = registry();
    if (reg.pendingCount.load() == 0)
        return;
    QOpenGLContextGroup* group = currentGroup();
    if (!group)
        return;
    std::vector<GLuint> ids;
    {
        std::lock_guard<std::mutex> lock(reg.mutex);
        auto it = reg.pending.find(group);
        if (it == reg.pending.end())
            return;
        // The ids are taken out under the lock and deleted after it is released, so no OpenGL work
        // holds the mutex.
        ids.swap(it->second);
        reg.pending.erase(it);
        reg.pendingCount -= ids.size();
    }
    deleteLists(ids);
}

QOpenGLContextGroup* RenderMesh::currentShareGroup()
{
    return currentGroup();
}

void RenderMesh::watchShareGroup(QOpenGLContextGroup* group)
{
    if (!group)
        return;
    ListRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    watchGroup(reg, group);
}

void RenderMesh::releaseLists(QOpenGLContextGroup* group, std::vector<unsigned int>& ids)
{
    releaseIds(group, ids);
}

bool RenderMesh::pointPick(const zqmesh::Ray& ray, std::vector<PickResult>& results) const
{
    results.clear();
    if (!m_mesh)
        return false;
    // A ray that misses the bounding box skips every triangle test.
    if (!zqmesh::Math::intersects(ray, m_mesh->box()).first)
        return false;

    const std::vector<Vector3>& vertices = m_mesh->vertices();
    const std::vector<Vector3>& normals = m_mesh->normals();
    const std::vector<uint32_t>& indices = m_mesh->indices();
    const size_t vertexCount = vertices.size();
    const size_t triangles = indices.size() / 3;
    for (size_t i = 0; i < triangles; ++i) {
        const uint32_t* tri = &indices[3 * i];
        if (tri[0] >= vertexCount || tri[1] >= vertexCount || tri[2] >= vertexCount)
            continue;
        auto hit = zqmesh::Math::intersects(ray, vertices[tri[0]], vertices[tri[1]], vertices[tri[2]]);
        // The negated comparison also rejects a NaN distance, along with hits at or behind the
        // origin.
        if (!hit.first || !(hit.second > 0.0f))
            continue;
        PickResult result;
        result.distance = hit.second;
        result.faceIndex = static_cast<int32_t>(i);
        // Example: origin (0,0,10), direction (0,0,-2) and distance 3 give the point (0,0,4).
        result.point = ray.origin + ray.direction * hit.second;
        // A face without a stored normal reports a zero normal.
        result.normal = i < normals.size() ? normals[i] : Vector3::zero;
        results.push_back(result);
    }
    std::sort(results.begin(), results.end(), pickResultComp);
    return !results.empty();
}

bool RenderMesh::rectanglePick(const zqmesh::Matrix4& transform, const double* projection, const int* viewport,
                               const zqmesh::Vector2& corner1, const zqmesh::Vector2& corner2) const
{
    return PublicFunc::rectanglePick(m_mesh, transform, projection, viewport, corner1, corner2);
}

bool pickResultComp(const RenderMesh::PickResult& a, const RenderMesh::PickResult& b)
{
    return a.distance < b.distance;
}

} // namespace graph
