#pragma once

// The one connection of the application to a printer, on a thread of its own.
// The thread waits for a connection request, opens the link (USB or network),
// reads the printer's identity and state, then runs queued commands in
// priority order, polls the state about once a second and reconnects a
// network link after repeated failures. Every result reaches other threads as
// a queued signal carrying a copy of its record.

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <climits>
#include <functional>
#include <vector>

#include "ComCmd.h"
#include "ComCmdQue.h"
#include "ComFact.h"
#include "Singleton.h"
#include "WaitEvent.h"

class ComMgr : public QThread, public Singleton<ComMgr> {
    Q_OBJECT
public:
    // Every wait of the printer thread, in milliseconds, and the waits of
    // each new link. The defaults are the program's; tests shorten them.
    struct Timing {
        int connectMs = 5000;     // connect of a new link
        int commandMs = 3000;     // every command but the print start and the reconnection
        int queueWaitMs = 250;    // longest wait for the next command
        int pauseMs = 3000;       // rest after queuing a reconnection
        int pollMs = 1000;        // between two rounds of status, temperature and progress polls
        int reconnectMs = 5000;   // connect of a reconnection
        com::ComTiming link;

        // The longest a connection set-up takes by these waits: the link's
        // connect, its control and identity exchanges and the six first queries.
        int setUpMs() const;
        // The longest from a disconnection request to disconnectDone: the
        // command under way (a reconnection at worst), the next look at the
        // request and the goodbye to the printer.
        int closeMs() const;
    };

    static constexpr int kFailuresBeforeReconnect = 3;
    static constexpr int kReconnectsBeforeGivingUp = 5;

    // Starts the printer thread, which waits for a connection request.
    ComMgr();
    // Test-only (the manager lives for the process): ends the thread, closing
    // an open connection first.
    ~ComMgr() override;

    // Asks for a connection to a listed USB printer or to a network address;
    // false while a link exists. The outcome comes as connectDone.
    bool connect(com::usb_dev& dev);
    bool connect(const QString& ip, unsigned short port);
    // Asks to close the link; false without one. Ends with disconnectDone.
    bool disconnect();
    // Whether a connection is set up. Never waits, also not while the
    // printer thread holds the link for a set-up (then false).
    bool isConnect();
    // The USB target in `dev`; whether a link to it exists.
    bool isConnectUsb(com::usb_dev& dev);
    com::com_errno listDev(std::vector<com::usb_dev>& devices);
    com::com_errno listDev(std::vector<com::serial_dev>& devices);
    // Takes ownership of `cmd` and queues it while a link exists (also when
    // the queue drops it as a duplicate); otherwise deletes it and returns false.
    bool putCmd(ComCmd* cmd, int priority, bool unique);
    // Cancels the print start under way or waiting in the queue: an upload
    // stops at its next block, a waiting one never begins. Does not wait.
    void abortStartPrint();
    // Ends the thread (closing an open link first), waiting at most `ms`;
    // whether it ended.
    bool exit(int ms);
    // Sends a firmware file to the USB printer of model `model` over a link
    // of its own; 0 on success, otherwise 1 or the link's result. Not while
    // the thread holds a link.
    int updateFirmware(const QString& file, int model, void (*callback)(int, float, void*), void* context);

    // The firmware file name of a printer model (model name + ".bin"), or an
    // empty text for a model without firmware updates.
    static QString firmwareName(int model);

    // Test seams: set before connecting. The timing applies from the next
    // connection on; the USB layer to every later link and listing.
    void setTiming(const Timing& timing);
    Timing timing() const;
    void setUsbApi(com::UsbApi& usb);
    // The commands waiting, in the order they will run.
    QVector<QSharedPointer<ComCmd>> queuedCommands() const { return m_que.commands(); }
    // Called by putCmd on the caller's thread after a command was queued and
    // the link lock let go, while putCmd still holds the command. Set it
    // while no other thread queues commands.
    void setQueuedHook(std::function<void(ComCmd*)> hook) { m_queuedHook = std::move(hook); }

signals:
    void comErrored(QString msg);
    void connectChanged(bool connect);
    void connectDone(bool succeed);
    void connectErrored(QString msg);
    void disconnectDone();
    void extruderDistUpdated(ComExtruderDist dist);
    void infoUpdated(ComInfo info);
    void posUpdated(ComPos pos);
    void printInfoUpdated(ComPrintInfo printInfo);
    void statusUpdated(ComStatus status);
    void tempUpdated(ComTemp temp);

protected:
    void run() override;

private:
    enum class Stage { Idle, SettingUp, Connected };

    void runCom();
    bool initCom();
    bool connectInit();
    bool cmdLoop();
    void checkStatus();
    bool disposeRet(ComRet* ret);
    // Closes and deletes the link; never throws (a full disk may make the
    // link's log throw while it says goodbye).
    void releaseLink();
    void endAfterException(const QString& msg);

    com::ComFact m_fact;
    com::Com* m_com = nullptr;
    bool m_isUsb = false;
    com::usb_dev m_usbDev{};
    QString m_ip;
    unsigned short m_port = 0;
    WaitEvent m_connectEvent{false};
    WaitEvent m_disconnectEvent{false};
    mutable QMutex m_mutex; // the link pointer and the target
    mutable QMutex m_timingMutex; // m_timing; taken alone or inside m_mutex, never around it
    std::atomic<bool> m_linked{false}; // a connection is set up (written under m_mutex)
    ComCmdQue m_que;
    QElapsedTimer m_pollTimer;
    std::atomic<bool> m_exit{false};

    // Printer thread only.
    Timing m_timing;       // guarded by m_timingMutex; copied into m_active at each set-up
    Timing m_active;
    QString m_logDir;      // the private temporary folder, where the links log
    ComStatus m_lastStatus; // the last status published, for the busy copy before an upload
    Stage m_stage = Stage::Idle;
    std::function<void(ComCmd*)> m_queuedHook; // test seam
};
