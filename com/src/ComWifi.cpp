/*
 * Carries the printer's line protocol over one TCP socket held in m_sock, which is -1 whenever no
 * connection is open. connect opens the socket with a bounded non-blocking connect, optionally
 * claims control with a handshake, then fetches machine information, and disconnect releases
 * control and closes. Writes, line reads and clears wait with poll and then call send or recv
 * without blocking; close_socket also drops any held bytes. The block upload sends each chunk
 * behind a 16-byte header and waits for that block's acknowledgement under the receive time-out
 * set by AckWait. On failure it reopens the connection or resends the block a bounded number of
 * times, then runs the end exchange.
 */
#include "ComWifi.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

#include <vector>

namespace com {

namespace {

const char* const kReconnect = "reconnect: ";

// Linux has no SO_NOSIGPIPE: every send asks for no SIGPIPE itself.
constexpr int kSendFlags = MSG_NOSIGNAL;

// A timeout of zero or below means wait without limit: 0 becomes -1 for poll, so it never returns
// at once.
int poll_timeout(int timeout_ms) { return timeout_ms > 0 ? timeout_ms : -1; }

// Most significant byte first; e.g. 4096 is written as 00 00 10 00.
void put_be32(char* p, uint32_t v) {
  p[0] = static_cast<char>(v >> 24);
  p[1] = static_cast<char>(v >> 16);
  p[2] = static_cast<char>(v >> 8);
  p[3] = static_cast<char>(v);
}

// After these errno values the upload reopens the socket instead of only resending on the same
// stream.
bool breaks_connection(int err) {
  return err == ECONNRESET || err == EPIPE || err == ENOTCONN || err == ETIMEDOUT ||
         err == ECONNABORTED;
}

}  // namespace

ComWifi::ComWifi(std::string ip, unsigned short port, std::string log_dir, bool log)
    : Com(log_dir, log), m_ip(std::move(ip)), m_port(port) {}

// close_socket after disconnect covers the case where disconnect threw before it could close the
// socket itself.
ComWifi::~ComWifi() {
  try {
    disconnect();
  } catch (...) {
    // A full disk while logging the release must not end the program.
  }
  close_socket();
}

// Returns 0 while m_sock holds a descriptor above 0, otherwise 1.
int ComWifi::get_com_stat() { return m_sock > 0 ? 0 : 1; }

// Can run repeatedly: once m_sock is -1 only the held bytes are dropped, so bytes of an old stream
// never become part of a line read on a new one.
void ComWifi::close_socket() {
  if (m_sock >= 0) ::close(m_sock);
  m_sock = -1;
  drop_held_bytes();
}

// EINTR restarts poll with the full timeout. POLLNVAL counts as failure, while POLLERR or POLLHUP
// return 1, so the following send or recv reports the error.
int ComWifi::wait_socket(short events, int timeout_ms) {
  struct pollfd p;
  p.fd = m_sock;
  p.events = events;
  for (;;) {
    p.revents = 0;
    int r = ::poll(&p, 1, timeout_ms);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) return 0;
    if (p.revents & POLLNVAL) return -1;
    return 1;
  }
}

// Any earlier socket is closed first. A non-null prefix marks a reconnect: failures are then
// logged, and an immediate connect error gives COM_UNKNOWN_ERROR instead of COM_TIMEOUT. m_ip must
// be a dotted IPv4 literal, since inet_pton does no name lookup.
com_errno ComWifi::open_socket(int timeout_ms, const char* prefix) {
  close_socket();
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return COM_CONNECT_FAILURE;
  struct sockaddr_in addr;
  std::memset(&addr, 0, sizeof addr);
  addr.sin_family = AF_INET;
  addr.sin_port = htons(m_port);
  if (inet_pton(AF_INET, m_ip.c_str(), &addr.sin_addr) != 1) {
    ::close(fd);
    return COM_CONNECT_FAILURE;
  }
  // Non-blocking only for the connect, so that poll can bound how long it takes.
  int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  m_sock = fd;
  if (::connect(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0) {
    if (errno != EINPROGRESS && errno != EINTR) {
      if (prefix) log_event("%s: connect failed", prefix);
      close_socket();
      return prefix ? COM_UNKNOWN_ERROR : COM_TIMEOUT;
    }
    // Writability only says the connect finished; SO_ERROR below tells whether it succeeded.
    int r = wait_socket(POLLOUT, poll_timeout(timeout_ms));
    if (r == 0) {
      if (prefix) log_event("%s: connect timeout", prefix);
      close_socket();
      return COM_TIMEOUT;
    }
    if (r < 0) {
      if (prefix) log_event("%s: connect failed", prefix);
      close_socket();
      return COM_UNKNOWN_ERROR;
    }
    int err = 0;
    socklen_t len = sizeof err;
    // A refused or unreachable connect ends here and is reported as COM_TIMEOUT.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
      if (prefix) log_event("%s: getsockopt get error: %d", prefix, err);
      close_socket();
      return COM_TIMEOUT;
    }
  }
  // Blocking again: sends and most recvs pass MSG_DONTWAIT themselves, while the acknowledgement
  // recv relies on blocking bounded by SO_RCVTIMEO.
  fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // One block in flight at a time: the acknowledgement paces the upload.
  int one = 1, sndbuf = 8192;
  if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0 ||
      setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof sndbuf) != 0) {
    close_socket();
    return COM_CONNECT_FAILURE;
  }
  return COM_SUCCESS;
}

// Sends line, then expects three lines in order through expect_line: the echo, the given answer,
// then "ok". E.g. "~M601 S1\r\n" skips the '~', stops at the space and expects "CMD M601
// Received.".
com_errno ComWifi::handshake(const char* line, const char* answer, int timeout_ms) {
  int count = 0;
  com_errno rc = com_write(line, static_cast<int>(std::strlen(line)), count, timeout_ms);
  if (rc != COM_SUCCESS) return rc;
  const char* expected[] = {nullptr, answer, "ok"};
  std::string ack = "CMD " + std::string(line + 1, std::strcspn(line + 1, " \r")) + " Received.";
  // ack lives until return, so its c_str stays valid for the whole loop.
  expected[0] = ack.c_str();
  for (const char* e : expected) {
    rc = expect_line(e, timeout_ms, false);
    if (rc != COM_SUCCESS) return rc;
  }
  return COM_SUCCESS;
}

// Handshake and machine-info waits use m_timing.handshake_ms, not timeout_ms. Any failure after
// the socket opened closes it, so get_com_stat reports no connection; x, y, z and mac are
// discarded.
com_errno ComWifi::connect(int timeout_ms, bool control) {
  com_errno rc = open_socket(timeout_ms, nullptr);
  if (rc != COM_SUCCESS) return rc;
  m_control = control;
  if (control && handshake("~M601 S1\r\n", "Control Success.", m_timing.handshake_ms) != COM_SUCCESS) {
    close_socket();
    return COM_EXECUTE_FAILURE;
  }
  float x, y, z;
  std::string mac;
  rc = get_machine_info(m_machine_type, m_machine_name, m_firmware, m_serial_number, x, y, z,
                        m_tool_count, mac, m_timing.handshake_ms);
  if (rc != COM_SUCCESS) {
    close_socket();
    return COM_EXECUTE_FAILURE;
  }
  return COM_SUCCESS;
}

// Without a socket nothing is sent. Otherwise the socket is closed whatever the release handshake
// returns, and that result is passed on.
com_errno ComWifi::disconnect() {
  if (m_sock < 0) return COM_SUCCESS;
  com_errno rc = handshake("~M602\r\n", "Control Release.", m_timing.handshake_ms);
  close_socket();
  return rc;
}

// No handshake and no control claim. The current m_ack_timeout_ms is applied to the new socket, so
// a running upload keeps its acknowledgement time-out.
com_errno ComWifi::reconnect(int timeout_ms) {
  log_event("%s: connect again", kReconnect);
  com_errno rc = open_socket(timeout_ms, kReconnect);
  if (rc == COM_SUCCESS) apply_ack_timeout();
  return rc;
}

// Each round waits up to timeout_ms for room, so the whole write may take longer than timeout_ms.
// count is set to length only on success and stays 0 on failure, even after bytes went out.
com_errno ComWifi::com_write(const char* data, int length, int& count, int timeout_ms) {
  if (m_sock < 0) {
    log_event("%s: invalid socket", prefix_write);
    return COM_UNKNOWN_ERROR;
  }
  count = 0;
  if (length <= 0) return COM_SUCCESS;
  int done = 0;
  while (done < length) {
    int r = wait_socket(POLLOUT, poll_timeout(timeout_ms));
    if (r < 0) {
      log_event("%s: selecet socket failure", prefix_write);
      return COM_UNKNOWN_ERROR;
    }
    if (r == 0) {
      log_event("%s: timeout", prefix_write);
      return COM_TIMEOUT;
    }
    ssize_t n = ::send(m_sock, data + done, static_cast<size_t>(length - done),
                       kSendFlags | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      log_event("%s: send failure", prefix_write);
      return COM_UNKNOWN_ERROR;
    }
    log_bytes(prefix_write, data + done, static_cast<int>(n));
    done += static_cast<int>(n);
  }
  count = length;
  return COM_SUCCESS;
}

com_errno ComWifi::com_readline(char* buffer, int size, int& length, int timeout_ms) {
  if (m_sock < 0) {
    log_event("%s: invalid socket", prefix_readline);
    return COM_UNKNOWN_ERROR;
  }
  // The callback fills dst with at most room bytes and reports them in got; on success got may be
  // 0 when recv found nothing after poll.
  return read_line_buffered(
      buffer, size, length, timeout_ms, prefix_readline,
      [this](char* dst, int room, int& got, int wait) {
        got = 0;
        // Take what is already there without a wait; poll only when empty.
        ssize_t ready = ::recv(m_sock, dst, static_cast<size_t>(room), MSG_DONTWAIT);
        if (ready > 0) {
          got = static_cast<int>(ready);
          return COM_SUCCESS;
        }
        int r = wait_socket(POLLIN, poll_timeout(wait));
        if (r < 0) {
          log_event("%s: selecet socket failure", prefix_readline);
          return COM_UNKNOWN_ERROR;
        }
        if (r == 0) {
          log_event("%s: timeout", prefix_readline);
          return COM_TIMEOUT;
        }
        // Readiness can still yield EAGAIN or EINTR here; that is success with got 0.
        ssize_t n = ::recv(m_sock, dst, static_cast<size_t>(room), MSG_DONTWAIT);
        if (n < 0) {
          if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) return COM_SUCCESS;
          log_event("%s: recv failure", prefix_readline);
          return COM_UNKNOWN_ERROR;
        }
        if (n == 0) {
          // The printer closed the connection: no line will ever come.
          log_event("%s: connection closed", prefix_readline);
          return COM_UNKNOWN_ERROR;
        }
        got = static_cast<int>(n);
        return COM_SUCCESS;
      });
}

// With nothing arriving within timeout_ms the result is COM_TIMEOUT, not success. Held bytes are
// dropped and a single recv discards at most 4096 bytes; anything beyond stays queued.
com_errno ComWifi::com_clear_buffer(int timeout_ms) {
  if (m_sock < 0) {
    log_event("%s: invalid socket", prefix_clear);
    return COM_UNKNOWN_ERROR;
  }
  int r = wait_socket(POLLIN, poll_timeout(timeout_ms));
  if (r < 0) {
    log_event("%s: select failure", prefix_clear);
    return COM_UNKNOWN_ERROR;
  }
  if (r == 0) {
    log_event("%s: timeout", prefix_clear);
    return COM_TIMEOUT;
  }
  drop_held_bytes();
  char scratch[4096];
  ssize_t n = ::recv(m_sock, scratch, sizeof scratch, MSG_DONTWAIT);
  if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
    log_event("%s: recv failure", prefix_clear);
    return COM_UNKNOWN_ERROR;
  }
  return COM_SUCCESS;
}

// Unlike the other reads, a timeout of 0 polls once without waiting; only a negative one waits
// forever. A closed connection returns success with length 0, and nothing is logged.
com_errno ComWifi::com_read(char* buffer, int size, int& length, int timeout_ms) {
  length = 0;
  if (m_sock < 0 || !buffer || size <= 0) return COM_UNKNOWN_ERROR;
  int r = wait_socket(POLLIN, timeout_ms < 0 ? -1 : timeout_ms);
  if (r < 0) return COM_UNKNOWN_ERROR;
  if (r == 0) return COM_TIMEOUT;
  ssize_t n = ::recv(m_sock, buffer, static_cast<size_t>(size), MSG_DONTWAIT);
  if (n < 0) return COM_UNKNOWN_ERROR;
  length = static_cast<int>(n);
  return COM_SUCCESS;
}

// The block upload is always used here.
com_errno ComWifi::com_send_file(const std::string& local_path, const std::string& remote_name,
                                 progress_callback progress, void* ctx, int max_percent,
                                 const std::string& end_text, int timeout_ms) {
  return com_send_file_new(local_path, remote_name, progress, ctx, max_percent, end_text,
                           timeout_ms);
}

// The block upload waits for acknowledgements with the socket's own receive
// time-out; it is set for the upload and taken off again afterwards.
ComWifi::AckWait::AckWait(ComWifi& link) : m_link(link) {
  // Stored before it is applied, so a reconnect during the upload applies the same value to the
  // new socket.
  m_link.m_ack_timeout_ms = m_link.m_timing.ack_wait_ms;
  m_link.apply_ack_timeout();
}

// Runs on every return from the upload; 0 removes the receive time-out, so later plain recvs block
// without limit.
ComWifi::AckWait::~AckWait() {
  m_link.m_ack_timeout_ms = 0;
  m_link.apply_ack_timeout();
}

// Splits milliseconds into seconds and microseconds; e.g. 2500 gives 2 s and 500000 µs. Without a
// socket nothing happens, and the setsockopt result is ignored.
void ComWifi::apply_ack_timeout() {
  if (m_sock < 0) return;
  struct timeval tv;
  tv.tv_sec = m_ack_timeout_ms / 1000;
  tv.tv_usec = (m_ack_timeout_ms % 1000) * 1000;
  setsockopt(m_sock, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

// sendmsg with two iovecs sends header and data in one call without copying them together. done
// counts bytes of both (16 + 4096 = 4112); e.g. done 20 resumes at data + 4 for 4092 bytes.
// sent_bytes above 0 on failure tells the caller part of the block is already in the stream.
bool ComWifi::send_block(const char* header, const char* data, int& sys_error,
                         int64_t& sent_bytes) {
  const size_t total = block_header + block_data;
  size_t done = 0;
  sys_error = 0;
  while (done < total) {
    struct iovec iov[2];
    int count = 0;
    if (done < static_cast<size_t>(block_header)) {
      iov[count].iov_base = const_cast<char*>(header + done);
      iov[count++].iov_len = block_header - done;
      iov[count].iov_base = const_cast<char*>(data);
      iov[count++].iov_len = block_data;
    } else {
      size_t off = done - block_header;
      iov[count].iov_base = const_cast<char*>(data + off);
      iov[count++].iov_len = block_data - off;
    }
    struct msghdr msg;
    std::memset(&msg, 0, sizeof msg);
    msg.msg_iov = iov;
    msg.msg_iovlen = static_cast<size_t>(count);
    ssize_t n = ::sendmsg(m_sock, &msg, kSendFlags | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && done == 0) {
        sys_error = EAGAIN;  // no room yet: the caller waits
        sent_bytes = 0;
        return false;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A short send: the rest of this block must follow before anything
        // else, or the printer would read the next header out of its data.
        int r = wait_socket(POLLOUT, poll_timeout(m_timing.send_wait_ms));
        if (r > 0) continue;
        sys_error = r == 0 ? ETIMEDOUT : EIO;
      } else {
        sys_error = errno;
      }
      sent_bytes = static_cast<int64_t>(done);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  sent_bytes = static_cast<int64_t>(done);
  return true;
}

// Each block carries a four-byte marker, its index, its true length and a CRC of those bytes, all
// big-endian; the data field is always 4096 bytes.
com_errno ComWifi::com_send_file_new(const std::string& local_path,
                                     const std::string& remote_name, progress_callback progress,
                                     void* ctx, int max_percent, const std::string& end_text,
                                     int timeout_ms) {
  FileHandle file(local_path, true, false);
  int64_t size = 0;
  com_errno rc = begin_upload(file, size, remote_name, end_text, timeout_ms, true);
  if (rc != COM_SUCCESS) return rc;

  Progress prog;
  prog.start(progress, ctx, max_percent, size);
  AckWait ack_wait(*this);
  std::vector<char> data(block_data);
  std::vector<char> ahead(16 * block_data);  // the file is read 64 KiB at a time
  size_t ahead_pos = 0, ahead_len = 0;
  char header[block_header];
  char line[line_max];
  uint32_t index = 0;
  int64_t remaining = size;  // the printer expects exactly the announced bytes
  com_errno data_result = COM_SUCCESS;

  for (;;) {
    if (canceled()) {
      log_event("%s: be canceled", prefix_send);
      data_result = COM_CANCELED;
      break;
    }
    // Refills only when the read-ahead is used up and announced bytes remain; e.g. 70000 remaining
    // reads 65536, then 4464.
    if (ahead_pos == ahead_len && remaining > 0) {
      int want = static_cast<int>(std::min<int64_t>(remaining, static_cast<int64_t>(ahead.size())));
      int read = 0;
      if (!file.read_data(ahead.data(), want, read)) {
        log_event("%s: read file failed", prefix_send);
        data_result = COM_FILE_FAILURE;
        break;
      }
      ahead_pos = 0;
      ahead_len = static_cast<size_t>(read);
    }
    // e.g. a 10000-byte file gives blocks of 4096, 4096 and 1808 bytes; got 0 ends the data phase.
    int got = static_cast<int>(std::min<size_t>(ahead_len - ahead_pos, block_data));
    if (got == 0) break;
    std::memcpy(data.data(), ahead.data() + ahead_pos, static_cast<size_t>(got));
    ahead_pos += static_cast<size_t>(got);
    // The last block is padded with zeros; its header still gives the real length and the CRC
    // covers only got bytes.
    std::memset(data.data() + got, 0, static_cast<size_t>(block_data - got));
    header[0] = 0x5A;
    header[1] = 0x5A;
    header[2] = static_cast<char>(0xA5);
    header[3] = static_cast<char>(0xA5);
    put_be32(header + 4, index);
    put_be32(header + 8, static_cast<uint32_t>(got));
    put_be32(header + 12, crc32(data.data(), got));

    // Reset for each block. Both counters are tested before they grow, so a block gets at most
    // three reconnects and three resends.
    int reconnects = 0, resends = 0;
    // Reopens the connection after a failure; false when the limit is
    // reached, the reconnect fails (result in `fail`) or the user cancels.
    com_errno fail = COM_SUCCESS;
    auto reopen = [&](com_errno over_limit) {
      if (reconnects > 2) {
        fail = over_limit;
        return false;
      }
      if (!pause_unless_canceled(m_timing.reconnect_pause_ms)) {
        fail = COM_CANCELED;
        return false;
      }
      if (reconnect(m_timing.reconnect_timeout_ms) != COM_SUCCESS) {
        fail = COM_UNKNOWN_ERROR;
        return false;
      }
      ++reconnects;
      return true;
    };

    // Loops between send and ack until the block is accepted or failed.
    enum class Step { send, ack, accepted, failed } step = Step::send;
    while (step == Step::send || step == Step::ack) {
      if (step == Step::send) {
        // Only retries check for cancellation here; the first send of a block was already checked
        // in the outer loop.
        if ((reconnects > 0 || resends > 0) && canceled()) {
          log_event("%s: be canceled", prefix_send);
          fail = COM_CANCELED;
          step = Step::failed;
          break;
        }
        // With one block in flight the send buffer is empty once the last
        // acknowledgement came, so the block is tried at once; the wait is
        // only for a socket without room.
        int err = 0;
        int64_t partial = 0;
        bool sent = m_sock >= 0 && send_block(header, data.data(), err, partial);
        // Waits only when the socket is gone or nothing of the block went out; short sends are
        // resumed inside send_block.
        if (!sent && (m_sock < 0 || (err == EAGAIN && partial == 0))) {
          int r = m_sock < 0 ? -1 : wait_socket(POLLOUT, poll_timeout(m_timing.send_wait_ms));
          if (r <= 0) {
            log_event(r < 0 ? "%s: select failed" : "%s: wait send data timeout", prefix_send);
            step = reopen(r < 0 ? COM_UNKNOWN_ERROR : COM_TIMEOUT) ? Step::send : Step::failed;
            continue;
          }
          // A second failure falls through to the error handling below.
          sent = send_block(header, data.data(), err, partial);
        }
        if (sent) {
          step = Step::ack;
          continue;
        }
        log_event("%s: %s, send size: %lld", prefix_send, std::strerror(err),
                  static_cast<long long>(prog.sent));
        // A broken connection, or a block cut short, needs a fresh stream.
        if (breaks_connection(err) || partial > 0) {
          // This reconnect skips reopen's pause but shares its counter.
          if (reconnects > 2 || reconnect(m_timing.reconnect_timeout_ms) != COM_SUCCESS) {
            fail = COM_UNKNOWN_ERROR;
            step = Step::failed;
            continue;
          }
          ++reconnects;
        }
        if (resends <= 2) {
          if (!pause_unless_canceled(m_timing.resend_pause_ms)) {
            fail = COM_CANCELED;
            step = Step::failed;
            continue;
          }
          log_event("%s: send %d again", prefix_send, static_cast<int>(index));
          ++resends;
          continue;
        }
        // With resends spent the block is not sent again; the ack step then fails on a time-out or
        // on any unexpected line.
        step = Step::ack;
        continue;
      }

      // Step::ack: wait for this block's acknowledgement. With nothing held,
      // one receive bounded by the socket's time-out waits and reads at once.
      int r = 1;
      if (!has_held_bytes()) {
        // The bytes land in line_buffer() and their count is passed to note_received, so
        // com_readline below can take the line from them.
        ssize_t n = ::recv(m_sock, line_buffer(), line_buffer_size(), 0);
        if (n > 0) {
          note_received(prefix_readline, static_cast<uint32_t>(n));
        } else if (n == 0) {
          r = -1;  // the printer closed the connection
        } else {
          // EAGAIN means SO_RCVTIMEO expired (time-out); EINTR goes on to com_readline; anything
          // else counts as failure.
          r = errno == EAGAIN || errno == EWOULDBLOCK ? 0 : errno == EINTR ? 1 : -1;
        }
      }
      // After a reopen the same index is sent again on the new stream.
      if (r < 0) {
        log_event("%s: select failed", prefix_send);
        if (!reopen(COM_UNKNOWN_ERROR)) {
          step = Step::failed;
          continue;
        }
        log_event("%s: send %d again", prefix_send, static_cast<int>(index));
        step = Step::send;
        continue;
      }
      if (r == 0) {
        log_event("%s: wait for ack timeout", prefix_send);
        if (resends > 2) {
          fail = COM_TIMEOUT;
          step = Step::failed;
          continue;
        }
        log_event("%s: send %d again", prefix_send, static_cast<int>(index));
        ++resends;
        step = Step::send;
        continue;
      }
      int len = 0;
      line[0] = '\0';
      // The line itself is read with the caller's timeout_ms, not the acknowledgement wait.
      com_errno lr = com_readline(line, line_max, len, timeout_ms);
      if (lr != COM_SUCCESS) {
        log_event("%s: recv data send ack failed", prefix_send);
        if (lr == COM_UNKNOWN_ERROR) {
          // The printer dropped the connection: reopen and send the block again.
          if (!reopen(COM_UNKNOWN_ERROR)) {
            step = Step::failed;
            continue;
          }
          step = Step::send;
          continue;
        }
        fail = lr;
        step = Step::failed;
        continue;
      }
      if (reply::is_block_ack(line, index)) {
        step = Step::accepted;
        continue;
      }
      // A late answer to an earlier copy of a block: wait for ours.
      if (reply::is_stale_block_ack(line, index)) continue;
      // Any other line counts as a rejection and the block is resent.
      if (resends > 2) {
        fail = COM_UNKNOWN_ERROR;
        step = Step::failed;
        continue;
      }
      log_event("%s: send %d again", prefix_send, static_cast<int>(index));
      ++resends;
      step = Step::send;
    }

    // A cancel still runs the end exchange; any other failure returns at once without it.
    if (step == Step::failed) {
      if (fail == COM_CANCELED) {
        data_result = COM_CANCELED;
        break;  // the end exchange still tells the printer
      }
      return fail;
    }
    // Only an accepted block advances remaining, index and progress.
    remaining -= got;
    ++index;
    prog.advance(got, m_timing.progress_interval_ms);
  }

  // A canceled upload gets 3000 ms more for the first end wait. data_result wins over end, so a
  // cancel reports COM_CANCELED even when the end exchange succeeds.
  const int first = canceled() ? timeout_ms + 3000 : timeout_ms;
  com_errno end = end_upload(end_text, first, timeout_ms);
  return data_result != COM_SUCCESS ? data_result : end;
}

// Sends raw file bytes with no header, index or acknowledgement, and never reconnects. Any send
// failure returns at once, skipping the end exchange.
com_errno ComWifi::com_send_file_old(const std::string& local_path,
                                     const std::string& remote_name, progress_callback progress,
                                     void* ctx, int max_percent, int timeout_ms) {
  FileHandle file(local_path, true, false);
  int64_t size = 0;
  com_errno rc = begin_upload(file, size, remote_name, std::string(), timeout_ms, true);
  if (rc != COM_SUCCESS) return rc;

  Progress prog;
  prog.start(progress, ctx, max_percent, size);
  std::vector<char> data(block_data);
  int64_t remaining = size;
  com_errno data_result = COM_SUCCESS;
  for (;;) {
    if (canceled()) {
      log_event("%s: be canceled", prefix_send);
      data_result = COM_CANCELED;
      break;
    }
    int got = 0;
    int want = static_cast<int>(std::min<int64_t>(remaining, block_data));
    // With nothing left to send, want is 0, got stays 0 and the loop ends.
    if (want > 0 && !file.read_data(data.data(), want, got)) {
      log_event("%s: read file failed", prefix_send);
      data_result = COM_FILE_FAILURE;
      break;
    }
    if (got == 0) break;
    int done = 0;
    while (done < got) {
      int r = wait_socket(POLLOUT, poll_timeout(m_timing.send_wait_ms));
      if (r <= 0) {
        log_event(r < 0 ? "%s: select failed" : "%s: select timeout", prefix_send);
        return r < 0 ? COM_UNKNOWN_ERROR : COM_TIMEOUT;
      }
      ssize_t n = ::send(m_sock, data.data() + done, static_cast<size_t>(got - done),
                         kSendFlags | MSG_DONTWAIT);
      if (n < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        log_event("%s: %s, send size: %lld", prefix_send, std::strerror(errno),
                  static_cast<long long>(prog.sent));
        return COM_UNKNOWN_ERROR;
      }
      done += static_cast<int>(n);
    }
    remaining -= got;
    prog.advance(got, m_timing.progress_interval_ms);
  }
  // After a cancel the first end wait gets 4000 ms more.
  const int first = canceled() ? timeout_ms + 4000 : timeout_ms;
  com_errno end = end_upload(std::string(), first, timeout_ms);
  return data_result != COM_SUCCESS ? data_result : end;
}

}  // namespace com
