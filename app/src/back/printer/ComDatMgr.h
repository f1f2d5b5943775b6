#pragma once

// The last record of each kind the printer thread published, kept on the GUI
// thread, so that windows can read the printer's identity, state, progress,
// temperatures and position at any time and repaint when a kind changes.
// Records are never cleared: after a disconnection they keep the last
// connection's values. Before a printer has reported, every record carries a
// failure code, and the state reads busy, so that nothing is sent to a
// printer that has not told its state.
//
// A reported identity makes that printer's machine the current one; the end
// of homing asks for the position again.

#include <QObject>

#include "ComRet.h"
#include "Singleton.h"

class TaskBase;

class ComDatMgr : public QObject, public Singleton<ComDatMgr> {
    Q_OBJECT
public:
    // Starts the printer thread when it does not run yet.
    ComDatMgr();

    // GUI thread only.
    ComExtruderDist m_dist;
    ComInfo m_info;
    ComPos m_pos;
    ComPrintInfo m_printInfo;
    ComStatus m_status;
    ComTemp m_temp;

signals:
    void extruderDistUpdated();
    void infoUpdated();
    void posUpdated();
    void printInfoUpdated();
    void statusUpdated();
    void tempUpdated();

private slots:
    void onExtruderDistUpdated(ComExtruderDist dist);
    void onInfoUpdated(ComInfo info);
    void onPosUpdated(ComPos pos);
    void onPrintInfoUpdated(ComPrintInfo printInfo);
    void onStatusUpdated(ComStatus status);
    void onTempUpdated(ComTemp temp);
    void onTaskStoped();

private:
    // Makes the reported machine the current one, then announces the identity.
    void applyInfo();

    // A machine change resizes the scene, which a running task may be
    // reading: an identity that comes during a task waits for its end.
    bool m_infoWaits = false;
};
