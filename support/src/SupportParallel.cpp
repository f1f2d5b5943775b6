/*
 * Runs a body over indices 0 to n-1 on one process-wide pool of worker threads plus the calling
 * thread, or as a plain loop on the caller when the pool is busy, the call is nested in a job, n
 * is 1, or only one thread exists. Items are claimed from an atomic counter, so their order across
 * threads is not fixed. Progress is called only on the caller's thread, with completed counts 1 to
 * n in order. The first exception from body stops items not yet started and is rethrown once every
 * thread has left the job.
 */
#include "SupportParallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

namespace {

// True on every worker and on a caller inside run, so a nested parallelFor runs on its own thread
// instead of waiting for the pool it is part of.
thread_local bool t_insideJob = false;

class WorkerPool {
public:
    WorkerPool()
    {
        // hardware_concurrency may report 0; the caller is one of the threads, hence the loop from
        // 1.
        const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < hw; ++i) m_workers.emplace_back([this] { work(); });
    }

    // At the process's exit: the workers end with the program's own exit
    // work, not after it, and the pool stays claimed, so a late call runs on
    // its caller alone. A job still running then keeps its threads to the end.
    void stop()
    {
        // Fails while a job holds the pool, and then nothing is joined. On success m_submit is
        // never released, so later runs return false and fall back.
        if (!m_submit.try_lock())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_workers) t.join();
    }

    unsigned threads() const { return static_cast<unsigned>(m_workers.size()) + 1; }

    // False when another job holds the workers.
    bool run(size_t n, const std::function<void(size_t)>& body, const std::function<void(size_t)>& progress)
    {
        std::unique_lock<std::mutex> busy(m_submit, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only the address is kept; body outlives the job because run returns only after every
            // worker has left.
            m_body = &body;
            m_count = n;
            m_next = 0;
            m_done = 0;
            m_failure = nullptr;
            m_stop = false;
            // Each worker lowers m_active once when it leaves this job; the generation bump is
            // what wakes them.
            m_active = m_workers.size();
            ++m_generation;
        }
        m_wake.notify_all();
        t_insideJob = true;
        size_t reported = 0;
        // Reports completed items, not indices, one call per count, so progress rises by one each
        // time.
        auto report = [&] {
            const size_t done = m_done.load();
            for (; reported < done; ++reported)
                if (progress)
                    progress(reported + 1);
        };
        for (;;) {
            const size_t i = m_next.fetch_add(1);
            if (i >= n)
                break;
            runItem(i);
            report();
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Waits for every item and every worker, reporting new completions as they arrive so
            // progress keeps moving while the caller waits.
            while (m_done.load() < n || m_active > 0) {
                lock.unlock();
                report();
                lock.lock();
                m_finished.wait(lock, [&] { return m_done.load() > reported || (m_done.load() >= n && m_active == 0); });
            }
        }
        report();
        t_insideJob = false;
        if (m_failure)
            std::rethrow_exception(m_failure);
        return true;
    }

private:
    void runItem(size_t i)
    {
        try {
            // After a failure the remaining items still count as done without running, so the wait
            // in run can end.
            if (!m_stop.load())
                (*m_body)(i);
        } catch (...) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_stop = true;
        }
        {
            // Raised under the mutex so a waiter checking its predicate cannot miss the
            // notification.
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_done;
        }
        m_finished.notify_all();
    }

    void work()
    {
        t_insideJob = true;
        // The last job generation this worker joined, so it takes part in each job once.
        unsigned long seen = 0;
        for (;;) {
            size_t n;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_quit || m_generation != seen; });
                if (m_quit)
                    return;
                seen = m_generation;
                n = m_count;
            }
            for (;;) {
                const size_t i = m_next.fetch_add(1);
                if (i >= n)
                    break;
                runItem(i);
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                --m_active;
            }
            m_finished.notify_all();
        }
    }

    std::vector<std::thread> m_workers;
    std::mutex m_submit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    const std::function<void(size_t)>* m_body = nullptr;
    size_t m_count = 0;
    std::atomic<size_t> m_next{0};
    std::atomic<size_t> m_done{0};
    std::atomic<bool> m_stop{false};
    size_t m_active = 0;
    unsigned long m_generation = 0;
    bool m_quit = false;
    std::exception_ptr m_failure;
};

// Never freed, so a call during the exit work still finds it; its threads
// wait for work until the exit.
WorkerPool* s_pool = nullptr;

WorkerPool& pool()
{
    // The function-local static builds the pool once, even when several threads call first; stop
    // is registered with atexit after construction.
    static WorkerPool* p = [] {
        s_pool = new WorkerPool();
        std::atexit([] { s_pool->stop(); });
        return s_pool;
    }();
    return *p;
}

} // namespace

unsigned parallelThreads()
{
    return pool().threads();
}

void parallelFor(size_t n, const std::function<void(size_t)>& body, const std::function<void(size_t)>& progress)
{
    if (n == 0)
        return;
    // run returns false when another caller holds the pool; the loop below then does the work.
    if (n > 1 && !t_insideJob && pool().threads() > 1 && pool().run(n, body, progress))
        return;
    for (size_t i = 0; i < n; ++i) {
        body(i);
        if (progress)
            progress(i + 1);
    }
}

} // namespace support
