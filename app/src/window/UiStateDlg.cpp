/*
 * Watches UiStateMgr's mode changes. Only on the step from support mode to model-edit mode, with a
 * dirty scene that holds supports, it asks over the main window whether to save the project.
 */
#include "UiStateDlg.h"

#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

UiStateDlg::UiStateDlg()
{
    connect(Singleton<UiStateMgr>::instance(), &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode) { onUiModeChanged(mode, lastMode); });
}

void UiStateDlg::onUiModeChanged(int mode, int lastMode)
{
    if (lastMode != UM_SUPPORT || mode != UM_EDIT_MODEL)
        return;
    GraphMgr* scene = Singleton<GraphMgr>::existing();
    // No question is asked when there is no scene yet, nothing unsaved, or no supports.
    if (!scene || !scene->isDirty() || scene->getModelSupportCnt() <= 0)
        return;
    // The answer never changes the mode: the model mode is already on.
    if (MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_349_SAVE_SUPPORTS_TO_THIS)) == 0)
        Singleton<LoadDlgMgr>::instance()->saveProj();
}
