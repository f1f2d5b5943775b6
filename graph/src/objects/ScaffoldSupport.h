#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Model.h"
#include "RenderMesh.h"

namespace graph {

// Shape of a bracket column (mm).
struct ScaffoldSupportParam {
    float height = 10.0f;        // base to top
    float capDiameter = 5.0f;    // the disc on top
    float capHeight = 0.5f;
    float postDiameter = 2.0f;
    float topDiameter = 2.0f;    // flared top end of the post
    float topHeight = 0.0f;      // 0: no flare
    float bottomDiameter = 2.0f; // flared foot
    float bottomHeight = 0.0f;   // 0: no foot
};

// A column carrying a bracket level's plate: a disc on top of a post that may
// flare at both ends, standing on z = 0 of its level. Its transform places it
// (only the translation is used); picks hit it but rectangles never select it.
class ScaffoldSupport : public Model {
public:
    struct Piece {
        RenderMesh mesh;
        zqmesh::Matrix4 placement; // inside the column
    };
    using MeshList = std::vector<std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>>;

    ScaffoldSupport() = default;
    // Shares the meshes; the object flags start fresh.
    ScaffoldSupport(const ScaffoldSupport& other);
    ~ScaffoldSupport() override = default;

    const ScaffoldSupportParam& supportParam() const { return m_param; }
    // Nothing when the column has its pieces and every field is within 0.001
    // of the current one; otherwise rebuilds the pieces.
    void setSupportParam(const ScaffoldSupportParam& param);
    void makeLayerStructure();
    // A closed solid of revolution about z from 0 to `height`, 32 segments, a
    // ring at each end and one where each flare meets the post.
    static std::shared_ptr<zqmesh::Mesh> makeColumn(float postRadius, float height, float topRadius, float topHeight,
                                                    float bottomRadius, float bottomHeight);
    const std::vector<Piece>& pieces() const { return m_pieces; }

    // Translation part of the transform (level coordinates).
    zqmesh::Vector3 position() const;
    void setPosition(const zqmesh::Vector3& position);
    // Each piece's mesh under the full transformed matrix with the base height.
    MeshList meshInfoList() const;

    void needUpdate() override;
    void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight, float opacity) override;
    // In level coordinates, like every model's box.
    const zqmesh::AABB& aabb() const override;
    zqmesh::Rect projectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport,
                                bool withSupports) const override;
    // The nearest hit of the pieces; the normal is not normalised. The caller
    // names the column in the result.
    bool pointPick(PickInfo& info, const zqmesh::Ray& ray, float minZ) override;
    bool pointPickSupport(PickInfo&, const zqmesh::Ray&) override { return false; }
    bool rectanglePick(const zqmesh::Vector2&, const zqmesh::Vector2&, const zqmesh::Matrix4&, const double*,
                       const int*) override
    {
        return false;
    }
    bool rectanglePickSupport(std::vector<PickInfo>&, const zqmesh::Vector2&, const zqmesh::Vector2&,
                              const zqmesh::Matrix4&, const double*, const int*) override
    {
        return false;
    }
    zqmesh::Vector3 modelCenter() const override { return zqmesh::Vector3::zero; }

private:
    zqmesh::AABB placedBox() const;

    ScaffoldSupportParam m_param;
    std::vector<Piece> m_pieces;
};

} // namespace graph
