/*
 * Reads a stream in windows of whole lines and cuts each window into pieces that begin and end at
 * line feeds, then runs one job per piece on kept worker threads. The unfinished line at the end
 * of a window is remembered and moved to the buffer's front on the next call. The caller must be
 * done with a window's pieces before asking for the next one. JobThreads hands each job to a
 * waiting helper by raising a round counter under one mutex, and the caller's thread runs the last
 * job itself.
 */
#include "TextWindows.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>

namespace zqread {

namespace {

// Caps both the requested and the detected thread count, and so the number of pieces per window.
constexpr int kMaxThreads = 8;
// Long enough for any line a reader takes (1023 characters) several times over.
constexpr size_t kMinWindow = 4096;
constexpr size_t kFirstBuffer = size_t(64) << 10;

} // namespace

// For example, threads 0 on 16 cores gives 8, and a zero from hardware_concurrency gives 1.
int TextSplit::threadCount() const
{
    if (threads > 0)
        return std::min(threads, kMaxThreads);
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max(1, std::min(kMaxThreads, static_cast<int>(cores)));
}

// A window of 8 MB starts the buffer at 64 KB with a limit of 8 MB, while a window of 5000 bytes
// gives 5000 for both.
TextWindows::TextWindows(std::streambuf& in, const TextSplit& split)
    : m_in(in), m_split(split), m_size(std::min(kFirstBuffer, std::max(split.windowBytes, kMinWindow))),
      m_limit(std::max(split.windowBytes, kMinWindow))
{
    // Clamped to at least 1 because next() divides the window's text by it.
    m_split.pieceBytes = std::max<size_t>(split.pieceBytes, 1);
    m_buffer.reset(new char[m_size]);
}

// The old bytes are copied before the swap, so `keep` may point into the current buffer, which is
// only freed when the local unique_ptr goes out of scope.
void TextWindows::grow(const char* keep, size_t size)
{
    const size_t bigger = std::min(2 * m_size, m_limit);
    std::unique_ptr<char[]> buffer(new char[bigger]);
    if (size > 0)
        std::memcpy(buffer.get(), keep, size);
    m_buffer.swap(buffer);
    m_size = bigger;
}

bool TextWindows::next(std::vector<Piece>& pieces)
{
    pieces.clear();
    // The unfinished line of the last window moves to the front; its pieces
    // have been parsed by now.
    if (m_full && m_size < m_limit) {
        // The buffer grows only while reads keep filling it, so a short stream never takes a whole
        // window.
        grow(m_pendingFrom, m_pendingSize);
    } else if (m_pendingSize > 0) {
        // memmove, because the pending line and the front of the buffer may overlap.
        std::memmove(m_buffer.get(), m_pendingFrom, m_pendingSize);
    }
    m_carry = m_pendingSize;
    m_pendingSize = 0;
    for (;;) {
        if (m_ended) {
            // A line that was being skipped at the end gives an empty tail, and tailTooLong() then
            // reports it.
            m_tail.assign(m_buffer.get(), m_skipping ? 0 : m_carry);
            m_carry = 0;
            return false;
        }
        const std::streamsize want = static_cast<std::streamsize>(m_size - m_carry);
        // A short count marks the end of the stream, and a negative result is treated as zero
        // bytes.
        const std::streamsize got = std::max<std::streamsize>(0, m_in.sgetn(m_buffer.get() + m_carry, want));
        if (got < want)
            m_ended = true;
        m_full = got == want;
        char* begin = m_buffer.get();
        char* const end = begin + m_carry + static_cast<size_t>(got);
        // While skipping, m_carry is 0, so the search starts at the first byte just read.
        if (m_skipping) {
            // The rest of an over-long line, up to and including its line feed.
            char* lf = static_cast<char*>(std::memchr(begin, '\n', static_cast<size_t>(end - begin)));
            // The whole read still lies inside the over-long line, so it is dropped and the next
            // read starts at the buffer's front.
            if (!lf) {
                m_carry = 0;
                continue;
            }
            m_skipping = false;
            begin = lf + 1;
        }
        // Backs up to just after the last line feed, so the pieces end on whole lines.
        char* last = end;
        while (last > begin && last[-1] != '\n') --last;
        if (last == begin) {
            // No line ends here: a line longer than the window is dropped
            // whole, a shorter one waits for more text.
            const size_t open = static_cast<size_t>(end - begin);
            // The buffer holds one unfinished line from its start to its end, so a larger buffer
            // is tried first.
            if (open == m_size && m_size < m_limit) {
                grow(begin, open);
                m_carry = open;
                continue;
            }
            if (open == m_size) {
                m_skipping = true;
                m_carry = 0;
                continue;
            }
            // The line is shorter than the buffer, or the stream has ended, so it is kept for the
            // next read or for the tail.
            std::memmove(m_buffer.get(), begin, open);
            m_carry = open;
            continue;
        }
        const size_t text = static_cast<size_t>(last - begin);
        // At least one piece, and no more than threads or than text / pieceBytes. For example, 2
        // MB of text with 512 KB pieces and 8 threads gives 4 pieces, while 100 KB gives 1.
        const size_t count = std::max<size_t>(
            1, std::min<size_t>(static_cast<size_t>(m_split.threadCount()), text / m_split.pieceBytes));
        const char* from = begin;
        for (size_t k = 1; k < count; ++k) {
            // Each cut point moves forward to the next line feed, so pieces stay whole lines.
            const char* cut = begin + text * k / count;
            // A long line can carry the previous piece past this cut point, and then the point is
            // skipped, which can leave fewer pieces than count.
            if (cut < from)
                continue;
            const char* lf = static_cast<const char*>(std::memchr(cut, '\n', static_cast<size_t>(last - cut)));
            pieces.push_back({from, lf + 1}); // the window ends in a line feed, so one is found
            from = lf + 1;
        }
        if (from < last)
            pieces.push_back({from, last});
        // The pieces point into m_buffer until the next call moves this unfinished line to the
        // front.
        m_pendingFrom = last;
        m_pendingSize = static_cast<size_t>(end - last);
        return true;
    }
}

// m_quit is set under the mutex so that no helper can miss it between checking its wait condition
// and starting to sleep.
JobThreads::~JobThreads()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_start.notify_all();
    for (auto& t : m_threads) t.join();
}

// job(0) to job(count - 2) run on helpers and job(count - 1) runs on the caller. `job` must
// outlive the call, and it does because run waits for every helper.
void JobThreads::run(int count, const std::function<void(int)>& job)
{
    if (count <= 0)
        return;
    // A single job runs inline and starts no thread.
    if (count == 1) {
        job(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A helper started here blocks on the mutex until m_round has been raised below, so it
        // takes part in this round.
        while (static_cast<int>(m_threads.size()) < count - 1)
            m_threads.emplace_back(&JobThreads::serve, this, static_cast<int>(m_threads.size()));
        m_job = &job;
        m_count = count;
        m_pending = count - 1;
        ++m_round;
    }
    m_start.notify_all();
    job(count - 1);
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_pending counts only the helpers' jobs, because the caller's own job is finished by this
    // point.
    m_finished.wait(lock, [&] { return m_pending == 0; });
    m_job = nullptr;
}

// `seen` is this helper's copy of the last round it handled, so each raise of m_round wakes it
// exactly once.
void JobThreads::serve(int k)
{
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_start.wait(lock, [&] { return m_quit || m_round != seen; });
        if (m_quit)
            return;
        seen = m_round;
        // Helpers left over from a round with more jobs sit this round out and do not touch
        // m_pending.
        if (k >= m_count - 1)
            continue; // not needed this round
        const std::function<void(int)>* job = m_job;
        // The mutex is released while the job runs, so the helpers' jobs run at the same time.
        lock.unlock();
        (*job)(k);
        lock.lock();
        if (--m_pending == 0)
            m_finished.notify_one();
    }
}

} // namespace zqread
