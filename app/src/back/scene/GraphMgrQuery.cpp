// The facade's questions about the scene, the project and the file types.
// None of them changes anything or sends a signal.

#include "GraphMgr.h"

#include "EditManager.h"
#include "ModelManager.h"
#include "SceneManager.h"

namespace {

// The model type of a contour-stack (SLC) model.
constexpr int kSlcModelType = 1;

} // namespace

int GraphMgr::getModelCnt()
{
    // The counts here pass true to the scene manager as it stands.
    return m_sceneMgr->getModelCount(true);
}

void GraphMgr::getModelList(graph::ModelPtrs& out)
{
    // out is replaced, not appended to: first every model mesh of any extruder, then the scaffold
    // models. For example, two meshes and one scaffold give three entries, with the scaffold last.
    out = m_modelMgr->getExtruderTypeMesh(kAnyColour, false);
    const graph::ModelPtrs bracket = m_modelMgr->getScaffoldModel();
    out.insert(out.end(), bracket.begin(), bracket.end());
}

void GraphMgr::getPickedModelList(graph::ModelPtrs& out)
{
    out = m_sceneMgr->getPickedModel();
}

int GraphMgr::getPickedModelCnt()
{
    return m_editMgr->getPickedModelCount();
}

int GraphMgr::getPickedSlcCnt()
{
    // Each picked model counts once if its type equals kSlcModelType. With no pick the result is
    // 0.
    int count = 0;
    for (const graph::ModelPtr& model : m_sceneMgr->getPickedModel())
        if (m_modelMgr->getModelType(model) == kSlcModelType)
            ++count;
    return count;
}

void GraphMgr::getModelAabb(QVector3D& min, QVector3D& max, bool withSupports)
{
    // The bounds start at zero and the scene manager fills them; true is passed as its last
    // argument as it stands.
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    m_sceneMgr->getAllModelAABB(x0, y0, z0, x1, y1, z1, withSupports, true);
    min = QVector3D(x0, y0, z0);
    max = QVector3D(x1, y1, z1);
}

void GraphMgr::getModelAabb(const graph::ModelPtrs& models, QVector3D& min, QVector3D& max, bool withSupports)
{
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    m_sceneMgr->getModelAABB(models, x0, y0, z0, x1, y1, z1, withSupports);
    min = QVector3D(x0, y0, z0);
    max = QVector3D(x1, y1, z1);
}

void GraphMgr::getModelThumb(QImage& out, int width, int height, bool withSupports, bool transparent, float shrink)
{
    m_sceneMgr->getModelImage(out, width, height, withSupports, shrink, transparent, false);
}

bool GraphMgr::isModelInPlatform()
{
    bool centred = false;
    // The result is true only when the models are both in the frame and on the platform. The
    // centred flag is dropped.
    return m_sceneMgr->isModelInFrame(centred) && m_sceneMgr->isModelOnPlatform();
}

bool GraphMgr::isModelListInPlatformOrCenter(const graph::ModelPtrs& models)
{
    bool centred = false;
    const bool inFrame = m_sceneMgr->isModelInFrame(centred, models);
    // For a list, being centred can stand in for being in the frame, but the list must still be on
    // the platform. For example, a list that is centred, not in the frame, and on the platform
    // gives true; a list in the frame but off the platform gives false.
    return (inFrame || centred) && m_sceneMgr->isModelOnPlatform(models);
}

bool GraphMgr::isModelError(const graph::ModelPtr& model)
{
    return m_modelMgr->isMeshError(model);
}

void GraphMgr::getModelInfo(graph::ModelPtr model, QString& name, bool& picked)
{
    m_modelMgr->getModelInfo(model, name, picked);
}

bool GraphMgr::hasSlc()
{
    return m_sceneMgr->hasSlcModel();
}

void GraphMgr::getExtruderUsed(bool& first, bool& second)
{
    first = m_modelMgr->isExtruderUsed(kDefaultColour);
    second = m_modelMgr->isExtruderUsed(kSecondColour);
}

int GraphMgr::getModelSupportCnt()
{
    return m_sceneMgr->getSupportCount(true);
}

int GraphMgr::getModelSupportCnt(const graph::ModelPtrs& models)
{
    return m_sceneMgr->getModelSupportCount(models);
}

int GraphMgr::getPickedModelSupportCnt()
{
    return m_editMgr->getPickedModelSupportCount();
}

int GraphMgr::getPickedSupportCnt()
{
    // The picked-support count is cast to int, as is the current support type below.
    return int(m_editMgr->getPickedSupportCount());
}

bool GraphMgr::hasSupportPicked()
{
    return m_editMgr->hasSupportPicked();
}

void GraphMgr::getPickedSupportParam(support::SupportStructureParam& param, unsigned& type)
{
    // The edit manager takes the mask first.
    m_editMgr->getPickedSupportParam(type, param);
}

int GraphMgr::getCurrentSupportType()
{
    return int(m_editMgr->getCurrentSupportType());
}

float GraphMgr::getSupportMaxTipSize()
{
    return m_sceneMgr->getSupportMaxTipSize();
}

int GraphMgr::getHoleCnt()
{
    return m_sceneMgr->getHoleCount(true);
}

int GraphMgr::getPickedModelHoleCnt()
{
    return m_editMgr->getPickedModelHoleCount();
}

void GraphMgr::getHoleModelList(graph::ModelPtrs& out)
{
    out = m_modelMgr->getHoleModels();
}

int GraphMgr::getBracketLayerCount()
{
    return m_sceneMgr->getScaffoldCount();
}

bool GraphMgr::isCurrentScaffoldReady()
{
    return m_sceneMgr->isCurrentScaffoldReady();
}

void GraphMgr::getPreviewScaffoldPlaneParam(graph::ScaffoldPlaneParam& param)
{
    m_sceneMgr->getPreviewScaffoldPlaneParam(param);
}

void GraphMgr::getPickedModelPos(float& x, float& y, float& z)
{
    m_editMgr->getPickedModelPosition(x, y, z);
}

void GraphMgr::getPickedModelSize(float& x, float& y, float& z)
{
    m_editMgr->getPickedModelSize(x, y, z);
}

// ---- Project state and file types ----

QString GraphMgr::getProjectName()
{
    return m_projectMgr->getProjectName();
}

bool GraphMgr::isProjNew()
{
    return m_projectMgr->isNewProject();
}

bool GraphMgr::isDirty()
{
    return m_projectMgr->isDirty();
}

QStringList GraphMgr::getModelExtList()
{
    // The extension lists come straight from the model and project managers. getXSvgExtList
    // returns the list from the model manager's getSupportedDlpExt.
    return m_modelMgr->getSupportedMeshExt();
}

QStringList GraphMgr::getSlcExtList()
{
    return m_modelMgr->getSupportedSlcExt();
}

QStringList GraphMgr::getXSvgExtList()
{
    return m_modelMgr->getSupportedDlpExt();
}

QStringList GraphMgr::getZlgExtList()
{
    return m_modelMgr->getSupportedZlgExt();
}

QStringList GraphMgr::getProjExtList()
{
    return m_projectMgr->getSupportedProjectExt();
}

QStringList GraphMgr::getProjExtListR()
{
    return m_projectMgr->getSupportedProjectExtR();
}
