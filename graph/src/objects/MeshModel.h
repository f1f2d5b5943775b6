#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Model.h"
#include "RenderMesh.h"

namespace graph {

// The scene model of a triangle mesh. The mesh is shared: duplicates draw and
// pick the same mesh under their own transforms, and share its name.
class MeshModel : public Model {
public:
    explicit MeshModel(const std::shared_ptr<zqmesh::Mesh>& mesh);
    // As duplicate, without supports and holes: the steep sine starts again
    // at sin 45 degrees and there are no defect edges.
    MeshModel(const MeshModel& other);
    ~MeshModel() override;

    // ---- Display state (the scene sets it when it adds and removes the model) ----
    bool isSteepShown() const { return m_steepShown; }
    void showSteep(bool on);
    float steepSinValue() const { return m_steepSin; }
    void setSteepSinValue(float value) { m_steepSin = value; }
    DisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(DisplayMode mode);
    ErrorFlag errorFlag() const { return m_errorFlag; }
    void setErrorFlag(ErrorFlag flag) { m_errorFlag = flag; }

    // Defect edges as point pairs in model coordinates.
    void setErrorEdges(const std::vector<zqmesh::Vector3>& edges);
    void clearErrorEdges();
    const std::vector<zqmesh::Vector3>& errorEdges() const { return m_errorEdges; }

    // ---- Mesh ----
    // After the mesh changed in place: box, display lists and model box anew.
    void updateMesh();
    void setModelMesh(const std::shared_ptr<zqmesh::Mesh>& mesh);
    const std::shared_ptr<zqmesh::Mesh>& getModelMesh() const { return m_renderMesh.mesh(); }
    const RenderMesh& renderMesh() const { return m_renderMesh; }
    // Names the shared mesh: every model sharing it shows the new name.
    void setName(const std::string& name) override;
    // The mesh name, then "(sequence)" when the sequence is not 0.
    std::string name() const override;
    std::string pureName() const override;
    zqmesh::Vector3 modelCenter() const override;
    bool isUnrenderable() const override { return m_renderMesh.isUnrenderable(); }
    const zqmesh::AABB& aabb() const override;
    // A copy sharing the mesh, with copies of the supports and holes.
    ModelPtr duplicate() const override;

    // ---- Drawing ----
    void render(ModelRenderMode mode, const zqmesh::AABB& box, float clipHeight, float opacity) override;
    void renderForImage() override;
    void renderSupportForImage() override;
    void beginRender(ModelRenderMode mode);
    void endRender();
    void prepareModelColor();
    void renderShaderWithOutline(const Color& color);
    void renderErrorEdge();
    void renderOutline();
    zqmesh::Rect projectionRect(const zqmesh::Matrix4& view, const double* projection, const int* viewport,
                                bool withSupports) const override;

    // ---- Picking ----
    bool pointPick(PickInfo& info, const zqmesh::Ray& ray, float minZ) override;
    bool rectanglePick(const zqmesh::Vector2& a, const zqmesh::Vector2& b, const zqmesh::Matrix4& view,
                       const double* projection, const int* viewport) override;

    // Id of the defect-edge display list; 0 until the edges are first drawn.
    unsigned int errorEdgeList() const { return m_errorEdgeList; }

private:
    void releaseErrorEdgeList();
    // The model colour of the extruder, or its picked and hovered forms
    // when the scene highlights models.
    Color modelColor() const;
    bool showsCurrentHeight() const;
    // The mesh with the model program and the model colour; with no program
    // the fixed-function material in the same colour, alpha `fallbackAlpha`.
    // Returns whether the program was used.
    bool drawWithModelShader(bool clip, float transparentAlpha, float clipZ, bool clipDown, float fallbackAlpha);

    bool m_steepShown = false;
    float m_steepSin;
    ErrorFlag m_errorFlag = EF_UNCHECKED;
    DisplayMode m_displayMode = DISPLAY_NORMAL;
    RenderMesh m_renderMesh;
    unsigned int m_errorEdgeList = 0;
    std::vector<zqmesh::Vector3> m_errorEdges;
};

} // namespace graph
