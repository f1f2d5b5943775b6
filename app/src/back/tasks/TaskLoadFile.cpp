#include "TaskLoadFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <stdexcept>

#include "GraphMgr.h"
#include "GraphTrace.h"
#include "TextMgr.h"
#include "UiStateMgr.h"

namespace {

constexpr int kOutOfMemory = 2; // the scene library's result

} // namespace

TaskLoadFile::TaskLoadFile() : CommonTask(TI_163_LOADING_FILE) {}

void TaskLoadFile::setFileList(const QStringList& files)
{
    m_fileList = files;
}

QString TaskLoadFile::currentFile() const
{
    return m_curFile >= 0 && m_curFile < m_fileList.size() ? m_fileList.at(m_curFile) : QString();
}

void TaskLoadFile::updateCall(int percent, void* context)
{
    auto* task = static_cast<TaskLoadFile*>(context);
    emitTaskUpdated(task, TaskStatus{percent, task->description() + " " + task->currentFile()});
}

bool TaskLoadFile::checkRet(int result)
{
    if (result == 0)
        return true;
    fail(TEC_LOAD, TextMgr::text(TI_331_LOAD_FILE_FAILED) + " " + currentFile(), result == kOutOfMemory);
    return false;
}

void TaskLoadFile::run()
{
    // The facade belongs to the 3D view; this thread must not make one.
    GraphMgr* graph = Singleton<GraphMgr>::existing();
    if (!graph)
        throw std::runtime_error("no scene to load into");
    const QStringList projects = graph->getProjExtListR();
    const QStringList meshes = graph->getModelExtList() + graph->getSlcExtList();
    const QStringList printFiles = graph->getXSvgExtList() + graph->getZlgExtList();
    const QStringList zlg = graph->getZlgExtList();

    for (m_curFile = 0; m_curFile < m_fileList.size(); ++m_curFile) {
        const QString path = m_fileList.at(m_curFile);
        updateCall(-1, this);
        const QString ext = QFileInfo(path).suffix().toLower();
        graph::trace("load start", QFile::encodeName(path).constData());
        if (projects.contains(ext)) {
            checkRet(graph->loadProj(path, &TaskLoadFile::updateCall, this));
        } else if (meshes.contains(ext)) {
            checkRet(graph->loadModel(path, &TaskLoadFile::updateCall, this));
        } else if (zlg.contains(ext)) {
            // The sliced-file viewer takes it; the mode stays.
            checkRet(graph->loadZlg(path, &TaskLoadFile::updateCall, this));
        } else if (printFiles.contains(ext)) {
            if (checkRet(graph->loadGcode(path, &TaskLoadFile::updateCall, this))) {
                // Posted after the loader's queued result, so the preview is
                // in the scene when the mode shows it.
                UiStateMgr* ui = Singleton<UiStateMgr>::instance();
                QMetaObject::invokeMethod(ui, [ui, this] { ui->setUiMode(UM_PREVIEW, this); }, Qt::QueuedConnection);
            }
        }
        // Any other file is not ours to open: skipped without a word.
        graph::trace("load task end");
    }
}
