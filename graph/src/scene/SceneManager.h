#pragma once

#include <QImage>

#include "GraphDefs.h"
#include "ScaffoldPlane.h"

namespace graph {

// All scene work of the user interface: the life of the scene, the render
// mode (model, print-file preview, support, hole and bracket editing), drawing,
// camera and view, picking and the selection, the print-file previews, bounds
// and counts, the build-volume checks, display options and the preview
// bracket plate. Every instance works on the process-wide scene, selection,
// editing-mode cache, colour table, undo histories and shader programs, so any
// number may exist. Made by GraphFactory and never freed.
//
// Operations that draw or turn the view need `initialize` first; called
// before it they say so in one line and do nothing. Window points are pixels
// with the origin at the bottom left of the view. topLevelOnly selects the
// models of the top bracket level (the ones being edited), otherwise those of
// every level. GUI thread, with the view's OpenGL context (or one shared with
// it) current wherever something is drawn or compiled.
class SceneManager {
public:
    virtual ~SceneManager() = default;

    // Scene with a build volume of x by y by z, shader programs, default view.
    virtual void initialize(float x, float y, float z) = 0;
    virtual void destroy() = 0;
    // Always true.
    virtual bool setFrameSize(float x, float y, float z) = 0;
    // Leaving support, hole or bracket editing records what the stay changed
    // as undo steps of model editing; true when the mode changed.
    virtual bool setRenderMode(const RenderMode& mode, bool perModeHistory) = 0;
    virtual RenderMode getRenderMode() = 0;
    virtual void render() = 0;
    virtual void setViewport(int x, int y, int width, int height) = 0;
    virtual void setViewMode(const ViewMode& view) = 0;
    // A double click: the view turns to face the build-frame side hit at the
    // point; false when something else (or nothing) is there.
    virtual bool setViewMode(int x, int y) = 0;
    // Turns about the z, x and y axes through the picked models' centre (the
    // origin when none is picked).
    virtual void yaw(float angle) = 0;
    virtual void pitch(float angle) = 0;
    virtual void roll(float angle) = 0;
    // Pans by the mouse movement from (lastX, lastY) to (x, y).
    virtual void translate(float x, float y, float lastX, float lastY) = 0;
    virtual void scale(float factor) = 0;
    virtual void mouseScale(float x, float y, float factor) = 0;
    // Both: whether the scene asks for a redraw.
    virtual bool showOutline(bool show) = 0;
    virtual bool showOverhang(bool show) = 0;
    virtual void setPickMode(const PickMode& mode) = 0;

    // ---- Picking: hover true moves the hover object, false changes the selection ----
    // What the render mode edits; update tells what to redraw.
    virtual bool pointPick(UpdateType& update, int x, int y, bool hover) = 0;
    // The model-editing pick whatever the render mode.
    virtual bool pointPickModel(UpdateType& update, int x, int y, bool hover) = 0;
    virtual bool pointPickFrame(UpdateType& update, int x, int y) = 0;
    // Every model (model editing) or every support (support editing).
    virtual bool pickAll(UpdateType& update) = 0;
    virtual bool rectanglePick(UpdateType& update, int x0, int y0, int x1, int y1) = 0;
    virtual void clearPickedModels() = 0;
    virtual void clearPickedSupports() = 0;
    virtual void clearPickedHoles() = 0;
    virtual bool clearFramePickedStatus() = 0;
    // True when there was a hover object to clear.
    virtual bool clearHighlightStatus() = 0;
    virtual ModelPtrs getPickedModel() = 0;

    // ---- Print-file previews (the scene owns the model handed over) ----
    virtual void addGcodeModel(const GcodeId& id) = 0;
    // 0 when the scene holds a G-code preview, else 1.
    virtual int getGcodeModelType() = 0;
    virtual void clearGcodeModel() = 0;

    // ---- Bounds, counts and the build volume ----
    virtual bool hasSlcModel() = 0;
    virtual int getModelCount(bool topLevelOnly) = 0;
    // The number of models; an empty scene leaves the invalid box (minimum
    // the largest float, maximum the lowest).
    virtual int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ,
                                bool withSupports, bool topLevelOnly) = 0;
    virtual void getModelAABB(const ModelPtrs& models, float& minX, float& minY, float& minZ, float& maxX,
                              float& maxY, float& maxZ, bool withSupports) = 0;
    // True when the scene has models.
    virtual bool getModelImage(QImage& image, int width, int height, bool withSupports, float zoomOffset,
                               bool transparent, bool withHoles) = 0;
    // Inside the build volume; atCentre: the box's centre within 0.5 of the
    // plate's centre in x and y.
    virtual bool isModelInFrame(bool& atCentre) = 0;
    virtual bool isModelInFrame(bool& atCentre, const ModelPtrs& models) = 0;
    virtual bool isGcodeInFrame(bool& atCentre, const GcodeId& id) = 0;
    // The scene's own preview; atCentre is not written.
    virtual bool isGcodeInFrame(bool& atCentre) = 0;
    virtual bool isModelOnPlatform() = 0;
    virtual bool isModelOnPlatform(const ModelPtrs& models) = 0;

    // ---- Display options ----
    virtual void enableFacetHighlight(bool enable) = 0;
    // The mesh-model triangle under the point, in model editing.
    virtual bool highlightPickedFacet(float x, float y) = 0;
    // FLOAT_MIN switches clipping off.
    virtual void setClipPlane(float height) = 0;
    virtual void setModelGradualColorFlag(bool enable) = 0;
    virtual void setModelCurrentHeightColor(float height, float red, float green, float blue) = 0;

    // ---- Supports, holes and bracket levels ----
    // The models' supports plus those standing on the plate.
    virtual int getSupportCount(bool topLevelOnly) = 0;
    virtual int getModelSupportCount(const ModelPtrs& models) = 0;
    // 1 when the scene has no levels.
    virtual int getScaffoldCount() = 0;
    // Creates or moves the preview plate; param's first value is the height
    // of the level it lies on. Always 0.
    virtual int updatePreviewScaffoldPlane(const ScaffoldPlaneParam& param) = 0;
    // -1 without a preview plate.
    virtual int getPreviewScaffoldPlaneParam(ScaffoldPlaneParam& param) = 0;
    virtual bool isCurrentScaffoldReady() = 0;
    virtual bool isScaffoldValid() = 0;
    virtual float steepAngle() = 0;
    virtual void setSteepAngle(float angle) = 0;
    virtual ProjectionMode projectionMode() = 0;
    virtual bool setProjectionMode(ProjectionMode mode) = 0;
    virtual void setHighlightType(HighlightType type) = 0;
    virtual void showVisualSlice(bool show) = 0;
    virtual bool isVisualSliceShown() = 0;
    virtual void clearVisualSlice() = 0;
    virtual bool isSupportSphere() = 0;
    virtual void showSupportSphere(bool show) = 0;
    // Support points left without a pillar, drawn in support editing until
    // it ends: the marks of `models` become `marks` (an empty list clears
    // them).
    virtual void setUnsupportedMarks(const ModelPtrs& models, const UnsupportedMarks& marks) = 0;
    virtual void clearUnsupportedMarks() = 0;
    virtual UnsupportedMarks getUnsupportedMarks() = 0;
    virtual int getHoleCount(bool topLevelOnly) = 0;
    // 0 without supports.
    virtual float getSupportMaxTipSize() = 0;
    // Pick mode 1 (a click toggles), which stays, and the model added.
    virtual void toggleModel(ModelPtr model) = 0;
    virtual void showPickedFacet(bool show) = 0;
};

} // namespace graph
