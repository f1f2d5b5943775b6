#pragma once

#include <memory>
#include <utility>

#include "AABB.h"
#include "GraphDefs.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "Object.h"
#include "Ray.h"
#include "Rect.h"
#include "RenderMesh.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

struct PickInfo;

// Shape of a drain hole; the hole settings of the interface fill it.
struct HoleParam {
    enum Shape { CYLINDER = 0, BOX = 1, FRUSTUM = 2 };
    enum Direction { ALONG_NORMAL = 0, VERTICAL = 1, HORIZONTAL = 2 };

    int shape = CYLINDER; // any value but 1 and 2 is a cylinder
    float size = 0.5f;       // diameter, side, or the frustum's diameter at the surface (mm)
    float bottomSize = 0.5f; // the frustum's diameter at the bottom (mm)
    float depth = 0.5f;      // how far the hole reaches into the model (mm)
    int direction = ALONG_NORMAL; // how a new hole is oriented; not part of the shape
};

// One drain hole on a model: a cylinder, box or frustum on the model surface
// (position, outward normal) that hole subtraction later cuts away. It is
// drawn, boxed and picked through applied transform x hole matrix; the hole
// matrix stands the shape's mesh on the axis, reaching `depth` into the model
// and 2 mm out of it.
//
// The model holds its holes; a hole refers to its model weakly.
class HoleStructure : public Object {
public:
    HoleStructure();
    HoleStructure(const zqmesh::Vector3& position, const zqmesh::Vector3& normal, const HoleParam& param);
    // Position, normal, parameters, mesh and matrices; no parent model, both
    // stale flags set, fresh object flags.
    HoleStructure(const HoleStructure& other);
    HoleStructure& operator=(const HoleStructure&) = delete;
    ~HoleStructure() override = default;

    const zqmesh::Vector3& position() const { return m_position; }
    const zqmesh::Vector3& normal() const { return m_normal; }
    const HoleParam& param() const { return m_param; }
    void setPosition(const zqmesh::Vector3& position);
    void setNormal(const zqmesh::Vector3& normal);
    // False, with nothing changed (the direction neither), when the shape is the same.
    bool setParam(const HoleParam& param);
    bool isParamChanged(const HoleParam& param) const;
    void updateMesh();
    const RenderMesh& mesh() const { return m_mesh; }

    ModelPtr parentModel() const { return m_parentModel.lock(); }
    void setParentModel(const ModelPtr& model) { m_parentModel = model; }

    void updateMatrix() const;
    const zqmesh::Matrix4& holeMatrix() const;
    // The model transforms accumulated since the hole was placed.
    const zqmesh::Matrix4& transformedMatrix() const { return m_appliedTransform; }
    zqmesh::Matrix4 fullTransformedMatrix() const;
    // Applied transform = m x applied transform; the box goes stale.
    void transform(const zqmesh::Matrix4& m);
    std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> getMeshInfo() const;
    const zqmesh::AABB& getAABB() const;
    zqmesh::Rect getProjectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport) const;

    // ---- Drawing ----
    void beginRender(bool background);
    void endRender();
    void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight);
    Color holeColor(ModelRenderMode mode) const;
    void renderForImage();

    // ---- Picking ----
    bool pointPick(PickInfo& info, const zqmesh::Ray& ray);
    bool rectanglePick(const zqmesh::Vector2& a, const zqmesh::Vector2& b, const zqmesh::Matrix4& view,
                       const double* projection, const int* viewport);

    void copyFrom(const HolePtr& other);
    HolePtr duplicate(const ModelPtr& model) const;

    void needUpdate() override;
    void needResave() override;

private:
    mutable bool m_boxStale = true;
    mutable zqmesh::AABB m_box = zqmesh::AABB::invalid;
    zqmesh::Vector3 m_position = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_normal = zqmesh::Vector3::negativeUnitZ;
    HoleParam m_param;
    std::weak_ptr<Model> m_parentModel;
    RenderMesh m_mesh;
    mutable bool m_matrixStale = true;
    mutable zqmesh::Matrix4 m_holeMatrix = zqmesh::Matrix4::identity;
    zqmesh::Matrix4 m_appliedTransform = zqmesh::Matrix4::identity;
};

} // namespace graph
