/*
 * Implements the transport-independent half of a printer connection: a line reader over a shared
 * buffer, an optional private log, CRC helpers, cancellation, and the full command set built from
 * text lines of the form "~CODE args\r\n". Each command goes out through the virtual com_write,
 * and replies come back one line at a time through com_readline, where they are compared or
 * parsed. A reply that does not match drains the input with com_clear_buffer before the command
 * fails. An upload runs begin_upload (name check, open, size, M28 announcement), then the
 * transport's own data transfer, then end_upload (M29). The cancel flag, the line buffer positions
 * and the timing settings are member state that all of these share.
 */
#include "Com.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace com {

// Indexed by com_errno value. error_str checks the index against com_errno_count before reading,
// so the order of these entries must follow the enum.
const char* const com_error_str[com_errno_count] = {
    "success",
    "unknown error",
    "invalid arguments",
    "init lib failure",
    "list devices failure",
    "connect to printer failure",
    "invalid info from device",
    "unknown usb device",
    "access printer failure",
    "access printer timeout",
    "device disconnected",
    "the usb endpoint halted",
    "the device offered more data, or receive buf is too small",
    "printer execute command failure",
    "open or access file failure",
    "operation be canceled",
    "disk out of space",
};

namespace {

// Monotonic milliseconds, so deadlines and pauses do not move when the wall clock is changed.
int64_t steady_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// localtime_r keeps this reentrant. If the formatted text would not fit in 64 bytes, strftime
// returns 0 and an empty string comes back.
std::string local_time(const char* fmt) {
  time_t t = time(nullptr);
  struct tm tm;
  localtime_r(&t, &tm);
  char buf[64];
  size_t n = strftime(buf, sizeof buf, fmt, &tm);
  return std::string(buf, n);
}

// The log may hold a printer's serial and network address, so it is only
// written into a folder that belongs to this user and nobody else can write.
bool is_private_folder(const std::string& dir) {
  struct stat st;
  if (dir.empty() || ::stat(dir.c_str(), &st) != 0) return false;
  // The 022 mask tests the group and other write bits; either one makes the check fail. stat
  // follows a symlinked folder, so these checks apply to its target.
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

}  // namespace

// The line buffer vector and m_line_size both start at 4096, and read_line_buffered relies on the
// two agreeing.
Com::Com(const std::string& log_dir, bool log_enabled)
    : m_line_buf(4096), m_line_size(4096), m_log_dir(log_dir), m_log_enabled(log_enabled) {
  // Logs older than one day (86400 s) are pruned even when logging is off. A missing folder only
  // makes clear_log return -1, which is ignored here.
  clear_log(log_dir, 86400);
  if (log_enabled) {
    m_log_buf.resize(8192);
    std::string name = "libcom-" + local_time("%F_%H-%M-%S") + ".log";
    m_log_path = log_dir + "/" + name;
    // The check runs before the file is created, so no log is ever opened in a folder that other
    // users can write.
    if (!is_private_folder(log_dir)) throw std::runtime_error("open log file failure");
    m_log_file = std::make_unique<FileHandle>(m_log_path, false, true, true);
    // A failed open throws the same message as the folder check, so the caller cannot tell the two
    // causes apart.
    if (!m_log_file->open()) throw std::runtime_error("open log file failure");
  }
}

Com::~Com() = default;

// Walks the folder once. It deletes only regular files whose name starts with libcom and ends in
// exactly .log, and only when their modification time is older than now minus max_age_s.
int Com::clear_log(const std::string& folder, int max_age_s) {
  time_t now = time(nullptr);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return -1;
  // The directory's descriptor is used with fstatat and unlinkat, so every lookup stays relative
  // to the folder that was opened.
  int fd = dirfd(dir);
  while (struct dirent* ent = readdir(dir)) {
    const char* name = ent->d_name;
    if (std::strncmp(name, "libcom", 6) != 0) continue;
    const char* ext = std::strstr(name, ".log");
    // strstr finds the first ".log", and ext[4] must be the terminator, so names such as
    // libcom-a.log.bak are skipped.
    if (!ext || ext[4] != '\0') continue;
    struct stat st;
    // AT_SYMLINK_NOFOLLOW makes a symlink describe itself, so S_ISREG rejects it and links are
    // never followed or deleted.
    if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    // Unlink failures are ignored. The function returns 0 whenever the folder could be opened.
    if (st.st_mtime < now - max_age_s) unlinkat(fd, name, 0);
  }
  closedir(dir);
  return 0;
}

void Com::com_log(const char* text) {
  if (!logging() || !text) return;
  std::string stamp = local_time("%F_%T");
  // The 8 extra bytes cover ": ", the newline and the terminator, with room to spare.
  size_t need = stamp.size() + std::strlen(text) + 8;
  // The buffer grows in 4096-byte steps. A need of 5000 gives (5000/4096+1)*4096 = 8192.
  if (m_log_buf.size() < need) m_log_buf.resize((need / 4096 + 1) * 4096);
  int n = std::snprintf(m_log_buf.data(), m_log_buf.size(), "%s: %s\n", stamp.c_str(), text);
  int count = 0;
  // Any failed or short write is treated as a full disk and thrown. Because log_event and
  // log_bytes route through here, every logging call can throw this exception.
  if (n < 0 || !m_log_file->write_data(m_log_buf.data(), n, count) || count < n)
    throw std::runtime_error("It's not enough disk space");
}

// Raw bytes are appended as they are, including CR and LF. com_log then reads msg as a C string,
// so the log gets only the text before the first NUL. A negative length appends nothing.
void Com::log_bytes(const char* prefix, const char* data, int length) {
  if (!logging()) return;
  std::string msg(prefix);
  msg.append(data, static_cast<size_t>(std::max(length, 0)));
  com_log(msg.c_str());
}

void Com::log_event(const char* fmt, ...) {
  if (!logging()) return;
  // Messages longer than 511 characters are cut by vsnprintf.
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  com_log(buf);
}

// Plain zlib CRC-32 of one buffer, starting from 0. A null pointer or a non-positive length gives
// 0, which is also the CRC of empty input.
uint32_t Com::crc32(const char* data, int length) const {
  if (!data || length <= 0) return 0;
  return static_cast<uint32_t>(
      ::crc32(0L, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(length)));
}

// Streams the file 4 KiB at a time into a running CRC, so the file is never held in memory whole.
// crc is written only on success; an open or read error leaves it unchanged.
bool Com::check_crc32(const std::string& path, unsigned int& crc) const {
  FileHandle file(path, true, false);
  if (!file.open()) return false;
  std::vector<char> buf(4096);
  // crc32 with Z_NULL returns zlib's required start value.
  uLong value = ::crc32(0L, Z_NULL, 0);
  for (;;) {
    int got = 0;
    if (!file.read_data(buf.data(), static_cast<int>(buf.size()), got)) return false;
    // A read that yields zero bytes is taken as the end of the file.
    if (got == 0) break;
    value = ::crc32(value, reinterpret_cast<const Bytef*>(buf.data()), static_cast<uInt>(got));
  }
  crc = static_cast<unsigned int>(value);
  return true;
}

const char* Com::error_str(com_errno code) { return error_str(static_cast<int>(code)); }

// A code outside 0..com_errno_count-1 returns nullptr instead of a string, so callers must test
// the result.
const char* Com::error_str(int code) {
  if (code < 0 || code >= com_errno_count) return nullptr;
  return com_error_str[code];
}

// Only sets the atomic flag. The upload loops see it through canceled() and pause_unless_canceled.
// The return value is always 0.
int Com::abort_start_print() {
  m_cancel.store(true);
  return 0;
}

// Checks the cancel flag at least every 20 ms, so a 1500 ms pause ends within about 20 ms of a
// cancel. A negative ms acts as 0 and returns true at once, unless the upload is already canceled.
bool Com::pause_unless_canceled(int ms) {
  int64_t end = steady_ms() + std::max(ms, 0);
  for (;;) {
    if (canceled()) return false;
    int64_t left = end - steady_ms();
    if (left <= 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<int64_t>(left, 20)));
  }
}

bool Com::is_line_safe(const std::string& text) {
  // Bytes are taken as unsigned, so UTF-8 bytes above 0x7F pass. Bytes below space and DEL fail,
  // and that includes the CR and LF that would end the line early.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

bool Com::format_line(char (&out)[line_max], const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(out, line_max, fmt, ap);
  va_end(ap);
  // vsnprintf returns the length it needed, so 128 or more means the text was cut. For example, a
  // 130-character line leaves 127 characters in out and returns false.
  return n >= 0 && n < line_max;
}

// Validates before the announcement. The remote name must be non-empty, both texts must hold no
// control characters, and "~M29 <end_text>\r\n" must fit in 128 bytes. announce_upload checks the
// M28 line itself later.
com_errno Com::check_upload_names(const std::string& remote_name, const std::string& end_text) {
  if (remote_name.empty() || !is_line_safe(remote_name) || !is_line_safe(end_text))
    return COM_INVALID_ARGS;
  char line[line_max];
  if (!end_text.empty() && !format_line(line, "~M29 %s\r\n", end_text.c_str()))
    return COM_INVALID_ARGS;
  return COM_SUCCESS;
}

// Serves lines from m_line_buf, where bytes [m_read_pos, m_held) have been received but not yet
// delivered. Bytes that follow a line stay there for the next call. The transport supplies only
// the raw device read.
com_errno Com::read_line_buffered(char* line, int size, int& length, int timeout_ms,
                                  const char* prefix, const DeviceRead& read) {
  if (!line || size <= 0) return COM_OVERFLOW;
  // A deadline of 0 means no overall limit. In that case timeout_ms (<= 0) is passed unchanged to
  // each device read.
  const int64_t deadline = timeout_ms > 0 ? steady_ms() + timeout_ms : 0;
  char* buf = m_line_buf.data();
  // The first read is allowed even when the deadline has already passed, so a very small timeout
  // still gets one attempt.
  bool first_read = true;
  for (;;) {
    if (m_held > m_read_pos) {
      char* start = buf + m_read_pos;
      uint32_t avail = m_held - m_read_pos;
      char* lf = static_cast<char*>(std::memchr(start, '\n', avail));
      if (lf) {
        int n = static_cast<int>(lf - start);
        // Both CR LF and a bare LF end a line. Only a single CR just before the LF is dropped.
        if (n > 0 && start[n - 1] == '\r') --n;
        length = n;
        // size includes the terminator, so a buffer of 128 takes lines of up to 127 characters.
        // length reports the full line length, and the line is not consumed.
        if (n >= size) {
          log_event("%s: receive buf too small", prefix);
          return COM_OVERFLOW;
        }
        std::memcpy(line, start, static_cast<size_t>(n));
        line[n] = '\0';
        m_read_pos += static_cast<uint32_t>(lf - start) + 1;
        if (m_read_pos >= m_held) m_read_pos = m_held = 0;
        return COM_SUCCESS;
      }
      // A line already longer than the caller's buffer (or than ours) cannot
      // become shorter by waiting for its end.
      if (avail > static_cast<uint32_t>(size) || avail >= m_line_size) {
        // Neither overflow case moves m_read_pos, so the partial line is still held.
        length = static_cast<int>(avail);
        log_event("%s: receive buf too small", prefix);
        return COM_OVERFLOW;
      }
      // Keep the unfinished line and read its rest behind it.
      if (m_read_pos > 0) {
        // Moving the partial line to the front gives the next read as much room as possible:
        // m_line_size - m_held.
        std::memmove(buf, start, avail);
        m_read_pos = 0;
        m_held = avail;
      }
    } else {
      // Everything has been delivered, so the read position and fill level rewind and the whole
      // buffer is free.
      m_read_pos = m_held = 0;
    }
    int wait = timeout_ms;
    if (timeout_ms > 0) {
      int64_t left = deadline - steady_ms();
      if (left <= 0 && !first_read) {
        log_event("%s: timeout", prefix);
        return COM_TIMEOUT;
      }
      // The wait is at least 1 ms, so a read after the deadline never passes 0, which the read
      // contract treats as no limit.
      wait = static_cast<int>(std::max<int64_t>(left, 1));
    }
    first_read = false;
    int got = 0;
    // The room is never 0 here. Held bytes without an LF stay below m_line_size because of the
    // overflow check above.
    com_errno rc = read(buf + m_held, static_cast<int>(m_line_size - m_held), got, wait);
    if (rc != COM_SUCCESS) return rc;
    if (got > 0) {
      // Only the newly received chunk is logged, once, when it arrives.
      log_bytes(prefix, buf + m_held, got);
      m_held += static_cast<uint32_t>(got);
    }
  }
}

com_errno Com::read_reply(char (&buf)[line_max], int timeout_ms, bool clear_on_mismatch) {
  int len = 0;
  com_errno rc = com_readline(buf, line_max, len, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  // com_readline terminates the line at len, so a NUL found within the first len bytes was part of
  // the received data. The min keeps memchr inside buf.
  if (len > 0 && std::memchr(buf, '\0', static_cast<size_t>(std::min(len, line_max))) != nullptr) {
    if (clear_on_mismatch) com_clear_buffer(m_timing.clear_ms);
    return COM_EXECUTE_FAILURE;
  }
  return COM_SUCCESS;
}

com_errno Com::expect_line(const char* expected, int timeout_ms, bool clear_on_mismatch) {
  char buf[line_max];
  buf[0] = '\0';
  com_errno rc = read_reply(buf, timeout_ms, clear_on_mismatch);
  if (rc != COM_SUCCESS) return rc;
  // The comparison is exact, so any trailing space or a change of case counts as a mismatch.
  if (std::strcmp(buf, expected) != 0) {
    if (clear_on_mismatch) com_clear_buffer(m_timing.clear_ms);
    return COM_EXECUTE_FAILURE;
  }
  return COM_SUCCESS;
}

// Sends "~M28 <size> <name>\r\n" and expects "CMD M28 Received.". That is followed either by
// "Writing to file:…" and "ok", or by "out of space" and a closing line. For example, a
// 1048576-byte file named part.bin gives "~M28 1048576 part.bin\r\n".
com_errno Com::announce_upload(int64_t size, const std::string& remote_name, int timeout_ms,
                               const char* prefix) {
  char line[line_max];
  if (!format_line(line, "~M28 %lld %s\r\n", static_cast<long long>(size), remote_name.c_str()))
    return COM_INVALID_ARGS;
  int count = 0;
  com_errno rc = com_write(line, static_cast<int>(std::strlen(line)), count, timeout_ms);
  if (rc != COM_SUCCESS) {
    log_event("%s: send M28 failed", prefix);
    return rc;
  }
  char buf[line_max];
  buf[0] = '\0';
  rc = read_reply(buf, timeout_ms);
  if (rc != COM_SUCCESS) {
    log_event("%s: recv M28 failed", prefix);
    return rc;
  }
  if (std::strcmp(buf, "CMD M28 Received.") != 0) {
    com_clear_buffer(m_timing.clear_ms);
    log_event("%s: recv invalid M28 response", prefix);
    return COM_EXECUTE_FAILURE;
  }
  rc = read_reply(buf, timeout_ms);
  if (rc != COM_SUCCESS) {
    log_event("%s: recv 'Writing to file' or 'open failed' failed", prefix);
    return rc;
  }
  // Only the prefix is compared; any path after the colon is ignored.
  if (std::strncmp(buf, "Writing to file:", 16) == 0) return expect_line("ok", timeout_ms);
  if (std::strcmp(buf, "out of space") == 0) {
    // The printer has said why: a wrong closing line only drains the input.
    rc = read_reply(buf, timeout_ms, false);
    // A closing line that holds a NUL (COM_EXECUTE_FAILURE) is tolerated because the outcome is
    // already known. Transport errors still take precedence.
    if (rc != COM_SUCCESS && rc != COM_EXECUTE_FAILURE) return rc;
    if (rc != COM_SUCCESS || std::strcmp(buf, "ok") != 0) com_clear_buffer(m_timing.clear_ms);
    log_event("%s: out of space", prefix);
    return COM_OUT_OF_SPACE;
  }
  com_clear_buffer(m_timing.clear_ms);
  log_event("%s: cmd failure", prefix);
  return COM_EXECUTE_FAILURE;
}

com_errno Com::begin_upload(FileHandle& file, int64_t& size, const std::string& remote_name,
                            const std::string& end_text, int timeout_ms, bool log_file_failure) {
  // Cleared first, so a cancel left over from an earlier upload cannot stop this one.
  reset_cancel();
  com_errno rc = check_upload_names(remote_name, end_text);
  if (rc != COM_SUCCESS) return rc;
  if (!file.open()) {
    if (log_file_failure) log_event("%s: open file failed", prefix_send);
    return COM_FILE_FAILURE;
  }
  size = file.get_file_size();
  // A negative size is how FileHandle signals failure.
  if (size < 0) {
    if (log_file_failure) log_event("%s: get file size failed", prefix_send);
    return COM_FILE_FAILURE;
  }
  return announce_upload(size, remote_name, timeout_ms, prefix_send);
}

com_errno Com::end_upload(const std::string& end_text, int first_timeout_ms, int timeout_ms) {
  // A negative end_pause_ms is clamped to 0.
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(m_timing.end_pause_ms, 0)));
  char line[line_max];
  bool fits = end_text.empty() ? format_line(line, "~M29\r\n")
                               : format_line(line, "~M29 %s\r\n", end_text.c_str());
  if (!fits) return COM_INVALID_ARGS;
  // The reply to M29 is three fixed lines, so the send is followed by explicit expect_line steps
  // instead of simple_command.
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  // first_timeout_ms applies only to the acknowledgement. The two lines after it use timeout_ms.
  rc = expect_line("CMD M29 Received.", first_timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  rc = expect_line("Done saving file.", timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  return expect_line("ok", timeout_ms);
}

// Must be called before advance. t0 starts the first reporting interval.
void Com::Progress::start(progress_callback c, void* x, int maxp, int64_t total) {
  cb = c;
  ctx = x;
  max_percent = maxp;
  size = total;
  sent = last_sent = 0;
  t0 = get_time();
}

// Counts every byte but reports at most once per interval_ms; inside an interval it only adds up.
// With times in milliseconds: size 1000000, max_percent 99 and sent 500000 give 49 percent, and
// 262144 bytes over 500 ms give 512 KiB/s.
void Com::Progress::advance(int64_t bytes, int interval_ms) {
  sent += bytes;
  int64_t now = get_time();
  if (now - t0 <= interval_ms) return;
  // With no callback, no context, or a size that is not positive, nothing is reported, but the
  // counters and t0 still move on.
  if (cb && ctx && size > 0) {
    // Capped at max_percent, so sending more bytes than announced never goes past that value.
    int64_t percent = std::min<int64_t>(sent * max_percent / size, max_percent);
    float speed = static_cast<float>((sent - last_sent) / 1024.0 / ((now - t0) / 1000.0));
    cb(static_cast<int>(percent), speed, ctx);
  }
  last_sent = sent;
  t0 = now;
}

// ---- the command exchange -------------------------------------------------

com_errno Com::send_command(const char* line, int timeout_ms) {
  int count = 0;
  return com_write(line, static_cast<int>(std::strlen(line)), count, timeout_ms);
}

com_errno Com::read_ack(const char* line, int timeout_ms) {
  // The acknowledgement repeats the command code: the word after "~".
  const char* code = line + 1;
  // Example: "~M104 S200 T0\r\n" gives the code M104, and the expected line is "CMD M104
  // Received.". The caller's line must start with "~".
  size_t n = std::strcspn(code, " \r\n");
  std::string expected = "CMD " + std::string(code, n) + " Received.";
  return expect_line(expected.c_str(), timeout_ms);
}

// The usual three steps: send, acknowledgement, then "ok". The first step that fails returns its
// code.
com_errno Com::simple_command(const char* line, int timeout_ms) {
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  rc = read_ack(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  return expect_line("ok", timeout_ms);
}

com_errno Com::read_data_line(char (&buf)[line_max], int timeout_ms) {
  // Cleared first, so buf holds a terminated string even if the read fails.
  buf[0] = '\0';
  return read_reply(buf, timeout_ms);
}

// Used when a data line arrived but did not parse. It drains what the printer still sends, so the
// next command starts on fresh replies, then reports COM_EXECUTE_FAILURE.
com_errno Com::fail_exchange() {
  com_clear_buffer(m_timing.clear_ms);
  return COM_EXECUTE_FAILURE;
}

template <class Parse>
com_errno Com::read_list(const char* line, int timeout_ms, Parse parse) {
  // The start time is taken before sending, so the whole exchange counts against timeout_ms, not
  // only the data lines.
  const int64_t start = steady_ms();
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  rc = read_ack(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  char buf[line_max];
  for (;;) {
    rc = read_data_line(buf, timeout_ms);
    if (rc != COM_SUCCESS) return rc;
    if (std::strcmp(buf, "ok") == 0) return COM_SUCCESS;
    // The whole reply is bounded, not only each line: a printer that keeps
    // talking without "ok" must not hold the link forever.
    if (timeout_ms > 0 && steady_ms() - start > timeout_ms) return COM_TIMEOUT;
    if (!parse(buf)) return COM_UNKNOWN_ERROR;
  }
}

// ---- settings of the machine ----------------------------------------------

com_errno Com::set_machine_name(const std::string& name, int timeout_ms) {
  char line[line_max];
  if (!is_line_safe(name) || !format_line(line, "~M610 %s\r\n", name.c_str()))
    return COM_INVALID_ARGS;
  com_errno rc = simple_command(line, timeout_ms);
  // The cached name changes only after the printer confirms with "ok".
  if (rc == COM_SUCCESS) m_machine_name = name;
  return rc;
}

com_errno Com::set_machine_extrcnt(unsigned count, int timeout_ms) {
  char line[line_max];
  format_line(line, "~M611 S%u\r\n", count);
  com_errno rc = simple_command(line, timeout_ms);
  // The cached tool count, like the name, follows only a confirmed command.
  if (rc == COM_SUCCESS) m_tool_count = static_cast<int>(count);
  return rc;
}

namespace {

// Appends optional words to a command line; false once it no longer fits.
class LineBuilder {
public:
  // Starts the text with "~" and the code, e.g. "~M612".
  explicit LineBuilder(const char* code) : m_text(std::string("~") + code) {}
  // Each chosen word is formatted into 512 bytes, and snprintf cuts anything longer.
  void add(bool chosen, const char* fmt, double value) {
    if (!chosen) return;
    char word[512];
    std::snprintf(word, sizeof word, fmt, value);
    m_text += word;
  }
  void add(bool chosen, const char* word) {
    if (chosen) m_text += word;
  }
  // Adds CR LF and copies only when the whole line plus its terminator fits in 128 bytes.
  // Otherwise out is left untouched and the result is false.
  bool finish(char (&out)[Com::line_max]) {
    m_text += "\r\n";
    if (m_text.size() >= static_cast<size_t>(Com::line_max)) return false;
    std::memcpy(out, m_text.c_str(), m_text.size() + 1);
    return true;
  }

private:
  std::string m_text;
};

}  // namespace

// Axes that are not chosen are left out, so "~M612 X1.250\r\n" sends only X.
com_errno Com::set_machine_extrdist(bool with_x, bool with_y, float x, float y, int timeout_ms) {
  LineBuilder b("M612");
  b.add(with_x, " X%.3f", x);
  b.add(with_y, " Y%.3f", y);
  char line[line_max];
  if (!b.finish(line)) return COM_INVALID_ARGS;
  return simple_command(line, timeout_ms);
}

com_errno Com::get_machine_extrdist(float& x, float& y, int timeout_ms) {
  // Zeroed first, so the outputs hold defined values if sending or the acknowledgement fails.
  x = y = 0;
  const char* line = "~M650\r\n";
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  char buf[line_max];
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  // Exactly one data line comes between the acknowledgement and "ok".
  if (!reply::parse_extruder_dist(buf, x, y)) return fail_exchange();
  return expect_line("ok", timeout_ms);
}

com_errno Com::get_machine_info(std::string& type, std::string& name, std::string& firmware,
                                std::string& serial, float& x, float& y, float& z, int& tools,
                                std::string& mac, int timeout_ms) {
  MachineInfo info;
  com_errno rc = read_list("~M115\r\n", timeout_ms, [&](const char* l) {
    // The parser's result is ignored and every line is accepted, so the list ends only on "ok", an
    // error or the overall timeout.
    reply::parse_info_line(l, info);
    return true;
  });
  // The fields are copied even when the exchange failed, so callers get whatever arrived before
  // the error.
  type = info.type;
  name = info.name;
  firmware = info.firmware;
  serial = info.serial;
  x = info.x;
  y = info.y;
  z = info.z;
  tools = info.tools;
  mac = info.mac;
  return rc;
}

com_errno Com::check_size(int x, int y, int z, int t, int timeout_ms) {
  // A negative T is refused before anything is sent.
  if (t < 0) return COM_INVALID_ARGS;
  char line[line_max];
  format_line(line, "~M118 X%d Y%d Z%d T%d\r\n", x, y, z, t);
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  // No acknowledgement line is read for M118; only "ok" is expected after the command.
  return expect_line("ok", timeout_ms);
}

// ---- state and position ---------------------------------------------------

com_errno Com::get_current_position(float& x, float& y, float& z, float& a, float& b,
                                    int timeout_ms) {
  // Zeroed so that every output is defined on an early failure.
  x = y = z = a = b = 0;
  const char* line = "~M114\r\n";
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  char buf[line_max];
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  Position pos;
  bool ok = reply::parse_position(buf, pos);
  // Copied before the parse result is checked, so on a bad line the outputs hold whatever
  // parse_position wrote.
  x = pos.x;
  y = pos.y;
  z = pos.z;
  a = pos.a;
  b = pos.b;
  if (!ok) return fail_exchange();
  return expect_line("ok", timeout_ms);
}

com_errno Com::get_machine_status(int& x_stop, int& y_stop, int& z_stop,
                                  std::string& machine_status, std::string& move_mode, int& s,
                                  int& l, int& j, int& f, int timeout_ms) {
  MachineStatus st;
  com_errno rc = read_list("~M119\r\n", timeout_ms,
                           [&](const char* line) { return reply::parse_status_line(line, st); });
  x_stop = st.x_stop;
  y_stop = st.y_stop;
  z_stop = st.z_stop;
  machine_status = st.machine_status;
  move_mode = st.move_mode;
  s = st.s;
  l = st.l;
  j = st.j;
  f = st.f;
  return rc;
}

com_errno Com::get_temp(int& t0, int& t0_target, int& t1, int& t1_target, int& bed,
                        int& bed_target, int timeout_ms) {
  // Zeroed so that all six outputs are defined on an early failure.
  t0 = t0_target = t1 = t1_target = bed = bed_target = 0;
  const char* line = "~M105\r\n";
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  char buf[line_max];
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  Temperatures temp;
  bool ok = reply::parse_temperatures(buf, temp);
  t0 = temp.t0;
  t0_target = temp.t0_target;
  t1 = temp.t1;
  t1_target = temp.t1_target;
  bed = temp.bed;
  bed_target = temp.bed_target;
  if (!ok) return fail_exchange();
  return expect_line("ok", timeout_ms);
}

// done and total are written only by parse_progress; an early failure leaves them as the caller
// passed them.
com_errno Com::get_print_progress(int& done, int& total, int timeout_ms) {
  const char* line = "~M27\r\n";
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  char buf[line_max];
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  if (!reply::parse_progress(buf, done, total)) return fail_exchange();
  return expect_line("ok", timeout_ms);
}

com_errno Com::get_projector_status(int& status, int timeout_ms) {
  // -1 stays in place if the exchange fails before the reply is parsed.
  status = -1;
  const char* line = "~M903\r\n";
  com_errno rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  char buf[line_max];
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  if (!reply::parse_projector_status(buf, status)) return fail_exchange();
  return expect_line("ok", timeout_ms);
}

// ---- motion ---------------------------------------------------------------

com_errno Com::homing(bool x, bool y, bool z, int timeout_ms) {
  // With no axis chosen the line is just "~G28\r\n".
  LineBuilder b("G28");
  b.add(x, " X");
  b.add(y, " Y");
  b.add(z, " Z");
  char line[line_max];
  b.finish(line);
  return simple_command(line, timeout_ms);
}

namespace {

// Shared by jog and jog_to, so both build the same "~G1 …" line. Returns false when the line would
// exceed 127 characters.
bool jog_line(char (&line)[Com::line_max], bool wx, bool wy, bool wz, bool we, bool wf, float x,
              float y, float z, float e, float f) {
  LineBuilder b("G1");
  b.add(wx, " X%.3f", x);
  b.add(wy, " Y%.3f", y);
  b.add(wz, " Z%.3f", z);
  b.add(we, " E%.3f", e);
  b.add(wf, " F%.3f", f);
  return b.finish(line);
}

}  // namespace

com_errno Com::jog(bool with_x, bool with_y, bool with_z, bool with_e, bool with_f, float x,
                   float y, float z, float e, float f, int timeout_ms) {
  // Sends the move without changing the coordinate mode.
  char line[line_max];
  if (!jog_line(line, with_x, with_y, with_z, with_e, with_f, x, y, z, e, f))
    return COM_INVALID_ARGS;
  return simple_command(line, timeout_ms);
}

// The line is built before any mode change, so a line that is too long fails without touching the
// printer. The method then switches to G90, moves, and sends G91 at the end.
com_errno Com::jog_to(bool with_x, bool with_y, bool with_z, bool with_e, bool with_f, float x,
                      float y, float z, float e, float f, int timeout_ms) {
  char line[line_max];
  if (!jog_line(line, with_x, with_y, with_z, with_e, with_f, x, y, z, e, f))
    return COM_INVALID_ARGS;
  com_errno rc = set_coordinate_mode(true, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  rc = send_command(line, timeout_ms);
  if (rc != COM_SUCCESS) {
    // After a failed send it still tries to go back to G91. If that also fails, the restore error
    // is returned in place of the send error.
    com_errno back = set_coordinate_mode(false, timeout_ms);
    return back != COM_SUCCESS ? back : rc;
  }
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  if ((rc = expect_line("ok", timeout_ms)) != COM_SUCCESS) return rc;
  return set_coordinate_mode(false, timeout_ms);
}

com_errno Com::set_coordinate_mode(bool absolute, int timeout_ms) {
  // true sends G90, false sends G91.
  return simple_command(absolute ? "~G90\r\n" : "~G91\r\n", timeout_ms);
}

com_errno Com::stop_jog(int timeout_ms) { return simple_command("~M112\r\n", timeout_ms); }

com_errno Com::set_coordinate(bool with_x, bool with_y, bool with_z, bool with_e, float x, float y,
                              float z, float e, int timeout_ms) {
  LineBuilder b("G92");
  b.add(with_x, " X%.3f", x);
  b.add(with_y, " Y%.3f", y);
  b.add(with_z, " Z%.3f", z);
  b.add(with_e, " E%.3f", e);
  char line[line_max];
  if (!b.finish(line)) return COM_INVALID_ARGS;
  return simple_command(line, timeout_ms);
}

com_errno Com::enable_stepper_motor(int timeout_ms) { return simple_command("~M17\r\n", timeout_ms); }

com_errno Com::disable_stepper_motor(int timeout_ms) {
  return simple_command("~M18\r\n", timeout_ms);
}

// ---- tools, fans, light, temperatures --------------------------------------

com_errno Com::set_current_extruder(bool first, int timeout_ms) {
  // first selects T0; otherwise T1.
  return simple_command(first ? "~M108 T0\r\n" : "~M108 T1\r\n", timeout_ms);
}

com_errno Com::start_fan(int timeout_ms) { return simple_command("~M106\r\n", timeout_ms); }

com_errno Com::stop_fan(int timeout_ms) { return simple_command("~M107\r\n", timeout_ms); }

com_errno Com::set_led_color(unsigned char r, unsigned char g, unsigned char b, unsigned F,
                             int timeout_ms) {
  char line[line_max];
  // Four numbers of at most 11 characters each keep this line far below 127 characters.
  format_line(line, "~M146 r%d g%d b%d F%d\r\n", r, g, b, static_cast<int>(F));
  return simple_command(line, timeout_ms);
}

com_errno Com::set_extruder_temp(bool first, int temperature, int timeout_ms) {
  char line[line_max];
  format_line(line, first ? "~M104 S%d T0\r\n" : "~M104 S%d T1\r\n", temperature);
  return simple_command(line, timeout_ms);
}

com_errno Com::set_platform_temp(int temperature, int timeout_ms) {
  char line[line_max];
  format_line(line, "~M140 S%d\r\n", temperature);
  return simple_command(line, timeout_ms);
}

// ---- printing, servo, projector and pictures --------------------------------

com_errno Com::start_print(const std::string& local_path, progress_callback progress, void* ctx,
                           const std::string& end_text, int timeout_ms) {
  // Uploads the file as 0:/user/<base name> and reports up to 99 percent during the upload. It
  // reports 100 once the file is stored, then selects it with M23. The printer must answer "File
  // opened:…" and "File selected…" before "ok".
  std::string base;
  FileHandle::get_filename(local_path, base);
  const std::string remote = "0:/user/" + base;
  // Refuse a name that would break the start line before anything is sent.
  char line[line_max];
  if (!is_line_safe(remote) || !format_line(line, "~M23 %s\r\n", remote.c_str()))
    return COM_INVALID_ARGS;
  // max_percent of 99 keeps the final percent for after the upload has ended.
  com_errno rc = com_send_file(local_path, remote, progress, ctx, 99, end_text, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  // A speed of 0 marks the final report.
  if (progress) progress(100, 0.0f, ctx);
  if ((rc = send_command(line, timeout_ms)) != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  char buf[line_max];
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  if (std::strncmp(buf, "File opened:", 12) != 0) return fail_exchange();
  if ((rc = read_data_line(buf, timeout_ms)) != COM_SUCCESS) return rc;
  if (std::strncmp(buf, "File selected", 13) != 0) return fail_exchange();
  return expect_line("ok", timeout_ms);
}

com_errno Com::pause_print(int timeout_ms) { return simple_command("~M25\r\n", timeout_ms); }

com_errno Com::continue_print(int timeout_ms) { return simple_command("~M24\r\n", timeout_ms); }

com_errno Com::abort_print(int timeout_ms) { return simple_command("~M26\r\n", timeout_ms); }

com_errno Com::open_servo(int timeout_ms) { return simple_command("~M116\r\n", timeout_ms); }

com_errno Com::close_servo(int timeout_ms) { return simple_command("~M117\r\n", timeout_ms); }

com_errno Com::open_projector(int timeout_ms) { return simple_command("~M901\r\n", timeout_ms); }

com_errno Com::close_projector(int timeout_ms) { return simple_command("~M902\r\n", timeout_ms); }

com_errno Com::show_gray_picture(unsigned char value, int timeout_ms) {
  char line[line_max];
  format_line(line, "~M904 %u\r\n", static_cast<unsigned>(value));
  return simple_command(line, timeout_ms);
}

com_errno Com::show_picture(unsigned char value, int timeout_ms) {
  char line[line_max];
  format_line(line, "~M905 %u\r\n", static_cast<unsigned>(value));
  return simple_command(line, timeout_ms);
}

// Uploads to 0:/sys/<name>, then M600 must answer "succeed" and "ok" before the 100 percent
// report. Any failure returns before that report.
com_errno Com::update_firmware(const std::string& local_path, const std::string& name,
                               progress_callback progress, void* ctx, const std::string& end_text,
                               int timeout_ms) {
  const std::string remote = "0:/sys/" + name;
  com_errno rc = com_send_file(local_path, remote, progress, ctx, 99, end_text, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  const char* line = "~M600\r\n";
  if ((rc = send_command(line, timeout_ms)) != COM_SUCCESS) return rc;
  if ((rc = read_ack(line, timeout_ms)) != COM_SUCCESS) return rc;
  if ((rc = expect_line("succeed", timeout_ms)) != COM_SUCCESS) return rc;
  if ((rc = expect_line("ok", timeout_ms)) != COM_SUCCESS) return rc;
  if (progress) progress(100, 0.0f, ctx);
  return COM_SUCCESS;
}

}  // namespace com
