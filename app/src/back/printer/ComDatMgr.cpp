/*
 * Keeps the GUI thread's copy of each record the printer thread publishes. Each slot stores the
 * record and re-emits a signal for that kind. An identity that arrives while a task runs is held
 * back through m_infoWaits and applied when TaskMgr reports the task's end. A status that leaves
 * homing queues one position request.
 */
#include "ComDatMgr.h"

#include <QtGlobal>

#include <exception>
#include <initializer_list>

#include "ComCmd.h"
#include "ComErrno.h"
#include "ComMgr.h"
#include "MachineId.h"
#include "TaskMgr.h"
#include "UiStateMgr.h"

ComDatMgr::ComDatMgr()
{
    // Nothing reported yet.
    for (ComRet* r : std::initializer_list<ComRet*>{&m_dist, &m_info, &m_pos, &m_printInfo, &m_status, &m_temp})
        r->ret = com::COM_DISCONNECTED;
    m_status.state = CS_BUSY;

    ComMgr* com = Singleton<ComMgr>::instance();
    connect(com, &ComMgr::extruderDistUpdated, this, &ComDatMgr::onExtruderDistUpdated);
    connect(com, &ComMgr::infoUpdated, this, &ComDatMgr::onInfoUpdated);
    connect(com, &ComMgr::posUpdated, this, &ComDatMgr::onPosUpdated);
    connect(com, &ComMgr::printInfoUpdated, this, &ComDatMgr::onPrintInfoUpdated);
    connect(com, &ComMgr::statusUpdated, this, &ComDatMgr::onStatusUpdated);
    connect(com, &ComMgr::tempUpdated, this, &ComDatMgr::onTempUpdated);
    connect(Singleton<TaskMgr>::instance(), &TaskMgr::taskStoped, this, &ComDatMgr::onTaskStoped);
}

void ComDatMgr::onExtruderDistUpdated(ComExtruderDist dist)
{
    m_dist = dist;
    emit extruderDistUpdated();
}

void ComDatMgr::onInfoUpdated(ComInfo info)
{
    m_info = info;
    // The record is stored at once, so m_info shows the new identity even while the machine change
    // waits.
    if (Singleton<TaskMgr>::instance()->isBusy()) {
        m_infoWaits = true;
        return;
    }
    applyInfo();
}

void ComDatMgr::onTaskStoped()
{
    // A receiver of the task's end may have started the next one already.
    if (m_infoWaits && !Singleton<TaskMgr>::instance()->isBusy())
        applyInfo();
}

void ComDatMgr::applyInfo()
{
    // Cleared first, so an identity whose setMachineId throws is not tried again at the next task
    // end.
    m_infoWaits = false;
    try {
        Singleton<UiStateMgr>::instance()->setMachineId(DMachineId(m_info.machineId), this);
    } catch (const std::exception& e) {
        // The printer thread lets only the known machines through; should
        // another id come, the current machine stays.
        qWarning("printer identity %d not taken as the machine: %s", m_info.machineId, e.what());
    }
    emit infoUpdated();
}

void ComDatMgr::onPosUpdated(ComPos pos)
{
    m_pos = pos;
    emit posUpdated();
}

void ComDatMgr::onPrintInfoUpdated(ComPrintInfo printInfo)
{
    m_printInfo = printInfo;
    emit printInfoUpdated();
}

void ComDatMgr::onStatusUpdated(ComStatus status)
{
    // Homing moves the axes: read the position again once it is over.
    if (status.state != CS_HOMING && m_status.state == CS_HOMING)
        Singleton<ComMgr>::instance()->putCmd(new ComGetPos, 3, false);
    m_status = status;
    emit statusUpdated();
}

void ComDatMgr::onTempUpdated(ComTemp temp)
{
    m_temp = temp;
    emit tempUpdated();
}
