#include "ComMgr.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

#include "ComUsb.h"
#include "PathMgr.h"
#include "TextMgr.h"

namespace {

// Drops the queue's hold on the command the loop works on, before the
// loop's own pointer goes (also when the command throws).
struct TakenGuard {
    ComCmdQue& que;
    ~TakenGuard() { que.takenDone(); }
};

} // namespace

ComMgr::ComMgr()
{
    registerComMetaTypes();
    // Built here, on the creating thread: the printer thread only reads them.
    m_logDir = Singleton<PathMgr>::instance()->m_tempDir;
    m_pollTimer.start();
    moveToThread(this);
    start();
}

ComMgr::~ComMgr()
{
    if (isRunning())
        exit(-1);
    releaseLink();
}

bool ComMgr::connect(com::usb_dev& dev)
{
    QMutexLocker lock(&m_mutex);
    if (m_com)
        return false;
    m_isUsb = true;
    m_usbDev = dev;
    m_connectEvent.set(true);
    return true;
}

bool ComMgr::connect(const QString& ip, unsigned short port)
{
    QMutexLocker lock(&m_mutex);
    if (m_com)
        return false;
    m_isUsb = false;
    m_ip = ip;
    m_port = port;
    m_connectEvent.set(true);
    return true;
}

bool ComMgr::disconnect()
{
    QMutexLocker lock(&m_mutex);
    if (!m_com)
        return false;
    m_disconnectEvent.set(true);
    return true;
}

bool ComMgr::isConnect()
{
    // Windows ask while they paint: waiting here for a set-up (seconds when
    // the printer does not answer) would freeze them.
    return m_linked.load();
}

bool ComMgr::isConnectUsb(com::usb_dev& dev)
{
    QMutexLocker lock(&m_mutex);
    dev = m_usbDev;
    return m_com && m_isUsb;
}

com::com_errno ComMgr::listDev(std::vector<com::usb_dev>& devices)
{
    return m_fact.list_dev(devices);
}

com::com_errno ComMgr::listDev(std::vector<com::serial_dev>& devices)
{
    return m_fact.list_dev(devices);
}

bool ComMgr::putCmd(ComCmd* cmd, int priority, bool unique)
{
    QSharedPointer<ComCmd> held(cmd);
    bool queued = false;
    {
        // The link lock is held while queuing, so that a command can never be
        // queued after the end of its connection has cleared the queue.
        QMutexLocker lock(&m_mutex);
        if (m_com) {
            m_que.pushBack(held, priority, unique);
            queued = true;
        }
    }
    if (queued && m_queuedHook)
        m_queuedHook(cmd);
    // Refused, or queued and dropped at once by the end of the connection:
    // the last hold may go here, and a print start reports from its
    // destructor on this thread.
    held.reset();
    return queued;
}

void ComMgr::abortStartPrint()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_com)
            m_com->abort_start_print();
    }
    // The link's flag alone misses an upload that has not begun yet.
    m_que.visit([](ComCmd* cmd) {
        if (auto* start = dynamic_cast<ComStartPrint*>(cmd))
            start->cancel();
    });
}

bool ComMgr::exit(int ms)
{
    m_exit = true;
    m_disconnectEvent.set(true);
    m_connectEvent.set(true);
    return wait(ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(qint64(ms)));
}

void ComMgr::setTiming(const Timing& timing)
{
    QMutexLocker lock(&m_timingMutex);
    m_timing = timing;
}

ComMgr::Timing ComMgr::timing() const
{
    QMutexLocker lock(&m_timingMutex);
    return m_timing;
}

int ComMgr::Timing::setUpMs() const
{
    const qint64 ms = qint64(std::max(connectMs, 0)) + 2 * qint64(std::max(link.handshake_ms, 0)) +
                      6 * qint64(std::max(commandMs, 0));
    return int(std::min<qint64>(ms, INT_MAX));
}

int ComMgr::Timing::closeMs() const
{
    const qint64 handshake = std::max(link.handshake_ms, 0);
    const qint64 running = std::max<qint64>(std::max(commandMs, 0), qint64(std::max(reconnectMs, 0)) + 2 * handshake);
    const qint64 ms = running + std::max(queueWaitMs, 0) + handshake;
    return int(std::min<qint64>(ms, INT_MAX));
}

void ComMgr::setUsbApi(com::UsbApi& usb)
{
    QMutexLocker lock(&m_mutex);
    m_fact = com::ComFact(usb);
}

void ComMgr::run()
{
    while (!m_exit) {
        // The wait goes on through wake-ups that find no request.
        m_connectEvent.waitTrue();
        if (m_exit)
            break;
        m_connectEvent.set(false);
        m_stage = Stage::SettingUp;
        try {
            runCom();
        } catch (const std::bad_alloc&) {
            endAfterException(tryTs(TI_344_OUT_OF_MEMORY, "Out of memory!"));
        } catch (const std::exception& e) {
            endAfterException(QString::fromUtf8(e.what()));
        } catch (...) {
            endAfterException(tryTs(TI_364_UNKNOWN_ERROR, "Unknown error!"));
        }
        m_stage = Stage::Idle;
    }
}

void ComMgr::runCom()
{
    // A disconnection asked of an earlier link does not end this one.
    m_disconnectEvent.set(false);
    const bool ok = initCom();
    emit connectDone(ok);
    if (!ok)
        return;
    m_stage = Stage::Connected;
    emit connectChanged(true);
    const bool requested = cmdLoop();
    releaseLink();
    if (requested)
        emit disconnectDone();
    m_que.clear();
    m_stage = Stage::Idle;
    emit connectChanged(false);
}

bool ComMgr::initCom()
{
    QMutexLocker lock(&m_mutex);
    {
        QMutexLocker timingLock(&m_timingMutex);
        m_active = m_timing;
    }
    if (m_isUsb)
        m_com = m_fact.create_com(m_usbDev, m_logDir.toStdString(), true);
    else
        m_com = m_fact.create_com(m_ip.toUtf8().toStdString(), m_port, m_logDir.toStdString(), true);
    ComCmd::defTimeout = m_active.commandMs;
    if (!m_com)
        return false;
    m_com->set_timing(m_active.link);
    if (m_com->connect(m_active.connectMs, true) != com::COM_SUCCESS) {
        delete m_com;
        m_com = nullptr;
        return false;
    }
    if (!connectInit()) {
        // Also a printer of a type this program does not know.
        m_com->disconnect();
        delete m_com;
        m_com = nullptr;
        return false;
    }
    m_linked = true;
    return true;
}

bool ComMgr::connectInit()
{
    ComGetExtruderDist dist;
    ComGetInfo info;
    ComGetPos pos;
    ComGetPrintInfo printInfo;
    ComGetStatus status;
    ComGetTemp temp;
    for (ComCmd* cmd : std::initializer_list<ComCmd*>{&dist, &info, &pos, &printInfo, &status, &temp}) {
        if (!disposeRet(cmd->exec(m_com)))
            return false;
    }
    return true;
}

bool ComMgr::cmdLoop()
{
    int failures = 0;
    int reconnects = 0;
    QDeadlineTimer pause(0);
    for (;;) {
        if (m_disconnectEvent.get()) {
            m_disconnectEvent.set(false);
            return true;
        }
        if (!pause.hasExpired()) {
            msleep(ulong(std::min<qint64>(m_active.queueWaitMs, pause.remainingTime())));
            continue;
        }
        QSharedPointer<ComCmd> cmd = m_que.popFront(ulong(std::max(m_active.queueWaitMs, 0)));
        TakenGuard taken{m_que};
        if (cmd) {
            if (dynamic_cast<ComStartPrint*>(cmd.data())) {
                // No polls run during the upload: the printer shows as busy.
                ComStatus busy = m_lastStatus;
                busy.state = CS_BUSY;
                emit statusUpdated(busy);
            }
            if (disposeRet(cmd->exec(m_com))) {
                failures = 0;
                // A reconnection that works says nothing of the printer's
                // answers; only another command's success ends the series.
                if (!dynamic_cast<ComReconnect*>(cmd.data()))
                    reconnects = 0;
            } else if (failures++ >= kFailuresBeforeReconnect) {
                if (!m_isUsb && reconnects < kReconnectsBeforeGivingUp) {
                    ++reconnects;
                    m_que.pushBack(QSharedPointer<ComCmd>(new ComReconnect(m_active.reconnectMs)), 0, false);
                    pause = QDeadlineTimer(qint64(std::max(m_active.pauseMs, 0)));
                } else {
                    emit connectErrored(tryTs(TI_323_NETWORK_ERROR, "Network error!"));
                    return false;
                }
            }
        }
        checkStatus();
    }
}

void ComMgr::checkStatus()
{
    if (m_pollTimer.elapsed() < m_active.pollMs)
        return;
    m_que.pushBack(QSharedPointer<ComCmd>(new ComGetStatus), 5, true);
    m_que.pushBack(QSharedPointer<ComCmd>(new ComGetTemp), 5, true);
    m_que.pushBack(QSharedPointer<ComCmd>(new ComGetPrintInfo), 5, true);
    m_pollTimer.restart();
}

bool ComMgr::disposeRet(ComRet* ret)
{
    // A cancelled upload: the print start has told its task; the link is fine.
    if (ret->ret == com::COM_CANCELED)
        return true;
    if (ret->ret != com::COM_SUCCESS)
        return false;
    if (auto* r = dynamic_cast<ComStatus*>(ret)) {
        m_lastStatus = *r;
        emit statusUpdated(*r);
    } else if (auto* r = dynamic_cast<ComTemp*>(ret)) {
        emit tempUpdated(*r);
    } else if (auto* r = dynamic_cast<ComPrintInfo*>(ret)) {
        emit printInfoUpdated(*r);
    } else if (auto* r = dynamic_cast<ComPos*>(ret)) {
        emit posUpdated(*r);
    } else if (auto* r = dynamic_cast<ComInfo*>(ret)) {
        emit infoUpdated(*r);
    } else if (auto* r = dynamic_cast<ComExtruderDist*>(ret)) {
        emit extruderDistUpdated(*r);
    }
    return true;
}

void ComMgr::releaseLink()
{
    QMutexLocker lock(&m_mutex);
    m_linked = false;
    if (!m_com)
        return;
    try {
        m_com->disconnect();
    } catch (...) {
        // The link goes anyway.
    }
    delete m_com;
    m_com = nullptr;
}

void ComMgr::endAfterException(const QString& msg)
{
    // Without this the link would stay open and every new connection be
    // refused until the program restarts.
    releaseLink();
    m_que.clear();
    if (m_stage == Stage::SettingUp)
        emit connectDone(false);
    else if (m_stage == Stage::Connected)
        emit connectChanged(false);
    emit comErrored(msg);
}

QString ComMgr::firmwareName(int model)
{
    if (model < 1 || model > 10 || model == 8)
        return QString();
    const com::dev_info* row = com::get_dev_info(com::zq_vendor_id, (unsigned short)model);
    return row ? QString::fromLatin1(row->product_name) + ".bin" : QString();
}

int ComMgr::updateFirmware(const QString& file, int model, void (*callback)(int, float, void*), void* context)
{
    {
        // Also refused during a set-up: both would open the same printer.
        QMutexLocker lock(&m_mutex);
        if (m_com)
            return 1;
    }
    ComCmd::defTimeout = ComCmd::kDefaultTimeout;
    const int connectMs = 3000;
    com::ComFact fact;
    {
        QMutexLocker lock(&m_mutex);
        fact = m_fact;
    }
    // A link that cannot even be made (no USB here) is a link that failed.
    auto open = [&](unsigned short vid, unsigned short pid) -> std::unique_ptr<com::Com> {
        std::unique_ptr<com::Com> link;
        try {
            link.reset(fact.create_com(vid, pid, m_logDir.toStdString(), true));
        } catch (const std::exception&) {
            return nullptr;
        }
        if (link && link->connect(connectMs, true) != com::COM_SUCCESS)
            link.reset();
        return link;
    };
    std::unique_ptr<com::Com> link;
    if (model == 1)
        link = open(com::zq_partner_vendor_id, 1);
    if (!link && model > 0 && model <= 0xFFFF)
        link = open(com::zq_vendor_id, (unsigned short)model);
    if (!link)
        return 1;
    int result = 1;
    QFile f(file);
    const QString name = firmwareName(model);
    if (f.open(QIODevice::ReadOnly) && !name.isEmpty()) {
        QCryptographicHash md5(QCryptographicHash::Md5);
        if (md5.addData(&f)) {
            result = link->update_firmware(file.toUtf8().toStdString(), name.toStdString(), callback, context,
                                           md5.result().toHex().toStdString(), 10000);
        }
    }
    try {
        link->disconnect();
    } catch (...) {
    }
    return result;
}
