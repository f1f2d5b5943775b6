#pragma once

// Starting a cut of the picked models along the cut plane: from the cut
// panel's "Start Cut" and from a double click in the 3D view. It knows
// whether the user has drawn a plane with the mouse since the last removal,
// hands the models to the one cut task on the task thread and removes the
// plane once the task is started. GUI thread only.

#include <QObject>

#include "Singleton.h"

class TaskCut;

class CutDlgMgr : public QObject, public Singleton<CutDlgMgr> {
    Q_OBJECT
public:
    CutDlgMgr();

    // Made before main and living on the task thread; never destroyed, since
    // the task thread may still run it at process end.
    static TaskCut* const s_taskCut;

    // Set by the 3D view once a drawn line has become the cut plane.
    void setReadyDrawPlane(bool ready);
    bool isReadyDrawPlane() const { return m_readyDrawPlane; }
    // No plane, drawn or along an axis.
    void resetCutPlane();

public slots:
    // Says why when there is no drawn plane to cut along or a task runs;
    // otherwise starts the cut and removes the plane.
    void processStartCut();

private:
    bool m_readyDrawPlane = false;
};
