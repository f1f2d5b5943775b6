#pragma once

// Helpers of the tests that talk to the simulated printer through the
// printer thread: short waits for the thread, and a wait that keeps this
// thread's events flowing (queued signals of the printer thread arrive here).

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <functional>
#include <thread>

#include "ComMgr.h"

namespace apptest {

// Runs this thread's event loop until `done` holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits a healthy printer never reaches, shortened; polls off unless a test
// turns them on.
inline ComMgr::Timing fastPrinterTiming()
{
    ComMgr::Timing t;
    t.connectMs = 2000;
    t.commandMs = 1000;
    t.queueWaitMs = 10;
    t.pauseMs = 50;
    t.pollMs = 1000000;
    t.reconnectMs = 1000;
    t.link.clear_ms = 20;
    t.link.handshake_ms = 1000;
    t.link.end_pause_ms = 0;
    t.link.send_wait_ms = 300;
    t.link.ack_wait_ms = 300;
    t.link.resend_pause_ms = 5;
    t.link.reconnect_pause_ms = 5;
    t.link.reconnect_timeout_ms = 300;
    t.link.progress_interval_ms = 20;
    return t;
}

} // namespace apptest
