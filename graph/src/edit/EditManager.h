#pragma once

#include <QString>

#include <cstdint>

#include "GraphDefs.h"
#include "HoleStructure.h"
#include "ModelLayout.h"
#include "ModelManipulation.h"
#include "SupportRecords.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"

namespace graph {

// The axis a cut plane is put across the picked models on.
enum CutPlaneType : int32_t {
    CPT_AXIS_X = 1,
    CPT_AXIS_Y = 2,
    CPT_AXIS_Z = 3,
};

// What the picked supports have, as answered by getPickedSupportParam.
enum PickedSupportMask : unsigned int {
    PSM_PICKED = 1,   // a support is picked
    PSM_TIP = 2,      // one rests on a model with a tip at its top or its foot
    PSM_TIP_BALL = 4, // one has a tip ending in a ball
    PSM_BASE = 8,     // one stands on the platform on a base
};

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

    // ---- Automatic supports ----
    // Task thread: slices the top-level models for support editing and keeps
    // their list in the edit cache. Always 0.
    virtual int prepareForSupport(const support::SupportParam& param, support::ProgressCallback callback,
                                  void* context) = 0;
    // Task thread: supports for the models of the last preparation, lifted to
    // the raise height for pillars. The new supports name their parent but
    // nothing in the scene changes. 0 when done; 1 outside support editing,
    // for an empty list or none of its models prepared; 2 out of memory; 3
    // another failure; else the generator's own result. `unsupported`, when
    // given, gets the support points of the models that were left without a
    // pillar.
    virtual int generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                                support::ProgressCallback callback, void* context) = 0;
    virtual int generateSupport(SupportPtrs& out, const ModelPtrs& models, const support::SupportParam& param,
                                support::ProgressCallback callback, void* context,
                                UnsupportedMarks* unsupported = nullptr) = 0;
    virtual int generateSupportPicked(SupportPtrs& out, const support::SupportParam& param,
                                      support::ProgressCallback callback, void* context) = 0;
    virtual void enableSupportPreview() = 0;
    virtual void disableSupportPreview() = 0;
    virtual void resetPreviewedSupport() = 0;

    // ---- Supports added by hand (support editing; window points) ----
    // Hover: the preview of what a click would add and the height band at
    // the point under the cursor. False when asked for neither.
    virtual bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                                     bool preview) = 0;
    // A support between two points: press, moves, release. The press picks
    // a model, a support or the platform; the moves show the support, in the
    // error colour where it cannot be added; the release adds it when it
    // leans less than 45 degrees and hangs from a support or a downward face.
    // Begin and drag are false outside support editing or without models.
    virtual bool beginAddSupport(int x, int y) = 0;
    virtual bool dragPreviewSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool endAddSupport(int x, int y, const support::SupportParam& param) = 0;
    // A support standing on the platform, drawn up from a free spot: begin
    // is false over a model or a support, end is true when one was added.
    virtual bool beginAddVerticalSupport(int x, int y) = 0;
    virtual bool dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool endAddVerticalSupport(int x, int y, const support::SupportParam& param) = 0;
    // GUI thread: records a generated result, with the lift of its models,
    // as one undo step. Always true.
    virtual bool addSupport(const SupportPtrs& supports) = 0;
    // One click: a support grown from the face under the cursor (faces that
    // point down or sideways), as one undo step; with `preview` only shown.
    // Always true.
    virtual bool addSupport(int x, int y, const support::SupportParam& param, bool preview) = 0;

    // ---- Support removal and the picked supports (support editing) ----
    // The support under the cursor, unless a model, the cut plane or a drain
    // hole lies nearer; a pillar takes the cross links resting on it along.
    // False outside support editing or without models, else true.
    virtual bool removeSupport(int x, int y) = 0;
    virtual unsigned int getPickedSupportCount() = 0;
    // New shape for the picked supports: a float field below -0.001 and a
    // tip kind of 0 keep each support's own value. One undo step when
    // something changes. False outside support editing or with none picked.
    virtual bool updatePickedSupport(const support::SupportStructureParam& param) = 0;
    // The shape the picked supports share, -1 (tip kind 0) where they differ,
    // and what they have (PickedSupportMask bits). False with none picked:
    // mask 0, every field -1, tip kind 0 and tip angle -20.
    virtual bool getPickedSupportParam(unsigned int& mask, support::SupportStructureParam& out) = 0;
    // The support type of the editing stay; outside it, the one committed
    // to the scene.
    virtual support::SupportType getCurrentSupportType() = 0;
    virtual bool hasSupportPicked() = 0;
    // The picked supports, those on models with the cross links resting on
    // them and those standing on the platform, as one undo step. False with
    // none picked.
    virtual bool removePickedSupport() = 0;
    // Every support of the picked models and every support on the platform.
    // False with no model picked.
    virtual bool removePickedModelSupport(bool undoable) = 0;
    // Every support of the models (an empty list: of the top level's models)
    // and every support on the platform; without undo, nothing is recorded.
    // False when there is no model to treat.
    virtual bool removeModelSupport(const ModelPtrs& models, bool undoable) = 0;

    // ---- Whole models: orientation, arrangement, levelling, mirroring ----
    // Turns the face under the cursor down onto the plate. False when nothing
    // turned: no model under the cursor, only the cut plane, a model that is
    // not a mesh, or a model with supports (then `hasSupport` is set).
    virtual bool orientModel(float x, float y, bool& hasSupport) = 0;
    // Arranges every model of the top level; false when there is none.
    virtual bool layoutModels(float spacing, LayoutType type) = 0;
    // Forgets every undo and redo step of the active history.
    virtual void clearCommandStack() = 0;

    // ---- The cut plane (not part of the undo history) ----
    // Through the line drawn on the screen and the view direction, in model
    // editing only; true when the plane was placed.
    virtual bool addCutPlane(float x1, float y1, float x2, float y2) = 0;
    // Across the picked models' centre; false for an unknown type.
    virtual bool addCutPlane(CutPlaneType type) = 0;
    virtual bool removeCutPlane() = 0;
    // The normal and the distance n.p of the plane's points, when the plane
    // is shown; the outputs stay untouched otherwise.
    virtual bool getCutPlaneInfo(float& nx, float& ny, float& nz, float& distance) = 0;
    virtual bool setCutPlaneDistance(float distance) = 0;
    // Cuts each model by the plane into two closed halves (task thread).
    // `newModels` receives two halves per cut model, the normal's side first,
    // `cutModels` the models cut; models the plane misses and models that are
    // not meshes are in neither. The halves move apart unless `keepPlace`.
    // 0 when done (an empty list changes neither output); on a failure the
    // outputs are untouched: 2 out of memory, 3 another failure, 1 unknown.
    virtual int cutModel(ModelPtrs& newModels, ModelPtrs& cutModels, const ModelPtrs& models, bool keepPlace,
                         void (*callback)(int, void*), void* user) = 0;
    // The plane follows the mouse at the depth of the picked models' centre.
    // Begin returns whether the plane is the picked object.
    virtual bool beginDragCutPlane(float x, float y) = 0;
    virtual bool dragCutPlane(float x, float y) = 0;
    virtual bool endDragCutPlane() = 0;
    // Turns the model onto the resting plane found when it was loaded: 0, or
    // -1 for a model that is not a mesh or has no such plane.
    virtual int levelModel(const ModelPtr& model) = 0;
    // Moves the models together to a free place of the plate: 0, or -1 when
    // the list is empty or they already stand there.
    virtual int layoutModel(const ModelPtrs& models) = 0;
    // 0, or -1 with no model picked.
    virtual int mirrorPickedModel(AxisType axis) = 0;

    // ---- Bracket levels (0 when done) ----
    // Adds a level with a plate above the top level, as addScaffoldPlane.
    virtual int addScaffold(const ScaffoldPlaneParam& param) = 0;
    // Removes the top level with everything on it; any index but one of a
    // level between the build plate and the top is taken as the top. -1 for
    // such an index and for the build plate alone, which is no bracket level;
    // 0 without a command for an empty top level.
    virtual int removeScaffold(int index) = 0;
    // Copies level `index` (the top level for an index that names no bracket
    // level) with its models and columns, on top, the preview plate's gap
    // higher. -1 without a preview plate; 2 out of memory, 3 another failure,
    // 1 unknown, the scene unchanged.
    virtual int duplicateScaffold(int index) = 0;
    // A new top level the plate's gap plus thickness above the top level.
    virtual int addScaffoldPlane(const ScaffoldPlaneParam& param) = 0;
    // -1 when the top level has no plate.
    virtual int removeScaffoldPlane() = 0;
    virtual int updateScaffoldPlane(const ScaffoldPlaneParam& param) = 0;
    // A column under the cursor on the top level's floor: the preview column
    // shown there, or a new column recorded. Nothing outside the plate.
    virtual int addScaffoldSupport(int x, int y, const ScaffoldSupportParam& param, bool preview) = 0;
    // -1 when no column is under the cursor.
    virtual int removeScaffoldSupport(int x, int y) = 0;
    virtual int clearScaffoldSupport() = 0;

    // ---- Drain holes (hole editing; 0 when done, -1 refused) ----
    // A hole where the cursor meets a mesh model, its axis chosen by the
    // direction of `param`; with `preview` it only becomes the shown preview,
    // which a confirmation at the same point then places. 0 also when the
    // face allows no hole of that direction (the preview is then gone); -1
    // for a miss when no preview was shown.
    virtual int addHole(int x, int y, const HoleParam& param, bool preview) = 0;
    // The hole under the cursor, unless a model or support is in front of it.
    virtual int removeHole(int x, int y) = 0;
    virtual int removePickedHoles() = 0;
    // -1 when the models have no hole. Without `undoable` the holes go at
    // once, outside the undo history.
    virtual int removeModelHoles(const ModelPtrs& models, bool undoable) = 0;
    // -1 also when no picked hole would change.
    virtual int updatePickedHole(const HoleParam& param) = 0;
    // The first picked hole's parameters, with -1 for each size the picked
    // holes differ in.
    virtual int getPickedHoleParam(HoleParam& param) = 0;
    virtual bool hasHolePicked() = 0;
    virtual void resetPreviewHole() = 0;
    virtual int getPickedModelHoleCount() = 0;
    // Task thread: each mesh model with its inner surface at the shell
    // thickness, as one new model; other models are passed on as they are.
    // One entry of `out` per model. 0 when done; 1 when some model allowed no
    // cavity (that entry is the model itself); on a failure 2 out of memory,
    // 3 another failure, 1 unknown.
    virtual int extractShellModel(const ModelPtrs& models, ModelPtrs& out, const support::SimpleHollowParam& param,
                                  void (*callback)(int, void*), void* user) = 0;
    // Task thread: one list per model, the drilled model first, then the
    // drilled-out parts; a model without holes, or that is no mesh, is its
    // own list. 0 when done; 3 when a boolean operation fails (always without
    // the boolean module), the lists made until then kept; 2 out of memory,
    // 1 unknown.
    virtual int splitModelHoles(const ModelPtrs& models, std::vector<ModelPtrs>& out, void (*callback)(int, void*),
                                void* user) = 0;
    // GUI thread: the lists of a subtraction replace their models, the parts
    // placed beside their drilled model; two undo steps.
    virtual void replaceSplitedHoleModels(const ModelPtrs& models, std::vector<ModelPtrs>& lists) = 0;
    virtual int getPickedSlcModelCount() = 0;
};

} // namespace graph
