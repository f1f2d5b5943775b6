/*
 * Builds the main frameless window: a title bar, a menu bar above the 3D view, and a status bar
 * taken from the overlay menu, with every tool dialog held as a member. The constructor's order
 * matters. createActions makes each menu entry without a parent. The setup functions place the
 * entries in five menus and wire them to the singletons and dialogs. translate then sets every
 * text, which needs the examples and recent entries that setupFileMenu creates. After that come
 * the layout and the signal connections, and finally the current font, machine, pick and project
 * state are applied as if their signals had just arrived. action maps a text id back to its entry.
 */
#include "MainWindow.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "ConfigMgr.h"
#include "ConnectMgr.h"
#include "ExtractShellDlgMgr.h"
#include "FileTreeMenu.h"
#include "GraphMgr.h"
#include "GraphicsScene.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "PathMgr.h"
#include "RecentMenu.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

// These are set once by Publish, before the constructor body runs.
const Qt::WindowFlags kWindowFlags = Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

QString fontSheet(int pixels)
{
    return QStringLiteral("QWidget{font-size:%1px;}").arg(pixels);
}

// The action has no parent. Each one made in createActions is deleted by the destructor's list.
QAction* newAction(const char* icon = nullptr)
{
    auto* act = new QAction;
    if (icon)
        act->setIcon(QIcon(QString::fromLatin1(icon)));
    return act;
}

} // namespace

MainWindow::Publish::Publish(QWidget* window)
{
    // The window is published globally and the closing flag cleared as part of the initializer
    // list, so code that runs while the remaining members are built can already reach it.
    MainWndPtr::s_ptr = window;
    MainWndPtr::s_closing = false;
    // Set once the children exist, the flags and the font sheet would each
    // style every child again: a tenth of the start.
    window->setWindowFlags(kWindowFlags);
    // Entry 0 of the font pixel sizes drives the sheet, as it does in onFontSizeChanged.
    window->setStyleSheet(fontSheet(Singleton<UiStateMgr>::instance()->m_fontPixels[0]));
}

MainWindow::MainWindow()
    : QDialog(nullptr),
      m_publish(this),
      m_view(),
      m_titleBar(false, this),
      m_menuBar(new QMenuBar),
      m_statusBar(m_overlayMenu.mStatusDlg()),
      m_autoLayoutDlg(this),
      m_feedbackDlg(this),
      m_checkUpdateDlg(this),
      m_aboutDlg(this),
      m_connectDlg(this),
      m_fileListDlg(this),
      m_prefDlg(this),
      m_sliceDlg(this),
      m_overhangPrefDlg(this),
      m_extractShellDlg(this),
      m_adDlg(this),
      m_fileMenu(QStringLiteral("&File"), this),
      m_editMenu(this),
      m_printMenu(this),
      m_viewMenu(this),
      m_helpMenu(this)
{
    // The actions have to exist before any setup function or translate touches them.
    createActions();
    installEventFilter(&m_titleBar);
    m_titleBar.updateWindowFlags();
    m_titleBar.setTitleFontSize(18);

    // Both managers keep pointers to member dialogs, which live exactly as long as this window.
    Singleton<ConnectMgr>::instance()->setConnectDlg(&m_connectDlg);
    Singleton<ExtractShellDlgMgr>::instance()->setOptDlg(&m_extractShellDlg);

    setupFileMenu();
    setupEditMenu();
    setupPrintMenu();
    setupViewMenu();
    setupHelpMenu();
    // translate must follow setupFileMenu: its loop calls setText on m_examplesAct and
    // m_recentAct, which are null until then.
    translate();
    setupLayout();
    connectEvent();

    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    // The current state is applied directly, because the connections made in connectEvent only
    // report later changes.
    onFontSizeChanged(ui->getFontSize(), ui->m_fontPixels);
    onMachineIdChanged(ui->getMachineId());
    onPickedModelChanged();
    onProjStateUpdated();
    loadConfig();
}

MainWindow::~MainWindow()
{
    // This list must name every action made in createActions. The examples and recent entries are
    // absent because they are their menus' own actions.
    const QList<QAction*> owned = {
        m_newProjAct, m_saveProjAct, m_loadFileAct, m_saveAsAct, m_fileListAct, m_prefAct, m_quitAct,
        m_undoAct, m_redoAct, m_clearUndoAct, m_selectAllAct, m_duplicateAct, m_deleteAct, m_autoLayoutAct,
        m_mirrorXAct, m_mirrorYAct, m_mirrorZAct, m_repairAct, m_supportsAct, m_extractShellAct, m_holeAct,
        m_connectAct, m_disconnectAct, m_printAct, m_perspectiveAct, m_orthographicAct, m_homeViewAct,
        m_topViewAct, m_bottomViewAct, m_leftViewAct, m_rightViewAct, m_frontViewAct, m_backViewAct,
        m_outlineAct, m_sliceOutlineAct, m_overhangAct, m_overhangThreshAct, m_supportPointsAct, m_wizardAct,
        m_helpContentsAct, m_feedbackAct, m_checkUpdateAct, m_contactUsAct, m_aboutAct};
    qDeleteAll(owned);
    // The global is cleared only if it still points at this window.
    if (MainWndPtr::s_ptr == this) {
        MainWndPtr::s_ptr = nullptr;
        MainWndPtr::s_closing = false;
    }
}

QMenuBar* MainWindow::menuBar()
{
    return m_menuBar;
}

void MainWindow::createActions()
{
    m_newProjAct = newAction();
    m_saveProjAct = newAction(":/file-save");
    m_loadFileAct = newAction(":/file-load");
    m_saveAsAct = newAction();
    m_fileListAct = newAction();
    m_prefAct = newAction(":/file-pref");
    m_quitAct = newAction(":/file-quit");
    m_undoAct = newAction(":/edit-undo");
    m_redoAct = newAction(":/edit-redo");
    m_clearUndoAct = newAction();
    m_selectAllAct = newAction();
    m_duplicateAct = newAction();
    m_deleteAct = newAction();
    m_autoLayoutAct = newAction();
    m_mirrorXAct = newAction();
    m_mirrorYAct = newAction();
    m_mirrorZAct = newAction();
    m_repairAct = newAction();
    m_supportsAct = newAction();
    m_extractShellAct = newAction();
    m_holeAct = newAction();
    m_connectAct = newAction(":/print-connect");
    m_disconnectAct = newAction(":/print-disconnect");
    m_printAct = newAction(":/print-print");
    m_perspectiveAct = newAction();
    m_orthographicAct = newAction();
    m_homeViewAct = newAction();
    m_topViewAct = newAction();
    m_bottomViewAct = newAction();
    m_leftViewAct = newAction();
    m_rightViewAct = newAction();
    m_frontViewAct = newAction();
    m_backViewAct = newAction();
    m_outlineAct = newAction();
    m_sliceOutlineAct = newAction();
    m_overhangAct = newAction();
    m_overhangThreshAct = newAction();
    m_supportPointsAct = newAction();
    m_wizardAct = newAction();
    m_helpContentsAct = newAction();
    m_feedbackAct = newAction();
    m_checkUpdateAct = newAction();
    m_contactUsAct = newAction();
    m_aboutAct = newAction();
    m_mirrorMenu = new QMenu(this);
    m_overhangMenu = new QMenu(this);
    m_projectionGroup = new QActionGroup(this);
    m_projectionGroup->setExclusive(true);
    // Both are null until setupFileMenu sets them to the submenus' own actions.
    m_examplesAct = nullptr;
    m_recentAct = nullptr;
}

void MainWindow::setupFileMenu()
{
    m_menuBar->addMenu(&m_fileMenu);
    m_newProjAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_saveProjAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_loadFileAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_fileMenu.addAction(m_newProjAct);
    m_fileMenu.addAction(m_saveProjAct);
    m_fileMenu.addAction(m_loadFileAct);
    m_fileMenu.addAction(m_saveAsAct);
    // The actions are also added to the window, so their shortcuts fire while it has focus and not
    // only from the open menu.
    addAction(m_newProjAct);
    addAction(m_saveProjAct);
    addAction(m_loadFileAct);
    connect(m_newProjAct, SIGNAL(triggered()), this, SLOT(onNewProj()));
    LoadDlgMgr* files = Singleton<LoadDlgMgr>::instance();
    connect(m_saveProjAct, SIGNAL(triggered()), files, SLOT(saveProj()));
    connect(m_loadFileAct, SIGNAL(triggered()), files, SLOT(loadFile()));
    connect(m_saveAsAct, SIGNAL(triggered()), files, SLOT(saveFileAs()));

    // The menu lists the example directory filtered by the model extensions the scene can load. A
    // picked path goes straight to loadFile.
    auto* examples = new FileTreeMenu(Singleton<PathMgr>::instance()->m_exampleDir,
                                      GraphMgr::instance()->getModelExtList(), this);
    m_examplesMenu = examples;
    m_examplesAct = examples->menuAction();
    m_fileMenu.addMenu(examples);
    connect(examples, SIGNAL(triggered(const QString&)), files, SLOT(loadFile(const QString&)));

    m_recentMenu = new RecentMenu(this);
    m_recentAct = m_recentMenu->menuAction();
    m_fileMenu.addMenu(m_recentMenu);

    m_fileMenu.addAction(m_fileListAct);
    // show is the list window's own slot, which raises and activates it.
    connect(m_fileListAct, SIGNAL(triggered()), &m_fileListDlg, SLOT(show()));
    m_fileMenu.addSeparator();
    // NoRole keeps Qt from moving the entry into a platform application menu by guessing from its
    // text. The same applies to quit and about below.
    m_prefAct->setMenuRole(QAction::NoRole);
    m_fileMenu.addAction(m_prefAct);
    connect(m_prefAct, SIGNAL(triggered()), &m_prefDlg, SLOT(exec()));
    m_quitAct->setMenuRole(QAction::NoRole);
    m_fileMenu.addAction(m_quitAct);
    connect(m_quitAct, SIGNAL(triggered()), this, SLOT(close()));
}

void MainWindow::setupEditMenu()
{
    m_menuBar->addMenu(&m_editMenu);
    m_undoAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_selectAllAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Duplicate is bound to Ctrl+V, and Delete to Ctrl+Backspace.
    m_duplicateAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_deleteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    // Only the entries added to the window as well get window-wide shortcuts.
    for (QAction* act : {m_undoAct, m_redoAct, m_clearUndoAct}) {
        m_editMenu.addAction(act);
        addAction(act);
    }
    connect(m_undoAct, SIGNAL(triggered()), this, SLOT(onUndoRedo()));
    connect(m_redoAct, SIGNAL(triggered()), this, SLOT(onUndoRedo()));
    connect(m_clearUndoAct, SIGNAL(triggered()), this, SLOT(onClearUndoStack()));
    m_editMenu.addSeparator();
    for (QAction* act : {m_selectAllAct, m_duplicateAct, m_deleteAct}) {
        m_editMenu.addAction(act);
        addAction(act);
    }
    connect(m_selectAllAct, &QAction::triggered, this, [] {
        GraphMgr::instance()->pickAll();
    });
    connect(m_duplicateAct, &QAction::triggered, this, [] {
        GraphMgr::instance()->duplicatePickedModel();
    });
    connect(m_deleteAct, SIGNAL(triggered()), this, SLOT(onDelete()));
    m_editMenu.addSeparator();
    m_editMenu.addAction(m_autoLayoutAct);
    connect(m_autoLayoutAct, SIGNAL(triggered()), &m_autoLayoutDlg, SLOT(exec()));
    m_editMenu.addMenu(m_mirrorMenu);
    const graph::AxisType axes[] = {graph::AT_X, graph::AT_Y, graph::AT_Z};
    QAction* const mirrors[] = {m_mirrorXAct, m_mirrorYAct, m_mirrorZAct};
    // Both arrays are read by the same index, so entry i mirrors along axes[i]. The axis is
    // captured by value, and the action is the context, so the connection ends with the action.
    for (int i = 0; i < 3; ++i) {
        QAction* act = mirrors[i];
        m_mirrorMenu->addAction(act);
        const graph::AxisType axis = axes[i];
        connect(act, &QAction::triggered, act, [axis] {
            GraphMgr::instance()->mirrorPickedModel(axis);
        });
    }
    m_editMenu.addAction(m_repairAct);
    connect(m_repairAct, SIGNAL(triggered()), this, SLOT(onRepairModels()));
    m_editMenu.addAction(m_supportsAct);
    // This window is passed as the source of the mode change.
    connect(m_supportsAct, &QAction::triggered, m_supportsAct,
            [this] { Singleton<UiStateMgr>::instance()->setUiMode(UM_SUPPORT, this); });
    m_editMenu.addAction(m_extractShellAct);
    connect(m_extractShellAct, &QAction::triggered, m_extractShellAct,
            [] { Singleton<ExtractShellDlgMgr>::instance()->exec(); });
    m_editMenu.addAction(m_holeAct);
    connect(m_holeAct, &QAction::triggered, m_holeAct,
            [this] { Singleton<UiStateMgr>::instance()->setUiMode(UM_MAKE_HOLE, this); });
}

void MainWindow::setupPrintMenu()
{
    m_menuBar->addMenu(&m_printMenu);
    // The greyed Connect Machine says why.
    m_printMenu.setToolTipsVisible(true);
    m_printMenu.addAction(m_connectAct);
    m_printMenu.addAction(m_disconnectAct);
    m_disconnectAct->setEnabled(false);
    // Enabling by the link state and the triggers of both entries.
    Singleton<ConnectMgr>::instance()->bindMenuActions(m_connectAct, m_disconnectAct);
    m_printAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_printMenu.addAction(m_printAct);
    addAction(m_printAct);
    connect(m_printAct, SIGNAL(triggered()), this, SLOT(onSlice()));
    // The separator is kept so it can be reached after setup.
    m_printSeparator = m_printMenu.addSeparator();
    // m_mTypeMenu is the last entry in the print menu.
    m_printMenu.addMenu(&m_mTypeMenu);
}

void MainWindow::setupViewMenu()
{
    m_menuBar->addMenu(&m_viewMenu);
    // The exclusive group allows only one projection to be checked at a time.
    for (QAction* act : {m_perspectiveAct, m_orthographicAct}) {
        act->setCheckable(true);
        m_projectionGroup->addAction(act);
        m_viewMenu.addAction(act);
    }
    connect(m_perspectiveAct, &QAction::triggered, m_perspectiveAct, [] {
        GraphMgr::instance()->setProjectionMode(graph::PROJ_PERSPECTIVE);
    });
    connect(m_orthographicAct, &QAction::triggered, m_orthographicAct, [] {
        GraphMgr::instance()->setProjectionMode(graph::PROJ_ORTHOGRAPHIC);
    });
    m_viewMenu.addSeparator();
    GraphMgr* graph = GraphMgr::instance();
    // The slots are named by old-style strings and joined to GraphMgr at runtime. A name GraphMgr
    // lacks fails the connect with only a warning.
    const struct {
        QAction* act;
        const char* slot;
    } views[] = {{m_homeViewAct, SLOT(setHomeView())},     {m_topViewAct, SLOT(setTopView())},
                 {m_bottomViewAct, SLOT(setBottomView())}, {m_leftViewAct, SLOT(setLeftView())},
                 {m_rightViewAct, SLOT(setRightView())},   {m_frontViewAct, SLOT(setFrontView())},
                 {m_backViewAct, SLOT(setBackView())}};
    for (const auto& view : views) {
        m_viewMenu.addAction(view.act);
        connect(view.act, SIGNAL(triggered()), graph, view.slot);
    }
    m_viewMenu.addSeparator();
    m_outlineAct->setCheckable(true);
    m_viewMenu.addAction(m_outlineAct);
    m_sliceOutlineAct->setCheckable(true);
    // The slice outline entry starts hidden, as does the support points entry below.
    m_sliceOutlineAct->setVisible(false);
    m_viewMenu.addAction(m_sliceOutlineAct);
    m_viewMenu.addMenu(m_overhangMenu);
    m_overhangAct->setCheckable(true);
    m_overhangMenu->addAction(m_overhangAct);
    m_overhangMenu->addAction(m_overhangThreshAct);
    connect(m_overhangThreshAct, SIGNAL(triggered()), &m_overhangPrefDlg, SLOT(exec()));
    // Using toggled rather than triggered means a setChecked from code also reaches the scene.
    connect(m_outlineAct, SIGNAL(toggled(bool)), graph, SLOT(setShowOutline(bool)));
    connect(m_sliceOutlineAct, SIGNAL(toggled(bool)), graph, SLOT(setVisualSlice(bool)));
    connect(m_overhangAct, SIGNAL(toggled(bool)), graph, SLOT(setShowOverhang(bool)));
    m_supportPointsAct->setCheckable(true);
    m_supportPointsAct->setVisible(false);
    m_viewMenu.addAction(m_supportPointsAct);
    connect(m_supportPointsAct, SIGNAL(toggled(bool)), this, SLOT(onSetShowSupportPointsOnly(bool)));
}

void MainWindow::setupHelpMenu()
{
    m_menuBar->addMenu(&m_helpMenu);
    m_helpMenu.addAction(m_wizardAct);
    connect(m_wizardAct, SIGNAL(triggered()), this, SLOT(onHelp()));
    m_helpMenu.addAction(m_helpContentsAct);
    connect(m_helpContentsAct, SIGNAL(triggered()), this, SLOT(onHelp()));
    m_helpMenu.addAction(m_feedbackAct);
    connect(m_feedbackAct, SIGNAL(triggered()), &m_feedbackDlg, SLOT(exec()));
    m_helpMenu.addAction(m_checkUpdateAct);
    connect(m_checkUpdateAct, SIGNAL(triggered()), &m_checkUpdateDlg, SLOT(exec()));
    m_helpMenu.addAction(m_contactUsAct);
    connect(m_contactUsAct, SIGNAL(triggered()), this, SLOT(onContactUs()));
    m_aboutAct->setMenuRole(QAction::NoRole);
    m_helpMenu.addAction(m_aboutAct);
    connect(m_aboutAct, SIGNAL(triggered()), &m_aboutDlg, SLOT(exec()));
}

void MainWindow::translate()
{
    // translate also runs again on each language change, so everything set here must be safe to
    // repeat.
    updateTitle();
    m_fileMenu.setTitle(TextMgr::text(TI_33_FILE));
    m_editMenu.setTitle(TextMgr::text(TI_34_EDIT));
    m_printMenu.setTitle(TextMgr::text(TI_35_PRINT));
    m_viewMenu.setTitle(TextMgr::text(TI_36_VIEW));
    m_helpMenu.setTitle(TextMgr::text(TI_37_HELP));
    m_mirrorMenu->setTitle(TextMgr::text(TI_54_MIRROR_MODELS));
    m_overhangMenu->setTitle(TextMgr::text(TI_77_SHOW_STEEP_OVERHANG));
    const struct {
        QAction* act;
        TextId id;
    } texts[] = {
        {m_newProjAct, TI_38_NEW_PROJECT},
        {m_saveProjAct, TI_39_SAVE_PROJECT},
        {m_loadFileAct, TI_40_LOAD_FILE},
        {m_saveAsAct, TI_41_SAVE_AS},
        {m_examplesAct, TI_42_EXAMPLES},
        {m_recentAct, TI_43_RECENT_FILES},
        {m_fileListAct, TI_45_FILE_LIST},
        {m_prefAct, TI_19_PREFERENCES},
        {m_quitAct, TI_46_QUIT},
        {m_undoAct, TI_47_UNDO},
        {m_redoAct, TI_48_REDO},
        {m_clearUndoAct, TI_49_EMPTY_UNDO_STACK},
        {m_selectAllAct, TI_50_SELECT_ALL},
        {m_duplicateAct, TI_51_DUPLICATE},
        {m_deleteAct, TI_52_DELETE},
        {m_autoLayoutAct, TI_53_AUTO_LAYOUT_ALL},
        {m_mirrorXAct, TI_55_MIRROR_X},
        {m_mirrorYAct, TI_56_MIRROR_Y},
        {m_mirrorZAct, TI_57_MIRROR_Z},
        {m_repairAct, TI_58_REPAIR_MODELS},
        {m_supportsAct, TI_59_SUPPORTS},
        {m_extractShellAct, TI_61_EXTRACT_SHELL},
        {m_holeAct, TI_60_LEADING_HOLE},
        {m_connectAct, TI_9_CONNECT_MACHINE},
        {m_disconnectAct, TI_63_DISCONNECT},
        {m_printAct, TI_64_PRINT},
        {m_perspectiveAct, TI_66_PERSPECTIVE},
        {m_orthographicAct, TI_67_ORTHOGRAPHIC},
        {m_homeViewAct, TI_68_HOME_VIEW},
        {m_topViewAct, TI_69_TOP_VIEW},
        {m_bottomViewAct, TI_70_BOTTOM_VIEW},
        {m_leftViewAct, TI_71_LEFT_VIEW},
        {m_rightViewAct, TI_72_RIGHT_VIEW},
        {m_frontViewAct, TI_73_FRONT_VIEW},
        {m_backViewAct, TI_74_BACK_VIEW},
        {m_outlineAct, TI_75_SHOW_MODEL_OUTLINE},
        {m_sliceOutlineAct, TI_76_SHOW_MODEL_SLICE_OUTLINE},
        {m_overhangAct, TI_79_ENABLE_DISABLE},
        {m_overhangThreshAct, TI_80_SET_OVERHANG_THRESHOLD},
        {m_supportPointsAct, TI_78_SHOW_SUPPORT_POINTS_ONLY},
        {m_wizardAct, TI_82_FIRST_RUN_WIZARD},
        {m_helpContentsAct, TI_81_HELP_CONTENTS},
        {m_feedbackAct, TI_29_FEEDBACK},
        {m_checkUpdateAct, TI_10_CHECK_FOR_UPDATES},
        {m_contactUsAct, TI_84_CONTACT_US},
        {m_aboutAct, TI_7_ABOUT_QUENDRALIX},
    };
    // Every action in the table must be non-null when this runs.
    for (const auto& text : texts)
        text.act->setText(TextMgr::text(text.id));
    // The connect entry's text depends on the machine id, so it is set after the loop.
    updateConnectAct(Singleton<UiStateMgr>::instance()->getMachineId());
}

void MainWindow::setupLayout()
{
    setWindowIcon(QIcon(QStringLiteral(":/logo")));
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(1, 0, 1, 0);
    inner->addWidget(m_menuBar);
    inner->addWidget(&m_view);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(&m_titleBar);
    outer->addLayout(inner);
    outer->addWidget(&m_statusBar);
    // The overlays are drawn by the view's scene, and resizeEvent keeps them the size of the view.
    m_view.graphicsScene()->addOverlay(&m_overlayMenu);
    m_view.graphicsScene()->addOverlay(&m_wizardMenu);
    // The stored rectangle is applied after the layout exists. onFontSizeChanged's adjustSize may
    // still change the size later.
    setGeometry(Singleton<ConfigMgr>::instance()->m_windowRect);
}

void MainWindow::connectEvent()
{
    connect(&m_overlayMenu, SIGNAL(printClicked()), this, SLOT(onSlice()));
    GraphMgr* graph = GraphMgr::instance();
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onPickedModelChanged()));
    connect(graph, SIGNAL(pickedSupportChanged()), this, SLOT(onPickedSupportChanged()));
    connect(graph, SIGNAL(projStateUpdated()), this, SLOT(onProjStateUpdated()));
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    connect(tasks, SIGNAL(taskStarted(TaskBase*)), this, SLOT(onTaskStarted(TaskBase*)));
    connect(tasks, SIGNAL(taskStoped(TaskBase*)), this, SLOT(onTaskStoped(TaskBase*)));
    UiStateMgr* ui = Singleton<UiStateMgr>::instance();
    // These old-style connections drop the trailing arguments of the signals, which the slots do
    // not take.
    connect(ui, SIGNAL(uiModeChanged(int, int, QObject*)), this, SLOT(onUiModeChanged(int)));
    connect(ui, SIGNAL(supportEditModeChanged(int, QObject*)), this, SLOT(onSupportEditModeChanged(int)));
    connect(ui, SIGNAL(fontSizeChanged(int, int*, QObject*)), this, SLOT(onFontSizeChanged(int, int*)));
    connect(ui, SIGNAL(machineIdChanged(int, QObject*)), this, SLOT(onMachineIdChanged(int)));
}

void MainWindow::onFontSizeChanged(int size, int* pixels)
{
    const QString sheet = fontSheet(pixels[0]);
    // The sheet is set only when it differs.
    if (styleSheet() != sheet) // the same sheet again would only style every child again
        setStyleSheet(sheet);
    // The minimum size follows the size class: small 800 × 600, middle 1200 × 900, any other 1600
    // × 1200.
    if (size == FS_MIDDLE)
        setMinimumSize(1200, 900);
    else if (size == FS_SMALL)
        setMinimumSize(800, 600);
    else
        setMinimumSize(1600, 1200);
    // The window resizes to fit the new minimum and font.
    adjustSize();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(192, 192, 192), 2, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    // The white area, with its 2-pixel grey outline, starts below the title bar.
    painter.drawRect(0, m_titleBar.height(), width(), height());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The overlays cover the 3D view exactly, and are resized with it.
    m_overlayMenu.resize(m_view.size());
    m_wizardMenu.resize(m_view.size());
}

QAction* MainWindow::action(int textId) const
{
    // The two submenu titles give their menus' own actions. An unknown id returns nullptr, and so
    // do the examples and recent ids if this is called before setupFileMenu.
    switch (textId) {
    case TI_38_NEW_PROJECT: return m_newProjAct;
    case TI_39_SAVE_PROJECT: return m_saveProjAct;
    case TI_40_LOAD_FILE: return m_loadFileAct;
    case TI_41_SAVE_AS: return m_saveAsAct;
    case TI_42_EXAMPLES: return m_examplesAct;
    case TI_43_RECENT_FILES: return m_recentAct;
    case TI_45_FILE_LIST: return m_fileListAct;
    case TI_19_PREFERENCES: return m_prefAct;
    case TI_46_QUIT: return m_quitAct;
    case TI_47_UNDO: return m_undoAct;
    case TI_48_REDO: return m_redoAct;
    case TI_49_EMPTY_UNDO_STACK: return m_clearUndoAct;
    case TI_50_SELECT_ALL: return m_selectAllAct;
    case TI_51_DUPLICATE: return m_duplicateAct;
    case TI_52_DELETE: return m_deleteAct;
    case TI_53_AUTO_LAYOUT_ALL: return m_autoLayoutAct;
    case TI_54_MIRROR_MODELS: return m_mirrorMenu->menuAction();
    case TI_55_MIRROR_X: return m_mirrorXAct;
    case TI_56_MIRROR_Y: return m_mirrorYAct;
    case TI_57_MIRROR_Z: return m_mirrorZAct;
    case TI_58_REPAIR_MODELS: return m_repairAct;
    case TI_59_SUPPORTS: return m_supportsAct;
    case TI_60_LEADING_HOLE: return m_holeAct;
    case TI_61_EXTRACT_SHELL: return m_extractShellAct;
    case TI_9_CONNECT_MACHINE: return m_connectAct;
    case TI_63_DISCONNECT: return m_disconnectAct;
    case TI_64_PRINT: return m_printAct;
    case TI_66_PERSPECTIVE: return m_perspectiveAct;
    case TI_67_ORTHOGRAPHIC: return m_orthographicAct;
    case TI_68_HOME_VIEW: return m_homeViewAct;
    case TI_69_TOP_VIEW: return m_topViewAct;
    case TI_70_BOTTOM_VIEW: return m_bottomViewAct;
    case TI_71_LEFT_VIEW: return m_leftViewAct;
    case TI_72_RIGHT_VIEW: return m_rightViewAct;
    case TI_73_FRONT_VIEW: return m_frontViewAct;
    case TI_74_BACK_VIEW: return m_backViewAct;
    case TI_75_SHOW_MODEL_OUTLINE: return m_outlineAct;
    case TI_76_SHOW_MODEL_SLICE_OUTLINE: return m_sliceOutlineAct;
    case TI_77_SHOW_STEEP_OVERHANG: return m_overhangMenu->menuAction();
    case TI_78_SHOW_SUPPORT_POINTS_ONLY: return m_supportPointsAct;
    case TI_79_ENABLE_DISABLE: return m_overhangAct;
    case TI_80_SET_OVERHANG_THRESHOLD: return m_overhangThreshAct;
    case TI_81_HELP_CONTENTS: return m_helpContentsAct;
    case TI_82_FIRST_RUN_WIZARD: return m_wizardAct;
    case TI_29_FEEDBACK: return m_feedbackAct;
    case TI_10_CHECK_FOR_UPDATES: return m_checkUpdateAct;
    case TI_84_CONTACT_US: return m_contactUsAct;
    case TI_7_ABOUT_QUENDRALIX: return m_aboutAct;
    default: return nullptr;
    }
}
