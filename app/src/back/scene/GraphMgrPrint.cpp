// The facade's questions about the print-file preview and sliced-layer files.

#include "GraphMgr.h"

#include "ModelManager.h"
#include "SceneManager.h"

int GraphMgr::getGcodeType()
{
    // These queries pass straight through to the scene or model manager, without the gate and
    // without signals.
    return m_sceneMgr->getGcodeModelType();
}

int GraphMgr::getGcodeLayerCnt()
{
    return m_modelMgr->getGcodeLayerCount();
}

void GraphMgr::setGcodeCurLayer(int layer)
{
    m_modelMgr->setGcodeCurrentLayer(layer);
}

void GraphMgr::getGcodeEstimated(float& time, float& material, float& secondMaterial, graph::PrinterType printer)
{
    // The time depends on the printer type. Material is read per colour, once for kDefaultColour
    // and once for kSecondColour.
    time = m_modelMgr->getGcodePrintTime(printer);
    material = m_modelMgr->getGcodePrintMaterial(kDefaultColour);
    secondMaterial = m_modelMgr->getGcodePrintMaterial(kSecondColour);
}

bool GraphMgr::isGcodeInFrame()
{
    // The centred flag that isGcodeInFrame fills is dropped, and only the frame test is returned.
    bool centred = false;
    return m_sceneMgr->isGcodeInFrame(centred);
}

void GraphMgr::getZlgModelInfo(const graph::ZlgModelPtr& zlg, zqmesh::ZlgHeader& header)
{
    m_modelMgr->getZlgModelInfo(zlg, header);
}

int GraphMgr::getZlgLayerCount(const graph::ZlgModelPtr& zlg)
{
    return m_modelMgr->getZlgLayerCount(zlg);
}

void GraphMgr::getZlgLayerInfo(const graph::ZlgModelPtr& zlg, int layer, graph::ZlgLayerInfo& info)
{
    m_modelMgr->getZlgLayerInfo(zlg, layer, info);
}

void GraphMgr::getZlgPreviewImage(const graph::ZlgModelPtr& zlg, QImage& image)
{
    m_modelMgr->getZlgPreviewImage(zlg, image);
}
