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
    m_reports.clear();
    m_anyFailed = false;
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

bool TaskLoadFile::checkRet(int result, const zqmesh::LoadReport& report)
{
    const QString path = currentFile();
    if (result == 0) {
        if (report.partial)
            addReport(TextMgr::text(TI_406_FILE_LOADED_ONLY_IN) + " " + path + "\n" + reasonText(report, path), false);
        return true;
    }
    QString text = TextMgr::text(TI_331_LOAD_FILE_FAILED) + " " + path;
    if (result == kOutOfMemory) {
        text = taskErrorText(text, true);
    } else {
        // Loaders that say nothing themselves still get what the file system says.
        zqmesh::LoadReport known = report;
        if (!known.failed()) {
            known = zqmesh::LoadReport();
            known.checkFile(QFile::encodeName(path).toStdString());
        }
        const QString reason = reasonText(known, path);
        if (!reason.isEmpty())
            text += "\n" + reason;
    }
    addReport(text, true);
    return false;
}

void TaskLoadFile::addReport(const QString& text, bool failed)
{
    m_reports << text;
    m_anyFailed = m_anyFailed || failed;
    // The task manager keeps the last report of a run: this one holds all.
    emitTaskErrored(this, TaskError{m_anyFailed ? TEC_LOAD : TEC_LOAD_PARTIAL, m_reports.join("\n\n")});
}

QString TaskLoadFile::reasonText(const zqmesh::LoadReport& report, const QString& path)
{
    using zqmesh::LoadReport;
    const QString kind = QFileInfo(path).suffix().toUpper();
    const QString count = QString::number(report.count);
    const QString total = QString::number(report.total);
    const QString detail = QString::fromStdString(report.detail);
    switch (report.fault) {
    case LoadReport::LF_NONE: return QString();
    case LoadReport::LF_MISSING: return TextMgr::text(TI_407_THE_FILE_DOES_NOT);
    case LoadReport::LF_FOLDER: return TextMgr::text(TI_408_THIS_IS_A_FOLDER);
    case LoadReport::LF_EMPTY: return TextMgr::text(TI_409_THE_FILE_IS_EMPTY);
    case LoadReport::LF_NO_PERMISSION: return TextMgr::text(TI_410_YOU_HAVE_NO_PERMISSION);
    case LoadReport::LF_UNREADABLE: return TextMgr::text(TI_411_THE_FILE_CANNOT_BE);
    case LoadReport::LF_NO_HEADER: return TextMgr::text(TI_412_THE_FILE_IS_NOT).arg(kind);
    case LoadReport::LF_NO_FACETS: return TextMgr::text(TI_413_THE_FILE_IS_NOT).arg(kind);
    case LoadReport::LF_NO_VERTICES: return TextMgr::text(TI_414_THE_FILE_IS_NOT).arg(kind);
    case LoadReport::LF_NO_FACES: return TextMgr::text(TI_415_THE_FILE_IS_NOT).arg(kind);
    case LoadReport::LF_CUT_SHORT: return TextMgr::text(TI_416_THE_FILE_IS_DAMAGED).arg(count, total);
    case LoadReport::LF_FACETS_CUT: return TextMgr::text(TI_417_THE_FILE_IS_DAMAGED).arg(count, total);
    case LoadReport::LF_BAD_FACES: return TextMgr::text(TI_418_THE_FILE_IS_DAMAGED).arg(count, total);
    case LoadReport::LF_PACKAGE: return TextMgr::text(TI_419_THE_3MF_PACKAGE_CANNOT).arg(detail);
    case LoadReport::LF_NO_MODEL_PART: return TextMgr::text(TI_420_THE_3MF_PACKAGE_LACKS).arg(detail);
    case LoadReport::LF_NO_MESH: return TextMgr::text(TI_421_THE_3MF_PACKAGE_HOLDS);
    case LoadReport::LF_OBJECTS_LEFT_OUT: return TextMgr::text(TI_422_OF_ITS_2_OBJECTS).arg(count, total);
    }
    return QString();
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

    m_reports.clear();
    m_anyFailed = false;
    for (m_curFile = 0; m_curFile < m_fileList.size(); ++m_curFile) {
        const QString path = m_fileList.at(m_curFile);
        updateCall(-1, this);
        const QString ext = QFileInfo(path).suffix().toLower();
        graph::trace("load start", QFile::encodeName(path).constData());
        if (projects.contains(ext)) {
            checkRet(graph->loadProj(path, &TaskLoadFile::updateCall, this));
        } else if (meshes.contains(ext)) {
            zqmesh::LoadReport report;
            const int result = graph->loadModel(path, &TaskLoadFile::updateCall, this, &report);
            checkRet(result, report);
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
