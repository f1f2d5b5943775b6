#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CutPlane.h"
#include "EditManager.h"
#include "Model.h"
#include "ModelManipulation.h"

namespace graph {

class Command;

// The edit manager over the process-wide scene, selection and undo history.
// It holds only what belongs to the edits themselves: the gizmo logic and the
// state of its drags, the cut plane, and the state of support editing.
class EditManagerImpl : public EditManager {
  public:
    EditManagerImpl();
    ~EditManagerImpl() override;

    bool initialize(const QString& path) override;
    void uninitialize() override;

    bool addModel(const ModelPtrs& models, ExtruderType extruder, bool pick) override;
    bool deleteModel(const ModelPtrs& models) override;
    bool replaceModel(const ModelPtrs& added, const ModelPtrs& removed) override;
    bool centerModel(const ModelPtrs& models) override;
    bool centerAndPlatformModel(const ModelPtrs& models) override;
    int duplicatePickedModel() override;
    bool deletePickedModel() override;

    bool translatePickedModel(float x, float y, float z) override;
    bool rotatePickedModel(float x, float y, float z, float degrees) override;
    bool platformPickedModel() override;
    bool platformPickedModelInd() override;
    bool centerPickedModel() override;
    bool maximizePickedModel(bool uniform, float margin) override;
    bool scalePickedModel(float x, float y, float z) override;
    bool resetPickedModelPosition() override;
    bool resetPickedModelRotation() override;
    bool resetPickedModelScale() override;

    bool setPickedModelExtruder(const ExtruderType& extruder) override;
    bool resetPickedModelExtruder() override;
    bool resetModelExtruder(const ExtruderType& extruder) override;

    void setDraggingMode(const DraggingMode& mode) override;
    void setRotatingMode(const RotatingMode& mode) override;
    DraggingMode getDraggingMode() override;
    void beginDragPickedModel(int x, int y) override;
    void dragPickedModel(int x, int y, bool vertical) override;
    void getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third) override;
    void endDragPickedModel() override;

    bool canUndo() override;
    bool canRedo() override;
    bool undo() override;
    bool redo() override;

    int getPickedModelCount() override;
    int getPickedModelSize(float& x, float& y, float& z) override;
    int getPickedModelPosition(float& x, float& y, float& z) override;
    int getPickedModelSupportCount() override;

    int prepareForSupport(const support::SupportParam& param, support::ProgressCallback callback,
                          void* context) override;
    int generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                        support::ProgressCallback callback, void* context) override;
    int generateSupport(SupportPtrs& out, const ModelPtrs& models, const support::SupportParam& param,
                        support::ProgressCallback callback, void* context,
                        UnsupportedMarks* unsupported = nullptr) override;
    int generateSupportPicked(SupportPtrs& out, const support::SupportParam& param,
                              support::ProgressCallback callback, void* context) override;
    void enableSupportPreview() override;
    void disableSupportPreview() override;
    void resetPreviewedSupport() override;
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                             bool preview) override;
    bool beginAddSupport(int x, int y) override;
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param) override;
    bool endAddSupport(int x, int y, const support::SupportParam& param) override;
    bool beginAddVerticalSupport(int x, int y) override;
    bool dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param) override;
    bool endAddVerticalSupport(int x, int y, const support::SupportParam& param) override;
    bool addSupport(const SupportPtrs& supports) override;
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview) override;

    bool removeSupport(int x, int y) override;
    unsigned int getPickedSupportCount() override;
    bool updatePickedSupport(const support::SupportStructureParam& param) override;
    bool getPickedSupportParam(unsigned int& mask, support::SupportStructureParam& out) override;
    support::SupportType getCurrentSupportType() override;
    bool hasSupportPicked() override;
    bool removePickedSupport() override;
    bool removePickedModelSupport(bool undoable) override;
    bool removeModelSupport(const ModelPtrs& models, bool undoable) override;

    // The models as the generator sees them: mesh entries, then contour
    // stacks; `models` is rewritten into that index order. The listed models
    // are placed with their bottom at `liftHeight` (above 0.001).
    void convertModelToModelInfo(ModelPtrs& models, support::ModelInfo& info, const ModelPtrs& liftModels,
                                 float liftHeight);
    // One generated support naming its parent, not yet held by it.
    SupportPtr convertSupport(const support::SupportStructurePtr& structure, const ModelPtr& model,
                              const support::SupportParam& param);
    // One list per model, appended to `out`, with the connections among them.
    // Lists beyond the models are not converted.
    void convertSupport(SupportPtrs& out, const std::vector<std::vector<support::SupportStructurePtr>>& supsin,
                        const ModelPtrs& models, const support::SupportParam& param);
    // The supports of one model, replacing `out`, connected also to the
    // existing supports their indices name.
    void convertSupport(SupportPtrs& out, const std::vector<support::SupportStructurePtr>& structures,
                        const ModelPtr& model, const support::SupportParam& param,
                        const std::map<int, SupportPtr>& existing);
    // The generator's result for the selected models: 3, with a message and
    // nothing converted, when its list count is not the model count; else 0.
    int convertGenerated(SupportPtrs& out, const std::vector<std::vector<support::SupportStructurePtr>>& result,
                         const ModelPtrs& selected, const support::SupportParam& param);
    // The top level's models and the cut plane, then the supports when one is
    // nearer, with the platform behind everything: the platform's point when
    // it is as near as the hit or nothing else is hit. Always true.
    bool pointPickModelSupport(PickInfo& info, const zqmesh::Vector2& point);
    // The top level's models and the cut plane; without a hit, with
    // `usePlatform`, the platform's point. True when something was hit.
    bool pointPickModel(PickInfo& info, const zqmesh::Vector2& point, bool usePlatform);
    // The point of the support's axis at the height of p; a point just under
    // a top that rests on no model is the top itself.
    zqmesh::Vector3 convertSupportPoint(const SupportPtr& support, const zqmesh::Vector3& p);
    // One click at a picked point (see the window-point form).
    bool addSupport(const PickInfo& pick, const support::SupportParam& param, bool preview);
    // The model list of the last generation that ran to its end.
    const ModelPtrs& supportModels() const { return m_supportModels; }

    bool orientModel(float x, float y, bool& hasSupport) override;
    bool layoutModels(float spacing, LayoutType type) override;
    void clearCommandStack() override;

    bool addCutPlane(float x1, float y1, float x2, float y2) override;
    bool addCutPlane(CutPlaneType type) override;
    // Places the cut plane, sizes it to the picked models and shows it.
    void addCutPlane(const zqmesh::Plane& plane);
    // The plane through a line on the screen and the view direction, measured
    // from the floor of the top level, with a normal whose x is not negative.
    zqmesh::Plane getCutPlane(float x1, float y1, float x2, float y2) const;
    bool removeCutPlane() override;
    bool getCutPlaneInfo(float& nx, float& ny, float& nz, float& distance) override;
    bool setCutPlaneDistance(float distance) override;
    int cutModel(ModelPtrs& newModels, ModelPtrs& cutModels, const ModelPtrs& models, bool keepPlace,
                 void (*callback)(int, void*), void* user) override;
    bool beginDragCutPlane(float x, float y) override;
    bool dragCutPlane(float x, float y) override;
    bool endDragCutPlane() override;
    int levelModel(const ModelPtr& model) override;
    int layoutModel(const ModelPtrs& models) override;
    int mirrorPickedModel(AxisType axis) override;

    int addScaffold(const ScaffoldPlaneParam& param) override;
    int removeScaffold(int index) override;
    int duplicateScaffold(int index) override;
    int addScaffoldPlane(const ScaffoldPlaneParam& param) override;
    int removeScaffoldPlane() override;
    int updateScaffoldPlane(const ScaffoldPlaneParam& param) override;
    int addScaffoldSupport(int x, int y, const ScaffoldSupportParam& param, bool preview) override;
    int removeScaffoldSupport(int x, int y) override;
    int clearScaffoldSupport() override;

    int addHole(int x, int y, const HoleParam& param, bool preview) override;
    int removeHole(int x, int y) override;
    int removePickedHoles() override;
    int removeModelHoles(const ModelPtrs& models, bool undoable) override;
    int updatePickedHole(const HoleParam& param) override;
    int getPickedHoleParam(HoleParam& param) override;
    bool hasHolePicked() override;
    void resetPreviewHole() override;
    int getPickedModelHoleCount() override;
    int extractShellModel(const ModelPtrs& models, ModelPtrs& out, const support::SimpleHollowParam& param,
                          void (*callback)(int, void*), void* user) override;
    int splitModelHoles(const ModelPtrs& models, std::vector<ModelPtrs>& out, void (*callback)(int, void*),
                        void* user) override;
    void replaceSplitedHoleModels(const ModelPtrs& models, std::vector<ModelPtrs>& lists) override;
    // Places the models of each list beside what is placed (and, list by
    // list, beside each other) and records the translations as one step;
    // false for no list.
    bool layoutSplitedHoles(const std::vector<ModelPtrs>& lists, const ModelPtrs& all, ModelPtrs& placed);
    // The placing of layoutSplitedHoles, done now; the command that records
    // it is returned unrecorded (null for no list).
    Command* placeSplitedHoles(const std::vector<ModelPtrs>& lists, const ModelPtrs& all, ModelPtrs& placed);
    int getPickedSlcModelCount() override;

    // Model editing with at least one model picked.
    bool canEdit() const;
    bool isSupportMode() const;
    // Support editing with at least one model in the top level.
    bool hasEditableSupports() const;

  private:
    // Hands the command to the active history, which runs it and keeps it.
    static bool record(Command* command);
    // Whether the scene has a redraw pending.
    static bool needsRedraw();
    // Copies of the picked models, unnamed; empty when none could be made.
    // Throws what a copy throws.
    static ModelPtrs copyPickedModels();
    // The scene's preview support, made anew when there is none or it is a
    // one-click preview.
    SupportPtr previewSupportToDraw();
    // The structure, with its pieces, as the preview; the parameters become
    // the working ones.
    void showPreview(support::SupportStructure& structure, const support::SupportParam& param);
    // The vertical support from the pressed platform point up to where the
    // mouse points, no higher than the models; false when it cannot be added.
    bool verticalSupport(int x, int y, support::SupportStructure& structure, const support::SupportParam& param) const;
    // The plane offset of the mouse point at the depth of the picked models' centre.
    float cutPlaneOffsetAt(float x, float y) const;

    bool m_dragBegun = false;
    bool m_supportPreviewEnabled = true;
    ModelManipulation m_modelManipulation{nullptr};
    int32_t m_dragStartX = 0;
    int32_t m_dragStartY = 0;
    PickInfo m_supportPick;
    CutPlane m_cutPlane;
    float m_cutPlaneDragOffset = 0.0f;
    ModelPtrs m_supportModels;
};

} // namespace graph
