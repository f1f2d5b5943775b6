#pragma once

#include <memory>
#include <utility>

#include "Model.h"
#include "RenderMesh.h"

namespace graph {

// Parameters of a bracket level's platform plate.
struct ScaffoldPlaneParam {
    enum Kind { SOLID = 0, HEXAGON_HOLES = 2 };

    float height = 0.0f;    // z of the top face above the level's base (mm)
    float thickness = 0.5f; // mm
    int kind = SOLID;       // any kind but 2 is drawn and boxed as the solid plate
    float fourth = 1.0f;    // carried and stored, not read by the plate
};

// The platform plate of a bracket level: a solid plate (the unit cube scaled
// to width x depth x thickness) or a plate with a pattern of hexagonal
// through-holes (a mesh of width x depth x 1, scaled in z by the thickness),
// its top face at the given height, centred on the z axis. Never picked.
class ScaffoldPlane : public Model {
public:
    // Hexagonal holes of this size across their flats, webs between them and
    // a solid rim at the plate's edge (mm).
    static constexpr float kHexagonAcrossFlats = 6.0f;
    static constexpr float kHexagonWeb = 2.0f;
    static constexpr float kHexagonRim = 5.0f;

    ScaffoldPlane() = default;
    ScaffoldPlane(float width, float depth);
    // Shares the mesh; the object flags start fresh.
    ScaffoldPlane(const ScaffoldPlane& other);
    ~ScaffoldPlane() override = default;

    void setPlaneSize(float width, float depth);
    float width() const { return m_width; }
    float depth() const { return m_depth; }
    void setPlaneParam(const ScaffoldPlaneParam& param);
    const ScaffoldPlaneParam& planeParam() const { return m_param; }

    // The plate mesh, built first when stale.
    const std::shared_ptr<zqmesh::Mesh>& mesh() const;
    // The mesh with the full transformed matrix, base height included.
    std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> meshInfo() const;
    void updateMesh() const;

    // The shared hexagonal-hole mesh of a plate size: plates of one size share
    // one mesh, which goes with the last of them.
    static std::shared_ptr<zqmesh::Mesh> makePlaneWidthHexagonHole(float width, float depth);
    // Releases nothing and builds nothing: meshes are made per size on demand.
    static void initHexagonHoldPlane() {}

    void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight, float opacity) override;
    const zqmesh::AABB& aabb() const override;
    zqmesh::Rect projectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport,
                                bool withSupports) const override;
    bool pointPick(PickInfo&, const zqmesh::Ray&, float) override { return false; }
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
    zqmesh::Vector3 modelCenter() const override;

private:
    bool isHexagonPlate() const { return m_param.kind == ScaffoldPlaneParam::HEXAGON_HOLES; }

    mutable bool m_meshStale = true;
    float m_width = 0.0f;
    float m_depth = 0.0f;
    ScaffoldPlaneParam m_param;
    mutable RenderMesh m_renderMesh;
};

// Colour of a plate or column: its own state in bracket editing, else the
// model colour of extruder 2.
Color scaffoldColor(const Object& object);

} // namespace graph
