#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AABB.h"
#include "GraphDefs.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "Object.h"
#include "Ray.h"
#include "Rect.h"
#include "Triangle.h"
#include "Vector2.h"
#include "Vector3.h"

namespace support {
struct MeshTypeInfo;
}

namespace graph {

class RenderMesh;
class ScaffoldSupport;

// What one pick of the scene hit. Point and triangle are in the top level's
// coordinates (without its base height).
struct PickInfo {
    ModelPtr model;
    SupportPtr support;
    HolePtr hole;
    std::shared_ptr<ScaffoldSupport> column;
    zqmesh::Vector3 point;
    zqmesh::Vector3 normal;
    zqmesh::Triangle triangle;
    float distance = FLOAT_MAX;
};

// Everything the scene places on the build plate: mesh and contour models,
// bracket plates and columns. A model's world placement on its level is
// transform x init matrix with the level's base height added to z.
//
// The model owns its supports and drain holes; they refer back to it weakly,
// so a model that nothing outside holds goes, with its supports, holes and
// mesh. While the model is in a scene its changes reach the scene (redraw
// request, dirty flag); outside a scene it changes silently.
class Model : public Object {
public:
    using MeshList = std::vector<std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>>;

    Model() = default;
    // Copies placement, boxes, sequence and extruder; the object flags start
    // fresh, no scene, base height 0, no supports or holes (duplicate adds copies).
    Model(const Model& other);
    Model& operator=(const Model&) = delete;
    ~Model() override;

    // ---- Drawing ----
    virtual void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight, float opacity) = 0;
    virtual void renderSupport(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight);
    virtual void renderHole(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight);
    virtual void renderSupportMesh(const RenderMesh& mesh);
    virtual void renderForImage() {}
    virtual void renderSupportForImage() {}
    virtual void renderHoleForImage();
    virtual bool isUnrenderable() const { return false; }

    virtual Scene* scene() const { return m_scene; }
    // The world box without the base height, recomputed when stale.
    virtual const zqmesh::AABB& aabb() const { return m_aabb; }
    // aabb merged with the boxes of the model's own supports (not the holes).
    virtual const zqmesh::AABB& allAABB() const;
    virtual zqmesh::Rect projectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport,
                                        bool withSupports) const;
    virtual std::string name() const { return std::string(); }
    virtual std::string pureName() const { return std::string(); }
    // Every kind of model is named through this; parts without a name ignore it.
    virtual void setName(const std::string& name);
    virtual ModelPtr duplicate() const { return ModelPtr(); }
    virtual void needUpdateAABB();
    virtual void needUpdateAllAABB() { m_allAabbStale = true; }

    // ---- Picking (rays in the level's coordinates) ----
    virtual bool pointPick(PickInfo& info, const zqmesh::Ray& ray, float minZ) = 0;
    virtual bool pointPickSupport(PickInfo& info, const zqmesh::Ray& ray);
    virtual bool pointPickHole(PickInfo& info, const zqmesh::Ray& ray);
    virtual bool rectanglePick(const zqmesh::Vector2& a, const zqmesh::Vector2& b, const zqmesh::Matrix4& view,
                               const double* projection, const int* viewport) = 0;
    virtual bool rectanglePickSupport(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b,
                                      const zqmesh::Matrix4& view, const double* projection, const int* viewport);
    virtual bool rectanglePickHole(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b,
                                   const zqmesh::Matrix4& view, const double* projection, const int* viewport);
    // Multiplies the current OpenGL matrix by m.
    virtual void transform(const zqmesh::Matrix4& m) const;

    // Centre in the model's own coordinates.
    virtual zqmesh::Vector3 modelCenter() const = 0;
    virtual void duplicateSupports(const ModelPtr& target) const;
    virtual void duplicateHoles(const ModelPtr& target) const;

    // ---- Object hooks ----
    void clearDirtyFlag() override;
    void needUpdate() override;
    void needResave() override;

    // ---- Scene and level (set by the scene) ----
    void setScene(Scene* scene) { m_scene = scene; }
    float baseHeight() const { return m_baseHeight; }
    void setBaseHeight(float height) { m_baseHeight = height; }
    int sequence() const { return m_sequence; }
    void setSequence(int sequence) { m_sequence = sequence; }

    // ---- Placement ----
    void setInitMatrix(const zqmesh::Matrix4& m);
    const zqmesh::Matrix4& initMatrix() const { return m_initMatrix; }
    zqmesh::Vector3 initPosition() const;
    zqmesh::Vector3 initScale() const;
    // Axis times angle (radians).
    zqmesh::Vector3 initRotation() const;
    // Nothing below 1e-6 on every axis. Holes always move; supports only with
    // the flag.
    void translate(const zqmesh::Vector3& v, bool withSupports);
    void setTranslation(const zqmesh::Vector3& t, bool withSupports);
    const zqmesh::Vector3& translation() const { return m_translation; }
    // Holes turn with the model; supports stay.
    void rotate(const zqmesh::Vector3& axis, float angle, RotatePolicy policy, const zqmesh::Vector3& centre);
    void rotate(const zqmesh::Matrix3& r, RotatePolicy policy, const zqmesh::Vector3& centre);
    void setRotation(const zqmesh::Matrix3& r);
    const zqmesh::Matrix3& rotation() const { return m_rotation; }
    // Supports and holes are carried along.
    void scale(const zqmesh::Vector3& s, ScalePolicy policy, const zqmesh::Vector3& centre);
    void setScale(const zqmesh::Vector3& s, ScalePolicy policy, const zqmesh::Vector3& centre);
    const zqmesh::Vector3& scaleFactor() const { return m_scale; }
    // Replaces the transform and splits it into translation, rotation and
    // scale; supports and holes stay.
    void setTransformedMatrix(const zqmesh::Matrix4& m);
    const zqmesh::Matrix4& transformedMatrix() const { return m_transform; }
    // transform x init matrix; with the flag the base height is added to z.
    zqmesh::Matrix4 fullTransformedMatrix(bool withBaseHeight) const;
    void mirror(AxisType axis, const zqmesh::Vector3& centre);

    // ---- Colour selector ----
    ExtruderType extruder() const { return m_extruder; }
    void setExtruder(ExtruderType e);
    ExtruderType initExtruder() const { return m_initExtruder; }
    void setInitExtruder(ExtruderType e) { m_initExtruder = e; }

    // ---- Supports ----
    const SupportPtrs& supports() const { return m_supports; }
    // The model's supports followed by every nested support.
    SupportPtrs allSupports() const;
    int getAllSupportCount() const;
    // Every piece of every support, the base height added; the entry count.
    int getSupportInfo(MeshList& out) const;
    int getSupportInfo(std::vector<support::MeshTypeInfo>& out) const;
    // The caller sets the support's parent model.
    void addSupport(const SupportPtr& support);
    // Also unpicks it, clears it as the hover object and clears its parent model.
    void removeSupport(const SupportPtr& support);
    void clearSupport();

    // ---- Drain holes ----
    const HolePtrs& holes() const { return m_holes; }
    int getHoleMeshInfo(MeshList& out) const;
    void addHole(const HolePtr& hole);
    void removeHole(const HolePtr& hole);
    void clearHoles();

protected:
    mutable bool m_aabbStale = false;
    mutable bool m_allAabbStale = false;
    int m_sequence = 0;
    float m_baseHeight = 0.0f;
    mutable zqmesh::AABB m_aabb;
    mutable zqmesh::AABB m_allAabb;
    zqmesh::Matrix4 m_initMatrix = zqmesh::Matrix4::identity;
    zqmesh::Matrix4 m_transform = zqmesh::Matrix4::identity;
    zqmesh::Matrix3 m_rotation = zqmesh::Matrix3::identity;
    zqmesh::Vector3 m_translation = zqmesh::Vector3::zero;
    zqmesh::Vector3 m_scale = zqmesh::Vector3::unitScale;
    ExtruderType m_extruder = ET_DEFAULT;
    ExtruderType m_initExtruder = ET_DEFAULT;
    Scene* m_scene = nullptr;
    SupportPtrs m_supports;
    HolePtrs m_holes;
};

} // namespace graph
