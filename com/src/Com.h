#pragma once

#include "ComErrno.h"
#include "ComReply.h"
#include "FileHandle.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com {

// Upload progress: percent, speed in KiB/s, the caller's context.
typedef void (*progress_callback)(int percent, float speed, void* ctx);

// Every fixed wait of the links, in milliseconds. Production uses the
// defaults; tests shorten them so that failure paths run fast.
struct ComTiming {
  int clear_ms = 1000;              // drain after an unexpected reply line
  int handshake_ms = 1000;          // control, release and identity steps of the network link
  int end_pause_ms = 500;           // pause before the end-of-upload command
  int send_wait_ms = 5000;          // network: socket writable for a block
  int ack_wait_ms = 5000;           // network: acknowledgement of a block
  int resend_pause_ms = 1500;       // network: pause before a block goes again
  int reconnect_pause_ms = 30000;   // network: pause before reconnecting
  int reconnect_timeout_ms = 30000; // network: connect wait of a reconnect
  int progress_interval_ms = 500;   // at most one progress report per interval
};

// One connection to one printer. The base holds what every transport shares
// (line buffer, cancel flag, log, machine description) and carries the whole
// command set on top of the transport operations.
class Com {
public:
  static constexpr int line_max = 128;  // a protocol line holds at most 127 characters

  virtual ~Com();

  // Transport operations; time-outs in milliseconds.
  virtual com_errno connect(int timeout_ms, bool control) = 0;
  virtual com_errno disconnect() = 0;
  virtual int get_com_stat() = 0;
  virtual com_errno com_write(const char* data, int length, int& count, int timeout_ms) = 0;
  // Delivers the next complete line (without CR LF, NUL-terminated). A line
  // that arrives in pieces is put together; 0 always comes with a line.
  virtual com_errno com_readline(char* buffer, int size, int& length, int timeout_ms) = 0;
  virtual com_errno com_send_file(const std::string& local_path, const std::string& remote_name,
                                  progress_callback progress, void* ctx, int max_percent,
                                  const std::string& end_text, int timeout_ms) = 0;
  virtual com_errno com_read(char* buffer, int size, int& length, int timeout_ms) = 0;
  virtual com_errno com_clear_buffer(int timeout_ms) = 0;

  // Deletes libcom log files older than max_age_s from the folder; -1 when
  // the folder cannot be opened.
  static int clear_log(const std::string& folder, int max_age_s);
  // Appends one line to the log; throws std::runtime_error when the disk is full.
  void com_log(const char* text);
  uint32_t crc32(const char* data, int length) const;
  bool check_crc32(const std::string& path, unsigned int& crc) const;
  static const char* error_str(com_errno code);
  static const char* error_str(int code);
  // Cancels a running upload; safe from any thread.
  int abort_start_print();

  // Settings of the machine.
  com_errno set_machine_name(const std::string& name, int timeout_ms);
  com_errno set_machine_extrcnt(unsigned count, int timeout_ms);
  com_errno set_machine_extrdist(bool with_x, bool with_y, float x, float y, int timeout_ms);
  com_errno get_machine_extrdist(float& x, float& y, int timeout_ms);
  com_errno get_machine_info(std::string& type, std::string& name, std::string& firmware,
                             std::string& serial, float& x, float& y, float& z, int& tools,
                             std::string& mac, int timeout_ms);
  com_errno check_size(int x, int y, int z, int t, int timeout_ms);

  // State and position.
  com_errno get_current_position(float& x, float& y, float& z, float& a, float& b, int timeout_ms);
  com_errno get_machine_status(int& x_stop, int& y_stop, int& z_stop, std::string& machine_status,
                               std::string& move_mode, int& s, int& l, int& j, int& f,
                               int timeout_ms);
  com_errno get_temp(int& t0, int& t0_target, int& t1, int& t1_target, int& bed, int& bed_target,
                     int timeout_ms);
  com_errno get_print_progress(int& done, int& total, int timeout_ms);
  com_errno get_projector_status(int& status, int timeout_ms);

  // Motion.
  com_errno homing(bool x, bool y, bool z, int timeout_ms);
  com_errno jog(bool with_x, bool with_y, bool with_z, bool with_e, bool with_f, float x, float y,
                float z, float e, float f, int timeout_ms);
  com_errno jog_to(bool with_x, bool with_y, bool with_z, bool with_e, bool with_f, float x,
                   float y, float z, float e, float f, int timeout_ms);
  com_errno set_coordinate_mode(bool absolute, int timeout_ms);
  com_errno stop_jog(int timeout_ms);
  com_errno set_coordinate(bool with_x, bool with_y, bool with_z, bool with_e, float x, float y,
                           float z, float e, int timeout_ms);
  com_errno enable_stepper_motor(int timeout_ms);
  com_errno disable_stepper_motor(int timeout_ms);

  // Tools, fans, light, temperatures.
  com_errno set_current_extruder(bool first, int timeout_ms);
  com_errno start_fan(int timeout_ms);
  com_errno stop_fan(int timeout_ms);
  com_errno set_led_color(unsigned char r, unsigned char g, unsigned char b, unsigned F,
                          int timeout_ms);
  com_errno set_extruder_temp(bool first, int temperature, int timeout_ms);
  com_errno set_platform_temp(int temperature, int timeout_ms);

  // Printing, servo, projector and pictures.
  com_errno start_print(const std::string& local_path, progress_callback progress, void* ctx,
                        const std::string& end_text, int timeout_ms);
  com_errno pause_print(int timeout_ms);
  com_errno continue_print(int timeout_ms);
  com_errno abort_print(int timeout_ms);
  com_errno open_servo(int timeout_ms);
  com_errno close_servo(int timeout_ms);
  com_errno open_projector(int timeout_ms);
  com_errno close_projector(int timeout_ms);
  com_errno show_gray_picture(unsigned char value, int timeout_ms);
  com_errno show_picture(unsigned char value, int timeout_ms);
  com_errno update_firmware(const std::string& local_path, const std::string& name,
                            progress_callback progress, void* ctx, const std::string& end_text,
                            int timeout_ms);

  // The machine as the link last learned it.
  const std::string& machine_type() const { return m_machine_type; }
  const std::string& machine_name() const { return m_machine_name; }
  const std::string& firmware_version() const { return m_firmware; }
  const std::string& serial_number() const { return m_serial_number; }
  int tool_count() const { return m_tool_count; }
  bool has_control() const { return m_control; }
  const std::string& log_path() const { return m_log_path; }

  void set_timing(const ComTiming& timing) { m_timing = timing; }
  const ComTiming& timing() const { return m_timing; }

  // True when the text may stand as an argument of a command line: no
  // control characters (they would end or split the line).
  static bool is_line_safe(const std::string& text);

protected:
  // Log prefixes of the transport operations, the same on every transport.
  static constexpr const char* prefix_write = "com_write: ";
  static constexpr const char* prefix_readline = "com_readline: ";
  static constexpr const char* prefix_clear = "com_clear_buffer: ";
  static constexpr const char* prefix_send = "com_send_file: ";

  // Throws std::runtime_error("open log file failure") when logging is on and
  // the log cannot be created in a private folder.
  Com(const std::string& log_dir, bool log_enabled);

  // One device read of at most `room` bytes into `dst`, waiting at most
  // timeout_ms (<= 0: no limit); 0 bytes read is allowed and means "nothing yet".
  using DeviceRead = std::function<com_errno(char* dst, int room, int& got, int timeout_ms)>;
  // Line reading over the line buffer shared by the transports.
  com_errno read_line_buffered(char* line, int size, int& length, int timeout_ms,
                               const char* prefix, const DeviceRead& read);
  void drop_held_bytes() { m_read_pos = m_held = 0; }
  bool has_held_bytes() const { return m_held > m_read_pos; }
  char* line_buffer() { return m_line_buf.data(); }
  uint32_t line_buffer_size() const { return m_line_size; }
  void set_held(uint32_t count) { m_read_pos = 0; m_held = count; }
  // Logs bytes that a transport put into the line buffer itself.
  void note_received(const char* prefix, uint32_t count) {
    log_bytes(prefix, m_line_buf.data(), static_cast<int>(count));
    set_held(count);
  }

  // Logs prefix followed by the raw bytes (used for protocol traffic).
  void log_bytes(const char* prefix, const char* data, int length);
  // Logs a formatted message (the transports pass their prefix as the first "%s").
  void log_event(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  bool logging() const { return m_log_enabled && m_log_file; }

  bool canceled() const { return m_cancel.load(); }
  void reset_cancel() { m_cancel.store(false); }
  // Sleeps up to ms, returning early (false) when the upload is cancelled.
  bool pause_unless_canceled(int ms);

  // Formats a command line into a 128-byte buffer; false when it would not fit.
  static bool format_line(char (&out)[line_max], const char* fmt, ...)
      __attribute__((format(printf, 2, 3)));
  // Checks the announce and end lines of an upload before anything is sent.
  static com_errno check_upload_names(const std::string& remote_name, const std::string& end_text);

  // Reads one reply line. A line holding a NUL byte is not text the printer
  // means: it would compare and parse only up to the NUL, so it counts as an
  // unexpected line (13, after draining the input when `clear_on_mismatch`).
  com_errno read_reply(char (&buf)[line_max], int timeout_ms, bool clear_on_mismatch = true);
  // One step of an exchange: read a line and require it to be `expected`;
  // a different line drains the input and gives 13.
  com_errno expect_line(const char* expected, int timeout_ms, bool clear_on_mismatch = true);
  // Announces a file with M28 and reads the printer's answer (14/16/13 as defined).
  com_errno announce_upload(int64_t size, const std::string& remote_name, int timeout_ms,
                            const char* prefix);
  // The steps every upload starts with: clears the cancel flag, checks the
  // names, opens `file`, gets its size and announces it. The network link
  // logs a file it cannot open or size (`log_file_failure`); USB does not.
  com_errno begin_upload(FileHandle& file, int64_t& size, const std::string& remote_name,
                         const std::string& end_text, int timeout_ms, bool log_file_failure);
  // The M29 exchange that ends every upload that got past its announcement.
  com_errno end_upload(const std::string& end_text, int first_timeout_ms, int timeout_ms);
  // Progress bookkeeping shared by the uploads.
  struct Progress {
    progress_callback cb = nullptr;
    void* ctx = nullptr;
    int max_percent = 0;
    int64_t size = 0;
    int64_t sent = 0, last_sent = 0;
    int64_t t0 = 0;
    void start(progress_callback c, void* x, int maxp, int64_t total);
    void advance(int64_t bytes, int interval_ms);
  };

  bool m_control = true;
  std::string m_machine_type, m_machine_name, m_firmware, m_serial_number;
  int m_tool_count = 0;
  ComTiming m_timing;

private:
  // The command exchange: line, acknowledgement, data lines, "ok".
  com_errno send_command(const char* line, int timeout_ms);
  com_errno read_ack(const char* line, int timeout_ms);
  com_errno simple_command(const char* line, int timeout_ms);
  com_errno read_data_line(char (&buf)[line_max], int timeout_ms);
  com_errno fail_exchange();
  template <class Parse>
  com_errno read_list(const char* line, int timeout_ms, Parse parse);

  std::vector<char> m_line_buf;
  uint32_t m_line_size;
  uint32_t m_read_pos = 0;
  uint32_t m_held = 0;
  std::atomic<bool> m_cancel{false};
  std::string m_log_dir;
  bool m_log_enabled;
  std::string m_log_path;
  std::unique_ptr<FileHandle> m_log_file;
  std::vector<char> m_log_buf;
};

}  // namespace com
