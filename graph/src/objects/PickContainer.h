#pragma once

#include <memory>

#include "AABB.h"
#include "GraphDefs.h"

namespace graph {

// The selection: picked models, supports and drain holes in the order of
// picking, the object under the mouse and the pick mode. Objects in a picked
// list carry the picked status, the hover object the hovered status. One per
// process: Singleton<PickContainer>.
class PickContainer {
public:
    PickMode getPickMode() const { return m_pickMode; }
    void setPickMode(const PickMode& mode) { m_pickMode = mode; }

    // Single mode replaces the selection of the object's kind, toggle mode
    // removes an object already picked, other modes add.
    void addModel(const ModelPtr& model);
    void removeModel(const ModelPtr& model);
    bool clearModel();
    const ModelPtrs& getModel() const { return m_models; }
    // The picked models with their supports.
    zqmesh::AABB getModelAABB() const;

    void addSupport(const SupportPtr& support);
    void removeSupport(const SupportPtr& support);
    bool clearSupport();
    const SupportPtrs& getSupport() const { return m_supports; }

    void addHole(const HolePtr& hole);
    void removeHole(const HolePtr& hole);
    bool clearHole();
    const HolePtrs& holes() const { return m_holes; }

    void setHoverObject(const std::shared_ptr<Object>& object);
    const std::shared_ptr<Object>& hoverObject() const { return m_hover; }

    // Lets go of everything picked and hovered, without touching the objects'
    // status (they are being discarded). The pick mode stays.
    void reset();

private:
    PickMode m_pickMode = PICK_SINGLE;
    std::shared_ptr<Object> m_hover;
    ModelPtrs m_models;
    SupportPtrs m_supports;
    HolePtrs m_holes;
};

} // namespace graph
