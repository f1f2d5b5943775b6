// The facade's questions about the print-file preview and sliced-layer files.

#include "GraphMgr.h"

#include "ModelManager.h"
#include "SceneManager.h"

int GraphMgr::getGcodeType()
{
    return m_sceneMgr->getGcodeModelType();
}

bool GraphMgr::isGcodeInFrame()
{
    bool centred = false;
    return m_sceneMgr->isGcodeInFrame(centred);
}
