/*
 * Runs each printer command against the open link. Every exec makes one link request with the
 * shared time-out, stores the result code and any values in the command's own record, and returns
 * that record. ComGetInfo and ComGetStatus also translate the printer's texts into a machine id
 * and a ComState, and ComGetPrintInfo turns byte counts into a percent. ComStartPrint passes
 * cancellation between threads through an atomic flag and the link pointer it holds during exec.
 * It signals its end either after exec or from its destructor.
 */
#include "ComCmd.h"

#include <typeinfo>

#include "MachineId.h"
#include "TextMgr.h"

// Atomic because the connection set-up and the firmware update write it, while every exec reads
// it.
std::atomic<int> ComCmd::defTimeout{ComCmd::kDefaultTimeout};

ComCmd::~ComCmd() = default;

bool ComCmd::isSameCmd(ComCmd* other)
{
    // typeid of the dereferenced objects compares dynamic types, so two ComGetTemp match but a
    // ComGetTemp and a ComGetStatus do not. A null `other` never matches.
    return other && typeid(*this) == typeid(*other);
}

ComRet* ComAbortPrint::exec(com::Com* com)
{
    m_ret.ret = com->abort_print(defTimeout);
    return &m_ret;
}

ComRet* ComContinuePrint::exec(com::Com* com)
{
    m_ret.ret = com->continue_print(defTimeout);
    return &m_ret;
}

ComRet* ComPausePrint::exec(com::Com* com)
{
    m_ret.ret = com->pause_print(defTimeout);
    return &m_ret;
}

ComRet* ComStopJog::exec(com::Com* com)
{
    m_ret.ret = com->stop_jog(defTimeout);
    return &m_ret;
}

ComRet* ComGetExtruderDist::exec(com::Com* com)
{
    m_ret.ret = com->get_machine_extrdist(m_ret.x, m_ret.y, defTimeout);
    return &m_ret;
}

ComRet* ComGetInfo::exec(com::Com* com)
{
    std::string type, name, firmware, serial, mac;
    // The coordinates and tool count go straight into the record; the texts are converted only
    // when the request succeeded.
    m_ret.ret = com->get_machine_info(type, name, firmware, serial, m_ret.x, m_ret.y, m_ret.z, m_ret.toolCount,
                                      mac, defTimeout);
    if (m_ret.ret != com::COM_SUCCESS)
        return &m_ret;
    m_ret.type = QString::fromStdString(type);
    m_ret.name = QString::fromStdString(name);
    m_ret.firmware = QString::fromStdString(firmware);
    m_ret.serial = QString::fromStdString(serial);
    // A type unknown to machineIdOfName gives DM_NONE. Then ret 1 makes disposeRet treat the reply
    // as a failure, so connectInit fails and the set-up is abandoned.
    const DMachineId id = machineIdOfName(m_ret.type);
    if (id == DM_NONE)
        m_ret.ret = 1;
    else
        m_ret.machineId = id;
    return &m_ret;
}

ComRet* ComGetPos::exec(com::Com* com)
{
    m_ret.ret = com->get_current_position(m_ret.x, m_ret.y, m_ret.z, m_ret.a, m_ret.b, defTimeout);
    return &m_ret;
}

int ComGetPrintInfo::percentOf(int done, int total)
{
    if (total <= 0)
        return 0;
    // For example, done 512 of total 2048 gives 25.0, which returns 25.
    const float percent = float(done) * 100.0f / float(total);
    // A printer reporting more than its total (or a negative count) must not
    // push the bar outside its range, nor overflow the conversion.
    if (!(percent > 0.0f))
        return 0;
    // Done 3000 of total 2000 gives 150, which is held to 100.
    if (percent >= 100.0f)
        return 100;
    // The conversion truncates: 2047 of 2048 is 99.95 and gives 99, so 100 comes only when done
    // reaches total.
    return int(percent);
}

ComRet* ComGetPrintInfo::exec(com::Com* com)
{
    int done = 0, total = 0;
    m_ret.ret = com->get_print_progress(done, total, defTimeout);
    if (m_ret.ret == com::COM_SUCCESS)
        m_ret.percent = percentOf(done, total);
    return &m_ret;
}

int ComGetStatus::stateOf(const std::string& machineStatus, const std::string& moveMode)
{
    // READY with move mode READY is ready, with HOMING it is homing, and with any other mode it is
    // busy.
    if (machineStatus == "READY") {
        if (moveMode == "READY")
            return CS_READY;
        return moveMode == "HOMING" ? CS_HOMING : CS_BUSY;
    }
    if (machineStatus == "ERROR")
        return CS_ERROR;
    if (machineStatus == "BUILDING_FROM_SD") {
        if (moveMode == "WAIT_ON_TOOL" || moveMode == "WAIT_ON_PLATFORM")
            return CS_PREHEATING;
        return moveMode == "PAUSED" ? CS_PAUSED : CS_PRINTING;
    }
    if (machineStatus == "BUILDING_ONBOARD")
        return moveMode == "HOMING" ? CS_HOMING : CS_BUSY;
    // Any machine status not matched above reads as busy.
    return CS_BUSY;
}

ComRet* ComGetStatus::exec(com::Com* com)
{
    int x = 0, y = 0, z = 0, s = 0, l = 0, j = 0, f = 0;
    std::string machineStatus, moveMode;
    m_ret.ret = com->get_machine_status(x, y, z, machineStatus, moveMode, s, l, j, f, defTimeout);
    if (m_ret.ret != com::COM_SUCCESS)
        return &m_ret;
    // Only the value 1 counts as set; any other value reads false.
    m_ret.endstopX = x == 1;
    m_ret.endstopY = y == 1;
    m_ret.endstopZ = z == 1;
    m_ret.statusS = s == 1;
    m_ret.state = stateOf(machineStatus, moveMode);
    return &m_ret;
}

ComRet* ComGetTemp::exec(com::Com* com)
{
    m_ret.ret = com->get_temp(m_ret.extruder0Temp, m_ret.extruder0Target, m_ret.extruder1Temp, m_ret.extruder1Target,
                              m_ret.bedTemp, m_ret.bedTarget, defTimeout);
    return &m_ret;
}

ComReconnect::ComReconnect(int timeout) : m_timeout(timeout) {}

ComRet* ComReconnect::exec(com::Com* com)
{
    com->disconnect();
    m_ret.ret = com->connect(m_timeout, true);
    return &m_ret;
}

namespace {

QString sendFailedText()
{
    return tryTs(TI_357_SOMETHING_WENT_WRONG_DURING, "Something went wrong during sending printing file!");
}

} // namespace

ComStartPrint::ComStartPrint(const QString& file, Callback callback, void* context)
    : m_file(file), m_callback(callback), m_context(context)
{
}

ComStartPrint::~ComStartPrint()
{
    // Refused for want of a printer, or dropped when the connection ended:
    // whoever waits for this print start must still hear that it is over.
    if (!m_executed) {
        emit execErrored(sendFailedText());
        emit execStoped();
    }
}

void ComStartPrint::cancel()
{
    m_cancel.store(true);
}

void ComStartPrint::onProgress(int percent, float speed, void* self)
{
    // `self` is the `this` that exec passes to start_print.
    auto* cmd = static_cast<ComStartPrint*>(self);
    // The upload clears the link's cancel flag when it begins; a cancel that
    // came just before is passed on again here.
    if (cmd->m_cancel.load() && cmd->m_link)
        cmd->m_link->abort_start_print();
    if (cmd->m_callback)
        cmd->m_callback(percent, speed, cmd->m_context);
}

ComRet* ComStartPrint::exec(com::Com* com)
{
    // A cancel that comes before exec means nothing is sent to the printer, yet execAborted and
    // execStoped still follow below.
    if (m_cancel.load()) {
        m_ret.ret = com::COM_CANCELED;
    } else {
        // The link is held only while start_print runs, so that onProgress can abort the upload on
        // it.
        m_link = com;
        m_ret.ret = com->start_print(m_file.toUtf8().toStdString(), &ComStartPrint::onProgress, this, std::string(),
                                     kTimeout);
        m_link = nullptr;
    }
    // An error or abort signal always comes before execStoped, so a receiver of execStoped has
    // already heard the outcome.
    if (m_ret.ret == com::COM_OUT_OF_SPACE)
        emit execErrored(tryTs(TI_363_PRINTER_S_TF_CARD, "Printer's TF card is out of space."));
    else if (m_ret.ret == com::COM_CANCELED)
        emit execAborted();
    else if (m_ret.ret != com::COM_SUCCESS)
        emit execErrored(sendFailedText());
    emit execStoped();
    // Marked only after the signals, so the destructor stays silent for a command that ran.
    m_executed = true;
    return &m_ret;
}
