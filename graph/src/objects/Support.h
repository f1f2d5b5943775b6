#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "AABB.h"
#include "GraphDefs.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "Object.h"
#include "Ray.h"
#include "Rect.h"
#include "RenderMesh.h"
#include "SupportRecords.h"
#include "Vector2.h"
#include "Vector3.h"

namespace graph {

struct PickInfo;

// One support in the scene, a pillar or a cross link: its polyline and shape
// parameters as support generation made them, the drawable pieces, nested
// child supports and connections to other supports. Every piece is drawn,
// boxed and picked through matrix x placement.
//
// The model holds its supports; a support refers to its parent model, its
// parent support and its connections weakly, so no cycle keeps a deleted
// model or support alive.
class Support : public Object {
public:
    struct RenderMeshInfo {
        support::SupportMeshType type = support::SMT_POST;
        RenderMesh mesh; // shares the generator's unit shape
        zqmesh::Matrix4 placement;
    };
    using Connection = std::pair<bool, SupportPtr>; // true: the other support is a pillar

    Support();
    Support(const support::SupportStructure& structure, support::SupportType type,
            const support::SupportStructureParam& param);
    Support(const support::SupportStructure& structure, const support::SupportParam& param);
    // Copies everything but the children; the object flags start fresh.
    Support(const Support& other);
    Support& operator=(const Support&) = delete;
    ~Support() override = default;

    // ---- Data ----
    void setData(const support::SupportStructure& structure, support::SupportType type,
                 const support::SupportStructureParam& param);
    void setData(const support::SupportStructure& structure, const support::SupportParam& param);
    // Takes the flags and points and regenerates the pieces.
    void setData(const support::SupportData& data);
    support::SupportType type() const { return m_type; }
    void setType(support::SupportType type) { m_type = type; }
    const support::SupportData& data() const { return m_data; }
    support::SupportData& data() { return m_data; }
    const support::SupportStructureParam& param() const { return m_param; }
    // The pieces stay until updateData.
    void setParam(const support::SupportStructureParam& param);
    // Rebuilds the polyline ends from the parameters and regenerates the
    // pieces. False, with nothing changed, for fewer than two points.
    bool updateData();
    // Tip angle and base height from the polyline.
    void updateParam();
    void convertMeshInfo(const std::vector<support::MeshTypeInfo>& pieces);
    const std::vector<RenderMeshInfo>& pieces() const { return m_pieces; }
    const zqmesh::Matrix4& matrix() const { return m_matrix; }
    support::SupportStructureType supportType() const { return m_supportType; }
    void setSupportType(support::SupportStructureType type) { m_supportType = type; }

    // ---- Drawing ----
    void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight);
    void beginRender(ModelRenderMode mode);
    void endRender();
    Color getSupportColor(ModelRenderMode mode) const;
    // The given mesh (the scene's small sphere) at the top point, then on every child.
    void renderMesh(const RenderMesh& mesh);
    void renderForImage();

    // ---- Picking ----
    // Nearest hit of the own pieces and the children; `hit` tells whether an
    // own piece gave it.
    bool pointPick(PickInfo& info, bool& hit, const zqmesh::Ray& ray);
    bool pointPick(PickInfo& info, const zqmesh::Ray& ray, const RenderMeshInfo& piece);
    bool rectanglePick(std::vector<PickInfo>& out, bool& hit, const zqmesh::Vector2& a, const zqmesh::Vector2& b,
                       const zqmesh::Matrix4& view, const double* projection, const int* viewport);

    // ---- Status and flags, passed on to the children ----
    void resetStatus(int status) override;
    void setStatus(RenderStatus bit) override;
    void unsetStatus(RenderStatus bit) override;
    void clearDirtyFlag() override;
    void enableHighlight(bool on) override;

    // ---- Tree ----
    ModelPtr parentModel() const { return m_parentModel.lock(); }
    // With `nested` every child down the nest gets the model too.
    void setParentModel(const ModelPtr& model, bool nested);
    SupportPtr parentSupport() const { return m_parentSupport.lock(); }
    void setParentSupport(const SupportPtr& parent) { m_parentSupport = parent; }
    const SupportPtrs& children() const { return m_children; }
    void addChild(const SupportPtr& child);
    void removeChild(const SupportPtr& child);
    // Direct children and, depth first, their children.
    bool hasChild(const SupportPtr& child) const;
    void clearChildren();
    // Direct children, then each child's nestChildren in order.
    SupportPtrs nestChildren() const;
    int getNestChildCount() const;
    // Top tip cones, lower tip cones and every other piece, over the whole nest.
    void getNestPartCount(int& tips, int& bottomTips, int& others) const;
    std::vector<support::MeshTypeInfo> getNestMeshList() const;
    std::vector<std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>> getMeshInfo() const;
    float getMaxTipSize() const;

    // ---- Connections ----
    void addConnection(const SupportPtr& other, bool pillar);
    void removeConnection(const SupportPtr& other);
    void clecrConnection() { m_connections.clear(); }
    // The connected supports still alive, in insertion order.
    std::vector<Connection> connections() const;

    // ---- Boxes and transforms ----
    // World box of the own pieces (children not included), recomputed when stale.
    const zqmesh::AABB& getAABB() const;
    void updateAABB() const;
    void needUpdateAABB();
    zqmesh::Rect getProjectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport) const;
    // matrix = m x matrix, for this support and every child.
    void translate(const zqmesh::Matrix4& m);
    void translate(const zqmesh::Vector3& v);
    // Maps the unit z segment onto the (sheared) segment between a and b.
    zqmesh::Matrix4 makeTransformMatrix(const zqmesh::Vector3& a, const zqmesh::Vector3& b, bool flip) const;

    // ---- Copies ----
    void copyFrom(const SupportPtr& other);
    SupportPtr duplicate(const ModelPtr& model, const SupportPtr& parent) const;

    // ---- Object hooks ----
    void needUpdate() override;
    void needResave() override;

private:
    void changed();

    mutable bool m_boxStale = false;
    mutable zqmesh::AABB m_box = zqmesh::AABB::invalid;
    std::weak_ptr<Model> m_parentModel;
    std::weak_ptr<Support> m_parentSupport;
    support::SupportData m_data;
    support::SupportType m_type = support::ST_PILLAR;
    support::SupportStructureParam m_param;
    std::vector<RenderMeshInfo> m_pieces;
    zqmesh::Matrix4 m_matrix = zqmesh::Matrix4::identity;
    SupportPtrs m_children;
    support::SupportStructureType m_supportType = support::SST_PILLAR;
    std::vector<std::pair<bool, std::weak_ptr<Support>>> m_connections;
};

} // namespace graph
