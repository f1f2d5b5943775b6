#pragma once

#include <QString>

#include "GraphDefs.h"
#include "ModelManipulation.h"

namespace graph {

// The one way the application changes the scene: every edit becomes a
// command in the undo history of the scene's render mode. The operations on
// the picked models work in model editing only and refuse silently
// elsewhere (false, or the code each names); the operations on explicit
// model lists work in every mode. The application back end holds one; it
// lives until the process ends.
//
// GUI thread.
class EditManager {
  public:
    EditManager() = default;
    EditManager(const EditManager&) = delete;
    EditManager& operator=(const EditManager&) = delete;
    virtual ~EditManager() = default;

    // Loads the boolean module from its absolute path; false when it cannot
    // be loaded (only the boolean operations then fail).
    virtual bool initialize(const QString& path) = 0;
    virtual void uninitialize() = 0;

    // ---- Models ----
    // Gives the models the extruder, optionally adds them to the selection,
    // and puts them into the scene's top level. False for an empty list.
    virtual bool addModel(const ModelPtrs& models, ExtruderType extruder, bool pick) = 0;
    virtual bool deleteModel(const ModelPtrs& models) = 0;
    // The removed models leave the top level and the added ones come in;
    // false when nothing is added.
    virtual bool replaceModel(const ModelPtrs& added, const ModelPtrs& removed) = 0;
    virtual bool centerModel(const ModelPtrs& models) = 0;
    virtual bool centerAndPlatformModel(const ModelPtrs& models) = 0;
    // Copies of the picked models at a free place of the plate: 0 when done,
    // 1 when nothing could be copied, 2 out of memory, 3 another failure.
    virtual int duplicatePickedModel() = 0;
    virtual bool deletePickedModel() = 0;

    // ---- Placement of the picked models (true when the edit was recorded) ----
    virtual bool translatePickedModel(float x, float y, float z) = 0;
    virtual bool rotatePickedModel(float x, float y, float z, float degrees) = 0;
    virtual bool platformPickedModel() = 0;
    virtual bool platformPickedModelInd() = 0;
    virtual bool centerPickedModel() = 0;
    virtual bool maximizePickedModel(bool uniform, float margin) = 0;
    // Zero and non-finite factors are refused.
    virtual bool scalePickedModel(float x, float y, float z) = 0;
    virtual bool resetPickedModelPosition() = 0;
    virtual bool resetPickedModelRotation() = 0;
    virtual bool resetPickedModelScale() = 0;

    // ---- Extruder (true when a model changed colour) ----
    virtual bool setPickedModelExtruder(const ExtruderType& extruder) = 0;
    virtual bool resetPickedModelExtruder() = 0;
    // Every model of the top level, in any render mode.
    virtual bool resetModelExtruder(const ExtruderType& extruder) = 0;

    // ---- Gizmo drags: press, moves, release ----
    // Move, rotate or scale shows that gizmo; the cut-plane mode shows the
    // cut plane and no gizmo; any other value shows neither.
    virtual void setDraggingMode(const DraggingMode& mode) = 0;
    virtual void setRotatingMode(const RotatingMode& mode) = 0;
    // DM_NONE also in the cut-plane mode.
    virtual DraggingMode getDraggingMode() = 0;
    virtual void beginDragPickedModel(int x, int y) = 0;
    // The drag begins at the first move away from the press point; with
    // `vertical` a move goes up and down instead of along the plate.
    virtual void dragPickedModel(int x, int y, bool vertical) = 0;
    // The three texts shown beside the gizmo; untouched without a gizmo.
    virtual void getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third) = 0;
    // Records the drag as one undo step, when it began.
    virtual void endDragPickedModel() = 0;

    // ---- Undo history of the scene's render mode ----
    virtual bool canUndo() = 0;
    virtual bool canRedo() = 0;
    // Refused in the print-file preview.
    virtual bool undo() = 0;
    virtual bool redo() = 0;

    // ---- The picked models ----
    virtual int getPickedModelCount() = 0;
    // Size of the picked models' box with their supports; the number of
    // picked models, or 0 (outputs untouched) outside model editing.
    virtual int getPickedModelSize(float& x, float& y, float& z) = 0;
    // Centre x and y and lowest z of that box; the same result.
    virtual int getPickedModelPosition(float& x, float& y, float& z) = 0;
    // The supports attached directly to the picked models.
    virtual int getPickedModelSupportCount() = 0;
};

} // namespace graph
