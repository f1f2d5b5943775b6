#pragma once

// Opens a list of files on the task thread: meshes and contour stacks,
// projects, print files and sliced-layer files, each by the scene facade's
// loader for its extension. The loaders hand their results to the GUI thread
// in queued signals; this task reports progress and failures, and shows the
// print-file preview after a print file was read. A failed file does not
// stop the others. The run ends with one report naming every file that
// failed, each with its reason, and every file that loaded only in part
// with what it lacks (code TEC_LOAD_PARTIAL when no file failed).

#include <QString>
#include <QStringList>

#include "LoadReport.h"
#include "TaskMgr.h"

class TaskLoadFile : public CommonTask {
    Q_OBJECT
public:
    TaskLoadFile();

    // Set while the task is idle.
    void setFileList(const QStringList& files);
    QStringList fileList() const { return m_fileList; }

    void run() override;

    // The loaders' progress (percent, the task): "Loading file", a blank and
    // the path being read.
    static void updateCall(int percent, void* context);
    // False, with an error report naming the current file and why it failed,
    // for a loader's nonzero result (2: out of memory); a file that loaded
    // only in part is reported too, and true. Each report repeats those made
    // before it in the run (or since setFileList), so the last names them all.
    bool checkRet(int result, const zqmesh::LoadReport& report = zqmesh::LoadReport());

    // The words for what a loader found about `path`: why it failed, or what
    // it lacks. Empty when the report says nothing.
    static QString reasonText(const zqmesh::LoadReport& report, const QString& path);

private:
    QString currentFile() const;
    void addReport(const QString& text, bool failed);

    QStringList m_fileList;
    int m_curFile = 0;
    QStringList m_reports;
    bool m_anyFailed = false;
};
