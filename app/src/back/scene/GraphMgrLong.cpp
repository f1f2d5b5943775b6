// The long operations of the task thread. Each holds the scene gate while it
// reads the scene, so that the GUI thread's edits wait for it to end, and
// sends its result once it has let the gate go.

#include "GraphMgr.h"

#include "ModelManager.h"
#include "SceneManager.h"

namespace {

// Later checks on the GUI thread then find the answer kept in the model.
void checkMeshes(graph::ModelManager* models, const graph::ModelPtrs& list)
{
    // The answer is dropped here. Each caller runs this while it still holds the reading gate.
    for (const graph::ModelPtr& model : list)
        models->isMeshError(model);
}

} // namespace

int GraphMgr::loadModel(const QString& path, Progress callback, void* context, zqmesh::LoadReport* report)
{
    // The models are collected locally and handed to _modelLoaded only when loadModel returns 0.
    // Any other code goes back to the caller with no signal.
    graph::ModelPtrs loaded;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // loadModel fills the mesh-error flag, and nothing here uses it afterwards.
        bool meshError = false;
        result = m_modelMgr->loadModel(loaded, meshError, path, callback, context, report);
    }
    if (result == 0)
        emit _modelLoaded(loaded);
    return result;
}

int GraphMgr::loadGcode(const QString& path, Progress callback, void* context)
{
    graph::GcodeId id;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        result = m_modelMgr->loadGcode(id, path, callback, context);
    }
    if (result == 0)
        emit _gcodeLoaded(id);
    return result;
}

int GraphMgr::loadZlg(const QString& path, Progress callback, void* context)
{
    graph::ZlgModelPtr model;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        result = m_modelMgr->loadZlg(model, path, callback, context);
    }
    if (result == 0)
        emit _zlgLoaded(model, path);
    return result;
}

int GraphMgr::loadAnaglyphImage(const QImage& image, const QString& name, const graph::AnaglyphParam& param)
{
    graph::ModelPtr model;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        bool meshError = false;
        result = m_modelMgr->loadAnaglyphImage(model, meshError, image, name, param, nullptr, nullptr);
    }
    if (result == 0)
        emit _modelLoaded(model ? graph::ModelPtrs{model} : graph::ModelPtrs());
    return result;
}

int GraphMgr::loadProj(const QString& path, Progress callback, void* context)
{
    graph::ProjectPtr project;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        result = m_projectMgr->openProject(project, path, callback, context);
    }
    if (result == 0)
        emit _projectLoaded(project);
    return result;
}

int GraphMgr::repairModel(const graph::ModelPtrs& models, Progress callback, void* context)
{
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        result = m_modelMgr->repairMesh(models, callback, context);
    }
    if (result == 0)
        emit _modelRepaired(models);
    return result;
}

bool GraphMgr::saveModel(const QString& path, Progress callback, void* context)
{
    SceneGate::Reading reading(m_gate);
    // The gate stays held through the whole save, because the lists are read and written in one
    // scope. The saved list is every model mesh of any extruder, followed by the scaffold models.
    graph::ModelPtrs list = m_modelMgr->getExtruderTypeMesh(kAnyColour, false);
    const graph::ModelPtrs bracket = m_modelMgr->getScaffoldModel();
    list.insert(list.end(), bracket.begin(), bracket.end());
    const int type = m_editMgr->getCurrentSupportType();
    // Supports are included only for support types 0 and 2; type 1, for example, gives false. The
    // method returns true only when saveMesh returns 0.
    const bool withSupports = type == 0 || type == 2;
    return m_modelMgr->saveMesh(path, list, withSupports, true, callback, context) == 0;
}

bool GraphMgr::saveProj(const QString& path, const QImage& image, Progress callback, void* context)
{
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // The second image is passed empty. On success only projStateUpdated goes out, after the
        // gate is released.
        result = m_projectMgr->saveProject(path, image, QImage(), callback, context);
    }
    if (result != 0)
        return false;
    emit projStateUpdated();
    return true;
}

bool GraphMgr::saveProj(const QImage& image, Progress callback, void* context)
{
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // This form takes no path; otherwise it matches the one above.
        result = m_projectMgr->saveProject(image, QImage(), callback, context);
    }
    if (result != 0)
        return false;
    emit projStateUpdated();
    return true;
}

int GraphMgr::prepareSupport(Progress callback, void* context, const support::SupportParam& param)
{
    SceneGate::Reading reading(m_gate);
    // The gate is held for the whole preparation. The edit manager's code is returned as it is,
    // with no signal.
    return m_editMgr->prepareForSupport(param, callback, context);
}

int GraphMgr::generateSupport(const graph::ModelPtrs& models, const support::SupportParam& param, Progress callback,
                              void* context)
{
    graph::SupportPtrs supports;
    graph::UnsupportedMarks left;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // left collects the unsupported marks and is emitted with the new supports and the source
        // models.
        result = m_editMgr->generateSupport(supports, models, param, callback, context, &left);
    }
    if (result == 0)
        emit _supportGenerated(supports, models, left);
    return result;
}

int GraphMgr::splitModelHole(const graph::ModelPtrs& models, Progress callback, void* context)
{
    std::vector<graph::ModelPtrs> groups;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // Each group of split parts has its meshes checked while the gate is still held, before
        // _modelHoleSplited sends them.
        result = m_editMgr->splitModelHoles(models, groups, callback, context);
        if (result == 0)
            for (const graph::ModelPtrs& group : groups)
                checkMeshes(m_modelMgr.get(), group);
    }
    if (result == 0)
        emit _modelHoleSplited(models, groups);
    return result;
}

int GraphMgr::cutPickedModel(const graph::ModelPtrs& models, bool keepPartsPos, Progress callback, void* context)
{
    graph::ModelPtrs pieces, cutModels;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // cutModels and pieces are filled together, but only the pieces have their meshes checked.
        result = m_editMgr->cutModel(pieces, cutModels, models, keepPartsPos, callback, context);
        if (result == 0)
            checkMeshes(m_modelMgr.get(), pieces);
    }
    // A failure returns its code with no signal and leaves the picks as they are.
    if (result != 0)
        return result;
    if (pieces.empty()) {
        // Nothing was cut: only the picks go, on the GUI thread like a result.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_sceneMgr->clearPickedModels();
                emit pickedModelChanged();
            },
            Qt::QueuedConnection);
        return result;
    }
    emit _modelCuted(cutModels, pieces);
    return result;
}

int GraphMgr::extractShellModel(const graph::ModelPtrs& models, const support::SimpleHollowParam& param,
                                Progress callback, void* context)
{
    graph::ModelPtrs shells;
    int result = 0;
    {
        SceneGate::Reading reading(m_gate);
        // shells receives the extracted models. They are checked under the gate and emitted with
        // the source models.
        result = m_editMgr->extractShellModel(models, shells, param, callback, context);
        if (result == 0)
            checkMeshes(m_modelMgr.get(), shells);
    }
    if (result == 0)
        emit _modelExtractShelled(models, shells);
    return result;
}
