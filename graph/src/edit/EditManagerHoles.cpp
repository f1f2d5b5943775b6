// The edit manager's drain holes: placing, changing and removing them in
// hole editing, subtracting them from their models, and hollowing models.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "CommandGroup.h"
#include "CommandManager.h"
#include "DataCache.h"
#include "EditManagerImpl.h"
#include "GraphSingleton.h"
#include "GuardedRun.h"
#include "HoleCommand.h"
#include "MeshBoolean.h"
#include "MeshModel.h"
#include "MeshSplit.h"
#include "ModelLayout.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "Scene.h"
#include "SupportGenerator.h"

namespace graph {

namespace {

Scene* scene() { return Singleton<Scene>::instance(); }

PickContainer* picks() { return Singleton<PickContainer>::instance(); }

DataCache* cache() { return Singleton<DataCache>::instance(); }

bool isHoleMode() { return scene()->renderMode() == RENDER_HOLE; }

bool hasTopModel() { return !scene()->getModel(true).empty(); }

// The room kept between the parts of a subtraction and the placed models.
constexpr float kPartSpacing = 3.0f;

// The hole axis a face normal allows for a direction mode; false where the
// mode allows no hole on that face.
bool holeAxis(const zqmesh::Vector3& n, int direction, zqmesh::Vector3& axis)
{
    // Components within this of zero count as zero, so a face nearly parallel to the wanted axis
    // allows no hole.
    constexpr float kTolerance = 0.001f;
    switch (direction) {
    case 1: // vertical
        if (std::fabs(n.z) <= kTolerance)
            return false;
        axis = n.z > 0.0f ? zqmesh::Vector3::unitZ : zqmesh::Vector3::negativeUnitZ;
        return true;
    case 2: { // horizontal
        if (std::fabs(n.x) <= kTolerance && std::fabs(n.y) <= kTolerance)
            return false;
        const zqmesh::Vector3 flat(n.x, n.y, 0.0f);
        // The guard above keeps the length above zero. Example: n = (0.6, 0, 0.8) gives flat (0.6,
        // 0, 0), length 0.6, axis (1, 0, 0).
        axis = flat / flat.length();
        return true;
    }
    case 3: // along x
        if (std::fabs(n.x) <= kTolerance)
            return false;
        axis = zqmesh::Vector3(n.x > kTolerance ? 1.0f : -1.0f, 0.0f, 0.0f);
        return true;
    case 4: // along y
        if (std::fabs(n.y) <= kTolerance)
            return false;
        axis = zqmesh::Vector3(0.0f, n.y > kTolerance ? 1.0f : -1.0f, 0.0f);
        return true;
    default:
        // Any other direction value takes the face normal itself, with no refusal.
        axis = n;
        return true;
    }
}

// The union of a model's holes in scene coordinates; false when the boolean
// module fails.
bool holeUnion(const HolePtrs& holes, std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4>& united)
{
    // Needs at least one hole; the caller skips models without any. Each later hole is united with
    // the result so far, so three holes take two boolean runs.
    united = holes.front()->getMeshInfo();
    for (size_t k = 1; k < holes.size(); ++k) {
        zqmesh::MeshBoolean boolean;
        auto result = std::make_shared<zqmesh::Mesh>();
        if (!boolean.addMesh(united, zqmesh::BooleanChannel0) ||
            !boolean.addMesh(holes[k]->getMeshInfo(), zqmesh::BooleanChannel1) ||
            !boolean.doBoolean(zqmesh::BooleanModeUnion) || !boolean.getMesh(result))
            return false;
        // The boolean result is already in scene coordinates, so it is carried on with the
        // identity matrix.
        united = {result, zqmesh::Matrix4::identity};
    }
    return true;
}

void report(void (*callback)(int, void*), void* user, int percent)
{
    if (callback)
        callback(percent, user);
}

} // namespace

// ---- Placing and removing holes ----

int EditManagerImpl::addHole(int x, int y, const HoleParam& param, bool preview)
{
    Scene* s = scene();
    const HolePtr shown = s->previewHole();
    // The preview is cleared first, so every path below that returns without setting it again
    // leaves no preview shown.
    s->setPreviewHole(nullptr);
    PickInfo hit;
    const bool picked = isHoleMode() && hasTopModel() &&
                        s->pointPickModel(hit, zqmesh::Vector2(static_cast<float>(x), static_cast<float>(y)));
    // Holes are cut from meshes: a model without one (a contour stack) is
    // missed like empty space, so that no hole waits on it for a subtraction
    // that cannot drill it.
    if (!picked || !PublicFunc::modelToMeshModel(hit.model))
        return shown ? 0 : -1;

    // A confirmation reuses the previewed object, so the placed hole is the one that was shown;
    // the new parameters and the hit then overwrite its fields.
    const HolePtr hole = shown ? shown : std::make_shared<HoleStructure>();
    hole->setParam(param);
    hole->setParentModel(hit.model);
    zqmesh::Vector3 axis;
    // A face the direction mode refuses ends here with 0 and, because of the clearing above, with
    // no preview.
    if (!holeAxis(hit.normal, param.direction, axis))
        return 0;
    hole->setPosition(hit.point);
    hole->setNormal(axis);
    // With preview the hole only becomes the scene's preview; otherwise an add command holding it
    // and its model is recorded.
    if (preview)
        s->setPreviewHole(hole);
    else
        record(new HoleAddCommand(hole, hit.model));
    return 0;
}

int EditManagerImpl::removeHole(int x, int y)
{
    if (!isHoleMode() || !hasTopModel())
        return -1;
    Scene* s = scene();
    const zqmesh::Vector2 point(static_cast<float>(x), static_cast<float>(y));
    PickInfo hit;
    // No hole under the point, or one hidden below, returns 0; only the mode and model checks
    // above refuse with -1.
    if (!s->pointPickHole(hit, point))
        return 0;
    // A model or a support in front of the hole hides it.
    PickInfo model, support;
    // Both distances come from picks at the same point, so only what lies nearer than the hole
    // hides it.
    if (s->pointPickModel(model, point) && model.distance < hit.distance)
        return 0;
    if (s->pointPickSupport(support, point) && support.distance < hit.distance)
        return 0;
    if (!hit.hole || !hit.model)
        return 0;
    PickContainer* selection = picks();
    // The hole leaves the selection and the hover before the command is recorded, so neither
    // refers to it once it is removed.
    selection->removeHole(hit.hole);
    if (selection->hoverObject() == hit.hole)
        selection->setHoverObject(nullptr);
    record(new HoleRemoveCommand({hit.hole}));
    return 0;
}

int EditManagerImpl::removePickedHoles()
{
    if (!isHoleMode() || picks()->holes().empty())
        return -1;
    record(new HoleRemoveCommand(picks()->holes()));
    return 0;
}

int EditManagerImpl::removeModelHoles(const ModelPtrs& models, bool undoable)
{
    // Null entries are skipped; an empty list, an all-null list or models without holes give -1
    // and record nothing.
    size_t count = 0;
    for (const ModelPtr& m : models)
        if (m)
            count += m->holes().size();
    if (count == 0)
        return -1;
    if (undoable) {
        record(new ModelHoleClearCommand(models));
        return 0;
    }
    const bool holeMode = isHoleMode();
    for (const ModelPtr& m : models) {
        if (!m)
            continue;
        // The cache entries go first, since removeCachedHole reads m->holes(), which clearHoles
        // then empties; outside hole editing the cache is left alone.
        if (holeMode)
            cache()->removeCachedHole(m->holes());
        m->clearHoles();
    }
    return 0;
}

// ---- Changing holes ----

int EditManagerImpl::updatePickedHole(const HoleParam& param)
{
    if (!isHoleMode() || picks()->holes().empty())
        return -1;
    auto* command = new HoleUpdateCommand(picks()->holes(), param);
    // When no picked hole would change, the command is deleted here so that no empty undo step is
    // recorded.
    if (!command->needUpdate()) {
        delete command;
        return -1;
    }
    record(command);
    return 0;
}

int EditManagerImpl::getPickedHoleParam(HoleParam& param)
{
    const HolePtrs& holes = picks()->holes();
    if (!isHoleMode() || holes.empty())
        return -1;
    param = holes.front()->param();
    auto differ = [](float a, float b) { return std::fabs(a - b) > 0.001f; };
    for (size_t i = 1; i < holes.size(); ++i) {
        const HoleParam& p = holes[i]->param();
        // Each hole is compared with param as it stands, so once a size is -1 any real size
        // differs and it stays -1. Example: sizes 2, 2.0005, 3 keep 2 after the second and give -1
        // after the third.
        if (differ(p.size, param.size))
            param.size = -1.0f;
        if (differ(p.bottomSize, param.bottomSize))
            param.bottomSize = -1.0f;
        if (differ(p.depth, param.depth))
            param.depth = -1.0f;
    }
    return 0;
}

bool EditManagerImpl::hasHolePicked()
{
    return !picks()->holes().empty();
}

void EditManagerImpl::resetPreviewHole()
{
    scene()->setPreviewHole(nullptr);
}

int EditManagerImpl::getPickedModelHoleCount()
{
    size_t count = 0;
    for (const ModelPtr& m : picks()->getModel())
        if (m)
            count += m->holes().size();
    return static_cast<int>(count);
}

int EditManagerImpl::getPickedSlcModelCount()
{
    int count = 0;
    for (const ModelPtr& m : picks()->getModel())
        if (PublicFunc::isSlcModel(m))
            ++count;
    return count;
}

// ---- Hollowing ----

int EditManagerImpl::extractShellModel(const ModelPtrs& models, ModelPtrs& out,
                                       const support::SimpleHollowParam& param, void (*callback)(int, void*),
                                       void* user)
{
    return guardedRun(GuardKind::Save, [&]() -> int {
        int result = 0;
        const int n = static_cast<int>(models.size());
        // The loop does not run for an empty list, so n is never zero where it divides.
        for (int i = 0; i < n; ++i) {
            const ModelPtr& model = models[i];
            // A model without a mesh goes to out unchanged but still advances the progress.
            if (!PublicFunc::modelToMeshModel(model)) {
                out.push_back(model);
                report(callback, user, static_cast<int>(std::lround(100.0 * (i + 1) / n)));
                continue;
            }
            ModelPtrs one = {model};
            support::ModelInfo info;
            convertModelToModelInfo(one, info, ModelPtrs(), 0.0f);
            std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> inner;
            // Each model gets its own progress band for the generator. Example: n = 3, i = 1 gives
            // first 33 and last 199 / 3 = 66, and the next model starts at 67, so the bands do not
            // overlap.
            const int first = static_cast<int>(std::lround(100.0 * i / n));
            const int last = (100 * i + 99) / n;
            support::SupportGenerator generator;
            int shell = support::SR_DONE;
            try {
                shell = generator.makeInteriorShell(info, inner, param, callback, user, first, last);
            } catch (...) {
                // The slice cache is process-wide: it must not outlive a failure.
                generator.clearup();
                throw;
            }
            // Cleared after success too, so the next model starts without the last one's slices.
            generator.clearup();
            // A refused or empty shell does not stop the run: the model itself takes its entry,
            // result becomes 1 and the loop goes on.
            if (shell != support::SR_DONE || !inner.first) {
                // Too thin or too low for a cavity: the model stays as it is.
                std::printf("extractShellModel: no inner shell for \"%s\" (%d)\n", model->name().c_str(), shell);
                out.push_back(model);
                result = 1;
            } else {
                out.push_back(PublicFunc::addMeshIntoMeshModeled(model, inner.first));
            }
            report(callback, user, static_cast<int>(std::lround(100.0 * (i + 1) / n)));
        }
        return result;
    });
}

// ---- Hole subtraction ----

int EditManagerImpl::splitModelHoles(const ModelPtrs& models, std::vector<ModelPtrs>& out,
                                     void (*callback)(int, void*), void* user)
{
    // out is sized before the run, so one entry exists per model even when the run stops early;
    // entries not reached stay empty, and replaceSplitedHoleModels skips them.
    out.resize(models.size());
    return guardedRun(GuardKind::Save, [&]() -> int {
        Scene* s = scene();
        const int n = static_cast<int>(models.size());
        for (int i = 0; i < n; ++i) {
            const ModelPtr& model = models[i];
            const std::shared_ptr<MeshModel> source = PublicFunc::modelToMeshModel(model);
            // A model with nothing to drill, or no mesh to drill it from, is its own result.
            if (!model || model->holes().empty() || !source || !source->getModelMesh()) {
                out[i] = {model};
                continue;
            }
            std::pair<std::shared_ptr<zqmesh::Mesh>, zqmesh::Matrix4> holes;
            // A failing boolean returns 3 at once, leaving this entry and later ones empty and the
            // earlier ones filled.
            if (!holeUnion(model->holes(), holes))
                return 3;
            // Progress is a share of model i's band. Example: n = 2, i = 1 reports 52, then 82,
            // then 97.
            report(callback, user, (100 * i + 5) / n);

            zqmesh::MeshBoolean boolean;
            // The model's mesh, placed by its full transform, goes into channel 0 and the hole
            // union into channel 1, so the difference takes the holes away from the model.
            if (!boolean.addMesh({source->getModelMesh(), model->fullTransformedMatrix(false)},
                                 zqmesh::BooleanChannel0) ||
                !boolean.addMesh(holes, zqmesh::BooleanChannel1))
                return 3;
            auto drilledMesh = std::make_shared<zqmesh::Mesh>();
            if (!boolean.doBoolean(zqmesh::BooleanModeDifference) || !boolean.getMesh(drilledMesh))
                return 3;
            report(callback, user, (100 * i + 65) / n);

            ModelPtrs list;
            auto drilled = std::make_shared<MeshModel>(drilledMesh);
            s->setModelFileInfo(drilled, model->pureName(), model->sequence());
            list.push_back(drilled);

            auto plug = std::make_shared<zqmesh::Mesh>();
            // The same boolean object, still holding both meshes, yields the intersection: the
            // model material inside the holes, which are the parts drilled out.
            if (!boolean.doBoolean(zqmesh::BooleanModeIntersection) || !boolean.getMesh(plug))
                return 3;
            report(callback, user, (100 * i + 95) / n);

            std::vector<std::shared_ptr<zqmesh::Mesh>> shells;
            MeshSplit().splitMesh(plug, shells);
            const std::string partName = "hole_" + drilled->name();
            for (std::shared_ptr<zqmesh::Mesh>& shell : shells) {
                // A hole that misses the model drills out nothing.
                if (!shell || !shell->isValid())
                    continue;
                auto part = std::make_shared<MeshModel>(shell);
                part->setExtruder(ET_FIRST);
                s->setModelFileInfo(part, partName, -1);
                list.push_back(part);
            }
            // The entry is filled only when the model is done, so a failure never leaves a
            // half-built list.
            out[i].swap(list);
        }
        return 0;
    });
}

void EditManagerImpl::replaceSplitedHoleModels(const ModelPtrs& models, std::vector<ModelPtrs>& lists)
{
    // A model that came back as its own list (no holes, or no mesh) is not
    // exchanged and not moved: the translations below are offsets for new
    // models, whose translation is zero.
    ModelPtrs replaced;
    std::vector<ModelPtrs> made;
    for (size_t i = 0; i < lists.size(); ++i) {
        // own marks a list that is exactly the source model again; such lists, and empty ones from
        // an unfinished split, replace nothing.
        const bool own = i < models.size() && lists[i].size() == 1 && lists[i][0] == models[i];
        if (own || lists[i].empty())
            continue;
        made.push_back(lists[i]);
        if (i < models.size())
            replaced.push_back(models[i]);
    }
    ModelPtrs all;
    for (const ModelPtrs& list : made) all.insert(all.end(), list.begin(), list.end());
    if (all.empty())
        return;

    ModelPtrs placed;
    // placed starts as the top-level models that stay plus every drilled model; placeSplitedHoles
    // lays each list out against it and appends each model it places.
    for (const ModelPtr& m : scene()->getModel(true))
        if (std::find(replaced.begin(), replaced.end(), m) == replaced.end())
            placed.push_back(m);
    for (const ModelPtrs& list : made) placed.push_back(list.front());

    // One undo step: undoing only the places would leave the parts inside
    // the drilled model.
    auto* group = new CommandGroup;
    // Replacing comes before placing, and the group cancels in reverse, so undo restores the
    // places first and then the models.
    group->add(new ReplaceHoleModelCommand(all, replaced));
    group->add(placeSplitedHoles(made, all, placed));
    record(group);
}

bool EditManagerImpl::layoutSplitedHoles(const std::vector<ModelPtrs>& lists, const ModelPtrs& all,
                                         ModelPtrs& placed)
{
    // An empty list records nothing and returns false; otherwise the placing alone becomes its own
    // undo step.
    if (lists.empty())
        return false;
    record(placeSplitedHoles(lists, all, placed));
    return true;
}

Command* EditManagerImpl::placeSplitedHoles(const std::vector<ModelPtrs>& lists, const ModelPtrs& all,
                                            ModelPtrs& placed)
{
    if (lists.empty())
        return nullptr;
    std::vector<zqmesh::Vector3> collected;
    const ModelLayout layout(0.0f, 0.0f);
    for (const ModelPtrs& list : lists) {
        std::vector<zqmesh::Vector3> translations;
        layout.makeHighFixLayout(translations, list, placed, kPartSpacing);
        for (size_t k = 0; k < list.size(); ++k) {
            // A model the layout gave no translation gets zero. Example: two translations for a
            // three-model list leave the third at zero.
            const zqmesh::Vector3 t = k < translations.size() ? translations[k] : zqmesh::Vector3::zero;
            if (list[k])
                list[k]->setTranslation(t, true);
            // collected is matched with all by position, so all must list the models of lists in
            // the same order, as replaceSplitedHoleModels builds it.
            collected.push_back(t);
            // Each placed model joins placed, so later lists are laid out around it.
            placed.push_back(list[k]);
        }
    }
    auto* command = new ReplaceTranslationCommand(all, collected);
    command->setCacheFlag(true);
    return command;
}

} // namespace graph
