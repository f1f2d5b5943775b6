#pragma once

#include <cstdint>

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

    // Model editing with at least one model picked.
    bool canEdit() const;
    bool isSupportMode() const;

  private:
    // Hands the command to the active history, which runs it and keeps it.
    static bool record(Command* command);
    // Whether the scene has a redraw pending.
    static bool needsRedraw();
    // Copies of the picked models, unnamed; empty when none could be made.
    // Throws what a copy throws.
    static ModelPtrs copyPickedModels();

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
