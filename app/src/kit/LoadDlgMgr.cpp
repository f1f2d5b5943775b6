/*
 * Runs the main window's file work: choosing and filtering files to open, asking to save a changed
 * project, picking save paths and starting the shared load, save and repair tasks through the task
 * manager. Each entry point first refuses while a task runs (busy shows a message). It then
 * reaches the scene through graph(), which also hooks modelLoaded and modelRepaired to each
 * GraphMgr instance it sees for the first time. questionSaveAndWait blocks in a local event loop
 * until a task stops and returns a flag that onSaveProjErrored clears. The chosen folder is kept
 * in the config's m_loadFileDir.
 */
#include "LoadDlgMgr.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>

#include "UnattendedClose.h"
#include "AppUtils.h"
#include "ConfigMgr.h"
#include "FileSaveDlg.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "TaskLoadFile.h"
#include "TaskMgr.h"
#include "TaskRepairModel.h"
#include "TaskSaveFile.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

// Each task moves itself to the task thread's object as it is made.
TaskLoadFile* const LoadDlgMgr::s_loadTask = new TaskLoadFile;
// One object per kind is reused: each request sets its input with setFileList, setModelList or
// setFileName and hands the same object to doTask again.
TaskRepairModel* const LoadDlgMgr::s_repairTask = new TaskRepairModel;
TaskSaveFile* const LoadDlgMgr::s_saveTask = new TaskSaveFile;

namespace {

// Edge in pixels of the square thumbnail projThumb asks for.
constexpr int kThumbSize = 256;

QString suffixOf(const QString& path)
{
    // Lower-cased so it matches the extension lists regardless of case; only the part after the
    // last dot counts, so "a.tar.gz" gives "gz".
    return QFileInfo(path).suffix().toLower();
}

ConfigMgr* config()
{
    return Singleton<ConfigMgr>::instance();
}

} // namespace

LoadDlgMgr::LoadDlgMgr()
{
    // Any task's error counts while a save is awaited: only the save runs then.
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    connect(tasks, &TaskMgr::taskErrored, this, &LoadDlgMgr::onSaveProjErrored);
    // The 3D view makes the scene facade after this object may exist; every
    // model reaches the scene through a task, whose start comes before its
    // results, so the facade's signals are hooked up in time.
    connect(tasks, &TaskMgr::taskStarted, this, [this] { graph(); });
    // Hooks up at once if the scene facade already exists.
    graph();
}

GraphMgr* LoadDlgMgr::graph()
{
    // Null until the facade exists; every caller then gives up or proceeds without a scene.
    GraphMgr* g = Singleton<GraphMgr>::existing();
    // graph() runs on each task start and each entry point, so comparing with the last hooked
    // instance keeps the signals from being connected twice.
    if (g && g != m_connectedGraph) {
        m_connectedGraph = g;
        connect(g, &GraphMgr::modelLoaded, this, &LoadDlgMgr::onModelLoaded);
        connect(g, &GraphMgr::modelRepaired, this, &LoadDlgMgr::onModelRepaired);
    }
    return g;
}

bool LoadDlgMgr::busy()
{
    if (!Singleton<TaskMgr>::instance()->isBusy())
        return false;
    MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
    return true;
}

QStringList LoadDlgMgr::getAcceptedFileList(const QStringList& fileList)
{
    GraphMgr* g = graph();
    if (!g)
        return {};
    QStringList alone;
    QStringList together;
    // In edit mode, projects and sliced files open alone while meshes and slice files may open
    // together; preview takes only sliced files, alone; any other mode opens nothing.
    switch (Singleton<UiStateMgr>::instance()->getUiMode()) {
    case UM_EDIT_MODEL:
        alone = g->getProjExtListR() + g->getXSvgExtList() + g->getZlgExtList();
        together = g->getModelExtList() + g->getSlcExtList();
        break;
    case UM_PREVIEW:
        alone = g->getXSvgExtList() + g->getZlgExtList();
        break;
    default:
        return {};
    }
    QStringList accepted;
    for (const QString& path : fileList) {
        const QString ext = suffixOf(path);
        if (alone.contains(ext)) {
            // A file that must open alone rejects the whole selection when more than one file was
            // picked; for example, a project chosen with two meshes yields an empty list.
            if (fileList.size() != 1)
                return {};
            accepted << path;
        } else if (together.contains(ext)) {
            accepted << path;
        }
    }
    return accepted;
}

bool LoadDlgMgr::loadFile()
{
    if (busy())
        return false;
    GraphMgr* g = graph();
    if (!g)
        return false;
    const QStringList projects = g->getProjExtListR();
    const QStringList models = g->getModelExtList() + g->getSlcExtList();
    const QStringList sliced = g->getXSvgExtList() + g->getZlgExtList();
    QString filter;
    if (Singleton<UiStateMgr>::instance()->getUiMode() == UM_PREVIEW) {
        filter = Utils::toQtFilter(sliced);
    } else {
        const QStringList all = projects + models + sliced;
        filter = Utils::toQtFilter(&all, &projects, &models, &sliced, nullptr);
    }
    ConfigMgr* cfg = config();
    QStringList files = QFileDialog::getOpenFileNames(MainWndPtr::s_ptr, TextMgr::text(TI_24_SELECT_A_FILE_FOR),
                                                      cfg->m_loadFileDir, filter, nullptr, QFileDialog::Options());
    if (!files.isEmpty()) {
        files = getAcceptedFileList(files);
        // Empty here means the mix was refused, or no picked file had an accepted extension.
        if (files.isEmpty())
            MsgDlg::warning(MainWndPtr::s_ptr, TextMgr::text(TI_332_NOT_SUPPORT_OPEN_MULTIPLE));
    }
    if (files.isEmpty() || !loadFile(files))
        return false;
    // Written with the next write of the history group.
    cfg->m_loadFileDir = QFileInfo(files.first()).absolutePath();
    return true;
}

bool LoadDlgMgr::loadFile(const QString& fileName)
{
    return loadFile(QStringList{fileName});
}

bool LoadDlgMgr::loadFile(const QStringList& fileList)
{
    if (busy())
        return false;
    GraphMgr* g = graph();
    if (!g)
        return false;
    const QStringList projects = g->getProjExtListR();
    const QStringList known =
        projects + g->getModelExtList() + g->getSlcExtList() + g->getXSvgExtList() + g->getZlgExtList();
    // The load task would pass over the others without a word, so they must
    // not be reported as opened either.
    QStringList files;
    for (const QString& path : fileList)
        if (known.contains(suffixOf(path)))
            files << path;
    if (files.isEmpty())
        return false;
    // Each project in the list first offers to save a changed scene; Cancel or a failed save stops
    // the whole load.
    for (const QString& path : files)
        if (projects.contains(suffixOf(path)) && !questionSaveAndWait(QString()))
            return false;
    s_loadTask->setFileList(files);
    if (!Singleton<TaskMgr>::instance()->doTask(s_loadTask)) {
        // Called again only for its message, which appears only if a task is now running.
        busy();
        return false;
    }
    for (const QString& path : files)
        emit fileLoaded(path);
    return true;
}

bool LoadDlgMgr::questionSaveAndWait(const QString& question)
{
    GraphMgr* g = graph();
    if (!g || !g->isDirty())
        return true;
    // A close on a second signal: as "No", also for a question or a save
    // dialog that such a signal closed.
    if (closingUnattended())
        return true;
    const QString text = question.isEmpty() ? TextMgr::text(TI_348_SAVE_CHANGES_TO_THIS) : question;
    // 0 saves and waits, 1 goes on without saving, and any other answer cancels, unless an
    // unattended close began meanwhile, which again counts as No.
    switch (MsgDlg::question2(MainWndPtr::s_ptr, text)) {
    case 0:
        break;
    case 1:
        return true;
    default:
        return closingUnattended();
    }
    QEventLoop loop;
    connect(Singleton<TaskMgr>::instance(), &TaskMgr::taskStoped, &loop, &QEventLoop::quit);
    // Reset before the save starts; a taskErrored signal during the wait clears it through
    // onSaveProjErrored, and taskStoped ends the loop.
    m_saveSucceeded = true;
    if (!saveProj())
        return closingUnattended();
    // Input events are held back so the user cannot start other work while the save runs; task
    // signals and timers still arrive.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return m_saveSucceeded;
}

QString LoadDlgMgr::getSaveFileName(const QString& filter, QWidget* parent)
{
    ConfigMgr* cfg = config();
    GraphMgr* g = graph();
    // Proposes the scene's name without its last suffix in the last used folder ("a.b.stl" gives
    // "a.b"), or no name without a scene facade.
    const QString name = g ? QFileInfo(g->getSceneName()).completeBaseName() : QString();
    FileSaveDlg dlg(parent, TextMgr::text(TI_26_SELECT_A_PATH_FOR), Utils::joinPath(cfg->m_loadFileDir, name),
                    filter);
    // Only a result of 1 counts as accepted.
    if (dlg.exec() != 1)
        return QString();
    const QString file = dlg.getSelectedFile();
    cfg->m_loadFileDir = QFileInfo(file).absolutePath();
    // Written at once here, whereas loadFile leaves the folder for the next history write.
    ConfigMgr::syncHistory();
    return file;
}

QImage LoadDlgMgr::projThumb()
{
    QImage thumb;
    // Stays a null image when there is no scene facade.
    if (GraphMgr* g = graph())
        g->getModelThumb(thumb, kThumbSize, kThumbSize, true, true, 0);
    return thumb;
}

bool LoadDlgMgr::saveProj()
{
    if (busy())
        return false;
    GraphMgr* g = graph();
    if (!g)
        return false;
    // A new project needs a path first; an existing one is saved to its own file, passing an empty
    // name and false.
    if (g->isProjNew()) {
        const QStringList projects = g->getProjExtList();
        const QString name = getSaveFileName(Utils::toQtFilter(projects), MainWndPtr::s_ptr);
        if (name.isEmpty())
            return false;
        QImage thumb = projThumb();
        s_saveTask->setFileName(thumb, name, true);
    } else {
        QImage thumb = projThumb();
        s_saveTask->setFileName(thumb, QString(), false);
    }
    if (!Singleton<TaskMgr>::instance()->doTask(s_saveTask)) {
        busy();
        return false;
    }
    return true;
}

void LoadDlgMgr::saveFileAs()
{
    if (busy())
        return;
    GraphMgr* g = graph();
    if (!g)
        return;
    const QStringList projects = g->getProjExtList();
    const QStringList meshes = g->getModelExtList();
    QString filter;
    // With no models, or with slice data present, only project formats are offered; otherwise mesh
    // formats too.
    if (g->getModelCnt() == 0 || g->hasSlc()) {
        filter = Utils::toQtFilter(projects);
    } else {
        const QStringList all = projects + meshes;
        filter = Utils::toQtFilter(&all, &projects, &meshes, nullptr);
    }
    const QString name = getSaveFileName(filter, MainWndPtr::s_ptr);
    if (name.isEmpty())
        return;
    // The save task picks the format by the lower-cased extension; judge it alike.
    const QString ext = QFileInfo(name).suffix();
    const bool project = projects.contains(ext.toLower());
    if (!project) {
        // question returns 0 for going on; any other answer cancels. The extension fills in the
        // warning about holes, then the one about supports.
        if (g->getHoleCnt() != 0 &&
            MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_318_IF_THE_MODEL_WITH).arg(ext)) != 0)
            return;
        if (g->getModelSupportCnt() != 0 &&
            MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_319_IF_THE_MODEL_WITH).arg(ext)) != 0)
            return;
    }
    // Mesh exports get a null thumbnail.
    QImage thumb = project ? projThumb() : QImage();
    s_saveTask->setFileName(thumb, name, true);
    if (!Singleton<TaskMgr>::instance()->doTask(s_saveTask))
        busy();
}

bool LoadDlgMgr::repairModels(const graph::ModelPtrs& modelList)
{
    if (busy())
        return false;
    // Called only to hook the signals, so the repair's result reaches onModelRepaired.
    graph();
    s_repairTask->setModelList(modelList);
    if (!Singleton<TaskMgr>::instance()->doTask(s_repairTask)) {
        busy();
        return false;
    }
    return true;
}

void LoadDlgMgr::onModelLoaded(graph::ModelPtrs idList)
{
    GraphMgr* g = graph();
    if (!g || idList.empty())
        return;
    // With auto layout the models are arranged, and a single model is also levelled; the
    // off-platform question is skipped.
    if (config()->m_autoLayout) {
        g->layoutModelList(idList);
        if (idList.size() == 1)
            g->levelModel(idList.front());
        return;
    }
    if (g->isModelListInPlatformOrCenter(idList))
        return;
    // 0 accepts centring the models onto the platform; any other answer leaves them where they
    // were loaded.
    if (MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_338_THIS_MODEL_IS_OFF)) == 0)
        g->centerAndPlatformModelList(idList);
}

void LoadDlgMgr::onModelRepaired()
{
    MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_17_INFORMATION), TextMgr::text(TI_350_THE_MODEL_HAS_BEEN));
}

void LoadDlgMgr::onSaveProjErrored()
{
    // Any task's error counts; outside a wait the flag is reset before the next awaited save.
    m_saveSucceeded = false;
}
