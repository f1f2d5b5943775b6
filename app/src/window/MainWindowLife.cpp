// Start-up and close of the main window: the View settings of the last run,
// the first show (machine type question, first-run tour, advertisements), the files named
// on the command line, and the close, which is the orderly end of the whole
// program.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMetaObject>
#include <QShowEvent>

#include "AdMgr.h"
#include "ComMgr.h"
#include "ConfigMgr.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "MainWindow.h"
#include "TaskAbortMgr.h"
#include "TaskMgr.h"

void MainWindow::loadConfig()
{
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    // Checking emits no triggered(), so the scene is told here.
    const bool ortho = cfg->m_orthographicView;
    (ortho ? m_orthographicAct : m_perspectiveAct)->setChecked(true);
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        graph->setProjectionMode(ortho ? graph::PROJ_ORTHOGRAPHIC : graph::PROJ_PERSPECTIVE);
    // These follow toggled(), which applies them to the scene.
    m_outlineAct->setChecked(cfg->m_showOutline);
    m_sliceOutlineAct->setChecked(cfg->m_showSliceOutline);
    m_overhangAct->setChecked(cfg->m_showSteepOverhang);
    m_supportPointsAct->setChecked(cfg->m_showSupportPointsOnly);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_firstShow)
        return;
    const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    AdMgr* ad = Singleton<AdMgr>::instance();
    if (cfg->m_versionChanged) {
        // Queued, so that it opens over the window once that is on screen.
        QMetaObject::invokeMethod(&m_mSelectDlg, "exec", Qt::QueuedConnection);
        if (cfg->m_noConfigFile) {
            // A first run: the machine choice leads into the tour, and
            // leaving the tour starts the advertisements, once.
            connect(&m_mSelectDlg, &QDialog::finished, &m_wizardMenu, [this] { m_wizardMenu.setCurrentIndex(1); });
            connect(&m_wizardMenu, &QStackedWidget::currentChanged, &m_adDlg, [this, ad](int index) {
                if (index == 0 && m_adAfterWizard) {
                    m_adAfterWizard = false;
                    ad->doProcess(&m_adDlg);
                }
            });
        } else {
            connect(&m_mSelectDlg, &QDialog::finished, ad, [this, ad] { ad->doProcess(&m_adDlg); });
        }
    } else {
        QMetaObject::invokeMethod(ad, "doProcess", Qt::QueuedConnection, Q_ARG(AdDlg*, &m_adDlg));
    }
    m_firstShow = false;
}

void MainWindow::loadArgFile()
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    // Relative to the folder the program was started in, once and for all.
    for (QString& arg : args)
        arg = QFileInfo(arg).absoluteFilePath();
    LoadDlgMgr* files = Singleton<LoadDlgMgr>::instance();
    const QStringList accepted = files->getAcceptedFileList(args);
    if (!accepted.isEmpty())
        files->loadFile(accepted);
}

void MainWindow::waitForTasks()
{
    TaskMgr* tasks = Singleton<TaskMgr>::existing();
    if (!tasks)
        return;
    // Painting and the task's progress go on; the user's input waits. A
    // receiver of one task's end may start the next, so until none runs.
    while (tasks->isBusy()) {
        QEventLoop loop;
        connect(tasks, &TaskMgr::taskStoped, &loop, &QEventLoop::quit);
        if (tasks->isBusy())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_shutDown) {
        QDialog::closeEvent(event);
        return;
    }
    // A slice that ends while the questions wait opens no preview over them.
    const bool wasClosing = MainWndPtr::s_closing;
    MainWndPtr::s_closing = true;
    if (!Singleton<TaskAbortMgr>::instance()->abortAll() ||
        !Singleton<LoadDlgMgr>::instance()->questionSaveAndWait(QString())) {
        MainWndPtr::s_closing = wasClosing;
        event->ignore();
        return;
    }
    // A save the user let go on, or a load, repair, cut or support task
    // nobody was asked about, must not be cut off or lose its scene.
    waitForTasks();
    if (ComMgr* com = Singleton<ComMgr>::existing())
        com->exit(100);
    if (TaskMgr* tasks = Singleton<TaskMgr>::existing())
        tasks->exit(100);
    if (AdMgr* ad = Singleton<AdMgr>::existing())
        ad->exit(100);
    if (GraphMgr* graph = Singleton<GraphMgr>::existing())
        graph->uninitialize();
    m_checkUpdateDlg.exitThread(100);
    saveHistory();
    m_shutDown = true;
    QDialog::closeEvent(event);
}

void MainWindow::saveHistory()
{
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    if (!isMaximized())
        cfg->m_windowRect = geometry();
    if (m_fileListDlg.isVisible())
        cfg->m_fileListDlgRect = m_fileListDlg.geometry();
    cfg->m_orthographicView = m_orthographicAct->isChecked();
    cfg->m_showOutline = m_outlineAct->isChecked();
    cfg->m_showSliceOutline = m_sliceOutlineAct->isChecked();
    cfg->m_showSteepOverhang = m_overhangAct->isChecked();
    cfg->m_showSupportPointsOnly = m_supportPointsAct->isChecked();
    ConfigMgr::syncHistory();
}
