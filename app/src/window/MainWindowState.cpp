// The main window's menu states and the handlers of the entries it serves
// itself. No state is kept: every slot reads the values it needs at the
// moment it runs.

#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

#include "AppUtils.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "ContactUsDlg.h"
#include "DataMgr.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWindow.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "PathMgr.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// What the rules read, at one moment.
struct Facts {
    // The defaults describe an empty plate in model editing; readFacts overwrites each of them.
    int mode = UM_EDIT_MODEL;
    int models = 0;
    int bracketLevels = 1;
    int picked = 0;
    int pickedSlc = 0;
    int pickedSupports = 0;
    bool supportPicked = false;
    bool pickedError = false;
    bool canUndo = false;
    bool canRedo = false;

    bool editing() const { return mode == UM_EDIT_MODEL; }
    bool notPreview() const { return mode != UM_PREVIEW; }
    // Undo, redo and clearing the stack are refused in UM_PREVIEW and UM_VAR_LAYER_HEIGHT,
    // whatever the stack holds.
    bool undoAllowed() const { return mode != UM_PREVIEW && mode != UM_VAR_LAYER_HEIGHT; }
    // A plate counts as not empty with any model or with more than one bracket layer: 0 models and
    // 2 layers gives true, 0 models and 1 layer gives false.
    bool plateNotEmpty() const { return models > 0 || bracketLevels > 1; }
    bool pickableEdit() const { return editing() && picked > 0; }
};

// Takes the mode from the caller, so onUiModeChanged can judge the mode it was just given; every
// other figure is asked of the scene at call time.
Facts readFacts(int mode)
{
    Facts f;
    f.mode = mode;
    GraphMgr* graph = GraphMgr::instance();
    f.models = graph->getModelCnt();
    f.bracketLevels = graph->getBracketLayerCount();
    f.picked = graph->getPickedModelCnt();
    f.pickedSlc = graph->getPickedSlcCnt();
    f.pickedSupports = graph->getPickedModelSupportCnt();
    f.supportPicked = graph->hasSupportPicked();
    graph::ModelPtrs picked;
    graph->getPickedModelList(picked);
    // Only whether any picked model is in error matters, so the scan stops at the first one found.
    for (const graph::ModelPtr& model : picked) {
        if (graph->isModelError(model)) {
            f.pickedError = true;
            break;
        }
    }
    f.canUndo = graph->canUndoEdit();
    f.canRedo = graph->canRedoEdit();
    return f;
}

Facts currentFacts()
{
    // The mode as the UI state manager reports it now; used by every slot that is not itself told
    // the mode.
    return readFacts(Singleton<UiStateMgr>::instance()->getUiMode());
}

bool busy()
{
    return Singleton<TaskMgr>::instance()->isBusy();
}

} // namespace

void MainWindow::updateTitle()
{
    GraphMgr* graph = GraphMgr::instance();
    // With a project named gear and unsaved changes the title ends in "- gear*"; a clean project
    // drops the star.
    setWindowTitle(QStringLiteral("%1 - %2%3")
                       .arg(TextMgr::text(TI_8_QUENDRALIX), graph->getProjectName(),
                            graph->isDirty() ? QStringLiteral("*") : QString()));
}

void MainWindow::onUiModeChanged(int mode)
{
    const Facts f = readFacts(mode);
    m_newProjAct->setEnabled(f.editing());
    m_saveProjAct->setEnabled(f.notPreview());
    // Loading files is offered only while editing models or in preview; other modes grey it.
    m_loadFileAct->setEnabled(f.mode == UM_EDIT_MODEL || f.mode == UM_PREVIEW);
    m_saveAsAct->setEnabled(f.notPreview());
    m_examplesAct->setEnabled(f.editing());
    m_recentAct->setEnabled(f.editing());
    m_fileListAct->setEnabled(f.notPreview());
    // The Edit menu as a whole is greyed in preview, whatever its entries' own states are.
    m_editMenu.menuAction()->setEnabled(f.notPreview());
    m_undoAct->setEnabled(f.canUndo && f.undoAllowed());
    m_redoAct->setEnabled(f.canRedo && f.undoAllowed());
    m_clearUndoAct->setEnabled((f.canUndo || f.canRedo) && f.undoAllowed());
    m_selectAllAct->setEnabled(f.editing() && f.models > 0);
    m_duplicateAct->setEnabled(f.pickableEdit());
    // No gesture picks holes, so in hole mode Delete stays off.
    m_deleteAct->setEnabled(f.pickableEdit() || (f.mode == UM_SUPPORT && f.supportPicked));
    m_autoLayoutAct->setEnabled(f.editing() && f.models > 0);
    m_mirrorMenu->menuAction()->setEnabled(f.pickableEdit());
    // Mirror Z is greyed only when a picked model carries supports; the Mirror sub-menu that holds
    // it already needs a pick.
    m_mirrorZAct->setEnabled(f.editing() && f.pickedSupports == 0);
    m_repairAct->setEnabled(f.editing() && f.pickedError);
    m_supportsAct->setEnabled(f.editing() && f.models > 0);
    m_holeAct->setEnabled(f.editing() && f.models > 0);
    // Extract Shell needs a pick in which getPickedSlcCnt counts nothing.
    m_extractShellAct->setEnabled(f.pickableEdit() && f.pickedSlc == 0);
    m_printAct->setEnabled(f.editing() && f.plateNotEmpty());
    m_wizardAct->setEnabled(f.editing());
    // These View toggles are hidden rather than greyed: outline and overhang vanish in preview,
    // slice outline and support points show only in support mode.
    m_outlineAct->setVisible(f.notPreview());
    m_overhangMenu->menuAction()->setVisible(f.notPreview());
    m_sliceOutlineAct->setVisible(f.mode == UM_SUPPORT);
    m_supportPointsAct->setVisible(f.mode == UM_SUPPORT);
}

void MainWindow::onPickedModelChanged()
{
    // While a task runs, onTaskStarted has greyed these entries and onTaskStoped sets them again
    // at its end, so a pick change in between must not turn them back on.
    if (busy())
        return;
    const Facts f = currentFacts();
    // Only the rules that depend on the pick are re-applied.
    m_duplicateAct->setEnabled(f.pickableEdit());
    m_deleteAct->setEnabled(f.pickableEdit() || (f.mode == UM_SUPPORT && f.supportPicked));
    m_mirrorMenu->menuAction()->setEnabled(f.pickableEdit());
    m_mirrorZAct->setEnabled(f.editing() && f.pickedSupports == 0);
    m_repairAct->setEnabled(f.editing() && f.pickedError);
    m_extractShellAct->setEnabled(f.pickableEdit() && f.pickedSlc == 0);
}

void MainWindow::onPickedSupportChanged()
{
    const Facts f = currentFacts();
    // Only Delete depends on a picked support.
    m_deleteAct->setEnabled(f.pickableEdit() || (f.mode == UM_SUPPORT && f.supportPicked));
}

void MainWindow::onProjStateUpdated()
{
    // Refreshes the title's star and the entries that follow the model count or the undo stack;
    // rules that depend only on the pick are left to onPickedModelChanged.
    updateTitle();
    const Facts f = currentFacts();
    m_editMenu.menuAction()->setEnabled(f.notPreview());
    m_undoAct->setEnabled(f.canUndo && f.undoAllowed());
    m_redoAct->setEnabled(f.canRedo && f.undoAllowed());
    m_clearUndoAct->setEnabled((f.canUndo || f.canRedo) && f.undoAllowed());
    m_selectAllAct->setEnabled(f.editing() && f.models > 0);
    m_autoLayoutAct->setEnabled(f.editing() && f.models > 0);
    m_supportsAct->setEnabled(f.editing() && f.models > 0);
    m_holeAct->setEnabled(f.editing() && f.models > 0);
    m_extractShellAct->setEnabled(f.pickableEdit() && f.pickedSlc == 0);
    m_printAct->setEnabled(f.editing() && f.plateNotEmpty());
}

void MainWindow::onTaskStarted(TaskBase*)
{
    // Greys the eighteen entries that start or change work on the scene; Connect, the View entries
    // and Mirror Z keep their state.
    for (QAction* act : {m_newProjAct, m_saveProjAct, m_loadFileAct, m_saveAsAct, m_examplesAct, m_recentAct,
                         m_undoAct, m_redoAct, m_clearUndoAct, m_duplicateAct, m_deleteAct, m_autoLayoutAct,
                         m_mirrorMenu->menuAction(), m_repairAct, m_supportsAct, m_holeAct, m_extractShellAct,
                         m_printAct})
        act->setEnabled(false);
}

void MainWindow::onTaskStoped(TaskBase* task)
{
    // A line per task in the log: what ran before a fault, and when the
    // program is idle for a script driving it.
    if (task)
        std::printf("task ended: %s\n", task->metaObject()->className());
    // Re-derives each entry onTaskStarted greyed, with the same rules as onUiModeChanged, from the
    // state the finished task left.
    const Facts f = currentFacts();
    m_newProjAct->setEnabled(f.editing());
    m_saveProjAct->setEnabled(f.notPreview());
    m_loadFileAct->setEnabled(f.mode == UM_EDIT_MODEL || f.mode == UM_PREVIEW);
    m_saveAsAct->setEnabled(f.notPreview());
    m_examplesAct->setEnabled(f.editing());
    m_recentAct->setEnabled(f.editing());
    m_undoAct->setEnabled(f.canUndo && f.undoAllowed());
    m_redoAct->setEnabled(f.canRedo && f.undoAllowed());
    // Derived from the two states just set, which comes to the same as (canUndo or canRedo) and
    // undoAllowed.
    m_clearUndoAct->setEnabled(m_undoAct->isEnabled() || m_redoAct->isEnabled());
    m_duplicateAct->setEnabled(f.pickableEdit());
    m_deleteAct->setEnabled(f.pickableEdit() || (f.mode == UM_SUPPORT && f.supportPicked));
    m_autoLayoutAct->setEnabled(f.editing() && f.models > 0);
    m_mirrorMenu->menuAction()->setEnabled(f.pickableEdit());
    m_repairAct->setEnabled(f.editing() && f.pickedError);
    m_supportsAct->setEnabled(f.editing() && f.models > 0);
    m_holeAct->setEnabled(f.editing() && f.models > 0);
    m_extractShellAct->setEnabled(f.pickableEdit() && f.pickedSlc == 0);
    m_printAct->setEnabled(f.editing() && f.plateNotEmpty());
}

void MainWindow::onMachineIdChanged(int id)
{
    // Re-applies the rules for the entries that follow the model count and the pick, then the
    // Connect entry for the new type.
    const Facts f = currentFacts();
    m_supportsAct->setEnabled(f.editing() && f.models > 0);
    m_holeAct->setEnabled(f.editing() && f.models > 0);
    m_extractShellAct->setEnabled(f.pickableEdit() && f.pickedSlc == 0);
    m_printAct->setEnabled(f.editing() && f.plateNotEmpty());
    updateConnectAct(id);
}

void MainWindow::updateConnectAct(int id)
{
    // A machine type counts as connectable with any one of USB, Wi-Fi or Ethernet set.
    auto linked = [](const DatMachine& m) { return m.usb || m.wifi || m.ethernet; };
    QString name;
    bool anyKind = false;
    // An id the table lookup rejects with an exception leaves the name empty and the entry greyed.
    try {
        const DatMachine& machine = DataMgr::machine(id);
        name = machine.name;
        anyKind = linked(machine);
    } catch (const std::exception&) {
        anyKind = false; // not a machine of the table: nothing to connect to
    }
    // While a printer is connected (it sets the machine type) the entry stays greyed.
    ComMgr* com = Singleton<ComMgr>::existing();
    m_connectAct->setEnabled(anyKind && !(com && com->isConnect()));
    // A greyed entry says why, and which machine types can be connected.
    QString tip;
    if (!anyKind) {
        QStringList others;
        // Lists every machine type of the table that has a link, in table order, for the tip.
        for (const DatMachine& m : Singleton<DataMgr>::instance()->m_machines) {
            if (linked(m))
                others << m.name;
        }
        // Removes the '&' mnemonic markers so the menu path reads as plain text.
        const QString menu = TextMgr::text(TI_35_PRINT).remove('&') + " > " + TextMgr::text(TI_65_MACHINE_TYPE);
        tip = TextMgr::text(TI_423_HAS_NO_NETWORK_OR).arg(name, menu, others.join(", "));
    }
    // For a connectable type the tip is empty, which clears one left from an earlier type.
    m_connectAct->setToolTip(tip);
}

void MainWindow::onSupportEditModeChanged(int mode)
{
    // Both support view toggles work only while adding supports; leaving add mode also hides the
    // spheres, though the box stays checked and applies again on return.
    const bool add = mode == SEM_ADD;
    m_sliceOutlineAct->setEnabled(add);
    m_supportPointsAct->setEnabled(add);
    GraphMgr::instance()->setShowSupportSphere(add ? m_supportPointsAct->isChecked() : false);
}

void MainWindow::onSetShowSupportPointsOnly(bool showOnly)
{
    // The toggle changes the scene only in add mode; in other modes the spheres stay hidden and
    // the checked state waits for onSupportEditModeChanged.
    const bool add = Singleton<UiStateMgr>::instance()->getSupportEditMode() == SEM_ADD;
    GraphMgr::instance()->setShowSupportSphere(add ? showOnly : false);
}

void MainWindow::onNewProj()
{
    // The project is replaced only when the save question returns true; a false return leaves it
    // untouched.
    if (Singleton<LoadDlgMgr>::instance()->questionSaveAndWait(QString()))
        GraphMgr::instance()->newProj();
}

void MainWindow::onUndoRedo()
{
    GraphMgr* graph = GraphMgr::instance();
    // Undo and redo share this slot; any sender other than the undo entry redoes.
    if (sender() == m_undoAct)
        graph->undoEdit();
    else
        graph->redoEdit();
}

void MainWindow::onClearUndoStack()
{
    // Only an answer of 0 from the question clears the stack; any other answer returns with
    // nothing changed.
    if (MsgDlg::question(this, TextMgr::text(TI_310_ONCE_CLEARED_YOU_CANNOT)) != 0)
        return;
    GraphMgr::instance()->clearUndoStack();
    // The stack is now empty, so all three entries are greyed at once without waiting for a
    // project update.
    m_undoAct->setEnabled(false);
    m_redoAct->setEnabled(false);
    m_clearUndoAct->setEnabled(false);
}

void MainWindow::onDelete()
{
    GraphMgr* graph = GraphMgr::instance();
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    // What gets deleted depends on the mode; in support mode only the delete sub-mode removes
    // picked supports, and other modes do nothing.
    switch (ui->getUiMode()) {
    case UM_EDIT_MODEL:
        graph->deletePickedModel();
        break;
    case UM_SUPPORT:
        if (ui->getSupportEditMode() == SEM_DELETE)
            graph->deletePickedSupport();
        break;
    case UM_MAKE_HOLE:
        // Unreachable from the menu (Delete is off in hole mode); kept for
        // a gesture that picks holes.
        if (ui->getMakeHoleMode() == MHM_DELETE)
            graph->removePickedHoles();
        break;
    default:
        break;
    }
}

void MainWindow::onRepairModels()
{
    GraphMgr* graph = GraphMgr::instance();
    graph::ModelPtrs picked;
    graph->getPickedModelList(picked);
    // Only the picked models in error go to the repair; with none, an empty list is passed.
    graph::ModelPtrs broken;
    for (const graph::ModelPtr& model : picked)
        if (graph->isModelError(model))
            broken.push_back(model);
    Singleton<LoadDlgMgr>::instance()->repairModels(broken);
}

void MainWindow::onSlice()
{
    // A slice is refused while any task runs, with a message over the main window, instead of
    // being queued.
    if (busy()) {
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
        return;
    }
    // Modal: returns when the slice dialog closes.
    m_sliceDlg.exec();
}

void MainWindow::onHelp()
{
    // The wizard entry shares this slot and opens page 1 of the wizard stack, the same page the
    // first-run machine choice leads into.
    if (sender() == m_wizardAct) {
        m_wizardMenu.setCurrentIndex(1);
        return;
    }
    // Looks in the documentation folder for the user guide that matches the configured language.
    const QString path = Utils::matchLanFile(Singleton<PathMgr>::instance()->m_docDir,
                                             QStringLiteral("Quendralix-UserGuide-"),
                                             Singleton<ConfigMgr>::instance()->m_language, QStringLiteral(".pdf"));
    // A missing guide and one the system cannot open both end in the same warning.
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    MsgDlg::warning(this, TextMgr::text(TI_343_FILE_MISSING_OR_CAN).arg(QStringLiteral("PDF")));
}

void MainWindow::onContactUs()
{
    // Modal and on the stack: the dialog is gone when the slot returns.
    ContactUsDlg dlg(this);
    dlg.exec();
}
