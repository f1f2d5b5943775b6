#pragma once

// The one way the program opens and saves files: which files may open
// together, the question before a changed project is replaced, the hand-over
// to the load, save and repair tasks on the task thread, and the placement of
// newly loaded models. It owns no window: its dialogs and message boxes have
// the main window as parent. GUI thread only.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "GraphMgr.h"
#include "Singleton.h"

class QWidget;
class TaskBase;
class TaskLoadFile;
class TaskRepairModel;
class TaskSaveFile;

class LoadDlgMgr : public QObject, public Singleton<LoadDlgMgr> {
    Q_OBJECT
public:
    LoadDlgMgr();

    // One task of each kind for the life of the program, made before main and
    // living on the task thread; never destroyed, since the task thread may
    // still run one at process end.
    static TaskLoadFile* const s_loadTask;
    static TaskRepairModel* const s_repairTask;
    static TaskSaveFile* const s_saveTask;

    // The files of `fileList` that may be opened now, in their order: in the
    // model mode any models and contour stacks, or one project, print file or
    // sliced-layer file alone; in the sliced-file preview one print file or
    // sliced-layer file; nothing in the other modes. Files of other kinds are
    // dropped; a lone-opening file among others empties the whole list.
    QStringList getAcceptedFileList(const QStringList& fileList);
    // The name to save under, asked with the save dialog over `parent`;
    // empty when the user cancels. The chosen folder is remembered.
    QString getSaveFileName(const QString& filter, QWidget* parent);
    // When the scene has unsaved changes, asks whether to save them (an empty
    // `question` asks the usual one) and, on "Yes", saves and waits for the
    // save to end. True when the caller may go on.
    bool questionSaveAndWait(const QString& question);

signals:
    // For every file handed to the load task, in order, before it is read.
    void fileLoaded(const QString& fileName);

public slots:
    // The open dialog; true when files were handed to the load task.
    bool loadFile();
    bool loadFile(const QString& fileName);
    // Loads the files as given (no choice by mode); files of kinds the load
    // task cannot open are left out.
    bool loadFile(const QStringList& fileList);
    bool repairModels(const graph::ModelPtrs& modelList);
    void saveFileAs();
    // Saves the project under its name, asking one for a new project.
    bool saveProj();
    // Puts the models of a finished load on the build plate.
    void onModelLoaded(graph::ModelPtrs idList);
    void onModelRepaired();
    void onSaveProjErrored();

private:
    // The scene facade, made by the 3D view; null before it exists. Its
    // signals are connected the first time it is seen (at the latest when
    // a task starts).
    GraphMgr* graph();
    // Shows the busy message when a task runs.
    bool busy();
    QImage projThumb();

    bool m_saveSucceeded = false;
    QPointer<GraphMgr> m_connectedGraph;
};
