#pragma once

// A model that is nothing but a box: what every arrangement reads of a
// model is its box with supports, and moves follow the model's translation.

#include <memory>

#include "AABB.h"
#include "Model.h"
#include "PublicFunc.h"

namespace graphtest {

class BoxModel : public graph::Model {
public:
    explicit BoxModel(const zqmesh::AABB& box) : m_box(box) { needUpdateAABB(); }

    const zqmesh::AABB& aabb() const override
    {
        if (m_aabbStale) {
            m_aabb = graph::PublicFunc::transformBox(fullTransformedMatrix(false), m_box);
            m_aabbStale = false;
        }
        return m_aabb;
    }
    void render(graph::ModelRenderMode, const zqmesh::AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const zqmesh::Ray&, float) override { return false; }
    bool rectanglePick(const zqmesh::Vector2&, const zqmesh::Vector2&, const zqmesh::Matrix4&, const double*,
                       const int*) override
    {
        return false;
    }
    zqmesh::Vector3 modelCenter() const override { return m_box.getCenter(); }

private:
    zqmesh::AABB m_box;
};

inline std::shared_ptr<BoxModel> boxModel(const zqmesh::Vector3& min, const zqmesh::Vector3& max)
{
    return std::make_shared<BoxModel>(zqmesh::AABB(min, max));
}

} // namespace graphtest
