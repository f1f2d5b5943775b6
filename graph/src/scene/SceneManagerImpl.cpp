// The scene manager's life, render-mode switch, views and display options.
#include "SceneManagerImpl.h"

#include <cmath>
#include <cstdio>

#include "BaseFrame.h"
#include "ColorManager.h"
#include "CommandManager.h"
#include "DataCache.h"
#include "GraphSingleton.h"
#include "HoleCommand.h"
#include "Model.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "ReplaceModelCommand.h"
#include "ScaffoldCommand.h"
#include "Scene.h"
#include "ShaderManager.h"
#include "SupportCommand.h"
#include "SupportGenerator.h"

namespace graph {

namespace {

Scene* scene()
{
    return Singleton<Scene>::instance();
}

PickContainer* picks()
{
    return Singleton<PickContainer>::instance();
}

DataCache* cache()
{
    return Singleton<DataCache>::instance();
}

CommandManager* commands()
{
    return Singleton<CommandManager>::instance();
}

// The model-editing history: every stay is committed there, whatever the
// mode that follows it.
constexpr int kModelHistory = RENDER_MODEL;

// Heights or translation components closer than this count as equal when stays and bracket levels
// are compared; a difference of 0.0005 is no change.
constexpr float kLevelTolerance = 0.001f;

// The modes whose stays commitStay records; leaving any other mode records nothing.
bool isEditingStay(RenderMode mode)
{
    return mode == RENDER_SUPPORT || mode == RENDER_HOLE || mode == RENDER_SCAFFOLD;
}

// Linear search with ==; isScaffoldChanged calls it for each column and model, so a level costs
// size squared comparisons.
template <class T>
bool contains(const std::vector<T>& list, const T& item)
{
    for (const T& each : list)
        if (each == item)
            return true;
    return false;
}

} // namespace

SceneManagerImpl::SceneManagerImpl() = default;
SceneManagerImpl::~SceneManagerImpl() = default;

// Gates the drawing and view calls. m_initialize belongs to this instance while the scene is
// shared, so a second instance is not ready until its own initialize runs, even when the scene
// already is.
bool SceneManagerImpl::ready(const char* operation) const
{
    if (m_initialize)
        return true;
    PublicFunc::printLog("SceneManagerImpl.cpp", __LINE__, "%s before initialize: nothing done\n", operation);
    return false;
}

// ---- Life ----

void SceneManagerImpl::initialize(float x, float y, float z)
{
    // The scene is set up first and the shader result is only logged. The ready flag is set before
    // the default view is applied.
    std::printf("Begin Initialize Scene!\n");
    Scene* s = scene();
    s->initialize(zqmesh::Vector3(x, y, z));
    // Without the programs every object draws with the fixed-function
    // material; the shader manager has said which program failed and why.
    if (!Singleton<ShaderManager>::instance()->initialize())
        std::printf("Shader programs unavailable: drawing without them\n");
    std::printf("Success Initialize Scene!\n");
    std::fflush(stdout);
    m_initialize = true;
    s->setView(VM_DEFAULT);
}

void SceneManagerImpl::destroy()
{
    scene()->destroy();
    // After this every guarded call logs and does nothing until initialize runs again.
    m_initialize = false;
}

bool SceneManagerImpl::setFrameSize(float x, float y, float z)
{
    scene()->setFrameSize(zqmesh::Vector3(x, y, z));
    return true;
}

// ---- Render-mode switch ----

bool SceneManagerImpl::setRenderMode(const RenderMode& mode, bool perModeHistory)
{
    Scene* s = scene();
    // The picked-facet display is switched off on every call, also when the mode asked for is
    // already the current one.
    s->showPickedFacet(false);
    const RenderMode left = s->renderMode();
    if (left == mode)
        return false;
    // closeMode runs while the scene is still in the old mode, so it empties that mode's history.
    // Only after the scene has switched is the stay committed to the model-editing history.
    // Leaving support editing, for example, clears the support history and then, if something
    // changed, records a SupportReplaceCommand in the model history.
    closeMode(left);
    s->setRenderMode(mode, perModeHistory);
    // Left for any mode, a stay is recorded: emptied unrecorded, its changes
    // would stay in the scene beyond undo, and its cache would feed the next stay.
    commitStay(left);
    openMode(mode);
    return s->updateType() != UT_NONE;
}

RenderMode SceneManagerImpl::getRenderMode()
{
    return scene()->renderMode();
}

void SceneManagerImpl::closeMode(RenderMode mode)
{
    // The scene is still in the mode: clearCommand empties that mode's history
    // (the shared one when the scene keeps a single history).
    Scene* s = scene();
    switch (mode) {
    case RENDER_SUPPORT: {
        setClipPlane(FLOAT_MIN);
        s->setPreviewSupport(nullptr);
        commands()->clearCommand();
        support::SupportGenerator().clearup();
        // Swaps the current and the previous support parameters.
        const support::SupportParam previous = cache()->getPreviousSupportParam();
        cache()->setSupportParam(previous);
        break;
    }
    case RENDER_HOLE:
        setClipPlane(FLOAT_MIN);
        s->setPreviewHole(nullptr);
        commands()->clearCommand();
        break;
    case RENDER_SCAFFOLD:
        s->setPreviewScaffoldSupport(nullptr);
        commands()->clearCommand();
        break;
    default:
        break;
    }
}

void SceneManagerImpl::commitStay(RenderMode mode)
{
    if (!isEditingStay(mode))
        return;
    if (mode == RENDER_SUPPORT)
        commitSupportStay();
    else if (mode == RENDER_HOLE)
        commitHoleStay();
    else
        commitScaffoldStay();
}

void SceneManagerImpl::openMode(RenderMode mode)
{
    Scene* s = scene();
    switch (mode) {
    case RENDER_SUPPORT:
        s->enableHighlight(false);
        cache()->initCachedSupport();
        // The parameters on entry are kept here; closeMode copies them back as the current
        // parameters when support editing ends.
        cache()->setPreviousSupportParam(cache()->getSupportParam());
        break;
    case RENDER_HOLE:
        s->enableHighlight(false);
        cache()->initCachedHole();
        break;
    case RENDER_SCAFFOLD:
        // A pending command of an earlier stay is replaced.
        m_scaffoldUpdateCommand = std::make_unique<ScaffoldUpdateCommand>();
        // Keeps the levels as they are on entry; commitScaffoldStay compares them with the levels
        // at exit.
        m_scaffoldUpdateCommand->setPreScaffoldInfo(s->scaffolds());
        picks()->clearModel();
        picks()->setHoverObject(nullptr);
        break;
    default:
        break;
    }
}

// Supports added, removed and attached during the stay become one SupportReplaceCommand in the
// model history. The cache is emptied and highlighting turned back on whether or not anything was
// recorded, so the next stay starts clean.
void SceneManagerImpl::commitSupportStay()
{
    DataCache* c = cache();
    SupportPtrs added;
    SupportPtrs removed;
    c->getCachedSupport(added, removed);
    const SupportPtrs attached = c->getAttachedSupport();
    added.insert(added.end(), attached.begin(), attached.end());

    bool changed = !added.empty() || !removed.empty();
    if (!changed) {
        // A lift alone is a change too. Without a model at either end of the
        // stay there is nothing to compare, and so no change.
        const ModelPtrs models = scene()->getModel(true);
        const std::vector<float>& heights = c->getSupportModelZCached();
        // Compares the lowest z of the first model from getModel(true) with the first cached
        // height. Against a cached 5.0, a value of 5.0005 is no change, while 5.01 is one.
        if (!models.empty() && models.front() && !heights.empty())
            changed = std::fabs(models.front()->aabb().min.z - heights.front()) > kLevelTolerance;
    }
    if (changed)
        commands()->callCommand(new SupportReplaceCommand(added, removed), true, kModelHistory);

    c->clearCachedSupport();
    c->clearUnattachedSupport();
    scene()->enableHighlight(true);
}

void SceneManagerImpl::commitHoleStay()
{
    DataCache* c = cache();
    // The cache is given the scene's current models before the hole changes are read from it.
    c->setSceneModels(scene()->getModel(true));
    HolePtrs addedHoles;
    HolePtrs removedHoles;
    ModelPtrs addedModels;
    ModelPtrs removedModels;
    std::vector<zqmesh::Vector3> translations;
    c->getCachedHole(addedHoles, removedHoles, addedModels, removedModels, translations);

    // Up to three steps: the models exchanged, the holes, the parts' translations.
    if (!addedModels.empty())
        commands()->callCommand(new ReplaceModelCommand(addedModels, removedModels), false, kModelHistory);
    if (!addedHoles.empty() || !removedHoles.empty())
        commands()->callCommand(new HoleReplaceCommand(addedHoles, removedHoles), false, kModelHistory);
    // Translations are recorded only when models were exchanged and there is one translation per
    // added model. Even then some component must reach 0.001, so (0, 0.0005, 0) alone is no move.
    if (!addedModels.empty() && translations.size() == addedModels.size()) {
        bool moved = false;
        for (const zqmesh::Vector3& t : translations)
            moved = moved || std::fabs(t.x) >= kLevelTolerance || std::fabs(t.y) >= kLevelTolerance ||
                    std::fabs(t.z) >= kLevelTolerance;
        if (moved)
            commands()->callCommand(new ReplaceTranslationCommand(addedModels, translations), true, kModelHistory);
    }

    c->clearCachedHole();
    scene()->enableHighlight(true);
}

void SceneManagerImpl::commitScaffoldStay()
{
    // Moved out first so the pending command is used up on every path. Unchanged levels drop it; a
    // change hands its ownership to the command manager through release().
    std::unique_ptr<ScaffoldUpdateCommand> command = std::move(m_scaffoldUpdateCommand);
    if (!command)
        return;
    const std::vector<ScaffoldInfo>& now = scene()->scaffolds();
    if (!isScaffoldChanged(now, command->previousScaffoldInfo()))
        return;
    command->setScaffoldInfo(now);
    commands()->callCommand(command.release(), false, kModelHistory);
}

// Levels are compared by position. Within a level, heights within kLevelTolerance and the same
// plane pointer count as equal, and each column and model of a must appear somewhere in b's level,
// in any order. Heights 10.0 and 10.0008 with the same parts are therefore unchanged.
bool SceneManagerImpl::isScaffoldChanged(const std::vector<ScaffoldInfo>& a, const std::vector<ScaffoldInfo>& b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        const ScaffoldInfo& x = a[i];
        const ScaffoldInfo& y = b[i];
        if (std::fabs(x.height - y.height) > kLevelTolerance || x.plane != y.plane)
            return true;
        if (x.supports.size() != y.supports.size() || x.models.size() != y.models.size())
            return true;
        for (const auto& column : x.supports)
            if (!contains(y.supports, column))
                return true;
        for (const ModelPtr& model : x.models)
            if (!contains(y.models, model))
                return true;
    }
    return false;
}

// ---- Drawing and views ----

void SceneManagerImpl::render()
{
    if (ready("render"))
        scene()->render();
}

void SceneManagerImpl::setViewport(int x, int y, int width, int height)
{
    if (ready("setViewport"))
        scene()->setViewPort(x, y, width, height);
}

void SceneManagerImpl::setViewMode(const ViewMode& view)
{
    if (ready("setViewMode"))
        scene()->setView(view);
}

namespace {

// The centre of the picked models' box, else the origin.
zqmesh::Vector3 turnCentre()
{
    if (picks()->getModel().empty())
        return zqmesh::Vector3(0, 0, 0);
    return picks()->getModelAABB().getCenter();
}

} // namespace

void SceneManagerImpl::yaw(float angle)
{
    // Turns about the z axis through turnCentre with RSP_LOCAL; roll does the same about y.
    if (ready("yaw"))
        scene()->rotate(zqmesh::Vector3(0, 0, angle), turnCentre(), RSP_LOCAL);
}

void SceneManagerImpl::pitch(float angle)
{
    if (!ready("pitch"))
        return;
    Scene* s = scene();
    // About the x axis of the eye, through the centre as the view shows it.
    const zqmesh::Vector3 centre = s->getViewMatrix() * turnCentre();
    s->rotate(zqmesh::Vector3(angle, 0, 0), centre, RSP_WORLD);
}

void SceneManagerImpl::roll(float angle)
{
    if (ready("roll"))
        scene()->rotate(zqmesh::Vector3(0, angle, 0), turnCentre(), RSP_LOCAL);
}

void SceneManagerImpl::translate(float x, float y, float lastX, float lastY)
{
    // The scene takes the previous point first, so the arguments go in the reverse order of this
    // method's.
    if (ready("translate"))
        scene()->translate(lastX, lastY, x, y);
}

void SceneManagerImpl::scale(float factor)
{
    if (ready("scale"))
        scene()->scale(factor);
}

void SceneManagerImpl::mouseScale(float x, float y, float factor)
{
    // Scene::mouseScale takes the factor before the point.
    if (ready("mouseScale"))
        scene()->mouseScale(factor, x, y);
}

bool SceneManagerImpl::showOutline(bool show)
{
    if (!ready("showOutline"))
        return false;
    scene()->showOutline(show);
    return scene()->updateType() != UT_NONE;
}

bool SceneManagerImpl::showOverhang(bool show)
{
    if (!ready("showOverhang"))
        return false;
    scene()->showSteep(show);
    return scene()->updateType() != UT_NONE;
}

void SceneManagerImpl::setPickMode(const PickMode& mode)
{
    if (ready("setPickMode"))
        picks()->setPickMode(mode);
}

// ---- Display options ----

void SceneManagerImpl::enableFacetHighlight(bool enable)
{
    // From here on the display options skip the ready check and reach the scene even before
    // initialize.
    scene()->enableFacetHighligh(enable);
}

void SceneManagerImpl::setClipPlane(float height)
{
    // closeMode passes FLOAT_MIN here when support or hole editing ends.
    scene()->setClipHeight(height);
}

void SceneManagerImpl::setModelGradualColorFlag(bool enable)
{
    scene()->setGradualColorFlag(enable);
}

void SceneManagerImpl::setModelCurrentHeightColor(float height, float red, float green, float blue)
{
    Singleton<ColorManager>::instance()->setModelCurrentHeightColor(height, Color(red, green, blue, 1.0f));
}

float SceneManagerImpl::steepAngle()
{
    return scene()->steepAngle();
}

void SceneManagerImpl::setSteepAngle(float angle)
{
    scene()->setSteepAngle(angle);
}

ProjectionMode SceneManagerImpl::projectionMode()
{
    return scene()->projectionMode();
}

bool SceneManagerImpl::setProjectionMode(ProjectionMode mode)
{
    scene()->setProjectionMode(mode);
    return scene()->updateType() != UT_NONE;
}

void SceneManagerImpl::setHighlightType(HighlightType type)
{
    scene()->setHighlightType(type);
}

void SceneManagerImpl::showVisualSlice(bool show)
{
    scene()->showVisualSlice(show);
}

bool SceneManagerImpl::isVisualSliceShown()
{
    return scene()->isVisualSliceShown();
}

void SceneManagerImpl::clearVisualSlice()
{
    ColorManager* colors = Singleton<ColorManager>::instance();
    // Puts the height colour back to FLOAT_MIN with the colour table's support colour; the scene's
    // slice flag, which isVisualSliceShown reads, is left as it is.
    colors->setModelCurrentHeightColor(FLOAT_MIN, colors->modelCurrentColorForSupport());
}

bool SceneManagerImpl::isSupportSphere()
{
    return scene()->supportSphereFlag();
}

void SceneManagerImpl::showSupportSphere(bool show)
{
    scene()->setSupportSphere(show);
}

void SceneManagerImpl::setUnsupportedMarks(const ModelPtrs& models, const UnsupportedMarks& marks)
{
    scene()->setUnsupportedMarks(models, marks);
}

void SceneManagerImpl::clearUnsupportedMarks()
{
    scene()->clearUnsupportedMarks();
}

UnsupportedMarks SceneManagerImpl::getUnsupportedMarks()
{
    return scene()->unsupportedMarks();
}

void SceneManagerImpl::showPickedFacet(bool show)
{
    scene()->showPickedFacet(show);
}

} // namespace graph
