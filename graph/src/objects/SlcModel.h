#pragma once

#include <memory>
#include <string>

#include "Model.h"
#include "RenderSlcData.h"

namespace graph {

// The scene model of an SLC contour stack: drawn as solid slabs from the
// shared display data, boxed from the contour points and picked on the layer
// planes. Layer i's bottom lies at minZ + i x thickness in model coordinates.
// Duplicates share the display data (and so the name).
//
// The box takes only the x-y part of the matrix for x and y and its z scale
// and offset for z: it holds for turns about z, the only turn the rotation
// gizmo offers these models.
class SlcModel : public Model {
public:
    SlcModel() = default;
    SlcModel(const SlcModel& other);
    ~SlcModel() override;

    // Ignored (with a message) for an empty pointer.
    void setData(const std::shared_ptr<RenderSlcData>& data);
    const std::shared_ptr<RenderSlcData>& data() const { return m_data; }

    bool isUnrenderable() const override { return m_data && m_data->isUnrenderable(); }
    const zqmesh::AABB& aabb() const override;
    void calcAABB() const;
    zqmesh::Vector3 modelCenter() const override;
    std::string name() const override;
    std::string pureName() const override;
    // Renames the stack: every duplicate shows the new name.
    void setName(const std::string& name) override;
    float layerZValue(int layer) const;

    void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight, float opacity) override;
    void renderForImage() override;
    void renderSupportForImage() override;
    zqmesh::Rect projectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport,
                                bool withSupports) const override;

    // Inside the layer's material: inside its only contour, or inside fewer
    // clockwise (hole) contours than counter-clockwise ones.
    bool isPointInPolygons(const zqmesh::Vector2& p, int layer) const;
    // The ray (model coordinates) against one layer's bottom plane.
    bool isIntersectLayer(const zqmesh::Ray& ray, int layer, zqmesh::Vector3& point, zqmesh::Vector3& normal) const;
    // Whether the layer's box, at the layer's height and projected, meets the
    // window rectangle.
    bool isIntersectLayerAABB(const zqmesh::Vector2& rmin, const zqmesh::Vector2& rmax, const double* modelview,
                              const double* projection, const int* viewport, const AABB2f& box, int layer) const;
    bool pointPick(PickInfo& info, const zqmesh::Ray& ray, float minZ) override;
    bool rectanglePick(const zqmesh::Vector2& a, const zqmesh::Vector2& b, const zqmesh::Matrix4& view,
                       const double* projection, const int* viewport) override;
    ModelPtr duplicate() const override;

private:
    bool hasLayer(int layer) const;

    std::shared_ptr<RenderSlcData> m_data;
};

} // namespace graph
