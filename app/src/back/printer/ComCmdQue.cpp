#include "ComCmdQue.h"

ComCmdQue::~ComCmdQue()
{
    clear();
}

void ComCmdQue::pushBack(QSharedPointer<ComCmd> cmd, int priority, bool unique)
{
    if (!cmd)
        return;
    QMutexLocker lock(&m_mutex);
    if (unique) {
        for (const Entry& e : m_list) {
            if (cmd->isSameCmd(e.cmd.data()))
                return; // the caller's pointer goes (and with it the command) outside the lock
        }
    }
    int at = m_list.size();
    while (at > 0 && m_list[at - 1].priority > priority)
        --at;
    m_list.insert(at, Entry{std::move(cmd), priority});
    ++m_count;
    m_wait.wakeOne();
}

QSharedPointer<ComCmd> ComCmdQue::popFront(unsigned long ms)
{
    QSharedPointer<ComCmd> cmd;
    QMutexLocker lock(&m_mutex);
    m_wait.wait(&m_mutex, ms);
    if (!m_list.isEmpty()) {
        cmd = m_list.takeFirst().cmd;
        --m_count;
    }
    m_taken = cmd;
    return cmd;
}

void ComCmdQue::takenDone()
{
    QMutexLocker lock(&m_mutex);
    m_taken.clear();
}

void ComCmdQue::visit(const std::function<void(ComCmd*)>& f) const
{
    QSharedPointer<ComCmd> taken; // let go after the lock, should it be the last
    QMutexLocker lock(&m_mutex);
    taken = m_taken.toStrongRef();
    if (taken)
        f(taken.data());
    for (const Entry& e : m_list)
        f(e.cmd.data());
}

void ComCmdQue::clear()
{
    QList<Entry> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_list);
        m_count = 0;
    }
    // Deleted outside the lock: a dropped print start reports from its
    // destructor, and a receiver called directly may queue a new command.
    dropped.clear();
}

int ComCmdQue::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_count;
}

QVector<QSharedPointer<ComCmd>> ComCmdQue::commands() const
{
    QMutexLocker lock(&m_mutex);
    QVector<QSharedPointer<ComCmd>> all;
    all.reserve(m_list.size());
    for (const Entry& e : m_list)
        all.append(e.cmd);
    return all;
}
