#pragma once

// Opens a list of files on the task thread: meshes and contour stacks,
// projects, print files and sliced-layer files, each by the scene facade's
// loader for its extension. The loaders hand their results to the GUI thread
// in queued signals; this task reports progress and failures, and shows the
// print-file preview after a print file was read. A failed file does not
// stop the others; the run ends with the last failure, if any.

#include <QString>
#include <QStringList>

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
    // False, with an error report naming the current file, for a loader's
    // nonzero result (2: out of memory).
    bool checkRet(int result);

private:
    QString currentFile() const;

    QStringList m_fileList;
    int m_curFile = 0;
};
