#include "Scene.h"

#include <QOpenGLContext>

#include <algorithm>
#include <cmath>

#include "CutPlane.h"
#include "GraphSingleton.h"
#include "MeshModel.h"
#include "Model.h"
#include "PickContainer.h"
#include "PublicFunc.h"
#include "ScaffoldPlane.h"
#include "ScaffoldSupport.h"
#include "Support.h"
#include "Simple3DObject.h"

namespace graph {

Scene::Scene() : m_levels(1), m_supportSphereMesh(zqmesh::Simple3DObject::makeSphere(0.4f, 16, 16))
{
    m_pickedFacet.hide();
}

// ---- Render mode and redraw request ----

void Scene::setRenderMode(const RenderMode& mode, bool perModeHistory)
{
    if (mode == m_renderMode)
        return;
    m_renderMode = mode;
    m_perModeHistory = perModeHistory;
    m_updateType = UT_ALL;
}

UpdateType Scene::needRerender(const UpdateType& what)
{
    m_updateType = (what == UT_SUPPORT && m_renderMode == RENDER_MODEL) ? UT_MODEL : what;
    return m_updateType;
}

// ---- Dirty state ----

void Scene::setDirty(bool dirty)
{
    m_dirty = dirty;
    if (!dirty)
        for (const ScaffoldInfo& level : m_levels)
            for (const ModelPtr& model : level.models) model->clearDirtyFlag();
}

bool Scene::isDirty() const
{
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
    if (m_levels.empty())
        m_levels.emplace_back();
    addModel(m_levels.back(), model);
}

void Scene::addModel(ScaffoldInfo& level, const ModelPtr& model)
{
    if (!model)
        return;
    applyDisplaySettings(model);
    model->setScene(this);
    model->setBaseHeight(level.height);
    level.models.push_back(model);
    m_dirty = true;
}

void Scene::release(const ModelPtr& model)
{
    PickContainer* picks = Singleton<PickContainer>::instance();
    picks->removeModel(model);
    if (picks->hoverObject() == model)
        picks->setHoverObject(nullptr);
    // Every kind of model stops reporting to the scene it left.
    model->setScene(nullptr);
    if (auto mesh = PublicFunc::modelToMeshModel(model)) {
        mesh->setDisplayMode(DISPLAY_NORMAL);
        mesh->showSteep(false);
    }
}

void Scene::removeModel(const ModelPtr& model)
{
    if (!model || m_levels.empty())
        return;
    removeModel(m_levels.back(), model);
}

void Scene::removeModel(ScaffoldInfo& level, const ModelPtr& model)
{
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
    if (topLevelOnly)
        return m_levels.back().models;
    ModelPtrs all;
    for (const ScaffoldInfo& level : m_levels) all.insert(all.end(), level.models.begin(), level.models.end());
    return all;
}

float Scene::topScaffoldHeight() const
{
    return m_levels.empty() ? 0.0f : m_levels.back().height;
}

bool Scene::isModelOnPlatform(const ModelPtrs& models) const
{
    for (const ModelPtr& model : models)
        if (std::fabs(model->allAABB().min.z) > 0.005f)
            return false;
    return true;
}

// ---- Display settings ----

void Scene::showOutline(bool on)
{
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
    return std::sin((90.0f - m_steepAngle) * 0.017453292f);
}

void Scene::enableHighlight(bool on)
{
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
    const bool previous = m_supportSphere;
    if (on != previous) {
        m_supportSphere = on;
        needRerender(UT_ALL);
    }
    return previous;
}

const RenderMesh& Scene::supportSphere()
{
    if (!m_supportSphereRender.mesh() && QOpenGLContext::currentContext())
        m_supportSphereRender.setMesh(m_supportSphereMesh);
    return m_supportSphereRender;
}

// ---- Bracket levels ----

ModelPtrs Scene::getScaffoldModels() const
{
    ModelPtrs parts;
    for (const ScaffoldInfo& level : m_levels) {
        if (level.plane)
            parts.push_back(level.plane);
        parts.insert(parts.end(), level.supports.begin(), level.supports.end());
    }
    return parts;
}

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

bool Scene::isInLevels(const ModelPtr& part) const
{
    for (const ScaffoldInfo& level : m_levels) {
        if (level.plane == part || std::find(level.models.begin(), level.models.end(), part) != level.models.end() ||
            std::find(level.supports.begin(), level.supports.end(), part) != level.supports.end())
            return true;
    }
    return false;
}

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
    ScaffoldInfo level;
    level.height = info.height;
    level.plane = info.plane;
    if (level.plane) {
        level.plane->setScene(this);
        level.plane->setBaseHeight(level.height);
    }
    for (const ModelPtr& model : info.models) addModel(level, model);
    for (const auto& column : info.supports) addScaffoldSupport(level, column);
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
    if (index >= 0 && index < static_cast<int>(m_levels.size())) {
        removed = m_levels[static_cast<size_t>(index)];
        m_levels.erase(m_levels.begin() + index);
    } else if (!m_levels.empty()) {
        removed = m_levels.back();
        m_levels.pop_back();
        if (m_levels.empty())
            m_levels.emplace_back();
    }
    releaseLevel(removed);
    m_dirty = true;
    return removed;
}

void Scene::resetScaffold(const std::vector<ScaffoldInfo>& levels)
{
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
    for (ScaffoldInfo& level : m_levels) adoptLevel(level);
    m_dirty = true;
}

void Scene::clearScaffolds()
{
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models) {
            const SupportPtrs supports = model->supports();
            for (const SupportPtr& s : supports) clearSupportChildren(s);
            model->clearSupport();
        }
    const std::vector<ScaffoldInfo> old = std::move(m_levels);
    m_levels.clear();
    for (const ScaffoldInfo& level : old) releaseLevel(level);
}

void Scene::clearSupportChildren(const SupportPtr& support)
{
    if (!support)
        return;
    const SupportPtrs children = support->children();
    for (const SupportPtr& child : children) clearSupportChildren(child);
    support->clearChildren();
}

std::shared_ptr<ScaffoldPlane> Scene::scaffoldPlane() const
{
    return m_levels.empty() ? nullptr : m_levels.back().plane;
}

std::shared_ptr<ScaffoldPlane> Scene::setScaffoldPlane(const std::shared_ptr<ScaffoldPlane>& plate)
{
    if (m_levels.empty())
        return nullptr;
    ScaffoldInfo& top = m_levels.back();
    std::shared_ptr<ScaffoldPlane> previous = top.plane;
    top.plane = plate;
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
    for (const auto& column : m_levels.back().supports) release(column);
    m_levels.back().supports.clear();
    m_dirty = true;
}

// ---- Cut plane ----

void Scene::setCutPlane(CutPlane* plane)
{
    if (plane)
        plane->setScene(this);
    if (m_cutPlane && m_cutPlane != plane)
        m_cutPlane->setScene(nullptr);
    m_cutPlane = plane;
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
    m_pickedFacet.setTriangle(triangle);
    m_pickedFacet.setModel(model);
}

// ---- Model names ----

void Scene::setModelFileInfo(const ModelPtr& model, std::string name, int sequence)
{
    if (!model)
        return;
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
    const ModelPtrs models = getModel(true);
    for (const ModelPtr& model : models) setModelFileInfo(model, model->pureName(), model->sequence());
}

void Scene::clearFileNameChecker()
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    m_fileNameChecker.clear();
}

} // namespace graph
