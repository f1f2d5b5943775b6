#include "SliceDlgAid.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>

#include <memory>

#include "AppUtils.h"
#include "ConfigParser.h"
#include "ConnectMgr.h"
#include "DiskFile.h"
#include "GraphMgr.h"
#include "LoadDlgMgr.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "PathMgr.h"
#include "PrintDlgMgr.h"
#include "SliceProfile.h"
#include "TaskLoadFile.h"
#include "TaskMgr.h"
#include "TaskSlice.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

// Moves itself to the task thread's object as it is made.
TaskSlice* const SliceDlgAid::s_sliceTask = new TaskSlice;

namespace {

// The slice writes beside the output and renames over it: the name must not
// be a folder, and the folder must take a new file.
bool canReplace(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return false;
    QTemporaryFile probe(info.absolutePath() + "/.slice-XXXXXX");
    return probe.open();
}

} // namespace

SliceDlgAid::SliceDlgAid()
{
    TaskMgr* tasks = Singleton<TaskMgr>::instance();
    connect(tasks, &TaskMgr::taskAborted, this, &SliceDlgAid::onTaskAborted);
    connect(tasks, &TaskMgr::taskErrored, this, [this](TaskBase* task, TaskError) { onTaskAborted(task); });
    connect(tasks, &TaskMgr::taskFinished, this, &SliceDlgAid::onTaskFinished);
}

bool SliceDlgAid::getBaseProfile(engine::SliceProfile& profile)
{
    const PathMgr* paths = Singleton<PathMgr>::instance();
    const QString configPath = Utils::joinPath(paths->m_engineDir, QString(engine::kDefaultSlicerConfigName));
    try {
        // The file system's own encoding, so that any folder name opens.
        std::shared_ptr<zqslicer::IVirtualFile> file =
            std::make_shared<zqslicer::DiskFile>(QFile::encodeName(configPath).toStdString());
        zqslicer::ConfigParser().load(file, profile.config);
    } catch (...) {
        return false;
    }
    const DatMachine* machine = Singleton<UiStateMgr>::instance()->getMachine();
    if (!machine)
        return false;
    profile.config.printParam.color = machine->color.toStdString();
    profile.buildX = machine->sizeX;
    profile.buildY = machine->sizeY;
    profile.buildZ = machine->sizeZ;
    profile.projectionX = machine->projectionX;
    profile.projectionY = machine->projectionY;
    profile.resolutionX = machine->resolutionX;
    profile.resolutionY = machine->resolutionY;
    profile.supportExtruder = 1;
    profile.tempPath = paths->m_tempDir;
    profile.configPath = configPath;
    profile.programPath = Utils::joinPath(paths->m_engineDir, QString(engine::kSlicerProgramName));
    return true;
}

bool SliceDlgAid::getSaveName(QString& path, QWidget* parent)
{
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    if (!graph)
        return false;
    const QStringList zlg = graph->getZlgExtList();
    const QStringList svgx = graph->getXSvgExtList();
    const QStringList all = zlg + svgx;
    const QString filter = Utils::toQtFilter(&all, &zlg, &svgx, nullptr);
    LoadDlgMgr* files = Singleton<LoadDlgMgr>::instance();

    path = files->getSaveFileName(filter, parent);
    for (;;) {
        const QFileInfo info(path);
        // An empty name (a cancelled dialog) ends here as well.
        if (info.fileName().toUtf8().size() <= kNameLimit)
            break;
        const QString shortName = getShortName(info, kNameLimit);
        if (MsgDlg::question(parent, TextMgr::text(TI_327_THE_FILE_NAME_IS).arg(shortName)) != 0) {
            path = files->getSaveFileName(filter, parent);
            continue;
        }
        const QString shortPath = Utils::joinPath(info.path(), shortName);
        if (!QFileInfo::exists(shortPath) ||
            MsgDlg::question(MainWndPtr::s_ptr, TextMgr::text(TI_317_THE_FILE_ALREADY_EXISTS).arg(shortPath)) == 0) {
            path = shortPath;
            break;
        }
        path = files->getSaveFileName(filter, parent);
    }
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) && !canReplace(path)) {
        MsgDlg::warning(parent, TextMgr::text(TI_353_FAILED_TO_REMOVE_FILE).arg(path));
        return false;
    }
    return true;
}

QString SliceDlgAid::getShortName(const QFileInfo& file, int limit)
{
    const QString ext = "." + file.suffix();
    const QString base = file.completeBaseName();
    const int budget = limit - ext.size();
    int n = qMin(qMax(budget, 0), base.size());
    while (n > 0 && base.left(n).toUtf8().size() > budget)
        --n;
    // Never half of a surrogate pair.
    if (n > 0 && base.at(n - 1).isHighSurrogate())
        --n;
    return base.left(n) + ext;
}

void SliceDlgAid::startSlice(const QString& path, const engine::SliceProfile& profile, bool preview, bool print)
{
    m_waiting = true;
    m_fileName = path;
    m_preview = preview;
    m_print = print;
    QImage thumb0, thumb1;
    if (GraphMgr* graph = Singleton<GraphMgr>::existing()) {
        const bool zlg = path.endsWith(QLatin1String(".zlg"), Qt::CaseInsensitive);
        graph->getModelThumb(thumb0, zlg ? 200 : 44, zlg ? 125 : 44, true, false, 0.1f);
        graph->getModelThumb(thumb1, zlg ? 400 : 200, zlg ? 300 : 240, true, false, 0.1f);
    }
    s_sliceTask->setArgs(profile, path, thumb0, thumb1);
    if (!Singleton<TaskMgr>::instance()->doTask(s_sliceTask)) {
        // Not sliced: nothing may follow, and the user is told why.
        m_waiting = false;
        MsgDlg::information(MainWndPtr::s_ptr, TextMgr::text(TI_362_LAST_TASK_IS_IN));
    }
}

void SliceDlgAid::onTaskAborted(TaskBase*)
{
    m_waiting = false;
}

void SliceDlgAid::onTaskFinished(TaskBase* task)
{
    if (!m_waiting)
        return;
    if (MainWndPtr::s_closing) {
        // The file is written; nothing opens over a window that is closing.
        m_waiting = false;
        return;
    }
    const bool slice = dynamic_cast<TaskSlice*>(task) != nullptr;
    const bool load = dynamic_cast<TaskLoadFile*>(task) != nullptr;
    if (slice && m_preview) {
        // The print waits for the end of this load; a load that does not
        // start drops it.
        const bool loading = Singleton<LoadDlgMgr>::instance()->loadFile(m_fileName);
        m_waiting = m_print && loading;
        return;
    }
    if (!slice && !load)
        return;
    // Cleared first: the connection dialog and the print's messages run
    // event loops in which other task ends may arrive.
    m_waiting = false;
    if (m_print && Singleton<ConnectMgr>::instance()->doConnect())
        Singleton<PrintDlgMgr>::instance()->startPrint(m_fileName);
}
