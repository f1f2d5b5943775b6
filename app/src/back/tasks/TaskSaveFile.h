#pragma once

// Writes the scene to disk: a mesh file of all models or a project file with
// a picture of the scene, chosen by the extension of the name; or the open
// project under its own name.

#include <QImage>
#include <QString>

#include "TaskMgr.h"

class TaskSaveFile : public CommonTask {
    Q_OBJECT
public:
    TaskSaveFile();

    // `saveAs`: write to `fileName`; otherwise save the open project under
    // its own name. The picture is taken over by exchange: afterwards
    // `thumb` holds the task's previous picture. Set while the task is idle.
    void setFileName(QImage& thumb, const QString& fileName, bool saveAs);

    // Progress: the description, a blank and the file name.
    static void updateCall(int percent, void* context);
    void run() override;

private:
    void failed(const QString& name);

    QString m_fileName;
    QImage m_thumb;
    bool m_saveAs = false;
};
