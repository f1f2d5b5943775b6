/*
 * A loopback TCP server standing in for a printer. start binds a socket and spawns one thread
 * running run, which accepts one connection at a time and hands it to serve. serve reads text
 * command lines, binary blocks or raw stream bytes, depending on whether an upload is active and
 * on the script's stream_upload; handle_line answers commands and drives the upload and print
 * state. State that tests read is guarded by m_mutex and returned as copies, while m_pending and
 * m_block are touched only by the server thread. stop sets m_stop and writes to the wake pipe so
 * the thread leaves poll.
 */
#include "PrinterSimulator.h"

#include <zlib.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace comtest {

namespace {

// Big-endian decode: bytes 00 00 01 02 give 258.
uint32_t be32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

// Always passes three values; a format with fewer %lld ignores the extras. Output is cut at 127
// characters.
std::string format(const char* fmt, long long a, long long b = 0, long long c = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

}  // namespace

PrinterSimulator::PrinterSimulator() = default;

PrinterSimulator::~PrinterSimulator() { stop(); }

// The pipe comes first so stop always has a wake descriptor. Port 0 lets the kernel pick one, and
// getsockname reads back the real port. On failure any descriptors already opened are closed later
// by stop.
bool PrinterSimulator::start(uint16_t port) {
  if (pipe(m_wake) != 0) return false;
  m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_listen < 0) return false;
  int one = 1;
  // Lets a fixed port be bound again right after a previous run.
  setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  struct sockaddr_in addr;
  std::memset(&addr, 0, sizeof addr);
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(m_listen, 4) != 0)
    return false;
  socklen_t len = sizeof addr;
  getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
  m_port = ntohs(addr.sin_port);
  m_thread = std::thread([this] { run(); });
  return true;
}

// The thread is joined before the listening socket is closed, so run never polls a closed
// descriptor. A second call finds the thread unjoinable and every descriptor at -1, so it does
// nothing.
void PrinterSimulator::stop() {
  if (m_thread.joinable()) {
    m_stop = true;
    char c = 1;
    if (write(m_wake[1], &c, 1) < 0) {
    }
    m_thread.join();
  }
  if (m_listen >= 0) ::close(m_listen);
  m_listen = -1;
  for (int& fd : m_wake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void PrinterSimulator::set_identity(const Identity& id) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_id = id;
}

void PrinterSimulator::set_script(const Script& script) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_script = script;
  // The one-shot flags and close count start afresh, so drop_ack_of, refuse_block and close_times
  // apply again under the new script.
  m_ack_dropped = m_block_refused = false;
  m_closes_done = 0;
}

PrinterSimulator::Script PrinterSimulator::script() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_script;
}

std::vector<std::string> PrinterSimulator::commands() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_commands;
}

std::vector<std::chrono::steady_clock::time_point> PrinterSimulator::command_times() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_command_times;
}

std::map<std::string, std::string> PrinterSimulator::files() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_files;
}

std::string PrinterSimulator::partial_upload() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_upload.bytes;
}

PrinterSimulator::PrintState PrinterSimulator::print_state() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_state;
}

std::string PrinterSimulator::printing_file() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_printing;
}

int PrinterSimulator::connections() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_connections;
}

int PrinterSimulator::blocks_received() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_blocks;
}

bool PrinterSimulator::has_control() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_control;
}

std::string PrinterSimulator::last_end_text() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_end_text;
}

void PrinterSimulator::run() {
  while (!m_stop) {
    // Waits without limit on both descriptors; a readable wake pipe or a poll error ends the loop.
    struct pollfd p[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    int r = ::poll(p, 2, -1);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (p[1].revents & POLLIN)) break;
    // Once refuse_reconnect has closed the listener, poll ignores the -1 entry and only the wake
    // pipe can end the loop.
    if (m_listen < 0 || !(p[0].revents & POLLIN)) continue;
    int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      ++m_connections;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The 20 ms receive time-out makes recv return periodically so fill can notice m_stop.
    struct timeval tick = {0, 20000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
    // Connections are served one at a time; a second client waits in the backlog of 4 until this
    // returns.
    serve(fd);
    ::close(fd);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_accepting && m_listen >= 0) {
      // The printer is gone for good: new connections are refused.
      ::close(m_listen);
      m_listen = -1;
    }
  }
}

// Appends one receive of the client's bytes to m_pending; false on close or stop.
bool PrinterSimulator::fill(int fd) {
  // A blocking receive with a short time-out: one system call per arrival,
  // and a stop request is seen within the time-out.
  char buf[65536];
  for (;;) {
    // Checked first as well: a client that never pauses would keep a stop
    // waiting for as long as it talks.
    if (m_stop) return false;
    ssize_t got = ::recv(fd, buf, sizeof buf, 0);
    if (got > 0) {
      m_pending.append(buf, static_cast<size_t>(got));
      return true;
    }
    if (got == 0) return false;
    // EAGAIN and EWOULDBLOCK are the 20 ms time-out ticks; any other error ends the connection.
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (m_stop) return false;
  }
}

// On failure the bytes gathered so far stay in m_pending.
bool PrinterSimulator::read_exact(int fd, char* dst, size_t n) {
  while (m_pending.size() < n)
    if (!fill(fd)) return false;
  std::memcpy(dst, m_pending.data(), n);
  m_pending.erase(0, n);
  return true;
}

int PrinterSimulator::read_line(int fd, std::string& line) {
  for (;;) {
    size_t lf = m_pending.find('\n');
    if (lf != std::string::npos) {
      line = m_pending.substr(0, lf);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      m_pending.erase(0, lf + 1);
      return 1;
    }
    // Returns -1 once more than 4096 bytes arrive without a newline; serve treats both -1 and 0 as
    // the end of the connection.
    if (m_pending.size() > 4096) return -1;  // no printer takes such a line
    if (!fill(fd)) return 0;
  }
}

bool PrinterSimulator::send_lines(int fd, const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\r\n";
  bool fragment;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    fragment = m_script.fragment;
  }
  // In fragment mode "ok\r\n" goes out as "ok\r" and then "\n" after a 300 µs pause. TCP_NODELAY,
  // set in run, lets each piece leave without being held back to merge with the next.
  size_t step = fragment ? 3 : all.size();
  for (size_t off = 0; off < all.size(); off += step) {
    size_t n = std::min(step, all.size() - off);
    size_t done = 0;
    while (done < n) {
      // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE.
      ssize_t r = ::send(fd, all.data() + off + done, n - done, MSG_NOSIGNAL);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      done += static_cast<size_t>(r);
    }
    if (fragment) std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

// Leftovers of a previous connection are dropped. The upload mode is checked again on every pass
// because a handled M28 or M29 switches between lines and blocks.
void PrinterSimulator::serve(int fd) {
  m_pending.clear();
  for (;;) {
    bool blocks = false, stream = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_upload.active) {
        stream = m_script.stream_upload;
        blocks = !stream;
      }
    }
    if (blocks) {
      // Inside an upload a block starts with its magic, a command with "~".
      if (m_pending.empty() && !fill(fd)) return;
      // A leading 0x5A starts a block; anything else falls through to the line reader, e.g.
      // "~M29".
      if (static_cast<unsigned char>(m_pending[0]) == 0x5A) {
        if (!receive_block(fd)) return;
        continue;
      }
    }
    if (stream) {
      if (!receive_stream(fd)) return;
      continue;
    }
    std::string line;
    if (read_line(fd, line) <= 0) return;
    if (!handle_line(fd, line)) return;
  }
}

// Takes at most the missing bytes as file data. With size 10, 6 stored and 8 pending, 4 are
// appended and 4 stay for the line reader. Once the size is reached it reads command lines.
bool PrinterSimulator::receive_stream(int fd) {
  int64_t missing;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    missing = m_upload.size - static_cast<int64_t>(m_upload.bytes.size());
  }
  if (missing > 0) {
    if (m_pending.empty() && !fill(fd)) return false;
    size_t n = std::min<size_t>(m_pending.size(), static_cast<size_t>(missing));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_upload.bytes.append(m_pending, 0, n);
    m_pending.erase(0, n);
    return true;
  }
  std::string line;
  if (read_line(fd, line) <= 0) return false;
  return handle_line(fd, line);
}

bool PrinterSimulator::receive_block(int fd) {
  char header[16];
  std::string& data = m_block;
  data.resize(4096);
  // Every block is a 16-byte header plus 4096 data bytes, whatever its length. The header holds
  // the magic word, index, length and CRC as big-endian words at offsets 0, 4, 8 and 12.
  if (!read_exact(fd, header, sizeof header) || !read_exact(fd, &data[0], data.size())) return false;
  const uint32_t index = be32(header + 4), length = be32(header + 8), crc = be32(header + 12);
  const std::string ok = "N" + std::to_string(index) + " ok";
  const std::string error = "N" + std::to_string(index) + " error";
  int delay = 0;
  bool answer = true;
  bool close_now = false;
  std::string reply = ok;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_blocks;
    // The CRC covers only the first length bytes of the data.
    bool valid = be32(header) == 0x5A5AA5A5u && length >= 1 && length <= 4096 &&
                 crc == static_cast<uint32_t>(
                            ::crc32(0L, reinterpret_cast<const Bytef*>(data.data()), length));
    // An index past next is an error. An index below next, such as a resend after a dropped
    // acknowledgement, is answered ok without being stored again.
    if (!valid || index > m_upload.next) {
      reply = error;
    } else if (static_cast<int>(index) == m_script.refuse_block && !m_block_refused) {
      m_block_refused = true;
      reply = error;
    } else {
      if (index == m_upload.next) {
        // A block that would pass the declared size is refused without advancing next.
        if (static_cast<int64_t>(m_upload.bytes.size() + length) > m_upload.size) {
          reply = error;
        } else {
          m_upload.bytes.append(data, 0, length);
          ++m_upload.next;
        }
      }
      // The block is stored before the close; the count of closes is checked against close_times.
      if (static_cast<int>(index) == m_script.close_after_block &&
          m_closes_done < m_script.close_times) {
        ++m_closes_done;
        if (m_script.refuse_reconnect) m_accepting = false;
        close_now = true;
      } else if (static_cast<int>(index) == m_script.drop_ack_of && !m_ack_dropped) {
        m_ack_dropped = true;
        answer = false;
      }
    }
    // The delay is read under the lock but waited out after it is released, in 2 ms steps, so stop
    // can cut it short.
    delay = m_script.block_delay_ms;
  }
  // Returning false ends serve, which closes the connection without a reply.
  if (close_now) return false;
  for (int waited = 0; waited < delay && !m_stop; waited += 2)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // A dropped acknowledgement returns true without sending anything.
  return !answer || send_lines(fd, {reply});
}

// Each line is recorded before the stall, so command_times reflects arrival. Script and identity
// are copied under the lock so one reply uses one consistent script even if set_script runs
// meanwhile.
bool PrinterSimulator::handle_line(int fd, const std::string& line) {
  Script script;
  Identity id;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(line);
    m_command_times.push_back(std::chrono::steady_clock::now());
    script = m_script;
    id = m_id;
  }
  for (int waited = 0; waited < script.stall_ms && !m_stop; waited += 5)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Lines not starting with "~", empty ones included, are recorded but get no answer.
  if (line.empty() || line[0] != '~') return true;  // not a command: no answer
  const size_t space = line.find(' ');
  // For "~M28 100 a.gx" the code is "M28" and args are "100 a.gx"; a line without a space gives
  // empty args.
  const std::string code = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
  const std::string args = space == std::string::npos ? std::string() : line.substr(space + 1);
  const std::string ack = "CMD " + code + " Received.";
  auto it = script.replace.find(code);
  // A replaced reply skips all state changes, so replacing M28 starts no upload.
  if (it != script.replace.end()) return send_lines(fd, it->second);

  std::unique_lock<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  // A paused print is still a print from the card; the move mode says it waits.
  const bool on_card = m_state == kPrinting || m_state == kPaused;
  const char* machine_status = on_card ? "BUILDING_FROM_SD" : "READY";
  const char* move_mode = m_state == kPrinting ? "MOVING" : m_state == kPaused ? "PAUSED" : "READY";
  if (code == "M601") {
    m_control = !script.wrong_control;
    out = {ack, script.wrong_control ? "Control Failed." : "Control Success.", "ok"};
  } else if (code == "M602") {
    m_control = false;
    out = {ack, "Control Release.", "ok"};
  } else if (code == "M115") {
    out = {script.wrong_identity ? "CMD M115 Received" : ack,
           "Machine Type: " + id.type,
           "Machine Name: " + id.name,
           "Firmware: " + id.firmware,
           "SN: " + id.serial,
           format("X: %lld Y: %lld Z: %lld", id.x, id.y, id.z),
           format("Tool Count: %lld", id.tools),
           "Mac Address: " + id.mac,
           "ok"};
  } else if (code == "M119") {
    out = {ack, "Endstop: X-max:0 Y-max:0 Z-max:1", std::string("MachineStatus: ") + machine_status,
           std::string("MoveMode: ") + move_mode,
           format("Status: S:%lld L:0 J:0 F:0", m_state == kPrinting ? 1 : 0), "ok"};
  } else if (code == "M114") {
    out = {ack, "X:0 Y:0 Z:12.5 A:0 B:0", "ok"};
  } else if (code == "M105") {
    out = {ack, "T0:25/0 B:24/0", "ok"};
  } else if (code == "M27") {
    // Each query while printing advances by a quarter of the file: a 1000-byte file reports 250,
    // 500, 750, 1000 and then stays at 1000.
    int64_t total = m_printing.empty() ? 0 : static_cast<int64_t>(m_files[m_printing].size());
    if (m_state == kPrinting) m_print_done = std::min(total, m_print_done + total / 4);
    out = {ack, format("SD printing byte %lld/%lld", m_print_done, total), "ok"};
  } else if (code == "M28") {
    // atoll reads the leading size; the name is whatever follows the first space, and is empty
    // when there is none.
    long long size = std::atoll(args.c_str());
    size_t sp = args.find(' ');
    std::string name = sp == std::string::npos ? std::string() : args.substr(sp + 1);
    // A free_space of -1 turns the check off.
    if (script.free_space >= 0 && size > script.free_space) {
      out = {ack, "out of space", "ok"};
    } else {
      m_upload = Upload();
      m_upload.active = true;
      m_upload.name = name;
      m_upload.size = size;
      // Storage is made ready before the data comes, as a printer would.
      const size_t room = static_cast<size_t>(std::min<long long>(std::max(size, 0LL), 1LL << 28));
      m_upload.bytes.resize(room);
      m_upload.bytes.clear();
      out = {ack, "Writing to file: " + name, "ok"};
    }
  } else if (code == "M29") {
    m_end_text = args;
    // The file is stored only when the bytes match the declared size exactly; otherwise the
    // partial bytes stay in m_upload for partial_upload, and the upload ends either way.
    if (m_upload.active && static_cast<int64_t>(m_upload.bytes.size()) == m_upload.size) {
      m_files[m_upload.name] = std::move(m_upload.bytes);
      m_upload = Upload();
    }
    m_upload.active = false;
    out = {ack, "Done saving file.", "ok"};
  } else if (code == "M23") {
    // args must match a stored name exactly.
    auto f = m_files.find(args);
    if (f == m_files.end()) {
      out = {ack, "File open failed.", "ok"};
    } else {
      m_state = kPrinting;
      m_printing = args;
      m_print_done = 0;
      out = {ack, "File opened: " + args + format(" Size: %lld", static_cast<long long>(f->second.size())),
             "File selected", "ok"};
    }
  } else if (code == "M24") {
    // M24 resumes only a paused print, M25 pauses only a running one and M26 aborts either; in any
    // other state nothing changes, but the acknowledgement is still sent.
    if (m_state == kPaused) m_state = kPrinting;
    out = {ack, "ok"};
  } else if (code == "M25") {
    if (m_state == kPrinting) m_state = kPaused;
    out = {ack, "ok"};
  } else if (code == "M26") {
    if (m_state == kPrinting || m_state == kPaused) m_state = kAborted;
    out = {ack, "ok"};
  } else if (code == "M118") {
    out = {"ok"};
  } else if (code == "M903") {
    out = {ack, "Projector Status: 1", "ok"};
  } else if (code == "M650") {
    out = {ack, "X:0.000 Y:0.000", "ok"};
  } else if (code == "M600") {
    out = {ack, "succeed", "ok"};
  } else {
    out = {ack, "ok"};
  }
  // The lock is released before sending, so the getters are not blocked during slow fragmented
  // replies.
  lock.unlock();
  return send_lines(fd, out);
}

}  // namespace comtest
