#pragma once

// The printer thread's queue: lower priority numbers run first, first in
// first out among equal priorities. The queue owns its commands; a command is
// deleted when its last shared pointer goes.

#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QWeakPointer>
#include <QVector>
#include <QWaitCondition>

#include <functional>

#include "ComCmd.h"

class ComCmdQue {
public:
    ~ComCmdQue();

    // Queues the command and wakes a waiting popFront. With `unique`, a
    // command of a kind that already waits is dropped instead. Any thread.
    void pushBack(QSharedPointer<ComCmd> cmd, int priority, bool unique);
    // Waits up to `ms` milliseconds, or until a pushBack wakes it (the wait
    // happens on every call, so the printer thread never spins), then takes
    // the first command; null when the queue is empty.
    QSharedPointer<ComCmd> popFront(unsigned long ms);
    // Drops every command; commands that no one else holds are deleted.
    void clear();
    // The printer thread is done with the command popFront gave it last.
    // Until then visit() still sees that command.
    void takenDone();
    // Calls `f` under the queue lock for the command in the printer thread's
    // hands (if any) and every waiting one, so that nothing is missed between
    // the queue and the run. `f` must not reach the queue.
    void visit(const std::function<void(ComCmd*)>& f) const;

    int size() const;
    // The waiting commands in the order they will run.
    QVector<QSharedPointer<ComCmd>> commands() const;

private:
    struct Entry {
        QSharedPointer<ComCmd> cmd;
        int priority;
    };

    mutable QMutex m_mutex;
    QWaitCondition m_wait;
    QList<Entry> m_list;
    int m_count = 0;
    QWeakPointer<ComCmd> m_taken;
};
