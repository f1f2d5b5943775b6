/*
 * Ties the hollowing dialog to the one shared shell task. The dialog's accepted signal runs
 * startExtractShell, which checks for a running task, confirms when supports or holes would be
 * lost, and loads the picked models and stored settings into the task. It then hands the task to
 * TaskMgr. connectGraph is retried from each entry point because the scene facade may not exist
 * yet or may be replaced.
 */
#include "ExtractShellDlgMgr.h"

#include <QMessageBox>

#include "ConfigMgr.h"
#include "ExtractShellDlg.h"
#include "GraphMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskExtractShell.h"
#include "TaskMgr.h"
#include "TextMgr.h"

// Moves itself to the task thread's object as it is made.
TaskExtractShell* const ExtractShellDlgMgr::s_extractShellTask = new TaskExtractShell;

ExtractShellDlgMgr::ExtractShellDlgMgr()
{
    connectGraph();
}

void ExtractShellDlgMgr::connectGraph()
{
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    // m_connectedGraph is a QPointer, so a destroyed facade reads as null and its replacement gets
    // connected. Skipping a facade that is already connected keeps the success message from being
    // shown twice.
    if (!graph || graph == m_connectedGraph)
        return;
    m_connectedGraph = graph;
    connect(graph, &GraphMgr::modelExtractShelled, this, &ExtractShellDlgMgr::onModelExtractShelled);
}

void ExtractShellDlgMgr::setOptDlg(ExtractShellDlg* dialog)
{
    // The previous dialog's OK is cut loose first; on an empty connection this does nothing.
    disconnect(m_acceptConn);
    m_optDlg = dialog;
    if (dialog)
        m_acceptConn = connect(dialog, &QDialog::accepted, this, [this] { startExtractShell(); });
    connectGraph();
}

void ExtractShellDlgMgr::exec()
{
    if (m_optDlg)
        m_optDlg->exec();
}

bool ExtractShellDlgMgr::startExtractShell()
{
    connectGraph();
    GraphMgr* graph = m_connectedGraph;
    if (!graph)
        return false;
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    // A refused start would otherwise end the dialog without a word.
    if (tasks->isBusy()) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return false;
    }
    if (graph->getPickedModelSupportCnt() != 0 || graph->getPickedModelHoleCnt() != 0) {
        const auto answer =
            QMessageBox::question(MainWndPtr::s_ptr, TextMgr::text(TI_17_INFORMATION),
                                  TextMgr::text(TI_316_IF_THE_MODEL_WITH), QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    graph::ModelPtrs models;
    graph->getPickedModelList(models);
    // The shared task object receives its arguments only after the busy check, just before it is
    // handed to TaskMgr.
    s_extractShellTask->setArgs(models, Singleton<ConfigMgr>::instance()->m_extractShell);
    if (!tasks->doTask(s_extractShellTask)) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return false;
    }
    return true;
}

void ExtractShellDlgMgr::onModelExtractShelled()
{
    QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TI_17_INFORMATION),
                             TextMgr::text(TI_367_SHELL_EXTRACTION_SUCCEED), QMessageBox::Ok);
}
