// The results of the long operations, put into the scene on the GUI thread
// after the task thread queued them. The task's end is queued after them,
// so the windows that hear of it find the result in the scene.

#include "GraphMgr.h"

#include "GraphTrace.h"
#include "ModelManager.h"
#include "SceneManager.h"

void GraphMgr::onCutModel(graph::ModelPtrs idList, graph::ModelPtrs retList)
{
    // The pieces take the place of the models the plane cut, as one undo step.
    m_editMgr->replaceModel(retList, idList);
    m_sceneMgr->clearPickedModels();
    emit modelCntChanged();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onExtractShellModel(graph::ModelPtrs idList, graph::ModelPtrs retList)
{
    if (!retList.empty()) {
        m_editMgr->replaceModel(retList, idList);
        emit modelExtractShelled();
        emit projStateUpdated();
    }
    m_sceneMgr->clearPickedModels();
    emit pickedModelChanged();
    emit sceneUpdated();
}

void GraphMgr::onModelHoleSplited(graph::ModelPtrs idList, std::vector<graph::ModelPtrs> newIdList)
{
    if (!newIdList.empty()) {
        m_editMgr->replaceSplitedHoleModels(idList, newIdList);
        emit modelCntChanged();
        emit projStateUpdated();
    }
    m_sceneMgr->clearPickedModels();
    emit pickedModelChanged();
    emit sceneUpdated();
}

void GraphMgr::onLoadGcode(graph::GcodeId id)
{
    m_sceneMgr->clearGcodeModel();
    m_sceneMgr->addGcodeModel(id);
    graph::trace("preview in scene");
    graph::traceNextFrame("first frame after load");
    emit projStateUpdated();
    emit sceneUpdated();
    emit gcodeLoaded();
}

void GraphMgr::onLoadModel(graph::ModelPtrs idList)
{
    // All models of one file are one undo step.
    m_editMgr->addModel(idList, kDefaultColour, false);
    graph::trace("model in scene");
    graph::traceNextFrame("first frame after load");
    emit modelCntChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    emit modelLoaded(idList);
}

void GraphMgr::onLoadProject(graph::ProjectPtr ptr)
{
    m_projectMgr->clearProject();
    m_projectMgr->applyProject(ptr);
    emit projLoaded();
    emit modelCntChanged();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onRepairModel(graph::ModelPtrs idList)
{
    m_modelMgr->updateMesh(idList);
    emit modelRepaired();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
}

void GraphMgr::onSupportGenerated(graph::SupportPtrs idList, graph::ModelPtrs models, graph::UnsupportedMarks left)
{
    m_editMgr->addSupport(idList);
    m_sceneMgr->setUnsupportedMarks(models, left);
    m_lastUnsupportedCnt = static_cast<int>(left.size());
    emit projStateUpdated();
    emit sceneUpdated();
}
