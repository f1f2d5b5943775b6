/*
 * Holds the scene: a list of bracket levels in m_levels, each a ScaffoldInfo, whose last entry is
 * the top level that adding, removing and the outline and steep switches work on. It also holds
 * the owned print-file previews, light, build frame, camera and projection. A model joining a
 * level gets the scene's display settings, a link back to the scene and the level height as its
 * base height; release undoes the link, selection and hover when it leaves. render draws with
 * fixed-function OpenGL between beginRender and endRender, picking what to draw by render mode,
 * and afterwards resets the pending update type. The view part keeps a scene rotation on top of
 * the camera's view matrix and maps window points to scene points through gluProject and
 * gluUnProject; until initialize runs, the view queries log and return neutral values.
 */
#include "Scene.h"

#include <QOpenGLContext>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BaseFrame.h"
#include "Camera.h"
#include "ColorManager.h"
#include "CutPlane.h"
#include "DataCache.h"
#include "Frustum.h"
#include "GcodeModel.h"
#include "GlMaterial.h"
#include "GlScope.h"
#include "GraphSingleton.h"
#include "HoleStructure.h"
#include "Light.h"
#include "Maths.h"
#include "MeshModel.h"
#include "Model.h"
#include "ModelManipulation.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "Support.h"
#include "ShaderManager.h"
#include "Simple3DObject.h"
#include "SlcModel.h"
#include "SvgModel.h"

namespace graph {

// Starts with one empty level at height zero, so a top level exists from the start. The sphere
// mesh is built now but reaches its render object only in supportSphere, once a GL context is
// current.
Scene::Scene() : m_levels(1), m_supportSphereMesh(zqmesh::Simple3DObject::makeSphere(0.4f, 16, 16))
{
    m_pickedFacet.hide();
}

// ---- Render mode and redraw request ----

Scene::~Scene()
{
    // destroy releases only the top level's models and resets camera, frame and light; the
    // previews are deleted after it by clearGcodeModel.
    destroy();
    clearGcodeModel();
}

void Scene::setRenderMode(const RenderMode& mode, bool perModeHistory)
{
    // Setting the current mode again changes nothing, not even the history flag, and asks no
    // redraw.
    if (mode == m_renderMode)
        return;
    // The marks tell of one support editing session: the models may move
    // once it ends.
    if (m_renderMode == RENDER_SUPPORT)
        m_unsupportedMarks.clear();
    m_renderMode = mode;
    m_perModeHistory = perModeHistory;
    // The print-file preview raises no fences.
    if (m_baseFrame)
        m_baseFrame->enableFenceCheck(mode != RENDER_PREVIEW);
    // Any real switch asks for a full redraw.
    m_updateType = UT_ALL;
}

UpdateType Scene::needRerender(const UpdateType& what)
{
    // In model mode a support-only request is widened to UT_MODEL. Any other request is stored as
    // given and replaces the pending one instead of merging with it; render sets it back to
    // UT_NONE.
    m_updateType = (what == UT_SUPPORT && m_renderMode == RENDER_MODEL) ? UT_MODEL : what;
    return m_updateType;
}

// ---- Dirty state ----

void Scene::setDirty(bool dirty)
{
    // Clearing also clears each model's own flag on every level, so isDirty turns false. Setting
    // it true touches no model.
    m_dirty = dirty;
    if (!dirty)
        for (const ScaffoldInfo& level : m_levels)
            for (const ModelPtr& model : level.models) model->clearDirtyFlag();
}

bool Scene::isDirty() const
{
    // True when the scene flag is set or any model on any level reports dirty.
    if (m_dirty)
        return true;
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models)
            if (model->isDirty())
                return true;
    return false;
}

// ---- Models ----

void Scene::applyDisplaySettings(const ModelPtr& model) const
{
    // Only mesh models take these settings, and other kinds pass through unchanged. The steep sine
    // is recomputed from the current angle.
    if (auto mesh = PublicFunc::modelToMeshModel(model)) {
        mesh->setDisplayMode(m_outlineShown ? DISPLAY_OUTLINE : DISPLAY_NORMAL);
        mesh->showSteep(m_steepShown);
        mesh->setSteepSinValue(steepSinValue());
    }
}

void Scene::addModel(const ModelPtr& model)
{
    if (!model)
        return;
    // After clearScaffolds no level exists, so adding a model then creates a fresh level at height
    // zero.
    if (m_levels.empty())
        m_levels.emplace_back();
    addModel(m_levels.back(), model);
}

void Scene::addModel(ScaffoldInfo& level, const ModelPtr& model)
{
    if (!model)
        return;
    // Settings, scene link and base height are applied before the model joins the list. Duplicates
    // are not checked, so adding the same model twice lists it twice.
    applyDisplaySettings(model);
    model->setScene(this);
    model->setBaseHeight(level.height);
    level.models.push_back(model);
    m_dirty = true;
}

void Scene::release(const ModelPtr& model)
{
    // The model leaves the selection, and the hover is cleared if it points at it, so neither
    // keeps a departed model.
    PickContainer* picks = Singleton<PickContainer>::instance();
    picks->removeModel(model);
    if (picks->hoverObject() == model)
        picks->setHoverObject(nullptr);
    // Every kind of model stops reporting to the scene it left.
    model->setScene(nullptr);
    // Mesh models go back to normal display with steep shading off, so a model reused elsewhere
    // keeps no outline or steep state from this scene.
    if (auto mesh = PublicFunc::modelToMeshModel(model)) {
        mesh->setDisplayMode(DISPLAY_NORMAL);
        mesh->showSteep(false);
    }
}

void Scene::removeModel(const ModelPtr& model)
{
    // Only the top level is searched, so a model on a lower level stays in place.
    if (!model || m_levels.empty())
        return;
    removeModel(m_levels.back(), model);
}

void Scene::removeModel(ScaffoldInfo& level, const ModelPtr& model)
{
    // Only the first match is removed. A model not in the level is ignored without setting the
    // dirty flag.
    auto it = std::find(level.models.begin(), level.models.end(), model);
    if (it == level.models.end())
        return;
    release(model);
    if (m_pickedFacet.model() == model)
        m_pickedFacet.hide();
    level.models.erase(it);
    m_dirty = true;
}

void Scene::clearModel()
{
    // An empty top level returns early and leaves the dirty flag as it was.
    if (m_levels.empty() || m_levels.back().models.empty())
        return;
    for (const ModelPtr& model : m_levels.back().models) release(model);
    m_levels.back().models.clear();
    m_pickedFacet.hide();
    m_dirty = true;
}

ModelPtrs Scene::getModel(bool topLevelOnly) const
{
    if (m_levels.empty())
        return ModelPtrs();
    // topLevelOnly gives a copy of the last level's list. Otherwise the levels are joined in list
    // order, e.g. levels holding {A} and {B, C} give {A, B, C}.
    if (topLevelOnly)
        return m_levels.back().models;
    ModelPtrs all;
    for (const ScaffoldInfo& level : m_levels) all.insert(all.end(), level.models.begin(), level.models.end());
    return all;
}

float Scene::topScaffoldHeight() const
{
    // Zero when no level exists.
    return m_levels.empty() ? 0.0f : m_levels.back().height;
}

bool Scene::isModelOnPlatform(const ModelPtrs& models) const
{
    // Each model's box must start within 0.005 of zero in z, either side. An empty list counts as
    // on the platform.
    for (const ModelPtr& model : models)
        if (std::fabs(model->allAABB().min.z) > 0.005f)
            return false;
    return true;
}

// ---- Display settings ----

void Scene::showOutline(bool on)
{
    // With no level the flag is not stored either. Only top-level mesh models switch now; models
    // added later take the stored flag through applyDisplaySettings.
    if (m_levels.empty())
        return;
    m_outlineShown = on;
    for (const ModelPtr& model : m_levels.back().models)
        if (auto mesh = PublicFunc::modelToMeshModel(model))
            mesh->setDisplayMode(on ? DISPLAY_OUTLINE : DISPLAY_NORMAL);
}

void Scene::showSteep(bool on)
{
    if (m_levels.empty())
        return;
    m_steepShown = on;
    for (const ModelPtr& model : m_levels.back().models)
        if (auto mesh = PublicFunc::modelToMeshModel(model))
            mesh->showSteep(on);
}

// The angle reaches mesh models on every level, unlike the outline and steep switches, which touch
// only the top.
void Scene::setSteepAngle(float degrees)
{
    m_steepAngle = degrees;
    const float value = steepSinValue();
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models)
            if (auto mesh = PublicFunc::modelToMeshModel(model))
                mesh->setSteepSinValue(value);
}

float Scene::steepSinValue() const
{
    // Sine of the angle's complement in radians, which equals its cosine: 60 degrees gives sin 30°
    // = 0.5, 0 gives 1 and 90 gives 0.
    return std::sin((90.0f - m_steepAngle) * 0.017453292f);
}

void Scene::enableHighlight(bool on)
{
    // Applied on all levels, with no redraw asked, unlike setHighlightType.
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models) model->enableHighlight(on);
}

void Scene::setHighlightType(HighlightType type)
{
    m_highlightType = type;
    needRerender(UT_ALL);
}

void Scene::showVisualSlice(bool on)
{
    m_visualSlice = on;
    needRerender(UT_ALL);
}

bool Scene::setSupportSphere(bool on)
{
    // Returns the previous value, and a redraw is asked only on a real change.
    const bool previous = m_supportSphere;
    if (on != previous) {
        m_supportSphere = on;
        needRerender(UT_ALL);
    }
    return previous;
}

void Scene::setUnsupportedMarks(const ModelPtrs& models, const UnsupportedMarks& marks)
{
    // Marks of the given models are dropped and the new list appended; marks of other models stay.
    // For example, updating A after A and B were marked keeps B's marks and swaps A's.
    m_unsupportedMarks.erase(std::remove_if(m_unsupportedMarks.begin(), m_unsupportedMarks.end(),
                                            [&](const UnsupportedMark& m) {
                                                return std::find(models.begin(), models.end(), m.model) !=
                                                       models.end();
                                            }),
                             m_unsupportedMarks.end());
    m_unsupportedMarks.insert(m_unsupportedMarks.end(), marks.begin(), marks.end());
    needRerender(UT_ALL);
}

void Scene::clearUnsupportedMarks()
{
    // An empty list returns without asking a redraw.
    if (m_unsupportedMarks.empty())
        return;
    m_unsupportedMarks.clear();
    needRerender(UT_ALL);
}

const RenderMesh& Scene::supportSphere()
{
    // The mesh goes to the render object on the first call made with a current GL context. Until
    // then the returned object has no mesh.
    if (!m_supportSphereRender.mesh() && QOpenGLContext::currentContext())
        m_supportSphereRender.setMesh(m_supportSphereMesh);
    return m_supportSphereRender;
}

// ---- Bracket levels ----

ModelPtrs Scene::getScaffoldModels() const
{
    // Gathers each level's plate, when present, and its columns, in level order. Models and their
    // supports are not included.
    ModelPtrs parts;
    for (const ScaffoldInfo& level : m_levels) {
        if (level.plane)
            parts.push_back(level.plane);
        parts.insert(parts.end(), level.supports.begin(), level.supports.end());
    }
    return parts;
}

// Sets the scene link and base height on everything in the level. Display settings go to its
// models only, as plates and columns are not given them.
void Scene::adoptLevel(ScaffoldInfo& level)
{
    if (level.plane) {
        level.plane->setScene(this);
        level.plane->setBaseHeight(level.height);
    }
    for (const auto& column : level.supports) {
        column->setScene(this);
        column->setBaseHeight(level.height);
    }
    for (const ModelPtr& model : level.models) {
        applyDisplaySettings(model);
        model->setScene(this);
        model->setBaseHeight(level.height);
    }
}

// Searches every level's plate, models and columns. resetScaffold uses it to tell which old parts
// stay.
bool Scene::isInLevels(const ModelPtr& part) const
{
    for (const ScaffoldInfo& level : m_levels) {
        if (level.plane == part || std::find(level.models.begin(), level.models.end(), part) != level.models.end() ||
            std::find(level.supports.begin(), level.supports.end(), part) != level.supports.end())
            return true;
    }
    return false;
}

// Releases the level's parts without removing them from any list; the caller decides where the
// level goes.
void Scene::releaseLevel(const ScaffoldInfo& level)
{
    for (const ModelPtr& model : level.models) {
        release(model);
        if (m_pickedFacet.model() == model)
            m_pickedFacet.hide();
    }
    if (level.plane)
        release(level.plane);
    for (const auto& column : level.supports) release(column);
}

void Scene::addScaffold(const ScaffoldInfo& info, int index)
{
    // A new level is built rather than the given one stored, so its models get display settings
    // and null models and columns are skipped.
    ScaffoldInfo level;
    level.height = info.height;
    level.plane = info.plane;
    if (level.plane) {
        level.plane->setScene(this);
        level.plane->setBaseHeight(level.height);
    }
    for (const ModelPtr& model : info.models) addModel(level, model);
    for (const auto& column : info.supports) addScaffoldSupport(level, column);
    // An index in range inserts before that level; a negative or too-large one appends, making the
    // new level the top. With three levels, index 1 puts it second, while 3 or -1 puts it last.
    if (index >= 0 && index < static_cast<int>(m_levels.size()))
        m_levels.insert(m_levels.begin() + index, std::move(level));
    else
        m_levels.push_back(std::move(level));
    m_dirty = true;
}

void Scene::addScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column)
{
    if (!column)
        return;
    level.supports.push_back(column);
    column->setScene(this);
    column->setBaseHeight(level.height);
    m_dirty = true;
}

void Scene::addScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column)
{
    if (m_levels.empty())
        m_levels.emplace_back();
    addScaffoldSupport(m_levels.back(), column);
}

ScaffoldInfo Scene::removeScaffold(int index)
{
    ScaffoldInfo removed;
    // A valid index removes that level. Any other index removes the top one, and only this
    // fallback puts back an empty level at height zero when the last one goes.
    if (index >= 0 && index < static_cast<int>(m_levels.size())) {
        removed = m_levels[static_cast<size_t>(index)];
        m_levels.erase(m_levels.begin() + index);
    } else if (!m_levels.empty()) {
        removed = m_levels.back();
        m_levels.pop_back();
        if (m_levels.empty())
            m_levels.emplace_back();
    }
    // The returned copy still shares its models and can be handed back to addScaffold. With no
    // level at all, an empty info is released and returned.
    releaseLevel(removed);
    m_dirty = true;
    return removed;
}

void Scene::resetScaffold(const std::vector<ScaffoldInfo>& levels)
{
    // Passing the scene's own list skips the swap and only adopts every part again.
    if (&levels != &m_levels) {
        // What is not in the new levels leaves the scene.
        const std::vector<ScaffoldInfo> old = m_levels;
        m_levels = levels;
        for (const ScaffoldInfo& level : old) {
            ScaffoldInfo leaving;
            for (const ModelPtr& model : level.models)
                if (!isInLevels(model))
                    leaving.models.push_back(model);
            if (level.plane && !isInLevels(level.plane))
                leaving.plane = level.plane;
            for (const auto& column : level.supports)
                if (!isInLevels(column))
                    leaving.supports.push_back(column);
            releaseLevel(leaving);
        }
    }
    // Every part of the new levels, including those that stayed, gets scene link, base height and
    // display settings again.
    for (ScaffoldInfo& level : m_levels) adoptLevel(level);
    m_dirty = true;
}

void Scene::clearScaffolds()
{
    // Each model's support trees are cut child-first before the levels go.
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models) {
            const SupportPtrs supports = model->supports();
            for (const SupportPtr& s : supports) clearSupportChildren(s);
            model->clearSupport();
        }
    // The explicit clear makes the empty state certain, so m_levels ends with no level, unlike
    // removeScaffold, and the dirty flag is not set.
    const std::vector<ScaffoldInfo> old = std::move(m_levels);
    m_levels.clear();
    for (const ScaffoldInfo& level : old) releaseLevel(level);
}

void Scene::clearSupportChildren(const SupportPtr& support)
{
    // Depth-first: a child's own children are cleared before the child is detached. The loop runs
    // over a copy of the child list.
    if (!support)
        return;
    const SupportPtrs children = support->children();
    for (const SupportPtr& child : children) clearSupportChildren(child);
    support->clearChildren();
}

std::shared_ptr<ScaffoldPlane> Scene::scaffoldPlane() const
{
    // The top level's plate, or null with no level.
    return m_levels.empty() ? nullptr : m_levels.back().plane;
}

std::shared_ptr<ScaffoldPlane> Scene::setScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate)
{
    // With no level nothing is stored and null is returned.
    if (m_levels.empty())
        return nullptr;
    ScaffoldInfo& top = m_levels.back();
    std::shared_ptr<ScaffoldPlane> previous = top.plane;
    top.plane = plate;
    // The old plate is released only when a different one replaces it. Setting the same plate
    // again just refreshes its link and height, and the previous plate is returned either way.
    if (previous && previous != plate)
        release(previous);
    if (plate) {
        plate->setScene(this);
        plate->setBaseHeight(top.height);
    }
    m_dirty = true;
    return previous;
}

const std::vector<std::shared_ptr<ScaffoldSupport>>& Scene::scaffordSupports() const
{
    // A static empty vector backs the no-level case, so the returned reference stays valid.
    static const std::vector<std::shared_ptr<ScaffoldSupport>> none;
    return m_levels.empty() ? none : m_levels.back().supports;
}

void Scene::removeScaffoldSupport(const std::shared_ptr<ScaffoldSupport>& column)
{
    if (!m_levels.empty())
        removeScaffoldSupport(m_levels.back(), column);
}

void Scene::removeScaffoldSupport(ScaffoldInfo& level, const std::shared_ptr<ScaffoldSupport>& column)
{
    // Only the first match is removed, and an absent column leaves the dirty flag untouched.
    auto it = std::find(level.supports.begin(), level.supports.end(), column);
    if (it == level.supports.end())
        return;
    release(column);
    level.supports.erase(it);
    m_dirty = true;
}

void Scene::clearScaffoldSupport()
{
    if (m_levels.empty())
        return;
    // Releases and drops only the top level's columns; the plate and lower levels stay.
    for (const auto& column : m_levels.back().supports) release(column);
    m_levels.back().supports.clear();
    m_dirty = true;
}

// ---- Cut plane ----

void Scene::setCutPlane(CutPlane* plane)
{
    // The new plane is linked before the old one is unlinked, so setting the same plane again
    // keeps its link. Nothing in this file deletes the plane.
    if (plane)
        plane->setScene(this);
    if (m_cutPlane && m_cutPlane != plane)
        m_cutPlane->setScene(nullptr);
    m_cutPlane = plane;
}

void Scene::setModelManipulation(ModelManipulation* manipulation)
{
    // The same linking order as the cut plane; the gizmo is not deleted here either.
    if (manipulation)
        manipulation->setScene(this);
    if (m_manipulation && m_manipulation != manipulation)
        m_manipulation->setScene(nullptr);
    m_manipulation = manipulation;
}

// ---- Picked facet ----

void Scene::showPickedFacet(bool show)
{
    if (show)
        m_pickedFacet.show();
    else
        m_pickedFacet.hide();
}

void Scene::setPickedFacet(const zqmesh::Triangle& triangle, const std::shared_ptr<MeshModel>& model)
{
    // Triangle and model change without altering whether the facet is shown; showPickedFacet
    // controls that.
    m_pickedFacet.setTriangle(triangle);
    m_pickedFacet.setModel(model);
}

// ---- Model names ----

void Scene::setModelFileInfo(const ModelPtr& model, std::string name, int sequence)
{
    if (!model)
        return;
    // An empty name becomes "unnamed", and any given sequence is dropped so a fresh number is
    // chosen.
    if (name.empty()) {
        name = "unnamed";
        sequence = -1;
    }
    model->setName(name);
    {
        // The model loaders number from the task thread while the interface
        // numbers duplicates.
        std::lock_guard<std::mutex> lock(m_nameMutex);
        auto it = m_fileNameChecker.find(name);
        // A sequence of -1 asks for the next number: a name's first use gets 0 and each later one
        // the stored maximum plus one, so three loads of one name get 0, 1 and 2. A given number
        // is kept and only raises the stored maximum.
        if (sequence == -1) {
            if (it != m_fileNameChecker.end())
                sequence = ++it->second;
            else
                m_fileNameChecker.emplace(name, sequence = 0);
        } else if (it != m_fileNameChecker.end()) {
            it->second = std::max(it->second, sequence);
        } else {
            m_fileNameChecker.emplace(name, sequence);
        }
    }
    model->setSequence(sequence);
}

void Scene::initFileNameChecker()
{
    // Feeds the top level's own names and numbers back in as given numbers. Existing entries are
    // kept and their maxima only grow.
    const ModelPtrs models = getModel(true);
    for (const ModelPtr& model : models) setModelFileInfo(model, model->pureName(), model->sequence());
}

void Scene::clearFileNameChecker()
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    m_fileNameChecker.clear();
}

// ---- Life ----

void Scene::initialize(const zqmesh::Vector3& size)
{
    // The light's colours and position are reset on each call, even when the light already
    // existed. The other parts are built only when missing, so later calls keep them.
    if (!m_light)
        m_light = std::make_unique<Light>(nullptr);
    m_light->setAmbient(Color(0.5f, 0.5f, 0.5f, 1.0f));
    m_light->setDiffuse(Color(1.0f, 1.0f, 1.0f, 1.0f));
    m_light->setSpecular(Color(0.25f, 0.25f, 0.25f, 1.0f));
    m_light->setPosition(1.0f, 1.0f, 1.0f);
    // The fence check follows the render mode, as setRenderMode does on later switches.
    if (!m_baseFrame) {
        m_baseFrame = std::make_unique<BaseFrame>(size, this);
        m_baseFrame->enableFenceCheck(m_renderMode != RENDER_PREVIEW);
    }
    if (!m_camera)
        m_camera = std::make_unique<Camera>(zqmesh::Vector3(0, -1000, 0), zqmesh::Vector3(0, 1000, 0),
                                            zqmesh::Vector3::unitZ);
    if (!m_frustum) {
        m_frustum = std::make_unique<Frustum>(PROJ_PERSPECTIVE);
        m_frustum->setFar(2000.0f);
        m_frustum->setWindowSize(static_cast<float>(m_viewport[2] - m_viewport[0]),
                                 static_cast<float>(m_viewport[3] - m_viewport[1]));
    }
    // The shader manager gets the scale factor and projection mode even when nothing new was
    // built.
    passViewScale();
}

void Scene::destroy()
{
    // Only the top level's models are released; the other levels, the projection and the previews
    // stay.
    m_camera.reset();
    m_baseFrame.reset();
    clearModel();
    m_light.reset();
    // The models went with the scene's window: nothing of them is left to
    // save, and the next window's scene starts unchanged.
    m_dirty = false;
}

void Scene::setFrameSize(const zqmesh::Vector3& size)
{
    // Without a frame the size is only logged, while the preview plate and the view still update.
    if (m_baseFrame)
        m_baseFrame->setFrameSize(size);
    else
        PublicFunc::printLog("Scene.cpp", __LINE__, "No build frame to size: the scene is not initialized\n");
    if (m_previewPlate)
        m_previewPlate->setPlaneSize(size.x, size.y);
    // Resets rotation and zoom to the default view, so any turning or zooming done before is lost.
    setView(VM_DEFAULT);
}

void Scene::setCamera(Camera* camera)
{
    // Takes ownership and deletes the previous camera. Null leaves no camera, which hasView then
    // reports.
    m_camera.reset(camera);
}

void Scene::addFrame(BaseFrame* frame)
{
    // Takes ownership of the frame; its fence check is not set here, unlike in initialize.
    m_baseFrame.reset(frame);
    if (m_baseFrame)
        m_baseFrame->setScene(this);
}

void Scene::setLight(Light* light)
{
    // Takes ownership of the light, deleting the old one; null leaves none and initLight then
    // draws unlit settings unchanged.
    m_light.reset(light);
    if (m_light)
        m_light->setScene(this);
}

// ---- Print-file previews ----

void Scene::addGcodeModel(GcodeModel* model)
{
    // The scene owns its previews: the one held before goes.
    if (m_gcodeModel != model)
        delete m_gcodeModel;
    // Passing the held pointer again keeps it instead of deleting it. Null deletes the old preview
    // and leaves none.
    m_gcodeModel = model;
}

void Scene::addGcodeModel(SvgModel* model)
{
    if (m_svgModel != model)
        delete m_svgModel;
    m_svgModel = model;
}

bool Scene::clearGcodeModel()
{
    // Deleting null does nothing, so this may run at any time; it always returns true.
    delete m_gcodeModel;
    m_gcodeModel = nullptr;
    delete m_svgModel;
    m_svgModel = nullptr;
    return true;
}

// ---- Boxes and the build volume ----

zqmesh::AABB Scene::getBoundingBox(bool withSupports, bool topLevelOnly, bool withoutLoose) const
{
    zqmesh::AABB box = zqmesh::AABB::invalid;
    // In preview mode only the previews count. When both exist the svg box replaces the gcode box,
    // and with neither the box stays invalid.
    if (m_renderMode == RENDER_PREVIEW) {
        if (m_gcodeModel)
            box = m_gcodeModel->aabb();
        if (m_svgModel)
            box = m_svgModel->aabb();
        return box;
    }
    if (!m_levels.empty()) {
        // Each level's box is raised by the level height before merging, so a model spanning z 0
        // to 10 on a level at 20 counts as 20 to 30. Invalid level boxes are skipped.
        const size_t first = topLevelOnly ? m_levels.size() - 1 : 0;
        for (size_t i = first; i < m_levels.size(); ++i) {
            zqmesh::AABB level = PublicFunc::getModelAABB(m_levels[i].models, withSupports);
            if (level == zqmesh::AABB::invalid)
                continue;
            level.translate(zqmesh::Vector3(0, 0, m_levels[i].height));
            box.merge(level);
        }
    }
    // Loose supports from the data cache count only in support mode, and only when withoutLoose is
    // false.
    if (!withoutLoose && m_renderMode == RENDER_SUPPORT)
        for (const SupportPtr& s : Singleton<DataCache>::instance()->unattachedSupports()) box.merge(s->getAABB());
    return box;
}

bool Scene::isPointInFrame(const zqmesh::Vector2& p) const
{
    if (!m_baseFrame) {
        PublicFunc::printLog("Scene.cpp", __LINE__, "No build frame: the scene is not initialized\n");
        return false;
    }
    const zqmesh::Vector3& size = m_baseFrame->size();
    // The frame is centred on the origin. A point passes when |x| is at most half the width plus
    // 0.0025, and likewise for y: with width 200, x = 100.002 passes and 100.003 fails.
    return -0.0025f <= p.x + size.x / 2 && p.x - size.x / 2 <= 0.0025f && -0.0025f <= p.y + size.y / 2 &&
           p.y - size.y / 2 <= 0.0025f;
}

bool Scene::isAABBInFrame(const zqmesh::AABB& box) const
{
    if (!m_baseFrame) {
        PublicFunc::printLog("Scene.cpp", __LINE__, "No build frame: the scene is not initialized\n");
        return false;
    }
    const zqmesh::Vector3& size = m_baseFrame->size();
    // The build height, not the height the frame is drawn to (a tall
    // volume is drawn only a little above the models).
    const float height = m_baseFrame->buildHeight();
    // x and y use the same 0.0025 margin as points; z must lie between -0.005 and the build height
    // plus 0.005.
    return box.min.x + size.x / 2 >= -0.0025f && box.max.x - size.x / 2 <= 0.0025f &&
           box.min.y + size.y / 2 >= -0.0025f && box.max.y - size.y / 2 <= 0.0025f && box.min.z >= -0.005f &&
           box.max.z - height <= 0.005f;
}

bool Scene::isModelInFrame(const ModelPtrs& models) const
{
    // An empty list falls back to the frame's own out-of-frame state, and with no frame the answer
    // is false.
    if (models.empty())
        return m_baseFrame && !m_baseFrame->isOutofFrame();
    // The box includes supports but not level heights.
    return isAABBInFrame(PublicFunc::getModelAABB(models, true));
}

bool Scene::isGcodeInFrame(GcodeModel* model) const
{
    return model && isAABBInFrame(model->aabb());
}

bool Scene::isGcodeInFrame(SvgModel* model) const
{
    return model && isAABBInFrame(model->aabb());
}

// ---- Drawing ----

void Scene::beginRender()
{
    // Drains pending GL errors, so checks made while drawing see only new ones.
    while (glGetError() != GL_NO_ERROR) {
    }
    // All that is pushed here is popped by endRender; render pairs them through a scope guard, so
    // an early return still restores state.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_MULTISAMPLE);
    glShadeModel(GL_FLAT);
    glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no frustum the projection matrix stays as it was.
    if (m_frustum)
        setFrustum();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The light is placed under an identity modelview before the camera and scene rotation, so it
    // stays fixed to the view as the scene turns.
    initLight();
    transformCamera();
    transform();
}

void Scene::endRender()
{
    glPopMatrix();
    popAttributes();
    glFlush();
}

void Scene::initLight()
{
    if (!m_light)
        return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const Color& a = m_light->ambient();
    const Color& d = m_light->diffuse();
    const Color& sp = m_light->specular();
    const GLfloat ambient[4] = {a.r, a.g, a.b, a.a};
    const GLfloat diffuse[4] = {d.r, d.g, d.b, d.a};
    const GLfloat specular[4] = {sp.r, sp.g, sp.b, sp.a};
    const float* p = m_light->position();
    // A fourth component of 0 makes a directional light along the stored position.
    const GLfloat position[4] = {p[0], p[1], p[2], 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
    const GLfloat model[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model);
    // Two-sided lighting lights back faces too, so open or cut meshes are not dark from behind.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
}

void Scene::render()
{
    beginRender();
    // The guard ends the frame and clears the pending update type on every exit, including the
    // preview return.
    const auto end = onScopeExit([this] {
        endRender();
        m_updateType = UT_NONE;
    });
    // Preview mode draws only the previews and the frame.
    if (m_renderMode == RENDER_PREVIEW) {
        renderGcodeModel();
        renderFrame();
        return;
    }
    // One box over all levels, with supports and loose supports, is shared by every draw call this
    // frame.
    const zqmesh::AABB box = getBoundingBox(true, false, false);
    renderScaffold(m_gradualColor ? MRM_GRADUAL : MRM_NORMAL, box);
    for (const SupportPtr& s : Singleton<DataCache>::instance()->unattachedSupports())
        s->render(MRM_NORMAL, zqmesh::AABB::invalid, FLOAT_MAX);
    renderUnsupportedMarks();
    renderPreviewSupport();
    renderPreviewHole();
    renderPreviewScaffoldSupport();
    if (m_renderMode == RENDER_MODEL && m_manipulation)
        m_manipulation->render();
    renderVisualTriangle();
    renderFrame();
    // The cut plane is drawn only in model mode, raised to the top level's height.
    if (m_renderMode == RENDER_MODEL && m_cutPlane) {
        GlStateScope matrix(0, true);
        glTranslatef(0.0f, 0.0f, topScaffoldHeight());
        m_cutPlane->render();
    }
    // In support and hole modes the levels are drawn a second time in background mode, so lower
    // levels, the plate and the columns show faintly behind the editable top.
    if (m_renderMode == RENDER_SUPPORT || m_renderMode == RENDER_HOLE)
        renderScaffold(MRM_BACKGROUND, box);
    renderPreviewScaffoldPlane();
}

void Scene::renderScaffold(ModelRenderMode mode, const zqmesh::AABB& box)
{
    if (m_levels.empty())
        return;
    // Outside support and hole modes every level is drawn whole, at full opacity, with holes and
    // FLOAT_MIN as clip height.
    if (m_renderMode != RENDER_SUPPORT && m_renderMode != RENDER_HOLE) {
        for (const ScaffoldInfo& level : m_levels) renderScaffold(level, FLOAT_MIN, mode, box, 1.0f, true);
        return;
    }
    const ScaffoldInfo& top = m_levels.back();
    {
        GlStateScope matrix(0, true);
        glTranslatef(0.0f, 0.0f, top.height);
        for (const ModelPtr& model : top.models) {
            // Top-level models use the scene clip height and opacity 0.3. With the sphere switch
            // on, their supports are drawn with the shared sphere mesh instead.
            model->render(mode, box, m_clipHeight, 0.3f);
            if (m_supportSphere)
                model->renderSupportMesh(supportSphere());
            else
                model->renderSupport(mode, box, FLOAT_MIN);
            model->renderHole(mode, box, FLOAT_MIN);
        }
    }
    // The normal-mode call draws only the top level; lower levels and parts come with the
    // background call.
    if (mode != MRM_BACKGROUND)
        return;
    // Lower levels, the plate and the columns barely visible behind.
    for (size_t i = 0; i + 1 < m_levels.size(); ++i) renderScaffold(m_levels[i], FLOAT_MAX, MRM_BACKGROUND, box, 0.05f, false);
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, top.height);
    if (top.plane)
        top.plane->render(MRM_BACKGROUND, box, FLOAT_MAX, 0.05f);
    for (const auto& column : top.supports) column->render(MRM_BACKGROUND, box, FLOAT_MAX, 0.05f);
}

void Scene::renderScaffold(const ScaffoldInfo& level, float clipHeight, ModelRenderMode mode, const zqmesh::AABB& box,
                           float opacity, bool withHoles)
{
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, level.height);
    for (const ModelPtr& model : level.models) {
        // Contour stacks draw every layer's caps: a fifth of the opacity each.
        model->render(mode, box, clipHeight, PublicFunc::isSlcModel(model) ? opacity / 5.0f : opacity);
        model->renderSupport(mode, box, clipHeight);
        if (withHoles)
            model->renderHole(mode, box, clipHeight);
    }
    if (level.plane)
        level.plane->render(mode, box, clipHeight, opacity);
    for (const auto& column : level.supports) column->render(mode, box, clipHeight, opacity);
}

void Scene::renderVisualTriangle()
{
    // Drawn only with facet highlighting on, the facet shown and a level present.
    if (!m_facetHighlight || !m_pickedFacet.isShown() || m_levels.empty())
        return;
    const ModelPtr model = m_pickedFacet.model();
    // Only while its model is still in the top level: a removed model may live on elsewhere.
    const ModelPtrs& top = m_levels.back().models;
    if (!model || std::find(top.begin(), top.end(), model) == top.end())
        return;
    GlStateScope matrix(0, true);
    // Raised by the model's base height, which addModel set to its level height.
    glTranslatef(0.0f, 0.0f, model->baseHeight());
    m_pickedFacet.render();
}

void Scene::renderUnsupportedMarks()
{
    if (m_renderMode != RENDER_SUPPORT || m_unsupportedMarks.empty() || m_levels.empty())
        return;
    const ModelPtrs& top = m_levels.back().models;
    // All attributes are saved, since the marks force depth testing, depth writes and lighting on
    // whatever the frame had.
    GlStateScope state(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    setShinyMaterial(GL_FRONT, Singleton<ColorManager>::instance()->getSupportPreviewErrorColor());
    glTranslatef(0.0f, 0.0f, m_levels.back().height);
    const RenderMesh& sphere = supportSphere();
    for (const UnsupportedMark& mark : m_unsupportedMarks) {
        // Only while its model is shown in the top level.
        if (!mark.model || !mark.model->isShown() || std::find(top.begin(), top.end(), mark.model) == top.end())
            continue;
        // Each mark gets its own matrix scope, so the translations do not add up from one mark to
        // the next.
        GlStateScope at(0, true);
        glTranslatef(mark.point.x, mark.point.y, mark.point.z);
        sphere.render();
    }
}

void Scene::renderPreviewSupport()
{
    if (m_renderMode != RENDER_SUPPORT || !m_previewSupport)
        return;
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_previewSupport->render(MRM_PREVIEW, zqmesh::AABB::invalid, FLOAT_MAX);
}

void Scene::renderPreviewHole()
{
    if (m_renderMode != RENDER_HOLE || !m_previewHole)
        return;
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_previewHole->render(MRM_PREVIEW, zqmesh::AABB::invalid, FLOAT_MAX);
}

void Scene::renderPreviewScaffoldSupport()
{
    // Unlike the support and hole previews, the column preview draws in every mode when present.
    if (!m_previewColumn)
        return;
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_previewColumn->render(MRM_NORMAL, zqmesh::AABB::invalid, FLOAT_MAX, 1.0f);
}

void Scene::renderPreviewScaffoldPlane()
{
    // The plate preview is drawn only in scaffold mode, in background style at 0.1 opacity.
    if (m_renderMode != RENDER_SCAFFOLD || !m_previewPlate)
        return;
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, topScaffoldHeight());
    m_previewPlate->render(MRM_BACKGROUND, zqmesh::AABB::invalid, FLOAT_MIN, 0.1f);
}

void Scene::renderGcodeModel()
{
    if (m_gcodeModel)
        m_gcodeModel->render();
    if (m_svgModel)
        m_svgModel->render();
}

void Scene::renderFrame()
{
    if (m_baseFrame)
        m_baseFrame->render();
}

void Scene::setFrustum()
{
    if (!m_frustum)
        return;
    // The frustum's matrix replaces the projection, and the mode returns to modelview for the
    // drawing that follows.
    double projection[16];
    m_frustum->projectMatrix(projection);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMultMatrixd(projection);
    glMatrixMode(GL_MODELVIEW);
}

void Scene::transformCamera()
{
    if (!m_camera)
        return;
    double gl[16];
    PublicFunc::toGLMatrix(m_camera->getViewMatrix(), gl);
    glMultMatrixd(gl);
}

void Scene::transform()
{
    // Multiplied after the camera's matrix, so vertices pass through the scene rotation first,
    // matching modelViewMatrix.
    double gl[16];
    PublicFunc::toGLMatrix(m_sceneRotation, gl);
    glMultMatrixd(gl);
}

void Scene::renderModel(ModelRenderMode mode, const zqmesh::AABB& box)
{
    // Draws models only, with no supports, holes, plates or columns, each level at its height and
    // full opacity.
    for (const ScaffoldInfo& level : m_levels) renderModel(level.models, level.height, FLOAT_MIN, mode, box, 1.0f);
}

void Scene::renderModel(const ModelPtrs& models, float height, float clipHeight, ModelRenderMode mode,
                        const zqmesh::AABB& box, float opacity)
{
    GlStateScope matrix(0, true);
    glTranslatef(0.0f, 0.0f, height);
    for (const ModelPtr& model : models) model->render(mode, box, clipHeight, opacity);
}

// ---- Views ----

bool Scene::hasView(const char* what) const
{
    // Logs the operation name when camera or projection is missing, so the caller can return its
    // neutral value.
    if (m_camera && m_frustum)
        return true;
    PublicFunc::printLog("Scene.cpp", __LINE__, "%s needs the camera and the projection: the scene is not initialized\n",
                         what);
    return false;
}

void Scene::passViewScale() const
{
    Singleton<ShaderManager>::instance()->setViewScale(m_scaleFactor, m_projectionMode);
}

void Scene::setViewPort(int x, int y, int width, int height)
{
    // A collapsed view keeps a one-pixel projection, never a flat one.
    width = std::max(width, 1);
    height = std::max(height, 1);
    m_viewport[0] = x;
    m_viewport[1] = y;
    m_viewport[2] = width;
    m_viewport[3] = height;
    if (QOpenGLContext::currentContext())
        glViewport(x, y, width, height);
    updateFrustum();
    // Every viewport change is also printed to standard output.
    std::printf("Scene, viewport(%i, %i, %i, %i)\n", x, y, width, height);
}

void Scene::updateFrustum()
{
    if (m_frustum)
        m_frustum->setWindowSize(static_cast<float>(m_viewport[2] - m_viewport[0]),
                                 static_cast<float>(m_viewport[3] - m_viewport[1]));
}

void Scene::getViewport(int* out) const
{
    // Copies x, y, width and height in that order.
    std::copy(m_viewport, m_viewport + 4, out);
}

void Scene::getProjection(double* out) const
{
    if (m_frustum)
        m_frustum->projectMatrix(out);
    else
        PublicFunc::makeIdentityMatrix(out);
}

zqmesh::Matrix4 Scene::getCameraViewMatrix() const
{
    if (!m_camera) {
        PublicFunc::printLog("Scene.cpp", __LINE__, "No camera: the scene is not initialized\n");
        return zqmesh::Matrix4::identity;
    }
    return m_camera->getViewMatrix();
}

zqmesh::Matrix4 Scene::modelViewMatrix() const
{
    // Camera view times scene rotation, the same product render builds with transformCamera and
    // transform.
    return getCameraViewMatrix() * m_sceneRotation;
}

void Scene::setView(const ViewMode& view)
{
    // Seven preset views, each two angles in degrees used as x and z rotation. Any other view
    // value leaves the identity, and every view then refits to the frame.
    static const float angles[7][2] = {{27, 30}, {90, 0}, {-90, 0}, {0, 0}, {0, 180}, {0, 90}, {0, -90}};
    m_sceneRotation = zqmesh::Matrix4::identity;
    if (view >= 0 && view <= 6)
        rotate(zqmesh::Vector3(angles[view][0], 0.0f, angles[view][1]), zqmesh::Vector3::zero, RSP_LOCAL);
    scaleToFit();
}

void Scene::rotate(const zqmesh::Vector3& degrees, const zqmesh::Vector3& centre, const RotateSpace& space)
{
    zqmesh::Matrix3 r;
    r.fromEulerAnglesXYZ(degrees.x * zqmesh::Math::deg2Rad, degrees.y * zqmesh::Math::deg2Rad,
                         degrees.z * zqmesh::Math::deg2Rad);
    // Translating the centre to the origin, rotating and translating back turns about the centre;
    // a zero centre gives a plain rotation.
    const zqmesh::Matrix4 turn =
        zqmesh::Matrix4::translation(centre) * zqmesh::Matrix4(r) * zqmesh::Matrix4::translation(-centre);
    // Local composes on the right, so the turn acts before the existing rotation; world composes
    // on the left. Any other space leaves the rotation unchanged.
    if (space == RSP_LOCAL)
        m_sceneRotation = m_sceneRotation * turn;
    else if (space == RSP_WORLD)
        m_sceneRotation = turn * m_sceneRotation;
}

zqmesh::Matrix4 Scene::makeScaleMatrix(const zqmesh::Vector3& factors, const zqmesh::Vector3& centre) const
{
    // The same centre pattern as rotate, but for scaling; nothing in this file applies the result.
    return zqmesh::Matrix4::translation(centre) * zqmesh::Matrix4::scaling(factors) *
           zqmesh::Matrix4::translation(-centre);
}

void Scene::scale(float factor)
{
    if (!m_frustum)
        return;
    m_scaleFactor *= factor;
    // Zooms about the viewport's middle, truncated to whole pixels. Unlike mouseScale it does not
    // consult canScale.
    m_frustum->mouseScale(static_cast<float>(static_cast<int>((m_viewport[2] - m_viewport[0]) * 0.5f)),
                          static_cast<float>(static_cast<int>((m_viewport[3] - m_viewport[1]) * 0.5f)), factor);
    passViewScale();
}

void Scene::mouseScale(float factor, float x, float y)
{
    // Zoom is refused when the projection is missing or canScale rejects the factor, leaving the
    // scale factor unchanged.
    if (!m_frustum || !canScale(factor))
        return;
    m_scaleFactor *= factor;
    m_frustum->mouseScale(x, y, factor);
    passViewScale();
}

zqmesh::Rect Scene::frameWindowRect() const
{
    double projection[16];
    getProjection(projection);
    // Projects the frame's vertices to window coordinates; the frame is not checked here, so
    // callers test it first.
    return PublicFunc::calcProjectRect(m_baseFrame->frameVertices(), modelViewMatrix(), projection, m_viewport);
}

bool Scene::canScale(float factor) const
{
    if (!m_frustum || !m_baseFrame || !m_camera)
        return false;
    const zqmesh::Rect rect = frameWindowRect();
    const float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
    const float vw = static_cast<float>(m_viewport[2] - m_viewport[0]);
    const float vh = static_cast<float>(m_viewport[3] - m_viewport[1]);
    // Zoom is refused when the frame would shrink below 10 pixels either way or grow past 10000
    // viewports. A frame 50 pixels wide cannot take a factor of 0.1, since 5 < 10, and the negated
    // tests also refuse NaN sizes.
    if (!(w * factor >= 10.0f) || !(h * factor >= 10.0f))
        return false;
    return !(w * factor > 10000.0f * vw || h * factor > 10000.0f * vh);
}

void Scene::scaleToFit()
{
    if (!m_baseFrame || !hasView("Fitting the view"))
        return;
    // Resets the zoom factor, then fits the frame's projected rectangle extended by a tenth of its
    // size.
    m_scaleFactor = 1.0f;
    zqmesh::Rect rect = frameWindowRect();
    rect.extend(rect.getSize() * 0.1f);
    m_frustum->zoomToFit(rect);
    passViewScale();
}

void Scene::scaleToFit(const ModelPtrs& models)
{
    if (models.empty() || !hasView("Fitting the view"))
        return;
    double projection[16];
    getProjection(projection);
    zqmesh::Rect rect = PublicFunc::getModelProjectRect(models, modelViewMatrix(), projection, m_viewport);
    // Extended by a fifth of its size. The scale factor and shader scale are not updated here.
    rect.extend(rect.getSize() * 0.2f);
    m_frustum->zoomToFit(rect);
}

void Scene::scaleToFitWindow(int x1, int y1, int x2, int y2)
{
    if (!hasView("Fitting the view"))
        return;
    // The corners are ordered, so a drag in any direction gives a positive size.
    const zqmesh::Rect rect(zqmesh::Vector2(static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2))),
                            zqmesh::Vector2(static_cast<float>(std::max(x1, x2)), static_cast<float>(std::max(y1, y2))));
    const float vw = static_cast<float>(m_viewport[2] - m_viewport[0]);
    const float vh = static_cast<float>(m_viewport[3] - m_viewport[1]);
    const zqmesh::Vector2 size = rect.getSize();
    // The tighter of the two ratios: a 100 by 50 rectangle in an 800 by 600 viewport at the origin
    // gives min(600/50, 800/100) = 8. The zoom is refused when canScale rejects it.
    const float factor = std::min(vh / size.y, vw / size.x);
    if (canScale(factor))
        m_frustum->zoomToFit(rect);
}

void Scene::translate(float x1, float y1, float x2, float y2)
{
    if (m_frustum)
        m_frustum->translate(x1, y1, x2, y2);
}

void Scene::setProjectionMode(ProjectionMode mode)
{
    // The same mode again, or a missing camera or projection, changes nothing.
    if (!m_camera || !m_frustum || mode == m_projectionMode)
        return;
    m_frustum->setProjectMode(mode);
    m_projectionMode = mode;
    scaleToFit();
    passViewScale();
    needRerender(UT_ALL);
}

// ---- Window and scene points ----

bool Scene::project(const zqmesh::Vector3& p, const zqmesh::Matrix4& modelView, zqmesh::Vector3& out) const
{
    double mv[16], projection[16], x = 0, y = 0, z = 0;
    PublicFunc::toGLMatrix(modelView, mv);
    m_frustum->projectMatrix(projection);
    // On failure out is left untouched, so callers keep their zero default.
    if (gluProject(p.x, p.y, p.z, mv, projection, m_viewport, &x, &y, &z) != GL_TRUE)
        return false;
    out = zqmesh::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return true;
}

zqmesh::Vector3 Scene::unproject(int x, int y, float depth, const zqmesh::Matrix4& modelView) const
{
    double mv[16], projection[16], ox = 0, oy = 0, oz = 0;
    PublicFunc::toGLMatrix(modelView, mv);
    m_frustum->projectMatrix(projection);
    // A failed unprojection gives the zero vector.
    if (gluUnProject(x, y, depth, mv, projection, m_viewport, &ox, &oy, &oz) != GL_TRUE)
        return zqmesh::Vector3::zero;
    return zqmesh::Vector3(static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(oz));
}

zqmesh::Vector3 Scene::worldToViewport(const zqmesh::Vector3& p) const
{
    zqmesh::Vector3 out = zqmesh::Vector3::zero;
    // Uses the camera view alone, without the scene rotation, so the point is in world, not scene,
    // coordinates.
    if (hasView("worldToViewport"))
        project(p, m_camera->getViewMatrix(), out);
    return out;
}

zqmesh::Vector3 Scene::viewportToWorld(int x, int y, float depth) const
{
    if (!hasView("viewportToWorld"))
        return zqmesh::Vector3::zero;
    return unproject(x, y, depth, m_camera->getViewMatrix());
}

zqmesh::Vector3 Scene::viewportToWorld(int x, int y) const
{
    if (!hasView("viewportToWorld"))
        return zqmesh::Vector3::zero;
    // Takes the window depth of the world origin, so the point lies at the same depth as the
    // origin.
    return viewportToWorld(x, y, worldToViewport(zqmesh::Vector3::zero).z);
}

zqmesh::Vector3 Scene::sceneToViewport(const zqmesh::Vector3& p) const
{
    zqmesh::Vector3 out = zqmesh::Vector3::zero;
    if (hasView("sceneToViewport"))
        project(p, modelViewMatrix(), out);
    return out;
}

zqmesh::Vector3 Scene::viewportToScene(int x, int y, float depth) const
{
    if (!hasView("viewportToScene"))
        return zqmesh::Vector3::zero;
    return unproject(x, y, depth, modelViewMatrix());
}

float Scene::getViewportDepth(int x, int y) const
{
    // Without a context the answer is 1, as for a pixel where nothing was drawn.
    if (!QOpenGLContext::currentContext())
        return 1.0f;
    float depth = 1.0f;
    // The window position is shifted by the viewport origin before one depth value is read.
    glReadPixels(x - m_viewport[0], y - m_viewport[1], 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

zqmesh::Vector3 Scene::viewportToScene(int x, int y) const
{
    if (!hasView("viewportToScene"))
        return zqmesh::Vector3::zero;
    float depth = getViewportDepth(x, y);
    // A depth of exactly 1 is the cleared value beginRender leaves where nothing was drawn.
    if (depth == 1.0f) {
        // Nothing drawn there: the plate's point, when the plate is in reach.
        const PointOnPlane p = getPointOnXYPlane(zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y)), 0.0f,
                                                 false);
        // The plate point is used only inside the frame's view box; otherwise the depth of the
        // scene origin is used instead.
        if (m_baseFrame) {
            const zqmesh::AABB& box = m_baseFrame->viewBox();
            if (p.point.x >= box.min.x && p.point.x <= box.max.x && p.point.y >= box.min.y && p.point.y <= box.max.y)
                return p.point;
        }
        depth = sceneToViewport(zqmesh::Vector3::zero).z;
    }
    return viewportToScene(x, y, depth);
}

PointOnPlane Scene::getPointOnXYPlane(const zqmesh::Vector2& point, float height, bool clampToFrame) const
{
    PointOnPlane result;
    if (!hasView("getPointOnXYPlane"))
        return result;
    const zqmesh::Matrix4 mv = modelViewMatrix();
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    const zqmesh::Vector3 nearPoint = unproject(x, y, 0.0f, mv);
    const zqmesh::Vector3 farPoint = unproject(x, y, 1.0f, mv);
    zqmesh::Vector3 p = farPoint;
    // Intersects the pick ray with z = height only when near and far differ in z by more than
    // 0.001 and are not on the same side of z = 0; otherwise the far point stays. For near z 10,
    // far z -10 and height 0, r = 1 and the point is their midpoint.
    if (!(std::fabs(nearPoint.z - farPoint.z) <= 0.001f || nearPoint.z * farPoint.z >= -0.001f)) {
        const float r = (height - nearPoint.z) / (farPoint.z - height);
        p = zqmesh::Vector3((nearPoint.x + r * farPoint.x) / (1 + r), (nearPoint.y + r * farPoint.y) / (1 + r), height);
    }
    // Clamping keeps x and y inside the frame's view box, while z keeps the plane height.
    if (clampToFrame && m_baseFrame) {
        const zqmesh::AABB& box = m_baseFrame->viewBox();
        p.x = std::max(box.min.x, std::min(box.max.x, p.x));
        p.y = std::max(box.min.y, std::min(box.max.y, p.y));
    }
    result.point = p;
    // The distance is measured from the near point to the final point, after clamping.
    result.distance = nearPoint.distance(p);
    return result;
}

zqmesh::Vector3 Scene::getVertical3DPoint(int x, int y, const zqmesh::Vector3& p) const
{
    if (!hasView("getVertical3DPoint"))
        return p;
    const zqmesh::Matrix4 mv = modelViewMatrix();
    const zqmesh::Vector3 nearPoint = unproject(x, y, 0.0f, mv);
    const zqmesh::Vector3 farPoint = unproject(x, y, 1.0f, mv);
    const float dx = farPoint.x - nearPoint.x, dy = farPoint.y - nearPoint.y;
    const float d2 = dx * dx + dy * dy;
    // A ray with no horizontal movement gives back p unchanged.
    if (d2 == 0.0f)
        return p;
    // t projects p's x and y onto the ray's horizontal direction, giving the ray point whose
    // ground position is nearest p; p halfway along gives t = 0.5.
    const float t = ((p.x - nearPoint.x) * dx + (p.y - nearPoint.y) * dy) / d2;
    return nearPoint + (farPoint - nearPoint) * t;
}

zqmesh::Ray Scene::getSceneRay(const zqmesh::Vector2& point) const
{
    // Without a view the fallback ray starts at the origin and points down z.
    if (!hasView("getSceneRay"))
        return zqmesh::Ray(zqmesh::Vector3::zero, zqmesh::Vector3::negativeUnitZ);
    double projection[16];
    getProjection(projection);
    return PublicFunc::getRay(point, modelViewMatrix(), m_viewport, projection);
}

} // namespace graph
