#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <QImage>

#include "AABB.h"
#include "GraphDefs.h"
#include "Matrix4.h"
#include "Mesh.h"
#include "Ray.h"
#include "Rect.h"
#include "RenderMesh.h"
#include "ScaffoldInfo.h"
#include "Triangle.h"
#include "Vector2.h"
#include "Vector3.h"
#include "VisualTriangle.h"

namespace graph {

class BaseFrame;
class Camera;
class CutPlane;
class Frustum;
class Light;
class ModelManipulation;
struct PickInfo;

// A point where a view ray meets a plane, and its distance from the ray's
// near point.
struct PointOnPlane {
    zqmesh::Vector3 point;
    float distance = 0.0f;
};

// The one 3D world of the application: the models on the build plate in
// bracket levels (always working on the last, the top level), the preview
// objects of the editing modes, the display settings it pushes into the
// models, the render mode, the dirty state and the counters that number
// models of equal name. One per process: Singleton<Scene>.
//
// Made on first use by whoever comes first, possibly with no OpenGL context
// current: the constructor makes no OpenGL call, and the support sphere's
// lists are built when it is first drawn. Drawing, views and conversions need
// `initialize` (camera, projection, build frame and light); before it they
// give defined answers (nothing drawn, no change, the origin, false) and say so.
//
// Window points are pixels with the origin at the bottom left of the view.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // ---- Life ----
    // Light, build frame, camera and projection for a build volume of `size`
    // (what exists already is kept; an existing frame is not resized).
    void initialize(const zqmesh::Vector3& size);
    // Camera, frame and light go; the top level is emptied.
    void destroy();
    // The frame (and the preview plate) take the size; the view is reset.
    void setFrameSize(const zqmesh::Vector3& size);
    // Each takes ownership and deletes what it held before.
    void setCamera(Camera* camera);
    void addFrame(BaseFrame* frame);
    void setLight(Light* light);
    Camera* camera() const { return m_camera.get(); }
    BaseFrame* baseFrame() const { return m_baseFrame.get(); }
    Frustum* frustum() const { return m_frustum.get(); }
    Light* light() const { return m_light.get(); }

    // ---- Print-file previews (owned; a preview set again replaces and deletes the old one) ----
    void addGcodeModel(GcodeModel* model);
    void addGcodeModel(SvgModel* model);
    bool clearGcodeModel();
    GcodeModel* gcodeModel() const { return m_gcodeModel; }
    SvgModel* svgModel() const { return m_svgModel; }

    // ---- Boxes and the build volume ----
    // Print-file preview: the previews' box. Otherwise the levels' models
    // (raised by their level heights) and, in support editing, the supports
    // standing on the plate.
    zqmesh::AABB getBoundingBox(bool withSupports, bool topLevelOnly, bool withoutLoose) const;
    // Within the plate, 0.0025 mm to spare.
    bool isPointInFrame(const zqmesh::Vector2& p) const;
    // Within the build volume: 0.0025 mm to spare at the sides, 0.005 mm at
    // the floor and at the build height.
    bool isAABBInFrame(const zqmesh::AABB& box) const;
    // With supports; for no models, whether the frame shows no fence.
    bool isModelInFrame(const ModelPtrs& models) const;
    bool isGcodeInFrame(GcodeModel* model) const;
    bool isGcodeInFrame(SvgModel* model) const;

    // ---- Drawing (the view's context current) ----
    // One frame; the redraw request is cleared.
    void render();
    void beginRender();
    void endRender();
    void initLight();
    // The level passes of the render mode.
    void renderScaffold(ModelRenderMode mode, const zqmesh::AABB& box);
    void renderScaffold(const ScaffoldInfo& level, float clipHeight, ModelRenderMode mode, const zqmesh::AABB& box,
                        float opacity, bool withHoles);
    // The picked facet, while its model is in the top level.
    void renderVisualTriangle();
    void renderUnsupportedMarks();
    void renderPreviewSupport();
    void renderPreviewHole();
    void renderPreviewScaffoldSupport();
    void renderPreviewScaffoldPlane();
    void renderGcodeModel();
    void renderFrame();
    // Loads the projection into OpenGL's projection matrix.
    void setFrustum();
    // Multiply the current matrix by the camera's view and by the scene rotation.
    void transformCamera();
    void transform();
    void renderScaffoldPlane() {}
    // Models alone, without supports, holes or bracket parts.
    void renderModel(ModelRenderMode mode, const zqmesh::AABB& box);
    void renderModel(const ModelPtrs& models, float height, float clipHeight, ModelRenderMode mode,
                     const zqmesh::AABB& box, float opacity);

    // ---- Views ----
    // Width and height of at least 1.
    void setViewPort(int x, int y, int width, int height);
    void updateFrustum();
    void getViewport(int* out) const;
    // View transform x projection, column-major.
    void getProjection(double* out) const;
    // The scene rotation.
    const zqmesh::Matrix4& getViewMatrix() const { return m_sceneRotation; }
    zqmesh::Matrix4 getCameraViewMatrix() const;
    // Camera view x scene rotation.
    zqmesh::Matrix4 modelViewMatrix() const;
    void setView(const ViewMode& view);
    void rotate(const zqmesh::Vector3& degrees, const zqmesh::Vector3& centre, const RotateSpace& space);
    zqmesh::Matrix4 makeScaleMatrix(const zqmesh::Vector3& factors, const zqmesh::Vector3& centre) const;
    // About the window centre, without limits.
    void scale(float factor);
    // About the window point, when canScale allows it.
    void mouseScale(float factor, float x, float y);
    // The frame would stay at least 10 pixels and at most 10000 views wide and high.
    bool canScale(float factor) const;
    float scaleFactor() const { return m_scaleFactor; }
    // The frame, with a tenth of its size around it.
    void scaleToFit();
    // The models, with a fifth of their size around them.
    void scaleToFit(const ModelPtrs& models);
    void scaleToFitWindow(int x1, int y1, int x2, int y2);
    void translate(float x1, float y1, float x2, float y2);
    void setProjectionMode(ProjectionMode mode);
    ProjectionMode projectionMode() const { return m_projectionMode; }

    // ---- Window and scene points ----
    // Window x, y and depth of a world point (camera view only).
    zqmesh::Vector3 worldToViewport(const zqmesh::Vector3& p) const;
    zqmesh::Vector3 viewportToWorld(int x, int y, float depth) const;
    // At the depth of the world origin.
    zqmesh::Vector3 viewportToWorld(int x, int y) const;
    zqmesh::Vector3 sceneToViewport(const zqmesh::Vector3& p) const;
    zqmesh::Vector3 viewportToScene(int x, int y, float depth) const;
    // The depth buffer at the window point.
    float getViewportDepth(int x, int y) const;
    // The drawn point under the window point; where nothing is drawn, the
    // plate's point, or the point at the scene origin's depth off the plate.
    zqmesh::Vector3 viewportToScene(int x, int y) const;
    // Where the view ray meets the plane z = height (the far point when it
    // does not cross the plate's plane); optionally clamped to the view box.
    PointOnPlane getPointOnXYPlane(const zqmesh::Vector2& point, float height, bool clampToFrame) const;
    // The point of the view ray whose ground position is nearest p.
    zqmesh::Vector3 getVertical3DPoint(int x, int y, const zqmesh::Vector3& p) const;
    zqmesh::Ray getSceneRay(const zqmesh::Vector2& point) const;

    // ---- Picking (window points; only the top level is edited, so only it is picked) ----
    // A point pick keeps the nearest hit, measured from the ray's origin in
    // the top level's coordinates; of equal distances the earlier candidate
    // stays. Hit points, normals and triangles are in the top level's
    // coordinates, except a loose support's, which stands unraised in the
    // scene. Without levels (or a view) nothing is found and info is left
    // as it was.
    // The top level's models, and the cut plane where it is drawn (model
    // editing, shown); the plane's picked flag is set only when it is the hit.
    // Hole editing picks whole models: the clip height hides nothing there.
    bool pointPickModel(PickInfo& info, const zqmesh::Vector2& point);
    // The top level's supports and the loose supports; the nested support
    // that was hit is named. Nothing while the support sphere is shown.
    bool pointPickSupport(PickInfo& info, const zqmesh::Vector2& point);
    bool pointPickHole(PickInfo& info, const zqmesh::Vector2& point);
    bool pointPickScaffoldSupport(PickInfo& info, const zqmesh::Vector2& point);
    // The build frame's side under the point: view becomes the preset view
    // looking at that side; untouched when no side is hit.
    bool pointPickFrame(ViewMode& view, const zqmesh::Vector2& point);
    // Every object of the kind whose window projection meets the rectangle
    // of corners a and b; out is cleared first, except when nothing can be
    // picked (no levels, no view, or for supports and holes the support
    // sphere shown), which leaves it untouched.
    bool rectanglePick(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b);
    bool rectanglePickSupport(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b);
    bool rectanglePickHole(std::vector<PickInfo>& out, const zqmesh::Vector2& a, const zqmesh::Vector2& b);

    // ---- Thumbnails (the view's context current) ----
    // A picture of every level from the front, top and left, the content
    // filling it at zoom 1 and centred. Drawn into a framebuffer object of
    // its own; the caller's framebuffer binding, viewport, matrices and
    // attributes are as before. A null image for a size below 1, without a
    // context or when no framebuffer object can be made; a cleared picture
    // when there is nothing to frame.
    QImage getModelImage(int width, int height, bool withSupports, bool withHoles, float zoom, bool transparent);
    // The model view of the picture: the content centred, turned and pushed
    // its diagonal away from the eye. Identity when there is nothing to show.
    zqmesh::Matrix4 getImageMatrix(bool withSupports) const;
    // The passes of the picture; bracket plates are not drawn.
    void renderModelForImage();
    void renderSupportForImage();
    void renderHoleForImage();
    void renderScaffoldSupports();

    // ---- Render mode and redraw request ----
    RenderMode renderMode() const { return m_renderMode; }
    // Nothing when the mode is the current one; otherwise a full redraw.
    void setRenderMode(const RenderMode& mode, bool perModeHistory);
    // Whether the undo history is kept per render mode.
    bool perModeHistory() const { return m_perModeHistory; }
    // Stores the request (supports count as models in model editing) and
    // returns what was stored.
    UpdateType needRerender(const UpdateType& what);
    UpdateType updateType() const { return m_updateType; }

    // ---- Dirty state ----
    // False also clears every model's flag.
    void setDirty(bool dirty);
    // The scene's own flag, or any model of any level.
    bool isDirty() const;

    // ---- Models ----
    // Into the top level (a level of height 0 is made when there is none).
    void addModel(const ModelPtr& model);
    void addModel(ScaffoldInfo& level, const ModelPtr& model);
    void removeModel(const ModelPtr& model);
    void removeModel(ScaffoldInfo& level, const ModelPtr& model);
    void clearModel();
    // The top level's models, or those of all levels bottom first.
    ModelPtrs getModel(bool topLevelOnly) const;
    const std::vector<ScaffoldInfo>& scaffolds() const { return m_levels; }
    // For the operations that take a level; keep the invariants of the
    // levels (use the scene's operations to change what they hold).
    std::vector<ScaffoldInfo>& scaffolds() { return m_levels; }
    float topScaffoldHeight() const;
    // Every model (with its supports) rests on its level: |min z| <= 0.005.
    bool isModelOnPlatform(const ModelPtrs& models) const;

    // ---- Display settings pushed into the models ----
    void showOutline(bool on);
    bool isOutlineShown() const { return m_outlineShown; }
    void showSteep(bool on);
    bool isSteepShown() const { return m_steepShown; }
    void setSteepAngle(float degrees);
    float steepAngle() const { return m_steepAngle; }
    // sin(90 degrees - steep angle): the overhang threshold of the models.
    float steepSinValue() const;
    void enableHighlight(bool on);
    void setHighlightType(HighlightType type);
    HighlightType highlightType() const { return m_highlightType; }
    void setGradualColorFlag(bool on) { m_gradualColor = on; }
    bool gradualColorFlag() const { return m_gradualColor; }
    void showVisualSlice(bool on);
    bool isVisualSliceShown() const { return m_visualSlice; }
    // Returns the previous value.
    bool setSupportSphere(bool on);
    bool supportSphereFlag() const { return m_supportSphere; }
    // The small sphere drawn for each support while the support sphere is
    // shown; its lists are made on the first call with a context current.
    const RenderMesh& supportSphere();

    // ---- Clip height of the support and hole editing views; FLOAT_MIN cuts nothing ----
    void setClipHeight(float height) { m_clipHeight = height; }
    float clipHeight() const { return m_clipHeight; }

    // ---- Support points left without a pillar, drawn in support editing ----
    // The marks of `models` become `marks` (which name only those models).
    void setUnsupportedMarks(const ModelPtrs& models, const UnsupportedMarks& marks);
    void clearUnsupportedMarks();
    const UnsupportedMarks& unsupportedMarks() const { return m_unsupportedMarks; }

    // ---- Preview objects ----
    void setPreviewSupport(const SupportPtr& support) { m_previewSupport = support; }
    const SupportPtr& previewSupport() const { return m_previewSupport; }
    void setPreviewHole(const HolePtr& hole) { m_previewHole = hole; }
    const HolePtr& previewHole() const { return m_previewHole; }

    // ---- Bracket levels ----
    // The plates and columns of all levels, bottom level first, each level's
    // plate before its columns.
    ModelPtrs getScaffoldModels() const;
    // A new level with info's height and plate, its models added as by
    // addModel and its columns; inserted before `index` when that names a
    // level, else on top.
    void addScaffold(const ScaffoldInfo& info, int index);
    void addScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column);
    // Onto the top level; a level of height 0 is made when there is none.
    void addScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column);
    // The level at `index`, or the top level for any other index (then an
    // empty level is made when none remains). What it held stops reporting
    // to the scene.
    ScaffoldInfo removeScaffold(int index);
    // The levels become the list; everything in them reports to this scene
    // and stands at its level's height.
    void resetScaffold(const std::vector<ScaffoldInfo>& levels);
    // Every model's supports cleared, then no level left.
    void clearScaffolds();
    // The nest under the support, depth first.
    void clearSupportChildren(const SupportPtr& support);
    std::shared_ptr<ScaffoldPlane> scaffoldPlane() const;
    // Replaces the top level's plate; returns the one held before (empty
    // without levels, when nothing changes).
    std::shared_ptr<ScaffoldPlane> setScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate);
    // The top level's columns; an empty list without levels.
    const std::vector<std::shared_ptr<ScaffoldSupport>>& scaffordSupports() const;
    void removeScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column);
    void removeScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column);
    void clearScaffoldSupport();
    // Shown in bracket editing; set and cleared by the scene manager.
    void setPreviewScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column) { m_previewColumn = column; }
    const std::shared_ptr<ScaffoldSupport>& previewScaffoldSupport() const { return m_previewColumn; }
    void setPreviewScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate) { m_previewPlate = plate; }
    const std::shared_ptr<ScaffoldPlane>& previewScaffoldPlane() const { return m_previewPlate; }

    // ---- Cut plane (the edit manager's; not owned) ----
    // The plane reports to this scene; a plane held before stops reporting.
    void setCutPlane(CutPlane* plane);
    CutPlane* cutPlane() const { return m_cutPlane; }

    // ---- Move, rotate and scale gizmo (the edit manager's; not owned) ----
    // It works on this scene and is drawn in model editing; null lets go of
    // the one held, which then has no scene.
    void setModelManipulation(ModelManipulation* manipulation);
    ModelManipulation* modelManipulation() const { return m_manipulation; }

    // ---- Picked facet ----
    void enableFacetHighligh(bool on) { m_facetHighlight = on; }
    bool isFacetHighlightEnabled() const { return m_facetHighlight; }
    void showPickedFacet(bool show);
    void setPickedFacet(const zqmesh::Triangle& triangle, const std::shared_ptr<MeshModel>& model);
    const VisualTriangle& pickedFacet() const { return m_pickedFacet; }

    // ---- Model names ----
    // Names the model and numbers it: sequence -1 asks for the next number of
    // the name, any other is used as given and never handed out again. An
    // empty name becomes "unnamed". Safe from the task and the GUI thread at once.
    void setModelFileInfo(const ModelPtr& model, std::string name, int sequence);
    // Enters the top level's models with their names and numbers.
    void initFileNameChecker();
    void clearFileNameChecker();

private:
    // A view needs the camera and the projection; without them one line says why.
    bool hasView(const char* what) const;
    bool project(const zqmesh::Vector3& p, const zqmesh::Matrix4& modelView, zqmesh::Vector3& out) const;
    zqmesh::Vector3 unproject(int x, int y, float depth, const zqmesh::Matrix4& modelView) const;
    // The build frame's corners in the window.
    zqmesh::Rect frameWindowRect() const;
    void passViewScale() const;
    // The pick ray carried into the top level's coordinates, and the view
    // matrix that draws them.
    zqmesh::Ray topLevelRay(const zqmesh::Ray& sceneRay) const;
    zqmesh::Matrix4 topLevelView() const;
    // The picture's content in normalised device coordinates.
    zqmesh::Rect imageFrameRect(const zqmesh::Matrix4& view, const double* projection, bool withSupports) const;

    // A model leaving the scene: out of the selection and the hover, no
    // longer reporting to the scene, display settings back to plain.
    void release(const ModelPtr& model);
    // Everything a level holds leaves the scene.
    void releaseLevel(const ScaffoldInfo& level);
    // Whether some level holds the model, plate or column.
    bool isInLevels(const ModelPtr& part) const;
    // Scene pointer and base height of everything in the level.
    void adoptLevel(ScaffoldInfo& level);
    void applyDisplaySettings(const ModelPtr& model) const;

    bool m_dirty = false;
    bool m_outlineShown = false;
    bool m_steepShown = false;
    bool m_gradualColor = false;
    bool m_visualSlice = false;
    bool m_supportSphere = false;
    float m_clipHeight = FLOAT_MIN;
    float m_steepAngle = 45.0f;
    RenderMode m_renderMode = RENDER_MODEL;
    HighlightType m_highlightType = HT_ALL;
    bool m_perModeHistory = true;
    SupportPtr m_previewSupport;
    UnsupportedMarks m_unsupportedMarks;
    bool m_facetHighlight = false;
    VisualTriangle m_pickedFacet;
    UpdateType m_updateType = UT_NONE;
    std::vector<ScaffoldInfo> m_levels;
    std::shared_ptr<zqmesh::Mesh> m_supportSphereMesh;
    RenderMesh m_supportSphereRender;
    std::shared_ptr<ScaffoldSupport> m_previewColumn;
    std::shared_ptr<ScaffoldPlane> m_previewPlate;
    HolePtr m_previewHole;
    CutPlane* m_cutPlane = nullptr;
    ModelManipulation* m_manipulation = nullptr;
    float m_scaleFactor = 1.0f;
    int m_viewport[4] = {0, 0, 800, 600};
    std::unique_ptr<Camera> m_camera;
    std::unique_ptr<Frustum> m_frustum;
    std::unique_ptr<BaseFrame> m_baseFrame;
    std::unique_ptr<Light> m_light;
    GcodeModel* m_gcodeModel = nullptr;
    SvgModel* m_svgModel = nullptr;
    ProjectionMode m_projectionMode = PROJ_PERSPECTIVE;
    zqmesh::Matrix4 m_sceneRotation = zqmesh::Matrix4::identity;
    std::mutex m_nameMutex;
    std::unordered_map<std::string, int> m_fileNameChecker;
};

} // namespace graph
