#pragma once

// A flag one thread waits on until another sets it true. Waiters and readers
// take the read lock and set() the write lock, so a set cannot fall between
// a waiter's test and its wait.

#include <QReadWriteLock>
#include <QWaitCondition>

#include <climits>

class WaitEvent {
public:
    explicit WaitEvent(bool flag);

    bool get() const;
    // Wakes every waiter when the flag turns true; an unchanged value does nothing.
    void set(bool flag);
    // Waits until the flag is true, at most `ms` milliseconds (ULONG_MAX: no
    // limit); whether it is true. A wake-up that finds the flag still false
    // (or false again) goes on waiting for the rest of the time.
    bool waitTrue(unsigned long ms = ULONG_MAX);

private:
    bool m_flag;
    mutable QReadWriteLock m_lock;
    QWaitCondition m_condTrue;
};
