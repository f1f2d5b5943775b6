#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "GraphDefs.h"
#include "Mesh.h"
#include "RenderMesh.h"
#include "ScaffoldInfo.h"
#include "Triangle.h"
#include "VisualTriangle.h"

namespace graph {

class CutPlane;

// The one 3D world of the application: the models on the build plate in
// bracket levels (always working on the last, the top level), the preview
// objects of the editing modes, the display settings it pushes into the
// models, the render mode, the dirty state and the counters that number
// models of equal name. One per process: Singleton<Scene>.
//
// Made on first use by whoever comes first, possibly with no OpenGL context
// current: the constructor makes no OpenGL call, and the support sphere's
// lists are built when it is first drawn.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() = default;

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
    std::mutex m_nameMutex;
    std::unordered_map<std::string, int> m_fileNameChecker;
};

} // namespace graph
