#pragma once

// Hollowing the picked models: opens the settings dialog, asks before
// supports and drain holes are lost, hands the models to the one shell task
// on the task thread and tells the user when the hollowed models are in the
// scene. GUI thread only.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "Singleton.h"

class ExtractShellDlg;
class GraphMgr;
class TaskExtractShell;

class ExtractShellDlgMgr : public QObject, public Singleton<ExtractShellDlgMgr> {
public:
    ExtractShellDlgMgr();

    // Made before main and living on the task thread; never destroyed, since
    // the task thread may still run it at process end.
    static TaskExtractShell* const s_extractShellTask;

    // The settings dialog (not owned); its OK starts the hollowing. A dialog
    // set before is let go.
    void setOptDlg(ExtractShellDlg* dialog);
    // Opens the settings dialog; nothing without one.
    void exec();
    // Asks when the picked models carry supports or holes, then starts the
    // task. False when the user declines or a task is already running (which
    // the user is told).
    bool startExtractShell();

private:
    // Follows the scene facade's end of a hollowing; the facade is made by
    // the 3D view and may be made again.
    void connectGraph();
    void onModelExtractShelled();

    QPointer<ExtractShellDlg> m_optDlg;
    QMetaObject::Connection m_acceptConn;
    QPointer<GraphMgr> m_connectedGraph;
};
