#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Matrix4.h"
#include "Mesh.h"
#include "Ray.h"
#include "Vector2.h"
#include "Vector3.h"

class QOpenGLContextGroup;

namespace graph {

// Draws a shared mesh from OpenGL display lists and picks it by ray or by
// window rectangle. The lists belong to the mesh, not to the render mesh:
// every render mesh of one mesh draws the same lists, and they go when the
// mesh goes.
//
// Lists are made in the current context and are usable in every context of
// its share group (the view and the task thread share one). A mesh freed with
// no context of that group current (another thread, between views, at exit)
// leaves its list ids queued; the next build or draw in a context of the
// group deletes them, and they are dropped with the group.
class RenderMesh {
public:
    struct PickResult {
        float distance = 0.0f; // ray parameter, in units of the ray direction's length
        int32_t faceIndex = 0;
        zqmesh::Vector3 point;
        zqmesh::Vector3 normal; // the stored normal of the face
    };

    // A list never holds more than this many triangles plus one.
    static constexpr int kTrianglesPerList = 10000;

    RenderMesh() = default;
    // The mesh must not be null. Builds the lists when the mesh has none;
    // throws std::bad_alloc when OpenGL runs out of memory.
    explicit RenderMesh(const std::shared_ptr<zqmesh::Mesh>& mesh);
    RenderMesh(const RenderMesh&) = default;
    RenderMesh& operator=(const RenderMesh&) = default;
    ~RenderMesh() = default;

    // Nothing for the mesh already held or a null one; otherwise as the
    // constructor.
    void setMesh(const std::shared_ptr<zqmesh::Mesh>& mesh);
    const std::shared_ptr<zqmesh::Mesh>& mesh() const { return m_mesh; }
    // Building the lists ran out of OpenGL memory.
    bool isUnrenderable() const { return m_unrenderable; }

    // 0 on success, 1 when no list could be made (also with no current
    // context), otherwise the OpenGL error. Throws std::bad_alloc on
    // GL_OUT_OF_MEMORY, after marking the render mesh unrenderable.
    int generateDisplayList() const;
    // Calls the mesh's lists in order; builds them instead when there are none.
    void render() const;

    // Installed as the mesh's destroy callback.
    static void destoryDisplayList(zqmesh::Mesh* mesh);
    // Deletes the ids that the current context knows as lists and empties the vector.
    void destoryDisplayList(std::vector<unsigned int>& ids) const;
    // Deletes the lists queued for the current context's share group.
    static void releasePendingLists();
    // For other owners of display lists (the contour stacks): the share group
    // of the current context (null without one), to be watched once lists
    // are made in it, and the release of lists made in it — deleted now when
    // it is current, queued for it otherwise, dropped when it is gone. The
    // vector is emptied.
    static QOpenGLContextGroup* currentShareGroup();
    static void watchShareGroup(QOpenGLContextGroup* group);
    static void releaseLists(QOpenGLContextGroup* group, std::vector<unsigned int>& ids);

    // Every hit in front of the ray origin, nearest first.
    bool pointPick(const zqmesh::Ray& ray, std::vector<PickResult>& results) const;
    // Whether some triangle, placed by `transform` and projected, touches the
    // window rectangle spanned by the two corners.
    bool rectanglePick(const zqmesh::Matrix4& transform, const double* projection, const int* viewport,
                       const zqmesh::Vector2& corner1, const zqmesh::Vector2& corner2) const;

private:
    mutable bool m_unrenderable = false;
    std::shared_ptr<zqmesh::Mesh> m_mesh;
};

bool pickResultComp(const RenderMesh::PickResult& a, const RenderMesh::PickResult& b);

} // namespace graph
