#pragma once

#include <cstddef>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace zqread {

// How a large text is cut for parsing on several threads. Any values give
// the same parse; they only change the speed.
struct TextSplit {
    int threads = 0;                  // 0: the machine's cores, at most 8
    size_t windowBytes = size_t(8) << 20; // text read per step; bounds the memory
    size_t pieceBytes = size_t(512) << 10; // least text worth a thread of its own

    int threadCount() const;
};

// Reads a stream to its end in windows of whole lines and cuts each window
// into pieces that start and end at line feeds, so pieces can be parsed on
// threads and their results joined in order. A line longer than a window
// never reaches a piece (no reader here takes lines that long).
class TextWindows {
public:
    struct Piece {
        const char* begin;
        const char* end; // just after a line feed
    };

    TextWindows(std::streambuf& in, const TextSplit& split);

    // The next window's pieces; false when the stream has no more lines.
    bool next(std::vector<Piece>& pieces);
    // After the last window: the text behind the last line feed, and
    // whether that text was cut because it was longer than a window.
    const std::string& tail() const { return m_tail; }
    bool tailTooLong() const { return m_skipping; }

private:
    // A buffer twice as large (at most a window) holding `size` bytes from `keep` at its start.
    void grow(const char* keep, size_t size);

    std::streambuf& m_in;
    TextSplit m_split;
    // Starts small and doubles, up to a window, while reads fill it: a small
    // text never asks for a whole window.
    std::unique_ptr<char[]> m_buffer;
    size_t m_size;
    size_t m_limit; // the window
    bool m_full = false; // the last read filled the buffer
    size_t m_carry = 0;          // bytes of an unfinished line at the buffer's start
    const char* m_pendingFrom = nullptr; // the last window's unfinished line
    size_t m_pendingSize = 0;
    bool m_skipping = false; // inside a line longer than a window
    bool m_ended = false;
    std::string m_tail;
};

// Threads that run the jobs of one window after another: job(0) ...
// job(count - 1) on as many threads (the caller's being the last), started
// when first needed and kept for the next windows, since starting a thread
// costs more than parsing a small window. A job must not throw.
class JobThreads {
public:
    JobThreads() = default;
    ~JobThreads();
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;

    // Returns when all `count` jobs are done.
    void run(int count, const std::function<void(int)>& job);

private:
    void serve(int k);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_finished;
    const std::function<void(int)>* m_job = nullptr;
    int m_count = 0;        // jobs of the current round
    int m_pending = 0;      // helper jobs of the round not yet done
    unsigned m_round = 0;
    bool m_quit = false;
};

} // namespace zqread
