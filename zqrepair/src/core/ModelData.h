#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RepairAABB.h"
#include "RepairBlockAllocator.h"
#include "RepairTriangle.h"
#include "RepairUtil.h"
#include "RepairVector.h"

namespace zqrepair {

// Plain triangle mesh of the repair library: points, one normal per face,
// index triples, a box, and display lists that draw it. The display-list and
// picking operations need a current OpenGL context; a mesh that never built
// a list never touches OpenGL.
class ModelData {
public:
    ModelData();
    virtual ~ModelData();
    ModelData(const ModelData&) = delete;
    ModelData& operator=(const ModelData&) = delete;

    // Deletes the display lists and empties all storage.
    void clear();
    void updateBoundingBox();
    // Moves the centre of the stored box (not recomputed) to the origin.
    void centerModel();

    // Shaded lists of at most 10001 faces each; false (and no lists) on an
    // OpenGL failure.
    virtual bool formNormalDisplayLists();
    virtual bool formNormalOutlineDisplayLists();
    void clearNormalDisplayList();
    void clearNormalOutlineDisplayList();
    const std::vector<unsigned>& getNormalDisplayIndex();
    const std::vector<unsigned>& getNormalOutlineDisplayIndex();
    // The pending OpenGL error code (0 for none); known codes set text.
    unsigned getGLError(std::string& text) const;

    // Appends a transformed copy of info.data; returns the faces appended.
    int merge(const ModelDataInfo& info);
    // Nearest face turned towards the ray.
    bool pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal) const;

    AABB& aabb() { return m_aabb; }
    const AABB& aabb() const { return m_aabb; }
    PointArray& points() { return m_points; }
    const PointArray& points() const { return m_points; }
    RepairArray<Vector3>& normals() { return m_normals; }
    const RepairArray<Vector3>& normals() const { return m_normals; }
    RepairArray<unsigned>& indices() { return m_indices; }
    const RepairArray<unsigned>& indices() const { return m_indices; }
    size_t faceCount() const { return m_indices.size() / 3; }

protected:
    static void deleteLists(std::vector<unsigned>& lists);
    void logGLError(unsigned code, const std::string& text) const;
    // Empties `lists` and opens a fresh display list in it; false (logged)
    // when GL gives none.
    static bool startLists(std::vector<unsigned>& lists);
    // Closes the primitive and the list that `lists` is compiling; on a GL
    // error logs it, frees all of `lists` and gives false.
    bool endLists(std::vector<unsigned>& lists) const;
    Vector3 pointOrZero(unsigned index) const;
    Vector3 normalOrZero(size_t face) const;

    AABB m_aabb;
    std::vector<unsigned> m_normalDisplayLists;
    std::vector<unsigned> m_outlineDisplayLists;
    PointArray m_points;
    RepairArray<Vector3> m_normals;
    RepairArray<unsigned> m_indices;
};

} // namespace zqrepair
