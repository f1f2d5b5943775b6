#pragma once

// The program's one window: a frameless dialog stacking its own title bar,
// the menu bar, the 3D view and the status bar. It owns most dialogs of the
// program for the whole run and keeps its menu entries enabled exactly when
// they make sense (MainWindowState.cpp). Start-up and close live in
// MainWindowLife.cpp.
//
// Members are built in their declaration order and destroyed in reverse.
// Slots still empty in that order are marked "later:": the entry that opens
// such a member follows its enable rule and does nothing until it exists.

#include <QDialog>

#include "AboutDlg.h"
#include "AdDlg.h"
#include "AutoLayoutDlg.h"
#include "CheckUpdateDlg.h"
#include "ConnectDlg.h"
#include "ExtractShellDlg.h"
#include "FeedbackDlg.h"
#include "FileListDlg.h"
#include "GraphicsView.h"
#include "ImgViewDlg.h"
#include "MSelectDlg.h"
#include "MTypeMenu.h"
#include "Menu.h"
#include "OverlayMenu.h"
#include "OverhangPrefDlg.h"
#include "PrefDlg.h"
#include "SliceDlgDLP.h"
#include "StatusBar.h"
#include "TaskBase.h"
#include "TitleBar.h"
#include "WizardMenu.h"
#include "UiStateDlg.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

class MainWindow : public QDialog {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    QMenuBar* menuBar();

    // Every text of the window from the current language; also on each
    // language change.
    void translate();
    // "Quendralix - <project><*>".
    void updateTitle();
    // Print > Connect Machine: enabled for a machine type with a printer
    // link; greyed with a tip that says why for one without.
    void updateConnectAct(int machineId);

    // Start-up and close (MainWindowLife.cpp).
    void loadConfig();
    void loadArgFile();
    void saveHistory();

    // The actions by the text id of their entry, for the status checks of
    // other windows and the tests; null for an id that is no entry here.
    QAction* action(int textId) const;
    // The menus in menu-bar order (File, Edit, Print, View, Help) and the two
    // sub-menus of their own.
    Menu* fileMenu() { return &m_fileMenu; }
    Menu* editMenu() { return &m_editMenu; }
    Menu* printMenu() { return &m_printMenu; }
    Menu* viewMenu() { return &m_viewMenu; }
    Menu* helpMenu() { return &m_helpMenu; }
    QMenu* mirrorMenu() const { return m_mirrorMenu; }
    QMenu* overhangMenu() const { return m_overhangMenu; }
    QMenu* examplesMenu() const { return m_examplesMenu; }
    QMenu* recentMenu() const { return m_recentMenu; }
    // Where the Machine Type sub-menu goes: the last entry of the Print menu.
    QAction* machineTypeAnchor() const { return m_printSeparator; }

    GraphicsView* view() { return &m_view; }
    TitleBar* titleBar() { return &m_titleBar; }
    OverlayMenu* overlayMenu() { return &m_overlayMenu; }
    StatusBar* statusBar() { return &m_statusBar; }
    AutoLayoutDlg* autoLayoutDlg() { return &m_autoLayoutDlg; }
    FeedbackDlg* feedbackDlg() { return &m_feedbackDlg; }
    CheckUpdateDlg* checkUpdateDlg() { return &m_checkUpdateDlg; }
    AboutDlg* aboutDlg() { return &m_aboutDlg; }
    ConnectDlg* connectDlg() { return &m_connectDlg; }
    FileListDlg* fileListDlg() { return &m_fileListDlg; }
    PrefDlg* prefDlg() { return &m_prefDlg; }
    SliceDlgDLP* sliceDlg() { return &m_sliceDlg; }
    AdDlg* adDlg() { return &m_adDlg; }
    OverhangPrefDlg* overhangPrefDlg() { return &m_overhangPrefDlg; }
    ExtractShellDlg* extractShellDlg() { return &m_extractShellDlg; }

public slots:
    void onNewProj();
    void onUndoRedo();
    void onClearUndoStack();
    void onDelete();
    void onRepairModels();
    void onSlice();
    void onHelp();
    void onContactUs();
    void onFontSizeChanged(int size, int* pixels);
    void onMachineIdChanged(int id);
    void onPickedModelChanged();
    void onPickedSupportChanged();
    void onProjStateUpdated();
    void onSetShowSupportPointsOnly(bool showOnly);
    void onSupportEditModeChanged(int mode);
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);
    void onUiModeChanged(int mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupFileMenu();
    void setupEditMenu();
    void setupPrintMenu();
    void setupViewMenu();
    void setupHelpMenu();
    void setupLayout();
    void connectEvent();
    void createActions();

    // Sets MainWndPtr::s_ptr before any other member is built (they take
    // the window as the parent of their message boxes), and the window's
    // flags and font sheet.
    struct Publish {
        explicit Publish(QWidget* window);
    } m_publish;

    GraphicsView m_view; // 1: makes the OpenGL context and the scene facade
    TitleBar m_titleBar; // 2
    OverlayMenu m_overlayMenu; // 3: in the view's scene, as large as the view
    QMenuBar* m_menuBar; // 4: adopted by the layout
    StatusBar m_statusBar; // 5
public:
    WizardMenu* wizardMenu() { return &m_wizardMenu; }

private:
    WizardMenu m_wizardMenu{m_menuBar, &m_overlayMenu}; // 6: in the view's scene, above the overlay
    AutoLayoutDlg m_autoLayoutDlg; // 7
    FeedbackDlg m_feedbackDlg; // 8
    CheckUpdateDlg m_checkUpdateDlg; // 9
    AboutDlg m_aboutDlg; // 10
    ConnectDlg m_connectDlg; // 11
    FileListDlg m_fileListDlg; // 12
    // 13: later: the machine type dialog (MSelectDlg)
    PrefDlg m_prefDlg; // 14
    SliceDlgDLP m_sliceDlg; // 15
    UiStateDlg m_uiStateDlg; // 16
    OverhangPrefDlg m_overhangPrefDlg; // 17: gives the view the stored angle
    ExtractShellDlg m_extractShellDlg; // 18
    AdDlg m_adDlg; // 19
    ImgViewDlg m_imgViewDlg{this}; // 20: opens itself for each sliced-layer file read
    Menu m_fileMenu; // 21
    Menu m_editMenu; // 22
    Menu m_printMenu; // 23
    Menu m_viewMenu; // 24
    Menu m_helpMenu; // 25

    // 26: the actions (no parent; deleted by the destructor) and the two
    // sub-menus of the window.
    QAction* m_newProjAct;
    QAction* m_saveProjAct;
    QAction* m_loadFileAct;
    QAction* m_saveAsAct;
    QAction* m_examplesAct;
    QAction* m_recentAct;
    QAction* m_fileListAct;
    QAction* m_prefAct;
    QAction* m_quitAct;
    QAction* m_undoAct;
    QAction* m_redoAct;
    QAction* m_clearUndoAct;
    QAction* m_selectAllAct;
    QAction* m_duplicateAct;
    QAction* m_deleteAct;
    QAction* m_autoLayoutAct;
    QAction* m_mirrorXAct;
    QAction* m_mirrorYAct;
    QAction* m_mirrorZAct;
    QAction* m_repairAct;
    QAction* m_supportsAct;
    QAction* m_extractShellAct;
    QAction* m_holeAct;
    QAction* m_connectAct;
    QAction* m_disconnectAct;
    QAction* m_printAct;
    QAction* m_perspectiveAct;
    QAction* m_orthographicAct;
    QAction* m_homeViewAct;
    QAction* m_topViewAct;
    QAction* m_bottomViewAct;
    QAction* m_leftViewAct;
    QAction* m_rightViewAct;
    QAction* m_frontViewAct;
    QAction* m_backViewAct;
    QAction* m_outlineAct;
    QAction* m_sliceOutlineAct;
    QAction* m_overhangAct;
    QAction* m_overhangThreshAct;
    QAction* m_supportPointsAct;
    QAction* m_wizardAct;
    QAction* m_helpContentsAct;
    QAction* m_feedbackAct;
    QAction* m_checkUpdateAct;
    QAction* m_contactUsAct;
    QAction* m_aboutAct;
    QMenu* m_mirrorMenu;
    QMenu* m_overhangMenu;

    QActionGroup* m_projectionGroup; // 27
    bool m_firstShow = true; // 28
    bool m_adAfterWizard = true; // 29

    // Not members of the table: made during menu set-up, owned by the window.
    QMenu* m_examplesMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_printSeparator = nullptr;

    // ---- Start-up and close (MainWindowLife.cpp) ----
public:
    // The machine type dialog (member 13) and Print > Machine Type.
    MSelectDlg* mSelectDlg() { return &m_mSelectDlg; }
    MTypeMenu* mTypeMenu() { return &m_mTypeMenu; }

private:
    // Runs the event loop without the user's input until no task runs.
    void waitForTasks();

    MSelectDlg m_mSelectDlg{this};
    MTypeMenu m_mTypeMenu{this};
    // The threads are stopped and the scene released: a later close (a
    // second Ctrl+C) has nothing left to do.
    bool m_shutDown = false;
    // ---- end of start-up and close ----
};
