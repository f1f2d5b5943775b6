#pragma once

#include <memory>
#include <vector>

#include "AABB.h"
#include "ScaffoldInfo.h"
#include "SceneManager.h"
#include "Vector2.h"

namespace graph {

class Scene;
class ScaffoldUpdateCommand;
struct PickInfo;

// The scene manager over the process-wide scene, selection, editing-mode
// cache, colour table, undo histories and shader programs.
//
// Each stay in support, hole or bracket editing becomes undo steps of model
// editing when the mode is left, whatever mode follows, so nothing done there
// escapes the history; the stay's own history is emptied.
class SceneManagerImpl : public SceneManager {
public:
    SceneManagerImpl();
    ~SceneManagerImpl() override;
    SceneManagerImpl(const SceneManagerImpl&) = delete;
    SceneManagerImpl& operator=(const SceneManagerImpl&) = delete;

    void initialize(float x, float y, float z) override;
    void destroy() override;
    bool setFrameSize(float x, float y, float z) override;
    bool setRenderMode(const RenderMode& mode, bool perModeHistory) override;
    RenderMode getRenderMode() override;
    void render() override;
    void setViewport(int x, int y, int width, int height) override;
    void setViewMode(const ViewMode& view) override;
    bool setViewMode(int x, int y) override;
    void yaw(float angle) override;
    void pitch(float angle) override;
    void roll(float angle) override;
    void translate(float x, float y, float lastX, float lastY) override;
    void scale(float factor) override;
    void mouseScale(float x, float y, float factor) override;
    bool showOutline(bool show) override;
    bool showOverhang(bool show) override;
    void setPickMode(const PickMode& mode) override;
    bool pointPick(UpdateType& update, int x, int y, bool hover) override;
    bool pointPickModel(UpdateType& update, int x, int y, bool hover) override;
    bool pointPickFrame(UpdateType& update, int x, int y) override;
    bool pickAll(UpdateType& update) override;
    bool rectanglePick(UpdateType& update, int x0, int y0, int x1, int y1) override;
    void clearPickedModels() override;
    void clearPickedSupports() override;
    void clearPickedHoles() override;
    bool clearFramePickedStatus() override;
    bool clearHighlightStatus() override;
    ModelPtrs getPickedModel() override;
    void addGcodeModel(const GcodeId& id) override;
    int getGcodeModelType() override;
    void clearGcodeModel() override;
    bool hasSlcModel() override;
    int getModelCount(bool topLevelOnly) override;
    int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ,
                        bool withSupports, bool topLevelOnly) override;
    void getModelAABB(const ModelPtrs& models, float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                      float& maxZ, bool withSupports) override;
    bool getModelImage(QImage& image, int width, int height, bool withSupports, float zoomOffset, bool transparent,
                       bool withHoles) override;
    bool isModelInFrame(bool& atCentre) override;
    bool isModelInFrame(bool& atCentre, const ModelPtrs& models) override;
    bool isGcodeInFrame(bool& atCentre, const GcodeId& id) override;
    bool isGcodeInFrame(bool& atCentre) override;
    bool isModelOnPlatform() override;
    bool isModelOnPlatform(const ModelPtrs& models) override;
    void enableFacetHighlight(bool enable) override;
    bool highlightPickedFacet(float x, float y) override;
    void setClipPlane(float height) override;
    void setModelGradualColorFlag(bool enable) override;
    void setModelCurrentHeightColor(float height, float red, float green, float blue) override;
    int getSupportCount(bool topLevelOnly) override;
    int getModelSupportCount(const ModelPtrs& models) override;
    int getScaffoldCount() override;
    int updatePreviewScaffoldPlane(const ScaffoldPlaneParam& param) override;
    int getPreviewScaffoldPlaneParam(ScaffoldPlaneParam& param) override;
    bool isCurrentScaffoldReady() override;
    bool isScaffoldValid() override;
    float steepAngle() override;
    void setSteepAngle(float angle) override;
    ProjectionMode projectionMode() override;
    bool setProjectionMode(ProjectionMode mode) override;
    void setHighlightType(HighlightType type) override;
    void showVisualSlice(bool show) override;
    bool isVisualSliceShown() override;
    void clearVisualSlice() override;
    bool isSupportSphere() override;
    void showSupportSphere(bool show) override;
    void setUnsupportedMarks(const ModelPtrs& models, const UnsupportedMarks& marks) override;
    void clearUnsupportedMarks() override;
    UnsupportedMarks getUnsupportedMarks() override;
    int getHoleCount(bool topLevelOnly) override;
    float getSupportMaxTipSize() override;
    void toggleModel(ModelPtr model) override;
    void showPickedFacet(bool show) override;

    // False (unchanged) only for as many levels, level by level of heights
    // within 0.001 with the same plate, columns and models.
    static bool isScaffoldChanged(const std::vector<ScaffoldInfo>& a, const std::vector<ScaffoldInfo>& b);
    // Within 0.5 of the plate's centre in x and in y, bounds included.
    static bool isPointAtCenter(const zqmesh::Vector2& point);

private:
    // An operation that needs initialize says so in one line when it has not run.
    bool ready(const char* operation) const;

    // Closing and opening the modes of the switch; the stay of a support,
    // hole or bracket editing mode is committed to the model history.
    void closeMode(RenderMode mode);
    void commitStay(RenderMode mode);
    void openMode(RenderMode mode);
    void commitSupportStay();
    void commitHoleStay();
    void commitScaffoldStay();

    bool pointPickModelMode(UpdateType& update, const zqmesh::Vector2& point, bool hover);
    bool pointPickSupportMode(UpdateType& update, const zqmesh::Vector2& point, bool hover);
    bool pointPickHoleMode(UpdateType& update, const zqmesh::Vector2& point, bool hover);
    bool pointPickScaffoldMode(UpdateType& update, const zqmesh::Vector2& point, bool hover);
    bool pickAllModelMode(UpdateType& update);
    bool pickAllSupportMode(UpdateType& update);
    void updateManipulation();
    // Whether a model, support or drain hole (those the flags allow, in this
    // order) is hit nearer than `distance`.
    bool hiddenBy(const zqmesh::Vector2& point, float distance, bool models, bool supports, bool holes);
    bool isBoxInFrame(bool& atCentre, const zqmesh::AABB& box);

    bool m_initialize = false;
    std::unique_ptr<ScaffoldUpdateCommand> m_scaffoldUpdateCommand;
};

} // namespace graph
