#pragma once

// A flag threads wait on until it turns true or until it turns false, with
// the same locking as WaitEvent.

#include <QReadWriteLock>
#include <QWaitCondition>

#include <climits>

class DblEvent {
public:
    explicit DblEvent(bool flag);

    bool get() const;
    void set(bool flag);
    // Each waits at most `ms` milliseconds (ULONG_MAX: no limit) for its value
    // and returns whether the flag holds it; a wake-up that finds the other
    // value goes on waiting.
    bool waitTrue(unsigned long ms = ULONG_MAX);
    bool waitFlse(unsigned long ms = ULONG_MAX);

private:
    bool waitFor(bool value, QWaitCondition& cond, unsigned long ms);

    bool m_flag;
    mutable QReadWriteLock m_lock;
    QWaitCondition m_condTrue;
    QWaitCondition m_condFalse;
};
