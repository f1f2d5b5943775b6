/*
 * Implements two thread flags on a read-write lock. WaitEvent wakes its waiters only when the flag
 * turns true. DblEvent keeps one wait condition per value and wakes the waiters of whichever value
 * it turns to. Both wait through waitUntil, which tests and waits while holding the read lock, so
 * a set() under the write lock cannot land between a waiter's test and its wait.
 */
#include "WaitEvent.h"

#include <QDeadlineTimer>

#include "DblEvent.h"

namespace {

QDeadlineTimer deadlineIn(unsigned long ms)
{
    // ULONG_MAX means no limit; any other count, such as 500, becomes a deadline 500 ms from now.
    return ms == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(qint64(ms));
}

// Waits on `cond` (with `lock` held for reading) until `holds()` or the
// deadline; a spurious or stale wake-up only tests again.
template <class Holds>
bool waitUntil(QReadWriteLock& lock, QWaitCondition& cond, unsigned long ms, Holds holds)
{
    // The deadline is fixed once before the loop, so a wake-up that finds the condition still
    // false waits only for the time left, not for a fresh `ms`.
    const QDeadlineTimer deadline = deadlineIn(ms);
    while (!holds()) {
        if (!cond.wait(&lock, deadline))
            return holds();
    }
    return true;
}

} // namespace

WaitEvent::WaitEvent(bool flag) : m_flag(flag) {}

bool WaitEvent::get() const
{
    QReadLocker lock(&m_lock);
    return m_flag;
}

void WaitEvent::set(bool flag)
{
    QWriteLocker lock(&m_lock);
    if (m_flag == flag)
        return;
    m_flag = flag;
    // Turning false wakes no one, since this class has no waiters for false.
    if (flag)
        m_condTrue.wakeAll();
}

bool WaitEvent::waitTrue(unsigned long ms)
{
    QReadLocker lock(&m_lock);
    return waitUntil(m_lock, m_condTrue, ms, [this] { return m_flag; });
}

DblEvent::DblEvent(bool flag) : m_flag(flag) {}

bool DblEvent::get() const
{
    QReadLocker lock(&m_lock);
    return m_flag;
}

void DblEvent::set(bool flag)
{
    QWriteLocker lock(&m_lock);
    if (m_flag == flag)
        return;
    m_flag = flag;
    (flag ? m_condTrue : m_condFalse).wakeAll();
}

bool DblEvent::waitFor(bool value, QWaitCondition& cond, unsigned long ms)
{
    QReadLocker lock(&m_lock);
    return waitUntil(m_lock, cond, ms, [this, value] { return m_flag == value; });
}

bool DblEvent::waitTrue(unsigned long ms)
{
    return waitFor(true, m_condTrue, ms);
}

bool DblEvent::waitFlse(unsigned long ms)
{
    return waitFor(false, m_condFalse, ms);
}
