/*
 * Saves the scene on the task thread: either the open project under its own name, or, for save-as,
 * a mesh or project file chosen by the lowercased extension. Any failure is reported as a save
 * error naming the file or project.
 */
#include "TaskSaveFile.h"

#include <QFileInfo>

#include "GraphMgr.h"
#include "TextMgr.h"

TaskSaveFile::TaskSaveFile() : CommonTask(TI_164_SAVING_FILE) {}

void TaskSaveFile::setFileName(QImage& thumb, const QString& fileName, bool saveAs)
{
    m_fileName = fileName;
    m_saveAs = saveAs;
    m_thumb.swap(thumb);
}

void TaskSaveFile::updateCall(int percent, void* context)
{
    auto* task = static_cast<TaskSaveFile*>(context);
    // Static so it can go to the scene as a plain function pointer; the context must be a
    // TaskSaveFile.
    emitTaskUpdated(task, TaskStatus{percent, task->description() + " " + task->m_fileName});
}

void TaskSaveFile::failed(const QString& name)
{
    emitTaskErrored(this, TaskError{TEC_SAVE, TextMgr::text(TI_355_SAVE_FILE_FAILED) + " " + name});
}

void TaskSaveFile::run()
{
    // The first report goes out with percent -1, before the scene is touched.
    updateCall(-1, this);
    auto* graph = Singleton<GraphMgr>::instance();
    if (!m_saveAs) {
        if (!graph->saveProj(m_thumb, &TaskSaveFile::updateCall, this))
            failed(graph->getProjectName());
        return;
    }
    // Lowercased, so "Part.STL" gives "stl". A name with no dot gives an empty suffix and ends in
    // the failure below unless a list holds an empty entry.
    const QString ext = QFileInfo(m_fileName).suffix().toLower();
    bool saved = false;
    if (graph->getModelExtList().contains(ext))
        saved = graph->saveModel(m_fileName, &TaskSaveFile::updateCall, this);
    else if (graph->getProjExtList().contains(ext))
        saved = graph->saveProj(m_fileName, m_thumb, &TaskSaveFile::updateCall, this);
    // A name of no kind the scene can write is a failure the user must see,
    // not a save that silently wrote nothing.
    if (!saved)
        failed(m_fileName);
}
