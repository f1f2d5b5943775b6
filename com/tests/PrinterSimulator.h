#pragma once

// A resin printer on loopback TCP: it speaks the printer's line protocol
// (control, identity, status, position, temperatures, progress, block upload,
// print start, pause, continue, abort) and can be scripted to misbehave.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace comtest {

class PrinterSimulator {
public:
  struct Identity {
    std::string type = "Quorane Sembrot 6.0";
    std::string name = "Bench printer";
    std::string firmware = "V2.4.1";
    std::string serial = "SIM000123";
    std::string mac = "02:00:00:00:00:01";
    int x = 120, y = 68, z = 150, tools = 1;
  };

  // What to do wrongly, set before or during a session.
  struct Script {
    int stall_ms = 0;              // delay before every reply
    int64_t free_space = -1;       // bytes the storage takes; -1 unlimited
    bool fragment = false;         // replies go out a few bytes per segment
    int drop_ack_of = -1;          // block whose first acknowledgement is never sent
    int refuse_block = -1;         // block whose first copy is answered "N<i> error"
    int close_after_block = -1;    // close the connection after storing this block...
    int close_times = 1;           // ...this many times (a large count: always)
    bool refuse_reconnect = false; // after such a close, accept no new connection
    bool wrong_identity = false;   // answer M115 with a wrong acknowledgement
    bool wrong_control = false;    // answer M601 with a wrong second line
    int block_delay_ms = 0;        // pause after storing each block
    bool stream_upload = false;    // take the upload as plain bytes, not blocks
    // Whole replies to put in place of the normal one, by command code ("M23").
    std::map<std::string, std::vector<std::string>> replace;
  };

  enum PrintState { kIdle, kPrinting, kPaused, kAborted };

  PrinterSimulator();
  ~PrinterSimulator();
  PrinterSimulator(const PrinterSimulator&) = delete;
  PrinterSimulator& operator=(const PrinterSimulator&) = delete;

  // Listens on 127.0.0.1 (port 0: any free port); false when it cannot.
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return m_port; }

  void set_identity(const Identity& id);
  void set_script(const Script& script);
  Script script();

  // What the printer saw.
  std::vector<std::string> commands();       // every command line, without CR LF
  // When each of commands() arrived: pauses measured where they happen, not
  // by a test thread that may look late.
  std::vector<std::chrono::steady_clock::time_point> command_times();
  std::map<std::string, std::string> files(); // stored uploads by remote name
  std::string partial_upload();              // bytes of an upload not ended by M29
  PrintState print_state();
  std::string printing_file();
  int connections();          // connections accepted so far
  int blocks_received();      // block copies that arrived, resends included
  bool has_control();
  std::string last_end_text(); // text that came with the last M29

private:
  struct Upload {
    bool active = false;
    std::string name;
    int64_t size = 0;
    uint32_t next = 0;
    std::string bytes;
  };

  void run();
  void serve(int fd);
  bool handle_line(int fd, const std::string& line);
  bool receive_block(int fd);
  bool receive_stream(int fd);
  bool send_lines(int fd, const std::vector<std::string>& lines);
  bool fill(int fd);
  bool read_exact(int fd, char* dst, size_t n);
  int read_line(int fd, std::string& line);

  std::mutex m_mutex;
  Identity m_id;
  Script m_script;
  std::vector<std::string> m_commands;
  std::vector<std::chrono::steady_clock::time_point> m_command_times;
  std::map<std::string, std::string> m_files;
  Upload m_upload;
  PrintState m_state = kIdle;
  std::string m_printing;
  int64_t m_print_done = 0;
  int m_connections = 0;
  int m_blocks = 0;
  int m_closes_done = 0;
  bool m_ack_dropped = false;
  bool m_block_refused = false;
  bool m_control = false;
  bool m_accepting = true;
  std::string m_end_text;
  std::string m_pending;  // bytes read past a line
  std::string m_block;    // one block being received

  int m_listen = -1;
  int m_wake[2] = {-1, -1};
  uint16_t m_port = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace comtest
