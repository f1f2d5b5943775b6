#include "CutDlgMgr.h"

#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskCut.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

// Moves itself to the task thread's object as it is made.
TaskCut* const CutDlgMgr::s_taskCut = new TaskCut;

CutDlgMgr::CutDlgMgr() = default;

void CutDlgMgr::setReadyDrawPlane(bool ready)
{
    m_readyDrawPlane = ready;
}

void CutDlgMgr::resetCutPlane()
{
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        graph->removeCutPlane();
    m_readyDrawPlane = false;
}

void CutDlgMgr::processStartCut()
{
    const UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    if (ui->getModelCutDir() == MCD_FREE && !m_readyDrawPlane) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_341_NO_AVAILABLE_CUT_PLANE));
        return;
    }
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    if (!graph)
        return;
    if (tasks->isBusy()) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return;
    }
    graph::ModelPtrs models;
    graph->getPickedModelList(models);
    s_taskCut->setArgs(models, ui->isCutKeepPartsPos());
    // Hidden before the task starts: once it runs, the scene refuses edits.
    // The task still cuts along the hidden plane.
    graph->removeCutPlane();
    m_readyDrawPlane = false;
    if (!tasks->doTask(s_taskCut))
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
}
