#pragma once

#include "Com.h"

#include <cstdint>
#include <string>

namespace com {

// The printer's line protocol over one TCP connection; files go up in
// numbered 4096-byte blocks, each acknowledged by the printer.
class ComWifi : public Com {
public:
  ComWifi(std::string ip, unsigned short port, std::string log_dir, bool log);
  ~ComWifi() override;

  com_errno connect(int timeout_ms, bool control) override;
  com_errno disconnect() override;
  int get_com_stat() override;
  com_errno com_write(const char* data, int length, int& count, int timeout_ms) override;
  com_errno com_readline(char* buffer, int size, int& length, int timeout_ms) override;
  com_errno com_send_file(const std::string& local_path, const std::string& remote_name,
                          progress_callback progress, void* ctx, int max_percent,
                          const std::string& end_text, int timeout_ms) override;
  com_errno com_read(char* buffer, int size, int& length, int timeout_ms) override;
  com_errno com_clear_buffer(int timeout_ms) override;

  // Replaces the socket by a new connection to the same printer, without
  // handshake; used by the block upload.
  com_errno reconnect(int timeout_ms);
  com_errno com_send_file_new(const std::string& local_path, const std::string& remote_name,
                              progress_callback progress, void* ctx, int max_percent,
                              const std::string& end_text, int timeout_ms);
  // Plain stream upload without blocks; kept for printers that take it.
  com_errno com_send_file_old(const std::string& local_path, const std::string& remote_name,
                              progress_callback progress, void* ctx, int max_percent,
                              int timeout_ms);

  static constexpr int block_header = 16;
  static constexpr int block_data = 4096;

private:
  // Opens the TCP connection (non-blocking connect bounded by timeout_ms).
  com_errno open_socket(int timeout_ms, const char* prefix);
  void close_socket();
  // Waits for `events` on the socket; 1 ready, 0 time-out, -1 failure.
  int wait_socket(short events, int timeout_ms);
  // Sends one whole block (header and data), resuming after short sends.
  bool send_block(const char* header, const char* data, int& sys_error, int64_t& sent_bytes);
  com_errno handshake(const char* line, const char* answer, int timeout_ms);
  void apply_ack_timeout();
  struct AckWait {
    explicit AckWait(ComWifi& link);
    ~AckWait();
    ComWifi& m_link;
  };
  int m_ack_timeout_ms = 0;  // receive time-out of the socket while a block upload runs

  std::string m_ip;
  uint16_t m_port;
  int m_sock = -1;
};

}  // namespace com
