#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <vector>

namespace zqslicer {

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
    std::streambuf& m_in;
    TextSplit m_split;
    std::vector<char> m_buffer;
    size_t m_carry = 0;          // bytes of an unfinished line at the buffer's start
    const char* m_pendingFrom = nullptr; // the last window's unfinished line
    size_t m_pendingSize = 0;
    bool m_skipping = false; // inside a line longer than a window
    bool m_ended = false;
    std::string m_tail;
};

// Runs job(0) ... job(count - 1), each on a thread of its own but the last
// on the caller's; returns when all are done. A job must not throw.
void runJobs(int count, const std::function<void(int)>& job);

} // namespace zqslicer
