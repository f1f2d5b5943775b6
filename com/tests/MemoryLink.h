#pragma once

// A link whose "device" is memory: every write is recorded, every read takes
// the next scripted chunk. Nothing waits, so time-out paths cost no time.

#include "Com.h"

#include <chrono>
#include <deque>
#include <thread>
#include <string>
#include <vector>

namespace comtest {

class MemoryLink : public com::Com {
public:
  explicit MemoryLink(const std::string& log_dir = std::string(), bool log = false)
      : com::Com(log_dir, log) {
    com::ComTiming t;
    t.clear_ms = 0;
    t.end_pause_ms = 0;
    set_timing(t);
  }

  // Each chunk is what one device read delivers.
  void feed(const std::string& chunk) { chunks.push_back(chunk); }
  // Whole reply lines, each ended by CR LF, in one chunk.
  void reply(std::initializer_list<const char*> lines) {
    std::string all;
    for (const char* l : lines) all += std::string(l) + "\r\n";
    feed(all);
  }

  com::com_errno connect(int, bool) override { return com::COM_SUCCESS; }
  com::com_errno disconnect() override { return com::COM_SUCCESS; }
  int get_com_stat() override { return 0; }
  com::com_errno com_write(const char* data, int length, int& count, int) override {
    if (write_result != com::COM_SUCCESS) return write_result;
    written.append(data, static_cast<size_t>(length));
    count = length;
    return com::COM_SUCCESS;
  }
  com::com_errno com_readline(char* buffer, int size, int& length, int timeout_ms) override {
    return read_line_buffered(buffer, size, length, timeout_ms, "com_readline: ",
                              [this](char* dst, int room, int& got, int) { return device_read(dst, room, got); });
  }
  com::com_errno com_send_file(const std::string& local, const std::string& remote,
                               com::progress_callback progress, void* ctx, int max_percent,
                               const std::string& end_text, int) override {
    uploads.push_back({local, remote, end_text, max_percent});
    if (progress && ctx) progress(max_percent / 2, 1.0f, ctx);
    return upload_result;
  }
  com::com_errno com_read(char* buffer, int size, int& length, int) override {
    return device_read(buffer, size, length);
  }
  com::com_errno com_clear_buffer(int) override {
    ++clears;
    drop_held_bytes();
    int got = 0;
    std::vector<char> scratch(4096);
    return device_read(scratch.data(), 4096, got);
  }

  struct Upload {
    std::string local, remote, end_text;
    int max_percent;
  };
  std::string written;
  std::deque<std::string> chunks;
  std::vector<Upload> uploads;
  int clears = 0;
  int reads = 0;
  com::com_errno write_result = com::COM_SUCCESS;
  com::com_errno upload_result = com::COM_SUCCESS;
  int read_delay_ms = 0;
  std::string repeat_forever;  // delivered whenever the script has run dry

  // Reaches the protected helpers for the upload tests of the shared parts.
  using com::Com::announce_upload;
  using com::Com::end_upload;

private:
  com::com_errno device_read(char* dst, int room, int& got) {
    ++reads;
    got = 0;
    if (read_delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(read_delay_ms));
    if (chunks.empty() && !repeat_forever.empty()) chunks.push_back(repeat_forever);
    if (chunks.empty()) return com::COM_TIMEOUT;
    std::string& c = chunks.front();
    size_t n = std::min(c.size(), static_cast<size_t>(room));
    std::copy(c.begin(), c.begin() + static_cast<long>(n), dst);
    got = static_cast<int>(n);
    c.erase(0, n);
    if (c.empty()) chunks.pop_front();
    return com::COM_SUCCESS;
  }
};

}  // namespace comtest
